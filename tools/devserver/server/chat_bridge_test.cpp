/*
 * Drives a ChatBridge through real loopback sockets, and through AnswerDetached where no socket is
 * needed. A small blocking client writes frames of a four-byte big-endian length and a JSON
 * envelope, whose msg field holds a Base64-coded serialized message, and reads the answers back
 * the same way. The bridge answers one connection's frames in order, so the tests use a ping as a
 * barrier: once its answer is in, the frames sent before it have been handled. A fixed directory
 * of two players in zone s1 decides who may log in. Each case builds its own bridge, so faults,
 * limits and kept lines never carry over.
 */
#include "core/crypto/base64.h"
#include "devserver/server/chat_bridge.h"
#include "protocol/codec.h"
#include "protocol/messages/chat_bus.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace zev::devserver
{
namespace
{
// A bare bridge client: blocking frames with a failure guard.
class Client final
{
public:
    // The outcome of the connect is kept in `connected` instead of being checked here. A true
    // value only says that the handshake finished; the bridge may still close the link right after
    // its accept.
    explicit Client(int port, int receiveBuffer = 0)
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer > 0) // before the connect, so that the window stays that small
            setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port));
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    // Destroying a client is also how a test makes a peer go away: the cap test resets its first
    // client to free a place.
    ~Client() { ::close(fd); }
    bool connected = false;

    void Send(const nlohmann::ordered_json& j) { SendRaw(j.dump()); }
    // Sends the body exactly as given, so that tests can also frame text that is not a valid
    // envelope.
    void SendRaw(const std::string& body)
    {
        std::string frame(4, '\0');
        const auto n = static_cast<uint32_t>(body.size());
        // The length goes out highest byte first, each conversion to char keeping the low eight
        // bits: a body of 300 bytes gives 00 00 01 2C.
        frame[0] = char(n >> 24);
        frame[1] = char(n >> 16);
        frame[2] = char(n >> 8);
        frame[3] = char(n);
        frame += body;
        SendBytes(frame);
    }
    // MSG_NOSIGNAL matters because the bridge closes links on purpose in several tests; a send on
    // such a link would otherwise raise SIGPIPE and end the test process. The result is not looked
    // at, so a dead link shows at the next read.
    void SendBytes(const std::string& bytes) { ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Whether a ping is answered (within the read's bound).
    bool Pong()
    {
        Envelope("send", "p", "{}", "ping");
        for (int i = 0; i < 16; ++i) // lines published to it may come first
        {
            auto got = Read();
            if (!got)
                return false;
            // The test for the key comes first because operator[] on a mutable json object inserts
            // a missing key as null, and value() throws on null. A message without headers is thus
            // skipped like any other line.
            if (got->contains("headers") && (*got)["headers"].value("url", "") == "p")
                return true;
        }
        return false;
    }
    // Empty strings stand for absence here: an empty payload sends a null body and an empty reply
    // a null replyAddress.
    void Envelope(const std::string& type, const std::string& address, const std::string& payload = "",
                  const std::string& reply = "")
    {
        nlohmann::ordered_json j{{"type", type}, {"address", address}};
        j["replyAddress"] = reply.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(reply);
        // The doubled braces make an object with the one key msg; single braces around the two
        // strings would make a JSON array.
        j["body"] = payload.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json{{"msg", payload}};
        j["headers"] = nlohmann::ordered_json::object();
        Send(j);
    }
    // Gives nothing both when the link closed and when no bytes came in time, so a caller cannot
    // tell the two apart.
    std::optional<nlohmann::json> Read()
    {
        uint8_t head[4];
        if (!ReadExact(head, 4))
            return std::nullopt;
        // The bytes are widened to uint32_t before the shift, since a head byte of 128 or more
        // shifted by 24 would not fit a signed int.
        const uint32_t n = (uint32_t(head[0]) << 24) | (uint32_t(head[1]) << 16) | (uint32_t(head[2]) << 8) | head[3];
        // The check comes before the allocation. A length field of -1, as the fault test sets it,
        // reads as 4294967295, which is over 1048576, so the caller gets a badLength object and no
        // body is awaited.
        if (n > (1u << 20))
            return nlohmann::json{{"badLength", n}};
        std::string body(n, '\0');
        if (!ReadExact(reinterpret_cast<uint8_t*>(body.data()), n))
            return std::nullopt;
        // Throws on a body that is not JSON, an empty one included, which fails the running test.
        return nlohmann::json::parse(body);
    }
    // An orderly close gives 0 from recv and a reset gives -1; both count as closed. A waiting
    // byte makes this false and is consumed, so frames still expected must be read before the
    // call.
    bool Closed()
    {
        uint8_t b;
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, 5000) > 0 && ::recv(fd, &b, 1, 0) <= 0;
    }
    // Logs in and gives the uid; nothing when the bridge refused.
    std::optional<std::string> Login(const std::string& zone, const std::string& player)
    {
        LoginChatReq req;
        req.channel = Text("chat");
        req.zone = Text(zone);
        req.playerId = Text(player);
        Envelope("send", "registerChat", Base64Encode(Serialize(req)), "r-login");
        // The next frame is taken for the login's answer, so log in before registering for
        // addresses whose lines could arrive first.
        auto answer = Read();
        // A refusal comes as another type than message; silence until the read gives up counts as
        // a refusal too.
        if (!answer || (*answer)["type"] != "message")
            return std::nullopt;
        auto resp = Parse<LoginChatResp>(*Base64Decode((*answer)["body"]["msg"].get<std::string>()));
        return (*resp)->uid.str();
    }

private:
    // Loops because TCP may hand over a frame in pieces, down to single bytes when the split fault
    // is on. The five seconds bound each wait for more bytes, not the whole read.
    bool ReadExact(uint8_t* out, size_t size)
    {
        size_t got = 0;
        while (got < size)
        {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0)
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

// Only for a message frame that carries a ChatContent; an err frame has to be ruled out by the
// caller. The first dereference opens the parse result, the second the reference in it, and the
// content is returned as a copy.
ChatContent ContentOf(const nlohmann::json& message)
{
    auto c = Parse<ChatContent>(*Base64Decode(message["body"]["msg"].get<std::string>()));
    return **c;
}

// The two players differ on purpose: p1 has a VIP level and legion 12, p2 has neither. Any other
// pair, such as p1 in zone s9, has no session and cannot log in. It keeps no state and takes no
// lock, so calling it under the bridge's lock cannot block.
std::optional<ChatPlayer> TwoPlayers(const std::string& zone, const std::string& player)
{
    if (zone == "s1" && player == "p1")
        return ChatPlayer{"Liu Bei", 3, "12"};
    if (zone == "s1" && player == "p2")
        return ChatPlayer{"Guan Yu", 0, ""};
    return std::nullopt;
}

// Declare it before the clients of a test, so that they are destroyed first and the bridge stops
// last.
struct BridgeFixture
{
    ChatBridge bridge;
    int port = 0;
    explicit BridgeFixture(ChatBridgeLimits limits = {}) : bridge(TwoPlayers, "chat", limits)
    {
        auto started = bridge.Start();
        // A fatal ASSERT cannot be used in a constructor, so a failed start is only recorded and
        // the port stays 0.
        EXPECT_TRUE(started);
        port = started ? *started : 0;
    }
};

TEST(ChatBridgeTest, LogsInOnlyLivePlayersAndLetsThemListenOnlyWhereTheyBelong)
{
    BridgeFixture f;
    Client stranger(f.port);
    EXPECT_FALSE(stranger.Login("s9", "p1"));
    stranger.Envelope("register", "chatZone.chat.s1");
    // The refused login leaves the connection open, and the registration after it gets its own
    // refusal.
    EXPECT_EQ((*stranger.Read())["type"], "err");

    Client liu(f.port);
    auto uid = liu.Login("s1", "p1");
    ASSERT_TRUE(uid);
    EXPECT_EQ(*uid, ChatBridge::UidOf("s1", "p1"));
    const std::string foreignPrivate = "chatPrivate.chat." + ChatBridge::UidOf("s1", "p2");
    // The flag says whether p1 of zone s1, legion 12, may listen there. The refused ones name
    // another zone, another legion or another player's private address.
    const std::pair<std::string, bool> addresses[] = {
        {"chatZone.chat.s1", true},
        {"chatAll.chat", true},
        {"chatVip.chat", true},
        {"chatLegion.chat.s1.12", true},
        {"chatPrivate.chat." + *uid, true},
        {"chatSystemZone.chat.s1.en", true},
        {"chatSystemAll.chat.en", true},
        {"chatZone.chat.s2", false},
        {"chatLegion.chat.s1.13", false},
        {foreignPrivate, false},
        {"chatSystemZone.chat.s2.en", false},
    };
    for (const auto& [address, allowed] : addresses)
        liu.Envelope("register", address);
    // Only refusals answer, in order; the ping's answer after them says every registration was handled.
    liu.Envelope("send", "p", "{}", "sync");
    for (const auto& [address, allowed] : addresses)
    {
        if (allowed)
            continue;
        auto answer = liu.Read();
        ASSERT_TRUE(answer);
        EXPECT_EQ((*answer)["type"], "err") << address;
        EXPECT_EQ((*answer)["address"], address);
    }
    auto pong = liu.Read();
    ASSERT_TRUE(pong);
    EXPECT_EQ((*pong)["headers"]["url"], "p");
    // Both system addresses are registered, but a named zone publishes to that zone's address
    // alone, so exactly this one line is expected.
    f.bridge.PublishSystem("s1", "en", "maintenance");
    auto system = liu.Read();
    ASSERT_TRUE(system);
    EXPECT_EQ((*system)["address"], "chatSystemZone.chat.s1.en");
    EXPECT_EQ(ContentOf(*system).content, "maintenance");
}

TEST(ChatBridgeTest, StampsSendersDeliversPrivateLinesAndKeepsABacklog)
{
    BridgeFixture f;
    // liu registers for no address in this test, so his own zone line does not come back to him
    // and his next read after the login is the answer to the whisper.
    Client liu(f.port), guan(f.port);
    ASSERT_TRUE(liu.Login("s1", "p1"));
    ASSERT_TRUE(guan.Login("s1", "p2"));
    guan.Envelope("register", "chatZone.chat.s1");
    guan.Envelope("register", "chatPrivate.chat." + ChatBridge::UidOf("s1", "p2"));
    guan.Envelope("send", "p", "{}", "ping-1");
    auto pong = guan.Read(); // registrations are answered by nothing, so this follows them
    ASSERT_TRUE(pong);
    EXPECT_EQ((*pong)["headers"]["url"], "p");

    // The request claims a name and a VIP level that are not the sender's; the checks below expect
    // the directory's values, Liu Bei and 3, in the delivered line.
    ChatZoneReq forged;
    forged.nickName = Text("Cao Cao");
    forged.vipLevel = 18;
    forged.content = Text("hello zone");
    liu.Envelope("send", "chatZone", Base64Encode(Serialize(forged)));
    auto line = guan.Read();
    ASSERT_TRUE(line);
    const ChatContent zoneLine = ContentOf(*line);
    EXPECT_EQ(zoneLine.nickName, "Liu Bei");
    EXPECT_EQ(zoneLine.vipLevel, 3);
    EXPECT_EQ(zoneLine.playerId, "p1");
    EXPECT_EQ(zoneLine.zone, "s1");
    EXPECT_EQ(zoneLine.content, "hello zone");

    ChatPrivateReq whisper;
    whisper.friendZone = Text("s1");
    whisper.friendPlayerId = Text("p2");
    whisper.content = Text("psst");
    liu.Envelope("send", "chatPrivate", Base64Encode(Serialize(whisper)), "r-private");
    auto delivered = guan.Read();
    ASSERT_TRUE(delivered);
    // The whisper named its receiver by zone and id only, so this nick name comes from the
    // bridge's look-up.
    EXPECT_EQ(ContentOf(*delivered).friendNickName, "Guan Yu");
    auto answered = liu.Read();
    ASSERT_TRUE(answered);
    EXPECT_EQ((*answered)["address"], "r-private");
    EXPECT_EQ(ContentOf(*answered).content, "psst");

    CheckChatContentReq ask;
    guan.Envelope("send", "firstChat", Base64Encode(Serialize(ask)), "r-backlog");
    auto backlog = guan.Read();
    ASSERT_TRUE(backlog);
    auto resp = Parse<CheckChatContentResp>(*Base64Decode((*backlog)["body"]["msg"].get<std::string>()));
    ASSERT_TRUE(resp);
    // The backlog holds both lines guan may see, oldest first: the zone line, then the private
    // one.
    ASSERT_EQ((*resp)->contents.Count(), 2u);
    EXPECT_EQ((*resp)->contents[0]->chatType, ChatGroup::ChatGroup_Zone);
    EXPECT_EQ((*resp)->contents[1]->chatType, ChatGroup::ChatGroup_Private);
}

TEST(ChatBridgeTest, LinesAndTheBacklogAnswerCarryTheGivenClocksTime)
{
    // Atomic because the bridge's threads read it while the test changes it. Declared before the
    // bridge, it outlives the threads that call the clock.
    std::atomic<int64_t> now{1'700'000'000'123};
    ChatBridge bridge(TwoPlayers, "chat", {}, [&now] { return now.load(); });
    auto port = bridge.Start();
    ASSERT_TRUE(port);
    Client liu(*port), guan(*port);
    ASSERT_TRUE(liu.Login("s1", "p1"));
    ASSERT_TRUE(guan.Login("s1", "p2"));
    guan.Envelope("register", "chatZone.chat.s1");
    // Without this barrier liu's line, handled on another thread, could be published before guan's
    // registration, and guan would wait for it in vain.
    guan.Envelope("send", "p", "{}", "ping-1");
    ASSERT_TRUE(guan.Read());

    ChatZoneReq said;
    said.content = Text("hello zone");
    liu.Envelope("send", "chatZone", Base64Encode(Serialize(said)));
    auto line = guan.Read();
    ASSERT_TRUE(line);
    EXPECT_EQ(ContentOf(*line).time, 1'700'000'000'123);

    // Moving the clock tells the two times apart: the answer carries the time of the request,
    // while the kept line still carries the time at which it was said.
    now = 1'700'000'005'000;
    guan.Envelope("send", "firstChat", Base64Encode(Serialize(CheckChatContentReq{})), "r-backlog");
    auto backlog = guan.Read();
    ASSERT_TRUE(backlog);
    auto resp = Parse<CheckChatContentResp>(*Base64Decode((*backlog)["body"]["msg"].get<std::string>()));
    ASSERT_TRUE(resp);
    EXPECT_EQ((*resp)->time, 1'700'000'005'000);
    ASSERT_EQ((*resp)->contents.Count(), 1u);
    EXPECT_EQ((*resp)->contents[0]->content->time, 1'700'000'000'123);
}

TEST(ChatBridgeTest, RefusesSendsBeforeTheLogin)
{
    BridgeFixture f;
    Client anon(f.port);
    ChatZoneReq req;
    req.content = Text("who am I");
    // No reply address is given, yet the refusal is answered.
    anon.Envelope("send", "chatZone", Base64Encode(Serialize(req)));
    auto answer = anon.Read();
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)["type"], "err");
}

