/*
 * Runs the arena's main window. InitValue fetches the arena record and then the ladder,
 * ZevLoadValue draws the record, and the click handlers check it before they open another window
 * or send a request. The record in pvpInfo is shared by reference with the detail windows, so they
 * see the same counts and cooldown. While enabled, the window listens for two messages whose order
 * matters: the announced opponent is stored first, and the loaded level then uses it to replace
 * this window by the battle. Callbacks that touch the window are tied to its lifetime, because
 * answers can arrive after it has closed.
 */
#include "modes/pvp/arena/pvp_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/zev_battle_loading.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/fail.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/state/arena_caches.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/skills/wise_skill_rules.h"
#include "modes/mode_kit.h"
#include "modes/pvp/arena/zev_pvp_ladder_rank_list.h"
#include "modes/pvp/arena/zev_pvp_wu_jiang_item.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/pvp_window_kit.h"
#include "modes/pvp/zev_pvp_bottom_view.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/ranking.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/ui_controller.h"

#include <cstdio>
#include <functional>

namespace zev
{
namespace
{

using kit::Facade;
using pvp::Gold;
using pvp::MainBoss;

// Without known limits the result is 0, so no purchase count lies below it and the buy button is
// drawn disabled.
int32_t VipPvpLimit()
{
    const Ref<ZevBuyCount> limits = pvp::VipLimits();
    return limits ? limits->pvpCount : 0;
}

// Without an SDK helper nothing is hidden.
bool RechargeHidden()
{
    const GenSDKHelper* sdk = GenSDKHelper::instance();
    return sdk && sdk->HideSubmit();
}

/// A purchase's answer: a success shows the new counts, in the window if it is still there, and on the top bar.
std::function<void(bool)> Reloader(pvpZevUIManager& window)
{
    // Only the redraw depends on the window being alive, which is what makes the captured
    // reference usable. The top bar is refreshed after a successful purchase even when the window
    // has gone.
    return [shown = WhileAlive(window, [&window] { window.ZevLoadValue(window.pvpInfo); })](bool success)
    {
        if (!success)
            return;
        shown();
        pvp::UpdateTopBar();
    };
}
} // namespace

// Cuts off partial seconds and treats negative times as zero. 61000 gives 61 seconds and "01:01",
// 3661000 gives "1:01:01", and 999 gives "00:00".
std::string pvpZevUIManager::CooldownText(int64_t milliseconds)
{
    const int64_t seconds = milliseconds > 0 ? milliseconds / 1000 : 0;
    // Even the largest 64-bit input fits: it comes to 2562047788015 hours, and
    // "2562047788015:12:55" has 19 characters.
    char text[32];
    // Hours appear only from 3600 seconds on and are not padded; 3599 seconds still read "59:59".
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    return text;
}

// Computes the strength shown for the arena formation: the generals' sum times the coefficient of
// the formation's skills, or 0 when there is no formation.
int64_t pvpZevUIManager::ArenaFight()
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevFormation> formation = facade ? PVPBattleFormation(*facade) : nullptr;
    if (!formation)
        return 0;
    const double sum = static_cast<double>(ZevGetFormationFight(*facade, formation));
    // The cast drops the fraction. A sum of 1001 with a coefficient of 1.05 makes 1051.05 and
    // shows as 1051.
    return static_cast<int64_t>(sum * WiseSkillRules::GetWiseskillDataFightAddCoefficient(formation->wiseSkillDatas));
}

