/*
 * These tests drive the battle end screen through a small recording subclass and check what it
 * shows, what it announces and when. Most of them build a screen object with Screen, make an
 * answer with Resp and open it with Present, which feeds the answer in through a static field and
 * plays the part of the window manager. Time moves only through the engine's steps, so each delay
 * is checked just before and just after its limit. Messages and reported drops pile up in the
 * fixture for the whole test, so later checks in a test count on top of earlier ones.
 */
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/stage/battle_camera.h"
#include "battle/view/end/battle_end_hooks.h"
#include "battle/view/end/battle_end_manager.h"
#include "battle/view/end/zev_battleend_lose_window.h"
#include "core/msg_def.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/state/player_state.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "resources/sdk_report_hooks.h"
#include "ui/template_containers.h"
#include "ui/ui_testing.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
/// An end screen as a mode builds one: the record from the first parameter, a prepared answer, its own leave.
class RecordingEndScreen final : public BattleEndManager
{
public:
    // Static because the screen is created by AddComponent and takes no arguments. Present fills
    // it before InitShow, since ZevDoInitShow reads it at once.
    inline static Ref<ZevBattleEndResp> nextResp;
    // Shared by all screens of the run, so SetUp clears it and a test that needs it for one screen
    // only must clear it again itself.
    inline static bool revealInContent = false;
    int32_t sureClicks = 0;
    int32_t contentShown = 0;

    void ZevDoInitShow(const Pars& pars, Action onFinished) override
    {
        // With null or empty parameters the record from the base stays as it is.
        if (!pars.IsNull() && pars.Count() > 0)
            info = pars[0].AsShared<BattleEndInfo>();
        // The answer is kept in the base's field as well as passed on, the same double hand-over
        // that the real screens do.
        battleEndRespInfo = nextResp;
        LoadBattleEndValue(nextResp, std::move(onFinished),
                           [this]
                           {
                               ++contentShown;
                               if (revealInContent)
                                   showWuJiang = true;
                           });
    }
    void OnSureZevClick(const Variant&) override { ++sureClicks; }
};
} // namespace
ZEV_REGISTER_TYPE(RecordingEndScreen).Base<BattleEndManager>();

namespace testing
{
namespace
{
// Holds the facade, the message bus and the two logs. Both message ids go into the one list
// `heard`, so checks pick theirs out with Count.
class BattleEndManagerTest : public WindowsTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the lines below already create objects in its
        // engine.
        WindowsTest::SetUp();
        facade = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        bus = MsgCenter::instance();
        for (int32_t id : {SysMsgDef::Notify_Battle_Recyle, MsgDef::Notify_Player_LevelUp})
            bus->Subscribe(id, MsgAction::Bind(token, &heard, [this, id](const Variant&) { heard.push_back(id); }));
        // Names are stored in call order with repeats kept, which lets a test check that a drop
        // that comes twice is also reported twice.
        SdkReportHooks::logUnlockedAchievementItem = [this](const Text& name) { drops.push_back(name.str()); };
        RecordingEndScreen::revealInContent = false;
    }

    /// A screen object with `containers` object lists, the first entry of each a panel of its own.
    RecordingEndScreen& Screen(int32_t containers)
    {
        GameObject& object = engine.CreateObject("ui_win_battleend");
        object.transform().SetParent(&root->transform(), false);
        // Each pass adds one more ObjectListContainer to the same object, so Screen(3) gives three
        // lists holding panel0, panel1 and panel2.
        for (int32_t i = 0; i < containers; ++i)
        {
            GameObject& panel = engine.CreateObject("panel" + std::to_string(i));
            panel.transform().SetParent(&object.transform(), false);
            object.AddComponent<ObjectListContainer>().pars.emplace_back(panel);
        }
        // The screen component is added after the lists, because a screen looks up its parts among
        // the components of its own object. The frame that follows lets start-up finish before a
        // test reads the handles.
        auto& screen = object.AddComponent<RecordingEndScreen>();
        StepFrames(1);
        return screen;
    }

