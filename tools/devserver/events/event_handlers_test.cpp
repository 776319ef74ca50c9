/*
 * Drives the event handlers through their request names and checks the replies, the stored gold
 * and silver, and the event part of the main data. The fixture registers the handlers on one
 * database with short chain waits, and the tests move the clock by writing to `now` instead of
 * sleeping. Requests of one test act on the same stored player unless it logs in as another, so
 * the order of claims matters and many tables of cases build on the rows before them. Refusals
 * come in two kinds: an ordinary reply with `success` false or a status, which still carries the
 * state, and an error, which is read through `Refused` or the raw reply.
 */
#include "devserver/devstate/sample_state_testing.h"
#include "devserver/events/event_handlers.h"
#include "devserver/events/events_sample_keys.h"
#include "devserver/events/gift_times.h"
#include "devserver/server/handler_testing.h"
#include "devserver/shop/pay_gift_handlers.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/signin.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace zev::devserver
{
namespace
{
// Holds the clock, the session and the helpers shared by the tests. A player starts with no gold,
// so a test that pays for something first takes a gift code or writes the balance through the
// store.
class EventHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("zhou");
        GiftChainOptions chains;
        // The waits are in milliseconds and their number is the length of the chain: two new-role
        // gifts and three online gifts. Tests below rely on both the values and the counts.
        chains.createRoleWaitsMs = {3000, 60'000};
        chains.onlineWaitsMs = {5000, 10'000, 20'000};
        now = 20000 * DayMs + 9 * HourMs; // nine hours into a server day
        RegisterEventHandlers(table, services, chains);
        session.zone = "zone1";
    }
    // Reads the balance by asking for a code that does not exist: the reply pays nothing but still
    // carries the player's record. It therefore sees what is stored, not what an earlier reply
    // claimed.
    int32_t Gold() { return Ask<ZevGiftCodeResp>("RewardGiftCode", Code("no-such-code")).playerInfo->gold; }
    static ZevGiftCodeReq Code(const char* code)
    {
        ZevGiftCodeReq req;
        req.code = Text(code);
        return req;
    }
    int64_t Silver() { return Ask<ZevGiftCodeResp>("RewardGiftCode", Code("no-such-code")).playerInfo->silver; }
    // Writes the balance past the handlers, keeping the rest of the stored state by loading it
    // first. A failed ASSERT here only leaves this helper, and the calling test goes on.
    void SetSilver(int64_t silver)
    {
        PlayerStore players(*database);
        auto state = players.Load(*session.accountId, "zone1");
        ASSERT_TRUE(state);
        state->silver = silver;
        ASSERT_TRUE(players.Save(*session.accountId, "zone1", *state));
    }
    ZevStartRouletteResp Spin()
    {
        ZevStartRouletteReq one;
        one.isOne = true;
        return Ask<ZevStartRouletteResp>("StartRoulette", one);
    }
    static constexpr int64_t HourMs = 3600LL * 1000;
    static constexpr int64_t DayMs = 24 * HourMs;
    void SetGold(int32_t gold)
    {
        // The store books a fall in gold as spending on the day of the request time, so the time
        // has to be set before the save. Without it the spending could land on another day than
        // the one `now` stands for.
        database->SetRequestTime(now); // a change of a request at this time
        PlayerStore players(*database);
        auto state = players.Load(*session.accountId, "zone1");
        ASSERT_TRUE(state);
        state->gold = gold;
        ASSERT_TRUE(players.Save(*session.accountId, "zone1", *state));
    }
    ZevGetHuoDongGiftResp ClaimSpendGold(int32_t giftId)
    {
        ZevGetHuoDongGiftReq req;
        req.activityID = 16;
        req.giftID = giftId;
        return Ask<ZevGetHuoDongGiftResp>("GetSpendGoldGift", req);
    }
    // Builds the event part of the main data from the stored player and the chain options kept
    // among the services. It is not a pure read: the first call for a player also starts the waits
    // of his gift chains.
    ZevMainPBRespExt MainData()
    {
        ZevMainPBRespExt ext;
        database->SetRequestTime(now);
        auto player = PlayerStore(*database).Load(*session.accountId, "zone1");
        EXPECT_TRUE(player && AddEventMainData(services.Find<GiftChainOptions>(), *database, *session.accountId, "zone1", *player, ext, now));
        return ext;
    }
    // Returns the first column of the first row as a number. An empty result or a failed query
    // marks the test as failed and gives -1, so the caller's comparison fails too instead of
    // reading a missing row.
    int64_t Stored(const std::string& sql)
    {
        auto rows = database->Query(sql);
        EXPECT_TRUE(rows && !rows->empty()) << sql;
        return rows && !rows->empty() ? SqlInt(rows->front().at(0)) : -1;
    }
};

TEST_F(EventHandlersTest, AGiftCodePaysOnceThenAnswersItIsUsed)
{
    const struct
    {
        const char* code;
        int32_t status;
        // The balance after the row's request, not the amount paid. The rows add up: 100 from the
        // first code, unchanged by the three refusals, then 100 + 500 = 600.
        int32_t gold;
    } cases[] = {
        {"WELCOME100", 0, 100}, {"WELCOME100", 3, 100},
        {"nope", 1, 100},       {"x' OR '1'='1", 1, 100}, // the code is data, never part of the statement
        {"DEV500", 0, 600},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        const auto reply = Ask<ZevGiftCodeResp>("RewardGiftCode", Code(c.code));
        EXPECT_EQ(reply.status, c.status);
        ASSERT_TRUE(reply.playerInfo);
        EXPECT_EQ(reply.playerInfo->gold, c.gold);
        EXPECT_EQ(reply.items.Count(), c.status == 0 ? 1u : 0u);
    }
}

TEST_F(EventHandlersTest, TheFirstSpinIsFreeAndABoxOpensOnceItsSpinsAreReached)
{
    ZevStartRouletteReq one;
    one.isOne = true;
    const auto first = Ask<ZevStartRouletteResp>("StartRoulette", one); // the first spin is free
    ASSERT_TRUE(first.success);
    ASSERT_EQ(first.resultItems.Count(), 1u);
    ASSERT_TRUE(first.resp);
    EXPECT_EQ(first.resp->rouletteCount, 1);
    EXPECT_FALSE(first.resp->isFree);

    ZevRewardRouletteReq box;
    box.rouletteCount = 10;
    EXPECT_FALSE(Ask<ZevRewardRouletteResp>("RewardRoulette", box).success); // one spin of ten
    // The ten spins have to be paid for, and the code's gold covers them. Together with the free
    // one they make 11 spins, past the 10 the box asks for.
    ASSERT_TRUE(Ask<ZevGiftCodeResp>("RewardGiftCode", Code("SPRING200")).status == 0);
    ZevStartRouletteReq ten;
    ten.isOne = false;
    const auto tenSpins = Ask<ZevStartRouletteResp>("StartRoulette", ten);
    EXPECT_TRUE(tenSpins.success);
    EXPECT_EQ(tenSpins.resultItems.Count(), 10u);
    const auto opened = Ask<ZevRewardRouletteResp>("RewardRoulette", box);
    EXPECT_TRUE(opened.success);
    ASSERT_TRUE(opened.item);
    // Status 2 marks the box as taken, which is why the same request is refused right after.
    EXPECT_EQ(opened.item->status, 2);
    EXPECT_FALSE(Ask<ZevRewardRouletteResp>("RewardRoulette", box).success);
}

TEST_F(EventHandlersTest, TheRouletteGivesOneFreeSpinADayAndRenewsItsCellsFreeOnlyWhenTheRenewalIsDue)
{
    ASSERT_EQ(Ask<ZevGiftCodeResp>("RewardGiftCode", Code("DEV500")).status, 0);
    const auto opened = Ask<ZevRouletteResp>("InitRoulette", ServerAccept{});
    EXPECT_TRUE(opened.isFree);
    EXPECT_EQ(opened.nextFreeTime, 0);
    // The countdown runs to the end of the server day: nine hours have passed, so 24 - 9 = 15 are
    // left.
    EXPECT_EQ(opened.autoRefreshTime, 15 * HourMs); // the cells were laid out today

    // One spin a day is free, the next costs its gold; the countdown runs to the next day.
    const struct
    {
        int64_t at;
        int32_t cost;
        int64_t nextFree;
    } spins[] = {{9 * HourMs, 0, 15 * HourMs},
                 {10 * HourMs, 10, 14 * HourMs},
                 {DayMs, 0, DayMs},
                 {DayMs + 23 * HourMs, 10, HourMs}};
    // The rows run in time order on one player, since whether a spin is free depends on the spins
    // before it. The second is paid because the first used up that day's free one, and the third
    // is free again at the very first millisecond of the next day.
    for (const auto& c : spins)
    {
        SCOPED_TRACE(c.at);
        now = 20000 * DayMs + c.at;
        // The balance must be read before the spin, because the reply's record already includes
        // both the cost and the win.
        const int32_t gold = Gold();
        const auto spun = Spin();
        ASSERT_TRUE(spun.success && spun.resp && spun.playerInfo);
        int32_t won = 0;
        // A spin can win gold itself, so the expected balance has to add it back. Starting from
        // 500, a paid spin that wins 20 gold ends at 500 - 10 + 20 = 510.
        for (const auto& item : spun.resultItems)
            won += item->itemName == Text("gold") ? item->count : 0;
        EXPECT_EQ(spun.playerInfo->gold, gold - c.cost + won);
        EXPECT_FALSE(spun.resp->isFree);
        EXPECT_EQ(spun.resp->nextFreeTime, c.nextFree);
    }

    // The day's renewal is due and costs nothing; another before its time asks the silver; short of it nothing
    // changes.
    now = 20001 * DayMs + 23 * HourMs;
    SetSilver(5000);
    // The 5000 silver covers a paid renewal, so an unchanged balance after the first request shows
    // that it was free and not that it was refused. The second request comes at the same instant,
    // finds nothing due and takes 1000.
    const int64_t silver = Silver();
    const auto due = Ask<ZevRouletteRefreshResp>("RefreshRoulette", ServerAccept{});
    EXPECT_TRUE(due.success);
    EXPECT_EQ(Silver(), silver);
    ASSERT_TRUE(due.resp);
    // Only paid renewals raise the count: it stays 0 after the free one and becomes 1 after the
    // paid one.
    EXPECT_EQ(due.resp->refreshCount, 0);
    const auto paid = Ask<ZevRouletteRefreshResp>("RefreshRoulette", ServerAccept{});
    EXPECT_TRUE(paid.success);
    EXPECT_EQ(Silver(), silver - 1000);
    ASSERT_TRUE(paid.resp);
    EXPECT_EQ(paid.resp->refreshCount, 1);
    EXPECT_EQ(paid.resp->refreshMoney, 1000);
    EXPECT_EQ(paid.resp->autoRefreshTime, HourMs);

    // One silver short of the price of 1000. The refusal must leave both the balance and the count
    // as they were, and it still returns the roulette's state.
    SetSilver(999);
    const auto shortOfSilver = Ask<ZevRouletteRefreshResp>("RefreshRoulette", ServerAccept{});
    EXPECT_FALSE(shortOfSilver.success);
    EXPECT_EQ(Silver(), 999);
    EXPECT_EQ(shortOfSilver.resp->refreshCount, 1);

    // Two days on, the renewal fell due while nobody asked: it is due at once and costs nothing.
    now = 20003 * DayMs + 2 * HourMs;
    // Zero means that the renewal is due now. Asking for the state only reports this and does not
    // renew the cells, otherwise the next request would find nothing due and cost silver.
    EXPECT_EQ(Ask<ZevRouletteResp>("InitRoulette", ServerAccept{}).autoRefreshTime, 0);
    const int64_t before = Silver();
    const auto renewed = Ask<ZevRouletteRefreshResp>("RefreshRoulette", ServerAccept{});
    EXPECT_TRUE(renewed.success);
    EXPECT_EQ(Silver(), before);
    // The 1 is the paid renewal of two days before: the free one adds nothing and the change of
    // day does not reset the count. The next renewal is due at midnight, 24 - 2 = 22 hours away.
    EXPECT_EQ(renewed.resp->refreshCount, 1);
    EXPECT_EQ(renewed.resp->autoRefreshTime, 22 * HourMs);
}

// A throw without gold is refused with the board still in the reply, at position 0. Once there is
// gold, a single throw from 0 is too short to close a lap, so the position equals the steps
// thrown.
TEST_F(EventHandlersTest, ThrowsWithoutTheGoldMoveNothing)
{
    const auto thrown = Ask<ZevStartDiceResp>("StartDice", ServerAccept{});
    EXPECT_FALSE(thrown.success);
    ASSERT_TRUE(thrown.resp);
    EXPECT_EQ(thrown.resp->pos, 0);
    ASSERT_EQ(Ask<ZevGiftCodeResp>("RewardGiftCode", Code("DEV500")).status, 0);
    const auto moved = Ask<ZevStartDiceResp>("StartDice", ServerAccept{});
    EXPECT_TRUE(moved.success);
    ASSERT_EQ(moved.stepsList.Count(), 1u);
    EXPECT_EQ(moved.resp->pos, moved.steps);
    EXPECT_EQ(Ask<ZevDiceResp>("InitDice", ServerAccept{}).pos, moved.steps);
}

TEST_F(EventHandlersTest, TheDiceBoardIsARingOfFifteenWhoseThrowsTheGoldEarns)
{
    ASSERT_EQ(Ask<ZevGiftCodeResp>("RewardGiftCode", Code("DEV500")).status, 0);
    const auto fresh = Ask<ZevDiceResp>("InitDice", ServerAccept{});
    ASSERT_EQ(fresh.items.Count(), 15u);
    EXPECT_EQ(fresh.items[14]->id, 15) << "ids 1 to 15, one per cell";
    ASSERT_GT(fresh.diceNeedGold, 0);
    // The throws left are not a field of the reply: they are the gold counted in `useGold` divided
    // by the price of a throw, less the throws already made. At least ten must be left here or the
    // ten throws below would be refused.
    const int32_t throwsBefore = fresh.useGold / fresh.diceNeedGold - fresh.diceCount;
    EXPECT_GE(throwsBefore, 10);

    const auto ten = Ask<ZevStartDiceResp>("StartTenDices", ServerAccept{});
    ASSERT_TRUE(ten.success);
    ASSERT_EQ(ten.stepsList.Count(), 10u);
    ASSERT_EQ(ten.resultItems.Count(), 10u);
    int32_t walked = 0;
    int32_t sixes = 0;
    // Follows the piece throw by throw, as `stepsList` and `resultItems` run in parallel. Steps of
    // 6, 5 and 4 walk 15 cells, where the remainder is 0 and the landing cell is the one with id
    // 15; a further 2 makes 17 and lands on id 2.
    for (size_t i = 0; i < ten.stepsList.Count(); ++i)
    {
        walked += ten.stepsList[i];
        sixes += ten.stepsList[i] == 6 ? 1 : 0;
        const int32_t pos = walked % 15;
        EXPECT_EQ(ten.resultItems[i]->id, pos == 0 ? 15 : pos) << "the item of the landing cell";
    }
    // Position and laps together must account for each step walked: 37 steps are 2 laps and
    // position 7, since 7 + 2 * 15 = 37.
    EXPECT_EQ(ten.resp->pos + ten.resp->laps * 15, walked);
    EXPECT_EQ(ten.resp->diceCount, 10);
    EXPECT_EQ(ten.resp->sixCount, sixes);
    // Each six earns a reward only up to the board's maximum. The dice are random to this test, so
    // it compares with the smaller of the two numbers instead of a fixed count.
    EXPECT_EQ(ten.sixRewardItems.Count(), static_cast<size_t>(std::min(sixes, ten.resp->sixRewardMaxCount)));
    // Gold won on the way is worth throws as well, so the count is checked against the balance
    // after the ten throws and not against the starting gold less the price.
    EXPECT_EQ(ten.resp->useGold / ten.resp->diceNeedGold - ten.resp->diceCount, ten.playerInfo->gold / 10)
        << "the throws left are the gold held";
    EXPECT_EQ(Ask<ZevDiceResp>("InitDice", ServerAccept{}).pos, ten.resp->pos) << "the board is stored";
}

// A gift's `ReceivedStatus` is 0 while its step is not reached, 1 when it can be taken and 2 once
// taken. Repeating a claim or asking for an unreached step gives an ordinary reply with `success`
// false, while an unknown activity id is an error.
TEST_F(EventHandlersTest, ActivityGiftsPayTheirReachedStepOnceAndTheMainDataShowsIt)
{
    ZevGetHuoDongGiftReq req;
    req.activityID = 12;
    req.giftID = 1;
    const auto taken = Ask<ZevGetHuoDongGiftResp>("GetLookForGift", req);
    EXPECT_TRUE(taken.success);
    EXPECT_EQ(taken.gift->ReceivedStatus, 2);
    EXPECT_FALSE(Ask<ZevGetHuoDongGiftResp>("GetLookForGift", req).success);
    req.giftID = 2; // not reached
    const auto open = Ask<ZevGetHuoDongGiftResp>("GetLookForGift", req);
    EXPECT_FALSE(open.success);
    EXPECT_EQ(open.gift->ReceivedStatus, 0);
    req.activityID = 99;
    EXPECT_NE(Refused("GetLookForGift", req), 0);

    const auto state = Ask<ZevLookForGiftResp>("LoadLookForGift", ServerAccept{});
    ASSERT_EQ(state.huoDongGifts.Count(), 2u);
    EXPECT_EQ(state.huoDongGifts[0]->ReceivedStatus, 2);

    // The step's 30 gold pays cai-shen's first draw of 10, which gives back 20.
    const auto caiShen = Ask<ZevRewardCaiShenResp>("RewardCaiShen", ServerAccept{});
    EXPECT_TRUE(caiShen.success);
    EXPECT_EQ(caiShen.rewardGold, 20);
    ASSERT_TRUE(caiShen.playerInfo && caiShen.resp);
    // The balance is 30 from the gift, less the draw's 10, plus the 20 won: 40.
    EXPECT_EQ(caiShen.playerInfo->gold, 40);
    EXPECT_FALSE(caiShen.resp->allRecieved);
    EXPECT_EQ(caiShen.resp->needGold, 20) << "the next draw's cost";
    ASSERT_TRUE(caiShen.resp->rewardItemList);
    ASSERT_EQ(caiShen.resp->rewardItemList->items.Count(), 1u); // the draw's record
    EXPECT_EQ(caiShen.resp->rewardItemList->items[0]->useGold, 10);
    EXPECT_EQ(caiShen.resp->rewardItemList->items[0]->rewardGold, 20);
    ZevMainPBRespExt ext;
    // The player state passed in is an empty one, so the taken status checked below can only come
    // from the claims stored in the database under the account and zone.
    ASSERT_TRUE(AddEventMainData(services.Find<GiftChainOptions>(), *database, session.accountId.value_or(0), "zone1", PlayerState{}, ext, now));
    ASSERT_TRUE(ext.lookForGiftResp && ext.callOutGiftResp);
    EXPECT_EQ(ext.lookForGiftResp->huoDongGifts[0]->ReceivedStatus, 2);
    EXPECT_EQ(ext.callOutGiftResp->status, 1);
}

TEST_F(EventHandlersTest, OneOffGiftsPayOnce)
{
    CallOutGiftRewardsReq callOut;
    callOut.giftId = 7;
    EXPECT_TRUE(Ask<ZevRewardCallOutGiftResp>("hanHuarewards", callOut).success);
    EXPECT_FALSE(Ask<ZevRewardCallOutGiftResp>("hanHuarewards", callOut).success);
    EXPECT_EQ(Ask<ZevCallOutGiftResp>("hanHuaInit", CallOutGiftRewardsReq{}).status, 2);
    // No time has passed in this test, so the first online wait of 5 seconds is still running.
    EXPECT_FALSE(Ask<ZevGetOnlineGiftResp>("GetOnlineGift", ServerAccept{}).success) << "its wait has not run";
    ZevGetFreePowerReq power;
    power.id = 1;
    const auto got = Ask<ZevGetFreePowerResp>("GetFreePower", power);
    EXPECT_TRUE(got.success);
    EXPECT_EQ(got.addPower, 50);
    EXPECT_FALSE(Ask<ZevGetFreePowerResp>("GetFreePower", power).success);
    ServerAccept other;
    other.accStr = Text("someone_else");
    // The new-role claim names a player, and a name other than the session's own is an error, not
    // a mere unsuccessful reply.
    EXPECT_NE(Refused("GetCreateRoleGift", other), 0);
    EXPECT_EQ(Gold(), 50); // the call-out's
}

// The figures fit a base of 50 plus one for each ten full taps, with at most 20 added: 95 taps
// give 50 + 9 = 59, and 5000 stop at 70. A negative count takes nothing off the base.
TEST_F(EventHandlersTest, TheFreePowerGrowsWithTheTapsUpToACap)
{
    for (const auto& [account, taps, power] :
         {std::tuple{"tap1", 95, 59}, std::tuple{"tap2", 5000, 70}, std::tuple{"tap3", -4, 50}})
    {
        SCOPED_TRACE(account);
        // Each case needs an account of its own, because the power can be claimed only once a day
        // and a second claim by the same player would be refused.
        LogIn(account);
        ZevGetFreePowerReq req;
        req.id = 1;
        req.clickCount = taps;
        EXPECT_EQ(Ask<ZevGetFreePowerResp>("GetFreePower", req).addPower, power);
    }
}

TEST_F(EventHandlersTest, TheMainDataOpensTheNightSceneFreePowerUntilItIsClaimed)
{
    // Builds the main data afresh on each call, so the check after the claim sees what was stored
    // and not the object read before it.
    const auto state = [this]
    {
        ZevMainPBRespExt ext;
        EXPECT_TRUE(AddEventMainData(services.Find<GiftChainOptions>(), *database, session.accountId.value_or(0), session.zone, PlayerState{}, ext, now));
        return ext.freePowerResp;
    };
    const auto open = state();
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->timesup);
    EXPECT_EQ(open->freePowerType, 2);
    ASSERT_EQ(open->times.Count(), 1u);
    EXPECT_GT(open->times[0]->endTime, 0) << "the window does not close at once";
    ZevGetFreePowerReq req;
    // The claim uses the id the main data offered, which ties the two together: an offer whose id
    // the handler does not accept would fail here.
    req.id = open->id;
    const auto claimed = Ask<ZevGetFreePowerResp>("GetFreePower", req);
    EXPECT_TRUE(claimed.success);
    EXPECT_FALSE(claimed.freePowerResp->timesup);
    EXPECT_FALSE(state()->timesup);
    EXPECT_FALSE(Ask<ZevGetFreePowerResp>("GetFreePower", req).success) << "once a day";
}
TEST_F(EventHandlersTest, TheTimedGiftsRunInTheWeekOfTheServersClockAndCountDownToItsEnd)
{
    // The week starts on Monday at 00:00 of the server's clock and excludes its end. Day 19996 is
    // 4 more than a multiple of 7 and day 0 was a Thursday, so it is a Monday.
    constexpr int64_t Monday = 19996 * DayMs; // 2024-09-30
    const struct
    {
        int64_t at;
        int64_t left;
        const char* first;
        // The first row is four days and nine hours into the week, which leaves 7 days less that,
        // or 2 days and 15 hours. The last two rows are the edges: one millisecond before the end
        // still belongs to the old week, and the next one opens a new week with its full 7 days.
        // The end is written as 24:00 of Sunday, not 00:00 of Monday.
        const char* last;
    } cases[] = {{Monday + 4 * DayMs + 9 * HourMs, 2 * DayMs + 15 * HourMs, "09-30 00:00", "10-06 24:00"},
                 {Monday, 7 * DayMs, "09-30 00:00", "10-06 24:00"},
                 {Monday + 7 * DayMs - 1, 1, "09-30 00:00", "10-06 24:00"},
                 {Monday + 7 * DayMs, 7 * DayMs, "10-07 00:00", "10-13 24:00"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.at);
        now = c.at;
        ZevMainPBRespExt ext;
        ASSERT_TRUE(AddEventMainData(services.Find<GiftChainOptions>(), *database, session.accountId.value_or(0), session.zone, PlayerState{}, ext, now));
        ASSERT_TRUE(ext.payGiftResp && ext.payDayGiftResp && ext.dailyPayGiftResp && ext.lookForGiftResp &&
                    ext.huntSoulGiftResp && ext.caiShenResp);
        const auto lookFor = Ask<ZevLookForGiftResp>("LoadLookForGift", ServerAccept{});
        const auto hunt = Ask<ZevHuntSoulGiftResp>("LoadHuntSoulGift", ServerAccept{});
        const auto caiShen = Ask<ZevCaiShenResp>("RefreshCaiShen", ServerAccept{});
        const auto bowl = Ask<ZevJuBaoPenResp>("RefreshJuBaoPen", ServerAccept{});
        // Brings replies of different types into one shape so that a single loop can check them.
        // The times are spans from `now` in milliseconds and not dates: a start of 0 means already
        // running, and the end is what is left. `timesup` is true while the gift is open.
        const std::tuple<const char*, bool, int64_t, int64_t, std::string, std::string> states[] = {
            {"LoadLookForGift", lookFor.timesup, lookFor.startTime, lookFor.endTime, lookFor.startTimeString.str(),
             lookFor.endTimeString.str()},
            {"LoadHuntSoulGift", hunt.timesup, hunt.startTime, hunt.endTime, hunt.startTimeString.str(),
             hunt.endTimeString.str()},
            {"RefreshCaiShen", caiShen.timesup, caiShen.startTime, caiShen.endTime, caiShen.startTimeString.str(),
             caiShen.endTimeString.str()},
            {"RefreshJuBaoPen", bowl.timesup, bowl.startTime, bowl.endTime, bowl.startTimeString.str(),
             bowl.endTimeString.str()},
            {"main lookFor", ext.lookForGiftResp->timesup, ext.lookForGiftResp->startTime, ext.lookForGiftResp->endTime,
             ext.lookForGiftResp->startTimeString.str(), ext.lookForGiftResp->endTimeString.str()},
            {"main pay", ext.payGiftResp->timesup, ext.payGiftResp->startTime, ext.payGiftResp->endTime,
             ext.payGiftResp->startTimeString.str(), ext.payGiftResp->endTimeString.str()},
            {"main pay day", ext.payDayGiftResp->timesup, ext.payDayGiftResp->startTime, ext.payDayGiftResp->endTime,
             ext.payDayGiftResp->startTimeString.str(), ext.payDayGiftResp->endTimeString.str()},
            {"main daily pay", ext.dailyPayGiftResp->timesup, ext.dailyPayGiftResp->startTime,
             ext.dailyPayGiftResp->endTime, ext.dailyPayGiftResp->startTimeString.str(),
             ext.dailyPayGiftResp->endTimeString.str()},
            {"main cai-shen", ext.caiShenResp->timesup, ext.caiShenResp->startTime, ext.caiShenResp->endTime,
             ext.caiShenResp->startTimeString.str(), ext.caiShenResp->endTimeString.str()}};
        for (const auto& [name, open, start, end, first, last] : states)
        {
            SCOPED_TRACE(name);
            EXPECT_TRUE(open);
            EXPECT_EQ(start, 0) << "started";
            EXPECT_EQ(end, c.left);
            EXPECT_EQ(first, c.first);
            EXPECT_EQ(last, c.last);
        }
    }
}

