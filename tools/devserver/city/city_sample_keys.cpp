/*
 * Registers the keys through which sample states set up the city's main data and the potion stock.
 * Each entry joins a key name, a check that refuses unsuitable JSON values and the function that
 * applies the value.
 */
#include "devserver/city/city_sample_keys.h"

#include "devserver/city/bagua_handlers.h"
#include "devserver/city/main_data_sample_state.h"
#include "devserver/devstate/sample_keys.h"

#include <string>

namespace zev::devserver
{
void RegisterCitySampleStates(SampleStates& states)
{
    states.Add(StoredStateKey<int32_t>("chatType", RefusedUnlessNumber("chatType", "a whole number", 0, MaxSampleChatType),
                                       &SetSampleChatType));
    states.Add(StoredStateKey<int32_t>("payType", RefusedUnlessNumber("payType", "a whole number", 0, MaxSamplePayType),
                                       &SetSamplePayType));
    // A boolean has no range, so this key brings its own test and refusal text instead of the
    // number check used by the others.
    states.Add(StoredStateKey<bool>(
        "reviewPay", RefusedUnless([](const nlohmann::json& v) { return v.is_boolean(); }, "\"reviewPay\" takes true or false"),
        &SetSampleReviewPay));
    states.Add(StoredStateKey<int32_t>("rechargeOnLoss",
                                       RefusedUnlessNumber("rechargeOnLoss", "a level", 1, MaxSampleRechargeOnLoss),
                                       &SetSampleRechargeOnLoss));
    // Applied through the request's database and the player, as the potions go into that player's
    // stock. The upper bound is the same constant GiveSampleTrigramPotions checks, so the two
    // limits cannot drift apart.
    states.Add(PlayerStateKey<int32_t>("trigramPotions",
                                       RefusedUnlessNumber("trigramPotions", "a count of each potion", 1,
                                                           MaxSampleTrigramPotions),
                                       [](RequestContext& context, PlayerScope& player, int32_t count)
                                       { return GiveSampleTrigramPotions(context.database, player, count); }));
}
} // namespace zev::devserver
