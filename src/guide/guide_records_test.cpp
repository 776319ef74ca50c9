/*
 * Tests the guide records on their own, without controller or server: reading the tables, merging
 * a reply, building the report and finding the resume point. Only the table tests bind guide
 * tables; the others build guides in memory with Linear. Progress is written and read as a string
 * with one character per step, "x" for finished and "." for open, through SetFinished and Marks.
 */
#include "guide/guide_records.h"
#include "guide/guide_tables_testing.h"
#include "protocol/messages/signin.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using testing::GuideRows;
using testing::StepHeader;

class GuideRecordsTest : public ::testing::Test
{
protected:
    void TearDown() override { testing::ForgetGuideTables(); }

    /// A guide of `count` steps numbered 1..count, all in "ui_win_main", with the given return steps.
    static Ref<Guide> Linear(const std::vector<int32_t>& returnSteps, bool skipUnFinished = false)
    {
        auto guide = MakeRef<Guide>();
        guide->index = 7;
        guide->skipUnFinished = skipUnFinished;
        // Position i holds step i + 1, so a return step of 1 in the test data means the first
        // position.
        for (std::size_t i = 0; i < returnSteps.size(); ++i)
        {
            auto item = MakeRef<GuideItem>();
            item->step = static_cast<int32_t>(i + 1);
            item->returnStep = returnSteps[i];
            item->windowName = Text("ui_win_main");
            item->parent = guide;
            guide->steps.push_back(item);
        }
        return guide;
    }
    // The string must not be longer than the step list, since each character indexes a step; a
    // shorter one leaves the remaining steps untouched.
    static void SetFinished(Guide& guide, const std::string& marks)
    {
        for (std::size_t i = 0; i < marks.size(); ++i)
            guide.steps[i]->finished = marks[i] == 'x';
    }
    // The reverse of SetFinished, so states before and after a call can be written alike.
    static std::string Marks(const Guide& guide)
    {
        std::string out;
        for (const auto& step : guide.steps)
            out += step->finished ? 'x' : '.';
        return out;
    }
};

TEST_F(GuideRecordsTest, TheTablesBecomeGuidesWithTheirCellsReadAsTheRowsSay)
{
    // The step rows stand in the order 3, 1, 2 to show the sorting, and the last one stops after
    // its "sub" cell to show that absent cells read as empty. Guides 2 and 3 have no step table.
    testing::UseGuideTables({
        {"guide", {"index", "skip", "skipServer"}, {{"1", "0", "1"}, {"2", "", " 1"}, {"3", "1", "0"}}},
        {"guide_1",
         StepHeader(),
         {{"3", "ui_win_b", "Grid", "CanHint", "third", "x", "2", "1", "abc", "talk", "1", "snd", "Act"},
          {"1", "ui_win_main", "Btn/Go", "", "first", "2", "bad", "0", "2", "", "0", "", ""},
          {"2", "ui_win_main", "Other", "", "second", "1", "3", "", "+1"}}},
    });
    const GuideList guides = BuildGuides();
    ASSERT_EQ(guides.size(), 3u);
    EXPECT_EQ(guides[0]->index, 1);
    EXPECT_FALSE(guides[0]->skipUnFinished);
    EXPECT_TRUE(guides[0]->skilServer);
    // Only "0" keeps a begun guide; only exactly "1" keeps it from the server.
    EXPECT_TRUE(guides[1]->skipUnFinished);
    // The cell is " 1"; the leading space is enough to make it differ from "1".
    EXPECT_FALSE(guides[1]->skilServer);
    EXPECT_TRUE(guides[2]->skipUnFinished);
    EXPECT_FALSE(guides[2]->skilServer);
    EXPECT_TRUE(guides[1]->steps.empty()); // its step table is missing

    const auto& steps = guides[0]->steps;
    // A fatal check, because the lines below index the steps and must not run on a shorter list.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0]->step, 1);
    EXPECT_EQ(steps[1]->step, 2);
    EXPECT_EQ(steps[2]->step, 3);
    EXPECT_EQ(steps[0]->objName.str(), "Btn/Go");
    EXPECT_EQ(steps[0]->returnStep, 2);
    EXPECT_EQ(steps[0]->count, 0); // "bad"
    EXPECT_EQ(steps[0]->sub, 2);
    EXPECT_FALSE(steps[0]->pause);
    // The cell "+1" counts as a whole number, so it lands in sub and not in dataName.
    EXPECT_EQ(steps[1]->sub, 1);
    EXPECT_EQ(steps[1]->count, 3);
    const GuideItem& last = *steps[2];
    EXPECT_EQ(last.windowName.str(), "ui_win_b");
    EXPECT_EQ(last.hintCond.str(), "CanHint");
    EXPECT_EQ(last.hint.str(), "third");
    EXPECT_EQ(last.returnStep, 0); // "x"
    EXPECT_EQ(last.count, 2);
    EXPECT_TRUE(last.pause);
    // "abc" is no number: sub stays 0, and the text is kept in dataName.
    EXPECT_EQ(last.sub, 0);
    EXPECT_EQ(last.dataName.str(), "abc");
    EXPECT_EQ(last.dialogName.str(), "talk");
    EXPECT_TRUE(last.skipReset);
    EXPECT_EQ(last.sound.str(), "snd");
    EXPECT_EQ(last.doAction.str(), "Act");
    EXPECT_EQ(last.parent.lock(), guides[0]);
}

