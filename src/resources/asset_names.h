#pragma once

// How the cache and the bundle manager read an asset name; for their sources only.

#include <string>
#include <string_view>

namespace zev::asset_names
{
/// The name without its '@' marks: "attack@" and "attack" name one asset.
inline std::string WithoutAt(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    for (char c : name)
        if (c != '@')
            out += c;
    return out;
}
} // namespace zev::asset_names
