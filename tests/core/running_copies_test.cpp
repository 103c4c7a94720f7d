// Several copies of a program on one pair of settings and locations files: a
// copy started earlier (here in the test's process, its keys typed by the
// test) and copies that run meanwhile (the programs themselves, or forked
// children saving through the same functions). No copy's saved change is
// lost to another copy's save; a copy that changed nothing writes nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <variant>

#include "core/program_state.h"
#include "core/quit.h"
#include "core/settings.h"
#include "core/settings_merge.h"
#include "core/twilight_choice.h"
#include "platform/displays/display.h"
#include "platform/dos/file_lock.h"
#include "platform/dos/files.h"
#include "platform/machine.h"
#include "screens/exit_screen.h"
#include "screens/screen_calls.h"
#include "support/file_fixtures.h"
#include "support/headless_machine.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const char* const VgaSettings = "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n";
const char* const CgaSettings = "5,41.5,81.7,41,30,81,42,0,0\n";

struct EditionFiles {
    Edition edition;
    fs::path program;
    const char *settingsName, *locationsName, *settings;
};
const EditionFiles Editions[] = {
    {Edition::Vga, GV_GVV30_PATH, "GVV30.DAT", "HLITEV30.DAT", VgaSettings},
    {Edition::Cga, GV_GVC30_PATH, "GVC30.DAT", "HLITEC30.DAT", CgaSettings},
};

// A locations file of the given comments (the VGA edition's are read back padded).
std::string LocationsFile(const std::vector<std::string>& comments) {
    std::string file = std::to_string(comments.size()) + "\n";
    for (size_t i = 0; i < comments.size(); ++i)
        file += std::to_string(10 + i) + ",20,\"" + comments[i] + "\"\n";
    return file;
}

std::vector<std::string> Comments(const HighlightedLocations& highlighted) {
    std::vector<std::string> comments;
    for (int i = 1; i <= highlighted.locationCount; ++i) {
        std::string comment = highlighted.locations[i].comment;
        comment.erase(comment.find_last_not_of(' ') + 1);
        comments.push_back(comment);
    }
    return comments;
}

ProgramState ReadBack(const TempDir& dir, Edition edition) {
    ProgramState state(edition);
    ReadSettingsFiles(FileSystem(dir.WorkDir(), GV_DATA_DIR_FOR_TESTS), state);
    return state;
}

// What the copy in the test's process is given while it waits for a key: a
// key, or something that happens meanwhile (another copy's run).
using Step = std::variant<Key, std::function<void()>>;
struct OutOfKeys {};

