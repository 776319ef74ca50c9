/*
 * Reports a finished conquest battle to the server and fills the result window from the answer.
 * ZevDoInitShow unpacks the window parameters and sends the report; an answer goes through
 * ZevLoadValue, a missing one through OnReportFailed, and both end in LoadBattleEndValue with a
 * follow-up callback. For a win that callback runs ShowWin, which fills the lists and gains,
 * starts the ShowKillFx routine and opens the showcase of dropped generals. battleEndRespInfo
 * carries the answer between these steps, so it is set before the load starts.
 */
#include "nationwar/conquest/conquer_battleend_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/nationwar/conquest_escort_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/view/end/zev_battle_end_item_list.h"
#include "battle/view/end/zev_battle_end_pve_wu_jiang_list.h"
#include "battle/view/end/zev_battleend_lose_window.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/zev_destiny_helper.h"
#include "nationwar/conquest/conquer_barrier_zev_ui_manager.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/nation_war_conquest.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/sound_hooks.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
using ConquerBattleendWindow = ConquerBattleendZevUIManager;

namespace
{
// Reads slot i of the first container alone. A missing container or a slot past its end gives an
// empty handle, so a shorter template leaves a field unset instead of reading out of range.
Handle<GameObject> Entry(const std::vector<ObjectListContainer*>& lists, std::size_t i)
{
    return !lists.empty() && i < lists[0]->pars.size() ? lists[0]->pars[i] : Handle<GameObject>();
}

void Play(const Handle<UI3DFX>& fx)
{
    if (UI3DFX* effect = fx.Get())
        effect->Play();
}

// Takes the place of a server answer when there is none, so the normal loading path can draw the
// lose panel. The battle itself may have been won.
Ref<ZevBattleEndResp> LocalLoss()
{
    auto resp = MakeRef<ZevBattleEndResp>();
    resp->isWin = false;
    return resp;
}

// Generals are told from other drops by their name prefix alone; a null item or a null name is no
// general.
bool IsGeneral(const Ref<BattleDropItem>& item)
{
    return item && !item->name.IsNull() && item->name.str().starts_with("wujiang_");
}

// A null list counts as empty, so without known names a general is treated as not owned.
bool Contains(const List<Text>& names, const Text& name)
{
    return !names.IsNull() && std::find(names.begin(), names.end(), name) != names.end();
}

// A gain of 0 or less hides the icon and the label and leaves the old text unwritten; a gain of 5
// shows both with "+5".
void ShowGain(const Handle<GameObject>& icon, const Handle<ui::Label>& label, int32_t gain)
{
    const bool shown = gain >= 1;
    SetActive(icon, shown);
    if (ui::Label* l = label.Get())
    {
        l->gameObject().SetActive(shown);
        if (shown)
            l->SetText("+" + std::to_string(gain));
    }
}
} // namespace

List<Ref<KillWuJiangItem>> ConquerBattleendWindow::KillList(const BattleEndInfo& record)
{
    auto kills = List<Ref<KillWuJiangItem>>::New();
    for (const PlayerInfoOnBattleEnd& line : record.playerInfo)
    {
        auto kill = MakeRef<KillWuJiangItem>();
        kill->wuJiang = Text(line.name);
        kill->killCount = line.killCnt;
        kills.Add(kill);
    }
    return kills;
}

// A repeated drop stays in the showcase but loses the new mark. Drops wujiang_a, wujiang_a,
// wujiang_b with wujiang_b already owned give three entries whose flags are true, false, false.
ZevShowWuJiangItems ConquerBattleendWindow::ShowcaseOf(const List<Ref<BattleDropItem>>& items,
                                                       const List<Text>& ownedBefore)
{
    ZevShowWuJiangItems showcase;
    if (items.IsNull())
        return showcase;
    for (const Ref<BattleDropItem>& item : items)
    {
        if (!IsGeneral(item))
            continue;
        const Text& name = item->name;
        // Has to look before the entry is appended; afterwards the name would find itself and no
        // general would count as new.
        const bool listed = std::any_of(showcase.begin(), showcase.end(),
                                        [&name](const ZevShowWuJiangItem& e) { return e.itemName == name; });
        const int32_t star = ResTableFullNameWrapper::GetIntItem(Text("actor"), name, Text("initialstar"));
        showcase.emplace_back(name, star, !listed && !Contains(ownedBefore, name));
    }
    return showcase;
}

