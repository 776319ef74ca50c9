/*
 * Shows an arena opponent, either one chosen among cards or a single player to fight back, and
 * starts the battle against them. Both windows share one path: the fight button opens the
 * formation window, whose answer reaches FightBack; that raises the loading cover, steps back to
 * the arena window and runs StartFight. The path is open only while pvpInfo has attempts left in
 * leaveCount. The opponent fought is oppInfo, which in the card window is set by a card's
 * selection callback, so a card has to be selected before the fight.
 */
#include "modes/pvp/arena/pvp_detail_windows.h"

#include "api/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "core/msg_center.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/recruit/zev_wiseskill_des_panel_offset.h"
#include "modes/pvp/arena/pvp_zev_ui_manager.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
namespace
{
ZevHttpWrapper* Facade()
{
    return ZevHttpWrapper::instance();
}

// A missing parameter gives an empty list, not a null one. StartFight treats the two differently
// for the skills.
List<Text> TextsAt(const VariantList& obj, size_t i)
{
    List<Text> out = List<Text>::New();
    if (i < obj.size() && obj[i].kind() == Variant::Kind::List)
        for (const Variant& v : obj[i].AsList())
            out.Add(Text(v.kind() == Variant::Kind::String ? v.AsString() : std::string()));
    return out;
}

UIManager* CurrentWindow()
{
    UIController* controller = UIController::instance();
    return controller ? controller->uiManager.Get() : nullptr;
}
} // namespace

// ---- Opponent card ----

void ZevPVPOponentItem::Awake()
{
    // Widgets are found by their position in the template's containers, so the template's order is
    // part of the contract. Label 4 is not used here.
    const GameObject& o = gameObject();
    playerName = pvp::LabelAt(o, 0);
    level = pvp::LabelAt(o, 1);
    rank = pvp::LabelAt(o, 2);
    fight = pvp::LabelAt(o, 3);
    vipLabel = pvp::LabelAt(o, 5);
    checkedObj = pvp::ObjectAt(o, 0);
    onClickWrapper = pvp::At(o, &OnClickContainer::onClickWrappers, 0);
    if (OnClickWrapper* click = onClickWrapper.Get())
        click->onClick = Weak(*this, &ZevPVPOponentItem::OnDetail);
}

void ZevPVPOponentItem::BindValue(const Ref<ZevRankPlayerInfo>& info, const Text& zone)
{
    // Assigned before the early return, so binding nothing also drops the earlier player and the
    // callback cannot report them.
    data = info ? info->playerBaseInfo : nullptr;
    if (!info || !data)
        return;
    // With a zone, the name goes through a format that takes the zone first and the player second;
    // the opponent window passes an empty zone and gets the bare name.
    pvp::SetText(playerName, zone.IsNullOrEmpty()
                                 ? data->playerName.str()
                                 : pvp::LocFormat("meleePVP_playerFormat",
                                                  {FormatArg(zone.str()), FormatArg(data->playerName.str())})
                                       .str());
    pvp::SetText(level, ZevStarHelper::ZevLevelFormat(data->level).str());
    pvp::SetText(rank, std::to_string(info->rank));
    pvp::SetText(fight, std::to_string(data->GetFight()));
    // Level 3 shows "VIP3"; level 0 leaves the label empty.
    pvp::SetText(vipLabel, data->vipLevel >= 1 ? "VIP" + std::to_string(data->vipLevel) : "");
}

bool ZevPVPOponentItem::Checked() const
{
    return checkedObj && checkedObj->activeSelf();
}

// Checking a card also reports its player to onOpponentSelect, while unchecking is silent. Code
// that only wants to move the mark sets checkedObj directly, as OnDetail does.
void ZevPVPOponentItem::SetChecked(bool on)
{
    pvp::SetActive(checkedObj, on);
    if (on && onOpponentSelect)
        onOpponentSelect(data);
}

// Makes the cards under one parent behave as a radio group: this one is marked and its siblings
// are unmarked.
void ZevPVPOponentItem::OnDetail(const Handle<GameObject>&)
{
    // A card already checked is left alone, so a second click does not load the same player again.
    if (!onOpponentSelect || Checked())
        return;
    if (Transform* parent = transform().parent())
        for (Transform* child : parent->children())
            if (auto* card = child->gameObject().GetComponent<ZevPVPOponentItem>())
                pvp::SetActive(card->checkedObj, card == this);
    // Reported once, after all marks are set. Going through SetChecked above would have reported
    // this card a second time.
    onOpponentSelect(data);
}

