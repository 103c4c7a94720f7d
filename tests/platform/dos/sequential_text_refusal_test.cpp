// Texts of a sequential file that the writer could not write back (found by
// fuzzing the locations file: a file that loaded, then could not be saved)
// are refused when read, with the file and line named.
#include <gtest/gtest.h>

#include "platform/devices/program_error.h"
#include "platform/dos/files.h"
#include "support/run_program.h"

TEST(SequentialTextRefusal, TextsThatCannotBeWrittenBackAreRefusedOnReading) {
    const struct {
        std::string content;
        bool refused;
        // clang-format off
    } cases[] = {
        {"1,\"Paris\"\r\n", false},
        {"1,New York\r\n", false},
        {"1,New\"York\r\n", true},       // a quote inside an unquoted text
        {"1,\"a\tb\"\r\n", true},       // a tab inside a quoted text
        {"1,a\tb\r\n", true},           // a tab inside an unquoted text
    };
    // clang-format on
    for (const auto& c : cases) {
        TempDir dir;
        dir.WriteWorkFile("T.DAT", c.content);
        FileSystem files(dir.WorkDir(), dir.Root());
        SequentialReader reader(files, "T.DAT", 4096);
        EXPECT_EQ(reader.ReadSingle(), 1);
        if (!c.refused) {
            const std::string text = reader.ReadText();
            SequentialWriter writer(files, "U.DAT");
            EXPECT_NO_THROW(writer.WriteLine({text})) << c.content;
            continue;
        }
        try {
            reader.ReadText();
            ADD_FAILURE() << "accepted: " << c.content;
        } catch (const ProgramError& e) {
            EXPECT_NE(std::string(e.what()).find("T.DAT: line 1"), std::string::npos) << e.what();
        }
    }
}
