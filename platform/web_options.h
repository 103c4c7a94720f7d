// The web display's command-line options: where it listens.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/devices/result.h"

// The port the program listens on without --listen: 8030 for GVV30, 8031 for GVC30.
uint16_t DefaultWebPort(const std::string& programName);
// The value of --listen=ADDRESS:PORT: a numeric IPv4 address, or an IPv6
// one in brackets, and a port from 0 (the kernel chooses) to 65535.
Result<std::pair<std::string, uint16_t>> ParseListenAddress(std::string_view value);
