/*
 * Checks how the web display's options are read, first the listen address alone and then a whole
 * command line. ParseListenAddress yields an address and port or a reason for refusal, and
 * ParseCommandLine has to deliver the same kind of pair in its web options, with the brackets of
 * an IPv6 address removed.
 */
#include "platform/web_options.h"

#include <gtest/gtest.h>

#include "platform/launch.h"

TEST(WebOptions, ListenTakesANumericAddressAndAPort) {
    struct Case {
        const char* value;
        const char* address;  // nullptr: refused
        uint16_t port;
    };
    const Case cases[] = {
        {"127.0.0.1:8030", "127.0.0.1", 8030},
        {"0.0.0.0:0", "0.0.0.0", 0},  // every address, any free port
        {"[::1]:65535", "::1", 65535},
        {"[::]:80", "::", 80},
        {"localhost:8030", nullptr, 0},  // a name would be looked up: numbers only
        {"127.0.0.1", nullptr, 0},
        {"127.0.0.1:", nullptr, 0},
        {"127.0.0.1:65536", nullptr, 0},
        {"127.0.0.1:+80", nullptr, 0},
        {"127.0.0.1:80x", nullptr, 0},
        {"::1:80", nullptr, 0},  // IPv6 without brackets
        {"[127.0.0.1]:80", nullptr, 0},
        {"256.0.0.1:80", nullptr, 0},
        {":80", nullptr, 0},
    };
    for (const Case& c : cases) {
        const Result<std::pair<std::string, uint16_t>> parsed = ParseListenAddress(c.value);
        if (!c.address) {
            EXPECT_FALSE(parsed.HasValue()) << c.value;
            // The reason has to name the option, so that a user can tell which argument was
            // refused.
            EXPECT_NE(parsed.Reason().find("--listen"), std::string::npos) << c.value;
            continue;
        }
        ASSERT_TRUE(parsed.HasValue()) << c.value << ": " << parsed.Reason();
        EXPECT_EQ(parsed.Value().first, c.address) << c.value;
        EXPECT_EQ(parsed.Value().second, c.port) << c.value;
    }
}

TEST(WebOptions, TheWebDisplayTakesItsOptionsAndEachProgramItsOwnDefaultPort) {
    std::vector<std::string> args = {"GVV30", "--display=web", "--listen=[::1]:0", "--web-view-only"};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must be complete before this loop and stay
    // unchanged until parsing is done; growing it could move the strings and leave the pointers
    // dangling.
    for (std::string& arg : args) argv.push_back(arg.data());
    const ParsedCommandLine parsed = ParseCommandLine("GVV30", static_cast<int>(argv.size()), argv.data());
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->display, DisplayKind::Web);
    EXPECT_EQ(parsed.options->web.address, "::1");
    EXPECT_EQ(parsed.options->web.port, uint16_t{0});
    EXPECT_TRUE(parsed.options->web.viewOnly);
    EXPECT_NE(DefaultWebPort("GVV30"), DefaultWebPort("GVC30"));  // both may run at once
}
