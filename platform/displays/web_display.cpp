// The web display: the program runs as in a window, with its clock, keys and
// mouse, and its screen is served to browsers (web_server.h). Present copies
// the frame's changes into the shared picture and wakes the server; the wait
// for input ends as soon as a browser sends something.
#include <poll.h>

#include <cmath>
#include <cstdio>
#include <variant>

#include "platform/displays/displays.h"
#include "platform/displays/ending_signals.h"
#include "platform/displays/web_inbox.h"
#include "platform/displays/web_screen.h"
#include "platform/displays/web_server.h"

namespace {

class WebDisplay final : public Display {
public:
    explicit WebDisplay(const WebDisplayOptions& options)
        : m_server({options.programName, options.address, options.port, options.viewOnly}, m_screen, m_inbox) {
        CatchEndingSignals(nullptr);
        std::printf("%s: open %s\n", options.programName.c_str(), m_server.PageAddress().c_str());
        std::fflush(stdout);
    }
    ~WebDisplay() override { Restore(); }
    void Present(const Frame& frame) override;
    void CollectInput(InputQueue& input, double maxWaitSeconds) override;
    void Beep() override { m_server.Beep(); }
    void Restore() override;

private:
    void Deliver(const BrowserMessage& message, InputQueue& input);

    WebScreen m_screen;
    WebInbox m_inbox;
    WebServer m_server;
    int m_width = 0, m_height = 0;
    int m_heldButtons = 0;
    bool m_restored = false;
};

void WebDisplay::Present(const Frame& frame) {
    m_width = frame.width;
    m_height = frame.height;
    m_screen.Update(frame);
    m_server.PictureChanged();
}

void WebDisplay::Deliver(const BrowserMessage& message, InputQueue& input) {
    if (const Key* key = std::get_if<Key>(&message)) {
        input.PushKey(*key);
        return;
    }
    const BrowserPointer& pointer = std::get<BrowserPointer>(message);
    if (m_width <= 0 || m_height <= 0) return;
    input.PushPointerMove(PointerPixel(pointer.x, m_width), PointerPixel(pointer.y, m_height));
    if (pointer.buttons != m_heldButtons) {
        m_heldButtons = pointer.buttons;
        input.PushPointerButtons(m_heldButtons);
    }
}

void WebDisplay::CollectInput(InputQueue& input, double maxWaitSeconds) {
    pollfd fds[2] = {{m_inbox.WakeFd(), POLLIN, 0}, {EndingSignalWakeFd(), POLLIN, 0}};
    poll(fds, 2, static_cast<int>(std::ceil(maxWaitSeconds * 1000)));
    if (EndingSignalCaught()) {
        input.RequestClose();
        return;
    }
    for (const BrowserMessage& message : m_inbox.Take()) Deliver(message, input);
}

void WebDisplay::Restore() {
    if (m_restored) return;
    m_restored = true;
    m_server.End();
    ReleaseEndingSignals();
}

}  // namespace

std::unique_ptr<Display> CreateWebDisplay(const WebDisplayOptions& options) {
    return std::make_unique<WebDisplay>(options);
}
