/*
 * Builds and checks request signatures. IsRequestSign recomputes the signature through
 * RequestSign, so signing and checking share one message layout, and a failed HMAC travels up as
 * an empty string.
 */
#include "core/crypto/request_sign.h"

#include "core/utf8_lossy.h"

#include <array>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace zev
{
std::string HmacSha256Hex(std::string_view key, std::string_view message)
{
    std::array<uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const uint8_t*>(message.data()),
              message.size(), digest.data(), &size))
        return {};
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i)
    {
        hex.push_back(Digits[digest[i] >> 4]);
        hex.push_back(Digits[digest[i] & 15]);
    }
    return hex;
}

std::string RequestSign(std::string_view session, std::string_view zoneTag, std::string_view keyText)
{
    std::string message;
    message.reserve(session.size() + 1 + zoneTag.size());
    message.append(session).append(1, '\n').append(zoneTag);
    return HmacSha256Hex(keyText, message);
}

bool IsRequestSign(std::string_view sign, std::string_view session, std::string_view zoneTag,
                   std::span<const uint8_t> key)
{
    const std::string expected = RequestSign(session, zoneTag, Utf8Lossy(key));
    // An empty expected text means that the HMAC failed and must not match an empty sign. The
    // sizes are compared first because CRYPTO_memcmp reads expected.size() bytes from both sides;
    // short-circuiting keeps a 63-digit sign from being read past its end.
    return !expected.empty() && sign.size() == expected.size() &&
           CRYPTO_memcmp(sign.data(), expected.data(), expected.size()) == 0;
}
} // namespace zev
