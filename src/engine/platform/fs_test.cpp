/*
 * Exercises the file helpers on real files below a scoped data root: texts and byte-order marks,
 * replacing content, sorted listing, and deletion with its limits. The deletion tests place
 * folders outside the data folders and links that lead there, then check that the outside content
 * is still present. The last test needs no disk, as it judges only path texts.
 */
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

class FsTest : public ::testing::Test
{
protected:
    // Must stay declared before root, which is initialised from it. GoogleTest builds the fixture
    // anew for each test, so each has its own.
    ScopedDataRoot data{"zev-fs"};
    const stdfs::path root = data.Root();
};

TEST_F(FsTest, TextDropsAByteOrderMarkOnReadAndNeverWritesOne)
{
    const auto file = Paths::Persistent() / "a.txt";
    const std::vector<uint8_t> withBom = {0xEF, 0xBB, 0xBF, 'h', 'i'};
    ASSERT_TRUE(Fs::WriteAllBytes(file, withBom));
    EXPECT_EQ(Fs::ReadAllText(file), "hi");
    // Two bytes that form one UTF-8 character; reading them back raw shows that no mark was put in
    // front.
    ASSERT_TRUE(Fs::WriteAllText(file, "\xC3\xA4"));
    EXPECT_EQ(Fs::ReadAllBytes(file), (std::vector<uint8_t>{0xC3, 0xA4}));
    EXPECT_FALSE(Fs::ReadAllText(Paths::Persistent() / "missing"));
}

TEST_F(FsTest, WritingCutsTheOldContent)
{
    const auto file = Paths::Persistent() / "b.txt";
    ASSERT_TRUE(Fs::WriteAllText(file, "sixsix"));
    // Two bytes over six: without the cut the file would read "abxsix".
    ASSERT_TRUE(Fs::WriteAllText(file, "ab"));
    EXPECT_EQ(Fs::ReadAllText(file), "ab");
    ASSERT_TRUE(Fs::WriteAllBytesAtomic(file, std::vector<uint8_t>{'x'}));
    EXPECT_EQ(Fs::ReadAllText(file), "x");
    // Also shows that the atomic write left no temporary file behind.
    EXPECT_EQ(Fs::ListFiles(Paths::Persistent()), (std::vector<stdfs::path>{file}));
}

TEST_F(FsTest, ListsAFolderSortedByName)
{
    const auto dir = Paths::Temporary() / "list";
    ASSERT_TRUE(Fs::CreateDirs(dir / "sub"));
    // Written in the order c, a, so that the listing has to sort them.
    ASSERT_TRUE(Fs::WriteAllText(dir / "c", "123"));
    ASSERT_TRUE(Fs::WriteAllText(dir / "a", ""));
    const auto entries = Fs::ListEntries(dir);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].path.filename(), "a");
    EXPECT_EQ(entries[1].path.filename(), "c");
    EXPECT_EQ(entries[1].size, 3u);
    EXPECT_TRUE(entries[2].isDirectory);
    EXPECT_EQ(Fs::ListFiles(dir).size(), 2u);
    EXPECT_TRUE(Fs::ListEntries(dir / "missing").empty());
}

TEST_F(FsTest, DeletesAFolderRecursivelyOnlyInsideTheDataFolders)
{
    const auto dir = Paths::Persistent() / "tree";
    ASSERT_TRUE(Fs::CreateDirs(dir / "x" / "y"));
    ASSERT_TRUE(Fs::WriteAllText(dir / "x" / "y" / "f", "1"));
    ASSERT_TRUE(Fs::DeleteDirRecursive(dir));
    EXPECT_FALSE(Fs::Exists(dir));

    const auto outside = root / "outside";
    ASSERT_TRUE(Fs::CreateDirs(outside));
    EXPECT_FALSE(Fs::DeleteDirRecursive(outside));
    EXPECT_FALSE(Fs::DeleteDirRecursive(Paths::Persistent()));
    // Starts with a data folder's path but climbs out of it, so comparing the beginning of the
    // text would not be enough.
    EXPECT_FALSE(Fs::DeleteDirRecursive(Paths::Persistent() / ".." / "outside"));
    EXPECT_TRUE(Fs::Exists(outside));
}

TEST_F(FsTest, NeverFollowsALinkOutOfTheDataFolders)
{
    const auto outside = root / "outside";
    ASSERT_TRUE(Fs::CreateDirs(outside));
    ASSERT_TRUE(Fs::WriteAllText(outside / "keep", "1"));
    const auto dir = Paths::Persistent() / "tree";
    ASSERT_TRUE(Fs::CreateDirs(dir));
    stdfs::create_directory_symlink(outside, dir / "link");
    stdfs::create_directory_symlink(outside, Paths::Persistent() / "toplink");

    // Named directly, the link is judged by where it leads and refused; inside a tree that may be
    // deleted, as in the next call, it is removed as a link and its target keeps its file.
    EXPECT_FALSE(Fs::DeleteDirRecursive(Paths::Persistent() / "toplink"));
    ASSERT_TRUE(Fs::DeleteDirRecursive(dir));
    EXPECT_FALSE(Fs::Exists(dir));
    EXPECT_TRUE(Fs::Exists(outside / "keep"));
}

TEST(FsSafeTest, RejectsPathsThatLeaveTheirRoot)
{
    struct Case
    {
        std::string_view rel;
        bool safe;
    };
    // "a/.." is refused although it would end at the root itself: no ".." part is accepted,
    // wherever it leads. "..a/b" passes because its first part is an ordinary name.
    constexpr Case cases[] = {{"a/b.txt", true}, {"config/x.json", true}, {"", false},     {"/etc/passwd", false},
                              {"../x", false},   {"a/../../x", false},    {"a\\b", false}, {"C:x", false},
                              {"a/..", false},   {"..a/b", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rel);
        EXPECT_EQ(Fs::SafeRelative(c.rel), c.safe);
        EXPECT_EQ(Fs::SafeJoin("/r", c.rel).has_value(), c.safe);
    }
    // The length is given because a view made from the bare literal would end at the NUL and see
    // only "a".
    EXPECT_FALSE(Fs::SafeRelative(std::string_view("a\0b", 3)));
}
} // namespace
} // namespace zev
