// The file services in a working directory that someone else may have
// prepared: names that are links, directories, FIFOs or sockets, links that
// lead out of the directory, files far larger than their reader expects.
// Nothing outside the directory is touched, nothing but a regular file is
// opened, and each refusal names the file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/devices/program_error.h"
#include "platform/dos/files.h"
#include "support/file_fixtures.h"
#include "support/run_program.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Something other than a plain file, put under a name in the working directory.
enum class Entry {
    LinkToOutsideFile,
    DanglingLink,
    LinkToDirectory,
    Directory,
    Fifo,
    Socket,
    Device
};

struct EntryCase {
    Entry entry;
    const char* label;
    const char* kind;  // as the refusal names it
};

const EntryCase entryCases[] = {
    {Entry::LinkToOutsideFile, "link to a file outside", "a symbolic link"},
    {Entry::DanglingLink, "dangling link", "a symbolic link"},
    {Entry::LinkToDirectory, "link to a directory", "a symbolic link"},
    {Entry::Directory, "directory", "a directory"},
    {Entry::Fifo, "FIFO", "a FIFO"},
    {Entry::Socket, "socket", "a socket"},
    {Entry::Device, "device", "a character device"},
};

// A working directory (ROOT/work), a data directory (ROOT/data) and, beside
// them, a private file and the place a dangling link points to.
struct Rig {
    Rig() {
        fs::create_directory(data);
        WriteFile(outsideFile, "private");
        ::chmod(outsideFile.c_str(), 0600);
    }
    ~Rig() {
        if (fifoReader >= 0) ::close(fifoReader);
        if (socketFd >= 0) ::close(socketFd);
    }
    // False when the system does not let this process make it (a device node
    // needs privileges).
    bool Make(Entry entry, const fs::path& at) {
        switch (entry) {
        case Entry::LinkToOutsideFile: fs::create_symlink(outsideFile, at); return true;
        case Entry::DanglingLink: fs::create_symlink(danglingTarget, at); return true;
        case Entry::LinkToDirectory: fs::create_symlink(root.Root(), at); return true;
        case Entry::Directory: fs::create_directory(at); return true;
        case Entry::Fifo:
            EXPECT_EQ(::mkfifo(at.c_str(), 0644), 0);
            // A reader, so that a write that wrongly opens the FIFO goes
            // through (and is caught) instead of hanging the test.
            fifoReader = ::open(at.c_str(), O_RDONLY | O_NONBLOCK);
            return true;
        case Entry::Socket: {
            socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            EXPECT_LT(at.string().size(), sizeof address.sun_path);
            std::strcpy(address.sun_path, at.c_str());
            EXPECT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            return true;
        }
        case Entry::Device:  // the null device: harmless should it be written
            return ::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        }
        return false;
    }
    TempDir root;
    fs::path work = root.WorkDir();
    fs::path data = root.Root() / "data";
    fs::path outsideFile = root.Root() / "private.txt";
    fs::path danglingTarget = root.Root() / "created-through-a-link";
    FileSystem files{work, data};
    int fifoReader = -1;
    int socketFd = -1;
};

}  // namespace

TEST(HostileDirectory, WritesRefuseAnythingButARegularFileAndTouchNothingElse) {
    for (const EntryCase& c : entryCases) {
        SCOPED_TRACE(c.label);
        Rig r;
        if (!r.Make(c.entry, r.work / "GVV30.DAT")) continue;
        EXPECT_EQ(ErrorOf([&] { r.files.WriteAllBytes("GVV30.DAT", Bytes("8 bytes!")); }),
                  std::string("GVV30.DAT: not a regular file (") + c.kind + ")");
        EXPECT_EQ(ReadFile(r.outsideFile), "private");
        EXPECT_FALSE(fs::exists(fs::symlink_status(r.danglingTarget)));
        EXPECT_EQ(fs::symlink_status(r.work / "GVV30.DAT").type() == fs::file_type::regular, false)
            << "the entry is left as it was";
    }
    // A name that differs only in case reaches the same entry.
    Rig r;
    r.Make(Entry::LinkToOutsideFile, r.work / "gvv30.dat");
    EXPECT_EQ(ErrorOf([&] { r.files.WriteAllBytes("GVV30.DAT", Bytes("x")); }),
              "GVV30.DAT: not a regular file (a symbolic link)");
    EXPECT_EQ(ReadFile(r.outsideFile), "private");
}

TEST(HostileDirectory, ReplacingAFileWithOtherNamesLeavesThemAlone) {
    Rig r;
    ASSERT_EQ(::link(r.outsideFile.c_str(), (r.work / "GVV30.DAT").c_str()), 0);
    r.files.WriteAllBytes("GVV30.DAT", Bytes("new"));
    EXPECT_EQ(ReadFile(r.work / "GVV30.DAT"), "new");
    EXPECT_EQ(ReadFile(r.outsideFile), "private");
}

// Whatever stands in the working directory under a scratch file's name is
// neither opened nor changed: the scratch files are in memory.
TEST(HostileDirectory, EntriesNamedLikeScratchFilesAreNeverTouched) {
    for (const EntryCase& c : entryCases) {
        SCOPED_TRACE(c.label);
        Rig r;
        if (!r.Make(c.entry, r.work / "TEMP.DUM")) continue;
        const fs::file_type before = fs::symlink_status(r.work / "TEMP.DUM").type();
        r.files.WriteScratch("TEMP.DUM", Bytes("8 bytes!"));
        EXPECT_EQ(r.files.ReadAllBytes("temp.dum", 64), Bytes("8 bytes!"));
        EXPECT_EQ(ReadFile(r.outsideFile), "private");
        EXPECT_FALSE(fs::exists(fs::symlink_status(r.danglingTarget)));
        EXPECT_EQ(fs::symlink_status(r.work / "TEMP.DUM").type(), before);
    }
}

