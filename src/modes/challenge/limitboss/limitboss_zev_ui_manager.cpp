/*
 * Runs the limited boss window from its opening to the start of the battle. Opening takes the
 * facade's held record first, because its boss name picks the scene to cache, then shows the held
 * values and asks for fresh ones. LoadValue draws the record and leaves the button's state in
 * CanFight, which a one-second routine compares with the record's countdowns. A fight click passes
 * the time and attempt checks and opens a formation window; the chosen team comes back through
 * OnFormationFight, and StartFightClick turns it into the launcher's request.
 */
#include "modes/challenge/limitboss/limitboss_zev_ui_manager.h"

#include "api/modes/boss_modes_api.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/routine.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/mode_tables.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/mode_kit.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/tower.h"
#include "resources/zev_asset_helper.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <memory>

namespace zev
{
using namespace challenge;

void limitbossZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    const GameObject& root = gameObject();
    // Widgets are bound by their index in the root's containers, so the order in the prefab and
    // the numbers here must change together.
    leaveCount = At(root, &UILabelContainer::labels, 0);
    totalCount = At(root, &UILabelContainer::labels, 1);
    battleTime = At(root, &UILabelContainer::labels, 2);
    fightLabel = At(root, &UILabelContainer::labels, 3);
    fightBtn = At(root, &UIButtonContainer::buttons, 0);
    rankBtn = At(root, &UIButtonContainer::buttons, 1);
    fightBtnIcon = At(root, &UISpriteContainer::sprites, 0);
}

// Without a record the name is empty, and the scene, light and camera lookups below are then made
// with that empty name.
Text limitbossZevUIManager::BossName() const
{
    return myResp ? myResp->bossName : Text("");
}

Text limitbossZevUIManager::SceneName() const
{
    return ZevLimitBossTbl::getScene(BossName());
}

LightmapTime limitbossZevUIManager::LightTime() const
{
    return ZevLimitBossTbl::getLightMap(BossName());
}

// A limit of 5 still takes the ordinary window and 6 the larger one. The 0 passed when there is no
// record also takes the ordinary one.
const char* limitbossZevUIManager::FormationWindow(int32_t maxWuJiangCount)
{
    return maxWuJiangCount > 5 ? "ui_win_limitbossformation" : "ui_win_pveformation";
}

void limitbossZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    // Has to come before SceneName and LightTime, which read the boss name from myResp. Without a
    // facade, myResp stays as it was.
    if (const ZevHttpWrapper* facade = Facade())
        myResp = ZevGetLimitBossResp(*facade);
    std::vector<std::string> assets;
    ZevAssetHelper::ZevAddScene(assets, SceneName(), LightTime());
    CacheThenOpen(*this, std::move(assets), std::move(onFinished), &limitbossZevUIManager::OpenCached);
}

void limitbossZevUIManager::OpenCached(Action onFinished)
{
    // The held values are drawn before any request goes out, so the window is filled while the
    // reply is still on its way.
    LoadValue();
    LoadBossScene(SceneName());
    StartRoutine("LimitBossTime", LimitBossTime(Handle<limitbossZevUIManager>(*this)));
    if (StillAliveAfter(*this, onFinished)) // the finish may have closed it
        ZevReloadValue();
}

void limitbossZevUIManager::ZevReloadValue()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // The reply's argument is ignored because myResp is the held record that replies update in
    // place; redrawing is enough. WhileAlive keeps a late reply from reaching a window that has
    // gone.
    ZevLoadLimitBossResp(*facade, WhileAlive(*this, [this](const Ref<ZevLimitBossResp>&) { LoadValue(); }), nullptr);
}

// A missing record counts as not possible. One attempt left is enough, zero is not.
bool limitbossZevUIManager::FightPossible() const
{
    return myResp && myResp->ZevTimesUp() && myResp->leaveCount >= 1;
}

void limitbossZevUIManager::LoadValue()
{
    if (!myResp)
        return;
    const ZevLimitBossResp& r = *myResp;
    std::string slots;
    const Text format = kit::Loc("mowangtime");
    // Each slot adds a line with its own line break, such as "12:00~13:00\n"; null slots are
    // skipped, and an empty list clears the label.
    for (const Ref<ZevLimitBossTime>& slot : r.times)
        if (slot)
            slots += Format(format, {FormatArg(slot->startTimeStr), FormatArg(slot->endTimeStr)}) + "\n";
    SetText(battleTime, slots);
    SetText(leaveCount, std::to_string(r.leaveCount));
    SetText(totalCount, std::to_string(r.totalCount));
    // One answer drives the button, its sprite and the caption colour, and is then kept in
    // CanFight, so that field tells what the button currently shows.
    const bool on = FightPossible();
    ZevButtonHelper::ZevSetButtonEnabledOrangeExt(fightBtn.Get(), on, false);
    if (ui::Sprite* icon = fightBtnIcon.Get())
        icon->spriteName = on ? "ui_com_anniu4" : "ui_com_anniu2";
    if (ui::Label* caption = fightLabel.Get())
        caption->color = on ? ui::Color{85.0f / 255, 43.0f / 255, 11.0f / 255, 1}
                            : ui::Color{177.0f / 255, 169.0f / 255, 168.0f / 255, 1};
    CanFight = on;
}

