#pragma once

// The horse talents' lock and price rules, shared by the horse page and the batch refresh window.

#include "core/list.h"
#include "core/ref.h"

#include <cstdint>
#include <vector>

namespace zev
{
struct ZevHorseTalentInfo;
struct ZevHorseTalentRefreshResp;
struct ZevHorseTalentRefreshResult;
struct ZevSysInfo;

/// Refreshes bought at once by the batch window.
inline constexpr int32_t BatchRefreshCount = 10;

struct LockPrices
{
    int32_t refreshCost = 0;
    int32_t lockCost = 0;
};

/// The prices of the lock entry for `locks` locked talents; a missing entry (or list) costs 0 and is logged,
/// since the server charges anyway.
[[nodiscard]] LockPrices LockPrice(const Ref<ZevSysInfo>& sys, int32_t locks);
/// The refresh price of the first lock entry, whatever the lock count (0 without entries).
[[nodiscard]] int32_t BaseRefreshCost(const Ref<ZevSysInfo>& sys);
/// The gold of ten refreshes: the base refresh price for every refresh no scroll pays, plus ten lock prices.
[[nodiscard]] int32_t BatchGoldCost(const Ref<ZevSysInfo>& sys, int32_t scrolls, int32_t locks);

[[nodiscard]] bool IsLocked(const std::vector<int32_t>& locked, int32_t pos);
void ToggleLock(std::vector<int32_t>& locked, int32_t pos, bool lock);
/// A tap on the lock of the talent at `pos`: frees it when locked (`isSelected`), locks it while the player may lock
/// one more (a refusal says why). Whether the lock changed; `isSelected` follows it.
[[nodiscard]] bool TapLock(std::vector<int32_t>& locked, int32_t pos, bool& isSelected);

/// Whether a candidate set holds a top talent (level 6 or more).
[[nodiscard]] bool HoldsTopTalent(const Ref<ZevHorseTalentRefreshResult>& result);
/// Whether keeping candidates replaces a present top talent, i.e. one in a slot that is not locked.
[[nodiscard]] bool LosesTopTalent(const List<Ref<ZevHorseTalentInfo>>& present, const std::vector<int32_t>& locked);

/// The reply's player record and bag items into the facade's caches.
void TakeRefreshReply(const ZevHorseTalentRefreshResp& resp);
} // namespace zev
