// The conquest battle end from its shipped template against a scripted server: the report built from the battle
// record, the win's gains, generals row, showcase and star, the kill sequence on the virtual clock, the lose
// panel of an unanswered report, and the confirm back to the barrier window, which reloads.

#include "battle/combat/battle_end_info.h"
#include "battle/view/end/zev_battle_end_pve_wu_jiang_list.h"
#include "battle/view/end/zev_battleend_lose_window.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "nationwar/conquest/conquer_barrier_zev_ui_manager.h"
#include "nationwar/conquest/conquer_battleend_zev_ui_manager.h"
#include "nationwar/conquest/conquest_results_testing.h"
#include "protocol/messages/wujiang.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/sound_hooks.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using ConquerEnd = ConquerBattleendZevUIManager;

// Each test opens the end window over a scripted server, answers or fails its report by hand and
// then inspects the window. The fixture seeds two owned generals and records when the kill sound
// plays.
class ConquerBattleEndTest : public ConquestResultsTest
{
protected:
    void SetUp() override
    {
        // The base setup comes first, because the lines below already use the facade.
        ConquestResultsTest::SetUp();
        SoundHooks::playUISound = [this](const Text& sound)
        {
            // Keeps the time of this one sound and ignores the others, so the kill sequence test
            // can count it and compare its moment with the effect's.
            if (sound == "sound_zhan")
                zhanAt.push_back(Time::realTime());
        };
        // These two count as owned from the start; a general dropped later is new only if its name
        // is not among the owned ones.
        for (const char* name : {"wujiang_guanyu", "wujiang_zhangfei"})
        {
            auto general = MakeRef<WuJiangBase>();
            general->name = Text(name);
            general->isWuJiang = true;
            facade->State().wuJCache->ZevUpdateWuJiangInfo(general);
        }
        // The star is static and outlives a test, so a value left by an earlier one could satisfy
        // a wait or a comparison too soon.
        BattleScreenStatics::star = 0;
    }

    /// A won or lost battle of barrier 312 in city 31 of state 3: three generals with 2, 0 and 5 kills, two alive.
    static std::shared_ptr<BattleEndInfo> Record(bool isWin = true)
    {
        auto record = std::make_shared<BattleEndInfo>();
        record->isWin = isWin;
        record->alivePlayerCnt = 2;
        auto begin = MakeRef<ZevreqConquerBattleBegin>();
        begin->stateId = 3;
        begin->citySid = 31;
        begin->barrierSid = 312;
        // The begin request travels inside the record; the report's state, city and barrier ids
        // are expected to match it.
        record->info = Variant::Shared(begin);
        // The kills 2, 0, 5 are in neither rising nor falling order, so a report that sorted them,
        // or dropped the general without kills, would fail the comparison.
        const std::pair<const char*, int32_t> lines[] = {
            {"wujiang_guanyu", 2}, {"wujiang_a", 0}, {"wujiang_zhangfei", 5}};
        for (const auto& [name, kills] : lines)
        {
            PlayerInfoOnBattleEnd line;
            line.name = name;
            line.killCnt = kills;
            record->playerInfo.push_back(line);
        }
        return record;
    }

    // Returns the end window while its report is still unanswered, so the caller decides between
    // Reply and Fail. Null means that no such window was found.
    ConquerEnd* OpenEnd(const std::shared_ptr<BattleEndInfo>& record, int32_t duration = 83)
    {
        controller->ShowWindow(Current(), Text("ui_win_ConquerBattleend"),
                               BattleEndManager::EndPars(record, duration, List<Ref<ZevHurtRecord>>::New()), false,
                               nullptr);
        (void)engine.RunUntil([this] { return server->Open("reqZlzyBattleEnd") != nullptr; }, DefaultFrameBound);
        // Its show step waits for the answer: the window is not placed yet.
        const auto ends = engine.world().FindAllOfType<ConquerEnd>(true);
        // The last one found is taken, as a test may open several end windows in turn.
        return ends.empty() ? nullptr : ends.back();
    }

