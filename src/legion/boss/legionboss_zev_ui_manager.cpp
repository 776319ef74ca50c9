/*
 * Runs the window where a legion's members choose a boss, summon it and set out to fight it. The
 * list of bosses comes in with the opening parameters. Choosing an entry makes it current, loads
 * its 3D model, draws what is known and asks the server for fresh values, which are copied into
 * the same entry and drawn again. List and window therefore share one record per boss. While the
 * window is enabled one routine takes real seconds off the waiting times, and another shows the
 * time left and frees the summon button at the end.
 */
#include "legion/boss/legionboss_zev_ui_manager.h"

#include "api/social/legion_api.h"
#include "battle/view/end/zev_hurt_rank_list.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/cached_open.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/quaternion.h"
#include "engine/base/weak.h"
#include "engine/render/camera.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "gamedata/tables/social_tables.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "legion/boss/legion_boss_row.h"
#include "legion/legion_common.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/legion_war.h"
#include "resources/zev_asset_helper.h"
#include "ui/popups/zev_received_item_prop.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
using LegionBossWindow = legionbossZevUIManager;
using namespace legion;

namespace
{
// Turns channels of 0 to 255 into the 0 to 1 the engine's colours use, fully opaque.
ui::Color Rgb(int32_t r, int32_t g, int32_t b)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1};
}
} // namespace

// Gives the life as a percentage with two decimals: 400 of 800 is 0.5 and reads "50.00".
Text LegionBossWindow::LifeText(int64_t leaveLife, int64_t totalLife)
{
    // Has to come before the test for full life, or 0 of 0 would count as equal and read "100"; it
    // also keeps the division below away from zero.
    if (totalLife == 0)
        return Text(Format("{0:F}", {FormatArg(0.0)}));
    // The inputs are whole numbers, so a difference this small means the two are equal.
    if (std::abs(static_cast<double>(leaveLife) - static_cast<double>(totalLife)) < 0.0001)
        return Text("100");
    const float ratio = static_cast<float>(leaveLife) / static_cast<float>(totalLife);
    return Text(Format("{0:F}", {FormatArg(ratio * 100.0f)}));
}

// The share that fills the bar, for example 200 / 800 = 0.25. It is not limited here, so life
// above the total would give more than 1.
float LegionBossWindow::LifeFill(int64_t leaveLife, int64_t totalLife)
{
    return totalLife == 0 ? 0.0f : static_cast<float>(leaveLife) / static_cast<float>(totalLife);
}

// Splits a waiting time into hours and minutes. 3'723'000 ms is 3723 s, which makes 1 hour and,
// from the remaining 123 s, 2 minutes; leftover seconds are dropped.
std::array<Text, 2> LegionBossWindow::FreeTimeParts(int64_t leaveTimeMs)
{
    const int64_t seconds = leaveTimeMs / 1000;
    return {Text(mainZevUIManager::ZevCompleteZero(seconds / 3600)),
            Text(mainZevUIManager::ZevCompleteZero(seconds % 3600 / 60))};
}

// Sets whether a button can be pressed and how it looks. forceEnabled touches the collider alone,
// so a button can look disabled and still take a press; sprite and label colours follow enable.
void LegionBossWindow::ZevSetButtonEnabled(GameObject* button, bool enable, const Text& enableSprite,
                                           const Text& disableSprite, bool forceEnabled)
{
    if (!button)
        return;
    if (auto* collider = button->GetComponentInChildren<ui::BoxCollider>(true))
        collider->SetEnabled(enable || forceEnabled);
    if (auto* sprite = button->GetComponentInChildren<ui::Sprite>(true))
        sprite->spriteName = (enable ? enableSprite : disableSprite).str();
    if (auto* label = button->GetComponentInChildren<ui::Label>(true))
    {
        label->color = enable ? Rgb(253, 252, 206) : Rgb(177, 169, 168);
        label->effectColor = enable ? Rgb(171, 83, 11) : Rgb(118, 71, 60);
    }
}

