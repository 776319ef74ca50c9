/*
 * Presses the feed, automatic-feed and break-up buttons of an open horse page, then reads the sent
 * requests, toasts, warnings and labels. Replies are built by hand and delivered after the click
 * that asks for them. The general and the overview are shared with the page, so the tests change
 * them between clicks and expect the next click to see the change.
 */
#include "generals/equipment/horse_testing.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class HorseFeedTest : public HorseTest
{
protected:
    // The horse needs two grey horses, and the plain overview holds one usable grey, so a test
    // starting from here is one short until it adds another.
    Ref<ZevHorseDetailPB> Waiting()
    {
        auto horse = Horse("horse_red", 20, 8);
        horse->canBreakup = true;
        horse->breakMaterialItem = Text("horse_grey");
        horse->breakMaterialCount = 2;
        return horse;
    }
    // Searches the whole list, so it proves that a window was asked for, not how often or in which
    // order.
    bool Requested(const std::string& window) const
    {
        return std::find(requested.begin(), requested.end(), window) != requested.end();
    }
};

TEST_F(HorseFeedTest, TheEatButtonChoosesFodderOrBreakUpOrTheOwnHorse)
{
    auto general = Rider(Horse("horse_red", 20));
    Open(general);
    page->OneatHorseBtnZevClick();
    EXPECT_EQ(page->curHorseStatus, 2);
    EXPECT_TRUE(Active(page->eatHorsePanel));

    // Only the general's horse is swapped while the page stays open, so the button has to judge
    // the horse afresh at each click.
    general->horse = Waiting();
    page->OneatHorseBtnZevClick();
    EXPECT_EQ(page->curHorseStatus, 4);
    EXPECT_TRUE(Active(page->breakUpPanel));
    // One free level-1 grey horse in the overview against two needed, drawn red either way.
    EXPECT_EQ(LabelText(page->breakMarNum), "[e52c2c]1[e2c9b7]/2[-]");
    EXPECT_EQ(LabelText(page->breakMatNeedName), "Grey");
    EXPECT_EQ(ButtonSprite(Handle<GameObject>(page->horseBreakup)), "ui_com_anniu8");

    general->horse = Horse("horse_red", 60);
    page->OneatHorseBtnZevClick();
    EXPECT_EQ(page->curHorseStatus, 0);
}

TEST_F(HorseFeedTest, TappingAFodderFeedsItOrOpensItsDropGuideWhenNoneIsHeld)
{
    auto general = Rider(Horse("horse_red", 20));
    Open(general);
    page->OneatHorseBtnZevClick();
    // Both refer to entries of the page's own overview. The count of held is read again after the
    // reply, which shows that the entry was updated in place.
    const auto held = page->horseResp->fodders[0];
    const auto empty = page->horseResp->fodders[1];

    page->OnFodderZevClick(empty);
    EXPECT_TRUE(Requested("ui_win_dropguide"));
    EXPECT_EQ(Sent("eatFodder"), 0);

    page->OnFodderZevClick(held);
    ASSERT_EQ(Sent("eatFodder"), 1);
    auto reply = MakeRef<ZevEatFodderResp>();
    reply->isLevelup = true;
    reply->wuJiang = With(general, Horse("horse_red", 21));
    reply->fodder = MakeRef<ZevFodder>();
    reply->fodder->fodderName = held->fodderName;
    reply->fodder->count = 2;
    server->Reply("eatFodder", reply);
    EXPECT_EQ(held->count, 2);
    EXPECT_EQ(general->horse->level, 21);
    EXPECT_EQ(LabelText(page->horseLevelL), "21");
    EXPECT_EQ(toasts.back(), "horselevelupSuccess");

    page->OnFodderZevClick(held);
    auto refused = MakeRef<ZevEatFodderResp>();
    // The status becomes the suffix of the warning key, and a refusal must leave the count at 2.
    refused->status = 2;
    server->Reply("eatFodder", refused);
    EXPECT_EQ(warnings.back(), "eatfodder_2");
    EXPECT_EQ(held->count, 2);
}

