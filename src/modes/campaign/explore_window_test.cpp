// The exploration window from its packed template: the three states, the playback of a journey on the
// virtual clock, the reward totals and list, the map markers, the slots, the chapter panel, the claim and
// the visits with their pop-in.

#include "api/modes/campaign_api.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/campaign/explore_testing.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/rewards.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/popups/zev_reward_item_prop.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Explore = exploreZevUIManager;

// Adds access to the slots, their map markers and the map, plus a ready-made answer to a visit.
// Most tests set up the player and the journey first, open the window, and then drive its click
// handlers directly instead of going through input events.
class ExploreWindowTest : public ExploreTest
{
protected:
    // Counts from 0, whereas the window's slot click handler takes slot numbers from 1: Slot(w, 0)
    // belongs to OnAddWuJiangZevClick(1).
    static ZevExploreAddWuJiangProp& Slot(Explore& w, size_t i) { return *w.wuJiangProps[i].Get(); }
    static Vector3 MarkerPos(Explore& w, size_t i) { return Slot(w, i).mapWuJiangObj->transform().localPosition(); }
    static bool MarkerShown(Explore& w, size_t i) { return Slot(w, i).mapWuJiangObj->activeSelf(); }
    static Vector3 MapPos(Explore& w) { return w.map->transform().localPosition(); }

    // Answers a visit with success, the given rewards in their order, and the milliseconds until
    // the next free visit.
    void ReplyVisit(std::vector<std::pair<const char*, int32_t>> rewards, int64_t nextFree)
    {
        auto reply = MakeRef<ZevExploreVisitResp>();
        reply->success = true;
        for (const auto& [name, count] : rewards)
        {
            auto item = MakeRef<ZevRewardItem>();
            item->itemName = Text(name);
            item->count = count;
            reply->rewardItems.Add(item);
        }
        reply->resp = MakeRef<ZevExploreResp>();
        // Copied, so that the answer carries the current journey's state and only the free time
        // differs. Without the copy an empty journey would come back, and writing to the record's
        // own journey would change it before the reply arrives.
        reply->resp->CopyFrom(Record()->resp);
        reply->resp->nextFreeTime = nextFree;
        server->Reply<ZevExploreVisitResp>("ExploreVisit", reply);
    }
};

// The level is lowered before the opening because the slots take their lock state when the window
// binds them. Level 2 meets the unlock levels 0 and 2 but not 5.
TEST_F(ExploreWindowTest, AnIdleOpeningShowsFreeSlotsByVipZeroTotalsAndTheStartCaption)
{
    Player().VipLevel = 2; // slots 1 and 2 open, slot 3 from VIP 5
    Explore* w = OpenExplore();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(LabelText(w->exp), "0");
    EXPECT_EQ(LabelText(w->silver), "0");
    EXPECT_EQ(LabelText(w->time), "");
    EXPECT_EQ(LabelText(w->exploreBtnLabel), "explorestart");
    EXPECT_TRUE(Shown(w->exploreBtn));
    EXPECT_EQ(Events(*w), "");
    EXPECT_EQ(Rewards(*w), "");
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const bool open = i < 2;
        EXPECT_EQ(Slot(*w, i).isUnlock, open);
        EXPECT_EQ(Shown(Slot(*w, i).lockedObj), !open);
        // The same frame is expected on free and locked slots alike; only the lock object tells
        // them apart.
        EXPECT_EQ(Slot(*w, i).frame->spriteName, "ui_com_wupinbai2");
        EXPECT_FALSE(MarkerShown(*w, i));
    }
    EXPECT_EQ(w->UnlockedSlots(), 2);
    // The record names no chapter, so its default level 0 selects the first row of the chapter
    // table.
    EXPECT_EQ(LabelText(w->daguanName), "one");
    EXPECT_FALSE(Shown(w->visitPanel));
    EXPECT_FALSE(Shown(w->guanqiaObj));
}

