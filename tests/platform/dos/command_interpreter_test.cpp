/*
 * Runs DOS-style command lines (COPY, DEL, REM, ECHO and batch file names) and checks what they
 * leave behind and what they report. Each interpreter test builds its own temporary work and data
 * directories, puts files there, runs lines through the interpreter and reads the outcome back
 * through the same FileSystem. Reads look among scratch files, which live in memory, and in the
 * two directories, while COPY and DEL change scratch files only. The wildcard matching behind DEL
 * is tested on its own, without files.
 */
#include "platform/dos/command_interpreter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/dos/dos_wildcard.h"
#include "platform/dos/files.h"
#include "support/file_fixtures.h"
#include "support/run_program.h"

namespace fs = std::filesystem;

namespace {

// The members are built in the order declared and each needs the ones before it: the paths come
// from root, files from the paths, commands from files. Reordering them would use a member before
// it exists.
struct Rig {
    // The body runs after all members are built, so FileSystem is handed a data path before this
    // creates the directory.
    Rig() { fs::create_directory(data); }
    TempDir root;
    fs::path work = root.WorkDir();
    fs::path data = root.Root() / "data";
    FileSystem files{work, data};
    CommandInterpreter commands{files};
    // A scratch file's content as a read finds it.
    std::string Scratch(const std::string& name) const {
        // This takes the ordinary lookup, so when no scratch file has the name, a file on the disk
        // is returned instead. The DEL test uses that to see TEMPMAP.INT again.
        const std::vector<uint8_t> bytes = files.ReadAllBytes(name, 4096);
        return {bytes.begin(), bytes.end()};
    }
    bool WorkDirEmpty() const { return fs::is_empty(work); }
};

}  // namespace

TEST(DosWildcard, MatchesNameAndExtensionSeparately) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // clang-format off
    const Case cases[] = {
        {"TEMPMAP.*", "TEMPMAP.BLU", true}, {"TEMPMAP.*", "tempmap.int", true}, {"TEMPMAP.*", "TEMPMAP", true},
        {"TEMPMAP.*", "TEMPMAPX.BLU", false}, {"TEMPMAP.*", "VVTERM.BLU", false}, {"*.*", "ANY.DAT", true},
        {"*.*", "NOEXT", true},              {"*", "NOEXT", true},              {"*", "TEMP.DUM", false},
        {"TEMP.DUM", "temp.dum", true},      {"TEMP.DUM", "TEMP.DUMP", false},  {"T?MP.DUM", "TEMP.DUM", true},
        {"TEMP????.*", "TEMP.X", true},      {"T?MP.*", "TMP.X", false},        {"*TERM.*", "VVTERM.RED", true},
        {"V*M.B?U", "VVTERM.BLU", true},     {"*.BLU", "TEMPMAP.GRN", false},   {"A*A*A*A*A*B", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", false},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(MatchesDosPattern(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
}

TEST(CommandInterpreter, CopyReadsThroughTheLookupAndMakesAScratchFile) {
    Rig r;
    WriteFile(r.data / "ELEVMAP.BLU", "blue");
    EXPECT_TRUE(r.commands.Run("COPY ELEVMAP.BLU TEMPMAP.BLU").ok);
    EXPECT_EQ(r.Scratch("TEMPMAP.BLU"), "blue");
    EXPECT_TRUE(r.WorkDirEmpty()) << "the copy is in memory only";
    // From here both directories hold ELEVMAP.BLU with different contents, so the next copy shows
    // which one the lookup prefers, and that a second COPY replaces the scratch file.
    WriteFile(r.work / "ELEVMAP.BLU", "work blue");
    EXPECT_TRUE(r.commands.Run("copy elevmap.blu tempmap.blu").ok);
    EXPECT_EQ(r.Scratch("TEMPMAP.BLU"), "work blue") << "the working directory's copy wins; names ignore case";
    EXPECT_EQ(ReadFile(r.data / "ELEVMAP.BLU"), "blue");
    EXPECT_TRUE(r.commands.Run("COPY TEMPMAP.BLU SECOND.BLU").ok) << "a scratch file is copied like any other";
    EXPECT_EQ(r.Scratch("SECOND.BLU"), "work blue");

    const CommandResult missing = r.commands.Run("COPY NONE.BLU TEMPMAP.BLU");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, "File not found - NONE.BLU");
    EXPECT_FALSE(r.commands.Run("COPY TEMPMAP.BLU tempmap.blu").ok) << "a file is not copied onto itself";
    // The refused copy must also leave the content whole, not emptied by opening the target first.
    EXPECT_EQ(r.Scratch("TEMPMAP.BLU"), "work blue");
}

