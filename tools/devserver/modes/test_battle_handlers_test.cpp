/*
 * Checks the test battle handlers against a player with two generals and a small level file in a
 * temporary folder. SetUp stores the role and the generals before the handlers are asked, because
 * they load the player from the database on each request. The tests then change the names sent or
 * the file itself and look at the reply or the refusal code.
 */
#include "devserver/modes/test_battle_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/account_store.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/battle.h"
#include "testing/scoped_temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
class TestBattleHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        // The seed 7 is what the tests look for: it shows that the reply came from this file. The
        // temporary stream closes at the end of the statement, so the text is on disk before a
        // request reads it.
        std::ofstream(dir.path() / "level_pvp.json") << R"({"firstLevelInfo":{"mode":2,"randomSeed":7}})";
        ASSERT_TRUE(session.accountId);
        const int64_t id = *session.accountId;
        ASSERT_TRUE(accounts->SetRole(id, "zone1", "Liu", 0));
        PlayerStore players(*database);
        auto state = players.Load(id, "zone1");
        ASSERT_TRUE(state);
        // These two names are the owned generals; "wujiang_zz" in the tests is left out on
        // purpose.
        state->generals = {{"wujiang_a", 10, 2, 1, 1, 100}, {"wujiang_b", 10, 2, 0, 1, 200}};
        ASSERT_TRUE(players.Save(id, "zone1", *state));
        RegisterTestBattleHandlers(table, dir.path());
    }
    static List<Text> Names(std::initializer_list<const char*> names)
    {
        auto list = List<Text>::New();
        for (const char* n : names)
            list.Add(Text(n));
        return list;
    }
    static PVPReq Pvp(std::initializer_list<const char*> mine, std::initializer_list<const char*> theirs)
    {
        PVPReq req;
        req.wujiangs = Names(mine);
        req.oppwujiangs = Names(theirs);
        return req;
    }
    static PVEReq Pve(std::initializer_list<const char*> mine, std::initializer_list<const char*> theirs)
    {
        PVEReq req;
        req.wujiangs = Names(mine);
        req.oppwujiangs = Names(theirs);
        req.pveInfo = MakeRef<WuJiangcoefficient>();
        return req;
    }
    ScopedTempDir dir{"test-battle-handlers"};
};
} // namespace

TEST_F(TestBattleHandlersTest, BothTestBattlesAnswerTheLevelAndRefuseAGeneralThePlayerDoesNotOwn)
{
    // The empty second name stands for a free place and must not count as a general the player
    // lacks.
    EXPECT_EQ(Ask<LevelInfo>("TestPVPVBattle", Pvp({"wujiang_a", ""}, {"wujiang_b"})).randomSeed, 7);
    EXPECT_EQ(Ask<LevelInfo>("TestPVEBattle", Pve({"wujiang_b"}, {"wujiang_a"})).randomSeed, 7);
    EXPECT_EQ(Refused("TestPVPVBattle", Pvp({"wujiang_a"}, {"wujiang_zz"})), 923);
    // An unowned general is refused on the player's own side as well as on the other.
    EXPECT_EQ(Refused("TestPVPVBattle", Pvp({"wujiang_zz"}, {})), 923);
    EXPECT_EQ(Refused("TestPVEBattle", Pve({"wujiang_a"}, {"wujiang_zz"})), 923);
}

TEST_F(TestBattleHandlersTest, AMissingOrUnreadableLevelIsAnError)
{
    // Overwriting after registration works because the level is read at each request.
    std::ofstream(dir.path() / "level_pvp.json") << "not json";
    // The generals sent are owned, so the refusal comes from the level; the test asks for some
    // error code and does not fix which.
    EXPECT_NE(Refused("TestPVPVBattle", Pvp({"wujiang_a"}, {})), 0);
    std::filesystem::remove(dir.path() / "level_pvp.json");
    EXPECT_NE(Refused("TestPVEBattle", Pve({"wujiang_a"}, {})), 0);
}
} // namespace zev::devserver
