#pragma once

#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <string>

namespace zev
{
struct ZevHorseBase;
struct ZevHorseDetailPB;
struct ZevInitHorseResp;

/// The list value of a horse: the stall's cells and the melee detail window's horse list. Each value owns
/// its own copy of the horse.
class ZevHorseItemVal final
{
public:
    ZevHorseItemVal();

    bool isChecked = false;
    Ref<ZevHorseBase> horse;
    bool isHinder = false;
};

/// The grade of a horse from its aptitudes and the "posType" cell of its "horse" row: "C" to "SSS", or empty
/// for no horse, an empty or negative cell, or a sum of 0 or less. An empty cell is logged.
[[nodiscard]] Text HorseGrade(const Ref<ZevHorseItemVal>& value);
/// The grade band of an aptitude sum.
[[nodiscard]] Text HorseGradeOfSum(int32_t sum);

/// How the break-level stars of a horse are drawn: the big star with a number above nine, else rows of
/// large (tens) and small (ones) stars.
struct HorseBreakStars
{
    bool bigStar = false;
    int32_t bigNumber = 0;
    int32_t large = 0;
    int32_t small = 0;
    float smallStartX = 0;
};
[[nodiscard]] HorseBreakStars HorseBreakStarsOf(int32_t breakLevel);

/// "aptitude[bonus]/maximum"; the bonus text only for a talent bonus of 1 or more.
[[nodiscard]] std::string HorseAptitudeText(int32_t aptitude, int32_t talentBonus, int32_t maximum);
/// aptitude / maximum for a bar; 0 for a maximum of 0 or less.
[[nodiscard]] float HorseAptitudeFraction(int32_t aptitude, int32_t maximum);
/// The description of the horse's obtained talents, one formatted text per talent, in list order.
[[nodiscard]] std::string HorseTalentDescription(const ZevHorseDetailPB& horse);

/// The horses of the overview that a break-up of `horse` may eat: of its material kind, level 1, not
/// awake and without owner.
[[nodiscard]] int32_t HorseMaterialCount(const ZevInitHorseResp& resp, const ZevHorseDetailPB& horse);
/// The break-up panel's material count, always in the short colour.
[[nodiscard]] std::string HorseMaterialText(int32_t count, int32_t need);

/// The quick refine's targets and what the latest values reached.
struct HorseConciseTargets
{
    int32_t life = 0, phy = 0, mag = 0, crit = 0;
};
[[nodiscard]] bool HorseBelowTarget(const HorseConciseTargets& current, const HorseConciseTargets& target);

/// The refine count typed in the quick-refine window: a decimal integer within 0 … 1000; empty or
/// unreadable text is 0.
[[nodiscard]] int32_t HorseConciseCountOf(const std::string& text);
} // namespace zev
