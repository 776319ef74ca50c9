/*
 * Settles a finished xianren battle: it derives a kill or a damage total from the battle record,
 * sends that as a request and fills the window from the reply. ZevDoInitShow keeps the battle
 * record and the damage records, then starts the request; ZevLoadValue takes over with the answer.
 * The damage and silver shown come from the reply, not from the sum made here.
 */
#include "modes/challenge/xianrenbattleend_zev_ui_manager.h"

#include "api/modes/boss_modes_api.h"
#include "battle/combat/battle_end_info.h"
#include "battle/view/end/zev_battle_end_wu_jiang_list.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "modes/challenge/boss_battle_end.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "ui/template_containers.h"

namespace zev
{
using namespace challenge;

XianRenOutcome xianrenbattleendZevUIManager::ZevOutcome(const BattleEndInfo& record)
{
    if (BossDead(record))
        return {true, 0};
    // The sum is reported only while the boss lives. A kill goes out as {true, 0}, so its damage
    // is not part of the report.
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
    ZevHttpWrapper* facade = FacadeOrFinish(onFinished);
    if (!facade)
        return;
    // FacadeOrFinish needs onFinished intact, so it is moved only after that check. The reply path
    // and both failure handlers then share this one object.
    const Once once(std::move(onFinished));
    // On a failure the facade has told the player; the confirm button still leads back.
    ZevXianRenBattleEnd(*facade, outcome.isWin, outcome.hurt,
                        EndReply(*this, once, &xianrenbattleendZevUIManager::ZevLoadValue, EndFailure(once)),
                        EndFailure(once));
}

void xianrenbattleendZevUIManager::ZevLoadValue(const Ref<XianRenBattleEndResp>& reply, Action onFinished)
{
    battleResp = reply;
    const ZevHttpWrapper* facade = Facade();
    const bool activity = facade && facade->ZevShowXianRenActivity();
    SetActive(activityObj, activity);
    if (activity)
        PlayChildFx(activityObj);
    // Set before LoadBattleEndValue, because the callback below reads battleEndRespInfo and
    // battleResp from the window when it runs.
    battleEndRespInfo = GetBattleEndResp(true, TeamOf(reply->xianRenResp ? reply->xianRenResp->formation : nullptr));
    LoadBattleEndValue(battleEndRespInfo, std::move(onFinished),
                       WhileAlive(*this,
                                  [this]
                                  {
                                      FillRows(wujiangList, battleEndRespInfo);
                                      // The effect follows the reply's success flag, not the isWin
                                      // worked out before the request.
                                      if (battleResp && battleResp->success)
                                          PlayYanHuaFx();
                                  }));
    StartRoutine(AddCount(hurt, reply->totalHurt));
    StartRoutine(AddCount(silver, reply->addSilver));
}

ZEV_REGISTER_TYPE(xianrenbattleendZevUIManager).Base<BattleEndManager>();
} // namespace zev
