/*
 * Checks where a finished battle leads: the window that follows, its parameters, and the result
 * request sent on the way. Two fixtures build a window stack with a battle screen on top,
 * broadcast Notify_BattleEnd and look at what is left. The first follows routes that need no
 * server answer, plus the reading of PVP modes and the team blood. The second puts a scripted
 * server behind the facade, so a test reads the open request, then replies or fails it and
 * settles. The mode comes from the type of the request in the end info or from the screen's
 * extras, which is why the messages are mostly default-built.
 */
#include "api/api_testing.h"
#include "api/facade_hooks.h"
#include "battle/battle_hooks.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "battle/view/screens/battle_zev_ui_manager.h"
#include "battle/view/screens/pvp_battle_zev_ui_manager.h"
#include "battle/view/screens/screens_testing.h"
#include "core/global_delegate.h"
#include "engine/base/log.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/nation_war_map.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// The messages carry no field values, since the cases differ by message type alone. A test that
// depends on a field, such as the stage ids, builds its message by hand.
template <class T> Variant PvpBattleMsg()
{
    return Variant::Shared(MakeRef<T>());
}

// Going two windows back from home, a, battle lands on home, so the "home" cases can be told from
// a battle that opened an end window.
class ResultRouteTest : public ScreensTest
{
protected:
    /// home → a → the battle screen of the name, as the launcher leaves it.
    void OpenScreen(const std::string& window, UIManager::Pars extras)
    {
        // Returning home first gives a loop's later cases the same stack as the first one,
        // whatever window the previous case ended on.
        controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), {});
        Settle();
        Open("a", {});
        // Units and level fill the first two slots, so the first extra is parameter 2. The empty
        // unit list is enough because the result comes from End, not from a fight.
        UIManager::Pars pars{Variant(VariantList{}), Variant::Shared(MakeRef<LevelInfo>())};
        for (const Variant& v : extras)
            pars.Add(v);
        Open(window, pars);
        // A failed assertion here leaves just this helper; the calling test goes on and its later
        // checks fail as well.
        ASSERT_EQ(Current(), "ui_win_" + window);
    }
    // The type of the request, passed on as the end info's info, selects the route on the main
    // battle screen. Mind the order: skipped comes before won.
    void End(const Variant& request, bool skipped, bool won = false)
    {
        auto end = std::make_shared<BattleEndInfo>();
        end->info = request;
        end->bSkip = skipped;
        end->isWin = won;
        bus->Broadcast(MsgDef::Notify_BattleEnd, Variant::Shared(end));
        Settle();
    }
};
} // namespace

