/*
 * Runs the end of a battle on screen: it loads the panels' templates, shows victory or defeat, and
 * handles the follow-ups. LoadBattleEndValue caches the assets, then OnContentCached switches the
 * panels before the continuation runs; ZevDoShowUI starts the level-up notice and the auto-battle
 * return. The flags showWuJiang and showLevelup tie the routines together: the first holds
 * ShowLevelUp back, and either one suppresses the guide. The routines are static and take a
 * handle, because the screen can be destroyed while they wait, so the handle is checked before it
 * is used again.
 */
#include "battle/view/end/battle_end_manager.h"

#include "api/facade.h"
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/stage/battle_camera.h"
#include "battle/view/end/battle_end_hooks.h"
#include "battle/view/end/zev_battleend_lose_window.h"
#include "boot/zev_battle_loading.h"
#include "core/anim/my_tween.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/parse.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/sdk_report_hooks.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zev
{
namespace
{
void PlayResultMusic(const char* name)
{
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg(name, false, 2, 1);
}

Text Loc(const char* key)
{
    Localization* loc = Localization::instance();
    return loc ? loc->GetString(Text(key), {}) : Text(key);
}
} // namespace

// The panels are found by position: entry 0 of the first ObjectListContainer is the victory panel,
// entry 0 of the third the root of the defeat panel. Reordering the containers on the object would
// swap or lose them; short lists leave the handles empty.
void BattleEndManager::ZevInitOther()
{
    hideTopWindow = true;
    std::vector<ObjectListContainer*> containers = gameObject().GetComponents<ObjectListContainer>();
    if (!containers.empty() && !containers[0]->pars.empty())
        winWindow = containers[0]->pars[0];
    if (containers.size() >= 3 && !containers[2]->pars.empty())
        if (GameObject* root = containers[2]->pars[0].Get())
        {
            ZevBattleendLoseWindow* panel = root->GetComponent<ZevBattleendLoseWindow>();
            // The component is added when the root lacks it, and an existing one is reused, so
            // running this twice does not double it.
            if (!panel)
                panel = &root->AddComponent<ZevBattleendLoseWindow>();
            loseWindow = Handle<ZevBattleendLoseWindow>(*panel);
        }
}

void BattleEndManager::ZevDeActive()
{
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(SysMsgDef::Notify_Battle_Recyle);
}

void BattleEndManager::ZevDoAfterChangeWindow()
{
    StartRoutine("ShowNewGuide", ShowNewGuide(Handle<BattleEndManager>(*this)));
}

void BattleEndManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    // A missing answer takes the defeat branch, like a lost battle.
    if (battleEndRespInfo && battleEndRespInfo->isWin)
        StartRoutine("ShowLevelUp", ShowLevelUp(Handle<BattleEndManager>(*this)));
    else if (ZevBattleendLoseWindow* panel = loseWindow.Get())
        panel->ZevDoShowUI();
    StartRoutine("DoHostingFight", DoHostingFight(Handle<BattleEndManager>(*this)));
}

void BattleEndManager::LoadBattleEndValue(const Ref<ZevBattleEndResp>& resp, Action onFinished, Action onLoadEnd)
{
    // ShowLevelUp waits while this is true, so clearing it here lets the notice go ahead.
    showWuJiang = false;
    // A null reply turns into a default one, so the code below and OnContentCached can read it
    // unchecked.
    const Ref<ZevBattleEndResp> answer = resp ? resp : MakeRef<ZevBattleEndResp>();
    std::vector<std::string> assets = {"ui_win_battleend_alwaysattackwujiang"};
    if (answer->isWin)
    {
        PlayResultMusic("music_win");
        for (const char* name :
             {"ui_win_battleend_itemContent", "ui_win_battleend_wujiangContent", "ui_win_battleend_pvewujiangContent"})
            assets.emplace_back(name);
        for (const Ref<BattleDropItem>& item : answer->items)
            if (item)
                SdkReportHooks::logUnlockedAchievementItem(item->name);
    }
    else
    {
        PlayResultMusic("music_failure");
        assets.emplace_back("ui_item_loseWuJiang");
    }
    // Caching can outlast the screen and the lambda holds a raw this, so WhileAlive guards the
    // call. The panels are set first, then onFinished continues the show, then onLoadEnd runs.
    auto cached = WhileAlive(*this,
                             [this, answer, onFinished = std::move(onFinished), onLoadEnd = std::move(onLoadEnd)]
                             {
                                 OnContentCached(answer);
                                 if (onFinished)
                                     onFinished();
                                 if (onLoadEnd)
                                     onLoadEnd();
                             });
    // Without a cache the callback runs right here, so onFinished can fire before this method
    // returns.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), {}, std::move(cached), std::move(assets));
    else
        cached();
}

