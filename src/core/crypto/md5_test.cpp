/*
 * Checks the MD5 functions against fixed digests and against libcrypto, and the Base64 pair on a
 * round trip and malformed text. The libcrypto comparison runs one stream through every length up
 * to 300, so it also covers the reset that Finish performs.
 */
#include "core/crypto/base64.h"
#include "core/crypto/md5.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
TEST(Md5Test, GivesLowerCaseHexOfTheUtf8Bytes)
{
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Md5Test, GivesTheReferenceDigests)
{
    // The 62-character text leaves no room for the length in its block, so the padding spills into
    // a second; the 80 digits fill one block and start another.
    const struct
    {
        std::string text;
        const char* digest;
    } cases[] = {
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {std::string("1234567890") + "1234567890" + "1234567890" + "1234567890" + "1234567890" + "1234567890" +
             "1234567890" + "1234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Md5Hex(c.text), c.digest);
    }
}

// Every length about the block's and the length field's edges, whole and in pieces, against libcrypto's digest.
TEST(Md5Test, AgreesWithLibcryptoWholeAndInPiecesAtEveryBlockEdge)
{
    std::vector<uint8_t> bytes(300);
    // The factor 131 is odd, so the byte values repeat only after 256 and a misplaced byte shows
    // in the digest.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 131 + 7);
    Md5Stream stream;
    for (std::size_t length = 0; length <= bytes.size(); ++length)
    {
        SCOPED_TRACE(length);
        const std::span<const uint8_t> given(bytes.data(), length);
        std::array<uint8_t, 16> expected{};
        unsigned int size = 0;
        ASSERT_EQ(EVP_Digest(given.data(), given.size(), expected.data(), &size, EVP_md5(), nullptr), 1);
        EXPECT_EQ(Md5Digest(given), expected);
        // Split at a point that moves through the first blocks; the stream starts again after each digest.
        const std::size_t cut = (length * 7) % (length + 1);
        // From length 6 on, the second piece is 6 bytes: at 64 the cut is 448 % 65 = 58, and the
        // piece completes the block the first one began.
        stream.Add(given.first(cut));
        stream.Add({});
        stream.Add(given.subspan(cut));
        EXPECT_EQ(stream.Finish(), expected);
    }
}

TEST(Base64Test, RoundTripsAndRefusesWhatIsNotBase64)
{
    const std::vector<uint8_t> bytes = {0, 0xFF, 'a', 'b'};
    EXPECT_EQ(Base64Encode(bytes), "AP9hYg==");
    EXPECT_EQ(Base64Encode({}), "");
    auto back = Base64Decode("AP9hYg==");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, bytes);
    auto empty = Base64Decode("");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    // Refused are a length that is no multiple of four, a space, padding before the end and a lone
    // character, which carries just 6 bits.
    for (const char* bad : {"AP9hYg=", "AP9h Yg=", "A=9hYg==", "AP9hYg=a", "admin123", "a==="})
    {
        SCOPED_TRACE(bad);
        auto decoded = Base64Decode(bad);
        // Plain text can happen to be Base64; the sealing refuses it later.
        EXPECT_EQ(decoded.ok(), std::string_view(bad) == "admin123");
    }
}
} // namespace
} // namespace zev
