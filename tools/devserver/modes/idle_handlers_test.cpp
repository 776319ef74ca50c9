/*
 * Exercises the idle mode, the level file readers, the drop guide and the event stage, mostly by
 * sending requests to a handler table and comparing the answers. The fixtures open "liubei" and
 * register the handlers their tests need, while the level file test works on plain files in a
 * temporary folder. Requests within a test build on each other: silver, stage, sample state and
 * campaign progress carry over from one call to the next, so the order of the calls is part of
 * what is checked.
 */
#include "devserver/generals/drop_sample_state.h"
#include "devserver/generals/generals_sample_keys.h"
#include "devserver/devstate/sample_state_testing.h"
#include "devserver/gamedata/level_files.h"
#include "devserver/generals/horse_drop_handlers.h"
#include "devserver/modes/battle_handlers.h"
#include "devserver/modes/campaign_handlers.h"
#include "devserver/modes/idle_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/handler_testing.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/requests.h"
#include "testing/scoped_temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
// The helpers build requests only. The run itself lives behind the handlers, so a test has to send
// "enterGuanQia" before it buys levels or ends fights.
class IdleHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        starters = {{"wujiang_guanyu"}};
        Open("liubei");
        // The folder is relative, so it resolves against the directory the tests are started from,
        // which has to hold res/levels.
        RegisterIdleHandlers(table, std::filesystem::path("res") / "levels");
    }

    // Two named generals, an empty slot and a boss. wujiang_zhaoyun is not among the starters set
    // above, yet the entering test expects him in the run's list as well.
    static GuajiPlayerInfo LineUp()
    {
        GuajiPlayerInfo info;
        info.wujiang.Add(Text("wujiang_guanyu"));
        info.wujiang.Add(Text("wujiang_zhaoyun"));
        info.wujiang.Add(Text(""));
        info.BossName = Text("wujiang_lvbu");
        return info;
    }
    // The code picks a purchase size and is not a number of levels: 1 takes Lv from 1 to 2, 3 asks
    // for a hundred levels, and 4 is refused.
    static LevelData Buy(const char* general, int32_t code)
    {
        LevelData req;
        req.wujiangming = Text(general);
        req.LevelUp = code;
        return req;
    }
};

TEST_F(IdleHandlersTest, EnteringAnswersTheLineUpAskedForAndTheZonesRankingByStage)
{
    const auto entered = Ask<GuajiResp>("enterGuanQia", LineUp());
    // Stops the test here if the run is absent, because the lines below read through playerData.
    ASSERT_TRUE(entered.playerData);
    EXPECT_EQ(entered.playerData->sliver, 1500);
    EXPECT_EQ(entered.playerData->guaQia, 1);
    EXPECT_EQ(entered.playerData->bossName, "wujiang_lvbu");
    ASSERT_EQ(entered.playerData->guanQiaWuJiangList.Count(), 2u); // the empty key is no general
    const auto& first = entered.playerData->guanQiaWuJiangList[0];
    EXPECT_EQ(first->nickName, "wujiang_guanyu");
    EXPECT_EQ(first->Lv, 1);
    // The prices are compared with each other and not with fixed numbers, so they may be tuned
    // freely as long as a larger purchase costs more.
    EXPECT_LT(first->level1, first->level10);
    EXPECT_LT(first->level10, first->level100);
    ASSERT_EQ(entered.ranks.Count(), 1u);
    EXPECT_EQ(entered.ranks[0]->rank, 1);
    EXPECT_EQ(entered.ranks[0]->Guanqia, 1);

    // A second player who killed the boss twice ranks above.
    LogIn("zhangfei");
    // Enters once to give the second player his own run at stage 1; the two kills below then take
    // it from 1 to 3.
    Ask<GuajiResp>("enterGuanQia", LineUp());
    for (int i = 0; i < 2; ++i)
    {
        GuajiBossBattleEndReq kill;
        kill.hurt = 5000;
        kill.isKill = true;
        Ask<GuajiBossBattleEndResp>("fightEnd", kill);
    }
    // Entering again reads the ranking after the kills. It must also keep the run: playerData
    // still shows stage 3 and does not start over at 1.
    const auto ranked = Ask<GuajiResp>("enterGuanQia", LineUp());
    ASSERT_EQ(ranked.ranks.Count(), 2u);
    EXPECT_EQ(ranked.ranks[0]->Guanqia, 3);
    EXPECT_EQ(ranked.ranks[1]->Guanqia, 1);
    EXPECT_EQ(ranked.playerData->guaQia, 3);
}

