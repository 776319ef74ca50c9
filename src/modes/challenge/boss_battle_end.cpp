/*
 * Turns what a boss battle's end window is opened with into values it can use without null checks:
 * the record and the hurt records come from the parameters, and damage and the boss's fate are
 * then read from that record. The remaining helpers fill the result rows, give the team and fetch
 * the facade for the end request.
 */
#include "modes/challenge/boss_battle_end.h"

#include "battle/combat/battle_end_info.h"
#include "battle/view/end/battle_end_manager.h"
#include "battle/view/end/zev_battle_end_wu_jiang_list.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"

#include <utility>

namespace zev::challenge
{
int64_t SumDamage(const BattleEndInfo& record)
{
    // Two generals at 1.5 billion each make 3 billion, beyond a 32-bit int.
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
    // The count is checked before indexing, and a null list is not counted.
    auto record = !pars.IsNull() && pars.Count() > 0 ? pars[0].AsShared<BattleEndInfo>() : nullptr;
    return record ? record : std::make_shared<BattleEndInfo>();
}

List<Ref<ZevHurtRecord>> RecordsOf(const UIManager::Pars& pars)
{
    return !pars.IsNull() && pars.Count() > 1 ? BattleEndManager::HurtRecordsOf(pars[1])
                                              : List<Ref<ZevHurtRecord>>::New();
}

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

ZevHttpWrapper* FacadeOrFinish(UIManager::Action& onFinished, const char* file, uint32_t line)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (facade)
        return facade;
    detail::LogBrokenOnce(file, line, "facade");
    // Empties the caller's action before running it, so it cannot run a second time.
    if (UIManager::Action next = std::exchange(onFinished, nullptr))
        next();
    return nullptr;
}
} // namespace zev::challenge
