/*
 * Fills one ranking row from a ZevRankPlayerInfo. Awake looks up the row's sprites and labels by
 * their position in the containers, and ZevDoBindValue writes a player into them. Each bind sets
 * the medals and the number both ways, shown or hidden, so nothing of a former rank stays when a
 * row is bound again. ZevValStrFormat has to be set before the bind, since the value text is built
 * from it there.
 */
#include "modes/pvp/rank/zev_rank_item.h"

#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "core/list.h"
#include "core/parse.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/color.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/close_on_shade_click.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/zev_loading.h"

#include <cstdint>
#include <map>
#include <string>

namespace zev
{

namespace
{
constexpr std::string_view SkillHead = "ui_skill_";
} // namespace

void ZevRankItem::Awake()
{
    GameObject& o = gameObject();
    onDetailZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
    background = At(o, &UISpriteContainer::sprites, 0);
    head = At(o, &UISpriteContainer::sprites, 1);
    // Sprites 0 and 1 are the background and the head, so the medals of ranks 1, 2 and 3 sit in
    // slots 2, 3 and 4.
    for (size_t i = 0; i < ranks.size(); ++i)
        ranks[i] = At(o, &UISpriteContainer::sprites, 2 + i);
    playerName = pvp::LabelAt(o, 0);
    level = pvp::LabelAt(o, 1);
    valLb = pvp::LabelAt(o, 2);
    rankLab = pvp::LabelAt(o, 3);
}

void ZevRankItem::ZevDoBindValue(const Ref<ZevRankPlayerInfo>& val)
{
    if (!val)
    {
        // Without a value the row is hidden and keeps its old contents; the next real value
        // activates it again.
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    // Rank 2 shows ranks[1] alone; rank 4, or 0, shows no medal and leaves the number visible.
    const bool medal = val->rank >= 1 && val->rank <= 3;
    for (size_t i = 0; i < ranks.size(); ++i)
        SetActive(ranks[i], medal && static_cast<int32_t>(i) == val->rank - 1);
    SetActive(rankLab, !medal);
    const Ref<ZevPlayerBaseInfo>& player = val->playerBaseInfo;
    const Text headTexture = player ? player->headTexture : Text("");
    // The head has three sources: the default picture when there is no player or texture, the
    // skill table for names with the SkillHead prefix, and the head atlas otherwise. For
    // "ui_skill_x" the table key is "x", its atlasName column gives the atlas, and the full name
    // stays the sprite's name.
    if (headTexture.IsNullOrEmpty())
        ZevAtlasHelper::ZevBindSprite(head.Get(), Text("atlas_head"), Text("ui_head_npc54"), false);
    else if (headTexture.str().starts_with(SkillHead))
        ZevAtlasHelper::ZevBindSprite(
            head.Get(),
            ResTableFullNameWrapper::GetItem(Text("skill"), Text(headTexture.str().substr(SkillHead.size())),
                                             Text("atlasName")),
            headTexture, true);
    else
        ZevAtlasHelper::ZevBindSprite(head.Get(), Text("atlas_head"), ZevDropHelper::ZevDropIconKey(headTexture), false);
    SetText(rankLab, std::to_string(val->rank));
    SetText(playerName, player ? player->playerName.str() : std::string());
    SetText(level, ZevStarHelper::ZevLevelFormat(player ? player->level : 0).str());
    SetText(valLb, ZevValStrFormat.IsNullOrEmpty()
                            ? std::string()
                            : Format(ZevValStrFormat.view(), {FormatArg(val->val)}));
}

ZEV_REGISTER_TYPE(ZevRankItem);
} // namespace zev
