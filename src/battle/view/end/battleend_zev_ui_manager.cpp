/*
 * Runs the end screen of a stage fight: it reports the result to the server, waits for the answer
 * and then plays out stars, drops, generals and gains. ZevDoInitShow reads the parameters and
 * hands over to SendResult, which picks the request by the type of the start record or makes up a
 * local answer. Answers from SendResult go through ZevLoadValue, which stores them in
 * battleEndRespInfo and has ShowContent run as the content step. On a win ShowStar and then
 * ShowKillFx follow as routines, and the buttons appear at their end. A failed request skips all
 * of this and brings up the way on directly.
 */
#include "battle/view/end/battleend_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/facade.h"
#include "api/modes/campaign_api.h"
#include "api/modes/side_campaign_api.h"
#include "api/modes/stage_modes_api.h"
#include "api/shop/gift_hints_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/level_behaviour_requests.h"
#include "battle/view/end/battle_end_hooks.h"
#include "battle/view/end/zev_battle_end_item_list.h"
#include "battle/view/end/zev_battle_end_pve_wu_jiang_list.h"
#include "battle/view/end/zev_battleend_lose_window.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "boot/gen_sdk_helper.h"
#include "core/anim/my_tween.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "protocol/requests/battle.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Reads only the first list on the object. A missing list or an index past its end gives an empty
// handle, so a layout with fewer entries simply lacks those parts.
Handle<GameObject> Entry(const std::vector<ObjectListContainer*>& lists, size_t i)
{
    return !lists.empty() && i < lists[0]->pars.size() ? lists[0]->pars[i] : Handle<GameObject>();
}

// An empty marker or one without an effect is ignored, and an effect that is already playing is
// not started again.
void PlayChildFx(const Handle<GameObject>& marker)
{
    GameObject* object = marker.Get();
    UI3DFX* fx = object ? object->GetComponentInChildren<UI3DFX>(true) : nullptr;
    if (fx && !fx->IsPlaying())
        fx->Play();
}

// Only the outcome is filled in here. It stands in where no request is sent.
Ref<ZevBattleEndResp> LocalAnswer(bool isWin)
{
    auto resp = MakeRef<ZevBattleEndResp>();
    resp->isWin = isWin;
    return resp;
}

// One item for each line of the record, in the same order, lines with no kills included.
List<Ref<KillWuJiangItem>> KillItems(const BattleEndInfo& info)
{
    auto items = List<Ref<KillWuJiangItem>>::New();
    for (const PlayerInfoOnBattleEnd& line : info.playerInfo)
    {
        auto item = MakeRef<KillWuJiangItem>();
        item->wuJiang = Text(line.name);
        item->killCount = line.killCnt;
        items.Add(item);
    }
    return items;
}
} // namespace

void battleendZevUIManager::ZevInitOther()
{
    BattleEndManager::ZevInitOther();
    GameObject& o = gameObject();
    // The first label is for gold and the second for experience. With fewer labels the handle
    // stays empty, which ShowGain accepts.
    if (const auto* labels = o.GetComponent<UILabelContainer>())
    {
        if (!labels->labels.empty())
            goldAdd = labels->labels[0];
        if (labels->labels.size() > 1)
            expAdd = labels->labels[1];
    }
    const std::vector<ObjectListContainer*> lists = o.GetComponents<ObjectListContainer>();
    // The two list components are added here at run time, onto the objects at entries 1 and 2.
    // Without those objects the handles stay empty and ShowContent passes over them.
    if (GameObject* root = Entry(lists, 1).Get())
        wujiangList = Handle<ZevBattleEndPVEWuJiangList>(root->AddComponent<ZevBattleEndPVEWuJiangList>());
    if (GameObject* root = Entry(lists, 2).Get())
        itemList = Handle<ZevBattleEndItemList>(root->AddComponent<ZevBattleEndItemList>());
    goldIcon = Entry(lists, 3);
    expIcon = Entry(lists, 4);
    starObj = Entry(lists, 5);
    // Star i sits at entry 6 + i, so the third star is entry 8. The array can hold four at most
    // before it runs into entry 10, which is refightBtn.
    for (size_t i = 0; i < stars.size(); ++i)
        stars[i] = Entry(lists, 6 + i);
    refightBtn = Entry(lists, 10);
    sureBtn = Entry(lists, 11);
    activityObj = Entry(lists, 12);
    hurtInfoBtn = Entry(lists, 13);
    soulWeekActivity = Entry(lists, 14);
}

