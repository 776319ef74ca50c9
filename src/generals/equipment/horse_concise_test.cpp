/*
 * Plays refine, save, cancel and quick-run sessions against the horse page, with the test itself
 * acting as the server. A button call makes the page send a request, Sent counts it, and nothing
 * comes back until the test calls Reply or server->Reply. Refining must run first, because it
 * opens the page and stores the general that later replies are built from. The quick-run tests
 * also step time with Frames, since a run sends its next request only after a wait.
 */
#include "api/city/inventory_api.h"
#include "generals/equipment/horse_testing.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class HorseConciseTest : public HorseTest
{
protected:
    Ref<ZevWuJiang> Refining(bool awake = true)
    {
        auto horse = Horse("horse_red", 20);
        horse->isAwake = awake;
        general = Rider(horse);
        Open(general);
        page->OnConicsesBtnZevClick();
        return general;
    }
    /// A refine reply whose horse has the life aptitude given; `stones` is the stone's new count (-1: no item).
    void Reply(int32_t status, int32_t life, bool awake = true, int32_t stones = -1)
    {
        auto resp = MakeRef<ZevHorseConciseResp>();
        resp->status = status;
        resp->horse = Horse("horse_red", 20);
        resp->horse->lifeAptitude = life;
        resp->horse->isAwake = awake;
        // The general in the reply carries a horse without the new aptitude, so a test can tell
        // the pending result from the horse the general owns.
        auto after = Horse("horse_red", 20);
        after->isAwake = awake;
        resp->wuJiang = With(general, after);
        if (stones >= 0)
        {
            resp->item = MakeRef<ZevPackageItemInfo>();
            resp->item->itemId = Text("item_horseconcise");
            resp->item->count = stones;
        }
        server->Reply("horseConcise", resp);
    }
    void Quick(int32_t count, int32_t life, bool autoAwake)
    {
        List<Variant> pars = List<Variant>::New();
        // The entries go by position: the count, the life target, three zeros and then the
        // awakening flag. With the zeros in place, only the life target and the flag differ
        // between runs.
        for (int32_t v : {count, life, 0, 0, 0})
            pars.Add(Variant(v));
        pars.Add(Variant(autoAwake));
        page->BackQuickConsise(pars);
    }

    // Set by Refining and read by Reply, so a reply built before Refining would have no general to
    // work from.
    Ref<ZevWuJiang> general;
};

TEST_F(HorseConciseTest, ARefineIsPaidByAStoneOrByGoldAndOnlyGrantedGoldIsReported)
{
    struct Case
    {
        int32_t stones, gold;
        int sent;
        const char* warning;
        int reports;
    };
    // Without a stone, 10 gold is refused and 20 is enough. With a stone the gold is left alone,
    // so neither the second nor the fourth case reports any spending.
    const Case cases[] = {{0, 10, 0, "horseconcise_3", 0}, {1, 10, 1, "", 0}, {0, 20, 1, "", 1}, {2, 100, 1, "", 0}};
    for (const Case& c : cases)
    {
        // The fresh list drops stones left by the case before. Case two's reply names no item, so
        // its one stone would otherwise remain and pay for case three, which has to be paid in
        // gold.
        Cache().packageItems = List<Ref<ZevPackageItemInfo>>::New();
        if (c.stones > 0)
            Hold("item_horseconcise", c.stones);
        Player().gold = c.gold;
        warnings.clear();
        reports.clear();
        // The page and its request count live on through all the cases, so each case compares
        // against the count it started with.
        const int before = Sent("horseConcise");
        if (!page)
            Refining();
        page->OnconciseBtnZevClick();
        EXPECT_EQ(Sent("horseConcise") - before, c.sent) << c.stones << " stones, " << c.gold << " gold";
        EXPECT_EQ(warnings.empty() ? "" : warnings.back(), std::string(c.warning));
        EXPECT_TRUE(reports.empty()) << "nothing is spent before the server answers";
        if (c.sent)
            Reply(0, 1500);
        EXPECT_EQ(static_cast<int>(reports.size()), c.reports);
        if (c.reports)
        {
            EXPECT_EQ(reports.back(), "HorseConcise:20");
        }
    }
}

TEST_F(HorseConciseTest, ARefusedRefineLeavesThePageAsItWas)
{
    Refining();
    page->OnconciseBtnZevClick();
    // The refusal still carries a horse with 1500 life aptitude, which shows that the page goes by
    // the status and not by the presence of a horse.
    Reply(2, 1500);
    EXPECT_EQ(warnings.back(), "horseconcise_2");
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(page->isInHorseConcise);
    EXPECT_FALSE(page->horseConciseDetail);
    EXPECT_FALSE(Active(page->inHorseConciseBtns));
}