// Binds the widgets by their position in the template's object, label and sprite lists. The
// numbers must follow the template's order: moving an entry there shifts every later one here.
void LegionBossWindow::ZevInitOther()
{
    hideTopWindow = true;
    const GameObject& root = gameObject();
    rankList = Ensure<ZevHurtRankList>(ObjectAt(root, 0));
    bossList = Ensure<ZevLegionBossList>(ObjectAt(root, 1));
    rankObj = ObjectAt(root, 2);
    activeObj = ObjectAt(root, 3);
    fightObj = ObjectAt(root, 4);
    // The reward cells take the objects from 5 up to the life panel at 9, so the four cells sit at
    // 5 to 8.
    for (size_t i = 0; i < rewardObjs.size(); ++i)
    {
        rewardObjs[i] = ObjectAt(root, 5 + i);
        rewards[i] = Ensure<ZevRewardItemProp>(rewardObjs[i]);
    }
    lifeObj = ObjectAt(root, 9);
    activeBtn = ObjectAt(root, 10);
    timeObj = ObjectAt(root, 11);
    fightBtn = ObjectAt(root, 12);
    nextActiveTime = LabelAt(root, 0);
    leaveCount = LabelAt(root, 1);
    totalCount = LabelAt(root, 2);
    myRank = LabelAt(root, 3);
    myHurt = LabelAt(root, 4);
    life = LabelAt(root, 5);
    title = LabelAt(root, 6);
    progress = SpriteAt(root, 0);
    // Held weakly, so the list's callback does not keep the window alive.
    if (ZevLegionBossList* list = bossList.Get())
        list->SetOnDetailZevClick(Weak(*this, &LegionBossWindow::OnBossZevClick));
}

// Reads the answer, the legion and the member by position; a parameter left out becomes null.
void LegionBossWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars ? pars.Count() : 0;
    legionBoss = count > 0 ? pars[0].AsShared<ZevLegionBoss>() : nullptr;
    legionInfo = count > 1 ? pars[1].AsShared<ZevLegionInfo>() : nullptr;
    selfInfo = count > 2 ? pars[2].AsShared<ZevSelfInfo>() : nullptr;
    // The later code reads the boss list through this record, so a missing answer is replaced by
    // an empty one.
    if (!legionBoss)
        legionBoss = MakeRef<ZevLegionBoss>();
    // An answer without bosses opens on nothing to show rather than on a missing entry.
    currentBoss = legionBoss->bosses && legionBoss->bosses.Count() > 0 ? legionBoss->bosses[0] : nullptr;
    std::vector<std::string> assets;
    ZevAddAsset(assets, Text("ui_item_hurtrank"));
    ZevAddAsset(assets, Text("ui_item_legionboss"));
    ZevAssetHelper::ZevAddScene(assets, Text(SceneName), LightmapTime::Day);
    // The row templates and the scene are cached first; ShowBosses runs after that, as it fills
    // the list and loads the scene.
    kit::CacheThenBind(*this, std::move(assets), &LegionBossWindow::ShowBosses, std::move(onFinished));
}

void LegionBossWindow::ShowBosses()
{
    // The flag keeps the scene from being loaded a second time by the same window.
    if (!sceneLoaded)
    {
        sceneLoaded = true;
        if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
            helper->Load3DSence(Text(SceneName));
    }
    if (ZevLegionBossList* list = bossList.Get())
    {
        // The rows have to exist before one of them can be checked. Checking the current boss
        // leads to OnBossZevClick, which draws the window and sends the reload.
        list->UpdateList(legionBoss->bosses, 0, false);
        if (currentBoss)
            list->SetZevCheckedValue(currentBoss);
    }
    // With no boss nothing gets checked, so the panels have to be hidden by a direct call.
    if (!currentBoss)
        ZevLoadValue();
}