TEST_F(EventHandlersTest, TheMainDataListsEachRechargeGiftsStepReachedUntilItsClaimTakesIt)
{
    // The fixture registers only the event handlers, and the three recharge claims below belong to
    // another set.
    RegisterPayGiftHandlers(table);
    const auto step = [this](int32_t activity)
    {
        ZevMainPBRespExt ext;
        EXPECT_TRUE(AddEventMainData(services.Find<GiftChainOptions>(), *database, session.accountId.value_or(0), session.zone, PlayerState{}, ext, now));
        // Generic because the three states have different types. It gives an empty reference when
        // the state is missing or does not list exactly one step, so the caller's ASSERT stops the
        // test before the step is read.
        const auto first = [](const auto& state)
        { return state && state->huoDongGifts.Count() == 1 ? state->huoDongGifts[0] : Ref<ZevHuoDongGift>{}; };
        return activity == 11   ? first(ext.payGiftResp)
               : activity == 14 ? first(ext.payDayGiftResp)
                                : first(ext.dailyPayGiftResp);
    };
    const std::tuple<const char*, int32_t> gifts[] = {
        {"GetPayGift", 11}, {"GetPayDayGift", 14}, {"GetDailyPayGift", 15}};
    for (const auto& [claim, activity] : gifts)
    {
        SCOPED_TRACE(claim);
        const auto open = step(activity);
        ASSERT_TRUE(open);
        EXPECT_EQ(open->ReceivedStatus, 1);
        ZevGetHuoDongGiftReq req;
        req.activityID = activity;
        req.giftID = open->id;
        EXPECT_TRUE(Ask<ZevGetHuoDongGiftResp>(claim, req).success);
        // The step is still listed after its claim, with status 2 in place of 1: a taken step does
        // not vanish from the main data.
        const auto taken = step(activity);
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken->ReceivedStatus, 2);
    }
}

