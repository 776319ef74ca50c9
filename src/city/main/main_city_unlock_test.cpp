/*
 * Checks the main city screen's button bars, input block, collapse button and unlock preview by
 * running the real screen frame by frame. SetUp fixes the unlock bounds first, and most tests then
 * set a player's level and stage, open the screen and step the engine until a slide or routine has
 * had time to act. A bar reports through its own flag on the screen, such as bottomEnable, and the
 * tests drop or raise these flags by hand to play a slow bar. colliderUp is read as the sign that
 * input is blocked.
 */
#include "city/main/main_city_testing.h"
#include "engine/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/sys_info.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Only the buttons that a bar shows, in its slot order.
std::vector<std::string> Shown(const Handle<ButtonList>& bar)
{
    // An absent bar gives an empty list, so a check that a button is missing passes on it too.
    std::vector<std::string> names;
    if (bar)
        for (const Handle<GameObject>& button : bar->buttons)
            if (button && button->activeSelf())
                names.push_back(button->name);
    return names;
}

bool Has(const std::vector<std::string>& names, const char* name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}
} // namespace

// Gives each test the same unlock bounds and a way to ask one bar rule for its verdict without
// going through a whole enable pass.
class MainCityUnlockTest : public MainCityTest
{
protected:
    void SetUp() override
    {
        MainCityTest::SetUp();
        ZevSysInfo& rules = Rules();
        // The cases below sit on either side of these bounds: HuoDong passes at level 20 on stage
        // 8 but fails at 19 or on stage 7. Moving a bound means moving its cases.
        rules.huodongLevel = 20;
        rules.huodongLevelId = 8;
        rules.unlockTherionBossLevel = 30;
        rules.unlockPvpLadderLevel = 10;
        rules.otherLevel = 10;
        rules.otherLevelId = 5;
        rules.unlockJiangliLevel = 5;
        rules.unlockChat = 12;
    }

    /// A rule's verdict on a button of that name, for a player of the level on the stage.
    bool Decide(bool (mainZevUIManager::*rule)(GameObject&) const, const char* name, int32_t level, int32_t stage)
    {
        mainZevUIManager* main = Main();
        Player().Level = level;
        // The rule reads the screen's own copies, so they are set by hand here. The stage goes
        // only into levelId, while the level is written into the player record itself.
        main->info = facade->State().playerInfo;
        main->sysInfo = facade->State().sysInfo;
        main->levelId = stage;
        GameObject& button = engine.CreateObject(name);
        // The inner parentheses are required, because a call binds tighter than ->*.
        return (main->*rule)(button);
    }
};

