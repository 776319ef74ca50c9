/*
 * Sends battle start requests straight to the registered handlers, without a network, and checks
 * the reply code and the level in it. The fixture keeps an in-memory database, one logged-in
 * account and a stamina rule; Send serializes a request, finds its handler by name and runs it
 * with a context made from these. Tests that use the folder "res/levels" name it by relative path,
 * so they depend on the directory they are run from.
 */
#include "devserver/battle/battle_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/codec.h"
#include "protocol/messages/battle.h"
#include "testing/scoped_temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
// The context built in Send refers to these members, so a test can change one, such as the stamina
// rule, between two requests and the next request runs with the new value.
class BattleHandlersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto opened = Database::OpenInMemory();
        ASSERT_TRUE(opened) << opened.error().message;
        database = std::move(*opened);
        // The store works on the database made just above, so the database has to be opened first.
        accounts = std::make_unique<AccountStore>(*database);
        ASSERT_TRUE(accounts->Prepare({ZoneRecord{1, "zone1", "Zone 1", 0}}));
        // No account exists in the new database, so this login creates one; its id in the session
        // is what makes later requests count as logged in.
        auto login = accounts->LoginOrCreate("liubei", "0123456789abcdef0123456789abcdef", "udid", "dev");
        ASSERT_TRUE(login);
        session.accountId = login->account.id;
    }

    template <class Request> HandlerReply Send(HandlerTable& table, std::string_view name, const Request& request)
    {
        // Named locals, because the context is used until the handler has returned and must not
        // outlive the body and headers.
        const std::vector<uint8_t> body = Serialize(request);
        const HeaderList headers;
        RequestContext context{name, body, session, *accounts, *database, "127.0.0.1", headers, nullptr, nullptr,
                               &stamina};
        const HandlerTable::Entry* entry = table.Find(name);
        EXPECT_NE(entry, nullptr);
        // EXPECT_NE records the failure but goes on, so a missing handler gives a blank reply here
        // instead of a null dereference.
        return entry ? entry->handler(context) : HandlerReply{};
    }
    // Asks for a campaign stage: 1 and 1 stand for the source "level_1_1.json".
    HandlerReply Ask(HandlerTable& table, int32_t chapter, int32_t stage)
    {
        ZevStartPVEPB request;
        request.daguanID = chapter;
        request.xiaoguanID = stage;
        return Send(table, "PVEBattle", request);
    }
    HandlerReply AskBiography(HandlerTable& table, const char* general, int32_t stage)
    {
        ZevStartLieZhuanReq request;
        request.wuJiangName = Text(general);
        request.xiaoguanId = stage;
        return Send(table, "LieZhuanBattle", request);
    }

    std::unique_ptr<Database> database;
    std::unique_ptr<AccountStore> accounts;
    Session session;
    StaminaRule stamina;
};

TEST_F(BattleHandlersTest, AStageAnswersItsLevelFileAndAnUnknownOneAnError)
{
    HandlerTable table;
    RegisterBattleHandlers(table, std::filesystem::path("res") / "levels");
    const HandlerReply known = Ask(table, 1, 1);
    ASSERT_FALSE(known.IsError()) << known.text;
    // The reply holds the first level by itself, so it is parsed as LevelInfo and not as the
    // PBLevelInfo that wraps it in the source file.
    auto level = Parse<LevelInfo>(known.message);
    ASSERT_TRUE(level) << level.error().message;
    EXPECT_EQ((*level)->mode, 1);
    EXPECT_EQ((*level)->map->name.str(), "plain");
    EXPECT_EQ((*level)->randomSeed, 1037);
    EXPECT_EQ((*level)->playerWarrior[0]->warriorName.str(), "wujiang_liubei");

    const HandlerReply unknown = Ask(table, 9, 99);
    EXPECT_EQ(unknown.code, ServerCode::unkownError);
    // The text must name the stage that was asked for, not just carry the error code.
    EXPECT_NE(unknown.text.find("9-99"), std::string::npos) << unknown.text;
}

TEST_F(BattleHandlersTest, ABrokenSourceOrNoFolderAnswersAnError)
{
    ScopedTempDir dir{"zev-levels"};
    // Valid JSON with text in a number field, so the file is found and read and the failure comes
    // from filling the record. The error text has to name the field "mode".
    std::ofstream(dir.path() / "level_2_1.json") << R"({"firstLevelInfo":{"mode":"x"}})";
    HandlerTable table;
    RegisterBattleHandlers(table, dir.path());
    const HandlerReply broken = Ask(table, 2, 1);
    EXPECT_EQ(broken.code, ServerCode::unkownError);
    EXPECT_NE(broken.text.find("mode"), std::string::npos) << broken.text;
    HandlerTable none;
    // An empty path means no level folder; the handler must then answer an error even for stage
    // 1-1.
    RegisterBattleHandlers(none, {});
    EXPECT_EQ(Ask(none, 1, 1).code, ServerCode::unkownError);
}

TEST_F(BattleHandlersTest, ABiographyStageAnswersTheFirstChaptersLevelOfItsNumber)
{
    HandlerTable table;
    RegisterBattleHandlers(table, std::filesystem::path("res") / "levels");
    const HandlerReply known = AskBiography(table, "wujiang_zhaoyun", 2);
    ASSERT_FALSE(known.IsError()) << known.text;
    auto level = Parse<LevelInfo>(known.message);
    ASSERT_TRUE(level) << level.error().message;
    const HandlerReply campaign = Ask(table, 1, 2);
    ASSERT_FALSE(campaign.IsError()) << campaign.text;
    // Compares the serialized messages, which covers the whole level and not just a few chosen
    // fields.
    EXPECT_EQ(known.message, campaign.message);
    EXPECT_EQ(AskBiography(table, "wujiang_zhaoyun", 99).code, ServerCode::unkownError);
    // An empty general name is expected to be reported as a bad request, a different code from a
    // stage that has no level.
    EXPECT_EQ(AskBiography(table, "", 1).code, ServerCode::WRONG_PB);
}

TEST_F(BattleHandlersTest, AFightIsRefusedWithTheStaminaCodeWhenThePlayerHasLessThanTheStageCosts)
{
    HandlerTable table;
    RegisterBattleHandlers(table, std::filesystem::path("res") / "levels");
    struct Case
    {
        int32_t power;
        int32_t code; // 0: the level is answered
    };
    // 5 and 6 stand on the two sides of the expected cost: with 5 a start is to be refused, with 6
    // answered. 0 and 120 are the ends of the range.
    for (const Case c : {Case{0, ServerCode::noPower}, Case{5, ServerCode::noPower}, Case{6, 0}, Case{120, 0}})
    {
        stamina = StaminaRule{c.power, 120};
        // Clears the stamina rows an earlier case may have stored, so that the case depends on its
        // own rule.
        ASSERT_TRUE(database->Execute("DELETE FROM player_stamina"));
        EXPECT_EQ(Ask(table, 1, 1).code, c.code) << c.power;
        // Runs on the same rows as the request before it, so the case with 6 also expects that the
        // first start leaves the stamina as it was.
        EXPECT_EQ(AskBiography(table, "wujiang_zhaoyun", 1).code, c.code) << c.power;
    }
    // A stage without a level stays that error, whatever the stamina.
    stamina = StaminaRule{0, 120};
    EXPECT_EQ(Ask(table, 9, 99).code, ServerCode::unkownError);
}
} // namespace
} // namespace zev::devserver
