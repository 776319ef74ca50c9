// The chat end to end: the client's chat manager and a bare bridge client for a second logged-in
// account, both against the development server's chat bridge.
#include "chat/net/bridge_peer_testing.h"
#include "chat/net/chat_manager.h"
#include "core/crypto/base64.h"
#include "core/crypto/session_keys.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/server/chat_bridge.h"
#include "devserver/server/dev_server.h"
#include "devserver/social/mail_chat_handlers.h"
#include "devserver/social/paid_chat_handlers.h"
#include "engine/game_object.h"
#include "loopback_testing.h"
#include "protocol/codec.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/chat_bus.h"
#include "protocol/messages/login.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"
#include "protocol/messages/zone.h"
#include "protocol/requests/zone.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/transport_testing.h"

#include <arpa/inet.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zev::testing
{
namespace
{
// A bare bridge client on the test thread; every read is bounded by the peer guard.
class BareClient final
{
public:
    explicit BareClient(int port)
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port));
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~BareClient() { ::close(fd); }
    bool connected = false;

    void Envelope(const std::string& type, const std::string& address, const std::string& payload = "",
                  const std::string& reply = "")
    {
        nlohmann::ordered_json j{{"type", type}, {"address", address}};
        j["replyAddress"] = reply.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(reply);
        j["body"] = payload.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json{{"msg", payload}};
        j["headers"] = nlohmann::ordered_json::object();
        const auto frame = BridgePeer::Frame(j.dump());
        ::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL);
    }
    std::optional<nlohmann::json> Read()
    {
        uint8_t head[4];
        if (!ReadExact(head, 4))
            return std::nullopt;
        const uint32_t n = (uint32_t(head[0]) << 24) | (uint32_t(head[1]) << 16) | (uint32_t(head[2]) << 8) | head[3];
        std::string body(n, '\0');
        if (!ReadExact(reinterpret_cast<uint8_t*>(body.data()), n))
            return std::nullopt;
        return nlohmann::json::parse(body);
    }

private:
    bool ReadExact(uint8_t* out, size_t size)
    {
        size_t got = 0;
        while (got < size)
        {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(PeerGuard.count())) <= 0)
                return false;
            ssize_t n = ::recv(fd, out + got, size - got, 0);
            if (n <= 0)
                return false;
            got += static_cast<size_t>(n);
        }
        return true;
    }
    int fd = -1;
};

template <class T> std::string Payload(const T& msg)
{
    return Base64Encode(Serialize(msg));
}

ChatContent ContentOf(const nlohmann::json& message)
{
    auto c = Parse<ChatContent>(*Base64Decode(message["body"]["msg"].get<std::string>()));
    return **c;
}

// The bridge handles a connection's frames in order, and the manager registers its addresses after its
// backlog request: the answer to one more request says those registrations are in place.
bool RegistrationsHandled(Engine& engine, VertxBehaviour& bus)
{
    auto answered = std::make_shared<bool>(false);
    bus.Request("firstChat", nullptr, Text(Payload(CheckChatContentReq{})),
                [answered](const Text&, const Text&) { *answered = true; });
    return PumpUntil(engine, bus, [&] { return *answered; });
}

class ChatBridgeEndToEndTest : public LoopbackTest
{
protected:
    void TearDown() override
    {
        ChatManager::SetBridgeOverride(std::nullopt);
        LoopbackTest::TearDown();
    }

    // Logs the account in and enters zone s1 on a fresh session (earlier sessions stay live); the player id.
    std::string EnterZone(const std::string& account)
    {
        EXPECT_TRUE(ConnectAndLoginKeepingId(account));
        bool done = false;
        bool entered = false;
        auto request = MakeRef<ZevLoginZoneRequest>();
        request->zone = Text("s1");
        http->Request<ZevLoginZoneRequest, ZevLoginZoneResponse>(
            Text(Requests::DoChooseZone.name), request,
            [&](const Text&, const Ref<ZevLoginZoneResponse>& reply)
            {
                done = true;
                entered = reply != nullptr;
            },
            RequestFlags{.showLoading = false, .retry = false});
        EXPECT_TRUE(RunUntil([&] { return done; }));
        EXPECT_TRUE(entered) << account << " did not enter s1";
        return lastPlayerId;
    }

    bool ConnectAndLoginKeepingId(const std::string& account)
    {
        // Without its cookie the next first connect leaves the earlier account's session live: a second
        // player on the server.
        zev::testing::OpenSession(*http, http->ServerURL(), http->SymKey(), http->SymIV(), HttpBehaviour::noCookie);
        bool connected = false;
        http->ConnectServer([&](const Text&, const Ref<ConnectServer>&) { connected = true; }, false);
        if (!RunUntil([&] { return connected; }))
            return false;
        bool done = false;
        http->Login(account, PasswordDigest("secret " + account, LoopbackConstants().passwordSalt),
                    [&](const Text&, const Ref<UserLoginResponse>& r)
                    {
                        done = true;
                        lastPlayerId = r ? r->playerId.str() : std::string();
                    });
        return RunUntil([&] { return done; }) && !lastPlayerId.empty();
    }