// Unlike in ShowcaseOf, a repeated drop is left out: wujiang_a, wujiang_a, wujiang_b with
// wujiang_b owned gives just wujiang_a.
List<Text> ConquerBattleendWindow::NewGenerals(const List<Ref<BattleDropItem>>& items, const List<Text>& ownedBefore)
{
    auto names = List<Text>::New();
    if (items.IsNull())
        return names;
    for (const Ref<BattleDropItem>& item : items)
        if (IsGeneral(item) && !Contains(ownedBefore, item->name) && !Contains(names, item->name))
            names.Add(item->name);
    return names;
}

// Binds the fields to template parts by fixed slot numbers, so reordering a container in the
// template means changing the numbers here. An absent part leaves its handle empty, and the code
// that uses it tests for that.
void ConquerBattleendWindow::ZevInitOther()
{
    BattleEndManager::ZevInitOther();
    GameObject& o = gameObject();
    if (const auto* labels = o.GetComponent<UILabelContainer>())
    {
        if (!labels->labels.empty())
            goldAdd = labels->labels[0];
        if (labels->labels.size() > 1)
            expAdd = labels->labels[1];
    }
    const std::vector<ObjectListContainer*> lists = o.GetComponents<ObjectListContainer>();
    if (GameObject* root = Entry(lists, 1).Get())
    {
        // A list component already on the object is reused; adding one regardless would leave two
        // on it.
        auto* list = root->GetComponent<ZevBattleEndPVEWuJiangList>();
        wujiangList =
            Handle<ZevBattleEndPVEWuJiangList>(list ? *list : root->AddComponent<ZevBattleEndPVEWuJiangList>());
    }
    if (GameObject* root = Entry(lists, 2).Get())
    {
        auto* list = root->GetComponent<ZevBattleEndItemList>();
        itemList = Handle<ZevBattleEndItemList>(list ? *list : root->AddComponent<ZevBattleEndItemList>());
    }
    goldIcon = Entry(lists, 3);
    expIcon = Entry(lists, 4);
    sureBtn = Entry(lists, 11);
    activityObj = Entry(lists, 12);
    hurtInfoBtn = Entry(lists, 13);
    soulWeekActivity = Entry(lists, 14);
    if (const auto* effects = o.GetComponent<UI3DFxContainer>())
    {
        // Each effect is checked by itself, so a template with three effects still gets its kill
        // effect and merely lacks the smoke.
        if (effects->ui3dFx.size() > 2)
            killFx = effects->ui3dFx[2];
        if (effects->ui3dFx.size() > 3)
            smokeFx = effects->ui3dFx[3];
    }
}

