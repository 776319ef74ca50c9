// The IM glue's bookkeeping: the wildcard mapping, the partner histories' cap and the sender record's bytes.

#include "chat/windows/im_sdk_glue.h"

#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "protocol/messages/player_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Runs the glue beside a facade that is set up as player me in zone s1, so code that needs the
// player's own identity finds one. Log lines are collected in logs.
class IMGlueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        facade = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        testing::FoldPlayerReply(*facade,
                                 [&](ZevPlayerInfo& player)
                                 {
                                     player.playerId = Text("me");
                                     player.nickName = Text("Liu");
                                 });
        facade->SetZone(Text("s1"), facade->ZevServerName());
        glue = &engine.CreateObject("im").AddComponent<GenIMSDKHelper>();
        // The sink captures this, so it has to come off again before the fixture dies; TearDown
        // does that with the id kept here.
        sink = AddLogSink([this](LogType, std::string_view line) { logs.emplace_back(line); });
    }
    void TearDown() override { RemoveLogSink(sink); }

    // Passes the sender through ToJson and back through TransMessage, so the tests file messages
    // by a sender parsed from JSON instead of one set by hand.
    static IMMessage From(const char* sender, const char* text)
    {
        AttachInfo info;
        info.playerId = Text(sender);
        return GenIMSDKHelper::TransMessage(Text(text), Text(""), Text(info.ToJson()), IMMessageType::type_text, 0, 0,
                                            ZevNewChatType::PrivateChat, Text(""));
    }

    Engine engine;
    // Plain pointers to components that live on the engine's objects; they are good only as long
    // as engine is.
    ZevHttpWrapper* facade = nullptr;
    GenIMSDKHelper* glue = nullptr;
    int sink = 0;
    std::vector<std::string> logs;
};

TEST_F(IMGlueTest, WildcardsMapBothWaysAndTheRestIsLogged)
{
    struct Case
    {
        const char* wildcard;
        ZevNewChatType type;
    };
    for (const Case& c : {Case{"army_", ZevNewChatType::Legion}, Case{"0x001", ZevNewChatType::World},
                          Case{"0x002", ZevNewChatType::NativeServer}, Case{"0x003", ZevNewChatType::Vip}})
    {
        EXPECT_EQ(glue->GetChatTypeByWildcard(Text(c.wildcard)), c.type) << c.wildcard;
        EXPECT_EQ(glue->GetWildcardByChatType(c.type).str(), c.wildcard);
    }
    // Clears lines logged by the setup or the loop, so that the count below covers just the failed
    // lookup.
    logs.clear();
    EXPECT_EQ(glue->GetChatTypeByWildcard(Text("army_12")), ZevNewChatType::PrivateChat);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("the left wildcard = army_12"), std::string::npos) << logs[0];
    EXPECT_TRUE(glue->GetWildcardByChatType(ZevNewChatType::System).IsNullOrEmpty());
}

TEST_F(IMGlueTest, APartnerHistoryKeepsThirtyAndTheChannelHistoryEverything)
{
    // One line more than the cap: 0 is pushed out, which leaves 1 at the front and 30 at the back.
    for (int i = 0; i < 31; ++i)
        glue->AddFriendMsg(From("pal", std::to_string(i).c_str()));
    const std::vector<IMMessage>& history = glue->GetFriendHistoryMsgList(Text("pal"));
    ASSERT_EQ(history.size(), GenIMSDKHelper::MaxFriendMessages);
    EXPECT_EQ(history.front().msg.str(), "1");
    EXPECT_EQ(history.back().msg.str(), "30");
    // Partner lines also enter the shared history, which has no cap.
    EXPECT_EQ(glue->GetChatHistoryMsgList().size(), 31u);

    // The player's own private line is filed under the partner.
    glue->SendPrivateChatMsg(Text("pal2"), IMMessageType::type_text, Text("yo"), Text("Pal"), Text("s1"));
    EXPECT_EQ(glue->GetFriendHistoryMsgList(Text("pal2")).size(), 1u);
    // The sender of that line is me, so filing by sender would have put it here.
    EXPECT_TRUE(glue->GetFriendHistoryMsgList(Text("me")).empty());
}

TEST_F(IMGlueTest, TheSenderRecordIsSixKeysInOrderWithNulls)
{
    AttachInfo info;
    info.playerId = Text("p1");
    info.vipLevel = 3;
    info.sendTime = Text("99");
    EXPECT_EQ(info.ToJson(),
              R"({"playerId":"p1","nickname":null,"headTexture":null,"vipLevel":3,"sendTime":"99","serverId":null})");
    // For voice the two texts swap places: T, given as the message, ends in url, and A, given as
    // the attachment, ends in msg. The record in the third argument is parsed back, and its null
    // serverId stays null.
    const IMMessage voice = GenIMSDKHelper::TransMessage(Text("T"), Text("A"), Text(info.ToJson()),
                                                         IMMessageType::type_voiceDuration, 5, 0,
                                                         ZevNewChatType::World, Text(""));
    EXPECT_EQ(voice.msg.str(), "A");
    EXPECT_EQ(voice.url.str(), "T");
    EXPECT_EQ(voice.info.vipLevel, 3);
    EXPECT_TRUE(voice.info.serverId.IsNull());
}
} // namespace
} // namespace zev::testing
