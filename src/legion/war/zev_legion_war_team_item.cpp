/*
 * Fills one cell for a guild-war team, shown by its first general: head, frame and title, plus a
 * mark once the whole team is dead. Awake has to find the widgets by slot index before anything is
 * bound. ZevBindValue stores the caller's action, wires the click and passes the team to
 * SetZevValue; a later click goes through DoOnClick, which hands val to that action.
 */
#include "legion/war/zev_legion_war_team_item.h"

#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "legion/legion_common.h"
#include "protocol/messages/legion_war.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui_event.h"

namespace zev
{
using namespace legion;

void ZevLegionWarTeamItem::Awake()
{
    const GameObject& root = gameObject();
    onDetailZevClick = ClickAt(root, 0);
    checkObj = ObjectAt(root, 0);
    deadObj = ObjectAt(root, 1);
    icon = SpriteAt(root, 0);
    frame = SpriteAt(root, 1);
    title = LabelAt(root, 0);
}

bool ZevLegionWarTeamItem::ZevCanClickDetail()
{
    return val && !val->AllDead();
}

void ZevLegionWarTeamItem::ZevDoBindValue(const Ref<ZevLegionWarTeam>& team)
{
    if (!team)
        return;
    const Ref<ZevLegionWarTeamWuJiang> first = team->FirstWuJiang();
    if (!team->showWuJiang || !first)
    {
        // A hidden line-up, or a team without generals, shows the question frame.
        if (ui::Sprite* f = frame.Get())
            f->spriteName = ZevStarHelper::EMPTY_HEAD_WENHAO;
        // The mark is forced off, so a hidden line-up does not give away that its generals are
        // dead.
        SetActive(deadObj, false);
        SetText(title, "???");
        return;
    }
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), first->name, true);
    // A team without a player id has no nickname to show, so its title is built from the first
    // general's actor title.
    if (team->playerId.IsNullOrEmpty())
        SetPlayerText(
            title, kit::LocFormat("legionwar_teamName",
                                  {ResTableFullNameWrapper::GetItem(Text("actor"), first->name, Text("title")).str()}));
    else
        SetPlayerText(title, team->nickName.str());
    ZevStarHelper::ZevBindHeadFrame(frame.Get(), first->breakLevel, true);
    SetActive(deadObj, team->AllDead());
}

void ZevLegionWarTeamItem::DoOnClick()
{
    if (clickEvent)
        clickEvent(val);
}

void ZevLegionWarTeamItem::ZevBindValue(const Ref<ZevLegionWarTeam>& team, ZevLegionWarTeamAction action)
{
    clickEvent = std::move(action);
    // Assigning onClick replaces the former handler, so binding a cell twice does not fire the
    // action twice.
    if (OnClickWrapper* click = onDetailZevClick.Get())
        click->onClick = WhileAlive(*this, [this](Handle<GameObject>) { DoOnClick(); });
    SetZevValue(team);
}

ZEV_REGISTER_TYPE(ZevLegionWarTeamItem);
} // namespace zev
