/*
 * Plays horse hunts against a fake server: a click checks the price, the chest animation holds
 * input, the request goes out, and a reply fills the result cells. Prices, free time and gold are
 * set through the fixture's shared player and hunt record. FinishChest has to run between a click
 * and any look at the sent request, since nothing is sent before the chest has ended. Further
 * tests cover the countdown, the contents of a cell, and the way back out of the window.
 */
#include "engine/time.h"
#include "generals/recruit/hunt_window_testing.h"

#include <functional>
#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::HuntWindowTest;

// Builds a reply of the given result type with one entry per name and count pair. The attached
// state always carries prices 200 and 1800, nextBest 3 and a free hunt that is not yet due, so a
// test can tell it from the state held before the hunt.
Ref<ZevHuntHorseResp> HorseReply(int32_t type, const std::vector<std::pair<const char*, int32_t>>& items)
{
    auto reply = MakeRef<ZevHuntHorseResp>();
    reply->type = type;
    for (const auto& [name, count] : items)
    {
        auto item = MakeRef<ZevHuntHorseRespItem>();
        item->name = Text(name);
        item->count = count;
        reply->items.Add(item);
    }
    reply->resp = MakeRef<ZevHuntHorseInitResp>();
    reply->resp->money = 200, reply->resp->tenMoney = 1800, reply->resp->nextBest = 3;
    reply->resp->nextFreeTime = 60000;
    return reply;
}

// Makes n equal entries; n = 0 gives the empty reply used for a success that brings nothing.
std::vector<std::pair<const char*, int32_t>> Horses(int32_t n)
{
    return std::vector<std::pair<const char*, int32_t>>(static_cast<size_t>(n), {"horse_12", 1});
}

// One row of the price gate. sent is the hunt count the server should receive or "none", and alert
// is the expected refusal, empty when the hunt goes through.
struct GateCase
{
    const char* name;
    int32_t gold;
    int64_t nextFreeTime;
    bool ten;
    std::string sent;
    std::string alert;
    std::string reports;
};

