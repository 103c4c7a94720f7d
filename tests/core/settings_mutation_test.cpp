// Damaged settings and locations files, made by mutating good ones: each
// either loads into sane values or is refused with a message naming its
// file, never anything else (the sanitizers watch the rest).
#include <gtest/gtest.h>

#include <random>

#include "core/program_state.h"
#include "core/settings.h"
#include "platform/devices/program_error.h"
#include "platform/dos/files.h"
#include "support/run_program.h"

namespace {

// Applies one to four edits in turn, each at a random place of the text as the edits before it
// left it. The draws are taken straight from mt19937 with %, not through a library distribution,
// so a fixed seed gives the same damage with every standard library.
std::string Mutated(std::string text, std::mt19937& random) {
    const char pieces[] = {',', '"', '-', '.', 'e', '\n', '\r', ' ', '9', '0', '\x1a', '\x80'};
    const int edits = 1 + static_cast<int>(random() % 4);
    // Cutting at place 0 can empty the text, and random() % text.size() would then divide by zero,
    // so the edits stop there.
    for (int i = 0; i < edits && !text.empty(); ++i) {
        const size_t at = random() % text.size();
        switch (random() % 4) {
        case 0: text[at] = pieces[random() % sizeof pieces]; break;
        case 1: text.insert(at, 1, pieces[random() % sizeof pieces]); break;
        case 2: text.erase(at, 1 + random() % 3); break;
        default: text.resize(at); break;
        }
    }
    return text;
}

TEST(SettingsMutation, EveryDamagedFileLoadsSanelyOrNamesItself) {
    const std::string settings = "5,41.5,81.7,41,30,81,42,0,-0.25,8,1,0,1,1\r\n";
    const std::string locations = "2\r\n51.4833,0,\"Greenwich      \"\r\n-33.8667,-151.2,\"Sydney         \"\r\n";
    std::mt19937 random(20240615);
    TempDir dir;
    const FileSystem files(dir.WorkDir(), dir.Root());
    for (int run = 0; run < 1500; ++run) {
        // Even runs damage the settings and odd runs the locations. The other file stays good, so
        // a refusal can only be blamed on the damaged one.
        const bool damageSettings = run % 2 == 0;
        dir.WriteWorkFile("GVV30.DAT", damageSettings ? Mutated(settings, random) : settings);
        dir.WriteWorkFile("HLITEV30.DAT", damageSettings ? locations : Mutated(locations, random));
        ProgramState state(Edition::Vga);
        try {
            ReadSettingsFiles(files, state);
        } catch (const ProgramError& error) {
            const std::string named = damageSettings ? "GVV30.DAT" : "HLITEV30.DAT";
            // rfind with position 0 matches only at the start: the message must begin with the
            // file name, not just hold it.
            ASSERT_EQ(std::string(error.what()).rfind(named, 0), 0u) << error.what();
            continue;
        }
        // Only files that loaded get here. The count is checked first because it bounds the loop
        // over the locations below.
        ASSERT_GE(state.highlighted.locationCount, 0);
        ASSERT_LE(state.highlighted.locationCount, MaxLocations);
        ASSERT_LE(std::abs(state.observer.latitude.decimal), 90);
        ASSERT_LE(std::abs(state.clock.clockOffsetDays), 1.5e6);
        for (int i = 1; i <= state.highlighted.locationCount; ++i)
            ASSERT_EQ(state.highlighted.locations[i].comment.size(), 15u);
    }
}

}  // namespace
