#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace zev::Client::Library
{
/// A calendar date and time of day as the device shows it (its time zone is not part of it).
struct DateTime
{
    int32_t year = 1970;
    int32_t month = 1; // 1..12
    int32_t day = 1;   // 1..31
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t millisecond = 0;
};

/// Operations that scripts call through the bridge. Main thread only.
class Utility final
{
public:
    /// Seconds from the local-time form of the Unix epoch (under the current TZ rules) to time,
    /// truncated toward zero and then to 32 bits (wrapping), widened again.
    [[nodiscard]] static int64_t ConvertDateTimeToUnixTime(const DateTime& time);

    /// Deletes every entry directly inside dirPath (folders with their contents); the folder stays.
    /// A missing folder is no error. Refused outside the application's data folders; links are
    /// deleted as links. The first failing deletion ends the clearing and is returned.
    [[nodiscard]] static Result<void> ClearFileInDir(const std::filesystem::path& dirPath);

    /// Draws r in [0, sum] with draw(0, sum) and returns the key whose weight range holds it, in
    /// insertion order; a draw of exactly sum picks the last key. None for an empty table.
    template <class K>
    [[nodiscard]] static std::optional<K> RandomObjectByWeight(const std::vector<std::pair<K, float>>& weightInfo,
                                                               const std::function<float(float, float)>& draw);

    [[nodiscard]] static List<Text> CreatStringList(std::span<const Text> str);
    /// The arrays themselves are shared, not copied.
    [[nodiscard]] static List<Ref<std::vector<uint8_t>>>
    CreatBytesList(std::span<const Ref<std::vector<uint8_t>>> data);
    /// "[1,-2,3]" gives 1, 254, 3: brackets removed anywhere, pieces split at commas, each a signed
    /// 8-bit decimal. An empty piece (so also an empty text) is a failure.
    [[nodiscard]] static Result<std::vector<uint8_t>> MsgStringToBytes(const Text& str);
};

template <class K>
std::optional<K> Utility::RandomObjectByWeight(const std::vector<std::pair<K, float>>& weightInfo,
                                               const std::function<float(float, float)>& draw)
{
    if (weightInfo.empty())
        return std::nullopt;
    float sum = 0;
    for (const auto& entry : weightInfo)
        sum += entry.second;
    // The ranges are kept per call rather than in a shared table, so a nested call cannot spoil them.
    std::vector<std::pair<float, float>> ranges;
    ranges.reserve(weightInfo.size());
    float low = 0;
    for (const auto& entry : weightInfo)
    {
        ranges.emplace_back(low, low + entry.second);
        low += entry.second;
    }
    const float r = draw(0, sum);
    std::optional<K> result;
    for (size_t i = 0; i < ranges.size(); ++i)
    {
        const auto [lo, hi] = ranges[i];
        if (i + 1 < ranges.size())
        {
            if (lo <= r && r < hi)
                result = weightInfo[i].first;
        }
        else if (lo <= r && r <= hi)
            return weightInfo[i].first;
    }
    return result;
}
} // namespace zev::Client::Library
