#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zev
{
/// Stand-in for the platform's key store: one random 256-bit key, created on first use in a file
/// under the persistent folder that only its owner may read (mode 0600). Data is sealed with
/// AES-256-GCM; the key never leaves this file and no key is part of the program. A key file that
/// is not one to trust is moved aside ("keystore.key.refused-N") and a new key made, with an error
/// log saying that what it sealed is lost; a buffer that does not open is logged with the reason
/// and the key file. Main thread only.
class KeyStore final
{
public:
    /// Version byte, 12-byte nonce, ciphertext, 16-byte tag.
    [[nodiscard]] static Result<std::vector<uint8_t>> Seal(std::span<const uint8_t> plain);
    /// Fails on anything Seal did not produce under this installation's key.
    [[nodiscard]] static Result<std::vector<uint8_t>> Open(std::span<const uint8_t> sealed);

    static constexpr const char* KeyFileName = "keystore.key";
};
} // namespace zev