TEST_F(IdleHandlersTest, ALevelPurchaseSpendsTheRunsSilverAndIsRefusedWhenItIsShort)
{
    const auto entered = Ask<GuajiResp>("enterGuanQia", LineUp());
    // Read before the purchase, since the price belongs to the level the general has now. The
    // silver left can then be checked exactly, as 1500 minus this price.
    const int32_t price = entered.playerData->guanQiaWuJiangList[0]->level1;
    const auto bought = Ask<PlayerData>("updateWuJiangLevel", Buy("wujiang_guanyu", 1));
    EXPECT_EQ(bought.sliver, 1500 - price);
    EXPECT_EQ(bought.guanQiaWuJiangList[0]->Lv, 2);
    // A hundred levels cost far more than what is left: refused, nothing spent.
    EXPECT_NE(Refused("updateWuJiangLevel", Buy("wujiang_guanyu", 3)), 0);
    // Two more reasons to refuse, neither of them about silver: a general who is not in the
    // line-up, and a code beyond the purchase sizes.
    EXPECT_NE(Refused("updateWuJiangLevel", Buy("wujiang_nobody", 1)), 0);
    EXPECT_NE(Refused("updateWuJiangLevel", Buy("wujiang_guanyu", 4)), 0);
    // Reads the run back after the three refusals. Silver and level must still be those left by
    // the single successful purchase.
    const auto after = Ask<PlayerData>("guanQiaDebugData", LineUp());
    EXPECT_EQ(after.sliver, 1500 - price);
    EXPECT_EQ(after.guanQiaWuJiangList[0]->Lv, 2);
}

TEST_F(IdleHandlersTest, AFightPaysForTheDamageAndOnlyAKillRaisesTheStage)
{
    Ask<GuajiResp>("enterGuanQia", LineUp());
    GuajiBossBattleEndReq lost;
    lost.hurt = 123456;
    lost.isKill = false;
    const auto paid = Ask<GuajiBossBattleEndResp>("fightEnd", lost);
    // The damage comes back unchanged, while the silver only has to be positive. The amount paid
    // is taken from the reply and must reappear in the run, as 1500 plus that amount.
    EXPECT_EQ(paid.hurt, 123456);
    EXPECT_GT(paid.silver, 0);
    auto run = Ask<PlayerData>("guanQiaDebugData", LineUp());
    EXPECT_EQ(run.sliver, 1500 + paid.silver);
    EXPECT_EQ(run.guaQia, 1);
    GuajiBossBattleEndReq kill;
    kill.hurt = -7; // a negative damage pays the least
    kill.isKill = true;
    // The damage of -7 is answered as 0, and the kill still counts: the stage goes from 1 to 2
    // although the damage was negative.
    EXPECT_EQ(Ask<GuajiBossBattleEndResp>("fightEnd", kill).hurt, 0);
    EXPECT_EQ(Ask<PlayerData>("guanQiaDebugData", LineUp()).guaQia, 2);
}

TEST_F(IdleHandlersTest, TheBossFightAnswersTheWorldBossLevel)
{
    TiaozhanGuajiData start;
    start.playerId = Text("1");
    // Takes the raw reply and not a parsed one, so that a failure can print the handler's own
    // text. The level's content is not compared, only that there is some.
    const HandlerReply answer = Answer("enterFight", Serialize(start));
    EXPECT_FALSE(answer.IsError()) << answer.text;
    EXPECT_FALSE(answer.message.empty());
}

// The level files the modes read: a first level only from a folder's file within its size that parses; nothing
// otherwise, so that no mode reads through a missing record.
TEST(LevelFilesTest, AFirstLevelComesOnlyFromAFileWithinItsSizeThatParses)
{
    const ScopedTempDir levels{"zev-level-files"};
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(levels.path() / "good.json") << R"({"firstLevelInfo":{"mode":2,"randomSeed":7}})";
    std::ofstream(levels.path() / "broken.json") << "{not json";
    struct Case
    {
        std::filesystem::path folder;
        const char* name;
        std::uintmax_t maxBytes;
        int32_t seed; // of the level read; -1: none
    };
    // good.json is 44 bytes long, so it passes the limit of 1024 and fails the limit of 8. Those
    // two rows differ in nothing but the limit and the result.
    const Case cases[] = {
        {levels.path(), "good.json", 1024, 7},
        {levels.path(), "good.json", 8, -1},    // over the size
        {levels.path(), "broken.json", 1024, -1},
        {levels.path(), "missing.json", 1024, -1},
        {{}, "good.json", 1024, -1},            // no folder
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Ref<LevelInfo> level = FirstLevelIn(c.folder, c.name, c.maxBytes);
        // A null level is turned into -1, which cannot be mistaken for a level that was read,
        // because the one valid file has seed 7.
        EXPECT_EQ(level ? level->randomSeed : -1, c.seed);
    }
    EXPECT_TRUE(ArenaLevelIn({})) << "the duel modes fight an empty level without one";
}

