#include "core/crypto/base64.h"
#include "core/crypto/md5.h"

#include <gtest/gtest.h>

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