    // The default levels are equal, so a plain Resp(true) or Resp(false) never counts as a risen
    // level.
    static Ref<ZevBattleEndResp> Resp(bool isWin, int32_t oldLevel = 5, int32_t newLevel = 5)
    {
        auto resp = MakeRef<ZevBattleEndResp>();
        resp->isWin = isWin;
        resp->playerOldLevel = oldLevel;
        resp->playerNewLevel = newLevel;
        return resp;
    }

    /// Runs the steps the window manager runs for an opening: init-show, then show after it finished.
    void Present(RecordingEndScreen& screen, Ref<ZevBattleEndResp> resp, const std::function<void()>& beforeShow = {})
    {
        // The answer must not be null: its outcome is read two lines further on, so that the
        // record and the answer agree on who won.
        RecordingEndScreen::nextResp = std::move(resp);
        auto record = std::make_shared<BattleEndInfo>();
        record->isWin = RecordingEndScreen::nextResp->isWin;
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(record));
        // The window manager's show step runs inside the continuation, before the screen's content step.
        bool finished = false;
        // The continuation gets a pointer to the screen, and a copy of beforeShow because it may
        // run some frames later than this call.
        RecordingEndScreen* shown = &screen;
        screen.InitShow(pars,
                        [&finished, shown, beforeShow]
                        {
                            finished = true;
                            // Runs ahead of ShowUI, so a test can change the state that the show
                            // step is about to read.
                            if (beforeShow)
                                beforeShow();
                            shown->ShowUI();
                        });
        // A failed ASSERT leaves only this helper. AfterEnable is then skipped, but the calling
        // test goes on with its next line.
        ASSERT_TRUE(engine.RunUntil([&finished] { return finished; }, testing::DefaultFrameBound));
        screen.AfterEnable();
    }

    ZevHttpWrapper* facade = nullptr;
    MsgCenterT<int32_t>* bus = nullptr;
    std::shared_ptr<int> token = std::make_shared<int>(0);
    std::vector<int32_t> heard;
    std::vector<std::string> drops;
};

int32_t Count(const std::vector<int32_t>& ids, int32_t id)
{
    return static_cast<int32_t>(std::count(ids.begin(), ids.end(), id));
}
} // namespace

// One or two lists leave loseWindow empty, and the third brings it. The content step must run once
// in all three cases, so a missing defeat panel may not stop the screen from opening.
TEST_F(BattleEndManagerTest, TheDefeatPanelExistsOnlyWithAThirdObjectList)
{
    struct Case
    {
        int32_t containers;
        bool hasPanel;
    };
    for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}})
    {
        // Puts the number of lists into the message of a failed check, since all cases share the
        // same lines.
        SCOPED_TRACE(c.containers);
        RecordingEndScreen& screen = Screen(c.containers);
        EXPECT_TRUE(screen.hideTopWindow);
        EXPECT_EQ(static_cast<bool>(screen.loseWindow), c.hasPanel);
        Present(screen, Resp(false));
        EXPECT_FALSE(screen.winWindow->activeSelf()); // a defeat never shows the victory panel
        if (c.hasPanel)
        {
            EXPECT_TRUE(screen.loseWindow->gameObject().activeSelf());
        }
        EXPECT_EQ(screen.contentShown, 1);
    }
}

TEST_F(BattleEndManagerTest, AVictoryShowsItsPanelReportsEveryDropAndCountsTheHostedWin)
{
    // Set before Present, as the hosted win is counted while the screen opens.
    testing::SetPlayerField(*facade, &FacadePlayerFields::InHostingFight, true);
    RecordingEndScreen& screen = Screen(3);
    auto resp = Resp(true);
    for (const char* name : {"soul_a", "chip_b", "soul_a"})
    {
        auto item = MakeRef<BattleDropItem>();
        item->name = Text(name);
        item->count = 1;
        resp->items.Add(item);
    }
    Present(screen, resp);
    EXPECT_TRUE(screen.winWindow->activeSelf());
    EXPECT_FALSE(screen.loseWindow->gameObject().activeSelf());
    // Three items with one name repeated give three reports in the order of the answer, with
    // nothing merged.
    EXPECT_EQ(drops, (std::vector<std::string>{"soul_a", "chip_b", "soul_a"}));
    EXPECT_EQ(facade->PlayerFields().HostingWinCount, 1);
    EXPECT_FALSE(screen.showWuJiang);
}

