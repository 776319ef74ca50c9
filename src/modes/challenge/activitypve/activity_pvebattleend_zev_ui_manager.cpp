/*
 * Resolves a finished battle into one ZevBattleEndResp and hands it to the base class's
 * LoadBattleEndValue, with ShowContent filling the panel unless the opening battle was played.
 * Control runs from ZevDoInitShow through the asset caching to SendResult, which asks the server
 * or makes a bare win or loss here. battleEndRespInfo carries the result to the steps that run
 * later. allWuJiangNames must be filled before the request goes out, because the reveal and the
 * destiny check compare the drops against it. Calls that may come late are bound to the window's
 * life by WhileAlive, Weak or a Handle.
 */
#include "modes/challenge/activitypve/activity_pvebattleend_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/modes/side_campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/level_behaviour_requests.h"
#include "battle/view/end/battleend_zev_ui_manager.h"
#include "battle/view/end/zev_battle_end_item_list.h"
#include "battle/view/end/zev_battle_end_pve_wu_jiang_list.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "core/debuger.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "generals/cards/zev_destiny_helper.h"
#include "modes/challenge/boss_battle_end.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/battle.h"
#include "protocol/requests/battle.h"
#include "resources/object_cache.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
using namespace challenge;

namespace
{
// Sets isWin and nothing else, so drops, gains and stars keep the defaults of a fresh reply.
Ref<ZevBattleEndResp> LocalResult(bool isWin)
{
    auto resp = MakeRef<ZevBattleEndResp>();
    resp->isWin = isWin;
    return resp;
}

// Takes over every unit of the record in its order, those with zero kills included.
List<Ref<KillWuJiangItem>> KillItems(const BattleEndInfo& record)
{
    auto items = List<Ref<KillWuJiangItem>>::New();
    for (const PlayerInfoOnBattleEnd& unit : record.playerInfo)
    {
        auto item = MakeRef<KillWuJiangItem>();
        item->wuJiang = Text(unit.name);
        item->killCount = unit.killCnt;
        items.Add(item);
    }
    return items;
}

/// A gain row shows only from 1 up.
void ShowGain(const Handle<GameObject>& icon, const Handle<ui::Label>& label, int32_t gain)
{
    const bool shown = gain >= 1;
    SetActive(icon, shown);
    if (ui::Label* l = label.Get())
    {
        // The text is written just for a shown label: a gain of 250 reads "+250", while 0 hides
        // the label and leaves its old text in place.
        l->gameObject().SetActive(shown);
        if (shown)
            l->SetText("+" + std::to_string(gain));
    }
}
} // namespace

void ActivityPvebattleendZevUIManager::ZevInitOther()
{
    BattleEndManager::ZevInitOther();
    const GameObject& root = gameObject();
    // The numbers are slots in the window template's containers and must follow the template's
    // order. Object slots 0 and 5 to 9 are not bound here.
    goldAdd = At(root, &UILabelContainer::labels, 0);
    expAdd = At(root, &UILabelContainer::labels, 1);
    wujiangList = Ensure<ZevBattleEndPVEWuJiangList>(At(root, &ObjectListContainer::pars, 1));
    itemList = Ensure<ZevBattleEndItemList>(At(root, &ObjectListContainer::pars, 2));
    goldIcon = At(root, &ObjectListContainer::pars, 3);
    expIcon = At(root, &ObjectListContainer::pars, 4);
    refightBtn = At(root, &ObjectListContainer::pars, 10);
    sureBtn = At(root, &ObjectListContainer::pars, 11);
    activityObj = At(root, &ObjectListContainer::pars, 12);
    hurtInfoBtn = At(root, &ObjectListContainer::pars, 13);
    soulWeekActivity = At(root, &ObjectListContainer::pars, 14);
    loseItemList = Ensure<ZevBattleEndItemList>(At(root, &ObjectListContainer::pars, 15));
}

void ActivityPvebattleendZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Missing trailing parameters fall back to a duration of 0 and an empty damage list, so the
    // window can be opened with the battle record alone.
    const size_t count = pars.IsNull() ? 0 : pars.Count();
    info = RecordOf(pars);
    duration = count > 1 ? pars[1].AsInt() : 0;
    hurtRecords = count > 2 ? HurtRecordsOf(pars[2]) : List<Ref<ZevHurtRecord>>::New();
    // Nothing can be pressed while the result is pending. After a win ShowKillFx turns sureBtn and
    // hurtInfoBtn on again.
    for (const Handle<GameObject>* hidden : {&refightBtn, &sureBtn, &hurtInfoBtn, &activityObj, &soulWeekActivity})
        SetActive(*hidden, false);
    // The caching may finish after the window is gone, and WhileAlive then drops the call. The
    // closure moves onFinished out when it runs, hence mutable, so it is good for one call.
    // Without a cache it runs at once.
    auto cached =
        WhileAlive(*this, [this, onFinished = std::move(onFinished)]() mutable { SendResult(std::move(onFinished)); });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(cached),
                           std::vector<std::string>{"ui_win_battleend_itemContent"});
    else
        cached();
}

