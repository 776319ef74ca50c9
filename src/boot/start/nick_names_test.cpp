/*
 * Checks the name rules against literal UTF-8 bytes, and the random names against a scripted
 * random source. QueuedRandom replaces chance with queued values and records the bounds it was
 * asked for, so a test can prove both which part was picked and how many draws were made.
 */
#include "boot/start/nick_names.h"
#include "core/anim/time_source.h"

#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
/// Hands out the queued values in turn.
class QueuedRandom final : public GeneralRandom
{
public:
    std::vector<int32_t> values;
    std::vector<std::pair<int32_t, int32_t>> asked;
    int32_t Range(int32_t min, int32_t max) override
    {
        asked.emplace_back(min, max);
        // An empty queue answers with the lower bound, which picks the first entry of a list.
        const int32_t v = values.empty() ? min : values.front();
        if (!values.empty())
            values.erase(values.begin());
        return v;
    }
    float Range(float min, float) override { return min; }
};

std::string Repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

TEST(NickNamesTest, WideCharactersCountTwiceAndTheWidthStopsAtTwelve)
{
    struct Case
    {
        std::string name;
        int32_t width;
        const char* failure; // null: passes
    };
    const std::string wide = "\xe6\x9b\xb9";       // U+66F9, above 255
    const std::string latin1 = "\xc3\xa9";         // U+00E9, counts 1
    const std::string twoByteWide = "\xc4\x80";    // U+0100, counts 2
    const std::string astral = "\xf0\xa0\x80\x80"; // U+20000, one character: 2
    // Most limits are tried from both sides, such as width 12 passing and 13 failing. The
    // ill-formed case is 2 + 10 = 12. Each hidden character lies above 255, so those names measure
    // 3 + 2 + 3 = 8. The literals are split after the escapes because a hex escape takes in every
    // hex digit that follows, and the C of "Cao" is one.
    const Case cases[] = {
        {Repeat(wide, 6), 12, nullptr},
        {Repeat(wide, 7), 14, "warning_nickNameTooLong"},
        {Repeat("a", 12), 12, nullptr},
        {Repeat("a", 13), 13, "warning_nickNameTooLong"},
        {Repeat(latin1, 12), 12, nullptr},
        {Repeat(twoByteWide, 7), 14, "warning_nickNameTooLong"},
        {Repeat(astral, 6), 12, nullptr},
        {Repeat(astral, 7), 14, "warning_nickNameTooLong"},
        {"\xff" + Repeat("a", 10), 12, nullptr}, // an ill-formed byte counts as the wide replacement character
        {"Cao Cao", 7, "warning_name_no_blank"},
        {"Cao\tCao", 7, "warning_name_no_blank"},
        {"Cao,Cao", 7, "warning_name_invalid"},
        {"Cao\xe2\x80\xae" "oaC", 8, "warning_name_invalid"}, // a right-to-left override
        {"Cao\xe2\x80\x8b" "Cao", 8, "warning_name_invalid"}, // a zero-width space
        {Repeat(wide, 6) + " ", 13, "warning_nickNameTooLong"}, // the width is checked first
        {"", 0, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NickNameWidth(c.name), c.width);
        const Text failure = NickNameFailure(Text(c.name));
        // A pass has to be a null text; an empty one that is not null would fail the test.
        if (c.failure)
            EXPECT_EQ(failure.str(), c.failure);
        else
            EXPECT_TRUE(failure.IsNull()) << failure.str();
    }
}

TEST(NickNamesTest, NameLinesDropCarriageReturnsAndEmptyLines)
{
    // The empty line before "Sun" is skipped, and the final line feed adds no fourth entry.
    EXPECT_EQ(SplitNameLines("Cao\r\nLiu\n\nSun\n"), (std::vector<Text>{Text("Cao"), Text("Liu"), Text("Sun")}));
    EXPECT_EQ(SplitNameLines("Zhuge"), (std::vector<Text>{Text("Zhuge")}));
    EXPECT_TRUE(SplitNameLines("").empty());
    // The second line holds only a carriage return, so it becomes empty once that is dropped.
    EXPECT_TRUE(SplitNameLines("\n\r\n").empty());
}

TEST(NickNamesTest, ARandomNameJoinsOnePartOfEachListOrTakesTheFirstAlone)
{
    const std::vector<Text> first = {Text("Cao"), Text("Liu"), Text("Sun")};
    const std::vector<Text> second = {Text("Ping"), Text("Ling")};
    QueuedRandom random;
    // Index 2 picks "Sun" and index 1 picks "Ling".
    random.values = {2, 1};
    EXPECT_EQ(RandomNickName(first, second, random).str(), "SunLing");
    EXPECT_EQ(random.asked, (std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {0, 2}}));

    random.asked.clear();
    random.values = {1};
    EXPECT_EQ(RandomNickName(first, {}, random).str(), "Liu");
    // Without second parts there must be no second draw.
    EXPECT_EQ(random.asked.size(), 1u);
    EXPECT_EQ(RandomNickName({}, second, random).str(), "");
}
} // namespace
} // namespace zev
