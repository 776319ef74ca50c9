/*
 * Drives "DoNewChat" through the handler table for one player and checks both of its effects: the
 * rows in chat_lines and the grants. The test holds the same ChatGrants object as the handler, so
 * it can silence the player and call Take in the bridge's place.
 */
#include "devserver/social/paid_chat_handlers.h"

#include "devserver/server/handler_testing.h"
#include "devserver/social/mail_chat_handlers.h"
#include "devserver/store/account_store.h"
#include "protocol/messages/chat.h"

#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
class PaidChatHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        me = PlayerIdOf(*session.accountId);
        RegisterMailChatHandlers(table, {});
        RegisterPaidChatHandlers(table, grants);
        // The 2 is the stack's count: two zone lines can be paid for, and no other trumpet is
        // owned.
        ASSERT_TRUE(database->Execute("INSERT INTO player_items VALUES (?, 'zone1', 'item_xiaohao_xiaolaba', 3, 2, 0)",
                                      {*session.accountId}));
    }
    ZevChatInfo Say(int32_t chatType, const char* text = "hello")
    {
        ZevDoChatReq req;
        req.chatType = chatType;
        req.content = Text(text);
        return Ask<ZevChatInfo>("DoNewChat", req);
    }
    std::shared_ptr<ChatGrants> grants = std::make_shared<ChatGrants>();
    std::string me;
};
} // namespace

TEST_F(PaidChatHandlersTest, EachZoneLineSpendsATrumpetAndGrantsTheBridgeOneLine)
{
    const ZevChatInfo first = Say(1);
    EXPECT_TRUE(first.success);
    EXPECT_EQ(first.num_xiaolaba, 1);
    EXPECT_TRUE(Say(1).success);
    // The third line meets an empty stack: an ordinary reply without success, which adds neither a
    // grant nor a row to the two checked below.
    const ZevChatInfo broke = Say(1);
    EXPECT_FALSE(broke.success);
    EXPECT_EQ(broke.num_xiaolaba, 0);
    EXPECT_FALSE(Say(2).success); // no big trumpet
    EXPECT_TRUE(grants->Take("zone1", me, 1));
    EXPECT_TRUE(grants->Take("zone1", me, 1));
    EXPECT_FALSE(grants->Take("zone1", me, 1)); // one use each
    EXPECT_FALSE(grants->Take("zone1", me, 2));
    auto lines = database->Query("SELECT content FROM chat_lines WHERE zone = 'zone1'");
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 2u);
}

TEST_F(PaidChatHandlersTest, APaidLineIsStampedWithTheServersClock)
{
    now = 1'700'000'000'123;
    EXPECT_EQ(Say(1).serverTime, now);
    auto lines = database->Query("SELECT time FROM chat_lines WHERE zone = 'zone1'");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 1u);
    // The 13 digits of `now` are padded to 15.
    EXPECT_EQ(SqlText((*lines)[0][0]), "001700000000123");
}

TEST_F(PaidChatHandlersTest, ASilencedPlayerSpendsNothingAndOtherChannelsAreRefused)
{
    grants->Silence("zone1", me, 5);
    const ZevChatInfo silenced = Say(1);
    EXPECT_FALSE(silenced.success);
    EXPECT_TRUE(silenced.silenced);
    EXPECT_EQ(silenced.silenceHour, 5);
    EXPECT_EQ(silenced.num_xiaolaba, 2);
    // The silenced answer returns before the grant is made.
    EXPECT_FALSE(grants->Take("zone1", me, 1));
    grants->Silence("zone1", me, 0);
    EXPECT_TRUE(Say(1).success);
    // TrumpetOf knows no item for these groups, so they are refused as bad requests, unlike
    // silence or a missing trumpet, which are answered normally.
    for (int32_t channel : {0, 3, 4, 6, 7})
    {
        ZevDoChatReq req;
        req.chatType = channel;
        req.content = Text("x");
        EXPECT_NE(Refused("DoNewChat", req), 0) << channel;
    }
}
} // namespace zev::devserver
