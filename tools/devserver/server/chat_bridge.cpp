/*
 * Carries chat between players over TCP, in frames of a four-byte length and a JSON envelope whose
 * payload is a Base64 message. One thread accepts and each connection has a thread that reads its
 * frames, but the handling runs under a single mutex, so lines reach every listener in one order.
 * A connection logs in first, then registers the addresses it may hear; a line sent is stamped
 * with the login's identity, kept in a bounded backlog and published to the connections registered
 * for its address. Writes never wait for a peer: what it does not take is queued and sent later by
 * its own thread. Stop shuts the sockets down and joins every thread that is still listed.
 */
#include "devserver/server/chat_bridge.h"

#include "core/crypto/base64.h"
#include "core/crypto/md5.h"
#include "engine/base/log.h"
#include "protocol/codec.h"
#include "protocol/messages/chat_bus.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <exception>
#include <map>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <set>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zev::devserver
{
namespace
{
constexpr std::size_t MaxFrameBytes = ChatBridge::MaxFrameBytes;
// One backlog serves all groups and zones, so a busy zone can push out the older lines of a quiet
// one.
constexpr size_t BacklogSize = 200;
constexpr int PollMs = 100;
constexpr std::size_t ReadChunk = 64 * 1024; // a frame's buffer grows only by what has arrived
// The kernel's share of what waits for a peer; kept small (not grown by the kernel as it likes), so that the
// bridge's own bound on what waits decides when a slow peer goes.
constexpr int SocketSendBytes = 256 * 1024;

using Clock = std::chrono::steady_clock;

template <class T> std::string Payload(const T& msg)
{
    return Base64Encode(Serialize(msg));
}

// Null both for text that is not Base64 and for bytes that do not parse, so callers need a single
// check for a bad payload.
template <class T> Ref<T> FromPayload(const std::string& text)
{
    auto bytes = Base64Decode(text);
    if (!bytes)
        return nullptr;
    auto msg = Parse<T>(*bytes);
    return msg ? *msg : nullptr;
}

bool StartsWith(const std::string& s, const std::string& prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

// Seven bits go into each byte of a protobuf length: 127 takes one byte, 128 and 300 take two.
std::size_t VarintBytes(std::size_t n)
{
    std::size_t bytes = 1;
    for (; n >= 0x80; n >>= 7)
        ++bytes;
    return bytes;
}

// Counts the padding, as the text comes in groups of four for every three bytes begun: 10 bytes
// give 16 characters.
std::size_t Base64Bytes(std::size_t n)
{
    return (n + 2) / 3 * 4;
}
} // namespace

// Apart from the thread loops and the static builders, the methods here expect the caller to hold
// the mutex. The directory, the line gate and the clock are called with it held, so they must not
// call back into the bridge: the mutex is not recursive.
struct ChatBridge::Impl
{
    // The identity fixed at login. The player record is a copy of what the directory answered
    // then, so a changed legion or name shows only after a new login.
    struct Login
    {
        std::string zone, playerId, uid;
        ChatPlayer player;
    };
    // Shared by the connection list and the connection's own thread, so it lives until both have
    // let go. The thread never closes the descriptor itself; the acceptor does when it reaps the
    // entry, or Stop does after the join, so the number cannot be reused while the thread still
    // polls it.
    struct Connection
    {
        // Stays -1 for a detached connection, which has no socket and only collects its answers.
        int fd = -1;
        std::thread thread;
        // Full addresses, matched exactly when a line is published.
        std::set<std::string> registered;
        std::optional<Login> login;
        // Advances only while the drop fault is set.
        int32_t framesWritten = 0;
        bool closed = false;
        bool closeWhenSent = false;     // the drop fault: closed once its waiting bytes are out
        std::string waiting;            // bytes written to the peer that it has not taken yet
        std::size_t waitingFrom = 0;    // the first of them not sent
        Clock::time_point stalledSince; // when the peer last took bytes, while some wait
        Clock::time_point acceptedAt = Clock::now();
        std::atomic<bool> done{false}; // its thread has left Serve
    };
    // One line of the backlog. The group decides which fields are compared when someone asks for
    // old lines.
    struct Kept
    {
        int32_t group;
        ChatContent content;
        std::string legionId; // for legion lines
    };

    ChatDirectory directory;
    std::string channel;
    ChatBridgeLimits limits;
    std::function<int64_t()> clock; // the lines' time, never empty

    [[nodiscard]] int64_t NowMs() const { return clock(); }
    mutable std::mutex mutex; // everything below
    // When empty, lines pass without being asked about.
    ChatLineGate lineGate;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::thread acceptor;
    std::vector<std::shared_ptr<Connection>> connections;
    std::deque<Kept> backlog;
    ChatBridgeFaults faults;

    // Wire.

    void Close(Connection& c)
    {
        // Only shuts the socket down, which wakes the connection's thread out of its poll so that
        // it can leave. The flag keeps later writes out and makes a second call do nothing.
        if (!c.closed)
            ::shutdown(c.fd, SHUT_RDWR);
        c.closed = true;
    }

    // With 10 bytes queued and 4 of them sent, 6 are waiting.
    [[nodiscard]] std::size_t Waiting(const Connection& c) const { return c.waiting.size() - c.waitingFrom; }

    // Sends what the peer takes now, never waiting for it: a peer that stops reading must not hold the lock
    // (and with it every other connection). Its own thread sends the rest as the peer takes it.
    void Flush(Connection& c)
    {
        if (c.fd < 0)
            return; // a detached connection keeps what it was sent
        while (!c.closed && Waiting(c) > 0)
        {
            // The split fault sends one byte per call but still loops, so the peer meets frames
            // cut at arbitrary places.
            const std::size_t n = faults.splitFrames ? 1 : Waiting(c);
            const ssize_t w = ::send(c.fd, c.waiting.data() + c.waitingFrom, n, MSG_NOSIGNAL | MSG_DONTWAIT);
            // The kernel's buffer is full or the call was interrupted. The rest stays queued, and
            // ReadFrames polls for room to write as long as something waits.
            if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                break;
            if (w <= 0)
            {
                Close(c);
                return;
            }
            c.waitingFrom += static_cast<std::size_t>(w);
            c.stalledSince = Clock::now();
        }
        if (Waiting(c) == 0)
        {
            c.waiting.clear();
            c.waitingFrom = 0;
            if (c.closeWhenSent)
                Close(c);
        }
        else if (c.waitingFrom > ReadChunk && c.waitingFrom > Waiting(c))
        {
            // With 100 KiB sent and 50 KiB left, both tests hold and the 50 KiB move to the front.
            // A shift always moves fewer bytes than were sent since the last one, so the copying
            // stays in proportion to the traffic.
            c.waiting.erase(0, c.waitingFrom); // a peer that keeps lagging must not keep what it took
            c.waitingFrom = 0;
        }
    }

    void WriteBytes(Connection& c, const uint8_t* data, size_t size)
    {
        if (c.closed)
            return;
        // The stall clock starts when the queue stops being empty. Restarting it at every write
        // would let a peer that reads nothing live on for as long as others keep talking.
        if (Waiting(c) == 0)
            c.stalledSince = Clock::now();
        c.waiting.append(reinterpret_cast<const char*>(data), size);
        Flush(c);
        // Checked after the flush, so only what the kernel did not take counts against the limit.
        if (!c.closed && Waiting(c) > limits.maxWaitingBytes)
        {
            LogInfo("chat bridge: a peer that does not read dropped, " + std::to_string(Waiting(c)) +
                    " bytes waiting for it");
            Close(c);
        }
    }

    void WriteFrame(Connection& c, const std::string& body)
    {
        if (c.closed)
            return;
        if (body.size() > MaxFrameBytes)
        {
            // Only a frame the peer can read goes out: an echo of a giant address would end its own link.
            LogInfo("chat bridge: an answer of " + std::to_string(body.size()) + " bytes does not fit a frame");
            // The replacement is short and fits, so this calls itself once at most.
            nlohmann::ordered_json m{
                {"type", "err"}, {"failureCode", -1}, {"message", "the answer does not fit a frame"}};
            return WriteFrame(c, m.dump());
        }
        uint32_t n = static_cast<uint32_t>(body.size());
        // Spoils the length field of a single frame and then clears itself; the body goes out as
        // it is.
        if (faults.length)
        {
            n = static_cast<uint32_t>(*faults.length);
            faults.length.reset();
        }
        // The length is big-endian and does not count its own four bytes: a body of 300 bytes
        // starts with 0, 0, 1, 44.
        std::vector<uint8_t> frame(4 + body.size());
        frame[0] = uint8_t(n >> 24);
        frame[1] = uint8_t(n >> 16);
        frame[2] = uint8_t(n >> 8);
        frame[3] = uint8_t(n);
        std::memcpy(frame.data() + 4, body.data(), body.size());
        WriteBytes(c, frame.data(), frame.size());
        // With a value of 2, the connection closes once its second frame has gone out.
        if (faults.dropAfterFrames >= 0 && ++c.framesWritten >= faults.dropAfterFrames)
        {
            c.closeWhenSent = true;
            // The write above may have emptied the queue before the flag was set, so a second
            // flush is needed to notice that and close.
            Flush(c);
        }
    }

    static std::string Message(const std::string& address, const std::string& payload)
    {
        nlohmann::ordered_json m{{"type", "message"},
                                 {"address", address},
                                 {"replyAddress", nullptr},
                                 {"body", {{"msg", payload}}},
                                 {"headers", nlohmann::ordered_json::object()}};
        return m.dump();
    }

    // The address tells the client which of its requests failed; it is empty when the frame could
    // not be read that far.
    void Refuse(Connection& c, const std::string& address, const std::string& why)
    {
        nlohmann::ordered_json m{{"type", "err"}, {"address", address}, {"failureCode", -1}, {"message", why}};
        WriteFrame(c, m.dump());
    }

    // The body is built once for all listeners. A write may close a connection but never takes it
    // off the list, so the loop stays valid. The sender hears its own line only if it has
    // registered the address too.
    void Publish(const std::string& address, const std::string& payload)
    {
        const std::string body = Message(address, payload);
        for (auto& c : connections)
            if (c->registered.count(address))
                WriteFrame(*c, body);
    }

    // Access.

    [[nodiscard]] bool MayListen(const Login& l, const std::string& address) const
    {
        // Every address allowed here is built from the login's own zone, uid and legion, so a
        // player cannot listen to another's private or legion lines by naming their address.
        const std::string ch = channel;
        if (address == std::string(ChatAddress::Zone) + "." + ch + "." + l.zone ||
            address == std::string(ChatAddress::All) + "." + ch || address == std::string(ChatAddress::Vip) + "." + ch)
            return true;
        if (address == std::string(ChatAddress::Private) + "." + ch + "." + l.uid)
            return true;
        if (!l.player.legionId.empty() &&
            address == std::string(ChatAddress::Legion) + "." + ch + "." + l.zone + "." + l.player.legionId)
            return true;
        // What follows the prefix must be one last part with no further dot: after the zone, ".en"
        // is accepted and ".en.x" is not.
        if (StartsWith(address, std::string(ChatAddress::SystemZone) + "." + ch + "." + l.zone + ".") &&
            address.find('.', (std::string(ChatAddress::SystemZone) + "." + ch + "." + l.zone + ".").size()) ==
                std::string::npos)
            return true;
        return StartsWith(address, std::string(ChatAddress::SystemAll) + "." + ch + ".") &&
               address.find('.', (std::string(ChatAddress::SystemAll) + "." + ch + ".").size()) == std::string::npos;
    }

    // Has to agree with who could have heard the line live, or the backlog would show a player
    // lines that were not for them.
    [[nodiscard]] bool Sees(const Login& l, const Kept& k) const
    {
        switch (k.group)
        {
        case ChatGroup::ChatGroup_Zone:
            return k.content.zone.str() == l.zone;
        case ChatGroup::ChatGroup_AllZone:
        case ChatGroup::ChatGroup_Vip:
            return true;
        case ChatGroup::ChatGroup_Legion:
            return !l.player.legionId.empty() && k.content.zone.str() == l.zone && k.legionId == l.player.legionId;
        case ChatGroup::ChatGroup_Private:
            // Both sides of a private talk see it. Id and zone are compared together, as the same
            // player id may occur in two zones.
            return (k.content.playerId.str() == l.playerId && k.content.zone.str() == l.zone) ||
                   (k.content.friendPlayerId.str() == l.playerId && k.content.friendZone.str() == l.zone);
        default:
            return false;
        }
    }

    void Keep(int32_t group, const ChatContent& content, std::string legionId = {})
    {
        backlog.push_back({group, content, std::move(legionId)});
        while (backlog.size() > BacklogSize)
            backlog.pop_front();
    }

    ChatContent Stamped(const Login& l, int32_t contentType, const Text& text)
    {
        // The sender is whoever logged in on this connection, whatever the message claims.
        ChatContent c;
        c.playerId = Text(l.playerId);
        c.nickName = Text(l.player.nickName);
        c.zone = Text(l.zone);
        c.vipLevel = l.player.vipLevel;
        c.contentType = contentType;
        c.content = text;
        c.time = NowMs();
        return c;
    }

    // Requests.

    void Reply(Connection& c, const std::string& replyAddress, const std::string& payload)
    {
        // A request without a reply address gets no answer, though it has been carried out.
        if (!replyAddress.empty())
            WriteFrame(c, Message(replyAddress, payload));
    }

    // Called with `lock` held; it is let go only while the backlog answer is built, and held again on return.
    void Handle(Connection& c, const std::string& body, std::unique_lock<std::mutex>& lock)
    {
        // Pings and logins are served before the login check, and every other type only after it.
        // Each path writes its own answer or refusal; a register or unregister that succeeds is
        // silent.
        auto envelope = ReadEnvelope(body);
        if (!envelope)
            return Refuse(c, "", envelope.error().message);
        const std::string& type = envelope->type;
        const std::string& address = envelope->address;
        const std::string& replyAddress = envelope->replyAddress;
        const std::string& payload = envelope->payload;

        if (type == "ping" || (type == "send" && address == "p"))
        {
            // Leaves the ping unanswered but the connection open, as a hung server would.
            if (faults.noPingAnswers)
                return;
            nlohmann::ordered_json answer{{"type", "message"},
                                          {"address", replyAddress},
                                          {"replyAddress", nullptr},
                                          {"body", {{"msg", "{}"}}},
                                          {"headers", {{"url", "p"}}}};
            return WriteFrame(c, answer.dump());
        }
        if (type == "send" && address == ChatAddress::Login)
            return Register(c, replyAddress, payload);
        if (!c.login)
            return Refuse(c, address, "log in at registerChat first");
        // Only this connection's thread replaces the login, so the reference holds even while the
        // backlog answer lets the lock go.
        const Login& l = *c.login;
        if (type == "register")
        {
            if (!MayListen(l, address))
                return Refuse(c, address, "access denied");
            // A set, so registering twice does not bring each line twice.
            c.registered.insert(address);
            return;
        }
        if (type == "unregister")
        {
            c.registered.erase(address);
            return;
        }
        if (type != "send" && type != "publish")
            return Refuse(c, address, "unknown type");
        if (address == ChatAddress::Backlog)
            return AnswerBacklog(c, l, replyAddress, lock);
        if (address == ChatAddress::Zone || address == ChatAddress::All || address == ChatAddress::Vip)
        {
            // The three share the fields the bridge reads; each is decoded as its own message.
            int32_t contentType = 0;
            Text text;
            if (address == ChatAddress::Zone)
            {
                auto m = FromPayload<ChatZoneReq>(payload);
                if (!m)
                    return Refuse(c, address, "bad payload");
                contentType = m->contentType;
                text = m->content;
            }
            else
            {
                auto m = FromPayload<ChatAllReq>(payload);
                if (!m)
                    return Refuse(c, address, "bad payload");
                contentType = m->contentType;
                text = m->content;
            }
            if (text.size() > ChatBridge::MaxLineBytes)
                return RefuseLong(c, address);
            // The gate, the backlog and Sees work with these group numbers, not with the
            // addresses.
            const int32_t group = address == ChatAddress::Zone  ? ChatGroup::ChatGroup_Zone
                                  : address == ChatAddress::All ? ChatGroup::ChatGroup_AllZone
                                                                : ChatGroup::ChatGroup_Vip;
            // A paid line goes out only against a check the game server accepted for it.
            if (lineGate && !lineGate(l.zone, l.playerId, group))
                return Refuse(c, address, "no accepted paid line");
            ChatContent content = Stamped(l, contentType, text);
            Keep(group, content);
            // Zone lines carry the zone as a last part: for channel "c1" and zone "z5" the address
            // ends in ".c1.z5", while the other two end in ".c1".
            const std::string target = address == ChatAddress::Zone
                                           ? std::string(ChatAddress::Zone) + "." + channel + "." + l.zone
                                           : address + "." + channel;
            return Publish(target, Payload(content));
        }
        if (address == ChatAddress::Legion)
        {
            auto m = FromPayload<ChatLegionReq>(payload);
            if (!m)
                return Refuse(c, address, "bad payload");
            // The legion comes from the login and not from the message, so a player cannot write
            // into another's.
            if (l.player.legionId.empty())
                return Refuse(c, address, "not in a legion");
            if (m->content.size() > ChatBridge::MaxLineBytes)
                return RefuseLong(c, address);
            ChatContent content = Stamped(l, m->contentType, m->content);
            Keep(ChatGroup::ChatGroup_Legion, content, l.player.legionId);
            return Publish(std::string(ChatAddress::Legion) + "." + channel + "." + l.zone + "." + l.player.legionId,
                           Payload(content));
        }
        if (address == ChatAddress::Private)
        {
            auto m = FromPayload<ChatPrivateReq>(payload);
            if (!m)
                return Refuse(c, address, "bad payload");
            if (m->content.size() > ChatBridge::MaxLineBytes)
                return RefuseLong(c, address);
            // These fields are copied into the backlog and into each answer built from it, so
            // their size is bounded like that of the text.
            if (m->friendZone.size() > ChatBridge::MaxNameBytes ||
                m->friendPlayerId.size() > ChatBridge::MaxNameBytes ||
                m->friendNickName.size() > ChatBridge::MaxNameBytes)
                return Refuse(c, address,
                              "a partner field over " + std::to_string(ChatBridge::MaxNameBytes) + " bytes");
            // A partner the directory does not know is no error: the line is still kept for them,
            // under the name the sender gave.
            auto partner = directory ? directory(m->friendZone.str(), m->friendPlayerId.str()) : std::nullopt;
            ChatContent content = Stamped(l, m->contentType, m->content);
            content.friendZone = m->friendZone;
            content.friendPlayerId = m->friendPlayerId;
            content.friendNickName = Text(partner ? partner->nickName : m->friendNickName.str());
            Keep(ChatGroup::ChatGroup_Private, content);
            const std::string text = Payload(content);
            // The partner hears the line at the address of their uid, which is worked out here
            // from zone and id, so they need not be connected. The sender gets the same text
            // through the reply below.
            Publish(std::string(ChatAddress::Private) + "." + channel + "." +
                        UidOf(m->friendZone.str(), m->friendPlayerId.str()),
                    text);
            return Reply(c, replyAddress, text);
        }
        Refuse(c, address, "unknown address");
    }

    void RefuseLong(Connection& c, const std::string& address)
    {
        Refuse(c, address, "a line over " + std::to_string(ChatBridge::MaxLineBytes) + " bytes");
    }

    // The lines the player sees, newest first, as many as fit one frame with the envelope around them; in the order
    // they were kept. Copied under the lock, serialised without it: the other connections go on meanwhile.
    void AnswerBacklog(Connection& c, const Login& l, const std::string& replyAddress,
                       std::unique_lock<std::mutex>& lock)
    {
        if (replyAddress.empty())
            return;
        // Whole copies, because other threads may add to the backlog and drop lines from it once
        // the lock is free.
        std::vector<Kept> seen;
        for (auto it = backlog.rbegin(); it != backlog.rend(); ++it)
            if (Sees(l, *it))
                seen.push_back(*it);
        const int64_t time = NowMs();
        std::string answer;
        lock.unlock();
        // Nothing may leave this block by exception: HandleGuarded would then write its refusal
        // without the lock.
        try
        {
            answer = BacklogAnswer(replyAddress, time, seen);
        }
        catch (const std::exception& e)
        {
            LogError(std::string("chat bridge: a backlog answer failed: ") + e.what());
            answer.clear();
        }
        lock.lock();
        // Empty stands for a failure as well as for a reply address too long for a frame. The
        // connection may have been closed in the meantime; the write then does nothing.
        if (answer.empty())
            return Refuse(c, ChatAddress::Backlog, "the backlog cannot be answered");
        WriteFrame(c, answer);
    }

    // Empty when not even the envelope fits a frame.
    static std::string BacklogAnswer(const std::string& replyAddress, int64_t time,
                                     const std::vector<Kept>& newestFirst)
    {
        // Measured with an empty payload. Base64 text needs no JSON escapes, so the finished
        // answer is this size plus the length of the payload.
        const std::size_t envelope = Message(replyAddress, "").size();
        if (envelope >= MaxFrameBytes)
            return {};
        const std::size_t room = MaxFrameBytes - envelope; // for the payload's Base64 text
        CheckChatContentResp resp;
        resp.time = time;
        // Starts with what the answer takes before any record, including its time.
        std::size_t bytes = Serialize(resp).size();
        std::vector<Ref<ChatRecord>> records;
        for (const auto& k : newestFirst)
        {
            auto r = MakeRef<ChatRecord>();
            r->chatType = k.group;
            *r->content = k.content;
            // A record of 200 bytes adds 203: one for the tag, two for the length and the record
            // itself.
            const std::size_t size = Serialize(*r).size();
            const std::size_t field = 1 + VarintBytes(size) + size; // tag 2, length, record
            // Stops at the first record that does not fit instead of trying smaller, older ones,
            // so the answer is an unbroken run of the newest lines.
            if (Base64Bytes(bytes + field) > room)
                break;
            bytes += field;
            records.push_back(std::move(r));
        }
        // The records were gathered newest first; walking them backwards restores the order in
        // which they were kept.
        for (auto it = records.rbegin(); it != records.rend(); ++it)
            resp.contents.Add(*it);
        std::string answer = Message(replyAddress, Payload(resp));
        return answer.size() <= MaxFrameBytes ? answer : std::string();
    }

    void Register(Connection& c, const std::string& replyAddress, const std::string& payload)
    {
        auto req = FromPayload<LoginChatReq>(payload);
        if (!req || req->channel.str() != channel)
            return Refuse(c, ChatAddress::Login, "bad login");
        // Without a directory no one can log in, since the result is then empty.
        auto player = directory ? directory(req->zone.str(), req->playerId.str()) : std::nullopt;
        if (!player)
            return Refuse(c, ChatAddress::Login, "no live game session for that player in that zone");
        // A new login on the connection starts from nothing: the old identity's addresses go.
        c.registered.clear();
        // Reached only when every check has passed: a refused login leaves an earlier identity and
        // its addresses as they were.
        c.login = Login{req->zone.str(), req->playerId.str(), UidOf(req->zone.str(), req->playerId.str()), *player};
        LoginChatResp resp;
        resp.uid = Text(c.login->uid);
        Reply(c, replyAddress, Payload(resp));
    }

    // Threads.

    // Handles one whole frame's body; whatever it throws ends in a refusal, never in the thread.
    // Called with `lock` held; held again on return.
    void HandleGuarded(Connection& c, const std::string& body, std::unique_lock<std::mutex>& lock)
    {
        try
        {
            Handle(c, body, lock);
        }
        catch (const std::exception& e)
        {
            LogError(std::string("chat bridge: a frame failed: ") + e.what());
            Refuse(c, "", "the frame could not be answered");
        }
    }

    // Why the connection must go now, or empty; with the lock held.
    std::string Overdue(const Connection& c, Clock::time_point now, const std::optional<Clock::time_point>& frameBegun)
    {
        using std::chrono::milliseconds;
        // Counted from the accept, so pings do not buy more time for a connection that never logs
        // in.
        if (!c.login && now - c.acceptedAt >= milliseconds(limits.loginMs))
            return "no login within " + std::to_string(limits.loginMs) + " ms";
        // Counted from the first byte of the length field, so sending a frame byte by byte does
        // not extend it.
        if (frameBegun && now - *frameBegun >= milliseconds(limits.frameMs))
            return "a frame not whole within " + std::to_string(limits.frameMs) + " ms";
        if (Waiting(c) > 0 && now - c.stalledSince >= milliseconds(limits.sendMs))
            return "a peer that took no bytes for " + std::to_string(limits.sendMs) + " ms";
        return {};
    }

    // The connection's thread: nothing it meets (not even a failed allocation) leaves it but by closing.
    void Serve(const std::shared_ptr<Connection>& c)
    {
        try
        {
            ReadFrames(c);
        }
        catch (const std::exception& e)
        {
            LogError(std::string("chat bridge: a connection failed: ") + e.what());
        }
        // Taken only after ReadFrames has returned and let go of its own locks. The done flag
        // comes last, as the acceptor may reap the connection once it sees it.
        std::lock_guard lock(mutex);
        Close(*c);
        c->registered.clear();
        c->done = true;
    }

    void ReadFrames(const std::shared_ptr<Connection>& c)
    {
        std::string frame; // the length field, then the body, as far as they have arrived
        uint32_t length = 0;
        bool headed = false;
        std::optional<Clock::time_point> frameBegun;
        std::vector<char> chunk(ReadChunk);
        while (!stopping.load())
        {
            bool sending = false;
            {
                std::lock_guard lock(mutex);
                // Each round first sends what was left over, as another thread's publish may have
                // queued bytes that the kernel did not take.
                Flush(*c);
                if (c->closed)
                    break;
                if (const std::string why = Overdue(*c, Clock::now(), frameBegun); !why.empty())
                {
                    LogInfo("chat bridge: a connection closed: " + why);
                    break;
                }
                sending = Waiting(*c) > 0;
            }
            // The wait is no longer than the shortest limit, so that deadlines are noticed near
            // their time: a frame limit of 20 ms makes the poll wake every 20 ms. The lower bound
            // of 1 keeps a zero from spinning and a negative value from waiting for ever.
            const int waitMs = std::min({PollMs, limits.loginMs, limits.frameMs, limits.sendMs});
            // Room to write is asked for only while bytes wait; an idle socket nearly always has
            // room, and the poll would return at once each time.
            pollfd p{c->fd, static_cast<short>(POLLIN | (sending ? POLLOUT : 0)), 0};
            const int ready = ::poll(&p, 1, std::max(waitMs, 1));
            if (ready < 0 && errno != EINTR)
                break;
            // A timeout or mere room to write goes round again to the flush. Input is read before
            // a hang-up is looked at, so frames sent just before the peer left are still handled.
            if (ready <= 0 || (p.revents & POLLIN) == 0)
            {
                if ((p.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0)
                    break;
                continue;
            }
            // Never asks for bytes beyond the current frame, so the next one stays in the socket
            // and the buffer needs no splitting. With a length of 10 and 7 bytes held, 3 belong to
            // the body and 7 more are wanted.
            const std::size_t want = headed ? length - (frame.size() - 4) : 4 - frame.size();
            const ssize_t n = ::recv(c->fd, chunk.data(), std::min(want, chunk.size()), 0);
            if (n <= 0)
                break;
            if (!frameBegun)
                frameBegun = Clock::now();
            frame.append(chunk.data(), static_cast<std::size_t>(n));
            if (!headed && frame.size() == 4)
            {
                const auto* head = reinterpret_cast<const uint8_t*>(frame.data());
                length = (uint32_t(head[0]) << 24) | (uint32_t(head[1]) << 16) | (uint32_t(head[2]) << 8) | head[3];
                // The connection ends rather than skipping the frame. Checked before any of the
                // body is read, so a huge length claims no memory.
                if (length > MaxFrameBytes)
                    break;
                headed = true;
            }
            // A length of zero passes here at once, with an empty body that is dropped below.
            if (!headed || frame.size() - 4 < length)
                continue;
            const std::string body = frame.substr(4);
            frame.clear();
            headed = false;
            frameBegun.reset();
            std::unique_lock lock(mutex);
            // Another thread may have closed the connection while this one waited for the lock;
            // its last frame is then not carried out.
            if (c->closed)
                break;
            if (!body.empty())
                HandleGuarded(*c, body, lock);
        }
    }

    // Whether a new connection may be taken; with the lock held. Connections not logged in hold a small share of
    // the cap: past it, or at the cap, the oldest of them goes, so only logged-in players ever fill the bridge.
    bool MakeRoom()
    {
        // Closed connections still on the list are not counted, as their threads are already on
        // the way out. With maxPending 4 and four connections waiting to log in, a fifth closes
        // the oldest of them and takes its place.
        int32_t open = 0;
        int32_t pending = 0;
        Connection* oldestPending = nullptr; // the list is in order of accept
        for (const auto& c : connections)
        {
            if (c->closed)
                continue;
            ++open;
            if (c->login)
                continue;
            ++pending;
            if (!oldestPending)
                oldestPending = c.get();
        }
        // At least one connection may always wait for its login, even with a limit of 0, or nobody
        // could ever get in.
        if (open < limits.maxConnections && pending < std::max(limits.maxPending, 1))
            return true;
        if (!oldestPending)
        {
            LogInfo("chat bridge: a connection refused, " + std::to_string(open) + " logged in already");
            return false;
        }
        LogInfo("chat bridge: the oldest connection not logged in closed for a new one, " + std::to_string(open) +
                " open, " + std::to_string(pending) + " not logged in");
        // Only marks and shuts it down; its entry leaves the list at a later accept, once its
        // thread is done.
        Close(*oldestPending);
        return true;
    }

    void Accept()
    {
        while (!stopping.load())
        {
            pollfd p{listener, POLLIN, 0};
            // The slice bounds how long a stop can go unnoticed, and an interrupted poll simply
            // tries again.
            if (::poll(&p, 1, PollMs) <= 0)
                continue;
            int fd = ::accept(listener, nullptr, nullptr);
            if (fd < 0)
                continue;
            int on = 1;
            // Frames are small, and without this the kernel may hold one back to join it with the
            // next.
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &SocketSendBytes, sizeof SocketSendBytes);
            std::lock_guard lock(mutex);
            // Ended connections are reaped here so the list stays short.
            std::erase_if(connections,
                          [](const std::shared_ptr<Connection>& c)
                          {
                              if (!c->done.load())
                                  return false;
                              // It set done under this lock as its last step, so the join returns at once.
                              c->thread.detach();
                              ::close(c->fd);
                              return true;
                          });
            if (faults.closeAtAccept || !MakeRoom())
            {
                ::shutdown(fd, SHUT_RDWR);
                ::close(fd);
                continue;
            }
            std::shared_ptr<Connection> c;
            try
            {
                c = std::make_shared<Connection>();
                c->fd = fd;
                // Listed before its thread starts, with the lock held: the thread's first step
                // waits for the lock, so it finds the entry complete.
                connections.push_back(c);
                // The thread's own share of the connection keeps it alive after the list has
                // dropped it.
                c->thread = std::thread([this, c] { Serve(c); });
            }
            catch (const std::exception& e)
            {
                LogError(std::string("chat bridge: no thread for a connection: ") + e.what());
                if (c && !connections.empty() && connections.back() == c)
                    connections.pop_back();
                ::shutdown(fd, SHUT_RDWR);
                ::close(fd);
            }
        }
    }
};

ChatBridge::ChatBridge(ChatDirectory directory, std::string channel, ChatBridgeLimits limits,
                       std::function<int64_t()> clock)
    : impl(std::make_shared<Impl>())
{
    impl->directory = std::move(directory);
    impl->channel = std::move(channel);
    impl->limits = limits;
    // Wall time for the lines, which clients read; the deadlines use the steady clock, which a
    // change of the system time does not move.
    if (!clock)
        clock = []
        {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    impl->clock = std::move(clock);
}

Result<ChatEnvelope> ChatBridge::ReadEnvelope(std::string_view body)
{
    // Exceptions are switched off: malformed text gives a discarded value, which is no object and
    // is refused like any other.
    auto j = nlohmann::json::parse(body, nullptr, false);
    if (!j.is_object())
        return MakeError("the frame is not a JSON object");
    ChatEnvelope envelope;
    // A field of another type is refused rather than read as empty: "type": 1 is no ping.
    const auto text = [&j](const char* key, std::string& into, bool nullable) -> bool
    {
        const auto it = j.find(key);
        // An absent field keeps its empty default. A null does so only where allowed: "address":
        // null reads as empty, while "type": null is refused.
        if (it == j.end() || (nullable && it->is_null()))
            return true;
        if (!it->is_string())
            return false;
        into = it->get<std::string>();
        return true;
    };
    const auto refused = [](const char* key)
    { return MakeError(std::string("the frame's \"") + key + "\" is not a text"); };
    if (!text("type", envelope.type, false))
        return refused("type");
    if (!text("address", envelope.address, true))
        return refused("address");
    if (!text("replyAddress", envelope.replyAddress, true))
        return refused("replyAddress");
    // A missing or odd body is no error here; the payload stays empty and the request that needs
    // it decides.
    if (auto b = j.find("body"); b != j.end() && b->is_object())
        if (auto m = b->find("msg"); m != b->end() && m->is_string())
            envelope.payload = m->get<std::string>();
    return envelope;
}

std::vector<std::string> ChatBridge::AnswerDetached(const std::vector<std::string>& bodies)
{
    // Has no socket and is not on the list, so it collects direct answers and refusals but no
    // published lines. One connection serves all the bodies, so a login in the first holds for
    // those after it.
    Impl::Connection c;
    std::unique_lock lock(impl->mutex);
    for (const auto& body : bodies)
        if (!body.empty())
            impl->HandleGuarded(c, body, lock);
    std::vector<std::string> written;
    std::string_view rest(c.waiting);
    // Splits the collected bytes back into frames by their length fields and stops at one that
    // claims more than is left.
    while (rest.size() >= 4)
    {
        const auto* head = reinterpret_cast<const uint8_t*>(rest.data());
        const uint32_t n = (uint32_t(head[0]) << 24) | (uint32_t(head[1]) << 16) | (uint32_t(head[2]) << 8) | head[3];
        if (n > rest.size() - 4)
            break;
        written.emplace_back(rest.substr(4, n));
        rest.remove_prefix(4 + n);
    }
    return written;
}

ChatBridge::~ChatBridge()
{
    // The threads use the implementation through a plain pointer, so they must have ended before
    // it is released.
    Stop();
}

std::string ChatBridge::UidOf(const std::string& zone, const std::string& playerId)
{
    // The same zone and player always give the same uid, so a private address can be worked out
    // without asking anyone. The 32 hex digits are grouped 8-4-4-4-12.
    const std::string hex = Md5Hex("chat-uid/" + zone + "/" + playerId);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20, 12);
}

Result<int> ChatBridge::Start(int port)
{
    // A second start changes nothing and answers the port already in use, whatever port was asked
    // for.
    if (impl->listener >= 0)
        return impl->port;
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return MakeError(std::string("chat bridge: socket: ") + std::strerror(errno));
    int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 64) != 0)
    {
        // Taken before the close, which may overwrite errno.
        const std::string why = std::strerror(errno);
        ::close(fd);
        return MakeError("chat bridge: cannot listen on port " + std::to_string(port) + ": " + why);
    }
    socklen_t size = sizeof a;
    // Port 0 lets the system choose, so the real port is read back here.
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
    impl->listener = fd;
    impl->port = ntohs(a.sin_port);
    // Cleared before the thread starts, so that the bridge can be started again after a stop.
    impl->stopping = false;
    Impl* self = impl.get();
    impl->acceptor = std::thread([self] { self->Accept(); });
    return impl->port;
}

