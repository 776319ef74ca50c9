/*
 * Runs the xianren mode window: a boss scene with attempt counts, a fight button and a panel of
 * stages. Opening goes from ZevDoInitShow, which takes the record and caches assets, to
 * OpenCached, which draws, starts the button routine and asks for the record again. The labels,
 * stage rows, fight button and checks all read the shared myResp. A stage click passes that record
 * to the detail window with a callback for redrawing, and a fight message is unpacked into a
 * request for the battle launcher.
 */
#include "modes/challenge/xianren_zev_ui_manager.h"

#include "api/modes/boss_modes_api.h"
#include "api/modes/stage_modes_api.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/zev_recommend_wu_jiang_view.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "modes/mode_kit.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/sys_info.h"
#include "resources/quality_manager.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_rule_dialog_view.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_event.h"

#include <memory>

namespace zev
{
using namespace challenge;

void xianrenZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    // Every lookup below goes by position in the root's containers, so the template's order and
    // these indices must change together.
    const GameObject& root = gameObject();
    leaveCount = At(root, &UILabelContainer::labels, 0);
    totalCount = At(root, &UILabelContainer::labels, 1);
    battleTime = At(root, &UILabelContainer::labels, 2);
    fightBtn = At(root, &UIButtonContainer::buttons, 0);
    rankBtn = At(root, &UIButtonContainer::buttons, 1);
    guanqiaPanel = At(root, &ObjectListContainer::pars, 0);
    activityObj = At(root, &ObjectListContainer::pars, 1);
    recommendWuJiangView = Ensure<ZevRecommendWuJiangView>(At(root, &ObjectListContainer::pars, 2));
    xiaoguanList = Ensure<XianRenXiaoGuanList>(At(root, &ObjectListContainer::pars, 3));
    activeFx = At(root, &UI3DFxContainer::ui3dFx, 0);
    leftFx = At(root, &UI3DFxContainer::ui3dFx, 1);
    rightFx = At(root, &UI3DFxContainer::ui3dFx, 2);
    if (XianRenXiaoGuanList* list = xiaoguanList.Get())
    {
        list->SetOnBtnZevClick(Weak(*this, &xianrenZevUIManager::ClickXiaoGuan));
    }
}

void xianrenZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    if (ZevHttpWrapper* facade = Facade())
        ZevInitXianRenResp(
            *facade, [this](const Ref<XianRenResp>& resp) { myResp = resp; }, nullptr);
    std::vector<std::string> assets{"ui_win_rule", "ui_item_xianren"};
    ZevAddAsset(assets, ResTableFullNameWrapper::GetSceneFullName(Text(Scene)));
    lightMaps = List<Text>::New();
    // Without lightmaps lightMaps stays an empty list, not a null one, and ZevDoShow3D passes it
    // on as it is.
    if (!QualityManager::NoLightmap())
        for (const char* lm : {"lm_night_scene_dlzd_lm2_1", "lm_night_scene_dlzd_lm2_2"})
        {
            ZevAddAsset(assets, Text(lm));
            lightMaps.Add(Text(lm));
        }
    CacheThenOpen(*this, std::move(assets), std::move(onFinished), &xianrenZevUIManager::OpenCached);
}

void xianrenZevUIManager::OpenCached(Action onFinished)
{
    // myResp can still be empty here: XiaoGuans then gives an empty list and LoadValue returns
    // early.
    BindXiaoGuan();
    SetActive(guanqiaPanel, false);
    LoadValue();
    if (ZevRecommendWuJiangView* view = recommendWuJiangView.Get())
        view->ZevBindValue(Text("xianren"));
    LoadBossScene(Text(Scene));
    StartRoutine("XianRenTime", XianRenTime(Handle<xianrenZevUIManager>(*this)));
    ReloadValue();
    // Comes last because it consumes onFinished, so the opening is reported complete from here.
    ShowModeFrame(ZevERuleDialogType::XianRen, ZevEHuoDongType::XianRen, std::move(onFinished));
}

void xianrenZevUIManager::ReloadValue()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // The record handed to the callback is ignored, as LoadValue draws from myResp. WhileAlive
    // guards the captured this against a reply that comes after the window has gone.
    ZevLoadXianRenResp(*facade, WhileAlive(*this, [this](const Ref<XianRenResp>&) { LoadValue(); }), nullptr);
}

void xianrenZevUIManager::ZevAfterReloadValue()
{
    ReloadValue();
}

