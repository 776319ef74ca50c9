#pragma once

// The red dots and mode predicates: side-effect free reads of the caches at the moment of the call. A clause whose
// record, list or VIP row is absent answers false. Main thread only.

#include "core/hook_registry.h"
#include "core/ref.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct ZevTaskContent;

/// The red-dot checks whose answer belongs to a feature layer above the facade (the generals' hint flags). A hook
/// holds nothing until its layer fills it; an empty hook answers false. Main thread only; filled hooks end with
/// their Engine.
struct HintHooks final
{
    /// Any cached general carries its hint flag.
    inline static Hook<bool()> hasJiangCe;

    static void Clear();
    static auto Members();

private:
    static bool RegisterWithEngine();
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};

[[nodiscard]] bool ZevIsNewActivity(const ZevHttpWrapper& facade, int32_t activityType);
[[nodiscard]] bool ZevHasMail(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasTask(const ZevHttpWrapper& facade);
/// Whether a finished task may be claimed where the player stands: its "DailyTask" row's chapter or biography
/// condition.
[[nodiscard]] bool ZevisValid(const ZevHttpWrapper& facade, const Ref<ZevTaskContent>& task);
[[nodiscard]] bool ZevHasLoginReward(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasAlwaysAttack(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasHengSao(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasQunXiong(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasMoWang(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasXianRen(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasHuBao(const ZevHttpWrapper& facade);
/// A climb under way lights the dot whatever the level.
[[nodiscard]] bool ZevHasTongTian(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasExplore(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasPVP(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasWangZhe(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasZhaoXiang(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasLookFor(const ZevHttpWrapper& facade);
/// The activity entry: hengsao, qunxiong, demon king, xianren, always-attack, escort, tower, in that order.
[[nodiscard]] bool ZevHasHuoDong(const ZevHttpWrapper& facade);
/// Through `HintHooks::hasJiangCe`; false while it is empty.
[[nodiscard]] bool ZevHasJiangCe(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHasBox(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevHuntSoulHint(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevTherionFeedLow(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevShowTherionHint(const ZevHttpWrapper& facade);
[[nodiscard]] bool ZevShowVIP(const ZevHttpWrapper& facade);
} // namespace zev
