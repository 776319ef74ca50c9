#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class PlayerState;
struct ZevPlayerInfo;
struct ZevFormation;
struct ZevPackageItemInfo;

/// What a refusal offers besides its text: nothing (a toast), buying the missing item, or a VIP upgrade.
enum class CheckOffer
{
    None,
    Buy,
    Vip
};

/// A pre-action check's answer: whether the action may go ahead and, when not, why and what to offer. A value;
/// showing it is the caller's step (`ZevCheckStatusHelper::ShowRefusal`).
struct CheckResult
{
    bool ok = false;
    /// The localization key of the refusal; null when the check passes or refuses quietly.
    Text reason;
    /// The text the player sees: the localized reason, formatted with what it names.
    Text text;
    CheckOffer offer = CheckOffer::None;
    /// The caller's refresh action, handed on to the window the offer opens; empty for offers without one.
    std::function<void()> onUpdate;
    /// The item a buy offer sells.
    Text buyItemId;
    /// The player the VIP-up route names to an external pay route (the state's own record, read when pressed).
    Ref<ZevPlayerInfo> player;

    [[nodiscard]] explicit operator bool() const { return ok; }
};

/// The checks a window runs before a request that costs or needs something. Each answers with a `CheckResult`
/// and shows nothing; the asking window shows a refusal through `ShowRefusal`, or asks and shows in one step
/// with `Passes`. Checks that read the player state take the facade's. Main thread only.
class ZevCheckStatusHelper final
{
public:
    using Action = std::function<void()>;

    inline static const Text SaodanglingId{"item_xiaohao_saodangling"};

    [[nodiscard]] static Ref<ZevPackageItemInfo> Zevsaodangling(const PlayerState& state);

    [[nodiscard]] static CheckResult ZevCheckSaodanglingEnough(const PlayerState& state, int32_t needCount);
    [[nodiscard]] static CheckResult ZevCheckSaodangling(const PlayerState& state, Action onUpdate,
                                                         int32_t saodanglingCount);
    [[nodiscard]] static CheckResult ZevCheckThreeStar(int32_t star);
    [[nodiscard]] static CheckResult ZevCheckLeaveCount(int32_t leaveCount);
    [[nodiscard]] static CheckResult ZevCheckPVEBuyCount(const PlayerState& state, int32_t buyCount, Action onUpdate);
    [[nodiscard]] static CheckResult ZevCheckLieZhuanBuyCount(const PlayerState& state, int32_t buyCount,
                                                              Action onUpdate);
    [[nodiscard]] static CheckResult ZevCheckPVPBuyCount(const PlayerState& state, int32_t buyCount, Action onUpdate);
    [[nodiscard]] static CheckResult ZevCheckWangZheBuyCount(const PlayerState& state, int32_t buyCount,
                                                             Action onUpdate);
    [[nodiscard]] static CheckResult ZevCheckSaoDangVIP(const PlayerState& state, Action onUpdate);
    [[nodiscard]] static CheckResult ZevCheckExploreVIP(const PlayerState& state, Action onUpdate, int32_t needVip);
    [[nodiscard]] static CheckResult ZevCheckExploreVisitVIP(const PlayerState& state, int32_t needVip);
    /// Fails only for an empty list, whatever the names in it.
    [[nodiscard]] static CheckResult ZevCheckFormationWuJiang(const Ref<ZevFormation>& formation);
    /// Needs at least one name that is not empty.
    [[nodiscard]] static CheckResult ZevCheckFormationWuJiang(const List<Text>& wuJiangs);
    [[nodiscard]] static CheckResult ZevCheckAddSilver(const PlayerState& state);
    [[nodiscard]] static CheckResult ZevCheckRobPower(int32_t robPower);
    [[nodiscard]] static CheckResult ZevCheckTavernBuyCount(const PlayerState& state, int32_t buyCount);
    /// Whether one more horse talent may be locked, with `lockCount` locked already.
    [[nodiscard]] static CheckResult ZevCheckRefreshLockCount(const PlayerState& state, int32_t lockCount);

    /// Tells the player why `result` refuses: a toast, the VIP-up alert or the buy alert; nothing for a pass
    /// or a quiet refusal.
    static void ShowRefusal(const CheckResult& result);
    /// Shows a refusal and answers whether the action may go ahead.
    [[nodiscard]] static bool Passes(const CheckResult& result);

    /// The VIP-up offer: an alert whose confirm button runs the VIP-up route with `onUpdate`; `player` is whom an
    /// external pay route is told about.
    static void ZevShowVip(const Text& tip, Action onUpdate, Ref<ZevPlayerInfo> player = nullptr);
    /// The title of campaign stage number `levelId`: "chapter-stage  title".
    [[nodiscard]] static Text ZevLevelTitle(int32_t levelId);

private:
    static void VipUpRoute(const Action& onUpdate, const Ref<ZevPlayerInfo>& player);
};
} // namespace zev
