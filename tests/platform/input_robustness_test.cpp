// Random inputs from the alphabet of numbers, separators and junk: the
// readers of outside input return a value or refuse it, and never misbehave
// (the sanitizers of `make test` watch for undefined behaviour).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <random>

#include "platform/devices/program_error.h"
#include "platform/dos/files.h"
#include "platform/dos/format.h"
#include "platform/line_entry.h"
#include "support/run_program.h"

namespace {

// Gives a text of 0 to maxLength characters, both ends included. The alphabet must not be empty,
// since its size is the divisor; a character that stands in it several times is drawn that much
// more often.
std::string RandomText(std::mt19937& random, std::string_view alphabet, size_t maxLength) {
    std::string text(random() % (maxLength + 1), ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    return text;
}

// With the nines at the end, 9 is five times as likely as another digit, which favours large
// numbers.
constexpr std::string_view NumberAlphabet = "0123456789+-.eEdD ,x\"\t9999";

}  // namespace

TEST(InputRobustness, NumbersAndLinesEitherParseToFiniteValuesOrAreRefused) {
    // The seed is fixed and the generator's sequence is set by the C++ standard, so a failing text
    // turns up again on the next run.
    std::mt19937 random(12345);
    for (int i = 0; i < 20000; ++i) {
        const std::string text = RandomText(random, NumberAlphabet, 24);
        // NumericValue has no way to refuse a text, so it must give a finite number for junk too;
        // the two readers below may return nothing instead.
        EXPECT_TRUE(std::isfinite(NumericValue(text))) << text;
        if (const std::optional<float> value = ParseSingleField(text)) {
            EXPECT_TRUE(std::isfinite(*value)) << text;
        }
        if (const auto items = SplitEntryLine(text, {Field::Number, Field::Text})) {
            EXPECT_TRUE(std::isfinite(std::get<float>((*items)[0]))) << text;
        }
    }
}

TEST(InputRobustness, SequentialReaderReadsOrNamesTheProblem) {
    TempDir dir;
    const FileSystem files(dir.WorkDir(), dir.WorkDir());
    std::mt19937 random(777);
    const std::string alphabet = std::string(NumberAlphabet) + "\r\n\n\x01\x1a\xff";
    for (int i = 0; i < 2000; ++i) {
        const std::string content = RandomText(random, alphabet, 40);
        std::ofstream(dir.WorkDir() / "F.DAT", std::ios::binary) << content;
        try {
            SequentialReader reader(files, "F.DAT", 4096);
            // Every third item is read as text and the others as numbers. The limit of 12 ends the
            // loop even if the end of the file is not reached.
            for (int item = 0; item < 12 && !reader.AtEnd(); ++item) {
                if (item % 3 == 2) reader.ReadText();
                else EXPECT_TRUE(std::isfinite(reader.ReadSingle()));
            }
        } catch (const ProgramError& e) {
            // rfind from position 0 can match only at the start, so this asks whether the message
            // begins with the file's name.
            EXPECT_EQ(std::string(e.what()).rfind("F.DAT: ", 0), 0u) << e.what();
        }
    }
}

TEST(InputRobustness, FormatHandlesAnyFormatString) {
    std::mt19937 random(99);
    for (int i = 0; i < 5000; ++i) {
        const std::string format = RandomText(random, "#.+,& x%", 16);
        // The difference runs from -2^31 to 2^31 - 1 and is scaled by 2^-100 to 2^99, giving sizes
        // up to 2^130, a number of 40 digits. The remainder is made an int before 100 is taken
        // off, because unsigned arithmetic would wrap below zero.
        const double value = std::ldexp(static_cast<double>(random()) - 2147483648.0, static_cast<int>(random() % 200) - 100);
        try {
            const std::string out = Format(format, {value, std::string("t")});
            EXPECT_LE(out.size(), 200u) << format;
        } catch (const ProgramError&) {
            // A text item meeting a digit field, or a number an "&": the caller's fault, reported.
        }
    }
}