    // Builds a valid winning answer. General i has i kills, the first is wujiang_guanyu and each
    // later one wujiang_zhangfei, so three generals include a repeated name.
    static Ref<ZevRespConquerBattleEnd> Won(int32_t money, int32_t exp, int32_t generals,
                                            std::vector<Ref<BattleDropItem>> drops, int32_t star = 2)
    {
        auto reply = MakeRef<ZevRespConquerBattleEnd>();
        reply->validation = true;
        reply->battleEndResp = MakeRef<ZevBattleEndRespExt>();
        auto resp = MakeRef<ZevBattleEndResp>();
        resp->isWin = true;
        resp->moneyAdd = money;
        resp->playerExpAdd = exp;
        resp->star = star;
        for (int32_t i = 0; i < generals; ++i)
        {
            auto line = MakeRef<ZevBattleEndWuJiang>();
            line->name = Text(i == 0 ? "wujiang_guanyu" : "wujiang_zhangfei");
            line->killNum = i;
            resp->wuJiangs.Add(line);
        }
        for (auto& drop : drops)
            resp->items.Add(drop);
        reply->battleEndResp->resp = resp;
        return reply;
    }

    /// Lets the effects play at once, as when their templates are cached.
    static void Ready(const Handle<UI3DFX>& fx)
    {
        if (UI3DFX* f = fx.Get())
        {
            f->fxName = "fx_ready";
            f->isInitialized = true;
            f->bInCache = false;
        }
    }
    static bool Played(const Handle<UI3DFX>& fx) { return fx && fx->isPlayed; }
    static bool Shown(const Handle<GameObject>& object) { return object && object->activeSelf(); }
    // The placeholder makes a missing label distinguishable from one with empty text in a failed
    // comparison.
    static std::string TextOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }

    /// The barrier window (or another) with two windows over it and the end window on top; the report fails,
    /// the confirm is pressed. How many barrier reloads were asked.
    int ConfirmAfterFailure(bool barrierUnder)
    {
        // The ids match those in Record, so the window underneath and the finished battle belong
        // to the same city.
        auto city = MakeRef<ZevCity>();
        city->id = 31;
        city->stateSid = 3;
        UIManager::Pars pars = UIManager::Pars::New();
        // Same order as the barrier window reads them: barriers, city, no refresh action,
        // celebration not yet seen. The other windows are simply given the same list.
        pars.Add(Variant::Shared(MakeRef<ZevBarrierInfoResp>()));
        pars.Add(Variant::Shared(city));
        pars.Add(Variant());
        pars.Add(Variant(false));
        // The order sets the depth: with the end window on top, ui_win_b is one back, ui_win_a two
        // back and the window under test three back.
        for (const char* window : {barrierUnder ? "ui_win_ConquerBarrier" : "ui_win_c", "ui_win_a", "ui_win_b"})
        {
            controller->ShowWindow(Current(), Text(window), pars, false, nullptr);
            Settle();
        }
        // Counted before the end window opens, so earlier requests do not enter the result.
        const int before = server->Count("reqZlzyCityBarriers");
        ConquerEnd* end = OpenEnd(Record());
        EXPECT_NE(end, nullptr);
        // A negative result matches neither the 1 nor the 0 that the tests expect, so a window
        // that failed to open cannot pass as "no reload".
        if (!end)
            return -1;
        server->Fail("reqZlzyBattleEnd", "server error");
        Settle();
        EXPECT_TRUE(end->loseWindow && end->loseWindow->gameObject().activeSelf()) << "the lose panel";
        EXPECT_TRUE(Shown(end->sureBtn)) << "and the way back";
        end->OnSureZevClick(Variant(Handle<GameObject>(end->gameObject())));
        Settle();
        return server->Count("reqZlzyCityBarriers") - before;
    }

    // Real times at which the kill sound played, in order; cleared before each run of the kill
    // sequence.
    std::vector<float> zhanAt;
};

// Inspects the pending request without answering it, which also shows that the confirm button
// stays hidden until the server has replied.
TEST_F(ConquerBattleEndTest, TheReportCarriesTheBarrierTheKillsInOrderTheAliveCountAndTheDuration)
{
    ConquerEnd* end = OpenEnd(Record());
    ASSERT_NE(end, nullptr);
    const auto* req = Request<ZevReqConquerBattleEnd>("reqZlzyBattleEnd");
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->stateId, 3);
    EXPECT_EQ(req->citySid, 31);
    EXPECT_EQ(req->barrierSid, 312);
    EXPECT_TRUE(req->isWin);
    EXPECT_EQ(req->actionPlayerCount, 2);
    EXPECT_EQ(req->duration, 83);
    std::vector<std::pair<std::string, int32_t>> kills;
    for (const auto& kill : req->killWuJiangs)
        kills.emplace_back(kill->wuJiang.str(), kill->killCount);
    EXPECT_EQ(kills, (std::vector<std::pair<std::string, int32_t>>{
                         {"wujiang_guanyu", 2}, {"wujiang_a", 0}, {"wujiang_zhangfei", 5}}));
    EXPECT_FALSE(Shown(end->sureBtn)) << "nothing to confirm before the answer";
}

