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
    return Md5HexOf(Md5Digest(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
}

struct Md5Stream::Impl
{
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    ~Impl() { EVP_MD_CTX_free(context); }
};

Md5Stream::Md5Stream() : impl(std::make_unique<Impl>())
{
    EVP_DigestInit_ex(impl->context, EVP_md5(), nullptr);
}

Md5Stream::~Md5Stream() = default;

void Md5Stream::Add(std::span<const uint8_t> bytes)
{
    EVP_DigestUpdate(impl->context, bytes.data(), bytes.size());
}

std::array<uint8_t, 16> Md5Stream::Finish()
{
    std::array<uint8_t, 16> digest{};
    unsigned int size = 0;
    EVP_DigestFinal_ex(impl->context, digest.data(), &size);
    EVP_DigestInit_ex(impl->context, EVP_md5(), nullptr);
    return digest;
}

std::string Md5HexOf(const std::array<uint8_t, 16>& digest)
{
    static constexpr char Digits[] = "0123456789abcdef";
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
