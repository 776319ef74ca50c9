#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zev
{
/// A version triple (main, sub, macro), compared numerically: the install version and the
/// versions the device stored.
struct Version
{
    Version() = default;
    Version(int32_t main, int32_t sub, int32_t macro) : mainVersion(main), subVersion(sub), macroVersion(macro) {}

    /// Strictly greater, main first, then sub, then macro.
    [[nodiscard]] bool isGreaterThan(const Version& other) const;
    void copyFrom(const Version& other);
    /// "main.sub.macro".
    [[nodiscard]] std::string ToString() const;

    bool operator==(const Version&) const = default;

    int32_t mainVersion = 0;
    int32_t subVersion = 0;
    int32_t macroVersion = 0;
};

/// A version parsed from its text, compared three-way.
struct VersionItem
{
    /// "2" is 2.0.0, "2.5" is 2.5.0, "2.5.7.9" is 2.5.7. Text that is not decimal parts joined by
    /// points is logged and read as 0.0.0, so a bad stored or received version never stops the boot.
    [[nodiscard]] static VersionItem createVersion(std::string_view text);
    /// 1 when this is greater, -1 when smaller, 0 when equal.
    [[nodiscard]] int32_t compareTo(const VersionItem& other) const;

    int32_t mainVersion = 0;
    int32_t subVersion = 0;
    int32_t macroVersion = 0;
};
} // namespace zev
