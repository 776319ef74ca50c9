/*
 * Drives the friend and chat overlay handlers by message name, against a database and a duel level
 * file that the fixture prepares. Two stored players of "zone1" stand against each other: the
 * player "liubei" and the rival "caocao". A request is answered for the account logged in last, so
 * the tests switch sides with LogIn, and the helpers that log in leave their account active. Tests
 * then check the answers from both sides, and in places the stored rows, since friendships,
 * applications and power gifts concern two accounts at once.
 */
#include "devserver/social/friend_handlers.h"

#include "devserver/server/handler_testing.h"
#include "devserver/social/mail_chat_handlers.h"
#include "devserver/store/account_store.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/battle_units.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"
#include "protocol/messages/zone.h"
#include "testing/scoped_temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
class FriendHandlersTest : public HandlerFixture
{
protected:
    // The rival's role is made before the player's because Role logs its account in: each test
    // therefore starts as "liubei". The mail and chat handlers are registered too, as
    // "BlockPlayer" is needed to fill the block list.
    void SetUp() override
    {
        Open();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the handlers are given the folder.
        std::ofstream(dir.path() / "level_pvp.json")
            << R"({"firstLevelInfo":{"mode":2,"randomSeed":7,)"
               R"("playerWarrior":[{"warriorName":"wujiang_x"}],)"
               R"("enemyWarrior":[{"warriorName":"wujiang_a"},{"warriorName":"wujiang_y"}],)"
               R"("enemyFlockData":[{"warriorId":[-3,0,1]}]}})";
        rival = Role("caocao", "Cao", {{"wujiang_a", 10, 2, 1, 1, 100}, {"wujiang_b", 10, 2, 0, 1, 200}});
        me = Role("liubei", "Liu", {});
        RegisterMailChatHandlers(table, {});
        now = 1000;
        RegisterFriendHandlers(table, dir.path());
    }

    // Logs the account in, gives it a role in "zone1", then writes nickname and generals straight
    // into the player store, without going through a handler. The account stays logged in, so a
    // test that calls this must log back in as whoever asks next.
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

    // Serves each message that names one player; "SearchFriend" reads the same field as a nickname
    // or an id.
    static ZevSingleReq Of(const std::string& playerId)
    {
        ZevSingleReq req;
        req.playerId = Text(playerId);
        return req;
    }

    /// Makes the two roles friends: the rival applies, the player accepts.
    void BeFriends()
    {
        // The application has to come from one account and the answer from the other, so this
        // switches twice and ends as "liubei". A failed ASSERT leaves only this helper; the
        // calling test goes on.
        LogIn("caocao");
        ASSERT_EQ(Ask<ZevSingleApplyResp>("SingleApply", Of(PlayerIdOf(me))).status, 0);
        LogIn("liubei");
        Ask<ZevSingleAgreeResp>("SingleAgree", Of(PlayerIdOf(rival)));
    }

    // Asks as the named account and leaves it logged in; a request for the other side needs a new
    // LogIn afterwards.
    std::vector<std::string> FriendIdsOf(const char* account)
    {
        LogIn(account);
        std::vector<std::string> ids;
        for (const auto& f : Ask<ZevInitFriendResp>("CheckFriends", ServerAccept{}).friends)
            ids.push_back(f->playerId.str());
        return ids;
    }

    // On a wrong count the failure is recorded and an empty record returned, so callers can read
    // its fields without a null check. Switches the login like FriendIdsOf.
    Ref<ZevFriendRecord> OnlyFriendOf(const char* account)
    {
        LogIn(account);
        const auto list = Ask<ZevInitFriendResp>("CheckFriends", ServerAccept{});
        EXPECT_EQ(list.friends.Count(), 1u);
        return list.friends.Count() == 1 ? list.friends[0] : MakeRef<ZevFriendRecord>();
    }

    ScopedTempDir dir{"friend-handlers"};
    // Account ids as LogIn returns them; the messages carry player ids, which PlayerIdOf derives
    // from these.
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
    // The sum of the last numbers of the rival's two generals in SetUp, 100 + 200.
    EXPECT_EQ(profile.fight, 300);
    // Empty, non-numeric, negative and merely unassigned ids all get the same refusal, not an
    // empty profile.
    for (const char* unknown : {"", "abc", "100000", "999999", "-5"})
        EXPECT_EQ(Refused("FriendDetail", Of(unknown)), 923) << unknown;
}

