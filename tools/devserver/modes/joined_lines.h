#pragma once

#include <string>
#include <vector>

namespace zev::devserver
{
/// The lines as one text, each ended by a newline, as the stored formations keep them.
inline std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}
} // namespace zev::devserver
