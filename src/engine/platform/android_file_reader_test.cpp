#include "engine/platform/android_file_reader.h"

#include "engine/platform/fs.h"
#include "engine/platform/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace zev
{
namespace
{
namespace stdfs = std::filesystem;

TEST(AndroidFileReaderTest, ReadsFilesOfThePackagedFolderOnly)
{
    std::string pattern = (stdfs::temp_directory_path() / "zev-pkg-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const stdfs::path root = pattern;
    Paths::UseDataRoot(root);
    ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config"));
    ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "config" / "a.txt", "abc"));
    ASSERT_TRUE(Fs::WriteAllText(root / "secret", "s"));

    EXPECT_TRUE(AndroidFileReader::FileExist("config/a.txt"));
    EXPECT_EQ(AndroidFileReader::ReadFile("config/a.txt"), (std::vector<uint8_t>{'a', 'b', 'c'}));
    EXPECT_FALSE(AndroidFileReader::FileExist("config"));
    EXPECT_FALSE(AndroidFileReader::FileExist("missing.txt"));
    EXPECT_TRUE(AndroidFileReader::ReadFile("missing.txt").empty());
    EXPECT_FALSE(AndroidFileReader::FileExist("../secret"));
    EXPECT_TRUE(AndroidFileReader::ReadFile("../secret").empty());

    Paths::ResetRoots();
    stdfs::remove_all(root);
}
} // namespace
} // namespace zev