TEST_F(ResultRouteTest, MainScreenRoutesEachModesResultAndLeavesSkippedBattlesOfModesWithoutAnEndWindow)
{
    // Expected outcome of one ended battle. The number of parameters is compared for an end window
    // only, so the "home" rows leave it at 0.
    struct Case
    {
        const char* what;
        Variant request;
        bool skipped;
        const char* window; ///< "home": left two windows back, the battle recycled
        size_t pars;
    };
    // Being skipped does not decide the route alone: a skipped campaign battle goes home, while a
    // skipped biography battle still opens "battleend". Several modes therefore appear in both
    // forms. The last two rows cover script bytes while no script battle runs, which go home, and
    // an empty request, which ends as a campaign does.
    const Case cases[] = {
        {"always attack, skipped", PvpBattleMsg<ZevAlwaysAttackBattleReq>(), true, "alwaysattackbattleend", 2},
        {"demon king", PvpBattleMsg<ZevStartMoWangReq>(), false, "mowangbattleend", 2},
        {"demon king, skipped", PvpBattleMsg<ZevStartMoWangReq>(), true, "home", 0},
        {"xianren, skipped", PvpBattleMsg<StartXianRenReq>(), true, "home", 0},
        {"hengsao", PvpBattleMsg<ZevStartHengSaoReq>(), false, "hengsaobattleend", 1},
        {"activity, skipped", PvpBattleMsg<StartActivityPveReq>(), true, "activityPvebattleend", 3},
        {"conquest", PvpBattleMsg<ZevreqConquerBattleBegin>(), false, "ConquerBattleend", 3},
        {"conquest, skipped", PvpBattleMsg<ZevreqConquerBattleBegin>(), true, "home", 0},
        {"guoguan, skipped", PvpBattleMsg<ZevGuoGuanBattleReq>(), true, "GuoGuanBattleEnd", 2},
        {"campaign", PvpBattleMsg<ZevStartPVEPB>(), false, "battleend", 3},
        {"campaign, skipped", PvpBattleMsg<ZevStartPVEPB>(), true, "home", 0},
        {"biography, skipped", PvpBattleMsg<ZevStartLieZhuanReq>(), true, "battleend", 3},
        {"qunxiong", PvpBattleMsg<ZevStartQunXiongReq>(), false, "battleend", 3},
        {"script bytes outside a script battle", Variant(Bytes{1}), false, "home", 0},
        {"no request", Variant(), false, "battleend", 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The flag is static and outlives a screen. The row with script bytes expects home only
        // because the flag is false; with it true the result would go to the script.
        BattleScreenStatics::IsLuaBattle = false;
        OpenScreen("battle", {Variant(true)});
        // The counter keeps growing through the loop, so the check compares it with its value just
        // before the end.
        const int32_t before = recycles;
        End(c.request, c.skipped);
        if (std::string(c.window) == "home")
        {
            EXPECT_EQ(Current(), "ui_win_home");
            EXPECT_EQ(recycles, before + 1);
            continue;
        }
        EXPECT_EQ(Current(), std::string("ui_win_") + c.window);
        const UIManager::Pars pars = RecordedPars();
        ASSERT_EQ(pars.Count(), c.pars);
        EXPECT_TRUE(pars[0].AsShared<BattleEndInfo>());
        EXPECT_EQ(pars[0].AsShared<BattleEndInfo>()->bSkip, c.skipped);
        // The damage records are the last parameter, whatever the count: index 1 of 2, index 2 of
        // 3. With a single parameter, as for hengsao, the last one is the end info itself, so the
        // record check is left out.
        const Variant& records = pars[c.pars - 1];
        if (c.pars > 1)
        {
            ASSERT_EQ(records.AsList().size(), 1u);
            EXPECT_TRUE(records.AsList()[0].AsShared<ZevHurtRecord>());
        }
    }
}

TEST_F(ResultRouteTest, AWonStageEndsItsStoryBeforeTheEndWindowAndScriptBattlesGoToTheScript)
{
    std::vector<std::string> dialogues;
    // The replacement notes the dialogue's key and reports it finished at once, so the flow
    // continues without a dialogue being played.
    GlobalDelegate::debate =
        [&](const Text& key, std::function<void()>, std::function<void()> onFinished, const Text&, bool)
    {
        dialogues.push_back(key.str());
        onFinished();
    };
    OpenScreen("battle", {Variant(true)});
    auto stage = MakeRef<ZevStartPVEPB>();
    // The two ids make up the story key, padded to two digits: 1 and 2 give "PVE_01_02_END". The
    // battle must also be won, hence the third argument of End.
    stage->daguanID = 1;
    stage->xiaoguanID = 2;
    End(Variant::Shared(stage), false, true);
    EXPECT_EQ(dialogues, (std::vector<std::string>{"PVE_01_02_END"}));
    EXPECT_EQ(Current(), "ui_win_battleend");

    Variant scriptGot;
    // A script battle hands its result to this hook as a list of three whose first element is the
    // end info. The battle window stays on top because no end window is opened for it.
    BattleScreenHooks::onLuaBattleEnd = [&](const Variant& v) { scriptGot = v; };
    BattleScreenStatics::IsLuaBattle = true;
    OpenScreen("battle", {Variant(true)});
    End(Variant(Bytes{1}), false);
    ASSERT_EQ(scriptGot.AsList().size(), 3u);
    EXPECT_TRUE(scriptGot.AsList()[0].AsShared<BattleEndInfo>());
    EXPECT_EQ(Current(), "ui_win_battle") << "the script decides what follows";

    const int32_t before = recycles;
    // Skipping overrides the script route: with the flag still true, the same bytes now lead home
    // and recycle the battle once.
    OpenScreen("battle", {Variant(true)});
    End(Variant(Bytes{1}), true);
    EXPECT_EQ(Current(), "ui_win_home");
    EXPECT_EQ(recycles, before + 1);
    // Put back because the static flag would otherwise carry over into tests that run later.
    BattleScreenStatics::IsLuaBattle = false;
}

TEST_F(ResultRouteTest, PvpModesAreReadFromTheParameters)
{
    // The flag is a pointer to the member that the extras should set; null stands for a plain
    // arena battle, where no mode flag may be set. The toggle column says whether the
    // automatic-release button is visible.
    struct Case
    {
        const char* what;
        UIManager::Pars extras;
        bool pvpbattleZevUIManager::*flag;
        bool toggle;
    };
    const Variant s("s");
    // The first three extras are the opponent's id, name and head, so the fourth, parameter 5,
    // tells the modes apart by its type: an integer for cross-server, a bool for a series, a
    // request object for the others. An arena battle has nothing there and shows the toggle only
    // when the sixth extra is true.
    const Case cases[] = {
        {"cross-server", {s, s, s, Variant(1), Variant(0)}, &pvpbattleZevUIManager::isCrossPvp, false},
        {"legion war", {s, s, s, PvpBattleMsg<ZevStartLegionWarReq>()}, &pvpbattleZevUIManager::isLegionWar, false},
        {"melee", {s, s, s, PvpBattleMsg<ZevMeleeStartBattleReq>()}, &pvpbattleZevUIManager::isMeleePVP, true},
        {"bazhentu", {s, s, s, PvpBattleMsg<ZveBaZhenTuFightReq>()}, &pvpbattleZevUIManager::isBaZhenTu, true},
        {"country attack",
         {s, s, s, PvpBattleMsg<CountryWarAttackReq>()},
         &pvpbattleZevUIManager::isCountryWarFight,
         false},
        {"person event",
         {s, s, s, PvpBattleMsg<CountryWarStartPersonEventReq>()},
         &pvpbattleZevUIManager::isCountryWarStartEventFight,
         false},
        {"series", {s, s, s, Variant(true), Variant(VariantList{})}, &pvpbattleZevUIManager::isSeqBattle, false},
        {"arena with the toggle", {s, s, s, Variant(), Variant(), Variant(true)}, nullptr, true},
        {"arena", {s, s, s}, nullptr, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto& screen = Build<pvpbattleZevUIManager>();
        UIManager::Pars pars{Variant(VariantList{}), Variant::Shared(MakeRef<LevelInfo>())};
        for (const Variant& v : c.extras)
            pars.Add(v);
        bool done = false;
        screen.ZevDoInitShow(pars, [&] { done = true; });
        screen.ZevDoShowUI();
        // The initial show reports completion through its callback, so frames are run until it
        // arrives. The bound turns a callback that never comes into a failure instead of an
        // endless loop.
        ASSERT_TRUE(engine.RunUntil([&] { return done; }, testing::DefaultFrameBound));
        const bool flags[] = {screen.isCrossPvp, screen.isLegionWar,       screen.isMeleePVP,
                              screen.isBaZhenTu, screen.isCountryWarFight, screen.isCountryWarStartEventFight,
                              screen.isSeqBattle};
        // Counting the set flags catches a mode that switches on a second one as well; checking
        // the expected member alone would miss that.
        int set = 0;
        for (bool f : flags)
            set += f ? 1 : 0;
        EXPECT_EQ(set, c.flag ? 1 : 0);
        // The guard is needed: applying a null member pointer is undefined behaviour.
        if (c.flag)
        {
            EXPECT_TRUE(screen.*c.flag);
        }
        EXPECT_EQ(screen.autoReleaseBtn->activeSelf(), c.toggle);
    }
}

TEST_F(ResultRouteTest, TeamBloodCountsGeneralsOnlyAndNamesShowLiterally)
{
    auto& screen = Build<pvpbattleZevUIManager>();
    // The name looks like a colour tag on purpose. With markup off on the label it must appear
    // letter for letter, so a player's name can't style the text.
    UIManager::Pars pars{Variant(VariantList{}), Variant::Shared(MakeRef<LevelInfo>()), Variant("id"),
                         Variant("[ff0000]rival"), Variant("")};
    screen.ZevDoInitShow(pars, {});
    EXPECT_EQ(screen.enemyName->text(), "[ff0000]rival");
    EXPECT_FALSE(screen.enemyName->markup());
    EXPECT_FALSE(screen.myName->markup());
    // The general has 1000 life and the common soldier 5000, so a total of 1000 shows that the
    // soldier was left out. Black units count for the enemy side here.
    Soldier& general = MakeUnit(CampType::Black, 1000, {}, 1, "lvbu");
    Soldier& soldier = MakeUnit(CampType::Black, 5000, {}, 0, "bandit");
    for (Soldier* unit : {&general, &soldier})
        bus->Broadcast(MsgDef::Notify_SoldierCreate, Variant(Handle<Soldier>(*unit)));
    EXPECT_EQ(screen.enemyTotalLife, 1000);
    // Both lives drop before the message goes out. The bar must read 250 / 1000 = 0.25; counting
    // the soldier too would give 251 / 6000, about 0.04. The player's own bar stays full.
    general.SetLife(250);
    soldier.SetLife(1);
    bus->Broadcast(MsgDef::Notify_DecreaseBlood,
                   Variant(VariantList{Variant(Handle<Soldier>(general)), Variant(0), Variant(750)}));
    EXPECT_FLOAT_EQ(screen.enemyBlood->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(screen.myBlood->fillAmount(), 1);
}

TEST_F(ResultRouteTest, SeriesEndsAfterTwoWinsOrTwoLossesOrASkip)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<bool, bool>> battles; ///< won, skipped
        int32_t wins;
        int32_t losses;
    };
    // Two wins or two losses end the series, so W,L,W needs the third battle. A skip ends it after
    // one battle and counts as the full defeat, 0 to 2.
    const Case cases[] = {
        {"W,W", {{true, false}, {true, false}}, 2, 0},
        {"W,L,W", {{true, false}, {false, false}, {true, false}}, 2, 1},
        {"skipped loss", {{false, true}}, 0, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        VariantList levels;
        for (int i = 0; i < 3; ++i)
            levels.push_back(Variant::Shared(MakeRef<LevelInfo>()));
        const Variant s("s");
        OpenScreen("pvpbattle", {Variant("opp"), s, s, Variant(true), Variant(levels)});
        const int32_t nextBattles = [&]
        {
            int32_t n = 0;
            // End settles before returning, so the next battle's screen is up when the following
            // result is broadcast.
            for (size_t i = 0; i < c.battles.size(); ++i)
            {
                const int32_t before = recycles;
                // The pair holds won, then skipped, while End takes skipped first, hence the
                // swapped members.
                End(Variant::Shared(MakeRef<ZevStartPVPReq>()), c.battles[i].second, c.battles[i].first);
                // The last recycle value survives from earlier battles, so it counts only when the
                // counter has moved since this result. W,L,W gives two such steps for three
                // battles; the last one leads to the end window.
                if (recycles > before && lastRecycle.AsBool())
                    ++n; // the next battle keeps the assets
            }
            return n;
        }();
        EXPECT_EQ(nextBattles, static_cast<int32_t>(c.battles.size()) - 1);
        EXPECT_EQ(Current(), "ui_win_pvpbattleend");
        const UIManager::Pars pars = RecordedPars();
        ASSERT_EQ(pars.Count(), 4u);
        EXPECT_EQ(pars[0].AsString(), "opp");
        EXPECT_EQ(pars[1].AsInt(), c.wins);
        EXPECT_EQ(pars[2].AsInt(), c.losses);
        EXPECT_EQ(pars[3].AsList().size(), c.battles.size()) << "one damage record per battle of the series";
    }
}

TEST_F(ResultRouteTest, SkippedLegionCountryAndEscortBattlesSendNothingAndGoBack)
{
    const Variant s("s");
    struct Case
    {
        const char* what;
        UIManager::Pars extras;
        Variant request;
        int back;
    };
    // Legion war and country attack are recognised by the screen's extras, so their end info
    // carries a neutral LevelInfo. The escort is the reverse: plain extras, and the mode comes
    // from the end info's request.
    const Case cases[] = {
        {"legion war", {s, s, s, PvpBattleMsg<ZevStartLegionWarReq>()}, PvpBattleMsg<LevelInfo>(), 3},
        {"country attack", {s, s, s, PvpBattleMsg<CountryWarAttackReq>()}, PvpBattleMsg<LevelInfo>(), 2},
        {"escort", {s, s, s}, PvpBattleMsg<ZevHuBaoBattleReq>(), 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), {});
        Settle();
        Open("a", {});
        // Two windows below the battle leave room for going back three: from home, a, b, pvpbattle
        // that ends on home, and going back two ends on a.
        Open("b", {});
        UIManager::Pars pars{Variant(VariantList{}), Variant::Shared(MakeRef<LevelInfo>())};
        for (const Variant& v : c.extras)
            pars.Add(v);
        Open("pvpbattle", pars);
        const size_t depth = controller->Windows.size();
        End(c.request, true);
        EXPECT_EQ(controller->Windows.size(), depth - static_cast<size_t>(c.back));
        EXPECT_EQ(facade->waitingRequests(), 0);
        EXPECT_FALSE(facade->isRequiring()) << "a skipped battle sends no result";
    }
}
} // namespace zev::testing

