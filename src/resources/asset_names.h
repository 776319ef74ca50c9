#pragma once

// How the cache and the bundle manager read an asset name; for their sources only.

#include <string>
#include <string_view>

namespace zev::asset_names
{
/// The name without its '@' marks, each byte through `map`, written over `out` (whose room a caller may keep).
inline void WithoutAtInto(std::string_view name, std::string& out, char (*map)(char) = [](char c) { return c; })
{
    out.clear();
    out.reserve(name.size());
    for (char c : name)
        if (c != '@')
            out += map(c);
}

/// The name without its '@' marks: "attack@" and "attack" name one asset.
inline std::string WithoutAt(std::string_view name)
{
    std::string out;
    WithoutAtInto(name, out);
    return out;
}
} // namespace zev::asset_names
