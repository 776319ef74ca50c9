#include "devserver/social/friend_handlers.h"

#include "devserver/server/handler_testing.h"
#include "devserver/social/mail_chat_handlers.h"
#include "devserver/store/account_store.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"
#include "protocol/messages/zone.h"
#include "testing/scoped_temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zev::devserver
{
namespace
{
class FriendHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open();
        std::ofstream(dir.path() / "level_pvp.json") << R"({"firstLevelInfo":{"mode":2,"randomSeed":7}})";
        rival = Role("caocao", "Cao", {{"wujiang_a", 10, 2, 1, 1, 100}, {"wujiang_b", 10, 2, 0, 1, 200}});
        me = Role("liubei", "Liu", {});
        RegisterMailChatHandlers(table, {});
        RegisterFriendHandlers(table, dir.path());
    }

    int64_t Role(const char* account, const char* nick, std::vector<GeneralRecord> generals)
    {
        const int64_t id = LogIn(account);
        EXPECT_TRUE(accounts->SetRole(id, "zone1", nick, 0));
        PlayerStore players(*database);
        auto state = players.Load(id, "zone1");
        EXPECT_TRUE(state);
        state->nickName = nick;
        state->generals = std::move(generals);
        EXPECT_TRUE(players.Save(id, "zone1", *state));
        return id;
    }

    static ZevSingleReq Of(const std::string& playerId)
    {
        ZevSingleReq req;
        req.playerId = Text(playerId);
        return req;
    }

    ScopedTempDir dir{"friend-handlers"};
    int64_t rival = 0, me = 0;
};
} // namespace

TEST_F(FriendHandlersTest, ChatInitInfoCarriesTheProfileTheBlockListAndTheVipLimit)
{
    ZevBlockPlayerReq block;
    block.playerId = Text(PlayerIdOf(rival));
    block.serverId = Text("zone1");
    Ask<ZevBlockPlayerResp>("BlockPlayer", block);
    const auto info = Ask<ZevChatInitInfo>("chatInitInfo", ServerAccept{});
    ASSERT_TRUE(info.playerInfo);
    EXPECT_EQ(info.playerInfo->playerID.str(), PlayerIdOf(me));
    EXPECT_EQ(info.playerInfo->playerName.str(), "Liu");
    EXPECT_FALSE(info.isInLegion);
    ASSERT_EQ(info.blockPlayers.Count(), 1u);
    EXPECT_EQ(info.blockPlayers[0]->playerID.str(), PlayerIdOf(rival));
    EXPECT_GT(info.limitVipLevel, 0);
}

TEST_F(FriendHandlersTest, FriendDetailAnswersAStoredPlayerWithHisGenerals)
{
    const auto profile = Ask<ZevPlayerBaseInfo>("FriendDetail", Of(PlayerIdOf(rival)));
    EXPECT_EQ(profile.playerName.str(), "Cao");
    ASSERT_EQ(profile.wuJiangs.Count(), 2u);
    EXPECT_EQ(profile.wuJiangs[1]->wuJiangName.str(), "wujiang_b");
    EXPECT_EQ(profile.fight, 300);
    for (const char* unknown : {"", "abc", "100000", "999999", "-5"})
        EXPECT_EQ(Refused("FriendDetail", Of(unknown)), 923) << unknown;
}

TEST_F(FriendHandlersTest, SingleApplyStoresOneRowPerTarget)
{
    EXPECT_EQ(Ask<ZevSingleApplyResp>("SingleApply", Of(PlayerIdOf(rival))).status, 0);
    EXPECT_EQ(Ask<ZevSingleApplyResp>("SingleApply", Of(PlayerIdOf(rival))).status, 0);
    EXPECT_EQ(Ask<ZevSingleApplyResp>("SingleApply", Of("424242")).status, 1);
    EXPECT_EQ(Ask<ZevSingleApplyResp>("SingleApply", Of(PlayerIdOf(me))).status, 2);
    auto rows = database->Query("SELECT from_player, to_player FROM friend_applications");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(SqlText((*rows)[0][1]), PlayerIdOf(rival));
}

TEST_F(FriendHandlersTest, FriendBattleAnswersTheDuelLevelFor923UnknownOpponents)
{
    const auto level = Ask<LevelInfo>("FriendBattle", Of(PlayerIdOf(rival)));
    EXPECT_EQ(level.randomSeed, 7);
    EXPECT_EQ(Refused("FriendBattle", Of("777777")), 923);
    EXPECT_EQ(Refused("FriendBattle", Of(PlayerIdOf(me))), 923);
}
} // namespace zev::devserver
