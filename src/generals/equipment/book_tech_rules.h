#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <string>

namespace zev
{
struct ZevBookTech;
struct ZevBookTechResearchResult;

/// A technique's bonus as text: with the format "%" the value is a fraction shown times 100; one decimal
/// (or a whole number), ties to even, no trailing zeros, followed by the format.
[[nodiscard]] std::string BookBonusText(double value, const Text& format, bool wholeNumber);

/// The typed research count: a whole number, or 0 for an empty text or one that does not parse.
[[nodiscard]] int32_t ParseResearchCount(const Text& typed);

/// The first reason a research of that kind (0 silver, 1 gold) is refused, as the number of its
/// "booktech_researchFailTip_" key: 3 inactive, 4 at the top level, 5 no material, 6 money short; 0 when
/// it may be sent.
[[nodiscard]] int32_t BookResearchRefusal(const ZevBookTech& tech, int32_t kind, int32_t materialHeld, int64_t silver,
                                          int64_t gold);

/// What a batch of research results shows: the results before the first failure, whether one of them
/// crossed a level, the failure's status (0 when none failed) and the gold those results spent.
struct BookResearchScan
{
    int32_t shown = 0;
    bool levelUp = false;
    int32_t failStatus = 0;
    int64_t spent = 0;
};
[[nodiscard]] BookResearchScan ScanResearchResults(const List<Ref<ZevBookTechResearchResult>>& results);

/// How far the experience bar travels: across the levels gained, from the old fill to the new one.
[[nodiscard]] float BookExpGain(int32_t oldLevel, float oldFill, int32_t newLevel, float newFill);

/// The floating experience cells are reused in turn.
constexpr int32_t BookFloatCells = 7;
[[nodiscard]] constexpr int32_t BookFloatCell(int32_t resultIndex)
{
    return resultIndex % BookFloatCells;
}
} // namespace zev
