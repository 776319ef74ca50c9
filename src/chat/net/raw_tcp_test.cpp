/*
 * Drives the transport over loopback against a scripted peer and checks the messages it posts, the
 * frames it sends and the state it ends in. Most tests follow one path: create the transport, let
 * the peer accept, take the connect event, then exchange bytes and read the results through a
 * bounded wait. The connect event is the first thing posted on a good connection, so a test has to
 * take it before it looks for bodies or errors. The last two tests cover connects that fail, one
 * during set-up and one by time-out.
 */
#include "chat/net/bridge_peer_testing.h"
#include "chat/net/raw_tcp.h"
#include "engine/engine.h"
#include "engine/threads/thread.h"
#include "testing/bytes_of.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using testing::BridgePeer;
using testing::PeerGuard;

// Create returns while the connect is still under way, so the accept comes after it. A failed
// accept is recorded without ending the test; the caller's check of the first message then stops
// it.
std::shared_ptr<RawTCP> Connect(BridgePeer& peer, int32_t maxBody = RawTCP::DefaultMaxBodyLength)
{
    auto tcp = RawTCP::Create("127.0.0.1", peer.port(), 4096, 10000, maxBody);
    EXPECT_TRUE(peer.Accept());
    return tcp;
}

// The next posted message, waiting for the transport's threads within the guard.
std::optional<RawTCP::Message> Next(RawTCP& tcp)
{
    // The queue is tried before waiting, so a message already posted costs no wait. An empty
    // result means nothing came within the guard time.
    RawTCP::Message m;
    if (tcp.TryGet(m) || (tcp.WaitPosted(PeerGuard) && tcp.TryGet(m)))
        return m;
    return std::nullopt;
}

struct Chunking
{
    const char* name;
    std::vector<std::string> bodies;
    size_t chunk; // 0: all frames in one write
    // The reader's buffer starts at 16384 and doubles until the body fits, so 100000 bytes take it
    // through 32768 and 65536 to 131072.
    size_t capacityAfter;
};

TEST(RawTcpTest, FramesArriveWholeAndInOrderWhateverTheSegmentsAre)
{
    const std::vector<Chunking> cases = {
        {"two frames in one segment", {"{\"a\":1}", "{\"b\":2}"}, 0, 16384},
        {"byte by byte", {"hello", "world!"}, 1, 16384},
        {"an empty body", {"", "x"}, 0, 16384},
        {"16384 bytes keep the buffer", {std::string(16384, 'a')}, 0, 16384},
        {"16385 bytes double it", {std::string(16385, 'b')}, 4096, 32768},
        {"100000 bytes grow it to 131072", {std::string(100000, 'c')}, 7000, 131072},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Engine engine;
        BridgePeer peer;
        auto tcp = Connect(peer);
        auto first = Next(*tcp);
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->connectFlag);
        std::vector<uint8_t> wire;
        for (const auto& body : c.bodies)
        {
            auto f = BridgePeer::Frame(body);
            wire.insert(wire.end(), f.begin(), f.end());
        }
        // Chunks ignore frame borders, so a length head can be split too: "hello" and "world!"
        // make 9 + 10 = 19 bytes, sent in 19 writes.
        const size_t step = c.chunk == 0 ? wire.size() : c.chunk;
        for (size_t at = 0; at < wire.size(); at += step)
            ASSERT_TRUE(peer.WriteRaw(
                std::vector<uint8_t>(wire.begin() + at, wire.begin() + std::min(wire.size(), at + step))));
        for (const auto& body : c.bodies)
        {
            auto got = Next(*tcp);
            ASSERT_TRUE(got);
            ASSERT_TRUE(got->isSuccess());
            ASSERT_TRUE(got->bytes);
            EXPECT_EQ(std::string(got->bytes->begin(), got->bytes->end()), body);
        }
        // Read after the last body was taken, when any growth for it has already happened.
        EXPECT_EQ(tcp->ReadBufferCapacity(), c.capacityAfter);
        RawTCP::Message extra;
        EXPECT_FALSE(tcp->TryGet(extra));
        tcp->CloseAsync();
    }
}

TEST(RawTcpTest, BodiesQueuedBeforeTheConnectLeaveInOrderAndEmptyOnesAreNotSent)
{
    Engine engine;
    BridgePeer peer;
    auto tcp = RawTCP::Create("127.0.0.1", peer.port(), 4096, 10000);
    EXPECT_TRUE(tcp->connecting());
    tcp->SendAsync(BytesOf("one"));
    // The empty body is queued between two real ones, so reading "two" straight after "one" shows
    // that no zero-length frame was sent.
    tcp->SendAsync(std::vector<uint8_t>());
    tcp->SendAsync(BytesOf("two"));
    // Longer than both the 4096 passed to Create and the initial 16384, yet it must arrive as one
    // frame.
    tcp->SendAsync(BytesOf(std::string(20000, 'z')));
    ASSERT_TRUE(peer.Accept());
    EXPECT_EQ(peer.ReadFrame(), "one");
    EXPECT_EQ(peer.ReadFrame(), "two");
    EXPECT_EQ(peer.ReadFrame(), std::string(20000, 'z'));
    // Sent while connected, then nothing after the close.
    auto connected = Next(*tcp);
    ASSERT_TRUE(connected && connected->connectFlag);
    tcp->SendAsync(BytesOf("three"));
    EXPECT_EQ(peer.ReadFrame(), "three");
    tcp->CloseAsync();
    tcp->SendAsync(BytesOf("lost"));
    EXPECT_TRUE(peer.SeesClose());
    // Closing an established link leaves it in ToClose, for which closed() is false.
    EXPECT_EQ(tcp->State(), RawTCP::ConnectState::ToClose);
}

