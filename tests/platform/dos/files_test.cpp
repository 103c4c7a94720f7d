/*
 * Exercises the file services against real temporary directories: where names are looked up, where
 * writes land, and how text items and fixed-length records come back. Files are planted and
 * checked with plain streams that bypass the services, so a fault in the services cannot hide
 * itself. Expected errors are mostly compared as whole strings through ErrorOf, which makes the
 * wording, the file name and the line number part of what is pinned.
 */
#include "platform/dos/files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "platform/devices/program_error.h"
#include "support/file_fixtures.h"
#include "support/run_program.h"

namespace fs = std::filesystem;

namespace {

// One directory of a test: files written into it and read back from it.
struct Folder {
    std::filesystem::path path;
    std::filesystem::path Path() const { return path; }
    void Write(const std::string& name, const std::string& content) const {
        // Binary mode keeps line ends and control bytes as given. The stream is a temporary, so
        // the file is closed before Write returns.
        std::ofstream(path / name, std::ios::binary) << content;
    }
    // A missing file reads as an empty string, so a check that a file is gone must use fs::exists
    // instead.
    std::string Read(const std::string& name) const {
        std::ifstream in(path / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

// A working directory and a shipped data directory.
struct Dirs {
    // Members are initialised in this order and each builds on those above it: root must come
    // first and files last.
    TempDir root;
    Folder work{root.WorkDir()};
    // create_directory returns true only when it made the directory, which it does in a fresh
    // root.
    Folder data{fs::create_directory(root.Root() / "data") ? root.Root() / "data" : fs::path()};
    FileSystem files{work.Path(), data.Path()};
};

}  // namespace

TEST(FileSystem, ReadsLookInTheWorkingDirectoryFirstThenTheDataDirectory) {
    Dirs d;
    d.data.Write("GVV30.DAT", "data");
    d.data.Write("GAZ30.DAT", "gazetteer");
    // GVV30.DAT now exists in both directories, so only the search order decides which path is
    // found.
    d.work.Write("GVV30.DAT", "work");
    EXPECT_EQ(d.files.FindForReading("GVV30.DAT"), d.work.Path() / "GVV30.DAT");
    EXPECT_EQ(d.files.FindForReading("GAZ30.DAT"), d.data.Path() / "GAZ30.DAT");
    EXPECT_EQ(d.files.FindForReading("NONE.DAT"), std::nullopt);
    // DOS names are upper case; files on disk may not be.
    d.data.Write("helpv30.dat", "help");
    // The path returned carries the spelling on disk, not the one asked for.
    EXPECT_EQ(d.files.FindForReading("HELPV30.DAT"), d.data.Path() / "helpv30.dat");
    fs::create_directory(d.work.Path() / "DIR.DAT");
    EXPECT_EQ(ErrorOf([&] { d.files.ReadAllBytes("DIR.DAT", 4096); }), "DIR.DAT: not a regular file (a directory)")
        << "a directory is not a file";
}

TEST(FileSystem, WritesGoToTheWorkingDirectoryAndReplaceACaseTwin) {
    Dirs d;
    d.data.Write("GVV30.DAT", "shipped");
    // The shipped copy in the data directory does not attract the write.
    EXPECT_EQ(d.files.PathForWriting("GVV30.DAT"), d.work.Path() / "GVV30.DAT");
    d.work.Write("hlitev30.dat", "old");
    d.files.WriteAllBytes("HLITEV30.DAT", {'n', 'e', 'w'});
    // The new bytes land under the existing lower-case spelling. A second file differing only in
    // case would leave later lookups with two candidates.
    EXPECT_EQ(d.work.Read("hlitev30.dat"), "new");
    EXPECT_FALSE(fs::exists(d.work.Path() / "HLITEV30.DAT"));
    EXPECT_EQ(d.data.Read("GVV30.DAT"), "shipped");
}

TEST(FileSystem, RefusesNamesThatAreNotPlainFileNames) {
    Dirs d;
    // Covers the empty name, steps to other directories, both kinds of slash, a drive colon and a
    // line break. "A..B" is refused too, although its dots are not a path step of their own.
    for (const char* name : {"", "../GVV30.DAT", "..", ".", "a/b", "a\\b", "C:X", "/etc/passwd", "A..B", "A\nB"}) {
        EXPECT_THROW(d.files.FindForReading(name), ProgramError) << name;
        EXPECT_THROW(d.files.PathForWriting(name), ProgramError) << name;
    }
    EXPECT_NO_THROW(FileSystem::CheckPlainName("TEMPMAP.BLU"));
}

TEST(FileSystem, MissingFileErrorNamesTheFile) {
    Dirs d;
    EXPECT_EQ(ErrorOf([&] { d.files.ReadAllBytes("GVV30.DAT", 4096); }), "GVV30.DAT: file not found");
    EXPECT_EQ(ErrorOf([&] { SequentialReader(d.files, "HLITEV30.DAT", 4096); }), "HLITEV30.DAT: file not found");
}

TEST(FileSystem, AWriteThatCannotCompleteLeavesTheOldFileWhole) {
    TempDir root;
    // The working directory does not exist, so the write has nowhere to put its bytes and must
    // throw.
    FileSystem files(root.Root() / "missing-dir", root.WorkDir());
    EXPECT_THROW(files.WriteAllBytes("GVV30.DAT", {'x'}), ProgramError);

    Dirs d;
    d.work.Write("GVV30.DAT", "old contents");
    SequentialWriter writer(d.files, "GVV30.DAT");
    writer.WriteLine({std::string("a")});
    EXPECT_EQ(d.work.Read("GVV30.DAT"), "old contents") << "nothing reaches the file before Commit";
    writer.Commit();
    EXPECT_EQ(d.work.Read("GVV30.DAT"), "\"a\"\r\n");
    // Counting entries catches a leftover under whatever name it might have.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(d.work.Path())) ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

TEST(SequentialFile, ReadsItemsAcrossCommasAndLineEnds) {
    Dirs d;
    // Commas, CR LF and a bare LF all separate items, and blanks around an unquoted item are
    // dropped. The comma in "Cleveland, OH" is inside quotes and belongs to the text.
    d.work.Write("S.DAT", "41.5,-81.7 , \"Cleveland, OH\"\r\n5,  plain text  ,\"\"\n1e+20,2451545.25\n\n  \n");
    SequentialReader r(d.files, "S.DAT", 4096);
    EXPECT_EQ(r.ReadSingle(), 41.5f);
    EXPECT_EQ(r.ReadSingle(), -81.7f);
    EXPECT_EQ(r.ReadText(), "Cleveland, OH");
    EXPECT_FALSE(r.AtEnd());
    EXPECT_EQ(r.ReadInteger(), 5);
    EXPECT_EQ(r.ReadText(), "plain text");
    EXPECT_EQ(r.ReadText(), "");
    EXPECT_EQ(r.ReadSingle(), 1e20f);
    EXPECT_EQ(r.ReadDouble(), 2451545.25);
    EXPECT_TRUE(r.AtEnd()) << "trailing line ends and blanks do not start a record";
}

TEST(SequentialFile, ProblemsNameTheFileTheLineAndWhatIsWrong) {
    Dirs d;
    struct Case {
        const char* content;
        const char* expected;
    };
    const Case cases[] = {
        {"1,2\n", "T.DAT: line 1: item missing at end of file"},  // the last line the file has
        {"1,2,x\n", "T.DAT: line 1: expected a number, found \"x\""},
        {"1\n2,\"3\"\n", "T.DAT: line 2: expected a number, found \"3\""},
        {"1,2,,", "T.DAT: line 1: expected a number, found nothing"},
        {"1\n2\n3\x01\xff", "T.DAT: line 3: not a text file (byte 1)"},
        {"1,2,\"open", "T.DAT: line 1: text without its closing quote"},
        {"1,2,1e39", "T.DAT: line 1: expected a number, found \"1e39\""},
    };
    for (const Case& c : cases) {
        d.work.Write("T.DAT", c.content);
        EXPECT_EQ(ErrorOf([&] {
                      SequentialReader r(d.files, "T.DAT", 4096);
                      for (int i = 0; i < 3; ++i) r.ReadSingle();
                  }),
                  c.expected)
            << c.content;
    }
    // Integers have 16 bits, so 40000 is past the upper limit of 32767.
    d.work.Write("I.DAT", "40000");
    EXPECT_EQ(ErrorOf([&] { SequentialReader(d.files, "I.DAT", 4096).ReadInteger(); }),
              "I.DAT: line 1: number out of range for an integer");
}

TEST(SequentialFile, DosEndOfFileMarkEndsTheFile) {
    Dirs d;
    d.work.Write("Z.DAT", "7\r\n\x1a\x1a");
    SequentialReader r(d.files, "Z.DAT", 4096);
    EXPECT_EQ(r.ReadInteger(), 7);
    EXPECT_TRUE(r.AtEnd());
}

TEST(SequentialFile, WhatIsWrittenReadsBackExactly) {
    Dirs d;
    // Chosen to expose lost digits and range limits: the largest float, the smallest denormal, and
    // thirds with no exact decimal form. 16777217 is 2^24 + 1, which a float cannot hold, so
    // 16777216 is what gets written.
    const float singles[] = {0.1f, -81.7f, 1.0f / 3.0f, 3.4028235e38f, 1e-45f, 0.0f, -0.0f, 16777217.0f};
    const double doubles[] = {0.1, 2451545.123456789, 1.0 / 3.0, -1e-300, 1.7976931348623157e308};
    SequentialWriter w(d.files, "R.DAT");
    for (float s : singles) w.WriteLine({s});
    for (double x : doubles) w.WriteLine({x});
    w.WriteLine({int16_t{-32768}, int16_t{32767}, std::string("Rome, Italy   "), std::string("")});
    w.Commit();

    SequentialReader r(d.files, "R.DAT", 4096);
    for (float s : singles) {
        const float back = r.ReadSingle();
        EXPECT_EQ(back, s);
        // 0.0f and -0.0f compare equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(back), std::signbit(s));
    }
    for (double x : doubles) EXPECT_EQ(r.ReadDouble(), x);
    EXPECT_EQ(r.ReadInteger(), -32768);
    EXPECT_EQ(r.ReadInteger(), 32767);
    EXPECT_EQ(r.ReadText(), "Rome, Italy   ");
    EXPECT_EQ(r.ReadText(), "");
    EXPECT_TRUE(r.AtEnd());
}

TEST(SequentialFile, TextsThatCouldNotBeReadBackAreRefused) {
    Dirs d;
    SequentialWriter w(d.files, "Q.DAT");
    // A quote inside the text would end it early on reading.
    EXPECT_THROW(w.WriteLine({std::string("say \"hi\"")}), ProgramError);
    EXPECT_THROW(w.WriteLine({std::string("two\nlines")}), ProgramError);
    EXPECT_THROW(w.WriteLine({std::numeric_limits<float>::quiet_NaN()}), ProgramError);
    // The name is checked on construction, before any line is written or committed.
    EXPECT_THROW(SequentialWriter(d.files, "../Q.DAT"), ProgramError);
}

TEST(RandomAccessFile, ReadsFixedRecordsFromOne) {
    Dirs d;
    d.data.Write("GAZ30.DAT", "AAAABBBBCC");
    const RandomAccessFile f(d.files, "GAZ30.DAT", 4, 4096);
    // Ten bytes in records of 4 make 4 + 4 + 2, and the short last record counts.
    EXPECT_EQ(f.RecordCount(), 3);
    EXPECT_EQ(f.ReadRecord(1), "AAAA");
    EXPECT_EQ(f.ReadRecord(2), "BBBB");
    // The two missing bytes are filled with blanks. A record past the end, such as 9, is all
    // blanks rather than an error, while 0 is refused because records count from one.
    EXPECT_EQ(f.ReadRecord(3), "CC  ");
    EXPECT_EQ(f.ReadRecord(9), "    ");
    EXPECT_THROW(f.ReadRecord(0), ProgramError);
    EXPECT_THROW(RandomAccessFile(d.files, "GAZ30.DAT", 0, 4096), ProgramError);
    EXPECT_THROW(RandomAccessFile(d.files, "NONE.DAT", 80, 4096), ProgramError);
}
