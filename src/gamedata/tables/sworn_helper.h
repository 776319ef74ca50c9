#pragma once

// The texts of a general's relation with the player: the sworn relation's title by its level and the
// general's sex, and the favour stage (a fifth of the way) before the relation.

#include "core/text.h"

#include <array>
#include <cstdint>

namespace zev
{
struct ZevFavorInfo;

struct SwornHelper
{
    /// Relation level thresholds, ascending; the last is never compared.
    static constexpr std::array<int32_t, 5> levels{10, 20, 30, 40, 50};

    /// The relation step of a level, walking the thresholds from `index`.
    [[nodiscard]] static int32_t GetRelateLevel(int32_t level, int32_t index);
    /// "MaleRelation_" (sex 0) or "FemaleRelation_" (sex 1) with the step, localized; empty for another sex.
    [[nodiscard]] static Text GetRelationTxt(int32_t level, int32_t sex);
    /// index × max / count, truncated.
    [[nodiscard]] static int32_t GetFavorValue(int32_t index, int32_t max, int32_t count);
    /// 5 at the full favour; else the fifth of [0, max) that holds the favour; 0 outside.
    [[nodiscard]] static int32_t GetBeforeSwornResultInfo(const ZevFavorInfo& favorInfo);
};
} // namespace zev
