/*
 * Adapts TimedGiftPanel to one event by overriding its hooks for texts, values, loading, rows,
 * claims and the button. The state kept here is myResp, which a load replaces and Values() reads.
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
struct ZevHuntSoulGiftResp;
struct ZevHuoDongGift;

/// Tab 14 ("ui_win_huntsoulgift"): the gifts of hunting souls; the button opens "ui_win_huntsoul".
class huntsoulgiftZevUIManager final : public TimedGiftPanel
{
public:
    static constexpr const char* PanelTemplate = "ui_win_huntsoulgift";
    // Replaced whole by an answer to Read, never edited in place; it can be null, which Read
    // checks.
    Ref<ZevHuntSoulGiftResp> myResp;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);
    // Counts as a load, so an expired record is requested again.
    void ZevInitPayGift() { Read(true); }
    void ZevBindPayGift() { BindPanel(); }
    void OnHuntSoulBtnZevClick(const Variant& sender);
    // Static, so it can serve as a plain callback without a live panel.
    static void ZevChangeToHuntSoulGift();

protected:
    const Traits& traits() const override;
    TimedGiftValues Values() const override;
    void Read(bool onLoad) override;
    List<Ref<ZevHuoDongGift>> Rows() override;
    void SendClaim(int32_t giftId, std::function<void(bool)> done) override;
    void OnButton() override { OnHuntSoulBtnZevClick(Variant()); }
};
} // namespace zev
