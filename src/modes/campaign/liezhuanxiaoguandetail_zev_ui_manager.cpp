/*
 * Fills and drives the detail window of one biography stage: its title, attempts, stars, power
 * cost and drops, with buttons to fight, sweep or buy attempts. The opening parameters are stored
 * first, and the later steps read the general's name, the stage record and the formation from
 * those members. Drawing waits for the drops to be cached, and later refreshes go through the same
 * LoadValue. Both routes into battle report the stage's power cost before they hand over the team.
 */
#include "modes/campaign/liezhuanxiaoguandetail_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/modes/side_campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/general_sdk_def.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/campaign/saodang_zev_ui_manager.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/campaign/zev_lie_zhuan_guan_qia_item.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/stages/stage_checks.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <optional>
#include <utility>

namespace zev
{
namespace
{
using kit::Facade;
using stages::CheckGold;

std::string ActorTitleString(const Text& name)
{
    return ResTableFullNameWrapper::GetItem(Text("actor"), name, Text("title")).str();
}
} // namespace

// Widgets are found by position in the root's containers, so these indexes must match the order in
// the window's layout. Reordering a container there would bind the wrong widget here.
void liezhuanxiaoguandetailZevUIManager::ZevInitOther()
{
    InitStageDetail();
    const GameObject& root = gameObject();
    star1 = At(root, &ObjectListContainer::pars, 6);
    star2 = At(root, &ObjectListContainer::pars, 7);
    star3 = At(root, &ObjectListContainer::pars, 8);
    daguanName = At(root, &UILabelContainer::labels, 0);
    myFightCapacity = At(root, &UILabelContainer::labels, 1);
    leaveCount = At(root, &UILabelContainer::labels, 3);
    power = At(root, &UILabelContainer::labels, 5);
    saodang = ButtonObjectAt(root, 0);
    tiaozhan = ButtonObjectAt(root, 1);
    zhenrong = ButtonObjectAt(root, 2);
    reset = ButtonObjectAt(root, 3);
}

// Parameters are positional: general name, stage, formation, update callback. Each is checked
// against the count on its own, so a shorter list leaves the rest empty or null instead of reading
// past its end.
void liezhuanxiaoguandetailZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    wuJiangName = pars && pars.Count() > 0 ? Text(pars[0].ToString()) : Text("");
    xiaoguanData = pars && pars.Count() > 1 ? pars[1].AsShared<ZevLieZhuanXiaoGuan>() : nullptr;
    formation = pars && pars.Count() > 2 ? pars[2].AsShared<ZevFormation>() : nullptr;
    onUpdate = pars && pars.Count() > 3 ? ParAction(pars[3]) : nullptr;
    ZevHttpWrapper* facade = Facade();
    ZevInitWiseSkillData(formation ? formation->wiseSkillDatas : List<Ref<ZevWiseSkillData>>(),
                         List<Ref<ZevWiseSkillData>>(), ZevWiseskillDesPanelOffset::Liezhuan);
    // The boss comes from the facade's battle formation, not from the formation passed in, which
    // supplies the wise skills above.
    const Ref<ZevFormation> cached = facade ? BattleFormation(*facade) : nullptr;
    BindBossItemSprite(cached ? cached->bossID : Text(""));
    // LoadValue runs as the callback of the drop caching, so the members it reads must be set
    // before this call.
    CacheDropsThen([this] { LoadValue(); }, std::move(onFinished));
}

// Without a stage it logs and returns, leaving the widgets as they were. The facade may be null,
// in which case the fight capacity is shown as 0.
void liezhuanxiaoguandetailZevUIManager::LoadValue()
{
    const Ref<ZevLieZhuanXiaoGuan>& stage = xiaoguanData;
    if (!stage)
    {
        LogWarning("liezhuanxiaoguandetailZevUIManager: opened without a stage");
        return;
    }
    ZevHttpWrapper* facade = Facade();
    const std::string who = Format(kit::Loc("LieZhuanXX"), {FormatArg(Text(ActorTitleString(wuJiangName)))});
    const Text stageName = ResTableFullNameWrapper::GetItem(
        Text("pve_liezhuan"), ZevPVEHelper::GetLieZhuanKey(wuJiangName, stage->xiaoguanId), Text("name"));
    // The title is built in two steps: the actor's title goes into the localized biography phrase,
    // then that goes in the brackets. Phrase A with stage name B gives "【A】  B".
    SetText(daguanName, Format("【{0}】  {1}", {FormatArg(Text(who)), FormatArg(stageName)}));
    // Buying is offered while buyCount is below the VIP limit: with a limit of 3, a count of 2
    // still allows it and 3 does not.
    ShowStage({.left = stage->leaveCount,
               .total = stage->totalCount,
               .power = stage->power,
               .passed = stage->isPassed,
               .star = stage->star,
               .canBuy = stage->buyCount < ZevLieZhuanGuanQiaItem::VipLimit()},
              facade ? FormationFight(*facade) : 0, stage->dropItems,
              formation ? formation->wuJiangs : List<Text>());
}

