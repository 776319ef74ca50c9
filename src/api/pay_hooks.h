#pragma once

#include "core/hook_registry.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct SubmitTypeInfo;

/// The values of one signed order as the SDK bridge takes them, in its order. In a purchase report `point`
/// is the gold granted and the notify id and signature stay empty.
struct PayOrder
{
    Text serverId;
    Text serverName;
    Text playerId;
    Text playerName;
    int32_t level = 0;
    int32_t vipLevel = 0;
    Text order;
    Text productId;
    Text productName;
    Text productText;
    Text money;
    Text point;
    Text notifyId;
    Text gameSign;
};

/// The publisher SDK bridge's payment, which the facade's orders drive; the boot binds it. Main thread only.
struct PayHooks final
{
    inline static Hook<void(const List<Ref<SubmitTypeInfo>>& items)> SetIosPayItemInfo;
    inline static Hook<bool()> IsPlatformSubmit;
    inline static Hook<void(bool)> SetPlatformSubmit;
    inline static Hook<void(int32_t payType)> SetPayType;
    /// The bridge's submit: pays the signed order by the pay type and answers the payment result text.
    inline static Hook<void(const PayOrder& order, std::function<void(const Text& result)> onBack)> Submit;
    /// The request name of the order check; read afresh at every check.
    inline static Hook<Text()> CheckOrderUrl;
    /// Standard store payment: receipts come back from the platform.
    inline static Hook<bool()> IsStandIOSSubmit;
    /// Whether any of the bridge's web-pay modes is on.
    inline static Hook<bool()> IsWebSubmit;
    inline static Hook<bool()> IsOpenPayment;
    /// The bridge's purchase report (the SDK's "onPay").
    inline static Hook<void(const PayOrder& report)> OnSubmit;

    static auto Members()
    {
        return ZEV_HOOKS(SetIosPayItemInfo, IsPlatformSubmit, SetPlatformSubmit, SetPayType, Submit, CheckOrderUrl,
                         IsStandIOSSubmit, IsWebSubmit, IsOpenPayment, OnSubmit);
    }
    static void Clear() { detail::PutHooks<PayHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