// Follows one journey through its whole playback. A result is due once its second is below the
// elapsed seconds E, and each step reveals at most one due result, so results that share a second
// come out one step apart.
TEST_F(ExploreWindowTest, ResultsAppearOneASecondAsTheirTimeComesAndTheEndShowsEverything)
{
    // Two hours, 7 199 500 ms left: one second has passed. The result at 0 has happened, the one at 1 has not.
    Travel(1, 7'199'500,
           {{"wujiang_a",
             {Result(-1, 0, "Luoyang", "", 0, "wujiang_a,wujiang_b,"), Result(1, 1, "Xuchang", "item_x", 2),
              Result(1, 3, "Chengdu", "exp_wujiang", 50)}},
            {"wujiang_b", {Result(1, 3, "Xuchang", "money_silver", 100)}}});
    Explore* w = OpenExplore();
    ASSERT_NE(w, nullptr);
    // The journey lasts 7200 s and 7199 whole seconds are left, so E is 1. The departure at 0 is
    // below 1 and shows; the result at 1 is not.
    EXPECT_EQ(w->ZevgetSeconds(), 1);
    EXPECT_EQ(Events(*w), "wujiang_a@0");
    EXPECT_FALSE(Shown(w->exploreBtn));
    EXPECT_EQ(LabelText(w->startedLabel).rfind("travelling", 0), 0u);
    EXPECT_TRUE(MarkerShown(*w, 0));
    EXPECT_FLOAT_EQ(MarkerPos(*w, 0).x, 5 + 25); // both generals stand in the start city: spread apart
    EXPECT_FLOAT_EQ(MarkerPos(*w, 1).x, 5 - 25);

    Second(); // E = 2: the result at 1 is due
    EXPECT_EQ(Events(*w), "wujiang_a@0 wujiang_a@1");
    EXPECT_EQ(Rewards(*w), "item_x x2");
    // Only the first general has reached Xuchang, so his marker takes the table's 105 without any
    // spread. The map's 100 is the same city's "mapX": the map follows the newest event.
    EXPECT_FLOAT_EQ(MarkerPos(*w, 0).x, 105);
    EXPECT_FLOAT_EQ(MapPos(*w).x, 100);
    // This is the time travelled, not the time left: two seconds give 0 hours and 0 minutes, while
    // the rest would read 1h59m.
    EXPECT_EQ(LabelText(w->time), "0h0m");

    Second(); // E = 3: nothing is due yet (3 is not below 3)
    EXPECT_EQ(Events(*w), "wujiang_a@0 wujiang_a@1");
    Second(); // E = 4: both results at 3 are due, one reveals per step
    EXPECT_EQ(Events(*w), "wujiang_a@0 wujiang_a@1 wujiang_a@3");
    EXPECT_EQ(LabelText(w->exp), "50");
    // The silver result is due as well, but the totals count only what has been revealed, so they
    // stay in step with the event list.
    EXPECT_EQ(LabelText(w->silver), "0");
    Second();
    EXPECT_EQ(Events(*w), "wujiang_a@0 wujiang_a@1 wujiang_a@3 wujiang_b@3");
    EXPECT_EQ(LabelText(w->silver), "100");

    // Skips to the last second: the next clock step takes away these 1000 ms and leaves 0.
    Journey().leaveTime = 1000;
    Second(); // the clock reaches 0: the finished display comes at the next step
    EXPECT_EQ(LabelText(w->time), "exploredone");
    EXPECT_EQ(LabelText(w->exploreBtnLabel), "explorereward");
    EXPECT_TRUE(Shown(w->exploreBtn));
    EXPECT_EQ(LabelText(w->startedLabel), "");
    EXPECT_FALSE(MarkerShown(*w, 0));
    EXPECT_FALSE(MarkerShown(*w, 1));
    // Experience and silver stay out of the list even at the end, as they are shown in their own
    // totals.
    EXPECT_EQ(Rewards(*w), "item_x x2");
}

