#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class PlayerState;
struct ZevFormation;
struct ZevPackageItemInfo;

/// The checks a window runs before a request that costs or needs something. A check answers true when the
/// action may go ahead; otherwise it tells the player why (a toast, or an alert that offers a VIP upgrade)
/// and answers false. They read the player state the facade sets in `state`. Main thread only.
class ZevCheckStatusHelper final
{
public:
    using Action = std::function<void()>;

    /// The facade's player state; every check refuses quietly without one.
    inline static const PlayerState* state = nullptr;

    inline static const Text SaodanglingId{"item_xiaohao_saodangling"};

    [[nodiscard]] static Ref<ZevPackageItemInfo> Zevsaodangling();

    static bool ZevCheckSaodanglingEnough(int32_t needCount);
    static bool ZevCheckSaodangling(Action onUpdate, int32_t saodanglingCount);
    static bool ZevCheckThreeStar(int32_t star);
    static bool ZevCheckLeaveCount(int32_t leaveCount);
    static bool ZevCheckPVEBuyCount(int32_t buyCount, Action onUpdate);
    static bool ZevCheckLieZhuanBuyCount(int32_t buyCount, Action onUpdate);
    static bool ZevCheckPVPBuyCount(int32_t buyCount, Action onUpdate);
    static bool ZevCheckWangZheBuyCount(int32_t buyCount, Action onUpdate);
    static bool ZevCheckSaoDangVIP(Action onUpdate);
    static bool ZevCheckExploreVIP(Action onUpdate, int32_t needVip);
    static bool ZevCheckExploreVisitVIP(int32_t needVip);
    /// Fails only for an empty list, whatever the names in it.
    static bool ZevCheckFormationWuJiang(const Ref<ZevFormation>& formation);
    /// Needs at least one name that is not empty.
    static bool ZevCheckFormationWuJiang(const List<Text>& wuJiangs);
    static bool ZevCheckAddSilver();
    static bool ZevCheckRobPower(int32_t robPower);
    static bool ZevCheckTavernBuyCount(int32_t buyCount);
    /// Whether one more horse talent may be locked, with `lockCount` locked already.
    static bool ZevCheckRefreshLockCount(int32_t lockCount);

    /// The VIP-up offer: an alert whose confirm button runs the VIP-up route with `onUpdate`.
    static void ZevShowVip(const Text& tip, Action onUpdate);
    /// The title of campaign stage number `levelId`: "chapter-stage  title".
    [[nodiscard]] static Text ZevLevelTitle(int32_t levelId);

private:
    static void VipUpRoute(const Action& onUpdate);
};
} // namespace zev
