/*
 * Fills one opponent card and reports taps on it. ZevBindValue stores the card's index, opponent
 * and handler, then either shows the card with its labels or hides it when there is no opponent.
 * ZevCheckValue compares a picked index with the stored one to switch the selection mark and
 * effect, so it has to follow the bind that sets the index.
 */
#include "modes/pvp/king/zev_wang_zhe_one_opp_script.h"

#include "core/list.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/cards/wu_jiang_detail_wu_jiang_item.h"
#include "generals/cards/wu_jiang_detail_wu_jiang_list.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/cards/zev_recommend_wu_jiang_view.h"
#include "generals/cards/zev_yao_shui_prop_item.h"
#include "generals/cards/zevgetexpresult_prop.h"
#include "generals/debug/pve_test_zev_ui_manager.h"
#include "generals/formation/always_attackformation_zev_ui_manager.h"
#include "generals/formation/formation_therion_item.h"
#include "generals/formation/formation_wise_skill_item.h"
#include "generals/formation/formation_with_wise_skill_zev_ui_manager.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/formation/zev_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "generals/formation/zev_un_assign_team_list.h"
#include "generals/skills/wise_skill_rules.h"
#include "modes/mode_reads.h"
#include "modes/pvp/king/wangzhe_zev_ui_manager.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace zev
{
using modekit::ClickAt;

void ZevWangZheOneOppScript::Awake()
{
    TakeParts();
}

void ZevWangZheOneOppScript::TakeParts()
{
    if (partsTaken)
        return;
    // Awake, binding and checking all come through here, whichever runs first; the flag limits the
    // lookup to one pass.
    partsTaken = true;
    const GameObject& object = gameObject();
    playerName = pvp::LabelAt(object, 0);
    level = pvp::LabelAt(object, 1);
    rank = pvp::LabelAt(object, 2);
    armyName = pvp::LabelAt(object, 3);
    checkedObj = pvp::ObjectAt(object, 0);
    armyObj = pvp::ObjectAt(object, 1);
    onClickWrapper = ClickAt(object, 0);
    // The effect is optional: without a container or with an empty one, fx stays unset and
    // selection uses the mark alone.
    if (const auto* effects = object.GetComponent<UI3DFxContainer>(); effects && !effects->ui3dFx.empty())
        fx = effects->ui3dFx[0];
}

void ZevWangZheOneOppScript::ZevBindValue(int32_t i, const Ref<ZevWangZheOpp>& value, ClickEvent event)
{
    TakeParts();
    index = i;
    opp = value;
    onClickEvent = std::move(event);
    if (OnClickWrapper* click = onClickWrapper.Get())
        click->onClick = WhileAlive(*this,
                                    [this](Handle<GameObject>)
                                    {
                                        // Index and opponent are read from the members at the
                                        // moment of the tap, so the handler gets what the card
                                        // currently holds.
                                        if (onClickEvent)
                                            onClickEvent(index, opp);
                                    });
    const bool has = value != nullptr;
    // A null opponent hides the whole card and leaves the old label texts in place; the next bind
    // with an opponent turns it on again and overwrites them.
    gameObject().SetActive(has);
    if (!has)
        return;
    SetText(playerName, value->nickName.str());
    SetText(level, ZevStarHelper::ZevLevelFormat(value->level).str());
    SetText(rank, std::to_string(value->rank));
    // The legion line depends on the name: an empty one hides the object and skips the label, so a
    // text from an earlier bind is not seen.
    const bool inLegion = !value->armyName.IsNullOrEmpty();
    SetActive(armyObj, inLegion);
    if (inLegion)
        SetText(armyName, value->armyName.str());
}

void ZevWangZheOneOppScript::ZevCheckValue(int32_t checkIndex)
{
    TakeParts();
    // A card bound with index 1 is selected by ZevCheckValue(1) and cleared by ZevCheckValue(2).
    // An index that no card has, such as -1 for cards numbered from 0, clears them all.
    const bool selected = checkIndex == index;
    SetActive(checkedObj, selected);
    UI3DFX* effect = fx.Get();
    if (!effect)
        return;
    // Play is called just for an effect that is not running, so checking the selected card again
    // does not restart it.
    if (!selected)
        effect->Stop();
    else if (!effect->IsPlaying())
        effect->Play();
}

ZEV_REGISTER_TYPE(ZevWangZheOneOppScript);
} // namespace zev
