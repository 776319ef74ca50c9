// The city defence's handlers: defenders raised by step codes for their price, idle silver by the clock, the
// defence level, and the end that advances the stage and pays; the ranking by stage.
#include "devserver/modes/defence_handlers.h"
#include "devserver/modes/mode_handlers_testing.h"
#include "devserver/server/wire.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
// Requests go through the registered table and not straight to the handler functions, so the
// request names and the saving between two requests are tested as well.
class DefenceHandlersTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        ModeHandlersFixture::SetUp();
        // Must be above 0, as a stored collection time of 0 means that nothing was ever collected:
        // a first collection at time 0 would never start the clock.
        now = 1'000'000;
        // A relative path, so the fight test needs a working directory that contains res/levels
        // with the level file.
        RegisterDefenceHandlers(table, std::filesystem::path("res") / "levels");
    }
    // Three empty names keep the stored defenders, which lets a test call this again just to read
    // the state.
    ShouChengEnterSceneRes Enter(std::initializer_list<const char*> names = {"", "", ""})
    {
        ShouChengEnterSceneReq req;
        for (const char* name : names)
            req.wujiang.Add(Text(name));
        return Ask<ShouChengEnterSceneRes>("enterDefenceCityUi", req);
    }
    static ShouchengLevelData Raise(int32_t code, const char* name)
    {
        ShouchengLevelData req;
        req.LevelUp = code;
        req.wujiangming = Text(name);
        return req;
    }
    // The flag asks for double pay. The result is the player's whole silver after the collection,
    // not the amount earned, so the expected values add up from call to call.
    int32_t Collect(bool first)
    {
        XiehcengReq req;
        req.isTrue = first;
        return Ask<XiehcengResp>("guajiSliverRewards", req).silver;
    }
};

TEST_F(DefenceHandlersTest, TheOpeningNamesTheConfiguredDefendersAtLevelOneWithGrowingPrices)
{
    Store([](PlayerState& s) { s.silver = 777; });
    // Entry 1 is empty on purpose: its slot must keep the default general while the slots beside
    // it change.
    const auto res = Enter({"wujiang_machao", "", "wujiang_huangzhong"});
    ASSERT_EQ(res.guanQiaWuJiangList.Count(), 3u);
    EXPECT_EQ(res.guanQiaWuJiangList[0]->nickName, "wujiang_machao");
    EXPECT_EQ(res.guanQiaWuJiangList[1]->nickName, "wujiang_zhangfei"); // an empty name keeps the slot's
    EXPECT_EQ(res.guanQiaWuJiangList[2]->nickName, "wujiang_huangzhong");
    const auto& g = *res.guanQiaWuJiangList[0];
    EXPECT_EQ(g.Lv, 1);
    EXPECT_EQ(g.level1, 100);
    EXPECT_EQ(g.level10, 100 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10));
    EXPECT_GT(g.level100, g.level10);
    EXPECT_EQ(res.sliver, 777);
    EXPECT_EQ(res.currentGuanQia, 1);
    EXPECT_EQ(res.playerCurrentRank, 1);
}

TEST_F(DefenceHandlersTest, ARaiseSpendsItsPriceAndRefusesBelowItOrWithABadCode)
{
    // One level from level 1 costs 100, which leaves 5500. That would have paid for ten levels
    // from level 1, but not from level 2.
    Store([](PlayerState& s) { s.silver = 5600; });
    Enter();
    const auto one = Ask<ShouchengPlayerData>("updateDefenceCityWuJiangLevel", Raise(1, "wujiang_guanyu"));
    EXPECT_EQ(one.guanQiaWuJiangList[0]->Lv, 2);
    EXPECT_EQ(one.sliver, 5500);
    // +10 from level 2 costs 100 * (2 + ... + 11) = 6500: more than is left.
    EXPECT_EQ(Refused("updateDefenceCityWuJiangLevel", Raise(2, "wujiang_guanyu")), 929);
    EXPECT_EQ(Refused("updateDefenceCityWuJiangLevel", Raise(4, "wujiang_guanyu")), 930);
    EXPECT_EQ(Refused("updateDefenceCityWuJiangLevel", Raise(1, "wujiang_lvbu")), 930);
    // Exactly the price of ten levels from level 2, so the raise must pass and leave 0.
    Store([](PlayerState& s) { s.silver = 6500; });
    const auto ten = Ask<ShouchengPlayerData>("updateDefenceCityWuJiangLevel", Raise(2, "wujiang_guanyu"));
    EXPECT_EQ(ten.guanQiaWuJiangList[0]->Lv, 12);
    EXPECT_EQ(ten.sliver, 0);
    EXPECT_EQ(Enter().guanQiaWuJiangList[0]->Lv, 12); // stored
}