void xianrenZevUIManager::LoadValue()
{
    // An inactive window or a missing record leaves the labels with their old text until the next
    // load.
    if (!gameObject().activeInHierarchy() || !myResp)
        return;
    const ZevHttpWrapper* facade = Facade();
    SetActive(activityObj, facade && facade->ZevShowXianRenActivity());
    SetText(battleTime,
            Format(kit::Loc("xianrentime"), {FormatArg(myResp->startTimeStr), FormatArg(myResp->endTimeStr)}));
    SetText(leaveCount, std::to_string(myResp->leaveCount));
    SetText(totalCount, std::to_string(myResp->totalCount));
}

List<XianRenXiaoGuan> xianrenZevUIManager::XiaoGuans() const
{
    auto stages = List<XianRenXiaoGuan>::New();
    if (!myResp || !myResp->unlockLevels)
        return stages;
    const int32_t count = static_cast<int32_t>(myResp->unlockLevels.Count());
    // A stage's id is its position in unlockLevels, and unlockLevelId is the last one open: with 2
    // and five levels, stages 0 to 2 are open and 3 and 4 locked. The level limit stays out of
    // isLocked, so the row can tell the two causes apart.
    for (int32_t i = 0; i < count; ++i)
        stages.Add(XianRenXiaoGuan{i, myResp->unlockLevelId < i, GetUnlockLevel(i)});
    return stages;
}

void xianrenZevUIManager::BindXiaoGuan()
{
    if (XianRenXiaoGuanList* list = xiaoguanList.Get())
    {
        list->UpdateList(XiaoGuans(), 0, false);
        list->Reposition();
    }
}

// A missing or empty list, or an index outside it, falls back to the mode's general unlock level,
// and to 0 when there is no system info either.
int32_t xianrenZevUIManager::GetUnlockLevel(int32_t index) const
{
    if (myResp && !myResp->unlockLevels.IsNullOrEmpty() && index >= 0 &&
        index < static_cast<int32_t>(myResp->unlockLevels.Count()))
        return myResp->unlockLevels[static_cast<size_t>(index)];
    const ZevHttpWrapper* facade = Facade();
    return facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->unlockXianRenLevel : 0;
}

// timesup is true while the fight window is open, so this needs both an open window and at least
// one attempt.
bool xianrenZevUIManager::CanFight() const
{
    return myResp && myResp->timesup && myResp->leaveCount > 0;
}

void xianrenZevUIManager::ApplyFightButton()
{
    if (ui::Button* button = fightBtn.Get())
        ZevButtonHelper::ZevSetButtonEnabledOrange(&button->gameObject(), CanFight(), false);
}

// Tests its handle before each pass, so the loop ends by itself once the window is gone. The
// button can lag a change in the record by about a second.
Routine xianrenZevUIManager::XianRenTime(Handle<xianrenZevUIManager> self)
{
    while (self)
    {
        self->ApplyFightButton();
        co_await WaitSeconds(1.0f);
    }
}

bool xianrenZevUIManager::ShowHint(const Variant&)
{
    return NoRuleDialogShown(gameObject());
}

bool xianrenZevUIManager::CheckLeaveCount()
{
    // A missing record is checked as zero attempts.
    return ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckLeaveCount(myResp ? myResp->leaveCount : 0));
}

// A false answer has already raised the toast with the start and end times, so callers need no
// message of their own. Without a record both times are blank.
bool xianrenZevUIManager::InTheBattleTime()
{
    if (myResp && myResp->timesup)
        return true;
    kit::ToastText(Text(Format(kit::Loc("xianrenbattletime"), {FormatArg(myResp ? myResp->startTimeStr : Text("")),
                                                               FormatArg(myResp ? myResp->endTimeStr : Text(""))})));
    return false;
}

void xianrenZevUIManager::OnFightZevClick(const Variant&)
{
    SetActive(guanqiaPanel, true);
    Play(leftFx);
    Play(rightFx);
    // Bound again on each opening of the panel, so progress or levels gained since the window
    // opened show up.
    BindXiaoGuan();
}

void xianrenZevUIManager::OnGuanqiaCloseZevClick(const Variant&)
{
    SetActive(guanqiaPanel, false);
}

void xianrenZevUIManager::OnGuanqiaStretchZevClick(const Variant&)
{
    SetActive(guanqiaPanel, false);
}

void xianrenZevUIManager::ClickXiaoGuan(const XianRenXiaoGuan& stage)
{
    // The lock is taken from the clicked stage, but the level limit is looked up again in the
    // record. A refused click leaves currentXiaoGuanId as it was.
    if (stage.isLocked || PlayerLevel() < GetUnlockLevel(stage.xiaoguanId))
        return;
    currentXiaoGuanId = stage.xiaoguanId;
    BindXiaoGuan();
    // Copied into shared storage because the detail window needs the stage after this call, when
    // the reference may no longer be valid.
    auto chosen = std::make_shared<XianRenXiaoGuan>(stage);
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_xianrenxiaoguandetail"),
                  Pars{Variant::Shared(myResp), Variant::Shared(chosen),
                       ActionPar(Weak(*this, &xianrenZevUIManager::UpdateValue))},
                  true, nullptr);
}