// Parameters may be missing from the end: an absent duration becomes 0 and absent damage records
// an empty list.
void ConquerBattleendWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const std::size_t count = pars.IsNull() ? 0 : pars.Count();
    // An absent record is replaced by an empty one because info is dereferenced below without
    // another test.
    info = count > 0 ? pars[0].AsShared<BattleEndInfo>() : nullptr;
    if (!info)
        info = std::make_shared<BattleEndInfo>();
    duration = count > 1 ? pars[1].AsInt() : 0;
    hurtRecords = count > 2 ? HurtRecordsOf(pars[2]) : List<Ref<ZevHurtRecord>>::New();
    // Hidden until the kill sequence or the failure path brings the buttons back, so the confirm
    // cannot be clicked while the report is pending.
    for (const Handle<GameObject>* object : {&sureBtn, &hurtInfoBtn, &activityObj, &soulWeekActivity})
        SetActive(*object, false);
    ZevHttpWrapper* facade = kit::Facade();
    // Read before the report goes out, so that generals gained by this battle can be told from
    // those owned earlier; ShowcaseOf and NewGenerals compare against this snapshot.
    allWuJiangNames = facade ? GetAllWuJiangNames(*facade) : List<Text>::New();
    const auto begin = info->info.AsShared<ZevreqConquerBattleBegin>();
    // The begin request supplies the state, city and barrier ids of the report. Without it nothing
    // can be sent, and the lose panel is loaded at once, with onFinished handed on.
    if (!facade || !begin)
    {
        OnReportFailed(std::move(onFinished));
        return;
    }
    // The answer and the failure share one continuation: whichever comes first shows the screen.
    auto pending = std::make_shared<Action>(std::move(onFinished));
    // Both callbacks capture this and may arrive after the window has gone, hence the WhileAlive
    // around each.
    ZevDoConquerBattleEnd(*facade, info->isWin, begin->stateId, begin->citySid, begin->barrierSid, info->alivePlayerCnt,
                          KillList(*info), duration,
                          WhileAlive(*this,
                                     [this, pending](const Ref<ZevBattleEndResp>& resp)
                                     {
                                         // An empty action means the other callback has already
                                         // had its turn.
                                         if (!*pending)
                                             return;
                                         // Taken out before it is used, so a callback arriving
                                         // during the load finds the slot empty and does nothing.
                                         Action next = std::exchange(*pending, nullptr);
                                         if (resp)
                                             ZevLoadValue(resp, std::move(next));
                                         else
                                             OnReportFailed(std::move(next));
                                     }),
                          WhileAlive(*this,
                                     [this, pending]
                                     {
                                         if (*pending)
                                             OnReportFailed(std::exchange(*pending, nullptr));
                                     }));
}

void ConquerBattleendWindow::OnReportFailed(Action onFinished)
{
    // The facade has told the player; the lose panel still leads back to the barriers.
    battleEndRespInfo = LocalLoss();
    // The confirm is shown from here because ShowKillFx, which shows it after a win, is not
    // started on this path.
    LoadBattleEndValue(battleEndRespInfo, std::move(onFinished),
                       WhileAlive(*this, [this]() { SetActive(sureBtn, true); }));
}

void ConquerBattleendWindow::ZevLoadValue(const Ref<ZevBattleEndResp>& resp, Action onFinished)
{
    // Stored before loading, since the callback gets no argument and reads the answer back from
    // the member.
    battleEndRespInfo = resp;
    LoadBattleEndValue(resp, std::move(onFinished),
                       WhileAlive(*this,
                                  [this]
                                  {
                                      if (battleEndRespInfo && battleEndRespInfo->isWin)
                                          ShowWin();
                                  }));
}

// Needs battleEndRespInfo to be set; the callback in ZevLoadValue tests that, and the win, before
// calling.
void ConquerBattleendWindow::ShowWin()
{
    const Ref<ZevBattleEndResp> resp = battleEndRespInfo;
    BattleScreenStatics::star = resp->star;
    if (ZevBattleEndItemList* items = itemList.Get())
    {
        // A null list is passed on as an empty one, so the view is still updated when nothing
        // dropped.
        items->UpdateList(resp->items.IsNull() ? List<Ref<BattleDropItem>>::New() : resp->items, 0, false);
        items->Reposition();
    }
    // The routine goes on over later frames while the showcase below may already be open.
    StartRoutine("ShowKillFx", ShowKillFx());
    if (ZevBattleEndPVEWuJiangList* generals = wujiangList.Get())
    {
        const List<Ref<ZevBattleEndWuJiang>> rows =
            resp->wuJiangs.IsNull() ? List<Ref<ZevBattleEndWuJiang>>::New() : resp->wuJiangs;
        generals->UpdateList(rows, 0, false);
        generals->Reposition();
        if (ui::Grid* grid = generals->grid.Get())
        {
            Transform& row = grid->transform();
            Vector3 at = row.localPosition();
            // Shifts the row left by half the distance between its first and last cell: with cells
            // 100 wide, 3 rows give -100 and 1 row gives 0. The count is made signed before 1 is
            // subtracted, as an unsigned 0 would wrap to a huge number.
            at.x = -0.5f * grid->cellWidth * static_cast<float>(static_cast<int32_t>(rows.Count()) - 1);
            row.SetLocalPosition(at);
        }
    }
    ShowGain(goldIcon, goldAdd, resp->moneyAdd);
    ShowGain(expIcon, expAdd, resp->playerExpAdd);
    ZevShowWuJiangItems showcase = ShowcaseOf(resp->items, allWuJiangNames);
    if (showcase.empty())
    {
        showWuJiang = false;
        return;
    }
    // Set before the window is opened; ZevResetShowWuJiang, passed along as the second parameter,
    // clears it again.
    showWuJiang = true;
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(std::make_shared<ZevShowWuJiangItems>(std::move(showcase))));
    pars.Add(Variant::Shared(
        std::make_shared<std::function<void()>>(Weak(*this, &ConquerBattleendWindow::ZevResetShowWuJiang))));
    UIController* controller = UIController::instance();
    const Handle<GameObject> sender = controller ? Handle<GameObject>(controller->gameObject()) : Handle<GameObject>();
    ZevShowWindow(sender, Text("ui_win_showwujiang"), pars, true, nullptr);
}

