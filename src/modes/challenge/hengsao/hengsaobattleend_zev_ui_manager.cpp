/*
 * Reports the finished battle to the server and plays the result on screen in timed steps.
 * ZevDoInitShow turns the battle record into a request, and a reply goes to LoadValue, which
 * stores it in battleEnd, has the item assets cached and then fills the lists. From there
 * ShowKillFx runs the effects and starts ShowKillLabel, which counts the kills up and finally
 * reveals the rank. Both routines wait in real time, and the label routine reads battleEnd, so the
 * reply has to be stored before they start.
 */
#include "modes/challenge/hengsao/hengsaobattleend_zev_ui_manager.h"

#include "api/modes/stage_modes_api.h"
#include "battle/combat/battle_end_info.h"
#include "battle/stage/battle_camera.h"
#include "battle/view/end/zev_battle_end_item_list.h"
#include "battle/view/end/zev_battle_end_pve_wu_jiang_list.h"
#include "core/anim/my_tween.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/grid.h"
#include "modes/challenge/boss_battle_end.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "resources/object_cache.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zev
{
using namespace challenge;

void hengsaobattleendZevUIManager::ZevInitOther()
{
    hideTopWindow = true;
    const GameObject& root = gameObject();
    // The indexes are not contiguous: object 2 and effects 0 and 1 are not bound here. Closing the
    // gaps would bind the wrong parts.
    killLabel = At(root, &UILabelContainer::labels, 0);
    rank = At(root, &UILabelContainer::labels, 1);
    wujiangList = Ensure<ZevBattleEndPVEWuJiangList>(At(root, &ObjectListContainer::pars, 0));
    itemList = Ensure<ZevBattleEndItemList>(At(root, &ObjectListContainer::pars, 1));
    sureBtn = At(root, &ObjectListContainer::pars, 3);
    rankObj = At(root, &ObjectListContainer::pars, 4);
    activityObj = At(root, &ObjectListContainer::pars, 5);
    killFx = At(root, &UI3DFxContainer::ui3dFx, 2);
    smokeFx = At(root, &UI3DFxContainer::ui3dFx, 3);
}

// Builds the report from the record alone. Players with 3, 0 and 5 kills give three items in that
// order and add 8 to killCount.
Ref<ZevHengSaoEndPB> hengsaobattleendZevUIManager::ZevBuildRequest(const BattleEndInfo& record)
{
    auto req = MakeRef<ZevHengSaoEndPB>();
    // The record's info is loosely typed; if it does not hold a hengsao start request, both ids
    // keep their defaults and the kills are still reported.
    if (const auto start = record.info.AsShared<ZevStartHengSaoReq>())
    {
        req->daguanID = start->daGuanId;
        req->xiaoguanID = start->xiaoGuanId;
    }
    for (const PlayerInfoOnBattleEnd& player : record.playerInfo)
    {
        auto item = MakeRef<KillWuJiangItem>();
        item->wuJiang = Text(player.name);
        item->killCount = player.killCnt;
        req->killItems.Add(item);
        req->killCount += player.killCnt;
    }
    return req;
}

int32_t hengsaobattleendZevUIManager::CountAt(int32_t killCount, float elapsed)
{
    // Clamping keeps late frames from overshooting. With 50 kills, 0.5 s gives t = 0.25 and 12.5,
    // shown as 12, while 3 s gives t = 1 and 50. The tween works in float, which is exact for
    // whole numbers only up to 16777216, so ShowKillLabel writes the final total from the integer
    // itself.
    const float t = std::clamp(elapsed / CountSeconds, 0.0f, 1.0f);
    const float value = LocalUtils::Animations::MyTween::Tween(LocalUtils::Animations::MyTween::TweenType::Linear, 0.0f,
                                                               static_cast<float>(killCount), t);
    return std::max(0, static_cast<int32_t>(std::trunc(value)));
}

void hengsaobattleendZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // The sure button and the rank start hidden, so the player cannot leave while the report is
    // under way. ShowKillFx brings the button back, as do the branch without a facade and the
    // failure callback below.
    SetActive(sureBtn, false);
    SetActive(rankObj, false);
    info = RecordOf(pars);
    ZevHttpWrapper* facade = Facade();
    if (!facade)
    {
        SetActive(sureBtn, true);
        if (onFinished)
            onFinished();
        return;
    }
    // All three callbacks hold this same guard. The first to take the action leaves nothing
    // pending for the others, so onFinished is not run twice. It is moved in here, after the
    // branch above that still needed it.
    const Once once(std::move(onFinished));
    ZevSendHengSaoBattleEnd(*facade, ZevBuildRequest(*info),
                            WhileAlive(*this,
                                       [this, once](const Ref<ZevHengSaoBattleEnd>& reply)
                                       {
                                           // A reply that comes after the action was taken is
                                           // dropped, which also keeps LoadValue from starting the
                                           // effects a second time.
                                           if (!once.Pending())
                                               return;
                                           if (reply)
                                               LoadValue(reply, once.Take());
                                           else if (Action next = once.Take())
                                               next();
                                       }),
                            WhileAliveOr(
                                *this,
                                [this, once]
                                {
                                    // The facade has told the player; without the sure button there would be no way
                                    // back.
                                    SetActive(sureBtn, true);
                                    if (Action next = once.Pending() ? once.Take() : nullptr)
                                        next();
                                },
                                [once]
                                {
                                    // This callback stands in when the window is gone, so it
                                    // captures only the guard and touches no member; the caller
                                    // waiting on onFinished is still released.
                                    if (Action next = once.Pending() ? once.Take() : nullptr)
                                        next();
                                }));
}