void ChatBridge::Stop()
{
    if (impl->listener < 0)
        return;
    impl->stopping = true;
    // Shutting the listener down wakes the acceptor out of its poll at once: without it a stop waits out the
    // rest of the poll's slice, up to 100 ms of every run that ends its server.
    ::shutdown(impl->listener, SHUT_RDWR);
    // The acceptor goes first: once it has ended, no connection can be added behind the list taken
    // below.
    if (impl->acceptor.joinable())
        impl->acceptor.join();
    std::vector<std::shared_ptr<Impl::Connection>> all;
    {
        // The lock is held only to close and take the list. Every connection thread needs it once
        // more to finish, so joining under it would never end.
        std::lock_guard lock(impl->mutex);
        for (auto& c : impl->connections)
            impl->Close(*c);
        all.swap(impl->connections);
    }
    for (auto& c : all)
    {
        if (c->thread.joinable())
            c->thread.join();
        ::close(c->fd);
    }
    ::close(impl->listener);
    // Lets Start open a new listener and makes a second Stop return at once.
    impl->listener = -1;
}

int ChatBridge::Port() const
{
    return impl->port;
}

void ChatBridge::PublishSystem(const std::string& zone, const std::string& language, const std::string& text)
{
    // System lines name no sender and do not enter the backlog, so only those registered at this
    // moment get them. An empty zone addresses all zones; the language is the last part of the
    // address, and listeners choose it when they register.
    std::lock_guard lock(impl->mutex);
    ChatContent c;
    c.content = Text(text);
    c.time = impl->NowMs();
    c.zone = Text(zone);
    const std::string address =
        zone.empty() ? std::string(ChatAddress::SystemAll) + "." + impl->channel + "." + language
                     : std::string(ChatAddress::SystemZone) + "." + impl->channel + "." + zone + "." + language;
    impl->Publish(address, Payload(c));
}

void ChatBridge::SetFaults(const ChatBridgeFaults& faults)
{
    std::lock_guard lock(impl->mutex);
    // Replaces the whole set, so a fault left out of the new one ends. The frames already counted
    // on a connection stay counted.
    impl->faults = faults;
}

void ChatBridge::SetLineGate(ChatLineGate gate)
{
    std::lock_guard lock(impl->mutex);
    // Applies from the next line on; an empty gate lets every line pass again.
    impl->lineGate = std::move(gate);
}

int32_t ChatBridge::ConnectionCount() const
{
    std::lock_guard lock(impl->mutex);
    // Includes connections that have not logged in, and leaves out those closed but not yet
    // reaped.
    return static_cast<int32_t>(
        std::count_if(impl->connections.begin(), impl->connections.end(), [](const auto& c) { return !c->closed; }));
}
} // namespace zev::devserver