void BattleEndManager::OnContentCached(const Ref<ZevBattleEndResp>& resp)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (resp->isWin)
    {
        if (ZevBattleendLoseWindow* panel = loseWindow.Get())
            panel->gameObject().SetActive(false);
        ZevShowObject(winWindow);
        if (facade)
            facade->CountHostedWin();
        return;
    }
    // A defeat stops the auto-battle series just when its condition was selected; otherwise
    // DoHostingFight may carry on after the loss.
    if (facade && facade->PlayerFields().InHostingFight && facade->PlayerFields().FightConditionSelected)
        facade->StopHosting();
    ZevHideObject(winWindow);
    if (ZevBattleendLoseWindow* panel = loseWindow.Get())
    {
        panel->gameObject().SetActive(true);
        panel->ZevBindValue(hurtRecords, TwoLine());
    }
}

void BattleEndManager::OnSureZevClick(const Variant& sender)
{
    ZevReturnBack(sender.AsHandle<GameObject>(), 3, nullptr);
}

void BattleEndManager::OnToStrongZevClick(const Variant& sender)
{
    ZevChangeWindow(sender.AsHandle<GameObject>(), Text("ui_win_Strengthen"), Pars::New(), true, nullptr);
}

// The order is a contract: BattleEndLuaUI reads the record at index 0 and the damage records at
// index 2. The list is wrapped in exactly the type that HurtRecordsOf asks for first.
UIManager::Pars BattleEndManager::EndPars(std::shared_ptr<BattleEndInfo> record, int32_t duration,
                                          const List<Ref<ZevHurtRecord>>& records)
{
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(std::move(record)));
    pars.Add(Variant(duration));
    pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevHurtRecord>>>(records)));
    return pars;
}

List<Ref<ZevHurtRecord>> BattleEndManager::HurtRecordsOf(const Variant& par)
{
    const auto shared = par.AsShared<List<Ref<ZevHurtRecord>>>();
    if (shared && !shared->IsNull())
        return *shared;
    // The battle screens hand the records over as a plain list of shared records.
    auto records = List<Ref<ZevHurtRecord>>::New();
    for (const Variant& item : par.AsList())
        if (auto record = item.AsShared<ZevHurtRecord>())
            records.Add(std::move(record));
    return records;
}

void BattleEndManager::OnHurtInfoBtnZevClick(const Variant& sender)
{
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevHurtRecord>>>(hurtRecords)));
    ZevShowWindow(sender.AsHandle<GameObject>(), Text("ui_win_hurtinfo"), pars, true, nullptr);
}

void BattleEndManager::OnLevelupZevClick(const Variant&)
{
    ChangeToWuJiangDetail(1);
}
void BattleEndManager::OnStarupZevClick(const Variant&)
{
    ChangeToWuJiangDetail(2);
}
void BattleEndManager::OnWeaponupZevClick(const Variant&)
{
    ChangeToWuJiangDetail(3);
}
void BattleEndManager::OnEquipupZevClick(const Variant&)
{
    ChangeToWuJiangDetail(4);
}
void BattleEndManager::OnSkillupZevClick(const Variant&)
{
    ChangeToWuJiangDetail(5);
}
void BattleEndManager::OnfightsoulZevClick(const Variant&)
{
    ChangeToWuJiangDetail(6);
}

