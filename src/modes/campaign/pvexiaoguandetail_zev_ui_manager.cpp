/*
 * Shows one campaign stage with the battle team and turns its buttons into a fight, a sweep or a
 * purchase of attempts. Opening stores the stage and the team from the parameters, goes through
 * the drop cache step and then fills the window in ZevLoadValue, which ZevChangeValue runs again
 * on the same two records. The click handlers read those records at the moment of the click, so
 * they must cope with a window that was opened without them.
 */
#include "modes/campaign/pvexiaoguandetail_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/modes/campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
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
#include "modes/challenge/challenge_widgets.h"
#include "modes/stages/stage_checks.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "ui/items/zev_button_helper.h"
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

// Without a facade or a VIP row the limit is 0, so the test buyCount < limit fails and no purchase
// is offered.
int32_t VipPveLimit()
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevBuyCount> row = facade ? CurrentVIPBuyCount(facade->State()) : nullptr;
    return row ? row->pveGuanQiaCount : 0;
}
} // namespace

void pvexiaoguandetailZevUIManager::ZevInitOther()
{
    InitStageDetail();
    const GameObject& root = gameObject();
    // The indices follow the order of the window template's object and label lists; reordering the
    // template without changing them here would bind the wrong widgets.
    saodang = At(root, &ObjectListContainer::pars, 6);
    tiaozhan = At(root, &ObjectListContainer::pars, 7);
    zhenrong = At(root, &ObjectListContainer::pars, 8);
    reset = At(root, &ObjectListContainer::pars, 9);
    star1 = At(root, &ObjectListContainer::pars, 10);
    star2 = At(root, &ObjectListContainer::pars, 11);
    star3 = At(root, &ObjectListContainer::pars, 12);
    activityObj = At(root, &ObjectListContainer::pars, 13);
    daguanName = At(root, &UILabelContainer::labels, 0);
    myFightCapacity = At(root, &UILabelContainer::labels, 1);
    leaveCount = At(root, &UILabelContainer::labels, 2);
    power = At(root, &UILabelContainer::labels, 3);
}

// A missing parameter leaves its record null instead of keeping the one from an earlier opening.
// The load step reads the members when it runs, so they have to be set before CacheDropsThen is
// called.
void pvexiaoguandetailZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    xiaoguanData = pars && pars.Count() > 0 ? pars[0].AsShared<ZevXiaoGuan>() : nullptr;
    formation = pars && pars.Count() > 1 ? pars[1].AsShared<ZevFormation>() : nullptr;
    CacheDropsThen([this] { ZevLoadValue(xiaoguanData, formation); }, std::move(onFinished));
}

void pvexiaoguandetailZevUIManager::ZevDeActive()
{
    StageDetailWindow::ZevDeActive();
    // Drops the top window's update callback so that it no longer calls into this closed window.
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(nullptr);
}

// The facade supplies the formation's base power, and the skills of the team passed to the window
// are added on top; without a facade the base is 0.
int64_t pvexiaoguandetailZevUIManager::TeamFight() const
{
    const ZevHttpWrapper* facade = Facade();
    return WithSkills(facade ? FormationFight(*facade) : 0, formation ? formation->wiseSkillIds : List<Text>());
}

