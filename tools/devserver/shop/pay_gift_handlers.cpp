/*
 * Answers the gift claims of the shop, all through one template that looks up a row in
 * player_claims, inserts it if it is absent and then lets the handler fill its reply. A claim is
 * identified by account, zone, the request's name as the kind, and a key that the handler builds
 * from the request. The handlers differ just in that key and in the reply's shape. A repeated
 * claim is no error: it gets the same reply with its success flag false.
 */
#include "devserver/shop/pay_gift_handlers.h"

#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "engine/base/log.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/rewards.h"
#include "protocol/requests/recharge.h"
#include "protocol/requests/rewards.h"

#include <string>

namespace zev::devserver
{
namespace
{
// The claimed state as the replies carry it. It is sent for a refused repeat too, since the gift
// has been received either way.
constexpr int32_t Received = 2;

// Looks for the claim's row and reports whether there is one. The result has two layers: an error
// means that the query failed, while a held false means that the claim is still open, so a caller
// must test the Result before the bool inside it.
Result<bool> Claimed(Database& db, const PlayerScope& p, std::string_view kind, const std::string& key)
{
    auto rows = db.Query("SELECT 1 FROM player_claims WHERE account_id = ? AND zone = ? AND kind = ? AND key = ?",
                         {p.accountId, p.zone, std::string(kind), key});
    if (!rows)
        return rows.error();
    return !rows->empty();
}

// Claims (kind, key) for the caller: true the first time, false after. `answer` builds the reply from the
// player and whether this claim succeeded.
template <class Reply, class F> ReplyOf<Reply> ClaimOnce(RequestContext& context, const std::string& key, F answer)
{
    // The claim belongs to an account and a zone, so the player has to be loaded before the table
    // can be asked.
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    // The request's name serves as the kind. The same key under two request names therefore makes
    // two separate claims.
    auto before = Claimed(context.database, *p, context.name, key);
    if (!before)
        return ServerFailure(context.name, before.error());
    // The row is written before the reply is built, so a failed insert ends in a server failure
    // and success is not reported for a claim that was not kept. When the row is already there,
    // the insert is skipped and the answer is built all the same.
    if (!*before)
        if (auto kept =
                context.database.Execute("INSERT INTO player_claims (account_id, zone, kind, key) VALUES (?, ?, ?, ?)",
                                         {p->accountId, p->zone, std::string(context.name), key});
            !kept)
            return ServerFailure(context.name, kept.error());
    Reply reply;
    // The state read before the insert decides the flag: no earlier row gives true, an earlier row
    // gives false.
    answer(reply, PlayerRecordOf(*p), !*before);
    return reply;
}

// Builds the gift in its claimed state from the id alone; it does not depend on whether this call
// made the claim or an earlier one did.
Ref<ZevHuoDongGift> ReceivedGift(int32_t id)
{
    auto gift = MakeRef<ZevHuoDongGift>();
    gift->id = id;
    gift->ReceivedStatus = Received;
    return gift;
}

ReplyOf<ZevGetHuoDongGiftResp> ActivityClaim(ZevGetHuoDongGiftReq& request, RequestContext& context)
{
    // The slash keeps the two numbers apart: activity 1 with gift 11 gives "1/11" and activity 11
    // with gift 1 gives "11/1", where the bare digits would be "111" for both.
    return ClaimOnce<ZevGetHuoDongGiftResp>(context,
                                            std::to_string(request.activityID) + "/" + std::to_string(request.giftID),
                                            [&](ZevGetHuoDongGiftResp& r, Ref<ZevPlayerInfo> player, bool ok)
                                            {
                                                r.success = ok;
                                                r.gift = ReceivedGift(request.giftID);
                                                r.playerInfo = std::move(player);
                                            });
}

// Makes a new card on each call, so the welfare item that the caller adds to it does not show up
// in another reply.
Ref<ZevMonthCardResp> MonthCard()
{
    auto card = MakeRef<ZevMonthCardResp>();
    card->id = Text("monthcard");
    return card;
}

// Claims one welfare item of the month card, with the item's id as the key. The reply's card lists
// just the item asked for, not the player's other welfare items.
ReplyOf<ZevRewardWelfareResp> RewardMonthCardWelfare(RewardWelfareReq& request, RequestContext& context)
{
    return ClaimOnce<ZevRewardWelfareResp>(context, std::to_string(request.id),
                                           [&](ZevRewardWelfareResp& r, Ref<ZevPlayerInfo> player, bool ok)
                                           {
                                               r.status = ok;
                                               // The card must be set before the item is added,
                                               // because the item goes into the list through this
                                               // reference.
                                               r.monthCard = MonthCard();
                                               auto item = MakeRef<ZevWelfareItem>();
                                               item->id = request.id;
                                               item->status = Received;
                                               r.monthCard->items.Add(item);
                                               r.playerInfo = std::move(player);
                                           });
}

// The request carries nothing that tells one gift from another, so the key is constant and the
// claim can succeed once for an account in a zone.
ReplyOf<ZevRewardVIPGiftResp> RewardVIPGift(ServerAccept&, RequestContext& context)
{
    return ClaimOnce<ZevRewardVIPGiftResp>(context, "",
                                           [](ZevRewardVIPGiftResp& r, Ref<ZevPlayerInfo> player, bool ok)
                                           {
                                               r.status = ok;
                                               r.vipGiftResp = MakeRef<ZevVIPGiftResp>();
                                               // This reply marks the received state with a bool
                                               // where the other gifts use the number.
                                               r.vipGiftResp->received = true;
                                               r.playerInfo = std::move(player);
                                           });
}

// Keyed by level, so the gifts of levels 3 and 4 are claimed independently, under the keys "3" and
// "4".
ReplyOf<ZevRewardVIPLevelGiftResp> RewardVIPLevelGift(ZevRewardVIPLevelGiftReq& request, RequestContext& context)
{
    return ClaimOnce<ZevRewardVIPLevelGiftResp>(context, std::to_string(request.vipLevel),
                                                [&](ZevRewardVIPLevelGiftResp& r, Ref<ZevPlayerInfo> player, bool ok)
                                                {
                                                    r.success = ok;
                                                    r.item = MakeRef<ZevVIPLevelGiftItem>();
                                                    r.item->vipLevel = request.vipLevel;
                                                    r.item->status = Received;
                                                    r.playerInfo = std::move(player);
                                                });
}

// The key is constant here as well; the kind alone keeps this claim apart from the VIP gift's.
ReplyOf<ZevRewardFirstPayGiftResp> GetFirstPayGift(ZevRewardFirstPayGiftReq&, RequestContext& context)
{
    return ClaimOnce<ZevRewardFirstPayGiftResp>(context, "",
                                                [](ZevRewardFirstPayGiftResp& r, Ref<ZevPlayerInfo> player, bool ok)
                                                {
                                                    r.status = ok;
                                                    r.firstPayGift = MakeRef<ZevFirstPayGiftResp>();
                                                    r.firstPayGift->ReceivedStatus = Received;
                                                    r.playerInfo = std::move(player);
                                                });
}

// Keyed by the id in the request. The reply has no gift state to fill, so the success flag alone
// tells a first claim from a repeat.
ReplyOf<DayPayLittleRewardResp> ChaoZhiGiftReward(ZevDayPayLittleReq& request, RequestContext& context)
{
    return ClaimOnce<DayPayLittleRewardResp>(context, std::to_string(request.id),
                                             [](DayPayLittleRewardResp& r, Ref<ZevPlayerInfo> player, bool ok)
                                             {
                                                 r.success = ok;
                                                 r.playerInfo = std::move(player);
                                             });
}
} // namespace

void RegisterPayGiftHandlers(HandlerTable& table)
{
    // Three requests share one handler. Their claims stay apart because the name in the context,
    // not the handler, becomes the kind.
    table.RegisterTyped(Requests::GetPayGift, &ActivityClaim);
    table.RegisterTyped(Requests::GetPayDayGift, &ActivityClaim);
    table.RegisterTyped(Requests::GetDailyPayGift, &ActivityClaim);
    table.RegisterTyped<RewardWelfareReq>(Requests::RewardMonthCardWelfare, &RewardMonthCardWelfare);
    table.RegisterTyped<ServerAccept>(Requests::RewardVIPGift, &RewardVIPGift);
    table.RegisterTyped<ZevRewardVIPLevelGiftReq>(Requests::RewardVIPLevelGift, &RewardVIPLevelGift);
    table.RegisterTyped<ZevRewardFirstPayGiftReq>(Requests::GetFirstPayGift, &GetFirstPayGift);
    table.RegisterTyped<ZevDayPayLittleReq>(Requests::ChaoZhiGiftReward, &ChaoZhiGiftReward);
}
} // namespace zev::devserver
