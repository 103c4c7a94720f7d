// GVC30: the CGA edition (320 x 200, 4 colours, keyboard only).
#include "apps/common/program.h"
#include "cga/cga_edition.h"

int main(int argc, char** argv) {
    CgaEditionScreens screens;
    return RunProgram(Edition::Cga, screens, argc, argv);
}
