/*
 * Drives the gold and silver recruit window through the shared window fixture, with the test
 * standing in for server, clock and purchase dialogs. A draw test puts offers and prices in the
 * cached record, clicks a handler, checks the request or the alert, then lets the server answer
 * and checks what was reported as spent. Other tests advance the facade's clock and read the
 * countdown labels, or press the dialog's sure button and read the log to learn which purchase
 * window was asked for. The record must be filled before the window opens, or be followed by
 * ZevDoRefreshUI, for the labels to show it.
 */
#include "city/frame/zev_top_window_content.h"
#include "engine/base/log.h"
#include "engine/ui/sprite.h"
#include "generals/recruit/lookfor_window_testing.h"

#include <functional>
#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::LookForWindowTest;

/// The spend reports of the draws, each as method(args).
std::string Reports()
{
    // Calls are grouped by method, with consume before useItem, so the text does not tell which
    // kind was reported first.
    std::string s;
    for (const char* method : {"consume", "useItem"})
        for (const auto& call : BridgeRecorder::CallsOf(method))
        {
            s += std::string(s.empty() ? "" : " ") + method + "(";
            for (size_t i = 0; i < call.args.size(); ++i)
                s += (i ? "," : "") + call.args[i].ToString();
            s += ")";
        }
    return s.empty() ? "none" : s;
}

// One draw click and its expected outcome. In sent and reports the word none means nothing
// happened, while an empty alert means no dialog was shown.
struct LookforGateCase
{
    const char* name;
    // Runs after the loop has reset the record and filled in the prices, so a case sets just what
    // differs. The player is not reset, so a case must set the currency it spends.
    std::function<void(ZevLookForInitResp&, ZevPlayerInfo&)> state;
    void (lookforZevUIManager::*click)(const Variant&);
    std::string sent;
    std::string alert;
    std::string reports;
};

TEST_F(LookForWindowTest, TheBackgroundPictureLoadsByNameFromThePacks)
{
    lookforZevUIManager* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->background);
    EXPECT_EQ(window->background->textureName(), "ui_background_xf");
}

TEST_F(LookForWindowTest, EachDrawChecksItsPriceSendsTheDrawAndReportsTheSpendOnceGranted)
{
    // Amounts sit on both sides of a price: 99 gold against 100 is refused, 100 is accepted. A
    // free single does not make the ten free: 899 gold is refused for the 900 draw, and 950
    // reports a spend of 900 beside the 950 held.
    const std::vector<LookforGateCase> cases = {
        {"free gold single without gold", [](auto& s, auto& p) { s.isFree = true, p.gold = 0; },
         &lookforZevUIManager::OnlookforZevClick, "1 gold", "", "none"},
        {"paid gold single short of gold", [](auto& s, auto& p) { s.isFree = false, p.gold = 99; },
         &lookforZevUIManager::OnlookforZevClick, "none", "Buy/Not enough gold", "none"},
        {"paid gold single", [](auto& s, auto& p) { s.isFree = false, p.gold = 100; },
         &lookforZevUIManager::OnlookforZevClick, "1 gold", "",
         "consume(s3,Xuchang,u7,p5,Cao,100,GoldLookFor_1,100,1)"},
        {"gold ten while the single is free", [](auto& s, auto& p) { s.isFree = true, p.gold = 950; },
         &lookforZevUIManager::OnlookfortenZevClick, "10 gold", "",
         "consume(s3,Xuchang,u7,p5,Cao,900,GoldLookFor_10,950,1)"},
        {"gold ten is never free", [](auto& s, auto& p) { s.isFree = true, p.gold = 899; },
         &lookforZevUIManager::OnlookfortenZevClick, "none", "Buy/Not enough gold", "none"},
        {"free silver single", [](auto& s, auto& p) { s.isSilverFree = true, s.silverFreeCount = 2, p.silver = 0; },
         &lookforZevUIManager::OnsilverlookforZevClick, "1 silver", "", "none"},
        {"silver single with no free draw left",
         [](auto& s, auto& p) { s.isSilverFree = true, s.silverFreeCount = 0, p.silver = 5000; },
         &lookforZevUIManager::OnsilverlookforZevClick, "1 silver", "", "none"},
        {"paid silver single", [](auto& s, auto& p) { s.isSilverFree = false, s.silverFreeCount = 0, p.silver = 5000; },
         &lookforZevUIManager::OnsilverlookforZevClick, "1 silver", "", "useItem(s3,Xuchang,u7,p5,Cao,,Silver,,5000)"},
        {"silver single short",
         [](auto& s, auto& p) { s.isSilverFree = false, s.silverFreeCount = 0, p.silver = 4999; },
         &lookforZevUIManager::OnsilverlookforZevClick, "none", "Buy/Not enough silver", "none"},
        {"silver ten short", [](auto& s, auto& p) { s.isSilverFree = true, s.silverFreeCount = 3, p.silver = 44999; },
         &lookforZevUIManager::OnsilverlookfortenZevClick, "none", "Buy/Not enough silver", "none"},
        {"silver ten", [](auto& s, auto& p) { s.isSilverFree = true, s.silverFreeCount = 3, p.silver = 45000; },
         &lookforZevUIManager::OnsilverlookfortenZevClick, "10 silver", "",
         "useItem(s3,Xuchang,u7,p5,Cao,,Silver,,45000)"},
    };
    // The cases share one window, so each must leave it idle for the next.
    lookforZevUIManager* window = Open();
    ASSERT_NE(window, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The whole record is replaced so that no free flag or count leaks in from the previous
        // case; this wipes the prices too, hence the next line.
        State() = ZevLookForInitResp{};
        State().money = 100, State().tenMoney = 900, State().silverMoney = 5000, State().silverTenMoney = 45000;
        c.state(State(), Player());
        window->ZevDoRefreshUI();
        alerts.clear();
        BridgeRecorder::Clear();
        (window->*c.click)(Variant());
        EXPECT_EQ(OpenDraw(), c.sent);
        EXPECT_EQ(alerts.empty() ? "" : alerts.front(), c.alert);
        // Checked between click and answer: a report made at the click would also count draws that
        // the server later refuses.
        EXPECT_EQ(Reports(), "none") << "nothing is spent before the server answers";
        const bool sent = c.sent != "none";
        // A sent draw holds the window busy with its right panel hidden; a refused one must leave
        // both untouched.
        EXPECT_EQ(window->inLookFor, sent);
        EXPECT_EQ(Active(window->right), !sent);
        // A refused click left no request open, so there is nothing to answer.
        if (sent)
            ReplyDraw({});
        EXPECT_EQ(Reports(), c.reports);
        EXPECT_FALSE(window->inLookFor);
    }
}

