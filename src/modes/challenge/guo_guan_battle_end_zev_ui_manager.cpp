/*
 * Ends a gate-pass battle by reporting it and then showing the outcome. The current stage state is
 * fetched first, because ZevBuildRequest needs its enemy list to describe what the battle left.
 * The reply, or a locally made one when nothing can be sent, goes to ZevLoadValue, which drives
 * the base's end display and fills the drop cells on a win. One Once object is shared by the
 * callbacks, so the opening finishes at most once.
 */
#include "modes/challenge/guo_guan_battle_end_zev_ui_manager.h"

#include "api/modes/guoguan_api.h"
#include "battle/combat/battle_end_info.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "modes/challenge/boss_battle_end.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/zev_guo_guan_reward_item.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "ui/template_containers.h"

namespace zev
{
using namespace challenge;

void GuoGuanBattleEndZevUIManager::ZevInitOther()
{
    BattleEndManager::ZevInitOther();
    const GameObject& root = gameObject();
    // The cells come from entries 1 to 4 of the object list; entry 0 is not a drop cell.
    for (size_t i = 0; i < drops.size(); ++i)
        drops[i] = Ensure<ZevGuoGuanRewardItem>(At(root, &ObjectListContainer::pars, i + 1));
}

Ref<ZevGuoGuanBattleEndReq> GuoGuanBattleEndZevUIManager::ZevBuildRequest(const BattleEndInfo& record,
                                                                          const Ref<ZevGuoGuanInitInfo>& state)
{
    auto req = MakeRef<ZevGuoGuanBattleEndReq>();
    // The request that started the battle travels in record.info and supplies the stage id,
    // line-up and skills. If it is absent, those fields keep their defaults and the stage lookup
    // below uses the default id.
    const auto start = record.info.AsShared<ZevGuoGuanBattleReq>();
    req->isWin = record.isWin;
    if (start)
    {
        req->current = start->current;
        // The lists are cloned so that the report does not share them with the start request.
        req->wuJiangs = start->wuJiangs.Clone();
        req->wiseSkillIds = start->wiseSkillIds.Clone();
        // A loss marks the whole line-up as dead, whoever was still standing. After a win deadWuJs
        // stays empty.
        if (!record.isWin)
            for (const Text& name : start->wuJiangs)
                req->deadWuJs.Add(name);
    }
    const Ref<ZevGuoGuanInfo> track = state ? state->checkGuoGuanInfo(req->current) : nullptr;
    const Ref<ZevGuoGuanGuanQiaInfo> stage = track ? track->CurretGuanQianInfo() : nullptr;
    // Without a known stage the report goes out with the result and line-up but no enemies.
    if (!stage)
        return req;
    for (const auto& enemy : stage->enemies)
    {
        if (!enemy)
            continue;
        auto sent = MakeRef<ZevGuoGuanEnemy>();
        sent->name = enemy->name;
        // Dead is the starting assumption, overturned only by a living record of the same name.
        // Say the stage has A, B and C, and the record has A alive with a loss of 300 and B dead:
        // A is sent alive with 300, B and C as dead.
        sent->isDead = true;
        for (const EnemyInfoOnBattleEnd& e : record.enemyInfo)
            if (e.name == enemy->name.str())
            {
                sent->isDead = !e.alive;
                if (e.alive)
                {
                    // The whole loss: a 32-bit cut would hand a big loss back to the enemy as life.
                    sent->bloodLoss = e.bloodLoss;
                    sent->anger = static_cast<int32_t>(e.lq);
                }
                // The first record with a matching name decides; later ones of that name are not
                // looked at.
                break;
            }
        req->enemies.Add(sent);
    }
    return req;
}

void GuoGuanBattleEndZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    info = RecordOf(pars);
    hurtRecords = RecordsOf(pars);
    ZevHttpWrapper* facade = Facade();
    auto lost = [] {
        auto local = MakeRef<ZevGuoGuanBattleEndResp>();
        local->info = MakeRef<ZevGuoGuanInfo>();
        return local;
    };
    // A skipped battle, or one with no facade, is shown from the local reply and nothing is sent.
    if (!facade || info->bSkip)
    {
        ZevLoadValue(lost(), std::move(onFinished));
        return;
    }
    const Once once(std::move(onFinished));
    ZevCheckGuoGuanInfo(*facade, WhileAlive(*this,
                                            [this, once, lost](const Ref<ZevGuoGuanInitInfo>& state)
                                            {
                                                ZevHttpWrapper* f = Facade();
                                                ZEV_FAIL_NULL(f);
                                                // The state arrives later, and info is a member that
                                                // may have changed meanwhile, so it is tested again
                                                // before being dereferenced.
                                                if (!info)
                                                    return;
                                                ZevGuoGuanBattleEnd(
                                                    *f, ZevBuildRequest(*info, state),
                                                    WhileAlive(*this,
                                                               [this, once](const Ref<ZevGuoGuanBattleEndResp>& resp)
                                                               {
                                                                   // Pending is checked before Take, so a reply that
                                                                   // comes after the opening has finished changes
                                                                   // nothing.
                                                                   if (!once.Pending() || !resp)
                                                                       return;
                                                                   ZevLoadValue(resp, once.Take());
                                                               }),
                                                    WhileAlive(*this,
                                                               [this, once, lost]
                                                               {
                                                                   // The facade has told the player;
                                                                   // the lose panel's sure button still leads back.
                                                                   if (once.Pending())
                                                                       ZevLoadValue(lost(), once.Take());
                                                               }));
                                            }));
}

void GuoGuanBattleEndZevUIManager::ZevLoadValue(const Ref<ZevGuoGuanBattleEndResp>& resp, Action onFinished)
{
    // The reply is stored before LoadBattleEndValue is called, because the callback given to it
    // reads this member to decide on the drops.
    reply = resp;
    battleEndRespInfo = MakeRef<ZevBattleEndResp>();
    // Only the win flag is handed to the shared end display, and a null reply counts as a loss.
    battleEndRespInfo->isWin = resp && resp->isWin;
    LoadBattleEndValue(battleEndRespInfo, std::move(onFinished),
                       WhileAlive(*this,
                                  [this]
                                  {
                                      // A loss stops here, leaving the effect unplayed and the
                                      // drop cells as they are.
                                      if (!reply || !reply->isWin)
                                          return;
                                      PlayYanHuaFx();
                                      const size_t n = reply->drops.Count();
                                      for (size_t i = 0; i < drops.size(); ++i)
                                          if (ZevGuoGuanRewardItem* cell = drops[i].Get())
                                          {
                                              // With two drops, cells 0 and 1 are shown and bound
                                              // while 2 and 3 are hidden. Drops beyond the fourth
                                              // have no cell.
                                              cell->gameObject().SetActive(i < n);
                                              if (i < n)
                                                  cell->ZevBindValue(reply->drops[i]);
                                          }
                                  }));
}

ZEV_REGISTER_TYPE(GuoGuanBattleEndZevUIManager).Base<BattleEndManager>();
} // namespace zev