// The parameters are, in order, the battle record, the duration and the hurt records. Each may be
// missing: an empty record, 0 and an empty list take their place.
void battleendZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars.IsNull() ? 0 : pars.Count();
    info = count > 0 ? pars[0].AsShared<BattleEndInfo>() : nullptr;
    // From here on info is never null, which SendResult relies on when it dereferences it.
    if (!info)
        info = std::make_shared<BattleEndInfo>();
    duration = count > 1 ? pars[1].AsInt() : 0;
    hurtRecords = count > 2 ? HurtRecordsOf(pars[2]) : List<Ref<ZevHurtRecord>>::New();
    // Hidden until the result is known. ShowKillFx brings them back after the stars, and
    // OnResultFailed shows two of them at once.
    for (const Handle<GameObject>* button : {&refightBtn, &sureBtn, &hurtInfoBtn})
        SetActive(*button, false);

    ZevHttpWrapper* facade = kit::Facade();
    const auto stage = info->info.AsShared<ZevStartPVEPB>();
    // The integer division drops the last two digits, so a daguanID of 1203 asks about 12. For
    // other kinds of start record stage is null and both markers stay off.
    const bool weekActivity = stage && facade && facade->ZevShowPVEActivity(stage->daguanID / 100);
    const bool doubleSoul = stage && facade && facade->ZevShowPVEDoubleSoulActivity();
    SetActive(activityObj, weekActivity);
    if (weekActivity)
        PlayChildFx(activityObj);
    SetActive(soulWeekActivity, doubleSoul);
    if (doubleSoul)
        PlayChildFx(soulWeekActivity);
    // Taken before the request goes out, because RevealList uses it as the list of generals owned
    // before this fight. Taken after the answer, it could already contain the new ones.
    allWuJiangNames = facade ? GetAllWuJiangNames(*facade) : List<Text>::New();

    const LevelBehaviour* level = LevelBehaviour::instance();
    if (level && level->SpecId() == 3)
    {
        // The scripted opening battle: no request, three stars and only the way on.
        battleEndRespInfo = LocalAnswer(true);
        SetActive(refightBtn, false);
        // Shown right away, since the star routine below is started without the kill effects and
        // so never reaches the step that reveals the buttons.
        SetActive(sureBtn, true);
        SetActive(hurtInfoBtn, false);
        // Hides the parent of the icon, so whatever else sits under that parent goes with it.
        if (GameObject* icon = expIcon.Get(); icon && icon->transform().parent())
            icon->transform().parent()->gameObject().SetActive(false);
        StartRoutine("ShowStar", ShowStar(Handle<battleendZevUIManager>(*this), 3, false));
        // Called directly and with no content step, so ShowContent does not run for this battle:
        // no drops, no gains and no reveal window.
        LoadBattleEndValue(battleEndRespInfo, std::move(onFinished), nullptr);
        return;
    }
    SendResult(std::move(onFinished));
}

