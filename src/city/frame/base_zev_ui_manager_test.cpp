/*
 * Checks the bottom navigation bar through a bare home window that adds nothing to the base class.
 * The fixture opens that window; the tests then set levels, stages, replies or guide state, call
 * the bar's methods and read what was recorded: `requested` for window changes, `toasts` for
 * refused clicks. Where the parameters of a change matter, `redirect` is set first, so that a
 * recording window opens in place of the real one. Work that spans frames needs Settle or
 * StepFrames before its result is read.
 */
#include "api/zev_http_wrapper.h"
#include "city/city_testing.h"
#include "city/frame/base_zev_ui_manager.h"
#include "engine/type_registry.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/recruit.h"
#include "ui/controls/button_list.h"

namespace zev::testing
{
namespace
{
/// The home window of the test windows, standing on the city base.
class CityHome final : public BaseZevUIManager
{
};

/// The window a change is redirected to, to read the parameters it received.
class AWindow final : public RecordingWindow
{
};

class BarTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        home = Window<CityHome>("ui_win_home");
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use home
        // without checking it.
        ASSERT_NE(home, nullptr);
    }

    /// Every button's level and stage requirement 10 and 20, the player just there.
    void OpenEverything()
    {
        ZevSysInfo& r = Rules();
        for (int32_t* level :
             {&r.pveLevel, &r.unlockPvpLadderLevel, &r.unlockLiezhuanLevel, &r.lookForLevel, &r.wujiangDetailLevel,
              &r.huodongLevel, &r.zhaoxiangLevel, &r.unlockFightSoulLevel, &r.otherLevel})
            *level = 10;
        // Five buttons have a stage requirement; the other four are judged by level alone, as the
        // case table below expects.
        for (int32_t* stage :
             {&r.unlockPvpLadderLevelId, &r.lookForLevelId, &r.huodongLevelId, &r.zhaoxiangLevelId, &r.otherLevelId})
            *stage = 20;
        // The player stands exactly on both thresholds, so level 9 or stage 19 is already one too
        // low.
        SetPlayer(10, 20);
    }

    // Not owned. Returning to home replaces the window, so a test that leaves and comes back must
    // fetch it again.
    CityHome* home = nullptr;
};

GameObject& Button(Engine& engine, const char* name, Transform* parent)
{
    GameObject& button = engine.CreateObject(name);
    button.transform().SetParent(parent);
    return button;
}
} // namespace

TEST_F(BarTest, UnlocksEachButtonAtItsLevelAndStageAndLocksOneBelow)
{
    struct Case
    {
        const char* name;
        bool levelCounts;
        bool stageCounts;
    };
    // The last two names are not bar buttons and must stay unlocked at any level or stage.
    const Case cases[] = {
        {"Chuzheng", true, false}, {"pvpLadder", true, true}, {"Liezhuan", true, false}, {"DianJiang", true, true},
        {"WuJiang", true, false},  {"HuoDong", true, true},   {"ZhaoXiang", true, true}, {"HuntSoul", true, false},
        {"Package", true, true},   {"", false, false},        {"LuaX", false, false},
    };
    OpenEverything();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(BaseZevUIManager::IsButtonUnlocked(c.name, Player(), Rules(), 20));
        Player().Level = 9;
        EXPECT_EQ(BaseZevUIManager::IsButtonUnlocked(c.name, Player(), Rules(), 20), !c.levelCounts);
        // The player is shared by all rows: without this reset, level 9 would still hold for the
        // stage check and for the next row. The stage is an argument and needs no reset. For
        // Chuzheng, level 9 must give false, while stage 19 must still give true.
        Player().Level = 10;
        EXPECT_EQ(BaseZevUIManager::IsButtonUnlocked(c.name, Player(), Rules(), 19), !c.stageCounts);
    }
}

TEST_F(BarTest, EnableShowsTheUnlockedButtonsAndTheDots)
{
    OpenEverything();
    Rules().unlockFightSoulLevel = 11; // the soul hunt stays locked
    GameObject& bar = engine.CreateObject("bottom");
    auto& list = bar.AddComponent<ButtonList>();
    // HuntSoul should be hidden, level 10 against 11, while LuaX is outside the nine names and
    // should stay visible.
    for (const char* name : {"Chuzheng", "HuntSoul", "Package", "LuaX"})
        list.candiButtons.emplace_back(Button(engine, name, &bar.transform()));
    GameObject& dot = Button(engine, "packageHint", &bar.transform());
    home->bottomList = Handle<ButtonList>(list);
    home->packageHint = Handle<GameObject>(dot);
    auto box = MakeRef<ZevPackageItemInfo>();
    box->itemId = Text("box_gold");
    box->count = 1;
    testing::FoldItemsReply(*facade, List<Ref<ZevPackageItemInfo>>{box});

    home->ZevDoEnable();
    StepFrames(5);

    std::vector<std::string> shown;
    for (const auto& b : list.candiButtons)
        if (b->activeSelf())
            shown.push_back(b->name);
    // The names are collected in list order, so this compares the order as well as the selection.
    EXPECT_EQ(shown, (std::vector<std::string>{"Chuzheng", "Package", "LuaX"}));
    EXPECT_TRUE(dot.activeSelf());
}

TEST_F(BarTest, ClickBelowTheStageToastsTheStageTitleAndStays)
{
    OpenEverything();
    SetPlayer(10, 19);
    home->OnpvpLadderZevClick(Variant());
    // The shortfall is swapped: stage 20 is reached but level 9 is one short, so each requirement
    // is seen to refuse a click on its own.
    SetPlayer(9, 20);
    home->OnDianJiangZevClick(Variant());
    EXPECT_EQ(toasts, (std::vector<std::string>{"leitaiUnlockLevelId", "lookForClick"}));
    EXPECT_TRUE(requested.empty());
}

