/*
 * Drives the resource bar of the city screen through a small hand-built widget tree. The fixture
 * fills the containers, activates the bar and sets the maximum power; each test then changes the
 * player's numbers, calls the bar or broadcasts a message, and reads back label text, panel depth
 * or recorded requests. Text that changes over time is checked by stepping the virtual clock, so
 * the results depend on frames stepped and not on real time. Purchase paths are followed through
 * the recorded toasts, alerts, confirm callback and window names.
 */
#include "api/state_testing.h"
#include "battle/view/end/battle_end_hooks.h"
#include "city/city_testing.h"
#include "city/frame/zev_top_window_content.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "ui/layer_manager.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/window_hooks.h"

namespace zev::testing
{
namespace
{
class TopBarTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        GameObject& object = engine.CreateObject("topwindow");
        // The object stays inactive until its containers are filled and the bar is added.
        // Activation comes last, and the assertion after it checks that this bar is now the shared
        // instance.
        object.SetActive(false);
        auto& labels = object.AddComponent<UILabelContainer>();
        for (const char* name : {"silver", "gold", "power", "maxPower", "symbol"})
        {
            GameObject& child = engine.CreateObject(name);
            child.transform().SetParent(&object.transform());
            labels.labels.emplace_back(child.AddComponent<ui::Label>());
        }
        auto& clicks = object.AddComponent<OnClickContainer>();
        for (const char* name : {"addsilver", "addgold", "addpower"})
        {
            GameObject& child = engine.CreateObject(name);
            child.transform().SetParent(&object.transform());
            clicks.onClickWrappers.emplace_back(child.AddComponent<OnClickWrapper>());
        }
        object.AddComponent<UIPanelContainer>().panels.emplace_back(object.AddComponent<ui::Panel>());
        bar = &object.AddComponent<ZevTopWindowContent>();
        object.SetActive(true);
        ASSERT_EQ(ZevTopWindowContent::instance(), bar);
        // The power tests are built around this maximum: 125 and 130 lie above it, 50 and 51
        // below, and 120 is exactly full.
        Player().maxPower = 120;
    }

    std::string Text(const Handle<ui::Label>& label) const { return label->text(); }
    /// Steps `seconds` of the virtual clock in 0.05 s frames.
    void Run(float seconds)
    {
        // Only whole frames are stepped, so the clock can pass `seconds` by part of a frame:
        // Run(0.12f) steps three frames, 0.15 s. Tests therefore leave a margin around the moment
        // they check.
        for (float t = 0; t < seconds; t += 0.05f)
            engine.Step(0.05f);
    }

    ZevTopWindowContent* bar = nullptr;
};
} // namespace

TEST_F(TopBarTest, SilverAbove32BitsCountsUpOverOneSecondAndEndsExact)
{
    // The start value is above 2147483647, the largest signed 32-bit number, so narrowing while
    // parsing or counting would break the checks. The label text is the starting point of the
    // count.
    bar->silver->SetText("3000000000");
    Player().silver = 3000000500;
    bar->UpdateValue();
    Run(0.5f);
    // Halfway through, the exact figure depends on the frames, so only the range is checked: start
    // included, target excluded. After 1.1 s in total the text must equal the target.
    const int64_t midway = ZevTopWindowContent::LabelNumber(Text(bar->silver));
    EXPECT_GE(midway, 3000000000);
    EXPECT_LT(midway, 3000000500);
    Run(0.6f);
    EXPECT_EQ(Text(bar->silver), "3000000500");
}

TEST_F(TopBarTest, PowerCountingFromAboveTheMaximumIsColouredThenEndsInTheOverColour)
{
    // 125 is over the maximum of 120, and BindValue writes it in the over colour without any frame
    // being stepped.
    Player().power = 125;
    bar->BindValue();
    EXPECT_EQ(Text(bar->power), "[ffdf7f]125[-]");
    Player().power = 130;
    bar->UpdateValue();
    Run(0.3f);
    // The first eight characters are the whole opening colour tag. At 0.3 s the count is still
    // running and has its own colour; by 1.3 s the over colour is back.
    EXPECT_EQ(Text(bar->power).substr(0, 8), "[58E3FF]");
    Run(1.0f);
    EXPECT_EQ(Text(bar->power), "[ffdf7f]130[-]");
}

