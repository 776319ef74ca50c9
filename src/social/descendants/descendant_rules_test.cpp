// The descendant views' decisions: countdowns, gains, names, the growing ratio, training refusals and
// purchases, and the marriage choices.

#include "engine/base/log.h"
#include "gamedata/state/player_state.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "gamedata/tables/zev_word_filter.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/social_records.h"
#include "protocol/messages/sys_info.h"
#include "social/descendants/descendant_rules.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::testing
{
namespace
{
// Covers a plain time, hours beyond a day, a part second that rounds down to zero, a negative
// duration clamped to zero, and the plus sign that a gain of 0 still gets.
TEST(DescendantRulesTest, CountdownsCountWholeHoursAndGainsKeepTheirSign)
{
    EXPECT_EQ(CountdownText(3725000), Text("01:02:05"));
    EXPECT_EQ(CountdownText(3724000), Text("01:02:04"));
    EXPECT_EQ(CountdownText(25LL * 3600 * 1000), Text("25:00:00"));
    EXPECT_EQ(CountdownText(999), Text("00:00:00"));
    EXPECT_EQ(CountdownText(-5000), Text("00:00:00"));
    EXPECT_EQ(SignedGain(3), Text("+3"));
    EXPECT_EQ(SignedGain(-2), Text("-2"));
    EXPECT_EQ(SignedGain(0), Text("+0"));
}

TEST(DescendantRulesTest, NamesAreWeighedAndCheckedInOrder)
{
    // The loader hands out this one root for every request, with a dirtyWords table whose single
    // entry is "bad". It has to be installed before LoadTables, which reads through it.
    ResTableContainer::SetRootLoader([root = MakeRoot({{"dirtyWords", {{"key", {"1"}}, {"index", {"bad"}}}}})](
                                         std::string_view, bool) { return root; });
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
    // Resets the filter's static state so the cases below run against the table just loaded; the
    // reset at the end keeps that word from reaching later tests.
    ZevWordFilter::ResetStatics();
    const auto times = [](const std::string& s, int n)
    {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    const std::string wide = "\xe6\x9b\xb9";       // U+66F9
    const std::string astral = "\xf0\x9f\x98\x80"; // U+1F600: two units above 255
    struct Case
    {
        std::string name;
        int32_t width;
        const char* failure; // null: passes
    };
    // The width limit is tried from both sides: six wide characters weigh 12 and pass, seven weigh
    // 14 and fail. The same edge is tested with plain letters and with a character outside the
    // Basic Multilingual Plane. The blank and filter cases stay within 12, since the width check
    // would otherwise answer first.
    const Case cases[] = {
        {times(wide, 6), 12, nullptr},
        {times(wide, 7), 14, "warning_nickNameTooLong"},
        {times("a", 12), 12, nullptr},
        {times("a", 13), 13, "warning_nickNameTooLong"},
        {astral + times("a", 8), 12, nullptr},
        {astral + times("a", 9), 13, "warning_nickNameTooLong"},
        {"", 0, "Descendant_nickNameNull"},
        {"a b", 3, "warning_name_no_blank"},
        {"a\tb", 3, "warning_name_no_blank"},
        {times("a b", 5), 15, "warning_nickNameTooLong"}, // the length is reported first
        {"xbadx", 5, "warning_name_invalid"},
        {"a,b", 3, "warning_name_invalid"},
        {"\xff", 2, nullptr}, // an ill-formed byte weighs as the replacement character
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChildNameWidth(c.name), c.width);
        // A passing name must give a null Text, so the expected value is a default Text and not
        // one built from an empty string.
        EXPECT_EQ(ChildNameFailure(Text(c.name)), c.failure ? Text(c.failure) : Text());
    }
    ZevWordFilter::ResetStatics();
    DropTables();
}

TEST(DescendantRulesTest, GrowingAndProgressGuardTheirZeroes)
{
    EXPECT_FLOAT_EQ(GrowRatio(100000, 50000), 0.5f);
    EXPECT_FLOAT_EQ(GrowRatio(100000, 0), 1.0f);
    EXPECT_FLOAT_EQ(GrowRatio(0, 5000), 1.0f);
    // 0.5 * 25 is 12.5 and the cast drops the half, so an aptitude of 25 reads 12 midway through
    // the growing.
    EXPECT_EQ(static_cast<int32_t>(GrowRatio(100000, 50000) * 25), 12);
    // 2 * 100 / 3 is 66.67, truncated to 66 and not rounded to 67.
    EXPECT_EQ(ProgressPercent(2, 3), 66);
    EXPECT_FLOAT_EQ(ProgressFraction(1, 4), 0.25f);
    // A maximum of 0 must give 0 in both forms instead of dividing by it.
    EXPECT_EQ(ProgressPercent(5, 0), 0);
    EXPECT_FLOAT_EQ(ProgressFraction(5, 0), 0.0f);
}

// Builds a child holding only the three stage values that CheckTrain reads.
Ref<Descendant> Child(int32_t stage, int32_t cur, int32_t max)
{
    auto d = MakeRef<Descendant>();
    d->stageInfo = MakeRef<StageInfo>();
    d->stageInfo->stage = stage;
    d->stageInfo->curValue = cur;
    d->stageInfo->maxValue = max;
    return d;
}

TEST(DescendantRulesTest, TrainingRefusesInTheOrderOfItsRules)
{
    const auto book = [](int32_t vip, int32_t gold, int32_t silver, int32_t mat)
    {
        auto b = MakeRef<TrainBook>();
        b->unlockVipLevel = vip;
        b->needGold = gold;
        b->needSilver = silver;
        // useMat is written without being created here, so a new TrainBook must already own one.
        // The "no price" case therefore ends at the count of 0 and not at a null material.
        b->useMat->name = Text("item_zhujian");
        b->useMat->needCount = mat;
        return b;
    };
    struct Case
    {
        const char* what;
        Ref<Descendant> child;
        Ref<TrainBook> book;
        int32_t held;
        TrainCheck want;
    };
    // Where order matters, a case also meets a later rule, so swapping two checks in CheckTrain
    // shows up here. The full child, for instance, gets a book asking for VIP 9, and the gold case
    // has silver and material set too.
    const Case cases[] = {
        {"no book", Child(2, 10, 10), nullptr, 0, TrainCheck::NoBook},
        {"complete before vip", Child(2, 10, 10), book(9, 5, 0, 0), 0, TrainCheck::Complete},
        {"stage 3", Child(3, 1, 10), book(0, 5, 0, 0), 0, TrainCheck::Complete},
        {"vip", Child(2, 1, 10), book(3, 5, 0, 0), 0, TrainCheck::VipTooLow},
        {"gold first", Child(2, 1, 10), book(0, 5, 7, 2), 0, TrainCheck::PayGold},
        {"then silver", Child(2, 1, 10), book(0, 0, 7, 2), 0, TrainCheck::PaySilver},
        {"no price", Child(2, 1, 10), book(0, 0, 0, 0), 9, TrainCheck::NoPrice},
        {"too little", Child(2, 1, 10), book(0, 0, 0, 3), 2, TrainCheck::TooLittleMaterial},
        {"enough", Child(2, 1, 10), book(0, 0, 0, 3), 3, TrainCheck::Train},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Every case runs at VIP level 2: the book asking for 3 is refused, those asking for 0
        // pass.
        EXPECT_EQ(CheckTrain(*c.child, c.book.get(), 2, c.held), c.want);
    }
    // GetNeedCount must pick the same price that CheckTrain would act on: gold, then silver, then
    // the material count, and 0 when none is set.
    EXPECT_EQ(GetNeedCount(*book(0, 5, 7, 2)), 5);
    EXPECT_EQ(GetNeedCount(*book(0, 0, 7, 2)), 7);
    EXPECT_EQ(GetNeedCount(*book(0, 0, 0, 2)), 2);
    EXPECT_EQ(GetNeedCount(*book(0, 0, 0, 0)), 0);
}

TEST(DescendantRulesTest, BuyingTrainingsTakesTheMissingOnesAtMostTheOpenSteps)
{
    PlayerState state;
    state.sysInfo = MakeRef<ZevSysInfo>();
    state.playerInfo->VipLevel = 1;
    // Steps are appended in call order, and the gold sum depends on that order because the first
    // open steps are paid first.
    const auto step = [&](int32_t type, int32_t count, int32_t gold, int32_t vip)
    {
        auto s = MakeRef<BuyCountLimit>();
        s->type = type;
        s->buyCount = count;
        s->needGold = gold;
        s->needVipLevel = vip;
        state.sysInfo->buyCountLimit.Add(s);
    };
    step(2, 0, 10, 0); // already used: below the purchases made
    step(2, 1, 20, 0);
    step(0, 2, 999, 0); // another kind
    step(2, 2, 30, 0);
    step(2, 3, 40, 1);
    step(2, 4, 50, 5); // VIP too low
    step(2, 5, 60, 0);
    step(2, 6, 70, 0);
    TrainBookInfo info;
    info.buyTrainCount = 1;
    info.maxTrainCount = 5;
    info.trainCount = 2; // 3 missing of 5 open steps
    // With 1 purchase made at VIP level 1, the open steps are those with counts 1, 2, 3, 5 and 6.
    // Count 0 is used up, count 4 needs VIP 5, and the 999 step is of another kind.
    EXPECT_EQ(TrainStepsOpen(state, info), 5);
    EXPECT_EQ(GetCanBuyMaxCount(state, info), 3);
    // Three trainings are missing, so the sum stops after 20, 30 and 40 although the 60 and 70
    // steps are open as well.
    EXPECT_EQ(GetBuyMaxCountGold(state, info), 20 + 30 + 40);
    // Now the steps are the limit: only counts 5 and 6 remain open, so 2 trainings can be bought
    // for 130 gold while 5 are missing.
    info.buyTrainCount = 5; // 5 missing of 2 open steps
    info.trainCount = 0;
    EXPECT_EQ(GetCanBuyMaxCount(state, info), 2);
    EXPECT_EQ(GetBuyMaxCountGold(state, info), 60 + 70);
}

TEST(DescendantRulesTest, TheQualityBandChoosesAndLocks)
{
    struct Case
    {
        int32_t quality, band;
        std::vector<int32_t> chosen;
        std::vector<int32_t> locked;
    };
    // In each case the chosen and locked lists together hold every quality from 0 to 3 once, which
    // ties the two functions to the same band.
    for (const Case& c : {Case{1, 1, {0, 1, 2}, {3}}, Case{1, 0, {1}, {0, 2, 3}}, Case{3, 1, {2, 3}, {0, 1}}})
    {
        SCOPED_TRACE(std::to_string(c.quality) + "/" + std::to_string(c.band));
        Descendant d;
        d.qulity = c.quality;
        EXPECT_EQ(DefaultQualities(d, c.band), c.chosen);
        std::vector<int32_t> locked;
        for (int32_t i = 0; i < 4; ++i)
            if (IsQualityLocked(d, c.band, i))
                locked.push_back(i);
        EXPECT_EQ(locked, c.locked);
    }
    Descendant offered;
    offered.qulity = 1;
    offered.searchingInfo = MakeRef<SearchingInfo>();
    offered.searchingInfo->isSearching = true;
    // Quality 3 lies outside the band of 0 around the child's quality 1. Getting exactly {3} back
    // proves that the offer's own list is used and the band ignored.
    offered.searchingInfo->searchQuality.Add(3);
    EXPECT_EQ(DefaultQualities(offered, 0), std::vector<int32_t>{3});
    EXPECT_FALSE(IsQualityLocked(offered, 0, 3)); // an offer is shown read-only, not locked
}

TEST(DescendantRulesTest, ACandidatesTimerCountsWholeMinutes)
{
    // 59 s is under a whole minute and reads 0. An offer 90 s overdue reads 1, but one only 30 s
    // overdue truncates to 0 first and stays 0. The last case shows minutes running past a day:
    // 1500 + 2 = 1502.
    EXPECT_EQ(CandidateMinutes(59000), 0);
    EXPECT_EQ(CandidateMinutes(-90000), 1);
    EXPECT_EQ(CandidateMinutes(-30000), 0);
    EXPECT_EQ(CandidateMinutes(25LL * 3600 * 1000 + 120000), 25 * 60 + 2);
}
TEST(DescendantRulesTest, AMasterKnowsCurrentAndGraduatedApprentices)
{
    Mentor mentor;
    auto in = MakeRef<Descendant>();
    in->id = Text("c1");
    auto out = MakeRef<Descendant>();
    out->id = Text("c2");
    // Marks c2 as having left the master, so the lookup is tried for both kinds of apprentice.
    out->isLeaveMaster = true;
    mentor.UpdateDescendant(in);
    mentor.UpdateDescendant(out);
    EXPECT_TRUE(ExistDescendant(mentor, Text("c1")));
    EXPECT_TRUE(ExistDescendant(mentor, Text("c2")));
    EXPECT_FALSE(ExistDescendant(mentor, Text("C1"))); // ordinal
    EXPECT_FALSE(ExistDescendant(mentor, Text("")));
}
TEST(DescendantRulesTest, MarriagesAndPostingsArePricedFromTheMarriageData)
{
    MarriageGeneraldata data;
    const auto info = [&](int32_t type, int32_t quality, int32_t count)
    {
        auto i = MakeRef<MarriageInfo>();
        i->marriageType = type;
        i->childType = quality;
        i->count = count;
        data.marriageInfoList.Add(i);
    };
    // Types 0 and 2 share quality 2 at different prices, so a lookup that ignored the type would
    // return 30 for both.
    info(0, 2, 30);
    info(2, 2, 50);
    info(1, 1, 7);
    auto cost = MakeRef<PublishCost>();
    cost->id = 1;
    cost->type = 3;
    cost->count = 20;
    cost->hideCost = 5;
    data.publishCostList.Add(cost);
    EXPECT_EQ(GetMarragGold(data, 0, 2), 30);
    EXPECT_EQ(GetMarragGold(data, 2, 2), 50);
    // 7 for the marriage plus 20 for the posting is 27; the next call adds the hideCost of 5 and
    // gives 32.
    EXPECT_EQ(GetPostMarragGold(data, 1, 1, 3, false), 27);
    EXPECT_EQ(GetPostMarragGold(data, 1, 1, 3, true), 32);
    // Created just before the failing lookups, which must log their errors as well as return 0.
    LogCapture log;
    EXPECT_EQ(GetMarragGold(data, 0, 3), 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "上架子嗣消耗元宝表格配置不正确"));
    // The marriage row for type 1 and quality 1 exists and is worth 7, but duration 0 has no
    // posting row, so the total must be 0 and not 7.
    EXPECT_EQ(GetPostMarragGold(data, 1, 1, 0, true), 0); // no posting row: the marriage part is not counted either
    EXPECT_TRUE(log.Contains(LogType::Error, "联姻消耗元宝表配置不正确"));
}

} // namespace
} // namespace zev::testing