std::vector<Step> Keys(const std::string& text) {
    std::vector<Step> steps;
    for (char c : text) steps.emplace_back(Key::Char(static_cast<uint8_t>(c)));
    return steps;
}
std::vector<Step> Line(const std::string& text) {
    std::vector<Step> steps = Keys(text);
    steps.emplace_back(Key::Char(Ascii::Enter));
    return steps;
}
std::vector<Step> Then(std::vector<std::vector<Step>> parts) {
    std::vector<Step> steps;
    for (auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}
// A in the locations menu: a position (no gazetteer), confirmed, and a comment.
std::vector<Step> AddLocation(const std::string& latitude, const std::string& comment) {
    return Then({Keys("AN"), Line(latitude + ",0"), Line("20,0"), Keys("C"), Line(comment)});
}

// A adds FROM A and leaves the locations menu.
std::vector<Step> AddFromAAndReturn() { return Then({AddLocation("10", "FROM A"), Keys("R")}); }

class TypingDisplay : public Display {
public:
    explicit TypingDisplay(std::vector<Step> steps) : m_steps(steps.begin(), steps.end()) {}
    void Present(const Frame&) override {}
    void CollectInput(InputQueue& input, double) override {
        while (!m_steps.empty() && std::holds_alternative<std::function<void()>>(m_steps.front())) {
            const std::function<void()> meanwhile = std::get<std::function<void()>>(m_steps.front());
            m_steps.pop_front();
            meanwhile();
        }
        if (m_steps.empty()) throw OutOfKeys{};
        input.PushKey(std::get<Key>(m_steps.front()));
        m_steps.pop_front();
    }

private:
    std::deque<Step> m_steps;
};

// A copy of the program started before the others ran: its state, read from
// the files at its start, and a machine on the same files for each screen it
// then runs.
struct EarlierCopy {
    const TempDir& dir;
    ProgramState state;

    EarlierCopy(const TempDir& d, Edition edition) : dir(d), state(edition) {
        Machine machine = MachineTyping({});
        LoadSettings(machine, state);
    }
    Machine MachineTyping(std::vector<Step> steps) const {
        return Machine(std::make_unique<TypingDisplay>(std::move(steps)),
                       PcClock(PcClock::Source::Virtual, ClockSeconds("2024-06-15T12:00:00")),
                       FileSystem(dir.WorkDir(), GV_DATA_DIR_FOR_TESTS));
    }
    // Runs screen with the steps; the text screen as the steps ran out, or
    // as the screen returned.
    std::string Run(std::vector<Step> steps, const std::function<void(Machine&, ProgramState&)>& screen) {
        Machine machine = MachineTyping(std::move(steps));
        try {
            screen(machine, state);
        } catch (const OutOfKeys&) {
        }
        std::string rows;
        for (int row = 1; row <= 25; ++row) rows += machine.Text().RowText(row) + "\n";
        return rows;
    }
};

// Another copy, the program itself, run to the end of its script.
void RunProgram(const TempDir& dir, const EditionFiles& edition, const std::string& script) {
    const RunResult run = RunScript(dir, script, edition.program);
    ASSERT_EQ(run.exitStatus, 0) << script << run.errors;
}

void Quit(Machine& machine, ProgramState& state) { QuitProgram(machine, state, ExitScreen); }

ino_t FileNumber(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(RunningCopies, ACopySavesOnlyWhatItsUserChanged) {
    const std::string setZone7 = "key ESC\nkey C\nkey Z\nline 7\n";
    const std::string addFromB = "key ESC\nkey C\nkey I\nkey A\nkey N\nline 30,0\nline 40,0\nkey C\nline FROM B\nkey R\n";
    // What A does, given how to run the other copy B while A waits for a key.
    using EarlierCopyRun = std::function<void(EarlierCopy & a, const std::function<void()>& b)>;
    struct Case {
        const char* what;
        std::string b;  // the other copy's script
        EarlierCopyRun a;
        float zone;
        std::vector<std::string> comments;
        int16_t cities;  // VGA
        bool aWrites;
    };
    const Case cases[] = {
        {"B sets zone 7, A only quits", setZone7, [](EarlierCopy& a, const std::function<void()>& b) {
             b();
             a.Run(Keys("X"), Quit);
         },
         7,
         {"GREENWICH"},
         1,
         false},
        {"B sets zone 7, A adds a location", setZone7, [](EarlierCopy& a, const std::function<void()>& b) {
             b();
             a.Run(AddFromAAndReturn(), LocationsMenu);
         },
         7,
         {"GREENWICH", "FROM A"},
         1,
         true},
        {"both add a location", addFromB, [](EarlierCopy& a, const std::function<void()>& b) {
             b();
             a.Run(AddFromAAndReturn(), LocationsMenu);
         },
         5,
         {"GREENWICH", "FROM B", "FROM A"},
         1,
         true},
        {"both add a location, B while A's addition waits for R", addFromB, [](EarlierCopy& a, const std::function<void()>& b) {
             a.Run(Then({AddLocation("10", "FROM A"), {b}, Keys("R")}), LocationsMenu);
         },
         5,
         {"GREENWICH", "FROM B", "FROM A"},
         1,
         true},
        {"A deletes all it lists while B adds one", addFromB, [](EarlierCopy& a, const std::function<void()>& b) {
             a.Run(Then({Keys("D"), Line("A"), {b}, Keys("R")}), LocationsMenu);
         },
         5,
         {"FROM B"},
         1,
         true},
        {"B sets zone 7, A turns the cities off on its map and quits", setZone7, [](EarlierCopy& a, const std::function<void()>& b) {
             b();
             a.state.vgaMap.mapOptions.cities = 0;
             a.Run(Keys("X"), Quit);
         },
         7,
         {"GREENWICH"},
         0,
         true},
    };
    for (const EditionFiles& edition : Editions) {
        for (const Case& c : cases) {
            const bool vga = edition.edition == Edition::Vga;
            if (!vga && c.cities == 0) continue;  // no map options
            SCOPED_TRACE(std::string(edition.settingsName) + ": " + c.what);
            TempDir dir;
            dir.WriteWorkFile(edition.settingsName, edition.settings);
            dir.WriteWorkFile(edition.locationsName, LocationsFile({"GREENWICH"}));
            EarlierCopy a(dir, edition.edition);
            std::string byB;
            ino_t fileByB = 0;
            c.a(a, [&] {
                RunProgram(dir, edition, c.b);
                byB = dir.ReadWorkFile(edition.settingsName);
                fileByB = FileNumber(dir.WorkDir() / edition.settingsName);
            });

            const ProgramState saved = ReadBack(dir, edition.edition);
            EXPECT_EQ(saved.observer.zone, c.zone);
            EXPECT_EQ(Comments(saved.highlighted), c.comments);
            if (vga) {
                EXPECT_EQ(saved.vgaMap.mapOptions.cities, c.cities);
            }
            EXPECT_EQ(saved.observer.latitude.decimal, 41.5f);
            if (c.aWrites) {
                // A holds what was saved, the other copy's changes included.
                EXPECT_EQ(a.state.observer.zone, c.zone);
                EXPECT_EQ(Comments(a.state.highlighted), c.comments);
            } else {
                EXPECT_EQ(dir.ReadWorkFile(edition.settingsName), byB);
                EXPECT_EQ(FileNumber(dir.WorkDir() / edition.settingsName), fileByB) << "written again";
            }
        }
    }
}

TEST(RunningCopies, ACopyThatChangedNothingWritesNothingWhenItQuits) {
    for (const EditionFiles& edition : Editions) {
        SCOPED_TRACE(edition.settingsName);
        TempDir dir;
        // Laid out as no save writes it: any write would show.
        const std::string settings = std::string(edition.settings).replace(0, 1, " 5.0");
        dir.WriteWorkFile(edition.settingsName, settings);
        dir.WriteWorkFile(edition.locationsName, "0\n");
        RunProgram(dir, edition, "key ESC\nkey Q\nkey X\n");
        EXPECT_EQ(dir.ReadWorkFile(edition.settingsName), settings);
        EXPECT_EQ(dir.ReadWorkFile(edition.locationsName), "0\n");
        EXPECT_FALSE(fs::exists(SettingsLockFile(FileSystem(dir.WorkDir(), dir.Root()))));
    }
}

TEST(RunningCopies, TheCopyThatTriesTheEleventhLocationIsRefused) {
    const std::vector<std::string> nine = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const std::string addFromB = "key ESC\nkey C\nkey I\nkey A\nkey N\nline 30,0\nline 40,0\nkey C\nline FROM B\nkey R\n";
    const char* const limit = "                      INVALID ENTRY - LIMIT OF TEN LOCATIONS";
    for (const EditionFiles& edition : Editions) {
        struct Case {
            const char* what;
            std::function<std::vector<Step>(std::function<void()> otherCopy)> earlierCopy;
        };
        const Case cases[] = {
            {"A's addition waits for R when B fills the list",
             [](std::function<void()> b) { return Then({AddLocation("10", "FROM A"), {b}, Keys("R")}); }},
            {"B fills the list while A shows it; then A tries to add", [](std::function<void()> b) {
                 return Then({{b}, Keys("A")});
             }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(edition.settingsName) + ": " + c.what);
            TempDir dir;
            dir.WriteWorkFile(edition.settingsName, edition.settings);
            dir.WriteWorkFile(edition.locationsName, LocationsFile(nine));
            EarlierCopy a(dir, edition.edition);
            const std::string screen =
                a.Run(c.earlierCopy([&] { RunProgram(dir, edition, addFromB); }), LocationsMenu);
            EXPECT_THAT(screen, HasSubstr(limit));
            EXPECT_THAT(screen, HasSubstr("                                Enter (D) or (R)"));
            EXPECT_THAT(screen, HasSubstr("FROM B")) << "the list as saved";
            EXPECT_THAT(screen, Not(HasSubstr("FROM A")));
            std::vector<std::string> ten = nine;
            ten.push_back("FROM B");
            EXPECT_EQ(Comments(ReadBack(dir, edition.edition).highlighted), ten);
            // And A leaves with R, the list as it is.
            a.Run(Keys("R"), LocationsMenu);
            EXPECT_EQ(Comments(ReadBack(dir, edition.edition).highlighted), ten);
        }
    }
}

// Another copy holds the lock and saves slowly; this copy's save waits for
// it, then merges into what it saved.
TEST(RunningCopies, ASaveWaitsForTheCopyThatHoldsTheLock) {
    struct Case {
        const char* file;
        std::string otherSaves;
        std::function<void(Machine&, ProgramState&)> save;
        std::string expected;
    };
    const Case cases[] = {
        {"GVV30.DAT", "7,12.5,81.7,12,30,81,42,0,0,8,1,0,1,1\r\n",
         [](Machine& machine, ProgramState& state) {
             state.observer.zone = 23;
             SaveSettings(machine, state);
         },
         "23,12.5,81.7,12,30,81,42,0,0,8,1,0,1,1\r\n"},
        {"TWILV30.DAT", "2\r\n",
         [](Machine& machine, ProgramState&) { SaveTwilightChoice(machine, TwilightBands::GreyLine); }, "1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempDir dir;
        dir.WriteWorkFile("GVV30.DAT", VgaSettings);
        dir.WriteWorkFile("HLITEV30.DAT", "0\n");
        EarlierCopy a(dir, Edition::Vga);
        const fs::path holding = dir.Root() / "holding";
        const pid_t other = fork();
        if (other == 0) {
            const FileLock lock(SettingsLockFile(FileSystem(dir.WorkDir(), dir.Root())), c.file);
            WriteFile(holding, "");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            WriteFile(dir.WorkDir() / c.file, c.otherSaves);
            _exit(0);
        }
        while (!fs::exists(holding)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        a.Run({}, c.save);
        int status = -1;
        waitpid(other, &status, 0);
        EXPECT_EQ(dir.ReadWorkFile(c.file), c.expected);
    }
}

// A file damaged meanwhile (by hand, or cut short by a crash elsewhere) is
// replaced by this copy's whole, not merged into.
TEST(RunningCopies, AFileThatCannotBeReadAtTheSaveIsReplacedByThisCopys) {
    for (const char* damaged : {"GVV30.DAT", "HLITEV30.DAT"}) {
        SCOPED_TRACE(damaged);
        TempDir dir;
        dir.WriteWorkFile("GVV30.DAT", VgaSettings);
        dir.WriteWorkFile("HLITEV30.DAT", LocationsFile({"GREENWICH"}));
        EarlierCopy a(dir, Edition::Vga);
        dir.WriteWorkFile(damaged, "5,41.");
        a.state.observer.zone = 7;
        a.Run(AddFromAAndReturn(), LocationsMenu);
        const ProgramState saved = ReadBack(dir, Edition::Vga);
        EXPECT_EQ(saved.observer.zone, 7);
        EXPECT_EQ(Comments(saved.highlighted), (std::vector<std::string>{"GREENWICH", "FROM A"}));
    }
}

// Children that run `body` at once (released together), each in its own
// process; their exit statuses.
std::vector<int> RunAtOnce(int children, const std::function<int(int child)>& body) {
    int release[2];
    EXPECT_EQ(pipe(release), 0);
    std::vector<pid_t> pids;
    for (int child = 0; child < children; ++child) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(release[1]);
            char byte;
            while (read(release[0], &byte, 1) > 0) {
            }
            int status = 3;
            try {
                status = body(child);
            } catch (...) {
            }
            _exit(status);
        }
        pids.push_back(pid);
    }
    close(release[0]);
    close(release[1]);
    std::vector<int> statuses;
    for (pid_t pid : pids) {
        int status = -1;
        waitpid(pid, &status, 0);
        statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }
    return statuses;
}

TEST(RunningCopies, TwoCopiesAddingAtOnceFillTheListAndNoMore) {
    TempDir dir;
    dir.WriteWorkFile("GVV30.DAT", VgaSettings);
    dir.WriteWorkFile("HLITEV30.DAT", LocationsFile({"FIRST"}));
    FileSystem files(dir.WorkDir(), dir.Root());
    const fs::path accepted = dir.Root() / "accepted", refused = dir.Root() / "refused";
    fs::create_directories(accepted);
    fs::create_directories(refused);
    const std::vector<int> statuses = RunAtOnce(2, [&](int child) {
        ProgramState state(Edition::Vga);
        ReadSettingsFiles(files, state);
        // Until the list this copy holds is full, as the menu refuses A then.
        for (int n = 1; state.highlighted.locationCount < MaxLocations; ++n) {
            const std::string comment = "COPY " + std::to_string(child) + " NO " + std::to_string(n);
            state.highlighted.locations[++state.highlighted.locationCount] = {float(child), float(n), comment};
            const bool wasRefused = SaveSettingsFiles(files, state) > 0;
            WriteFile((wasRefused ? refused : accepted) / comment, "");
        }
        return 0;
    });
    EXPECT_EQ(statuses, (std::vector<int>{0, 0}));
    std::vector<std::string> expected = {"FIRST"}, refusedNames;
    for (const auto& entry : fs::directory_iterator(accepted)) expected.push_back(entry.path().filename());
    for (const auto& entry : fs::directory_iterator(refused)) refusedNames.push_back(entry.path().filename());
    std::vector<std::string> saved = Comments(ReadBack(dir, Edition::Vga).highlighted);
    EXPECT_EQ(saved.size(), 10u);
    std::sort(saved.begin(), saved.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(saved, expected) << "every accepted addition saved, no refused one";
    RecordProperty("refusedAtSave", static_cast<int>(refusedNames.size()));
}

// The settings that a copy's user changes, as the merge takes them.
enum Setting {
    Position,
    Zone,
    Daylight,
    ClockOffset,
    Brightness,
    ZoneLines,
    Cities,
    MouseReadout,
    MapNumber,
    SettingCount
};

double ValueOf(const KeptSettings& kept, int setting) {
    switch (setting) {
    case Position: return kept.latitude.decimal;
    case Zone: return kept.zone;
    case Daylight: return kept.dstFlag;
    case ClockOffset: return kept.clockOffsetDays;
    case Brightness: return kept.mapOptions.brightness;
    case ZoneLines: return kept.mapOptions.zoneLines;
    case Cities: return kept.mapOptions.cities;
    case MouseReadout: return kept.mapOptions.mouseReadout;
    default: return kept.mapOptions.mapNumber;
    }
}

// A change as the forms and map keys make it: to a value other than the one
// the copy holds, unique to the copy and round where the setting allows.
void Change(ProgramState& state, int setting, int child, int round) {
    MapOptions& options = state.vgaMap.mapOptions;
    switch (setting) {
    case Position:
        state.observer.latitude = TypedAngleOf(float(child), float(round));
        state.observer.longitude = TypedAngleOf(float(100 + child), float(round));
        break;
    case Zone: state.observer.zone = float(child) + float(round + 1) / 16; break;
    case Daylight: state.observer.dstFlag = 1 - state.observer.dstFlag; break;
    case ClockOffset: state.clock.clockOffsetDays = child * 100 + round + 0.5; break;
    case Brightness: options.brightness = static_cast<int16_t>(options.brightness % 15 + 1); break;
    case ZoneLines: options.zoneLines = static_cast<int16_t>(1 - options.zoneLines); break;
    case Cities: options.cities = static_cast<int16_t>(1 - options.cities); break;
    case MouseReadout: options.mouseReadout = static_cast<int16_t>(1 - options.mouseReadout); break;
    default: options.mapNumber = static_cast<int16_t>(3 - options.mapNumber); break;
    }
}

struct LoggedChange {
    int setting;
    double value;
    int64_t startNs, endNs;  // the save that took it began and returned (steady clock, shared by processes)
};

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// 16 copies, 10 rounds each of one to three settings changed and saved, all
// at once; a 17th reads the files all the while. For each setting the value
// saved last must be there: that of a change that no other change of the
// setting began after (saves that overlap may land in either order). Every
// reading finds whole files.
TEST(RunningCopies, SixteenCopiesChangingSettingsAtRandomLoseNoChange) {
    constexpr int Copies = 16, Rounds = 10;
    TempDir dir;
    dir.WriteWorkFile("GVV30.DAT", VgaSettings);
    dir.WriteWorkFile("HLITEV30.DAT", LocationsFile({"GREENWICH"}));
    FileSystem files(dir.WorkDir(), dir.Root());
    const auto logOf = [&](int child) { return dir.Root() / ("log" + std::to_string(child)); };
    const auto allLogged = [&] {
        for (int child = 0; child < Copies; ++child)
            if (!fs::exists(logOf(child))) return false;
        return true;
    };

    const std::vector<int> statuses = RunAtOnce(Copies + 1, [&](int child) {
        if (child == Copies) {  // the reader
            int readings = 0;
            for (bool last = false; !last; ++readings) {
                last = allLogged();
                ProgramState state(Edition::Vga);
                ReadSettingsFiles(files, state);  // a partial file throws: status 3
            }
            return readings > Copies ? 0 : 5;
        }
        std::mt19937 random(static_cast<unsigned>(child));
        ProgramState state(Edition::Vga);
        ReadSettingsFiles(files, state);
        std::vector<LoggedChange> log;
        for (int round = 0; round < Rounds; ++round) {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
            std::vector<int> changed;
            for (int n = 1 + static_cast<int>(random() % 3); n > 0; --n) {
                const int setting = static_cast<int>(random() % SettingCount);
                if (std::find(changed.begin(), changed.end(), setting) != changed.end()) continue;
                Change(state, setting, child, round);
                changed.push_back(setting);
            }
            const KeptSettings saving = KeptPartOf(state);
            const int64_t start = NowNs();
            SaveSettingsFiles(files, state);
            const int64_t end = NowNs();
            for (int setting : changed) log.push_back({setting, ValueOf(saving, setting), start, end});
        }
        const fs::path written = logOf(child).string() + ".part";
        std::ofstream(written, std::ios::binary)
            .write(reinterpret_cast<const char*>(log.data()), static_cast<std::streamsize>(log.size() * sizeof log[0]));
        fs::rename(written, logOf(child));
        return 0;
    });
    EXPECT_EQ(statuses, std::vector<int>(Copies + 1, 0)) << "3: a copy or the reader met a partial file";

    std::vector<LoggedChange> changes;
    for (int child = 0; child < Copies; ++child) {
        const std::string bytes = ReadFile(logOf(child));
        ASSERT_EQ(bytes.size() % sizeof(LoggedChange), 0u);
        const auto* logged = reinterpret_cast<const LoggedChange*>(bytes.data());
        changes.insert(changes.end(), logged, logged + bytes.size() / sizeof(LoggedChange));
    }
    const KeptSettings saved = ReadBack(dir, Edition::Vga).lastFiled;
    for (int setting = 0; setting < SettingCount; ++setting) {
        SCOPED_TRACE("setting " + std::to_string(setting));
        std::vector<LoggedChange> ofSetting;
        for (const LoggedChange& change : changes)
            if (change.setting == setting) ofSetting.push_back(change);
        ASSERT_FALSE(ofSetting.empty());
        std::vector<double> lastValues;
        for (const LoggedChange& change : ofSetting) {
            const bool anyLater = std::any_of(ofSetting.begin(), ofSetting.end(),
                                              [&](const LoggedChange& other) { return other.startNs > change.endNs; });
            if (!anyLater) lastValues.push_back(change.value);
        }
        EXPECT_THAT(lastValues, testing::Contains(ValueOf(saved, setting)));
    }
    // The locations no copy touched are as they were.
    EXPECT_EQ(Comments(saved.highlighted), std::vector<std::string>{"GREENWICH"});
}

}  // namespace
