/*
 * Feeds a shared timed-gift panel with the daily recharge gifts and opens the recharge from its
 * button. The base class drives the work through the overridden hooks: Read fetches the state into
 * myResp, Values turns that reply into what is displayed, and SendClaim claims one gift. The reply
 * has to be in myResp before the panel is bound.
 */
#include "events/jiangli/dailypay_zev_ui_manager.h"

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

void dailypayZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                std::function<void(GameObject*)> cacheObj)
{
    timed_gift::ShowMember<dailypayZevUIManager>(parent, obj, std::move(update), std::move(cacheObj));
}

const TimedGiftPanel::Traits& dailypayZevUIManager::traits() const
{
    // Static because the function hands out a reference, which must outlive the call.
    static const Traits value{"dailyPayGiftDesp", "DailyPayGift_{0}_{1}", true, AfterClaim::Rows, false};
    return value;
}

TimedGiftValues dailypayZevUIManager::Values() const
{
    return ValuesOf(myResp);
}

// The flag is ignored: a load and a later InitValue() send the same request.
void dailypayZevUIManager::Read(bool)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevDailyPayGift(*facade, WhileAlive(*this,
                                        [this](const Ref<ZevDailyPayGiftResp>& resp)
                                        {
                                            // Stored first, since Values() builds from myResp and
                                            // would otherwise describe the previous reply.
                                            myResp = resp;
                                            BindValue();
                                        }));
}

void dailypayZevUIManager::SendClaim(int32_t giftId, std::function<void(bool)> done)
{
    Send(&ZevGetDailyPayGift, giftId, std::move(done));
}

void dailypayZevUIManager::OnPayBtnZevClick(const Variant&)
{
    OpenRecharge(gameObject());
}

ZEV_REGISTER_TYPE(dailypayZevUIManager);
} // namespace zev
