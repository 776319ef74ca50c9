/*
 * Drives the stall through the page's own click handlers and answers its requests by hand with
 * server->Reply, so each test decides when a reply arrives and whether it is refused. The fixture
 * opens the stall, finds values by horse id and prepares a picked horse. The tests cover the tabs,
 * the pick rules, and equip, swap and unload, with a refused reply for each request. They check
 * the general passed to Open and the overview as well as the labels, since a reply has to reach
 * all of them.
 */
#include "generals/equipment/horse_testing.h"
#include "protocol/messages/battle.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class HorseStallTest : public HorseTest
{
protected:
    /// The stall opened and slid in, showing tab `tab`.
    void OpenStall(int32_t tab = 0)
    {
        page->OnhorseHeadBtnZevClick();
        // Long enough for the slide to end; the stall becomes active and its tabs are filled only
        // then.
        Frames(0.4f);
        // A fatal assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Active(page->horseStall));
        page->OnPageChange(tab);
    }
    std::vector<int32_t> Ids(const List<Ref<ZevHorseItemVal>>& values) const
    {
        std::vector<int32_t> ids;
        if (values)
            for (const auto& v : values)
                ids.push_back(v->horse->horseId);
        return ids;
    }
    // Looks in the current tab only and returns null if the horse is not there, so the right tab
    // has to be open.
    Ref<ZevHorseItemVal> Shown(int32_t id) const
    {
        for (const auto& v : page->StallData())
            if (v->horse->horseId == id)
                return v;
        return nullptr;
    }
    /// The general's page with the stall open and the free grey horse (id 1) picked, its detail answered.
    Ref<ZevHorseItemVal> PickGrey(const Ref<ZevWuJiang>& general)
    {
        Open(general);
        OpenStall();
        const auto value = Shown(1);
        page->OnHorseZevClick(value);
        // The reply also starts the comparison, but no frames are run here.
        server->Reply("horseDetail", Horse("horse_grey", 1));
        return value;
    }
    // Answers with one higher, one equal and other stats, so that a single reply exercises both
    // label colours.
    void ReplyDetail(int32_t life)
    {
        auto candidate = Horse("horse_grey", 1);
        candidate->life = life;
        candidate->phyHurt = 50; // equal to the general's: a loss
        candidate->magHurt = 10;
        candidate->crit = 90;
        server->Reply("horseDetail", candidate);
    }
};

TEST_F(HorseStallTest, TabsListEveryOtherHorseFreeHorsesAndHorsesOfOtherGenerals)
{
    Open(Rider(Horse("horse_red", 20)));
    OpenStall();
    EXPECT_EQ(page->curHorseStatus, 1);
    // The general's own horse, 11, is missing from all three tabs.
    EXPECT_EQ(Ids(page->horsePackageCache[0]), (std::vector<int32_t>{3, 1})); // sorted: level 5 before level 1
    EXPECT_EQ(Ids(page->horsePackageCache[1]), (std::vector<int32_t>{1}));
    EXPECT_EQ(Ids(page->horsePackageCache[2]), (std::vector<int32_t>{3}));
    // Sharing the value is what keeps a check mark the same in both tabs.
    EXPECT_EQ(page->horsePackageCache[0][1], page->horsePackageCache[1][0]);     // one value in two tabs
    EXPECT_NE(page->horsePackageCache[1][0]->horse, page->horseResp->horses[2]); // a copy
    EXPECT_TRUE(page->ShowHintHorse(Variant()));
}

TEST_F(HorseStallTest, PickingTwiceUnchecksAndTheThreeTestsFollowThePick)
{
    Open(Rider(Horse("horse_red", 20)));
    OpenStall();
    EXPECT_TRUE(page->canUnloadHorse());
    EXPECT_EQ(LabelText(page->equipHorseBtnL), "Equip_Unload");
    const auto free = Shown(1);
    // Horse 1 becomes the only pick, which turns unload into swap and sends one detail request.
    page->OnHorseZevClick(free);
    EXPECT_TRUE(free->isChecked);
    EXPECT_TRUE(page->CanHorseChange());
    EXPECT_FALSE(page->canUnloadHorse());
    EXPECT_EQ(Sent("horseDetail"), 1);
    ReplyDetail(150);
    // Runs past the end of the comparison, since the final number and the colours are set only
    // after its last frame.
    Frames(0.6f);
    EXPECT_EQ(LabelText(page->horseLifeL), "150");
    EXPECT_EQ(page->horseLifeL->color.g, 0.7607843f);    // a gain is green
    EXPECT_EQ(page->horsePhyHurtL->color.r, 0.8980392f); // an equal value is red
    // The second tap takes the pick back: no new request is sent and the general's own values
    // return.
    page->OnHorseZevClick(free);
    EXPECT_FALSE(free->isChecked);
    EXPECT_TRUE(page->canUnloadHorse());
    EXPECT_EQ(LabelText(page->horseLifeL), "100"); // the general's own horse again
    EXPECT_EQ(Sent("horseDetail"), 1);
    // Its horse has no name, so the click ends before a request is made.
    page->OnHorseZevClick(MakeRef<ZevHorseItemVal>()); // an empty filler
    EXPECT_EQ(Sent("horseDetail"), 1);
}

