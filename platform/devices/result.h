// A value or the reason there is none: what a reader of outside input, or a
// check of it, returns in place of an out-parameter and a problem string.
// The reason is a message for the user, naming the thing and what is wrong.
#pragma once
#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <variant>

// Why there is no value; converts to a Result of any type.
struct Refusal {
    std::string reason;
};

// What Reason() gives when there is a value.
inline const std::string NoReason;

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_held(std::move(value)) {}
    Result(Refusal refusal) : m_held(std::move(refusal)) { assert(!Reason().empty()); }

    bool HasValue() const { return m_held.index() == 0; }
    const T& Value() const& {
        assert(HasValue());
        return std::get<0>(m_held);
    }
    T&& Value() && {
        assert(HasValue());
        return std::get<0>(std::move(m_held));
    }
    // Empty when there is a value.
    const std::string& Reason() const { return HasValue() ? NoReason : std::get<1>(m_held).reason; }

private:
    std::variant<T, Refusal> m_held;
};

// The outcome of a check or of an action that yields nothing: a default
// Result<void> is success.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Refusal refusal) : m_refusal(std::move(refusal)) { assert(!Reason().empty()); }

    bool HasValue() const { return !m_refusal; }
    // Empty on success.
    const std::string& Reason() const { return m_refusal ? m_refusal->reason : NoReason; }

private:
    std::optional<Refusal> m_refusal;
};