TEST_F(BattleEndManagerTest, AHostedSeriesLeavesAfterOneSecondAndADefeatWithAStopConditionStopsIt)
{
    struct Case
    {
        bool hosting, condition;
        bool stops;
        int32_t leaves;
    };
    // Hosted with a condition: the stop flag is set, yet the screen still leaves once. Hosted
    // without one: it leaves and the flag stays false. Not hosted: the condition alone does
    // nothing.
    for (const Case c : {Case{true, true, true, 1}, Case{true, false, false, 1}, Case{false, true, false, 0}})
    {
        SCOPED_TRACE(std::to_string(c.hosting) + std::to_string(c.condition));
        testing::SetPlayerField(*facade, &FacadePlayerFields::InHostingFight, c.hosting);
        testing::SetPlayerField(*facade, &FacadePlayerFields::FightConditionSelected, c.condition);
        // The facade is shared by the cases and the first one leaves this flag true, so it has to
        // be cleared each time.
        testing::SetPlayerField(*facade, &FacadePlayerFields::StopHostingFight, false);
        RecordingEndScreen& screen = Screen(3);
        Present(screen, Resp(false));
        EXPECT_EQ(facade->PlayerFields().StopHostingFight, c.stops);
        // At 0.9 s nothing may have happened. The next steps bring the clock to 1.1 s and then add
        // one short frame before the leave is counted.
        engine.Step(0.9f);
        EXPECT_EQ(screen.sureClicks, 0);
        engine.Step(0.2f);
        engine.Step(0.02f);
        EXPECT_EQ(screen.sureClicks, c.leaves);
        EXPECT_TRUE(drops.empty());
    }
}

// A rise from 5 to 6 is announced after two seconds: not at 1.9 s, but by 2.3 s. While it is
// pending, showLevelup is true and ShowHint returns false.
TEST_F(BattleEndManagerTest, ARisenPlayerLevelIsAnnouncedOnceTwoSecondsAfterTheShowUnlessDisabled)
{
    RecordingEndScreen& screen = Screen(3);
    Present(screen, Resp(true, 5, 6));
    engine.Step(1.9f);
    EXPECT_EQ(Count(heard, MsgDef::Notify_Player_LevelUp), 0);
    EXPECT_TRUE(screen.showLevelup);
    EXPECT_FALSE(screen.ShowHint(Variant()));
    engine.Step(0.2f);
    engine.Step(0.2f);
    EXPECT_EQ(Count(heard, MsgDef::Notify_Player_LevelUp), 1);
    EXPECT_FALSE(screen.showLevelup);
    // Many more frames must not bring the notice a second time.
    StepFrames(200);
    EXPECT_EQ(Count(heard, MsgDef::Notify_Player_LevelUp), 1);

    // This screen is switched off after 0.5 s, so the total stays at the 1 heard from the first
    // screen, and showLevelup stays true because its notice never went out.
    RecordingEndScreen& disabled = Screen(3);
    Present(disabled, Resp(true, 5, 6));
    engine.Step(0.5f);
    disabled.SetEnabled(false);
    StepFrames(200);
    EXPECT_EQ(Count(heard, MsgDef::Notify_Player_LevelUp), 1);
    EXPECT_TRUE(disabled.showLevelup);
}

// The order of steps decides here. The show step runs before the content step, so a reveal set by
// the content comes too late to hold the notice, while one set through beforeShow is seen in time.
TEST_F(BattleEndManagerTest, ARevealOpenedByTheContentKeepsTheNoticeButOneOpenBeforeTheShowHoldsIt)
{
    RecordingEndScreen& screen = Screen(3);
    RecordingEndScreen::revealInContent = true;
    Present(screen, Resp(true, 5, 7));
    EXPECT_TRUE(screen.showWuJiang);
    engine.Step(2.1f);
    engine.Step(0.1f);
    // Two levels gained at once, 5 to 7, still make a single notice.
    EXPECT_EQ(Count(heard, MsgDef::Notify_Player_LevelUp), 1);
    RecordingEndScreen::revealInContent = false;

    RecordingEndScreen& held = Screen(3);
    Present(held, Resp(true, 5, 7), [&held] { held.showWuJiang = true; });
    // Six seconds pass, three times the normal delay, and the count stays at the 1 from the first
    // screen.
    engine.Step(3);
    engine.Step(3);
    EXPECT_EQ(Count(heard, MsgDef::Notify_Player_LevelUp), 1);
    EXPECT_FALSE(held.ShowHint(Variant()));
    // Once the flag falls the notice becomes free to go. The steps below allow 2.3 s for it, and
    // the total rises to 2.
    held.showWuJiang = false;
    engine.Step(0.1f);
    engine.Step(2.1f);
    engine.Step(0.1f);
    EXPECT_EQ(Count(heard, MsgDef::Notify_Player_LevelUp), 2);
}