TEST_F(LookForWindowTest, AFailedDrawGivesThePanelAndItsCountdownsBack)
{
    State().isFree = false;
    State().nextFreeTime = 10000;
    // Enough gold for the click to send the draw instead of raising the alert.
    Player().gold = 1000;
    lookforZevUIManager* window = Open();
    ASSERT_NE(window, nullptr);
    window->OnlookfortenZevClick(Variant());
    ASSERT_EQ(OpenDraw(), "10 gold");
    EXPECT_FALSE(Active(window->right));
    server->Fail("DoLookFor", "timeout");
    // One frame lets the failure reach the window.
    StepFrames(1);
    EXPECT_FALSE(window->inLookFor);
    EXPECT_TRUE(Active(window->right));
    EXPECT_TRUE(Active(window->closeBtn));
    EXPECT_TRUE(window->ShowHint(Variant()));
    // Three ticks of one second take the 10000 ms wait to 7000 ms. The label is rewritten by the
    // window's own update, so frames must pass before it shows 00h00m07s.
    facade->ClockTick(3);
    StepFrames(31);
    EXPECT_EQ(LabelText(window->freeTime), "00h00m07s");
}

TEST_F(LookForWindowTest, CountdownsShowWholeHoursAndTheGoldOfferTurnsFreeWhenItsTimeRunsOut)
{
    // The hours do not wrap into days: 90189 seconds give 25h03m09s. Part seconds are dropped, so
    // 59999 ms reads 59 seconds and not a full minute.
    EXPECT_EQ(lookforZevUIManager::CountdownText((25 * 3600 + 3 * 60 + 9) * 1000LL), "25h03m09s");
    EXPECT_EQ(lookforZevUIManager::CountdownText(59999), "00h00m59s");

    State().isFree = false;
    State().nextFreeTime = 2000;
    State().isSilverFree = false;
    State().silverFreeCount = 2;
    State().nextSilverFreeTime = 3600 * 1000;
    lookforZevUIManager* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(LabelText(window->freeTime), "00h00m02s");
    EXPECT_EQ(LabelText(window->silverFreeTime), "01h00m00s");
    EXPECT_TRUE(Active(window->goMoney));
    EXPECT_FALSE(Active(window->free));
    // The facade's clock lowers the cached record; the window only reads it.
    facade->ClockTick(1);
    StepFrames(31);
    EXPECT_EQ(LabelText(window->freeTime), "00h00m01s");
    EXPECT_EQ(LabelText(window->silverFreeTime), "00h59m59s");
    // The second tick uses up the 2000 ms. The offer turns free with no server reply in between,
    // and the price and countdown go away with it.
    facade->ClockTick(1);
    StepFrames(31);
    EXPECT_TRUE(Active(window->free));
    EXPECT_FALSE(Active(window->goMoney));
    EXPECT_FALSE(Active(window->goFreeTime));
    EXPECT_FALSE(window->ShowFreeTime);
}