TEST(ChatBridgeTest, FaultSwitchesBendTheLinkAsAsked)
{
    // One row per fault: the faults to switch on, and the outcome text that picks the checks in
    // the loop below.
    struct Case
    {
        const char* name;
        ChatBridgeFaults faults;
        const char* outcome; // "pong", "no pong", "closed", "bad length"
    };
    ChatBridgeFaults split, silent, closing, length, drop;
    split.splitFrames = true;
    silent.noPingAnswers = true;
    closing.closeAtAccept = true;
    length.length = -1;
    drop.dropAfterFrames = 1;
    const Case cases[] = {
        {"split frames still arrive whole", split, "pong"},
        {"pings stay unanswered", silent, "no pong"},
        {"closed at accept", closing, "closed"},
        {"a given length", length, "bad length"},
        {"dropped after one frame", drop, "pong then closed"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        BridgeFixture f;
        // Set before the client connects, because faults apply to connections made from then on.
        f.bridge.SetFaults(c.faults);
        Client client(f.port);
        // Holds for the closed-at-accept row as well, since the system completes the handshake
        // before the bridge closes the link.
        ASSERT_TRUE(client.connected);
        const std::string outcome = c.outcome;
        if (outcome == "closed")
        {
            EXPECT_TRUE(client.Closed());
            continue;
        }
        client.Envelope("send", "p", "{}", "ping");
        if (outcome == "no pong")
        {
            // A zone line without a login is always refused. Answers keep the order of the frames,
            // so an err arriving first shows that the ping before it was passed over.
            client.Envelope("send", "chatZone", "AA==");
            EXPECT_EQ((*client.Read())["type"], "err"); // the refusal comes; the pong never did
            continue;
        }
        auto got = client.Read();
        ASSERT_TRUE(got);
        if (outcome == "bad length")
        {
            EXPECT_TRUE(got->contains("badLength"));
            continue;
        }
        EXPECT_EQ((*got)["headers"]["url"], "p");
        if (outcome == "pong then closed")
        {
            // The limit is one written frame, so the pong arrives whole and the close follows it.
            EXPECT_TRUE(client.Closed());
        }
    }
}

TEST(ChatBridgeTest, AFrameWithAFieldOfTheWrongTypeIsRefusedAndTheConnectionKept)
{
    BridgeFixture f;
    Client client(f.port);
    ASSERT_TRUE(client.Login("s1", "p1"));
    // Covers a number, an array, an object and a null where text is due, a top-level array, and
    // JSON that is cut off.
    const char* frames[] = {
        R"({"type": 1})",
        R"({"type": "send", "address": 5})",
        R"({"type": "send", "address": "p", "replyAddress": ["r"]})",
        R"({"type": null, "address": "chatZone"})",
        R"({"type": "register", "address": {"a": 1}})",
        R"([1, 2])",
        R"({"type": "send")",
    };
    for (const char* frame : frames)
    {
        SCOPED_TRACE(frame);
        client.SendRaw(frame);
        auto answer = client.Read();
        ASSERT_TRUE(answer);
        EXPECT_EQ((*answer)["type"], "err");
        // A ping after each refusal shows that the connection is still open and that the framing
        // did not lose its place.
        EXPECT_TRUE(client.Pong());
    }
    // Anonymous too: the frame that refuses is read before the login is asked for.
    Client anon(f.port);
    anon.SendRaw(R"({"type": 1})");
    auto answer = anon.Read();
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)["type"], "err");
    EXPECT_TRUE(anon.Pong());
}