void hengsaobattleendZevUIManager::LoadValue(const Ref<ZevHengSaoBattleEnd>& reply, Action onFinished)
{
    // Stored before the assets are requested, because the callback below reads the member and not
    // the parameter.
    battleEnd = reply;
    auto cached = WhileAliveThen(
        *this,
        [this]
        {
            if (!battleEnd)
                return;
            const ZevHttpWrapper* facade = Facade();
            const bool activity = facade && facade->ZevShowHengSaoActivity();
            SetActive(activityObj, activity);
            if (activity)
                PlayChildFx(activityObj);
            // The count-up first writes after waits of 0.2, 0.5 and 0.2 s, so the label needs a
            // starting value for roughly the first 0.9 s.
            SetText(killLabel, "0");
            StartRoutine(ShowKillFx());
            if (ZevBattleEndPVEWuJiangList* list = wujiangList.Get())
            {
                list->UpdateList(battleEnd->wuJiangs, 0, false);
                list->Reposition();
                const float cell = list->grid ? list->grid->cellWidth : 0.0f;
                const size_t n = battleEnd->wuJiangs ? battleEnd->wuJiangs.Count() : 0;
                Transform& t = list->gameObject().transform();
                Vector3 pos = t.localPosition();
                // Shifts the row left by half the distance between its first and last cell: five
                // cells of width 100 give -0.5 * 100 * 4 = -200. The test for n > 0 also keeps the
                // unsigned n - 1 from wrapping on an empty list.
                pos.x = n > 0 ? -0.5f * cell * static_cast<float>(n - 1) : 0.0f;
                t.SetLocalPosition(pos);
            }
            if (ZevBattleEndItemList* list = itemList.Get())
            {
                list->UpdateList(battleEnd->items, 0, false);
                list->Reposition();
            }
        },
        std::move(onFinished));
    // The callback is moved only in the branch with a cache. Without one it runs at once, so the
    // window is still filled.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(
            false, Group, nullptr, std::move(cached),
            std::vector<std::string>{"ui_win_battleend_pvewujiangContent", "ui_win_battleend_itemContent"});
    else
        cached();
}

// Plays smoke after 0.2 s and the kill effects 0.5 s later, in real time, so a changed time scale
// does not stretch the sequence.
Routine hengsaobattleendZevUIManager::ShowKillFx()
{
    // Stops waiting early once the window is disabled.
    const float start = Time::realTime();
    auto waited = [this, start] { return !isActiveAndEnabled() || Time::realTime() - start >= 0.2f; };
    co_await WaitUntil(waited);
    Play(smokeFx);
    co_await WaitRealSeconds(0.5f);
    Play(killFx);
    if (ZevBattleEndPVEWuJiangList* list = wujiangList.Get())
        list->ZevplayFx();
    StartRoutine(ShowKillLabel());
    // Shown about 0.7 s in, without waiting for the count-up, so the player may leave while the
    // number is still running.
    SetActive(sureBtn, true);
}

Routine hengsaobattleendZevUIManager::ShowKillLabel()
{
    Play(killFx);
    co_await WaitRealSeconds(0.2f);
    const int32_t total = battleEnd ? battleEnd->killCount : 0;
    const float start = Time::realTime();
    while (Time::realTime() - start < CountSeconds)
    {
        SetText(killLabel, std::to_string(CountAt(total, Time::realTime() - start)));
        co_await NextFrame();
    }
    // The loop ends with whatever its last frame showed: at 1.97 s, 100 kills read 98. This line
    // sets the exact total before the rank appears.
    SetText(killLabel, std::to_string(total));
    SetActive(rankObj, true);
    SetText(rank, std::to_string(battleEnd ? battleEnd->rank : 0));
}

void hengsaobattleendZevUIManager::OnSureZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), 3, nullptr);
}

void hengsaobattleendZevUIManager::ZevDeActive()
{
    // Camera and message bus are checked separately, so one being absent does not keep the other
    // step from running. The camera is closed before the recycle message goes out.
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(SysMsgDef::Notify_Battle_Recyle);
}

ZEV_REGISTER_TYPE(hengsaobattleendZevUIManager)
    .Base<UIManager>()
    .Handler("OnSureZevClick", &hengsaobattleendZevUIManager::OnSureZevClick);
} // namespace zev
