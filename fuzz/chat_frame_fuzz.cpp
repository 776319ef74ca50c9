// Feeds bytes to the chat bridge as one connection's stream of frames (a four-byte big-endian length, then the
// body), answered one after the other as its connection thread would: the envelope read, the login, the
// listening checks and each address's payload. Every frame must be answered or refused, never thrown out of. The
// bridge keeps its backlog across inputs and starts full of the longest lines it takes; each input ends with a
// backlog request, and no answer may be larger than a frame the client reads.
#include "core/crypto/base64.h"
#include "devserver/server/chat_bridge.h"
#include "fuzz_support.h"
#include "protocol/codec.h"
#include "protocol/messages/chat_bus.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace
{
using namespace zev::devserver;

constexpr std::size_t MaxFrameBytes = 1u << 20; // as the bridge reads them

std::optional<ChatPlayer> OnePlayer(const std::string& zone, const std::string& playerId)
{
    if (zone == "s1" && playerId == "p1")
        return ChatPlayer{"Liu Bei", 3, "12"};
    return std::nullopt;
}

std::string Frame(const std::string& address, const std::string& payload, const std::string& reply)
{
    return R"({"type":"send","address":")" + address + R"(","replyAddress":")" + reply + R"(","body":{"msg":")" +
           payload + R"("},"headers":{}})";
}

std::string LoginFrame()
{
    zev::LoginChatReq req;
    req.channel = zev::Text("chat");
    req.zone = zev::Text("s1");
    req.playerId = zev::Text("p1");
    return Frame("registerChat", zev::Base64Encode(zev::Serialize(req)), "r-login");
}

// The backlog full of the longest lines the bridge keeps, and some it must refuse.
std::vector<std::string> KeptState()
{
    std::vector<std::string> bodies = {LoginFrame()};
    for (int i = 0; i < 220; ++i)
    {
        zev::ChatZoneReq line;
        line.content = zev::Text(std::string(ChatBridge::MaxLineBytes + (i % 10 == 0 ? 700 * 1024 : 0), 'x'));
        bodies.push_back(Frame(i % 2 ? "chatZone" : "chatAll", zev::Base64Encode(zev::Serialize(line)), ""));
    }
    return bodies;
}

void CheckAnswers(const std::vector<std::string>& answers)
{
    for (const auto& answer : answers)
        if (answer.size() > MaxFrameBytes)
            std::abort(); // the client drops such a link: the player's history would be unreadable
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    zev::fuzz::SilenceLog();
    static ChatBridge bridge(OnePlayer);
    static const bool filled = []
    {
        CheckAnswers(bridge.AnswerDetached(KeptState()));
        return true;
    }();
    (void)filled;
    std::vector<std::string> bodies;
    std::size_t at = 0;
    while (size - at >= 4)
    {
        const std::size_t n = (std::size_t(data[at]) << 24) | (std::size_t(data[at + 1]) << 16) |
                              (std::size_t(data[at + 2]) << 8) | data[at + 3];
        at += 4;
        if (n > MaxFrameBytes || n > size - at)
            break; // the bridge closes such a link
        bodies.emplace_back(reinterpret_cast<const char*>(data + at), n);
        at += n;
    }
    for (const auto& body : bodies)
        (void)ChatBridge::ReadEnvelope(body);
    bodies.push_back(LoginFrame());
    bodies.push_back(Frame("firstChat", zev::Base64Encode(zev::Serialize(zev::CheckChatContentReq{})), "r-backlog"));
    CheckAnswers(bridge.AnswerDetached(bodies));
    return 0;
}
