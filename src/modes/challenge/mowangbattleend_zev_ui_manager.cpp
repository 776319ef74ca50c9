/*
 * Reports the damage of a finished boss battle and builds the result screen from the answer.
 * ZevDoInitShow takes the records from the parameters, sends ZevHurt's figure and hands the reply
 * to ZevLoadValue, which fills the team, the rows and the counting total. Both the reply and the
 * failure path share one Once around onFinished.
 */
#include "modes/challenge/mowangbattleend_zev_ui_manager.h"

#include "api/modes/boss_modes_api.h"
#include "battle/combat/battle_end_info.h"
#include "battle/view/end/zev_battle_end_wu_jiang_list.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "modes/challenge/boss_battle_end.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/tower.h"
#include "ui/template_containers.h"

namespace zev
{
using namespace challenge;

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
    ZevHttpWrapper* facade = FacadeOrFinish(onFinished);
    if (!facade)
        return;
    // The callback is moved only here, because FacadeOrFinish above still needs it.
    const Once once(std::move(onFinished));
    ZevMoWangBattleEnd(*facade, ZevHurt(*info),
                       EndReply(*this, once, &mowangbattleendZevUIManager::ZevLoadValue, EndFailure(once)),
                       EndFailure(once));
}

void mowangbattleendZevUIManager::ZevLoadValue(const Ref<ZevMoWangBattleEndResp>& reply, Action onFinished)
{
    battleResp = reply;
    // The reply may lack the mode record; a null formation is then passed to TeamOf. The member
    // must be set before loading starts, as the row callback reads it.
    battleEndRespInfo = GetBattleEndResp(true, TeamOf(reply->moWangResp ? reply->moWangResp->formation : nullptr));
    LoadBattleEndValue(battleEndRespInfo, std::move(onFinished),
                       WhileAlive(*this, [this] { FillRows(wujiangList, battleEndRespInfo); }));
    if (reply->success)
        PlayYanHuaFx();
    // Counts to the total in the reply, not to the figure this window sent.
    StartRoutine(AddCount(hurt, reply->totalHurt));
}

ZEV_REGISTER_TYPE(mowangbattleendZevUIManager).Base<BattleEndManager>();
} // namespace zev
