// Who may see the web display: the rules every request is checked by before
// anything is served. A request must carry the run's token and name the
// address the program listens on (so that a name pointed at this machine by
// someone else's server cannot reach it); a WebSocket upgrade must also come
// from a page of that same address. Only two paths exist: the page and its
// WebSocket; nothing a browser sends is ever used as a path.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct WebAccessRules {
    std::string token;
    std::string listenAddress;  // as given: "127.0.0.1", "::1", "0.0.0.0"
    uint16_t port = 0;          // the port listened on (the kernel's when 0 was asked for)
};

// What a request is answered with.
enum class WebAnswer {
    Page,       // 200, the page
    Socket,     // the WebSocket handshake
    Forbidden,  // 403 and nothing else: no token, a wrong one, a foreign address or Origin
    NotFound,   // 404: a path other than the two
    NotAllowed  // 405: a method other than GET
};

struct WebRequestFacts {
    std::string_view method, target, host, origin;
    bool upgrade = false;  // a WebSocket upgrade
};

WebAnswer AnswerTo(const WebRequestFacts& request, const WebAccessRules& rules);

// Whether host (a Host header: "ADDRESS:PORT", IPv6 in brackets) names the
// address and port listened on; on a wildcard address any numeric address
// of that port, on a loopback one also "localhost".
bool IsOwnHost(std::string_view host, const WebAccessRules& rules);
// The value of name in the query of a request target, or nothing.
std::optional<std::string_view> QueryValue(std::string_view target, std::string_view name);
// The same length and bytes, compared in time that does not depend on where they differ.
bool SameSecret(std::string_view a, std::string_view b);
// A token of 128 random bits from the system, as 32 hexadecimal digits.
std::string NewWebToken();