TEST(ChatBridgeTest, APeerThatNeverReadsIsDroppedWhileTheOthersAreServed)
{
    struct Case
    {
        const char* name;
        ChatBridgeLimits limits;
    };
    // Each case puts the other limit out of reach, so only one can cause the drop: 256 KiB with a
    // 600 s deadline, then 50 ms with 1 GiB allowed.
    ChatBridgeLimits byBytes, byTime;
    byBytes.maxWaitingBytes = 256 * 1024;
    byBytes.sendMs = 600000;
    byTime.maxWaitingBytes = std::size_t(1) << 30;
    byTime.sendMs = 50;
    const Case cases[] = {{"too many bytes waiting", byBytes}, {"no bytes taken for the send deadline", byTime}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        BridgeFixture f(c.limits);
        Client talker(f.port);
        // The small receive buffer fills after a few lines, after which the rest has to wait on
        // the bridge's side.
        Client deaf(f.port, 4096);
        ASSERT_TRUE(talker.Login("s1", "p1"));
        ASSERT_TRUE(deaf.Login("s1", "p2"));
        deaf.Envelope("register", "chatZone.chat.s1");
        ASSERT_TRUE(deaf.Pong()); // registered; from now on it reads nothing
        ChatZoneReq line;
        // A line of exactly the longest accepted size: 8192 of them hold 2 MiB of text, before
        // Base64 and the envelope add to it.
        line.content = Text(std::string(ChatBridge::MaxLineBytes, 'x'));
        const std::string payload = Base64Encode(Serialize(line));
        // Far more than the bridge's socket buffer and the peer's window hold, so that lines wait in the bridge.
        for (int i = 0; i < 8192; ++i)
        {
            talker.Envelope("send", "chatZone", payload);
            // Every 128th line, first at i = 127, waits for a pong. That keeps the talker from
            // running far ahead of the bridge and shows that it is served while the deaf peer's
            // queue grows.
            if (i % 128 == 127)
            {
                ASSERT_TRUE(talker.Pong()) << "line " << i;
            }
        }
        // A bound, not an expectation: the drop comes at the deadline's next check.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The pings pace the loop and keep checking that the talker is served; a count of 1 means
        // only the talker is left.
        while (f.bridge.ConnectionCount() != 1 && std::chrono::steady_clock::now() < giveUp)
            ASSERT_TRUE(talker.Pong());
        EXPECT_EQ(f.bridge.ConnectionCount(), 1);
        EXPECT_TRUE(talker.Pong());
    }
}

