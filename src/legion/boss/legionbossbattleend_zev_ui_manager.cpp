/*
 * Sends the summed damage of a finished legion boss fight to the server and shows the outcome.
 * ZevDoInitShow reads the records, makes the request and stores the reply, or a locally built one
 * on failure, in battleEndResp before calling LoadValue. LoadValue starts the base class's result
 * display and passes LoadEnd as its callback, which fills this window's labels from battleEndResp.
 * The status kept there also decides which way OnSureZevClick leads.
 */
#include "legion/boss/legionbossbattleend_zev_ui_manager.h"

#include "api/social/mail_chat_api.h"
#include "battle/combat/battle_end_info.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "legion/boss/legionboss_zev_ui_manager.h"
#include "legion/legion_common.h"
#include "modes/challenge/boss_battle_end.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/legion_war.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

namespace zev
{
using LegionBossBattleEndWindow = legionbossbattleendZevUIManager;

int64_t LegionBossBattleEndWindow::TotalHurt(const BattleEndInfo& record)
{
    return challenge::SumDamage(record);
}

void LegionBossBattleEndWindow::ZevInitOther()
{
    BattleEndManager::ZevInitOther();
    const GameObject& root = gameObject();
    // Widgets are bound by position, so a changed order in the window's layout would put values
    // into the wrong labels or objects.
    hurt = legion::LabelAt(root, 0);
    silver = legion::LabelAt(root, 1);
    kill = legion::LabelAt(root, 2);
    money = legion::LabelAt(root, 3);
    moneyObj = legion::ObjectAt(root, 1);
    killObj = legion::ObjectAt(root, 2);
    weekActivity = legion::ObjectAt(root, 3);
}

void LegionBossBattleEndWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    info = challenge::RecordOf(pars);
    hurtRecords = challenge::RecordsOf(pars);
    // Without a record, start is null and the request still goes out, with legion 0 and a total of
    // 0.
    const Ref<ZevStartLegionBossReq> start = info ? info->info.AsShared<ZevStartLegionBossReq>() : nullptr;
    const int32_t legionId = start ? start->legionId : 0;
    const Text bossId = start ? start->bossId : Text("");
    const int64_t total = info ? TotalHurt(*info) : 0;
    // The reply and failure callbacks both carry this guard and check Pending before Take, so a
    // second outcome arriving late returns without loading the window again.
    const challenge::Once once(std::move(onFinished));
    // Without an answer the window still has to open, and confirming still has to lead back: it finishes as
    // an answer of no known status does.
    auto failed = WhileAlive(*this,
                             [this, once]
                             {
                                 if (!once.Pending())
                                     return;
                                 auto bare = MakeRef<ZevLegionBossBattleEndResp>();
                                 bare->status = -1;
                                 battleEndResp = bare;
                                 LoadValue(once.Take());
                             });
    ZevHttpWrapper* facade = legion::Facade();
    // With no facade there is nothing to wait for, so the failure path runs at once, inside this
    // call.
    if (!facade)
    {
        failed();
        return;
    }
    ZevLegionBossBattleEnd(*facade, legionId, bossId, total,
                           WhileAlive(*this,
                                      [this, once, failed](const Ref<ZevLegionBossBattleEndResp>& reply)
                                      {
                                          if (!once.Pending())
                                              return;
                                          // A null reply counts as a failure. The guard has not
                                          // been taken yet at this point, so failed() still finds
                                          // it pending and can finish the opening.
                                          if (!reply)
                                          {
                                              failed();
                                              return;
                                          }
                                          battleEndResp = reply;
                                          LoadValue(once.Take());
                                      }),
                           failed);
}

void LegionBossBattleEndWindow::LoadValue(Action onFinished)
{
    auto resp = MakeRef<ZevBattleEndResp>();
    // The win flag is fixed, so the base class is given a win whatever the damage or the reply's
    // status. The server's answer stays apart in battleEndResp, which only LoadEnd and
    // OnSureZevClick read.
    resp->isWin = true;
    battleEndRespInfo = resp;
    LoadBattleEndValue(battleEndRespInfo, std::move(onFinished), Weak(*this, &LegionBossBattleEndWindow::LoadEnd));
}

void LegionBossBattleEndWindow::LoadEnd()
{
    const ZevHttpWrapper* facade = legion::Facade();
    const bool week = facade && facade->ZevShowLegionBossActivity();
    SetActive(weekActivity, week);
    if (week)
        challenge::PlayChildFx(weekActivity);
    // A missing reply gets the same -1 as a failed request, so both end in the branch that shows
    // zeros.
    const int32_t status = battleEndResp ? battleEndResp->status : -1;
    auto hideKill = [this]
    {
        SetActive(killObj, false);
        SetText(kill, "");
        SetActive(moneyObj, false);
    };
    // The test relies on Attack and NotInTheArmy being the lowest and highest known statuses; a
    // new status outside them would show zeros. It also keeps a null battleEndResp, mapped to -1,
    // from reaching the dereferences below.
    if (status < ZevAttackStatus::Attack || status > ZevAttackStatus::NotInTheArmy)
    {
        SetText(hurt, "0");
        SetText(silver, "0");
        hideKill();
        return;
    }
    StartRoutine(AddCount(hurt, battleEndResp->totalHurt));
    StartRoutine(AddCount(silver, battleEndResp->silver));
    // Here the kill line names the player in lastAttackNickName, and the money object is hidden
    // because jt is shown for Kill alone.
    if (status == ZevAttackStatus::NotActive)
    {
        SetActive(killObj, true);
        SetText(kill, kit::LocFormat("legionboss_killedbyother", {battleEndResp->lastAttackNickName.str()}));
        SetActive(moneyObj, false);
        return;
    }
    if (status == ZevAttackStatus::Kill)
    {
        SetActive(killObj, true);
        SetText(kill, kit::Loc("legionboss_killed"));
        SetActive(moneyObj, true);
        StartRoutine(AddCount(money, battleEndResp->jt));
        return;
    }
    // The other statuses in range, such as Attack and NotInTheArmy, keep their damage and silver
    // counts but show no kill line or money.
    hideKill();
}

void LegionBossBattleEndWindow::OnSureZevClick(const Variant&)
{
    const Handle<GameObject> me(gameObject());
    if (battleEndResp && battleEndResp->status == ZevAttackStatus::NotInTheArmy)
    {
        ZevReturnHome(me,
                      []
                      {
                          UIController* controller = UIController::instance();
                          // The top window is looked up when the callback runs. The restart
                          // message goes out only if that is the main window; a null or different
                          // window fails the cast and ends the callback.
                          UIManager* top = controller ? controller->uiManager.Get() : nullptr;
                          if (!dynamic_cast<mainZevUIManager*>(top))
                              return;
                          if (auto* bus = MsgCenter::instance())
                              bus->Broadcast(ZevWorkMsg::Notify_RestartLegion, Variant());
                      });
        return;
    }
    ZevReturnBack(me, 3,
                  []
                  {
                      UIController* controller = UIController::instance();
                      UIManager* top = controller ? controller->uiManager.Get() : nullptr;
                      // The lambda captures nothing, so it does not depend on this window still
                      // existing. The reload is skipped when another window, or none, is on top.
                      if (auto* boss = dynamic_cast<legionbossZevUIManager*>(top))
                          boss->ZevReloadBoss();
                  });
}

ZEV_REGISTER_TYPE(legionbossbattleendZevUIManager).Base<BattleEndManager>();
} // namespace zev