// The sample predicates are handed over as functions at registration, and the tests set their
// states afterwards. A state set later must therefore change the answers of a guide that is
// already registered.
class DropGuideSamplesTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        RegisterCampaignHandlers(table);
        // "DropGuide": the campaign's items, no horse, and the sample states' table-defined source and stages
        RegisterHorseDropHandlers(table, {}, CampaignDropGuide(&HasSampleSpecialDrop, &HasSampleStageDrop));
    }
};

TEST_F(DropGuideSamplesTest, TheThirdChaptersMaterialListsEveryKindOfSourceBesideItsStages)
{
    ZevDropGuideReq req;
    req.itemName = Text("item_cailiao_3");
    const auto reply = Ask<ZevDropGuideResp>("DropGuide", req);
    // A set, because an item can have many rows of one type, such as the stages of a chapter, and
    // only the kinds of source matter here.
    std::set<int32_t> types;
    for (const auto& s : reply.dropSourceItems)
        types.insert(s->dropSource->type);
    EXPECT_EQ(types, (std::set<int32_t>{ZevDropSourceType::PVE, ZevDropSourceType::PVP, ZevDropSourceType::YYBG,
                                        ZevDropSourceType::JJCExchange, ZevDropSourceType::Special}));
    // The contrast to the item above: the second chapter's material must list stages and no other
    // kind of source.
    req.itemName = Text("item_cailiao_2");
    for (const auto& s : Ask<ZevDropGuideResp>("DropGuide", req).dropSourceItems)
        EXPECT_EQ(s->dropSource->type, ZevDropSourceType::PVE);
}

TEST_F(DropGuideSamplesTest, ASampleStateGivesTheTableDefinedSourceToTheItemItNamesAndToNoOther)
{
    RegisterSampleStateHandlers(table, &RegisterGeneralsSampleStates);
    // Returns the id of each table-defined row and not just whether there is one, so that a source
    // listed twice for an item fails the comparison with the one-row list.
    const auto specialRows = [this](const char* item)
    {
        ZevDropGuideReq req;
        req.itemName = Text(item);
        std::vector<std::string> rows;
        for (const auto& s : Ask<ZevDropGuideResp>("DropGuide", req).dropSourceItems)
            if (s->dropSource->type == ZevDropSourceType::Special)
            {
                EXPECT_EQ(s->dropSource->status, ZevGuanQiaStatus::Unlocked);
                rows.push_back(s->dropSource->id1.str());
            }
        return rows;
    };
    // The item is pasted into the JSON text without escaping, so it must not contain quotes or
    // backslashes. For "soul_%" the text sent is {"specialDrop": "soul_%"}.
    const auto set = [this](const std::string& item)
    {
        ServerAccept state;
        state.accStr = Text(R"({"specialDrop": ")" + item + R"("})");
        const HandlerReply reply = Answer(DevStateRequest, Serialize(state));
        EXPECT_FALSE(reply.IsError()) << reply.text;
    };
    const std::vector<std::string> none;
    const std::vector<std::string> idleRow = {"special_1"};
    EXPECT_EQ(specialRows("soul_wujiang_guanyu"), none) << "the default state gives it to no item of a window";
    set("soul_wujiang_guanyu");
    EXPECT_EQ(specialRows("soul_wujiang_guanyu"), idleRow);
    EXPECT_EQ(specialRows("item_cailiao_1"), none);
    set("item_cailiao_1");
    EXPECT_EQ(specialRows("item_cailiao_1"), idleRow);
    EXPECT_EQ(specialRows("soul_wujiang_guanyu"), none) << "the later state's item takes the earlier one's place";
    set("item_cailiao_3");
    EXPECT_EQ(specialRows("item_cailiao_3"), idleRow) << "listed once for the item that has it already";
    // A name that would match others as a pattern matches only itself.
    set("soul_%");
    EXPECT_EQ(specialRows("soul_wujiang_guanyu"), none);
    EXPECT_EQ(specialRows("soul_%"), idleRow);
}

