/*
 * Runs the boss window around one held record, myResp: paints it, checks whether a fight or a
 * purchase may go ahead, and sends both on their way. ZevDoInitShow obtains the record and caches
 * the assets; OpenCached then paints, starts the one-second watch and asks for fresh data. The
 * reload, the watch, the attempts check and a successful purchase lead back to ZevLoadValue, which
 * writes to the handles bound in ZevInitOther. A fight goes from OnFightZevClick through the
 * formation window to ZevOnFormationFight, and ZevDoStartFightClick later builds the request from
 * the event's payload.
 */
#include "modes/challenge/mowang_zev_ui_manager.h"

#include "api/modes/boss_modes_api.h"
#include "api/modes/stage_modes_api.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/rounding.h"
#include "engine/base/weak.h"
#include "engine/routine.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/zev_recommend_wu_jiang_view.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "modes/fight_team.h"
#include "modes/mode_kit.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/tower.h"
#include "resources/zev_asset_helper.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_rule_dialog_view.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <cmath>
#include <memory>

namespace zev
{
using namespace challenge;

// With ties to even, 0.25 shows as 0.2 and 0.75 as 0.8. This is for display only; the record keeps
// its full value.
double mowangZevUIManager::ZevRoundBuff(double value)
{
    return RoundHalfEven(value, 1);
}

bool mowangZevUIManager::ZevBuffShown(double value)
{
    // The smallest non-zero result of the rounding is 0.1, so 0.001 only separates zero from the
    // rest without an exact floating-point comparison. A buff of 0.04 rounds to 0 and stays
    // hidden, 0.06 rounds to 0.1 and shows.
    return std::abs(ZevRoundBuff(value)) >= 0.001;
}

const char* mowangZevUIManager::ZevBuffDialogKey(double value)
{
    // Judges the raw value, not the rounded one: 0.04 already counts as bought here, although
    // ZevBuffShown hides its line.
    return value < 0.0001 ? "buybuff" : "changebuff";
}

void mowangZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    const GameObject& root = gameObject();
    // The order of this array is the order of the labels in the template's container: index 0 is
    // leaveCount, index 8 battleTime. Moving an entry binds a handle to another label without any
    // compile error.
    Handle<ui::Label>* labels[] = {&leaveCount, &totalCount,    &attackMoney, &lifeMoney, &attackLimit,
                                   &lifeLimit,  &currentAttack, &currentLife, &battleTime};
    for (size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = At(root, &UILabelContainer::labels, i);
    // Buttons and objects are bound by position as well, so these indexes have to change together
    // with the template.
    fightBtn = At(root, &UIButtonContainer::buttons, 0);
    rankBtn = At(root, &UIButtonContainer::buttons, 1);
    attackBtn = At(root, &UIButtonContainer::buttons, 2);
    lifeBtn = At(root, &UIButtonContainer::buttons, 3);
    buffLayout = At(root, &ObjectListContainer::pars, 0);
    currentAttackObj = At(root, &ObjectListContainer::pars, 1);
    currentLifeObj = At(root, &ObjectListContainer::pars, 2);
    recommendWuJiangView = Ensure<ZevRecommendWuJiangView>(At(root, &ObjectListContainer::pars, 3));
}

void mowangZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    // The callback stores the record in myResp. Without a facade the request is skipped and myResp
    // stays as it was, which the methods below allow for by testing it.
    if (ZevHttpWrapper* facade = Facade())
        ZevInitMoWangResp(
            *facade, [this](const Ref<ZevMoWangResp>& resp) { myResp = resp; }, nullptr);
    std::vector<std::string> assets{"ui_win_rule"};
    // Adds to the asset list what the scene needs, so it has to run before the list is moved into
    // CacheThenOpen.
    ZevAssetHelper::ZevAddScene(assets, Text(Scene), LightmapTime::Day);
    CacheThenOpen(*this, std::move(assets), std::move(onFinished), &mowangZevUIManager::OpenCached);
}