TEST_F(BattleEndManagerTest, LeavingTheScreenClosesTheBattleCameraAndRecyclesTheBattle)
{
    auto& camera = engine.CreateObject("BattleCam").AddComponent<BattleCamera>();
    StepFrames(1);
    RecordingEndScreen& screen = Screen(3);
    Present(screen, Resp(true));
    EXPECT_EQ(Count(heard, SysMsgDef::Notify_Battle_Recyle), 0);
    // The recycle message belongs to leaving: none is heard while the screen is open, and exactly
    // one after this call.
    screen.deactive();
    EXPECT_EQ(Count(heard, SysMsgDef::Notify_Battle_Recyle), 1);
    EXPECT_FALSE(camera.enabled());
}

// The generals are stored as zhaoyun, guanyu but asked for as guanyu, zhaoyun, and the answer must
// follow the order of the names asked for.
TEST_F(BattleEndManagerTest, TheLocalAnswerHasOneLineForEachOwnedGeneralInOrder)
{
    for (const char* name : {"zhaoyun", "guanyu"})
    {
        auto general = MakeRef<WuJiangBase>();
        general->name = Text(name);
        // The first letter sets the values: zhaoyun gets level 30 and is not awake, guanyu gets
        // level 41 and is awake.
        general->level = name[0] == 'z' ? 30 : 41;
        general->star = 4;
        general->breakLevel = 2;
        general->isAwake = name[0] == 'g';
        facade->State().wuJCache->ZevUpdateWuJiangInfo(general);
    }
    List<Text> names = List<Text>::New();
    // Five names give two lines. The empty text, the default Text and lvbu, who was never stored,
    // are passed over without leaving a gap.
    for (const Text& name : {Text(""), Text("guanyu"), Text(), Text("lvbu"), Text("zhaoyun")})
        names.Add(name);
    const Ref<ZevBattleEndResp> resp = BattleEndManager::GetBattleEndResp(false, names);
    EXPECT_FALSE(resp->isWin);
    ASSERT_EQ(resp->wuJiangs.Count(), 2);
    const Ref<ZevBattleEndWuJiang>& first = resp->wuJiangs[0];
    EXPECT_EQ(first->name.str(), "guanyu");
    // Old and new level are equal and expAdd is 0, since an answer made locally brings no
    // progress.
    EXPECT_EQ(first->oldLevel, 41);
    EXPECT_EQ(first->newLevel, 41);
    EXPECT_TRUE(first->isAwake);
    EXPECT_EQ(first->star, 4);
    EXPECT_EQ(first->breakLevel, 2);
    EXPECT_EQ(resp->wuJiangs[1]->name.str(), "zhaoyun");
    EXPECT_EQ(resp->wuJiangs[1]->expAdd, 0);
}