void pvexiaoguandetailZevUIManager::ZevLoadValue(const Ref<ZevXiaoGuan>& stage, const Ref<ZevFormation>& team)
{
    // The stage is dereferenced all through the rest of the method, so an empty one ends here and
    // the widgets stay as they were.
    if (!stage)
    {
        LogWarning("pvexiaoguandetailZevUIManager: opened without a stage");
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZevInitWiseSkillData(team ? team->wiseSkillDatas : List<Ref<ZevWiseSkillData>>(), List<Ref<ZevWiseSkillData>>(),
                         ZevWiseskillDesPanelOffset::PveXiaoguan);
    // The boss picture follows the facade's current battle formation, not the team parameter; an
    // empty id is bound when there is none.
    const Ref<ZevFormation> cached = facade ? BattleFormation(*facade) : nullptr;
    BindBossItemSprite(cached ? cached->bossID : Text(""));
    // Integer division drops the last two digits of the id: 305 / 100 asks about 3.
    const bool activity = facade && facade->ZevShowPVEActivity(stage->daguanID / 100);
    SetActive(activityObj, activity);
    if (activity)
        challenge::PlayChildFx(activityObj);
    SetText(daguanName,
            ResTableFullNameWrapper::GetItem(Text("pve_xiaoguan"),
                                             ZevPVEHelper::GetXiaoGuanKey(stage->daguanID, stage->id), Text("title"))
                .str());
    // With a limit of 3, a stage bought 2 times can still be bought, and one bought 3 times
    // cannot.
    ShowStage({.left = stage->leaveCount,
               .total = stage->totalCount,
               .power = stage->power,
               .passed = stage->pass,
               .star = stage->star,
               .canBuy = stage->buyCount < VipPveLimit()},
              TeamFight(), stage->dropItems, team ? team->wuJiangs : List<Text>());
}

void pvexiaoguandetailZevUIManager::ZevChangeValue()
{
    ZevLoadValue(xiaoguanData, formation);
}

void pvexiaoguandetailZevUIManager::ZevUpdateFight()
{
    SetText(myFightCapacity, std::to_string(static_cast<int32_t>(TeamFight())));
}

// No value, as opposed to 0, tells the base class that there is no stage whose cost could be
// compared.
std::optional<int32_t> pvexiaoguandetailZevUIManager::NeedPower() const
{
    return xiaoguanData ? std::optional<int32_t>(xiaoguanData->power) : std::nullopt;
}

void pvexiaoguandetailZevUIManager::OnTiaoZhanZevClick(const Variant&)
{
    if (!HasStagePower())
        return;
    // The payload is read by position: generals, skills, an empty slot, boss id. The empty third
    // entry keeps the boss id in fourth place.
    VariantList payload{Variant(challenge::VariantsOf(formation ? formation->wuJiangs : List<Text>())),
                        Variant(challenge::VariantsOf(formation ? formation->wiseSkillIds : List<Text>())), Variant(),
                        Variant(formation ? formation->bossID.str() : std::string())};
    FightThroughCover(1, Variant(std::move(payload)));
}

// The team arrives already in payload form and is passed on unchanged; the first argument, 2 here
// and 1 for the direct fight, tells the two starts apart.
void pvexiaoguandetailZevUIManager::ZevOnFormationFight(const VariantList& team)
{
    FightThroughCover(2, Variant(team));
}

void pvexiaoguandetailZevUIManager::OnSaoDangZevClick(const Variant&)
{
    // The sweep window gets the stage record itself, not a copy, so both windows look at the same
    // counts.
    OpenSweep(xiaoguanData ? xiaoguanData->star : 0, static_cast<int32_t>(ZevESaodangType::pve),
              Variant::Shared(xiaoguanData), Pars(), false);
}

void pvexiaoguandetailZevUIManager::OnResetZevClick(const Variant&)
{
    if (!xiaoguanData)
        return;
    // The attempt limit and the price are checked before the offer is shown, so a refused purchase
    // never reaches the dialog.
    if (!PurchaseAllowed(&ZevCheckStatusHelper::ZevCheckPVEBuyCount, xiaoguanData->buyCount, xiaoguanData->gold))
        return;
    const int32_t limit = VipPveLimit();
    // The callback holds its own reference, so the purchase is sent for the stage that was offered
    // even if xiaoguanData has changed by then.
    const Ref<ZevXiaoGuan> stage = xiaoguanData;
    // The hint takes the purchases left and the limit: with a limit of 5 and 2 bought it gets 3
    // and 5.
    OfferAttempts(Text(Format(kit::Loc("PVEBuyHint"), {FormatArg(limit - stage->buyCount), FormatArg(limit)})),
                  stage->gold,
                  Text(Format("BuyPVECount_{0}_{1}", {FormatArg(stage->daguanID), FormatArg(stage->id)})),
                  [stage](ZevHttpWrapper& facade, std::function<void(bool)> done)
                  { ZevBuyPVECount(facade, stage->daguanID, stage->id, std::move(done), nullptr); });
}

// Handlers are found by these strings, so they must match the names used by the window's buttons.
// The close and formation handlers are inherited; the others are defined above.
ZEV_REGISTER_TYPE(pvexiaoguandetailZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnCloseBtnZevClick", &pvexiaoguandetailZevUIManager::OnCloseBtnZevClick)
    .Handler("OnTiaoZhanZevClick", &pvexiaoguandetailZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnZhenRongZevClick", &pvexiaoguandetailZevUIManager::OnZhenRongZevClick)
    .Handler("OnSaoDangZevClick", &pvexiaoguandetailZevUIManager::OnSaoDangZevClick)
    .Handler("OnResetZevClick", &pvexiaoguandetailZevUIManager::OnResetZevClick);
} // namespace zev
