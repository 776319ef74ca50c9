/*
 * Drives a ChatManager inside a real Engine, in two ways. The list tests hand records or encoded
 * payloads straight to the manager and look at what it keeps. The bridge tests point the settings
 * at a BridgePeer on a loopback port and play the server's part: read a request, answer to its
 * replyAddress, then pump frames until the effect shows. The peer's reads follow the order in
 * which the manager wrote its frames, so one request more, fewer or moved shifts each expectation
 * after it.
 */
#include "chat/net/bridge_peer_testing.h"
#include "chat/net/chat_manager.h"
#include "core/crypto/base64.h"
#include "core/settings.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "protocol/codec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using testing::BridgePeer;
using testing::PumpUntil;

// Fills only the group, the time and the text, which are what eviction and selection are checked
// on here. It writes through content without creating it, so it relies on a new ChatRecord already
// having one.
Ref<ChatRecord> Record(int32_t group, int64_t time, const char* text = "t")
{
    auto r = MakeRef<ChatRecord>();
    r->chatType = group;
    r->content->time = time;
    r->content->content = Text(text);
    return r;
}

// Encodes a message the way the bridge carries it: serialized, then Base64. Read takes the same
// two steps backwards after unwrapping the JSON envelope.
template <class T> std::string Payload(const T& msg)
{
    return Base64Encode(Serialize(msg));
}

// Takes the text at body.msg, undoes the Base64 and parses the rest as T. The caller picks T to
// match the address the envelope was sent to, as nothing in here checks that the two agree.
template <class T> Ref<T> Read(const std::string& envelope)
{
    auto j = nlohmann::json::parse(envelope);
    auto bytes = Base64Decode(j["body"]["msg"].get<std::string>());
    EXPECT_TRUE(bytes);
    auto msg = Parse<T>(*bytes);
    EXPECT_TRUE(msg);
    return *msg;
}

// The engine has to be declared before chat, because members are initialized in declaration order
// and chat is created through it. The destructor reloads the settings so that text installed by
// one test does not leak into the next; its body runs while the engine still exists.
struct ManagerFixture
{
    Engine engine;
    ChatManager* chat = &engine.CreateObject("chatManager").AddComponent<ChatManager>();
    ~ManagerFixture() { Settings::Reload(); }
};