// ---- Detail base ----

bool PVPPlayerDetailBaseZevUIManager::ZevCheckLeaveCount()
{
    // Missing info counts as no attempts left and also shows the toast.
    if (pvpInfo && pvpInfo->leaveCount > 0)
        return true;
    pvp::Toast(pvp::Loc("pvpleavecountnotenough"));
    return false;
}

// The challenge button does not fight at once: it takes the same way through the formation window.
void PVPPlayerDetailBaseZevUIManager::OnTiaoZhanZevClick(const Variant& sender)
{
    OnFormationZevClick(sender);
}

void PVPPlayerDetailBaseZevUIManager::OnFormationZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    // The facade is tested first, so without one no toast about attempts appears.
    if (!facade || !ZevCheckLeaveCount())
        return;
    // The parameters go by position: the saved formation, the action to run on fight, the button's
    // text and an empty slot. Their order must be kept.
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(PVPBattleFormation(*facade)));
    pars.Add(Variant::Shared(std::make_shared<pveformationZevUIManager::FightAction>(
        Weak(*this, &PVPPlayerDetailBaseZevUIManager::ZevOnFormationFight))));
    pars.Add(Variant(pvp::Loc("fight").str()));
    pars.Add(Variant());
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pveformation"), pars, true, nullptr);
}

void PVPPlayerDetailBaseZevUIManager::ZevOnFormationFight(const VariantList& obj)
{
    // Two steps back: the formation window and this detail window, which leaves the arena window
    // current.
    FightBack(2, obj);
}

// Leaves the detail windows under the loading cover and starts the fight from the window beneath.
// `levels` is the number of windows to step back.
void PVPPlayerDetailBaseZevUIManager::FightBack(int32_t levels, const VariantList& obj)
{
    const Handle<PVPPlayerDetailBaseZevUIManager> self(*this);
    // Taken out of `obj` now, because the cover's callback may run after this call has ended, when
    // the reference would no longer hold.
    const List<Text> generals = TextsAt(obj, 0);
    const List<Text> skills = TextsAt(obj, 1);
    auto onCover = [self, levels, generals, skills]
    {
        PVPPlayerDetailBaseZevUIManager* w = self.Get();
        if (!w)
        {
            // This window went while the cover rose: no battle.
            if (ZevBattleLoading* loading = ZevBattleLoading::instance())
                loading->ZevHide();
            return;
        }
        // The fight is started from the arena window, which the way back leaves current.
        UIManager* top = CurrentWindow();
        // The opponent is copied out of the window, because stepping back may end it before the
        // last callback runs. That callback therefore captures no window at all.
        const Ref<ZevPlayerBaseInfo> opp = w->oppInfo;
        w->ZevReturnBack(Handle<GameObject>(top ? top->gameObject() : w->gameObject()), levels,
                         [opp, generals, skills] { StartFight(opp, generals, skills); });
    };
    // Without a loading screen the way back starts at once, so the fight does not depend on the
    // cover.
    if (ZevBattleLoading* loading = ZevBattleLoading::instance())
        loading->ZevResetShow(std::move(onCover));
    else
        onCover();
}

// Starts straight from the current window, without the cover or the steps back that FightBack
// makes.
void PVPPlayerDetailBaseZevUIManager::StartFightClick(const List<Text>& wuJiangs, const List<Text>& wiseskillIds)
{
    StartFight(oppInfo, wuJiangs, wiseskillIds);
}