// The cases cover experience alone, gold alone and both: a gain of 0 hides its widgets, a positive
// one shows "+" and the amount. The row moves left by half a cell for each general after the
// first, so one sits at 0, two at -0.5 and three at -1 cell widths.
TEST_F(ConquerBattleEndTest, AWinShowsItsGainsCentresTheGeneralsRowAndKeepsTheStar)
{
    const struct
    {
        int32_t money, exp, generals;
        bool goldShown, expShown;
        float cells; // the row's x in cell widths
    } cases[] = {{0, 40, 1, false, true, 0}, {120, 0, 3, true, false, -1}, {5, 6, 2, true, true, -0.5f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.generals);
        ConquerEnd* end = OpenEnd(Record());
        ASSERT_NE(end, nullptr);
        server->Reply("reqZlzyBattleEnd", Won(c.money, c.exp, c.generals, {}, 3));
        Settle();
        EXPECT_EQ(BattleScreenStatics::star, 3);
        EXPECT_EQ(Shown(end->goldIcon), c.goldShown);
        EXPECT_EQ(end->goldAdd && end->goldAdd->gameObject().activeSelf(), c.goldShown);
        EXPECT_EQ(Shown(end->expIcon), c.expShown);
        if (c.expShown)
        {
            EXPECT_EQ(TextOf(end->expAdd), "+" + std::to_string(c.exp));
        }
        if (c.goldShown)
        {
            EXPECT_EQ(TextOf(end->goldAdd), "+" + std::to_string(c.money));
        }
        ASSERT_TRUE(end->wujiangList && end->wujiangList->grid);
        const ui::Grid& grid = *end->wujiangList->grid;
        EXPECT_FLOAT_EQ(grid.transform().localPosition().x, c.cells * grid.cellWidth);
        // The row is checked against the number of generals in the reply, which differs in each
        // case, so entries left from the previous case would show up.
        EXPECT_EQ(end->wujiangList->ZevItems().size(), static_cast<std::size_t>(c.generals));
        EXPECT_FALSE(end->showWuJiang) << "no general dropped: no showcase";
        EXPECT_FALSE(Requested("ui_win_showwujiang"));
        // The next case must start without this star and without this window, since the loop
        // reuses one controller.
        BattleScreenStatics::star = 0;
        controller->ReturnHome(Current(), nullptr);
        Settle();
    }
}

// The owned names are captured when the window opens, and newness is judged against that capture
// rather than against the current cache.
TEST_F(ConquerBattleEndTest, DroppedGeneralsGoToTheShowcaseNewOnlyOnceAndOnlyTheNewToTheDestinies)
{
    ConquerEnd* end = OpenEnd(Record());
    ASSERT_NE(end, nullptr);
    // By the time the reply is handled the cache already holds this general, yet it must still
    // count as new.
    facade->State().wuJCache->ZevUpdateWuJiangInfo(
        []
        {
            auto later = MakeRef<WuJiangBase>();
            later->name = Text("wujiang_machao");
            later->isWuJiang = true;
            return later;
        }()); // granted by the reply, after the window took the owned names
    server->Reply("reqZlzyBattleEnd", Won(10, 10, 1,
                                          {Drop("wujiang_guanyu"), Drop("wujiang_machao"), Drop("item_cailiao_1", 3),
                                           Drop("wujiang_machao")}));
    Settle();
    EXPECT_TRUE(end->showWuJiang);
    EXPECT_TRUE(Requested("ui_win_showwujiang"));
    std::vector<std::pair<std::string, bool>> shown;
    // Of the four drops the material is left out. wujiang_guanyu is owned and so not new; the
    // first wujiang_machao is new and the second no longer is, which gives three entries.
    for (const auto& e : ConquerEnd::ShowcaseOf(end->battleEndRespInfo->items, end->allWuJiangNames))
        shown.emplace_back(e.itemName.str(), e.isNew);
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, bool>>{
                         {"wujiang_guanyu", false}, {"wujiang_machao", true}, {"wujiang_machao", false}}));
    // This list names each new general once, so the two wujiang_machao drops become a single
    // entry.
    const List<Text> fresh = ConquerEnd::NewGenerals(end->battleEndRespInfo->items, end->allWuJiangNames);
    ASSERT_EQ(fresh.Count(), 1u);
    EXPECT_EQ(fresh[0].str(), "wujiang_machao");
    end->ZevResetShowWuJiang();
    EXPECT_FALSE(end->showWuJiang) << "the showcase's close action resets the flag";
}