TEST_F(BarTest, ClicksChangeToTheFeatureWindows)
{
    OpenEverything();
    home->OnChuZhengZevClick(Variant());
    // Settling after each click lets one change finish before the next starts, so the requests
    // stand in click order.
    Settle();
    home->OnpvpLadderZevClick(Variant());
    Settle();
    home->OnhuodongZevClick(Variant());
    Settle();
    home->OnPackageZevClick(Variant());
    Settle();
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_pve", "ui_win_pvp", "ui_win_hengsao", "ui_win_package"}));
    EXPECT_TRUE(toasts.empty());
}

TEST_F(BarTest, ClickOnTheCurrentWindowsButtonDoesNothing)
{
    OpenEverything();
    // Renaming the object makes home pass for the package window. The button itself is unlocked,
    // so an empty request list can only come from the rule against changing to the window already
    // shown.
    home->gameObject().name = "ui_win_package";
    home->OnPackageZevClick(Variant());
    EXPECT_TRUE(requested.empty());
}

TEST_F(BarTest, GeneralsButtonOpensTheGuidesGeneral)
{
    struct Case
    {
        bool hinting;
        int32_t guide;
        const char* general; // none: no parameter
    };
    // Guide 10 appears twice: with the highlight on it selects a general, with it off no parameter
    // is passed. So the id alone must not decide.
    const Case cases[] = {{true, 10, "wujiang_yuji"},
                          {true, 8, "wujiang_sunshangxiang"},
                          {true, 11, "wujiang_sunshangxiang"},
                          {true, 3, "wujiang_sunjian"},
                          {false, 10, nullptr}};
    redirect = Text("ui_win_a");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.guide);
        CityHooks::guideIsHinting = [&c] { return c.hinting; };
        CityHooks::guideCurrentId = [&c] { return c.guide; };
        CityHome* window = Window<CityHome>("ui_win_home");
        ASSERT_NE(window, nullptr);
        window->OnWuJiangZevClick(Variant());
        ASSERT_TRUE(Settle());
        auto* opened = Window<RecordingWindow>("ui_win_a");
        ASSERT_NE(opened, nullptr);
        if (c.general)
        {
            ASSERT_EQ(opened->receivedPars.Count(), 1u);
            EXPECT_EQ(opened->receivedPars[0].AsString(), c.general);
        }
        else
            EXPECT_TRUE(opened->parsWereNull);
        opened->ZevReturnHome(Handle<GameObject>(opened->gameObject()), nullptr);
        ASSERT_TRUE(Settle());
        // Back at home: the old home window was replaced, so the change starts from the new one.
        redirect = Text("ui_win_a");
    }
    // The list keeps the name that was asked for, not the redirect target; its front is the first
    // click on the generals button.
    EXPECT_EQ(requested.front(), "ui_win_wujiangdetail");
}

TEST_F(BarTest, ForgeAndStrategistChangeWindowOnlyWhenTheirDataArrives)
{
    home->OnExclusiveForgeZevClick(Variant());
    home->OnWiseSkillBtnZevClick(Variant());
    // Both clicks are still waiting for their replies, so neither may have changed the window yet.
    EXPECT_TRUE(requested.empty());
    server->Reply("ExclusiveForge", MakeRef<ExclusiveForgeResp>());
    Settle();
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_ExclusiveForge"}));
    StepFrames(2);
    // Set only after the forge window was requested, so that just the second change lands in the
    // recording window.
    redirect = Text("ui_win_a");
    auto wise = MakeRef<ZevInitWiseSkillResp>();
    wise->wiseSkills.Add(MakeRef<ZevWiseSkill>());
    server->Reply("InitWiseSkill", wise);
    ASSERT_TRUE(Settle());
    auto* opened = Window<RecordingWindow>("ui_win_a");
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(opened->receivedPars.Count(), 1u);
    EXPECT_EQ(opened->receivedPars[0].AsShared<ZevInitWiseSkillResp>(), wise);
    EXPECT_EQ(facade->PlayerFields().wiseSkillResp, wise); // cached: the next click answers at once
}

TEST_F(BarTest, RefreshReloadsTheDotsAsSoonAsTheArenaIsDue)
{
    OpenEverything();
    GameObject& dot = engine.CreateObject("pvpHint");
    dot.SetActive(false);
    home->pvpHint = Handle<GameObject>(dot);
    home->ZevDoEnable();
    StepFrames(3);
    EXPECT_FALSE(dot.activeSelf());
    auto pvp = MakeRef<ZevPVPInfo>();
    // Copying the cached record keeps its other fields, so leaveCount is the one deliberate
    // difference that makes the arena due.
    pvp->CopyFrom(facade->State().pvpCache->pvpInfo);
    pvp->leaveCount = 2;
    facade->State().pvpCache->ZevUpdatePvpInfo(pvp);
    // Steps past the watch's one-second wait; the frames after it give the reload time to reach
    // the dot.
    engine.Step(1.1f);
    StepFrames(2);
    EXPECT_TRUE(dot.activeSelf());
    // The watch must end once it has reloaded the dots, not go on polling.
    EXPECT_EQ(home->RunningRoutineCount(), 0);
}
} // namespace zev::testing

namespace zev
{
ZEV_REGISTER_TYPE_AS(testing::CityHome, "homeZevUIManager").Base<BaseZevUIManager>();
ZEV_REGISTER_TYPE(testing::RecordingWindow).Base<UIManager>();
// RecordingWindow is given as the base because the tests look this window up by that type.
ZEV_REGISTER_TYPE_AS(testing::AWindow, "aZevUIManager").Base<testing::RecordingWindow>();
} // namespace zev