void mowangZevUIManager::OpenCached(Action onFinished)
{
    // Paints what is already held, so the window has content before the reload below is answered.
    ZevLoadValue();
    if (ZevRecommendWuJiangView* view = recommendWuJiangView.Get())
        view->ZevBindValue(Text("mowang"));
    LoadBossScene(Text(Scene));
    StartRoutine("MoWangTime", MoWangTime(Handle<mowangZevUIManager>(*this)));
    // The second paint comes with the reply to this request; onFinished goes to the mode frame and
    // does not wait for that reply here.
    ZevReloadValue();
    ShowModeFrame(ZevERuleDialogType::MoWang, ZevEHuoDongType::MoWang, std::move(onFinished));
}

void mowangZevUIManager::ZevReloadValue()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // The reply argument is ignored, because ZevLoadValue reads myResp. WhileAlive guards the
    // captured this, as the window can be gone when the answer comes.
    ZevLoadMoWangResp(*facade, WhileAlive(*this, [this](const Ref<ZevMoWangResp>&) { ZevLoadValue(); }), nullptr);
}

bool mowangZevUIManager::CanFight() const
{
    // Here timesup being true means that fighting is open, as ZevInTheBattleTime reads it too.
    // With timesup true and leaveCount 0 the result is still false, and so it is without a record.
    return myResp && myResp->timesup && myResp->leaveCount > 0;
}

// Paints the whole window from myResp and can be called at any time. It keeps one rule that
// MoWangTime depends on: after a paint with a record, buffLayout is active exactly when CanFight()
// was true.
void mowangZevUIManager::ZevLoadValue()
{
    if (!myResp)
        return;
    const ZevMoWangResp& r = *myResp;
    const Text format = kit::Loc("mowangtime");
    // Both fight windows use the same "mowangtime" pattern, one per line of a single label.
    SetText(battleTime,
            Format("{0}\n{1}",
                   {FormatArg(Format(format, {FormatArg(r.startTimeStr), FormatArg(r.endTimeStr)})),
                    FormatArg(Format(format, {FormatArg(r.secondStartTimeStr), FormatArg(r.secondEndTimeStr)}))}));
    SetText(leaveCount, std::to_string(r.leaveCount));
    SetText(totalCount, std::to_string(r.totalCount));
    GameObject* fight = fightBtn ? &fightBtn->gameObject() : nullptr;
    // The early return leaves the limits, prices and buff lines as last written; they are
    // refreshed by the next paint that finds fighting possible.
    if (!CanFight())
    {
        SetActive(buffLayout, false);
        ZevButtonHelper::ZevSetButtonEnabledOrange(fight, false, false);
        return;
    }
    SetActive(buffLayout, true);
    const Text addbuff = kit::Loc("addbuff");
    SetText(attackLimit, Format(addbuff, {FormatArg(r.attackLowerLimit), FormatArg(r.attackHigherLimit)}));
    SetText(lifeLimit, Format(addbuff, {FormatArg(r.lifeLowerLimit), FormatArg(r.lifeHigherLimit)}));
    SetText(attackMoney, "x" + std::to_string(r.attackMoney));
    SetText(lifeMoney, "x" + std::to_string(r.lifeMoney));
    // Shared by both buffs. A hidden line keeps its old text, which does no harm since the text is
    // rewritten whenever the line is shown.
    const auto showBuff =
        [](const Handle<GameObject>& line, const Handle<ui::Label>& label, double value, const char* kind)
    {
        const bool shown = ZevBuffShown(value);
        SetActive(line, shown);
        if (shown)
            SetText(label,
                    Format(kit::Loc("currentaddbuff"), {FormatArg(ZevRoundBuff(value)), FormatArg(kit::Loc(kind))}));
    };
    showBuff(currentAttackObj, currentAttack, r.buffValueAttack, "addAttack");
    showBuff(currentLifeObj, currentLife, r.buffValueLife, "addLife");
    ZevButtonHelper::ZevSetButtonEnabledOrange(fight, true, false);
}

// Repaints when the fight state changes while the window is open. It is static and takes a handle,
// because the routine can resume after the window is destroyed, when a captured this would dangle.
Routine mowangZevUIManager::MoWangTime(Handle<mowangZevUIManager> self)
{
    while (self)
    {
        co_await WaitSeconds(1.0f);
        // The window may have gone during the wait, so the handle is tested again before it is
        // used.
        if (!self)
            co_return;
        const GameObject* layout = self->buffLayout.Get();
        // The layout's active flag serves as the state last painted. When attempts drop from 1 to
        // 0 it is still active while CanFight() is false, so one repaint follows; a second later
        // both agree and nothing is done.
        if (layout && layout->activeSelf() != self->CanFight())
            self->ZevLoadValue();
    }
}