TEST_F(LookForWindowTest, SilverOffersFreeDrawsWhileSomeAreLeftAndHidesItsCountdownWithoutThem)
{
    struct Case
    {
        bool isSilverFree;
        int32_t freeCount;
        bool free, countdown, price;
    };
    // The free mark needs both the flag and a count above zero. The price shows whenever the free
    // mark does not, and the countdown needs a cleared flag with draws still left.
    const std::vector<Case> cases = {
        {true, 2, true, false, false},
        {true, 0, false, false, true},
        {false, 2, false, true, true},
        {false, 0, false, false, true},
    };
    lookforZevUIManager* window = Open();
    ASSERT_NE(window, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.isSilverFree) + " " + std::to_string(c.freeCount));
        State().isSilverFree = c.isSilverFree;
        State().silverFreeCount = c.freeCount;
        // A waiting case gets a full minute, so in the last row the countdown is hidden because
        // the count is zero and not because the time is up.
        State().nextSilverFreeTime = c.isSilverFree ? 0 : 60000;
        window->ZevDoRefreshUI();
        EXPECT_EQ(Active(window->silverFree), c.free);
        EXPECT_EQ(Active(window->goSilverFreeTime), c.countdown);
        EXPECT_EQ(Active(window->goSilverMoney), c.price);
        EXPECT_EQ(window->ShowSilverFreeTime, c.countdown);
    }
    State().isSilverFree = true;
    State().silverFreeCount = 2;
    window->ZevDoRefreshUI();
    EXPECT_EQ(LabelText(window->silverFreeCount), "2/5 free");
}
TEST_F(LookForWindowTest, TheBuyDialogsSureOpensThePurchaseWindowOfItsCurrency)
{
    engine.CreateObject("topWindow").AddComponent<ZevTopWindowContent>();
    struct Case
    {
        const char* name;
        void (lookforZevUIManager::*click)(const Variant&);
        const char* alert;
        const char* opened;
    };
    const Case cases[] = {
        {"gold", &lookforZevUIManager::OnlookfortenZevClick, "Buy/Not enough gold", "ui_win_pay"},
        {"silver", &lookforZevUIManager::OnsilverlookfortenZevClick, "Buy/Not enough silver", "ui_win_buysilver"},
    };
    SetPlayer(30, 50); // past the silver purchase's unlock
    // With no money of either kind, both ten draws end in the dialog.
    Player().gold = 0;
    Player().silver = 0;
    lookforZevUIManager* window = Open();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        alerts.clear();
        requested.clear();
        // Cleared so that the later check proves this click supplied the callback, not the
        // previous case.
        lastSure = nullptr;
        (window->*c.click)(Variant());
        ASSERT_EQ(alerts, std::vector<std::string>{c.alert});
        Settle();
        // The alert alone must not leave the recruit window.
        EXPECT_EQ(controller->currentWindow, "ui_win_lookfor");
        ASSERT_TRUE(lastSure);
        // The purchase windows open with the others hidden; their templates are not in the test packs, so
        // the window manager's report of the missing template names the window it was asked for.
        std::vector<std::string> opened;
        const int sink = AddLogSink(
            [&opened](LogType, std::string_view line)
            {
                if (line.find("the window template") != std::string_view::npos)
                    opened.emplace_back(line);
            });
        lastSure();
        Settle();
        // The sink writes to a vector local to this pass, so it has to go before the pass ends.
        RemoveLogSink(sink);
        // Comparing the whole list also proves that the window was asked for once.
        EXPECT_EQ(opened, std::vector<std::string>{std::string("UIController: the window template ") + c.opened +
                                                   " is missing"});
        EXPECT_EQ(OpenDraw(), "none");
        // The next case clicks in the same window, so it must be current again here.
        ASSERT_EQ(controller->currentWindow, "ui_win_lookfor");
    }
}

} // namespace
} // namespace zev
