// A run's own temporary folder.
#include "platform/private_directory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/devices/program_error.h"

namespace fs = std::filesystem;

PrivateDirectory::PrivateDirectory() {
    const char* tmp = std::getenv("TMPDIR");
    const fs::path base = tmp && fs::path(tmp).is_absolute() ? fs::path(tmp) : fs::path("/tmp");
    std::string name = (base / "globevigil-XXXXXX").string();
    if (!::mkdtemp(name.data()))
        throw ProgramError(base.string() + ": cannot make a private folder (" + std::strerror(errno) + ")");
    m_path = name;
}

PrivateDirectory::~PrivateDirectory() {
    std::error_code ignored;  // what cannot be removed stays: nothing else is to be done at the end
    fs::remove_all(m_path, ignored);
}
