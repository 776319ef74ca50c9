/*
 * Builds and opens the bodies that client and server exchange. A reply carries its status byte in
 * front of the cipher text, while a request has its zero byte under the cipher, so one direction's
 * functions cannot read the other's bodies.
 */
#include "devserver/server/wire.h"

#include "core/crypto/base64.h"
#include "core/crypto/xxtea.h"
#include "protocol/codec.h"
#include "protocol/message_info.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/requests.h"

#include <algorithm>
#include <string>

namespace zev::devserver
{
namespace
{
// The reply record of script requests; only its field table matters here.
struct ScriptReply final
{
    Text base64Val;

    static const MessageInfo& Info()
    {
        using M = ScriptReply;
        static const MessageInfo info = Describe<M>("LuaResp", {{1, ZEV_MEMBER(base64Val)}});
        return info;
    }
};

// Low seven bits first, with the high bit set on every byte but the last: 300 becomes 0xAC 0x02,
// and 0 becomes one zero byte.
void AppendVarint(std::vector<uint8_t>& out, uint64_t value)
{
    while (value >= 0x80)
    {
        out.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<uint8_t>(value));
}
} // namespace

namespace Wire
{
std::vector<uint8_t> ErrorReply(int32_t code, std::string_view text)
{
    // Keeps the status byte within 1 to 255 (900 gives 1, 1154 gives 255), so that an error never
    // looks like the 0 of a message reply.
    if (code < ServerCode::First || code > ServerCode::Last)
        code = ServerCode::unkownError;
    std::vector<uint8_t> reply;
    reply.reserve(1 + text.size());
    reply.push_back(static_cast<uint8_t>(code - 899));
    reply.insert(reply.end(), text.begin(), text.end());
    return reply;
}

std::vector<uint8_t> MessageReply(std::span<const uint8_t> message, std::span<const uint8_t> key)
{
    auto cipher = Xxtea::Encrypt(message, key);
    std::vector<uint8_t> reply;
    reply.reserve(1 + cipher.size());
    reply.push_back(0);
    reply.insert(reply.end(), cipher.begin(), cipher.end());
    return reply;
}

std::vector<uint8_t> SealRequest(std::span<const uint8_t> message, std::span<const uint8_t> key)
{
    std::vector<uint8_t> plain;
    plain.reserve(1 + message.size());
    plain.push_back(0);
    plain.insert(plain.end(), message.begin(), message.end());
    return Xxtea::Encrypt(plain, key);
}

Result<std::vector<uint8_t>> OpenRequest(std::span<const uint8_t> body, std::span<const uint8_t> key)
{
    // Has to come before the size checks, which would refuse four bytes as too short.
    if (body.size() == 4 && std::all_of(body.begin(), body.end(), [](uint8_t b) { return b == 0; }))
        return std::vector<uint8_t>();
    if (body.empty())
        return MakeError("the request body is empty");
    // XXTEA works on whole 32-bit words and needs at least two of them.
    if (body.size() % 4 != 0 || body.size() < 8)
        return MakeError("the request body of " + std::to_string(body.size()) + " bytes is no whole cipher text");
    auto plain = Xxtea::Decrypt(body, key);
    if (!plain)
        return MakeError("the request body cannot be deciphered: " + plain.error().message);
    // Also catches a body deciphered under another key when the decryption itself reported no
    // error.
    if (plain->empty() || plain->front() != 0)
        return MakeError("the deciphered request body lacks its leading zero byte");
    plain->erase(plain->begin());
    return std::move(*plain);
}

std::vector<uint8_t> WrapInEnvelope(std::span<const uint8_t> message)
{
    // The reply proper is field 1 and comes first; the side data, all unset, follows in tag order.
    std::vector<uint8_t> out;
    // The protobuf tag of field 1 with a length-delimited value: 1 << 3 | 2.
    out.push_back(0x0A);
    AppendVarint(out, message.size());
    out.insert(out.end(), message.begin(), message.end());
    // Its own field 1 is unset, so the reply is not written twice, and the message above goes in
    // without being parsed.
    const auto sideData = Serialize(ZevObjPackage<ServerAccept>());
    out.insert(out.end(), sideData.begin(), sideData.end());
    return out;
}

std::vector<uint8_t> WrapForScript(std::span<const uint8_t> message)
{
    ScriptReply reply;
    reply.base64Val = Text(Base64Encode(message));
    return Serialize(reply);
}
} // namespace Wire
} // namespace zev::devserver
