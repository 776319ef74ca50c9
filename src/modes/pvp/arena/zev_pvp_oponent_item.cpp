/*
 * Shows one opponent and takes part in a single choice among sibling cards. BindValue stores the
 * player in data, and both ways of selecting pass that data to onOpponentSelect, so a card has to
 * be bound before it is selected. A click moves the mark across the siblings, while SetChecked
 * changes this card alone.
 */
#include "modes/pvp/arena/zev_pvp_oponent_item.h"

#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "city/kit/window_kit.h"
#include "core/list.h"
#include "core/msg_center.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/cards/wu_jiang_detail_wu_jiang_list.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/cards/zev_recommend_wu_jiang_view.h"
#include "generals/debug/pve_test_zev_ui_manager.h"
#include "generals/formation/formation_therion_item.h"
#include "generals/formation/formation_wise_skill_item.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/formation/zev_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "generals/formation/zev_un_assign_team_list.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/pvp/arena/pvp_zev_ui_manager.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <array>
#include <string>

namespace zev
{
void ZevPVPOponentItem::Awake()
{
    const GameObject& o = gameObject();
    playerName = pvp::LabelAt(o, 0);
    level = pvp::LabelAt(o, 1);
    rank = pvp::LabelAt(o, 2);
    fight = pvp::LabelAt(o, 3);
    // The VIP label is entry 5 of the container; entry 4 is not used by this card.
    vipLabel = pvp::LabelAt(o, 5);
    checkedObj = pvp::ObjectAt(o, 0);
    onClickWrapper = zev::At(o, &OnClickContainer::onClickWrappers, 0);
    if (OnClickWrapper* click = onClickWrapper.Get())
        click->onClick = Weak(*this, &ZevPVPOponentItem::OnDetail);
}

void ZevPVPOponentItem::BindValue(const Ref<ZevRankPlayerInfo>& info, const Text& zone)
{
    // Assigned before the check, so a null record, or one without a player, also resets data to
    // null; the labels are not written in that case.
    data = info ? info->playerBaseInfo : nullptr;
    if (!info || !data)
        return;
    SetText(playerName,
            zone.IsNullOrEmpty()
                ? data->playerName.str()
                : kit::LocFormat("meleePVP_playerFormat", {FormatArg(zone.str()), FormatArg(data->playerName.str())}));
    SetText(level, ZevStarHelper::ZevLevelFormat(data->level).str());
    SetText(rank, std::to_string(info->rank));
    SetText(fight, std::to_string(data->GetFight()));
    // VIP level 3 gives "VIP3", level 0 an empty label, which also clears the text of an earlier
    // binding.
    SetText(vipLabel, data->vipLevel >= 1 ? "VIP" + std::to_string(data->vipLevel) : "");
}

bool ZevPVPOponentItem::Checked() const
{
    // The mark's active flag is the selection state itself, with no separate field to keep in
    // step. A card without a mark object counts as unchecked.
    return checkedObj && checkedObj->activeSelf();
}

void ZevPVPOponentItem::SetChecked(bool on)
{
    // Unchecking is silent. Checking reports the player even if the card was already marked, and
    // the caller has to uncheck the other cards.
    SetActive(checkedObj, on);
    if (on && onOpponentSelect)
        onOpponentSelect(data);
}

void ZevPVPOponentItem::OnDetail(const Handle<GameObject>&)
{
    // A click on the marked card does nothing, so the same player is not reported twice in a row.
    // Without a select action the mark stays where it is.
    if (!onOpponentSelect || Checked())
        return;
    // Marks this card and unmarks its siblings in one pass; children without the card component
    // are skipped. The action runs afterwards, when Checked() is already right on all of them.
    if (Transform* parent = transform().parent())
        for (Transform* child : parent->children())
            if (auto* card = child->gameObject().GetComponent<ZevPVPOponentItem>())
                SetActive(card->checkedObj, card == this);
    onOpponentSelect(data);
}

ZEV_REGISTER_TYPE(ZevPVPOponentItem);
} // namespace zev
