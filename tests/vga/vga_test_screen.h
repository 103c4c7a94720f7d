// A VGA screen with its drawing services, without a machine, for tests of
// the map's drawing steps.
#pragma once
#include "platform/devices/cga.h"
#include "platform/devices/graphics.h"
#include "platform/devices/vga.h"

struct VgaTestScreen {
    VgaTestScreen() {
        vga.EnterMode();
        graphics.SetTarget(ScreenMode::Vga);
    }
    Graphics& draw() { return graphics; }

    Vga vga;
    Cga cga;
    Graphics graphics{vga, cga};
};
