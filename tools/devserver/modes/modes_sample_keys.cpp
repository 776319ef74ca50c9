/*
 * Registers the sample-state keys that put a test player into a chosen spot of a battle mode. A
 * key pairs a refusal, which checks the JSON value and words the complaint, with a setter that
 * writes the state to the database. The setters take their value as it comes, so the ranges stand
 * in the refusals.
 */
#include "devserver/modes/modes_sample_keys.h"

#include "devserver/devstate/sample_keys.h"
#include "devserver/devstate/sample_neighbour.h"
#include "devserver/modes/bazhentu_handlers.h"
#include "devserver/modes/campaign_handlers.h"
#include "devserver/modes/melee_match_handlers.h"
#include "devserver/modes/pvp_handlers.h"
#include "devserver/modes/pvp_sample_state.h"
#include "devserver/modes/run_mode_handlers.h"

#include <string>

namespace zev::devserver
{
void RegisterModesSampleStates(SampleStates& states)
{
    SampleStateKey levelUp;
    levelUp.name = "levelUpIn";
    levelUp.refusal =
        RefusedUnless([](const nlohmann::json& v) { return IsWholeNumberIn(v, 1, MostExpShort); },
                      "\"levelUpIn\" takes the experience short of the next level, 1 to " + std::to_string(MostExpShort));
    levelUp.set = [](RequestContext& context, PlayerScope& player, const nlohmann::json& value) -> Result<std::string>
    {
        const auto shortBy = value.get<int32_t>();
        // The setter returns a line telling the tester what was done, or the database error as it
        // is.
        if (auto set = SetCampaignExpShortOfNextLevel(context.database, player.accountId, player.zone, shortBy); !set)
            return set.error();
        return "the next " + std::to_string(shortBy) + " experience raise the level";
    };
    states.Add(std::move(levelUp));
    // The count is of the daily fights, bought ones aside: SpendArenaFights leaves the daily
    // number minus this value, so the upper bound leaves none.
    states.Add(StoredStateKey<int32_t>(
        "arenaFightsSpent", RefusedUnlessNumber("arenaFightsSpent", "the day's arena fights spent", 1, ArenaDailyFights),
        &SpendArenaFights));
    SampleStateKey alwaysAttack;
    alwaysAttack.name = "alwaysAttackRun";
    alwaysAttack.refusal = RefusedUnless([](const nlohmann::json& v) { return v.is_boolean() && v.get<bool>(); },
                                         "\"alwaysAttackRun\" takes true");
    // The value is ignored, as the refusal lets nothing but true through.
    alwaysAttack.set = [](RequestContext& context, PlayerScope& player, const nlohmann::json&)
    { return StartAlwaysAttackRun(context.database, player.accountId, player.zone); };
    states.Add(std::move(alwaysAttack));
    // The lower bound is 2, so a request for layer 1 is refused.
    states.Add(PlayerStateKey<int32_t>(
        "baZhenTuLayer", RefusedUnlessNumber("baZhenTuLayer", "the eight-array's layer", 2, MaxSampleBaZhenTuLayer),
        [](RequestContext& context, PlayerScope& player, int32_t layer)
        { return SetSampleBaZhenTuLayer(context.database, player, layer); }));
    states.Add(PlayerStateKey<bool>(
        "meleeGradeDue",
        RefusedUnless([](const nlohmann::json& v) { return v.is_boolean() && v.get<bool>(); },
                      "\"meleeGradeDue\" takes true"),
        [](RequestContext& context, PlayerScope& player, bool)
        { return SetMeleeGradeOneWinAway(context.database, player, context.now); }));
    // The two attacker keys share one builder and differ in the function that records the attack.
    states.Add(SampleNeighbourKey("arenaAttacker", &RecordArenaAttack));
    states.Add(SampleNeighbourKey("kingAttacker", &RecordKingDefenceLost));
}
} // namespace zev::devserver