TEST(HostileDirectory, ReadsOpenOnlyRegularFilesInsideTheirDirectory) {
    struct Case {
        Entry entry;
        const char* expected;  // after "X.DAT: "; empty: the link's directory is named
    };
    const Case cases[] = {
        {Entry::LinkToOutsideFile, ""},
        {Entry::DanglingLink, "cannot open (No such file or directory)"},
        {Entry::LinkToDirectory, ""},
        {Entry::Directory, "not a regular file (a directory)"},
        {Entry::Fifo, "not a regular file (a FIFO)"},
        {Entry::Socket, "not a regular file (a socket)"},
        {Entry::Device, "not a regular file (a character device)"},
    };
    for (const Case& c : cases) {
        for (bool inDataDir : {false, true}) {
            Rig r;
            const fs::path dir = inDataDir ? r.data : r.work;
            SCOPED_TRACE(std::string(entryCases[static_cast<int>(c.entry)].label) + " in " + dir.string());
            if (!r.Make(c.entry, dir / "X.DAT")) continue;
            const std::string expected = *c.expected ? std::string("X.DAT: ") + c.expected
                                                     : "X.DAT: a link that leads out of " + fs::canonical(dir).string();
            EXPECT_EQ(ErrorOf([&] { r.files.ReadAllBytes("X.DAT", 100); }), expected);
            EXPECT_EQ(ErrorOf([&] { SequentialReader(r.files, "X.DAT", 100); }), expected);
            EXPECT_EQ(ErrorOf([&] { RandomAccessFile(r.files, "X.DAT", 10, 100); }), expected);
        }
    }
    // A link that stays inside its directory is followed.
    Rig r;
    WriteFile(r.work / "REAL.DAT", "inside");
    fs::create_symlink("REAL.DAT", r.work / "ALIAS.DAT");
    fs::create_directory(r.work / "sub");
    WriteFile(r.work / "sub" / "DEEP.DAT", "deeper");
    fs::create_symlink("sub/DEEP.DAT", r.work / "DEEP.DAT");
    EXPECT_EQ(r.files.ReadAllBytes("ALIAS.DAT", 100), Bytes("inside"));
    EXPECT_EQ(r.files.ReadAllBytes("deep.dat", 100), Bytes("deeper"));
}

TEST(HostileDirectory, AFileLargerThanItsReaderExpectsIsRefusedBeforeItIsRead) {
    Rig r;
    // 600 MB on disk without taking the space: a sparse file.
    const fs::path big = r.work / "GVV30.DAT";
    WriteFile(big, "");
    fs::resize_file(big, 600u << 20);
    const std::string tooLarge = "GVV30.DAT: too large (629145600 bytes; at most 4096)";
    EXPECT_EQ(ErrorOf([&] { r.files.ReadAllBytes("GVV30.DAT", 4096); }), tooLarge);
    EXPECT_EQ(ErrorOf([&] { SequentialReader(r.files, "GVV30.DAT", 4096); }), tooLarge);
    EXPECT_EQ(ErrorOf([&] { RandomAccessFile(r.files, "GVV30.DAT", 62, 4096); }), tooLarge);

    struct Case {
        size_t size, maxBytes;
        bool refused;
    };
    const Case cases[] = {{0, 0, false}, {10, 10, false}, {11, 10, true}, {38407, 38407, false}, {38408, 38407, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes, at most " + std::to_string(c.maxBytes));
        WriteFile(r.work / "F.DAT", std::string(c.size, 'x'));
        const std::string error = ErrorOf([&] { r.files.ReadAllBytes("F.DAT", c.maxBytes); });
        if (c.refused)
            EXPECT_EQ(error, "F.DAT: too large (" + std::to_string(c.size) + " bytes; at most " +
                                 std::to_string(c.maxBytes) + ")");
        else
            EXPECT_EQ(error, "(no error)");
    }
}

TEST(HostileDirectory, NewFilesFollowTheUmaskAndReplacedFilesKeepTheirModeAndOwner) {
    const mode_t oldMask = ::umask(022);
    for (mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        Rig r;
        ::umask(mask);
        r.files.WriteAllBytes("NEW.DAT", Bytes("new"));
        EXPECT_EQ(fs::status(r.work / "NEW.DAT").permissions(), fs::perms(0666 & ~mask)) << "umask " << mask;
    }
    ::umask(022);
    for (mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}}) {
        Rig r;
        WriteFile(r.work / "GVV30.DAT", "old");
        ASSERT_EQ(::chmod((r.work / "GVV30.DAT").c_str(), mode), 0);
        r.files.WriteAllBytes("GVV30.DAT", Bytes("replaced"));
        EXPECT_EQ(ReadFile(r.work / "GVV30.DAT"), "replaced");
        EXPECT_EQ(fs::status(r.work / "GVV30.DAT").permissions(), fs::perms(mode)) << "mode " << mode;
    }
    // The owner is kept where the system allows giving the file away.
    Rig r;
    const fs::path file = r.work / "HLITEV30.DAT";
    WriteFile(file, "old");
    if (::chown(file.c_str(), 4242, 4343) == 0) {
        r.files.WriteAllBytes("HLITEV30.DAT", Bytes("replaced"));
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 4242u);
        EXPECT_EQ(info.st_gid, 4343u);
    }
    ::umask(oldMask);
}