TEST_F(HuntWindowTest, EachHorseHuntChecksGoldOrTheFreeHuntAndReportsOnlyWhatTheServerGranted)
{
    // reports: after the granted reply, with the gold it leaves; a refused reply reports nothing.
    const std::vector<GateCase> cases = {
        {"free one-hunt without gold", 0, 0, false, "1", "", "none"},
        {"free one-hunt with gold", 10000, -1, false, "1", "", "none"},
        {"paid one-hunt", 10000, 5000, false, "1", "", "consume(s3,Xuchang,u7,p5,Cao,200,GoldHuntHorse_1,9800,1)"},
        {"paid one-hunt short of gold", 199, 5000, false, "none", "Buy/Not enough gold", "none"},
        {"ten-hunt short of gold while the one is free", 1799, 0, true, "none", "Buy/Not enough gold", "none"},
        {"ten-hunt while the one is free", 1800, 0, true, "10", "",
         "consume(s3,Xuchang,u7,p5,Cao,1800,GoldHuntHorse_10,0,1)"},
    };
    // The short rows sit one gold under the price, 199 against 200 and 1799 against 1800, while
    // the last row has exactly 1800 and passes. A free time of 0 or -1 makes the single hunt free
    // but never the ten-hunt.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Gold and free time are written anew for each row, because a granted reply in the row
        // before brings its own values for both.
        Player().gold = c.gold;
        HorseState().nextFreeTime = c.nextFreeTime;
        auto* window = Open<hunthorseZevUIManager>("ui_win_hunthorse");
        ASSERT_NE(window, nullptr);
        // Used twice per row, for the refused and then the granted attempt. Clearing the records
        // first means that later checks see only what this click caused.
        const auto hunt = [&]
        {
            alerts.clear();
            BridgeRecorder::Clear();
            if (c.ten)
                window->OngoldhunthorsetenZevClick(Variant());
            else
                window->OngoldhunthorseZevClick(Variant());
        };
        hunt();
        // The chest holds input and the request until its "play" has ended.
        EXPECT_EQ(OpenHunt("DoHuntHorse"), "none");
        // Input is held only if the click passed the gold check; a refused click must leave it
        // free.
        EXPECT_EQ(Blocked(), c.sent != "none");
        ASSERT_TRUE(FinishChest(*window));
        EXPECT_FALSE(Blocked());
        EXPECT_EQ(OpenHunt("DoHuntHorse"), c.sent);
        EXPECT_EQ(alerts.empty() ? "" : alerts.front(), c.alert);
        EXPECT_EQ(Reports(), "none") << "nothing is reported before the server answers";
        // A refused row has no open request, so there is nothing for the server to answer.
        if (c.sent == "none")
            continue;
        // A reply that is not a success changes nothing and reports nothing: the hunt view stays.
        server->Reply("DoHuntHorse", HorseReply(ZevHuntHorseResp::Result_noMoney, Horses(1)));
        StepFrames(3);
        EXPECT_EQ(Reports(), "none");
        // The refused reply did carry one horse, so the hidden result object shows that the result
        // type decides and not the items.
        EXPECT_TRUE(Active(window->huntObj));
        EXPECT_FALSE(Active(window->hei));
        EXPECT_FALSE(Active(window->oneObj));
        // The same hunt granted: the spend, with the gold the server says is left.
        hunt();
        ASSERT_TRUE(FinishChest(*window));
        ASSERT_EQ(OpenHunt("DoHuntHorse"), c.sent);
        auto granted = HorseReply(ZevHuntHorseResp::Result_success, Horses(c.ten ? 10 : 1));
        // The player record is copied before its gold is changed, so the new amount can reach the
        // game only through the reply.
        granted->playerInfo = MakeRef<ZevPlayerInfo>();
        granted->playerInfo->CopyFrom(facade->ZevPlayerInfo());
        // A ten-hunt costs 1800 even while the single one is free, and a single hunt costs 200
        // only while the free time is above 0. From 10000 a paid single hunt leaves 9800, the
        // figure expected in its report.
        granted->playerInfo->gold = c.gold - (c.ten ? 1800 : c.nextFreeTime > 0 ? 200 : 0);
        server->Reply("DoHuntHorse", granted);
        StepFrames(3);
        EXPECT_EQ(Reports(), c.reports);
    }
}

// Hiding the window in the middle of the chest cancels the hunt for good rather than pausing it.
TEST_F(HuntWindowTest, AWindowHiddenWhileTheChestOpensSendsNothingAndGivesInputBack)
{
    auto* window = Open<hunthorseZevUIManager>("ui_win_hunthorse");
    ASSERT_NE(window, nullptr);
    window->OngoldhunthorseZevClick(Variant());
    ASSERT_TRUE(Blocked());
    window->gameObject().SetActive(false);
    // Input must come back at once, before another frame runs, or the player would be stuck behind
    // a hidden window.
    EXPECT_FALSE(Blocked());
    StepFrames(30);
    window->gameObject().SetActive(true);
    // These frames run with the window visible again, so a chest that had merely been paused would
    // finish here and send its request.
    StepFrames(30);
    EXPECT_EQ(OpenHunt("DoHuntHorse"), "none");
    EXPECT_EQ(Reports(), "none");
    EXPECT_FALSE(Blocked());
    // The next hunt works as before.
    window->OngoldhunthorseZevClick(Variant());
    ASSERT_TRUE(FinishChest(*window));
    EXPECT_EQ(OpenHunt("DoHuntHorse"), "1");
}