TEST_F(FriendHandlersTest, SingleApplyStoresOneRowPerTarget)
{
    EXPECT_EQ(Ask<ZevSingleApplyResp>("SingleApply", Of(PlayerIdOf(rival))).status, 0);
    // A repeated application answers 0 like the first, though it adds no row.
    EXPECT_EQ(Ask<ZevSingleApplyResp>("SingleApply", Of(PlayerIdOf(rival))).status, 0);
    EXPECT_EQ(Ask<ZevSingleApplyResp>("SingleApply", Of("424242")).status, 1);
    EXPECT_EQ(Ask<ZevSingleApplyResp>("SingleApply", Of(PlayerIdOf(me))).status, 2);
    // Reads the whole table, so the single row also proves that the unknown target and the
    // application to oneself stored nothing.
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
    // Oneself is refused with the same code as an unknown opponent.
    EXPECT_EQ(Refused("FriendBattle", Of(PlayerIdOf(me))), 923);
}

TEST_F(FriendHandlersTest, FriendBattleFieldsEachSidesTeamFromTheDuelLevelsWarriors)
{
    const auto names = [](const List<Ref<WarriorData>>& side)
    {
        std::vector<std::string> out;
        for (const auto& w : side)
            out.push_back(w->warriorName.str());
        return out;
    };
    using Names = std::vector<std::string>;
    // The rival's wujiang_a has a warrior, wujiang_b none; the player, without generals, keeps the level's side.
    auto level = Ask<LevelInfo>("FriendBattle", Of(PlayerIdOf(rival)));
    EXPECT_EQ(names(level.playerWarrior), Names{"wujiang_x"});
    EXPECT_EQ(names(level.enemyWarrior), Names{"wujiang_a"});
    ASSERT_EQ(level.enemyFlockData.Count(), 1u);
    // The flock lists -3, 0 and 1. Position 1 was wujiang_y, which the rival does not own, so that
    // entry goes and two remain.
    EXPECT_EQ(level.enemyFlockData[0]->warriorId.Count(), 2u) << "the second warrior's place goes with it";
    // A player with the same general fights with it too, on his own side.
    PlayerStore players(*database);
    auto state = players.Load(me, "zone1");
    ASSERT_TRUE(state);
    // Both names stand only on the level's enemy side, so a side may field warriors listed for the
    // other. wujiang_y was left out of the first answer and must be found again here: fitting one
    // answer may not change the level for the next.
    state->generals = {{"wujiang_y", 10, 2, 0, 1, 100}, {"wujiang_a", 10, 2, 0, 1, 100}};
    ASSERT_TRUE(players.Save(me, "zone1", *state));
    level = Ask<LevelInfo>("FriendBattle", Of(PlayerIdOf(rival)));
    // The order is that of the generals, not of the level file. The extra parentheses keep the
    // macro from splitting the braces at the comma.
    EXPECT_EQ(names(level.playerWarrior), (Names{"wujiang_y", "wujiang_a"}));
    EXPECT_EQ(names(level.enemyWarrior), Names{"wujiang_a"});
}

