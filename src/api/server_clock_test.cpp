/*
 * Drives the facade's countdowns and checks where a tick leaves them. Some tests set fields and
 * call ClockTick directly with a number of seconds; others first run Sync, whose reply starts the
 * clock, and then move the engine by steps or frames. The countdowns are in milliseconds, apart
 * from the skill point one, which counts seconds. In the records checked here timesup is true
 * while a window is open.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/text_fixture_testing.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/social_records.h"
#include "protocol/messages/startup.h"

#include <string>

namespace zev::testing
{
namespace
{
class ServerClockTest : public FacadeTest
{
protected:
    /// A main sync of a player with power and skill points missing; it starts the clock.
    void Sync(int32_t refreshTime = 86400000)
    {
        auto reply = MakeRef<ZevMainPBRespExt>();
        reply->resp = MakeRef<ZevMainPBResponse>();
        reply->resp->playerInfo = MakeRef<ZevPlayerInfo>();
        reply->resp->playerInfo->playerId = Text("p");
        reply->resp->playerInfo->power = 10;
        reply->resp->playerInfo->maxPower = 100;
        reply->refreshTime = refreshTime;
        wrapper->ZevLoadMain(nullptr, nullptr);
        server->Reply<ZevMainPBRespExt>("syncMainInfo", reply);
    }
    ZevPlayerInfo& Player() { return *wrapper->ZevPlayerInfo(); }
};

// With 1500 ms left a one-second tick takes 1000 and gives nothing; with 500 ms left it gives the
// point and restarts the countdown at 360000. The overrun of 500 ms is not taken off the new
// countdown.
TEST_F(ServerClockTest, PowerRegeneratesOnePointWhenItsCountdownHasRunOut)
{
    Player().maxPower = 50;
    Player().power = 49;
    FacadeFields(*wrapper).nextPowerTime = 1500;
    wrapper->ClockTick(1);
    EXPECT_EQ(wrapper->NextPowerTime(), 500);
    EXPECT_EQ(Player().power, 49);
    wrapper->ClockTick(1);
    EXPECT_EQ(Player().power, 50);
    EXPECT_EQ(wrapper->NextPowerTime(), 360000);
    FacadeFields(*wrapper).nextPowerTime = 42;
    wrapper->ClockTick(1); // full: the countdown stays at a whole point
    EXPECT_EQ(wrapper->NextPowerTime(), 360000);
}

// From 2 the first tick leaves 1; the second adds the point and reloads the countdown from
// skillNumRecoverTime, 300. Taking 1000 a tick, as the power countdown does, would give the point
// on the first one.
TEST_F(ServerClockTest, SkillPointsCountSecondsNotMilliseconds)
{
    Player().maxSkillNum = 10;
    Player().skillNum = 9;
    Player().skillNumRecoverTime = 300;
    FacadeFields(*wrapper).nextSkillNumTime = 2;
    wrapper->ClockTick(1);
    EXPECT_EQ(wrapper->NextSkillNumTime(), 1);
    wrapper->ClockTick(1);
    EXPECT_EQ(Player().skillNum, 10);
    EXPECT_EQ(wrapper->NextSkillNumTime(), 300);
}

// Both times run down together: after one tick the start is used up and the end is at 4000, so the
// gift opens. Three more ticks leave 1000, and the fifth closes it at exactly 0.
TEST_F(ServerClockTest, AGiftWindowOpensAfterItsStartAndClosesAfterItsEnd)
{
    auto gift = MakeRef<ZevPayGiftResp>();
    gift->startTime = 1000;
    gift->endTime = 5000;
    FacadeState(*wrapper).payCache->payGiftResp = gift;
    wrapper->ClockTick(1);
    EXPECT_TRUE(gift->timesup);
    for (int i = 0; i < 3; ++i)
        wrapper->ClockTick(1);
    EXPECT_TRUE(gift->timesup);
    wrapper->ClockTick(1);
    EXPECT_FALSE(gift->timesup);
    EXPECT_EQ(gift->endTime, 0);
}

TEST_F(ServerClockTest, AFreePowerWindowOpenAtTheTimeRecordIsOpenedThereNotByTheClock)
{
    ZevLoadTimeResp t;
    auto window = MakeRef<ZevFreePowerTime>();
    window->id = 3;
    window->freePowerType = 2;
    window->startTime = 0;
    window->endTime = 2000;
    t.freePowerTimes.Add(window);
    wrapper->ZevUpdateTimeInfo(t);
    EXPECT_TRUE(FacadeFields(*wrapper).freePowerInit->timesup);
    EXPECT_EQ(FacadeFields(*wrapper).freePowerInit->id, 3);
    // The id is cleared to tell who opens the window: a reopening by the clock would show as a 3
    // below.
    FacadeFields(*wrapper).freePowerInit->id = 0;
    wrapper->ClockTick(1);
    EXPECT_EQ(FacadeFields(*wrapper).freePowerInit->id, 0); // its start is no longer above 0
    wrapper->ClockTick(1);
    EXPECT_FALSE(FacadeFields(*wrapper).freePowerInit->timesup);
}

TEST_F(ServerClockTest, TheXianrenFightOpensAndClosesByTheClockAndItsCheckOutIsNotCounted)
{
    Sync();
    XianRenResp& xianRen = *FacadeState(*wrapper).xianRenCache->resp;
    xianRen.timesup = false;
    xianRen.startTime = 2000;
    xianRen.endTime = 5000;
    xianRen.checkOutTime = 3000;
    // Of 1.5 seconds one whole second is counted and the half is carried, so the next step brings
    // the total to 2.5 and the second tick.
    engine.Step(1.5f);
    EXPECT_FALSE(xianRen.timesup);
    EXPECT_EQ(xianRen.startTime, 1000);
    engine.Step(1.0f);
    EXPECT_TRUE(xianRen.timesup); // the start ran out
    EXPECT_EQ(xianRen.startTime, 0);
    EXPECT_EQ(xianRen.endTime, 3000);
    for (int i = 0; i < 3; ++i)
        engine.Step(1.0f);
    EXPECT_FALSE(xianRen.timesup); // the end ran out
    EXPECT_EQ(xianRen.endTime, 0);
    engine.Step(1.0f);
    EXPECT_EQ(xianRen.startTime, 0); // nothing below 0
    EXPECT_EQ(xianRen.endTime, 0);
    EXPECT_EQ(xianRen.checkOutTime, 3000);
}

TEST_F(ServerClockTest, TheTrainingBookRefillsAfterItsCountdown)
{
    Sync();
    auto& book = *FacadeFields(*wrapper).initDescendant->trainInfo;
    book.leaveRecoverTime = 3000;
    book.trainCount = 1;
    book.maxTrainCount = 5;
    book.buyTrainCount = 2;
    Frames(1);      // the clock's first pass waits a frame
    Frames(2 * 30); // two seconds
    // 3000 ms less two ticks leaves 1000, so nothing is refilled yet. The third second sets the
    // count to its maximum rather than adding one, and clears the bought count.
    EXPECT_EQ(book.trainCount, 1);
    Frames(30);
    EXPECT_EQ(book.trainCount, 5);
    EXPECT_EQ(book.buyTrainCount, 0);
}

TEST_F(ServerClockTest, RouletteCountdownsStopWhileTheActivityIsClosed)
{
    FacadeState(*wrapper).rouletteCache->resp->nextFreeTime = 10000;
    FacadeFields(*wrapper).weekActivities = List<bool>::New();
    // This entry decides: with false, a tick of 2 seconds leaves 10000 alone; with true, the same
    // tick takes 2000.
    FacadeFields(*wrapper).weekActivities.Add(false);
    wrapper->ClockTick(2);
    EXPECT_EQ(FacadeState(*wrapper).rouletteCache->resp->nextFreeTime, 10000);
    (*FacadeFields(*wrapper).weekActivities)[0] = true;
    wrapper->ClockTick(2);
    EXPECT_EQ(FacadeState(*wrapper).rouletteCache->resp->nextFreeTime, 8000);
}

TEST_F(ServerClockTest, FramesOfSixTenthsTickOnWholeSecondsAndTheFractionCarries)
{
    Sync();
    const int64_t start = wrapper->ZevServerTime();
    // The running total after each step is 0.6, 1.2, 1.8, 2.4, 3.0, 3.6 and 4.2 seconds, and its
    // whole part is what the server time shows. If the fraction were dropped at a tick, the fifth
    // step would still show 2000.
    const int64_t expected[] = {0, 1000, 1000, 2000, 3000, 3000, 4000};
    for (int64_t e : expected)
    {
        engine.Step(0.6f);
        EXPECT_EQ(wrapper->ZevServerTime() - start, e);
    }
}

TEST_F(ServerClockTest, PassedFramesTickAsSteppedOnesAndTheClockIsDueOnlyAtWholeSeconds)
{
    Sync();
    Frames(1);
    const int64_t start = wrapper->ZevServerTime();
    int32_t frames = 0;
    int32_t clockDue = 0;
    int32_t stepped = 0;
    while (frames < 300)
    {
        if (engine.WhatIsDue().find("'RefreshTime'") != std::string::npos)
            ++clockDue;
        // Returns how many frames were passed over, at most those left of the 300. A result of 0
        // means the next frame has to be stepped.
        const int32_t passed = engine.SkipIdleFrames(300 - frames, {});
        frames += passed;
        if (passed > 0)
            continue;
        engine.Step(Engine::DefaultStep);
        ++frames;
        ++stepped;
    }
    // At 30 frames a second 300 frames are 10 seconds, so about ten need stepping; the bounds
    // leave one spare for where the whole seconds fall.
    EXPECT_EQ(wrapper->ZevServerTime() - start, 10000);
    EXPECT_LE(stepped, 11) << "one frame a second, not every frame";
    EXPECT_LE(clockDue, 11);
    EXPECT_GE(clockDue, 9);
}

TEST_F(ServerClockTest, TheDailyRefreshSendsOneMainSync)
{
    Sync(1500);
    // One frame for the first pass and 60 for two ticks: 1500 goes to 500 and then to -500, which
    // sends the request. With the one from Sync that makes two.
    Frames(1 + 60);
    EXPECT_LT(FacadeFields(*wrapper).refreshTime, 0);
    EXPECT_EQ(server->Count("syncMainInfo"), 2);
    EXPECT_FALSE(wrapper->isInited());
    // The request is left unanswered on purpose; two more seconds must not send another.
    Frames(60);
    EXPECT_EQ(server->Count("syncMainInfo"), 2);
}

TEST_F(ServerClockTest, ALongPauseGivesOneTickAndAtMostOnePowerPoint)
{
    Sync();
    Frames(1);
    const int64_t start = wrapper->ZevServerTime();
    // The clock gets 3600 whole seconds in one frame, and the half second stays out of the server
    // time. An hour holds ten power countdowns of 360000 ms, yet the player gains one point.
    engine.clock().AdvanceRealOnly(3600.5);
    Frame();
    EXPECT_EQ(wrapper->ZevServerTime() - start, 3600000);
    EXPECT_EQ(FacadeFields(*wrapper).refreshTime, 86400000 - 3600000);
    Frames(2 * 30); // the overrun countdown gives its one point on the next tick
    EXPECT_EQ(Player().power, 11);
    EXPECT_EQ(wrapper->NextPowerTime(), 360000 - 1000);
}

TEST_F(ServerClockTest, ATimeRecordResetsTheCountdownsAndThePlayer)
{
    Sync();
    auto card = MakeRef<ZevMonthCardResp>();
    auto reached = MakeRef<ZevWelfareItem>();
    reached->needCount = 10;
    auto notYet = MakeRef<ZevWelfareItem>();
    notYet->needCount = 20;
    card->items.Add(reached);
    card->items.Add(notYet);
    FacadeState(*wrapper).payCache->monthCard = card;
    FacadeState(*wrapper).payCache->payGiftResp = MakeRef<ZevPayGiftResp>();
    const Ref<ZevLoadTimeResp> t = ReadTextFixture<ZevLoadTimeResp>("src/api/testdata/load_time.txtpb");
    ASSERT_TRUE(t);
    // Kept to show that the reply updates the cached player in place: the same record must be
    // there afterwards, with the new level.
    const Ref<ZevPlayerInfo> held = wrapper->ZevPlayerInfo();
    bool done = false;
    wrapper->ZevLoadTime([&] { done = true; });
    server->Reply<ZevLoadTimeResp>("loadTime", t);
    EXPECT_TRUE(done);
    EXPECT_EQ(FacadeFields(*wrapper).refreshTime, 43200000);
    EXPECT_EQ(FacadeFields(*wrapper).lookForInit->nextFreeTime, 1000);
    EXPECT_TRUE(FacadeState(*wrapper).payCache->payGiftResp->timesup);
    EXPECT_EQ(FacadeState(*wrapper).payCache->payGiftResp->endTime, 600000);
    EXPECT_EQ(FacadeFields(*wrapper).freePowerInit->times.Count(), 2u);
    EXPECT_EQ(FacadeFields(*wrapper).freePowerInit->id, 1); // the later window is not open yet
    EXPECT_EQ(FacadeFields(*wrapper).secretStoreStartTime, 2000);
    EXPECT_EQ(wrapper->ZevServerTime(), 1766800500000);
    EXPECT_EQ(FacadeState(*wrapper).mailCache->mailInfo->dayTime, 3600000);
    EXPECT_EQ(wrapper->ZevPlayerInfo(), held);
    EXPECT_EQ(held->Level, 32);
    // A card count of 12 reaches the item that needs 10 and makes it claimable, status 1; the item
    // that needs 20 just gets its progress.
    EXPECT_EQ(card->count, 12);
    EXPECT_EQ(reached->status, 1);
    EXPECT_EQ(notYet->status, 0);
    EXPECT_EQ(notYet->curCount, 12);
}
} // namespace
} // namespace zev::testing

namespace zev::testing
{
namespace
{
TEST_F(ServerClockTest, APendingTimeReloadAsksForTheTimeOnceAndClearsWhenTheRefreshIsAhead)
{
    Sync();
    // The flag makes the next frame ask for the time and leaves the facade not inited. While the
    // answer is out, three more frames must not ask again.
    FacadeSession(*wrapper).reStart = true;
    Frame();
    EXPECT_EQ(server->Count("loadTime"), 1);
    EXPECT_FALSE(wrapper->isInited());
    Frames(3);
    EXPECT_EQ(server->Count("loadTime"), 1);
    auto t = MakeRef<ZevLoadTimeResp>();
    t->refreshTime = 5000;
    server->Reply<ZevLoadTimeResp>("loadTime", t);
    EXPECT_FALSE(FacadeSession(*wrapper).reStart);
    EXPECT_TRUE(wrapper->isInited());
    EXPECT_EQ(FacadeFields(*wrapper).refreshTime, 5000);
}
} // namespace
} // namespace zev::testing