// With 0 ms left at the opening there is no playback: both results are listed after two frames,
// without a step of the clock.
TEST_F(ExploreWindowTest, OpeningAfterTheEndShowsTheFinishedDisplayAtOnceAndTheClaimEmptiesIt)
{
    Travel(1, 0, {{"wujiang_a", {Result(1, 5, "Xuchang", "item_x", 2), Result(1, 9, "Chengdu", "wujiang_new", 1)}}});
    Explore* w = OpenExplore();
    ASSERT_NE(w, nullptr);
    StepFrames(2);
    EXPECT_EQ(LabelText(w->exploreBtnLabel), "explorereward");
    EXPECT_EQ(Events(*w), "wujiang_a@5 wujiang_a@9");

    // The same button starts a journey or claims its rewards; in the finished state the click
    // sends the claim.
    w->OnExploreBtnZevClick(Variant());
    ASSERT_EQ(server->Count("GetExploreReward"), 1);
    auto reply = MakeRef<ZevExploreRewardResp>();
    reply->success = true;
    for (const auto& [name, count] : std::vector<std::pair<const char*, int32_t>>{{"item_x", 2}, {"wujiang_new", 1}})
    {
        auto item = MakeRef<ZevRewardItem>();
        item->itemName = Text(name);
        item->count = count;
        reply->rewardItems.Add(item);
    }
    // The new journey's default status is what returns the window to idle. The checks below then
    // expect the start caption, no events and no generals left in the party.
    reply->resp = MakeRef<ZevExploreResp>(); // status 0: idle again
    server->Reply<ZevExploreRewardResp>("GetExploreReward", reply);
    StepFrames(2);
    ASSERT_EQ(received.size(), 1u);
    // The new general's quality colour (5) puts it first; the generals owned before the claim go along.
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"wujiang_new", 1}, {"item_x", 2}}));
    EXPECT_TRUE(std::find(received[0].names.begin(), received[0].names.end(), "wujiang_a") != received[0].names.end());
    EXPECT_TRUE(received[0].isPause);
    EXPECT_EQ(LabelText(w->exploreBtnLabel), "explorestart");
    EXPECT_EQ(Events(*w), "");
    EXPECT_TRUE(w->wuJiangDic.empty());
}

// Runs each case against the same open window by exchanging the journey beneath it, and computes
// the rewards directly, without waiting for the playback.
TEST_F(ExploreWindowTest, HappenedRewardsSplitIntoTotalsAndASortedList)
{
    struct Case
    {
        const char* name;
        std::vector<Ref<ZevEventResult>> results;
        const char* exp;
        const char* silver;
        const char* list;
    };
    // The departure's 9 "item_x" must not count, since event id -1 carries no reward. Equal ids
    // are added up, 2 + 3 = 5. "item_z" with colour 4 comes before "item_x" with colour 2 although
    // its count is 1 against 7. In the last case second 5000 lies beyond the 200 elapsed, so
    // "item_y" is left out.
    const std::vector<Case> cases{
        {"departure", {Result(-1, 0, "Luoyang", "item_x", 9, "wujiang_a,wujiang_b,")}, "0", "0", ""},
        {"totals", {Result(1, 1, "Xuchang", "exp_wujiang", 50), Result(1, 2, "Xuchang", "money_silver", 100)}, "50",
         "100", ""},
        {"summed per id", {Result(1, 1, "X", "item_x", 2), Result(1, 2, "X", "item_y", 1), Result(1, 3, "X", "item_x", 3)},
         "0", "0", "item_x x5 item_y x1"},
        {"colour before count", {Result(1, 1, "X", "item_x", 7), Result(1, 2, "X", "item_z", 1)}, "0", "0",
         "item_z x1 item_x x7"},
        {"not yet happened", {Result(1, 1, "X", "item_x", 2), Result(1, 5000, "X", "item_y", 1)}, "0", "0",
         "item_x x2"},
    };
    Explore* w = OpenExplore();
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Travel(1, 7'000'000, {{"wujiang_a", c.results}}); // E = 200
        // Besides returning the list, the call writes the experience and silver labels, which is
        // why they can be checked right after it. The list is not null even when nothing was won.
        const List<Ref<ZevRewardItem>> rewards = w->ZevgetAllRewards(false);
        std::string shown;
        for (const auto& r : *rewards)
            shown += (shown.empty() ? "" : " ") + r->itemName.str() + " x" + std::to_string(r->count);
        EXPECT_EQ(shown, c.list);
        EXPECT_EQ(LabelText(w->exp), c.exp);
        EXPECT_EQ(LabelText(w->silver), c.silver);
    }
}