// Files on a disk, whoever made them, are never deleted: only this
// program's own scratch files are.
TEST(CommandInterpreter, DelRemovesMatchingScratchFilesOnly) {
    Rig r;
    for (const char* name : {"TEMPMAP.BLU", "TEMPMAP.GRN", "tempmap.red", "VVTERM.BLU", "TEMP.DUM"})
        r.files.WriteScratch(name, {'x'});
    for (const char* name : {"TEMPMAP.INT", "GVV30.DAT"}) WriteFile(r.work / name, "on the disk");
    WriteFile(r.data / "TEMPMAP.INT", "shipped");
    EXPECT_TRUE(r.commands.Run("DEL TEMPMAP.*").ok);
    // Three of the five scratch files match, tempmap.red despite its case. The names come back
    // sorted, though VVTERM.BLU was written before TEMP.DUM.
    EXPECT_EQ(r.files.ScratchNames(), (std::vector<std::string>{"TEMP.DUM", "VVTERM.BLU"}));
    EXPECT_EQ(ReadFile(r.work / "TEMPMAP.INT"), "on the disk");
    EXPECT_EQ(ReadFile(r.data / "TEMPMAP.INT"), "shipped");
    EXPECT_FALSE(r.files.Readable("TEMPMAP.BLU"));
    EXPECT_EQ(r.Scratch("TEMPMAP.INT"), "on the disk");
    EXPECT_TRUE(r.commands.Run("del temp.dum").ok);
    const CommandResult nothing = r.commands.Run("DEL TEMP.DUM");
    EXPECT_FALSE(nothing.ok) << "nothing to delete is reported, and harmless";
    EXPECT_EQ(nothing.message, "File not found - TEMP.DUM");
    EXPECT_EQ(r.files.ScratchNames(), std::vector<std::string>{"VVTERM.BLU"});
    EXPECT_EQ(ReadFile(r.work / "GVV30.DAT"), "on the disk");
}

TEST(CommandInterpreter, RunsBatchFilesOfSuchLines) {
    Rig r;
    // Each plane's file holds its own extension as content, so a copy that mixed up two planes
    // would show.
    for (const char* plane : {"BLU", "GRN", "RED", "INT"}) WriteFile(r.data / (std::string("ELEVMAP.") + plane), plane);
    // The batch mixes the lines that do nothing (@ECHO OFF, REM, a blank, a label, ECHO) with the
    // copies, and its last COPY has no line end, so it is lost if only ended lines are run.
    WriteFile(r.data / "COPYM1.BAT",
              "@ECHO OFF\r\nREM prepare the elevation map\r\n\r\n:start\r\nCOPY ELEVMAP.BLU TEMPMAP.BLU\r\n"
              "COPY ELEVMAP.GRN TEMPMAP.GRN\r\nECHO copying\r\nCOPY ELEVMAP.RED TEMPMAP.RED\r\nCOPY ELEVMAP.INT TEMPMAP.INT");
    const CommandResult result = r.commands.Run("COPYM1");
    EXPECT_TRUE(result.ok) << result.message;
    for (const char* plane : {"BLU", "GRN", "RED", "INT"}) EXPECT_EQ(r.Scratch(std::string("TEMPMAP.") + plane), plane);
    EXPECT_TRUE(r.commands.Run("copym1.bat").ok);

    // A failing line is reported and the batch goes on.
    WriteFile(r.work / "PART.BAT", "COPY NONE.X A.X\nCOPY ELEVMAP.BLU B.X\n");
    const CommandResult partial = r.commands.Run("PART");
    EXPECT_FALSE(partial.ok);
    EXPECT_EQ(partial.message, "File not found - NONE.X");
    EXPECT_TRUE(r.files.Readable("B.X"));

    // One call a line makes a plain chain of calls; the last test covers files whose calls branch.
    WriteFile(r.work / "LOOP.BAT", "LOOP\n");
    EXPECT_FALSE(r.commands.Run("LOOP").ok) << "a batch calling itself ends";
}

// An empty batch file is what a crash leaves of one, not a batch that does
// nothing: refused naming it, as a file cut short is.
TEST(CommandInterpreter, AnEmptyOrBlankBatchFileIsRefusedNamingIt) {
    for (const char* content : {"", "\r\n", " \t\r\n\n  "}) {
        Rig r;
        WriteFile(r.data / "COPYM1.BAT", content);
        const CommandResult result = r.commands.Run("COPYM1");
        EXPECT_FALSE(result.ok) << testing::PrintToString(content);
        EXPECT_EQ(result.message, "COPYM1.BAT: line 1: no command in the file") << testing::PrintToString(content);
    }
}

