/*
 * Compares the derived digests with fixed values, checks the sign of drawn session numbers, and
 * reads the constants from a configuration that each fixture test writes first.
 */
#include "core/crypto/session_keys.h"
#include "core/settings.h"
#include "core/settings_testing.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
std::string Hex(const Digest16& digest)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (const uint8_t b : digest)
    {
        hex.push_back(Digits[b >> 4]);
        hex.push_back(Digits[b & 15]);
    }
    return hex;
}

TEST(SessionKeysTest, SecretsAndCertificateDigestTheirPartsInOrder)
{
    // The digested text is ZvK#2147483647dev-1, with the largest number SecureSessionNumber can
    // give.
    EXPECT_EQ(Hex(SessionSecret("ZvK#", 2147483647, "dev-1")), "838c30b85dc536416b8e291451972b4c");
    // Sixteen different bytes, so a reordered IV would change the digest.
    const uint8_t iv[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(Hex(SessionCertificate("dev-1", "saltABC", iv)), "788dec1a8e370a15de62b102c7b63782");
    EXPECT_EQ(PasswordDigest("secret", "!Zv#5s"), "86b4da0f34def0dead30968438f41a45");
}

TEST(SessionKeysTest, SessionNumbersAreNonNegative)
{
    // With the top bit left in, about half the draws would be negative, so 64 passes in a row
    // would hardly happen by chance.
    for (int i = 0; i < 64; ++i)
    {
        const auto number = SecureSessionNumber();
        ASSERT_TRUE(number);
        EXPECT_GE(*number, 0);
    }
}

class SessionConstantsTest : public SettingsFileTest
{
protected:
    SessionConstantsTest() : SettingsFileTest("zev-session") {}
};

TEST_F(SessionConstantsTest, ReadsEveryConstantFromTheConfiguration)
{
    // Five different values, so two constants read into each other's fields would show.
    Write(R"({"SessionKeyPrefix": "kkkk", "SessionIVPrefix": "iiii", "CertificateSalt": "sssssss",
              "DefaultKeyWord": "wordword", "PasswordSalt": "ppppp"})");
    const auto constants = SessionConstants::FromSettings();
    ASSERT_TRUE(constants) << constants.error().message;
    EXPECT_EQ(constants->keyPrefix, "kkkk");
    EXPECT_EQ(constants->ivPrefix, "iiii");
    EXPECT_EQ(constants->certificateSalt, "sssssss");
    EXPECT_EQ(constants->defaultKeyWord, "wordword");
    EXPECT_EQ(constants->passwordSalt, "ppppp");
}

TEST_F(SessionConstantsTest, FailsNamingAMissingOrEmptyConstant)
{
    // PasswordSalt is absent as well, but SessionIVPrefix comes earlier in the table of
    // FromSettings, so the error names that one.
    Write(R"({"SessionKeyPrefix": "kkkk", "SessionIVPrefix": "", "CertificateSalt": "sssssss",
              "DefaultKeyWord": "wordword"})");
    const auto constants = SessionConstants::FromSettings();
    ASSERT_FALSE(constants);
    EXPECT_NE(constants.error().message.find("SessionIVPrefix"), std::string::npos);
}
} // namespace
} // namespace zev
