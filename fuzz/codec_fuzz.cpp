// Feeds arbitrary bytes to the wire codec as one of the registered messages (chosen by the first
// byte). Reading must never crash or read out of bounds, and whatever it accepts must write and
// read back to the same bytes.
#include "protocol/codec.h"
#include "protocol/message_info.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace zev;
    const auto& messages = RegisteredMessages();
    if (size == 0 || messages.empty())
        return 0;
    const MessageInfo& info = messages[data[0] % messages.size()]();
    const std::span<const uint8_t> bytes(data + 1, size - 1);

    auto msg = info.ops.create();
    if (!ParseMessage(msg.get(), info, bytes))
        return 0;
    const std::vector<uint8_t> written = SerializeMessage(msg.get(), info);
    auto again = info.ops.create();
    if (!ParseMessage(again.get(), info, written))
        std::abort();
    if (SerializeMessage(again.get(), info) != written)
        std::abort();
    return 0;
}
