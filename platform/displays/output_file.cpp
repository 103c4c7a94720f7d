// Output files written through a temporary file that then takes the old one's place.
#include "platform/displays/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/devices/temporary_files.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TemporaryPrefix = ".gv-output-";

Refusal Problem(const fs::path& file, int error) {
    return Refusal{"cannot write " + file.string() + ": " + std::strerror(error)};
}

// Writes every byte; returns 0, or the errno of the write that failed.
int WriteEveryByte(int fd, std::span<const uint8_t> bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        written += static_cast<size_t>(n);
    }
    return 0;
}

// Closes fd; returns the error so far, or else that of the close.
int Close(int fd, int error) {
    if (::close(fd) != 0 && error == 0) return errno;
    return error;
}

// The process's umask. /proc/self/status shows it without changing it;
// setting and restoring it, the fallback where /proc is missing, would for a
// moment let a file that another thread (SDL's) creates take no umask.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

mode_t NewFileMode() { return 0666 & ~CurrentUmask(); }

// Puts the new file under the old one's name and the old one under the
// temporary name in one step, then removes the old one. The name always
// holds a whole file, as with a rename over it; but a rename that replaces
// a file makes some file systems (ext4) write the new file's blocks out
// before it returns, which costs more than the whole rest of the write.
// False, with nothing changed, where the file system cannot swap names.
bool SwapNames(const fs::path& temp, const fs::path& replaced) {
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, replaced.c_str(), RENAME_EXCHANGE) != 0) return false;
    ::unlink(temp.c_str());
    return true;
}

}  // namespace

Result<void> WriteOutputFile(const fs::path& file, std::span<const uint8_t> bytes) {
    struct stat existing {};
    const bool exists = ::stat(file.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) return Problem(file, EISDIR);
    if (exists && !S_ISREG(existing.st_mode)) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return Problem(file, errno);
        const int error = Close(fd, WriteEveryByte(fd, bytes));
        if (error != 0) return Problem(file, error);
        return {};
    }
    // A link is written through: the file it leads to is the one replaced,
    // never the link. A dangling link names nothing that can be written.
    fs::path replaced = file;
    struct stat link {};
    if (::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (!exists) return Problem(file, ENOENT);
        std::error_code error;
        replaced = fs::canonical(file, error);
        if (error) return Problem(file, error.value());
    }
    const fs::path dir = replaced.has_parent_path() ? replaced.parent_path() : fs::path(".");
    RemoveStaleTemporaries(dir, TemporaryPrefix);
    std::string temp = (dir / (TemporaryPrefixOfThisProcess(TemporaryPrefix) + "XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return Problem(file, errno);
    const mode_t mode = exists ? existing.st_mode & 07777 : NewFileMode();
    int error = Close(fd, ::fchmod(fd, mode) != 0 ? errno : WriteEveryByte(fd, bytes));
    if (error == 0 && exists && SwapNames(temp, replaced)) return {};
    if (error == 0 && ::rename(temp.c_str(), replaced.c_str()) != 0) error = errno;
    if (error == 0) return {};
    ::unlink(temp.c_str());
    return Problem(file, error);
}
