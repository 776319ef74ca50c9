/*
 * Fills one row of a team list: Awake caches the widgets and clicks by their position in the
 * template, and ZevDoBindValue writes a team's record into them.
 */
#include "nationwar/countrywar/country_war_member_team_item.h"

#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"
#include "resources/zev_atlas_helper.h"

namespace zev
{
using namespace situation;

// The indices follow the order of widgets in the row template, so reordering them there moves
// texts to the wrong labels.
void CountryWarMemberTeamItem::Awake()
{
    const GameObject& root = gameObject();
    m_PlayerName = LabelAt(root, 0);
    m_PlayerLevel = LabelAt(root, 1);
    m_PlayeFight = LabelAt(root, 2);
    m_PlayerForce = LabelAt(root, 3);
    m_PlayerIcon = SpriteAt(root, 0);
    m_PlayerHeadFrame = SpriteAt(root, 1);
    onDetailZevClick = ClickAt(root, 0);
    onBtnZevClick = ClickAt(root, 1);
}

void CountryWarMemberTeamItem::ZevDoBindValue(const Ref<CountryWarPlayerFormation>& team)
{
    if (!team)
        return;
    SetText(m_PlayerName, team->nickName);
    // A team without a player id gets the placeholder word in place of level and fight, though its
    // force is still shown, as in "40/100" for force 40 of 100.
    if (team->playerId.IsNullOrEmpty())
    {
        const Text unknown = kit::Loc("countryWar_NPCUnknown");
        SetText(m_PlayerLevel, kit::LocFormat("level", {FormatArg(unknown.str())}));
        SetText(m_PlayeFight, kit::LocFormat("countryWar_formationFight", {FormatArg(unknown.str())}));
    }
    else
    {
        SetText(m_PlayerLevel, kit::LocFormat("level", {FormatArg(team->level)}));
        SetText(m_PlayeFight, kit::LocFormat("countryWar_formationFight", {FormatArg(team->fight)}));
    }
    SetText(m_PlayerForce,
            kit::LocFormat("countryWar_memberForceDesc", {FormatArg(team->force), FormatArg(team->maxForce)}));
    ZevAtlasHelper::ZevBindDropSprite(m_PlayerIcon.Get(), team->headTexture, true);
}

ZEV_REGISTER_TYPE(CountryWarMemberTeamItem);
} // namespace zev