// A check with a side effect: on refusal it shows both fight windows as a toast, so callers just
// return.
bool mowangZevUIManager::ZevInTheBattleTime()
{
    if (myResp && myResp->timesup)
        return true;
    // Stands in when there is no record, so the toast can be formatted without reading through a
    // null reference.
    const ZevMoWangResp empty;
    const ZevMoWangResp& r = myResp ? *myResp : empty;
    kit::ToastText(
        Text(Format(kit::Loc("mowangbattletime"), {FormatArg(r.startTimeStr), FormatArg(r.endTimeStr),
                                                   FormatArg(r.secondStartTimeStr), FormatArg(r.secondEndTimeStr)})));
    return false;
}

bool mowangZevUIManager::ZevCheckLeaveCount()
{
    // Repaints first, so the count on screen matches the one being judged. A missing record counts
    // as 0 attempts.
    ZevLoadValue();
    return ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckLeaveCount(myResp ? myResp->leaveCount : 0));
}

bool mowangZevUIManager::ZevInTheCheckOutTime()
{
    // Refuses only when a record has a positive startTime and a checkOutTime of 0 or less. With
    // startTime 100 and checkOutTime 0 the toast appears; with no record, or with startTime 0, the
    // ranking opens.
    if (!myResp || myResp->startTime <= 0 || myResp->checkOutTime > 0)
        return true;
    kit::Toast("mowangcheckouttime");
    return false;
}

void mowangZevUIManager::OnFightZevClick(const Variant&)
{
    // The time is checked first and short-circuits, so outside the fight windows the attempts
    // check does not run.
    if (!ZevInTheBattleTime() || !ZevCheckLeaveCount())
        return;
    // The formation window calls this back later, when the player confirms, hence the binding
    // through Weak instead of a plain this.
    auto fight =
        std::make_shared<pveformationZevUIManager::FightAction>(Weak(*this, &mowangZevUIManager::ZevOnFormationFight));
    // The parameters are positional: the saved formation, the confirm action, the button text and
    // an empty last entry.
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pveformation"),
                  Pars{Variant::Shared(myResp ? myResp->formation : MakeRef<ZevFormation>()), Variant::Shared(fight),
                       Variant(kit::Loc("fight")), Variant()},
                  true, nullptr);
}

void mowangZevUIManager::ZevOnFormationFight(const VariantList& result)
{
    // Checked again because the fight window can close while the player is still arranging the
    // team.
    if (!ZevInTheBattleTime())
        return;
    // The first entry of the result holds the chosen generals. An empty result is passed on as an
    // empty Variant, so the formation check decides on it instead of an out-of-range read.
    if (!ZevCheckStatusHelper::Passes(
            ZevCheckStatusHelper::ZevCheckFormationWuJiang(TextsOf(result.empty() ? Variant() : result[0]))))
        return;
    ReturnToFight(result);
}

void mowangZevUIManager::ZevStartFightClick(const Variant& payload)
{
    ZevDoStartFightClick(payload);
}

void mowangZevUIManager::ZevDoStartFightClick(const Variant& payload)
{
    auto start = MakeRef<ZevStartMoWangReq>();
    // Fills the request's generals and skills in place from the event's payload.
    ReadFightTeam(payload, start->wuJiangs, start->wiseSkillIds);
    start->bossID = BattleBossId();
    LaunchBattle(Variant::Shared(start));
}

void mowangZevUIManager::OnAttackZevClick(const Variant&)
{
    BuyBuff(1);
}

void mowangZevUIManager::OnLifeZevClick(const Variant&)
{
    BuyBuff(2);
}

