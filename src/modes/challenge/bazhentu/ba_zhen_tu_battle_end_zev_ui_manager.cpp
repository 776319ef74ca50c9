/*
 * Shows the result of a battle from its reply, adding the team and the drops after a win.
 * ZevDoInitShow unpacks the parameters and hands the reply to ZevLoadValue, which lets the base
 * draw the result and fills the two lists in a callback.
 */
#include "modes/challenge/bazhentu/ba_zhen_tu_battle_end_zev_ui_manager.h"

#include "battle/view/end/zev_battle_end_item_list.h"
#include "battle/view/end/zev_battle_end_wu_jiang_list.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "modes/challenge/boss_battle_end.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"
#include "ui/template_containers.h"

namespace zev
{
using namespace challenge;

// Object 1 holds the team and object 2 the drops; Ensure supplies the list components that the
// callback fills later.
void BaZhenTuBattleEndZevUIManager::ZevInitOther()
{
    BattleEndManager::ZevInitOther();
    const GameObject& root = gameObject();
    wujiangList = Ensure<ZevBattleEndWuJiangList>(At(root, &ObjectListContainer::pars, 1));
    drops = Ensure<ZevBattleEndItemList>(At(root, &ObjectListContainer::pars, 2));
}

void BaZhenTuBattleEndZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    hurtRecords = pars.Count() > 0 ? HurtRecordsOf(pars[0]) : List<Ref<ZevHurtRecord>>::New();
    Ref<ZevBattleEndRespExt> value = pars.Count() > 1 ? pars[1].AsShared<ZevBattleEndRespExt>() : nullptr;
    // An empty reply takes the place of a missing one, so loading goes on and onFinished is still
    // handed over.
    if (!value)
        value = MakeRef<ZevBattleEndRespExt>();
    ZevLoadValue(value, std::move(onFinished));
}

void BaZhenTuBattleEndZevUIManager::ZevLoadValue(const Ref<ZevBattleEndRespExt>& value, Action onFinished)
{
    reply = value;
    // A reply without a resp counts as lost.
    const bool won = reply->resp && reply->resp->isWin;
    battleEndRespInfo = GetBattleEndResp(won, TeamOf(reply->formation));
    LoadBattleEndValue(battleEndRespInfo, std::move(onFinished),
                       WhileAlive(*this,
                                  [this, won]
                                  {
                                      if (!won)
                                          return;
                                      FillRows(wujiangList, battleEndRespInfo);
                                      if (ZevBattleEndItemList* list = drops.Get(); list && reply->resp)
                                      {
                                          list->UpdateList(reply->resp->items, 0, false);
                                          list->Reposition();
                                      }
                                  }));
}

ZEV_REGISTER_TYPE(BaZhenTuBattleEndZevUIManager).Base<BattleEndManager>();
} // namespace zev
