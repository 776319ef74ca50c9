/*
 * Declares a gift panel that keeps its last reply in myResp and supplies the hooks through which
 * TimedGiftPanel reads, binds and claims.
 */
#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "events/jiangli/timed_gift_panel.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct ZevDailyPayGiftResp;

/// Tab 12 ("ui_win_dailypay"), also alone in the main city's frame "ui_win_dailypayjl": the daily recharge gifts.
class dailypayZevUIManager final : public TimedGiftPanel
{
public:
    static constexpr const char* PanelTemplate = "ui_win_dailypay";
    // Replaced by the reply to Read(); Values() is computed from it.
    Ref<ZevDailyPayGiftResp> myResp;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);
    void InitValue() { Read(true); }
    void BindValue() { BindPanel(); }
    void OnPayBtnZevClick(const Variant& sender);

protected:
    const Traits& traits() const override;
    TimedGiftValues Values() const override;
    void Read(bool onLoad) override;
    void SendClaim(int32_t giftId, std::function<void(bool)> done) override;
    // The empty Variant is enough, because the handler does not look at its sender.
    void OnButton() override { OnPayBtnZevClick(Variant()); }
};
} // namespace zev
