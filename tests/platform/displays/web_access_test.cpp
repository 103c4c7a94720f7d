// Who is answered what by the web display: the token, the address, the
// Origin of a WebSocket and the two paths.
#include "platform/displays/web_access.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// As long as a token NewWebToken makes, 32 lower-case hex digits, so the cases below can miss it
// by one character: substr(1) leaves 31, an added "0" makes 33.
const std::string Token = "0123456789abcdef0123456789abcdef";

}  // namespace

// Each row is one request and the one answer it must get; the refused rows mostly depart from an
// accepted one in a single point, so a failure names the rule that broke. The rows also fix which
// check wins: /GVV30.DAT is NotFound with the token but Forbidden without it, so a caller without
// the token can't learn which paths exist.
TEST(WebAccess, AnswersOnlyRequestsWithTheTokenForTheOwnAddress) {
    const WebAccessRules rules{Token, "127.0.0.1", 8030};
    const std::string page = "/?token=" + Token, socket = "/socket?token=" + Token;
    const std::string origin = "http://127.0.0.1:8030";
    struct Case {
        // An empty host or origin stands for a request without that header.
        std::string method, target, host, origin;
        // Has to agree with the path: the page asked for with an upgrade and the socket asked for
        // without one are both NotFound, even with the right token.
        bool upgrade;
        WebAnswer answer;
        const char* what;
    };
    // clang-format off
    const Case cases[] = {
        {"GET", page, "127.0.0.1:8030", "", false, WebAnswer::Page, "the page"},
        {"GET", "/?x=1&token=" + Token + "&y", "127.0.0.1:8030", "", false, WebAnswer::Page, "the token among others"},
        {"GET", "/", "127.0.0.1:8030", "", false, WebAnswer::Forbidden, "no token"},
        {"GET", "/?token=", "127.0.0.1:8030", "", false, WebAnswer::Forbidden, "an empty token"},
        {"GET", "/?token=" + Token.substr(1), "127.0.0.1:8030", "", false, WebAnswer::Forbidden, "a shorter token"},
        {"GET", "/?token=" + Token + "0", "127.0.0.1:8030", "", false, WebAnswer::Forbidden, "a longer token"},
        {"GET", "/?token=" + std::string(32, '0'), "127.0.0.1:8030", "", false, WebAnswer::Forbidden, "a wrong token"},
        {"GET", "/?Token=" + Token, "127.0.0.1:8030", "", false, WebAnswer::Forbidden, "another name"},
        {"GET", "/?xtoken=" + Token, "127.0.0.1:8030", "", false, WebAnswer::Forbidden, "a name ending in token"},
        {"GET", "/GVV30.DAT?token=" + Token, "127.0.0.1:8030", "", false, WebAnswer::NotFound, "a file of the program"},
        {"GET", "/../?token=" + Token, "127.0.0.1:8030", "", false, WebAnswer::NotFound, "a path upwards"},
        {"GET", "/GVV30.DAT", "127.0.0.1:8030", "", false, WebAnswer::Forbidden, "a file without the token"},
        {"POST", page, "127.0.0.1:8030", "", false, WebAnswer::NotAllowed, "another method"},
        {"GET", page, "evil.example:8030", "", false, WebAnswer::Forbidden, "a name pointed at this machine"},
        {"GET", page, "127.0.0.1:8031", "", false, WebAnswer::Forbidden, "another port"},
        {"GET", page, "", "", false, WebAnswer::Forbidden, "no Host"},
        {"GET", page, "localhost:8030", "", false, WebAnswer::Page, "loopback by name"},
        {"GET", socket, "127.0.0.1:8030", origin, true, WebAnswer::Socket, "the page's WebSocket"},
        {"GET", socket, "localhost:8030", "http://localhost:8030", true, WebAnswer::Socket, "by name, from that page"},
        {"GET", socket, "127.0.0.1:8030", "", true, WebAnswer::Forbidden, "a WebSocket without an Origin"},
        {"GET", socket, "127.0.0.1:8030", "http://evil.example", true, WebAnswer::Forbidden, "from another page"},
        {"GET", socket, "127.0.0.1:8030", "http://localhost:8030", true, WebAnswer::Forbidden, "from the other name"},
        {"GET", socket, "127.0.0.1:8030", "https://127.0.0.1:8030", true, WebAnswer::Forbidden, "another scheme"},
        {"GET", socket, "127.0.0.1:8030", "null", true, WebAnswer::Forbidden, "an opaque Origin"},
        {"GET", "/socket", "127.0.0.1:8030", origin, true, WebAnswer::Forbidden, "a WebSocket without the token"},
        {"GET", socket, "127.0.0.1:8030", origin, false, WebAnswer::NotFound, "the WebSocket's path, no upgrade"},
        {"GET", page, "127.0.0.1:8030", origin, true, WebAnswer::NotFound, "an upgrade of the page"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(AnswerTo({c.method, c.target, c.host, c.origin, c.upgrade}, rules), c.answer) << c.what;
}

TEST(WebAccess, AWildcardAddressTakesAnyNumericAddressOfItsPort) {
    const WebAccessRules any{Token, "0.0.0.0", 80};
    EXPECT_TRUE(IsOwnHost("192.168.1.20:80", any));
    // IPv6 counts as numeric too, although the wildcard is written the IPv4 way.
    EXPECT_TRUE(IsOwnHost("[fe80::1]:80", any));
    EXPECT_FALSE(IsOwnHost("example.org:80", any));
    EXPECT_FALSE(IsOwnHost("localhost:80", any));
    EXPECT_FALSE(IsOwnHost("192.168.1.20:81", any));
    EXPECT_FALSE(IsOwnHost("192.168.1.20", any));
    const WebAccessRules six{Token, "::1", 8030};
    EXPECT_TRUE(IsOwnHost("[::1]:8030", six));
    // Without brackets the port can't be told from the address, since 8030 is also a valid last
    // group of an IPv6 address.
    EXPECT_FALSE(IsOwnHost("::1:8030", six));
}

// 32 digits of 4 bits each are the 128 bits. Only the form and the absence of repeats are checked
// here, not how random the bits are.
TEST(WebAccess, TokensAre128RandomBitsInHex) {
    // A set drops duplicates, so its size equals the number of tokens made only if no two were the
    // same.
    std::set<std::string> tokens;
    for (int i = 0; i < 16; ++i) {
        const std::string token = NewWebToken();
        EXPECT_EQ(token.size(), 32u);
        EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos) << token;
        tokens.insert(token);
    }
    EXPECT_EQ(tokens.size(), 16u);
}
