/*
 * Answers a client's first connect, turning one request body into an open session and a reply. The
 * body is opened in two layers: the outer message under the default key, then an inner part under
 * a certificate computed from the outer fields. Every check returns early through Refuse, so a
 * refused request neither closes nor opens a session. After the checks the client's old session
 * may be closed, a new one is opened, and the reply is built from it.
 */
#include "devserver/server/first_connect.h"

#include "core/crypto/request_sign.h"
#include "core/crypto/xxtea.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "engine/base/log.h"
#include "protocol/codec.h"
#include "protocol/messages/login.h"
#include "protocol/requests/login.h"

#include <algorithm>
#include <openssl/crypto.h>
#include <string>

namespace zev::devserver
{
namespace
{
std::vector<uint8_t> Refuse(int32_t code, std::string text)
{
    LogInfo("devserver: " + std::string(Requests::FirstConnect.name) + " refused (" + std::to_string(code) +
            "): " + text);
    return Wire::ErrorReply(code, text);
}

// Tests for null before the size, so a caller may dereference the bytes and read exactly 16 of
// them once this is true.
bool Has16(const ByteArray& bytes)
{
    return bytes && bytes->size() == 16;
}
} // namespace

std::vector<uint8_t> AnswerFirstConnect(std::span<const uint8_t> body, const FirstConnectHeaders& headers,
                                        const SessionConstants& constants, const ConnectServer& switches,
                                        SessionTable& sessions, int64_t now, std::string_view address)
{
    const auto defaultKey = DefaultSessionKey(constants.defaultKeyWord);
    auto plain = Wire::OpenRequest(body, defaultKey);
    if (!plain)
        return Refuse(ServerCode::WRONG_PB, plain.error().message);
    LoginRequest request;
    if (auto read = ParseInto(request, *plain); !read)
        return Refuse(ServerCode::WRONG_PB, "the first-connect message cannot be read: " + read.error().message);
    if (request.uniqueIdentifier.IsNullOrEmpty())
        return Refuse(ServerCode::WRONG_PB, "the first connect names no device");
    // Must come before the certificate is computed, which dereferences these bytes; they also
    // become the session's IV further down.
    if (!Has16(request.randomBytes))
        return Refuse(ServerCode::WRONG_PB, "the first connect's IV is not 16 bytes");
    if (!request.encodeBytes || request.encodeBytes->empty())
        return Refuse(ServerCode::WRONG_PB, "the first connect carries no key");

    // The inner part is enciphered under the certificate itself: only a client that knows the
    // certificate salt can make one that deciphers and repeats the certificate.
    const auto certificate =
        SessionCertificate(request.uniqueIdentifier.view(), constants.certificateSalt, *request.randomBytes);
    // The three refusals from here on share one code and text, so neither the reply nor the log
    // tells which step failed.
    auto inner = Xxtea::Decrypt(*request.encodeBytes, certificate);
    if (!inner)
        return Refuse(ServerCode::CLIENT_LOGIN_ERR, "the certificate is refused");
    LoginRequestEncode encode;
    if (auto read = ParseInto(encode, *inner); !read)
        return Refuse(ServerCode::CLIENT_LOGIN_ERR, "the certificate is refused");
    // The length test has to stay first because the comparison reads 16 bytes from both sides;
    // CRYPTO_memcmp takes the same time wherever the bytes differ.
    if (!Has16(encode.certificate) || CRYPTO_memcmp(encode.certificate->data(), certificate.data(), 16) != 0)
        return Refuse(ServerCode::CLIENT_LOGIN_ERR, "the certificate is refused");
    if (!Has16(encode.randomBytes))
        return Refuse(ServerCode::WRONG_PB, "the session key is not 16 bytes");

    // The two halves come from different layers: the key from the inner part, the IV from the
    // outer message.
    Digest16 key{};
    Digest16 iv{};
    std::copy_n(encode.randomBytes->begin(), 16, key.begin());
    std::copy_n(request.randomBytes->begin(), 16, iv.begin());
    // A new first connect ends the session the client held before, when it proves it held it.
    if (const Session* previous = sessions.Find(headers.session);
        previous && IsRequestSign(headers.sign, headers.session, headers.zoneTag, previous->key))
        sessions.Close(headers.session);
    // Opened after the old session is closed; if this fails, the old one is already gone.
    auto session = sessions.Open(key, iv, request.uniqueIdentifier.str(), now, address);
    if (!session)
        return Refuse(ServerCode::unkownError, session.error().message);

    LoginResponse reply;
    reply.sessionId = Text((*session)->id);
    reply.randomBytes = std::vector<uint8_t>(iv.begin(), iv.end());
    reply.config = MakeRef<ConnectServer>(switches);
    auto message = Serialize(reply);
    // The envelope goes around the serialized message first, so the reply step below takes in the
    // wrapped bytes.
    if (headers.includeOther)
        message = Wire::WrapInEnvelope(message);
    // Uses the new session key, which the client sent itself; the message carries the id and the
    // IV but not the key.
    return Wire::MessageReply(message, key);
}
} // namespace zev::devserver