TEST(ChatManagerTest, KeepsRecentMessagesUnderTheEvictionRule)
{
    struct Case
    {
        const char* name;
        int32_t keptGroup;
        int32_t incomingGroup;
        size_t sizeAfter;
        int64_t firstTimeAfter;
    };
    // Each case starts from 121 records with times 0 to 120 and adds one more at time 500. The
    // last two columns are the expected size and the time of the record then at the front.
    const Case cases[] = {
        {"121 public: the oldest public goes", ChatGroup::ChatGroup_Zone, ChatGroup::ChatGroup_Zone, 121, 1},
        {"121 private: the list grows", ChatGroup::ChatGroup_Private, ChatGroup::ChatGroup_Zone, 122, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ManagerFixture f;
        for (int64_t i = 0; i < 121; ++i)
            f.chat->addChatItem(Record(c.keptGroup, i));
        // With 121 public records the list is already over maxChatCount (120), so time 0 goes,
        // time 1 becomes the front and the size stays 121. With 121 private ones there is no
        // public record to give up, so the list grows to 122 and time 0 stays in front.
        f.chat->addChatItem(Record(c.incomingGroup, 500));
        EXPECT_EQ(f.chat->chatItems.size(), c.sizeAfter);
        EXPECT_EQ(f.chat->chatItems.front()->content->time, c.firstTimeAfter);
        EXPECT_EQ(f.chat->chatItems.back()->content->time, 500);
        EXPECT_TRUE(f.chat->hasNewChat);
    }

    // Mixed: the private records at the front stay, the first public one goes.
    ManagerFixture mixed;
    // One private record and 120 public ones (times 1 to 120) make 121. Adding 1000 pushes out
    // time 1 and adding 1001 pushes out time 2, so the private record keeps index 0 and index 1
    // holds time 3.
    mixed.chat->addChatItem(Record(ChatGroup::ChatGroup_Private, 0));
    for (int64_t i = 1; i < 121; ++i)
        mixed.chat->addChatItem(Record(ChatGroup::ChatGroup_AllZone, i));
    mixed.chat->addChatItem(Record(ChatGroup::ChatGroup_Vip, 1000));
    mixed.chat->addChatItem(Record(ChatGroup::ChatGroup_Vip, 1001));
    ASSERT_EQ(mixed.chat->chatItems.size(), 121u);
    EXPECT_EQ(mixed.chat->chatItems[0]->chatType, ChatGroup::ChatGroup_Private);
    EXPECT_EQ(mixed.chat->chatItems[1]->content->time, 3);
}

TEST(ChatManagerTest, PrivateRecordsStopAtTheirBound)
{
    ManagerFixture f;
    // The settings must be in place before enterGame. They replace the default private bound of
    // 500 with 150, and the host is no usable address because this test needs no bridge.
    ASSERT_TRUE(Settings::UseLoadedText(R"({"chatHost":"bad host","chatMaxPrivateRecords":150})", "test"));
    f.chat->enterGame(Text("s1"), Text("0"), Text("p1"), Text("Liu Bei"), 0);
    for (int64_t i = 0; i < 200; ++i)
        f.chat->addChatItem(Record(ChatGroup::ChatGroup_Private, i));
    // Of the times 0 to 199 the oldest 50 are dropped, which leaves 50 to 199.
    ASSERT_EQ(f.chat->chatItems.size(), 150u);
    EXPECT_EQ(f.chat->chatItems.front()->content->time, 50);
    EXPECT_EQ(f.chat->chatItems.back()->content->time, 199);
}

TEST(ChatManagerTest, HugeLinesAreKeptCutAtACharacterBoundarySoTheListStaysSmall)
{
    ManagerFixture f;
    // "\xe5\x90\x8d" is one character of three bytes; the cut falls inside the last one of the bound.
    std::string text = std::string(ChatManager::MaxLineBytes - 1, 'a');
    // The run of letters ends one byte below the bound, at 2047. The first three-byte character
    // would reach 2050, past 2048, so a correct cut goes back to 2047 bytes and keeps letters
    // only.
    while (text.size() < 700'000)
        text += "\xe5\x90\x8d";
    ChatContent line;
    line.content = Text(text);
    line.nickName = Text(std::string(100'000, 'n'));
    line.time = 1;
    const Text payload(Payload(line));
    // Each round adds a private and a public line. The 300 private ones stay below the default
    // bound of 500 and public eviction passes them over, so the front record checked below is the
    // first private line.
    for (int i = 0; i < 300; ++i)
    {
        f.chat->onReceivedMessage(ChatGroup::ChatGroup_Private, payload);
        f.chat->onReceivedMessage(ChatGroup::ChatGroup_Zone, payload);
    }
    std::size_t kept = 0;
    for (const auto& r : f.chat->chatItems)
        kept += r->content->content.str().size() + r->content->nickName.str().size();
    // Uncut, one line has about 800,000 bytes, so the 300 private lines alone would hold some 240
    // MB. The limit is stated per kept record and so does not depend on how many public lines were
    // evicted.
    EXPECT_LE(kept, f.chat->chatItems.size() * (ChatManager::MaxLineBytes + ChatManager::MaxNameBytes));
    const std::string& first = f.chat->chatItems.front()->content->content.str();
    EXPECT_EQ(first, std::string(ChatManager::MaxLineBytes - 1, 'a')); // not half a character
    EXPECT_EQ(f.chat->chatItems.front()->content->nickName.str(), std::string(ChatManager::MaxNameBytes, 'n'));
}

TEST(ChatManagerTest, NewChatInfoIsStrictlyLaterAndSelectionsFollowTheTime)
{
    ManagerFixture f;
    f.chat->addChatItem(Record(ChatGroup::ChatGroup_Zone, 100));
    // This record arrives later but carries an earlier time. The check against 99 below still has
    // to see 100, so a group's latest time must not be lowered by a record that comes out of
    // order.
    f.chat->addChatItem(Record(ChatGroup::ChatGroup_Zone, 50));
    f.chat->addChatItem(Record(ChatGroup::ChatGroup_Legion, 70));
    EXPECT_TRUE(f.chat->hasNewChatInfo(ChatGroup::ChatGroup_Zone, 99));
    EXPECT_FALSE(f.chat->hasNewChatInfo(ChatGroup::ChatGroup_Zone, 100));
    // A group without records has nothing new, even when asked about a time below zero.
    EXPECT_FALSE(f.chat->hasNewChatInfo(ChatGroup::ChatGroup_Vip, -1));
    // The times 100 and 70 lie above 60 and 50 does not, whatever the group.
    EXPECT_EQ(f.chat->checkAllItems(60).size(), 2u);
    ASSERT_EQ(f.chat->checkChatItems(ChatGroup::ChatGroup_Legion, 60).size(), 1u);
    f.chat->clear();
    // Zone had reached 100, so asking about 0 would still give true if clear emptied the list but
    // left the times per group behind.
    EXPECT_FALSE(f.chat->hasNewChatInfo(ChatGroup::ChatGroup_Zone, 0));
    EXPECT_TRUE(f.chat->chatItems.empty());
    EXPECT_FALSE(f.chat->hasNewChat);
    EXPECT_TRUE(f.chat->isFirst);
}

TEST(ChatManagerTest, OnlyAPositiveWholeNumberNamesALegion)
{
    // "12a" shows that the entire text has to be a number, not just its start, and "007" that
    // leading zeros are accepted.
    const std::pair<const char*, bool> cases[] = {
        {"0", false}, {"", false}, {"-5", false}, {"abc", false}, {"12a", false}, {"007", true}, {"12", true},
    };
    for (const auto& [id, legion] : cases)
        EXPECT_EQ(IsLegionId(Text(id)), legion) << id;
    // A null Text is a different input from the empty one in the table and must be refused as
    // well.
    EXPECT_FALSE(IsLegionId(Text()));
}

TEST(ChatManagerTest, ABadPayloadIsDroppedAndAGoodOneIsKeptThenReported)
{
    ManagerFixture f;
    std::vector<int32_t> received, privates;
    f.chat->_onReceivedMessage = [&](const Ref<ChatRecord>& r) { received.push_back(r->chatType); };
    f.chat->_onPrivateReceivedMessage = [&](const Ref<ChatRecord>& r) { privates.push_back(r->chatType); };
    f.chat->onReceivedMessage(ChatGroup::ChatGroup_Zone, Text("%%% not base64"));
    // This payload is valid Base64, so it passes the first decoding step and has to be refused
    // when the message is parsed.
    f.chat->onReceivedMessage(ChatGroup::ChatGroup_Zone, Text(Base64Encode(std::vector<uint8_t>{0x0A, 0x05})));
    EXPECT_TRUE(f.chat->chatItems.empty());
    EXPECT_TRUE(received.empty());
    ChatContent c;
    c.nickName = Text("Zhang Fei");
    c.time = 5;
    f.chat->onReceivedMessage(ChatGroup::ChatGroup_Private, Text(Payload(c)));
    ASSERT_EQ(f.chat->chatItems.size(), 1u);
    EXPECT_EQ(f.chat->chatItems[0]->content->nickName, "Zhang Fei");
    // A private line is reported through both callbacks, the general one and the private one; 4 is
    // the value of ChatGroup_Private.
    EXPECT_EQ(received, std::vector<int32_t>{4});
    EXPECT_EQ(privates, std::vector<int32_t>{4});
}

TEST(ChatManagerTest, ResettingTheLegionKeepsItsMessagesOnlyForTheSameId)
{
    ManagerFixture f;
    ASSERT_TRUE(Settings::UseLoadedText(R"({"chatHost":"bad host"})", "test"));
    f.chat->enterGame(Text("s1"), Text("12"), Text("p1"), Text("Liu Bei"), 0);
    EXPECT_EQ(f.chat->legionKey(), "chatLegion.chat.s1.12");
    f.chat->addChatItem(Record(ChatGroup::ChatGroup_Legion, 1));
    f.chat->addChatItem(Record(ChatGroup::ChatGroup_Zone, 2));
    f.chat->resetLegion(Text("12"));
    // The same id changes nothing. A different one drops the legion records, leaves the other
    // groups alone and moves legionKey to the new id.
    EXPECT_EQ(f.chat->chatItems.size(), 2u);
    f.chat->resetLegion(Text("13"));
    ASSERT_EQ(f.chat->chatItems.size(), 1u);
    EXPECT_EQ(f.chat->chatItems[0]->chatType, ChatGroup::ChatGroup_Zone);
    EXPECT_EQ(f.chat->legionKey(), "chatLegion.chat.s1.13");
}

// The whole start over a loopback bridge: login, backlog, listening, a private send, and a second
// login after clear that carries no old identity.
TEST(ChatManagerTest, StartsLogsInLoadsTheBacklogListensAndForgetsTheIdentityAtClear)
{
    // Declared before the fixture, so it is destroyed after it and the bridge's end of the link
    // outlives the manager.
    BridgePeer peer;
    ManagerFixture f;
    ASSERT_TRUE(Settings::UseLoadedText(
        R"({"chatChannel":"chat","chatHost":"127.0.0.1","chatPort":)" + std::to_string(peer.port()) + "}", "test"));
    std::vector<std::string> events;
    f.chat->_onReceivedMessage = [&](const Ref<ChatRecord>& r)
    { events.push_back("received " + r->content->content.str()); };
    f.chat->_onFinished = [&] { events.push_back("finished " + std::to_string(f.chat->chatItems.size())); };
    f.chat->enterGame(Text("s1"), Text("0"), Text("p1"), Text("Liu Bei"), 3);
    ASSERT_TRUE(peer.Accept());
    VertxBehaviour& bus = *f.chat->eventBus();
    ASSERT_TRUE(PumpUntil(f.engine, bus, [&] { return bus.isConnected(); }));
    // The login goes out from the manager's routine on a frame after the link is up.
    ASSERT_TRUE(PumpUntil(f.engine, bus, [&] { return peer.Readable(); }));

    auto login = peer.ReadNonPing();
    ASSERT_TRUE(login);
    auto loginJson = nlohmann::json::parse(*login);
    EXPECT_EQ(loginJson["address"], "registerChat");
    // The dump lists keys in sorted order, so the comparison does not depend on the order in which
    // the headers were added. No uid appears yet, since the login's answer is what supplies it.
    EXPECT_EQ(loginJson["headers"].dump(), R"({"lan":"zh-hans"})");
    auto req = Read<LoginChatReq>(*login);
    EXPECT_EQ(req->channel, "chat");
    EXPECT_EQ(req->zone, "s1");
    EXPECT_EQ(req->playerId, "p1");
    LoginChatResp resp;
    resp.uid = Text("u-77");
    peer.Deliver(loginJson["replyAddress"], Payload(resp));
    ASSERT_TRUE(PumpUntil(f.engine, bus, [&] { return !f.chat->isFirst; }));

    auto backlogReq = nlohmann::json::parse(*peer.ReadNonPing());
    EXPECT_EQ(backlogReq["address"], "firstChat");
    EXPECT_EQ(backlogReq["headers"].dump(), R"({"lan":"zh-hans","uid":"u-77"})");
    std::vector<std::string> registered;
    // Six registrations and not seven: the legion id "0" names no legion, so no legion address is
    // listened on.
    for (int i = 0; i < 6; ++i)
        registered.push_back(nlohmann::json::parse(*peer.ReadNonPing())["address"]);
    EXPECT_EQ(registered,
              (std::vector<std::string>{"chatZone.chat.s1", "chatAll.chat", "chatVip.chat", "chatPrivate.chat.u-77",
                                        f.chat->systemZoneKey(), f.chat->systemAllKey()}));
    // A search that may only match at position 0 is a prefix test. The system zone key continues
    // after the zone with a part this test leaves open.
    EXPECT_EQ(f.chat->systemZoneKey().rfind("chatSystemZone.chat.s1.", 0), 0u);

    CheckChatContentResp backlog;
    backlog.contents.Add(Record(ChatGroup::ChatGroup_AllZone, 1, "old"));
    backlog.contents.Add(Record(ChatGroup::ChatGroup_Zone, 2, "older"));
    peer.Deliver(backlogReq["replyAddress"], Payload(backlog));
    ChatContent line;
    line.content = Text("hi");
    line.time = 3;
    peer.Deliver("chatZone.chat.s1", Payload(line));
    ASSERT_TRUE(PumpUntil(f.engine, bus, [&] { return events.size() >= 2; }));
    // The two backlog lines are kept without a call to _onReceivedMessage; they show only as the
    // count given at _onFinished. The live line is reported one by one.
    EXPECT_EQ(events, (std::vector<std::string>{"finished 2", "received hi"}));

    // A private line is kept from the bridge's answer only.
    f.chat->chatFriend(ChatType::chatType_msg, Text("s2"), Text("p9"), Text("Cao Cao"), Text("psst"));
    auto priv = peer.ReadNonPing();
    auto privJson = nlohmann::json::parse(*priv);
    EXPECT_EQ(privJson["address"], "chatPrivate");
    auto sent = Read<ChatPrivateReq>(*priv);
    EXPECT_EQ(sent->friendPlayerId, "p9");
    EXPECT_EQ(sent->nickName, "Liu Bei");
    EXPECT_EQ(sent->vipLevel, 3);
    // These frames give a wrongly added local copy the chance to appear. The count must stay at 3:
    // two backlog lines and one live line.
    f.engine.RunFrames(2);
    EXPECT_EQ(f.chat->chatItems.size(), 3u);
    ChatContent echoed;
    echoed.content = Text("psst");
    // The answer is a bare ChatContent without a group, so the private group of the kept record
    // has to come from the request it answers.
    peer.Deliver(privJson["replyAddress"], Payload(echoed));
    ASSERT_TRUE(PumpUntil(f.engine, bus, [&] { return f.chat->chatItems.size() == 4; }));
    EXPECT_EQ(f.chat->chatItems.back()->chatType, ChatGroup::ChatGroup_Private);

    f.chat->clear();
    EXPECT_TRUE(f.chat->uid().IsNull());
    // Six group addresses, then the legion's: "0" is a legion id that is set, though it names none.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(nlohmann::json::parse(*peer.ReadNonPing())["type"], "unregister");
    // There is no second Accept: the new login travels over the connection that clear left open.
    f.chat->enterGame(Text("s1"), Text("0"), Text("p2"), Text("Sun Quan"), 0);
    f.engine.RunFrames(1);
    auto second = nlohmann::json::parse(*peer.ReadNonPing());
    EXPECT_EQ(second["address"], "registerChat");
    // A uid left over from the first player would show up here.
    EXPECT_EQ(second["headers"].dump(), R"({"lan":"zh-hans"})");
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
TEST(ChatManagerTest, AfterAReconnectItLogsInBeforeTheRegistrationsAndFetchesOnlyWhatItMissed)
{
    BridgePeer peer;
    ManagerFixture f;
    ASSERT_TRUE(Settings::UseLoadedText(
        R"({"chatChannel":"chat","chatHost":"127.0.0.1","chatPort":)" + std::to_string(peer.port()) + "}", "test"));
    int finished = 0;
    f.chat->_onFinished = [&] { ++finished; };
    f.chat->enterGame(Text("s1"), Text("0"), Text("p1"), Text("Liu Bei"), 3);
    ASSERT_TRUE(peer.Accept());
    VertxBehaviour& bus = *f.chat->eventBus();
    ASSERT_TRUE(PumpUntil(f.engine, bus, [&] { return peer.Readable(); }));
    // The bridge answers a login with the uid it gives and a backlog with the lines it holds.
    const auto answerLogin = [&](const char* uid)
    {
        auto login = nlohmann::json::parse(*peer.ReadNonPing());
        EXPECT_EQ(login["address"], "registerChat");
        LoginChatResp resp;
        resp.uid = Text(uid);
        peer.Deliver(login["replyAddress"], Payload(resp));
    };
    answerLogin("u-1");
    ASSERT_TRUE(PumpUntil(f.engine, bus, [&] { return !f.chat->isFirst; }));
    auto backlogReq = nlohmann::json::parse(*peer.ReadNonPing());
    ASSERT_EQ(backlogReq["address"], "firstChat");
    // These frames have to be drained here, or the reads after the reconnect would not start at
    // the new login.
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(nlohmann::json::parse(*peer.ReadNonPing())["type"], "register");
    CheckChatContentResp backlog;
    backlog.contents.Add(Record(ChatGroup::ChatGroup_AllZone, 1, "old"));
    peer.Deliver(backlogReq["replyAddress"], Payload(backlog));
    ASSERT_TRUE(PumpUntil(f.engine, bus, [&] { return finished == 1; }));

    const auto before = bus.transport();
    peer.CloseClient();
    // A changed transport is the sign that the bus has begun a new connection; only then can the
    // peer accept it.
    ASSERT_TRUE(PumpUntil(f.engine, bus, [&] { return bus.transport() != before; }));
    ASSERT_TRUE(peer.Accept());
    answerLogin("u-2");
    std::vector<std::string> registered;
    // The registrations are read before the manager has processed the login's answer, so they do
    // not wait for it. The backlog request does, as it carries the new uid.
    for (int i = 0; i < 6; ++i)
        registered.push_back(nlohmann::json::parse(*peer.ReadNonPing())["address"]);
    EXPECT_EQ(registered.front(), "chatZone.chat.s1");
    // The backlog request leaves as the login's answer is read.
    ASSERT_TRUE(PumpUntil(f.engine, bus, [&] { return f.chat->uid() == "u-2"; }));
    auto again = nlohmann::json::parse(*peer.ReadNonPing());
    ASSERT_EQ(again["address"], "firstChat");
    EXPECT_EQ(again["headers"].dump(), R"({"lan":"zh-hans","uid":"u-2"})");
    // The second backlog repeats "old" and adds "missed". Two kept records prove the repeat was
    // skipped, where a plain append would give three, and _onFinished still runs a second time.
    backlog.contents.Add(Record(ChatGroup::ChatGroup_AllZone, 2, "missed"));
    peer.Deliver(again["replyAddress"], Payload(backlog));
    ASSERT_TRUE(PumpUntil(f.engine, bus, [&] { return finished == 2; }));
    ASSERT_EQ(f.chat->chatItems.size(), 2u);
    EXPECT_EQ(f.chat->chatItems.back()->content->content, "missed");
}
} // namespace
} // namespace zev
