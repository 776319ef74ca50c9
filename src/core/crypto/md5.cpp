#include "core/crypto/md5.h"

#include <openssl/evp.h>

namespace zev
{
std::array<uint8_t, 16> Md5Digest(std::span<const uint8_t> bytes)
{
    std::array<uint8_t, 16> digest{};
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr);
    return digest;
}

std::string Md5Hex(std::string_view text)
{
    static constexpr char Digits[] = "0123456789abcdef";
    const auto digest = Md5Digest(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    std::string hex;
    hex.reserve(32);
    for (const uint8_t b : digest)
    {
        hex.push_back(Digits[b >> 4]);
        hex.push_back(Digits[b & 15]);
    }
    return hex;
}
} // namespace zev