// A lone marker stands at its city's "wujiangX". Two on one spot move 25 to either side, the lower
// slot to the right: 105 gives 130 and 80. Three move by 50, 0 and -50, giving 155, 105 and 55. A
// marker in another city keeps its place.
TEST_F(ExploreWindowTest, MarkersOnOneSpotMoveApartAsTheTableSays)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> cities;
        std::vector<float> xs;
    };
    const std::vector<Case> cases{
        {"two together", {"Xuchang", "Xuchang"}, {130, 80}},
        {"three together", {"Xuchang", "Xuchang", "Xuchang"}, {155, 105, 55}},
        {"A with B", {"Xuchang", "Xuchang", "Chengdu"}, {130, 80, 205}},
        {"A with C", {"Xuchang", "Chengdu", "Xuchang"}, {130, 205, 80}},
        {"B with C", {"Chengdu", "Xuchang", "Xuchang"}, {205, 130, 80}},
        {"none", {"Luoyang", "Xuchang", "Chengdu"}, {5, 105, 205}},
    };
    const char* generals[] = {"wujiang_a", "wujiang_b", "wujiang_c"};
    Explore* w = OpenExplore();
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<const char*, std::vector<Ref<ZevEventResult>>>> items;
        for (size_t i = 0; i < c.cities.size(); ++i)
            items.push_back({generals[i], {Result(1, 1, c.cities[i], "item_x", 1)}});
        // Each general gets one result at second 1 with 200 seconds elapsed, so it has already
        // happened and decides the city he stands in.
        Travel(1, 7'000'000, items);
        // Makes the window place its generals and markers again from the journey just set, as no
        // clock step does it here.
        w->ZevAddWuJiang({});
        for (size_t i = 0; i < c.xs.size(); ++i)
        {
            EXPECT_FLOAT_EQ(MarkerPos(*w, i).x, c.xs[i]) << i;
            EXPECT_FLOAT_EQ(MarkerPos(*w, i).z, 0) << i;
        }
    }
}

// The missing city must not stop the window from opening. Marker and map both take the far-off
// value. INT_MIN is -2^31, which a float holds exactly, so the comparison is not blurred by
// rounding.
TEST_F(ExploreWindowTest, ACityTheTableLacksKeepsTheReadersFarOffPosition)
{
    Travel(1, 7'000'000, {{"wujiang_a", {Result(1, 1, "Atlantis", "item_x", 1)}}});
    Explore* w = OpenExplore();
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(MarkerPos(*w, 0).x, static_cast<float>(INT_MIN));
    EXPECT_FLOAT_EQ(MapPos(*w).x, static_cast<float>(INT_MIN));
}

