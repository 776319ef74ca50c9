// Feeds bytes to the chat bridge as one connection's stream of frames (a four-byte big-endian length, then the
// body), answered one after the other as its connection thread would: the envelope read, the login, the
// listening checks and each address's payload. Every frame must be answered or refused, never thrown out of.
#include "devserver/server/chat_bridge.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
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
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    zev::fuzz::SilenceLog();
    static ChatBridge bridge(OnePlayer);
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
    (void)bridge.AnswerDetached(bodies);
    return 0;
}
