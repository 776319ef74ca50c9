/*
 * Splits a cell at its commas from left to right and converts part by part, returning at the first
 * part that fails, so a caller gets the full list in cell order or nothing.
 */
#include "modes/campaign/pve_reward_ids.h"

#include "core/list.h"
#include "core/parse.h"
#include "engine/base/log.h"
#include "engine/ui/label.h"

#include <functional>
#include <string>

namespace zev
{
std::optional<std::vector<int32_t>> ZevParseRewardIds(const Text& cell, int32_t chapter)
{
    if (cell.IsNullOrEmpty())
        return std::nullopt;
    std::vector<int32_t> ids;
    const std::string text = cell.str();
    size_t start = 0;
    // The exit test stands after the push so that the last part, which has no comma behind it, is
    // still taken: "5,7" gives 5 from start 0 and 7 from start 2.
    while (true)
    {
        const size_t comma = text.find(',', start);
        const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int32_t id = 0;
        if (!TryParseInt32(NullableView(part), id))
        {
            LogWarning("pve_daguan: chapter " + std::to_string(chapter) + "'s chapterRewardIds \"" + text +
                       "\" holds \"" + part + "\", no number");
            return std::nullopt;
        }
        ids.push_back(id);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return ids;
}
} // namespace zev