TEST_F(FriendHandlersTest, AnAcceptedApplicationMakesBothAccountsFriendsAndLeavesTheList)
{
    LogIn("caocao");
    Ask<ZevSingleApplyResp>("SingleApply", Of(PlayerIdOf(me)));
    LogIn("liubei");
    EXPECT_TRUE(Ask<ZevInitFriendResp>("CheckFriends", ServerAccept{}).hasApply);
    const auto applies = Ask<ZevInitApplyResp>("CheckApplies", ServerAccept{});
    ASSERT_EQ(applies.applies.Count(), 1u);
    EXPECT_EQ(applies.applies[0]->nickName.str(), "Cao");
    const auto agreed = Ask<ZevSingleAgreeResp>("SingleAgree", Of(PlayerIdOf(rival)));
    ASSERT_TRUE(agreed.friend_);
    EXPECT_EQ(agreed.friend_->playerId.str(), PlayerIdOf(rival));
    // Accepting removes the application, so it can't be answered twice.
    EXPECT_TRUE(Ask<ZevInitApplyResp>("CheckApplies", ServerAccept{}).applies.IsNullOrEmpty());
    const auto mine = Ask<ZevInitFriendResp>("CheckFriends", ServerAccept{});
    EXPECT_FALSE(mine.hasApply);
    EXPECT_GT(mine.maxCount, 0);
    ASSERT_TRUE(mine.myInfo);
    EXPECT_EQ(mine.myInfo->playerID.str(), PlayerIdOf(me));
    EXPECT_EQ(FriendIdsOf("liubei"), std::vector<std::string>{PlayerIdOf(rival)});
    EXPECT_EQ(FriendIdsOf("caocao"), std::vector<std::string>{PlayerIdOf(me)});

    // Deleting ends it on both sides.
    LogIn("liubei");
    ZevDeleteFriendReq drop;
    drop.ids.Add(Text(PlayerIdOf(rival)));
    Ask<ServerAccept>("DeleteFriend", drop);
    // Only "liubei" sent the deletion; the other account's list is asked to show that its side
    // went too.
    EXPECT_TRUE(FriendIdsOf("caocao").empty());
    EXPECT_TRUE(FriendIdsOf("liubei").empty());
}

TEST_F(FriendHandlersTest, PowerIsGivenOnceADayAndCollectedOnce)
{
    BeFriends();
    LogIn("liubei");
    // The count is the power given, not the number of friends: one friend yields 2.
    EXPECT_EQ(Ask<ZevRewardResp>("SingleReward", Of(PlayerIdOf(rival))).count, 2);
    EXPECT_EQ(Ask<ZevRewardResp>("RewardAll", ServerAccept{}).count, 0); // already given today
    EXPECT_FALSE(OnlyFriendOf("liubei")->canReward);
    // Gifts run separately in each direction. The receiver sees one waiting and may still give his
    // own today.
    const Ref<ZevFriendRecord> giver = OnlyFriendOf("caocao");
    EXPECT_TRUE(giver->hasPower);
    EXPECT_TRUE(giver->canReward);

    // Read before collecting, since giving alone must not raise the receiver's power. OnlyFriendOf
    // left "caocao" logged in, so he is the one who collects.
    const int32_t before = PlayerStore(*database).Load(rival, "zone1")->power;
    const auto gained = Ask<ZevGainResp>("SingleGain", Of(PlayerIdOf(me)));
    EXPECT_EQ(gained.count, 2);
    ASSERT_TRUE(gained.playerInfo);
    EXPECT_EQ(gained.playerInfo->power, before + 2);
    EXPECT_EQ(PlayerStore(*database).Load(rival, "zone1")->power, before + 2);
    const auto again = Ask<ZevGainResp>("GainAll", ServerAccept{});
    EXPECT_EQ(again.count, 0);
    // The profile comes only with an actual gain; with nothing waiting it is null.
    EXPECT_FALSE(again.playerInfo);
    EXPECT_FALSE(OnlyFriendOf("caocao")->hasPower);

    // The clock counts milliseconds. A full 24 hours moves 1000 to 86401000, into the next day,
    // which lets the same giver give again.
    now += 24LL * 60 * 60 * 1000;
    EXPECT_TRUE(OnlyFriendOf("liubei")->canReward);
    EXPECT_EQ(Ask<ZevRewardResp>("RewardAll", ServerAccept{}).count, 2);
}

TEST_F(FriendHandlersTest, SearchFindsANicknameOrAnIdAndAnswersStatusesOtherwise)
{
    struct Case
    {
        const char* text;
        int32_t status;
        const char* found;
    };
    // Kept in a named string because a case holds only the pointer from c_str().
    const std::string rivalId = PlayerIdOf(rival);
    for (const Case& c : {Case{"Cao", 0, "Cao"}, Case{rivalId.c_str(), 0, "Cao"}, Case{"Nobody", 3, nullptr},
                          Case{"Liu", 2, nullptr}, Case{"", 3, nullptr}})
    {
        SCOPED_TRACE(c.text);
        const auto result = Ask<ZevSearchResult>("SearchFriend", Of(c.text));
        EXPECT_EQ(result.status, c.status);
        // A missing record reads as an empty name, so the cases without a match also check that no
        // record came.
        EXPECT_EQ(result.record ? result.record->nickName.str() : std::string(), c.found ? c.found : "");
    }
}

