/*
 * Exercises credential protection and file access under a temporary data root, and cached text
 * assets through a source bound by the test. The fixture gives each test a fresh root, and so a
 * fresh key; the asset test at the end needs no root and stands outside the fixture.
 */
#include "core/util/my_str_helper.h"

#include "engine/base/log.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "testing/scoped_data_root.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
namespace stdfs = std::filesystem;

std::vector<uint8_t> Utf8(std::string_view s)
{
    return std::vector<uint8_t>(s.begin(), s.end());
}

class MyStrHelperTest : public ::testing::Test
{
protected:
    // Each data root is one installation with its own key.
    void NewInstallation()
    {
        // The old root must be gone before the next is made; assigning alone would construct the
        // new one while the old still exists.
        data.reset();
        data = std::make_unique<ScopedDataRoot>("zev-str");
    }
    std::unique_ptr<ScopedDataRoot> data = std::make_unique<ScopedDataRoot>("zev-str");
};

TEST_F(MyStrHelperTest, CredentialsRoundTripThroughText)
{
    const auto password = Utf8("p\xC3\xA4ssw0rd");
    auto buffer = password;
    MyStrHelper::Encode(buffer);
    const std::string stored(buffer.begin(), buffer.end()); // what the preferences keep
    EXPECT_EQ(stored.find("ssw0rd"), std::string::npos);
    auto back = Utf8(stored);
    MyStrHelper::Decode(back);
    EXPECT_EQ(back, password);

    auto empty = std::vector<uint8_t>{};
    MyStrHelper::Encode(empty);
    // Even an empty credential seals to some text, so an empty buffer after Encode means failure.
    EXPECT_FALSE(empty.empty());
    MyStrHelper::Decode(empty);
    EXPECT_TRUE(empty.empty());
}

TEST_F(MyStrHelperTest, AnythingElseDecodesToAnEmptyBuffer)
{
    auto buffer = Utf8("account-name");
    MyStrHelper::Encode(buffer);

    auto flipped = buffer;
    // Puts in a different letter whatever was there, and one from the Base64 alphabet, so the text
    // still decodes and the key store has to notice the change.
    flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';
    MyStrHelper::Decode(flipped);
    EXPECT_TRUE(flipped.empty());

    auto legacy = Utf8("account-name");
    MyStrHelper::Decode(legacy);
    EXPECT_TRUE(legacy.empty());
    // Eight characters of the Base64 alphabet decode to six bytes, fewer than the 16 of a usual
    // GCM tag, so this one gets past the Base64 step and must fail on opening.
    auto legacyBase64Shaped = Utf8("admin123");
    MyStrHelper::Decode(legacyBase64Shaped);
    EXPECT_TRUE(legacyBase64Shaped.empty());

    NewInstallation();
    // The text is intact here; only the key differs.
    auto other = buffer;
    MyStrHelper::Decode(other);
    EXPECT_TRUE(other.empty());
}

TEST_F(MyStrHelperTest, ReadsPackageFilesAndWritesFiles)
{
    ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged()));
    ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "notice.txt", "\xEF\xBB\xBFhello"));
    EXPECT_EQ(MyStrHelper::ReadAssetStr("notice.txt", false), "hello");
    // Three bytes of byte order mark plus five letters: the byte form keeps the mark that the text
    // form drops.
    EXPECT_EQ(MyStrHelper::ReadAssetBytes("notice.txt", false).size(), 8u);
    EXPECT_TRUE(MyStrHelper::ReadAssetBytes("missing.txt", false).empty());
    EXPECT_EQ(MyStrHelper::ReadAssetStr("missing.txt", false), "");

    const auto file = Paths::Persistent() / "out.txt";
    ASSERT_TRUE(MyStrHelper::SaveStrToFile("longer text", file, false));
    // The shorter second write shows that the file is cut; without that it would read "abnger
    // text".
    ASSERT_TRUE(MyStrHelper::SaveStrToFile("ab", file, false));
    EXPECT_EQ(Fs::ReadAllText(file), "ab");
    // Missing parent folders are not created, so the write fails.
    EXPECT_FALSE(MyStrHelper::SaveStrToFile("x", Paths::Persistent() / "no" / "such" / "dir", false));
}
} // namespace
} // namespace zev

namespace zev
{
TEST(MyStrHelperAssetTest, ReadsCachedTextAssetsAndLogsAMiss)
{
    MyStrHelper::SetTextAssetSource([](std::string_view name) -> std::optional<std::vector<uint8_t>> {
        if (name == "hello")
            return std::vector<uint8_t>{'h', 'i'};
        return std::nullopt;
    });
    LogCapture capture;
    EXPECT_EQ(MyStrHelper::ReadStr("hello", false), "hi");
    EXPECT_FALSE(MyStrHelper::ReadBytes("missing", true));
    EXPECT_EQ(MyStrHelper::ReadStr("missing", false), "");
    EXPECT_TRUE(capture.Contains(LogType::Log, "require lua script file failed！Script name: missing"));
    // The hook is static and would keep this source for later tests; an empty function unbinds it,
    // and then even "hello" is missing.
    MyStrHelper::SetTextAssetSource({});
    EXPECT_FALSE(MyStrHelper::FindTextAsset("hello"));
}
} // namespace zev