TEST_F(HorseFeedTest, AutomaticFeedingExplainsWhatIsMissingAndTakesTheServersFodder)
{
    auto general = Rider(Horse("horse_red", 20));
    auto noFodder = Overview();
    noFodder->fodders[0]->count = 0;
    Open(general, noFodder);
    page->OneatfodderBtnZevClick();
    EXPECT_EQ(toasts.back(), "horseLevel_Needfodder");

    // With fodder back in stock, the next two toasts can only come from the horse: one waits for a
    // break-up, the other is at level 60.
    noFodder->fodders[0]->count = 3;
    general->horse = Waiting();
    page->OnLevelUpOnceZevClick();
    EXPECT_EQ(toasts.back(), "horseLevel_needBreak");
    general->horse = Horse("horse_red", 60);
    page->OnLevelUpOnceZevClick();
    EXPECT_EQ(toasts.back(), "horseLevel_max");
    EXPECT_EQ(Sent("autoEatFodder"), 0);

    general->horse = Horse("horse_red", 20);
    page->OneatfodderBtnZevClick();
    ASSERT_EQ(Sent("autoEatFodder"), 1);
    auto reply = MakeRef<ZevAutoEatFodderResp>();
    reply->wuJiang = With(general, Waiting()); // the horse reached a break level
    server->Reply("autoEatFodder", reply);
    // The reply was given no fodder, so the page's list ends empty: the server's list replaces the
    // old one instead of being merged into it.
    EXPECT_EQ(page->horseResp->fodders.Count(), 0u);
    EXPECT_EQ(page->curHorseStatus, 4);
}

TEST_F(HorseFeedTest, BreakUpNeedsEnoughMaterialThenShowsItsSuccess)
{
    auto general = Rider(Waiting());
    Open(general);
    page->OneatHorseBtnZevClick();
    page->OnHorseBreakUpZevClick();
    EXPECT_EQ(toasts.back(), "horseBreakUp_notEnough");
    EXPECT_EQ(Sent("horseBreakup"), 0);

    // A second free level-1 grey horse lifts the count from 1 to the needed 2, so the same click
    // now sends the request.
    page->horseResp->horses.Add(Stalled(9, "horse_grey", 1, ""));
    page->OnHorseBreakUpZevClick();
    ASSERT_EQ(Sent("horseBreakup"), 1);
    auto refused = MakeRef<ZevHorseBreakupResp>();
    refused->status = 1;
    server->Reply("horseBreakup", refused);
    EXPECT_EQ(warnings.back(), "horsebreakup_1");

    page->OnHorseBreakUpZevClick();
    auto reply = MakeRef<ZevHorseBreakupResp>();
    reply->wuJiang = With(general, Horse("horse_red", 20, 9));
    reply->horses = List<Ref<ZevHorseBase>>::New();
    reply->horses.Add(Stalled(11, "horse_red", 20, "wujiang_a"));
    server->Reply("horseBreakup", reply);
    EXPECT_EQ(page->horseResp->horses.Count(), 1u);
    EXPECT_EQ(general->horse->breakLevel, 9);
    EXPECT_TRUE(page->successPanel->gameObject().activeSelf());
    // Break level 8 shows 90 and 9 shows 100, ten times the break level plus one.
    EXPECT_EQ(LabelText(page->beforeLevel), "90");
    EXPECT_EQ(LabelText(page->afterLevel), "100");
    EXPECT_EQ(page->curHorseStatus, 2); // it can eat again
    page->OnshadowSuccessZevClick();
    EXPECT_FALSE(page->successPanel->gameObject().activeSelf());
}

TEST_F(HorseFeedTest, TheMaterialDropGuideReloadsTheOverviewAfterward)
{
    Open(Rider(Waiting()));
    page->OneatHorseBtnZevClick();
    page->OnaddHorseMatBtnZevClick();
    EXPECT_TRUE(Requested("ui_win_dropguide"));
    page->DropHorseFodder();
    auto more = Overview();
    more->horses.Add(Stalled(9, "horse_grey", 1, ""));
    server->Reply("initHorse", more);
    // The page must adopt the new overview itself, which moves the count from 1 to 2 and changes
    // the button's sprite.
    EXPECT_EQ(page->horseResp, more);
    EXPECT_EQ(LabelText(page->breakMarNum), "[e52c2c]2[e2c9b7]/2[-]");
    EXPECT_EQ(ButtonSprite(Handle<GameObject>(page->horseBreakup)), "ui_com_anniu12");
}
} // namespace
} // namespace zev::testing