namespace zev::testing
{
namespace
{
// Keeps the facade's requests in a scripted server until the test answers them, so both the sent
// content and the reaction to a reply or an error can be checked.
class PvpResultRequestTest : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        auto scripted = std::make_unique<ScriptedServer>();
        // The facade takes ownership of the transport, so the raw pointer is taken before the move
        // and stays usable only while the facade holds that transport.
        server = scripted.get();
        facade->SetTransport(std::move(scripted));
        InstallFacadeHooks(); // the composition's binder: the facade's warnings as the program answers them
    }
    /// home → a → b → the PVP screen with the extras.
    void OpenPvp(UIManager::Pars extras)
    {
        controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), {});
        Settle();
        Open("a", {});
        Open("b", {});
        UIManager::Pars pars{Variant(VariantList{}), Variant::Shared(MakeRef<LevelInfo>())};
        for (const Variant& v : extras)
            pars.Add(v);
        Open("pvpbattle", pars);
    }
    std::shared_ptr<BattleEndInfo> Result(bool won)
    {
        auto end = std::make_shared<BattleEndInfo>();
        end->isWin = won;
        end->info = PvpBattleMsg<LevelInfo>();
        // The loss of 2^32 + 5 doesn't fit in 32 bits; the request is expected to carry 5. The
        // second general leaves alive unset and is expected to be reported as dead.
        end->playerInfo.push_back(
            {.name = "guanyu", .bloodLoss = (1LL << 32) + 5, .killCnt = 2, .alive = true, .lq = 3.7f});
        end->playerInfo.push_back({.name = "zhangfei", .killCnt = 1});
        EnemyInfoOnBattleEnd enemy;
        enemy.name = "lvbu";
        enemy.isWujiang = true;
        enemy.alive = true;
        enemy.bloodLoss = 9;
        end->enemyInfo.push_back(enemy);
        end->alivePlayerCnt = 1;
        return end;
    }
    // Runs a few frames rather than settling, because the result request is meant to be still open
    // when the test inspects it.
    void End(const std::shared_ptr<BattleEndInfo>& end)
    {
        bus->Broadcast(MsgDef::Notify_BattleEnd, Variant::Shared(end));
        engine.RunFrames(3);
    }
    // Gives null when no request is open under the url. The cast is unchecked, so T must be the
    // message type that belongs to that url.
    template <class T> Ref<T> Sent(const std::string& url) const
    {
        auto s = server->Open(url);
        return s ? std::const_pointer_cast<T>(std::static_pointer_cast<const T>(s->message)) : nullptr;
    }
    ScriptedServer* server = nullptr;
};
} // namespace