TEST_F(EventHandlersTest, TheBowlsDrawTheirLadderOnceEachRecordingEveryDrawAndRefuseWithoutTheGold)
{
    // Each bowl costs 10 + 20 + 40 = 70 gold in all and pays back 20 + 30 + 30 = 80, so the code's
    // gold covers both ladders.
    ASSERT_EQ(Ask<ZevGiftCodeResp>("RewardGiftCode", Code("DEV500")).status, 0);
    // Both draw replies and states share their fields and tags: the bowl's types read both.
    for (const auto& [refresh, reward] :
         {std::pair{"RefreshCaiShen", "RewardCaiShen"}, std::pair{"RefreshJuBaoPen", "RewardJuBaoPen"}})
    {
        SCOPED_TRACE(reward);
        const struct
        {
            bool success;
            int32_t win;
            // The win less the price of the draw. The third draw wins 30 but changes the gold by
            // -10, so it cost 40. The fourth finds the ladder used up: it is refused, moves no
            // gold and adds no record.
            int32_t goldChange;
            size_t records;
            bool all;
        } draws[] = {
            {true, 20, 10, 1, false}, {true, 30, 10, 2, false}, {true, 30, -10, 3, true}, {false, 0, 0, 3, true}};
        for (const auto& d : draws)
        {
            // Read anew for each draw, since the wins of the draws before are already part of the
            // balance. The second bowl likewise starts from what the first one left.
            const int32_t before = Gold();
            const auto r = Ask<ZevRewardJuBaoPenResp>(reward, ServerAccept{});
            EXPECT_EQ(r.success, d.success);
            EXPECT_EQ(r.rewardGold, d.win);
            EXPECT_EQ(Gold(), before + d.goldChange);
            ASSERT_TRUE(r.resp && r.resp->rewardItemList);
            EXPECT_EQ(r.resp->rewardItemList->items.Count(), d.records);
            EXPECT_EQ(r.resp->allRecieved, d.all);
        }
        const auto state = Ask<ZevJuBaoPenResp>(refresh, ServerAccept{});
        ASSERT_TRUE(state.rewardItemList);
        ASSERT_EQ(state.rewardItemList->items.Count(), 3u);
        EXPECT_EQ(state.rewardItemList->items[1]->useGold, 20);
        EXPECT_EQ(state.rewardItemList->items[2]->rewardGold, 30);
    }
}

