/*
 * Checks the battle launcher from its opening parameters to the window that replaces it. The start
 * tests open it with one request after another and look at what the fixture's level and facade
 * recorded; the load tests send the loaded message themselves and inspect the parameters the next
 * window received. Another test reads the shipped scripts and compares the names they start with
 * the start table. Fixture state lives on between the cases of one test, so the loops reset what
 * they check and go back to the home window before the next case.
 */
#include "api/state_testing.h"
#include "battle/level/level_behaviour.h"
#include "battle/view/screens/battle_base_zev_ui_manager.h"
#include "battle/view/screens/battle_start_requests.h"
#include "battle/view/screens/battle_temp_zev_ui_manager.h"
#include "battle/view/screens/screens_testing.h"
#include "engine/base/log.h"
#include "engine/type_registry.h"
#include "gamedata/prefs/local_player_data.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/social.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace zev
{
ZEV_REGISTER_TYPE(ScreensRecordingWindow).Base<UIManager>();

namespace testing
{
namespace
{
// A default-constructed record is enough, since the start rows are matched by the record's type.
template <class T> Variant Msg()
{
    return Variant::Shared(MakeRef<T>());
}

class LauncherTest : public ScreensTest
{
protected:
    /// Opens the launcher from the home window with the parameters.
    void Launch(UIManager::Pars pars) { Open("BattleTemp", std::move(pars)); }
};
} // namespace

// Runs the table of server-run starts through the launcher; a new row in the start table needs a
// case here to have its name and skip text checked.
TEST_F(LauncherTest, EachStartRequestGoesToItsRequestNameWithItsSkipText)
{
    struct Case
    {
        const char* what;
        Variant request;
        const char* url;
        const char* skipKey;
    };
    const Case cases[] = {
        {"city defence", Msg<TiaozhanShouchengData>(), "enterDefenceCityFight", "skipTips"},
        {"idle boss", Msg<TiaozhanGuajiData>(), "enterFight", "skipTips"},
        {"always attack", Msg<ZevAlwaysAttackBattleReq>(), "AlwaysAttackBattle", "skipTips"},
        {"guoguan", Msg<ZevGuoGuanBattleReq>(), "GuoGuanBattle", "skipTips"},
        {"hengsao", Msg<ZevStartHengSaoReq>(), "startHengSao", "skipTips"},
        {"biography", Msg<ZevStartLieZhuanReq>(), "LieZhuanBattle", "skipTips"},
        {"activity", Msg<StartActivityPveReq>(), "ActivityPveBattle", "skipTips"},
        {"demon king", Msg<ZevStartMoWangReq>(), "startMoWang", "skipTips"},
        {"campaign", Msg<ZevStartPVEPB>(), "PVEBattle", "skipTips"},
        {"qunxiong", Msg<ZevStartQunXiongReq>(), "startQunXiong", "skipTips"},
        {"xianren", Msg<StartXianRenReq>(), "startXianRen", "skipTips"},
        {"legion boss", Msg<ZevStartLegionBossReq>(), "StartLegionBoss", "skipTips"},
        {"escort", Msg<ZevHuBaoBattleReq>(), "HuBaoBattle", "skipTips"},
        {"arena", Msg<ZevStartPVPReq>(), "PVPBattle", "skipReduceCountTips"},
        {"conquest", Msg<ZevreqConquerBattleBegin>(), "reqZlzyBattleBegin", "skipReduceCountTips"},
        {"tower", Msg<ZevTongTianBattleReq>(), "TongTianBattle", "skipTips"},
        {"limited boss", Msg<ZevStartLimitBossReq>(), "startLimitBoss", "skipTips"},
        {"bazhentu", Msg<ZveBaZhenTuFightReq>(), "BaZhenTuFightStart", "skipTips"},
        {"test pvp", Msg<PVPReq>(), "TestPVPVBattle", "skipTips"},
        {"test pve", Msg<PVEReq>(), "TestPVEBattle", "skipTips"},
        {"global pve", Msg<ZevStartGlobalPVEPB>(), "startGeneralBattle", "skipTips"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // State is set to the opposite of what is expected (no url, skip text "none", script flag
        // on, main data synced), so the checks below pass only if this launch changed it.
        level->url = Text();
        level->info = Variant();
        zev::testing::MarkMainDataSynced(*facade);
        BattleBaseZevUIManager::SetSkipTips(Text("none"));
        BattleBaseZevUIManager::SetIsLuaBattle(true);
        // The second value just fills ext1; these rows are chosen by the request alone, whatever
        // the count.
        Launch(UIManager::Pars{c.request, Variant(true)});
        EXPECT_EQ(level->url.str(), c.url);
        EXPECT_TRUE(level->info == c.request) << "the level keeps the very request it sends";
        EXPECT_EQ(BattleBaseZevUIManager::skipTips().str(), c.skipKey);
        EXPECT_FALSE(BattleBaseZevUIManager::IsLuaBattle());
        EXPECT_FALSE(facade->State().isInited) << "the main data reloads after a battle";
        EXPECT_EQ(Current(), "ui_win_BattleTemp");
        // The launcher stays open because no level loads, so it is closed by hand and the next
        // case opens from home again.
        controller->uiManager->ZevReturnBack(Handle<GameObject>(controller->uiManager->gameObject()), {});
        Settle();
    }
}

// Calls the static entry directly, without opening the launcher, so the url and the record are
// checked against each other and not against window parameters.
TEST_F(LauncherTest, AServerRunStartGoesOutByTheDescriptorItsNamePicksAndOnlyWithThatStartsRecord)
{
    const struct
    {
        const char* url;
        Variant request;
        const char* sent; ///< what the level sends, empty when nothing starts
    } cases[] = {
        {"PVEBattle", Msg<ZevStartPVEPB>(), "PVEBattle"},
        {"reqZlzyBattleBegin", Msg<ZevreqConquerBattleBegin>(), "reqZlzyBattleBegin"},
        // A start's name with another start's record, a name no start has, and the friend battle (the launcher's
        // own path) start nothing.
        {"PVEBattle", Msg<ZevStartLieZhuanReq>(), ""},
        {"PVEBatle", Msg<ZevStartPVEPB>(), ""},
        {"FriendBattle", Msg<ZevSingleReq>(), ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.url) + " -> " + c.sent);
        const LogCapture log;
        level->url = Text();
        // An empty expected name stands for "nothing starts": the call must return false, the
        // level's url must stay empty and the error must be logged.
        EXPECT_EQ(BattleTempZevUIManager::StartServerLevel(Text(c.url), c.request), *c.sent != '\0');
        EXPECT_EQ(level->url.str(), c.sent);
        EXPECT_EQ(log.Contains(LogType::Error, "carries no battle start request"), *c.sent == '\0');
    }
}

// The scripts name their battle starts by text; each name a shipped script starts a level with must be a start the
// table knows (and so a descriptor), or the script's battle would go out raw.
TEST(BattleStartTable, EveryStartAShippedScriptNamesIsARowOfTheScriptsTable)
{
    // Collects the names from all three sources of rows, the friend row wrapped as a span of one,
    // and keeps those marked for scripts.
    std::vector<std::string> known;
    for (const auto& rows :
         {EarlyStartRequests(), std::span<const BattleStartRequest>(&FriendStartRequest(), 1), LateStartRequests()})
        for (const BattleStartRequest& row : rows)
            if (row.forScripts)
                known.emplace_back(row.url);
    // Captures the first argument of startLevel when it is a double-quoted literal: startLevel(
    // "PVEBattle" gives PVEBattle. Names passed in a variable or in single quotes are not seen by
    // this test.
    const std::regex start(R"re(startLevel\(\s*"([^"]+)")re");
    int named = 0;
    // The path is relative, so the test has to run from the directory that holds res/packs.
    for (const auto& entry : std::filesystem::recursive_directory_iterator("res/packs"))
    {
        if (entry.path().extension() != ".lua")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string script = text.str();
        // Counts each name found, known or not, so one unknown name fails with its file while the
        // scan goes on.
        for (std::sregex_iterator it(script.begin(), script.end(), start), end; it != end; ++it, ++named)
            EXPECT_NE(std::find(known.begin(), known.end(), (*it)[1].str()), known.end())
                << entry.path() << " starts \"" << (*it)[1] << "\"";
    }
    // Without this check a scan that found no names would pass without having compared anything.
    EXPECT_GT(named, 0) << "the shipped scripts were not found";
}

// The request and three more values make the four that StartLevel asks for; the second half adds a
// fifth.
TEST_F(LauncherTest, AFriendBattleNeedsExactlyFourParameters)
{
    const Variant request = Msg<ZevSingleReq>();
    zev::testing::MarkMainDataSynced(*facade);
    Launch(UIManager::Pars{request, Variant("id"), Variant("name"), Variant("head")});
    EXPECT_EQ(level->url.str(), "FriendBattle");
    EXPECT_TRUE(facade->State().isInited) << "a friend battle goes to the level directly";
    EXPECT_EQ(Current(), "ui_win_BattleTemp");

    controller->uiManager->ZevReturnBack(Handle<GameObject>(controller->uiManager->gameObject()), {});
    Settle();
    // Cleared so that the check after the second launch cannot see the name sent by the first.
    level->url = Text();
    // With five values the friend test fails, and the request is no LevelInfo, so the local-level
    // path refuses it too.
    Launch(UIManager::Pars{request, Variant("id"), Variant("name"), Variant("head"), Variant(1)});
    EXPECT_TRUE(level->url.IsNullOrEmpty());
    Settle();
    EXPECT_EQ(Current(), "ui_win_home") << "parameters that start nothing step back";
}

// Covers the levels that start from a LevelInfo, where the number of values and the kinds of the
// last two decide between a series, a single level and nothing.
TEST_F(LauncherTest, LocalLevelsStartBySpecIdSeriesShapeOrParameterCount)
{
    struct Case
    {
        const char* what;
        UIManager::Pars pars;
        bool starts;
        bool keepsScene;
    };
    const Variant levelInfo = Variant::Shared(MakeRef<LevelInfo>());
    // Two LevelInfo entries make this a list that IsLevelList accepts.
    const Variant levels(VariantList{levelInfo, Variant::Shared(MakeRef<LevelInfo>())});
    const Variant s("s");
    const Case cases[] = {
        {"king series: bool + list", {levelInfo, s, s, s, Variant(true), levels}, true, true},
        {"cross-server: int + int", {levelInfo, s, s, s, Variant(0), Variant(0)}, true, true},
        {"six values of another shape", {levelInfo, s, s, s, Variant(true), Variant(1)}, false, false},
        {"legion battle: four values", {levelInfo, s, s, s}, true, false},
        {"legion war: five values", {levelInfo, s, s, s, Msg<ZevStartLegionWarReq>()}, true, false},
        {"three values", {levelInfo, s, s}, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Set to the opposite of the expected value, so that a pass proves the start wrote it: a
        // series keeps the scene, a single local level does not.
        level->keepScene = !c.keepsScene;
        Launch(c.pars);
        Settle();
        // A started level may already be loaded and shown: either way the player did not step back.
        EXPECT_EQ(Current() != "ui_win_home", c.starts) << Current();
        // Cases that start nothing have already stepped back to home and need no return.
        if (c.starts)
        {
            EXPECT_EQ(level->keepScene, c.keepsScene);
            controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), {});
            Settle();
        }
    }
}

// Broadcasts a loaded level for each mode and checks the window chosen, the number of its
// parameters, their order and the single start of the battle.
TEST_F(LauncherTest, LoadedLevelOpensTheModeWindowWithTheOpenersValues)
{
    WriteWindows("RecordedScreens", {"battle", "pvpbattle"}, true);
    struct Case
    {
        const char* what;
        Variant req;
        int32_t count;
        const char* window;
        size_t pars;
    };
    // The last number is units and level plus the extras passed on: the arena with count 4 gives 2
    // + 3 = 5, the tower with count 7 gives 2 + 6 = 8. A special level stays at 3 even with count
    // 5, because its type is tested first.
    const Case cases[] = {
        {"special level", Variant(3), 2, "ui_win_battle", 3},
        {"city defence", Msg<TiaozhanShouchengData>(), 2, "ui_win_shouchengbattle", 4},
        {"idle boss", Msg<TiaozhanGuajiData>(), 3, "ui_win_guajibossbattle", 4},
        {"legion boss", Msg<ZevStartLegionBossReq>(), 2, "ui_win_limitbossbattle", 3},
        {"limited boss", Msg<ZevStartLimitBossReq>(), 2, "ui_win_limitbossbattle", 3},
        {"special level with five values: one window", Variant(3), 5, "ui_win_battle", 3},
        {"campaign", Msg<ZevStartPVEPB>(), 2, "ui_win_battle", 3},
        {"arena", Msg<ZevStartPVPReq>(), 4, "ui_win_pvpbattle", 5},
        {"melee", Msg<LevelInfo>(), 5, "ui_win_pvpbattle", 6},
        {"series", Msg<LevelInfo>(), 6, "ui_win_pvpbattle", 7},
        {"tower", Msg<ZevTongTianBattleReq>(), 7, "ui_win_pvpbattle", 8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Launch(UIManager::Pars{Msg<ZevStartPVEPB>(), Variant(true)}); // waits: no transport answers
        auto* launcher = Window<BattleTempZevUIManager>();
        ASSERT_NE(launcher, nullptr);
        // Writing the fields directly lets one waiting launcher stand in for each mode, without a
        // start that suits that mode.
        launcher->req = c.req;
        launcher->count = c.count;
        launcher->ext1 = Variant("e1");
        launcher->ext2 = Variant("e2");
        launcher->ext6 = Variant("e6");
        // Set to true for each case, so the later check shows that the tower alone switches it
        // off.
        LocalPlayerData::SetBool(BattleTempZevUIManager::PVPAutoReleaseKey, true);
        // The fixture's counter runs on across the cases, so the check compares the difference and
        // not the total.
        const int32_t before = starts;
        auto levelInfo = MakeRef<LevelInfo>();
        BroadcastLoaded({}, levelInfo);
        Settle();
        EXPECT_EQ(Current(), c.window);
        const UIManager::Pars pars = RecordedPars();
        ASSERT_EQ(pars.Count(), c.pars);
        EXPECT_EQ(pars[1].AsShared<LevelInfo>(), levelInfo);
        EXPECT_EQ(pars[2].AsString(), "e1");
        EXPECT_EQ(starts, before + 1) << "the screen's completion starts the battle";
        EXPECT_EQ(LocalPlayerData::GetBool(BattleTempZevUIManager::PVPAutoReleaseKey, true),
                  std::string(c.what) != "tower");
        // Only the tower case has eight values, and ext6 must be the last of them, at index 7.
        if (c.pars == 8)
        {
            EXPECT_EQ(pars[7].AsString(), "e6");
        }
        controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), {});
        Settle();
    }
}

TEST_F(LauncherTest, ALoadedLevelThatFitsNoWindowIsReleasedAndStepsBack)
{
    Launch(UIManager::Pars{Msg<ZevStartPVEPB>(), Variant(true)});
    auto* launcher = Window<BattleTempZevUIManager>();
    ASSERT_NE(launcher, nullptr);
    // No window takes a count of 3 for this request: the branches that go by count accept 2, 4, 5,
    // 6 and 7.
    launcher->count = 3;
    BroadcastLoaded({}, MakeRef<LevelInfo>());
    Settle();
    EXPECT_EQ(Current(), "ui_win_home");
    EXPECT_EQ(recycles, 1);
    EXPECT_TRUE(lastRecycle.IsNull()) << "no payload: the level releases everything";
    // The start callback must not run for a level that was recycled without being shown.
    EXPECT_EQ(starts, 0);
}

TEST_F(LauncherTest, AScriptBattleOpensTheWindowItNamesWithItsOwnValues)
{
    // The bytes mark a script battle and the list gives request name, window name and one value of
    // the script's own. The launcher then waits until the loaded message arrives.
    Launch(UIManager::Pars{Variant(Bytes{1, 2, 3}),
                           Variant(VariantList{Variant("luaReq"), Variant("ui_win_script"), Variant(7)})});
    EXPECT_TRUE(BattleBaseZevUIManager::IsLuaBattle());
    EXPECT_EQ(Current(), "ui_win_BattleTemp");
    auto units = VariantList{};
    auto levelInfo = MakeRef<LevelInfo>();
    BroadcastLoaded(units, levelInfo);
    Settle();
    EXPECT_EQ(Current(), "ui_win_script");
    const UIManager::Pars pars = RecordedPars();
    // Units and level have taken the places of the two names, so the script's 7 is still at index
    // 2.
    ASSERT_EQ(pars.Count(), 3u);
    EXPECT_EQ(pars[0].kind(), Variant::Kind::List);
    EXPECT_EQ(pars[1].AsShared<LevelInfo>(), levelInfo);
    EXPECT_EQ(pars[2].AsInt(), 7);
}

// An empty list carries no request name, so the launcher has nothing to give the facade and
// returns to the home window.
TEST_F(LauncherTest, AScriptBattleWithoutItsRequestNameStepsBack)
{
    Launch(UIManager::Pars{Variant(Bytes{1}), Variant(VariantList{})});
    Settle();
    EXPECT_EQ(Current(), "ui_win_home");
}
} // namespace testing
} // namespace zev
