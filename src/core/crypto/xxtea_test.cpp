/*
 * Checks the bare word cipher against known texts and the byte framing around it. Some framing
 * tests use EncryptWords or DecryptWords to build or open a frame by hand, which lets them reach
 * the length word that Encrypt appends and Decrypt removes.
 */
#include "core/crypto/xxtea.h"
#include "testing/bytes_of.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace zev
{
namespace
{
void KeyOf(std::string_view text, uint32_t (&k)[4])
{
    std::memcpy(k, text.data(), 16); // little-endian host, as the published vectors assume
}

// Prints each word's lowest byte first, which is the memory order of the little-endian text:
// 0x64636261 gives 61626364.
std::string Hex(std::span<const uint32_t> words)
{
    std::string out;
    char buf[3];
    for (const uint32_t w : words)
        for (int i = 0; i < 4; ++i)
        {
            std::snprintf(buf, sizeof buf, "%02x", static_cast<unsigned>((w >> (8 * i)) & 0xFF));
            out += buf;
        }
    return out;
}

TEST(XxteaTest, BlockCipherMatchesPublishedVectors)
{
    // "How do you do?" padded to 16 bytes with two bytes of 2, under "Fine. And you?  ".
    uint32_t k[4];
    KeyOf("Fine. And you?  ", k);
    uint32_t words[4];
    std::memcpy(words, "How do you do?\x02\x02", 16);
    Xxtea::EncryptWords(words, k);
    EXPECT_EQ(Hex(words), "78f465eb1b4985887d11842ede853621");
    Xxtea::DecryptWords(words, k);
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(words), 16), "How do you do?\x02\x02");

    // An 11-word text under "0123456789ABCDEF".
    uint32_t text[] = {0x9d204ce7, 0xc03677f6, 0x320f0555, 0x499c703c, 0x8b8af399, 0x061b6314,
                       0x7d410085, 0xe65b712c, 0xb7d23609, 0x0270cd59, 0xa23dc8d1};
    KeyOf("0123456789ABCDEF", k);
    // Eleven words take DecryptIn through all of its inner loops: words 10 to 8 singly, 7 to 4 as
    // a group, 3 to 1 singly, then word 0. The four-word text above uses just the last loop and
    // word 0.
    Xxtea::DecryptWords(text, k);
    // The explicit 44 counts the closing zero byte, which fills the last word.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text), sizeof text),
              std::string("All work and no play makes Jack a dull boy.\0", 44));
}
TEST(XxteaTest, FramesThePlaintextWithItsLength)
{
    const auto key = BytesOf("RBNVTX81k49q%");
    struct Case
    {
        size_t length;
        size_t cipherLength;
    };
    // Lengths 4 and 5, 8 and 9 sit on either side of a word's edge: 8 bytes take two words plus
    // the length word, 9 take three plus it.
    constexpr Case cases[] = {{0, 0}, {1, 8}, {4, 8}, {5, 12}, {8, 12}, {9, 16}, {100, 104}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.length);
        std::vector<uint8_t> plain(c.length);
        for (size_t i = 0; i < c.length; ++i)
            plain[i] = static_cast<uint8_t>(i * 37 + 1);
        const auto cipher = Xxtea::Encrypt(plain, key);
        EXPECT_EQ(cipher.size(), c.cipherLength);
        auto back = Xxtea::Decrypt(cipher, key);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, plain);
    }
}

TEST(XxteaTest, FiveBytesBecomeTwoPaddedWordsAndTheLengthWord)
{
    const auto key = BytesOf("k");
    const auto cipher = Xxtea::Encrypt(BytesOf("abcde"), key);
    ASSERT_EQ(cipher.size(), 12u);
    uint32_t words[3];
    std::memcpy(words, cipher.data(), 12);
    // The one-byte key padded with zeros, as NormaliseKey does; its byte lands in the low end of
    // the first word.
    uint32_t k[4] = {'k', 0, 0, 0};
    Xxtea::DecryptWords(words, k);
    EXPECT_EQ(words[0], 0x64636261u);
    EXPECT_EQ(words[1], 0x65u);
    EXPECT_EQ(words[2], 5u);
}

TEST(XxteaTest, TakesTheKeyAsExactlySixteenBytes)
{
    const auto plain = BytesOf("secret");
    const auto longKey = BytesOf("0123456789ABCDEF-and-more");
    EXPECT_EQ(Xxtea::Encrypt(plain, longKey), Xxtea::Encrypt(plain, BytesOf("0123456789ABCDEF")));
    std::vector<uint8_t> padded = BytesOf("short");
    padded.resize(16, 0);
    EXPECT_EQ(Xxtea::Encrypt(plain, BytesOf("short")), Xxtea::Encrypt(plain, padded));
}

TEST(XxteaTest, AcceptsOnlyLengthWordsThatFitTheWordCount)
{
    const uint32_t k[4] = {1, 2, 3, 4};
    const auto key = std::vector<uint8_t>{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0};
    struct Case
    {
        int32_t length; // with 3 words in all, 5 to 8 fit
        bool accepted;
    };
    constexpr Case cases[] = {{4, false}, {5, true}, {8, true}, {9, false}, {-1, false}, {0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.length);
        // Enciphered by hand because Encrypt writes only lengths that fit. Two data words hold 5
        // to 8 bytes; 4 would have needed just one, and 9 a third.
        uint32_t words[3] = {0x11111111, 0x22222222, static_cast<uint32_t>(c.length)};
        Xxtea::EncryptWords(words, k);
        std::vector<uint8_t> cipher(12);
        std::memcpy(cipher.data(), words, 12);
        auto plain = Xxtea::Decrypt(cipher, key);
        EXPECT_EQ(plain.ok(), c.accepted);
        if (plain)
        {
            EXPECT_EQ(plain->size(), static_cast<size_t>(c.length));
        }
    }
}

TEST(XxteaTest, AShortInputIsOnlyLengthChecked)
{
    const auto key = BytesOf("k");
    // One to four bytes make one word, which the cipher leaves alone, so the input is its own
    // length word and only 0 is accepted.
    for (size_t n = 1; n <= 4; ++n)
    {
        SCOPED_TRACE(n);
        auto zeros = Xxtea::Decrypt(std::vector<uint8_t>(n, 0), key);
        ASSERT_TRUE(zeros);
        EXPECT_TRUE(zeros->empty());
        std::vector<uint8_t> nonZero(n, 0);
        nonZero[n - 1] = 1;
        EXPECT_FALSE(Xxtea::Decrypt(nonZero, key));
    }
    // Not a multiple of four: the short last word is zero-padded, then the length check decides.
    auto cipher = Xxtea::Encrypt(BytesOf("abcdefgh"), key);
    // Thirteen bytes become four words, deciphered in 19 rounds instead of the 23 used for three,
    // so the last word is no longer the length.
    cipher.push_back(0);
    EXPECT_FALSE(Xxtea::Decrypt(cipher, key));
}
} // namespace
} // namespace zev