    /// One request over the current session; its reply, or null (with the error text in lastError).
    template <class Req, class Resp> Ref<Resp> Ask(std::string_view url, Ref<Req> request)
    {
        bool done = false;
        Ref<Resp> answer;
        http->Request<Req, Resp>(
            Text(url), std::move(request),
            [&](const Text& error, const Ref<Resp>& reply)
            {
                done = true;
                answer = reply;
                lastError = error.str();
            },
            RequestFlags{.showLoading = false, .retry = false});
        EXPECT_TRUE(RunUntil([&] { return done; })) << url;
        return answer;
    }

    std::string lastPlayerId;
    std::string lastError;
};

TEST_F(ChatBridgeEndToEndTest, TwoPlayersExchangeZoneAndPrivateLinesThroughTheServersBridge)
{
    StartLoopback("chat-device");
    ASSERT_GT(server->ChatPort(), 0);
    const std::string guanId = EnterZone("guan");
    const std::string liuId = EnterZone("liu");
    ASSERT_FALSE(guanId.empty());
    ASSERT_NE(guanId, liuId);

    // The second account as a bare bridge client.
    BareClient guan(server->ChatPort());
    ASSERT_TRUE(guan.connected);
    LoginChatReq login;
    login.channel = Text("chat");
    login.zone = Text("s1");
    login.playerId = Text(guanId);
    guan.Envelope("send", "registerChat", Payload(login), "r-login");
    auto loggedIn = guan.Read();
    ASSERT_TRUE(loggedIn);
    ASSERT_EQ((*loggedIn)["type"], "message") << loggedIn->dump();
    const std::string guanUid = devserver::ChatBridge::UidOf("s1", guanId);
    guan.Envelope("register", "chatZone.chat.s1");
    guan.Envelope("register", "chatPrivate.chat." + guanUid);
    guan.Envelope("send", "p", "{}", "sync"); // answered once both registrations are handled
    auto synced = guan.Read();
    ASSERT_TRUE(synced);
    ASSERT_EQ((*synced)["headers"]["url"], "p");

    // The client's chat manager, pointed at the bridge as zev points it.
    ChatManager::SetBridgeOverride(std::pair<std::string, int32_t>("127.0.0.1", server->ChatPort()));
    auto* chat = &engine.CreateObject("chatManager").AddComponent<ChatManager>();
    bool finished = false;
    chat->_onFinished = [&] { finished = true; };
    chat->enterGame(Text("s1"), Text("0"), Text(liuId), Text("Liu Bei"), 0);
    VertxBehaviour& bus = *chat->eventBus();
    ASSERT_TRUE(PumpUntil(engine, bus, [&] { return finished; }));
    EXPECT_EQ(chat->uid().str(), devserver::ChatBridge::UidOf("s1", liuId));
    ASSERT_TRUE(RegistrationsHandled(engine, bus));

    // A zone line from the bare client, its forged name replaced by the server's record. Without a paid check
    // the game server accepted ("DoNewChat"), the bridge refuses it.
    ChatZoneReq forged;
    forged.nickName = Text("Cao Cao");
    forged.content = Text("to arms");
    guan.Envelope("send", "chatZone", Payload(forged));
    auto unpaid = guan.Read();
    ASSERT_TRUE(unpaid);
    EXPECT_EQ((*unpaid)["type"], "err") << unpaid->dump();
    server->Service<devserver::ChatGrants>()->Grant("s1", guanId, ChatGroup::ChatGroup_Zone);
    guan.Envelope("send", "chatZone", Payload(forged));
    auto echo = guan.Read(); // the bare client listens on the zone too
    ASSERT_TRUE(echo);
    EXPECT_EQ(ContentOf(*echo).content, "to arms");
    ASSERT_TRUE(PumpUntil(engine, bus, [&] { return !chat->chatItems.empty(); }));
    const auto& heard = chat->chatItems.back();
    EXPECT_EQ(heard->chatType, ChatGroup::ChatGroup_Zone);
    EXPECT_EQ(heard->content->content, "to arms");
    EXPECT_EQ(heard->content->playerId.str(), guanId);
    EXPECT_NE(heard->content->nickName, "Cao Cao");
    EXPECT_FALSE(heard->content->nickName.IsNullOrEmpty());

    // The client's zone line reaches the bare client.
    server->Service<devserver::ChatGrants>()->Grant("s1", liuId, ChatGroup::ChatGroup_Zone);
    chat->chatZone(ChatType::chatType_msg, Text("hold the pass"));
    auto zoneLine = guan.Read();
    ASSERT_TRUE(zoneLine);
    EXPECT_EQ((*zoneLine)["address"], "chatZone.chat.s1");
    EXPECT_EQ(ContentOf(*zoneLine).playerId.str(), liuId);

    // Private both ways: delivered to the partner, and kept by the sender from the answer.
    chat->chatFriend(ChatType::chatType_msg, Text("s1"), Text(guanId), Text("Guan Yu"), Text("brother"));
    auto whisper = guan.Read();
    ASSERT_TRUE(whisper);
    EXPECT_EQ((*whisper)["address"], "chatPrivate.chat." + guanUid);
    EXPECT_EQ(ContentOf(*whisper).content, "brother");
    ASSERT_TRUE(
        PumpUntil(engine, bus, [&] { return chat->chatItems.back()->chatType == ChatGroup::ChatGroup_Private; }));
    ChatPrivateReq back;
    back.friendZone = Text("s1");
    back.friendPlayerId = Text(liuId);
    back.content = Text("at your side");
    guan.Envelope("send", "chatPrivate", Payload(back), "r-private");
    ASSERT_TRUE(guan.Read()); // the bridge's answer to the sender
    ASSERT_TRUE(PumpUntil(engine, bus, [&] { return chat->chatItems.back()->content->content == "at your side"; }));
    EXPECT_EQ(chat->chatItems.back()->chatType, ChatGroup::ChatGroup_Private);

    // Listening on another player's private address is refused.
    guan.Envelope("register", "chatPrivate.chat." + chat->uid().str());
    auto refused = guan.Read();
    ASSERT_TRUE(refused);
    EXPECT_EQ((*refused)["type"], "err");

    // A dropped link: the client reconnects, and the next login over the new link works.
    devserver::ChatBridgeFaults drop;
    drop.dropAfterFrames = 1;
    server->Chat().SetFaults(drop);
    const auto before = bus.transport();
    server->Chat().PublishSystem("s1", chat->systemZoneKey().substr(chat->systemZoneKey().rfind('.') + 1), "storm");
    ASSERT_TRUE(PumpUntil(engine, bus, [&] { return bus.transport() != before; }));
    server->Chat().SetFaults({});
    ASSERT_TRUE(PumpUntil(engine, bus, [&] { return bus.isConnected(); }));
    chat->clear();
    finished = false;
    chat->_onFinished = [&] { finished = true; };
    chat->enterGame(Text("s1"), Text("0"), Text(liuId), Text("Liu Bei"), 0);
    ASSERT_TRUE(PumpUntil(engine, bus, [&] { return finished; }));
    // The backlog of the new login holds the zone lines and both private lines.
    EXPECT_GE(chat->chatItems.size(), 4u);
    ASSERT_TRUE(RegistrationsHandled(engine, bus));
    server->Service<devserver::ChatGrants>()->Grant("s1", liuId, ChatGroup::ChatGroup_Zone);
    chat->chatZone(ChatType::chatType_msg, Text("still here"));
    auto again = guan.Read();
    ASSERT_TRUE(again);
    EXPECT_EQ(ContentOf(*again).content, "still here");
}

