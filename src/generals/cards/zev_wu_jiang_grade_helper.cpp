/*
 * Turns a share of fight power into a grade text: the one-argument overload takes the table from
 * the facade and hands it to the other, which scans it in order.
 */
#include "generals/cards/zev_wu_jiang_grade_helper.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "protocol/messages/generals_detail.h"

namespace zev
{
Text ZevWuJiangGradeHelper::ZevGetFightGrade(float percent)
{
    const ZevHttpWrapper* facade = kit::Facade();
    return ZevGetFightGrade(facade ? facade->PlayerFields().gradeFightDicInfos : List<Ref<GradeFightDicInfo>>(),
                            percent);
}

Text ZevWuJiangGradeHelper::ZevGetFightGrade(const List<Ref<GradeFightDicInfo>>& table, float percent)
{
    // The first match wins, so where rows overlap their order in the table decides.
    for (const auto& row : table)
        if (row && row->start <= percent && percent < row->end) // a NaN percent matches no row
            return row->grade;
    return Text("D-");
}
} // namespace zev
