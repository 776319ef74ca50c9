#pragma once

#include "core/hook_registry.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/variant.h"
#include "engine/routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zev
{
struct SubmitTypeInfo;
struct ZevMainPBRespExt;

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

/// What the facade reads of and hands to the layers above it (the SDK bridge, the script host, the
/// destiny helper, the battle level, the main city, the shared alert). Start-up fills them; an empty hook
/// does nothing and a getter that is empty answers the empty text. Main thread only.
struct ApiHooks final
{
    // The publisher SDK bridge.
    inline static Hook<Text()> Channel;
    inline static Hook<Text()> SubChannel;
    inline static Hook<Text()> Plat;
    inline static Hook<Text()> Udid;
    inline static Hook<Text()> Position;
    /// The request name of the publisher login (the bridge's loginUrl).
    inline static Hook<Text()> LoginUrl;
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

    // The script host.
    inline static Hook<void(const Text& pb)> GetLuaMainMsgData;
    inline static Hook<void()> RemoveAllLuaAction;

    /// ZevDestinyHelper::Clear.
    inline static Hook<void()> ClearDestiny;
    /// ZevDestinyHelper::ZevgetFight and ZevgetLongFight: a general's shown fight power from its base fight
    /// and extra fight-power points. Unbound, the base fight is shown as it is.
    inline static Hook<int32_t(const Text& wuJiang, int32_t oldFight, float rate)> Fight;
    inline static Hook<int64_t(const Text& wuJiang, int32_t oldFight, float rate)> LongFight;
    /// LevelBehaviour::StartLevel with the request's name and its message (a shared object of its exact type).
    inline static Hook<void(const Text& url, const Variant& request)> StartLevel;
    /// LevelBehaviour::LuaStartLevel: builds and starts the battle from the request bytes a script sent and the
    /// Base64 level text of the server's reply.
    inline static Hook<void(const std::vector<uint8_t>& request, const Text& base64Level)> LuaStartLevel;
    /// The main city window's ShowContinueRewardFlag.
    inline static Hook<void()> ShowContinueRewardFlag;
    /// ZevAlertView::ZevShowWarning: title, content, button text, and the action of the button and the close.
    /// Empty while no alert view exists.
    inline static Hook<void(const Text& title, const Text& content, const Text& sureTitle,
                                     std::function<void()> onSure)>
        ShowWarning;

    static auto Members()
    {
        return ZEV_HOOKS(Channel, SubChannel, Plat, Udid, Position, LoginUrl, SetIosPayItemInfo, IsPlatformSubmit,
                         SetPlatformSubmit, SetPayType, Submit, CheckOrderUrl, IsStandIOSSubmit, IsWebSubmit,
                         IsOpenPayment, OnSubmit, GetLuaMainMsgData, RemoveAllLuaAction, ClearDestiny, Fight, LongFight, StartLevel,
                         LuaStartLevel, ShowContinueRewardFlag, ShowWarning);
    }
    static void Clear() { detail::PutHooks<ApiHooks>(nullptr); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
