/* A preloaded library for the save-fault tests: makes the file calls that
   saving uses fail inside one directory, as a read-only directory or a full
   disk would (the tests run as root, where permissions do not stop writes).

   GV_FAULT_DIR   the directory whose files fail (the program's working directory)
   GV_FAULT       readonly  creating a file there fails with EROFS, as do
                            renames and deletions into it
                  full      writes to regular files there store half of what
                            they are given once, then fail with ENOSPC
                  rename    renames onto a name there fail with EIO after the
                            data was written (a failing disk)
                  hide      the files named in GV_FAULT_NAMES do not exist,
                            wherever they are (a shipped file missing)
                  stall     renames onto a name there never return (a disk
                            that hangs): only a signal's default action ends
                            the process then
   GV_FAULT_NAMES for rename: only renames onto these names (separated by
                  blanks) fail, so that other files can still be written;
                  for hide: the names hidden, compared without regard to case */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

static int FaultIs(const char* kind) {
    const char* fault = getenv("GV_FAULT");
    return fault && strcmp(fault, kind) == 0;
}

/* Whether path (absolute, or relative to the current directory) lies in GV_FAULT_DIR. */
static int InFaultDir(const char* path) {
    const char* dir = getenv("GV_FAULT_DIR");
    if (!dir || !path) return 0;
    char full[2 * PATH_MAX + 2];
    if (path[0] == '/') {
        snprintf(full, sizeof full, "%s", path);
    } else {
        char cwd[PATH_MAX];
        if (!getcwd(cwd, sizeof cwd)) return 0;
        snprintf(full, sizeof full, "%s/%s", cwd, path);
    }
    const size_t n = strlen(dir);
    return strncmp(full, dir, n) == 0 && (full[n] == '/' || full[n] == '\0');
}

static int FdInFaultDir(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    char link[64], target[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t len = readlink(link, target, sizeof target - 1);
    if (len <= 0) return 0;
    target[len] = '\0';
    return InFaultDir(target);
}

/* Whether the last part of path is one of GV_FAULT_NAMES (all when unset or empty). */
static int NameChosen(const char* path) {
    const char* names = getenv("GV_FAULT_NAMES");
    if (!names || !*names) return 1;
    const char* slash = strrchr(path, '/');
    const char* base = slash ? slash + 1 : path;
    const size_t n = strlen(base);
    if (n == 0) return 0;
    for (const char* at = names; *at;) {
        const size_t len = strcspn(at, " ");
        if (len == n && strncasecmp(at, base, n) == 0) return 1;
        at += len;
        while (*at == ' ') ++at;
    }
    return 0;
}

static int Hidden(const char* path) { return FaultIs("hide") && getenv("GV_FAULT_NAMES") && NameChosen(path); }

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

int mkstemp(char* pattern) {
    if (FaultIs("readonly") && InFaultDir(pattern)) {
        errno = EROFS;
        return -1;
    }
    return NEXT(mkstemp)(pattern);
}

int mkstemp64(char* pattern) { return mkstemp(pattern); }

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = (flags & O_CREAT) ? va_arg(args, mode_t) : 0;
    va_end(args);
    if (Hidden(path)) {
        errno = ENOENT;
        return -1;
    }
    if (FaultIs("readonly") && (flags & (O_WRONLY | O_RDWR | O_CREAT)) && InFaultDir(path)) {
        errno = EROFS;
        return -1;
    }
    return NEXT(open)(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = (flags & O_CREAT) ? va_arg(args, mode_t) : 0;
    va_end(args);
    return open(path, flags, mode);
}

ssize_t write(int fd, const void* data, size_t size) {
    if (FaultIs("full") && size > 0 && FdInFaultDir(fd)) {
        static int halfWritten;
        if (!halfWritten && size > 1) {
            halfWritten = 1;
            return NEXT(write)(fd, data, size / 2);
        }
        errno = ENOSPC;
        return -1;
    }
    return NEXT(write)(fd, data, size);
}

int rename(const char* from, const char* to) {
    if (FaultIs("stall") && InFaultDir(to))
        for (;;) pause();
    if ((FaultIs("readonly") || (FaultIs("rename") && NameChosen(to))) && InFaultDir(to)) {
        errno = FaultIs("readonly") ? EROFS : EIO;
        return -1;
    }
    return NEXT(rename)(from, to);
}

int unlink(const char* path) {
    if (FaultIs("readonly") && InFaultDir(path)) {
        errno = EROFS;
        return -1;
    }
    return NEXT(unlink)(path);
}

/* Looking a hidden file up by name finds nothing; listing its directory skips it. */
int stat(const char* path, struct stat* st) {
    if (Hidden(path)) {
        errno = ENOENT;
        return -1;
    }
    return NEXT(stat)(path, st);
}

int lstat(const char* path, struct stat* st) {
    if (Hidden(path)) {
        errno = ENOENT;
        return -1;
    }
    return NEXT(lstat)(path, st);
}

int stat64(const char* path, struct stat64* st) {
    if (Hidden(path)) {
        errno = ENOENT;
        return -1;
    }
    return NEXT(stat64)(path, st);
}

int lstat64(const char* path, struct stat64* st) {
    if (Hidden(path)) {
        errno = ENOENT;
        return -1;
    }
    return NEXT(lstat64)(path, st);
}

struct dirent* readdir(DIR* dir) {
    struct dirent* entry;
    do entry = NEXT(readdir)(dir);
    while (entry && Hidden(entry->d_name));
    return entry;
}

struct dirent64* readdir64(DIR* dir) {
    struct dirent64* entry;
    do entry = NEXT(readdir64)(dir);
    while (entry && Hidden(entry->d_name));
    return entry;
}
