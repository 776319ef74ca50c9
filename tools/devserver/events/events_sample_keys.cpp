/*
 * Adds the events' keys to the sample states, pairing each key with a check of its JSON value and
 * a function that changes the player's stored state. The check guards the setter, which relies on
 * the value having the type and range the check lets through. The setters hand the work to the
 * carnival, sign-in, goal-week and gift-chain code.
 */
#include "devserver/events/events_sample_keys.h"

#include "devserver/devstate/sample_keys.h"
#include "devserver/events/carnival_handlers.h"
#include "devserver/events/carnival_sample.h"
#include "devserver/events/event_handlers.h"
#include "devserver/events/task_handlers.h"

#include <algorithm>
#include <set>
#include <vector>

namespace zev::devserver
{
void RegisterEventsSampleStates(SampleStates& states)
{
    states.Add(StoredStateKey<std::vector<int32_t>>(
        "carnival",
        RefusedUnless(
            [](const nlohmann::json& v)
            {
                const std::vector<CarnivalActivity> catalogue = SampleCarnivalCatalogue();
                std::set<int64_t> seen;
                return v.is_array() &&
                       std::all_of(v.begin(), v.end(),
                                   [&](const nlohmann::json& type)
                                   {
                                       // The type test has to come before `get`, which throws on a
                                       // value that is not a number. `insert` reports false for a
                                       // type already seen, so [3, 3] is refused even if the
                                       // catalogue has 3, while an empty list passes.
                                       return type.is_number_integer() && seen.insert(type.get<int64_t>()).second &&
                                              std::any_of(catalogue.begin(), catalogue.end(),
                                                          [&](const CarnivalActivity& a)
                                                          { return a.activityType == type.get<int64_t>(); });
                                   });
            },
            "\"carnival\" takes a list of distinct activity types of the sample's catalogue ([] for the sample's own)"),
        &SetSampleCarnival));
    states.Add(StoredStateKey<int32_t>(
        "signedDays", RefusedUnlessNumber("signedDays", "the month's days signed before", 1, MostSampleSignedDays),
        &SignDaysBefore));
    SampleStateKey goalWeek;
    goalWeek.name = "goalWeekEnded";
    // False is refused because the key stands for an action with nothing to undo. That is why the
    // setter can ignore its value.
    goalWeek.refusal = RefusedUnless([](const nlohmann::json& v) { return v.is_boolean() && v.get<bool>(); },
                                     "\"goalWeekEnded\" takes true");
    goalWeek.set = [](RequestContext& context, PlayerScope& player, const nlohmann::json&)
    { return EndGoalWeek(context.database, player.accountId, player.zone); };
    states.Add(std::move(goalWeek));
    states.Add(PlayerStateKey<bool>(
        "createRoleGiftDue",
        RefusedUnless([](const nlohmann::json& v) { return v.is_boolean() && v.get<bool>(); },
                      "\"createRoleGiftDue\" takes true"),
        [](RequestContext& context, PlayerScope& player, bool)
        { return MakeCreateRoleGiftDue(context, player.accountId, player.zone); }));
}
} // namespace zev::devserver
