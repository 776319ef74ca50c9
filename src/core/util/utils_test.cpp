/*
 * Exercises the shared helpers end to end: number parsing, comparison, hashing, value masking,
 * sorting, list conversion, enum lookup, logging and file access. Most tests are tables or short
 * sequences that fix the edge cases callers depend on, above all what null, empty and malformed
 * input give. The file tests share a fixture that sets up a data root before asking for the
 * temporary directory. The float test changes the process-wide locale and has to put it back
 * before it ends.
 */
#include "core/util/aot_safe.h"
#include "core/util/utils.h"
#include "core/util/wp_utils.h"
#include "core/util/zev_sort.h"
#include "engine/base/log.h"
#include "engine/platform/paths.h"
#include "testing/scoped_data_root.h"

#include <algorithm>
#include <bit>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

namespace zev::LocalUtils
{
namespace
{
namespace stdfs = std::filesystem;

TEST(UtilsTest, IntParsingTakesOnlyWholeDecimal32BitNumbers)
{
    struct Case
    {
        Text in;
        int32_t want;
    };
    // The default -1 marks a refusal, so a case whose right answer is -1 would prove nothing here.
    // The values around 2^31 fix both ends of the range: 2147483647 and -2147483648 parse,
    // 2147483648 does not. The twenty-digit number does not fit in 64 bits either, so it takes the
    // other overflow path.
    const Case cases[] = {{" -12 ", -12},
                          {"12a", -1},
                          {"", -1},
                          {Text(), -1},
                          {"2147483648", -1},
                          {"2147483647", 2147483647},
                          {"-2147483648", INT32_MIN},
                          {"2.5", -1},
                          {"1,000.5", -1},
                          {"+7", 7},
                          {"- 7", -1},
                          {"\t42\n", 42},
                          {"0x10", -1},
                          {"99999999999999999999", -1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.in.str());
        EXPECT_EQ(Utils::TryParse(c.in, int32_t{-1}), c.want);
    }
}

TEST(UtilsTest, FloatParsingIgnoresTheProcessLocale)
{
    struct Case
    {
        Text in;
        float want;
    };
    // Commas are thousands separators whatever the locale: "1,000.5" is 1000.5, and ",5" fails
    // because no digit comes before the comma. "inf" and "nan" are refused although
    // std::from_chars alone would accept them.
    const Case cases[] = {{"2.5", 2.5f},  {" -12 ", -12.f},    {"1,000.5", 1000.5f}, {"1e3", 1000.f},
                          {".5", 0.5f},   {"-2.5E-1", -0.25f}, {"", -1.f},           {Text(), -1.f},
                          {"2,5x", -1.f}, {"abc", -1.f},       {"1e", -1.f},         {"inf", -1.f},
                          {"nan", -1.f},  {",5", -1.f},        {"1.2.3", -1.f}};
    // Copied into a string because a later setlocale call may overwrite the buffer that the
    // returned pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // German writes the decimal point as a comma, so a parser that followed the locale would
    // misread "2.5". When the locale is not installed the call returns null and changes nothing,
    // and the cases still run under the current one.
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.in.str());
        EXPECT_EQ(Utils::TryParse(c.in, -1.f), c.want);
    }
    // The locale belongs to the whole process, so it is restored before GTEST_SKIP, which returns
    // from the test at once.
    std::setlocale(LC_ALL, previous.c_str());
    if (!german)
        GTEST_SKIP() << "no de_DE.UTF-8 locale; checked under the C locale only";
}

TEST(UtilsTest, StringsAndByteArraysCompareAsTheGameExpects)
{
    // Null and empty count as the same string, while null against real text is unequal.
    EXPECT_TRUE(Utils::IsStrEqual(Text(), ""));
    EXPECT_FALSE(Utils::IsStrEqual(Text(), "a"));
    EXPECT_FALSE(Utils::IsStrEqual("Abc", "abc"));
    EXPECT_TRUE(Utils::IsStrEqual("abc", "abc"));

    const std::vector<uint8_t> a = {1, 2};
    const std::vector<uint8_t> b = {1, 2};
    const std::vector<uint8_t> empty;
    // Two null arrays are equal, but null differs from an empty array, unlike the rule for strings
    // above.
    EXPECT_TRUE(Utils::Equals(static_cast<const std::vector<uint8_t>*>(nullptr), nullptr));
    EXPECT_FALSE(Utils::Equals(nullptr, &empty));
    EXPECT_TRUE(Utils::Equals(&a, &b));
    EXPECT_FALSE(Utils::Equals(&a, &empty));

    // A difference of 0.0005 in one component is within EPS and one of 0.002 is not; a single
    // component out of tolerance makes the vectors unequal.
    EXPECT_TRUE(Utils::Equals(Vector3{1, 2, 3}, Vector3{1.0005f, 2, 3}, Utils::EPS));
    EXPECT_FALSE(Utils::Equals(Vector3{1, 2, 3}, Vector3{1, 2, 3.002f}, Utils::EPS));
    EXPECT_FALSE(Utils::Equals(1.f, 1.001f, 0.001f)); // strict
}