TEST_F(DefenceHandlersTest, IdleSilverPaysTheWholeMinutesSinceTheLastCollectionDoubleOnTheFirstOfARun)
{
    Store([](PlayerState& s) { s.silver = 0; });
    EXPECT_EQ(Collect(true), 0); // the first collection starts the clock
    now += 5 * 60000 + 30000;
    EXPECT_EQ(Collect(false), 5 * 60);
    now += 90000; // the half minute left over counts
    // The 30 s left over and the new 90 s make two whole minutes: 120 silver, doubled to 240, on
    // top of the earlier 300.
    EXPECT_EQ(Collect(true), 5 * 60 + 2 * 2 * 60);
}

TEST_F(DefenceHandlersTest, TheFightAnswersTheDefenceLevelAndAWonEndAdvancesTheStageAndPays)
{
    Store([](PlayerState& s) { s.silver = 0; });
    TiaozhanShouchengData start;
    start.playerId = Text("p");
    const auto level = Ask<LevelInfo>("enterDefenceCityFight", start);
    EXPECT_EQ(level.mode, 10);
    ShouchengBattleEndReq end;
    end.isWin = true;
    end.kill1 = 3;
    end.kill2 = 0;
    end.kill3 = 5;
    const auto won = Ask<ShouchengBattleEndResp>("defenceCityFightEnd", end);
    EXPECT_TRUE(won.isWin);
    EXPECT_EQ(won.zhanshaOne, 3);
    EXPECT_EQ(won.zhanshaTwo, 0);
    EXPECT_EQ(won.zhanshaThree, 5);
    EXPECT_EQ(won.silver, 1000);
    EXPECT_EQ(won.guanQiaWuJiangList.Count(), 3u);
    end.isWin = false;
    // The silver stays at the 1000 of the win, and the stage read next is 2: a lost fight takes
    // nothing back.
    EXPECT_EQ(Ask<ShouchengBattleEndResp>("defenceCityFightEnd", end).silver, 1000);
    EXPECT_EQ(Enter().currentGuanQia, 2);
    // A single negative count is enough to refuse the end, even with the other two in order.
    end.kill2 = -1;
    EXPECT_EQ(Refused("defenceCityFightEnd", end), 930);
}

TEST_F(DefenceHandlersTest, TheRankingListsTheZoneByStage)
{
    // Saves the first player's row before the second one arrives.
    Enter();
    ShouchengBattleEndReq win;
    win.isWin = true;
    Ask<ShouchengBattleEndResp>("defenceCityFightEnd", win);
    Login("caocao");
    // The second player has no row when this ranking is built, so he is placed behind the stored
    // one: place 2 at stage 1, after the first player's stage 2.
    const auto second = Enter();
    ASSERT_EQ(second.playerRankInfo.Count(), 2u);
    EXPECT_EQ(second.playerRankInfo[0]->Guanqia, 2);
    EXPECT_EQ(second.playerRankInfo[0]->rank, 1);
    EXPECT_EQ(second.playerRankInfo[1]->Guanqia, 1);
    EXPECT_EQ(second.playerCurrentRank, 2);
}
} // namespace
} // namespace zev::devserver