// Kind 1 is attack and any other value is life; the same number goes to the server and into the
// spend report. The checks run from the cheapest to the gold check, and nothing is sent until the
// player confirms.
void mowangZevUIManager::BuyBuff(int32_t kind)
{
    if (!myResp || !ZevInTheBattleTime() || !ZevCheckLeaveCount())
        return;
    const bool attack = kind == 1;
    const int32_t price = attack ? myResp->attackMoney : myResp->lifeMoney;
    // Gold is checked only if the top window exists; without it the dialog opens directly.
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance(); top && !top->CheckGold(price))
        return;
    const double bought = attack ? myResp->buffValueAttack : myResp->buffValueLife;
    const Text content = Text(Format(kit::Loc(ZevBuffDialogKey(bought)),
                                     {FormatArg(kit::Loc(attack ? "addAttack" : "addLife")),
                                      FormatArg(attack ? myResp->attackLowerLimit : myResp->lifeLowerLimit),
                                      FormatArg(attack ? myResp->attackHigherLimit : myResp->lifeHigherLimit)}));
    // Refreshes this window and the gold display. It is built here, where this is valid, and
    // guarded by WhileAlive, so the confirm callback need not capture the window itself.
    auto shown = WhileAlive(*this,
                            [this]
                            {
                                ZevLoadValue();
                                if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                                    top->UpdateValue();
                            });
    ZevShowBuyCountAlertView(
        kit::Loc("BuyTitle"), content, price, kit::Loc("cancel"), nullptr, kit::Loc("sure"),
        [shown, kind, price]
        {
            ZevHttpWrapper* facade = Facade();
            ZEV_FAIL_NULL(facade);
            const Ref<ZevPlayerInfo>& player = facade->ZevPlayerInfo();
            // Read before the request goes out, because the purchase itself can change the
            // player's gold. Without player data 0 is reported.
            const int32_t goldBefore = player ? player->gold : 0;
            ZevMoWangBuff(
                *facade, kind,
                [shown, kind, price, goldBefore](bool success)
                {
                    // A refused purchase is neither reported nor repainted.
                    if (!success)
                        return;
                    // The spend is reported even when the window closed before the answer came.
                    GenSDKHelper::ReportSpend(price, Text(Format("MoWangBuff_{0}", {FormatArg(kind)})), goldBefore);
                    shown();
                },
                nullptr);
        },
        false, Text("ui_com_yuanbao"));
}

void mowangZevUIManager::OnRankZevClick(const Variant&)
{
    // Only the ranking waits for the check-out; the rewards below open without this check.
    if (!ZevInTheCheckOutTime())
        return;
    ShowRank(&ZevGetMoWangRank, RankCount, RankType);
}

void mowangZevUIManager::OnRewardZevClick(const Variant&)
{
    ShowRankRewards(&ZevGetMoWangReward);
}

void mowangZevUIManager::OnRuleZevClick(const Variant&)
{
    ShowModeRule(*this, ruleObj, ZevERuleType::MoWang);
}

void mowangZevUIManager::ZevDoEnable()
{
    OpenBossScene(Text(Scene), LightmapTime::Day);
    EnableBoss({"MoWangCam", 30, 300, Vector3{1.5f, 1.4f, 3}, Quaternion::Euler(Vector3{355, 347, 0})},
               Weak(*this, &mowangZevUIManager::ZevUpdateValue));
}

void mowangZevUIManager::ZevDoShow3D()
{
    ZevUI3DHelper* helper = OpenBossScene(Text(Scene), LightmapTime::Day);
    // Without a helper there is no scene to load the boss into, so the model is skipped.
    if (!helper)
        return;
    helper->Load3DAniModel(Text(bossName), 1, Text(""), Text(""), Text("stand"), Vector3{0, 0, 15}, Vector3{0, 180, 0},
                           Vector3{2, 2, 2});
}

// Handlers are registered under text names, so renaming a method leaves its string unchanged.
// OnCloseBtnZevClick is not declared in this class and comes from a base.
ZEV_REGISTER_TYPE(mowangZevUIManager)
    .Base<BossWindowBase>()
    .Handler("OnFightZevClick", &mowangZevUIManager::OnFightZevClick)
    .Handler("OnAttackZevClick", &mowangZevUIManager::OnAttackZevClick)
    .Handler("OnLifeZevClick", &mowangZevUIManager::OnLifeZevClick)
    .Handler("OnRankZevClick", &mowangZevUIManager::OnRankZevClick)
    .Handler("OnRewardZevClick", &mowangZevUIManager::OnRewardZevClick)
    .Handler("OnRuleZevClick", &mowangZevUIManager::OnRuleZevClick)
    .Handler("OnCloseBtnZevClick", &mowangZevUIManager::OnCloseBtnZevClick);
} // namespace zev
