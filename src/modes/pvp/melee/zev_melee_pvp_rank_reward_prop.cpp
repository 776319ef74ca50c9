/*
 * Fills one row of the season reward table. Awake finds the widgets and the slot components, and
 * ZevDoBindValue then rewrites the row from the bound reward, with the condition worked out by
 * ConditionText. That text depends on the cell's ZevMaxGrade, which is read during the binding and
 * so has to be set before it.
 */
#include "modes/pvp/melee/zev_melee_pvp_rank_reward_prop.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/list.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/formation/zev_ba_zhen_tu_formation_wu_jiang.h"
#include "generals/formation/zev_explore_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "generals/formation/zev_formation_wu_jiang_list.h"
#include "generals/formation/zev_melee_pvp_formation_wu_jiang.h"
#include "generals/formation/zev_melee_pvp_formation_wu_jiang_item.h"
#include "generals/formation/zev_melee_pvp_rank_formation_item.h"
#include "generals/formation/zev_un_assign_team_list.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_reads.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/zev_rank_reward_item_prop.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"
#include "ui/zev_loading.h"

#include <functional>
#include <string>

namespace zev
{
using modekit::GradeIcon;
using modekit::SetSprite;

void ZevMeleePvpRankRewardProp::Awake()
{
    GameObject& o = gameObject();
    grade = At(o, &UISpriteContainer::sprites, 0);
    score = pvp::LabelAt(o, 1);
    // Objects 0 to 3 are the reward slots and the hint is the object right after them, index 4, so
    // changing SlotCount also moves where the hint is looked up.
    for (size_t i = 0; i < SlotCount; ++i)
        items[i] = pvp::Ensure<ZevRankRewardItemProp>(pvp::ObjectAt(o, i));
    myOfficialHint = pvp::ObjectAt(o, SlotCount);
}

std::string ZevMeleePvpRankRewardProp::ConditionText(const ZevMeleePvpRewardItem& row, int32_t maxGrade)
{
    // With maxGrade 6, a row of grade 5 gets the empty text whatever its rank or band says.
    if (row.grade != maxGrade)
        return "";
    if (row.rank >= 1)
    {
        // A rank with no band shows alone: rank 1 with start 0 and end 0 is formatted with 1 only.
        if (row.start <= 0 && row.end <= 0)
            return kit::LocFormat("meleePvp_rankRewardItem", {FormatArg(row.rank)});
        return kit::LocFormat("MeleePvpScorePos1", {FormatArg(row.rank), FormatArg(row.end)});
    }
    // Without a rank both bounds must be above zero: start 11 and end 50 show as a band, while
    // start 0 and end 50 fall through to the empty text.
    if (row.start > 0 && row.end > 0)
        return kit::LocFormat("MeleePvpScorePos", {FormatArg(row.start), FormatArg(row.end)});
    return "";
}

void ZevMeleePvpRankRewardProp::ZevDoBindValue(const Ref<ZevMeleePvpRewardItem>& value)
{
    if (!value)
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    SetSprite(grade, GradeIcon(value->grade));
    // A recycled row must not keep an earlier row's condition, so every row sets its text.
    SetText(score, ConditionText(*value, ZevMaxGrade));
    for (size_t i = 0; i < SlotCount; ++i)
    {
        // The reward stays null for a slot past the end of the list or with a null entry. A row
        // with two rewards therefore still binds slots 2 and 3, with null, instead of skipping
        // them.
        Ref<ZevRewardItem> reward;
        if (i < value->rewardItems.Count() && value->rewardItems[i])
        {
            reward = MakeRef<ZevRewardItem>();
            reward->itemName = value->rewardItems[i]->itemName;
            reward->count = value->rewardItems[i]->count;
        }
        if (ZevRankRewardItemProp* slot = items[i].Get())
            slot->ZevBindValue(reward);
    }
    SetActive(myOfficialHint, false);
}

ZEV_REGISTER_TYPE(ZevMeleePvpRankRewardProp);
} // namespace zev
