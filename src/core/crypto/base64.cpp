/*
 * Converts between bytes and Base64 text through OpenSSL's block functions. Decoding checks the
 * length, padding and alphabet itself before handing the text over, then trims the result.
 */
#include "core/crypto/base64.h"

#include <openssl/evp.h>

namespace zev
{
namespace
{
bool IsAlphabet(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
} // namespace

std::string Base64Encode(std::span<const uint8_t> bytes)
{
    // Four characters per started group of three bytes, plus one for the terminating NUL that
    // EVP_EncodeBlock writes: 4 bytes need 8 + 1. The resize below drops the NUL.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(n));
    return text;
}

Result<std::vector<uint8_t>> Base64Decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        return MakeError("Base64 text of " + std::to_string(text.size()) + " characters is not whole quads");
    size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    // EVP_DecodeBlock skips surrounding white space by itself, so strictness depends on this loop.
    // It also rejects a '=' before the padding.
    for (size_t i = 0; i < text.size() - padding; ++i)
        if (!IsAlphabet(text[i]))
            return MakeError("Base64 text has a bad character at offset " + std::to_string(i));
    // Sized for whole quads: "TQ==" gets 3 bytes, and its padding of 2 leaves 1.
    std::vector<uint8_t> bytes(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0)
        return MakeError("Base64 text does not decode");
    // EVP_DecodeBlock keeps the padding's zero bytes.
    bytes.resize(static_cast<size_t>(n) - padding);
    return bytes;
}
} // namespace zev
