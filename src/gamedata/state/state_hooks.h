#pragma once

#include "core/hook_registry.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
/// Services above the game data that the player state and its checks call: the floating toast of the window
/// framework and the SDK bridge's payment flag. A hook holds nothing until start-up fills it; an empty hook
/// does nothing. Main thread only.
/// The publisher SDK bridge's purchase route, as the VIP-up offer needs it.
class ZevPaySdk
{
public:
    virtual ~ZevPaySdk() = default;
    /// Purchases are hidden: the VIP-up offer leads nowhere.
    [[nodiscard]] virtual bool HideSubmit() const = 0;
    /// The platform pays outside the game's pay window.
    [[nodiscard]] virtual bool is3rdSubmit() const = 0;
    virtual void submit(const Text& zoneId, const Text& zoneName, const Text& playerId, const Text& nickName,
                        int32_t level, int32_t vipLevel) = 0;
};

struct StateHooks final
{
    /// Shows the floating toast: the hint waits `waitTime` seconds, then floats up over `moveTime` seconds.
    inline static Hook<void(const Text& hint, float moveTime, float waitTime)> showFloat;
    /// Writes the SDK bridge's `isOpenPayment`.
    inline static Hook<void(bool isOpenPayment)> setSdkOpenPayment;

    /// Opens a window through the current window, above the 3D layer, with the caller's refresh action and, for
    /// the shop of one item, that item (null otherwise); `othersHide` hides the other windows.
    inline static Hook<void(const Text& windowName, bool othersHide, std::function<void()> onUpdate,
                                     const Text& itemId)>
        openWindow;
    /// The SDK bridge's purchase route; none: the game's own pay window.
    inline static ZevPaySdk* paySdk = nullptr;
    /// The zone's name, as the facade holds it (its identifier: PlatformHooks::serverDbName).
    inline static Hook<Text()> serverName;

    static void Clear();
    /// Every hook, tied; hooks filled under an Engine end with it.
    static auto Members();

private:
    static bool RegisterWithEngine();
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
