// Opening only regular files, never through a link for writing, never
// through a link out of the file's directory for reading.
#include "platform/dos/file_open.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "platform/devices/program_error.h"

namespace fs = std::filesystem;

namespace {

std::string KindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "an unknown kind of entry";
}

void RefuseUnlessRegular(const struct stat& info, std::string_view name) {
    if (!S_ISREG(info.st_mode)) throw ProgramError(std::string(name) + ": not a regular file (" + KindOf(info.st_mode) + ")");
}

// An open that failed because the entry changed after it was looked at.
[[noreturn]] void ThrowOpenError(std::string_view name, const std::string& what, int error) {
    if (error == ELOOP) throw ProgramError(std::string(name) + ": not a regular file (a symbolic link)");
    if (error == EISDIR) throw ProgramError(std::string(name) + ": not a regular file (a directory)");
    ThrowSystemError(name, what, error);
}

struct stat StatusOf(const OpenFile& file, std::string_view name) {
    struct stat info {};
    if (::fstat(file.Fd(), &info) != 0) ThrowSystemError(name, "cannot open", errno);
    return info;
}

bool IsInside(const fs::path& path, const fs::path& dir) {
    const fs::path relative = path.lexically_relative(dir);
    return !relative.empty() && *relative.begin() != "..";
}

// A file inside a directory: the directory and the path from it, and the
// entry at path when it is no link (its status already looked at).
struct PlaceInDirectory {
    fs::path dir, relative;
    std::optional<struct stat> entry;
};

// Where the entry at path leads: itself, or for a link the file it names,
// which must lie inside the link's own directory.
PlaceInDirectory PlaceOf(const fs::path& path, std::string_view name) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) ThrowSystemError(name, "cannot open", errno);
    if (!S_ISLNK(entry.st_mode)) return {path.parent_path(), path.filename(), entry};
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    if (error) ThrowSystemError(name, "cannot open", error.value());
    const fs::path dir = fs::canonical(path.parent_path(), error);
    if (error) ThrowSystemError(name, "cannot open", error.value());
    if (!IsInside(real, dir)) throw ProgramError(std::string(name) + ": a link that leads out of " + dir.string());
    return {dir, real.lexically_relative(dir), std::nullopt};
}

// Opens the file one step at a time from its directory, following no link on
// the way: an entry swapped for a link since it was looked at leads nowhere.
OpenFile OpenBeneath(const PlaceInDirectory& place, int flags, std::string_view name) {
    if (!place.relative.has_parent_path()) {  // the file itself stands in the directory
        OpenFile file(::open((place.dir / place.relative).c_str(), flags | O_NOFOLLOW | O_CLOEXEC));
        if (file.Fd() < 0) ThrowOpenError(name, "cannot open", errno);
        return file;
    }
    OpenFile at(::open(place.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (at.Fd() < 0) ThrowSystemError(name, "cannot open", errno);
    const fs::path last = place.relative.filename();
    for (const fs::path& step : place.relative.parent_path()) {
        OpenFile next(::openat(at.Fd(), step.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.Fd() < 0) ThrowOpenError(name, "cannot open", errno);
        at = std::move(next);
    }
    OpenFile file(::openat(at.Fd(), last.c_str(), flags | O_NOFOLLOW | O_CLOEXEC));
    if (file.Fd() < 0) ThrowOpenError(name, "cannot open", errno);
    return file;
}

}  // namespace

void ThrowSystemError(std::string_view name, const std::string& what, int error) {
    throw ProgramError(std::string(name) + ": " + what + " (" + std::strerror(error) + ")");
}

OpenFile::~OpenFile() {
    if (m_fd >= 0) ::close(m_fd);
}

void OpenFile::Close(std::string_view name) {
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) ThrowSystemError(name, "cannot write", errno);
}

void RefuseLargerThan(std::string_view name, unsigned long long size, size_t maxBytes) {
    if (size > maxBytes)
        throw ProgramError(std::string(name) + ": too large (" + std::to_string(size) + " bytes; at most " +
                           std::to_string(maxBytes) + ")");
}

FileToRead OpenForReading(const fs::path& path, std::string_view name, size_t maxBytes) {
    const PlaceInDirectory place = PlaceOf(path, name);
    // Look before opening: opening a FIFO waits for a writer, a device may act.
    struct stat entry {};
    if (place.entry) entry = *place.entry;
    else if (::lstat((place.dir / place.relative).c_str(), &entry) != 0) ThrowSystemError(name, "cannot open", errno);
    RefuseUnlessRegular(entry, name);
    OpenFile file = OpenBeneath(place, O_RDONLY | O_NONBLOCK, name);
    const struct stat info = StatusOf(file, name);
    RefuseUnlessRegular(info, name);
    const auto size = static_cast<unsigned long long>(info.st_size);
    RefuseLargerThan(name, size, maxBytes);
    return {std::move(file), static_cast<size_t>(size)};
}

void WriteFully(int fd, const uint8_t* data, size_t size, std::string_view name) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) ThrowSystemError(name, "cannot write", written < 0 ? errno : ENOSPC);
        data += written;
        size -= static_cast<size_t>(written);
    }
}

std::optional<struct stat> FileToReplace(const fs::path& path, std::string_view name) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) {
        if (errno == ENOENT) return std::nullopt;
        ThrowSystemError(name, "cannot replace the file", errno);
    }
    RefuseUnlessRegular(entry, name);
    return entry;
}

OpenFile CreateTemporaryFile(const fs::path& dir, std::string_view prefix, std::string_view name, fs::path& created) {
    std::random_device random;
    constexpr int Attempts = 100;
    int error = EEXIST;
    for (int attempt = 0; attempt < Attempts && error == EEXIST; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
        created = dir / (std::string(prefix) + suffix);
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return OpenFile(fd);
        error = errno;
    }
    ThrowSystemError(name, "cannot create a temporary file in " + dir.string(), error);
}

void SyncDirectory(const fs::path& dir, std::string_view name) {
    OpenFile directory(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Fd() < 0) ThrowSystemError(name, "cannot write", errno);
    // Some file systems cannot flush a directory (EINVAL); only a failing disk counts.
    if (::fsync(directory.Fd()) != 0 && errno == EIO) ThrowSystemError(name, "cannot write", errno);
}

void KeepModeAndOwner(const OpenFile& file, const struct stat& replaced, std::string_view name) {
    const struct stat info = StatusOf(file, name);
    // Only the superuser may give a file away; anyone else keeps the new
    // file as their own, which is what they could have made it anyway.
    if ((info.st_uid != replaced.st_uid || info.st_gid != replaced.st_gid) &&
        ::fchown(file.Fd(), replaced.st_uid, replaced.st_gid) != 0 && errno != EPERM)
        ThrowSystemError(name, "cannot keep the owner", errno);
    if (::fchmod(file.Fd(), replaced.st_mode & 07777) != 0) ThrowSystemError(name, "cannot keep the permissions", errno);
}