// Plays the same win twice, once enabled and once disabled right after the reply is taken. The
// first run checks the pauses, the second that they collapse while the sequence still reaches its
// buttons and its sound.
TEST_F(ConquerBattleEndTest, TheKillSequenceRunsOnRealTimeAndADisabledWindowCutsItsPauses)
{
    for (const bool disable : {false, true})
    {
        SCOPED_TRACE(disable);
        zhanAt.clear();
        ConquerEnd* end = OpenEnd(Record());
        ASSERT_NE(end, nullptr);
        // Both effects are made ready before the reply, so their played flags can follow the
        // sequence and not the loading of a template.
        Ready(end->smokeFx);
        Ready(end->killFx);
        server->Reply("reqZlzyBattleEnd", Won(10, 10, 2, {}, 2));
        // The star changing to 2 is the visible sign that the reply has been taken, and serves as
        // zero for the times below.
        ASSERT_TRUE(engine.RunUntil([] { return BattleScreenStatics::star == 2; }, DefaultFrameBound));
        const float start = Time::realTime();
        if (disable)
            end->SetEnabled(false);
        // -1 means not played yet, so the polling below stores just the first frame in which each
        // effect is seen.
        float smokeAt = -1, killAt = -1;
        ASSERT_TRUE(engine.RunUntil(
            [&]
            {
                if (smokeAt < 0 && Played(end->smokeFx))
                    smokeAt = Time::realTime() - start;
                if (killAt < 0 && Played(end->killFx))
                    killAt = Time::realTime() - start;
                return Shown(end->sureBtn);
            },
            DefaultFrameBound));
        const float buttonsAt = Time::realTime() - start;
        EXPECT_TRUE(Shown(end->hurtInfoBtn));
        ASSERT_EQ(zhanAt.size(), 1u) << "the kill's sound";
        // The sound has to fall on the same frame as the kill effect, in both runs.
        EXPECT_FLOAT_EQ(zhanAt[0] - start, killAt);
        // A pause can end only on a frame, so the tolerance grows along the sequence: 2 frames are
        // about 0.07 s for the smoke, 3 are 0.1 s for the kill and 6 are 0.2 s for the buttons.
        const float frame = 1.0f / 30;
        if (!disable)
        {
            EXPECT_NEAR(smokeAt, 0.2f, 2 * frame);
            EXPECT_NEAR(killAt, 0.7f, 3 * frame);
            EXPECT_NEAR(buttonsAt, 2.0f, 6 * frame);
        }
        else
            EXPECT_LT(buttonsAt, 0.2f) << "every pause ends at once";
        BattleScreenStatics::star = 0;
        // Enabled again before leaving, so the window closes in its normal state.
        end->SetEnabled(true);
        controller->ReturnHome(Current(), nullptr);
        Settle();
    }
}

// Losing the answer must not strand the player: the confirm goes back past the two windows
// between, and the barrier window asks for its barriers exactly once.
TEST_F(ConquerBattleEndTest, AnUnansweredReportShowsTheLosePanelAndTheConfirmGoesBackToTheReloadedBarriers)
{
    EXPECT_EQ(ConfirmAfterFailure(true), 1);
    EXPECT_NE(Window<ConquerBarrierZevUIManager>("ui_win_ConquerBarrier"), nullptr);
}

// The same stack with ui_win_c in the barrier window's place: the confirm still works, but no
// barrier request may follow.
TEST_F(ConquerBattleEndTest, TheConfirmReloadsNothingWhenAnotherWindowStandsThreeBack)
{
    EXPECT_EQ(ConfirmAfterFailure(false), 0);
}
} // namespace
} // namespace zev::testing