// Draws the current boss in one of three states: none, not summoned, or summoned. It runs before a
// reload and again after the reply, so it sets each panel on or off itself and does not rely on
// what was shown before.
void LegionBossWindow::ZevLoadValue()
{
    if (!currentBoss)
    {
        for (const Handle<GameObject>& panel : {rankObj, activeObj, fightObj, lifeObj})
            SetActive(panel, false);
        for (const Handle<GameObject>& cell : rewardObjs)
            SetActive(cell, false);
        return;
    }
    const ZevLegionBossItem& boss = *currentBoss;
    const size_t rewardCount = boss.rewards ? boss.rewards.Count() : 0;
    // Goes by the cells and not by the rewards: spare cells are hidden and rewards beyond the last
    // cell are not drawn.
    for (size_t i = 0; i < rewardObjs.size(); ++i)
    {
        const bool shown = i < rewardCount;
        SetActive(rewardObjs[i], shown);
        if (shown)
            if (ZevRewardItemProp* cell = rewards[i].Get())
                cell->BindValue(boss.rewards[i], false);
    }
    SetText(title, ZevLegionBossTbl::getTitle(RowOf(currentBoss)).str());
    if (!boss.isActive)
    {
        SetActive(activeObj, true);
        for (const Handle<GameObject>& panel : {fightObj, rankObj, lifeObj})
            SetActive(panel, false);
        ZevBindActiveObj();
        // The countdown text is needed only while there is time left; the button itself has just
        // been set by ZevBindActiveObj.
        if (boss.leaveTime > 0)
            StartRoutine("ShowFreeTime", ShowFreeTime(Handle<LegionBossWindow>(*this)));
        return;
    }
    SetActive(activeObj, false);
    for (const Handle<GameObject>& panel : {fightObj, rankObj, lifeObj})
        SetActive(panel, true);
    if (ZevHurtRankList* list = rankList.Get())
    {
        list->UpdateList(boss.players, 0, false);
        list->Reposition();
    }
    SetText(myRank, boss.myRank < 1 ? kit::Loc("unladder") : std::to_string(boss.myRank));
    SetText(myHurt, std::to_string(boss.myHurt));
    if (ui::Sprite* bar = progress.Get())
        bar->SetFillAmount(LifeFill(boss.leaveLife, boss.totalLife));
    SetText(life, kit::LocFormat("legionboss_life", {LifeText(boss.leaveLife, boss.totalLife).str()}));
    SetText(leaveCount, std::to_string(boss.leaveCount));
    SetText(totalCount, std::to_string(boss.totalCount));
    // Passes false for forceEnabled, so without attacks left the button is truly dead and not
    // merely grey.
    ZevSetButtonEnabled(fightBtn.Get(), boss.leaveCount > 0, Text("ui_zd_btn01"), Text("ui_zd_btn02"), false);
}

// Chief and sub-chief count as leaders; without a member record nobody does.
bool LegionBossWindow::IsLeader() const
{
    return selfInfo &&
           (selfInfo->memberType == ZevMemberType::DUTY_CHIEF || selfInfo->memberType == ZevMemberType::DUTY_SUBCHIEF);
}

// Sets the summon button for a boss that has not been summoned. The waiting time is tested first,
// because it blocks leaders and members alike.
void LegionBossWindow::ZevBindActiveObj()
{
    if (!currentBoss)
        return;
    if (currentBoss->leaveTime > 0)
    {
        ZevSetButtonEnabled(activeBtn.Get(), false, Text("ui_zd_btn01"), Text("ui_zd_btn02"), false);
        SetActive(timeObj, true);
        return;
    }
    // Every member may press it: an ordinary member is told why nothing happens.
    ZevSetButtonEnabled(activeBtn.Get(), IsLeader(), Text("ui_zd_btn01"), Text("ui_zd_btn02"), true);
    SetActive(timeObj, false);
}