TEST_F(PvpResultRequestTest, LegionWarResultOpensItsWindowOrGoesBackToTheLegionWarWindows)
{
    std::vector<std::string> refreshed;
    BattleScreenHooks::refreshLegionWar = [&](UIManager& w) { refreshed.push_back("war:" + w.gameObject().name); };
    BattleScreenHooks::reloadLegionWarSelect = [&](UIManager& w)
    { refreshed.push_back("select:" + w.gameObject().name); };
    const Variant s("s");
    struct Case
    {
        int32_t status;
        const char* window;
        const char* refresh;
    };
    // Status 0 opens the end window. Status 4 goes back three windows to home and refreshes the
    // war view; status 2 goes back two to a and reloads the selection. The hook gets the manager
    // of the window reached, which the recorded name proves.
    for (const Case c : {Case{0, "ui_win_legionwarbattleend", ""}, Case{4, "ui_win_home", "war:ui_win_home"},
                         Case{2, "ui_win_a", "select:ui_win_a"}})
    {
        SCOPED_TRACE(c.status);
        refreshed.clear();
        const auto start = MakeRef<ZevStartLegionWarReq>();
        OpenPvp({s, s, s, Variant::Shared(start)});
        End(Result(true));
        const auto req = Sent<ZevLegionWarBattleEndReq>("LegionWarBattleEnd");
        ASSERT_TRUE(req);
        // Compares the pointers: the result must carry the very start request the screen was
        // opened with, not an equal copy.
        EXPECT_EQ(req->startReq, start);
        EXPECT_TRUE(req->isWin);
        ASSERT_EQ(req->wuJiangs.Count(), 2u);
        EXPECT_EQ(req->wuJiangs[0]->bloodLoss, 5) << "the low 32 bits";
        EXPECT_FLOAT_EQ(req->wuJiangs[0]->anger, 3.7f);
        EXPECT_TRUE(req->wuJiangs[1]->isDead);
        ASSERT_EQ(req->enemies.Count(), 1u);
        auto reply = MakeRef<ZevLegionWarBattleEndResp>();
        reply->status = c.status;
        server->Reply("LegionWarBattleEnd", reply);
        Settle();
        EXPECT_EQ(Current(), c.window);
        if (c.status == 0)
        {
            ASSERT_EQ(RecordedPars().Count(), 2u);
            EXPECT_EQ(RecordedPars()[1].AsShared<ZevLegionWarBattleEndResp>(), reply);
        }
        else
            EXPECT_EQ(refreshed, (std::vector<std::string>{c.refresh}));
    }
}

