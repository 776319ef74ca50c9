/*
 * Checks the masking and the refusal of listed words against small tables made in the tests and
 * against the sample tables. The list is cached, so each change of tables or language is followed
 * by ResetStatics. TearDown resets once more, so that no list passes from one test to the next.
 */
#include "engine/base/log.h"
#include "gamedata/tables/table_testing.h"
#include "gamedata/tables/zev_word_filter.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class ZevWordFilterTest : public testing::TablesTest
{
protected:
    // Sets the words as the index column, then drops the cached list; a second call in the same
    // test would otherwise still see the first words.
    void UseWords(std::vector<std::string> words)
    {
        std::vector<std::string> ids;
        for (std::size_t i = 0; i < words.size(); ++i)
            ids.push_back(std::to_string(i));
        UseTables({{"dirtyWords", {{"index", words}, {"note", ids}}}});
        ZevWordFilter::ResetStatics();
    }
    void TearDown() override
    {
        ZevWordFilter::ResetStatics();
        TablesTest::TearDown();
    }
};

TEST_F(ZevWordFilterTest, MasksEveryOccurrenceOneStarPerCharacter)
{
    UseWords({"反贼", "fuck", "造反", ""});
    struct Case
    {
        const char* in;
        const char* want;
    };
    const Case cases[] = {
        {"你这反贼！", "你这**！"},
        {"反贼反贼", "****"},
        {"fuck 造反的反贼", "**** **的**"},
        {"好人", "好人"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ZevWordFilter::FilterInvalid(c.in), c.want);
    }
    EXPECT_TRUE(ZevWordFilter::FilterInvalid(Text()).IsNull());
}

TEST_F(ZevWordFilterTest, AWordWhoseOnlyOccurrenceOverlapsAnEarlierMaskIsNotFound)
{
    UseWords({"反贼", "造反"}); // "造反" (listed last) is masked first
    // Masking 造反 first leaves **贼, in which 反贼 no longer occurs. With the two listed the other way
    // round, 反贼 goes first and leaves 造**.
    EXPECT_EQ(ZevWordFilter::FilterInvalid("造反贼"), "**贼");
    UseWords({"造反", "反贼"});
    EXPECT_EQ(ZevWordFilter::FilterInvalid("造反贼"), "造**");
}

TEST_F(ZevWordFilterTest, CharactersOutsideTheBasicPlaneCountTwoAsTheGameCountsThem)
{
    // The emoji takes two UTF-16 units, so the word counts 2 + 1 = 3 characters and gets three
    // stars.
    UseWords({"😀x"});
    EXPECT_EQ(ZevWordFilter::FilterInvalid("a😀xb"), "a***b");
}

TEST_F(ZevWordFilterTest, NamesWithAListedWordOrACommaAreRefused)
{
    UseWords({"admin", "反贼", ""});
    EXPECT_TRUE(ZevWordFilter::IsValid("赵子龙"));
    EXPECT_FALSE(ZevWordFilter::IsValid("大反贼"));
    EXPECT_FALSE(ZevWordFilter::IsValid("theadmin"));
    EXPECT_FALSE(ZevWordFilter::IsValid("赵,子龙"));
    EXPECT_TRUE(ZevWordFilter::IsValid("赵，子龙")); // only the ASCII comma
    // Three cells were set; the empty one is not in the list.
    EXPECT_EQ(ZevWordFilter::dirtyWords().size(), 2u);
}

TEST_F(ZevWordFilterTest, WithoutTheTableOnlyCommasAreRefused)
{
    UseTables({{"other", {{"id", {"1"}}}}});
    ZevWordFilter::ResetStatics();
    LogCapture log;
    EXPECT_TRUE(ZevWordFilter::IsValid("反贼"));
    EXPECT_FALSE(ZevWordFilter::IsValid("a,b"));
    EXPECT_EQ(ZevWordFilter::FilterInvalid("反贼"), "反贼");
    EXPECT_TRUE(log.Contains(LogType::Error, "no table named by dirtyWords"));
}

TEST_F(ZevWordFilterTest, TheSampleListIsLocalized)
{
    UseSampleRoot();
    ZevWordFilter::ResetStatics();
    EXPECT_EQ(ZevWordFilter::FilterInvalid("打倒反贼，GM万岁"), "打倒**，**万岁");
    EXPECT_TRUE(ZevWordFilter::IsValid("rebel scum"));
    LocalizationHelper::resetLanguage("en");
    // The list holds the texts of the language it was read in, so the new language counts only
    // after a reset.
    ZevWordFilter::ResetStatics();
    EXPECT_FALSE(ZevWordFilter::IsValid("rebel scum"));
}
} // namespace
} // namespace zev
