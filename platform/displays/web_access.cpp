// The checks of every request to the web display, and its token.
#include "platform/displays/web_access.h"

#include <sys/random.h>

#include <arpa/inet.h>

#include <array>
#include <cerrno>
#include <string>

#include "platform/devices/program_error.h"

namespace {

// Decides how a web request is answered and makes the token that requests must carry. AnswerTo
// checks token and Host first, then path, method, upgrade and, for the socket, Origin, so a
// request without the token gets the same Forbidden whatever path it names. PathOf, SplitHost and
// QueryValue return views into the request's own text, which must outlive them.
std::string_view PathOf(std::string_view target) { return target.substr(0, target.find('?')); }

// The address part of a Host header and whether a port followed it.
struct HostParts {
    std::string_view address, port;
};
// Splits "localhost:8080" at its colon, and "[::1]:8080" into "::1" and "8080" without the
// brackets. A host with no port part gives nothing, and so does an unbracketed one with several
// colons, where address and port could not be told apart.
std::optional<HostParts> SplitHost(std::string_view host) {
    if (host.starts_with('[')) {
        const size_t close = host.find(']');
        if (close == std::string_view::npos || close + 1 >= host.size() || host[close + 1] != ':') return std::nullopt;
        return HostParts{host.substr(1, close - 1), host.substr(close + 2)};
    }
    const size_t colon = host.rfind(':');
    if (colon == std::string_view::npos || host.find(':') != colon) return std::nullopt;
    return HostParts{host.substr(0, colon), host.substr(colon + 1)};
}

bool IsNumericAddress(std::string_view address) {
    // inet_pton needs a terminated string, which a view does not promise, hence the copy. The 16
    // bytes have room for an IPv6 address; only whether the text parses counts.
    const std::string text(address);
    std::array<unsigned char, 16> bytes{};
    return inet_pton(AF_INET, text.c_str(), bytes.data()) == 1 || inet_pton(AF_INET6, text.c_str(), bytes.data()) == 1;
}

bool IsWildcard(std::string_view address) { return address == "0.0.0.0" || address == "::"; }
bool IsLoopback(std::string_view address) { return address == "::1" || address.starts_with("127."); }

}  // namespace

bool IsOwnHost(std::string_view host, const WebAccessRules& rules) {
    const std::optional<HostParts> parts = SplitHost(host);
    // The port is compared as text, so "08080" does not match 8080.
    if (!parts || parts->port != std::to_string(rules.port)) return false;
    if (parts->address == rules.listenAddress) return true;
    if (IsLoopback(rules.listenAddress) && parts->address == "localhost") return true;
    return IsWildcard(rules.listenAddress) && IsNumericAddress(parts->address);
}

std::optional<std::string_view> QueryValue(std::string_view target, std::string_view name) {
    const size_t question = target.find('?');
    if (question == std::string_view::npos) return std::nullopt;
    std::string_view query = target.substr(question + 1);
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view item = query.substr(0, amp);
        // Requiring '=' right after the name keeps "token" from matching "tokens=1". The first
        // match wins, and its value is returned as sent, without percent-decoding.
        if (item.size() > name.size() && item.starts_with(name) && item[name.size()] == '=')
            return item.substr(name.size() + 1);
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return std::nullopt;
}

bool SameSecret(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    // A differing byte sets a bit that later equal bytes cannot clear, so there is no need to stop
    // early.
    for (size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

WebAnswer AnswerTo(const WebRequestFacts& request, const WebAccessRules& rules) {
    const std::optional<std::string_view> token = QueryValue(request.target, "token");
    // An empty rules.token is refused by itself, as "?token=" would otherwise equal it.
    if (!token || rules.token.empty() || !SameSecret(*token, rules.token) || !IsOwnHost(request.host, rules))
        return WebAnswer::Forbidden;
    const std::string_view path = PathOf(request.target);
    if (path != "/" && path != "/socket") return WebAnswer::NotFound;
    if (request.method != "GET") return WebAnswer::NotAllowed;
    if (path == "/") return request.upgrade ? WebAnswer::NotFound : WebAnswer::Page;
    if (!request.upgrade) return WebAnswer::NotFound;
    // A page of this address, as the browser names it: the one the program served.
    if (request.origin != "http://" + std::string(request.host)) return WebAnswer::Forbidden;
    return WebAnswer::Socket;
}

std::string NewWebToken() {
    std::array<unsigned char, 16> bytes{};
    size_t got = 0;
    while (got < bytes.size()) {
        // getrandom may give fewer bytes than asked or be interrupted: got counts those that
        // arrived, EINTR tries again, and any other failure throws, so a partly filled token is
        // not returned.
        const ssize_t n = getrandom(bytes.data() + got, bytes.size() - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw ProgramError("--display=web: the system gives no random numbers for the token");
        got += static_cast<size_t>(n);
    }
    static constexpr char Digits[] = "0123456789abcdef";
    std::string token;
    for (const unsigned char byte : bytes) {
        // High half first: byte 0x3F becomes "3f".
        token.push_back(Digits[byte >> 4]);
        token.push_back(Digits[byte & 15]);
    }
    return token;
}