TEST_F(PvpResultRequestTest, CrossServerMatchEndsOnTheLastFormationOrGoesOnWithTheNextLevel)
{
    const Variant s("s");
    // The last two extras are the own and the opponent's formation, here 0 and 2. Winning against
    // formation 2 ends the match, so the request for the whole match is expected, not the one for
    // a single battle.
    OpenPvp({s, s, s, Variant(0), Variant(2)});
    End(Result(true));
    const auto all = Sent<ZevCrossPvpAllBattleEndReq>("CrossPvpAllBattleEnd");
    ASSERT_TRUE(all) << "the opponent's last formation lost: the match is over";
    EXPECT_TRUE(all->isWin);
    auto score = MakeRef<ZevCrossPvpBattleEndResp>();
    score->scoreChange = 7;
    server->Reply("CrossPvpAllBattleEnd", score);
    Settle();
    EXPECT_EQ(Current(), "ui_win_pvpbattleend");
    ASSERT_EQ(RecordedPars().Count(), 3u);
    EXPECT_EQ(RecordedPars()[2].AsInt(), 7);

    // Losing with own formation 1 doesn't end the match: the single-battle request goes out, and
    // its reply brings the next level and both formation numbers.
    OpenPvp({s, s, s, Variant(1), Variant(0)});
    End(Result(false));
    const auto next = Sent<ZevCrossPvpBattleEndReq>("CrossPvpBattleEnd");
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->isWin);
    EXPECT_EQ(next->myWuJs.Count(), 0u);
    ASSERT_EQ(next->oppWuJs.Count(), 1u) << "a loss reports the opponent's survivors";
    EXPECT_EQ(next->oppWuJs[0]->wuJ.str(), "lvbu");
    EXPECT_EQ(next->oppWuJs[0]->bloodloss, 9);
    auto reply = MakeRef<ZevBattleResp>();
    reply->myFormationId = 2;
    reply->oppFormationId = 1;
    reply->levelInfo = MakeRef<LevelInfo>();
    const int32_t before = recycles;
    server->Reply("CrossPvpBattleEnd", reply);
    Settle();
    // Looked up after the reply, so the numbers 2 and 1 are read from the screen now open for the
    // next battle.
    auto* screen = Window<pvpbattleZevUIManager>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->myFormationId, 2);
    EXPECT_EQ(screen->oppFormationId, 1);
    EXPECT_EQ(recycles, before + 1);
    EXPECT_TRUE(lastRecycle.AsBool()) << "the next battle keeps the assets";
}

