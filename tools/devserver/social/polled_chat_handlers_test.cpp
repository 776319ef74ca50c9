/*
 * Plays two players of one zone against the polled chat handlers by switching the session's
 * account between requests. It checks who sees which private lines and when, what a line costs,
 * and that unpaid or malformed lines leave no rows. Channel lines are followed from one player's
 * "doChat" to the other's poll.
 */
#include "devserver/social/polled_chat_handlers.h"

#include "devserver/server/handler_testing.h"
#include "devserver/social/mail_chat_handlers.h"
#include "devserver/store/account_store.h"
#include "protocol/messages/chat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
class PolledChatHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open();
        other = LogIn("sunquan");
        otherId = PlayerIdOf(other);
        // Logs in last, so the tests begin speaking as this player until As switches the account.
        me = LogIn("liubei");
        meId = PlayerIdOf(me);
        RegisterMailChatHandlers(table, {});
        RegisterPolledChatHandlers(table, {});
        Trumpets(me, 2);
        Trumpets(other, 5);
    }
    // Sets the count outright, replacing any earlier row, so a test can call it again to change
    // the stock. A failed ASSERT leaves only this helper, not the calling test.
    void Trumpets(int64_t account, int32_t count)
    {
        ASSERT_TRUE(database->Execute(
            "INSERT OR REPLACE INTO player_items VALUES (?, 'zone1', 'item_xiaohao_xiaolaba', 3, ?, 0)",
            {account, int64_t{count}}));
    }
    void As(int64_t account) { session.accountId = account; }

    ZevChatInfo Say(const std::string& to, const char* text)
    {
        ZevSingleChatReq req;
        req.time = 1;
        req.friendId = Text(to);
        req.content = Text(text);
        return Ask<ZevChatInfo>("DoSingleChat", req);
    }
    ZevChatInfo Poll(const std::string& with, int32_t time)
    {
        ZevSysSingleChatReq req;
        req.time = time;
        req.friendId = Text(with);
        return Ask<ZevChatInfo>("SysSingleChat", req);
    }
    // Writes each line as sender:text, with a star when it is the reader's own, so one comparison
    // covers sender, text, order and isMy.
    static std::vector<std::string> Texts(const ZevChatInfo& info)
    {
        std::vector<std::string> texts;
        for (const auto& line : info.detailList)
            texts.push_back(line->senderId.str() + ":" + line->context.str() + (line->isMy ? "*" : ""));
        return texts;
    }

    int64_t me = 0, other = 0;
    std::string meId, otherId;
};
} // namespace

TEST_F(PolledChatHandlersTest, PrivateLinesCostATrumpetAndEachPollBringsOnlyWhatThePlayerHasNotHad)
{
    const ZevChatInfo first = Say(otherId, "hello");
    EXPECT_TRUE(first.success);
    EXPECT_EQ(first.num_xiaolaba, 1);
    EXPECT_EQ(Texts(first), std::vector<std::string>{meId + ":hello*"});

    // The full read moves this player's mark past "hello". The next poll is therefore empty, and
    // the reply to "hi back" holds that line alone.
    As(other);
    EXPECT_EQ(Texts(Poll(meId, -1)), std::vector<std::string>{meId + ":hello"});
    EXPECT_TRUE(Poll(meId, 1).detailList.IsNullOrEmpty());
    EXPECT_EQ(Texts(Say(meId, "hi back")), std::vector<std::string>{otherId + ":hi back*"});

    As(me);
    // The reply to the first Say already gave this player "hello", so only the answer is new.
    EXPECT_EQ(Texts(Poll(otherId, 1)), std::vector<std::string>{otherId + ":hi back"});
    EXPECT_EQ(Texts(Poll(otherId, -1)), (std::vector<std::string>{meId + ":hello*", otherId + ":hi back"}))
        << "-1 asks for the whole conversation";
    // An unknown name gives an empty list, not an error.
    EXPECT_TRUE(Poll("someone else", -1).detailList.IsNullOrEmpty());
}

TEST_F(PolledChatHandlersTest, APrivateLineIsStampedWithTheServersClock)
{
    // Set before the line is said, since the stamp comes from the request's time; its 13 digits
    // are stored padded to 15.
    now = 1'700'000'000'123;
    ASSERT_TRUE(Say(otherId, "hello").success);
    auto lines = database->Query("SELECT time FROM private_chat_lines WHERE zone = 'zone1'");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(SqlText((*lines)[0][0]), "001700000000123");
}

TEST_F(PolledChatHandlersTest, WithoutATrumpetNothingIsKeptAndBadLinesAreRefused)
{
    // The row stays with a count of 0, which has to act like having no stack at all, for private
    // and channel lines alike.
    Trumpets(me, 0);
    const ZevChatInfo broke = Say(otherId, "hello");
    EXPECT_FALSE(broke.success);
    EXPECT_EQ(broke.num_xiaolaba, 0);
    ZevDoChatReq line;
    line.chatType = 1;
    line.content = Text("to all");
    const ZevChatInfo channel = Ask<ZevChatInfo>("doChat", line);
    EXPECT_FALSE(channel.success);
    auto kept = database->Query("SELECT COUNT(*) FROM private_chat_lines");
    ASSERT_TRUE(kept);
    EXPECT_EQ(SqlInt((*kept)[0][0]), 0);
    auto lines = database->Query("SELECT COUNT(*) FROM chat_lines");
    ASSERT_TRUE(lines);
    EXPECT_EQ(SqlInt((*lines)[0][0]), 0);

    // With a trumpet in stock again, the price cannot be what stops these two lines: one names its
    // own sender, the other has no content.
    Trumpets(me, 1);
    ZevSingleChatReq toSelf;
    toSelf.friendId = Text(meId);
    toSelf.content = Text("me");
    EXPECT_NE(Refused("DoSingleChat", toSelf), 0);
    ZevSingleChatReq empty;
    empty.friendId = Text(otherId);
    EXPECT_NE(Refused("DoSingleChat", empty), 0);
}

TEST_F(PolledChatHandlersTest, AChannelLineSpendsATrumpetAndNamesItsSender)
{
    ZevDoChatReq line;
    line.chatType = 1;
    line.time = Text("-1");
    line.content = Text("to all");
    const ZevChatInfo said = Ask<ZevChatInfo>("doChat", line);
    EXPECT_TRUE(said.success);
    // One of the 2 trumpets is gone; the count is put into the reply after the plain handler has
    // kept the line.
    EXPECT_EQ(said.num_xiaolaba, 1);
    ASSERT_EQ(said.detailList.Count(), 1u);
    EXPECT_EQ(said.detailList[0]->senderId.str(), meId);
    EXPECT_TRUE(said.detailList[0]->isMy);

    // The other player finds the line through "syncChatInfo", which shows that it was really kept.
    // The sender is the same, but isMy is now false because it depends on the reader.
    As(other);
    ZevSysChatReq poll;
    poll.chatType = 1;
    poll.time = Text("-1");
    const ZevChatInfo seen = Ask<ZevChatInfo>("syncChatInfo", poll);
    ASSERT_EQ(seen.detailList.Count(), 1u);
    EXPECT_EQ(seen.detailList[0]->senderId.str(), meId);
    EXPECT_FALSE(seen.detailList[0]->isMy);
}
} // namespace zev::devserver
