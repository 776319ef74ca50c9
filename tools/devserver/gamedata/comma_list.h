#pragma once

#include <string>
#include <vector>

namespace zev::devserver
{
/// The items as one comma-separated text, as the stored rows keep lists of names.
inline std::string CommaJoined(const std::vector<std::string>& items)
{
    std::string out;
    for (const std::string& item : items)
        out += (out.empty() ? "" : ",") + item;
    return out;
}
} // namespace zev::devserver