// The start record has one type, so at most one of the four casts gives a pointer, and that one
// decides which request is sent. The caller must pass a real onFinished, because an empty one
// reads as already used.
void battleendZevUIManager::SendResult(Action onFinished)
{
    ZevHttpWrapper* facade = kit::Facade();
    const BattleEndInfo& record = *info;
    const Variant& start = record.info;
    const auto pve = start.AsShared<ZevStartPVEPB>();
    const auto lieZhuan = start.AsShared<ZevStartLieZhuanReq>();
    const auto qunXiong = start.AsShared<ZevStartQunXiongReq>();
    const auto global = start.AsShared<ZevStartGlobalPVEPB>();
    // The mission goes to the SDK ahead of the checks below, so it is submitted for wins, defeats
    // and skipped fights alike.
    if (pve && facade)
        if (GenSDKHelper* sdk = GenSDKHelper::instance())
        {
            const Ref<ZevPlayerInfo>& player = facade->ZevPlayerInfo();
            sdk->submitPVEMission(SdkRole{facade->ZevServerDbName(), facade->ZevServerName(), sdk->userId,
                                          player ? player->playerId : Text(""), player ? player->nickName : Text("")},
                                  facade->ZevCurrentDaGuanIndex(), facade->ZevCurrentXiaoGuanIndex());
        }
    // With no facade, or a start record of some other type, there is nothing to report to, and the
    // outcome of the record is shown as it is.
    if (!facade || !(pve || lieZhuan || qunXiong || global))
    {
        ZevLoadValue(LocalAnswer(record.isWin), std::move(onFinished));
        return;
    }
    // A skipped fight shows as a defeat whatever record.isWin says, and no request is sent.
    if (record.bSkip)
    {
        ZevLoadValue(LocalAnswer(false), std::move(onFinished));
        return;
    }
    // The answer and the failure share one continuation: whichever comes first shows the screen.
    auto finished = std::make_shared<Action>(std::move(onFinished));
    std::function<void(const Ref<ZevBattleEndResp>&)> answered =
        WhileAlive(*this,
                   [this, finished](const Ref<ZevBattleEndResp>& resp)
                   {
                       // The second of the two callbacks finds the continuation empty and leaves,
                       // so the screen is loaded once.
                       if (!*finished)
                           return;
                       // Taken out before anything is called, so a call that comes back in here
                       // already finds it used. It is then set to null by hand, as a function
                       // object that was moved from need not be empty.
                       Action next = std::move(*finished);
                       *finished = nullptr;
                       if (resp)
                           ZevLoadValue(resp, std::move(next));
                       else
                           OnResultFailed(std::move(next));
                   });
    // Holds its own copy of `answered`, so it has to be built before that one is moved into a
    // request below. A failure is passed on as a null answer.
    std::function<void()> failed = [answered] { answered(nullptr); };
    const List<Ref<KillWuJiangItem>> kills = KillItems(record);
    const int32_t alive = record.alivePlayerCnt;
    // The last branch uses `global` without a test, because the check further up has already made
    // sure that one of the four is set.
    if (pve)
        ZevDoPVEBattleEnd(*facade, pve->daguanID, pve->xiaoguanID, record.isWin, alive, kills, duration,
                          std::move(answered), std::move(failed));
    else if (lieZhuan)
        ZevLieZhuanBattleEnd(*facade, lieZhuan->wuJiangName, lieZhuan->xiaoguanId, record.isWin, alive, kills, duration,
                             std::move(answered), std::move(failed));
    else if (qunXiong)
        ZevQunXiongBattleEnd(*facade, qunXiong->daGuanId, qunXiong->xiaoGuanId, record.isWin, alive, kills, duration,
                             std::move(answered), std::move(failed));
    else
        ZevGlobalPVEBattleEnd(*facade, global->activityID, global->levelID, record.isWin, alive, kills, duration,
                              std::move(answered), std::move(failed));
}

// No answer is stored and refightBtn stays hidden. The continuation still has to run, since the
// opening of the screen waits for it.
void battleendZevUIManager::OnResultFailed(Action onFinished)
{
    // The facade has told the player; the screen still offers the way on and the statistics.
    ZevHideObject(winWindow);
    if (ZevBattleendLoseWindow* panel = loseWindow.Get())
        panel->gameObject().SetActive(false);
    SetActive(sureBtn, true);
    SetActive(hurtInfoBtn, true);
    showWuJiang = false;
    if (onFinished)
        onFinished();
}

void battleendZevUIManager::ZevLoadValue(const Ref<ZevBattleEndResp>& resp, Action onFinished)
{
    // Stored before loading, because ShowContent takes no parameter and reads the answer from this
    // field. The weak binding keeps it from running on a screen that is gone.
    battleEndRespInfo = resp;
    LoadBattleEndValue(resp, std::move(onFinished), Weak(*this, &battleendZevUIManager::ShowContent));
}