// Covers three outcomes of a slot click: a locked slot prompts for a higher VIP level, an open
// slot of an idle window opens the formation, and during a journey only a slot with a general
// reacts.
TEST_F(ExploreWindowTest, SlotClicksFollowTheVipLevelAndTheState)
{
    Player().VipLevel = 2;
    Explore* w = OpenExplore();
    ASSERT_NE(w, nullptr);
    // Goes through the click callback bound to the third slot, which needs VIP 5, so the binding
    // from slot to window is tested too.
    Slot(*w, 2).onClick->onClick(Handle<GameObject>());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("explorevip"), std::string::npos);
    EXPECT_EQ(toasts, std::vector<std::string>{"explorevipnotenough"});

    // Drops the names asked for during the opening, so that the formation window found below can
    // only come from this click.
    requested.clear();
    w->OnAddWuJiangZevClick(1);
    Settle();
    EXPECT_NE(std::find(requested.begin(), requested.end(), "ui_win_exploreformation"), requested.end());
    auto* formation = Window<exploreformationZevUIManager>("ui_win_exploreformation");
    ASSERT_NE(formation, nullptr);
    // The formation is offered as many places as there are unlocked slots, two at VIP 2.
    EXPECT_EQ(formation->wuJiangCount, 2);
    formation->OnCloseBtnZevClick(Variant());
    Settle();

    // While exploring a slot with a general centres the map on his city and opens nothing.
    Travel(1, 7'000'000, {{"wujiang_a", {Result(1, 1, "Chengdu", "item_x", 1)}}});
    w->ZevAddWuJiang({});
    // Puts the map at a known place first, because placing the generals may already have moved it.
    // A later x of 200, Chengdu's "mapX", is then the click's doing.
    w->map->transform().SetLocalPosition({0, 0, 0});
    requested.clear();
    w->OnAddWuJiangZevClick(1);
    EXPECT_FLOAT_EQ(MapPos(*w).x, 200);
    // Reset once more, so that an x of 0 after the next click proves the free slot left the map
    // alone.
    w->map->transform().SetLocalPosition({0, 0, 0});
    w->OnAddWuJiangZevClick(2); // a free slot
    Settle();
    EXPECT_FLOAT_EQ(MapPos(*w).x, 0);
    EXPECT_TRUE(requested.empty());
}

// Opening the panel sends nothing; the request goes out when a chapter is picked, and the names
// change with the server's reply.
TEST_F(ExploreWindowTest, TheChapterPanelChangesTheChapterOnlyWhileIdle)
{
    MakeCampaign(3, 1, {}); // chapters 1 to 3 open
    Explore* w = OpenExplore();
    ASSERT_NE(w, nullptr);
    w->OnCurrentDaguanZevClick(Variant());
    EXPECT_TRUE(Shown(w->guanqiaObj));
    // The start button gives way while the panel is open.
    EXPECT_FALSE(Shown(w->exploreBtn));
    EXPECT_EQ(server->Count("ChangeExploreLevelId"), 0);

    w->ZevOnDaGuanDetail(ZevgetPVEDaGuans(*facade)[1]);
    const auto* req = Request<ZevChangeExploreLevelIdReq>("ChangeExploreLevelId");
    ASSERT_NE(req, nullptr);
    // Levels count from 0, so the second chapter, index 1 of the list, is sent as 1 and later
    // shows the name "two".
    EXPECT_EQ(req->levelId, 1);
    auto reply = MakeRef<ZevChangeExploreLevelIdResp>();
    reply->levelId = 1;
    reply->weeklyWuJiang = Text("wujiang_c");
    reply->dailyWuJiangs.Add(Text("wujiang_a"));
    server->Reply<ZevChangeExploreLevelIdResp>("ChangeExploreLevelId", reply);
    StepFrames(2);
    EXPECT_EQ(LabelText(w->daguanName), "two");
    EXPECT_EQ(LabelText(w->weekWuJiang->lbName), "Zhao");
    // A reply with fewer generals of the day than cells hides the rest.
    EXPECT_TRUE(w->dailyWuJiangs[0]->gameObject().activeSelf());
    EXPECT_FALSE(w->dailyWuJiangs[1]->gameObject().activeSelf());
    EXPECT_FALSE(w->dailyWuJiangs[2]->gameObject().activeSelf());

    // Closed before the journey begins, so that a hidden panel after the next click shows that the
    // click was refused.
    w->OnGuanQiaCloseBtnZevClick(Variant());
    EXPECT_FALSE(Shown(w->guanqiaObj));
    // A general without any results is enough: the running status alone blocks the change of
    // chapter.
    Travel(1, 7'000'000, {{"wujiang_a", {}}});
    w->OnCurrentDaguanZevClick(Variant());
    EXPECT_FALSE(Shown(w->guanqiaObj));
    EXPECT_EQ(toasts, std::vector<std::string>{"exploredaguantip"});
}

