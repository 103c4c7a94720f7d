// Placeholder until the machine and the screens are wired together.
#include "apps/common/program.h"

#include <cstdio>

int RunProgram(Edition, EditionScreens&, int, char**) {
    std::fputs("GLOBEVIGIL: not assembled yet\n", stderr);
    return 1;
}
