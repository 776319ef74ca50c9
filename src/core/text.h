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

    /// Sets the characters in place (no text made and moved in).
    void Assign(std::string_view s);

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

/// A read-only view of a text that may be null, so that one function takes Text, std::string, string views
/// and C strings alike. It borrows: keep it only for the duration of a call.
class NullableView final
{
public:
    NullableView(std::nullptr_t) : null(true) {}
    NullableView(const Text& t) : chars(t.view()), null(t.IsNull()) {}
    NullableView(const std::string& s) : chars(s) {}
    NullableView(std::string_view s) : chars(s) {}
    NullableView(const char* s) : chars(s ? std::string_view(s) : std::string_view()), null(s == nullptr) {}

    [[nodiscard]] bool IsNull() const { return null; }
    [[nodiscard]] std::string_view view() const { return chars; } // empty for null

private:
    std::string_view chars;
    bool null = false;
};
} // namespace zev

// Lets Text key the standard unordered containers and OrderedMap without naming a hash.
template <> struct std::hash<zev::Text>
{
    std::size_t operator()(const zev::Text& t) const noexcept { return zev::TextHash{}(t); }
};
