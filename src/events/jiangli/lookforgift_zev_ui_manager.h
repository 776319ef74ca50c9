/*
 * Declares the tab as a thin layer over TimedGiftPanel: the overrides feed the base class, and the
 * public methods forward to its steps under this tab's own names.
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
struct ZevHuoDongGift;
struct ZevLookForGiftResp;

/// Tab 8 ("ui_win_lookforgift"): the gifts of seeking generals; the button opens "ui_win_lookfor".
class lookforgiftZevUIManager final : public TimedGiftPanel
{
public:
    static constexpr const char* PanelTemplate = "ui_win_lookforgift";
    // Null until the first answer; each later answer replaces it whole.
    Ref<ZevLookForGiftResp> myResp;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);
    // Passing true counts as a load, which permits the extra refresh once the time is up.
    void ZevInitPayGift() { Read(true); }
    void ZevBindPayGift() { BindPanel(); }
    void BindLookforGiftList() { BindList(); }
    void OnLookForBtnZevClick(const Variant& sender);
    static void ChangeToLookForGift();

protected:
    const Traits& traits() const override;
    TimedGiftValues Values() const override;
    void Read(bool onLoad) override;
    List<Ref<ZevHuoDongGift>> Rows() override;
    void SendClaim(int32_t giftId, std::function<void(bool)> done) override;
    // The handler ignores its sender, so an empty one is enough.
    void OnButton() override { OnLookForBtnZevClick(Variant()); }
};
} // namespace zev