TEST_F(EventHandlersTest, ABowlDrawWithoutItsGoldTakesNothing)
{
    // Less gold than the first draw's 10.
    PlayerStore players(*database);
    auto state = players.Load(*session.accountId, "zone1");
    ASSERT_TRUE(state);
    state->gold = 9;
    ASSERT_TRUE(players.Save(*session.accountId, "zone1", *state));
    const auto refused = Ask<ZevRewardCaiShenResp>("RewardCaiShen", ServerAccept{});
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(Gold(), 9);
    ASSERT_TRUE(refused.resp && refused.resp->rewardItemList);
    EXPECT_EQ(refused.resp->rewardItemList->items.Count(), 0u);
    // The ladder has not moved: the price asked is still that of the first draw, and no record was
    // written.
    EXPECT_EQ(refused.resp->needGold, 10);
}
// A wait counts from the claim before it and not from the start of the chain, so a late claim
// pushes the later gifts back.
TEST_F(EventHandlersTest, EachChainGiftIsDueItsWaitAfterTheOneBeforeAndTheLastEndsTheChain)
{
    struct Step
    {
        const char* name;
        int64_t advanceMs; // of the server's clock, before the claim
        bool success;
        int64_t nextTime; // of the chain after the claim
        bool allReceived;
    };
    // The steps share one clock. After 4999 ms of the 5000 one is left, and a further 1 makes the
    // gift due. A claim repeated at the same instant is refused and leaves the new wait of 10'000
    // as it was. After the third gift the chain is over and more time brings nothing.
    const Step online[] = {{"early", 4999, false, 1, false},     {"due", 1, true, 10'000, false},
                           {"again", 0, false, 10'000, false},   {"second", 10'000, true, 20'000, false},
                           {"third", 20'000, true, 0, true},     {"after the last", 60'000, false, 0, true}};
    ASSERT_TRUE(MainData().onlineGiftResp); // the first main data starts the waits
    for (const Step& step : online)
    {
        SCOPED_TRACE(step.name);
        now += step.advanceMs;
        const auto reply = Ask<ZevGetOnlineGiftResp>("GetOnlineGift", ServerAccept{});
        EXPECT_EQ(reply.success, step.success);
        ASSERT_TRUE(reply.resp);
        // Zero has two meanings, due now or nothing left to wait for, and `allRecieved` tells them
        // apart. Both must be checked.
        EXPECT_EQ(reply.resp->nextTime, step.nextTime);
        EXPECT_EQ(reply.resp->allRecieved, step.allReceived);
        EXPECT_EQ(reply.resp->rewarItemList.Count(), step.allReceived ? 0u : 1u);
    }
    EXPECT_EQ(Gold(), 20 + 40 + 60);
    const auto ext = MainData();
    ASSERT_TRUE(ext.onlineGiftResp && ext.createRoleGiftResp);
    EXPECT_TRUE(ext.onlineGiftResp->allRecieved);
    // The new-role chain started with the first main data too: its first wait (3 s) has run long since.
    EXPECT_FALSE(ext.createRoleGiftResp->allRecieved);
    EXPECT_EQ(ext.createRoleGiftResp->nextTime, 0);
    ServerAccept mine;
    mine.accStr = Text(PlayerIdOf(*session.accountId));
    const auto role = Ask<GetCreateRoleRewardResp>("GetCreateRoleGift", mine);
    EXPECT_TRUE(role.success);
    ASSERT_TRUE(role.resp && role.playerInfo);
    // The steps above moved the clock by 95 seconds, more than both new-role waits together, and
    // still the second gift has its full 60 seconds to run: its wait starts only with this claim.
    EXPECT_EQ(role.resp->nextTime, 60'000);
    EXPECT_EQ(role.playerInfo->gold, 120 + 100);
    EXPECT_EQ(Stored("SELECT taken FROM player_gift_chains WHERE chain = 'GetCreateRoleGift'"), 1);
}

// A session claims a new-role gift without waiting out its wait: the sample state has the next one due now, until
// the chain is taken.
TEST_F(EventHandlersTest, TheSampleStateHasTheNextNewRoleGiftDueUntilEveryOneIsTaken)
{
    // The sample state is asked for through a request of its own, so its handler has to be
    // registered next to the event handlers, here with the events' keys alone.
    RegisterSampleStateHandlers(table, &RegisterEventsSampleStates);
    // Returns the raw reply because the test needs both outcomes: a message whose text says what
    // was done, and at the end an error code with its text.
    const auto due = [this]
    {
        ServerAccept state;
        state.accStr = Text(R"({"createRoleGiftDue": true})");
        return Answer(DevStateRequest, Serialize(state));
    };
    ServerAccept mine;
    mine.accStr = Text(PlayerIdOf(*session.accountId));
    EXPECT_FALSE(Ask<GetCreateRoleRewardResp>("GetCreateRoleGift", mine).success) << "the first waits 3 s";
    // The clock stands still in this test, so only the sample state can make these gifts
    // claimable. There are two rounds because the fixture gives the new-role chain two waits. The
    // request after them finds none left and answers with an error.
    for (const char* said : {"the new-role gift 1 is due", "the new-role gift 2 is due"})
    {
        SCOPED_TRACE(said);
        const HandlerReply set = due();
        ASSERT_FALSE(set.IsError()) << set.text;
        ServerAccept reply;
        ASSERT_TRUE(ParseInto(reply, set.message));
        EXPECT_EQ(reply.accStr.str(), said);
        const auto claimed = Ask<GetCreateRoleRewardResp>("GetCreateRoleGift", mine);
        EXPECT_TRUE(claimed.success);
    }
    EXPECT_EQ(Stored("SELECT taken FROM player_gift_chains WHERE chain = 'GetCreateRoleGift'"), 2);
    const HandlerReply spent = due();
    EXPECT_EQ(spent.code, 923);
    EXPECT_NE(spent.text.find("the player took every new-role gift the server offers"), std::string::npos) << spent.text;
}

TEST_F(EventHandlersTest, TheSpendGoldStepsUnlockWithTheGoldSpentTodayAndPayOnceADay)
{
    now = 20000 * DayMs + HourMs;
    SetGold(500);
    const auto fresh = MainData();
    ASSERT_TRUE(fresh.spendGoldGiftResp);
    EXPECT_TRUE(fresh.spendGoldGiftResp->timesup);
    EXPECT_GT(fresh.spendGoldGiftResp->endTime, 0);
    EXPECT_EQ(ClaimSpendGold(1).success, false) << "nothing spent yet";

    SetGold(470); // 30 spent
    // Spending is the sum of the falls and not the difference from the day's start: 500 to 470
    // counts 30, and the rise to 480 takes nothing off it.
    SetGold(480); // a gain spends nothing
    const auto spent = MainData();
    ASSERT_EQ(spent.spendGoldGiftResp->huoDongGifts.Count(), 2u);
    EXPECT_EQ(spent.spendGoldGiftResp->huoDongGifts[0]->count, 30);
    EXPECT_EQ(spent.spendGoldGiftResp->huoDongGifts[0]->ReceivedStatus, 1);
    EXPECT_EQ(spent.spendGoldGiftResp->huoDongGifts[1]->ReceivedStatus, 0);
    const auto first = ClaimSpendGold(1);
    EXPECT_TRUE(first.success);
    ASSERT_TRUE(first.gift && first.playerInfo);
    EXPECT_EQ(first.gift->ReceivedStatus, 2);
    // The 480 held plus the step's 10. The payment is a gain, so the day's spending stays at 30.
    EXPECT_EQ(first.playerInfo->gold, 490);
    EXPECT_EQ(first.playerInfo->todaySpendGold, 30) << "every record carries the day's spending";
    EXPECT_FALSE(ClaimSpendGold(1).success) << "taken today";
    EXPECT_FALSE(ClaimSpendGold(2).success) << "100 not spent";
    EXPECT_NE(Refused("GetSpendGoldGift", ZevGetHuoDongGiftReq{}), 0);

    now += DayMs; // a new day: nothing spent, nothing taken
    const auto tomorrow = MainData();
    EXPECT_EQ(tomorrow.spendGoldGiftResp->huoDongGifts[0]->count, 0);
    EXPECT_EQ(tomorrow.spendGoldGiftResp->huoDongGifts[0]->ReceivedStatus, 0);
    // From 490 down to 380 is 110 spent on the new day, past the 100 of the second step. Both
    // steps open at once and can be taken in either order, the first one again although it was
    // taken the day before.
    SetGold(380);
    EXPECT_TRUE(ClaimSpendGold(2).success);
    EXPECT_TRUE(ClaimSpendGold(1).success);
}
} // namespace
} // namespace zev::devserver
