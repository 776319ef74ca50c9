#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

namespace zev
{
struct GradeFightDicInfo;

/// The grade text of a share of fight power, from the server's grade table that the facade keeps.
class ZevWuJiangGradeHelper final
{
public:
    /// `percent` in 0 to 1 (callers pass GradeInfo::percent / 100): the grade of the first row with
    /// start <= percent < end; "D-" when none holds (also for a percent that is not a number).
    [[nodiscard]] static Text ZevGetFightGrade(float percent);
    [[nodiscard]] static Text ZevGetFightGrade(const List<Ref<GradeFightDicInfo>>& table, float percent);
};
} // namespace zev