// The journey's free time is still at its default of 0, so the visit costs nothing, needs no
// confirmation and reports no spending.
TEST_F(ExploreWindowTest, AFreeVisitGoesAtOnceAndItsRewardsPopInOneAfterTheOther)
{
    Explore* w = OpenExplore();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w->freeObj));
    EXPECT_FALSE(Shown(w->moneyObj));
    w->OnVisitBtnZevClick(Variant());
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(Reports(), "none");
    ASSERT_EQ(server->Count("ExploreVisit"), 1);
    // Six rewards fill all six cells of the panel. The free time is given in milliseconds:
    // 3,909,000 ms are 1 h 5 min 9 s.
    ReplyVisit({{"item_x", 1}, {"item_y", 2}, {"item_z", 3}, {"money_silver", 4}, {"item_x", 5}, {"item_y", 6}}, 3'909'000);
    StepFrames(1);
    EXPECT_TRUE(Shown(w->visitPanel));
    EXPECT_TRUE(Shown(w->visitCollider));
    EXPECT_EQ(LabelText(w->visitMoney), "30");
    GameObject& first = w->visitRewardItemProps[0]->gameObject();
    GameObject& last = w->visitRewardItemProps[5]->gameObject();
    EXPECT_TRUE(first.activeSelf());
    // The cells take turns, so the last one stays inactive while the first is still growing.
    EXPECT_FALSE(last.activeSelf());
    StepFrames(3); // four frame times counted, the reply's frame included: t / 0.3 of full size
    // A cell grows to full size in 0.3 s. Four frames of 1/30 s are 0.133 s, which gives a scale
    // of about 0.44.
    EXPECT_NEAR(first.transform().localScale().x, (4.0f / 30) / 0.3f, 0.01f);
    // The panel closed early keeps the blocker up until the last cell.
    w->OnVisitCloseZevClick(Variant());
    StepFrames(45); // about 1.6 s
    EXPECT_FLOAT_EQ(first.transform().localScale().x, 1);
    // Six cells at 0.3 s each need 1.8 s, or 54 frames. Only 49 have been counted here, so the
    // blocker must still be up; the 15 frames that follow pass the end.
    EXPECT_TRUE(Shown(w->visitCollider));
    StepFrames(15);
    EXPECT_FALSE(Shown(w->visitCollider));
    // The last cell reached full size although the panel was closed before its turn.
    EXPECT_FLOAT_EQ(last.transform().localScale().x, 1);
    // The reply's free time starts the countdown.
    EXPECT_TRUE(Shown(w->nextFreeTimeObj));
    EXPECT_FALSE(Shown(w->freeObj));
    EXPECT_EQ(LabelText(w->money), "30");
    // Only hours and minutes are compared, since the seconds may have moved on during the frames
    // above.
    EXPECT_EQ(LabelText(w->nextFreeTime).substr(0, 5), "01:05");
}

