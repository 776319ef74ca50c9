/*
 * Turns the card and offer names of a sample state into stored data and puts the offers back into
 * the main data. Two constant tables tie each name to its effect: a card to the gift type that is
 * granted, an offer to a function that sets its flag. Cards are granted at once, while offers are
 * kept as claims that SetSampleOffers rewrites and AddSampleOffersMainData reads each time. Names
 * are expected to be checked first with the two IsSample functions, since the later steps report
 * no unknown name.
 */
#include "devserver/shop/gift_sample_state.h"

#include "devserver/store/sample_kind.h"
#include "devserver/shop/card_handlers.h"
#include "devserver/store/database.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/sys_info.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zev::devserver
{
namespace
{
// Sets the offers apart from other claims of the same kind: "huodong" is kept as "offer:huodong",
// and both the delete and the query match on this prefix.
constexpr std::string_view OfferKey = "offer:";
constexpr int32_t EatWatermelon = 1; // the free power's mini-game in place of the night scene

// A card's name and the gift type of the recharge item that buys it.
constexpr std::array<std::pair<std::string_view, int32_t>, 2> Cards{{{"month", 1}, {"lifetime", 5}}};

// An offer's name and how the main data flags it.
using OfferFlag = void (*)(ZevMainPBRespExt& ext);
// The last two flags write into parts of the main data that may be null and then do nothing, so
// those parts have to be filled in before the flags are applied.
constexpr std::array<std::pair<std::string_view, OfferFlag>, 4> Offers{{
    {"huodong", [](ZevMainPBRespExt& ext) { ext.showMainHuoDong = true; }},
    {"buyGift", [](ZevMainPBRespExt& ext) { ext.showBuyGift = true; }},
    {"leiJiLogin",
     [](ZevMainPBRespExt& ext)
     {
         if (ext.sysInfo)
             ext.sysInfo->showLeiJiLogin = true;
     }},
    {"eatWatermelon",
     [](ZevMainPBRespExt& ext)
     {
         if (!ext.freePowerResp)
             return;
         // The type stands on the response and again on each of its times; both are set so that
         // they agree.
         ext.freePowerResp->freePowerType = EatWatermelon;
         for (const Ref<ZevFreePowerTime>& time : ext.freePowerResp->times)
             if (time)
                 time->freePowerType = EatWatermelon;
     }},
}};

// Joins with a comma and a space: "month" and "lifetime" give "month, lifetime", and an empty list
// gives an empty text.
std::string Listed(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}
} // namespace

// The match is exact, case included: "Month" is no card.
bool IsSampleCardName(std::string_view name)
{
    return std::any_of(Cards.begin(), Cards.end(), [name](const auto& card) { return card.first == name; });
}

Result<std::string> BuySampleCards(Database& database, int64_t accountId, const std::string& zone,
                                   const std::vector<std::string>& names, int64_t nowMs)
{
    // The savepoint makes the purchase all or nothing: if the second card fails, the first is
    // undone too.
    auto done =
        InSavepoint(database, "sample_cards",
                    [&]() -> Result<void>
                    {
                        // Goes through the table, not the list, so a card named twice is granted
                        // once and the month card comes first. The answer below still names them
                        // in the caller's order.
                        for (const auto& [name, giftType] : Cards)
                            if (std::find(names.begin(), names.end(), name) != names.end())
                                if (auto granted = GrantPaidCard(database, accountId, zone, giftType, nowMs); !granted)
                                    return granted.error();
                        return {};
                    });
    if (!done)
        return done.error();
    return "bought the cards " + Listed(names);
}

bool IsSampleOfferName(std::string_view name)
{
    return std::any_of(Offers.begin(), Offers.end(), [name](const auto& offer) { return offer.first == name; });
}

Result<std::string> SetSampleOffers(Database& database, int64_t accountId, const std::string& zone,
                                    const std::vector<std::string>& names)
{
    // Under a savepoint: a failed insert leaves the offers set before.
    auto done = InSavepoint(database, "sample_offers",
                            [&]() -> Result<void>
                            {
                                // Clearing first is what makes a new choice replace the old one;
                                // with an empty list this is the whole change.
                                if (auto cleared = database.Execute(
                                        "DELETE FROM player_claims WHERE account_id = ? AND zone = ? AND "
                                        "kind = ? AND key LIKE ?",
                                        {accountId, zone, std::string(SampleKind), std::string(OfferKey) + "%"});
                                    !cleared)
                                    return cleared.error();
                                // OR IGNORE lets a name that is already kept pass without failing
                                // the whole change.
                                for (const std::string& name : names)
                                    if (auto kept = database.Execute(
                                            "INSERT OR IGNORE INTO player_claims (account_id, zone, kind, key) "
                                            "VALUES (?, ?, ?, ?)",
                                            {accountId, zone, std::string(SampleKind), std::string(OfferKey) + name});
                                        !kept)
                                        return kept.error();
                                return {};
                            });
    if (!done)
        return done.error();
    // An empty list gets its own words, as Listed would leave nothing after "offers ".
    return names.empty() ? std::string("offers none") : "offers " + Listed(names);
}

Result<void> AddSampleOffersMainData(Database& database, int64_t accountId, const std::string& zone, const PlayerState&,
                                     ZevMainPBRespExt& ext)
{
    // The rows come in no set order, which does no harm: each offer sets fields of its own.
    auto rows = database.Query("SELECT key FROM player_claims WHERE account_id = ? AND zone = ? AND kind = ? AND key "
                               "LIKE ?",
                               {accountId, zone, std::string(SampleKind), std::string(OfferKey) + "%"});
    if (!rows)
        return rows.error();
    for (const auto& row : *rows)
    {
        const std::string key = SqlText(row[0]);
        // The query has already fixed the prefix, so length and ending together mean an exact
        // match: "offer:buyGift" has 6 + 7 = 13 characters. A key that fits no offer flags
        // nothing.
        for (const auto& [name, flag] : Offers)
            if (key.size() == OfferKey.size() + name.size() && key.ends_with(name))
                flag(ext);
    }
    return {};
}
} // namespace zev::devserver
