/*
 * Answers the requests of the standing events (activity gifts, gift chains, draws, free power,
 * roulette, dice, gift codes) and puts their states into the main data. A claim handler checks the
 * request, loads the PlayerScope, decides whether the reward is reached, writes the claim or
 * counter, changes and saves the player's state, and answers with the player record. A claim that
 * is not due still gets a normal reply. Claim handlers and AddEventMainData share the state
 * builders, so both sides must use the same claim kind and key. RegisterEventHandlers stores the
 * chain options as a service, which the chain handlers fetch on each request.
 */
#include "devserver/events/event_handlers.h"

#include "devserver/server/feature_services.h"

#include "devserver/events/event_claims.h"
#include "devserver/events/gift_times.h"
#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/session_table.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "engine/base/log.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/zone.h"
#include "protocol/requests/carnival.h"
#include "protocol/requests/recharge.h"
#include "protocol/requests/signin.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace zev::devserver
{
namespace
{
// The statuses of a gift or box; 0 stands for not reached yet.
constexpr int32_t EventReached = 1;
constexpr int32_t EventTaken = 2;

// Activity gifts.

struct GiftStep
{
    int32_t id;
    int32_t count; // the progress the server gives the player
    int32_t needCount;
    int32_t gold;
};
// Step 1 has 1 of 1 and can be claimed; step 2 has 1 of 10, and as the progress is fixed here it
// stays unreached.
constexpr std::array<GiftStep, 2> GiftSteps{{{1, 1, 1, 30}, {2, 1, 10, 80}}};
constexpr int32_t LookForActivity = 12;
constexpr int32_t HuntSoulActivity = 13;

Ref<ZevRewardItem> EventGold(int32_t count)
{
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = Text("gold");
    item->count = count;
    return item;
}

// Taken wins over the progress: a taken step shows EventTaken whatever its count, an untaken one
// EventReached from needCount on (1 of 1), and 0 below it (1 of 10).
Ref<ZevHuoDongGift> GiftOf(const GiftStep& step, bool taken)
{
    auto gift = MakeRef<ZevHuoDongGift>();
    gift->id = step.id;
    gift->count = step.count;
    gift->needCount = step.needCount;
    gift->ReceivedStatus = taken ? EventTaken : (step.count >= step.needCount ? EventReached : 0);
    gift->rewarItemList.Add(EventGold(step.gold));
    return gift;
}

// Builds the activity's state from GiftSteps, with one claim lookup per step under the kind
// `claim` and the step's id as key. The first failed lookup ends it with the error, so no
// half-filled state is returned.
template <class State>
Result<Ref<State>> ActivityState(Database& db, int64_t accountId, const std::string& zone, std::string_view claim,
                                 int32_t activityId, int64_t now)
{
    auto state = MakeRef<State>();
    StampGiftWeek(*state, now);
    state->activityID = activityId;
    for (const GiftStep& step : GiftSteps)
    {
        auto taken = EventClaimed(db, accountId, zone, claim, std::to_string(step.id));
        if (!taken)
            return taken.error();
        state->huoDongGifts.Add(GiftOf(step, *taken));
    }
    return state;
}

// Registers the load and the claim of one activity. The load handler looks claims up under the
// claim request's name, because the claim handler stores them under its own context.name; were the
// load's own name used, taken gifts would show as untaken.
template <class State>
void RegisterActivity(HandlerTable& table, const RequestDescriptor<ServerAccept, State>& load,
                      const RequestDescriptor<ZevGetHuoDongGiftReq, ZevGetHuoDongGiftResp>& claimRequest,
                      int32_t activity)
{
    // A descriptor's name is a whole string literal: its data ends with the terminator.
    const char* claim = claimRequest.name.data();
    table.RegisterTyped(load,
                                          [claim, activity](ServerAccept&, RequestContext& context) -> ReplyOf<State>
                                          {
                                              auto p = PlayerScope::Load(context);
                                              if (!p)
                                                  return ServerFailure(context.name, p.error().message);
                                              auto state = ActivityState<State>(context.database, p->accountId, p->zone,
                                                                                claim, activity, context.now);
                                              if (!state)
                                                  return ServerFailure(context.name, state.error().message);
                                              return ReplyOf(**state);
                                          });
    table.RegisterTyped(
        claimRequest,
        [activity](ZevGetHuoDongGiftReq& request, RequestContext& context) -> ReplyOf<ZevGetHuoDongGiftResp>
        {
            // Several activities use this same request type with the same gift ids, so the
            // activity id is checked before the gift is looked up.
            if (request.activityID != activity)
                return BadRequestReply(context, "no such activity");
            const GiftStep* step = nullptr;
            for (const GiftStep& s : GiftSteps)
                if (s.id == request.giftID)
                    step = &s;
            if (!step)
                return BadRequestReply(context, "no such gift");
            auto p = PlayerScope::Load(context);
            if (!p)
                return ServerFailure(context.name, p.error().message);
            ZevGetHuoDongGiftResp reply;
            bool took = false;
            // An unreached step never gets as far as the claim table, so it stays open for later;
            // the reply then has success false and the gift's present status.
            if (step->count >= step->needCount)
            {
                auto claimed = TakeEventClaim(context.database, *p, context.name, std::to_string(step->id));
                if (!claimed)
                    return ServerFailure(context.name, claimed.error().message);
                took = *claimed;
            }
            // Read again after the attempt, because `took` is false both for a step taken earlier
            // and for one not reached; only this lookup tells the two apart for the gift's status.
            auto taken = EventClaimed(context.database, *p, context.name, std::to_string(step->id));
            if (!taken)
                return ServerFailure(context.name, taken.error().message);
            // Gold is paid only when this very request wrote the claim, so a repeated request
            // changes nothing.
            if (took)
            {
                p->state.gold += step->gold;
                if (auto saved = p->Save(context); !saved)
                    return ServerFailure(context.name, saved.error().message);
            }
            reply.success = took;
            reply.gift = GiftOf(*step, *taken);
            reply.playerInfo = PlayerRecordOf(*p);
            return ReplyOf(reply);
        });
}

// One-off gifts: taken once, each paying gold.

struct OnceGift
{
    const char* claim;
    int32_t gold;
};
constexpr OnceGift CallOut{Requests::HanHuarewards.name.data(), 50};
constexpr int32_t CallOutGiftId = 7;

// Reads the same kind and key that TakeOnce writes; the two have to change together.
Result<bool> Took(Database& db, int64_t accountId, const std::string& zone, const OnceGift& gift)
{
    return EventClaimed(db, accountId, zone, gift.claim, "");
}

// Takes the gift for the player, paying its gold: true the first time.
Result<bool> TakeOnce(RequestContext& context, PlayerScope& p, const OnceGift& gift)
{
    // The claim comes first and decides the payment: false means the gift was taken before, and
    // neither the gold nor the saved state is touched.
    auto took = TakeEventClaim(context.database, p, gift.claim, "");
    if (!took)
        return took.error();
    if (*took)
    {
        p.state.gold += gift.gold;
        if (auto saved = p.Save(context); !saved)
            return saved.error();
    }
    return *took;
}

// The gift has no condition to meet, so it is shown as reached from the start and as taken
// afterwards.
Ref<ZevCallOutGiftResp> CallOutState(bool taken)
{
    auto state = MakeRef<ZevCallOutGiftResp>();
    state->giftId = CallOutGiftId;
    state->timesup = true;
    state->status = taken ? EventTaken : EventReached;
    state->rewardItemList.Add(EventGold(CallOut.gold));
    return state;
}

// The new-role and online chains: each gift due its wait after the one before was taken.

struct Chain
{
    const char* name; // the claim request; also the chain's key in player_gift_chains
    int32_t gold;     // the first gift's; the n-th pays n times as much
    std::vector<int64_t> GiftChainOptions::*waits;
};
// The first gift pays 20 gold, the second 40, the third 60. The pointer to member picks the
// chain's own waits out of the options, so both chains run through the same functions.
const Chain OnlineChain{Requests::GetOnlineGift.name.data(), 20, &GiftChainOptions::onlineWaitsMs};
const Chain CreateRoleChain{Requests::GetCreateRoleGift.name.data(), 100, &GiftChainOptions::createRoleWaitsMs};

// The server's chains, as its events offered them (none offered: chains of no gift).
const GiftChainOptions& ChainsOf(const GiftChainOptions* offered)
{
    // Static, because the function returns a reference that has to outlive the call.
    static const GiftChainOptions none;
    return offered ? *offered : none;
}

struct ChainPlace
{
    int32_t taken = 0; // gifts taken so far
    int64_t dueAt = 0; // when the next one may be taken, ms of the server's clock
};

// One gift per configured wait, at most 100. The cap matches the range that LoadOrStartChain
// clamps the stored count to, so a full chain still counts as finished after it is read back.
int32_t ChainLength(const Chain& chain, const GiftChainOptions& o)
{
    return static_cast<int32_t>(std::min<size_t>((o.*chain.waits).size(), 100));
}

// The player's place in the chain, started now (the first gift due its wait from now) when he has none yet.
Result<ChainPlace> LoadOrStartChain(Database& db, int64_t accountId, const std::string& zone, const Chain& chain,
                                    const GiftChainOptions& o, int64_t now)
{
    auto rows = db.Query("SELECT taken, due_at FROM player_gift_chains WHERE account_id = ? AND zone = ? AND chain = ?",
                         {accountId, zone, std::string(chain.name)});
    if (!rows)
        return rows.error();
    // A stored place wins over the options: its due time was fixed when the previous gift was
    // taken, and changed waits apply from the next gift on. The count is clamped to 0 to 100
    // because it later multiplies the gold and indexes the waits.
    if (!rows->empty())
        return ChainPlace{static_cast<int32_t>(std::clamp<int64_t>(SqlInt(rows->front().at(0)), 0, 100)),
                          SqlInt(rows->front().at(1))};
    const std::vector<int64_t>& waits = o.*chain.waits;
    // With no waits configured the chain is due at once but has length 0, so there is still
    // nothing to take. A negative wait counts as 0.
    const ChainPlace fresh{0, now + (waits.empty() ? 0 : std::max<int64_t>(0, waits.front()))};
    if (auto kept =
            db.Execute("INSERT INTO player_gift_chains (account_id, zone, chain, taken, due_at) VALUES (?, ?, ?, 0, ?)",
                       {accountId, zone, std::string(chain.name), fresh.dueAt});
        !kept)
        return kept.error();
    return fresh;
}

// The chain as the client shows it: the next gift with the time left until it is due, or all received.
template <class State>
Ref<State> ChainState(const Chain& chain, const ChainPlace& place, const GiftChainOptions& o, int64_t now)
{
    auto state = MakeRef<State>();
    // Greater or equal, not just equal: a chain that was shortened after the player had taken more
    // gifts must also show as finished.
    state->allRecieved = place.taken >= ChainLength(chain, o);
    if (!state->allRecieved)
    {
        // The time left and not the due time is sent, and an overdue gift shows 0. With dueAt 5000
        // and now 3000 the client gets 2000.
        state->nextTime = std::max<int64_t>(0, place.dueAt - now);
        state->rewarItemList.Add(EventGold(chain.gold * (place.taken + 1)));
    }
    return state;
}

// Takes the chain's next gift when it is due, paying its gold and starting the wait of the one after: true then.
Result<bool> TakeChainGift(RequestContext& context, PlayerScope& p, const Chain& chain, ChainPlace& place,
                           const GiftChainOptions& o)
{
    const int64_t now = context.now;
    // Nothing is written for a finished chain or an early claim, so `place` stays valid for the
    // state the caller builds next. At exactly dueAt the gift can be taken.
    if (place.taken >= ChainLength(chain, o) || now < place.dueAt)
        return false;
    // Worked out before the count goes up, so it equals what ChainState showed: with two gifts of
    // the online chain taken, 20 * 3 = 60.
    const int32_t gold = chain.gold * (place.taken + 1);
    ++place.taken;
    const std::vector<int64_t>& waits = o.*chain.waits;
    // After the increment, taken is the index of the next gift's wait, and it must be checked
    // against the length before waits is read. The wait runs from the claim and not from the old
    // due time: a gift due at 1000 and taken at 4000, with a next wait of 500, makes the next one
    // due at 4500.
    place.dueAt = place.taken < ChainLength(chain, o) ? now + std::max<int64_t>(0, waits[size_t(place.taken)]) : now;
    if (auto kept = context.database.Execute(
            "UPDATE player_gift_chains SET taken = ?, due_at = ? WHERE account_id = ? AND zone = ? AND chain = ?",
            {int64_t{place.taken}, place.dueAt, p.accountId, p.zone, std::string(chain.name)});
        !kept)
        return kept.error();
    p.state.gold += gold;
    if (auto saved = p.Save(context); !saved)
        return saved.error();
    return true;
}

} // namespace

// Ends the wait for the player's next new-role gift without paying it; the player still claims it
// the usual way. It works by account and zone, so it needs no loaded player, and it returns a
// message naming the gift's number.
Result<std::string> MakeCreateRoleGiftDue(RequestContext& context, int64_t accountId, const std::string& zone)
{
    const GiftChainOptions& o = ChainsOf(context.Service<GiftChainOptions>());
    // Also creates the row when the chain has not started, which the UPDATE below needs to have
    // something to change.
    auto place = LoadOrStartChain(context.database, accountId, zone, CreateRoleChain, o, context.now);
    if (!place)
        return place.error();
    // Also true when the server offers no new-role gifts at all, since 0 taken is then already the
    // whole length.
    if (place->taken >= ChainLength(CreateRoleChain, o))
        return MakeError("the player took every new-role gift the server offers");
    if (auto kept = context.database.Execute(
            "UPDATE player_gift_chains SET due_at = ? WHERE account_id = ? AND zone = ? AND chain = ?",
            {context.now, accountId, zone, std::string(CreateRoleChain.name)});
        !kept)
        return kept.error();
    return "the new-role gift " + std::to_string(place->taken + 1) + " is due";
}

namespace
{
// The claim of either chain; State is the chain's record inside Reply. A claim by a player whose
// chain has not started starts it, so it pays only if the first wait is 0. Otherwise success is
// false and the reply tells how long is left.
template <class State, class Reply> ReplyOf<Reply> ClaimChainGift(RequestContext& context, const Chain& chain)
{
    const GiftChainOptions* const o = &ChainsOf(context.Service<GiftChainOptions>());
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto place = LoadOrStartChain(context.database, p->accountId, p->zone, chain, *o, context.now);
    if (!place)
        return ServerFailure(context.name, place.error().message);
    auto took = TakeChainGift(context, *p, chain, *place, *o);
    if (!took)
        return ServerFailure(context.name, took.error().message);
    Reply reply;
    reply.success = *took;
    // Built from the place TakeChainGift has just changed, so after a success it shows the
    // following gift and its wait.
    reply.resp = ChainState<State>(chain, *place, *o, context.now);
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}

// The spend-gold gift: steps unlocked by the gold spent today, each taken once a day.

constexpr int32_t SpendGoldActivity = 16;
// The count of 0 is only a filler; SpendGift puts the day's spending in its place.
constexpr std::array<GiftStep, 2> SpendSteps{{{1, 0, 20, 10}, {2, 0, 100, 40}}};

// The day is part of the key, so a new day makes the steps claimable again without deleting old
// rows. Gift 2 on day 20000 has the key "20000/2".
std::string SpendKey(int32_t giftId, int64_t now)
{
    return std::to_string(GiftDayOf(now)) + "/" + std::to_string(giftId);
}

// Copies the shared step, so one player's spending never reaches the table. With 25 spent, step 1
// (20) shows as reached and step 2 (100) as 0.
Ref<ZevHuoDongGift> SpendGift(const GiftStep& step, int32_t spent, bool taken)
{
    GiftStep today = step;
    today.count = spent;
    return GiftOf(today, taken);
}

Result<Ref<ZevSpendGoldGiftResp>> SpendGoldState(Database& db, int64_t accountId, const std::string& zone,
                                                 int32_t spent, int64_t now)
{
    auto state = MakeRef<ZevSpendGoldGiftResp>();
    StampGiftWeek(*state, now);
    state->activityID = SpendGoldActivity;
    for (const GiftStep& step : SpendSteps)
    {
        // Looked up under the claim request's name; ClaimSpendGold writes under context.name, and
        // the two must be equal for a taken step to show as taken.
        auto taken = EventClaimed(db, accountId, zone, Requests::GetSpendGoldGift.name, SpendKey(step.id, now));
        if (!taken)
            return taken.error();
        state->huoDongGifts.Add(SpendGift(step, spent, *taken));
    }
    return state;
}

// Decides by the player's own spending counter for today, never by anything in the request besides
// the ids. Both the claim and the lookup after it use context.now, so they fall on the same day
// key.
ReplyOf<ZevGetHuoDongGiftResp> ClaimSpendGold(ZevGetHuoDongGiftReq& request, RequestContext& context)
{
    if (request.activityID != SpendGoldActivity)
        return BadRequestReply(context, "no such activity");
    const GiftStep* step = nullptr;
    for (const GiftStep& s : SpendSteps)
        if (s.id == request.giftID)
            step = &s;
    if (!step)
        return BadRequestReply(context, "no such gift");
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    const int32_t spent = TodaySpendGold(p->state);
    bool took = false;
    // Below the needed sum no claim is written, so the step can still be taken later the same day
    // once enough has been spent.
    if (spent >= step->needCount)
    {
        auto claimed = TakeEventClaim(context.database, *p, context.name, SpendKey(step->id, context.now));
        if (!claimed)
            return ServerFailure(context.name, claimed.error().message);
        took = *claimed;
    }
    if (took)
    {
        p->state.gold += step->gold;
        if (auto saved = p->Save(context); !saved)
            return ServerFailure(context.name, saved.error().message);
    }
    // `took` alone cannot give the gift's status: it is also false for a step taken earlier today.
    auto taken = EventClaimed(context.database, *p, context.name, SpendKey(step->id, context.now));
    if (!taken)
        return ServerFailure(context.name, taken.error().message);
    ZevGetHuoDongGiftResp reply;
    reply.success = took;
    reply.gift = SpendGift(*step, spent, *taken);
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}

// Cai-shen and ju-bao-pen: a ladder of draws, each paying its gold and winning its own.

struct Draw
{
    int32_t cost;
    int32_t win;
};
// The last draw wins less than it costs.
constexpr std::array<Draw, 3> Draws{{{10, 20}, {20, 30}, {40, 30}}};

// How many of the ladder's draws the player took (table player_claims, keyed by the draw's number from 1).
Result<int32_t> DrawsTaken(Database& db, int64_t accountId, const std::string& zone, std::string_view kind)
{
    int32_t taken = 0;
    for (size_t i = 0; i < Draws.size(); ++i)
    {
        auto took = EventClaimed(db, accountId, zone, kind, std::to_string(i + 1));
        if (!took)
            return took.error();
        // Draws are taken in order, so the first number without a claim ends the count: with
        // claims 1 and 2 stored the result is 2, and draw 3 is next.
        if (!*took)
            break;
        ++taken;
    }
    return taken;
}

// The draw records: one per draw the player took; the cost is the next draw's (the last one's once all are taken).
template <class State> Ref<State> BowlState(int32_t taken, const std::string& drawer, int64_t now)
{
    auto state = MakeRef<State>();
    StampGiftWeek(*state, now);
    const auto count = static_cast<int32_t>(Draws.size());
    state->allRecieved = taken >= count;
    // The min keeps the index inside the table once all draws are taken: 0 taken gives 10, 2 taken
    // gives 40, and 3 taken reads index 2 again and also gives 40.
    state->needGold = Draws[static_cast<size_t>(std::min(taken, count - 1))].cost;
    state->vipLevel = 0;
    using Records = typename decltype(state->rewardItemList)::element_type;
    using Record = std::decay_t<decltype(*std::declval<Records&>().items[0])>;
    // The list and record types are derived from State's own field, because the two events use
    // different record classes. The element access above sits in an unevaluated decltype, so no
    // list is read there.
    state->rewardItemList = MakeRef<Records>();
    // The records are not stored anywhere but rebuilt from the number taken, so changing Draws
    // also changes what past draws show.
    for (int32_t i = 0; i < taken && i < count; ++i)
    {
        auto record = MakeRef<Record>();
        record->playerName = Text(drawer);
        record->useGold = Draws[static_cast<size_t>(i)].cost;
        record->rewardGold = Draws[static_cast<size_t>(i)].win;
        state->rewardItemList->items.Add(record);
    }
    return state;
}

// Registers the refresh and the draw of one event. The draws are stored under the reward request's
// name, so the refresh handler captures that name to count them; the two events stay apart because
// their reward requests have different names.
template <class State, class Reply>
void RegisterBowl(HandlerTable& table, const RequestDescriptor<ServerAccept, State>& refresh,
                  const RequestDescriptor<ServerAccept, Reply>& rewardRequest)
{
    const char* reward = rewardRequest.name.data(); // a whole string literal, as above
    table.RegisterTyped(refresh,
                                          [reward](ServerAccept&, RequestContext& context) -> ReplyOf<State>
                                          {
                                              auto p = PlayerScope::Load(context);
                                              if (!p)
                                                  return ServerFailure(context.name, p.error().message);
                                              auto taken = DrawsTaken(context.database, p->accountId, p->zone, reward);
                                              if (!taken)
                                                  return ServerFailure(context.name, taken.error().message);
                                              return ReplyOf(
                                                  *BowlState<State>(*taken, p->state.nickName, context.now));
                                          });
    table.RegisterTyped(
        rewardRequest,
        [](ServerAccept&, RequestContext& context) -> ReplyOf<Reply>
        {
            auto p = PlayerScope::Load(context);
            if (!p)
                return ServerFailure(context.name, p.error().message);
            auto taken = DrawsTaken(context.database, p->accountId, p->zone, context.name);
            if (!taken)
                return ServerFailure(context.name, taken.error().message);
            Reply reply;
            // The count is tested first, because with all three draws taken the index would lie
            // past the end of Draws. The player must hold the full cost; the draw's own win does
            // not help to pay it. Starting with 10 gold, draw 1 leaves 20 and draw 2 leaves 30,
            // which is too little for draw 3 at 40.
            if (*taken < static_cast<int32_t>(Draws.size()) && p->state.gold >= Draws[static_cast<size_t>(*taken)].cost)
            {
                const Draw draw = Draws[static_cast<size_t>(*taken)];
                auto took = TakeEventClaim(context.database, *p, context.name, std::to_string(*taken + 1));
                if (!took)
                    return ServerFailure(context.name, took.error().message);
                if (*took)
                {
                    // Cost and win are settled in one step: the first two draws each leave the
                    // player 10 richer, the third 10 poorer.
                    p->state.gold += draw.win - draw.cost;
                    reply.rewardGold = draw.win;
                    if (auto saved = p->Save(context); !saved)
                        return ServerFailure(context.name, saved.error().message);
                    // Counts the new draw in, so the state below already has its record and the
                    // next draw's cost.
                    ++*taken;
                }
                reply.success = *took;
            }
            reply.resp = BowlState<State>(*taken, p->state.nickName, context.now);
            reply.playerInfo = PlayerRecordOf(*p);
            return ReplyOf(reply);
        });
}

// Free power.

constexpr int32_t FreePowerId = 1;
constexpr int32_t FreePowerGain = 50;

constexpr int32_t FreePowerType = 2;                   // the night scene with the generals
constexpr int64_t FreePowerOpenMs = 2LL * 3600 * 1000; // the window stays open this long from the login

// The day's one time window, open from the start until it is claimed.
Ref<ZevFreePowerResp> FreePowerState(bool taken)
{
    auto state = MakeRef<ZevFreePowerResp>();
    state->id = FreePowerId;
    // Here timesup true means that the power can still be taken, so it is the opposite of
    // received.
    state->timesup = !taken;
    state->freePowerType = FreePowerType;
    auto time = MakeRef<ZevFreePowerTime>();
    time->id = FreePowerId;
    time->received = taken;
    time->startTime = 0;
    time->endTime = FreePowerOpenMs;
    time->freePowerType = FreePowerType;
    state->times.Add(time);
    return state;
}

// The roulette and the dice board.

struct Prize
{
    const char* item;
    int32_t count;
    bool senior;
};
// The order is part of the data: a prize's id is its index + 1, in the list the client shows as
// well as in a spin's result. The draw is taken modulo the table's size, so adding or moving
// entries changes what every later throw wins.
constexpr std::array<Prize, 8> RoulettePrizes{{{"silver", 5000, false},
                                               {"gold", 20, false},
                                               {"item_exp_small", 2, false},
                                               {"silver", 20000, false},
                                               {"gold", 100, true},
                                               {"item_exp_big", 1, true},
                                               {"item_exp_small", 5, false},
                                               {"silver", 8000, false}}};
constexpr int32_t SpinCost = 10;
// Ten spins at once cost 90, against 100 for ten paid single ones.
constexpr int32_t TenSpinCost = 90;
constexpr int32_t RefreshSilver = 1000;
constexpr const char* FreeSpinClaim = "RouletteFreeSpin"; // keyed by the server day
// Each number does three jobs: the spins needed, the box's claim key, and the gold it pays. The
// box at 30 spins pays 30 gold.
constexpr std::array<int32_t, 3> RouletteBoxes{10, 30, 50};
// The dice positions run from 0 to 14; reaching 15 completes a lap and wraps round.
constexpr int32_t BoardCells = 15;
constexpr int32_t DiceCost = 10;
constexpr int32_t SixRewardMaxCount = 3;
constexpr int32_t SixRewardGold = 20;

// One row of player_boards, used by both games. For the dice, pos is the cell and laps the
// completed rounds; for the roulette, pos holds a day and laps counts the paid refreshes. `stored`
// tells a row read from the table apart from the zeros of a new player.
struct Board
{
    int32_t throws = 0;
    int32_t pos = 0; // the roulette: the server day its cells were last renewed
    int32_t laps = 0;
    bool stored = false;
};

// The server day of a time and what is left of it.
struct ServerDay
{
    int64_t day = 0;
    int64_t left = 0; // ms until the next day
};

ServerDay DayAt(int64_t ms)
{
    // Rounds down for times before zero too, where plain division would round towards zero: -1 ms
    // belongs to day -1, and not to day 0.
    const int64_t day = ms >= 0 ? ms / DayMs : -((-ms + DayMs - 1) / DayMs);
    // The result lies between 1 and DayMs: exactly at a day's start the whole day is left, 5 ms
    // later DayMs - 5.
    return {day, (day + 1) * DayMs - ms};
}

// No row is not an error: it gives a board of zeros with `stored` false, and the caller decides
// whether that needs setting up.
Result<Board> LoadBoard(Database& db, int64_t accountId, const std::string& zone, const char* board)
{
    auto rows = db.Query("SELECT throws, pos, laps FROM player_boards WHERE account_id = ? AND zone = ? AND board = ?",
                         {accountId, zone, std::string(board)});
    if (!rows)
        return rows.error();
    Board b;
    if (!rows->empty())
    {
        b.throws = static_cast<int32_t>(SqlInt(rows->front().at(0)));
        b.pos = static_cast<int32_t>(SqlInt(rows->front().at(1)));
        b.laps = static_cast<int32_t>(SqlInt(rows->front().at(2)));
        b.stored = true;
    }
    return b;
}

Result<void> SaveBoard(Database& db, const PlayerScope& p, const char* board, const Board& b)
{
    // Writes the whole row, so the caller must pass a board it loaded and changed, not one with
    // only some fields set. Replacing the old row relies on a unique key over account, zone and
    // board.
    return db.Execute("INSERT OR REPLACE INTO player_boards (account_id, zone, board, throws, pos, laps) "
                      "VALUES (?, ?, ?, ?, ?, ?)",
                      {p.accountId, p.zone, std::string(board), int64_t{b.throws}, int64_t{b.pos}, int64_t{b.laps}});
}

// The draw of a player's n-th throw: the same player and throw always draw the same.
uint32_t Draw(int64_t accountId, int32_t throwIndex)
{
    // A new generator is seeded for each throw and only its first number used, so nothing but the
    // throw count has to be stored. The standard fixes mt19937's sequence, so the result is the
    // same on each platform. Changing the seed formula would also change the past throws that
    // SixCount recomputes.
    std::mt19937 generator(static_cast<uint32_t>(accountId * 7919 + throwIndex));
    return generator();
}

// A roulette never stored has its cells laid out today.
Result<Board> LoadRoulette(Database& db, int64_t accountId, const std::string& zone, const ServerDay& today)
{
    auto board = LoadBoard(db, accountId, zone, "roulette");
    // Without this, pos would be 0, a day long gone, and a new player's cells would count as
    // overdue for renewal.
    if (board && !board->stored)
        board->pos = static_cast<int32_t>(today.day);
    return board;
}

// One spin a server day is free; the cells renew at each new server day, and a renewal that fell due while
// nobody asked is due at once.
Result<Ref<ZevRouletteResp>> RouletteState(Database& db, int64_t accountId, const std::string& zone, const Board& board,
                                           const ServerDay& today)
{
    auto freeTaken = EventClaimed(db, accountId, zone, FreeSpinClaim, std::to_string(today.day));
    if (!freeTaken)
        return freeTaken.error();
    auto state = MakeRef<ZevRouletteResp>();
    state->timesup = true;
    state->leaveTime = 7LL * 24 * 3600 * 1000;
    state->isFree = !*freeTaken;
    // A time left, not a clock time: 0 while the free spin is available, otherwise what remains of
    // the server day.
    state->nextFreeTime = *freeTaken ? today.left : 0;
    // A day older than today means that the renewal is due, which is told as 0.
    state->autoRefreshTime = board.pos < today.day ? 0 : today.left;
    state->money = SpinCost;
    state->tenMoney = TenSpinCost;
    state->refreshCount = board.laps; // the roulette keeps its paid refreshes in the laps column
    state->refreshMoney = RefreshSilver;
    state->rouletteCount = board.throws;
    for (std::size_t i = 0; i < RoulettePrizes.size(); ++i)
    {
        auto item = MakeRef<ZevRouletteItem>();
        item->id = static_cast<int32_t>(i + 1);
        item->itemName = Text(RoulettePrizes[i].item);
        item->count = RoulettePrizes[i].count;
        item->isSenior = RoulettePrizes[i].senior;
        state->items.Add(item);
    }
    for (const int32_t need : RouletteBoxes)
    {
        auto taken = EventClaimed(db, accountId, zone, Requests::RewardRoulette.name, std::to_string(need));
        if (!taken)
            return taken.error();
        auto box = MakeRef<ZevBoxRewardItem>();
        box->needCount = need;
        // Boxes count all spins ever made, free ones included, and the count never goes down. With
        // 35 spins the boxes at 10 and 30 are reached and the one at 50 is not.
        box->count = board.throws;
        box->status = *taken ? EventTaken : (board.throws >= need ? EventReached : 0);
        // Must match what RewardRoulette pays, which is the same number.
        box->rewardItems.Add(EventGold(need));
        state->rewards.Add(box);
    }
    return state;
}

// The item lying on a board position: position p is cell p - 1 and position 0 cell 14; an item's id is its cell + 1.
int32_t DiceItemId(int32_t pos)
{
    // Positions 1 to 14 are their own ids; position 0, where each lap ends and the next begins, is
    // the fifteenth item.
    return pos == 0 ? BoardCells : pos;
}

bool DiceItemIsGold(int32_t id)
{
    // Ids 3, 6, 9, 12 and 15 are gold cells. 15 is position 0, so landing exactly on the start
    // pays gold.
    return id % 3 == 0;
}

Ref<ZevZevDiceItem> DiceItem(int32_t id)
{
    auto item = MakeRef<ZevZevDiceItem>();
    item->id = id;
    item->itemName = Text(DiceItemIsGold(id) ? "gold" : "silver");
    // ThrowDice pays the count of the item made here, so the cell shown and the reward given
    // cannot differ.
    item->count = DiceItemIsGold(id) ? 5 : 1000;
    return item;
}

int32_t DiceSteps(int64_t accountId, int32_t throwIndex)
{
    // The remainder is 0 to 5, so the steps are 1 to 6. Taking the remainder before the cast keeps
    // a large unsigned draw from turning negative.
    return static_cast<int32_t>(Draw(accountId, throwIndex) % 6) + 1;
}

// The sixes among a player's first `throws` draws.
int32_t SixCount(int64_t accountId, int32_t throws)
{
    int32_t sixes = 0;
    // Recomputes each past throw, so no counter of sixes is stored; the work grows with the number
    // of throws.
    for (int32_t i = 0; i < throws; ++i)
        sixes += DiceSteps(accountId, i) == 6 ? 1 : 0;
    return sixes;
}

// Throws are earned by gold: the gold spent on throws and the gold held count, one throw per DiceCost.
Ref<ZevDiceResp> DiceState(const Board& board, bool lapTaken, int64_t accountId, int32_t gold)
{
    auto state = MakeRef<ZevDiceResp>();
    state->timesup = true;
    state->leaveTime = 7LL * 24 * 3600 * 1000;
    state->startTimeString = Text("12-01 00:00");
    state->endTimeString = Text("12-07 24:00");
    state->laps = board.laps;
    state->pos = board.pos;
    state->diceCount = board.throws;
    state->sixCount = SixCount(accountId, board.throws);
    state->sixRewardMaxCount = SixRewardMaxCount;
    state->diceNeedGold = DiceCost;
    // The division drops gold that does not fill a whole throw: 3 throws made and 47 gold held
    // give 30 + 40 = 70, the worth of 7 throws. Negative gold counts as 0.
    state->useGold = board.throws * DiceCost + std::max(gold, 0) / DiceCost * DiceCost;
    state->unlockLevel = 1;
    // The distance from the very start and not within the lap: 2 laps and position 4 give 34.
    state->progressCur = board.pos + board.laps * BoardCells;
    state->progressNeed = BoardCells;
    for (int32_t id = 1; id <= BoardCells; ++id)
        state->items.Add(DiceItem(id));
    state->lapRewardItem = MakeRef<ZevBoxRewardItem>();
    // A taken lap reward moves the goal to the next lap. With 2 laps done and unclaimed it shows 2
    // of 2, reached; once claimed it shows 2 of 3 with status 0.
    state->lapRewardItem->needCount = board.laps + (lapTaken ? 1 : 0);
    state->lapRewardItem->count = board.laps;
    state->lapRewardItem->status = lapTaken ? 0 : (board.laps > 0 ? EventReached : 0);
    state->lapRewardItem->rewardItems.Add(EventGold(30));
    return state;
}

Result<bool> LapTaken(Database& db, int64_t accountId, const std::string& zone, const Board& board)
{
    // Before the first lap there is no reward to have taken, so the table is not asked.
    if (board.laps == 0)
        return false;
    // The key is the number of laps, so completing another lap opens a new claim.
    return EventClaimed(db, accountId, zone, Requests::RewardDiceLap.name, std::to_string(board.laps));
}

// Runs one or ten throws as a unit: the full price is paid first, then each throw moves, pays its
// cell and may pay for a six, and the board and player are saved once at the end. With too little
// gold nothing changes and the reply shows the present board with success false.
ReplyOf<ZevStartDiceResp> ThrowDice(RequestContext& context, int32_t throws)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto board = LoadBoard(context.database, p->accountId, p->zone, "dice");
    if (!board)
        return ServerFailure(context.name, board.error().message);
    ZevStartDiceResp reply;
    // Both lists are made before the gold check, so a refused throw also answers with empty lists.
    reply.stepsList = List<int32_t>::New();
    reply.sixRewardItems = List<Ref<ZevRewardItem>>::New();
    const int32_t cost = DiceCost * throws;
    // The whole price has to be held beforehand; what the first throws win cannot pay for the
    // later ones. Ten throws need 100 gold.
    if (p->state.gold >= cost)
    {
        p->state.gold -= cost;
        for (int32_t i = 0; i < throws; ++i)
        {
            // Indexed by the lifetime count and not by `i`, so each request carries on the
            // player's sequence and ten single throws roll the same as one throw of ten.
            const int32_t steps = DiceSteps(p->accountId, board->throws);
            ++board->throws;
            reply.stepsList.Add(steps);
            // Overwritten on each throw, so after ten it holds the last one; stepsList has them
            // all.
            reply.steps = steps;
            board->pos += steps;
            // One subtraction is enough, as a throw adds at most 6 to a position of at most 14:
            // from 13 a throw of 4 gives 17, so position 2 and one more lap.
            if (board->pos >= BoardCells)
            {
                board->pos -= BoardCells;
                ++board->laps;
            }
            // Read after the wrap, because DiceItemId expects a position from 0 to 14.
            auto landed = DiceItem(DiceItemId(board->pos));
            if (DiceItemIsGold(landed->id))
                p->state.gold += landed->count;
            else
                p->state.silver += landed->count;
            reply.resultItems.Add(landed);
            // The throw count has already gone up, so this six is included in SixCount: the
            // player's first three sixes ever pay 20 gold each, the fourth nothing.
            if (steps == 6 && SixCount(p->accountId, board->throws) <= SixRewardMaxCount)
            {
                reply.sixRewardItems.Add(EventGold(SixRewardGold));
                p->state.gold += SixRewardGold;
            }
        }
        if (auto saved = SaveBoard(context.database, *p, "dice", *board); !saved)
            return ServerFailure(context.name, saved.error().message);
        if (auto saved = p->Save(context); !saved)
            return ServerFailure(context.name, saved.error().message);
        reply.success = true;
    }
    auto taken = LapTaken(context.database, p->accountId, p->zone, *board);
    if (!taken)
        return ServerFailure(context.name, taken.error().message);
    // Uses the gold after cost and winnings, so the throws the player can still afford are up to
    // date.
    reply.resp = DiceState(*board, *taken, p->accountId, p->state.gold);
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}

// Makes one spin or ten, the first single spin of a server day being free. The prizes follow from
// the player's throw count, and the reply lists them in the order drawn, along with the renewed
// state.
ReplyOf<ZevStartRouletteResp> Spin(ZevStartRouletteReq& request, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    const ServerDay today = DayAt(context.now);
    auto board = LoadRoulette(context.database, p->accountId, p->zone, today);
    if (!board)
        return ServerFailure(context.name, board.error().message);
    const int32_t spins = request.isOne ? 1 : 10;
    bool free = false; // the day's free spin, taken by the first single spin of the day
    // A spin of ten never uses up the free spin, which stays open for a single one later that day.
    if (request.isOne)
    {
        auto took = TakeEventClaim(context.database, *p, FreeSpinClaim, std::to_string(today.day));
        if (!took)
            return ServerFailure(context.name, took.error().message);
        free = *took;
    }
    // A free spin costs 0, so a player without gold passes the check below.
    const int32_t cost = free ? 0 : request.isOne ? SpinCost : TenSpinCost;
    ZevStartRouletteResp reply;
    if (p->state.gold >= cost)
    {
        p->state.gold -= cost;
        for (int32_t i = 0; i < spins; ++i)
        {
            // The throw count is read before it goes up, so the first spin draws index 0 of the
            // sequence. The generator's range divides evenly by the eight prizes, so none is
            // favoured.
            const std::size_t at = Draw(p->accountId, board->throws) % RoulettePrizes.size();
            ++board->throws;
            const Prize& prize = RoulettePrizes[at];
            auto item = MakeRef<ZevRouletteItem>();
            item->id = static_cast<int32_t>(at + 1);
            item->itemName = Text(prize.item);
            item->count = prize.count;
            item->isSenior = prize.senior;
            reply.resultItems.Add(item);
            if (std::string_view(prize.item) == "gold")
                p->state.gold += prize.count;
            else if (std::string_view(prize.item) == "silver")
                p->state.silver += prize.count;
        }
        if (auto saved = SaveBoard(context.database, *p, "roulette", *board); !saved)
            return ServerFailure(context.name, saved.error().message);
        if (auto saved = p->Save(context); !saved)
            return ServerFailure(context.name, saved.error().message);
        reply.success = true;
    }
    // Built after the free claim and the new throw count, so the next free time and any newly
    // reached box already show.
    auto state = RouletteState(context.database, p->accountId, p->zone, *board, today);
    if (!state)
        return ServerFailure(context.name, state.error().message);
    reply.resp = *state;
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}

// The renewal that is due costs nothing; any other asks the silver.
ReplyOf<ZevRouletteRefreshResp> RenewRoulette(RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    const ServerDay today = DayAt(context.now);
    auto board = LoadRoulette(context.database, p->accountId, p->zone, today);
    if (!board)
        return ServerFailure(context.name, board.error().message);
    ZevRouletteRefreshResp reply;
    // The day is compared and not the elapsed time: cells renewed late in the evening are due
    // again at the next day's start.
    const bool due = board->pos < today.day;
    if (due || p->state.silver >= RefreshSilver)
    {
        // Only paid renewals count in laps, which the client gets as refreshCount. A due one is
        // free even for a player without silver.
        if (!due)
        {
            p->state.silver -= RefreshSilver;
            ++board->laps;
        }
        // Set in both cases; after a due renewal it keeps a second request on the same day from
        // being free again.
        board->pos = static_cast<int32_t>(today.day);
        if (auto saved = SaveBoard(context.database, *p, "roulette", *board); !saved)
            return ServerFailure(context.name, saved.error().message);
        if (auto saved = p->Save(context); !saved)
            return ServerFailure(context.name, saved.error().message);
        reply.success = true;
    }
    auto state = RouletteState(context.database, p->accountId, p->zone, *board, today);
    if (!state)
        return ServerFailure(context.name, state.error().message);
    reply.resp = *state;
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}

// Gift codes.

constexpr int32_t CodeSuccess = 0;
constexpr int32_t CodeNotExist = 1;
constexpr int32_t CodeUsed = 3;

// A code works once for all players together, because the row holds a single account. An unknown
// or used code is a normal reply with its status and the unchanged player record.
ReplyOf<ZevGiftCodeResp> RedeemCode(ZevGiftCodeReq& request, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    // Bound, never spliced: the code is the player's text.
    auto rows = context.database.Query("SELECT gold, account_id FROM gift_codes WHERE code = ?", {request.code.str()});
    if (!rows)
        return ServerFailure(context.name, rows.error().message);
    ZevGiftCodeResp reply;
    if (rows->empty())
        reply.status = CodeNotExist;
    else if (!std::holds_alternative<std::monostate>(rows->front().at(1)))
        reply.status = CodeUsed;
    else
    {
        const int32_t gold = static_cast<int32_t>(SqlInt(rows->front().at(0)));
        // Filling account_id is what marks the code as used: the check above treats NULL, which
        // arrives as std::monostate, as still free. It is written before the gold is added.
        if (auto used = context.database.Execute("UPDATE gift_codes SET account_id = ?, zone = ? WHERE code = ?",
                                                 {p->accountId, p->zone, request.code.str()});
            !used)
            return ServerFailure(context.name, used.error().message);
        p->state.gold += gold;
        if (auto saved = p->Save(context); !saved)
            return ServerFailure(context.name, saved.error().message);
        reply.status = CodeSuccess;
        reply.items.Add(EventGold(gold));
    }
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}

ReplyOf<ZevCallOutGiftResp> HanHuaInit(CallOutGiftRewardsReq&, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto taken = Took(context.database, p->accountId, p->zone, CallOut);
    if (!taken)
        return ServerFailure(context.name, taken.error().message);
    return ReplyOf(*CallOutState(*taken));
}

// The first claim and a repeat differ only in success and the gold in the player record: after
// TakeOnce the gift is taken in either case, so the status is fixed.
ReplyOf<ZevRewardCallOutGiftResp> HanHuaRewards(CallOutGiftRewardsReq& request, RequestContext& context)
{
    if (request.giftId != CallOutGiftId)
        return BadRequestReply(context, "no such call-out gift");
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto took = TakeOnce(context, *p, CallOut);
    if (!took)
        return ServerFailure(context.name, took.error().message);
    ZevRewardCallOutGiftResp reply;
    reply.success = *took;
    reply.status = EventTaken;
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}

ReplyOf<GetCreateRoleRewardResp> GetCreateRoleGift(ServerAccept& request, RequestContext& context)
{
    // The gift is the session's player's; a role named in the request that is not his is refused.
    const std::optional<int64_t> account = context.session.accountId;
    // A session without an account is refused here too, before its id is compared.
    if (!account || request.accStr.str() != PlayerIdOf(*account))
        return BadRequestReply(context, "not the caller's role");
    return ClaimChainGift<CreateRoleRewardResp, GetCreateRoleRewardResp>(context, CreateRoleChain);
}

// Only the first claim grants power. The tap count comes from the client and is clamped before the
// division: 35 taps give 50 + 3 = 53, 500 give 70, and a negative count gives 50.
ReplyOf<ZevGetFreePowerResp> GetFreePower(ZevGetFreePowerReq& request, RequestContext& context)
{
    if (request.id != FreePowerId)
        return BadRequestReply(context, "no such free power");
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto took = TakeEventClaim(context.database, *p, context.name, std::to_string(request.id));
    if (!took)
        return ServerFailure(context.name, took.error().message);
    ZevGetFreePowerResp reply;
    if (*took)
    {
        // The eating game's taps add to the grant: one power per ten taps, at most twenty.
        const int32_t gain = FreePowerGain + std::clamp(request.clickCount, 0, 200) / 10;
        p->state.power += gain;
        reply.addPower = gain;
        if (auto saved = p->Save(context); !saved)
            return ServerFailure(context.name, saved.error().message);
    }
    reply.success = *took;
    // Whether it was taken now or before, the power is gone at this point, so the state is built
    // as taken.
    reply.freePowerResp = FreePowerState(true);
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}

ReplyOf<ZevRouletteResp> InitRoulette(ServerAccept&, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    const ServerDay today = DayAt(context.now);
    auto board = LoadRoulette(context.database, p->accountId, p->zone, today);
    if (!board)
        return ServerFailure(context.name, board.error().message);
    if (!board->stored) // the day of the first cells is kept for their renewal
        if (auto saved = SaveBoard(context.database, *p, "roulette", *board); !saved)
            return ServerFailure(context.name, saved.error().message);
    auto state = RouletteState(context.database, p->accountId, p->zone, *board, today);
    if (!state)
        return ServerFailure(context.name, state.error().message);
    return ReplyOf(**state);
}

ReplyOf<ZevRewardRouletteResp> RewardRoulette(ZevRewardRouletteReq& request, RequestContext& context)
{
    // The count is also the claim key and the gold paid, so only the listed values may pass;
    // without this check a request for 25 would be a box of its own.
    if (std::find(RouletteBoxes.begin(), RouletteBoxes.end(), request.rouletteCount) == RouletteBoxes.end())
        return BadRequestReply(context, "no such box");
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    const ServerDay today = DayAt(context.now);
    auto board = LoadRoulette(context.database, p->accountId, p->zone, today);
    if (!board)
        return ServerFailure(context.name, board.error().message);
    ZevRewardRouletteResp reply;
    // Too few spins write no claim, and the box can be taken once they are reached.
    if (board->throws >= request.rouletteCount)
    {
        auto took = TakeEventClaim(context.database, *p, context.name, std::to_string(request.rouletteCount));
        if (!took)
            return ServerFailure(context.name, took.error().message);
        if (*took)
        {
            p->state.gold += request.rouletteCount;
            if (auto saved = p->Save(context); !saved)
                return ServerFailure(context.name, saved.error().message);
        }
        reply.success = *took;
    }
    auto state = RouletteState(context.database, p->accountId, p->zone, *board, today);
    if (!state)
        return ServerFailure(context.name, state.error().message);
    // The box is picked out of the new state, after the claim, so its status already shows the
    // outcome. The check at the top ensures that one of them matches.
    for (const auto& box : (*state)->rewards)
        if (box->needCount == request.rouletteCount)
            reply.item = box;
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}

ReplyOf<ZevDiceResp> InitDice(ServerAccept&, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto board = LoadBoard(context.database, p->accountId, p->zone, "dice");
    if (!board)
        return ServerFailure(context.name, board.error().message);
    auto taken = LapTaken(context.database, p->accountId, p->zone, *board);
    if (!taken)
        return ServerFailure(context.name, taken.error().message);
    return ReplyOf(*DiceState(*board, *taken, p->accountId, p->state.gold));
}

// Takes the reward for the current number of laps. Without a finished lap there is nothing to
// claim; the reply then has success false and the lap item as it stands.
ReplyOf<ZevRewardDiceResp> RewardDiceLap(ServerAccept&, RequestContext& context)
{
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    auto board = LoadBoard(context.database, p->accountId, p->zone, "dice");
    if (!board)
        return ServerFailure(context.name, board.error().message);
    ZevRewardDiceResp reply;
    if (board->laps > 0)
    {
        // LapTaken looks under RewardDiceLap's name with the lap count as key; this kind and key
        // must stay equal to those.
        auto took = TakeEventClaim(context.database, *p, context.name, std::to_string(board->laps));
        if (!took)
            return ServerFailure(context.name, took.error().message);
        if (*took)
        {
            // The same amount that DiceState lists for the lap reward; change both together.
            p->state.gold += 30;
            if (auto saved = p->Save(context); !saved)
                return ServerFailure(context.name, saved.error().message);
        }
        reply.success = *took;
    }
    auto taken = LapTaken(context.database, p->accountId, p->zone, *board);
    if (!taken)
        return ServerFailure(context.name, taken.error().message);
    // Builds the whole dice state just for its lap item, so the claim and the init cannot show
    // different goals.
    reply.item = DiceState(*board, *taken, p->accountId, p->state.gold)->lapRewardItem;
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf(reply);
}
} // namespace

