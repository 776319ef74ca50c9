#pragma once

// The limited-general event's rules that need no widgets: the box progress bar, the free-draw
// countdown, what each draw checks and reports, the ability bars and the reveal list of a draw.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
struct ZevBoxRewardItem;
struct ZevLimitWuJiangResp;
struct ZevRewardItem;

namespace limitwujiang
{
/// The event token: holding one pays the ten-draw.
inline constexpr const char* TokenItem = "summon_limithero";
inline constexpr float abilityMax = 100;
/// Box k sits at stop k + 1.
inline constexpr std::array<float, 7> ProgressStops{0.f, 0.09f, 0.27f, 0.44f, 0.6f, 0.77f, 1.f};

/// The bar's fill for the boxes and points, or nothing when the bar stays as it is. Between two
/// boxes it moves in proportion to the points; where two thresholds are equal (or the first is 0)
/// it rests on the lower stop rather than dividing by zero.
[[nodiscard]] std::optional<float> ProgressFill(const List<Ref<ZevBoxRewardItem>>& boxes, int32_t points);

/// "hh:mm:ss" with the whole hours of the span, past 23 too; two digits at least per part.
[[nodiscard]] std::string CountdownText(int64_t milliseconds);

/// The one-draw is free when the server says so or its countdown has run out.
[[nodiscard]] bool IsFree(const ZevLimitWuJiangResp& resp);

/// What a draw button checks before its request.
struct DrawPlan
{
    bool checkGold = false; // the gold check (and its dialog) runs for `gold`
    int32_t gold = 0;
    bool report = false; // the spend goes to the publisher's bridge, with `gold`
};
/// Only a draw that gold pays checks the gold and reports the spend.
[[nodiscard]] DrawPlan OneDrawPlan(const ZevLimitWuJiangResp& resp);
[[nodiscard]] DrawPlan TenDrawPlan(const ZevLimitWuJiangResp& resp, int32_t tokens);

/// The five ability bars (0..1) from a "rank" cell "a,b,c,d,e"; a missing or unreadable value is 0.
[[nodiscard]] std::array<float, 5> AbilityValues(std::string_view rankCell);

/// One general of a draw for the reveal window.
struct RevealEntry
{
    Text itemName;
    bool isNew = false;
};
/// The generals among the rewards in order; new only the first time in the list and only when not
/// owned before.
[[nodiscard]] std::vector<RevealEntry> RevealList(const List<Ref<ZevRewardItem>>& rewards,
                                                  const List<Text>& ownedBefore);
/// The generals among the rewards not owned before, repeats kept, for the destiny check.
[[nodiscard]] List<Text> NewGeneralNames(const List<Ref<ZevRewardItem>>& rewards, const List<Text>& ownedBefore);
} // namespace limitwujiang
} // namespace zev
