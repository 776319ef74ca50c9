#include "core/crypto/guid.h"

#include <cstdint>
#include <openssl/rand.h>
#include <random>

namespace zev
{
std::string NewGuidText()
{
    uint8_t bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
    {
        // The system source is the fallback when OpenSSL cannot seed; a reply address needs uniqueness only.
        std::random_device device;
        for (auto& b : bytes)
            b = static_cast<uint8_t>(device());
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i)
    {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += Hex[bytes[i] >> 4];
        text += Hex[bytes[i] & 0x0F];
    }
    return text;
}
} // namespace zev