TEST_F(PvpResultRequestTest, ACountryWarEndCountsTheDeadFromTheWarTeamAndNeverBelowNone)
{
    struct Case
    {
        const char* name;
        bool installed; // the program's battle install, or nothing
        int32_t alive;
        int32_t dead;
    };
    // The dead are the team size minus the survivors, held at zero: 5 - 1 = 4, while 5 - 7 = -2
    // becomes 0. Without a hook the size is unknown, and the result is 0 with a warning in the
    // log.
    const Case cases[] = {
        {"the war team of five, one left", true, 1, 4},
        {"more survivors than the team", true, 7, 0},
        {"no team size known", false, 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Cleared in each round, since the hook is global and the one installed for an earlier
        // case would hide the case without it.
        BattleScreenHooks::countryWarTotalWuJiangCount = nullptr;
        if (c.installed)
            InstallBattleHooks();
        const Variant s("s");
        OpenPvp({s, s, s, PvpBattleMsg<CountryWarAttackReq>()});
        auto result = Result(true);
        result->alivePlayerCnt = c.alive;
        // Must exist before the result is broadcast, as the warning about the empty hook is logged
        // while the request is being built.
        LogCapture log;
        End(result);
        const auto req = Sent<CountryWarBattleEndReq>("CountryWarBattleEnd");
        ASSERT_TRUE(req);
        EXPECT_EQ(req->deadWuJiangCount, c.dead);
        EXPECT_EQ(log.Contains(LogType::Warning, "empty hook BattleScreenHooks.countryWarTotalWuJiangCount"),
                  !c.installed);
        // Answers the open request so that the next round doesn't begin with one still waiting.
        server->Fail("CountryWarBattleEnd", "911");
        Settle();
    }
}

TEST_F(PvpResultRequestTest, AFailedResultRequestLeavesTheBattleAsASkipDoes)
{
    const Variant s("s");
    OpenPvp({s, s, s, PvpBattleMsg<CountryWarAttackReq>()});
    BattleScreenHooks::countryWarTotalWuJiangCount = [] { return 5; };
    End(Result(true));
    const auto req = Sent<CountryWarBattleEndReq>("CountryWarBattleEnd");
    ASSERT_TRUE(req);
    EXPECT_EQ(req->deadWuJiangCount, 4);
    EXPECT_EQ(req->enemyDeadWuJiangCount, 3);
    const int32_t before = recycles;
    server->Fail("CountryWarBattleEnd", "911");
    Settle();
    // The stack was home, a, b, pvpbattle, so the failure drops the battle and b, the same two
    // steps as a skipped country attack.
    EXPECT_EQ(Current(), "ui_win_a") << "two windows back";
    EXPECT_EQ(recycles, before + 1);
}
TEST_F(PvpResultRequestTest, BothNationWarEndsPutTheirRewardStackIntoTheInventoryBeforeTheEndWindow)
{
    struct Case
    {
        const char* url;
        Variant extra;
        int32_t count;
    };
    const Case cases[] = {
        {"CountryWarBattleEnd", PvpBattleMsg<CountryWarAttackReq>(), 2},
        {"CountryWarPersonEventEnd", PvpBattleMsg<CountryWarStartPersonEventReq>(), 5},
    };
    BattleScreenHooks::countryWarTotalWuJiangCount = [] { return 5; };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        const Variant s("s");
        OpenPvp({s, s, s, c.extra});
        End(Result(true));
        auto reply = MakeRef<CountryWarBattleEndResp>();
        reply->packageItemInfo = MakeRef<ZevPackageItemInfo>();
        reply->packageItemInfo->itemId = Text("box_countrywar_fight");
        reply->packageItemInfo->count = c.count;
        server->Reply(c.url, reply);
        // Read right after the reply and before Settle, so the stack must already be there when
        // the end window comes up. Both rounds use the same item, and the second expects 5, not 2
        // + 5 = 7: the reply's count replaces the held one.
        const auto held = facade->State().wuJCache->ZevFindPackageItem(Text("box_countrywar_fight"));
        ASSERT_TRUE(held);
        EXPECT_EQ(held->count, c.count);
        Settle();
    }
}
} // namespace zev::testing