TEST_F(FriendHandlersTest, RefreshLeavesOutOneselfFriendsAndPlayersAlreadyAsked)
{
    const int64_t third = Role("sunquan", "Sun", {});
    LogIn("liubei");
    auto names = [this]
    {
        std::vector<std::string> out;
        for (const auto& p : Ask<ZevRefreshFriendResp>("RefreshFriend", ServerAccept{}).players)
            out.push_back(p->nickName.str());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Cao", "Sun"}));
    ZevMultApply apply;
    apply.targetIds.Add(Text(PlayerIdOf(third)));
    apply.targetIds.Add(Text(PlayerIdOf(me)));
    apply.targetIds.Add(Text("nobody"));
    // Of three targets only "Sun" counts: oneself and the unknown id are skipped without failing
    // the request.
    EXPECT_EQ(Ask<ZevMultApplyResp>("MultApply", apply).count, 1);
    EXPECT_EQ(names(), std::vector<std::string>{"Cao"});
    BeFriends();
    LogIn("liubei");
    // "Cao" is now a friend and "Sun" still has an unanswered application, so nobody is left to
    // propose.
    EXPECT_TRUE(names().empty());
}

TEST_F(FriendHandlersTest, RefuseOnceDropsTheNamedApplicationOrAllOfThem)
{
    Role("sunquan", "Sun", {});
    for (const char* from : {"caocao", "sunquan"})
    {
        LogIn(from);
        Ask<ZevSingleApplyResp>("SingleApply", Of(PlayerIdOf(me)));
    }
    LogIn("liubei");
    Ask<ServerAccept>("RefuseOnce", Of(PlayerIdOf(rival)));
    auto left = Ask<ZevInitApplyResp>("CheckApplies", ServerAccept{});
    ASSERT_EQ(left.applies.Count(), 1u);
    EXPECT_EQ(left.applies[0]->nickName.str(), "Sun");
    // An empty message names no applicant and so drops all that remain.
    Ask<ServerAccept>("RefuseOnce", ServerAccept{});
    EXPECT_TRUE(Ask<ZevInitApplyResp>("CheckApplies", ServerAccept{}).applies.IsNullOrEmpty());
    EXPECT_TRUE(FriendIdsOf("liubei").empty());

    // Accepting all makes friends of every applicant.
    for (const char* from : {"caocao", "sunquan"})
    {
        LogIn(from);
        // A refusal does not bar the same players from applying again.
        Ask<ZevSingleApplyResp>("SingleApply", Of(PlayerIdOf(me)));
    }
    LogIn("liubei");
    EXPECT_EQ(Ask<ZevAllAgreeResp>("AgreeAll", ServerAccept{}).friends.Count(), 2u);
    EXPECT_EQ(FriendIdsOf("liubei").size(), 2u);
}

TEST_F(FriendHandlersTest, IdListsPastTheCapAreRefusedAndChangeNothing)
{
    BeFriends();
    LogIn("liubei");
    ZevDeleteFriendReq drop;
    ZevMultApply apply;
    // One id repeated 101 times: the length of the list counts, not the number of different
    // players.
    for (int i = 0; i < 101; ++i)
    {
        drop.ids.Add(Text(PlayerIdOf(rival)));
        apply.targetIds.Add(Text(PlayerIdOf(rival)));
    }
    EXPECT_NE(Refused("DeleteFriend", drop), 0);
    EXPECT_NE(Refused("MultApply", apply), 0);
    // The friend named in the refused deletion is still there, so the length is checked before any
    // entry is acted on.
    EXPECT_EQ(FriendIdsOf("liubei"), std::vector<std::string>{PlayerIdOf(rival)});
}
} // namespace zev::devserver
