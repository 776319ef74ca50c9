/*
 * Declares the recharge-gift panel, which adds its own state and requests to the shared timed
 * panel; the base class drives it through the protected overrides.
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
struct ZevPayGiftResp;

/// Tab 5 ("ui_win_paygift"): the recharge gifts of an activity.
class paygiftZevUIManager final : public TimedGiftPanel
{
public:
    static constexpr const char* PanelTemplate = "ui_win_paygift";
    // Null until the first reply; Values() then reports the state as not present and the binding
    // leaves the panel untouched.
    Ref<ZevPayGiftResp> myResp;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);
    void ZevInitPayGift() { Read(true); }
    void ZevBindPayGift() { BindPanel(); }
    void OnPayBtnZevClick(const Variant& sender);

protected:
    const Traits& traits() const override;
    TimedGiftValues Values() const override;
    void Read(bool onLoad) override;
    void SendClaim(int32_t giftId, std::function<void(bool)> done) override;
    // The handler ignores its sender, so an empty one will do.
    void OnButton() override { OnPayBtnZevClick(Variant()); }
};
} // namespace zev
