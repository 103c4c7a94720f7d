// --listen read and checked.
#include "platform/web_options.h"

#include <arpa/inet.h>

#include <array>
#include <charconv>

uint16_t DefaultWebPort(const std::string& programName) { return programName == "GVC30" ? 8031 : 8030; }

Result<std::pair<std::string, uint16_t>> ParseListenAddress(std::string_view value) {
    const Refusal refusal{"--listen: \"" + std::string(value) +
                          "\" is not ADDRESS:PORT with a numeric address (IPv6 in brackets) and a port from 0 to 65535"};
    // The last colon splits the value, so the colons inside a bracketed IPv6 address stay with the
    // address: "[::1]:8030" gives "[::1]" and "8030".
    const size_t colon = value.rfind(':');
    if (colon == std::string_view::npos) return refusal;
    std::string_view address = value.substr(0, colon);
    const std::string_view portText = value.substr(colon + 1);
    int family = AF_INET;
    // Only brackets select IPv6. "::1:8030" is split into "::1" and "8030", then refused because
    // "::1" is tested as IPv4.
    if (address.size() >= 2 && address.front() == '[' && address.back() == ']') {
        address = address.substr(1, address.size() - 2);
        family = AF_INET6;
    }
    std::array<unsigned char, 16> bytes{};
    // inet_pton serves only as a test; the bytes are dropped and the text is returned, without its
    // brackets.
    if (inet_pton(family, std::string(address).c_str(), bytes.data()) != 1) return refusal;
    unsigned port = 0;
    const auto read = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // from_chars stops at the first character that is no digit, so "80x" is caught by the end
    // pointer.
    if (portText.empty() || read.ec != std::errc() || read.ptr != portText.data() + portText.size() || port > 65535)
        return refusal;
    return std::pair<std::string, uint16_t>{std::string(address), static_cast<uint16_t>(port)};
}
