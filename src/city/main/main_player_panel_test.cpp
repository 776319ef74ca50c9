/*
 * Drives the main city screen's player panel by writing player fields, handing the changed record
 * to the panel methods and reading label texts, the bar value and the head sprite. Most checks
 * call the fill or the update directly; one goes through the message centre and one lets the
 * screen's own stamina routine run. Time moves only through StepFrames, so a check made without
 * stepping proves that the text changed at once. The last test reads the whole screen through its
 * text summary.
 */
#include "api/state_testing.h"
#include "city/main/main_city_summary.h"
#include "city/main/main_city_testing.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/sys_info.h"

#include <string>

namespace zev::testing
{
namespace
{
int32_t FramesWithin(float seconds)
{
    // The cast drops the fraction, giving the whole frames that fit in the time. Checks therefore
    // keep a margin on both sides of a deadline instead of landing on it.
    return static_cast<int32_t>(seconds / Engine::DefaultStep);
}
} // namespace

class MainPlayerPanelTest : public MainCityTest
{
protected:
    Ref<ZevPlayerInfo> Changed() { return facade->State().playerInfo; }
};

TEST_F(MainPlayerPanelTest, StaminaAboveItsCapIsMarkedUpAndAtOrBelowItIsPlain)
{
    struct Case
    {
        int32_t power;
        int32_t cap;
        const char* shown;
    };
    OpenMain();
    // The pair 120/120 is the boundary: a value equal to the cap stays plain, so the markup needs
    // a strictly greater value.
    for (const Case c : {Case{130, 120, "[58E3FF]130[-]"}, Case{100, 120, "100"}, Case{120, 120, "120"}})
    {
        Player().power = c.power;
        Player().maxPower = c.cap;
        Main()->ZevInitPlayerInfo(Changed());
        EXPECT_EQ(TextOf(Main()->power), c.shown);
        EXPECT_EQ(TextOf(Main()->maxPower), std::to_string(c.cap));
    }
}

TEST_F(MainPlayerPanelTest, AGainCountsUpOverOneSecondToTheExactValueAndALossShowsAtOnce)
{
    OpenMain();
    mainZevUIManager* main = Main();
    ASSERT_EQ(TextOf(main->silver), "100");
    Player().silver = 300;
    main->ZevUpdatePlayerInfo(Changed());
    // Half of the one-second count: the label must have left 100 without having reached 300.
    StepFrames(FramesWithin(0.5f));
    const int64_t midway = std::stoll(TextOf(main->silver));
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 300);
    // Together with the first half second this makes about 1.1 s, just past the end of the count.
    StepFrames(FramesWithin(0.6f));
    EXPECT_EQ(TextOf(main->silver), "300");

    Player().silver = 40;
    Player().gold = 10;
    main->ZevUpdatePlayerInfo(Changed());
    // No frame is stepped after the update, so 300 to 40 must be written directly and not counted
    // down.
    EXPECT_EQ(TextOf(main->silver), "40");
    EXPECT_EQ(TextOf(main->gold), "10");
}

TEST_F(MainPlayerPanelTest, SpentStaminaShowsPlainAtOnceEvenAboveTheCapAndGainedStaminaEndsMarkedUp)
{
    Player().power = 150;
    OpenMain();
    mainZevUIManager* main = Main();
    main->ZevInitPlayerInfo(Changed());
    ASSERT_EQ(TextOf(main->power), "[58E3FF]150[-]");
    Player().power = 130; // spent, still above the cap of 120
    main->ZevUpdatePlayerInfo(Changed());
    EXPECT_EQ(TextOf(main->power), "130");

    Player().power = 140;
    main->ZevUpdatePlayerInfo(Changed());
    // Going from 130 to 140 is a gain, so the markup is checked only after the count has had time
    // to end.
    StepFrames(FramesWithin(1.2f));
    EXPECT_EQ(TextOf(main->power), "[58E3FF]140[-]");
}

