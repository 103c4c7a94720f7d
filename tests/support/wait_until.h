// Waiting in a test for what another process does: a condition polled until
// it holds, never a fixed sleep. The deadline is generous, since a loaded
// machine runs the sanitizer build slowly; a passing test never waits it out.
#pragma once
#include <chrono>
#include <functional>

inline constexpr std::chrono::seconds WaitDeadline{60};

// Polls condition every 20 ms: true as soon as it holds, false when the
// deadline passed without it.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline = WaitDeadline);