// Shows the time left but does not lower it; that is the work of TickActiveTime. It holds a handle
// and tests it after each wait, since the window may have gone in between.
Routine LegionBossWindow::ShowFreeTime(Handle<legionbossZevUIManager> self)
{
    while (self)
    {
        // The time can drop below zero, so the test is for zero or less. Binding the button again
        // is what frees it and hides the countdown.
        if (!self->currentBoss || self->currentBoss->leaveTime <= 0)
        {
            self->ZevBindActiveObj();
            co_return;
        }
        const std::array<Text, 2> parts = FreeTimeParts(self->currentBoss->leaveTime);
        SetText(self->nextActiveTime, kit::LocFormat("legionboss_activetime", {parts[0].str(), parts[1].str()}));
        co_await WaitRealSeconds(1.0f);
    }
}

// Takes whole seconds off each unsummoned boss that is still waiting, and tells whether any second
// had passed. The clock is a parameter, so the result depends on nothing but the mark and the
// list.
bool LegionBossWindow::TickActiveTime(double now)
{
    const auto elapsed = static_cast<int64_t>(std::floor(now - mark));
    if (elapsed < 1)
        return false;
    if (legionBoss && legionBoss->bosses)
        for (const Ref<ZevLegionBossItem>& boss : legionBoss->bosses)
            if (boss && !boss->isActive && boss->leaveTime > 0)
                boss->leaveTime -= elapsed * 1000;
    // Moves the mark by the seconds used and not to now, so fractions are not lost: from 10.0 to
    // 12.5 two seconds count, the mark becomes 12.0 and the half second goes into the next tick.
    mark += static_cast<double>(elapsed);
    return true;
}

Routine LegionBossWindow::RefreshActiveTime(Handle<legionbossZevUIManager> self)
{
    if (!self)
        co_return;
    // Set anew at each start, so that a mark left from an earlier run is not charged to the
    // bosses.
    self->mark = Time::realTimeAsDouble();
    while (self)
    {
        self->TickActiveTime(Time::realTimeAsDouble());
        co_await NextFrame();
    }
}

// Draws the values already held, then asks for fresh ones, so the window is not blank while the
// answer is under way.
void LegionBossWindow::ZevReloadBoss()
{
    if (!currentBoss)
        return;
    ZevLoadValue();
    auto request = MakeRef<ZevReloadLegionBossItemReq>();
    request->legionId = legionInfo ? legionInfo->id : 0;
    request->bossId = currentBoss->bossId;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevReloadLegionBossItem(*facade, request, Weak(*this, &LegionBossWindow::OnLegionBossItemReply));
}

// The reply goes into the list's own records. currentBoss points at one of them and sees the new
// fields without being replaced.
void LegionBossWindow::OnLegionBossItemReply(const Ref<ZevLegionBossItem>& reply)
{
    if (!reply || !legionBoss)
        return;
    legionBoss->UpdateBossItem(reply);
    ZevLoadValue();
    if (ZevLegionBossList* list = bossList.Get(); list && currentBoss)
        list->ZevUpdateValue(currentBoss);
}

// The current boss is set first, because the model loading and the reload both read it. The old
// model is removed before the new one is asked for, so two never stand in the scene together.
void LegionBossWindow::OnBossZevClick(const Ref<ZevLegionBossItem>& boss)
{
    if (!boss)
        return;
    currentBoss = boss;
    ZevRecycle3DModel();
    ZevLoad3DModel();
    ZevReloadBoss();
}

void LegionBossWindow::OnactivebtnZevClick(const Variant&)
{
    if (!currentBoss)
        return;
    // A member without the duty is answered here, with the text for the status NoAuthority, and no
    // request is sent.
    if (!IsLeader())
    {
        ZevShowWarning(kit::Loc("tip"),
                       kit::Loc(kit::StatusKey("legionboss_summonstatus", ZevSummonStatus::NoAuthority)),
                       kit::Loc("sure"), nullptr, false);
        return;
    }
    auto request = MakeRef<ZevActiveLegionBossReq>();
    request->legionId = legionInfo ? legionInfo->id : 0;
    request->bossId = currentBoss->bossId;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevActiveLegionBoss(*facade, request, Weak(*this, &LegionBossWindow::OnActiveLegionBossReply));
}

