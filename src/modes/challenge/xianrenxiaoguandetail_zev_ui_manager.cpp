/*
 * Shows one xianren stage and turns its buttons into a sweep, a change of team or a fight. Opening
 * stores the record, the stage and the redraw callback, then fills the view once the drops are
 * cached; a successful sweep runs the same fill again. The record in myResp drives the button
 * states, the attempts and the saved team, and the click handlers check it again before acting.
 * Both ways into a fight end in FightThroughCover with a payload of the same shape.
 */
#include "modes/challenge/xianrenxiaoguandetail_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/modes/boss_modes_api.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/sys_info.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <utility>

namespace zev
{
namespace
{
using challenge::BattleBossId;
using challenge::PlayChildFx;
using challenge::PlayerLevel;
using challenge::TextsOf;
using challenge::VariantsOf;
using kit::Facade;

// One empty team shared by all windows without a saved one, so Formation() can return a reference
// and its callers need no null check. Nothing may write into it.
const Ref<ZevFormation> NoFormation = MakeRef<ZevFormation>();
} // namespace

void xianrenxiaoguandetailZevUIManager::ZevInitOther()
{
    InitStageDetail();
    const GameObject& root = gameObject();
    title = At(root, &UILabelContainer::labels, 0);
    myFightCapacity = At(root, &UILabelContainer::labels, 1);
    leaveCount = At(root, &UILabelContainer::labels, 2);
    rewardSilver = At(root, &UILabelContainer::labels, 3);
    tiaozhan = At(root, &ObjectListContainer::pars, 6);
    zhenrong = At(root, &ObjectListContainer::pars, 7);
    saodang = At(root, &ObjectListContainer::pars, 8);
    activityObj = At(root, &ObjectListContainer::pars, 9);
    rewardObj = At(root, &ObjectListContainer::pars, 10);
    rewardWeekActivity = At(root, &ObjectListContainer::pars, 11);
}

// The reference points into the current record or at the shared empty team, so it should not be
// kept across a change of myResp.
const Ref<ZevFormation>& xianrenxiaoguandetailZevUIManager::Formation() const
{
    return myResp && myResp->formation ? myResp->formation : NoFormation;
}

void xianrenxiaoguandetailZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars.IsNull() ? 0 : pars.Count();
    // Each parameter is optional by position: a short list gives a null record, a default stage or
    // no callback, which also clears what an earlier opening left. The record comes first because
    // Formation() below reads it.
    myResp = count > 0 ? pars[0].AsShared<XianRenResp>() : nullptr;
    const auto stage = count > 1 ? pars[1].AsShared<XianRenXiaoGuan>() : nullptr;
    xiaoGuan = stage ? *stage : XianRenXiaoGuan{};
    onUpdate = count > 2 ? ParAction(pars[2]) : nullptr;
    ZevInitWiseSkillInfo(Formation()->wiseSkillIds, List<Text>(), ZevWiseskillDesPanelOffset::Xianren);
    BindBossItemSprite(BattleBossId());
    CacheDropsThen(
        [this]
        {
            // ZevLoadValue never touches the reward panel, so opening has to hide it here. That
            // also lets Swept redraw the window and then show the panel.
            SetActive(rewardObj, false);
            ZevLoadValue();
        },
        std::move(onFinished));
}

int64_t xianrenxiaoguandetailZevUIManager::TeamFight() const
{
    const ZevHttpWrapper* facade = Facade();
    // Without a facade the base power is 0, but the skills of the saved team still go through
    // WithSkills.
    return WithSkills(facade ? ZevGetFormationFight(*facade, Formation()) : 0, Formation()->wiseSkillIds);
}