TEST_F(ChatBridgeEndToEndTest, APaidZoneLineSpendsATrumpetAndOnlyThenReachesTheOtherPlayer)
{
    StartLoopback(
        "paid-chat-device",
        [](devserver::DevServerOptions& o)
        { o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels"; },
        [](devserver::DevServer& s) { RegisterGrant(s, {{"wujiang_guanyu"}}, [](devserver::PlayerState&) {}); });
    const std::string guanId = EnterZone("guan");
    ASSERT_TRUE(Grant()); // the zone keeps his state: another player can look him up
    const std::string liuId = EnterZone("liu");
    ASSERT_FALSE(guanId.empty());

    // The trumpet comes by mail; collecting it stores it in the player's stock.
    devserver::MailToSend mail;
    mail.title = "trumpets";
    mail.itemId = "item_xiaohao_xiaolaba";
    mail.itemCount = 2;
    auto mailId = server->Service<devserver::MailDesk>()->Send("liu", mail);
    ASSERT_TRUE(mailId);
    auto collect = MakeRef<ZevMailReq>();
    collect->isPersonal = true;
    collect->mailId = *mailId;
    ASSERT_TRUE((Ask<ZevMailReq, ZevClickMailAttachementResp>("clickMailAttachement", collect)));

    BareClient guan(server->ChatPort());
    ASSERT_TRUE(guan.connected);
    LoginChatReq login;
    login.channel = Text("chat");
    login.zone = Text("s1");
    login.playerId = Text(guanId);
    guan.Envelope("send", "registerChat", Payload(login), "r-login");
    ASSERT_TRUE(guan.Read());
    guan.Envelope("register", "chatZone.chat.s1");
    guan.Envelope("register", "chatPrivate.chat." + devserver::ChatBridge::UidOf("s1", guanId));
    guan.Envelope("send", "p", "{}", "sync");
    ASSERT_TRUE(guan.Read());

    ChatManager::SetBridgeOverride(std::pair<std::string, int32_t>("127.0.0.1", server->ChatPort()));
    auto* chat = &engine.CreateObject("chatManager").AddComponent<ChatManager>();
    bool finished = false;
    chat->_onFinished = [&] { finished = true; };
    chat->enterGame(Text("s1"), Text("0"), Text(liuId), Text("Liu Bei"), 0);
    VertxBehaviour& bus = *chat->eventBus();
    ASSERT_TRUE(PumpUntil(engine, bus, [&] { return finished; }));
    // The bridge reads a connection's lines in order: a private line after a refused zone line reaching Guan
    // first says the refused one was judged before the next paid check grants a line.
    const auto refusedBeforeTheNextCheck = [&](const char* marker)
    {
        chat->chatFriend(ChatType::chatType_msg, Text("s1"), Text(guanId), Text("Guan Yu"), Text(marker));
        auto whisper = guan.Read();
        ASSERT_TRUE(whisper);
        EXPECT_EQ(ContentOf(*whisper).content, marker);
    };

    // Without the server's check the bus send is refused and reaches nobody.
    chat->chatZone(ChatType::chatType_msg, Text("unpaid"));
    refusedBeforeTheNextCheck("after unpaid");
    // The paid check spends one trumpet, and the line it allows goes out.
    auto say = MakeRef<ZevDoChatReq>();
    say->chatType = ChatGroup::ChatGroup_Zone;
    say->content = Text("paid");
    auto checked = Ask<ZevDoChatReq, ZevChatInfo>("DoNewChat", say);
    ASSERT_TRUE(checked);
    EXPECT_TRUE(checked->success);
    EXPECT_EQ(checked->num_xiaolaba, 1);
    chat->chatZone(ChatType::chatType_msg, Text("paid"));
    auto heard = guan.Read();
    ASSERT_TRUE(heard);
    EXPECT_EQ(ContentOf(*heard).content, "paid"); // the unpaid line never came
    // The grant was used up: the same send again is refused.
    chat->chatZone(ChatType::chatType_msg, Text("again"));
    refusedBeforeTheNextCheck("after again");
    auto last = MakeRef<ZevDoChatReq>();
    last->chatType = ChatGroup::ChatGroup_Zone;
    last->content = Text("last");
    auto second = Ask<ZevDoChatReq, ZevChatInfo>("DoNewChat", last);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->num_xiaolaba, 0);
    chat->chatZone(ChatType::chatType_msg, Text("last"));
    auto next = guan.Read();
    ASSERT_TRUE(next);
    EXPECT_EQ(ContentOf(*next).content, "last");

    // Out of trumpets: refused, nothing granted.
    auto broke = Ask<ZevDoChatReq, ZevChatInfo>("DoNewChat", last);
    ASSERT_TRUE(broke);
    EXPECT_FALSE(broke->success);

    // Blocking the other player is kept and comes back with the chat's start-up answer.
    auto block = MakeRef<ZevBlockPlayerReq>();
    block->playerId = Text(guanId);
    block->serverId = Text("s1");
    ASSERT_TRUE((Ask<ZevBlockPlayerReq, ZevBlockPlayerResp>("BlockPlayer", block)));
    auto init = Ask<ServerAccept, ZevChatInitInfo>("chatInitInfo", MakeRef<ServerAccept>());
    ASSERT_TRUE(init);
    ASSERT_EQ(init->blockPlayers.Count(), 1u);
    EXPECT_EQ(init->blockPlayers[0]->playerID.str(), guanId);
    ASSERT_TRUE(init->playerInfo);
    EXPECT_EQ(init->playerInfo->playerID.str(), liuId);

    // The duel preview's data: the other player's profile, and his duel level.
    auto target = MakeRef<ZevSingleReq>();
    target->playerId = Text(guanId);
    auto profile = Ask<ZevSingleReq, ZevPlayerBaseInfo>("FriendDetail", target);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->playerID.str(), guanId);
    EXPECT_TRUE((Ask<ZevSingleReq, LevelInfo>("FriendBattle", target)));
    auto nobody = MakeRef<ZevSingleReq>();
    nobody->playerId = Text("1");
    EXPECT_FALSE((Ask<ZevSingleReq, LevelInfo>("FriendBattle", nobody)));
}
} // namespace
} // namespace zev::testing
