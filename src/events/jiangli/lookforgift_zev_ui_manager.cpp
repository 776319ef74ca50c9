/*
 * Supplies what the shared timed gift panel needs to run the tab for seeking generals: its texts,
 * values, rows, requests and button target. Reading stores the response and redraws through the
 * base class, and Values and Rows then feed that drawing. Claims go back through Send, while the
 * button is routed by a level requirement taken from the system info.
 */
#include "events/jiangli/lookforgift_zev_ui_manager.h"

#include "api/events/events_api.h"
#include "api/generals/recruit_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "events/rows/zev_huo_dong_gift_list.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/sys_info.h"

#include <string>
#include <utility>

namespace zev
{
using namespace jiangli;
using namespace timed_gift;

void lookforgiftZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                   std::function<void(GameObject*)> cacheObj)
{
    timed_gift::ShowMember<lookforgiftZevUIManager>(parent, obj, std::move(update), std::move(cacheObj));
}

const TimedGiftPanel::Traits& lookforgiftZevUIManager::traits() const
{
    // A function-local static, so the reference handed out stays valid after the call and is
    // shared by all panels of this type.
    static const Traits value{"lookForGiftDesp", "LookForGift_{0}_{1}", false, AfterClaim::List, true};
    return value;
}

TimedGiftValues lookforgiftZevUIManager::Values() const
{
    return ValuesOf(myResp);
}

List<Ref<ZevHuoDongGift>> lookforgiftZevUIManager::Rows()
{
    ZevHttpWrapper* facade = kit::Facade();
    // Without a facade the rows fall back to the gifts in the held response.
    ZEV_FAIL_NULL(facade, Values().gifts);
    return ZevGetLookForGiftItems(*facade);
}

void lookforgiftZevUIManager::Read(bool onLoad)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Each answer is guarded, as the panel may be closed while the request is under way.
    ZevInitLookForGift(*facade,
                       WhileAlive(*this,
                                  [this](const Ref<ZevLookForGiftResp>& resp)
                                  {
                                      myResp = resp;
                                      BindPanel();
                                  }),
                       nullptr);
    // The second request is made only on a load, and only if the response held at this point has
    // timesup set. Read(false) with the same response stops here.
    if (!onLoad || !myResp || !myResp->timesup)
        return;
    ZevRefreshLookForGift(*facade,
                          WhileAlive(*this,
                                     [this](const Ref<ZevLookForGiftResp>& resp)
                                     {
                                         myResp = resp;
                                         // This answer redraws just the list, whereas the first
                                         // one binds the whole panel.
                                         BindLookforGiftList();
                                     }),
                          nullptr);
}

void lookforgiftZevUIManager::SendClaim(int32_t giftId, std::function<void(bool)> done)
{
    Send(&ZevGetLookForGift, giftId, std::move(done));
}

void lookforgiftZevUIManager::OnLookForBtnZevClick(const Variant&)
{
    const ZevHttpWrapper* facade = kit::Facade();
    const ZevSysInfo* info = facade && facade->ZevSysInfo() ? facade->ZevSysInfo().get() : nullptr;
    // Without system info the level is 0 and the level id -1. ChangeToLookForGift is passed along
    // as the way back to this tab.
    GoTo(info ? info->lookForLevel : 0, info ? info->lookForLevelId : -1, "lookForClick", "lookForClickLevelId",
         "ui_win_lookfor", &lookforgiftZevUIManager::ChangeToLookForGift);
}

void lookforgiftZevUIManager::ChangeToLookForGift()
{
    // This must stay the index under which the tab is placed in the reward centre.
    SelectTab(8);
}

ZEV_REGISTER_TYPE(lookforgiftZevUIManager);
} // namespace zev
