#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace zev
{
/// Why an operation on outside input failed; the message says where (file, entry, offset, field tag).
struct Error
{
    int32_t code = 0;
    std::string message;
};

/// A value, or an Error. There is no std::expected in this compiler's library.
template <class T>
class [[nodiscard]] Result
{
public:
    Result(T value) : state(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : state(std::in_place_index<1>, std::move(error)) {}

    [[nodiscard]] bool ok() const { return state.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state); }
    const T& value() const& { return std::get<0>(state); }
    T&& value() && { return std::get<0>(std::move(state)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    [[nodiscard]] const Error& error() const { return std::get<1>(state); }

private:
    std::variant<T, Error> state;
};

template <>
class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Error error) : failed(true), err(std::move(error)) {}

    [[nodiscard]] bool ok() const { return !failed; }
    explicit operator bool() const { return ok(); }
    [[nodiscard]] const Error& error() const { return err; }

private:
    bool failed = false;
    Error err;
};

inline Error MakeError(std::string message, int32_t code = -1)
{
    return Error{code, std::move(message)};
}
} // namespace zev
