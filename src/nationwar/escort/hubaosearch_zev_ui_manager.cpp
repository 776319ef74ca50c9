/*
 * Presents the opponent a search found and leads either to another search or to a robbery, which
 * must be begun before endTime runs out. Opening and a successful new search take the same path:
 * store the reply, restart the countdown, then redraw through ZevLoadValue, which reads endTime
 * for the rob button and the time label. A robbery goes through the formation window, whose
 * callback raises the loading screen, goes back backLevel windows and puts the battle launcher in
 * place of the window then current. Callbacks that may arrive late are tied to the window's life.
 */
#include "nationwar/escort/hubaosearch_zev_ui_manager.h"

#include "api/nationwar/conquest_escort_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/mode_tables.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "nationwar/escort/escort_widgets.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <cstdio>

namespace zev
{
using HubaosearchWindow = hubaosearchZevUIManager;

namespace
{
using kit::Facade;

// Gives 0 when the facade or the player info is missing, which disables a search that costs
// anything.
int64_t SearchPlayerSilver()
{
    const ZevHttpWrapper* facade = Facade();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->silver : 0;
}

// Asked anew at each use, because going back changes which window is current. Null without a
// controller.
UIManager* CurrentWindow()
{
    UIController* controller = UIController::instance();
    return controller ? controller->uiManager.Get() : nullptr;
}

// Reads one row of the formation's reply. A missing row, or one that is not a list, gives an empty
// list. An entry that is not a string becomes an empty text instead of being dropped, so positions
// still match the slots: "a", nothing, "b" comes out as three entries.
List<Text> TextsAtRow(const VariantList& obj, size_t i)
{
    List<Text> out = List<Text>::New();
    if (i < obj.size() && obj[i].kind() == Variant::Kind::List)
        for (const Variant& v : obj[i].AsList())
            out.Add(Text(v.kind() == Variant::Kind::String ? v.AsString() : std::string()));
    return out;
}
} // namespace

void HubaosearchWindow::ZevInitOther()
{
    // The base prepares the skill display that ZevLoadValue fills later.
    WiseSkillDisplayZevUIManager::ZevInitOther();
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    const GameObject& root = gameObject();
    // Widgets are found by their position in the template's containers, so reordering those in the
    // template would swap values silently. Labels 4 and 5 are the search cost and the countdown.
    level = At(root, &UILabelContainer::labels, 0);
    title = At(root, &UILabelContainer::labels, 1);
    fight = At(root, &UILabelContainer::labels, 2);
    canRobVal = At(root, &UILabelContainer::labels, 3);
    canRobIcon = At(root, &UISpriteContainer::sprites, 0);
    searchMoney = At(root, &UILabelContainer::labels, 4);
    searchBtn = At(root, &UIButtonContainer::buttons, 0);
    robBtn = At(root, &UIButtonContainer::buttons, 1);
    time = At(root, &UILabelContainer::labels, 5);
    // Cards are taken from the start of the template's row. ZevLoadValue skips handles that turn
    // out empty.
    wuJiangs = escort_widgets::GeneralCards(root, 0, SlotCount);
}

void HubaosearchWindow::ZevDeActive()
{
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
    // Undoes the binding made in ZevDoEnable, so the shared top bar no longer redraws a window
    // that is not active.
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(nullptr);
}

void HubaosearchWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
    {
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
    }
}

void HubaosearchWindow::ZevDoEnable()
{
    UIManager::ZevDoEnable();
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
    {
        // A change reported by the bar redraws the window, which re-evaluates whether the silver
        // covers another search. The countdown is not touched by this.
        top->BindUpdateOther(Weak(*this, &HubaosearchWindow::ZevLoadValue));
    }
}

void HubaosearchWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Absent parameters fall back to null or 0, so a short list does not read past its end.
    const size_t count = pars ? pars.Count() : 0;
    myResp = count > 0 ? pars[0].AsShared<ZevHuBaoSearchResp>() : nullptr;
    hubaoResp = count > 1 ? pars[1].AsShared<ZevHuBaoResp>() : nullptr;
    backLevel = count > 2 ? pars[2].AsInt() : 0;
    // A plain opening after a revenge must not keep asking for the old robber.
    robPlayerId = Text(count > 3 ? pars[3].AsString() : std::string());
    // Must come before ZevLoadValue: after an expired countdown endTime is 0, and drawing first
    // would leave the rob button disabled and the time hidden for the whole new minute.
    RestartTime();
    ZevLoadValue();
    if (onFinished)
        onFinished();
}

// Puts the full time back and starts one new countdown, for an opening and after a successful
// search.
void HubaosearchWindow::RestartTime()
{
    // The old routine has to end first. Two running together would each take a second off endTime
    // and halve the time.
    StopRoutine(TimeRoutine);
    endTime = expirationTime;
    StartRoutine(TimeRoutine, ShowTime(Handle<HubaosearchWindow>(*this)));
}