TEST(ChatBridgeTest, ConnectionsAreCappedAndThoseThatStallAreClosed)
{
    {
        SCOPED_TRACE("a connection past a cap of logged-in players is closed at accept; the others are served");
        ChatBridgeLimits limits;
        limits.maxConnections = 2;
        BridgeFixture f(limits);
        // Held by pointer so that it can be closed in the middle of the scope.
        auto first = std::make_unique<Client>(f.port);
        Client second(f.port);
        // Both must be logged in before the third connects; otherwise the bridge would close the
        // oldest one not logged in and keep the newcomer.
        ASSERT_TRUE(first->Login("s1", "p1"));
        ASSERT_TRUE(second.Login("s1", "p2"));
        Client third(f.port);
        EXPECT_TRUE(third.Closed());
        EXPECT_TRUE(second.Pong());
        first.reset();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20); // a bound
        // The bridge notices the closed peer on its own thread, so the count is polled until the
        // place is free.
        while (f.bridge.ConnectionCount() != 1 && std::chrono::steady_clock::now() < giveUp)
            ASSERT_TRUE(second.Pong());
        ASSERT_EQ(f.bridge.ConnectionCount(), 1);
        Client fourth(f.port);
        EXPECT_TRUE(fourth.Pong());
    }
    {
        SCOPED_TRACE("a connection that does not log in is closed at the login deadline");
        ChatBridgeLimits limits;
        limits.loginMs = 50;
        BridgeFixture f(limits);
        Client idle(f.port);
        EXPECT_TRUE(idle.Closed());
    }
    {
        SCOPED_TRACE("a frame that does not arrive whole is closed at the frame deadline");
        ChatBridgeLimits limits;
        limits.frameMs = 50;
        BridgeFixture f(limits);
        Client slow(f.port);
        // Logged in first, so that the login deadline cannot be what closes the link.
        ASSERT_TRUE(slow.Login("s1", "p1"));
        // The explicit size of 5 is needed because the text starts with a zero byte and would
        // otherwise be an empty string. 00 10 00 00 is 1048576, exactly MaxFrameBytes, so the
        // length itself is allowed and the missing bytes are what the deadline acts on.
        slow.SendBytes(std::string("\x00\x10\x00\x00{", 5)); // a 1 MiB frame announced, one byte sent
        EXPECT_TRUE(slow.Closed());
    }
}