TEST_F(TopBarTest, AFallIsWrittenAtOnce)
{
    bar->gold->SetText("900");
    Player().gold = 100;
    // No frame is stepped after this call, so the lower number must already be in the label: only
    // rises are counted up.
    bar->UpdateValue();
    EXPECT_EQ(Text(bar->gold), "100");
}

TEST_F(TopBarTest, LabelNumbersStripTheColourTagsAndReadOtherTextAsZero)
{
    // "[x" opens a tag that is not closed and reads as zero, just like plain letters and the empty
    // string.
    const std::pair<const char*, int64_t> cases[] = {
        {"[58E3FF]12[-]", 12}, {"3000000000", 3000000000}, {"abc", 0}, {"[x", 0}, {"", 0}};
    for (const auto& [text, want] : cases)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(ZevTopWindowContent::LabelNumber(text), want);
    }
}

TEST_F(TopBarTest, ShowPutsThePanelJustBelowTheWindowsDepth)
{
    // Depth 0 stays 0, while 5 gives 4, one below the window.
    bar->Show(false, 0);
    EXPECT_EQ(bar->panel->depth, 0);
    bar->Show(true, 5);
    EXPECT_EQ(bar->panel->depth, 4);
    EXPECT_EQ(bar->gameObject().layer(), LayerManager::Before3DUILayer());
    bar->BindUpdateOther([] {});
    // Hiding moves the bar to another layer and also drops the callback bound just before, so a
    // window has to bind it again after the next Show.
    bar->Hide();
    EXPECT_EQ(bar->gameObject().layer(), LayerManager::NoShow());
    EXPECT_FALSE(bar->onUpdateOther);
}

TEST_F(TopBarTest, PowerRedrawWaitsTheSecondsComponentOfTheCountdown)
{
    struct Case
    {
        int64_t countdown;
        float waits;
    };
    // The wait is the countdown in whole seconds, modulo 60: 150400 / 1000 gives 150, which leaves
    // 30, and 119400 gives 119, which leaves 59.
    for (const Case c : {Case{150400, 30.0f}, Case{119400, 59.0f}})
    {
        SCOPED_TRACE(c.countdown);
        Player().power = 50;
        bar->BindValue();
        testing::SetPlayerField(*facade, &FacadePlayerFields::nextPowerTime, c.countdown);
        bar->Show(false, 1);
        Player().power = 51; // the facade's clock would raise it; the bar only redraws
        // The two runs bracket the redraw: half a second before it is due the old 50 must still
        // show, and half a second after it the 51 must.
        Run(c.waits - 0.5f);
        EXPECT_EQ(Text(bar->power), "[fff5c8]50[-]");
        Run(1.0f);
        EXPECT_EQ(Text(bar->power), "[fff5c8]51[-]");
        bar->Hide();
    }
    Player().power = 120;
    bar->Show(false, 1);
    Run(1.2f);                                // the count-up to 120 ends too
    EXPECT_EQ(bar->RunningRoutineCount(), 0); // full power: nothing to redraw
}

TEST_F(TopBarTest, PlusButtonsDoNothingAboveAPurchaseWindowButVipRightStillOpensPay)
{
    // The plus buttons are tested against the name of the current manager's object, so renaming it
    // stands for an open purchase window.
    controller->uiManager->gameObject().name = "ui_win_buysilver";
    bar->AddPower(Handle<GameObject>());
    bar->AddGold(Handle<GameObject>());
    EXPECT_TRUE(requested.empty());
    CityHooks::isPlatformSubmit = [] { return true; };
    bar->VIPRight(Handle<GameObject>());
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_pay"}));
}

