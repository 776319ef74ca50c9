/*
 * Runs three donation events that differ only in configuration and message types. Players hand in
 * items for points, which count both towards the zone's total and towards their own; the zone's
 * total opens the reward boxes, and the players' own totals order the ladder. Init shows the
 * state, Donate turns held items into points and silver, and Claim pays a box's gold once. The
 * templates hold the shared logic, and RegisterEvent binds each event's configuration and messages
 * to its requests.
 */
#include "devserver/events/donation_handlers.h"

#include "devserver/events/event_claims.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/carnival.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <string>

namespace zev::devserver
{
namespace
{
// Three days in milliseconds, 259200000. It is a constant, so replies give the same remaining time
// whenever they are asked for.
constexpr int64_t LeaveTime = 3LL * 24 * 3600 * 1000;

struct Donatable
{
    const char* item;
    int32_t score;  // points per item handed in
    int32_t silver; // what each item gives back
};

// A box opens at needCount points of the zone's total and pays its gold once to each player who
// claims it.
struct Box
{
    int32_t id;
    int32_t needCount;
    int32_t gold;
};
// The id is the claim key of a box: renumbering the boxes would attach earlier claims to other
// rewards.
constexpr std::array<Box, 4> Boxes{{{1, 100, 20}, {2, 300, 40}, {3, 600, 60}, {4, 1000, 100}}};
// The goal shown to the player, equal to the last box's threshold. It is no cap: donations go on
// adding points beyond it.
constexpr int32_t Target = 1000;

/// One donation event: its key in the tables, its requests, its ladder and what it takes.
struct EventConfig
{
    // Part of the row keys in both donation tables, so changing it would leave earlier points
    // behind under the old key.
    const char* event;
    int32_t activityId;
    int32_t rankType;
    std::string_view initName;
    std::string_view donateName;
    // The kind under which box claims are stored; it keeps box 1 of one event apart from box 1 of
    // another.
    std::string_view claimName;
    const char* description;
    std::span<const Donatable> donatables;
};

constexpr std::array<Donatable, 2> BoatDonatables{{{"item_cailiao_1", 10, 100}, {"item_cailiao_2", 20, 200}}};
// Shared by the snowman and the army event. A donation takes the whole stack, so items handed to
// one event are gone for the other.
constexpr std::array<Donatable, 3> CampDonatables{
    {{"item_cailiao_1", 10, 100}, {"item_cailiao_2", 20, 200}, {"item_tili_1", 5, 50}}};

// The events are namespace-scope objects because the registered handlers keep references to them.
const EventConfig StrawBoat{"CaoChuanJieJian",
                            2,
                            CaoChuanJieJianRankType,
                            Requests::ArrowByGrasShipInit.name,
                            Requests::ArrowByGrasShipDonate.name,
                            Requests::ArrowByGrasShipActivityReward.name,
                            "Hand in arrows for the straw boats.",
                            BoatDonatables};
const EventConfig Snowman{"Snowman",
                          1,
                          SnowmanRankType,
                          Requests::SnowManInit.name,
                          Requests::BuildSnowMan.name,
                          Requests::RewardSnowMan.name,
                          "Hand in snow for the snowman.",
                          CampDonatables};
const EventConfig Army{"DaYanSanJun",
                       3,
                       DaYanSanJunRankType,
                       Requests::AllOfTheArmedForcesInit.name,
                       Requests::AllOfTheArmedForcesDonate.name,
                       Requests::AllOfTheArmedForcesActivityReward.name,
                       "Hand in supplies for the army's review.",
                       CampDonatables};
// The ladder functions search this list by rank type, so an event left out of it would have no
// ladder.
constexpr const EventConfig* Events[] = {&StrawBoat, &Snowman, &Army};

/// The messages of one event, which share their shapes.
template <class InitT, class BuildT, class ClaimReqT, class ClaimRespT, class BoxT, class RowT> struct Messages
{
    using Init = InitT;
    using Build = BuildT;
    using ClaimReq = ClaimReqT;
    using ClaimResp = ClaimRespT;
    using BoxRecord = BoxT;
    using Row = RowT;
};
using BoatMessages = Messages<CaoChuanJieJianInitResp, BuildCaoChuanJieJianResp, CaoChuanJieJianTargertRewardReq,
                              CaoChuanJieJianTarfgerRewardResp, CaoChuanJieJianRewardItem, CaoChuanJieJianDonateReward>;
using SnowmanMessages = Messages<SnowmanInitResp, BuildSnowManResp, SnowManTargertRewardReq, SnowManTarfgerRewardResp,
                                 SnowManRewardItem, SnowManDonateReward>;
using ArmyMessages = Messages<DaYanSanJunInitResp, BuildDaYanSanJunResp, DaYanSanJunTargertRewardReq,
                              DaYanSanJunTarfgerRewardResp, DaYanSanJunRewardItem, DaYanSanJunDonateReward>;

Ref<ZevRewardItem> Reward(const char* name, int32_t count)
{
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = Text(name);
    item->count = count;
    return item;
}

// The points of all players of the zone together. No row yet means nobody has donated, which
// counts as 0.
Result<int64_t> Total(Database& db, const EventConfig& e, const std::string& zone)
{
    auto rows =
        db.Query("SELECT total FROM donation_totals WHERE zone = ? AND event = ?", {zone, std::string(e.event)});
    if (!rows)
        return rows.error();
    return rows->empty() ? int64_t{0} : SqlInt((*rows)[0][0]);
}

// The player's own points, kept per zone and event, with 0 before the first donation.
Result<int64_t> Own(Database& db, const EventConfig& e, const PlayerScope& p)
{
    auto rows = db.Query("SELECT total FROM donation_donors WHERE account_id = ? AND zone = ? AND event = ?",
                         {p.accountId, p.zone, std::string(e.event)});
    if (!rows)
        return rows.error();
    return rows->empty() ? int64_t{0} : SqlInt((*rows)[0][0]);
}

// Adds the points to the zone's total and to the donor's. Each statement creates its row on the
// first donation and adds to it afterwards: 70 points and then 30 leave 100. Both tables have to
// grow by the same amount, or the zone's total would no longer be the sum of its donors.
Result<void> AddPoints(Database& db, const EventConfig& e, const PlayerScope& p, int64_t points)
{
    if (auto done = db.Execute("INSERT INTO donation_totals (zone, event, total) VALUES (?, ?, ?) "
                               "ON CONFLICT (zone, event) DO UPDATE SET total = total + excluded.total",
                               {p.zone, std::string(e.event), points});
        !done)
        return done;
    return db.Execute("INSERT INTO donation_donors (account_id, zone, event, total) VALUES (?, ?, ?, ?) "
                      "ON CONFLICT (account_id, zone, event) DO UPDATE SET total = total + excluded.total",
                      {p.accountId, p.zone, std::string(e.event), points});
}

/// The four boxes as the player sees them: 0 not reached, 1 claimable, 2 taken.
template <class M>
Result<List<Ref<typename M::BoxRecord>>> BoxStates(Database& db, const EventConfig& e, const PlayerScope& p,
                                                   int64_t total)
{
    using BoxRecord = typename M::BoxRecord;
    // With a zone total of 350 and box 1 taken, the four states are 2, 1, 0, 0, as the thresholds
    // are 100, 300, 600 and 1000.
    auto boxes = List<Ref<BoxRecord>>::New();
    for (const Box& b : Boxes)
    {
        auto taken = EventClaimed(db, p, e.claimName, std::to_string(b.id));
        if (!taken)
            return taken.error();
        auto box = MakeRef<BoxRecord>();
        box->id = b.id;
        box->needCount = b.needCount;
        // The claim is looked at first, so a taken box stays 2 whatever the total is.
        box->status = *taken ? 2 : total >= b.needCount ? 1 : 0;
        box->rewardItems.Add(Reward("gold", b.gold));
        boxes.Add(box);
    }
    return boxes;
}

// Builds the event's opening view and writes nothing. While the event is not running, the reply
// ends after timesup, before the player is even loaded.
template <class M> ReplyOf<typename M::Init> Init(const EventConfig& e, RequestContext& context, bool running)
{
    typename M::Init reply;
    reply.timesup = running;
    if (!running)
        return ReplyOf<typename M::Init>(reply);
    auto p = LoadStockPlayer(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    using Boxes = Result<List<Ref<typename M::BoxRecord>>>;
    // Each step runs only if the one before succeeded, and the first error is carried along into
    // boxes. The single check below therefore covers all three, and total and own hold values once
    // it passes. Boxes names the local result type here and hides the table of the same name.
    auto total = Total(context.database, e, p->zone);
    auto own = total ? Own(context.database, e, *p) : Result<int64_t>(total.error());
    auto boxes = own ? BoxStates<M>(context.database, e, *p, *total) : Boxes(own.error());
    if (!boxes)
        return ServerFailure(context.name, boxes.error());
    reply.activityID = e.activityId;
    reply.needCount = Target;
    reply.curCount = static_cast<int32_t>(*total);
    reply.myBuildCount = static_cast<int32_t>(*own);
    reply.leaveTime = LeaveTime;
    reply.activityDes = Text(e.description);
    reply.rewards = *boxes;
    // Tells the player what each item is worth, from the same table Donate reckons with, so the
    // two cannot drift apart.
    for (const Donatable& d : e.donatables)
    {
        auto row = MakeRef<typename M::Row>();
        row->donateItem = Text(d.item);
        row->donateScore = d.score;
        row->rewardItems.Add(Reward("silver", d.silver));
        reply.singleReward.Add(row);
    }
    // Each triple is first rank, last rank and gold, so ranks 2 and 3 fall in the band of 100.
    for (const auto& [minRank, maxRank, gold] : {std::array{1, 1, 200}, std::array{2, 3, 100}, std::array{4, 10, 50}})
    {
        auto band = MakeRef<ZevRewardRecord>();
        band->minRank = minRank;
        band->maxRank = maxRank;
        band->items.Add(Reward("gold", gold));
        reply.rankRewards.Add(band);
    }
    return ReplyOf<typename M::Init>(reply);
}

// Hands in everything the player holds of the event's items; the request carries no choice of item
// or amount. Three item_cailiao_1 and two item_cailiao_2 give 3*10 + 2*20 = 70 points and 3*100 +
// 2*200 = 700 silver.
template <class M> ReplyOf<typename M::Build> Donate(const EventConfig& e, RequestContext& context, bool running)
{
    typename M::Build reply;
    auto p = LoadStockPlayer(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    // Checked after loading the player, because the refusal carries the player's record too, and
    // before any item is touched.
    if (!running)
    {
        reply.status = CaoChuanJieJianStatus::TimeOut;
        reply.playerInfo = PlayerRecordOf(*p);
        return ReplyOf<typename M::Build>(reply);
    }
    Database& db = context.database;
    int64_t points = 0;
    int64_t silver = 0;
    for (const Donatable& d : e.donatables)
    {
        auto held = FindStockItem(db, *p, Text(d.item));
        if (!held)
            return ServerFailure(context.name, held.error());
        // An item the player does not have, or has none left of, is skipped and does not fail the
        // donation.
        if (!*held || (*held)->count <= 0)
            continue;
        const int32_t count = (*held)->count;
        // Widened before multiplying, so a large stack cannot overflow the 32-bit product.
        points += static_cast<int64_t>(count) * d.score;
        silver += static_cast<int64_t>(count) * d.silver;
        reply.rewards.Add(Reward("silver", count * d.silver));
        (*held)->count = 0;
        // Stored with a count of 0 and also sent back in packageItems, so the reply names each
        // stack that was used up.
        if (auto put = PutStockCount(db, *p, *held); !put)
            return ServerFailure(context.name, put.error());
        reply.packageItems.Add(*held);
    }
    // Every score is positive, so zero points mean that nothing was handed in. No donor row is
    // then written, which keeps such a player off the ladder. The reply is still completed below,
    // with the current totals and boxes.
    if (points == 0)
        reply.status = CaoChuanJieJianStatus::NotEnough;
    else if (auto added = AddPoints(db, e, *p, points); !added)
        return ServerFailure(context.name, added.error());
    p->state.silver += silver;
    if (auto saved = p->Save(context); !saved)
        return ServerFailure(context.name, saved.error());
    using Boxes = Result<List<Ref<typename M::BoxRecord>>>;
    // Read after the points were added, so the counts and box states include this donation: a
    // total going from 90 to 160 shows box 1 as claimable at once.
    auto total = Total(db, e, p->zone);
    auto own = total ? Own(db, e, *p) : Result<int64_t>(total.error());
    auto boxes = own ? BoxStates<M>(db, e, *p, *total) : Boxes(own.error());
    if (!boxes)
        return ServerFailure(context.name, boxes.error());
    reply.curCount = static_cast<int32_t>(*total);
    reply.myBuildCount = static_cast<int32_t>(*own);
    reply.rewardsItem = *boxes;
    reply.leaveTime = LeaveTime;
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf<typename M::Build>(reply);
}

// Pays one box to the player. What counts is the zone's total, so a player who donated nothing can
// claim a reached box as well. The refusals for time, total and repeat are ordinary replies with a
// status; only failed loads, queries and saves end as server failures.
template <class M>
ReplyOf<typename M::ClaimResp> Claim(const EventConfig& e, typename M::ClaimReq& request, RequestContext& context, bool running)
{
    typename M::ClaimResp reply;
    auto p = LoadStockPlayer(context);
    if (!p)
        return ServerFailure(context.name, p.error());
    // Set early for the refusal just below, and once more at the end, after the gold is paid.
    reply.playerInfo = PlayerRecordOf(*p);
    if (!running || request.activityID != e.activityId)
    {
        reply.status = CaoChuanJieJianStatus::TimeOut;
        return ReplyOf<typename M::ClaimResp>(reply);
    }
    Database& db = context.database;
    auto total = Total(db, e, p->zone);
    if (!total)
        return ServerFailure(context.name, total.error());
    // An id that matches no box is answered like a box not yet reached, and the order of the test
    // keeps the end iterator from being read.
    const auto box = std::find_if(Boxes.begin(), Boxes.end(), [&](const Box& b) { return b.id == request.id; });
    if (box == Boxes.end() || *total < box->needCount)
        reply.status = CaoChuanJieJianStatus::NotEnough;
    else
    {
        // Taking the claim decides who is paid: a second request for the same box gets false, is
        // answered with Received and leaves the gold alone.
        auto took = TakeEventClaim(db, *p, e.claimName, std::to_string(box->id));
        if (!took)
            return ServerFailure(context.name, took.error());
        reply.status = *took ? CaoChuanJieJianStatus::Success : CaoChuanJieJianStatus::Received;
        if (*took)
        {
            p->state.gold += box->gold;
            if (auto saved = p->Save(context); !saved)
                return ServerFailure(context.name, saved.error());
        }
    }
    auto own = Own(db, e, *p);
    // Worked out after the claim, so the box just taken already shows as 2. The total read earlier
    // is reused, as claiming adds no points.
    auto boxes = own ? BoxStates<M>(db, e, *p, *total) : Result<List<Ref<typename M::BoxRecord>>>(own.error());
    if (!boxes)
        return ServerFailure(context.name, boxes.error());
    reply.curCount = static_cast<int32_t>(*total);
    reply.myBuildCount = static_cast<int32_t>(*own);
    reply.rewards = *boxes;
    reply.leaveTime = LeaveTime;
    reply.playerInfo = PlayerRecordOf(*p);
    return ReplyOf<typename M::ClaimResp>(reply);
}
/// Registers the event's three requests; their descriptors name the event's messages.
template <class M, class InitDesc, class DonateDesc, class ClaimDesc>
void RegisterEvent(HandlerTable& table, const EventConfig& e, bool running, const InitDesc& init,
                   const DonateDesc& donate, const ClaimDesc& claim)
{
    // The running flag is copied at registration, so an event cannot be opened or closed later
    // without registering again. The configuration is held by reference. Init and Donate ignore
    // the request's body, as they need nothing from it.
    table.RegisterTyped(init, [&e, running](ServerAccept&, RequestContext& context) { return Init<M>(e, context, running); });
    table.RegisterTyped(donate, [&e, running](ServerAccept&, RequestContext& context)
                        { return Donate<M>(e, context, running); });
    table.RegisterTyped(claim, [&e, running](typename M::ClaimReq& request, RequestContext& context)
                        { return Claim<M>(e, request, context, running); });
}
} // namespace

// The message set, the configuration and the three descriptors of a call must belong to the same
// event. The templates check that the messages fit the descriptors, but nothing checks the
// configuration against them.
void RegisterDonationHandlers(HandlerTable& table, bool running)
{
    RegisterEvent<BoatMessages>(table, StrawBoat, running, Requests::ArrowByGrasShipInit, Requests::ArrowByGrasShipDonate,
                                Requests::ArrowByGrasShipActivityReward);
    RegisterEvent<SnowmanMessages>(table, Snowman, running, Requests::SnowManInit, Requests::BuildSnowMan,
                                   Requests::RewardSnowMan);
    RegisterEvent<ArmyMessages>(table, Army, running, Requests::AllOfTheArmedForcesInit,
                                Requests::AllOfTheArmedForcesDonate, Requests::AllOfTheArmedForcesActivityReward);
}

// Tells which rank types DonationLadder can answer; for any other it returns a failure.
bool IsDonationRankType(int32_t rankType)
{
    for (const EventConfig* e : Events)
        if (e->rankType == rankType)
            return true;
    return false;
}

// Ranks the donors of the player's zone by their own points. Equal totals are ordered by account
// id and still get separate ranks: 70, 70 and 40 points give ranks 1, 2 and 3.
ReplyOf<ZevRankResp> DonationLadder(int32_t rankType, int32_t count, RequestContext& context)
{
    ZevRankResp reply;
    auto p = PlayerScope::Load(context);
    if (!p)
        return ServerFailure(context.name, p.error().message);
    const EventConfig* const* found = std::find_if(std::begin(Events), std::end(Events),
                                                   [&](const EventConfig* e) { return e->rankType == rankType; });
    if (found == std::end(Events))
        return ServerFailure(context.name, "no donation event ranks by type " + std::to_string(rankType));
    const EventConfig& e = **found;
    auto rows = context.database.Query(
        "SELECT account_id, total FROM donation_donors WHERE zone = ? AND event = ? ORDER BY total DESC, account_id",
        {p->zone, std::string(e.event)});
    if (!rows)
        return ServerFailure(context.name, rows.error().message);
    // At least one row and at most 50 are shown: a count of 0 becomes 1, and 200 becomes 50.
    const int32_t shown = std::clamp(count, 1, 50);
    for (std::size_t i = 0; i < rows->size(); ++i)
    {
        const int64_t account = SqlInt((*rows)[i][0]);
        const int32_t rank = static_cast<int32_t>(i) + 1;
        // Done before the cut-off, so a player at rank 80 still gets their own rank and points
        // although no row is listed for them. A player who never donated has no row, and both
        // fields keep their initial values.
        if (account == p->accountId)
        {
            reply.myRank = rank;
            reply.myVal = SqlInt((*rows)[i][1]);
        }
        // Goes on instead of stopping, since the player's own row may still follow.
        if (rank > shown)
            continue;
        auto info = MakeRef<ZevRankPlayerInfo>();
        info->rank = rank;
        info->val = SqlInt((*rows)[i][1]);
        info->playerBaseInfo->playerID = Text(PlayerIdOf(account));
        // A donor whose state cannot be loaded keeps the place on the ladder, only without a name
        // set here.
        if (auto state = PlayerStore(context.database).Load(account, p->zone); state)
            info->playerBaseInfo->playerName = Text(state->nickName);
        reply.infos.Add(info);
    }
    return ReplyOf(reply);
}
} // namespace zev::devserver