void BattleEndManager::ChangeToWuJiangDetail(int32_t link)
{
    // Captures link but not this, because the screen may be gone once the other window is open.
    auto opened = [link]
    {
        if (link == 2)
            return;
        UIController* controller = UIController::instance();
        // The hook checks the window's type: a dropped change leaves another window current.
        if (UIManager* current = controller ? controller->uiManager.Get() : nullptr)
            BattleEndHooks::openDetailPage(*current, link);
    };
    ZevChangeWindow(Handle<GameObject>(gameObject()), Text("ui_win_wujiangdetail"), Pars::New(), true,
                    std::move(opened));
}

Ref<ZevBattleEndResp> BattleEndManager::GetBattleEndResp(bool isWin, const List<Text>& wuJiangNames)
{
    auto resp = MakeRef<ZevBattleEndResp>();
    resp->isWin = isWin;
    ZevHttpWrapper* facade = kit::Facade();
    // With no facade or a null list the answer still carries the result, just without general
    // lines.
    if (!facade || wuJiangNames.IsNull())
        return resp;
    for (const Text& name : wuJiangNames)
    {
        if (name.IsNullOrEmpty())
            continue;
        const Ref<WuJiangBase> owned = ZevGetWuJiang(*facade, name);
        if (!owned)
            continue;
        auto line = MakeRef<ZevBattleEndWuJiang>();
        line->name = name;
        line->star = owned->star;
        line->breakLevel = owned->breakLevel;
        line->isAwake = owned->isAwake;
        line->oldLevel = owned->level;
        line->newLevel = owned->level;
        resp->wuJiangs.Add(line);
    }
    return resp;
}

Routine BattleEndManager::AddCount(Handle<ui::Label> label, int64_t finalCount)
{
    const float start = Time::realTime();
    int64_t from = 0;
    if (const ui::Label* shown = label.Get())
        if (!TryParseInt64(Text(shown->text()), from))
            from = 0; // nothing countable shown: count from zero
    while (Time::realTime() - start < CountSec)
    {
        const float t = std::clamp((Time::realTime() - start) / CountSec, 0.0f, 1.0f);
        // The max keeps the label from running backwards: from 100 to 40, halfway gives 70 but 100
        // stays shown until the end, when 40 is written. From 0 to 5000, halfway gives 2500.
        const float value =
            std::max(static_cast<float>(from) + (static_cast<float>(finalCount) - from) * t, static_cast<float>(from));
        if (ui::Label* shown = label.Get())
            shown->SetText(std::to_string(static_cast<int64_t>(value)));
        co_await NextFrame();
    }
    // Written from the integer, because float steps lose digits above 16777216 and the last frame
    // can stop short of t = 1.
    if (ui::Label* shown = label.Get())
        shown->SetText(std::to_string(finalCount));
}

Routine BattleEndManager::ShowLevelUp(Handle<BattleEndManager> self)
{
    while (self && self->showWuJiang)
        co_await NextFrame();
    if (!self)
        co_return;
    // Going from level 3 to 4 starts the notice, 4 to 4 does not.
    if (const Ref<ZevBattleEndResp>& resp = self->battleEndRespInfo;
        resp && resp->playerOldLevel < resp->playerNewLevel)
    {
        // Set before the delay, so that ShowNewGuide and ShowHint hold back during the 2 s as
        // well.
        self->showLevelup = true;
        self->StartRoutine("NotifyPlayerLevelUp", NotifyPlayerLevelUp(self));
    }
    co_await NextFrame();
}

Routine BattleEndManager::NotifyPlayerLevelUp(Handle<BattleEndManager> self)
{
    co_await WaitSeconds(LevelUpDelaySec);
    BattleEndManager* screen = self.Get();
    if (!screen || !screen->enabled())
        co_return;
    // Cleared before the broadcast, so a listener that asks ShowHint gets the up-to-date state.
    screen->showLevelup = false;
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_Player_LevelUp);
}