TEST_F(MainCityUnlockTest, EachBarRuleDecidesByTheButtonNameItsLevelStageAndPublisherSwitches)
{
    // Decide dereferences Main() unchecked, so the screen must be open before the first case.
    OpenMain();
    using Rule = bool (mainZevUIManager::*)(GameObject&) const;
    struct Case
    {
        // Printed when a case fails, as the loop has no other trace of which row it is on.
        const char* what;
        Rule rule;
        const char* name;
        int32_t level;
        int32_t stage;
        bool shows;
    };
    const Rule second = &mainZevUIManager::ZevSecondBottomEnableFunc;
    const Rule left = &mainZevUIManager::ZevbottomLeftEnableFunc;
    const Rule top = &mainZevUIManager::ZevtopRightEnableFunc;
    const Rule bottom = &mainZevUIManager::ZevbottomEnableFunc;
    const Rule right = &mainZevUIManager::ZevrightEnableFunc;
    // Bounds are inclusive: level 30 passes a bound of 30 and 29 does not. Where two bounds apply,
    // each is failed alone with the other met, so neither can stand in for the other.
    const Case cases[] = {
        {"level only, below", second, "LuaTherionBtn", 29, 99, false},
        {"level only, reached (stage not read)", second, "LuaTherionBtn", 30, 0, true},
        {"level and stage, stage short", second, "HuoDong", 25, 7, false},
        {"level and stage, both met", second, "HuoDong", 20, 8, true},
        {"level and stage, level short", second, "HuoDong", 19, 50, false},
        {"bottom Package below its stage", bottom, "Package", 10, 4, false},
        {"bottom Package on its stage", bottom, "Package", 10, 5, true},
        {"right login: level only", right, "login", 10, 0, true},
        {"never", left, "FBCommunity", 99, 99, false},
        {"unlisted name", left, "Mystery", 1, 0, true},
        {"unlisted name on another bar", top, "Mystery", 1, 0, true},
        {"chat by its own level", left, "liaotian", 12, 0, true},
        {"Jiangli above its level", top, "Jiangli", 40, 40, true},
        {"DayPayLittle without platform payment", top, "DayPayLittle", 1, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decide(c.rule, c.name, c.level, c.stage), c.shows) << c.what;

    // The publisher switches.
    sdk->HideChannel = true;
    // Level and stage 50 lie above all the bounds from SetUp, so a refusal here can only come from
    // the switch.
    EXPECT_FALSE(Decide(second, "pvpLadder", 50, 50));
    EXPECT_FALSE(Decide(right, "login", 50, 50));
    EXPECT_FALSE(Decide(left, "liaotian", 50, 50));
    sdk->HideChannel = false;
    // The same call that was refused above now passes, which shows that the switch takes effect in
    // both directions.
    EXPECT_TRUE(Decide(second, "pvpLadder", 50, 50));
    sdk->SetIsPlatformSubmit(true);
    // The table passed this name at the same level and stage, so the changed verdict comes from
    // the platform switch.
    EXPECT_FALSE(Decide(top, "DayPayLittle", 1, 0));
    sdk->isTest = true;
    JavaBridge::Answer(std::string(JavaBridge::ActivityClass), "hideActivity", Variant(1));
    EXPECT_FALSE(Decide(top, "Jiangli", 40, 40));
    EXPECT_FALSE(Decide(left, "friend", 99, 0));
}

TEST_F(MainCityUnlockTest, APackageButtonSlidesInAtTheNextEnableOnceItsStageIsCleared)
{
    // Level 10 already equals otherLevel, but stage 4 is one short of otherLevelId, so the stage
    // alone holds Package back.
    SetPlayer(10, 4);
    OpenMain();
    EXPECT_FALSE(Has(Shown(Main()->bottomList), "Package"));
    // Also shows that the bar exists, without which the check above would pass for the wrong
    // reason.
    EXPECT_TRUE(Has(Shown(Main()->bottomList), "Chuzheng")); // no bound set: unlocked from the start
    SetPlayer(10, 5);
    Main()->ZevDoEnable();
    EXPECT_TRUE(colliderUp); // blocked while it slides in
    // An ASSERT, since the checks after it would otherwise read a bar still in the middle of its
    // slide.
    ASSERT_TRUE(engine.RunUntil([this] { return !colliderUp; }, DefaultFrameBound));
    EXPECT_TRUE(Has(Shown(Main()->bottomList), "Package"));
    EXPECT_TRUE(Main()->bottomEnable);
}

TEST_F(MainCityUnlockTest, TheInputBlockHoldsUntilTheFiveBarsReportAndIgnoresTheGiftBar)
{
    OpenMain();
    ASSERT_FALSE(colliderUp);
    mainZevUIManager* main = Main();
    main->conditionGiftList = {}; // its bar has no say
    main->ZevDoUnlock();
    // No frame has run since ZevDoUnlock, so the block must be up by the time that call returns.
    EXPECT_TRUE(colliderUp);
    // All five flags go down together to play bars that are still sliding. Four come back first,
    // so the next check shows that one missing report is enough to hold the block.
    main->bottomEnable = main->secondBottomEnable = main->rightEnable = main->topRightEnable = false;
    main->bottomLeftEnable = false;
    // The flags are plain fields, so frames must pass before a change in them can show in the
    // block.
    StepFrames(3);
    EXPECT_TRUE(colliderUp);
    main->bottomEnable = main->secondBottomEnable = main->rightEnable = main->topRightEnable = true;
    StepFrames(2);
    EXPECT_TRUE(colliderUp);
    main->bottomLeftEnable = true;
    StepFrames(2);
    EXPECT_FALSE(colliderUp);
    EXPECT_FALSE(main->InputBlocked());
}

TEST_F(MainCityUnlockTest, LeavingTheScreenMidPassReleasesTheBlock)
{
    OpenMain();
    // Both ways of leaving run on the same opened screen, so the second pass also shows that a new
    // unlock pass can block again after the first was cut short.
    for (const bool deactivate : {false, true})
    {
        mainZevUIManager* main = Main();
        main->ZevDoUnlock();
        main->bottomEnable = false; // a bar still sliding
        ASSERT_TRUE(colliderUp);
        if (deactivate)
            main->ZevDeActive();
        else
            main->ZevDoDisable();
        // Checked before any frame runs: leaving must drop the block itself, not leave it to a
        // later step.
        EXPECT_FALSE(colliderUp) << deactivate;
        // Further frames show that the interrupted pass does not raise the block again.
        StepFrames(2);
        EXPECT_FALSE(colliderUp) << deactivate;
    }
}

TEST_F(MainCityUnlockTest, ABarThatNeverReportsReleasesTheBlockAfterItsBoundAndCountsAnAbsentBarAsDone)
{
    OpenMain();
    mainZevUIManager* main = Main();
    main->rightList = {}; // absent: reports at once
    main->ZevDoUnlock();
    // Read straight after the call, so the absent bar has to count as done without waiting for a
    // frame.
    EXPECT_TRUE(main->rightEnable);
    main->bottomEnable = false; // never reports
    const float slide = main->bottomList->slideTime + main->bottomList->fadeInSec;
    // Turns the bound from seconds into frames and stops five short of it. If the sum were 2 s and
    // the step 0.02 s, the block must still hold after 95 frames and then lift within 60 more.
    engine.RunFrames(static_cast<int32_t>((slide + mainZevUIManager::UnlockBlockGrace()) / Engine::DefaultStep) - 5);
    EXPECT_TRUE(colliderUp);
    ASSERT_TRUE(engine.RunUntil([this] { return !colliderUp; }, 60));
}

TEST_F(MainCityUnlockTest, ACollapsedBottomBarThatGainsAButtonExpandsAndStaysExpanded)
{
    SetPlayer(10, 4);
    OpenMain();
    // Set directly and not by a tap, so the screen learns of the collapse from this shared flag
    // alone. The pass that brings in Package must clear it.
    mainZevUIManager::statics().shrinked = true;
    SetPlayer(10, 5);
    Main()->ZevDoEnable();
    ASSERT_TRUE(engine.RunUntil([this] { return !colliderUp; }, DefaultFrameBound));
    EXPECT_FALSE(mainZevUIManager::statics().shrinked);
    EXPECT_TRUE(Has(Shown(Main()->bottomList), "Package"));
}

TEST_F(MainCityUnlockTest, TheCollapseButtonEndsExactlyOnItsAngleAndTheFlagFollowsTheSlide)
{
    OpenMain();
    mainZevUIManager* main = Main();
    Transform& shrink = main->shrinkObj->transform();
    for (const bool collapsed : {false, true})
    {
        // The second pass starts from the state the first one left, so this stops the test if the
        // first click did not collapse the bar.
        ASSERT_EQ(mainZevUIManager::statics().shrinked, collapsed);
        main->OnShrinkZevClick(Variant());
        ASSERT_TRUE(
            engine.RunUntil([&] { return mainZevUIManager::statics().shrinked != collapsed; }, DefaultFrameBound));
        // Dividing by the step drops a part frame, so two more are added to be sure the turn has
        // ended.
        StepFrames(int32_t(main->bottomList->slideTime / Engine::DefaultStep) + 2);
        const float z = shrink.localEulerAngles().z;
        // Here collapsed is the state before the click, so the button ends at 0 after collapsing
        // and at 90 after expanding. The wrap makes equal angles compare alike: -270 becomes 90
        // and 360 becomes 0.
        EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), collapsed ? 90.0f : 0.0f, 1e-3f) << collapsed;
    }
}