void xianrenxiaoguandetailZevUIManager::ZevLoadValue()
{
    if (!myResp)
        return;
    ZevHttpWrapper* facade = Facade();
    const bool activity = facade && facade->ZevShowXianRenActivity();
    SetActive(activityObj, activity);
    if (activity)
        PlayChildFx(activityObj);
    SetText(title, kit::Loc("xianrenguanqia_" + std::to_string(xiaoGuan.xiaoguanId)));
    SetText(leaveCount, CountText(myResp->leaveCount, myResp->totalCount));
    ZevUpdateFight();
    if (ZevDropItemList* list = itemList.Get())
    {
        // The list is fixed: silver is the one drop shown, whatever the stage.
        auto drops = List<Text>::New();
        drops.Add(Text("money_silver"));
        list->UpdateList(drops, 0, false);
    }
    const List<Text>& names = Formation()->wuJiangs;
    BindTeam(names);
    const GenSDKHelper* sdk = GenSDKHelper::instance();
    const bool hidden = sdk && sdk->HideSubmit();
    SetActive(saodang, !hidden);
    // Only stages below unlockLevelId can be swept. With unlockLevelId 4 and an attempt left,
    // stage 3 is enabled and stage 4 is not, as it must be fought first.
    if (!hidden)
        ZevButtonHelper::ZevSetButtonEnabledOrange(
            saodang.Get(), myResp->leaveCount >= 1 && xiaoGuan.xiaoguanId < myResp->unlockLevelId, true);
    // The fight needs an attempt and a saved team. The formation button below needs just the
    // attempt, so a player without a team can still put one together.
    ZevButtonHelper::ZevSetButtonEnabledOrange(tiaozhan.Get(), myResp->leaveCount >= 1 && !names.IsNullOrEmpty(), true);
    ZevButtonHelper::ZevSetButtonEnabledYellow(zhenrong.Get(), myResp->leaveCount > 0, true);
}

void xianrenxiaoguandetailZevUIManager::ZevUpdateFight()
{
    SetText(myFightCapacity, std::to_string(TeamFight()));
}

// A set timesup is what lets the player through. Any other case, a missing record included, shows
// a toast with the opening hours, so call this on a click and not while redrawing.
bool xianrenxiaoguandetailZevUIManager::ZevInTheBattleTime()
{
    if (myResp && myResp->timesup)
        return true;
    kit::ToastText(Text(Format(kit::Loc("xianrenbattletime"), {FormatArg(myResp ? myResp->startTimeStr : Text("")),
                                                               FormatArg(myResp ? myResp->endTimeStr : Text(""))})));
    return false;
}

bool xianrenxiaoguandetailZevUIManager::ZevCheckLeaveCount()
{
    // A missing record counts as no attempts left.
    return HasAttempts(myResp ? myResp->leaveCount : 0);
}

// The record's own level wins when the index lies inside its list: with three entries, index 2
// reads the last one and index 3 falls back to the general level. With no system info either, the
// result is 0, which puts no level limit on the sweep.
int32_t xianrenxiaoguandetailZevUIManager::ZevGetUnlockLevel(int32_t index) const
{
    if (myResp && !myResp->unlockLevels.IsNullOrEmpty() && index >= 0 &&
        index < static_cast<int32_t>(myResp->unlockLevels.Count()))
        return myResp->unlockLevels[static_cast<size_t>(index)];
    const ZevHttpWrapper* facade = Facade();
    return facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->unlockXianRenLevel : 0;
}

void xianrenxiaoguandetailZevUIManager::OnSaoDangZevClick(const Variant&)
{
    if (!myResp)
        return;
    const int32_t index = xiaoGuan.xiaoguanId;
    // In order, each stopping at its own toast; the level alone refuses silently.
    if (ZevInTheBattleTime() && ZevCheckLeaveCount() && PlayerLevel() >= ZevGetUnlockLevel(index) &&
        index < myResp->unlockLevelId)
    {
        ZevHttpWrapper* facade = Facade();
        ZEV_FAIL_NULL(facade);
        // The reply is bound through Weak because the window may be closed before it arrives. No
        // failure handler is passed.
        ZevXianRenSaoDang(*facade, index, Weak(*this, &xianrenxiaoguandetailZevUIManager::Swept), nullptr);
        return;
    }
    // Tells the player that the stage is not beaten yet: with unlockLevelId 4, stage 4 gets this
    // toast, while stage 3 refused for its level gets none.
    if (index >= myResp->unlockLevelId)
        kit::Toast("xianrensandanghint");
}