// The 60 seconds until the next free visit are set before the opening, so the window starts out
// with the price showing.
TEST_F(ExploreWindowTest, APaidVisitConfirmsAndReportsTheSpendOnceGrantedAndCancelSendsNothing)
{
    Journey().nextFreeTime = 60'000;
    Explore* w = OpenExplore();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Shown(w->freeObj));
    EXPECT_TRUE(Shown(w->moneyObj));
    w->OnVisitBtnZevClick(Variant());
    ASSERT_EQ(alerts, std::vector<std::string>{"BuyTitle/explorevisithint/30"});
    EXPECT_EQ(server->Count("ExploreVisit"), 0); // not confirmed: cancelling leaves it so
    EXPECT_EQ(Reports(), "none");
    // Runs the confirm action of the latest dialog, as a press of its confirm button would. The
    // request leaves now, but the spending is reported only after a successful answer.
    lastSure();
    EXPECT_EQ(Reports(), "none") << "nothing is spent before the server answers";
    EXPECT_EQ(server->Count("ExploreVisit"), 1);
    // A reply left at its defaults has no success set and stands for a refusal, so it must not
    // produce a report.
    auto refused = MakeRef<ZevExploreVisitResp>();
    server->Reply<ZevExploreVisitResp>("ExploreVisit", refused);
    StepFrames(1);
    EXPECT_EQ(Reports(), "none");
    // Confirms a second time after the refusal; the count of 2 shows that the refused visit does
    // not block another one.
    lastSure();
    EXPECT_EQ(server->Count("ExploreVisit"), 2);
    ReplyVisit({{"item_x", 1}}, 50'000);
    StepFrames(1);
    EXPECT_EQ(Reports(), "consume(s3,Xuchang,u7,p5,Cao,30,ExploreVisit,500,1)");

    // Visit again: no confirm dialog, no VIP check.
    Player().VipLevel = 0;
    alerts.clear();
    w->OnVisitAgainBtnZevClick(Variant());
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(server->Count("ExploreVisit"), 3);
}

// The visit would be free here, as no free time is set, and still the level comes first: 0 is
// below the required 1, so neither a dialog to buy nor a request follows.
TEST_F(ExploreWindowTest, AVipBelowTheVisitLevelShowsThePromptAndSendsNothing)
{
    Player().VipLevel = 0;
    Explore* w = OpenExplore();
    ASSERT_NE(w, nullptr);
    w->OnVisitBtnZevClick(Variant());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("explorevisitvip"), std::string::npos);
    EXPECT_EQ(server->Count("ExploreVisit"), 0);
}

// Four rewards for six cells: the pop-in has to end after the fourth and leave the other two
// hidden. The reply mixes two owned generals, a new one and an item, so that each takes its own
// path.
TEST_F(ExploreWindowTest, AShortVisitReplyPopsInWhatItHasAndOwnedAndNewGeneralsAreNamed)
{
    // The destiny joins an owned general with the one the visit will bring, so the reply completes
    // it and leads to the unlock window being requested. It has to be among the rules before the
    // reply comes in.
    auto destiny = MakeRef<ZevDestiny>();
    destiny->id = 7;
    destiny->wuJiangs.Add(Text("wujiang_a"));
    destiny->wuJiangs.Add(Text("wujiang_new"));
    Rules().destinyItems.Add(destiny);
    Explore* w = OpenExplore();
    ASSERT_NE(w, nullptr);
    w->OnVisitBtnZevClick(Variant());
    auto reply = MakeRef<ZevExploreVisitResp>();
    reply->success = true;
    for (const char* name : {"wujiang_b", "wujiang_new", "item_x", "wujiang_c"})
    {
        auto item = MakeRef<ZevRewardItem>();
        item->itemName = Text(name);
        item->count = 1;
        reply->rewardItems.Add(item);
    }
    // The new general's data travels in the reply beside the rewards, which name him only by id.
    auto general = MakeRef<WuJiangBase>();
    general->name = Text("wujiang_new");
    general->isWuJiang = true;
    reply->infos.Add(general);
    reply->resp = MakeRef<ZevExploreResp>();
    requested.clear();
    server->Reply<ZevExploreVisitResp>("ExploreVisit", reply);
    StepFrames(1);
    // Only the generals owned before the visit are named, by title and joined with a comma; Ma,
    // the new one, is missing from the text.
    EXPECT_EQ(toasts, std::vector<std::string>{"owned: Zhang,Zhao"});
    EXPECT_NE(std::find(requested.begin(), requested.end(), "ui_win_destinyunlock"), requested.end());
    // Counting the frame after the reply, 41 frames make about 1.37 s, which is past the 4 x 0.3 =
    // 1.2 s the four cells take.
    StepFrames(40); // four cells take about 1.2 s
    EXPECT_FALSE(Shown(w->visitCollider));
    EXPECT_TRUE(w->visitRewardItemProps[3]->gameObject().activeSelf());
    EXPECT_FALSE(w->visitRewardItemProps[4]->gameObject().activeSelf());
    EXPECT_FALSE(w->visitRewardItemProps[5]->gameObject().activeSelf());
}