void battleendZevUIManager::ShowContent()
{
    // A local reference keeps the answer alive through the calls below, even if the field is
    // replaced meanwhile.
    const Ref<ZevBattleEndResp> resp = battleEndRespInfo;
    if (!resp)
        return;
    if (resp->isWin)
    {
        BattleScreenStatics::star = resp->star;
        StartRoutine("ShowStar", ShowStar(Handle<battleendZevUIManager>(*this), resp->star, true));
        if (ZevBattleEndItemList* items = itemList.Get())
        {
            // Builds a new list for the display. The drop items themselves are still shared with
            // the answer.
            items->UpdateList(
                List<Ref<BattleDropItem>>(std::vector<Ref<BattleDropItem>>(resp->items.begin(), resp->items.end())), 0,
                false);
            items->Reposition();
        }
        if (ZevBattleEndPVEWuJiangList* generals = wujiangList.Get())
        {
            generals->UpdateList(List<Ref<ZevBattleEndWuJiang>>(std::vector<Ref<ZevBattleEndWuJiang>>(
                                     resp->wuJiangs.begin(), resp->wuJiangs.end())),
                                 0, false);
            generals->Reposition();
            if (ui::Grid* grid = generals->grid.Get())
            {
                Transform& row = grid->transform();
                Vector3 at = row.localPosition();
                // Centres the row on its parent. With a cell width of 100, four generals start at
                // -0.5 * 100 * 3 = -150 and a single one at 0. The cast to a signed type comes
                // before the subtraction, so an empty list gives -1 and does not wrap around.
                at.x = -0.5f * grid->cellWidth * static_cast<float>(static_cast<int32_t>(resp->wuJiangs.Count()) - 1);
                row.SetLocalPosition(at);
            }
        }
        ShowGain(goldIcon, goldAdd, resp->moneyAdd);
        ShowGain(expIcon, expAdd, resp->playerExpAdd);
        ZevShowWuJiangItems reveal = RevealList(resp->items, allWuJiangNames);
        if (reveal.empty())
        {
            showWuJiang = false;
            return;
        }
        // Set before the window opens and meant to last as long as the reveal. The second
        // parameter carries the callback for its reset, bound weakly because the window may
        // outlive this screen.
        showWuJiang = true;
        Pars pars = Pars::New();
        pars.Add(Variant::Shared(std::make_shared<ZevShowWuJiangItems>(std::move(reveal))));
        pars.Add(Variant::Shared(
            std::make_shared<std::function<void()>>(Weak(*this, &battleendZevUIManager::ZevResetShowWuJiang))));
        UIController* controller = UIController::instance();
        const Handle<GameObject> sender =
            controller ? Handle<GameObject>(controller->gameObject()) : Handle<GameObject>();
        ZevShowWindow(sender, Text("ui_win_showwujiang"), pars, true, nullptr);
        return;
    }
    // From here on the fight was lost. Only a start record of this one type takes the step back.
    if (info && info->info.AsShared<ZevStartPVEPB>())
        BattleEndHooks::BackXiaoGuan();
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevSysInfo> rules = facade ? facade->ZevSysInfo() : nullptr;
    const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
    // Players at or above the limit get no offer: with a limit of 20, level 19 sees a window and
    // level 20 does not. Past this line the facade is known to exist, since rules would be null
    // without it.
    if (!rules || !player || player->Level >= rules->showRechargeBattleLose)
        return;
    UIController* controller = UIController::instance();
    const Handle<GameObject> sender = controller ? Handle<GameObject>(controller->gameObject()) : Handle<GameObject>();
    Pars pars = Pars::New();
    if (ZevFirstPayHint(*facade))
    {
        // This window gets an empty value first and the flag second, while the other one gets the
        // flag alone, so the two parameter lists can't be merged.
        pars.Add(Variant());
        pars.Add(Variant(true));
        ZevShowWindow(sender, Text("ui_win_firstpaygift"), pars, true, nullptr);
    }
    else
    {
        pars.Add(Variant(true));
        ZevShowWindow(sender, Text("ui_win_LuaUIAccumulate"), pars, true, nullptr);
    }
}

// A gain of 25 reads "+25". Zero or less hides both icon and label and leaves the old text in
// place.
void battleendZevUIManager::ShowGain(const Handle<GameObject>& icon, const Handle<ui::Label>& label, int32_t gain)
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

// Keeps each general among the drops, repeats included, and marks as new only the first copy of
// one not owned before. With wujiang_a owned, the drops wujiang_a, wujiang_b, wujiang_b, chip_c
// give three entries marked false, true, false.
ZevShowWuJiangItems battleendZevUIManager::RevealList(const List<Ref<BattleDropItem>>& items,
                                                      const List<Text>& ownedBefore)
{
    ZevShowWuJiangItems reveal;
    if (items.IsNull())
        return reveal;
    for (const Ref<BattleDropItem>& item : items)
    {
        if (!item || item->name.IsNull() || !item->name.str().starts_with("wujiang_"))
            continue;
        const Text& name = item->name;
        // Looked up before the entry is added, otherwise every general would find itself and none
        // would count as new.
        const bool listed = std::any_of(reveal.begin(), reveal.end(),
                                        [&name](const ZevShowWuJiangItem& e) { return e.itemName == name; });
        const bool owned =
            !ownedBefore.IsNull() && std::find(ownedBefore.begin(), ownedBefore.end(), name) != ownedBefore.end();
        // The star comes from the table, by the name of the general, and not from the drop.
        const int32_t star = ResTableFullNameWrapper::GetIntItem(Text("actor"), name, Text("initialstar"));
        reveal.emplace_back(name, star, !listed && !owned);
    }
    return reveal;
}

