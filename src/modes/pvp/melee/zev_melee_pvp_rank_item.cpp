/*
 * Fills one row of the melee ranking from a ZevMeleeRank. Awake looks the widgets up by their
 * position in the row's containers, and ZevDoBindValue then writes the player's data into them, or
 * hides the whole row when there is no player.
 */
#include "modes/pvp/melee/zev_melee_pvp_rank_item.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/list.h"
#include "core/text.h"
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

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
using modekit::GradeIcon;
using modekit::HeadOf;
using modekit::SetSprite;

void ZevMeleePvpRankItem::Awake()
{
    GameObject& o = gameObject();
    // The indices must match the order inside the row's containers: sprite 0 is the grade icon and
    // sprite 1 the head, and as both are plain sprites a swapped order would go unnoticed by the
    // types.
    onBtnZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
    icon = At(o, &UISpriteContainer::sprites, 0);
    head = At(o, &UISpriteContainer::sprites, 1);
    rank = pvp::LabelAt(o, 0);
    playerName = pvp::LabelAt(o, 1);
    score = pvp::LabelAt(o, 2);
    winCount = pvp::LabelAt(o, 3);
    fenge = pvp::ObjectAt(o, 0);
}

void ZevMeleePvpRankItem::ZevDoBindValue(const Ref<ZevMeleeRank>& value)
{
    // A null value and a value without playerInfo end the same way: shown becomes null, so a
    // reused cell keeps no earlier player, and the row is hidden.
    shown = value ? value->playerInfo : nullptr;
    if (!shown)
    {
        gameObject().SetActive(false);
        return;
    }
    // A cell hidden by an earlier empty binding has to be switched on again.
    gameObject().SetActive(true);
    // Without playerBaseInfo the name and head texture fall back to the empty text, while rank,
    // score and win count still show.
    const Text name = shown->playerBaseInfo ? shown->playerBaseInfo->playerName : Text("");
    const Text headTexture = shown->playerBaseInfo ? shown->playerBaseInfo->headTexture : Text("");
    SetText(rank, kit::LocFormat("MeleePvpRank", {FormatArg(shown->rank)}));
    SetText(playerName, kit::LocFormat("meleePVP_playerFormat", {FormatArg(shown->zone), FormatArg(name)}));
    SetText(score, kit::LocFormat("meleerankScore", {FormatArg(shown->score)}));
    SetText(winCount, kit::LocFormat("meleerankWinCount", {FormatArg(shown->winCount)}));
    SetSprite(head, HeadOf(headTexture));
    SetSprite(icon, GradeIcon(shown->grade));
}

ZEV_REGISTER_TYPE(ZevMeleePvpRankItem);
} // namespace zev