// Called while the server is set up. The options move into a shared service object, since the
// chain handlers are plain functions that find them through their context.
void RegisterEventHandlers(HandlerTable& table, FeatureServices& services, GiftChainOptions chains)
{
    services.Add(std::make_shared<GiftChainOptions>(std::move(chains)));
    // Both activities share GiftSteps and the claim code; their claims stay apart through the
    // claim requests' names.
    RegisterActivity<ZevLookForGiftResp>(table, Requests::LoadLookForGift, Requests::GetLookForGift, LookForActivity);
    RegisterActivity<ZevHuntSoulGiftResp>(table, Requests::LoadHuntSoulGift, Requests::GetHuntSoulGift,
                                          HuntSoulActivity);
    table.RegisterTyped<CallOutGiftRewardsReq>(Requests::HanHuaInit, &HanHuaInit);
    table.RegisterTyped<CallOutGiftRewardsReq>(Requests::HanHuarewards, &HanHuaRewards);
    table.RegisterTyped<ServerAccept>(
        Requests::GetOnlineGift, [](ServerAccept&, RequestContext& context) -> ReplyOf<ZevGetOnlineGiftResp>
        { return ClaimChainGift<ZevOnlineGiftResp, ZevGetOnlineGiftResp>(context, OnlineChain); });
    table.RegisterTyped<ServerAccept>(Requests::GetCreateRoleGift, &GetCreateRoleGift);
    table.RegisterTyped<ZevGetHuoDongGiftReq>(Requests::GetSpendGoldGift, &ClaimSpendGold);
    RegisterBowl<ZevCaiShenResp, ZevRewardCaiShenResp>(table, Requests::RefreshCaiShen, Requests::RewardCaiShen);
    RegisterBowl<ZevJuBaoPenResp, ZevRewardJuBaoPenResp>(table, Requests::RefreshJuBaoPen, Requests::RewardJuBaoPen);
    table.RegisterTyped<ZevGetFreePowerReq>(Requests::GetFreePower, &GetFreePower);
    table.RegisterTyped<ServerAccept>(Requests::InitRoulette, &InitRoulette);
    table.RegisterTyped<ServerAccept>(Requests::RefreshRoulette,
                                      [](ServerAccept&, RequestContext& context) -> ReplyOf<ZevRouletteRefreshResp> { return RenewRoulette(context); });
    table.RegisterTyped<ZevStartRouletteReq>(Requests::StartRoulette, &Spin);
    table.RegisterTyped<ZevRewardRouletteReq>(Requests::RewardRoulette, &RewardRoulette);
    table.RegisterTyped<ServerAccept>(Requests::InitDice, &InitDice);
    table.RegisterTyped<ServerAccept>(Requests::StartDice,
                                      [](ServerAccept&, RequestContext& context) -> ReplyOf<ZevStartDiceResp> { return ThrowDice(context, 1); });
    table.RegisterTyped<ServerAccept>(Requests::StartTenDices,
                                      [](ServerAccept&, RequestContext& context) -> ReplyOf<ZevStartDiceResp> { return ThrowDice(context, 10); });
    table.RegisterTyped<ServerAccept>(Requests::RewardDiceLap, &RewardDiceLap);
    table.RegisterTyped<ZevGiftCodeReq>(Requests::RewardGiftCode, &RedeemCode);
}

