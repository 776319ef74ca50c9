#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zev
{
/// Game text that can be absent: null differs from empty. Concatenation treats null as empty.
class Text final
{
public:
    Text() = default; // null
    Text(std::nullptr_t) {}
    Text(const char* s); // a null pointer gives null
    Text(std::string s) : value(std::move(s)) {}
    Text(std::string_view s) : value(std::string(s)) {}

    [[nodiscard]] bool IsNull() const { return !value.has_value(); }
    [[nodiscard]] bool IsNullOrEmpty() const { return !value || value->empty(); }
    /// The characters; empty for null.
    [[nodiscard]] const std::string& str() const;
    [[nodiscard]] std::string_view view() const { return str(); }
    [[nodiscard]] std::size_t size() const { return value ? value->size() : 0; }

    Text& operator+=(const Text& other);
    friend Text operator+(const Text& a, const Text& b);

    // Null equals only null; otherwise the characters decide.
    friend bool operator==(const Text& a, const Text& b) = default;
    friend bool operator==(const Text& a, std::string_view b) { return a.value && *a.value == b; }
    friend bool operator==(const Text& a, const char* b) { return a == Text(b); }
    friend std::strong_ordering operator<=>(const Text& a, const Text& b);

private:
    std::optional<std::string> value;
};

/// Hash for unordered containers keyed by Text.
struct TextHash
{
    std::size_t operator()(const Text& t) const noexcept;
};
} // namespace zev
