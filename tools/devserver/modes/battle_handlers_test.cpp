/*
 * Checks the campaign and biography battle starts by sending serialized requests through a handler
 * table and reading the reply's code, text or parsed level. The cases cover a known and an unknown
 * stage, an unreadable file, an empty folder path, the biography's use of the first chapter, and
 * the stamina limit. Some tests read the real level files and one writes its own into a temporary
 * folder.
 */
#include "devserver/modes/battle_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/handler_testing.h"
#include "devserver/server/wire.h"
#include "devserver/store/database.h"
#include "protocol/codec.h"
#include "protocol/messages/battle.h"
#include "testing/scoped_temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
class BattleHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override { Open("liubei"); }

    // Takes the table as a parameter so that a test can ask a second table, registered with
    // another folder, beside the fixture's own.
    template <class Request> HandlerReply Send(HandlerTable& from, std::string_view name, const Request& request)
    {
        return Answer(from, name, Serialize(request));
    }
    HandlerReply Ask(HandlerTable& from, int32_t chapter, int32_t stage)
    {
        ZevStartPVEPB request;
        request.daguanID = chapter;
        request.xiaoguanID = stage;
        return Send(from, "PVEBattle", request);
    }
    HandlerReply AskBiography(HandlerTable& from, const char* general, int32_t stage)
    {
        ZevStartLieZhuanReq request;
        request.wuJiangName = Text(general);
        request.xiaoguanId = stage;
        return Send(from, "LieZhuanBattle", request);
    }
};

TEST_F(BattleHandlersTest, AStageAnswersItsLevelFileAndAnUnknownOneAnError)
{
    // The path is relative, so the test needs a working directory that holds res/levels.
    RegisterBattleHandlers(table, std::filesystem::path("res") / "levels");
    const HandlerReply known = Ask(table, 1, 1);
    ASSERT_FALSE(known.IsError()) << known.text;
    auto level = Parse<LevelInfo>(known.message);
    ASSERT_TRUE(level) << level.error().message;
    EXPECT_EQ((*level)->mode, 1);
    EXPECT_EQ((*level)->map->name.str(), "plain");
    EXPECT_EQ((*level)->randomSeed, 1037);
    EXPECT_EQ((*level)->playerWarrior[0]->warriorName.str(), "wujiang_liubei");

    const HandlerReply unknown = Ask(table, 9, 99);
    EXPECT_EQ(unknown.code, ServerCode::unkownError);
    EXPECT_NE(unknown.text.find("9-99"), std::string::npos) << unknown.text;
}

TEST_F(BattleHandlersTest, ABrokenSourceOrNoFolderAnswersAnError)
{
    ScopedTempDir dir{"zev-levels"};
    // The unnamed stream closes at the end of the statement, so the file is complete before a
    // handler reads it. It holds valid JSON with text where a number belongs, and the reply has to
    // name that field.
    std::ofstream(dir.path() / "level_2_1.json") << R"({"firstLevelInfo":{"mode":"x"}})";
    RegisterBattleHandlers(table, dir.path());
    const HandlerReply broken = Ask(table, 2, 1);
    EXPECT_EQ(broken.code, ServerCode::unkownError);
    EXPECT_NE(broken.text.find("mode"), std::string::npos) << broken.text;
    HandlerTable none;
    // The empty path must give an error even for stage 1-1, which has a file in the real folder.
    RegisterBattleHandlers(none, {});
    EXPECT_EQ(Ask(none, 1, 1).code, ServerCode::unkownError);
}

TEST_F(BattleHandlersTest, ABiographyStageAnswersTheFirstChaptersLevelOfItsNumber)
{
    RegisterBattleHandlers(table, std::filesystem::path("res") / "levels");
    const HandlerReply known = AskBiography(table, "wujiang_zhaoyun", 2);
    ASSERT_FALSE(known.IsError()) << known.text;
    auto level = Parse<LevelInfo>(known.message);
    ASSERT_TRUE(level) << level.error().message;
    const HandlerReply campaign = Ask(table, 1, 2);
    ASSERT_FALSE(campaign.IsError()) << campaign.text;
    // The whole serialized levels are compared, so the biography's stage 2 has to match campaign
    // stage 1-2 in each field.
    EXPECT_EQ(known.message, campaign.message);
    EXPECT_EQ(AskBiography(table, "wujiang_zhaoyun", 99).code, ServerCode::unkownError);
    // Stage 1 has a level, so only the empty name can cause this refusal.
    EXPECT_EQ(AskBiography(table, "", 1).code, ServerCode::WRONG_PB);
}

TEST_F(BattleHandlersTest, AFightIsRefusedWithTheStaminaCodeWhenThePlayerHasLessThanTheStageCosts)
{
    RegisterBattleHandlers(table, std::filesystem::path("res") / "levels");
    struct Case
    {
        int32_t power;
        int32_t code; // 0: the level is answered
    };
    // The two middle cases sit on either side of the cost: 5 is one short and 6 is just enough.
    for (const Case c : {Case{0, ServerCode::noPower}, Case{5, ServerCode::noPower}, Case{6, 0}, Case{120, 0}})
    {
        stamina = StaminaRule{c.power, 120};
        // Stored stamina is removed so that each case starts from its own rule and not from what
        // an earlier case left.
        ASSERT_TRUE(database->Execute("DELETE FROM player_stamina"));
        EXPECT_EQ(Ask(table, 1, 1).code, c.code) << c.power;
        // With a stamina of 6 this second start can pass only because the first one spent nothing.
        EXPECT_EQ(AskBiography(table, "wujiang_zhaoyun", 1).code, c.code) << c.power;
    }
    // A stage without a level stays that error, whatever the stamina.
    stamina = StaminaRule{0, 120};
    EXPECT_EQ(Ask(table, 9, 99).code, ServerCode::unkownError);
}
} // namespace
} // namespace zev::devserver
