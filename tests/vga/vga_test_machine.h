// A headless machine in the VGA mode over a fresh working directory (the
// shipped data directory behind it), for tests of the map's drawing steps.
#pragma once
#include <memory>

#include "support/headless_machine.h"
#include "support/temp_dir.h"

class VgaTestMachine {
public:
    VgaTestMachine()
        : m_machine(std::make_unique<HeadlessMachine>(FileSystem(m_dir.WorkDir(), GV_DATA_DIR_FOR_TESTS))) {
        m_machine->SetMode(ScreenMode::Vga);
    }
    Machine& machine() { return *m_machine; }
    Graphics& draw() { return m_machine->Draw(); }
    const TempDir& dir() const { return m_dir; }

private:
    TempDir m_dir;
    std::unique_ptr<HeadlessMachine> m_machine;
};
