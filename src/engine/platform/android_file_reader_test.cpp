/*
 * Checks existence and reads of packaged files against real files under a scoped data root. The
 * test constructs no Engine, so both calls take the branch that asks the platform's defaults
 * directly.
 */
#include "engine/platform/android_file_reader.h"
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

TEST(AndroidFileReaderTest, ReadsFilesOfThePackagedFolderOnly)
{
    const ScopedDataRoot data("zev-pkg");
    const stdfs::path& root = data.Root();
    ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config"));
    ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "config" / "a.txt", "abc"));
    // Lies outside the packaged folder, for the two "../secret" checks below.
    ASSERT_TRUE(Fs::WriteAllText(root / "secret", "s"));

    EXPECT_TRUE(AndroidFileReader::FileExist("config/a.txt"));
    EXPECT_EQ(AndroidFileReader::ReadFile("config/a.txt"), (std::vector<uint8_t>{'a', 'b', 'c'}));
    // The folder exists, yet only a file counts.
    EXPECT_FALSE(AndroidFileReader::FileExist("config"));
    EXPECT_FALSE(AndroidFileReader::FileExist("missing.txt"));
    EXPECT_TRUE(AndroidFileReader::ReadFile("missing.txt").empty());
    EXPECT_FALSE(AndroidFileReader::FileExist("../secret"));
    EXPECT_TRUE(AndroidFileReader::ReadFile("../secret").empty());
}
} // namespace
} // namespace zev
