#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "events/jiangli/timed_gift_panel.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevPayGiftItemRewardProp;
struct ZevPayDayGiftResp;
/// Tab 9 ("ui_win_paydaygift"): the pay-day gifts and the activity's total gift. Extra parts: label 3 the total
/// progress, object 3 the total button (its click wrapper and sprite), objects 4 and 5 the total's reward cells.
class paydaygiftZevUIManager final : public TimedGiftPanel
{
public:
    static constexpr const char* PanelTemplate = "ui_win_paydaygift";
    Ref<ZevPayDayGiftResp> myResp;
    Handle<ui::Label> totalDesp;
    Handle<GameObject> totalRewardBtn;
    std::array<Handle<ZevPayGiftItemRewardProp>, 2> vipRewards;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);
    void Awake() override;
    void ZevInitPayGift() { Read(true); }
    void ZevBindPayGift() { BindPanel(); }
    void ZevBindTotalGift();
    void OnPayBtnZevClick(const Variant& sender);
    void OnRewardTotalZevClick(const Variant& sender);

protected:
    const Traits& traits() const override;
    TimedGiftValues Values() const override;
    void Read(bool onLoad) override;
    void SendClaim(int32_t giftId, std::function<void(bool)> done) override;
    void OnButton() override { OnPayBtnZevClick(Variant()); }
};
} // namespace zev