// Resolves the window's parts mostly by their position in the template's lists, so reordering the
// labels or objects there means changing the indices here.
void pvpZevUIManager::ZevInitOther()
{
    WiseSkillDisplayZevUIManager::ZevInitOther();
    resetTopWindow = true;
    const GameObject& root = gameObject();
    rank = pvp::LabelAt(root, 0);
    unRank = pvp::LabelAt(root, 1);
    fight = pvp::LabelAt(root, 2);
    leaveCount = pvp::LabelAt(root, 3);
    totalCount = pvp::LabelAt(root, 4);
    LeaveTimeLabel = pvp::LabelAt(root, 5);
    leaveCountLayout = pvp::ObjectAt(root, 4);
    // The first button buys attempts and the second opens the opponents. A missing entry leaves
    // its handle unset.
    if (auto* buttons = root.GetComponent<UIButtonContainer>())
    {
        if (!buttons->buttons.empty() && buttons->buttons[0])
            buyBtn = Handle<GameObject>(buttons->buttons[0]->gameObject());
        if (buttons->buttons.size() > 1 && buttons->buttons[1])
            opponentBtn = Handle<GameObject>(buttons->buttons[1]->gameObject());
    }
    rankList = pvp::Ensure<ZevPVPLadderRankList>(pvp::ObjectAt(root, 5));
    // Cell i takes object 6 + i, directly after the ladder's object 5, so an object inserted
    // before them would shift all the cells.
    for (size_t i = 0; i < wuJiangs.size(); ++i)
        wuJiangs[i] = pvp::Ensure<ZevPVPWuJiangItem>(pvp::ObjectAt(root, 6 + i));
    // The store button is looked up by its path in the hierarchy and not by index, so moving or
    // renaming a node on that path loses it.
    if (Transform* store = root.transform().Find("window/window/right/store"))
        duihuanBtn = Handle<GameObject>(store->gameObject());
    if (ZevPVPLadderRankList* list = rankList.Get())
        list->SetOnDetailZevClick(Weak(*this, &pvpZevUIManager::OnRankItemDetailZevClick));
}

// Passes onFinished on to InitValue, so the opening is reported as finished only once the arena
// record has arrived and been drawn.
void pvpZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    if (RechargeHidden())
        SetActive(duihuanBtn, false);
    InitValue(std::move(onFinished));
}

// A reload asks the server again, but here nobody waits for the end.
void pvpZevUIManager::ZevAfterReloadValue()
{
    InitValue(nullptr);
}

// Loads in two steps, the arena record and then the ladder. The ladder is requested from within
// the first answer, so it never arrives before the record is in place.
void pvpZevUIManager::InitValue(Action onFinished)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevGetPVPInfo(*facade,
                  WhileAlive(*this,
                             [this, onFinished](const Ref<ZevPVPInfo>& info)
                             {
                                 // The facade is looked up again because this runs when the answer
                                 // arrives, not when the request was made.
                                 ZevHttpWrapper* f = Facade();
                                 ZEV_FAIL_NULL(f);
                                 pvpInfo = info;
                                 // A formation without a boss takes the main one. This is written
                                 // into the shared record itself, so everyone who holds the record
                                 // sees it.
                                 if (info && info->formation && info->formation->bossID.IsNullOrEmpty())
                                     info->formation->bossID = MainBoss();
                                 ZevLoadValue(pvpInfo);
                                 // Called before the ladder is requested, so the window's opening
                                 // does not wait for the ranking.
                                 if (onFinished)
                                     onFinished();
                                 ZevInitPVPLadder(
                                     *f, 10,
                                     WhileAlive(*this,
                                                [this](const Ref<ZevPVPLadderResp>& ladder)
                                                {
                                                    initInfo = ladder;
                                                    // The rows are built only after their template has
                                                    // been cached. The closure reads initInfo when it
                                                    // runs, so it draws the ladder stored last.
                                                    auto loaded =
                                                        WhileAlive(*this, [this] { ZevLoadRankList(initInfo); });
                                                    if (ObjectCache* cache = ObjectCache::instance())
                                                        cache->CacheAssets(false, Group, nullptr, std::move(loaded),
                                                                           {"ui_item_pvpladderrank"});
                                                    else
                                                        loaded();
                                                }),
                                     nullptr);
                             }),
                  nullptr);
}

