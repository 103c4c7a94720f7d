// The advisory lock (flock) of the copies that share a working directory.
#include "platform/dos/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/devices/program_error.h"

namespace {

// Beside the files it guards; hidden, as it holds nothing.
constexpr const char* KeptFilesLockName = ".gv-settings.lock";

// Opened for reading only (flock needs no more), so that a lock file another
// user made can still be taken; never through a link, never a FIFO or device.
OpenFile OpenLockFile(const std::filesystem::path& lockFile, std::string_view forName) {
    const std::string what = "cannot lock " + lockFile.filename().string();
    struct stat entry {};
    if (::lstat(lockFile.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode))
        throw ProgramError(std::string(forName) + ": " + what + " (not a regular file)");
    OpenFile file(::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    if (file.Fd() < 0) ThrowSystemError(forName, what, errno);
    struct stat info {};
    if (::fstat(file.Fd(), &info) != 0) ThrowSystemError(forName, what, errno);
    if (!S_ISREG(info.st_mode)) throw ProgramError(std::string(forName) + ": " + what + " (not a regular file)");
    return file;
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& lockFile, std::string_view forName)
    : m_file(OpenLockFile(lockFile, forName)) {
    while (::flock(m_file.Fd(), LOCK_EX) != 0) {
        if (errno != EINTR) ThrowSystemError(forName, "cannot lock " + lockFile.filename().string(), errno);
    }
}

std::filesystem::path KeptFilesLock(const std::filesystem::path& workDir) { return workDir / KeptFilesLockName; }