TEST_F(HuntWindowTest, TheCountdownShowsThePaidStateUntilTheFreeHuntIsDue)
{
    // A free time above 0 puts the window into its paid state, with the price shown instead of the
    // free mark.
    HorseState().nextFreeTime = 3000;
    auto* window = Open<hunthorseZevUIManager>("ui_win_hunthorse");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isFree);
    EXPECT_FALSE(Active(window->free));
    EXPECT_TRUE(Active(window->goMoney));
    EXPECT_EQ(LabelText(window->money), "200");
    EXPECT_EQ(LabelText(window->tenmoney), "1800");
    EXPECT_EQ(LabelText(window->nextBestLabel), "[ffdf7f]4 to the best");
    HorseState().nextFreeTime = 0; // as the facade's clock leaves it
    // Nothing tells the window about the change; it has to notice it from the shared record while
    // frames pass.
    StepFrames(40);
    EXPECT_TRUE(window->isFree);
    EXPECT_TRUE(Active(window->free));
    EXPECT_FALSE(Active(window->goMoney));
}

TEST_F(HuntWindowTest, ATenHuntPopsItsCellsInAboutAThirdOfASecondApartThenTheContinueMark)
{
    auto* window = Open<hunthorseZevUIManager>("ui_win_hunthorse");
    ASSERT_NE(window, nullptr);
    window->OngoldhunthorsetenZevClick(Variant());
    ASSERT_TRUE(FinishChest(*window));
    server->Reply("DoHuntHorse", HorseReply(ZevHuntHorseResp::Result_success, Horses(10)));
    std::vector<double> shownAt;
    // The loop ends with the continue mark, and 200 frames bound it in case the mark never
    // appears.
    for (int32_t frame = 0; frame < 200 && !Active(window->continueObj); ++frame)
    {
        StepFrames(1);
        // Adds one time for each newly shown cell. Two cells popping in the same frame would get
        // equal times and fail the lower limit on the gap below.
        while (shownAt.size() < ShownTen(*window).size())
            shownAt.push_back(Time::realTimeAsDouble());
    }
    ASSERT_EQ(shownAt.size(), 10u);
    for (size_t i = 1; i < shownAt.size(); ++i)
    {
        EXPECT_GE(shownAt[i] - shownAt[i - 1], 0.25) << i; // 0.3 s on whole frames
        EXPECT_LE(shownAt[i] - shownAt[i - 1], 0.38) << i;
    }
    EXPECT_TRUE(Active(window->continueObj));
    EXPECT_FALSE(Active(window->oneObj));
    EXPECT_FALSE(Active(window->huntObj));
    EXPECT_EQ(LabelText(window->huntAgain), "Hunt ten again");
    EXPECT_EQ(LabelText(window->nextBestLabel), "[ffdf7f]3 to the best");
    // Compares pointers: the window must hold the facade's cached record itself, not a copy, so
    // that the state brought by a reply shows up in both.
    EXPECT_EQ(window->myInitResp.get(), facade->State().payCache->huntHorseInitResp.get());
    EXPECT_EQ(HorseState().nextBest, 3);
    // The background brings the hunt view back; hunting again repeats the ten-hunt.
    window->OnbackgroundZevClick(Variant());
    EXPECT_TRUE(Active(window->huntObj));
    EXPECT_TRUE(ShownTen(*window).empty());
    window->OnhuntagainZevClick(Variant());
    ASSERT_TRUE(FinishChest(*window));
    EXPECT_EQ(OpenHunt("DoHuntHorse"), "10");
}

// items is the number of entries in the reply. single expects the one-item display, tenShown
// counts the visible cells of the ten, and huntView expects the window to stay on its hunt view.
struct ShownCase
{
    const char* name;
    int32_t items;
    bool single;
    size_t tenShown;
    bool huntView;
};

