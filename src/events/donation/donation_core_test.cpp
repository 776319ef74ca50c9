/*
 * Pins down the donation calculations with tables of inputs and expected results. The bar and
 * picture tests share one set of marks and boxes, and the ranking test builds its bands with a
 * helper. The emphasis is on borders: a total equal to a need, ids beyond the marks, the step to
 * ten thousand, time below zero and ranks just outside the bands.
 */
#include "events/donation/donation_core.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/shared_records.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace zev::donation
{
namespace
{
// Entry k is the bar position of box k, with entry 0 as the bar's start, so four boxes need five
// marks.
constexpr std::array<float, 5> BoatMarks{0.f, 0.25f, 0.5f, 0.75f, 1.f};
const std::vector<Threshold> FourBoxes{{1, 1000}, {2, 3000}, {3, 6000}, {4, 10000}};

// Each band carries a single reward whose name identifies it, which lets a test tell from the item
// which band was chosen.
Ref<ZevRewardRecord> Band(int32_t minRank, int32_t maxRank, const char* item)
{
    auto band = MakeRef<ZevRewardRecord>();
    band->minRank = minRank;
    band->maxRank = maxRank;
    auto reward = MakeRef<ZevRewardItem>();
    reward->itemName = Text(item);
    reward->count = 1;
    band->items.Add(reward);
    return band;
}

TEST(DonationCoreTest, TheBarAndTheBoatFollowTheThresholds)
{
    struct Case
    {
        const char* what;
        std::vector<Threshold> boxes;
        int32_t cur;
        float fill;
        size_t picture;
    };
    // At 1000 the id is already 2, so the bar starts the second stretch at 0.25 and shows picture
    // 1. With equal needs of 1000 the id jumps to 3, and the bar stands at 0.5. Without boxes the
    // index is 0, which fills the bar.
    const Case cases[] = {
        {"nothing donated", FourBoxes, 0, 0.f, 0},
        {"half way to the first box", FourBoxes, 500, 0.125f, 0},
        {"a total equal to a need counts as reached", FourBoxes, 1000, 0.25f, 1},
        {"two boxes reached", FourBoxes, 4500, 0.625f, 2},
        {"all four reached", FourBoxes, 10000, 1.f, 3},
        {"past the last box the bar stays full", FourBoxes, 25000, 1.f, 3},
        {"boxes of equal needs are passed together", {{1, 1000}, {2, 1000}, {3, 6000}, {4, 10000}}, 1000, 0.5f, 2},
        {"a first need of 0 is reached at once", {{1, 0}, {2, 3000}, {3, 6000}, {4, 10000}}, 0, 0.25f, 1},
        {"no boxes fill the bar and show the first boat", {}, 300, 1.f, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The target of 20000 must not influence these cases: 500 of 20000 would give 0.025
        // instead of the expected 0.125.
        EXPECT_FLOAT_EQ(BarFill(c.boxes, c.cur, 20000, BoatMarks), c.fill);
        EXPECT_EQ(PictureIndex(StageIndex(c.boxes, c.cur), 4), c.picture);
    }
}

TEST(DonationCoreTest, BoxIdsOutsideThePicturesAreKeptOnThem)
{
    const std::vector<Threshold> odd{{9, 1000}};
    // Id 9 exceeds the four pictures and is held at the last one, index 3.
    EXPECT_EQ(PictureIndex(StageIndex(odd, 0), 4), 3u);
    EXPECT_EQ(PictureIndex(-3, 4), 0u);
    // An empty picture list still answers 0, so a caller has to check the list before using the
    // index.
    EXPECT_EQ(PictureIndex(2, 0), 0u);
    // An id past the marks leaves the bar on the common share.
    EXPECT_FLOAT_EQ(BarFill(std::vector<Threshold>{{7, 1000}, {8, 2000}}, 500, 2000, BoatMarks), 0.25f);
    EXPECT_FLOAT_EQ(BarFill(std::vector<Threshold>{{7, 1000}}, 500, 0, BoatMarks), 0.f) << "no target divides by 0";
}

TEST(DonationCoreTest, NumbersFromTenThousandReadInTenThousands)
{
    struct Case
    {
        int32_t num;
        const char* text;
    };
    // 9999 and 10000 sit on either side of the switch, and 12345 shows that no decimals are
    // rounded away.
    constexpr Case cases[] = {{0, "0"},        {9999, "9999"},     {10000, "1W"},    {15000, "1.5W"},
                              {25000, "2.5W"}, {12345, "1.2345W"}, {1000000, "100W"}};
    for (const Case& c : cases)
        EXPECT_EQ(TransToNum(c.num), c.text) << c.num;
    EXPECT_EQ(ZevCompleteZero(7), "07");
    EXPECT_EQ(ZevCompleteZero(10), "10");
}

TEST(DonationCoreTest, TheCountdownShowsDaysOnlyWhenThereAreAny)
{
    // One day, two hours, three minutes and four seconds, in milliseconds.
    const int64_t long_ = ((1 * 24 + 2) * 3600 + 3 * 60 + 4) * 1000LL;
    EXPECT_EQ(LeaveTime(long_, " day").days, "1 day");
    EXPECT_EQ(LeaveTime(long_, " day").clock, "02:03:04");
    EXPECT_EQ(LeaveTime(1500, " day").days, "");
    EXPECT_EQ(LeaveTime(1500, " day").clock, "00:00:01");
    // An event that is already over shows a zero clock rather than negative parts.
    EXPECT_EQ(LeaveTime(-500, " day").clock, "00:00:00");
}

TEST(DonationCoreTest, RankBandsPairWithThePlayersByIndex)
{
    auto bands = List<Ref<ZevRewardRecord>>::New();
    bands.Add(Band(1, 1, "gold"));
    bands.Add(Band(2, 3, "silver"));
    bands.Add(Band(4, 10, "item_cailiao_1"));
    // One player for three bands, so the second and third must come out without a donor.
    auto players = List<Ref<ZevRankPlayerInfo>>::New();
    auto first = MakeRef<ZevRankPlayerInfo>();
    first->playerBaseInfo->playerName = Text("Liu");
    first->playerBaseInfo->headTexture = Text("head_1");
    players.Add(first);

    // The bands keep the order of the records, which the index checks below rely on.
    const List<Ref<KuafuRank>> ranks = PackageData(bands, players);
    ASSERT_EQ(ranks.Count(), 3u);
    EXPECT_TRUE(ranks[0]->IsPlayer);
    EXPECT_EQ(ranks[0]->nickname.str(), "Liu");
    EXPECT_EQ(ranks[0]->head.str(), "head_1");
    EXPECT_FALSE(ranks[1]->IsPlayer) << "fewer players than bands";
    EXPECT_EQ(ranks[1]->minRank, 2);
    EXPECT_EQ(ranks[2]->maxRank, 10);
    EXPECT_EQ(ranks[2]->rankRewards[0]->itemName.str(), "item_cailiao_1");

    struct Case
    {
        int32_t rank;
        const char* item; // nullptr: none
    };
    // Covers both ends of the ranking: 0 and 11 lie just outside, while 3 and 10 are the last
    // places of their bands.
    constexpr Case cases[] = {{0, nullptr},  {-1, nullptr},          {1, "gold"},
                              {3, "silver"}, {10, "item_cailiao_1"}, {11, nullptr}};
    for (const Case& c : cases)
    {
        const List<Ref<ZevRewardItem>> got = GetRankRewardsList(bands, c.rank);
        // No band sets an empty item name, so an empty text here can only mean that no rewards
        // were found.
        EXPECT_EQ(got.Count() ? got[0]->itemName.str() : "", c.item ? c.item : "") << c.rank;
    }
}
} // namespace
} // namespace zev::donation