void ActivityPvebattleendZevUIManager::SendResult(Action onFinished)
{
    ZevHttpWrapper* facade = Facade();
    // Taken before the answer reaches the general cache: the reveal compares against the roster before the battle.
    allWuJiangNames = facade ? GetAllWuJiangNames(*facade) : List<Text>::New();
    const BattleEndInfo& record = *info;
    const List<Ref<KillWuJiangItem>> kills = KillItems(record);

    const LevelBehaviour* level = LevelBehaviour::instance();
    if (level && level->SpecId() == 3)
    {
        // The scripted opening battle: a win without a request, and only the way on.
        battleEndRespInfo = LocalResult(true);
        SetActive(refightBtn, false);
        SetActive(sureBtn, true);
        SetActive(hurtInfoBtn, false);
        // Hiding the parent takes away everything placed beside the experience icon as well, not
        // just the icon.
        if (GameObject* icon = expIcon.Get(); icon && icon->transform().parent())
            icon->transform().parent()->gameObject().SetActive(false);
        // With nullptr in place of ShowContent no drops, gains or kill effects are shown.
        // ShowKillFx therefore never runs on this path, which is why sureBtn is turned on by hand
        // above.
        LoadBattleEndValue(battleEndRespInfo, std::move(onFinished), nullptr);
        return;
    }
    // The start request travels inside the record. Its type tells an activity stage from other
    // battles, and its general and stage id name what is to be settled.
    const auto stage = record.info.AsShared<StartActivityPveReq>();
    if (!stage || !facade)
    {
        // Nothing the server could settle: the loss panel and its way back.
        Debuger::Log("ActivityPvebattleendZevUIManager: opened without an activity stage's battle", LogLevel::Warning);
        ZevLoadValue(LocalResult(false), std::move(onFinished));
        return;
    }
    // The skip flag outranks record.isWin: a skipped battle shows the loss panel even if the
    // record holds a win.
    if (record.bSkip)
    {
        ZevLoadValue(LocalResult(false), std::move(onFinished));
        return;
    }
    // Both answers below share this holder. Whichever comes first takes onFinished, and the other
    // then finds nothing pending and leaves the panel alone.
    const Once once(std::move(onFinished));
    ActivityPveBattleEnd(*facade, stage->wuJiangName, stage->xiaoguanId, record.isWin, record.alivePlayerCnt, kills,
                         duration,
                         WhileAlive(*this,
                                    [this, once](const Ref<ZevBattleEndResp>& resp)
                                    {
                                        if (once.Pending())
                                            ZevLoadValue(resp ? resp : LocalResult(false), once.Take());
                                    }),
                         WhileAlive(*this,
                                    [this, once]
                                    {
                                        // Not settled: the facade has told the player; the loss panel's sure button
                                        // still leads back.
                                        if (once.Pending())
                                            ZevLoadValue(LocalResult(false), once.Take());
                                    }));
}

void ActivityPvebattleendZevUIManager::ZevLoadValue(const Ref<ZevBattleEndResp>& resp, Action onFinished)
{
    // Stored before loading starts, since ShowContent takes no argument and reads the result from
    // this member.
    battleEndRespInfo = resp ? resp : LocalResult(false);
    LoadBattleEndValue(battleEndRespInfo, std::move(onFinished),
                       Weak(*this, &ActivityPvebattleendZevUIManager::ShowContent));
}

void ActivityPvebattleendZevUIManager::ShowContent()
{
    // The local reference keeps the result alive while it is shown, even if the member is replaced
    // meanwhile.
    const Ref<ZevBattleEndResp> resp = battleEndRespInfo;
    if (!resp)
        return;
    if (resp->isWin)
    {
        ShowWin(*resp);
        return;
    }
    // A loss made by LocalResult has no drops and leaves the list untouched; one settled by the
    // server may still bring some.
    if (resp->items && resp->items.Count() > 0)
        if (ZevBattleEndItemList* list = loseItemList.Get())
        {
            list->UpdateList(resp->items, 0, false);
            list->Reposition();
        }
}

void ActivityPvebattleendZevUIManager::ShowWin(const ZevBattleEndResp& resp)
{
    BattleScreenStatics::star = resp.star;
    if (ZevBattleEndItemList* list = itemList.Get())
    {
        list->UpdateList(resp.items, 0, false);
        list->Reposition();
    }
    if (ZevBattleEndPVEWuJiangList* list = wujiangList.Get())
    {
        list->UpdateList(resp.wuJiangs, 0, false);
        list->Reposition();
    }
    StartRoutine("ShowKillFx", ShowKillFx(Handle<ActivityPvebattleendZevUIManager>(*this)));
    if (ZevBattleEndPVEWuJiangList* list = wujiangList.Get())
    {
        const ui::Grid* grid = list->grid.Get();
        const size_t n = resp.wuJiangs ? resp.wuJiangs.Count() : 0;
        Transform& row = list->transform();
        Vector3 at = row.localPosition();
        // Centres a grid that grows to the right from its origin, by moving it left half the
        // distance between the first and last cell. Five cells of width 100 give -0.5 * 100 * 4 =
        // -200; a single cell, no cells or no grid give 0.
        at.x = grid && n > 0 ? -0.5f * grid->cellWidth * static_cast<float>(n - 1) : 0.0f;
        row.SetLocalPosition(at);
    }
    ShowGain(goldIcon, goldAdd, resp.moneyAdd);
    ShowGain(expIcon, expAdd, resp.playerExpAdd);
    ShowReveal(resp);
}