TEST_F(GuideRecordsTest, AMissingGuideTableGivesNoGuides)
{
    // The table service is bound but holds only an unrelated table, so what is tested is the
    // lookup of "guide" coming back empty.
    testing::UseGuideTables({{"other", {"id"}, {{"1"}}}});
    EXPECT_TRUE(BuildGuides().empty());
}

TEST_F(GuideRecordsTest, TheMergeSkipsUnknownGuidesAndStepsAndFinishesUnreportedGuides)
{
    GuideList guides = {Linear({0, 0, 0}), Linear({0})};
    guides[0]->index = 1;
    guides[1]->index = 2;
    guides[1]->skilServer = true;
    ZevGuideListPB reply;
    auto add = [&reply](int32_t index, bool finished, std::vector<std::pair<int32_t, bool>> steps)
    {
        auto entry = MakeRef<GuidePB>();
        entry->index = index;
        entry->finished = finished;
        // Level and stage get different multiples of the index, 10 and 100 for guide 1, so mixing
        // up the two fields would show.
        entry->unlockLevel = index * 10;
        entry->unlockLevelId = index * 100;
        for (const auto& [step, done] : steps)
        {
            auto item = MakeRef<GuideItemPB>();
            item->step = step;
            item->finished = done;
            entry->steps.Add(item);
        }
        reply.guides.Add(entry);
    };
    // An unknown guide comes first, so the entries after it also prove that the merge goes on past
    // it.
    add(9, true, {{1, true}});
    // Step 5 does not exist and stands before step 3; the expected "x.x" shows that only the
    // unknown step is skipped.
    add(1, false, {{1, true}, {5, true}, {3, true}});
    add(2, false, {});
    MergeGuideList(guides, reply);
    EXPECT_EQ(Marks(*guides[0]), "x.x");
    EXPECT_FALSE(guides[0]->isFinished);
    EXPECT_EQ(guides[0]->unlockLevel, 10);
    EXPECT_EQ(guides[0]->unlockLevelId, 100);
    // The reply said unfinished and named no steps; the skilServer flag alone finishes this guide.
    EXPECT_TRUE(guides[1]->isFinished);
}