void LegionBossWindow::OnActiveLegionBossReply(const Ref<ZevActiveLegionBossResp>& reply)
{
    if (!reply)
        return;
    // Copies into the existing entry, as the list holds the same object; putting the reply in its
    // place would part the two.
    if (reply->legionBossItem && currentBoss)
        currentBoss->CopyFrom(reply->legionBossItem);
    ZevLoadValue();
    const int32_t status = reply->status;
    ZevShowWarning(kit::Loc("tip"), kit::Loc(kit::StatusKey("legionboss_summonstatus", status)), kit::Loc("sure"),
                   WhileAlive(*this,
                              [this, status]
                              {
                                  // With this status the window goes back, but only once the
                                  // warning has been confirmed; any other status leaves it open.
                                  if (status == ZevSummonStatus::NoSuchArmy)
                                      ZevReturnBack(Self(), nullptr);
                              }),
                   false);
}

// Opens the formation window with the boss's saved formation, or an empty one, and a callback that
// receives the chosen generals and skills.
void LegionBossWindow::OnfightbtnZevClick(const Variant&)
{
    if (!currentBoss)
        return;
    auto fight =
        std::make_shared<pveformationZevUIManager::FightAction>(Weak(*this, &LegionBossWindow::OnFormationFight));
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(currentBoss->formation ? currentBoss->formation : MakeRef<ZevFormation>()));
    pars.Add(Variant::Shared(fight));
    pars.Add(Variant(kit::Loc("fight")));
    pars.Add(Variant());
    ZevShowWindow(Self(), Text("ui_win_limitbossformation"), pars, true, nullptr);
}

// Takes the choice made in the formation window. The first element holds the generals; when it is
// missing the check runs on an empty value, and a choice that fails goes no further.
void LegionBossWindow::OnFormationFight(const VariantList& obj)
{
    if (!ZevCheckStatusHelper::Passes(
            ZevCheckStatusHelper::ZevCheckFormationWuJiang(challenge::TextsOf(obj.empty() ? Variant() : obj[0]))))
        return;
    ReturnToFight(obj);
}

void LegionBossWindow::StartFightClick(const Variant& payload)
{
    // A payload that is not a list is treated as an empty one, so AsList is called on lists only.
    DoStartFightClick(payload.kind() == Variant::Kind::List ? payload.AsList() : VariantList());
}

void LegionBossWindow::DoStartFightClick(const VariantList& obj)
{
    if (!currentBoss)
        return;
    auto start = MakeRef<ZevStartLegionBossReq>();
    start->legionId = legionInfo ? legionInfo->id : 0;
    start->bossId = currentBoss->bossId;
    start->level = currentBoss->level;
    // The generals come first and the skills second. Either may be missing, and its list in the
    // request is then left as it was made.
    if (!obj.empty())
        start->wuJiangs = challenge::TextsOf(obj[0]);
    if (obj.size() > 1)
        start->wiseskillIds = challenge::TextsOf(obj[1]);
    // A separate field from bossId above; the names differ only in the case of the last letter.
    start->bossID = challenge::BattleBossId();
    // Opened from the window on top, which need not be this one.
    ZevShowWindowWithOthersHide(TopWindowObject(), Text("ui_win_BattleTemp"),
                                Pars{Variant::Shared(start), Variant(true)}, true, nullptr);
}

// Asks the server nothing: the reward window expects a reply record, so one is put together from
// the ranking rewards and the rank already held.
void LegionBossWindow::OnRewardZevClick(const Variant&)
{
    auto resp = MakeRef<ZevCheckRewardResp>();
    if (legionBoss)
        resp->records = legionBoss->rankRewards;
    resp->myRank = currentBoss ? currentBoss->myRank : 0;
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(resp));
    ZevShowWindow(Self(), Text("ui_win_rankreward"), pars, false, nullptr);
}