namespace
{
// Recharge gifts: open this week, one step each, which the pay-gift claims take.

constexpr int32_t PayActivity = 11;
constexpr int32_t PayDayActivity = 14;
constexpr int32_t DailyPayActivity = 15;
// The state of `claim`'s activity: this week's times, with its one step reached, or taken once claimed (the claims
// pay nothing here, so the step lists no reward).
template <class State>
Result<void> PayGiftState(Database& db, int64_t accountId, const std::string& zone, Ref<State>& state,
                          std::string_view claim, int32_t activityId, int64_t now)
{
    // Creates the record only when there is none; one already in the main data is kept and has its
    // id and week times overwritten.
    if (!state)
        state = MakeRef<State>();
    state->activityID = activityId;
    StampGiftWeek(*state, now);
    // Steps already listed are left alone, so nothing is added twice when the record came filled.
    if (state->huoDongGifts.Count() > 0)
        return {};
    constexpr int32_t StepId = 1;
    // The key joins activity and step, as in "11/1"; whatever claims the gift must store exactly
    // this form under the same kind.
    auto taken = EventClaimed(db, accountId, zone, claim, std::to_string(activityId) + "/" + std::to_string(StepId));
    if (!taken)
        return taken.error();
    auto step = GiftOf(GiftStep{StepId, 1, 1, 0}, *taken);
    // GiftOf adds a gold item even for 0 gold, so its list is replaced with an empty one.
    step->rewarItemList = List<Ref<ZevRewardItem>>::New();
    state->huoDongGifts.Add(step);
    return {};
}

Result<void> AddPayGifts(Database& db, int64_t accountId, const std::string& zone, ZevMainPBRespExt& ext, int64_t now)
{
    if (auto pay = PayGiftState(db, accountId, zone, ext.payGiftResp, Requests::GetPayGift.name, PayActivity, now);
        !pay)
        return pay;
    if (auto day =
            PayGiftState(db, accountId, zone, ext.payDayGiftResp, Requests::GetPayDayGift.name, PayDayActivity, now);
        !day)
        return day;
    return PayGiftState(db, accountId, zone, ext.dailyPayGiftResp, Requests::GetDailyPayGift.name, DailyPayActivity,
                        now);
}
} // namespace