// Uses only its arguments and the current window, never a detail window, so it can run after that
// window has gone. It announces the fight, builds the request and moves to the battle window.
void PVPPlayerDetailBaseZevUIManager::StartFight(const Ref<ZevPlayerBaseInfo>& oppInfo, const List<Text>& wuJiangs,
                                                 const List<Text>& wiseskillIds)
{
    if (!oppInfo)
        return;
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(pvpZevUIManager::Notify_PVPBattle, Variant::Shared(oppInfo));
    auto req = MakeRef<ZevStartPVPReq>();
    req->oppId = oppInfo->playerID;
    req->oppName = oppInfo->playerName;
    req->wuJiangs = wuJiangs;
    // Null and empty differ: an empty list still sends the skills and the saved formation's
    // bossID, while a null list leaves both fields untouched.
    if (!wiseskillIds.IsNull())
    {
        req->wiseskillIds = wiseskillIds;
        const ZevHttpWrapper* facade = Facade();
        const Ref<ZevFormation> main = facade ? facade->BattleFormation() : nullptr;
        req->bossID = main ? main->bossID : Text("");
    }
    UIManager* current = CurrentWindow();
    if (!current)
        return;
    // The request comes first, then the opponent's id, name and head texture as plain strings.
    // They are read by position, so the order must be kept.
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(req));
    pars.Add(Variant(oppInfo->playerID.str()));
    pars.Add(Variant(oppInfo->playerName.str()));
    pars.Add(Variant(oppInfo->headTexture.str()));
    current->ZevTransTo(Handle<GameObject>(current->gameObject()), Text("ui_win_BattleTemp"), pars, true, nullptr);
}

void PVPPlayerDetailBaseZevUIManager::StartFightClick(const List<Text>& wuJiangs)
{
    // A default list, not List::New(), so that StartFight sees null and leaves out the skills and
    // the boss.
    StartFightClick(wuJiangs, List<Text>());
}

// ---- Opponent window ----

void pvpdetailZevUIManager::ZevInitOther()
{
    PVPPlayerDetailBaseZevUIManager::ZevInitOther();
    const GameObject& root = gameObject();
    // The cards begin at object 5 of the window's container: card 0 is object 5, card 1 is object
    // 6.
    for (size_t i = 0; i < opponents.size(); ++i)
        opponents[i] = pvp::Ensure<ZevPVPOponentItem>(pvp::ObjectAt(root, 5 + i));
    if (auto* buttons = root.GetComponent<UIButtonContainer>(); buttons && !buttons->buttons.empty() &&
                                                                 buttons->buttons[0])
        tiaozhanBtn = Handle<GameObject>(buttons->buttons[0]->gameObject());
}

// Opens in steps that each wait for the one before: the opponents' reply, their assets, the 3D
// scene, the values, and last onFinished. The arena info is parameter 1.
void pvpdetailZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    pvpInfo = pars && pars.Count() > 1 ? pars[1].AsShared<ZevPVPInfo>() : nullptr;
    ZevHttpWrapper* facade = Facade();
    if (!facade)
        return;
    // The callbacks capture a raw `this`, so both are wrapped in WhileAlive: a reply or load that
    // ends after the window closed must not touch it.
    ZevCheckOpponent(*facade, 3,
                     WhileAlive(*this,
                                [this, onFinished](const Ref<ZevPVPOppResp>& resp)
                                {
                                    // Kept in the member because the step after caching reads it,
                                    // and so does a later reload.
                                    pvpResp = resp;
                                    std::vector<std::string> assets;
                                    ZevCheckAssets(assets);
                                    auto cached = WhileAlive(*this,
                                                             [this, onFinished]
                                                             {
                                                                 if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
                                                                     helper->Load3DSence(Text(SceneName));
                                                                 ZevLoadValue(pvpResp);
                                                                 if (onFinished)
                                                                     onFinished();
                                                             });
                                    // Without a cache the next step runs directly, so the window
                                    // still fills.
                                    if (ObjectCache* cache = ObjectCache::instance())
                                        cache->CacheAssets(false, "PVPOpponent", nullptr, std::move(cached),
                                                           std::move(assets));
                                    else
                                        cached();
                                }),
                     nullptr);
}

// Fills the window again from the last reply, without asking for new opponents.
void pvpdetailZevUIManager::ZevLoadValue()
{
    ZevLoadValue(pvpResp);
}