TEST_F(MainCityUnlockTest, ATapOnTheCollapseButtonSlidesTheBottomBarOntoItsFirstButtonAndBack)
{
    // Level and stage 40 are above all the bounds in SetUp, so none of those holds a button back.
    SetPlayer(40, 40);
    OpenMain();
    mainZevUIManager* main = Main();
    ButtonList* bar = main->bottomList.Get();
    ASSERT_NE(bar, nullptr);
    ASSERT_GE(bar->buttons.size(), 3u);
    std::vector<Vector3> slots;
    // Taken while the bar is still expanded, as these are the places the buttons must return to.
    for (const Handle<GameObject>& button : bar->buttons)
        slots.push_back(button->transform().position());
    ui::EventSystem& events = ui::UiSystem::For(engine).events();
    // Expanded, the button stands at the angle its expanding turn ends on.
    EXPECT_NEAR(main->shrinkObj->transform().localEulerAngles().z, 90.0f, 1e-3f);
    const int32_t slide = static_cast<int32_t>(bar->slideTime / Engine::DefaultStep) + 2;
    for (const bool collapsing : {true, false})
    {
        StepFrames(10); // past the click debounce
        ASSERT_TRUE(events.Tap(*main->shrinkObj)) << collapsing;
        StepFrames(slide);
        EXPECT_EQ(mainZevUIManager::statics().shrinked, collapsing);
        // Starts at 1 because the first button is the one the others fold onto; it is checked on
        // its own below.
        for (std::size_t i = 1; i < bar->buttons.size(); ++i)
        {
            const Vector3 at = bar->buttons[i]->transform().position();
            const Vector3 want = collapsing ? slots[0] : slots[i];
            EXPECT_NEAR(at.x, want.x, 1e-3f) << collapsing << " " << bar->buttons[i]->name;
            EXPECT_NEAR(at.y, want.y, 1e-3f) << collapsing << " " << bar->buttons[i]->name;
            // Collapsed, a finger on a folded button's point reaches the first one, which stays tappable.
            EXPECT_EQ(events.IsOnTop(*bar->buttons[i]), !collapsing) << collapsing << " " << bar->buttons[i]->name;
        }
        EXPECT_TRUE(events.IsOnTop(*bar->buttons[0])) << collapsing;
    }
}