// A window that kept its old record after a reload would go on showing the idle state, with a
// start button, while the journey in the cache is already running.
TEST_F(ExploreWindowTest, AfterTheDailyReloadTheWindowShowsTheRecordTheReloadBrought)
{
    Explore* w = OpenExplore();
    ASSERT_NE(w, nullptr);
    // Holding on to the old record keeps it alive, so the new one cannot end up at the same
    // address and the inequality below stays meaningful.
    const Ref<ZevInitExploreResp> old = w->myResp;
    // The reload's main sync puts a new record in the cache; the journey started meanwhile is in it.
    Record() = MakeRef<ZevInitExploreResp>();
    Record()->resp = MakeRef<ZevExploreResp>();
    // Writes into the new record, because Journey looks it up in the cache at each call. The
    // window's own handle still points to the old one until the reload call.
    Travel(1, 7'000'000, {{"wujiang_a", {Result(1, 1, "Xuchang", "item_x", 2)}}});
    w->ZevAfterReloadValue();
    EXPECT_EQ(w->myResp, Record());
    EXPECT_NE(w->myResp, old);
    EXPECT_FALSE(Shown(w->exploreBtn));
    EXPECT_EQ(Rewards(*w), "item_x x2");
    EXPECT_EQ(server->Count("LoadExploreResp"), 2); // the opening's and the reload's
}

// The hours do not wrap into days: 90,000 s give 25:00:00. 3,909 s split into 3600 + 5 x 60 + 9,
// and every part is padded to two digits.
TEST_F(ExploreWindowTest, CountdownsAndEventTimesShowHoursUnbounded)
{
    const std::vector<std::pair<int64_t, const char*>> cases{
        {3'909, "01:05:09"}, {90'000, "25:00:00"}, {0, "00:00:00"}, {59, "00:00:59"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ZevExploreClockText(seconds).str(), text) << seconds;
}

// Calls Describe directly, without a window or a row, so only the tables and texts from the
// fixture's Start are needed.
TEST_F(ExploreWindowTest, EventRowsDescribeTheDepartureOncePerGeneralAndAnEventWithItsReward)
{
    auto departure = Result(-1, 0, "Luoyang", "", 0, "wujiang_a,wujiang_b,");
    // The departure text repeats once for each name in the combo list, with nothing in between.
    // The trailing comma must not lead to a third, nameless entry.
    EXPECT_EQ(ZevExploreEventItemProp::Describe(departure).str(),
              "Guan(general) leaves LuoyangZhang(general) leaves Luoyang");
    // The description trims the result itself: the final comma is gone from the object passed in,
    // so a second call works on the shortened list.
    EXPECT_EQ(departure->comboWuJiang.str(), "wujiang_a,wujiang_b");
    auto event = Result(1, 5, "Xuchang", "item_x", 2);
    // Set by hand, as no journey supplies the general here. The expected text joins his title, the
    // city, the event with its outcome, the item's name and the count.
    event->wuJiang = Text("wujiang_c");
    EXPECT_EQ(ZevExploreEventItemProp::Describe(event).str(), "Zhao(general) in Xuchang: Met bandits. Won. +X x2");
}
} // namespace
} // namespace zev::testing
