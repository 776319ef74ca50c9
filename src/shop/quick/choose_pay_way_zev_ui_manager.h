#pragma once

#include "api/pay_hooks.h"
#include "core/text.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"

#include <functional>

namespace zev
{
/// The payment-channel choice "ui_win_choosePayWay": hands a signed order to the WC or the AP web order.
/// Opened with the payment hand-over's thirteen values (four texts, level and VIP level as ints, six texts,
/// the pay-back); any other parameters are refused: logged, and the window closes. A channel may be pressed
/// again; closing starts nothing.
class choosePayWayZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "choosePayWay";
    using PayBack = std::function<void(const Text&)>;

    PayOrder order;
    PayBack payBack;
    bool valid = false;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    /// Takes the thirteen values; false, with nothing kept, when any is missing or of another type.
    bool TakeValues(const Pars& pars);

    void OnwcBtnZevClick(const Variant& sender);
    void OnapBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    static Routine CloseRefused(Handle<choosePayWayZevUIManager> self);
};
} // namespace zev
