// Pointer reports delivered to the mouse driver.
#include "platform/devices/input_queue.h"

#include "platform/devices/mouse.h"

void InputQueue::DeliverPointer(Mouse& mouse) {
    for (const PointerReport& report : m_pointer) {
        if (report.move) mouse.MoveTo(report.x, report.y);
        else mouse.SetButtons(report.buttons);
    }
    m_pointer.clear();
}