TEST_F(DropGuideSamplesTest, ASampleStateGivesTheFirstChaptersStagesToTheItemItNamesAndToNoOther)
{
    RegisterSampleStateHandlers(table, &RegisterGeneralsSampleStates);
    const auto zone = PlayerStore(*database).CurrentZone(*session.accountId);
    ASSERT_TRUE(zone);
    // Has to come before the first guide request, so that the rows carry this role's progress:
    // stage 1-1 shows three stars in the list that serves as the reference below.
    ASSERT_TRUE(MarkCampaignPassed(*database, *session.accountId, *zone, 1, 1));
    // Each stage source as "chapter-stage:status".
    const auto stages = [this](const char* item)
    {
        ZevDropGuideReq req;
        req.itemName = Text(item);
        std::vector<std::string> rows;
        for (const auto& s : Ask<ZevDropGuideResp>("DropGuide", req).dropSourceItems)
            if (s->dropSource->type == ZevDropSourceType::PVE)
                rows.push_back(s->dropSource->id1.str() + "-" + s->dropSource->id2.str() + ":" +
                               std::to_string(s->dropSource->status));
        return rows;
    };
    const auto set = [this](const std::string& item)
    {
        ServerAccept state;
        state.accStr = Text(R"({"stageDrop": ")" + item + R"("})");
        const HandlerReply reply = Answer(DevStateRequest, Serialize(state));
        EXPECT_FALSE(reply.IsError()) << reply.text;
    };
    EXPECT_TRUE(stages("soul_wujiang_machao").empty()) << "the default state gives them to no item of a window";
    const std::vector<std::string> firstChapter = stages("item_cailiao_1");
    // Guards the index on the next lines. The list is also the yardstick for the rest of the test,
    // and as its strings include the status, equal lists mean equal progress too.
    ASSERT_EQ(firstChapter.size(), 10u);
    EXPECT_EQ(firstChapter[0], "1-1:" + std::to_string(ZevGuanQiaStatus::ThreeStar));
    set("soul_wujiang_machao");
    EXPECT_EQ(stages("soul_wujiang_machao"), firstChapter) << "the stages with the role's own progress";
    EXPECT_EQ(stages("item_cailiao_1"), firstChapter) << "listed once for the item that has them already";
    set("soul_wujiang_guanyu");
    EXPECT_TRUE(stages("soul_wujiang_machao").empty()) << "the later state's item takes the earlier one's place";
    EXPECT_EQ(stages("soul_wujiang_guanyu"), firstChapter);
    EXPECT_EQ(stages("item_cailiao_2").size(), 10u);
    // The text before the dash is the chapter, so "2-" shows that this material was not given the
    // first chapter's stages.
    EXPECT_EQ(stages("item_cailiao_2")[0].substr(0, 2), "2-") << "another chapter's material keeps its own stages";
}

class EventStageTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        // The start request answers a level, so this fixture also needs res/levels below the
        // working directory.
        RegisterBattleHandlers(table, std::filesystem::path("res") / "levels");
    }
};

TEST_F(EventStageTest, TheEventAnswersItsStageAndItsStartALevel)
{
    ZevGlobalPVEInfoReq init;
    init.activityID = 7;
    const auto stage = Ask<ZevGlobalPVEInfoResp>("initGeneralBattle", init);
    EXPECT_EQ(stage.activityID, 7);
    EXPECT_NE(stage.levelID, 0);
    EXPECT_FALSE(stage.levelName.IsNullOrEmpty());
    EXPECT_GT(stage.rewards.Count(), 0u);
    // Starts the stage with the ids just answered, as a client would, so the test holds whichever
    // level the event is given.
    ZevStartGlobalPVEPB start;
    start.activityID = stage.activityID;
    start.levelID = stage.levelID;
    const HandlerReply level = Answer("startGeneralBattle", Serialize(start));
    EXPECT_FALSE(level.IsError()) << level.text;
    EXPECT_FALSE(level.message.empty());
}
} // namespace
} // namespace zev::devserver