TEST_F(HorseConciseTest, APendingResultIsShownAndSavedOrDropped)
{
    Refining();
    Hold("item_horseconcise", 1);
    page->OnconciseBtnZevClick();
    // A stone count of 0 in the reply has to remove the item from the package, not leave an entry
    // with nothing in it.
    Reply(0, 1500, true, 0);
    EXPECT_TRUE(page->isInHorseConcise);
    EXPECT_TRUE(Active(page->inHorseConciseBtns));
    EXPECT_EQ(LabelText(page->lifeAptitudeL), "1500/2000");
    EXPECT_EQ(general->horse->lifeAptitude, 1000); // not the general's until saved
    EXPECT_FALSE(ZevGetPackageItem(*facade, Text("item_horseconcise")));

    // Refining again replaces the pending 1500 with 1700 without a save in between.
    page->OnContinueConciseBtnZevClick();
    Reply(0, 1700);
    EXPECT_EQ(page->horseConciseDetail->lifeAptitude, 1700);

    page->OnSaveConciseBtnZevClick();
    // A refused save brings no general, and the pending result must survive it so that the player
    // can press save again.
    auto refused = MakeRef<SaveConciseResp>();
    refused->status = 3;
    server->Reply("saveConcise", refused);
    EXPECT_EQ(warnings.back(), "horseconcise_3");
    EXPECT_TRUE(page->isInHorseConcise);

    page->OnSaveConciseBtnZevClick();
    auto saved = MakeRef<SaveConciseResp>();
    // A save succeeds with status 4 here, whereas a refine succeeds with 0.
    saved->status = 4;
    auto after = Horse("horse_red", 20);
    after->lifeAptitude = 1700;
    saved->wuJiang = With(general, after);
    server->Reply("saveConcise", saved);
    EXPECT_EQ(toasts.back(), "horse_saveSuccess");
    EXPECT_EQ(general->horse->lifeAptitude, 1700);
    EXPECT_FALSE(page->isInHorseConcise);
    EXPECT_FALSE(Active(page->inHorseConciseBtns));

    page->OnconciseBtnZevClick();
    // 900 is worse than the saved 1700, so after cancelling, the label has to return to the
    // general's own value.
    Reply(0, 900);
    page->OnCancelConciseBtnZevClick();
    EXPECT_FALSE(page->horseConciseDetail);
    EXPECT_EQ(LabelText(page->lifeAptitudeL), "1700/2000");
}

TEST_F(HorseConciseTest, MetTargetsOnAnAwakeHorseSendNothing)
{
    Refining();
    // The pending horse is set by hand instead of through a reply, so the request count stays at 0
    // for the check below.
    page->horseConciseDetail = Horse("horse_red", 20);
    page->isInHorseConcise = true;
    // The target equals the horse's life aptitude of 1000, so reaching a target exactly counts as
    // meeting it. The toast then gives 0 cycles.
    Quick(10, 1000, false);
    Frames(0.1f);
    EXPECT_EQ(Sent("horseConcise"), 0);
    EXPECT_EQ(toasts.back(), "horseconcise_0(0)");
    EXPECT_FALSE(Active(page->horseShtretch));
}

TEST_F(HorseConciseTest, AutoAwakenStopsAtTheAwakening)
{
    Refining(false);
    // The first reply already exceeds the life target of 0, but the horse is still asleep, so the
    // run goes on. The second reply wakes it and ends the run at 2 of 10 cycles.
    Quick(10, 0, true);
    EXPECT_TRUE(Active(page->horseShtretch));
    Frames(0.1f);
    ASSERT_EQ(Sent("horseConcise"), 1);
    Reply(0, 1100, false);
    Frames(1.6f);
    ASSERT_EQ(Sent("horseConcise"), 2);
    Reply(0, 1200, true);
    Frames(2.f);
    EXPECT_EQ(Sent("horseConcise"), 2);
    EXPECT_EQ(toasts.back(), "horseAwakeSuccess(2)");
    EXPECT_FALSE(Active(page->horseShtretch));
    EXPECT_EQ(page->horseConciseDetail->lifeAptitude, 1200);
}

TEST_F(HorseConciseTest, ExhaustedCyclesEndTheRunWithTheirCount)
{
    Refining();
    // A target of 5000 is far above the replies of 1100 and 1101, so only the count of 2 can end
    // this run.
    Quick(2, 5000, false);
    for (int i = 0; i < 2; ++i)
    {
        Frames(0.1f);
        Reply(0, 1100 + i);
        Frames(1.6f);
    }
    EXPECT_EQ(Sent("horseConcise"), 2);
    EXPECT_EQ(toasts.back(), "horseconcise_5(2)");
    EXPECT_EQ(page->consiseCount, 0);
}