// Takes a handle, not a plain pointer, because the window can go away during the wait; the handle
// is tested again after each wait before it is used.
Routine limitbossZevUIManager::LimitBossTime(Handle<limitbossZevUIManager> self)
{
    while (self)
    {
        co_await WaitSeconds(1.0f);
        if (!self)
            co_return;
        // Redraws only when the answer differs from what the button shows, for example when a
        // slot's countdown reaches 0. No request is made here.
        if (self->FightPossible() != self->CanFight)
            self->LoadValue();
    }
}

bool limitbossZevUIManager::InTheBattleTime()
{
    if (myResp && myResp->ZevTimesUp())
        return true;
    // With no record the toast is still given, its two times taken from this empty record. It is a
    // named local because r refers to it.
    const ZevLimitBossResp empty;
    const ZevLimitBossResp& r = myResp ? *myResp : empty;
    kit::ToastText(Text(Format(kit::Loc("mowangbattletime"), {FormatArg(r.startTimeStr), FormatArg(r.endTimeStr)})));
    return false;
}

bool limitbossZevUIManager::CheckLeaveCount()
{
    // Redraws first, so that the label and button agree with the count about to be judged. A
    // missing record is judged as 0 attempts.
    LoadValue();
    return ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckLeaveCount(myResp ? myResp->leaveCount : 0));
}

void limitbossZevUIManager::OnFightZevClick(const Variant&)
{
    // The time comes first and stops the chain, so a closed boss with no attempts gives only the
    // time toast.
    if (!InTheBattleTime() || !CheckLeaveCount())
        return;
    // The action is shared because it travels inside a Variant to the formation window, which
    // calls it later; Weak ties it to this window's life.
    auto fight =
        std::make_shared<pveformationZevUIManager::FightAction>(Weak(*this, &limitbossZevUIManager::OnFormationFight));
    // The pars go by position: formation, fight action, caption, and a condition left empty here.
    // The record's formation is passed as the same object; without a record a new empty one takes
    // its place.
    ZevShowWindow(Handle<GameObject>(gameObject()), Text(FormationWindow(myResp ? myResp->maxWuJiangCount : 0)),
                  Pars{Variant::Shared(myResp ? myResp->formation : MakeRef<ZevFormation>()), Variant::Shared(fight),
                       Variant(kit::Loc("fight")), Variant()},
                  true, nullptr);
}

void limitbossZevUIManager::OnFormationFight(const VariantList& obj)
{
    // An empty payload is checked as an empty team, so it is refused with a toast like a team of
    // blank names, and the fight goes no further.
    if (!ZevCheckStatusHelper::Passes(
            ZevCheckStatusHelper::ZevCheckFormationWuJiang(TextsOf(obj.empty() ? Variant() : obj[0]))))
        return;
    ReturnToFight(obj);
}

void limitbossZevUIManager::StartFightClick(const Variant& payload)
{
    // A payload that is not a list becomes an empty one, which leads to a request without generals
    // or skills.
    DoStartFightClick(payload.kind() == Variant::Kind::List ? payload.AsList() : VariantList());
}

void limitbossZevUIManager::DoStartFightClick(const VariantList& obj)
{
    auto start = MakeRef<ZevStartLimitBossReq>();
    // Both parts are optional: {{wujiang_b, wujiang_c}, {ws_2}} gives two generals and one skill,
    // while a list of one leaves the skills untouched.
    if (!obj.empty())
        start->wuJiangs = TextsOf(obj[0]);
    if (obj.size() > 1)
        start->wiseskillIds = TextsOf(obj[1]);
    LaunchBattle(Variant::Shared(start));
}

void limitbossZevUIManager::OnRankZevClick(const Variant&)
{
    ShowRank(&ZevGetLimitBossRank, RankCount, RankType);
}

void limitbossZevUIManager::OnRuleZevClick(const Variant&)
{
    ShowModeRule(*this, ruleObj, ZevERuleType::LimitBoss);
}

void limitbossZevUIManager::ZevDoEnable()
{
    const Text boss = BossName();
    OpenBossScene(SceneName(), LightTime());
    // The last argument lets the boss view call UpdateValue, which redraws from the held record.
    EnableBoss({CamName, ZevLimitBossTbl::getFOV(boss), 300, ZevLimitBossTbl::getCamPos(boss),
                ZevLimitBossTbl::getCamRotation(boss)},
               Weak(*this, &limitbossZevUIManager::UpdateValue));
}

void limitbossZevUIManager::ZevDoShow3D()
{
    // Opening the scene also hands back the helper that loads the model; without one there is
    // nowhere to put the boss, so the method stops.
    ZevUI3DHelper* helper = OpenBossScene(SceneName(), LightTime());
    if (!helper)
        return;
    const Text boss = BossName();
    helper->Load3DAniModel(boss, 1, Text(""), Text(""), Text("stand"), ZevLimitBossTbl::getPos(boss),
                           ZevLimitBossTbl::getRotation(boss), ZevLimitBossTbl::getSize(boss));
}

// Handlers are registered under text names, so renaming a method means looking after its string
// too. OnCloseBtnZevClick is inherited from the base window.
ZEV_REGISTER_TYPE(limitbossZevUIManager)
    .Base<BossWindowBase>()
    .Handler("OnFightZevClick", &limitbossZevUIManager::OnFightZevClick)
    .Handler("OnRankZevClick", &limitbossZevUIManager::OnRankZevClick)
    .Handler("OnRuleZevClick", &limitbossZevUIManager::OnRuleZevClick)
    .Handler("OnCloseBtnZevClick", &limitbossZevUIManager::OnCloseBtnZevClick);
} // namespace zev