// Redraws from the shared stage record first, then tells the opener through its callback, if it
// gave one.
void liezhuanxiaoguandetailZevUIManager::ZevChangeValue()
{
    LoadValue();
    if (onUpdate)
        onUpdate();
}

void liezhuanxiaoguandetailZevUIManager::ZevUpdateFight()
{
    const ZevHttpWrapper* facade = Facade();
    SetText(myFightCapacity, std::to_string(facade ? FormationFight(*facade) : 0));
}

void liezhuanxiaoguandetailZevUIManager::ReportPower() const
{
    GenSDKHelper::HoldBattleStartUse(Text("Power"), xiaoguanData ? xiaoguanData->power : 0);
}

// An empty optional means there is no stage, which keeps that case apart from a stage that costs 0
// power.
std::optional<int32_t> liezhuanxiaoguandetailZevUIManager::NeedPower() const
{
    return xiaoguanData ? std::optional<int32_t>(xiaoguanData->power) : std::nullopt;
}

void liezhuanxiaoguandetailZevUIManager::OnTiaoZhanZevClick(const Variant&)
{
    if (!HasStagePower())
        return;
    ReportPower();
    FightWithTeam(formation);
}

// Receives the team picked for the fight and bypasses OnTiaoZhanZevClick, so the power has to be
// reported here as well.
void liezhuanxiaoguandetailZevUIManager::ZevOnFormationFight(const VariantList& team)
{
    ReportPower();
    FightThroughCover(2, Variant(team));
}

// With no stage the star count passed is 0.
void liezhuanxiaoguandetailZevUIManager::OnSaoDangZevClick(const Variant&)
{
    OpenSweep(xiaoguanData ? xiaoguanData->star : 0, static_cast<int32_t>(ZevESaodangType::liezhuan),
              Variant::Shared(xiaoguanData), Pars{Variant(wuJiangName.str())}, true);
}

void liezhuanxiaoguandetailZevUIManager::OnResetZevClick(const Variant&)
{
    if (!xiaoguanData)
        return;
    if (!PurchaseAllowed(&ZevCheckStatusHelper::ZevCheckLieZhuanBuyCount, xiaoguanData->buyCount,
                         xiaoguanData->buyMoney))
        return;
    const int32_t limit = ZevLieZhuanGuanQiaItem::VipLimit();
    // Local copies are captured by value below, so the purchase applies to the stage and general
    // shown at the click even if the members change before it is confirmed.
    const Ref<ZevLieZhuanXiaoGuan> stage = xiaoguanData;
    const Text general = wuJiangName;
    // The hint takes the purchases left, then the limit: with a limit of 5 and 2 already bought it
    // gets 3 and 5.
    OfferAttempts(
        Text(Format(kit::Loc("LieZhuanBuyHint"), {FormatArg(limit - stage->buyCount), FormatArg(limit)})),
        stage->buyMoney,
        Text(Format(GeneralSDKDef::ResetLieZhuanCount, {FormatArg(general), FormatArg(stage->xiaoguanId)})),
        [stage, general](ZevHttpWrapper& facade, std::function<void(bool)> done)
        { ZevBuyLieZhuanCount(facade, general, stage->xiaoguanId, std::move(done), nullptr); });
}

// Handlers are registered under string names, which do not follow when a method is renamed, so
// whatever refers to a handler by name depends on these strings staying the same.
ZEV_REGISTER_TYPE(liezhuanxiaoguandetailZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnCloseBtnZevClick", &liezhuanxiaoguandetailZevUIManager::OnCloseBtnZevClick)
    .Handler("OnTiaoZhanZevClick", &liezhuanxiaoguandetailZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnZhenRongZevClick", &liezhuanxiaoguandetailZevUIManager::OnZhenRongZevClick)
    .Handler("OnSaoDangZevClick", &liezhuanxiaoguandetailZevUIManager::OnSaoDangZevClick)
    .Handler("OnResetZevClick", &liezhuanxiaoguandetailZevUIManager::OnResetZevClick);
} // namespace zev