TEST_F(MainPlayerPanelTest, TheExperienceBarIsTheFractionBelowTheCapAndFullAtIt)
{
    OpenMain();
    struct Case
    {
        int32_t level;
        int32_t exp;
        int32_t next;
        float value;
    };
    // 25 of 100 gives 0.25. Level 80 shows a full bar although 3 of 100 would be 0.03, and level
    // 90 has a next value of 0, which must not be used as a divisor.
    for (const Case c : {Case{35, 25, 100, 0.25f}, Case{80, 3, 100, 1.0f}, Case{90, 0, 0, 1.0f}})
    {
        Player().Level = c.level;
        Player().Exp = c.exp;
        Player().NextExp = c.next;
        Main()->ZevInitPlayerInfo(Changed());
        EXPECT_FLOAT_EQ(Main()->exp->value(), c.value) << c.level;
        EXPECT_EQ(TextOf(Main()->level), "Lv." + std::to_string(c.level));
    }
}

TEST_F(MainPlayerPanelTest, AnEmptyHeadShowsTheDefaultPicture)
{
    OpenMain();
    EXPECT_EQ(Main()->head->spriteName, "npc54");
}

TEST_F(MainPlayerPanelTest, APlayerChangeBeforeTheFirstFillCountsTheEmptyLabelsAsZero)
{
    OpenMain();
    mainZevUIManager* main = Main();
    main->silver->SetText("");
    main->power->SetText("");
    Player().silver = 500;
    // Sent without a record, through the subscription made when the screen became active.
    MsgCenter::instance()->Broadcast(MsgDef::Notify_PlayerInfoChanged);
    StepFrames(FramesWithin(1.2f));
    EXPECT_EQ(TextOf(main->silver), "500");
    EXPECT_EQ(TextOf(main->power), "100");
}

TEST_F(MainPlayerPanelTest, TheStaminaRedrawWaitsTheSecondsOfTheNextPointAndEndsAtTheCap)
{
    // 4 min 10 s is 250000 ms; the routine waits only the seconds beyond whole minutes, here 10.
    // After 8 s the label is still old, after 11 s it is redrawn.
    testing::SetPlayerField(*facade, &FacadePlayerFields::nextPowerTime, (4 * 60 + 10) * 1000);
    OpenMain();
    mainZevUIManager* main = Main();
    Player().power = 101; // the clock raised it; the label is redrawn only when the wait ends
    StepFrames(FramesWithin(8.0f));
    EXPECT_EQ(TextOf(main->power), "100");
    StepFrames(FramesWithin(3.0f));
    EXPECT_EQ(TextOf(main->power), "101");

    Player().power = 120;
    StepFrames(FramesWithin(11.0f));
    EXPECT_EQ(TextOf(main->power), "120");
    // A marker text no redraw would produce: if the routine still ran, the next 11 s would
    // overwrite it.
    main->power->SetText("x");
    StepFrames(FramesWithin(11.0f));
    EXPECT_EQ(TextOf(main->power), "x"); // at the cap the routine has ended
}
} // namespace zev::testing

namespace zev::testing
{
TEST_F(MainPlayerPanelTest, TheSummaryReadsThePanelTheShownButtonsAndTheAskedPopups)
{
    SetPlayer(35, 4);
    Rules().otherLevel = 10;
    Rules().otherLevelId = 5;
    testing::SetPlayerField(*facade, &FacadePlayerFields::ZevShowMainHuoDong, true);
    OpenMain();
    const std::string text = DescribeMainCity(*Main());
    EXPECT_NE(text.find("panel: Lv.35 Cao V3, silver 100, gold 50, stamina 100/120, fight 0\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("bottom [Chuzheng WiseSkillBtn legion"), std::string::npos) << text; // no Package yet
    EXPECT_NE(text.find("bottomLeft [friend liaotian Rank]"), std::string::npos) << text;
    // The line break right after the name proves that no second popup was asked for.
    EXPECT_NE(text.find("popups: ui_win_huodong\n"), std::string::npos) << text;
}
} // namespace zev::testing
