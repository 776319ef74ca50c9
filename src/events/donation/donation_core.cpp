/*
 * Holds the donation events' calculations, which work on plain values and message records without
 * touching widgets. StageIndex turns the common total into a box id, from which BarFill derives
 * the bar and PictureIndex the picture. The text helpers format amounts, the countdown and the
 * confirmation. PackageData and GetRankRewardsList read the same reward bands, one for the whole
 * ranking and one for a single player's place. No function keeps state between calls.
 */
#include "events/donation/donation_core.h"

#include "core/format.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/shared_records.h"
#include "ui/items/zev_drop_helper.h"

#include <algorithm>
#include <charconv>

namespace zev::donation
{
// Takes the first match in list order, so the boxes must be sorted by rising need. With needs
// 1000, 3000, 6000 and 10000, a total of 4500 gives id 3, and 10000 gives the size, 4.
int32_t StageIndex(std::span<const Threshold> boxes, int32_t curCount)
{
    for (const Threshold& box : boxes)
        if (curCount < box.needCount)
            return box.id;
    return static_cast<int32_t>(boxes.size());
}

float BarFill(std::span<const Threshold> boxes, int32_t curCount, int32_t needCount, std::span<const float> marks)
{
    const auto ratio = [](float above, float span) { return span == 0.f ? 0.f : above / span; };
    float fill = ratio(static_cast<float>(curCount), static_cast<float>(needCount));
    const int32_t idx = StageIndex(boxes, curCount);
    // Takes a position, not an id: the box with id n is expected at position n - 1.
    const auto need = [&](int32_t i) { return static_cast<float>(boxes[static_cast<size_t>(i)].needCount); };
    const auto mark = [&](int32_t k) { return marks[static_cast<size_t>(k)]; };
    // An index above 5 skips the marks and keeps the plain share: id 7 with 500 of 2000 gives
    // 0.25.
    if (idx - 1 < 5)
    {
        const int32_t size = static_cast<int32_t>(boxes.size());
        const int32_t marksSize = static_cast<int32_t>(marks.size());
        // The size checks keep the lookups inside both lists. With marks 0, 0.25, 0.5, 0.75, 1 and
        // the needs above, 4500 has index 3: 0.5 + 0.25 * (4500 - 3000) / (6000 - 3000) = 0.625.
        if (idx <= 0 || idx == 5)
            fill = 1.f;
        else if (idx == 1 && size >= 1 && marksSize > 1)
            fill = mark(1) * ratio(static_cast<float>(curCount), need(0));
        else if (idx >= 2 && idx <= size && idx < marksSize)
            fill = mark(idx - 1) + (mark(idx) - mark(idx - 1)) * ratio(static_cast<float>(curCount) - need(idx - 2),
                                                                       need(idx - 1) - need(idx - 2));
    }
    // Needed past the last box: a total of 25000 there computes 0.75 + 0.25 * 19000 / 4000 =
    // 1.9375.
    return std::clamp(fill, 0.f, 1.f);
}

size_t PictureIndex(int32_t stageIndex, size_t count)
{
    // Both cases must leave before the subtraction below, which would wrap an unsigned 0 to a huge
    // index.
    if (count == 0 || stageIndex < 1)
        return 0;
    return std::min(static_cast<size_t>(stageIndex), count) - 1;
}

std::string TransToNum(int32_t num)
{
    if (num < 10000)
        return std::to_string(num);
    char buffer[32];
    // Calculated in float so that to_chars writes the shortest digits that read back as the same
    // float, without trailing zeros.
    const float value = static_cast<float>(num) / 10000.f;
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc() ? std::string(buffer, end) + "W" : std::to_string(num);
}

std::string ZevCompleteZero(int64_t num)
{
    return num < 10 ? "0" + std::to_string(num) : std::to_string(num);
}

LeaveTimeParts LeaveTime(int64_t milliseconds, const std::string& dayWord)
{
    // Negative time counts as zero, so the clock parts stay non-negative; fractions of a second
    // are dropped, and 1500 ms reads as one second.
    const int64_t total = std::max<int64_t>(milliseconds, 0) / 1000;
    const int64_t days = total / 86400;
    LeaveTimeParts parts;
    if (days >= 1)
        parts.days = std::to_string(days) + dayWord;
    // 93784 seconds are one day and 7384 seconds, which read 02:03:04.
    parts.clock = ZevCompleteZero(total % 86400 / 3600) + ":" + ZevCompleteZero(total % 3600 / 60) + ":" +
                  ZevCompleteZero(total % 60);
    return parts;
}

std::string ConfirmationText(const List<Ref<ZevPackageItemInfo>>& held, const Text& lineFormat)
{
    std::string text;
    for (const Ref<ZevPackageItemInfo>& item : held)
    {
        if (!item)
            continue;
        // The break goes before each line but the first, and null items are skipped earlier, so
        // they leave no blank line.
        if (!text.empty())
            text += "\n";
        text += Format(lineFormat, {ZevDropHelper::ZevDropTitle(item->itemId).str(), item->count});
    }
    return text;
}

List<Ref<KuafuRank>> PackageData(const List<Ref<ZevRewardRecord>>& records, const List<Ref<ZevRankPlayerInfo>>& players)
{
    auto bands = List<Ref<KuafuRank>>::New();
    for (size_t i = 0; i < records.Count(); ++i)
    {
        const Ref<ZevRewardRecord>& record = records[i];
        if (!record)
            continue;
        auto band = MakeRef<KuafuRank>();
        band->minRank = record->minRank;
        band->maxRank = record->maxRank;
        band->rankRewards = record->items;
        // Paired by the record's own index, so a skipped null record also skips its player and the
        // later pairs do not shift.
        const Ref<ZevRankPlayerInfo> player = i < players.Count() ? players[i] : nullptr;
        if (player && player->playerBaseInfo)
        {
            band->nickname = player->playerBaseInfo->playerName;
            band->head = player->playerBaseInfo->headTexture;
            band->IsPlayer = true;
        }
        bands.Add(band);
    }
    return bands;
}

List<Ref<ZevRewardItem>> GetRankRewardsList(const List<Ref<ZevRewardRecord>>& records, int32_t rank)
{
    // Keeps an unranked player from matching a band that starts at 0 or below.
    if (rank <= 0)
        return List<Ref<ZevRewardItem>>();
    // Both ends of a band are inclusive; where bands overlap, the earlier one wins.
    for (const Ref<ZevRewardRecord>& record : records)
        if (record && record->minRank <= rank && rank <= record->maxRank)
            return record->items;
    return List<Ref<ZevRewardItem>>();
}
} // namespace zev::donation
