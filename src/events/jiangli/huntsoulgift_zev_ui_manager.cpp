/*
 * Fills in TimedGiftPanel for the hunting soul gifts. Read asks for the record, keeps it in myResp
 * and has the base draw it; Values and Rows supply what is drawn, and SendClaim passes a gift's id
 * to the server call. The button leads to the soul window, with a callback that selects this tab
 * again.
 */
#include "events/jiangli/huntsoulgift_zev_ui_manager.h"

#include "api/events/events_api.h"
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

void huntsoulgiftZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                    std::function<void(GameObject*)> cacheObj)
{
    timed_gift::ShowMember<huntsoulgiftZevUIManager>(parent, obj, std::move(update), std::move(cacheObj));
}

const TimedGiftPanel::Traits& huntsoulgiftZevUIManager::traits() const
{
    // A function static, so the reference handed out stays valid and shared by later calls.
    static const Traits value{"huntSoulGiftDesp", "HuntSoulGift_{0}_{1}", false, AfterClaim::Whole, true};
    return value;
}

TimedGiftValues huntsoulgiftZevUIManager::Values() const
{
    return ValuesOf(myResp);
}

List<Ref<ZevHuoDongGift>> huntsoulgiftZevUIManager::Rows()
{
    ZevHttpWrapper* facade = kit::Facade();
    // Without a facade the rows fall back to the gifts of the record already held.
    ZEV_FAIL_NULL(facade, Values().gifts);
    return ZevGetHuntSoulGiftItems(*facade);
}

void huntsoulgiftZevUIManager::Read(bool onLoad)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Shared by both requests below, so whichever answers last decides what myResp holds and what
    // is drawn.
    auto bind = WhileAlive(*this,
                           [this](const Ref<ZevHuntSoulGiftResp>& resp)
                           {
                               myResp = resp;
                               BindPanel();
                           });
    ZevInitHuntSoulGift(*facade, bind, nullptr);
    // Looks at the record held right after the first call. On a load, one marked timesup is
    // requested afresh; Read(false) skips this.
    if (onLoad && myResp && myResp->timesup)
        ZevRefreshHuntSoulGift(*facade, bind, nullptr);
}

void huntsoulgiftZevUIManager::SendClaim(int32_t giftId, std::function<void(bool)> done)
{
    Send(&ZevGetHuntSoulGift, giftId, std::move(done));
}

void huntsoulgiftZevUIManager::OnHuntSoulBtnZevClick(const Variant&)
{
    const ZevHttpWrapper* facade = kit::Facade();
    const ZevSysInfo* info = facade && facade->ZevSysInfo() ? facade->ZevSysInfo().get() : nullptr;
    // Without system info the required level is 0 and the level id -1.
    GoTo(info ? info->unlockFightSoulLevel : 0, info ? info->unlockFightSoulLevelId : -1, "huntSoulClick",
         "huntSoulClickLevelId", "ui_win_huntsoul", &huntsoulgiftZevUIManager::ZevChangeToHuntSoulGift);
}

void huntsoulgiftZevUIManager::ZevChangeToHuntSoulGift()
{
    SelectTab(14);
}

ZEV_REGISTER_TYPE(huntsoulgiftZevUIManager);
} // namespace zev
