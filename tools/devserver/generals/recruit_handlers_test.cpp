/*
 * Runs the recruitment requests against a stored player and checks the replies together with what
 * the database holds afterwards. The fixture saves one player with gold, silver and a single
 * general, then the tests move the fixture's clock by hand and send requests through the handler
 * table. Facade and main data handlers are registered too, because the countdowns and souls also
 * appear in the "loadTime" and "syncMainInfo" replies. Souls are put in directly through AddSouls,
 * as the tests need exact counts.
 */
#include "devserver/api/facade_handlers.h"
#include "devserver/compose/main_data_handlers.h"
#include "devserver/generals/recruit_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/sys_info.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
namespace R = DrawRules;
// All the times here are in milliseconds, like the request clock and the countdowns in the
// replies.
constexpr int64_t Minute = 60 * 1000;
constexpr int64_t Hour = 60 * Minute;
constexpr int64_t Day = 24 * Hour;

class RecruitHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        // A whole number of days plus eight hours leaves sixteen hours until the next day starts,
        // so a test can take several ten-minute steps without crossing midnight by accident.
        now = 400 * Day + 8 * Hour; // a morning
        Open("liubei");
        RegisterRecruitHandlers(table);
        RegisterFacadeHandlers(table);
        RegisterMainDataHandlers(table);
        PlayerState start;
        // The purse covers every paid draw below: the longest table of draws spends 1,100 gold and
        // 11,000 silver, so a refusal for lack of money can't blur the countdown checks.
        start.nickName = "liubei";
        start.gold = 10000;
        start.silver = 100000;
        start.generals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}};
        ASSERT_TRUE(Players().Save(*session.accountId, Zone(), start));
    }
    PlayerStore Players() { return PlayerStore(*database); }
    std::string Zone() { return *Players().CurrentZone(*session.accountId); }
    // Loads from the store on each call, so the tests compare saved state and not a copy kept in
    // memory.
    PlayerState Stored() { return *Players().Load(*session.accountId, Zone()); }
    ZevLookForRespExt Draw(int32_t count, bool silver)
    {
        ZevLookForReq req;
        req.count = count;
        req.isSilverLookFor = silver;
        return Ask<ZevLookForRespExt>("DoLookFor", req);
    }
    ZevSummonResp Summon(const char* name)
    {
        ZevSummonReq req;
        req.name = Text(name);
        return Ask<ZevSummonResp>("SummonWuJiang", req);
    }
};

TEST_F(RecruitHandlersTest, OnlyASingleDrawWhoseCountdownRanOutIsFreeAndEachFreeDrawRestartsIt)
{
    // The advance is applied before the draw. The spent amounts compare the stored purse before
    // and after it, and the remaining fields are the countdown state expected in the reply once
    // the draw is done.
    struct Step
    {
        const char* name;
        int64_t advance;
        int32_t count;
        bool silver;
        int32_t goldSpent;
        int64_t silverSpent;
        bool isFree;
        int64_t nextFree;
        bool isSilverFree;
        int64_t nextSilverFree;
        int32_t silverLeft;
    };
    // The steps build on each other. Five minutes after the free silver draw the paid one leaves
    // its countdown at five minutes, so paying doesn't restart the wait. A day later the gold
    // single is free and its countdown starts at a full day again, while the silver count is back
    // at five. The ten-draws come when a single would be free: they cost 1,000 gold and 10,000
    // silver and leave the free single unused.
    const Step steps[] = {
        {"a gold single waits a day at first", 0, 1, false, 100, 0, false, Day, true, 0, 5},
        {"the first silver single is free", 0, 1, true, 0, 0, false, Day, false, 10 * Minute, 4},
        {"a silver single inside ten minutes is paid", 5 * Minute, 1, true, 0, 1000, false, Day - 5 * Minute, false,
         5 * Minute, 4},
        {"the free gold single after a day", Day, 1, false, 0, 0, false, Day, true, 0, 5},
        {"a gold ten-draw is never free", Day, 10, false, 1000, 0, true, 0, true, 0, 5},
        {"a silver ten-draw is never free", 0, 10, true, 0, 10000, true, 0, true, 0, 5},
    };
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.name);
        now += s.advance;
        const PlayerState before = Stored();
        const ZevLookForRespExt reply = Draw(s.count, s.silver);
        ASSERT_TRUE(reply.resp && reply.initResp);
        EXPECT_EQ(reply.resp->type, R::Success);
        const PlayerState after = Stored();
        EXPECT_EQ(before.gold - after.gold, s.goldSpent);
        EXPECT_EQ(before.silver - after.silver, s.silverSpent);
        const ZevLookForInitResp& state = *reply.initResp;
        EXPECT_EQ(state.isFree, s.isFree);
        EXPECT_EQ(state.nextFreeTime, s.nextFree);
        EXPECT_EQ(state.isSilverFree, s.isSilverFree);
        EXPECT_EQ(state.nextSilverFreeTime, s.nextSilverFree);
        EXPECT_EQ(state.silverFreeCount, s.silverLeft);
        EXPECT_EQ(state.silverFreeTotalCount, R::SilverFreePerDay);
    }
}