TEST(ChatBridgeTest, EnvelopesAreReadOnlyFromFieldsOfTheirType)
{
    auto read =
        ChatBridge::ReadEnvelope(R"({"type":"send","address":"chatZone","replyAddress":null,"body":{"msg":"AA=="}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->type, "send");
    EXPECT_EQ(read->address, "chatZone");
    // A null reply address is accepted and reads as empty, unlike a number or an array.
    EXPECT_EQ(read->replyAddress, "");
    EXPECT_EQ(read->payload, "AA==");
    EXPECT_FALSE(ChatBridge::ReadEnvelope(R"({"type":1})"));
    // Bytes that are not UTF-8 give a failure too, not an exception.
    EXPECT_FALSE(ChatBridge::ReadEnvelope("\xff\xfe"));
    BridgeFixture f;
    const auto answers =
        f.bridge.AnswerDetached({R"({"type": 1})", R"({"type":"send","address":"p","replyAddress":"r"})"});
    // One answer per body: the refusal does not end the detached connection, and the ping needs
    // neither a login nor a body.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_NE(answers[0].find("\"err\""), std::string::npos);
    EXPECT_NE(answers[1].find("\"url\":\"p\""), std::string::npos);
}
// The frames of a detached connection, as the client writes them.
std::string Frame(const std::string& type, const std::string& address, const std::string& payload,
                  const std::string& reply = "")
{
    nlohmann::ordered_json j{{"type", type}, {"address", address}};
    j["replyAddress"] = reply.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(reply);
    // Unlike Client::Envelope, an empty payload is sent here as an empty msg, not as a null body.
    j["body"] = nlohmann::ordered_json{{"msg", payload}};
    j["headers"] = nlohmann::ordered_json::object();
    return j.dump();
}

// Has to come first among the bodies given to AnswerDetached when the later ones need a logged-in
// player.
std::string LoginFrame(const std::string& zone, const std::string& player)
{
    LoginChatReq req;
    req.channel = Text("chat");
    req.zone = Text(zone);
    req.playerId = Text(player);
    return Frame("send", "registerChat", Base64Encode(Serialize(req)), "r-login");
}

std::string ZoneLineFrame(const std::string& text)
{
    ChatZoneReq req;
    req.content = Text(text);
    return Frame("send", "chatZone", Base64Encode(Serialize(req)));
}

std::string BacklogFrame(const std::string& reply)
{
    return Frame("send", "firstChat", Base64Encode(Serialize(CheckChatContentReq{})), reply);
}

// The backlog answer among a detached connection's frames (the one sent to that reply address).
Ref<CheckChatContentResp> BacklogOf(const std::vector<std::string>& frames, const std::string& reply)
{
    // Frames for other addresses and refusals are passed over; with no match the result is null,
    // which the callers assert on.
    for (const auto& frame : frames)
    {
        const auto j = nlohmann::json::parse(frame);
        if (j.value("address", "") == reply && j["type"] == "message")
            return *Parse<CheckChatContentResp>(*Base64Decode(j["body"]["msg"].get<std::string>()));
    }
    return nullptr;
}

TEST(ChatBridgeTest, ALineOverTheBoundIsRefusedAndKeptNowhere)
{
    BridgeFixture f;
    // The 700 KiB text grows to about 956,000 bytes in Base64, still under the 1048576 of a frame,
    // so it is the line bound that refuses it. The second line is one byte over that bound and the
    // third exactly on it.
    const std::string longest(ChatBridge::MaxLineBytes, 'a');
    const auto frames =
        f.bridge.AnswerDetached({LoginFrame("s1", "p1"), ZoneLineFrame(std::string(700 * 1024, 'x')),
                                 ZoneLineFrame(longest + "b"), ZoneLineFrame(longest), BacklogFrame("r-backlog")});
    for (const auto& frame : frames)
        EXPECT_LE(frame.size(), ChatBridge::MaxFrameBytes);
    // The accepted line adds no frame, because this connection is not registered for the zone's
    // address.
    ASSERT_EQ(frames.size(), 4u); // the login's answer, two refusals, the backlog
    for (int i : {1, 2})
    {
        const auto refusal = nlohmann::json::parse(frames[i]);
        EXPECT_EQ(refusal["type"], "err");
        EXPECT_EQ(refusal["address"], "chatZone");
    }
    const auto backlog = BacklogOf(frames, "r-backlog");
    ASSERT_TRUE(backlog);
    ASSERT_EQ(backlog->contents.Count(), 1u);
    EXPECT_EQ(backlog->contents[0]->content->content.str(), longest);
}

TEST(ChatBridgeTest, TheBacklogAnswerHoldsTheNewestLinesThatFitOneFrame)
{
    BridgeFixture f;
    std::vector<std::string> bodies = {LoginFrame("s1", "p1")};
    for (int i = 0; i < 200; ++i)
    {
        std::string line = std::to_string(i) + ":";
        // The number and colon stay in front and z fills the rest up to 256 bytes, so each line is
        // full size and can still be told apart.
        line.resize(ChatBridge::MaxLineBytes, 'z');
        bodies.push_back(ZoneLineFrame(line));
    }
    // A reply address that leaves room for a few dozen lines only.
    const std::string reply = "r-" + std::string(ChatBridge::MaxFrameBytes - 20000, 'r');
    // The address takes 1028578 bytes and leaves 19998 for the rest. A 256-byte line needs over
    // 341 bytes in Base64, so fewer than 60 lines can fit.
    bodies.push_back(BacklogFrame(reply));
    // The same request with a short address shows that all 200 lines were kept, and that only the
    // room in the frame cut the other answer.
    bodies.push_back(BacklogFrame("r-all"));
    const auto frames = f.bridge.AnswerDetached(bodies);
    for (const auto& frame : frames)
        EXPECT_LE(frame.size(), ChatBridge::MaxFrameBytes);

    const auto all = BacklogOf(frames, "r-all");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->contents.Count(), 200u);
    const auto some = BacklogOf(frames, reply);
    ASSERT_TRUE(some);
    const std::size_t n = some->contents.Count();
    ASSERT_GT(n, 10u);
    ASSERT_LT(n, 200u);
    // The newest ones, in the order they were said.
    for (std::size_t i = 0; i < n; ++i)
    {
        const std::string said = some->contents[i]->content->content.str();
        EXPECT_EQ(said.substr(0, said.find(':') + 1), std::to_string(200 - n + i) + ":");
    }
}

