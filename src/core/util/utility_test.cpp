/*
 * Checks the static Utility helpers against fixed inputs: weighted picks, byte-list text, calendar
 * conversion, folder clearing and list building. Randomness is replaced by a constant draw, so
 * each pick can be worked out by hand. The time-zone tests change the process environment, and the
 * clearing tests work on real folders below a scoped data root; a fixture for each holds that
 * state.
 */
#include "core/util/utility.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "testing/scoped_data_root.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace zev::Client::Library
{
namespace
{
namespace stdfs = std::filesystem;

// Builds a generator that ignores the requested range and returns value, so a test chooses exactly
// where the draw lands.
std::function<float(float, float)> Draws(float value)
{
    return [value](float, float) { return value; };
}

TEST(UtilityTest, PicksTheKeyWhoseWeightRangeHoldsTheDraw)
{
    // The ranges become A [0, 1), B [1, 1) and C [1, 4]. B's range is empty, so no draw can pick
    // it, and a draw of exactly 1 falls to C.
    const std::vector<std::pair<std::string, float>> weights = {{"A", 1}, {"B", 0}, {"C", 3}};
    struct Case
    {
        float draw;
        const char* want;
    };
    constexpr Case cases[] = {{0.f, "A"}, {0.999f, "A"}, {1.f, "C"}, {2.5f, "C"}, {4.f, "C"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(Utility::RandomObjectByWeight(weights, Draws(c.draw)), c.want);
    }
    // The stub records the upper bound it is given, which must be the weight sum 1 + 0 + 3.
    float seenHigh = -1;
    (void)Utility::RandomObjectByWeight(weights, [&](float, float high) { return seenHigh = high; });
    EXPECT_EQ(seenHigh, 4.f);
}

TEST(UtilityTest, EmptyAndAllZeroWeightTables)
{
    EXPECT_EQ(Utility::RandomObjectByWeight(std::vector<std::pair<int, float>>{}, Draws(0)), std::nullopt);
    // Each range is [0, 0]. The half-open ones hold nothing, but the last includes its upper end,
    // so a draw of 0 picks key 3.
    const std::vector<std::pair<int, float>> zeros = {{1, 0}, {2, 0}, {3, 0}};
    EXPECT_EQ(Utility::RandomObjectByWeight(zeros, Draws(0)), 3);
}

TEST(UtilityTest, MsgStringToBytesParsesSignedBytes)
{
    struct Case
    {
        Text in;
        std::optional<std::vector<uint8_t>> want;
    };
    // Brackets vanish before the split, so "1[2]3" is the single number 123. The limits are those
    // of a signed byte: -128 is stored as 128, while 128 and -129 fail.
    const Case cases[] = {{"[1,-2,3]", std::vector<uint8_t>{1, 254, 3}},
                          {"127,-128", std::vector<uint8_t>{127, 128}},
                          {"[ 5 ],[6]", std::vector<uint8_t>{5, 6}},
                          {"1[2]3", std::vector<uint8_t>{123}},
                          {"[]", std::nullopt},
                          {"", std::nullopt},
                          {Text(), std::nullopt},
                          {"128", std::nullopt},
                          {"-129", std::nullopt},
                          {"1,,2", std::nullopt},
                          {"1,a", std::nullopt},
                          {"1.0", std::nullopt}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.in.str());
        const auto bytes = Utility::MsgStringToBytes(c.in);
        // This must be an ASSERT: if parsing succeeded where no value is wanted, the comparison
        // below would dereference an empty optional.
        ASSERT_EQ(bytes.ok(), c.want.has_value());
        if (bytes)
        {
            EXPECT_EQ(*bytes, *c.want);
        }
    }
}

// TZ belongs to the whole process, so the fixture puts it back after each test; otherwise a zone
// set here would leak into later tests.
class TimeZoneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        // The text is copied because a later setenv may invalidate the pointer from getenv. An
        // empty optional records that TZ was unset, which differs from set but empty.
        saved = tz ? std::optional<std::string>(tz) : std::nullopt;
    }
    void TearDown() override
    {
        if (saved)
            ::setenv("TZ", saved->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    // Changing the variable alone is not enough: tzset makes the C library read it again.
    static void Use(const char* tz)
    {
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    std::optional<std::string> saved;
};

TEST_F(TimeZoneTest, UnixTimeCountsFromTheLocalFormOfTheEpoch)
{
    Use("UTC0");
    EXPECT_EQ(Utility::ConvertDateTimeToUnixTime({1970, 1, 1, 0, 0, 0}), 0);
    EXPECT_EQ(Utility::ConvertDateTimeToUnixTime({1969, 12, 31, 23, 59, 59}), -1);
    EXPECT_EQ(Utility::ConvertDateTimeToUnixTime({1970, 1, 1, 0, 0, 1, 999}), 1);
    // This time is -0.5 s, which truncation toward zero turns into 0; rounding down would give -1.
    EXPECT_EQ(Utility::ConvertDateTimeToUnixTime({1969, 12, 31, 23, 59, 59, 500}), 0);
    EXPECT_EQ(Utility::ConvertDateTimeToUnixTime({2024, 2, 29, 12, 0, 0}), 1709208000);

    // POSIX zone strings count hours west of Greenwich, so CST-8 is eight hours ahead of UTC and
    // the epoch reads 08:00 there.
    Use("CST-8");
    EXPECT_EQ(Utility::ConvertDateTimeToUnixTime({1970, 1, 1, 8, 0, 0}), 0);
    EXPECT_EQ(Utility::ConvertDateTimeToUnixTime({1970, 1, 1, 0, 0, 0}), -8 * 3600);
    EXPECT_EQ(Utility::ConvertDateTimeToUnixTime({2024, 2, 29, 20, 0, 0}), 1709208000);

    // Only the offset at the epoch counts, not the summer-time rule of the date itself.
    Use("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(Utility::ConvertDateTimeToUnixTime({1969, 12, 31, 19, 0, 0}), 0);
    // Midnight is counted with the winter offset of five hours, 1719792000 + 18000. Summer time
    // would give 3600 less.
    EXPECT_EQ(Utility::ConvertDateTimeToUnixTime({2024, 7, 1, 0, 0, 0}), 1719810000);
}

TEST_F(TimeZoneTest, UnixTimeWrapsToThirtyTwoBits)
{
    Use("UTC0");
    EXPECT_EQ(Utility::ConvertDateTimeToUnixTime({2038, 1, 19, 3, 14, 7}), 2147483647);
    // One second past the largest signed 32-bit value wraps to the smallest, and the widened
    // result keeps the negative sign.
    EXPECT_EQ(Utility::ConvertDateTimeToUnixTime({2038, 1, 19, 3, 14, 8}), -2147483648LL);
}

class ClearTest : public ::testing::Test
{
protected:
    // data must stay declared before root, since members are initialised in declaration order and
    // root is read from it.
    ScopedDataRoot data{"zev-clear"};
    const stdfs::path root = data.Root();
};

TEST_F(ClearTest, EmptiesTheFolderButKeepsIt)
{
    const auto dir = Paths::Persistent() / "cache";
    ASSERT_TRUE(Fs::CreateDirs(dir / "sub" / "deeper"));
    ASSERT_TRUE(Fs::WriteAllText(dir / "file", "1"));
    ASSERT_TRUE(Fs::WriteAllText(dir / "sub" / "deeper" / "f", "2"));
    ASSERT_TRUE(Utility::ClearFileInDir(dir));
    EXPECT_TRUE(stdfs::is_directory(dir));
    EXPECT_TRUE(Fs::ListEntries(dir).empty());
    EXPECT_TRUE(Utility::ClearFileInDir(Paths::Persistent() / "missing"));
}

TEST_F(ClearTest, RefusesFoldersOutsideTheDataFoldersAndNeverFollowsLinks)
{
    const auto outside = root / "outside";
    ASSERT_TRUE(Fs::CreateDirs(outside / "sub"));
    ASSERT_TRUE(Fs::WriteAllText(outside / "keep", "1"));
    EXPECT_FALSE(Utility::ClearFileInDir(outside));
    // The path begins with the temporary folder but climbs out through "..", so comparing leading
    // components alone would accept it.
    EXPECT_FALSE(Utility::ClearFileInDir(Paths::Temporary() / ".." / "outside"));

    // The link itself lies in a data folder while its target does not; clearing through it would
    // empty the target.
    stdfs::create_directory_symlink(outside, Paths::Persistent() / "linkdir");
    EXPECT_FALSE(Utility::ClearFileInDir(Paths::Persistent() / "linkdir"));

    const auto dir = Paths::Temporary() / "t";
    ASSERT_TRUE(Fs::CreateDirs(dir));
    // Links found inside a cleared folder are removed, and the last two checks prove that their
    // targets survive.
    stdfs::create_directory_symlink(outside, dir / "inner");
    stdfs::create_symlink(outside / "keep", dir / "file-link");
    ASSERT_TRUE(Utility::ClearFileInDir(dir));
    EXPECT_TRUE(Fs::ListEntries(dir).empty());
    EXPECT_TRUE(Fs::Exists(outside / "keep"));
    EXPECT_TRUE(Fs::Exists(outside / "sub"));
}

TEST(UtilityListTest, ByteListsShareTheirArrays)
{
    const auto array = MakeRef<std::vector<uint8_t>>(std::vector<uint8_t>{1});
    const std::vector<Ref<std::vector<uint8_t>>> arrays = {array};
    const auto list = Utility::CreatBytesList(arrays);
    ASSERT_EQ(list.Count(), 1u);
    EXPECT_EQ(list[0], array);
    const std::vector<Text> texts = {"a", Text()};
    const auto strings = Utility::CreatStringList(texts);
    ASSERT_EQ(strings.Count(), 2u);
    // A null text must stay null in the list and not become an empty one.
    EXPECT_TRUE(strings[1].IsNull());
}
} // namespace
} // namespace zev::Client::Library
