#pragma once

// What the donation events (the straw boat, the snowman, the army) share and that needs no widgets: the bar
// by thresholds, the stage, the number texts, the event countdown, the donation confirmation and the
// ranking's bands.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zev
{
struct ZevPackageItemInfo;
struct ZevRankPlayerInfo;
struct ZevRewardItem;
struct ZevRewardRecord;

/// A band of a donation ranking with the ranked player at the band's index, when there is one.
struct KuafuRank final
{
    Text nickname;
    Text head;
    int32_t minRank = 0;
    int32_t maxRank = 0;
    bool IsPlayer = false;
    List<Ref<ZevRewardItem>> rankRewards = List<Ref<ZevRewardItem>>::New();
};

namespace donation
{
/// A box of the event by its id (1 upward in list order) and the common total that reaches it.
struct Threshold
{
    int32_t id = 0;
    int32_t needCount = 0;
};

/// The id of the first box the total has not reached (a total equal to a need counts as reached), or the number
/// of boxes when every box is reached.
[[nodiscard]] int32_t StageIndex(std::span<const Threshold> boxes, int32_t curCount);

/// The bar's fill (0..1): `marks[k]` is the position of box k. Below the first box the bar runs from 0 to
/// marks[1]; between two boxes it moves in proportion; index 0 (no boxes) and 5 fill it; past the last box it
/// may run beyond 1 and is clamped. Without a stage the bar shows curCount / needCount. A zero divisor puts
/// the bar on the lower mark.
[[nodiscard]] float BarFill(std::span<const Threshold> boxes, int32_t curCount, int32_t needCount,
                            std::span<const float> marks);

/// The stage picture's index into a list of `count` pictures: the stage index less one, kept within the list
/// (an index outside it, or an empty box list, shows the first picture).
[[nodiscard]] size_t PictureIndex(int32_t stageIndex, size_t count);

/// The number itself below 10,000, else the ten-thousands in the shortest single-precision text and "W"
/// (10000 "1W", 15000 "1.5W", 12345 "1.2345W").
[[nodiscard]] std::string TransToNum(int32_t num);
/// "0" and the number below 10, else the number.
[[nodiscard]] std::string ZevCompleteZero(int64_t num);

/// The countdown's two arguments: {0} the whole days and `dayWord` (empty below one day), {1} "hh:mm:ss" of
/// the rest.
struct LeaveTimeParts
{
    std::string days;
    std::string clock;
};
[[nodiscard]] LeaveTimeParts LeaveTime(int64_t milliseconds, const std::string& dayWord);

/// One line per held item: `lineFormat` ("{0}" the item's name, "{1}" the count), joined by line breaks.
[[nodiscard]] std::string ConfirmationText(const List<Ref<ZevPackageItemInfo>>& held, const Text& lineFormat);

/// One band per reward record, the i-th ranked player on the i-th band.
[[nodiscard]] List<Ref<KuafuRank>> PackageData(const List<Ref<ZevRewardRecord>>& records,
                                               const List<Ref<ZevRankPlayerInfo>>& players);
/// The items of the first band holding the rank; none for a rank of 0 or less or outside every band.
[[nodiscard]] List<Ref<ZevRewardItem>> GetRankRewardsList(const List<Ref<ZevRewardRecord>>& records, int32_t rank);
} // namespace donation
} // namespace zev