// Leaves all cards unchecked; the caller selects one afterwards through SelectLast.
void pvpdetailZevUIManager::ZevLoadValue(const Ref<ZevPVPOppResp>& resp)
{
    pvp::SetText(fight, std::to_string(pvpZevUIManager::ArenaFight()));
    const bool canFight = pvpInfo && pvpInfo->leaveCount > 0;
    ZevButtonHelper::ZevSetButtonEnabledOrange(tiaozhanBtn.Get(), canFight, false);
    // A missing reply counts as 0 opponents, which hides all the cards.
    const size_t count = resp ? resp->opponents.Count() : 0;
    for (size_t i = 0; i < opponents.size(); ++i)
    {
        ZevPVPOponentItem* card = opponents[i].Get();
        if (!card)
            continue;
        // Fewer opponents than cards: the cards left over are hidden.
        card->gameObject().SetActive(i < count);
        if (i >= count)
            continue;
        // The callback is off while the card is refilled and is set again last, so the refill
        // selects nobody and a half-filled card ignores clicks.
        card->onOpponentSelect = nullptr;
        card->SetChecked(false);
        card->BindValue(resp->opponents[i], Text(""));
        card->onOpponentSelect = Weak(*this, &pvpdetailZevUIManager::ZevOnPlayerDetail);
    }
}

// Selects the last card that shows: with two opponents for three cards, the card at index 1.
// SetChecked then runs the card's callback, which loads that player.
void pvpdetailZevUIManager::SelectLast()
{
    // The index is unsigned, so it is tested and lowered in one step: a size of 3 visits 2, 1, 0
    // and stops without wrapping.
    for (size_t i = opponents.size(); i-- > 0;)
        if (ZevPVPOponentItem* card = opponents[i].Get(); card && card->gameObject().activeSelf())
        {
            card->SetChecked(true);
            return;
        }
}

void pvpdetailZevUIManager::ZevDoShow3D()
{
    PVPPlayerDetailBaseZevUIManager::ZevDoShow3D();
    // The first selection waits until the base has done its 3D step, because selecting a card
    // loads the player's generals.
    SelectLast();
}

// The old generals are cleared before anything else, so with no player the display is empty and
// oppInfo is null, and StartFight then does nothing.
void pvpdetailZevUIManager::ZevOnPlayerDetail(const Ref<ZevPlayerBaseInfo>& info)
{
    ZevClearWuJiangs();
    oppInfo = info;
    if (!info)
        return;
    ZevLoadWuJiangs(info->wuJiangs);
    ZevInitWiseSkillData(info->wiseskillDatas, List<Ref<ZevWiseSkillData>>::New(), ZevWiseskillDesPanelOffset::PvpDetail);
    BindBossItemSprite(info->bossID);
}

void pvpdetailZevUIManager::OnChangeZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    if (!facade)
        return;
    ZevCheckOpponent(*facade, 3,
                     WhileAlive(*this,
                                [this](const Ref<ZevPVPOppResp>& resp)
                                {
                                    pvpResp = resp;
                                    ZevLoadValue(resp);
                                    // Selected here because this path does not pass through
                                    // ZevDoShow3D, which makes the selection at the opening.
                                    SelectLast();
                                }),
                     nullptr);
}

// Only the current window can step back (see the campaign's stage detail).
void pvpdetailZevUIManager::ZevAfterReloadValue()
{
    if (IsCurrentWindow())
        OnCloseBtnZevClick(Variant());
}

// ---- Revenge window ----

void pvphostilitydetailZevUIManager::ZevInitOther()
{
    // Button 0 opens the formation and button 1 is the challenge. Each is tested by itself, so a
    // template with only the first still gets that one.
    PVPPlayerDetailBaseZevUIManager::ZevInitOther();
    if (auto* buttons = gameObject().GetComponent<UIButtonContainer>())
    {
        if (!buttons->buttons.empty() && buttons->buttons[0])
            formationBtn = Handle<GameObject>(buttons->buttons[0]->gameObject());
        if (buttons->buttons.size() > 1 && buttons->buttons[1])
            tiaozhanBtn = Handle<GameObject>(buttons->buttons[1]->gameObject());
    }
}

void pvphostilitydetailZevUIManager::ZevLoadOtherParam(const Pars& pars)
{
    PVPPlayerDetailBaseZevUIManager::ZevLoadOtherParam(pars);
    // The arena info is parameter 1, as in the opponent window. A missing or different parameter
    // gives null, which keeps both buttons disabled.
    pvpInfo = pars && pars.Count() > 1 ? pars[1].AsShared<ZevPVPInfo>() : nullptr;
}

