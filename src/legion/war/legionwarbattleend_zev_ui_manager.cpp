/*
 * Shows the outcome of a finished battle and offers the ways on: the damage list, the
 * strengthening window, or back to target selection. ZevInitOther resolves the panel handles
 * first, then ZevDoInitShow unpacks the opening parameters and passes the battle answer to
 * ZevLoadValue, which fills the panels. The damage records are not drawn here; they are held until
 * the hurt info button hands them to the next window.
 */
#include "legion/war/legionwarbattleend_zev_ui_manager.h"

#include "battle/stage/battle_camera.h"
#include "battle/view/end/battle_end_manager.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "legion/legion_common.h"
#include "legion/war/legionwarselect_zev_ui_manager.h"
#include "legion/war/zev_legion_war_battle_wu_jiang_prop.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/legion_war.h"
#include "ui/ui_controller.h"

namespace zev
{
using LegionWarBattleEndWindow = legionwarbattleendZevUIManager;
using namespace legion;

void LegionWarBattleEndWindow::ZevInitOther()
{
    const GameObject& root = gameObject();
    winWindow = ObjectAt(root, 0);
    loseWindow = ObjectAt(root, 1);
    for (size_t i = 0; i < wuJiangs.size(); ++i)
    {
        // Both sides run in step: i = 0 takes objects 2 and 7, i = 4 takes objects 6 and 11.
        wuJiangs[i] = Ensure<ZevLegionWarBattleWuJiangProp>(ObjectAt(root, 2 + i));
        enemyWuJiangs[i] = Ensure<ZevLegionWarBattleWuJiangProp>(ObjectAt(root, 7 + i));
    }
}

void LegionWarBattleEndWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Null or short parameters are accepted. Without records the list keeps its earlier content,
    // without an answer ZevLoadValue gets null, and onFinished still runs either way.
    const size_t count = pars ? pars.Count() : 0;
    if (count > 0)
        hurtRecords = BattleEndManager::HurtRecordsOf(pars[0]);
    ZevLoadValue(count > 1 ? pars[1].AsShared<ZevLegionWarBattleEndResp>() : nullptr);
    if (onFinished)
        onFinished();
}

void LegionWarBattleEndWindow::ZevLoadValue(const Ref<ZevLegionWarBattleEndResp>& reply)
{
    // With no answer neither the win nor the loss panel is switched, so both stay as they were.
    if (!reply)
        return;
    SetActive(winWindow, reply->isWin);
    SetActive(loseWindow, !reply->isWin);
    auto bind = [](const std::array<Handle<ZevLegionWarBattleWuJiangProp>, 5>& cells,
                   const List<Ref<ZevLegionWarTeamWuJiang>>& generals)
    {
        // Panels past the side's generals keep their template look.
        for (size_t i = 0; i < cells.size() && i < generals.Count(); ++i)
            if (ZevLegionWarBattleWuJiangProp* cell = cells[i].Get())
                cell->BindValue(generals[i], true);
    };
    bind(wuJiangs, reply->wuJiangs);
    bind(enemyWuJiangs, reply->enemies);
}

void LegionWarBattleEndWindow::ZevDeActive()
{
    UIManager::ZevDeActive();
    // Camera and message bus are tested separately, so a missing camera does not keep the recycle
    // message from going out.
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(SysMsgDef::Notify_Battle_Recyle);
}

void LegionWarBattleEndWindow::OnHurtInfoBtnZevClick(const Variant& sender)
{
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevHurtRecord>>>(hurtRecords)));
    ZevShowWindow(sender.AsHandle<GameObject>() ? sender.AsHandle<GameObject>() : Handle<GameObject>(gameObject()),
                  Text("ui_win_hurtinfo"), pars, true, nullptr);
}

void LegionWarBattleEndWindow::OnToStrongZevClick(const Variant& sender)
{
    ZevChangeWindow(sender.AsHandle<GameObject>() ? sender.AsHandle<GameObject>() : Handle<GameObject>(gameObject()),
                    Text("ui_win_Strengthen"), Pars::New(), true, nullptr);
}

void LegionWarBattleEndWindow::OnSureZevClick(const Variant&)
{
    // The callback captures nothing and looks up the current window when it runs, so it does not
    // depend on this window still existing. ReloadIfSelect ignores a current window of another
    // type.
    ZevReturnBack(Handle<GameObject>(gameObject()), 3,
                  []
                  {
                      UIController* controller = UIController::instance();
                      if (UIManager* current = controller ? controller->uiManager.Get() : nullptr)
                          legionwar::ReloadIfSelect(*current);
                  });
}

ZEV_REGISTER_TYPE(legionwarbattleendZevUIManager)
    .Base<UIManager>()
    .Handler("OnHurtInfoBtnZevClick", &legionwarbattleendZevUIManager::OnHurtInfoBtnZevClick)
    .Handler("OnToStrongZevClick", &legionwarbattleendZevUIManager::OnToStrongZevClick)
    .Handler("OnSureZevClick", &legionwarbattleendZevUIManager::OnSureZevClick);
} // namespace zev