TEST(CommandInterpreter, RefusesEverythingElseWithAMessage) {
    Rig r;
    WriteFile(r.root.Root() / "OUTSIDE.DAT", "keep");
    // The file exists, so PROG.EXE and PROG are refused for what they are, not for being absent.
    WriteFile(r.work / "PROG.EXE", "");
    // clang-format off
    const char* refused[] = {
        "FORMAT C:", "rm -rf /", "CLS", "DEL ../OUTSIDE.DAT", "DEL ..\\OUTSIDE.DAT", "COPY /etc/passwd X",
        "COPY ../OUTSIDE.DAT X", "COPY A", "COPY A B C", "DEL", "DEL A B", "PROG.EXE", "PROG", "NOSUCH",
        "COPY *.DAT X", "echo$(touch x)", "DEL A;B",
    };
    // clang-format on
    for (const char* line : refused) {
        const CommandResult result = r.commands.Run(line);
        EXPECT_FALSE(result.ok) << line;
        EXPECT_FALSE(result.message.empty()) << line;
    }
    EXPECT_EQ(ReadFile(r.root.Root() / "OUTSIDE.DAT"), "keep");
    // Three of the refused COPY lines name X as their target; none may have created it.
    EXPECT_FALSE(r.files.Readable("X"));
    EXPECT_TRUE(r.commands.Run("").ok);
    EXPECT_TRUE(r.commands.Run("  REM nothing").ok);
}

TEST(CommandInterpreter, LinksLeadingOutOfTheirDirectoryAreRefusedLikeDotDot) {
    Rig r;
    const fs::path secret = r.root.Root() / "SECRET.TXT";
    WriteFile(secret, "private");
    fs::create_symlink(secret, r.work / "LINKED.DAT");
    fs::create_symlink(secret, r.data / "SHIPPED.DAT");
    WriteFile(secret.parent_path() / "OUT.BAT", "COPY ELEVMAP.BLU LEAKED.DAT\n");
    fs::create_symlink(secret.parent_path() / "OUT.BAT", r.work / "OUT.BAT");
    // With this source in place the linked batch's COPY would succeed if it ran, so the absence of
    // LEAKED.DAT below shows that it did not.
    WriteFile(r.data / "ELEVMAP.BLU", "blue");
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"COPY LINKED.DAT LEAKED.DAT", "LINKED.DAT: a link that leads out of "},
        {"COPY SHIPPED.DAT LEAKED.DAT", "SHIPPED.DAT: a link that leads out of "},
        {"OUT", "OUT.BAT: a link that leads out of "},
    };
    for (const Case& c : cases) {
        const CommandResult result = r.commands.Run(c.line);
        EXPECT_FALSE(result.ok) << c.line;
        // Only the start of the message is compared, since it goes on after "leads out of".
        EXPECT_EQ(result.message.rfind(c.message, 0), 0u) << c.line << ": " << result.message;
    }
    EXPECT_FALSE(r.files.Readable("LEAKED.DAT"));
    // A link that stays inside the working directory is followed.
    fs::create_symlink("TEMPMAP.BLU", r.work / "ALIAS.BLU");
    // The link was made before its target and by a relative name, so it resolves inside the
    // working directory once this file is written.
    WriteFile(r.work / "TEMPMAP.BLU", "inside");
    EXPECT_TRUE(r.commands.Run("COPY ALIAS.BLU COPY.BLU").ok);
    EXPECT_EQ(r.Scratch("COPY.BLU"), "inside");
}

TEST(CommandInterpreter, ABatchFileCallingItselfOnEveryLineStopsWithAMessageNamingIt) {
    Rig r;
    std::string lines;
    // Twelve self-calls a file multiply at each level: 12, 144, 1728 and so on. A limit on depth
    // alone would let the work explode, so the lines are counted over the whole command.
    for (int i = 0; i < 12; ++i) lines += "LOOP\r\n";
    WriteFile(r.work / "LOOP.BAT", lines);
    // Two files calling each other, with real work on every other line.
    WriteFile(r.work / "A.BAT", "COPY A.BAT A.CPY\nB\nB\nB\n");
    WriteFile(r.work / "B.BAT", "A\nA\nA\n");
    const struct {
        const char* command;
        // The limit may be reached in either of the two files, so the second pattern accepts A.BAT
        // or B.BAT.
        const char* message;  // a regular expression
    } cases[] = {{"LOOP", "LOOP\\.BAT: stopped after 1000 lines .*"}, {"A", "[AB]\\.BAT: stopped after 1000 lines .*"}};
    for (const auto& c : cases) {
        const CommandResult result = r.commands.Run(c.command);
        EXPECT_FALSE(result.ok) << c.command;
        EXPECT_THAT(result.message, ::testing::MatchesRegex(c.message)) << c.command;
    }
    // The count starts again with every command.
    WriteFile(r.work / "SHORT.BAT", "REM one\nREM two\n");
    EXPECT_TRUE(r.commands.Run("SHORT").ok);
}