void pvphostilitydetailZevUIManager::ZevLoadValue()
{
    PVPPlayerDetailBaseZevUIManager::ZevLoadValue();
    // Looks at the attempts only; the waiting time is left to ShowTime, which disables the buttons
    // while it runs.
    const bool canFight = pvpInfo && pvpInfo->leaveCount > 0;
    ZevButtonHelper::ZevSetButtonEnabledYellow(formationBtn.Get(), canFight, false);
    ZevButtonHelper::ZevSetButtonEnabledOrange(tiaozhanBtn.Get(), canFight, false);
}

void pvphostilitydetailZevUIManager::ZevDoEnable()
{
    PVPPlayerDetailBaseZevUIManager::ZevDoEnable();
    // Stopped before it is started, so enabling the window twice does not leave two countdowns
    // writing the same label.
    StopRoutine("ShowTime");
    StartRoutine("ShowTime", ShowTime(Handle<pvphostilitydetailZevUIManager>(*this)));
}

void pvphostilitydetailZevUIManager::ZevDeActive()
{
    PVPPlayerDetailBaseZevUIManager::ZevDeActive();
    StopRoutine("ShowTime");
}

// Works through the handle because the window can go during a wait; the loop tests it again after
// each second.
Routine pvphostilitydetailZevUIManager::ShowTime(Handle<pvphostilitydetailZevUIManager> self)
{
    if (!self)
        co_return;
    GameObject* button = self->tiaozhanBtn.Get();
    const Handle<ui::Label> label = button && button->GetComponentInChildren<ui::Label>(true)
                                        ? Handle<ui::Label>(*button->GetComponentInChildren<ui::Label>(true))
                                        : Handle<ui::Label>();
    while (self)
    {
        // Read again on each turn, so info replaced or changed meanwhile shows within about a
        // second. The loop itself does not lower nextFightTime.
        const Ref<ZevPVPInfo> info = self->pvpInfo;
        const bool canFight = info && info->leaveCount > 0;
        // A value of 5 shows the waiting text and blocks both buttons; at 0 or below the normal
        // text returns, the attempts decide again and the routine ends until the next enabling.
        if (!info || info->nextFightTime <= 0)
        {
            pvp::SetText(label, pvp::Loc("pvphostility").str());
            ZevButtonHelper::ZevSetButtonEnabledYellow(self->formationBtn.Get(), canFight, false);
            ZevButtonHelper::ZevSetButtonEnabledOrange(self->tiaozhanBtn.Get(), canFight, false);
            co_return;
        }
        pvp::SetText(label, pvp::LocFormat("pvpnexthostilitytime",
                                           {FormatArg(pvpZevUIManager::CooldownText(info->nextFightTime))})
                                .str());
        // Blocked whatever the attempts say, as the waiting time comes first.
        ZevButtonHelper::ZevSetButtonEnabledYellow(self->formationBtn.Get(), false, false);
        ZevButtonHelper::ZevSetButtonEnabledOrange(self->tiaozhanBtn.Get(), false, false);
        co_await WaitSeconds(1.0f);
    }
}

void pvphostilitydetailZevUIManager::ZevOnFormationFight(const VariantList& obj)
{
    // One step more than in the opponent window, because this window stands one level further from
    // the arena window.
    FightBack(3, obj);
}

// Only the current window can step back (see the campaign's stage detail).
void pvphostilitydetailZevUIManager::ZevAfterReloadValue()
{
    if (IsCurrentWindow())
        OnCloseBtnZevClick(Variant());
}

ZEV_REGISTER_TYPE(ZevPVPOponentItem);
// The handlers are registered under string names, which the compiler does not compare with the
// methods: renaming a method leaves its string as it was.
ZEV_REGISTER_TYPE(PVPPlayerDetailBaseZevUIManager)
    .Base<playerdetailZevUIManager>()
    .Handler("OnTiaoZhanZevClick", &PVPPlayerDetailBaseZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnFormationZevClick", &PVPPlayerDetailBaseZevUIManager::OnFormationZevClick);
ZEV_REGISTER_TYPE(pvpdetailZevUIManager)
    .Base<PVPPlayerDetailBaseZevUIManager>()
    .Handler("OnChangeZevClick", &pvpdetailZevUIManager::OnChangeZevClick);
ZEV_REGISTER_TYPE(pvphostilitydetailZevUIManager).Base<PVPPlayerDetailBaseZevUIManager>();
} // namespace zev