// Cuts to whole seconds: 60000 gives 01:00, 59999 gives 00:59, and zero or less gives 00:00.
std::string HubaosearchWindow::TimeText(int32_t ms)
{
    const int32_t seconds = ms > 0 ? ms / 1000 : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

// Redraws everything from the stored reply and endTime without changing either, so the top bar can
// call it at any time. Before a reply is stored it does nothing.
void HubaosearchWindow::ZevLoadValue()
{
    if (!myResp)
        return;
    // A reply without an opponent is drawn from a default record, so the fields below need no test
    // of their own.
    const Ref<ZevPlayerBaseInfo> opp = myResp->oppInfo ? myResp->oppInfo : MakeRef<ZevPlayerBaseInfo>();
    ZevInitWiseSkillData(opp->wiseskillDatas, List<Ref<ZevWiseSkillData>>::New(),
                         ZevWiseskillDesPanelOffset::HubaoSearch);
    BindBossItemSprite(opp->bossID);
    SetText(level, ZevStarHelper::ZevLevelFormat(opp->level).str());
    // The convoy's type picks the text, for example type 1 uses hubaosearchtitle_1, with the
    // opponent's name filled in.
    const std::string titleKey = "hubaosearchtitle_" + std::to_string(myResp->type);
    SetText(title, kit::LocFormat(titleKey, FormatArg(opp->playerName)));
    SetText(fight, std::to_string(opp->GetFight()));
    SetText(searchMoney, std::to_string(myResp->searchMoney));
    SetText(canRobVal, std::to_string(myResp->canRobVal));
    if (ui::Sprite* icon = canRobIcon.Get())
        ZevAtlasHelper::ZevBindSprite(icon, Text("atlas_hdlt"), ZevHuBaoTbl::GetIcon(myResp->type), true);
    ZevButtonHelper::ZevSetButtonEnabledOrange(searchBtn.Get(), SearchPlayerSilver() >= myResp->searchMoney, true);
    // Derived from endTime on each redraw, so a refresh by the top bar after the time is up does
    // not enable the robbery again.
    ZevButtonHelper::ZevSetButtonEnabledOrange(robBtn.Get(), endTime > 0, false);
    if (ui::Label* t = time.Get())
        t->gameObject().SetActive(endTime > 0);
    const List<Ref<ZevPlayerWuJiangInfo>>& generals = opp->wuJiangs;
    for (size_t i = 0; i < wuJiangs.size(); ++i)
    {
        WuJiangItem* slot = wuJiangs[i].Get();
        if (!slot)
            continue;
        // Cards past the opponent's generals are bound to an empty value, which also clears what
        // an earlier opponent left there. Generals past the last card are not shown.
        const Ref<ZevPlayerWuJiangInfo> g = generals && i < generals.Count() ? generals[i] : nullptr;
        if (g)
            slot->BindValue(g->wuJiangName, g->star, g->level, g->breakLevel, g->isAwake, true, 10, 15);
        else
            slot->BindValue(Text(""), 0, 0, -1, false, true, 10, 15);
    }
}

// Counts endTime down once a second until it runs out. It is static and holds a handle in place of
// this, so the loop ends by itself when the window is destroyed during a wait.
Routine HubaosearchWindow::ShowTime(Handle<HubaosearchWindow> self)
{
    // RestartTime has already set the first step's full minute.
    bool first = true;
    while (self)
    {
        // The first pass shows the starting value untouched. From 60000 the label goes 01:00,
        // 00:59 and so on to 00:01, and the sixtieth subtraction reaches 0.
        if (!first)
            self->endTime -= 1000;
        first = false;
        if (self->endTime < 1)
        {
            if (ui::Label* t = self->time.Get())
                t->gameObject().SetActive(false);
            // ZevLoadValue does not run at this moment, so the button is switched off here.
            ZevButtonHelper::ZevSetButtonEnabledOrange(self->robBtn.Get(), false, false);
            co_return;
        }
        SetText(self->time, kit::LocFormat("hubaorobtime", FormatArg(TimeText(self->endTime))));
        co_await WaitSeconds(1.0f);
    }
}

void HubaosearchWindow::OnSearchZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!myResp || !hubaoResp)
        return;
    // Kept apart from myResp, which the reply replaces. If this search costs 1000 and the next
    // opponent's reply says 1300, the use reported is 1000.
    const int32_t cost = myResp->searchMoney;
    ZevTopWindowContent* top = ZevTopWindowContent::instance();
    if (top ? !top->CheckSilver(cost) : SearchPlayerSilver() < cost)
        return;
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckRobPower(hubaoResp->robPower)))
        return;
    // An empty id asks for anyone, a stored one for the same robber again.
    ZevHuBaoSearch(*facade, robPlayerId,
                   WhileAlive(*this,
                              [this, cost](const Ref<ZevHuBaoSearchResp>& reply)
                              {
                                  // A failed search keeps the present opponent, and the countdown
                                  // goes on from where it was.
                                  if (!reply || !reply->success)
                                      return;
                                  GenSDKHelper::ReportItemUse(Text("Silver"), cost);
                                  myResp = reply;
                                  // Again before the redraw, which takes the button and label
                                  // states from endTime.
                                  RestartTime();
                                  ZevLoadValue();
                                  if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                                      bar->UpdateValue();
                              }),
                   nullptr);
}