TEST_F(MainCityUnlockTest, ThePreviewNamesTheNextUnmetRowByLevelOrByStage)
{
    OpenMain();
    mainZevUIManager* main = Main();
    struct Case
    {
        int32_t level;
        int32_t stage;
        const char* text;
        int32_t font;
        bool shown;
    };
    // Level 14 waits for the level 15 row. Level 25 on stage 0 waits for a stage row, and once
    // stage 23 is reached the level 30 row is next. At level 30 nothing is left and the preview
    // hides. Stage rows use the smaller font.
    const Case cases[] = {
        {14, 0, "nextUnlockTitle:15:Arena", 20, true},
        {25, 0, "nextUnlockTitle1:3:4:Red Cliff:Legion", 18, true},
        {25, 23, "nextUnlockTitle:30:Tower", 20, true},
        {30, 23, "", 0, false},
    };
    // Echoes the key and its arguments for whichever file is asked for, so the expected texts show
    // which values were passed and in what order.
    Localization::SetLanguageSource(
        [](std::string_view)
        {
            const std::string_view file = "nextUnlockTitle = nextUnlockTitle:{0}:{1}\n"
                                          "nextUnlockTitle1 = nextUnlockTitle1:{0}:{1}:{2}:{3}\n";
            return std::optional(std::vector<uint8_t>(file.begin(), file.end()));
        });
    Localization::instance()->SetCurrentLanguage("en");
    for (const Case& c : cases)
    {
        SetPlayer(c.level, c.stage);
        main->ZevBindUnlock(facade->State().playerInfo);
        EXPECT_EQ(main->nextUnlock->activeSelf(), c.shown) << c.level << "/" << c.stage;
        if (!c.shown)
            continue;
        EXPECT_EQ(TextOf(main->nextUnlockLabel), c.text) << c.level << "/" << c.stage;
        EXPECT_EQ(main->nextUnlockLabel->fontSize(), c.font);
    }
    // The source is set through a static call and would outlast this test. The checks above are
    // EXPECTs, which do not return early, so this line is reached even when one fails.
    Localization::SetLanguageSource({});
}
} // namespace zev::testing

namespace zev::testing
{
TEST_F(MainCityUnlockTest, TheStrategistMarkIsAskedForOnlyOnceItsLevelAndStageAreReached)
{
    struct Case
    {
        int32_t level;
        int32_t stage;
        bool asks;
    };
    Rules().unlockWiseskillLevel = 20;
    Rules().unlockWiseskillLevelId = 5;
    // Level short, then stage short, then both exactly on their bounds.
    for (const Case c : {Case{19, 9, false}, Case{20, 4, false}, Case{20, 5, true}})
    {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.stage));
        SetPlayer(c.level, c.stage);
        // Opens the screen in the first pass only; later passes change the player on the same
        // screen.
        if (!Main())
            OpenMain();
        // Counted just before the unlock pass, so requests sent earlier, such as while opening, do
        // not matter.
        const int before = server->Count("InitWiseSkill");
        Main()->ZevDoUnlock();
        StepFrames(2);
        EXPECT_EQ(server->Count("InitWiseSkill") > before, c.asks);
    }
}
} // namespace zev::testing