// Clears the flag first, so the base class's follow-up already sees the showcase as done.
void ConquerBattleendWindow::ZevResetShowWuJiang()
{
    showWuJiang = false;
    BattleEndManager::ZevDoAfterChangeWindow();
}

Routine ConquerBattleendWindow::Pause(float seconds)
{
    const float start = Time::realTime();
    // Real time keeps the wait independent of a scaled game clock. The test for a disabled window
    // lets the waiting routine run on to its end rather than hang.
    auto over = [this, start, seconds] { return !isActiveAndEnabled() || Time::realTime() - start >= seconds; };
    co_await WaitUntil(over);
}

// Counted from the start, the smoke plays at 0.2 s, the kill effect and its sound at 0.7 s, the
// generals' row at 1.0 s, and the buttons appear at 2.0 s.
Routine ConquerBattleendWindow::ShowKillFx()
{
    co_await Pause(SmokeDelaySec);
    Play(smokeFx);
    co_await Pause(KillDelaySec);
    Play(killFx);
    SoundHooks::playUISound(Text("sound_zhan"));
    co_await Pause(StepSec);
    co_await Pause(StepSec);
    // The handle is resolved after the pauses, not before, because the list may have gone in the
    // meantime.
    if (ZevBattleEndPVEWuJiangList* generals = wujiangList.Get())
        generals->ZevplayFx();
    co_await Pause(ButtonsDelaySec);
    SetActive(sureBtn, true);
    SetActive(hurtInfoBtn, true);
    // Uses the list without repeats, so a general dropped twice is handed to the destiny display
    // once.
    const List<Text> fresh =
        battleEndRespInfo ? NewGenerals(battleEndRespInfo->items, allWuJiangNames) : List<Text>::New();
    if (fresh.Count() > 0)
        ZevDestinyHelper::ZevShowUnlockedDestines(fresh);
}

// A click without a sender object falls back to this window's own object as the origin of the
// return.
void ConquerBattleendWindow::OnSureZevClick(const Variant& sender)
{
    const Handle<GameObject> from = sender.AsHandle<GameObject>();
    ZevReturnBack(from ? from : Handle<GameObject>(gameObject()), BackLevels,
                  []
                  {
                      // Runs after the return, when this window may no longer exist, so it
                      // captures nothing and asks the controller for the current window. If that
                      // is not the barrier window, nothing is reloaded.
                      const UIController* controller = UIController::instance();
                      UIManager* current = controller ? controller->uiManager.Get() : nullptr;
                      if (auto* barrier = dynamic_cast<ConquerBarrierZevUIManager*>(current))
                          barrier->ReloadBarrierInfo();
                  });
}

ZEV_REGISTER_TYPE(ConquerBattleendZevUIManager).Base<BattleEndManager>();
} // namespace zev
