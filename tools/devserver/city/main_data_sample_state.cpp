/*
 * Keeps a player's sample settings as rows in player_claims and lays them over main data already
 * filled in. Each setting is one key made of a prefix and a number, written through
 * SetSampleNumber and read back through SampleNumber, so the setters and AddSampleStateMainData
 * meet only in the database. Stored relations and courtships are shown on the generals' details.
 * The reply needs its details, rule record and first-pay gift beforehand, because a missing one is
 * skipped and not made. A failed query ends the work with its error.
 */
#include "devserver/city/main_data_sample_state.h"

#include "devserver/gamedata/sworn_state.h"
#include "devserver/generals/generals_main_data_state.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/sample_kind.h"
#include "devserver/store/database.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/main_data.h"
#include "protocol/requests/recharge.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace zev::devserver
{
namespace
{
// The prefixes serve both as the start of a key and in LIKE patterns: they must hold no % or _,
// none may begin another, and a rename loses sight of the values stored under the old one.
constexpr std::string_view ChatTypeKey = "chatType:";
constexpr std::string_view PayTypeKey = "payType:";
constexpr std::string_view ReviewPayKey = "reviewPay:";
constexpr std::string_view RechargeOnLossKey = "rechargeOnLoss:";
// The first-recharge gift's claim, as its request stores it, and the status the gift then carries.
constexpr std::string_view FirstPayClaim = Requests::GetFirstPayGift.name;
constexpr int32_t FirstPayTaken = 2;

// One number of the sample state, kept as the claim "PREFIX:N"; 0 keeps none.
Result<void> SetSampleNumber(Database& database, int64_t accountId, const std::string& zone, std::string_view prefix,
                             int32_t value)
{
    // Clears every value under the prefix first, so that a new number replaces the former one:
    // going from 3 to 5 removes chatType:3 and then adds chatType:5. A 0 stops after the removal.
    if (auto cleared = database.Execute("DELETE FROM player_claims WHERE account_id = ? AND zone = ? AND kind = ? AND "
                                        "key LIKE ?",
                                        {accountId, zone, std::string(SampleKind), std::string(prefix) + "%"});
        !cleared)
        return cleared.error();
    if (value != 0)
        if (auto kept = database.Execute(
                "INSERT INTO player_claims (account_id, zone, kind, key) VALUES (?, ?, ?, ?)",
                {accountId, zone, std::string(SampleKind), std::string(prefix) + std::to_string(value)});
            !kept)
            return kept.error();
    return {};
}

// The number a sample state kept under the prefix; nothing when none was kept.
Result<std::optional<int32_t>> SampleNumber(Database& database, int64_t accountId, const std::string& zone,
                                            std::string_view prefix)
{
    auto rows = database.Query("SELECT key FROM player_claims WHERE account_id = ? AND zone = ? AND kind = ? AND key "
                               "LIKE ?",
                               {accountId, zone, std::string(SampleKind), std::string(prefix) + "%"});
    if (!rows)
        return rows.error();
    std::optional<int32_t> kept;
    for (const auto& row : *rows)
    {
        const std::string key = SqlText(row[0]);
        int32_t value = 0;
        // LIKE has matched the prefix, so the key is at least that long and the pointer stays
        // inside it.
        const char* first = key.data() + prefix.size();
        const char* last = key.data() + key.size();
        // The rest of the key must be a number to its end: chatType:4 gives 4, while chatType:4x
        // or a bare prefix is passed over. If several rows fit, the last one read wins.
        if (const auto [end, ec] = std::from_chars(first, last, value); ec == std::errc() && end == last)
            kept = value;
    }
    return kept;
}
} // namespace

Result<std::string> SetSampleChatType(Database& database, int64_t accountId, const std::string& zone, int32_t chatType)
{
    if (auto set = SetSampleNumber(database, accountId, zone, ChatTypeKey, chatType); !set)
        return set.error();
    return "set the chat type " + std::to_string(chatType);
}

Result<std::string> SetSamplePayType(Database& database, int64_t accountId, const std::string& zone, int32_t payType)
{
    if (auto set = SetSampleNumber(database, accountId, zone, PayTypeKey, payType); !set)
        return set.error();
    return "set the pay type " + std::to_string(payType);
}

Result<std::string> SetSampleReviewPay(Database& database, int64_t accountId, const std::string& zone, bool on)
{
    // The flag is kept as 1 or not at all, which lets the reader test for presence alone.
    if (auto set = SetSampleNumber(database, accountId, zone, ReviewPayKey, on ? 1 : 0); !set)
        return set.error();
    return std::string(on ? "the main data flags the review payment" : "the main data flags no review payment");
}

Result<std::string> SetSampleRechargeOnLoss(Database& database, int64_t accountId, const std::string& zone,
                                            int32_t level)
{
    if (auto set = SetSampleNumber(database, accountId, zone, RechargeOnLossKey, level); !set)
        return set.error();
    // Stores the claim only if it is not there yet, so repeating the call adds no second row. It
    // runs for level 0 as well, and removing the level later leaves the claim in place.
    if (auto taken = database.Execute(
            "INSERT INTO player_claims (account_id, zone, kind, key) SELECT ?, ?, ?, '' "
            "WHERE NOT EXISTS (SELECT 1 FROM player_claims WHERE account_id = ? AND zone = ? "
            "AND kind = ? AND key = '')",
            {accountId, zone, std::string(FirstPayClaim), accountId, zone, std::string(FirstPayClaim)});
        !taken)
        return taken.error();
    return "a battle lost below level " + std::to_string(level) + " shows recharge; the first-recharge gift is taken";
}

Result<void> AddSampleStateMainData(Database& database, int64_t accountId, const std::string& zone,
                                    const PlayerState& state, ZevMainPBRespExt& ext)
{
    auto chat = SampleNumber(database, accountId, zone, ChatTypeKey);
    if (!chat)
        return chat.error();
    // An unset value leaves the field as it was filled before, since a 0 is not stored.
    if (*chat)
        ext.chatType = **chat;
    auto pay = SampleNumber(database, accountId, zone, PayTypeKey);
    if (!pay)
        return pay.error();
    if (*pay)
        ext.payType = **pay;
    auto review = SampleNumber(database, accountId, zone, ReviewPayKey);
    if (!review)
        return review.error();
    if (*review)
        ext.isMSPay = true;
    auto rechargeOnLoss = SampleNumber(database, accountId, zone, RechargeOnLossKey);
    if (!rechargeOnLoss)
        return rechargeOnLoss.error();
    if (*rechargeOnLoss && ext.sysInfo)
        ext.sysInfo->showRechargeBattleLose = **rechargeOnLoss;
    auto firstPay = database.Query("SELECT 1 FROM player_claims WHERE account_id = ? AND zone = ? AND kind = ? AND "
                                   "key = ''",
                                   {accountId, zone, std::string(FirstPayClaim)});
    if (!firstPay)
        return firstPay.error();
    if (!firstPay->empty() && ext.firstPayGift)
        ext.firstPayGift->ReceivedStatus = FirstPayTaken;
    // A relation stored sworn (a sample state's, or the sworn screens') shows in the general's detail.
    auto sworn = database.Query("SELECT general FROM player_sworn WHERE account_id = ? AND zone = ? AND sworn <> 0",
                                {accountId, zone});
    if (!sworn)
        return sworn.error();
    // Pairs stored relations with details by name; a sworn general without a detail in the reply
    // is passed over.
    for (const auto& row : *sworn)
        for (const Ref<ZevWuJiang>& detail : ext.wuJiangDetails)
            if (detail && detail->name.str() == SqlText(row[0]))
            {
                // An existing favorInfo keeps its other fields; only isSworn changes.
                if (!detail->favorInfo)
                    detail->favorInfo = MakeRef<ZevFavorInfo>();
                detail->favorInfo->isSworn = true;
            }
    return AddGeneralsSampleMainData(database, accountId, zone, state, ext);
}

// Looks up each general's courtship in turn and stops at the first error, leaving details already
// changed as they are. A general for whom none is returned keeps his favorInfo.
Result<void> AddCourtshipMainData(Database& database, int64_t accountId, const std::string& zone,
                                  const PlayerState& state, ZevMainPBRespExt& ext, int64_t now)
{
    PlayerScope player;
    player.accountId = accountId;
    player.zone = zone;
    for (const GeneralRecord& general : state.generals)
    {
        auto courtship = StoredCourtship(database, player, general.name, now);
        if (!courtship)
            return courtship.error();
        if (!*courtship)
            continue;
        // Replaces favorInfo as a whole, unlike the sworn mark above, which sets a single field,
        // so what the detail held there before does not survive.
        for (const Ref<ZevWuJiang>& detail : ext.wuJiangDetails)
            if (detail && detail->name.str() == general.name)
                detail->favorInfo = SwornDetailOf(general, **courtship)->favorInfo;
    }
    return {};
}
} // namespace zev::devserver
