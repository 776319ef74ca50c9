#pragma once

#include "engine/base/result.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zev
{
/// The deployment constants of the first connect and of the password digest, shared by the client
/// and the game server. They live only in the local configuration; nothing has a built-in value.
struct SessionConstants
{
    std::string keyPrefix;       // "SessionKeyPrefix": starts the text the session key is made from
    std::string ivPrefix;        // "SessionIVPrefix": starts the text the session IV is made from
    std::string certificateSalt; // "CertificateSalt": follows the device identifier in the certificate
    std::string defaultKeyWord;  // "DefaultKeyWord": its digest enciphers the first-connect request
    std::string passwordSalt;    // "PasswordSalt": follows the password in its digest

    /// Read through Settings (main thread); fails naming the first key that is missing or empty.
    [[nodiscard]] static Result<SessionConstants> FromSettings();
};

using Digest16 = std::array<uint8_t, 16>;

/// MD5 of the UTF-8 bytes of prefix, the decimal text of number and the device identifier: the
/// session key (key prefix) or the session IV (IV prefix).
[[nodiscard]] Digest16 SessionSecret(std::string_view prefix, int64_t number, std::string_view deviceId);

/// MD5 of the identifier's UTF-8 bytes with the certificate salt appended, followed by the IV: the
/// key of the first connect's inner part, which proves that the client knows the salt.
[[nodiscard]] Digest16 SessionCertificate(std::string_view identifier, std::string_view certificateSalt,
                                          std::span<const uint8_t> iv);

/// MD5 of the default-key word: the key of the first-connect request body.
[[nodiscard]] Digest16 DefaultSessionKey(std::string_view defaultKeyWord);

/// The password digest text of the login: 32 lower-case hexadecimal digits of MD5(password + salt).
[[nodiscard]] std::string PasswordDigest(std::string_view password, std::string_view passwordSalt);

/// A number from a cryptographic source over 0 .. 2^31 - 1, for the session key and IV; drawn
/// from a small range, an eavesdropper could try every key.
[[nodiscard]] Result<int32_t> SecureSessionNumber();
} // namespace zev
