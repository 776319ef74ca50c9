/*
 * Shows the player's robbed convoys and turns a click on one of them into a paid search for that
 * robber. Opening reads the escort state into myResp, fetches the records, has the row prefab
 * cached and then fills the list, so the opening finishes after the data has arrived. A revenge
 * click passes the silver and robbing power checks, then a price dialog, and its sure button leads
 * to Revenge, which sends the request and opens the search window on success. Both steps take
 * their price from myResp.
 */
#include "nationwar/escort/hubaorobrecord_zev_ui_manager.h"

#include "api/nationwar/conquest_escort_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "nationwar/escort/escort_widgets.h"
#include "nationwar/escort/zev_hu_bao_rob_record_list.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/player_info.h"
#include "resources/object_cache.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

namespace zev
{
using HubaorobrecordWindow = hubaorobrecordZevUIManager;

namespace
{
// Stands in for the top bar's silver check when there is no bar. Without a facade or player info
// it gives 0, so a cost above zero is refused.
int64_t RobRecordPlayerSilver()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->silver : 0;
}

} // namespace

void HubaorobrecordWindow::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    // The list sits on the first object of the template's container. Without it recordList stays
    // empty, which is why its later users test the handle first.
    GameObject* holder = At(gameObject(), &ObjectListContainer::pars, 0).Get();
    if (holder)
    {
        auto* list = holder->GetComponent<ZevHuBaoRobRecordList>();
        // A list component already on the template is reused, since adding a second one would
        // leave two lists on the same object.
        recordList = Handle<ZevHuBaoRobRecordList>(list ? *list : holder->AddComponent<ZevHuBaoRobRecordList>());
        recordList->SetOnBtnZevClick(Weak(*this, &HubaorobrecordWindow::OnRevengeZevClick));
    }
}

void HubaorobrecordWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
    {
        // The shadow is a shared object that may hold this action longer than the window lives, so
        // the call is bound to the window's life.
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
    }
}

void HubaorobrecordWindow::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    // The rows are laid out again after the base has shown the window, in addition to the layout
    // done when they were filled.
    if (ZevHuBaoRobRecordList* list = recordList.Get())
        list->Reposition();
}

void HubaorobrecordWindow::ZevDoInitShow(const Pars&, Action onFinished)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The revenge click needs this state for its price and robbing power, and does nothing while
    // it is null.
    myResp = ZevGetHuBaoResp(*facade);
    // Said once per opening, not once per row.
    if (const std::string results = kit::Loc("PVP_resultBattle"); results.find('_') == std::string::npos)
        LogWarning("escort: the robbery outcome text has no held and lost part: " + results);
    // No error action: a failed fetch leaves the opening unfinished and the window manager gives it up.
    ZevGetRobRecords(*facade, RecordCount,
                     WhileAlive(*this,
                                [this, onFinished](const Ref<ZevRobRecordResp>& reply)
                                {
                                    if (!reply)
                                        return;
                                    robRecordResp = reply;
                                    // The rows are filled first and onFinished follows, so the
                                    // window does not report itself ready with an unfilled list.
                                    auto shown = WhileAliveThen(
                                        *this, [this, reply] { ZevLoadValue(reply); }, onFinished);
                                    // The row prefab is loaded before the list builds its rows.
                                    // With no cache the same continuation runs at once.
                                    if (ObjectCache* cache = ObjectCache::instance())
                                        cache->CacheAssets(false, Group, nullptr, std::move(shown),
                                                           {"ui_item_hubaorobrecord"});
                                    else
                                        shown();
                                }),
                     nullptr);
}

void HubaorobrecordWindow::ZevLoadValue(const Ref<ZevRobRecordResp>& reply)
{
    ZevHuBaoRobRecordList* list = recordList.Get();
    // The list is empty when the template had no holder object. The opening still finishes, just
    // without rows.
    if (!list || !reply)
        return;
    list->UpdateList(reply->robRecords, 0, false);
    list->Reposition();
}

void HubaorobrecordWindow::OnRevengeZevClick(const Ref<ZevRobRecord>& record)
{
    if (!record || !myResp)
        return;
    const int32_t cost = myResp->searchMoney;
    ZevTopWindowContent* top = ZevTopWindowContent::instance();
    // The bar's own check is preferred, and the plain comparison serves when there is no bar. An
    // exact amount is enough: 1000 silver passes a cost of 1000, 999 does not.
    if (top ? !top->CheckSilver(cost) : RobRecordPlayerSilver() < cost)
        return;
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckRobPower(myResp->robPower)))
        return;
    // The sure action holds its own reference to the record, so the record stays valid even if the
    // list is refilled while the dialog is open.
    ZevShowBuyCountAlertView(kit::Loc("tip"), kit::Loc("hubaorevengesearch"), cost, kit::Loc("cancel"), nullptr,
                             kit::Loc("sure"), WhileAlive(*this, [this, record]() { Revenge(record); }), false,
                             Text("ui_com_yinbi1"));
}

// Reached from the dialog's sure button, so record has already been tested for null by
// OnRevengeZevClick. The facade and myResp are tested again because time has passed since the
// click.
void HubaorobrecordWindow::Revenge(const Ref<ZevRobRecord>& record)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!myResp)
        return;
    const Text robber = record->playerId;
    const int32_t cost = myResp->searchMoney;
    ZevHuBaoSearch(*facade, robber,
                   WhileAlive(*this,
                              [this, robber, cost](const Ref<ZevHuBaoSearchResp>& reply)
                              {
                                  if (!reply)
                                      return;
                                  // An unsuccessful search shows a toast and leaves this window as
                                  // it was, with no silver reported as used.
                                  if (!reply->success)
                                  {
                                      kit::Toast("hubaosearchfail");
                                      return;
                                  }
                                  GenSDKHelper::ReportItemUse(Text("Silver"), cost);
                                  // The fourth parameter is the robber's id, which makes the
                                  // search window ask for the same player when searching again.
                                  // The escort state is handed on as the same shared object.
                                  ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_hubaosearch"),
                                                Pars{Variant::Shared(reply), Variant::Shared(myResp),
                                                     Variant(RevengeBackLevels), Variant(robber.str())},
                                                true, nullptr);
                                  // Refreshes the bar after the search has been paid for.
                                  if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                                      bar->UpdateValue();
                              }),
                   nullptr);
}

void HubaorobrecordWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The close handler is registered by name, while the revenge click is connected in code by
// ZevInitOther and needs no entry here.
ZEV_REGISTER_TYPE(hubaorobrecordZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &hubaorobrecordZevUIManager::OnCloseBtnZevClick);
} // namespace zev
