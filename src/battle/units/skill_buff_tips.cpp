/*
 * Keeps one text per buff kind in an array that the first request with a valid id fills in one go.
 * Ids out of range are answered before that and load nothing.
 */
#include "battle/units/skill_buff_tips.h"

#include "core/static_reset.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/battle_units.h"

#include <array>
#include <string>

namespace zev
{
namespace
{
struct Tips
{
    bool loaded = false;
    std::array<Text, SkillData::BuffIds::totalCnt> tip;
};

Tips& TipsState()
{
    static Tips tips;
    return tips;
}

StaticReset tipsStatics{+[] { TipsState() = Tips(); }};
} // namespace

void SkillBuffTips::Load()
{
    Tips& tips = TipsState();
    // Set before the table is looked up: if there is none, the tips stay null and later calls do
    // not try again.
    tips.loaded = true;
    tipsStatics.Arm();
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("skill_buff_res"));
    if (!table)
        return;
    for (int32_t i = 0; i < SkillData::BuffIds::totalCnt; ++i)
        tips.tip[static_cast<size_t>(i)] = table->Get(Text(std::to_string(i)), Text("tip"));
}

const Text& SkillBuffTips::tip(int32_t buffId)
{
    // Static because the caller gets a reference, which must outlive the call.
    static const Text none;
    if (buffId < 0 || buffId >= SkillData::BuffIds::totalCnt)
        return none;
    if (!TipsState().loaded)
        Load();
    return TipsState().tip[static_cast<size_t>(buffId)];
}
} // namespace zev