// Halfway from 100 to 300 the label reads 200. The last case goes beyond the 32-bit range, so the
// count has to run in 64 bits.
TEST_F(BattleEndManagerTest, ACountUpRunsTwoSecondsFromTheShownNumberAndEndsExactly)
{
    struct Case
    {
        const char* shown;
        int64_t final;
        const char* atOneSecond;
    };
    const Case cases[] = {
        {"100", 300, "200"},
        {"500", 300, "500"}, // below the start: the start until the end
        {"Lv.3", 40, "20"},  // nothing countable: from zero
        {"0", 3000000000LL, "1500000000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        GameObject& object = engine.CreateObject("count");
        auto& label = object.AddComponent<ui::Label>();
        label.SetText(c.shown);
        // The screen serves only as an object that can run the routine; it is never opened.
        auto& host = object.AddComponent<RecordingEndScreen>();
        host.StartRoutine(BattleEndManager::AddCount(Handle<ui::Label>(label), c.final));
        engine.Step(1.0f);
        EXPECT_EQ(label.text(), c.atOneSecond);
        // At 1.99 s the label may not yet show the end value. For 0 to 40 the exact figure is
        // 39.8, so rounding it up would fail here.
        engine.Step(0.99f);
        EXPECT_NE(label.text(), std::to_string(c.final)) << "ended early";
        engine.Step(0.02f);
        EXPECT_EQ(label.text(), std::to_string(c.final));
    }
}

TEST_F(BattleEndManagerTest, ADetailLinkOpensItsPageOnceTheDetailWindowIsCurrentAndADroppedChangeOpensNone)
{
    std::vector<std::string> pages;
    // Stores the short name of the window that is current at the moment of the call plus the link.
    // An entry such as "a3" thus proves that the page was asked for only after the detail window
    // had arrived.
    BattleEndHooks::openDetailPage = [&pages](UIManager& current, int32_t link)
    { pages.push_back(UIController::ShortWindowName(current.gameObject().name) + std::to_string(link)); };
    // Sends the detail window's name to ui_win_a and lets all other names through unchanged.
    UIController::checkWindowHook = [](const Text& name)
    { return name == "ui_win_wujiangdetail" ? Text("ui_win_a") : name; };
    RecordingEndScreen& screen = Screen(3);
    using Click = void (BattleEndManager::*)(const Variant&);
    for (Click click : {&BattleEndManager::OnStarupZevClick, &BattleEndManager::OnWeaponupZevClick,
                        &BattleEndManager::OnEquipupZevClick, &BattleEndManager::OnSkillupZevClick,
                        &BattleEndManager::OnfightsoulZevClick, &BattleEndManager::OnLevelupZevClick})
    {
        (screen.*click)(Variant());
        ASSERT_TRUE(Settle());
        EXPECT_EQ(controller->currentWindow.str(), "ui_win_a");
        // Moves away to another window, so that the next click has to make a real change again.
        controller->ChangeWindow(Current(), Text("ui_win_b"), UIManager::Pars::New(), true, nullptr);
        ASSERT_TRUE(Settle());
    }
    // Six clicks leave five pages, in click order: one of the handlers brings up the window
    // without asking for a page.
    EXPECT_EQ(pages, (std::vector<std::string>{"a3", "a4", "a5", "a6", "a1"}));

    // Not settled on purpose, so the click below arrives while this change is still running.
    controller->ShowWindow(Current(), Text("ui_win_slow"), UIManager::Pars::New(), true, nullptr);
    screen.OnSkillupZevClick(Variant()); // dropped while the other change runs
    ASSERT_TRUE(Settle());
    EXPECT_EQ(pages.size(), 5u);
}
} // namespace testing
} // namespace zev

namespace zev
{
namespace
{
// HurtRecordsOf must accept two shapes: the list as EndPars stores it at index 2, and a plain list
// of variants.
TEST(BattleEndParsTest, TheDamageRecordsReadTheSameFromTheEndFormAndFromTheScreensPlainList)
{
    auto first = MakeRef<ZevHurtRecord>();
    auto second = MakeRef<ZevHurtRecord>();
    auto records = List<Ref<ZevHurtRecord>>::New();
    records.Add(first);
    records.Add(second);

    const UIManager::Pars pars = BattleEndManager::EndPars(std::make_shared<BattleEndInfo>(), 12, records);
    // The number between the two records is no record and must be left out, giving 2 entries and
    // not 3.
    const VariantList plain{Variant::Shared(first), Variant(3), Variant::Shared(second)};
    for (const Variant& par : {pars[2], Variant(plain)})
    {
        const auto read = BattleEndManager::HurtRecordsOf(par);
        ASSERT_EQ(read.Count(), 2u);
        EXPECT_EQ(read[0], first);
        EXPECT_EQ(read[1], second);
    }
    // A value that is no list at all gives an empty list, not a null one that callers would have
    // to check for.
    EXPECT_EQ(BattleEndManager::HurtRecordsOf(Variant(5)).Count(), 0u);
}
} // namespace
} // namespace zev