void xianrenZevUIManager::OnRankZevClick(const Variant&)
{
    ShowRank(&ZevGetXianRenRank, RankCount, RankType);
}

void xianrenZevUIManager::OnRewardZevClick(const Variant&)
{
    ShowRankRewards(&ZevGetXianRenReward);
}

void xianrenZevUIManager::OnRuleZevClick(const Variant&)
{
    ShowModeRule(*this, ruleObj, ZevERuleType::XianRen);
}

void xianrenZevUIManager::StartFightClick(const Variant& payload)
{
    DoStartFightClick(payload);
}

// Each position in the payload is optional: a short list, or a payload that is no list, leaves
// those fields at their defaults, and the launch goes ahead all the same.
void xianrenZevUIManager::DoStartFightClick(const Variant& payload)
{
    auto start = MakeRef<StartXianRenReq>();
    if (payload.kind() == Variant::Kind::List)
    {
        const VariantList& values = payload.AsList();
        if (!values.empty())
            start->wuJiangs = TextsOf(values[0]);
        // Only the two integer kinds are read; a value of another kind leaves levelId at its
        // default.
        if (values.size() > 1 && (values[1].kind() == Variant::Kind::Int || values[1].kind() == Variant::Kind::Int64))
            start->levelId = values[1].AsInt();
        if (values.size() > 2)
            start->wiseSkillIds = TextsOf(values[2]);
    }
    start->bossID = BattleBossId();
    LaunchBattle(Variant::Shared(start));
}

void xianrenZevUIManager::ZevDoEnable()
{
    EnableBoss({"XianRenCam", 30, 600, Vector3{0.8f, 1.7f, 1.85f}, Quaternion::Euler(Vector3{357, 347, 0})},
               Weak(*this, &xianrenZevUIManager::UpdateValue));
}

void xianrenZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    Play(activeFx);
}

void xianrenZevUIManager::ZevDoShow3D()
{
    ZevUI3DHelper* helper = OpenBossScene(Text(Scene), lightMaps);
    // Without the helper there is nothing to load the boss model with, so it is left out.
    if (!helper)
        return;
    const Text weapon = ResTableFullNameWrapper::GetItem(Text("startAni"), Text(bossName), Text("weapon"));
    helper->Load3DAniModel(Text(bossName), 0, weapon, Text(""), Text("stand"), Vector3{0, 0, 12.5f}, Vector3{0, 180, 0},
                           Vector3{2.5f, 2.5f, 2.5f},
                           [](GameObject* model)
                           {
                               // Runs once the model has been loaded, so the helper is fetched
                               // anew and checked instead of being captured; a null model gets no
                               // effects.
                               if (ZevUI3DHelper* h = ZevUI3DHelper::instance(); h && model)
                                   h->LoadWuJiangFx(model, Text(bossName), 5, Text(""));
                           });
}

// Handlers are found by their text names, so a renamed method must keep its string or have the
// users of that name changed too. ShowHint is wrapped to turn its bool into a Variant and to
// supply an empty Variant when no argument is given.
ZEV_REGISTER_TYPE(xianrenZevUIManager)
    .Base<BossWindowBase>()
    .Handler("OnFightZevClick", &xianrenZevUIManager::OnFightZevClick)
    .Handler("OnGuanqiaCloseZevClick", &xianrenZevUIManager::OnGuanqiaCloseZevClick)
    .Handler("OnGuanqiaStretchZevClick", &xianrenZevUIManager::OnGuanqiaStretchZevClick)
    .Handler("OnRankZevClick", &xianrenZevUIManager::OnRankZevClick)
    .Handler("OnRewardZevClick", &xianrenZevUIManager::OnRewardZevClick)
    .Handler("OnRuleZevClick", &xianrenZevUIManager::OnRuleZevClick)
    .Handler("OnAttackZevClick", &xianrenZevUIManager::OnAttackZevClick)
    .Handler("OnLifeZevClick", &xianrenZevUIManager::OnLifeZevClick)
    .Handler("OnCloseBtnZevClick", &xianrenZevUIManager::OnCloseBtnZevClick)
    .Handler("ShowHint", std::function<Variant(xianrenZevUIManager&, std::span<const Variant>)>(
                             [](xianrenZevUIManager& w, std::span<const Variant> args)
                             { return Variant(w.ShowHint(args.empty() ? Variant() : args[0])); }));
} // namespace zev