TEST_F(GuideRecordsTest, TheReportHoldsEveryGuideAndStepInOrderWithoutUnlockValues)
{
    GuideList guides = {Linear({0, 0}), Linear({0})};
    // The indexes run 3 then 1, so the checks below prove that the list's order is kept and not
    // sorted by index.
    guides[0]->index = 3;
    // Nonzero values, so that the zeros expected in the report prove they were left out rather
    // than never set.
    guides[0]->unlockLevel = 12;
    guides[0]->unlockLevelId = 40;
    guides[1]->index = 1;
    guides[1]->isFinished = true;
    SetFinished(*guides[0], "x.");
    const Ref<ZevGuideListPB> list = TransToPB(guides);
    ASSERT_EQ(list->guides.Count(), 2u);
    const GuidePB& first = *list->guides[0];
    EXPECT_EQ(first.index, 3);
    EXPECT_FALSE(first.finished);
    EXPECT_EQ(first.unlockLevel, 0);
    EXPECT_EQ(first.unlockLevelId, 0);
    ASSERT_EQ(first.steps.Count(), 2u);
    EXPECT_EQ(first.steps[0]->step, 1);
    EXPECT_TRUE(first.steps[0]->finished);
    EXPECT_EQ(first.steps[1]->step, 2);
    EXPECT_FALSE(first.steps[1]->finished);
    EXPECT_EQ(list->guides[1]->index, 1);
    EXPECT_TRUE(list->guides[1]->finished);
}

// Runs check on one guide per row and compares the marks and both flags.
TEST_F(GuideRecordsTest, CheckBringsABegunGuideToItsResumePoint)
{
    struct Case
    {
        const char* what;
        std::vector<int32_t> returnSteps;
        std::vector<bool> skipReset;
        std::string before;
        bool skipUnFinished;
        bool skipArgument;
        std::string after;
        bool finished;
        bool unlocked;
    };
    // In the row that rewinds onto the last finished step, "xx." ends at step 2, whose return step
    // is 2, so only that mark is cleared: "x..". The last two rows differ only in the caller's
    // argument: with it the guide finishes and stays locked, without it the guide rewinds and is
    // unlocked.
    const Case cases[] = {
        {"nothing begun", {1, 1, 1}, {}, "...", false, true, "...", false, false},
        {"rewind to the first step", {1, 1, 1}, {}, "xx.", false, true, "...", false, true},
        {"rewind keeps skipReset steps", {1, 1, 1}, {true, false, false}, "xx.", false, true, "x..", false, true},
        {"rewind onto the last finished step itself", {1, 2, 3}, {}, "xx.", false, true, "x..", false, true},
        {"skip ahead inside the guide", {3, 1, 1, 1}, {}, "x...", false, true, "xx..", false, true},
        {"skip ahead to the last step finishes", {3, 1, 1}, {}, "x..", false, true, "xxx", true, true},
        {"every step done but the flag unset", {1, 1}, {}, "xx", false, true, "xx", false, true},
        {"a return step naming no step", {9, 1, 1}, {}, "x..", false, true, "x..", false, true},
        {"first step open is left alone", {1, 1, 1}, {}, ".x.", false, true, ".x.", false, true},
        {"a begun skippable guide finishes", {1, 1, 1}, {}, "x..", true, true, "xxx", true, false},
        {"skippable but not asked to skip", {1, 1, 1}, {}, "x..", true, false, "...", false, true},
    };
    for (const Case& c : cases)
    {
        const Ref<Guide> guide = Linear(c.returnSteps, c.skipUnFinished);
        // Rows that leave skipReset empty keep the default, false, for every step.
        for (std::size_t i = 0; i < c.skipReset.size(); ++i)
            guide->steps[i]->skipReset = c.skipReset[i];
        SetFinished(*guide, c.before);
        check(*guide, c.skipArgument);
        EXPECT_EQ(Marks(*guide), c.after) << c.what;
        EXPECT_EQ(guide->isFinished, c.finished) << c.what;
        EXPECT_EQ(guide->isUnlocked, c.unlocked) << c.what;
    }
}

TEST_F(GuideRecordsTest, CheckLeavesAFinishedGuideAsItIs)
{
    const Ref<Guide> guide = Linear({1, 1});
    guide->isFinished = true;
    SetFinished(*guide, "x.");
    // Goes through the list overload. Return step 1 would have cleared the first mark, so the
    // unchanged "x." shows that isFinished is tested before anything else.
    check(GuideList{guide});
    EXPECT_EQ(Marks(*guide), "x.");
    EXPECT_FALSE(guide->isUnlocked);
}
} // namespace
} // namespace zev