Routine BattleEndManager::ShowNewGuide(Handle<BattleEndManager> self)
{
    // The extra frame gives ShowLevelUp a chance to set showLevelup before it is read below.
    co_await NextFrame();
    // The qualified call runs the base step itself; a plain virtual call would land in the
    // override, which starts this routine again, and so on each frame.
    if (BattleEndManager* screen = self.Get(); screen && !screen->showWuJiang && !screen->showLevelup)
        screen->UIManager::ZevDoAfterChangeWindow();
}

Routine BattleEndManager::DoHostingFight(Handle<BattleEndManager> self)
{
    const ZevHttpWrapper* facade = kit::Facade();
    if (!facade || !facade->PlayerFields().InHostingFight)
        co_return;
    co_await WaitSeconds(HostingDelaySec);
    // The call is virtual, so a subclass that overrides OnSureZevClick decides how the series goes
    // on.
    if (BattleEndManager* screen = self.Get())
        screen->OnSureZevClick(Variant(Handle<GameObject>(screen->gameObject())));
}

bool BattleEndManager::ShowHint(const Variant&) const
{
    return !showWuJiang && !showLevelup;
}

Vector3 BattleEndManager::Lerp(Vector3 from, Vector3 to, float time, int32_t tweenType)
{
    using LocalUtils::Animations::MyTween;
    const auto type = static_cast<MyTween::TweenType>(tweenType);
    return {MyTween::Tween(type, from.x, to.x, time), MyTween::Tween(type, from.y, to.y, time),
            MyTween::Tween(type, from.z, to.z, time)};
}

void BattleEndManager::ReFightThroughLoading(Action start)
{
    const Ref<ZevBattleEndResp> resp = battleEndRespInfo;
    if (!resp)
        return;
    // Power comes before the remaining fights, so with both short the player gets the power offer
    // and no warning.
    if (!BattleEndHooks::checkPower(resp->needPower))
        return; // the top bar offered to buy power
    if (resp->leaveCount == 0)
    {
        ZevShowWarning(Text(""), Loc("warning_not_enough_leaveCount"), Loc("sure"), nullptr, false);
        return;
    }
    ZevBattleLoading* loading = ZevBattleLoading::instance();
    if (!loading)
    {
        start();
        return;
    }
    // The second function runs in place of start when this screen has died; it captures nothing
    // and looks the loading screen up anew.
    loading->ZevResetShow(WhileAliveOr(*this, std::move(start),
                                       []
                                       {
                                           if (ZevBattleLoading* shown = ZevBattleLoading::instance())
                                               shown->ZevHide();
                                       }));
}

// A pointer to a virtual member still dispatches by the object's type, so subclass overrides of
// OnSureZevClick and OnToStrongZevClick are what these two handlers call.
ZEV_REGISTER_TYPE(BattleEndManager)
    .Base<UIManager>()
    .Handler("OnSureZevClick", &BattleEndManager::OnSureZevClick)
    .Handler("OnToStrongZevClick", &BattleEndManager::OnToStrongZevClick)
    .Handler("OnHurtInfoBtnZevClick", &BattleEndManager::OnHurtInfoBtnZevClick)
    .Handler("OnLevelupZevClick", &BattleEndManager::OnLevelupZevClick)
    .Handler("OnStarupZevClick", &BattleEndManager::OnStarupZevClick)
    .Handler("OnWeaponupZevClick", &BattleEndManager::OnWeaponupZevClick)
    .Handler("OnEquipupZevClick", &BattleEndManager::OnEquipupZevClick)
    .Handler("OnSkillupZevClick", &BattleEndManager::OnSkillupZevClick)
    .Handler("OnfightsoulZevClick", &BattleEndManager::OnfightsoulZevClick);
} // namespace zev
