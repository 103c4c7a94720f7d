// GVV30: the VGA edition (640 x 480, 16 colours, mouse).
#include "apps/common/program.h"
#include "vga/vga_edition.h"

int main(int argc, char** argv) {
    VgaEditionScreens screens;
    return RunProgram(Edition::Vga, screens, argc, argv);
}