TEST_F(HorseConciseTest, AHeldReplyHoldsTheNextRefine)
{
    Refining();
    Quick(5, 5000, false);
    // Four seconds is longer than the wait between cycles, so it is the missing reply that holds
    // back the second request.
    Frames(4.f);
    EXPECT_EQ(Sent("horseConcise"), 1);
    EXPECT_TRUE(page->QuickCycleWaiting());
    // 4999 is one short of the target, so the run must continue. The wait counts from this reply:
    // 1.0 s is too short for the next request, and 1.7 s in all is enough.
    Reply(0, 4999);
    Frames(1.f);
    EXPECT_EQ(Sent("horseConcise"), 1);
    Frames(0.7f);
    EXPECT_EQ(Sent("horseConcise"), 2);
    server->Fail("horseConcise", "500");
    Frames(2.f);
    EXPECT_EQ(Sent("horseConcise"), 2); // an error ends the run
    EXPECT_FALSE(Active(page->horseShtretch));
}

TEST_F(HorseConciseTest, RunningOutOfStonesEndsTheRun)
{
    Refining();
    Hold("item_horseconcise", 1);
    Quick(5, 5000, false);
    Frames(0.1f);
    // One cycle of five is done and 1100 is far below 5000, so the stone count of 0 is what ends
    // the run.
    Reply(0, 1100, true, 0);
    Frames(2.f);
    EXPECT_EQ(Sent("horseConcise"), 1);
    EXPECT_EQ(toasts.back(), "horseconcise_4(1)");
}

TEST_F(HorseConciseTest, StoppingARunKeepsItsResultAndLowersTheBlocker)
{
    Refining();
    Quick(5, 5000, false);
    Frames(0.1f);
    Reply(0, 1300);
    EXPECT_TRUE(colliderUp); // the bars slide toward the new result
    // During a run the save button stops it and sends no save. The second press, after the run has
    // ended, is the one that saves.
    page->OnSaveConciseBtnZevClick();
    Frames(0.4f); // the bars slide once more to the kept result
    EXPECT_FALSE(colliderUp);
    EXPECT_EQ(toasts.back(), "(1)");
    EXPECT_FALSE(Active(page->horseShtretch));
    EXPECT_TRUE(page->isInHorseConcise);
    EXPECT_EQ(page->horseConciseDetail->lifeAptitude, 1300);
    // Longer than the wait between cycles, so a run that had not really stopped would show a
    // second request here.
    Frames(2.f);
    EXPECT_EQ(Sent("horseConcise"), 1);
    page->OnSaveConciseBtnZevClick();
    EXPECT_EQ(Sent("saveConcise"), 1);
}

TEST_F(HorseConciseTest, StopWorksBeforeTheFirstReply)
{
    Refining();
    Quick(5, 5000, false);
    Frames(0.1f);
    ASSERT_EQ(Sent("horseConcise"), 1);
    page->OnSaveConciseBtnZevClick(); // the button reads "stop" already
    // The count covers refines already sent, so it reads 1 although no reply has arrived.
    EXPECT_EQ(toasts.back(), "(1)");
    EXPECT_EQ(Sent("saveConcise"), 0);
    Reply(0, 1300); // the reply still in flight is kept as the pending result
    Frames(2.f);
    EXPECT_EQ(Sent("horseConcise"), 1);
    EXPECT_EQ(page->horseConciseDetail->lifeAptitude, 1300);
}

TEST_F(HorseConciseTest, HidingThePageMidAnimationLowersTheBlocker)
{
    Refining();
    page->OnconciseBtnZevClick();
    Reply(0, 1300);
    EXPECT_TRUE(colliderUp);
    // Hiding the page ends the bar slide early, and the blocker has to come down with it or it
    // would go on blocking input.
    page->gameObject().SetActive(false);
    Frames(0.05f);
    EXPECT_FALSE(colliderUp);
}

TEST_F(HorseConciseTest, TheQuickButtonOpensTheSettingsWindow)
{
    Refining();
    page->OnquickconciseBtnZevClick();
    // Stops the test here when nothing was requested, because back() on an empty list is
    // undefined.
    ASSERT_FALSE(requested.empty());
    EXPECT_EQ(requested.back(), "ui_win_horseconcise");
}
} // namespace
} // namespace zev::testing
