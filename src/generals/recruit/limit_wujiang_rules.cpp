/*
 * Works out the limited-general page's figures from server records and table text, with no widget
 * and no stored state, so equal input gives equal output. The window hands over the reply's boxes
 * and points, the free time left and a table cell, then puts the results on its widgets. The
 * reveal list and the destiny names share one test for what counts as a general.
 */
#include "generals/recruit/limit_wujiang_rules.h"

#include "protocol/messages/carnival.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace zev::limitwujiang
{
namespace
{
bool Contains(const List<Text>& names, const Text& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Callers read itemName right after this test, so a null reward has to come back false here.
bool IsGeneral(const Ref<ZevRewardItem>& reward)
{
    return reward && reward->itemName.view().starts_with("wujiang_");
}

std::string TwoDigits(int64_t value)
{
    std::string text = std::to_string(value);
    return value < 10 ? "0" + text : text;
}
} // namespace

std::optional<float> ProgressFill(const List<Ref<ZevBoxRewardItem>>& boxes, int32_t points)
{
    const int count = static_cast<int>(boxes.Count());
    int k = -1;
    for (int i = 0; i < count; ++i)
        if (boxes[i] && boxes[i]->status != 0)
            k = i;
    // Seven stops serve six boxes, so a reached seventh box has no stop and leaves the bar as it
    // is.
    if (k + 1 >= static_cast<int>(ProgressStops.size()))
        return std::nullopt;
    // Has to come before the interpolation, which would read the stop at k + 2 = 7, past the end
    // of the array.
    if (k == 5)
        return 1.f;
    const float lower = ProgressStops[k + 1];
    // A shorter list than six: the last box given is as far as the bar goes.
    if (k + 1 >= count || !boxes[k + 1])
        return lower;
    // With thresholds 300 and 600, the box at 300 being the second and last reached, 450 points
    // give 0.27 + (0.44 - 0.27) * 150 / 300 = 0.355.
    const float from = k < 0 ? 0.f : static_cast<float>(boxes[k] ? boxes[k]->needCount : 0);
    const float span = static_cast<float>(boxes[k + 1]->needCount) - from;
    if (span <= 0.f)
        return lower;
    const float upper = ProgressStops[k + 2];
    return lower + (upper - lower) * (static_cast<float>(points) - from) / span;
}

std::string CountdownText(int64_t milliseconds)
{
    const int64_t seconds = std::max<int64_t>(milliseconds, 0) / 1000;
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

bool IsFree(const ZevLimitWuJiangResp& resp)
{
    return resp.isFree || resp.nextFreeTime <= 0;
}

DrawPlan OneDrawPlan(const ZevLimitWuJiangResp& resp)
{
    if (IsFree(resp))
        return {};
    return {true, resp.money, true};
}

DrawPlan TenDrawPlan(const ZevLimitWuJiangResp& resp, int32_t tokens)
{
    if (tokens >= 1)
        return {};
    return {true, resp.tenMoney, true};
}

std::array<float, 5> AbilityValues(std::string_view rankCell)
{
    std::array<float, 5> values{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < values.size() && start <= rankCell.size(); ++i)
    {
        const std::size_t comma = std::min(rankCell.find(',', start), rankCell.size());
        // strtod needs a terminated string, hence the copy. A part counts only when it is read to
        // its end: "x7" and "7x" both leave 0.
        const std::string part(rankCell.substr(start, comma - start));
        char* end = nullptr;
        const double value = std::strtod(part.c_str(), &end);
        if (!part.empty() && end == part.c_str() + part.size())
            values[i] = static_cast<float>(value) / abilityMax;
        // After the last part this is size + 1, which ends the loop.
        start = comma + 1;
    }
    return values;
}

std::vector<RevealEntry> RevealList(const List<Ref<ZevRewardItem>>& rewards, const List<Text>& ownedBefore)
{
    std::vector<RevealEntry> list;
    for (const Ref<ZevRewardItem>& reward : rewards)
    {
        if (!IsGeneral(reward))
            continue;
        // Looked up before the push, or each entry would find itself and none would be new.
        const bool seen =
            std::any_of(list.begin(), list.end(), [&](const RevealEntry& e) { return e.itemName == reward->itemName; });
        list.push_back({reward->itemName, !seen && !Contains(ownedBefore, reward->itemName)});
    }
    return list;
}

List<Text> NewGeneralNames(const List<Ref<ZevRewardItem>>& rewards, const List<Text>& ownedBefore)
{
    List<Text> names = List<Text>::New();
    for (const Ref<ZevRewardItem>& reward : rewards)
        if (IsGeneral(reward) && !Contains(ownedBefore, reward->itemName))
            names.Add(reward->itemName);
    return names;
}
} // namespace zev::limitwujiang
