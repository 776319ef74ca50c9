/*
 * Registers the shop's sample-state keys, which put a player into a chosen shop state from a JSON
 * value. A key pairs a refusal, which checks the value and carries the text for a bad one, with a
 * setter that applies it. The cards setter converts its value without checking it again, so it
 * relies on the refusal having passed first.
 */
#include "devserver/shop/shop_sample_keys.h"

#include "devserver/devstate/sample_keys.h"
#include "devserver/shop/gift_sample_state.h"
#include "devserver/shop/pay_sample_state.h"
#include "devserver/shop/tomorrow_gift_handlers.h"

#include <set>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
// A list of distinct names, each one `known` takes.
bool IsDistinctNames(const nlohmann::json& value, std::size_t least, bool (*known)(std::string_view))
{
    // Insert reports a name it already holds, so ["month", "month"] fails on its second entry
    // although both names are known.
    std::set<std::string> seen;
    return IsListOfNames(value, least, value.is_array() ? value.size() : 0,
                         [&](const std::string& name) { return seen.insert(name).second && known(name); });
}
} // namespace

void RegisterShopSampleStates(SampleStates& states)
{
    SampleStateKey cards;
    cards.name = "cards";
    cards.refusal = RefusedUnless([](const nlohmann::json& v) { return IsDistinctNames(v, 1, &IsSampleCardName); },
                                  "\"cards\" takes a list of distinct cards: \"month\", \"lifetime\"");
    cards.set = [](RequestContext& context, PlayerScope& player, const nlohmann::json& value)
    {
        return BuySampleCards(context.database, player.accountId, player.zone,
                              value.get<std::vector<std::string>>(), context.now);
    };
    states.Add(std::move(cards));
    states.Add(StoredStateKey<std::vector<std::string>>(
        "offers",
        RefusedUnless([](const nlohmann::json& v) { return IsDistinctNames(v, 0, &IsSampleOfferName); },
                      "\"offers\" takes a list of distinct offers: \"huodong\", \"buyGift\", \"leiJiLogin\", "
                      "\"eatWatermelon\" ([] for none)"),
        &SetSampleOffers));
    states.Add(StoredStateKey<bool>(
        "platformPays",
        RefusedUnless([](const nlohmann::json& v) { return v.is_boolean(); }, "\"platformPays\" takes true or false"),
        &SetSamplePlatformPays));
    SampleStateKey tomorrow;
    tomorrow.name = "tomorrowGiftDue";
    // The type is tested first because get<bool> throws on a value that is not a boolean. False is
    // refused as well, since the setter can make the gift due but has no way to undo that.
    tomorrow.refusal = RefusedUnless([](const nlohmann::json& v) { return v.is_boolean() && v.get<bool>(); },
                                     "\"tomorrowGiftDue\" takes true");
    // The value goes unused: true is the one value that passes the refusal.
    tomorrow.set = [](RequestContext& context, PlayerScope& player, const nlohmann::json&)
    { return MakeTomorrowGiftDue(context.database, player.accountId, player.zone, context.now); };
    states.Add(std::move(tomorrow));
}
} // namespace zev::devserver