void HubaosearchWindow::OnRobZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Checked here as well as on the button, since the handler can be called after the time has
    // run out.
    if (!hubaoResp || endTime <= 0)
        return;
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckRobPower(hubaoResp->robPower)))
        return;
    // The order is what the formation window receives: the formation, the fight callback, the
    // button text and an empty last entry.
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(ZevHuBaoFormation(*facade)));
    // The callback is weak, because the formation window may still hold it after this window has
    // gone.
    pars.Add(Variant::Shared(
        std::make_shared<pveformationZevUIManager::FightAction>(Weak(*this, &HubaosearchWindow::ZevOnFormationFight))));
    pars.Add(Variant(kit::Loc("fight")));
    pars.Add(Variant());
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pveformation"), pars, true, nullptr);
}

// Runs when the player confirms the formation. The launch waits until the loading screen covers
// the change of windows, and the chosen names and skills are copied into it for that reason.
void HubaosearchWindow::ZevOnFormationFight(const VariantList& obj)
{
    // Holds the use of one robbing power until the battle's start is settled, so nothing is
    // reported at this point.
    GenSDKHelper::HoldBattleStartUse(Text("RobPower"), 1);
    const List<Text> generals = TextsAtRow(obj, 0);
    const List<Text> skills = TextsAtRow(obj, 1);
    // The window went while the cover rose: no battle.
    const auto hideCover = []
    {
        if (ZevBattleLoading* loading = ZevBattleLoading::instance())
            loading->ZevHide();
    };
    auto onCover = WhileAliveOr(
        *this,
        [this, generals, skills, hideCover]
        {
            if (!myResp)
            {
                hideCover();
                return;
            }
            // Passed by reference count into the step after going back, by which time this window
            // may be gone. That step uses nothing of this.
            const Ref<ZevPlayerBaseInfo> opp = myResp->oppInfo ? myResp->oppInfo : MakeRef<ZevPlayerBaseInfo>();
            // Going back is counted from the window on top, normally the formation. With backLevel
            // 2 the formation and this window go, and the home becomes current.
            UIManager* top = CurrentWindow();
            ZevReturnBack(Handle<GameObject>(top ? top->gameObject() : gameObject()), backLevel,
                          [opp, generals, skills]
                          {
                              // Looked up again after going back: this is the window that was
                              // uncovered, and it is the one the launcher replaces.
                              UIManager* current = CurrentWindow();
                              if (!current)
                                  return;
                              auto req = MakeRef<ZevHuBaoBattleReq>();
                              req->playerId = opp->playerID;
                              req->wuJiangs = generals;
                              req->wiseSkillIds = skills;
                              // The launcher takes these by position: the request, then the
                              // opponent's id, name and portrait.
                              Pars launch = Pars::New();
                              launch.Add(Variant::Shared(req));
                              launch.Add(Variant(opp->playerID.str()));
                              launch.Add(Variant(opp->playerName.str()));
                              launch.Add(Variant(opp->headTexture.str()));
                              current->ZevTransTo(Handle<GameObject>(current->gameObject()), Text("ui_win_BattleTemp"),
                                                  launch, true, nullptr);
                          });
        },
        hideCover);
    // Without a loading screen there is no cover to wait for, so the launch runs directly.
    if (ZevBattleLoading* loading = ZevBattleLoading::instance())
        loading->ZevResetShow(std::move(onCover));
    else
        onCover();
}

void HubaosearchWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The three click handlers are registered by name. The formation callback is passed as a function
// and needs no entry.
ZEV_REGISTER_TYPE(hubaosearchZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnSearchZevClick", &hubaosearchZevUIManager::OnSearchZevClick)
    .Handler("OnRobZevClick", &hubaosearchZevUIManager::OnRobZevClick)
    .Handler("OnCloseBtnZevClick", &hubaosearchZevUIManager::OnCloseBtnZevClick);
} // namespace zev
