/*
 * Maps a relation level to a step and then to a localized title, and a favour value to one of five
 * bands. GetFavorValue supplies the band edges.
 */
#include "gamedata/tables/sworn_helper.h"

#include "gamedata/tables/localization.h"
#include "protocol/messages/generals_detail.h"

#include <string>

namespace zev
{
// Level 25 from index 0 passes 10 and 20 and stops at 30, giving 2; an index outside the walk
// returns unchanged.
int32_t SwornHelper::GetRelateLevel(int32_t level, int32_t index)
{
    const int32_t last = static_cast<int32_t>(levels.size()) - 1;
    while (index >= 0 && index < last && level >= levels[static_cast<size_t>(index)])
        ++index;
    return index;
}

Text SwornHelper::GetRelationTxt(int32_t level, int32_t sex)
{
    const char* prefix = sex == 1 ? "FemaleRelation_" : sex == 0 ? "MaleRelation_" : nullptr;
    if (!prefix)
        return Text("");
    return Localization::Localize(Text(prefix + std::to_string(GetRelateLevel(level, 0))));
}

int32_t SwornHelper::GetFavorValue(int32_t index, int32_t max, int32_t count)
{
    // The 64-bit product cannot overflow before the division.
    return count == 0 ? 0 : static_cast<int32_t>(int64_t{index} * max / count);
}

int32_t SwornHelper::GetBeforeSwornResultInfo(const ZevFavorInfo& favorInfo)
{
    const int32_t cur = favorInfo.curDegree;
    const int32_t max = favorInfo.maxDegree;
    if (cur == max)
        return 5;
    int32_t result = 0;
    // With max 7 the edges truncate to 0, 1, 2, 4, 5, 7, so 3 gives stage 2.
    for (int32_t i = 0; i < 5; ++i)
        if (GetFavorValue(i, max, 5) <= cur && cur < GetFavorValue(i + 1, max, 5))
            result = i;
    return result;
}
} // namespace zev
