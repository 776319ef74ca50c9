/*
 * Lets the player edit cross-server teams on copies and writes them back after the server has
 * answered. ZevDoInitShow keeps the caller's list in formations and puts copies in tempList; the
 * board, the team check, the optimizer and the save request all work on tempList. The save reply
 * refills formations in place, calls the refresh callback and closes the window. Closing without a
 * save needs no undo, since formations has not been touched.
 */
#include "modes/pvp/crossserver/cross_pvp_formation_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/modes/cross_pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/close_on_shade_click.h"
#include "modes/pvp/crossserver/cross_pvp_zev_ui_manager.h"
#include "modes/pvp/king/zev_wang_zhe_base_window.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/pvp_window_kit.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/shared_records.h"
#include "ui/zev_loading.h"

#include <utility>
#include <vector>

namespace zev
{
namespace
{
using kit::Facade;
} // namespace

void CrossPvpFormationZevUIManager::ZevInitOther()
{
    WiseSkillsDisplayZevUIManager::ZevInitOther();
    ShowShadow = true;
    hideTopWindow = true;
    window = pvp::ObjectAt(gameObject(), 0);
    wangzheWindow = pvp::Ensure<ZevWangZheBaseWindow>(window);
}

void CrossPvpFormationZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // A parameter can be absent, or be there and hold a null list; both end as a new empty list,
    // so the later code can use the lists without testing them.
    const auto list = pars.Count() > 0 ? pars[0].AsShared<List<Ref<ZevFormation>>>() : nullptr;
    // This is the caller's own list, not a copy: the save relies on it to reach the main window's
    // teams.
    formations = list && !list->IsNull() ? *list : List<Ref<ZevFormation>>::New();
    const auto generals = pars.Count() > 1 ? pars[1].AsShared<List<Ref<WuJiangBase>>>() : nullptr;
    wuJiangs = generals && !generals->IsNull() ? *generals : List<Ref<WuJiangBase>>::New();
    // The check and the refresh callback are optional. Without a check, saving falls back to
    // CrossPvpZevUIManager::IsValidFormation.
    const auto check = pars.Count() > 2 ? pars[2].AsShared<FormationCheck>() : nullptr;
    checkFormationValid = check ? *check : FormationCheck();
    const auto back = pars.Count() > 3 ? pars[3].AsShared<FormationBack>() : nullptr;
    doRefresh = back ? *back : FormationBack();
    // The copies have to exist before ZevLoadValue, which binds tempList to the board.
    tempList = crosspvp::Copies(formations);
    ZevLoadValue();
    UIManager::ZevDoInitShow(pars, std::move(onFinished));
}

void CrossPvpFormationZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &CrossPvpFormationZevUIManager::OnCloseBtnZevClick);
}

void CrossPvpFormationZevUIManager::ZevLoadValue()
{
    // The board gets this same method as its change callback, so an edit redraws the board, the
    // skills and the boss together. The weak binding keeps the callback from reaching a destroyed
    // window.
    if (ZevWangZheBaseWindow* board = wangzheWindow.Get())
        board->ZevBindValue(tempList, wuJiangs, Weak(*this, &CrossPvpFormationZevUIManager::ZevLoadValue), -1, false);
    // The second list is the opposing side, which is empty here.
    ZevInitWiseSkillInfo(tempList, List<Ref<ZevFormation>>::New(), ZevWiseskillDesPanelOffset::CrossPvpFormation, -1);
    const ZevHttpWrapper* facade = Facade();
    // The boss picture comes from the player's battle formation, not from the teams being edited;
    // without one it is bound with an empty id.
    const Ref<ZevFormation> main = facade ? BattleFormation(*facade) : nullptr;
    BindBossItemsSprite(main ? main->bossID : Text(""));
}

void CrossPvpFormationZevUIManager::OnChangeFormationZevClick(const Variant&)
{
    // Checks the edited copies. A failed check sends no request and leaves the window open with
    // the edits in place.
    const bool valid =
        checkFormationValid ? checkFormationValid(tempList) : CrossPvpZevUIManager::IsValidFormation(tempList);
    if (!valid)
        return;
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    auto req = MakeRef<ZevCrossFormationPB>();
    req->formations = tempList;
    req->isRevenge = false;
    req->time = 0;
    ZevChangeCrossFormation(*facade, req,
                            WhileAlive(*this,
                                       [this](const Ref<ZevCrossFormationResp>& reply)
                                       {
                                           if (!reply)
                                               return;
                                           // What the server returns becomes the saved state, not
                                           // tempList. A reply without teams therefore empties the
                                           // main window's list.
                                           const List<Ref<ZevFormation>> saved =
                                               reply->formation && reply->formation->formations
                                                   ? reply->formation->formations
                                                   : List<Ref<ZevFormation>>::New();
                                           // Cleared and refilled rather than assigned: a new list
                                           // in formations would cut the link to the main window,
                                           // which would keep its old teams.
                                           if (formations)
                                               formations->clear();
                                           for (const Ref<ZevFormation>& copy : crosspvp::Copies(saved))
                                               formations.Add(copy);
                                           // Runs after the refill, so the callback already finds
                                           // the new teams in the shared list.
                                           if (doRefresh)
                                               doRefresh(reply->pvpInfo);
                                           ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
                                       }),
                            nullptr);
}

void CrossPvpFormationZevUIManager::OnOptimizeBtnZevClick(const Variant&)
{
    // The teams are passed as a function that reads tempList when called, and the reload shows the
    // result on the board.
    pvp::OptimizeTeams(
        *this, [this] { return tempList; }, Weak(*this, &CrossPvpFormationZevUIManager::ZevLoadValue));
}

void CrossPvpFormationZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(CrossPvpFormationZevUIManager)
    .Base<WiseSkillsDisplayZevUIManager>()
    .Handler("OnChangeFormationZevClick", &CrossPvpFormationZevUIManager::OnChangeFormationZevClick)
    .Handler("OnOptimizeBtnZevClick", &CrossPvpFormationZevUIManager::OnOptimizeBtnZevClick)
    .Handler("OnCloseBtnZevClick", &CrossPvpFormationZevUIManager::OnCloseBtnZevClick);
} // namespace zev