// A single hunt is clicked in every row, so the number of items received picks the layout: one
// item uses the single cell, two use two of the ten cells, twelve fill ten and drop two, and none
// keeps the hunt view.
TEST_F(HuntWindowTest, ASuccessShowsWhatArrivedInTheCellsItHas)
{
    const std::vector<ShownCase> cases = {
        {"one item", 1, true, 0, false},
        {"two items", 2, false, 2, false},
        {"more than ten", 12, false, 10, false},
        {"nothing", 0, false, 0, true},
    };
    auto* window = Open<hunthorseZevUIManager>("ui_win_hunthorse");
    ASSERT_NE(window, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Leaves the result display of the row before, so that each hunt starts from the hunt
        // view.
        window->OnbackgroundZevClick(Variant());
        window->OngoldhunthorseZevClick(Variant());
        ASSERT_TRUE(FinishChest(*window));
        server->Reply("DoHuntHorse", HorseReply(ZevHuntHorseResp::Result_success, Horses(c.items)));
        // Long enough for ten cells 0.3 s apart to appear, followed by the continue mark.
        StepFrames(150);
        EXPECT_EQ(Active(window->oneObj), c.single);
        EXPECT_EQ(ShownTen(*window).size(), c.tenShown);
        EXPECT_EQ(Active(window->continueObj), !c.huntView);
        EXPECT_EQ(Active(window->huntObj), c.huntView);
        EXPECT_EQ(Active(window->hei), !c.huntView);
        // The caption follows the hunt that was asked for: even with twelve items received it
        // stays the single-hunt text.
        EXPECT_EQ(LabelText(window->huntAgain), "Hunt again");
    }
}

// One item id with the cell it should produce; an empty icon means that the sprite is not checked.
struct HorseCellCase
{
    const char* item;
    int32_t count;
    std::string name;
    bool soul;
    std::string icon;
};

// The prefix of the id selects the kind. horse_12 and horsesoul_12 share name and icon, and only
// the soul mark tells them apart. The count is appended to the name, so five hay read "Hayx5".
TEST_F(HuntWindowTest, HorseCellsShowFodderHorsesAndHorseSouls)
{
    const std::vector<HorseCellCase> cases = {
        {"forage_hay", 5, "Hayx5", false, ""},
        {"horse_12", 1, "Red Harex1", false, "icon_red_hare"},
        {"horsesoul_12", 30, "Red Harex30", true, "icon_red_hare"},
        {"horsesoul_7", 3, "Shadowx3", true, "icon_shadow"},
    };
    auto* window = Open<hunthorseZevUIManager>("ui_win_hunthorse");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->one.Get(), nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.item);
        auto item = MakeRef<ZevHuntHorseRespItem>();
        item->name = Text(c.item);
        item->count = c.count;
        // The same cell is bound again for each row, so every binding has to replace what the one
        // before left.
        ZevHuntHorseItemProp& cell = *window->one;
        cell.ZevBindValue(item);
        EXPECT_EQ(LabelText(cell.name), c.name);
        EXPECT_EQ(Active(cell.soul), c.soul);
        if (!c.icon.empty())
        {
            EXPECT_EQ(cell.icon->spriteName, c.icon);
        }
    }
    auto redHare = MakeRef<ZevHuntHorseRespItem>();
    redHare->name = Text("horse_12");
    window->one->ZevBindValue(redHare);
    EXPECT_EQ(window->one->frame->spriteName, "ui_com_wupincheng1"); // quality 5
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
// Opens the window directly instead of through Open, because the action to run on closing has to
// be passed in its parameters.
TEST_F(HuntWindowTest, ClosingGoesBackThenRunsTheOpenersActionAndEquipOpensTheGeneralDetail)
{
    allowed.insert("ui_win_hunthorse");
    int32_t ran = 0;
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(ActionPar([&ran] { ++ran; }));
    controller->ShowWindowWithOthersHide(Handle<GameObject>(), Text("ui_win_hunthorse"), pars, false, nullptr);
    ASSERT_TRUE(Settle());
    auto* window = Window<hunthorseZevUIManager>("ui_win_hunthorse");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(static_cast<bool>(window->backAction));

    window->OnequiphorseZevClick(Variant());
    ASSERT_TRUE(Settle());
    // Only the detail window is listed here; the hunt window, entered in allowed above, does not
    // appear although it was shown too.
    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_wujiangdetail"});

    window->OnCloseBtnZevClick(Variant());
    ASSERT_TRUE(Settle());
    // Closing returns to the home window, and by then the opener's action must have run exactly
    // once.
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    EXPECT_EQ(ran, 1);
}
} // namespace
} // namespace zev
