#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zev
{
struct SubmitTypeInfo;
struct ZevMainPBRespExt;

/// What the facade reads of and hands to the layers above it (the SDK bridge, the script host, the
/// destiny helper, the battle level, the main city, the shared alert). Start-up fills them; an empty hook
/// does nothing and a getter that is empty answers the empty text. Main thread only.
struct ApiHooks final
{
    // The publisher SDK bridge.
    inline static std::function<Text()> Channel;
    inline static std::function<Text()> SubChannel;
    inline static std::function<Text()> Plat;
    inline static std::function<Text()> Udid;
    inline static std::function<Text()> Position;
    /// The request name of the publisher login (the bridge's loginUrl).
    inline static std::function<Text()> LoginUrl;
    inline static std::function<void(const List<Ref<SubmitTypeInfo>>& items)> SetIosPayItemInfo;
    inline static std::function<bool()> IsPlatformSubmit;
    inline static std::function<void(bool)> SetPlatformSubmit;
    inline static std::function<void(int32_t payType)> SetPayType;

    // The script host.
    inline static std::function<void(const Text& pb)> GetLuaMainMsgData;
    inline static std::function<void()> RemoveAllLuaAction;

    /// ZevDestinyHelper::Clear.
    inline static std::function<void()> ClearDestiny;
    /// ZevDestinyHelper::ZevgetFight and ZevgetLongFight: a general's shown fight power from its base fight
    /// and extra fight-power points. Unbound, the base fight is shown as it is.
    inline static std::function<int32_t(const Text& wuJiang, int32_t oldFight, float rate)> Fight;
    inline static std::function<int64_t(const Text& wuJiang, int32_t oldFight, float rate)> LongFight;
    /// LevelBehaviour::StartLevel with the request's name and its message, type-erased.
    inline static std::function<void(const Text& url, std::shared_ptr<const void> request)> StartLevel;
    /// LevelBehaviour::LuaStartLevel: builds and starts the battle from the request bytes a script sent and the
    /// Base64 level text of the server's reply.
    inline static std::function<void(const std::vector<uint8_t>& request, const Text& base64Level)> LuaStartLevel;
    /// The main city window's ShowContinueRewardFlag.
    inline static std::function<void()> ShowContinueRewardFlag;
    /// The payment order check loop, started as the routine "CheckOrderLoop" of the facade.
    inline static std::function<Routine()> CheckOrderLoop;
    /// ZevAlertView::ZevShowWarning: title, content, button text, and the action of the button and the close.
    /// Empty while no alert view exists.
    inline static std::function<void(const Text& title, const Text& content, const Text& sureTitle,
                                     std::function<void()> onSure)>
        ShowWarning;

    static void Clear()
    {
        Channel = {};
        SubChannel = {};
        Plat = {};
        Udid = {};
        Position = {};
        LoginUrl = {};
        SetIosPayItemInfo = {};
        IsPlatformSubmit = {};
        SetPlatformSubmit = {};
        SetPayType = {};
        GetLuaMainMsgData = {};
        RemoveAllLuaAction = {};
        ClearDestiny = {};
        Fight = {};
        LongFight = {};
        StartLevel = {};
        LuaStartLevel = {};
        ShowContinueRewardFlag = {};
        CheckOrderLoop = {};
        ShowWarning = {};
    }
};
} // namespace zev