void LegionBossWindow::ZevLoad3DModel()
{
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (!helper || !currentBoss)
        return;
    // Keeps the boss this load was made for, so the callback can compare it with the one current
    // when the model arrives.
    const Ref<ZevLegionBossItem> boss = currentBoss;
    helper->Load3DAniModel(boss->bossId, 1, Text(""), Text(""), Text("stand"), Vector3{0, 0, 13}, Vector3{0, 180, 0},
                           ZevLegionBossTbl::getSize(RowOf(boss)),
                           WhileAlive(*this,
                                      [this, boss](GameObject* model)
                                      {
                                          if (!model)
                                              return;
                                          // A model that arrives after another boss was chosen is not this window's.
                                          if (currentBoss != boss)
                                          {
                                              model->world().Destroy(*model);
                                              return;
                                          }
                                          bossObj = Handle<GameObject>(*model);
                                      }));
}

// Destroys the model if it still exists, then clears the handle so nothing refers to the old one.
void LegionBossWindow::ZevRecycle3DModel()
{
    if (GameObject* model = bossObj.Get())
        model->world().Destroy(*model);
    bossObj = {};
}

void LegionBossWindow::ShowCamera(bool on)
{
    if (GameObject* camera = cfwCam.Get())
        camera->SetActive(on);
}

void LegionBossWindow::ZevDoShow3D()
{
    OpenBossScene(Text(SceneName), LightmapTime::Day);
}

void LegionBossWindow::ZevDoEnable()
{
    ZevDoShow3D();
    // A camera is stored only when this call returns one, so an enable that makes none keeps the
    // handle from before. ZevReloadBoss goes along as the callback.
    if (Camera* made = EnableBoss({CamName, 35, 300, Vector3{2.8f, 1.2f, 1.4f}, Quaternion::Euler(355, 335, 0)},
                                  Weak(*this, &LegionBossWindow::ZevReloadBoss)))
        main3DCamera = Handle<Camera>(*made);
    // Stopping first leaves a single counting routine when the window is enabled again.
    StopRoutine("RefreshActiveTime");
    StartRoutine("RefreshActiveTime", RefreshActiveTime(Handle<LegionBossWindow>(*this)));
}

void LegionBossWindow::ZevdoHide()
{
    BossWindowBase::ZevdoHide();
    // Only the handle is dropped here; ZevdoUnhide loads the model of the current boss again.
    bossObj = {};
    ShowCamera(false);
}

void LegionBossWindow::ZevdoUnhide()
{
    BossWindowBase::ZevdoUnhide();
    ZevLoad3DModel();
    ShowCamera(true);
}

void LegionBossWindow::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (ZevLegionBossList* list = bossList.Get())
        list->Reposition();
    // The ranking is laid out again only while its panel is visible, which it is not for an
    // unsummoned boss.
    if (GameObject* panel = rankObj.Get(); panel && panel->activeInHierarchy())
        if (ZevHurtRankList* list = rankList.Get())
            list->Reposition();
}

// Ends the counting routine started in ZevDoEnable and lets go of the camera and the model.
void LegionBossWindow::ZevDeActive()
{
    BossWindowBase::ZevDeActive();
    main3DCamera = {};
    bossObj = {};
    StopRoutine("RefreshActiveTime");
}

// The strings are the names under which the click handlers are registered, so they must stay the
// same as those the template uses.
ZEV_REGISTER_TYPE(legionbossZevUIManager)
    .Base<BossWindowBase>()
    .Handler("OnactivebtnZevClick", &legionbossZevUIManager::OnactivebtnZevClick)
    .Handler("OnfightbtnZevClick", &legionbossZevUIManager::OnfightbtnZevClick)
    .Handler("OnRewardZevClick", &legionbossZevUIManager::OnRewardZevClick)
    .Handler("OnCloseBtnZevClick", &legionbossZevUIManager::OnCloseBtnZevClick);
} // namespace zev
