#include "modes/challenge/boss_battle_end.h"

#include "api/boss_modes_api.h"
#include "battle/combat/battle_end_info.h"
#include "battle/view/end/zev_battle_end_lists.h"
#include "engine/type_registry.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/tower.h"
#include "ui/template_containers.h"

#include <memory>

namespace zev
{
using namespace challenge;

namespace
{
int64_t SumDamage(const BattleEndInfo& record)
{
    int64_t sum = 0;
    for (const PlayerInfoOnBattleEnd& general : record.playerInfo)
        sum += general.totalDam;
    return sum;
}

bool BossDead(const BattleEndInfo& record)
{
    return !record.enemyInfo.empty() && !record.enemyInfo.front().alive;
}

std::shared_ptr<BattleEndInfo> RecordOf(const UIManager::Pars& pars)
{
    auto record = !pars.IsNull() && pars.Count() > 0 ? pars[0].AsShared<BattleEndInfo>() : nullptr;
    return record ? record : std::make_shared<BattleEndInfo>();
}

List<Ref<ZevHurtRecord>> RecordsOf(const UIManager::Pars& pars)
{
    return !pars.IsNull() && pars.Count() > 1 ? BattleEndManager::HurtRecordsOf(pars[1])
                                              : List<Ref<ZevHurtRecord>>::New();
}

/// One continuation for the reply and the failure: whichever comes first finishes the show.
struct Once
{
    std::shared_ptr<UIManager::Action> next;
    explicit Once(UIManager::Action a) : next(std::make_shared<UIManager::Action>(std::move(a))) {}
    UIManager::Action Take() const
    {
        UIManager::Action a = std::move(*next);
        *next = nullptr;
        return a;
    }
    [[nodiscard]] bool Pending() const { return static_cast<bool>(*next); }
};

void FillRows(const Handle<ZevBattleEndWuJiangList>& list, const Ref<ZevBattleEndResp>& results)
{
    ZevBattleEndWuJiangList* rows = list.Get();
    if (!rows || !results)
        return;
    rows->UpdateList(results->wuJiangs, 0, false);
    rows->Reposition();
}

List<Text> TeamOf(const Ref<ZevFormation>& formation)
{
    return formation ? formation->wuJiangs : List<Text>::New();
}
} // namespace

// ---- Xianren ----

XianRenOutcome xianrenbattleendZevUIManager::ZevOutcome(const BattleEndInfo& record)
{
    if (BossDead(record))
        return {true, 0};
    return {false, SumDamage(record)};
}

void xianrenbattleendZevUIManager::ZevInitOther()
{
    BattleEndManager::ZevInitOther();
    const GameObject& root = gameObject();
    hurt = At(root, &UILabelContainer::labels, 0);
    silver = At(root, &UILabelContainer::labels, 1);
    wujiangList = Ensure<ZevBattleEndWuJiangList>(At(root, &ObjectListContainer::pars, 1));
    activityObj = At(root, &ObjectListContainer::pars, 2);
}

void xianrenbattleendZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    info = RecordOf(pars);
    hurtRecords = RecordsOf(pars);
    const XianRenOutcome outcome = ZevOutcome(*info);
    ZevHttpWrapper* facade = Facade();
    if (!facade)
    {
        if (onFinished)
            onFinished();
        return;
    }
    const Handle<xianrenbattleendZevUIManager> self(*this);
    const Once once(std::move(onFinished));
    ZevXianRenBattleEnd(
        *facade, outcome.isWin, outcome.hurt,
        [self, once](const Ref<XianRenBattleEndResp>& reply)
        {
            xianrenbattleendZevUIManager* w = self.Get();
            if (!w || !once.Pending())
                return;
            if (reply)
                w->ZevLoadValue(reply, once.Take());
            else if (Action next = once.Take())
                next();
        },
        [once]
        {
            // The facade has told the player; the confirm button still leads back.
            if (Action next = once.Pending() ? once.Take() : nullptr)
                next();
        });
}

void xianrenbattleendZevUIManager::ZevLoadValue(const Ref<XianRenBattleEndResp>& reply, Action onFinished)
{
    battleResp = reply;
    const ZevHttpWrapper* facade = Facade();
    const bool activity = facade && facade->ZevShowXianRenActivity();
    SetActive(activityObj, activity);
    if (activity)
        PlayChildFx(activityObj);
    battleEndRespInfo = GetBattleEndResp(true, TeamOf(reply->xianRenResp ? reply->xianRenResp->formation : nullptr));
    const Handle<xianrenbattleendZevUIManager> self(*this);
    LoadBattleEndValue(battleEndRespInfo, std::move(onFinished),
                       [self]
                       {
                           xianrenbattleendZevUIManager* w = self.Get();
                           if (!w)
                               return;
                           FillRows(w->wujiangList, w->battleEndRespInfo);
                           if (w->battleResp && w->battleResp->success)
                               w->PlayYanHuaFx();
                       });
    StartRoutine(AddCount(hurt, reply->totalHurt));
    StartRoutine(AddCount(silver, reply->addSilver));
}

// ---- Demon king ----

int64_t mowangbattleendZevUIManager::ZevHurt(const BattleEndInfo& record)
{
    const int64_t sum = SumDamage(record);
    // Compared in full: a damage past 32 bits must not pass for its low half.
    if (BossDead(record) && record.enemyInfo.front().bloodLoss != sum)
        return record.enemyInfo.front().bloodLoss;
    return sum;
}

void mowangbattleendZevUIManager::ZevInitOther()
{
    BattleEndManager::ZevInitOther();
    const GameObject& root = gameObject();
    wujiangList = Ensure<ZevBattleEndWuJiangList>(At(root, &ObjectListContainer::pars, 1));
    hurt = At(root, &UILabelContainer::labels, 0);
}

void mowangbattleendZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    info = RecordOf(pars);
    hurtRecords = RecordsOf(pars);
    ZevHttpWrapper* facade = Facade();
    if (!facade)
    {
        if (onFinished)
            onFinished();
        return;
    }
    const Handle<mowangbattleendZevUIManager> self(*this);
    const Once once(std::move(onFinished));
    ZevMoWangBattleEnd(
        *facade, ZevHurt(*info),
        [self, once](const Ref<ZevMoWangBattleEndResp>& reply)
        {
            mowangbattleendZevUIManager* w = self.Get();
            if (!w || !once.Pending())
                return;
            if (reply)
                w->ZevLoadValue(reply, once.Take());
            else if (Action next = once.Take())
                next();
        },
        [once]
        {
            if (Action next = once.Pending() ? once.Take() : nullptr)
                next();
        });
}

void mowangbattleendZevUIManager::ZevLoadValue(const Ref<ZevMoWangBattleEndResp>& reply, Action onFinished)
{
    battleResp = reply;
    battleEndRespInfo = GetBattleEndResp(true, TeamOf(reply->moWangResp ? reply->moWangResp->formation : nullptr));
    const Handle<mowangbattleendZevUIManager> self(*this);
    LoadBattleEndValue(battleEndRespInfo, std::move(onFinished),
                       [self]
                       {
                           if (mowangbattleendZevUIManager* w = self.Get())
                               FillRows(w->wujiangList, w->battleEndRespInfo);
                       });
    if (reply->success)
        PlayYanHuaFx();
    StartRoutine(AddCount(hurt, reply->totalHurt));
}

ZEV_REGISTER_TYPE(xianrenbattleendZevUIManager).Base<BattleEndManager>();
ZEV_REGISTER_TYPE(mowangbattleendZevUIManager).Base<BattleEndManager>();
} // namespace zev