// Takes a handle, not `this`, because the screen can be destroyed during any wait. Each use of
// self after a co_await therefore needs a new test.
Routine battleendZevUIManager::ShowStar(Handle<battleendZevUIManager> self, int32_t count, bool showKillFx)
{
    co_await WaitSeconds(StarWaitSec);
    if (!self)
        co_return;
    using LocalUtils::Animations::MyTween;
    const auto ease = static_cast<int32_t>(MyTween::TweenType::EaseOutQuint);
    // The screen has three stars: a fourth has nowhere to show.
    const int32_t shown = std::clamp(count, 0, static_cast<int32_t>(self->stars.size()));
    for (int32_t i = 0; i < shown && self; ++i)
    {
        GameObject* star = self->stars[i].Get();
        if (!star)
            continue;
        star->SetActive(true);
        // The star gets its own handle, as it may go away while the screen itself still exists.
        const Handle<GameObject> starHandle(*star);
        struct Phase
        {
            Vector3 from, to;
            float seconds;
        };
        // Each star first grows from a tenth of its size to one and a half times, then settles at
        // normal size. The next star starts only when both phases are over.
        for (const Phase phase : {Phase{Vector3(0.1f, 0.1f, 0.1f), Vector3(1.5f, 1.5f, 1.5f), StarGrowSec},
                                  Phase{Vector3(1.5f, 1.5f, 1.5f), Vector3(1, 1, 1), StarSettleSec}})
        {
            const float start = Time::realTime();
            // If the screen is disabled midway, both phases end at once and the line after them
            // still sets the star to full size.
            while (self && self->enabled() && starHandle)
            {
                // Progress comes from the clock and not from the number of frames. A late frame
                // that would give 1.4 is cut to 1, so the phase ends exactly on its target scale.
                const float t = std::min((Time::realTime() - start) / phase.seconds, 1.0f);
                starHandle->transform().SetLocalScale(Lerp(phase.from, phase.to, t, ease));
                // Leaves before waiting, so the second phase begins in the same frame and the star
                // does not pause at its largest.
                if (t >= 1)
                    break;
                co_await NextFrame();
            }
        }
        if (starHandle)
            starHandle->transform().SetLocalScale(Vector3(1, 1, 1));
    }
    // Started as a routine of its own once the last star is done. The scripted battle passes false
    // and has shown its button already.
    if (self && showKillFx)
        self->StartRoutine("ShowKillFx", ShowKillFx(self));
}

Routine battleendZevUIManager::ShowKillFx(Handle<battleendZevUIManager> self)
{
    if (ZevBattleEndPVEWuJiangList* generals = self ? self->wujiangList.Get() : nullptr)
        generals->ZevplayFx();
    co_await WaitSeconds(ButtonsDelaySec);
    // The wait may have outlasted the screen, and the buttons are reached through self.
    if (!self)
        co_return;
    for (const Handle<GameObject>* button : {&self->refightBtn, &self->sureBtn, &self->hurtInfoBtn})
        SetActive(*button, true);
}

void battleendZevUIManager::OnreFightZevClick(const Variant&)
{
    // The restart is handed over as a step for the loading sequence to run, so startLevel should
    // not count on being called within this click.
    ReFightThroughLoading([this] { startLevel(); });
}

// Starts the fight again from the same start record that opened it, with the request chosen by the
// record's type as in SendResult. The screen is left afterwards even when there is no level object
// to start.
void battleendZevUIManager::startLevel()
{
    if (!info)
        return;
    if (LevelBehaviour* level = LevelBehaviour::instance())
    {
        const Variant& start = info->info;
        if (auto pve = start.AsShared<ZevStartPVEPB>())
            level->StartLevel(Requests::PVEBattle, pve);
        else if (auto lieZhuan = start.AsShared<ZevStartLieZhuanReq>())
            level->StartLevel(Requests::LieZhuanBattle, lieZhuan);
        else if (auto qunXiong = start.AsShared<ZevStartQunXiongReq>())
            level->StartLevel(Requests::StartQunXiong, qunXiong);
    }
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(battleendZevUIManager)
    .Base<BattleEndManager>()
    .Handler("OnreFightZevClick", &battleendZevUIManager::OnreFightZevClick);
} // namespace zev