// Fills the event part of the main data with the same builders the handlers use, so the first
// screen and later replies agree. Any failed lookup ends it with the error, and ext may then be
// partly filled. `offered` may be null, which gives chains without gifts.
Result<void> AddEventMainData(const GiftChainOptions* offered, Database& database, int64_t accountId,
                              const std::string& zone, const PlayerState& player, ZevMainPBRespExt& ext, int64_t now)
{
    // The weekly roulette (slot 0), ju-bao-pen (8), the dice board (9) and the donation events (13 to 15) run all
    // the time here.
    while (ext.weekActivities.Count() < 16)
        ext.weekActivities.Add(false);
    ext.weekActivities->at(0) = true;
    for (size_t slot : {8, 9, 13, 14, 15})
        ext.weekActivities->at(slot) = true;
    auto lookFor = ActivityState<ZevLookForGiftResp>(database, accountId, zone, Requests::GetLookForGift.name,
                                                     LookForActivity, now);
    if (!lookFor)
        return lookFor.error();
    auto hunt = ActivityState<ZevHuntSoulGiftResp>(database, accountId, zone, Requests::GetHuntSoulGift.name,
                                                   HuntSoulActivity, now);
    if (!hunt)
        return hunt.error();
    auto callOut = Took(database, accountId, zone, CallOut);
    if (!callOut)
        return callOut.error();
    const GiftChainOptions* const chains = &ChainsOf(offered);
    // This is more than a read: for a player without a row it stores one, so loading the main data
    // starts the first gift's wait. Later loads find the row and leave the due time alone.
    auto online = LoadOrStartChain(database, accountId, zone, OnlineChain, *chains, now);
    if (!online)
        return online.error();
    auto role = LoadOrStartChain(database, accountId, zone, CreateRoleChain, *chains, now);
    if (!role)
        return role.error();
    auto caiShen = DrawsTaken(database, accountId, zone, Requests::RewardCaiShen.name);
    if (!caiShen)
        return caiShen.error();
    // Today's spending comes from the passed player state and not from the database, so the caller
    // has to hand in the current one.
    auto spendGold = SpendGoldState(database, accountId, zone, TodaySpendGold(player), now);
    if (!spendGold)
        return spendGold.error();
    ext.spendGoldGiftResp = *spendGold;
    auto freePowerTaken =
        EventClaimed(database, accountId, zone, Requests::GetFreePower.name, std::to_string(FreePowerId));
    if (!freePowerTaken)
        return freePowerTaken.error();
    ext.freePowerResp = FreePowerState(*freePowerTaken);
    ext.lookForGiftResp = *lookFor;
    ext.huntSoulGiftResp = *hunt;
    ext.callOutGiftResp = CallOutState(*callOut);
    ext.onlineGiftResp = ChainState<ZevOnlineGiftResp>(OnlineChain, *online, *chains, now);
    ext.createRoleGiftResp = ChainState<CreateRoleRewardResp>(CreateRoleChain, *role, *chains, now);
    ext.caiShenResp = BowlState<ZevCaiShenResp>(*caiShen, player.nickName, now);
    if (auto pay = AddPayGifts(database, accountId, zone, ext, now); !pay)
        return pay;
    // Free power stays out of the main data: the shipped main window has no pictures of its kinds yet.
    return {};
}
} // namespace zev::devserver