// Draws the record without asking the server, so it can be repeated after purchases, formation
// changes and top bar updates. A null record leaves the display as it was.
void pvpZevUIManager::ZevLoadValue(const Ref<ZevPVPInfo>& info)
{
    if (!info)
        return;
    const List<Ref<ZevWiseSkillData>> skills =
        info->formation ? info->formation->wiseSkillDatas : List<Ref<ZevWiseSkillData>>::New();
    ZevInitWiseSkillData(skills, List<Ref<ZevWiseSkillData>>::New(), Vector3{0, -100, 0});
    BindBossItemSprite(MainBoss());
    // Ranks start at 1, and anything lower means unranked. Exactly one of the two labels is shown.
    const bool ranked = info->rank >= 1;
    SetActive(unRank, !ranked);
    SetActive(rank, ranked);
    if (ranked)
        SetText(rank, std::to_string(info->rank));
    // The strength comes from the formation held by the facade and not from the record passed in.
    ZevUpdateFight();
    SetText(totalCount, std::to_string(info->totalCount));
    // The buy and opponent buttons exclude each other: with no attempts left only buying is
    // offered. A negative count is shown as 0 too.
    if (info->leaveCount < 1)
    {
        SetText(leaveCount, "0");
        SetActive(buyBtn, true);
        SetActive(opponentBtn, false);
        // Drawn disabled at the VIP limit, yet still clickable: the click leads to the VIP prompt.
        ZevButtonHelper::ZevSetButtonEnabledOrange(buyBtn.Get(), info->buyCount < VipPvpLimit(), true);
    }
    else
    {
        SetText(leaveCount, std::to_string(info->leaveCount));
        SetActive(buyBtn, false);
        SetActive(opponentBtn, true);
        ZevButtonHelper::ZevSetButtonEnabledOrange(opponentBtn.Get(), true, false);
    }
    const ZevHttpWrapper* facade = Facade();
    // A missing formation or list becomes an empty one, which clears the cells below.
    const List<Text> names =
        info->formation && info->formation->wuJiangs ? info->formation->wuJiangs : List<Text>::New();
    for (size_t i = 0; i < wuJiangs.size(); ++i)
    {
        ZevPVPWuJiangItem* cell = wuJiangs[i].Get();
        if (!cell)
            continue;
        // A cell stays without a general when its index lies past the list, its name is empty or
        // the general is not found. With two names, cells 0 and 1 are looked up and the ones after
        // them are cleared.
        const Ref<WuJiangBase> general =
            facade && i < names.Count() && !names[i].IsNullOrEmpty() ? ZevGetWuJiang(*facade, names[i]) : nullptr;
        // The empty values are bound on purpose: without them a cell would keep showing the
        // general of an earlier formation.
        if (general)
            cell->ZevBindValue(general->name, general->star, general->level, general->breakLevel);
        else
            cell->ZevBindValue(Text(""), 0, 0, -1);
    }
}

// Form without parameters, as needed by the callbacks of the top bar and the purchase check.
void pvpZevUIManager::ZevUpdateValue()
{
    ZevLoadValue(pvpInfo);
}

// Also given to the formation window as its update action, so that the figure here can follow
// changes made there.
void pvpZevUIManager::ZevUpdateFight()
{
    SetText(fight, std::to_string(ArenaFight()));
}

void pvpZevUIManager::ZevLoadRankList(const Ref<ZevPVPLadderResp>& info)
{
    ZevPVPLadderRankList* list = rankList.Get();
    if (!list)
        return;
    // A missing answer is passed on as an empty list, so the ladder is updated in that case too.
    list->UpdateList(info && info->first20 ? info->first20 : List<Ref<ZevRankPlayerInfo>>::New(), 0, false);
    list->Reposition();
}

// Shows the remaining cooldown once a second. It only reads nextFightTime and does not lower it.
// When the time is used up or there is no record, it clears the label and ends; ZevDoEnable starts
// it again.
Routine pvpZevUIManager::ShowTime(Handle<pvpZevUIManager> self)
{
    while (self)
    {
        // Read afresh on each pass, since an answer from the server replaces pvpInfo as a whole.
        const Ref<ZevPVPInfo> info = self->pvpInfo;
        if (!info || info->nextFightTime <= 0)
        {
            SetText(self->LeaveTimeLabel, "");
            co_return;
        }
        SetText(self->LeaveTimeLabel,
                kit::LocFormat("pvpnextfighttime", {FormatArg(CooldownText(info->nextFightTime))}));
        // The window may be destroyed during the wait, so the loop tests its handle before
        // touching it again.
        co_await WaitSeconds(1.0f);
    }
}

void pvpZevUIManager::Subscribe(bool on)
{
    auto* bus = MsgCenter::instance();
    if (!bus)
        return;
    // Both directions build their actions from the same object and methods, so that what is
    // unsubscribed corresponds to what was subscribed.
    const MsgAction opp(*this, &pvpZevUIManager::ZevSetOppInfo);
    const MsgAction loaded(*this, &pvpZevUIManager::ZevLevelLoaded);
    if (on)
    {
        bus->Subscribe(Notify_PVPBattle, opp);
        bus->Subscribe(MsgDef::Notify_LevelLoaded, loaded);
    }
    else
    {
        bus->Unsubscribe(Notify_PVPBattle, opp);
        bus->Unsubscribe(MsgDef::Notify_LevelLoaded, loaded);
    }
}