struct BadInput
{
    const char* name;
    std::vector<uint8_t> wire;
};

TEST(RawTcpTest, ABadLengthOrAPeerClosingMidBodyIsOneErrorThatClosesTheLink)
{
    constexpr int32_t MaxBody = 1024;
    // The limit of 1024 is 0x400, so the head 0x00000401 announces 1025 bytes, one too many. The
    // last case announces 16 bytes and delivers two.
    const std::vector<BadInput> cases = {
        {"length -1", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"length 0x7FFFFFFF", {0x7F, 0xFF, 0xFF, 0xFF, 'x'}},
        {"one byte above the maximum", {0x00, 0x00, 0x04, 0x01, 'x'}},
        {"closed mid-body", {0x00, 0x00, 0x00, 0x10, 'a', 'b'}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Engine engine;
        BridgePeer peer;
        auto tcp = Connect(peer, MaxBody);
        auto connected = Next(*tcp);
        ASSERT_TRUE(connected && connected->connectFlag);
        ASSERT_TRUE(peer.WriteRaw(c.wire));
        // The first three inputs fail on the length alone; the last one needs this close to end
        // the wait for its missing 14 bytes.
        peer.CloseClient();
        auto error = Next(*tcp);
        ASSERT_TRUE(error);
        EXPECT_FALSE(error->isSuccess());
        EXPECT_FALSE(error->err->empty());
        EXPECT_EQ(tcp->State(), RawTCP::ConnectState::ToClose);
        // No large allocation for the bogus length, and the reader stopped: nothing more is posted.
        EXPECT_EQ(tcp->ReadBufferCapacity(), 16384u);
        RawTCP::Message more;
        EXPECT_FALSE(tcp->TryGet(more));
    }
}

TEST(RawTcpTest, AHostNameIsAnErrorAtOnceWithoutAThread)
{
    Engine engine;
    // Counted once the engine exists, so that threads it may have started do not disturb the
    // comparison.
    const int32_t threadsBefore = Thread::LiveCount();
    auto tcp = RawTCP::Create("localhost", 8090, 4096, 10000);
    EXPECT_TRUE(tcp->closed());
    EXPECT_EQ(Thread::LiveCount(), threadsBefore);
    RawTCP::Message m;
    // Taken without a wait, because a set-up error is already queued when Create returns.
    ASSERT_TRUE(tcp->TryGet(m));
    EXPECT_FALSE(m.isSuccess());
    EXPECT_NE(m.err->find("localhost"), std::string::npos);
    // Closing twice must leave Closed as it is and not move it back to ToClose.
    tcp->CloseAsync();
    tcp->CloseAsync();
    EXPECT_TRUE(tcp->closed());
}

TEST(RawTcpTest, AConnectThatNeverCompletesReportsTheTimeOutText)
{
    Engine engine;
    // A listener whose accept queue is full: the kernel leaves further connects unanswered.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    // The address was bound with port 0, which lets the kernel pick a free one; the chosen port is
    // read back for the connects below.
    socklen_t size = sizeof a;
    getsockname(listener, reinterpret_cast<sockaddr*>(&a), &size);
    std::vector<int> fillers;
    for (int i = 0; i < 3; ++i)
    {
        int f = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        // Non-blocking: the first may complete at once, the rest stay in progress.
        const int rc = ::connect(f, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ASSERT_TRUE(rc == 0 || errno == EINPROGRESS || errno == EAGAIN) << std::strerror(errno);
        fillers.push_back(f);
    }
    // The 300 ms given here appear in the expected text as 0.3 seconds.
    auto tcp = RawTCP::Create("127.0.0.1", ntohs(a.sin_port), 4096, 300);
    auto m = Next(*tcp);
    ASSERT_TRUE(m);
    ASSERT_FALSE(m->isSuccess());
    EXPECT_EQ(*m->err, "Socket: 建立连接超时, TimeOut = 0.3秒");
    // A connect that timed out ends in Closed, unlike a failure on an established link, which ends
    // in ToClose.
    EXPECT_TRUE(tcp->closed());
    tcp->CloseAsync();
    EXPECT_TRUE(tcp->closed());
    for (int f : fillers)
        ::close(f);
    ::close(listener);
}
} // namespace
} // namespace zev
