/*
 * Shows one reward in a cell shared by goal task rows and goods rows. The prefix of the item id
 * decides the frame, the soul mark, the stars and whether a count is shown.
 */
#include "events/tasks/zev_goal_task_item_reward_prop.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/widget_setters.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zev
{
using namespace events;

void ZevGoalTaskItemRewardProp::Awake()
{
    TakeRewardParts(*this);
}

// A null item, an empty id or a count below 1 hides the cell and sets isNull; a later valid item
// shows it again.
void ZevGoalTaskItemRewardProp::ZevBindValue(const Ref<ZevRewardItem>& item)
{
    if (!item || item->itemName.IsNullOrEmpty() || item->count < 1)
    {
        isNull = true;
        gameObject().SetActive(false);
        return;
    }
    isNull = false;
    const Text id = item->itemName;
    itemName = id;
    gameObject().SetActive(true);
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), id, true);
    SetText(labelCount, "x" + std::to_string(item->count));
    // Stars are cleared before the branches, since only the wujiang_ branch draws them and a
    // reused cell could still hold old ones.
    ZevStarHelper::ZevClearStar(starRoot.Get());
    const std::string_view name = id.view();
    if (name.starts_with("soul_"))
    {
        SetActive(soul, true);
        ZevStarHelper::ZevBindHeadFrame(spItemFrame.Get(), 8);
    }
    else if (name.starts_with("wujiang_"))
    {
        SetActive(soul, false);
        const int32_t stars = ResTableFullNameWrapper::GetIntItem(Text("actor"), id, Text("initialstar"));
        // Stars are drawn one depth above the frame, or at depth 1 if there is no frame.
        const ui::Sprite* frame = spItemFrame.Get();
        ZevStarHelper::ZevShowStar(starRoot.Get(), stars, frame ? frame->depth + 1 : 1, Vector3{0, 0, 0},
                                   Vector3{12, 0, 0}, 13, true, true);
        // Replaces the "x" count written above: these rewards show stars instead of a number.
        SetText(labelCount, "");
        ZevStarHelper::ZevBindHeadFrame(spItemFrame.Get(), 0);
    }
    else
    {
        // Other items carry the soul mark only if their id starts with chip_, and their frame
        // follows the drop's colour.
        SetActive(soul, name.starts_with("chip_"));
        ZevStarHelper::ZevBindItemFrame(spItemFrame.Get(), ZevDropHelper::ZevDropColor(id));
    }
    ZevWiseSkillChip::LoadWiseskillChip(soul.Get(), id, spItemFrame.Get(), true);
}

ZEV_REGISTER_TYPE(ZevGoalTaskItemRewardProp).Base<ZevItemBase>();
} // namespace zev