void pvpZevUIManager::ZevDoEnable()
{
    GameObject& root = gameObject();
    ZevPVPBottomView::ZevShow(&WindowFrame(root), EPVPType::PVP);
    // Opening a detail window switches this root off, so it has to be switched on again on the way
    // back.
    if (!root.activeSelf())
        root.SetActive(true);
    Subscribe(true);
    ZevDoShow3D();
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(Weak(*this, &pvpZevUIManager::ZevUpdateValue));
    // Stopping first keeps a repeated enable from leaving two countdowns running.
    StopRoutine("ShowTime");
    StartRoutine("ShowTime", ShowTime(Handle<pvpZevUIManager>(*this)));
}

// Ends only the message subscriptions. The top bar callback and the countdown, also set in
// ZevDoEnable, are ended in ZevDeActive.
void pvpZevUIManager::ZevDoDisable()
{
    Subscribe(false);
}

void pvpZevUIManager::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    ZevDoShow3D();
}

void pvpZevUIManager::ZevDoShow3D()
{
    if (ZevMainSceneLoader* scene = ZevMainSceneLoader::instance())
        scene->ShowScene(true);
}

void pvpZevUIManager::ZevDeActive()
{
    WiseSkillDisplayZevUIManager::ZevDeActive();
    // Takes back the callback set in ZevDoEnable, so the top bar no longer updates this window.
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(nullptr);
    StopRoutine("ShowTime");
}

// Receives the opponent that StartFight broadcasts ahead of the launcher and keeps it for
// ZevLevelLoaded.
void pvpZevUIManager::ZevSetOppInfo(const Variant& obj)
{
    oppInfo = obj.AsShared<ZevPlayerBaseInfo>();
}

// Turns the arena window into the battle window. The payload is a list whose first value is passed
// on unchanged and whose optional second value is an action that starts the battle; other kinds of
// message and empty lists are ignored.
void pvpZevUIManager::ZevLevelLoaded(const Variant& obj)
{
    if (obj.kind() != Variant::Kind::List)
        return;
    const VariantList& payload = obj.AsList();
    if (payload.empty())
        return;
    const auto start = payload.size() > 1 ? payload[1].AsShared<std::function<void()>>() : nullptr;
    Pars pars = Pars::New();
    pars.Add(payload[0]);
    // The battle window reads its parameters by position, so an unknown opponent is sent as empty
    // strings and not left out.
    pars.Add(Variant(oppInfo ? oppInfo->playerID.str() : std::string()));
    pars.Add(Variant(oppInfo ? oppInfo->playerName.str() : std::string()));
    pars.Add(Variant(oppInfo ? oppInfo->headTexture.str() : std::string()));
    ZevTransTo(Handle<GameObject>(gameObject()), Text("ui_win_pvpbattle"), pars, true,
               [start]
               {
                   // The start action runs before the loading screen is hidden, so the cover is
                   // still up while the battle is set going. The closure holds only that action,
                   // since this window is being replaced.
                   if (start && *start)
                       (*start)();
                   if (ZevBattleLoading* loading = ZevBattleLoading::instance())
                       loading->ZevHide();
               });
}

// Opens a window over the arena and then switches the arena's root off; ZevDoEnable switches it on
// again.
void pvpZevUIManager::ShowDetail(const char* windowName, const Pars& pars)
{
    UIController* controller = UIController::instance();
    if (!controller)
        return;
    controller->ShowWindowWithOthersHide(Handle<GameObject>(gameObject()), Text(windowName), pars, true,
                                         WhileAlive(*this, [this] { gameObject().SetActive(false); }));
}

