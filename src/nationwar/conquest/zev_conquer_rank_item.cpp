/*
 * Fills one ranked player's row from a ZevConquerRank entry. Awake looks up the row's widgets by
 * position and keeps handles to them; ZevDoBindValue writes through those handles, so Awake has to
 * run before the first bind. A row can be bound again, since each bind sets both the badge and the
 * number to shown or hidden.
 */
#include "nationwar/conquest/zev_conquer_rank_item.h"

#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/conquest/conquest_widgets.h"
#include "protocol/messages/nation_war_conquest.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
namespace
{
using conquest_widgets::FirstClick;
} // namespace

void ZevConquerRankItem::Awake()
{
    GameObject& o = gameObject();
    onDetailZevClick = FirstClick(o);
    background = services::SpriteAt(o, 0);
    head = services::SpriteAt(o, 1);
    rankBack = services::SpriteAt(o, 2);
    frame = services::SpriteAt(o, 3);
    rank = services::LabelAt(o, 0);
    playerName = services::LabelAt(o, 1);
    level = services::LabelAt(o, 2);
    valLb = services::LabelAt(o, 3);
    if (const auto* effects = o.GetComponent<UI3DFxContainer>(); effects && !effects->ui3dFx.empty())
        if (const auto& effect = effects->ui3dFx[0])
            fx = Handle<GameObject>(effect->gameObject());
}

void ZevConquerRankItem::ZevDoBindValue(const Ref<ZevConquerRank>& entry)
{
    // A null entry leaves the row showing whatever it showed before.
    if (!entry)
        return;
    // Places 1 to 3 show a sprite in place of the number: rank 2 gives ui_paihangbang_xiao2, while
    // rank 4 or rank 0 falls back to the plain label.
    const bool badge = entry->rank >= 1 && entry->rank <= BadgedPlaces;
    SetActive(rank, !badge);
    SetActive(rankBack, badge);
    if (badge)
        if (ui::Sprite* s = rankBack.Get())
            s->spriteName = "ui_paihangbang_xiao" + std::to_string(entry->rank);
    SetText(rank, Text(std::to_string(entry->rank)));
    // The conditional yields a temporary string, which this reference keeps alive to the end of
    // the method. A null texture name becomes empty here and so takes the default head.
    const std::string& picture = entry->headTexture.IsNull() ? std::string() : entry->headTexture.str();
    // The prefix ui_skill_ is 9 characters long, so ui_skill_12 is looked up in the skill table as
    // 12 to find its atlas.
    if (picture.empty())
        ZevAtlasHelper::ZevBindSprite(head.Get(), Text("atlas_head"), Text("ui_head_npc54"), false);
    else if (picture.starts_with("ui_skill_"))
        ZevAtlasHelper::ZevBindSprite(
            head.Get(), ResTableFullNameWrapper::GetItem(Text("skill"), Text(picture.substr(9)), Text("atlasName")),
            entry->headTexture, true);
    else
        ZevAtlasHelper::ZevBindSprite(head.Get(), Text("atlas_head"), ZevDropHelper::ZevDropIconKey(entry->headTexture),
                                      false);
    SetText(playerName,
            kit::LocFormat("conquerRank_playerFormat", {FormatArg(entry->zoneId), FormatArg(entry->playerName)}));
    SetText(level, ZevStarHelper::ZevLevelFormat(entry->level));
    ZevStarHelper::ZevBindHeadFrame(frame.Get(), entry->breakLevel, false);
    SetText(valLb, kit::LocFormat("conquerRank_power", {FormatArg(entry->capacity)}));
}

ZEV_REGISTER_TYPE(ZevConquerRankItem);
} // namespace zev
