#pragma once

#include "api/pay_hooks.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
namespace ui
{
class Label;
} // namespace ui
class IResTable;

/// The payment-way window "ui_win_PayWay" of pay type 3: the player picks WeChat (0), Alipay (1) or UnionPay
/// (2), sees the product and its price, and confirms; the bridge then asks for the web order of that way. The
/// last way marked is kept on the device (engine preference "PayWayLastType", decimal text). Opened with the
/// thirteen payment values; any other parameters are refused: logged, and the window closes.
class PayWayZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "PayWay";
    static constexpr const char* LastTypeKey = "PayWayLastType";
    using PayBack = std::function<void(const Text&)>;

    PayOrder values; ///< the opening values, kept as the bridge takes them back
    PayBack payBack;
    PayBack selectBack; ///< kept for the window's shape; nothing sets it
    int32_t currentPayType = 1;
    Handle<ui::Label> tips;
    std::vector<Handle<GameObject>> selectObjs;
    Ref<IResTable> itemsRes;
    bool valid = false;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    /// The stored way: 1 when nothing is stored; a text other than "0", "1" or "2" is logged and read as 1.
    [[nodiscard]] static int32_t LastPayType();
    /// Shows the mark of the current way only, then stores the way.
    void BindSelectObj();

    void OnWeChatZevClick(const Variant& sender);
    void OnAlipayZevClick(const Variant& sender);
    void OnUPcashZevClick(const Variant& sender);
    void OnConfirmBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void Choose(int32_t way);
    void ShowTips();
    static Routine CloseRefused(Handle<PayWayZevUIManager> self);
};
} // namespace zev
