// Feeds bytes to the game's chat client as frames from the bridge after a reconnect: the client logged in,
// lost its connection, logged in again on the new one, and now reads whatever the bridge sends (each line
// of the input is one frame's body). Every frame must be read or dropped, and what the client keeps of
// the lines stays within its bounds.
#include "chat/net/bridge_peer_testing.h"
#include "chat/net/chat_manager.h"
#include "core/crypto/base64.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "fuzz_support.h"
#include "protocol/codec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{
using namespace zev;
using zev::testing::BridgePeer;
using zev::testing::PumpUntil;

template <class T> std::string Payload(const T& msg)
{
    return Base64Encode(Serialize(msg));
}

struct ReaderClient
{
    Engine engine;
    BridgePeer peer;
    ChatManager* chat = nullptr;
    VertxBehaviour* bus = nullptr;
    int64_t sentinels = 0;
    int64_t seen = 0;

    ReaderClient()
    {
        ChatManager::SetBridgeOverride(std::make_pair(std::string("127.0.0.1"), peer.port()));
        chat = &engine.CreateObject("chatManager").AddComponent<ChatManager>();
        bus = chat->eventBus();
        chat->_onReceivedMessage = [this](const Ref<ChatRecord>& r)
        {
            if (r->content && r->content->content.str().rfind("sentinel ", 0) == 0)
                seen = std::atoll(r->content->content.str().c_str() + 9);
        };
        chat->enterGame(Text("s1"), Text("12"), Text("p1"), Text("Liu Bei"), 3);
        Link();
        // The reconnect: the next connection logs in again before it is read from.
        const auto before = bus->transport();
        peer.CloseClient();
        PumpUntil(engine, *bus, [&] { return bus->transport() != before; });
        Link();
    }

    // Accepts the client's connection and answers its login (and its backlog request, when it asks).
    void Link()
    {
        if (!peer.Accept())
            std::abort();
        for (;;)
        {
            PumpUntil(engine, *bus, [&] { return peer.Readable(); });
            auto frame = peer.ReadFrame(); // one at a time: the login may leave only on a later frame
            if (!frame)
                std::abort();
            const auto j = nlohmann::json::parse(*frame, nullptr, false);
            if (j.is_object() && j.value("address", "") == "p")
                peer.AnswerPing(j);
            if (!j.is_object() || j.value("address", "") != "registerChat")
                continue;
            LoginChatResp resp;
            resp.uid = Text("u-1");
            peer.Deliver(j.value("replyAddress", ""), Payload(resp));
            break;
        }
        PumpUntil(engine, *bus, [&] { return !chat->isFirst; });
    }

    // Answers the pings and drops everything else the client sent.
    void Drain()
    {
        while (peer.Readable())
        {
            auto frame = peer.ReadFrame();
            if (!frame)
                return;
            const auto j = nlohmann::json::parse(*frame, nullptr, false);
            if (j.is_object() && j.value("address", "") == "p")
                peer.AnswerPing(j);
        }
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    zev::fuzz::SilenceLog();
    static ReaderClient client;
    const std::string input(reinterpret_cast<const char*>(data), size);
    for (std::size_t at = 0; at <= input.size();)
    {
        const std::size_t end = std::min(input.find('\n', at), input.size());
        client.peer.WriteFrame(input.substr(at, end - at));
        at = end + 1;
    }
    // A line the client keeps, last: once it is read, so is everything before it.
    ChatContent line;
    line.content = Text("sentinel " + std::to_string(++client.sentinels));
    client.peer.Deliver("chatZone.chat.s1", Payload(line));
    const bool read = PumpUntil(client.engine, *client.bus,
                                [&]
                                {
                                    client.Drain();
                                    return client.seen == client.sentinels;
                                });
    if (!read)
        std::abort(); // the client stopped reading its connection
    std::size_t kept = 0;
    for (const auto& r : client.chat->chatItems)
        kept += r->content ? r->content->content.str().size() : 0;
    if (kept > client.chat->chatItems.size() * ChatManager::MaxLineBytes)
        std::abort();
    return 0;
}