TEST_F(RecruitHandlersTest, TheFreeSilverDrawsOfADayRunOutAndComeBackWithTheNextDay)
{
    // The clock also moves on after the fifth draw, so the sixth has waited its ten minutes and
    // can be paid only because the day's count is used up.
    for (int i = 0; i < R::SilverFreePerDay; ++i)
    {
        EXPECT_EQ(Draw(1, true).playerInfo->silver, 100000) << i;
        now += 10 * Minute;
    }
    const ZevLookForRespExt paid = Draw(1, true);
    EXPECT_EQ(paid.playerInfo->silver, 100000 - R::SilverPerDraw);
    EXPECT_FALSE(paid.initResp->isSilverFree);
    EXPECT_EQ(paid.initResp->silverFreeCount, 0);
    // The clock stands at 8:50 here, so 15 hours 10 minutes remain. With no free draw left, the
    // countdown runs to the start of the next day instead of ten minutes.
    const int64_t toMidnight = Day - (now % Day);
    EXPECT_EQ(paid.initResp->nextSilverFreeTime, toMidnight);
    now += toMidnight;
    const ZevLookForRespExt fresh = Draw(1, true);
    // Silver is still short by just the one paid draw, which shows that the first draw of the new
    // day was free; it leaves four.
    EXPECT_EQ(fresh.playerInfo->silver, 100000 - R::SilverPerDraw);
    EXPECT_EQ(fresh.initResp->silverFreeCount, R::SilverFreePerDay - 1);
}

TEST_F(RecruitHandlersTest, LoadTimeAnswersTheStoredCountdowns)
{
    Draw(1, true); // the silver single is free, then ten minutes away
    // Making the silver draw also started the gold countdown, so 21 hours of it remain. The silver
    // wait is long over and reads 0, not a negative time.
    now += 3 * Hour;
    const ZevLoadTimeResp times = Ask<ZevLoadTimeResp>("loadTime", ServerAccept{});
    EXPECT_EQ(times.nextFreeTime, Day - 3 * Hour);
    EXPECT_EQ(times.nextSilverFreeTime, 0);
    now += Day;
    EXPECT_EQ(Ask<ZevLoadTimeResp>("loadTime", ServerAccept{}).nextFreeTime, 0);
}

TEST_F(RecruitHandlersTest, TheMainDataCarriesTheRecruitmentStateOfAPlayerSeenForTheFirstTime)
{
    // The main data runs on the system clock: the first free gold single is a day away from now.
    const ZevMainPBRespExt main = Ask<ZevMainPBRespExt>("syncMainInfo", ZevMainPBReq{});
    ASSERT_TRUE(main.lookForInit);
    EXPECT_FALSE(main.lookForInit->isFree);
    // The countdown is taken from the running system clock, so the test accepts a minute of slack
    // below a full day.
    EXPECT_GT(main.lookForInit->nextFreeTime, Day - Minute);
    EXPECT_LE(main.lookForInit->nextFreeTime, Day);
    EXPECT_TRUE(main.lookForInit->isSilverFree);
    EXPECT_EQ(main.lookForInit->silverFreeCount, R::SilverFreePerDay);
    EXPECT_EQ(main.lookForInit->money, R::GoldPerDraw);
    EXPECT_EQ(main.lookForInit->tenMoney, 10 * R::GoldPerDraw);
}