TEST(UtilsTest, Md5IsLowerCaseHexOfTheUtf8Bytes)
{
    EXPECT_EQ(Utils::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    // A null text hashes like an empty one instead of failing.
    EXPECT_EQ(Utils::Md5(Text()), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Utils::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(UtilsTest, ValueMaskUndoesItselfBitForBit)
{
    // The counter is 64 bits wide because a 32-bit one could never exceed 0xFFFFFFFF and the loop
    // would not end. The step samples about 65,000 patterns across the whole range.
    for (uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65521)
    {
        const auto i = static_cast<int32_t>(static_cast<uint32_t>(bits));
        const auto f = std::bit_cast<float>(static_cast<uint32_t>(bits));
        EXPECT_EQ(Utils::Decode(Utils::Encode(i)), i);
        // Compared as bits because some patterns are NaN, which is unequal even to itself.
        EXPECT_EQ(std::bit_cast<uint32_t>(Utils::Decode(Utils::Encode(f))), static_cast<uint32_t>(bits));
    }
    // A mask that did nothing would pass the round trips, so this checks that the value changes:
    // swapping bytes 0 and 2 gives 0x01040302.
    EXPECT_NE(Utils::Encode(0x01020304), 0x01020304);
    const Vector3 v{1.5f, -2.f, 3.25f};
    EXPECT_EQ(Utils::Decode(Utils::Encode(v)), v);
}

TEST(UtilsTest, ComparerChainBreaksTiesInOrder)
{
    struct Unit
    {
        int level;
        int id;
    };
    // The first comparison puts higher levels first by subtracting a from b; the second puts lower
    // ids first and is reached only when the levels are equal.
    const auto sort = ZevSort<Unit>::By([](const Unit& a, const Unit& b) { return b.level - a.level; },
                                        [](const Unit& a, const Unit& b) { return a.id - b.id; });
    std::vector<Unit> units = {{1, 5}, {3, 9}, {3, 2}, {1, 1}};
    std::sort(units.begin(), units.end(), sort);
    std::vector<int> ids;
    for (const auto& u : units)
        ids.push_back(u.id);
    // Level 3 comes first with ids 2 and 9, then level 1 with ids 1 and 5.
    EXPECT_EQ(ids, (std::vector<int>{2, 9, 1, 5}));
    EXPECT_EQ(sort.Compare({2, 4}, {2, 4}), 0);
    // A chain without comparisons treats all elements as equal.
    EXPECT_EQ(ZevSort<Unit>().Compare({1, 1}, {2, 2}), 0);
}

TEST(UtilsTest, ListConversionsKeepNullAndOrder)
{
    // A null list stays null instead of turning into an empty one, so callers can still tell the
    // two apart.
    EXPECT_TRUE((Utils::Map<int>(List<int>(), [](int x) { return x; })).IsNull());
    const auto doubled = Utils::Map<int>(List<int>{1, 2, 3}, [](int x) { return 2 * x; });
    EXPECT_EQ(*doubled, (std::vector<int>{2, 4, 6}));
    EXPECT_TRUE((WPUtils::ConvertAll1<int>(List<int>(), [](int x) { return x; })).IsNull());
    EXPECT_EQ(WPUtils::ConvertAll<Text>(std::vector<int>{1}, [](int) { return Text("x"); }).size(), 1u);

    std::vector<int> seen;
    const std::vector<double> values = {1.9, 2.1};
    // Each double is converted to int before the callback sees it, so 1.9 arrives as 1 and 2.1 as
    // 2. The null pointer in the next call visits nothing, which is why seen still holds two
    // values.
    AOTSafe::Foreach<int>(&values, [&](int v) { seen.push_back(v); });
    AOTSafe::Foreach<int>(static_cast<const std::vector<double>*>(nullptr), [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(UtilsTest, ParseEnumTakesExactNamesOrNumbers)
{
    enum class Curve
    {
        Linear = 0,
        EaseIn = 4,
    };
    // The caller supplies the name table. "4" is matched by the enumerator's value, not by its
    // position in this table, where EaseIn has index 1.
    constexpr std::pair<std::string_view, Curve> names[] = {{"Linear", Curve::Linear}, {"EaseIn", Curve::EaseIn}};
    EXPECT_EQ(Utils::ParseEnum<Curve>("EaseIn", names).value(), Curve::EaseIn);
    EXPECT_EQ(Utils::ParseEnum<Curve>("4", names).value(), Curve::EaseIn);
    EXPECT_FALSE(Utils::ParseEnum<Curve>("easein", names));
    EXPECT_FALSE(Utils::ParseEnum<Curve>(Text(), names));
}

TEST(UtilsTest, TryGetAnswersTheDefaultForAnAbsentKey)
{
    const std::map<std::string, int> dict = {{"a", 1}};
    EXPECT_EQ(Utils::TryGet(dict, std::string("a"), 9), 1);
    EXPECT_EQ(Utils::TryGet(dict, std::string("b"), 9), 9);
}

TEST(UtilsTest, VectorHelpersUseTheGroundPlane)
{
    // The ground plane is x and z: ToVec2 drops the height y, and ToVec3 puts it back as 0.
    EXPECT_EQ(Utils::ToVec2(Vector3{1, 2, 3}), (Vector2{1, 3}));
    EXPECT_EQ(Utils::ToVec3(Vector2{1, 3}), (Vector3{1, 0, 3}));
    // The vector (3, 0, 4) has length 5, so turning it to point straight up gives (0, 5, 0).
    Vector3 v{3, 0, 4};
    Utils::ChangeDir(v, Vector3{0, 1, 0});
    EXPECT_EQ(v, (Vector3{0, 5, 0}));
    EXPECT_EQ(Utils::Infinity.x, std::numeric_limits<float>::max());
}

TEST(UtilsTest, AssertLogsOnlyWhenTheConditionFails)
{
    LogCapture log;
    Utils::Assert(true, "never");
    Utils::Assert(false, "x > 0");
    Utils::Assert(false, Text());
    // Two entries for three calls: the passing assertion logged nothing. A null message ends the
    // text with a full stop instead of a trailing space.
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].second, "assert failed x > 0");
    EXPECT_EQ(log.entries[1].second, "assert failed.");
}

class UtilsFileTest : public ::testing::Test
{
protected:
    // Members are initialised in declaration order, so data must stay above dir; otherwise
    // Paths::Temporary() would be called before the scoped root exists.
    ScopedDataRoot data{"zev-utils"};
    const stdfs::path dir = Paths::Temporary();
};

TEST_F(UtilsFileTest, SaveTextReplacesTheWholeContent)
{
    ASSERT_TRUE(Utils::SaveText("abcdef", dir / "t.txt"));
    // The second text is shorter on purpose: overwriting in place without truncating would leave
    // "xycdef".
    ASSERT_TRUE(Utils::SaveText("xy", dir / "t.txt"));
    EXPECT_EQ(Utils::LoadText(dir / "t.txt"), "xy");
    EXPECT_TRUE(Utils::LoadText(dir / "missing").IsNull());
}

TEST_F(UtilsFileTest, JsonFilesRoundTripAndAMissingFileIsAnError)
{
    // The value of b is one character of three UTF-8 bytes, which must come back unchanged.
    ASSERT_TRUE(Utils::WriteJson(nlohmann::json{{"a", 1}, {"b", "\xE4\xB8\x89"}}, dir / "j.json"));
    auto loaded = Utils::LoadJson(dir / "j.json");
    ASSERT_TRUE(loaded);
    EXPECT_EQ((*loaded)["a"], 1);
    EXPECT_EQ((*loaded)["b"], "\xE4\xB8\x89");
    EXPECT_FALSE(Utils::LoadJson(dir / "missing.json"));
    // A file that can be read but not parsed is an error too, not a null JSON value.
    ASSERT_TRUE(Utils::SaveText("{oops", dir / "bad.json"));
    EXPECT_FALSE(Utils::LoadJson(dir / "bad.json"));
}

TEST_F(UtilsFileTest, ForeachFileWalksFilesFromLastToFirst)
{
    for (const char* name : {"a", "b", "c"})
        ASSERT_TRUE(Utils::SaveText(name, dir / name));
    // The subdirectory must not show up in seen, since the walk reports files only.
    ASSERT_TRUE(Fs::CreateDirs(dir / "sub"));
    std::vector<std::string> seen;
    Utils::ForeachFile(dir, [&](const Fs::Entry& e) { seen.push_back(e.path.filename().string()); });
    EXPECT_EQ(seen, (std::vector<std::string>{"c", "b", "a"}));
}
} // namespace
} // namespace zev::LocalUtils
