// Temporary files named for their writer, and the removal of those left behind.
#include "platform/devices/temporary_files.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <optional>

namespace fs = std::filesystem;

namespace {

// No write in progress takes this long.
constexpr auto StaleAge = std::chrono::minutes(1);

// The writer's process id in a name that starts with prefix, if the name has one.
std::optional<pid_t> WriterOf(std::string_view name, std::string_view prefix) {
    const std::string_view rest = name.substr(prefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (error != std::errc() || end == rest.data() || end == rest.data() + rest.size() || *end != '-' || pid <= 0)
        return std::nullopt;
    return pid;
}

bool Runs(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

std::string TemporaryPrefixOfThisProcess(std::string_view prefix) {
    return std::string(prefix) + std::to_string(::getpid()) + "-";
}

void RemoveStaleTemporaries(const fs::path& dir, std::string_view prefix) {
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        std::error_code ignored;
        const auto written = fs::last_write_time(it->path(), ignored);
        if (ignored || now - written <= StaleAge) continue;
        const std::optional<pid_t> writer = WriterOf(name, prefix);
        if (!writer || !Runs(*writer)) fs::remove(it->path(), ignored);
    }
}
