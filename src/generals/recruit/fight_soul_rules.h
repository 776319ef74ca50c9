#pragma once

// The rules of the fight-soul devour screen that need no widget: the bag's filter pages, the star
// columns of the experience tables, the experience preview and the devour confirmation.

#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <vector>

namespace zev
{
struct FightSoulItem;

/// The souls of a filter page in bag order: 1 all, 2 red, 3 orange, 4 purple (no experience souls in
/// 2 to 4), 5 experience souls and every other star; any other page is empty.
[[nodiscard]] std::vector<Ref<FightSoulItem>> FightSoulPageSouls(const std::vector<Ref<FightSoulItem>>& bag,
                                                                 int32_t index);

/// The column of a star in the tables "zhanhun" and "zhanhunadd" ("white" to "red"); empty otherwise.
[[nodiscard]] Text FightSoulStarColumn(int32_t star);

/// Where a worn soul would stand after eating some experience.
struct FightSoulPreview
{
    int32_t level = 0;
    int32_t exp = 0;   ///< towards the next level
    int32_t need = 0;  ///< the next level's need
    bool full = false; ///< the level cap is reached: a full bar, no numbers
};

/// Walks the needs of `column` (the experience per level, counted from level 0) up to `maxLevel`; the
/// walk also stops when the column has no need for the next level.
[[nodiscard]] FightSoulPreview FightSoulPreviewLevel(const std::vector<int32_t>& column, int32_t level, int32_t curExp,
                                                     int32_t needExp, int32_t eatExp, int32_t maxLevel);

/// The non-empty cells of a star's column of "zhanhun", in row order.
[[nodiscard]] std::vector<int32_t> FightSoulNeedColumn(int32_t star);

/// The value(s) a soul has at a level: the cell of "zhanhunadd" keyed "<type>_<level>_<sub-type>" in the
/// star's column, split at ","; none when the cell is missing or empty.
[[nodiscard]] std::vector<Text> FightSoulAddValues(int32_t type, int32_t level, int32_t subType, int32_t star);

/// The confirmation a devour of checked souls asks first: "fightsoul_eatpurple" for any star above 4,
/// else "fightsoul_eathigher" for a star above the worn one, else none (empty).
[[nodiscard]] Text FightSoulEatAlert(const std::vector<int32_t>& checkedStars, int32_t wornStar);

/// The highest star the auto-select checks: the worn star, at most 4.
[[nodiscard]] int32_t FightSoulAutoSelectLimit(int32_t wornStar);
} // namespace zev
