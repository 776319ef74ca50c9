/*
 * Pins the HMAC and the request signature to fixed digests, then alters the accepted request in
 * one way per case and expects a refusal.
 */
#include "core/crypto/request_sign.h"
#include "core/utf8_lossy.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
std::string RequestSignBytes(std::size_t count, char byte)
{
    return std::string(count, byte);
}

TEST(RequestSignTest, HmacSha256MatchesTheStandardTestVectors)
{
    struct Case
    {
        const char* what;
        std::string key;
        std::string message;
        const char* want;
    };
    // The 131-byte key exceeds SHA-256's 64-byte block, so HMAC digests it first; in the empty row
    // both lengths are zero, which still yields a digest.
    const Case cases[] = {
        {"a short key", "Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {"a key of 20 bytes", RequestSignBytes(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"a key longer than the block, hashed first", RequestSignBytes(131, '\xaa'),
         "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {"the empty key and message", "", "", "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HmacSha256Hex(c.key, c.message), c.want);
    }
}

TEST(RequestSignTest, SignsTheSessionAndZoneTagUnderTheKeyTextTheTransportHandsOver)
{
    // The transport hands the key over as lossy UTF-8: the byte FF travels as U+FFFD.
    const std::vector<uint8_t> key = {'a', 'b', 'c', 0xFF};
    const std::string keyText = Utf8Lossy(key);
    ASSERT_EQ(keyText, "abc\xEF\xBF\xBD");
    const std::string session = "0123456789abcdef0123456789abcdef";
    // A fixed value rather than a recomputed one, so a change of separator, field order or key
    // conversion on both sides at once still fails here.
    const std::string sign = "de334daa825d13593130ec82ab11706e5e094c3544a06f881770e934ed35bfbe";
    EXPECT_EQ(RequestSign(session, "zirir", keyText), sign);
    // The word null is signed as four ordinary characters.
    EXPECT_EQ(RequestSign("null", "zirir", keyText),
              "26fd31c8ad5cc7192895f9011049b1da1ed9b56144ec0d171d26b3e4cfbe0a9c");
    // Takes the raw key bytes, not keyText, so the conversion inside IsRequestSign is covered too.
    EXPECT_TRUE(IsRequestSign(sign, session, "zirir", key));

    std::string oneDigitOff = sign;
    oneDigitOff.back() = 'f';
    std::string upperCase = sign;
    // The same number in hexadecimal, but the comparison is of text, so the capital is refused.
    upperCase[0] = 'D';
    struct Case
    {
        const char* what;
        std::string sign;
        std::string session;
        std::string zoneTag;
        std::vector<uint8_t> key;
    };
    // Joined without the line feed, the moved letter would give the same message; the separator
    // makes the two differ. The 63-digit and empty signs stop at the size check.
    const Case refused[] = {
        {"one digit off", oneDigitOff, session, "zirir", key},
        {"upper-case digits", upperCase, session, "zirir", key},
        {"cut short", sign.substr(0, 63), session, "zirir", key},
        {"empty", "", session, "zirir", key},
        {"another session", sign, "0123456789abcdef0123456789abcdee", "zirir", key},
        {"another zone tag", sign, session, "zirie", key},
        {"the zone tag's first letter moved into the session", sign, session + "z", "irir", key},
        {"another key", sign, session, "zirir", {'a', 'b', 'd', 0xFF}},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(IsRequestSign(c.sign, c.session, c.zoneTag, c.key));
    }
}
} // namespace
} // namespace zev
