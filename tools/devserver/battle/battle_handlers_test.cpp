#include "devserver/battle/battle_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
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
class BattleHandlersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto opened = Database::OpenInMemory();
        ASSERT_TRUE(opened) << opened.error().message;
        database = std::move(*opened);
        accounts = std::make_unique<AccountStore>(*database);
    }

    HandlerReply Ask(HandlerTable& table, int32_t chapter, int32_t stage)
    {
        ZevStartPVEPB request;
        request.daguanID = chapter;
        request.xiaoguanID = stage;
        const std::vector<uint8_t> body = Serialize(request);
        const HeaderList headers;
        RequestContext context{"PVEBattle", body, session, *accounts, *database, "127.0.0.1", headers};
        const HandlerTable::Entry* entry = table.Find("PVEBattle");
        EXPECT_NE(entry, nullptr);
        return entry ? entry->handler(context) : HandlerReply{};
    }

    std::unique_ptr<Database> database;
    std::unique_ptr<AccountStore> accounts;
    Session session;
};

TEST_F(BattleHandlersTest, AStageAnswersItsLevelFileAndAnUnknownOneAnError)
{
    HandlerTable table;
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
    std::ofstream(dir.path() / "level_2_1.json") << R"({"firstLevelInfo":{"mode":"x"}})";
    HandlerTable table;
    RegisterBattleHandlers(table, dir.path());
    const HandlerReply broken = Ask(table, 2, 1);
    EXPECT_EQ(broken.code, ServerCode::unkownError);
    EXPECT_NE(broken.text.find("mode"), std::string::npos) << broken.text;
    HandlerTable none;
    RegisterBattleHandlers(none, {});
    EXPECT_EQ(Ask(none, 1, 1).code, ServerCode::unkownError);
}
} // namespace
} // namespace zev::devserver
