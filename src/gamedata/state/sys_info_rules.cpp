/*
 * Answers questions about stage-clear rewards, VIP entries and purchase limits by searching the
 * lists in the state's sysInfo, with level and VIP level read from playerInfo. Nothing is stored
 * between calls. The purchase functions walk the steps of one kind through ForEachStep and fold
 * them into a count, a price or a yes or no. A missing rule record acts like empty lists, a
 * missing player like level 0. CheckBuyCountLevelLimit alone also shows something: a toast on
 * refusal.
 */
#include "gamedata/state/sys_info_rules.h"

#include "core/format.h"
#include "gamedata/state/player_state.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"

namespace zev
{
namespace
{
int32_t PlayerLevel(const PlayerState& state)
{
    return state.playerInfo ? state.playerInfo->Level : 0;
}

int32_t PlayerVipLevel(const PlayerState& state)
{
    return state.playerInfo ? state.playerInfo->VipLevel : 0;
}

// The first entry with that stage number wins and null entries are skipped. The result is the
// shared record itself, not a copy.
Ref<ZevPassReward> PassRewardOf(const PlayerState& state, int32_t levelId)
{
    if (!state.sysInfo)
        return nullptr;
    for (const auto& r : state.sysInfo->passRewards)
        if (r && r->levelId == levelId)
            return r;
    return nullptr;
}

// Calls `each` with every purchase step of that kind, in list order, until it answers false.
template <class F> void ForEachStep(const PlayerState& state, int32_t type, F&& each)
{
    if (!state.sysInfo)
        return;
    // The order of the tests matters: `each` runs only for a non-null step of the right kind, and
    // its false ends the walk.
    for (const auto& step : state.sysInfo->buyCountLimit)
        if (step && step->type == type && !each(*step))
            return;
}
} // namespace

Ref<ZevPassReward> NextPassReward(const PlayerState& state)
{
    return PassRewardOf(state, state.ZevNextPassRewardLevelId);
}

Ref<ZevPassReward> NextHardPassReward(const PlayerState& state)
{
    return PassRewardOf(state, state.ZevNextHardPassRewardLevelId);
}

Ref<ZevPassReward> NextHellPassReward(const PlayerState& state)
{
    return PassRewardOf(state, state.ZevNextHellPassRewardLevelId);
}

// Also true while sysInfo is null, since the search then finds nothing.
bool PassRewardAllReceived(const PlayerState& state)
{
    return NextPassReward(state) == nullptr;
}

bool PassHardRewardAllReceived(const PlayerState& state)
{
    return NextHardPassReward(state) == nullptr;
}

bool PassHellRewardAllReceived(const PlayerState& state)
{
    return NextHellPassReward(state) == nullptr;
}

Ref<ZevBuyCount> CurrentVIPBuyCount(const PlayerState& state)
{
    if (!state.sysInfo)
        return nullptr;
    // The VIP level must match exactly; a level without an entry gives null, not the nearest lower
    // entry, so callers have to check.
    for (const auto& c : state.sysInfo->buyCountList)
        if (c && c->vip == PlayerVipLevel(state))
            return c;
    return nullptr;
}

Ref<ZevVIPLevelInfo> CurrentVIPLevelInfo(const PlayerState& state)
{
    if (!state.sysInfo)
        return nullptr;
    for (const auto& v : state.sysInfo->vipLevelInfos)
        if (v && v->vip == PlayerVipLevel(state))
            return v;
    return nullptr;
}

bool IsAdatpeForBuyCount(const PlayerState& state, const BuyCountLimit& step, int32_t n)
{
    return step.IsAdatpeForBuyCount(n, PlayerVipLevel(state));
}

int32_t GetTodayCanBuyCount(const PlayerState& state, int32_t type, int32_t buyCount)
{
    int32_t count = 0;
    ForEachStep(state, type,
                [&](const BuyCountLimit& step)
                {
                    if (step.IsAdatpeForBuyCount(buyCount, PlayerVipLevel(state)))
                        ++count;
                    // Goes on after a match, because every fitting step counts.
                    return true;
                });
    return count;
}

int32_t GetTodayBuyCountMaxNeedGold(const PlayerState& state, int32_t type, int32_t buyCount)
{
    uint32_t gold = 0; // unsigned: the sum wraps as the game's 32-bit one does
    ForEachStep(state, type,
                [&](const BuyCountLimit& step)
                {
                    if (step.IsAdatpeForBuyCount(buyCount, PlayerVipLevel(state)))
                        gold += static_cast<uint32_t>(step.needGold);
                    return true;
                });
    // Steps of 2147483647 and 1 gold come back as -2147483648; a signed sum would be undefined
    // behaviour there.
    return static_cast<int32_t>(gold);
}

int32_t GetTodayBuyCountOnceGold(const PlayerState& state, int32_t type, int32_t buyCount)
{
    // The first fitting step in list order sets the price. 0 stands for no fitting step as well as
    // for a step that costs nothing.
    int32_t gold = 0;
    ForEachStep(state, type,
                [&](const BuyCountLimit& step)
                {
                    if (!step.IsAdatpeOnceBuyCount(buyCount, PlayerVipLevel(state)))
                        return true;
                    gold = step.needGold;
                    return false;
                });
    return gold;
}

bool IsTodayBuyAllCount(const PlayerState& state, int32_t type, int32_t buyCount)
{
    bool anyLeft = false;
    ForEachStep(state, type,
                [&](const BuyCountLimit& step)
                {
                    // With steps of 2 and 5, a buyCount of 4 fails the first, passes the second
                    // and gives false; 6 fails both and gives true. Without steps the result is
                    // true.
                    anyLeft = step.buyCount >= buyCount;
                    return !anyLeft;
                });
    return !anyLeft;
}

bool CheckBuyCountLevelLimit(const PlayerState& state, int32_t type, int32_t buyCount)
{
    // Points into a record owned by sysInfo, so it stays valid after the walk as long as that
    // record isn't replaced.
    const BuyCountLimit* found = nullptr;
    ForEachStep(state, type,
                [&](const BuyCountLimit& step)
                {
                    if (!step.CheckLevelEnough(buyCount))
                        return true;
                    found = &step;
                    return false;
                });
    // No step covers this count: refused without a toast, as there is no level to name.
    if (!found)
        return false;
    if (PlayerLevel(state) >= found->needLevel)
        return true;
    const Text key("Descendant_levelNotEnough");
    // Without an active Localization the key itself serves as the format string, so the toast
    // still gets a text.
    const Text hint = Localization::isActive() ? Localization::instance()->GetString(key, {found->needLevel})
                                               : Text(Format(key, {found->needLevel}));
    StateHooks::showFloat(hint, 2.0f, 0.5f);
    return false;
}
} // namespace zev
