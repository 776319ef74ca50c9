/*
 * Shows one pass reward and lets the player claim it when it is the next one due. Awake finds the
 * parts and hides the detail panel. ZevBindValue stores the record and the callback, compares the
 * record's level with the next reward level of the chosen difficulty, and leaves the verdict in
 * canTake. DoClick reads that flag later, so a claim shows in the row only after it is bound
 * again.
 */
#include "modes/campaign/zev_pass_reward_prop.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/list.h"
#include "core/parse.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/mode_tables.h"
#include "modes/campaign/reward_cells.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <optional>
#include <string>

namespace zev
{
namespace
{
using rewardcells::BindCells;
using rewardcells::FxOf;
using rewardcells::ShowWhilePressed;
using rewardcells::TakeCells;
} // namespace

void ZevPassRewardProp::Awake()
{
    const GameObject& root = gameObject();
    if (const auto* sprites = root.GetComponent<UISpriteContainer>())
    {
        frame = At(sprites->sprites, 0);
        icon = At(sprites->sprites, 1);
    }
    if (const auto* labels = root.GetComponent<UILabelContainer>())
        description = At(labels->labels, 0);
    if (const auto* objects = root.GetComponent<ObjectListContainer>())
    {
        starRow = At(objects->pars, 0);
        detailPanel = At(objects->pars, 1);
        effect = At(objects->pars, 2);
        takenMark = At(objects->pars, 3);
    }
    // The reward cells start at object 4, right after the four parts taken above.
    TakeCells(root, 4, Cells, cells);
    SetActive(detailPanel, false);
}

void ZevPassRewardProp::ZevBindValue(int32_t, const Ref<ZevPassReward>& val, ClickAction action, int32_t difficulty,
                                     int32_t curLevelId)
{
    myVal = val;
    clickAction = std::move(action);
    // Set before the null check, so a row without a record still shows or hides its stars by
    // difficulty.
    SetActive(starRow, difficulty == 0);
    if (!val)
        return;
    if (difficulty == 0)
    {
        if (ui::Sprite* i = icon.Get())
        {
            // Atlas and sprite name change together, because a row bound to another difficulty
            // would otherwise look up the new name in the old atlas.
            i->atlas = "atlas_head";
            i->spriteName = "ui_head_npc132";
        }
        ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevPassRewardTbl::ZevgetColor(val->levelId));
        // Stars are drawn one step above the frame: a frame at depth 7 puts them at 8. Without a
        // frame they use 1.
        const ui::Sprite* f = frame.Get();
        ZevStarHelper::ZevShowStar(starRow.Get(), ZevPassRewardTbl::ZevgetStar(val->levelId), f ? f->depth + 1 : 1,
                                   Vector3{0, 0, 0}, Vector3{10, 0, 0}, 11, true, true);
    }
    else if (ui::Sprite* i = icon.Get())
    {
        i->atlas = "atlas_item_1";
        i->spriteName = "ui_item_box3";
    }
    const ZevHttpWrapper* facade = kit::Facade();
    // Without a facade next stays 0, so a row with a positive levelId is neither marked as taken
    // nor claimable.
    int32_t next = 0;
    bool allTaken = false;
    if (facade)
    {
        // Any difficulty other than 0 or 1 is read as hell, here and in the test below.
        next = difficulty == 0   ? facade->ZevNextPassRewardLevelId()
               : difficulty == 1 ? facade->ZevNextHardPassRewardLevelId()
                                 : facade->ZevNextHellPassRewardLevelId();
        allTaken = difficulty == 0   ? PassRewardAllReceived(facade->State())
                   : difficulty == 1 ? PassHardRewardAllReceived(facade->State())
                                     : PassHellRewardAllReceived(facade->State());
    }
    SetActive(takenMark, val->levelId < next);
    // Rewards are claimed in order. With next at 5 and curLevelId 6, row 4 is marked taken, row 5
    // can be claimed and row 6 must wait; with curLevelId 4, row 5 waits too. The allTaken flag
    // overrules a match with next.
    canTake = curLevelId >= next && next == val->levelId && !allTaken;
    SetText(description, ZevPassRewardTbl::ZevgetDesc(val->levelId));
    if (UI3DFX* fx = FxOf(effect))
    {
        // A running effect is left alone, so binding the row again does not restart it.
        if (!canTake)
            fx->Stop();
        else if (!fx->IsPlaying())
            fx->Play();
    }
    BindCells(cells, val->rewardItems);
}

void ZevPassRewardProp::OnPress(bool isDown)
{
    ShowWhilePressed(detailPanel, depth, isDown);
}

void ZevPassRewardProp::DoClick()
{
    if (canTake && clickAction)
        clickAction(myVal);
}

ZEV_REGISTER_TYPE(ZevPassRewardProp);
} // namespace zev