void ActivityPvebattleendZevUIManager::ShowReveal(const ZevBattleEndResp& resp)
{
    ZevShowWuJiangItems reveal = battleendZevUIManager::RevealList(resp.items, allWuJiangNames);
    if (reveal.empty())
    {
        showWuJiang = false;
        return;
    }
    // Set before the window is requested and held until ZevResetShowWuJiang clears it, so the flag
    // covers the whole time the reveal is up.
    showWuJiang = true;
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(std::make_shared<ZevShowWuJiangItems>(std::move(reveal))));
    // The second parameter is the reveal's way of reporting that it has closed. It is bound
    // weakly, so a report after this window is gone does nothing.
    pars.Add(Variant::Shared(
        std::make_shared<std::function<void()>>(Weak(*this, &ActivityPvebattleendZevUIManager::ZevResetShowWuJiang))));
    UIController* controller = UIController::instance();
    const Handle<GameObject> sender = controller ? Handle<GameObject>(controller->gameObject()) : Handle<GameObject>();
    ZevShowWindow(sender, Text("ui_win_showwujiang"), pars, true, nullptr);
}

void ActivityPvebattleendZevUIManager::ZevResetShowWuJiang()
{
    // Cleared first, so that the base class's step runs with the reveal no longer marked as
    // showing.
    showWuJiang = false;
    BattleEndManager::ZevDoAfterChangeWindow();
}

// Keeps names starting with "wujiang_" that are missing from ownedBefore. Drops of money_silver,
// wujiang_a, wujiang_b, wujiang_b with wujiang_a owned give wujiang_b twice. A null ownedBefore
// counts as owning nobody.
List<Text> ActivityPvebattleendZevUIManager::NewWuJiangs(const List<Ref<BattleDropItem>>& items,
                                                         const List<Text>& ownedBefore)
{
    auto names = List<Text>::New();
    if (!items)
        return names;
    for (const Ref<BattleDropItem>& item : items)
    {
        if (!item || item->name.IsNull() || !item->name.str().starts_with("wujiang_"))
            continue;
        const bool owned =
            ownedBefore && std::find(ownedBefore.begin(), ownedBefore.end(), item->name) != ownedBefore.end();
        if (!owned)
            names.Add(item->name);
    }
    return names;
}

Routine ActivityPvebattleendZevUIManager::ShowKillFx(Handle<ActivityPvebattleendZevUIManager> self)
{
    if (ZevBattleEndPVEWuJiangList* list = self->wujiangList.Get())
        list->ZevplayFx();
    co_await WaitSeconds(ButtonsDelaySec);
    // The window may close during the wait, so the handle is tested again before any member is
    // touched.
    if (!self)
        co_return;
    SetActive(self->sureBtn, true);
    SetActive(self->hurtInfoBtn, true);
    const List<Ref<BattleDropItem>> drops =
        self->battleEndRespInfo ? self->battleEndRespInfo->items : List<Ref<BattleDropItem>>::New();
    // Compares against the names noted in SendResult, because by now the general cache may already
    // hold the dropped generals.
    ZevDestinyHelper::ZevShowUnlockedDestines(NewWuJiangs(drops, self->allWuJiangNames));
}

void ActivityPvebattleendZevUIManager::OnreFightZevClick(const Variant&)
{
    ReFightThroughLoading([this] { startLevel(); });
}

void ActivityPvebattleendZevUIManager::startLevel()
{
    // Only the stage kinds the level can restart by themselves; an activity stage needs its detail window.
    if (LevelBehaviour* level = LevelBehaviour::instance(); level && info)
    {
        // The payload's type picks the request: AsShared gives null for a type that does not
        // match, so at most one branch starts a level.
        const Variant& start = info->info;
        if (auto pve = start.AsShared<ZevStartPVEPB>())
            level->StartLevel(Requests::PVEBattle, pve);
        else if (auto lieZhuan = start.AsShared<ZevStartLieZhuanReq>())
            level->StartLevel(Requests::LieZhuanBattle, lieZhuan);
        else if (auto qunXiong = start.AsShared<ZevStartQunXiongReq>())
            level->StartLevel(Requests::StartQunXiong, qunXiong);
    }
    // Runs whether or not a level was started, so an activity stage, which matches none of the
    // types above, still leads back.
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The click handler is found by this string, so it has to stay equal to the name the window
// template uses.
ZEV_REGISTER_TYPE(ActivityPvebattleendZevUIManager)
    .Base<BattleEndManager>()
    .Handler("OnreFightZevClick", &ActivityPvebattleendZevUIManager::OnreFightZevClick);
} // namespace zev