TEST(ChatBridgeTest, IdleConnectionsNeverKeepAPlayerFromLoggingIn)
{
    {
        SCOPED_TRACE("at the cap, the oldest connection not logged in makes room");
        ChatBridgeLimits limits;
        limits.maxConnections = 4;
        BridgeFixture f(limits);
        std::vector<std::unique_ptr<Client>> idle;
        for (int i = 0; i < 4; ++i)
        {
            idle.push_back(std::make_unique<Client>(f.port));
            // The pong shows that the bridge has taken this connection before the next one is
            // made, which fixes idle[0] as the oldest.
            ASSERT_TRUE(idle.back()->Pong());
        }
        Client liu(f.port);
        EXPECT_TRUE(liu.Login("s1", "p1"));
        EXPECT_TRUE(idle[0]->Closed());
        // One newcomer costs one idle connection; the second oldest stays.
        EXPECT_TRUE(idle[1]->Pong());
    }
    {
        SCOPED_TRACE("those not logged in hold only their share of the cap");
        ChatBridgeLimits limits;
        limits.maxConnections = 8;
        // The cap of 8 is never reached in this part, so the closes below come from the bound on
        // connections not logged in.
        limits.maxPending = 2;
        BridgeFixture f(limits);
        Client liu(f.port);
        ASSERT_TRUE(liu.Login("s1", "p1"));
        std::vector<std::unique_ptr<Client>> idle;
        for (int i = 0; i < 3; ++i)
        {
            idle.push_back(std::make_unique<Client>(f.port));
            ASSERT_TRUE(idle.back()->Pong());
        }
        // The third idle connection passes the bound of 2, and the oldest idle one goes. liu
        // connected earlier but is logged in, so he does not count.
        EXPECT_TRUE(idle[0]->Closed());
        // That is liu and the two idle connections left.
        EXPECT_EQ(f.bridge.ConnectionCount(), 3);
        Client guan(f.port);
        // guan is at first one more connection not logged in; room is made by closing an older
        // idle one, so his login goes through.
        EXPECT_TRUE(guan.Login("s1", "p2"));
        EXPECT_TRUE(liu.Pong());
    }
}
} // namespace
} // namespace zev::devserver