// Checks in order that the formation has a general, that the cooldown is over and, if it is not,
// that the gold suffices to end it.
void pvpZevUIManager::OnOpponentZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!pvpInfo)
        return;
    const Ref<ZevFormation> formation = PVPBattleFormation(*facade);
    bool anyGeneral = false;
    // The list may hold empty slots, so its length says nothing: a formation of two empty names is
    // still refused with the toast.
    if (formation && formation->wuJiangs)
        for (const Text& name : *formation->wuJiangs)
            anyGeneral = anyGeneral || !name.IsNullOrEmpty();
    if (!anyGeneral)
    {
        kit::Toast("pvpcheckformation");
        return;
    }
    if (pvpInfo->nextFightTime <= 0)
    {
        // The opponent window expects the arena record at index 1, so the unused first slot must
        // be filled.
        Pars pars = Pars::New();
        pars.Add(Variant());
        pars.Add(Variant::Shared(pvpInfo));
        ZevShowWindowWithOthersHide(Handle<GameObject>(gameObject()), Text("ui_win_pvpdetail"), pars, true,
                                    WhileAlive(*this, [this] { gameObject().SetActive(false); }));
        return;
    }
    const int32_t price = pvpInfo->resetCDMoney;
    // When gold is short, a hidden recharge leads to a plain warning, and otherwise the window
    // kit's own prompt names the price.
    if (Gold() < price)
    {
        if (RechargeHidden())
            ZevShowWarning(kit::Loc("BuyTitle"),
                           kit::LocFormat("store_buy_error_notEnough", kit::Loc("store_type_yuanbao")),
                           kit::Loc("sure"), nullptr, false);
        else
            pvp::ShowGoldShort(*this, kit::LocFormat("PVPResetMoneyNotEnough", {FormatArg(price)}));
        return;
    }
    // A successful purchase only redraws the window. The opponents open with the next click, which
    // then finds the cooldown over.
    pvp::ConfirmPurchase(*this, kit::Loc("PVPBuyCDHint"), price, Text("ResetPVPCD"), &ZevPVPResetCD, Reloader(*this));
}

void pvpZevUIManager::OnBuyZevClick(const Variant&)
{
    if (!pvpInfo)
        return;
    const auto refresh = Weak(*this, &pvpZevUIManager::ZevUpdateValue);
    const ZevHttpWrapper* facade = Facade();
    // The purchase count is checked before the gold, so a player at the limit is told about that
    // first. The check gets the refresh action to update this window.
    if (!facade || !ZevCheckStatusHelper::Passes(
                       ZevCheckStatusHelper::ZevCheckPVPBuyCount(facade->State(), pvpInfo->buyCount, refresh)))
        return;
    const int32_t price = pvpInfo->buyMoney;
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance(); top && !top->CheckGold(price))
        return;
    const int32_t limit = VipPvpLimit();
    // The hint names the purchases left and the limit: with a limit of 5 and 2 bought it gets 3
    // and 5.
    pvp::ConfirmPurchase(*this, kit::LocFormat("PVPBuyHint", {FormatArg(limit - pvpInfo->buyCount), FormatArg(limit)}),
                         price, Text("BuyPVPCount"), &ZevBuyPvpCount, Reloader(*this));
}

void pvpZevUIManager::OnChangeFormationZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // The formation window reads these by position, so the two empty values keep the update action
    // at index 5.
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(PVPBattleFormation(*facade)));
    pars.Add(Variant::Shared(std::make_shared<pveformationZevUIManager::FightAction>(
        WhileAlive(*this, [this](const VariantList& obj) { ZevChangeFormation(Variant(obj)); }))));
    pars.Add(Variant(kit::Loc("sure")));
    pars.Add(Variant());
    pars.Add(Variant());
    pars.Add(Variant::Shared(
        std::make_shared<pveformationZevUIManager::UpdateAction>(Weak(*this, &pvpZevUIManager::ZevUpdateFight))));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pveformation"), pars, true, nullptr);
}

// Takes the formation window's choice, closes that window and then saves the formation on the
// server.
void pvpZevUIManager::ZevChangeFormation(const Variant& obj)
{
    if (obj.kind() != Variant::Kind::List)
        return;
    const VariantList& chosen = obj.AsList();
    // Accepts a list of variants as well as a shared text list, and returns an empty list when the
    // entry is missing. An entry that is not a string becomes an empty text, so the slots after it
    // keep their positions.
    const auto texts = [&chosen](size_t i)
    {
        List<Text> out = List<Text>::New();
        if (i < chosen.size() && chosen[i].kind() == Variant::Kind::List)
            for (const Variant& v : chosen[i].AsList())
                out.Add(Text(v.kind() == Variant::Kind::String ? v.AsString() : std::string()));
        else if (i < chosen.size())
            if (const auto list = chosen[i].AsShared<List<Text>>())
                out = *list;
        return out;
    };
    const List<Text> generals = texts(0);
    const List<Text> skills = texts(1);
    // The formation window on top is the one that steps back.
    UIManager* top = CurrentUIWindow();
    // The request goes out only after the step back. The texts are copied into the closure because
    // obj is just a reference, and the redraw is skipped if the arena window has gone by then.
    ZevReturnBack(Handle<GameObject>(top ? top->gameObject() : gameObject()), 1,
                  [generals, skills, shown = WhileAlive(*this, [this] { ZevLoadValue(pvpInfo); })]
                  {
                      ZevHttpWrapper* facade = Facade();
                      ZEV_FAIL_NULL(facade);
                      ZevPVPChangeFormation(*facade, generals, skills, shown, nullptr);
                  });
}