TEST_F(TopBarTest, TheSilverButtonShowsTheMoneyTreeRefusalAsAToastAndOpensNothing)
{
    // Level 5 is below the required 10. The required level id is set to the current one and stays
    // so, which leaves the player's level as the only thing that differs between the two halves.
    Player().Level = 5;
    testing::TakeRulesReply(*facade,
                            [&](ZevSysInfo& rules)
                            {
                                rules.cashcowLevel = 10;
                                rules.cashcowLevelId = facade->State().CurrentLevelId();
                            });
    {
        // The inner block ends this capture before the second one starts, so the later check
        // cannot be met by lines from the first click.
        const LogCapture log; // this sample pack has no silver window: an opening shows as its missing template
        bar->AddSilver(Handle<GameObject>());
        EXPECT_EQ(toasts, std::vector<std::string>{"cashcowUnlock"});
        EXPECT_TRUE(alerts.empty());
        EXPECT_FALSE(log.Contains("ui_win_buysilver"));
    }

    toasts.clear();
    // Level 10 equals the requirement, which is enough: the limit is inclusive.
    Player().Level = 10;
    const LogCapture log;
    bar->AddSilver(Handle<GameObject>());
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(log.Contains("ui_win_buysilver"));
}

TEST_F(TopBarTest, ChecksPassWithEnoughAndOfferThePurchaseWhenShort)
{
    Player().silver = 5;
    Player().gold = 7;
    Player().power = 3;
    EXPECT_TRUE(bar->CheckSilver(0));
    // Holding exactly the amount asked for passes, as 7 of 7 gold does here. 3 power against 4
    // fails and raises the alert.
    EXPECT_TRUE(bar->CheckGold(7));
    EXPECT_TRUE(alerts.empty());
    EXPECT_FALSE(bar->CheckPower(4));
    EXPECT_EQ(alerts, (std::vector<std::string>{"BuyTitle/buy_power"}));
    ASSERT_TRUE(lastSure);
    // Confirming the alert is what requests the window; the failed check alone only stores this
    // callback.
    lastSure();
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_buypower"}));
}

TEST_F(TopBarTest, AWindowsShortfallAlertOpensTheBarsPurchaseOnSure)
{
    // The purchase to run is passed as a member function and is held back until the alert is
    // confirmed, so `requested` is still empty after this call.
    ZevTopWindowContent::OfferPurchaseFrom(*controller->uiManager, "buy_power", &ZevTopWindowContent::AddPower);
    EXPECT_EQ(alerts, (std::vector<std::string>{"BuyTitle/buy_power"}));
    EXPECT_TRUE(requested.empty());
    ASSERT_TRUE(lastSure);
    lastSure();
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_buypower"}));
}

TEST_F(TopBarTest, TheBattleEndReFightChecksPowerThroughTheBar)
{
    // The battle-end check is reachable only once the bar has registered its hooks, hence the
    // assertion before the first call through it.
    bar->RegisterHooks();
    ASSERT_TRUE(BattleEndHooks::checkPower);
    Player().power = 6;
    EXPECT_TRUE(BattleEndHooks::checkPower(6));
    EXPECT_TRUE(alerts.empty());
    EXPECT_FALSE(BattleEndHooks::checkPower(7));
    EXPECT_EQ(alerts, (std::vector<std::string>{"BuyTitle/buy_power"}));
}

TEST_F(TopBarTest, ThePlayerInfoMessageRefreshesTheBarAndItsBoundCallbacks)
{
    int others = 0;
    bar->BindUpdateOther([&] { ++others; });
    bar->BindUpdateAnother([&] { ++others; });
    // Going from 9 to 2 is a fall, so the label is right straight after the broadcast, with no
    // frames to step.
    bar->gold->SetText("9");
    Player().gold = 2;
    MsgCenter::instance()->Broadcast(MsgDef::Notify_PlayerInfoChanged);
    EXPECT_EQ(Text(bar->gold), "2");
    // The two callbacks sit in separate slots, so binding the second does not replace the first,
    // and each runs once.
    EXPECT_EQ(others, 2);
}

TEST_F(TopBarTest, RegistersItselfWithTheWindowFramework)
{
    bar->RegisterHooks();
    ASSERT_TRUE(WindowHooks::hasTopWindow);
    EXPECT_TRUE(WindowHooks::hasTopWindow());
    // The hook forwards to Show, so the depth follows the same rule: 7 gives 6.
    WindowHooks::ShowTopWindowContent(true, 7);
    EXPECT_EQ(bar->panel->depth, 6);
}
} // namespace zev::testing