void xianrenxiaoguandetailZevUIManager::Swept(const Ref<XianRenBattleEndResp>& reply)
{
    if (!reply || !reply->success)
        return;
    // The redraw reads myResp as it stands; the reply itself supplies only the silver figure
    // below. The mode window and the top bar are refreshed as well, since both lie outside this
    // window.
    ZevUpdateValue();
    if (onUpdate)
        onUpdate();
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->UpdateValue();
    SetActive(rewardObj, true);
    SetText(rewardSilver, std::to_string(reply->addSilver));
    const ZevHttpWrapper* facade = Facade();
    const bool activity = facade && facade->ZevShowXianRenActivity();
    SetActive(rewardWeekActivity, activity);
    if (activity)
        PlayChildFx(rewardWeekActivity);
}

void xianrenxiaoguandetailZevUIManager::OnStretchZevClick(const Variant&)
{
    SetActive(rewardObj, false);
}

void xianrenxiaoguandetailZevUIManager::OnSureBtnZevClick(const Variant&)
{
    SetActive(rewardObj, false);
}

void xianrenxiaoguandetailZevUIManager::OnZhenRongZevClick(const Variant&)
{
    if (!ZevInTheBattleTime() || !ZevCheckLeaveCount())
        return;
    // An empty saved team is passed on too; unlike the direct fight, this path checks the team
    // only when the choice comes back.
    OpenFormation(Formation());
}

// Takes the choice made in the formation window: [0] the general ids, [1] the skill ids. A missing
// entry becomes an empty list, so the payload keeps its three slots and the stage stays in the
// middle.
void xianrenxiaoguandetailZevUIManager::ZevOnFormationFight(const VariantList& result)
{
    const Variant ids = result.empty() ? Variant(VariantList{}) : result[0];
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckFormationWuJiang(TextsOf(ids))))
        return;
    const Variant skills = result.size() > 1 ? result[1] : Variant(VariantList{});
    FightThroughCover(2, Variant(VariantList{ids, Variant(xiaoGuan.xiaoguanId), skills}));
}

void xianrenxiaoguandetailZevUIManager::OnTiaoZhanZevClick(const Variant&)
{
    if (!ZevInTheBattleTime() || !ZevCheckLeaveCount())
        return;
    const Ref<ZevFormation>& team = Formation();
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckFormationWuJiang(team)))
        return;
    // Same order as in ZevOnFormationFight: generals, stage, skills. Change both together, as the
    // receiver of the event reads them by position.
    FightThroughCover(1, Variant(VariantList{Variant(VariantsOf(team->wuJiangs)), Variant(xiaoGuan.xiaoguanId),
                                             Variant(VariantsOf(team->wiseSkillIds))}));
}

// Handlers are bound to these strings, so a renamed method must keep its key or the callers must
// change too. OnCloseBtnZevClick is inherited from a base class.
ZEV_REGISTER_TYPE(xianrenxiaoguandetailZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnSaoDangZevClick", &xianrenxiaoguandetailZevUIManager::OnSaoDangZevClick)
    .Handler("OnStretchZevClick", &xianrenxiaoguandetailZevUIManager::OnStretchZevClick)
    .Handler("OnSureBtnZevClick", &xianrenxiaoguandetailZevUIManager::OnSureBtnZevClick)
    .Handler("OnZhenRongZevClick", &xianrenxiaoguandetailZevUIManager::OnZhenRongZevClick)
    .Handler("OnTiaoZhanZevClick", &xianrenxiaoguandetailZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnCloseBtnZevClick", &xianrenxiaoguandetailZevUIManager::OnCloseBtnZevClick);
} // namespace zev
