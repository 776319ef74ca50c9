#pragma once

// The shipped sessions, as the tests that play or count them read them.

#include <algorithm>
#include <filesystem>
#include <vector>

namespace zev::testing
{
/// Every shipped session file (`res/sessions/*.json`), in name order so that a failure reads the same each run.
inline std::vector<std::filesystem::path> ShippedSessions()
{
    std::vector<std::filesystem::path> sessions;
    for (const auto& entry : std::filesystem::directory_iterator("res/sessions"))
        if (entry.path().extension() == ".json")
            sessions.push_back(entry.path());
    std::sort(sessions.begin(), sessions.end());
    return sessions;
}
} // namespace zev::testing