void pvpZevUIManager::OnFightRecordZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // The shower gets OnPVPRecordZevClick as its action, so a chosen record comes back to this
    // window.
    ZevInitPVPFightRecord(*facade, 20,
                          pvp::FightRecordShower(*this, Weak(*this, &pvpZevUIManager::OnPVPRecordZevClick)), nullptr);
}

void pvpZevUIManager::OnPVPRecordZevClick(const Ref<ZevFightRecord>& record)
{
    if (!record || !record->oppInfo)
        return;
    // A record whose opponent already has generals is shown at once. Otherwise they are fetched
    // first and written into the record, so a later click on it can take the short way.
    if (!record->oppInfo->wuJiangs.IsNullOrEmpty())
    {
        ZevShowRecord(record);
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // The record is completed even when the window has closed in the meantime; only showing it
    // depends on the window.
    ZevRankPlayerDetail(*facade, 1, record->oppInfo->playerID,
                        WhileAliveOr(
                            *this,
                            [this, record](const Ref<ZevRankPlayerDetailResp>& detail)
                            {
                                record->oppInfo->UpdatePlayerInfo(detail);
                                ZevShowRecord(record);
                            },
                            [record](const Ref<ZevRankPlayerDetailResp>& detail)
                            { record->oppInfo->UpdatePlayerInfo(detail); }),
                        nullptr);
}

void pvpZevUIManager::ZevShowRecord(const Ref<ZevFightRecord>& record)
{
    if (!record)
        return;
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(record->oppInfo));
    // The revenge window is left for one case, a lost defence not yet avenged, where all three
    // flags are false. Any flag that is set leads to the plain player detail.
    if (record->win || record->myChanllenge || record->revenged)
    {
        ShowDetail("ui_win_playerdetail", pars);
        return;
    }
    // Only the revenge window needs the arena record, for its count check and cooldown.
    pars.Add(Variant::Shared(pvpInfo));
    ShowDetail("ui_win_pvphostilitydetail", pars);
}

void pvpZevUIManager::OnRankItemDetailZevClick(const Ref<ZevRankPlayerInfo>& player)
{
    // Rows without a player record are ignored, since the detail window is built from it.
    if (!player || !player->playerBaseInfo)
        return;
    pvp::ShowRankPlayerDetail(*this, player->playerBaseInfo, 1);
}

void pvpZevUIManager::OnRewardZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    Pars pars = Pars::New();
    // The reward data is fetched from the facade on each click and passed as the window's only
    // parameter.
    pars.Add(Variant::Shared(ZevGetPVPReward(*facade)));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_rankreward"), pars, true, nullptr);
}

void pvpZevUIManager::OnstoreZevClick(const Variant&)
{
    Pars pars = Pars::New();
    pars.Add(Variant(std::string("jjc")));
    ZevChangeWindow(Handle<GameObject>(gameObject()), Text("ui_win_store"), pars, false, nullptr);
}

void pvpZevUIManager::onCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The strings are the names the handlers are registered under, including the small first letter of
// onCloseBtnZevClick, so keep them when renaming a method.
ZEV_REGISTER_TYPE(pvpZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnOpponentZevClick", &pvpZevUIManager::OnOpponentZevClick)
    .Handler("OnBuyZevClick", &pvpZevUIManager::OnBuyZevClick)
    .Handler("OnChangeFormationZevClick", &pvpZevUIManager::OnChangeFormationZevClick)
    .Handler("OnFightRecordZevClick", &pvpZevUIManager::OnFightRecordZevClick)
    .Handler("OnRewardZevClick", &pvpZevUIManager::OnRewardZevClick)
    .Handler("OnstoreZevClick", &pvpZevUIManager::OnstoreZevClick)
    .Handler("onCloseBtnZevClick", &pvpZevUIManager::onCloseBtnZevClick);
} // namespace zev