TEST_F(HorseStallTest, WithoutAHorseAPickComparesAndKeepsTheEmptyDisplayUntilEquipped)
{
    auto general = Rider(nullptr);
    Open(general);
    // The stall has not been opened yet, so there is no pick and the button only shows the hint.
    page->OnEquiphorseBtnZevClick();
    EXPECT_EQ(toasts.back(), "equipHorse_notSelectTips");
    OpenStall(1);
    page->OnHorseZevClick(Shown(1));
    EXPECT_TRUE(page->canEquipHorse());
    EXPECT_EQ(Sent("horseDetail"), 1);
    // The detail is still unanswered, and without a horse the display is reset on the click
    // itself.
    EXPECT_EQ(LabelText(page->horseLifeL), "0");
    EXPECT_EQ(ButtonSprite(page->equipHorseBtn), "ui_com_anniu1");

    server->Reply("horseDetail", Horse("horse_grey", 1));
    page->OnEquiphorseBtnZevClick();
    ASSERT_EQ(Sent("equipHorse"), 1);
    auto failed = MakeRef<ZevEquipHorseResp>();
    failed->status = 3;
    server->Reply("equipHorse", failed);
    // The warning key is the prefix given to AcceptedReply, an underscore and the status, here 3.
    EXPECT_EQ(warnings.back(), "equiphorse_3");
    // A refused reply skips the success callback, so the stall stays open with its pick.
    EXPECT_EQ(page->curHorseStatus, 1);

    // The pick survived the refusal, so the same press sends the request again.
    page->OnEquiphorseBtnZevClick();
    auto reply = MakeRef<ZevEquipHorseResp>();
    reply->wuJiang = With(general, Horse("horse_grey", 1));
    reply->horse = Stalled(1, "horse_grey", 1, "wujiang_a");
    server->Reply("equipHorse", reply);
    EXPECT_EQ(page->curHorseStatus, 0);
    EXPECT_EQ(general->horse->horseName.str(), "horse_grey");
    EXPECT_EQ(page->horseResp->horses[0]->owner.str(), "wujiang_a");
    // Tab 1 held only horse 1, so removing the equipped horse empties it.
    EXPECT_TRUE(page->StallData().Count() == 0);
    EXPECT_GT(updates, 0);
    Frames(0.4f);
    EXPECT_FALSE(Active(page->horseStall));
}

TEST_F(HorseStallTest, ASwapShowsTheHorseThatCameOffUnpickedAndDropsAPendingRefine)
{
    auto general = Rider(Horse("horse_red", 20));
    const auto value = PickGrey(general);
    // Sets up a pending refine for the horse about to come off; the swap must clear it.
    page->horseConciseDetail = Horse("horse_red", 20);
    page->isInHorseConcise = true;
    page->OnchangehorseBtnZevClick();
    ASSERT_EQ(Sent("changeHorse"), 1);
    auto reply = MakeRef<ZevChangeHorseResp>();
    reply->wuJiang = With(general, Horse("horse_grey", 1));
    reply->unLoadHorse = Stalled(11, "horse_red", 20, "");
    reply->loadHorse = Stalled(1, "horse_grey", 1, "wujiang_a");
    server->Reply("changeHorse", reply);
    // The picked value now carries the unloaded horse instead of horse 1.
    EXPECT_EQ(value->horse->horseId, 11);
    EXPECT_FALSE(value->isChecked);
    // Expected owners after the swap: none for 11, the shown general for 1, and horse 3 untouched.
    for (const auto& h : page->horseResp->horses)
        EXPECT_EQ(h->owner.str(), h->horseId == 11 ? "" : h->horseId == 3 ? "wujiang_b" : "wujiang_a");
    EXPECT_EQ(general->horse->horseName.str(), "horse_grey");
    EXPECT_FALSE(page->horseConciseDetail);
    EXPECT_EQ(page->curHorseStatus, 0);
}

TEST_F(HorseStallTest, UnloadAndItsRefusal)
{
    auto general = Rider(Horse("horse_red", 20));
    Open(general);
    OpenStall();
    page->OnEquiphorseBtnZevClick();
    auto failed = MakeRef<ZevUnloadHorseResp>();
    failed->status = 2;
    server->Reply("unloadHorse", failed);
    EXPECT_EQ(warnings.back(), "unloadhorse_2");
    EXPECT_EQ(general->horse->horseName.str(), "horse_red");

    page->OnEquiphorseBtnZevClick();
    auto reply = MakeRef<ZevUnloadHorseResp>();
    // An empty detail, not a null one, stands for having no horse here.
    reply->wuJiang = With(general, MakeRef<ZevHorseDetailPB>());
    reply->horse = Stalled(11, "horse_red", 20, "");
    server->Reply("unloadHorse", reply);
    EXPECT_TRUE(general->horse->isEmpty());
    EXPECT_EQ(LabelText(page->horseNameL), "horse_None");
    EXPECT_EQ(page->horseResp->horses[0]->horseId, 11); // sorted again, level 20 first
    EXPECT_EQ(page->horseResp->horses[0]->owner.str(), "");
}

TEST_F(HorseStallTest, ASwapRefusalKeepsEverything)
{
    auto general = Rider(Horse("horse_red", 20));
    const auto value = PickGrey(general);
    page->OnchangehorseBtnZevClick();
    auto failed = MakeRef<ZevChangeHorseResp>();
    failed->status = 5;
    server->Reply("changeHorse", failed);
    // Fatal on purpose: calling back() on an empty container is undefined.
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(), "changehorse_5");
    // The success callback rewrites and unchecks the value, so an unchanged pick shows that it did
    // not run.
    EXPECT_TRUE(value->isChecked);
    EXPECT_EQ(value->horse->horseId, 1);
}
} // namespace
} // namespace zev::testing
