/*
 * Fills in the shared timed gift panel for the recharge gifts. A read stores the reply in myResp
 * and binds the panel, and Values copies from that same state whenever the base class asks. A row
 * claim goes out through Send with this tab's own request, while the button beside the list opens
 * the recharge instead of claiming.
 */
#include "events/jiangli/paygift_zev_ui_manager.h"

#include "api/shop/pay_gifts_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "protocol/messages/recharge.h"

#include <string>
#include <utility>

namespace zev
{
using namespace jiangli;
using namespace timed_gift;

void paygiftZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                               std::function<void(GameObject*)> cacheObj)
{
    timed_gift::ShowMember<paygiftZevUIManager>(parent, obj, std::move(update), std::move(cacheObj));
}

const TimedGiftPanel::Traits& paygiftZevUIManager::traits() const
{
    // For activity 12 and gift 3 the second text gives the claim reason "PayGift_12_3". With Rows
    // a claim refreshes the claimed row and leaves the rest of the list alone.
    static const Traits value{"payGiftDesp", "PayGift_{0}_{1}", false, AfterClaim::Rows, false};
    return value;
}

TimedGiftValues paygiftZevUIManager::Values() const
{
    return ValuesOf(myResp);
}

void paygiftZevUIManager::Read(bool)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevPayGift(*facade, WhileAlive(*this,
                                   [this](const Ref<ZevPayGiftResp>& resp)
                                   {
                                       // Must be stored before the binding, which reads through
                                       // Values() and would otherwise show the previous state.
                                       myResp = resp;
                                       ZevBindPayGift();
                                   }));
}

void paygiftZevUIManager::SendClaim(int32_t giftId, std::function<void(bool)> done)
{
    Send(&ZevGetPayGift, giftId, std::move(done));
}

void paygiftZevUIManager::OnPayBtnZevClick(const Variant&)
{
    OpenRecharge(gameObject());
}

ZEV_REGISTER_TYPE(paygiftZevUIManager);
} // namespace zev