TEST_F(RecruitHandlersTest, TheMainDataListsTheSoulsOfGeneralsNotOwnedAsSoulOnlyRecords)
{
    // One general is not owned and has just enough souls to summon; the other is owned and has
    // some souls as well.
    ASSERT_TRUE(AddSouls(*database, *session.accountId, Zone(), "wj_lvbu", R::SoulsToSummon));
    ASSERT_TRUE(AddSouls(*database, *session.accountId, Zone(), "wujiang_guanyu", 12));
    // Finds a general's record by name, or gives null when the main data has none.
    const auto soulsOf = [&](const ZevMainPBRespExt& main, const char* name) -> Ref<WuJiangBase>
    {
        for (const auto& g : main.wuJiangs)
            if (g->name.view() == name)
                return g;
        return nullptr;
    };
    const auto before = Ask<ZevMainPBRespExt>("syncMainInfo", ZevMainPBReq{});
    // One record is the owned general, the other stands only for souls.
    ASSERT_EQ(before.wuJiangs.Count(), 2u);
    const Ref<WuJiangBase> lvbu = soulsOf(before, "wj_lvbu");
    ASSERT_TRUE(lvbu);
    EXPECT_FALSE(lvbu->isWuJiang);
    EXPECT_EQ(lvbu->soulCount, R::SoulsToSummon);
    EXPECT_EQ(lvbu->soulRescruit, R::SoulsToSummon);
    EXPECT_TRUE(soulsOf(before, "wujiang_guanyu")->isWuJiang);
    EXPECT_EQ(soulsOf(before, "wujiang_guanyu")->soulCount, 12);
    // The detail list holds owned generals alone, so the soul-only record must not appear there.
    EXPECT_TRUE(before.wuJiangDetails.Count() == 1u && before.wuJiangDetails[0]->name == Text("wujiang_guanyu"));
    ASSERT_TRUE(before.sysInfo);
    // The shown generals include one from the draw pool that the player has neither drawn nor
    // collected souls for, and one outside the pool.
    for (const char* name : {"wujiang_machao", "wj_lvbu"})
        EXPECT_NE(std::find(before.sysInfo->showWuJiangs.begin(), before.sysInfo->showWuJiangs.end(), Text(name)),
                  before.sysInfo->showWuJiangs.end())
            << name;

    ASSERT_TRUE(Summon("wj_lvbu").success);
    const auto after = Ask<ZevMainPBRespExt>("syncMainInfo", ZevMainPBReq{});
    // The count stays at two: the summoned general takes the place of its soul-only record and
    // isn't listed twice.
    ASSERT_EQ(after.wuJiangs.Count(), 2u);
    EXPECT_TRUE(soulsOf(after, "wj_lvbu")->isWuJiang);
}

TEST_F(RecruitHandlersTest, ASummonNeedsTheSoulsAndAGeneralNotYetOwned)
{
    // One general is a single soul short. The owned one has far more than needed, so its refusal
    // can come only from being owned.
    ASSERT_TRUE(AddSouls(*database, *session.accountId, Zone(), "wj_lvbu", R::SoulsToSummon - 1));
    ASSERT_TRUE(AddSouls(*database, *session.accountId, Zone(), "wujiang_guanyu", 100));
    EXPECT_FALSE(Summon("wj_lvbu").success);
    EXPECT_FALSE(Summon("wujiang_guanyu").success); // owned already
    EXPECT_FALSE(Summon("").success);
    EXPECT_EQ(Stored().generals.size(), 1u);

    // 29 and 6 make 35, and the summon takes 30, leaving 5. That also shows the refused attempt
    // above took nothing.
    ASSERT_TRUE(AddSouls(*database, *session.accountId, Zone(), "wj_lvbu", 6));
    const ZevSummonResp summoned = Summon("wj_lvbu");
    ASSERT_TRUE(summoned.success);
    ASSERT_TRUE(summoned.wuJiangBase);
    EXPECT_EQ(summoned.wuJiangBase->name, Text("wj_lvbu"));
    EXPECT_TRUE(summoned.wuJiangBase->isWuJiang);
    EXPECT_EQ(summoned.wuJiangBase->soulCount, 5);
    EXPECT_EQ(*StoredSouls(*database, *session.accountId, Zone(), "wj_lvbu"), 5);
    ASSERT_EQ(Stored().generals.size(), 2u);
    // The new general is added behind the one the player started with.
    EXPECT_EQ(Stored().generals[1].name, "wj_lvbu");
    EXPECT_FALSE(Summon("wj_lvbu").success); // now owned
    EXPECT_EQ(*StoredSouls(*database, *session.accountId, Zone(), "wj_lvbu"), 5);
}
} // namespace
} // namespace zev::devserver
