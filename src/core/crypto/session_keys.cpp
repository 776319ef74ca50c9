/*
 * Derives the session's keys, IV and password digest by joining parts into one buffer and taking
 * its MD5. The parts are joined in a fixed order with nothing between them, so both ends must use
 * the same constants. The constants come from the settings and the session number from OpenSSL's
 * random source.
 */
#include "core/crypto/session_keys.h"

#include "core/crypto/md5.h"
#include "core/settings.h"

#include <openssl/rand.h>
#include <vector>

namespace zev
{
namespace
{
// A view of the text's own bytes, so the text must outlive it.
std::span<const uint8_t> BytesOf(std::string_view text)
{
    return std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}
} // namespace

Result<SessionConstants> SessionConstants::FromSettings()
{
    SessionConstants constants;
    // The row order decides which key the error names when several are empty.
    const std::pair<const char*, std::string*> keys[] = {
        {"SessionKeyPrefix", &constants.keyPrefix},      {"SessionIVPrefix", &constants.ivPrefix},
        {"CertificateSalt", &constants.certificateSalt}, {"DefaultKeyWord", &constants.defaultKeyWord},
        {"PasswordSalt", &constants.passwordSalt},
    };
    for (const auto& [key, target] : keys)
    {
        *target = Settings::GetString(key, "");
        if (target->empty())
            return MakeError(std::string("the local configuration lacks the session setting \"") + key + "\"");
    }
    return constants;
}

Digest16 SessionSecret(std::string_view prefix, int64_t number, std::string_view deviceId)
{
    std::string text(prefix);
    text += std::to_string(number);
    text += deviceId;
    return Md5Digest(BytesOf(text));
}

Digest16 SessionCertificate(std::string_view identifier, std::string_view certificateSalt, std::span<const uint8_t> iv)
{
    // The IV goes in as raw bytes, not as text.
    std::vector<uint8_t> bytes(identifier.begin(), identifier.end());
    bytes.insert(bytes.end(), certificateSalt.begin(), certificateSalt.end());
    bytes.insert(bytes.end(), iv.begin(), iv.end());
    return Md5Digest(bytes);
}

Digest16 DefaultSessionKey(std::string_view defaultKeyWord)
{
    return Md5Digest(BytesOf(defaultKeyWord));
}

std::string PasswordDigest(std::string_view password, std::string_view passwordSalt)
{
    std::string text(password);
    text += passwordSalt;
    return Md5Hex(text);
}

Result<int32_t> SecureSessionNumber()
{
    uint8_t bytes[4];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        return MakeError("no random bytes for the session number");
    const uint32_t word =
        uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
    // Clearing the top bit keeps the value within int32_t and non-negative: 0xFFFFFFFF becomes
    // 2147483647.
    return static_cast<int32_t>(word & 0x7FFFFFFFu);
}
} // namespace zev
