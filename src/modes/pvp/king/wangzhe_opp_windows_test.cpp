// The king opponent, versus and revenge windows from the packed templates against a scripted server: what
// "SelectWangZheOpp" and "WangZheBattle" carry, the third opponent picked (the last one with fewer), the way
// back before the launcher, and the revenge button by cooldown and challenges left.

#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/pvp/king/king_testing.h"
#include "modes/pvp/king/wangzhe_opp_battle.h"
#include "modes/pvp/king/wangzhe_zev_ui_manager.h"
#include "modes/pvp/king/wangzhehostility_zev_ui_manager.h"
#include "modes/pvp/king/wangzheopp_zev_ui_manager.h"
#include "modes/pvp/king/wangzhevs_zev_ui_manager.h"
#include "modes/pvp/king/zev_wang_zhe_base_window.h"
#include "modes/pvp/king/zev_wang_zhe_one_opp_script.h"
#include "protocol/messages/battle.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// The helpers build on each other: the window OpenKing returns supplies the info that
// OpenOpponents passes on, and OpenOpponents answers the search through AnswerOpponents, so tests
// start from settled windows.
class KingOppTest : public KingTest
{
protected:
    wangzheZevUIManager* OpenKing()
    {
        SetKing(5, 2, 0, 0);
        controller->ShowWindow(Current(), Text("ui_win_wangzhe"), {}, false, nullptr);
        Settle();
        // The window asks for its rank while opening. The reply is sent only if that request is
        // waiting, and it is an empty one because these tests do not look at the rank.
        if (server->Open("LoadWangZheRank"))
            server->Reply<ZevWangZheRank>("LoadWangZheRank", MakeRef<ZevWangZheRank>());
        Settle();
        return Window<wangzheZevUIManager>("ui_win_wangzhe");
    }

    // Opens the window directly with the two parameters OnOppBtnZevClick would pass, in the same
    // order: the king info, then the changed flag. This skips the button's own checks for
    // challenges, cooldown and full teams.
    wangzheoppZevUIManager* OpenOpponents(wangzheZevUIManager& king, bool changed, int32_t count)
    {
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(king.info));
        pars.Add(Variant(changed));
        controller->ShowWindow(Current(), Text("ui_win_wangzheopp"), pars, false, nullptr);
        // The reply needs an open request, so frames run until the search has gone out. EXPECT is
        // used because a gtest ASSERT can only stand in a function returning void.
        EXPECT_TRUE(engine.RunUntil([this] { return server->Open("SelectWangZheOpp") != nullptr; }, DefaultFrameBound));
        AnswerOpponents(count);
        Settle();
        return Window<wangzheoppZevUIManager>("ui_win_wangzheopp");
    }

    void AnswerOpponents(int32_t count)
    {
        auto reply = MakeRef<ZevSelectWangZheOppResp>();
        // Ids and ranks rise together: a count of 3 gives o0 with rank 30, o1 with 31 and o2 with
        // 32.
        for (int32_t i = 0; i < count; ++i)
            reply->opps.Add(Opponent("o" + std::to_string(i), 30 + i));
        server->Reply<ZevSelectWangZheOppResp>("SelectWangZheOpp", reply);
    }

    // Yields an empty name when the button or its sprite is missing, so the comparison in the test
    // fails instead of dereferencing null.
    static std::string ButtonSprite(const wangzhehostilityZevUIManager& w)
    {
        const auto* sprite = w.tiaozhanBtn ? w.tiaozhanBtn->GetComponentInChildren<ui::Sprite>(true) : nullptr;
        return sprite ? sprite->spriteName : "";
    }
};
} // namespace

TEST_F(KingOppTest, TheFormationsGoWithTheFirstSearchOnlyWhenChanged)
{
    struct Case
    {
        bool changed;
        size_t sent;
    };
    // An unchanged board must send no formation with the first search, a changed one all three.
    for (const Case c : {Case{false, 0}, Case{true, 3}})
    {
        SCOPED_TRACE(c.changed ? "changed" : "unchanged");
        wangzheZevUIManager* king = OpenKing();
        ASSERT_TRUE(king);
        wangzheoppZevUIManager* opp = OpenOpponents(*king, c.changed, 3);
        ASSERT_TRUE(opp);
        // The first search was answered; ask again and read both.
        std::vector<std::shared_ptr<const ZevWangZheSelectOppReq>> asks;
        // The requests are read right after this click with no frame in between, so the second
        // search has to be sent within the call itself.
        opp->OnResearchZevClick(Variant());
        for (const auto& s : server->sent)
            if (s->url.str() == "SelectWangZheOpp")
                asks.push_back(std::static_pointer_cast<const ZevWangZheSelectOppReq>(s->message));
        // The last two searches belong to this pass: the one from opening the window and the one
        // just clicked. Counting from the end keeps requests left over from the earlier case out
        // of the comparison.
        ASSERT_GE(asks.size(), 2u);
        const auto& first = asks[asks.size() - 2];
        EXPECT_EQ(first->changeFormation, c.changed);
        EXPECT_EQ(first->formations ? first->formations.Count() : 0u, c.sent);
        // The second search must carry neither flag nor formations, even in the changed case,
        // since the first one has already delivered them.
        EXPECT_FALSE(asks.back()->changeFormation);
        EXPECT_EQ(asks.back()->formations ? asks.back()->formations.Count() : 0u, 0u);
        // The second search is answered too. Left open, it would satisfy the wait in OpenOpponents
        // at once in the next pass, before the new window had asked.
        AnswerOpponents(3);
        Settle();
        // One step back for the opponent window and one for the king window, so that the next case
        // opens both afresh.
        controller->ReturnBack(Current(), nullptr);
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

TEST_F(KingOppTest, TheThirdOpponentIsPickedOrTheLastOfFewer)
{
    // The picked index is the smaller of count and 3, less one: three opponents give index 2, two
    // give index 1.
    for (const auto& [count, picked] : {std::pair{3, 2}, std::pair{2, 1}})
    {
        SCOPED_TRACE(count);
        wangzheZevUIManager* king = OpenKing();
        ASSERT_TRUE(king);
        wangzheoppZevUIManager* w = OpenOpponents(*king, false, count);
        ASSERT_TRUE(w && w->opp);
        EXPECT_EQ(w->opp->playerId.str(), "o" + std::to_string(picked));
        for (int32_t i = 0; i < 3; ++i)
        {
            const ZevWangZheOneOppScript& card = *w->opps[static_cast<size_t>(i)];
            ASSERT_TRUE(card.checkedObj && card.armyObj) << i << " " << card.partsTaken;
            // With two opponents the third card must be hidden, while exactly one of the shown
            // cards carries the check mark.
            EXPECT_EQ(card.gameObject().activeSelf(), i < count) << i;
            EXPECT_EQ(card.checkedObj->activeSelf(), i == picked) << i;
        }
        // Rank 30 + picked: only the first of his formations shows; the legion line is hidden without a legion.
        EXPECT_NE(w->oppWindow->formations[0]->fight->text(), "???");
        EXPECT_EQ(w->oppWindow->formations[1]->fight->text(), "???");
        EXPECT_FALSE(w->opps[0]->armyObj->activeSelf());
        EXPECT_NE(w->oppName->text().find("nick_o" + std::to_string(picked)), std::string::npos);
        controller->ReturnBack(Current(), nullptr);
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

TEST_F(KingOppTest, TheChallengeSendsTheBoardsFlagAndHandsTheSeriesToTheLauncher)
{
    wangzheZevUIManager* king = OpenKing();
    ASSERT_TRUE(king);
    wangzheoppZevUIManager* w = OpenOpponents(*king, false, 3);
    ASSERT_TRUE(w);
    // The window was opened with the changed flag false, so the true flag expected in the battle
    // request can only come from these two clicks, which alter the board.
    w->myWindow->formations[0]->DoOnClick1();
    w->myWindow->formations[1]->DoOnClick1();
    w->OnFightBtnZevClick(Variant());
    const auto ask = Sent<ZevWangZheBattleReq>("WangZheBattle");
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->oppId.str(), "o2");
    EXPECT_TRUE(ask->changeFormation);
    EXPECT_EQ(ask->formations ? ask->formations.Count() : 0u, 3u);
    auto reply = MakeRef<ZevWangZheBattleResp>();
    reply->levelInfos = List<Ref<LevelInfo>>::New();
    for (int32_t i = 0; i < 3; ++i)
        reply->levelInfos.Add(MakeRef<LevelInfo>());
    // Emptied just before the reply, so the launcher window found below must have been requested
    // because of the battle answer.
    requested.clear();
    server->Reply<ZevWangZheBattleResp>("WangZheBattle", reply);
    Settle();
    // Back to the main window, which the launcher then replaces.
    EXPECT_FALSE(Window<wangzheoppZevUIManager>("ui_win_wangzheopp"));
    EXPECT_TRUE(Requested("ui_win_BattleTemp"));
}

TEST_F(KingOppTest, TheRevengeButtonFollowsCooldownAndChallenges)
{
    wangzheZevUIManager* king = OpenKing();
    ASSERT_TRUE(king);
    struct Case
    {
        int32_t leave;
        int64_t cooldown;
        const char* label;
        bool enabled;
    };
    // Running out of challenges disables the button but keeps its label, while a cooldown replaces
    // the label with the time: 90000 ms are 90 seconds, shown as 01:30.
    const Case cases[] = {
        {2, 0, "Strike back", true}, {0, 0, "Strike back", false}, {2, 90000, "back in 01:30", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The challenges left are set twice because the king window holds its own copy of the
        // counters. The cooldown is set on the facade alone, where it is read from.
        King().info->leaveCount = c.leave;
        King().info->nextFightTime = c.cooldown;
        king->info->info->leaveCount = c.leave;
        // The revenge window takes the opponent's detail first and the king info second, the order
        // in which ZevShowRecord passes them.
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(wangzhe::DetailOf(*Opponent("a1", 1))));
        pars.Add(Variant::Shared(king->info));
        auto* w = Open<wangzhehostilityZevUIManager>("ui_win_wangzhehostility", pars);
        ASSERT_TRUE(w && w->ButtonLabel());
        EXPECT_EQ(w->ButtonLabel()->text(), c.label);
        EXPECT_EQ(ButtonSprite(*w), c.enabled ? "ui_com_anniu1" : "ui_com_anniu2");
        // Rank 1 hides all three.
        for (const auto& row : w->baseWindow->formations)
            EXPECT_EQ(row->fight->text(), "???");
        if (c.cooldown > 0)
        {
            // Ticking 90 seconds uses up the whole 90000 ms. The frames after it let the open
            // window notice the end by itself, without being reopened.
            facade->ClockTick(90);
            StepFrames(40);
            EXPECT_EQ(w->ButtonLabel()->text(), "Strike back");
            EXPECT_EQ(ButtonSprite(*w), "ui_com_anniu1");
        }
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

TEST_F(KingOppTest, ARevengeGoesThroughTheVersusWindowAndBackThreeWindows)
{
    wangzheZevUIManager* king = OpenKing();
    ASSERT_TRUE(king);
    // The fight records' stand-in under the revenge window.
    controller->ShowWindow(Current(), Text("ui_win_a"), {}, false, nullptr);
    Settle();
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(wangzhe::DetailOf(*Opponent("a1", 60))));
    pars.Add(Variant::Shared(king->info));
    auto* revenge = Open<wangzhehostilityZevUIManager>("ui_win_wangzhehostility", pars);
    ASSERT_TRUE(revenge);
    revenge->OnTiaoZhanZevClick(Variant());
    Settle();
    auto* vs = Window<wangzhevsZevUIManager>("ui_win_wangzhevs");
    ASSERT_TRUE(vs && vs->opp);
    EXPECT_EQ(vs->backLevel, 3);
    EXPECT_NE(vs->info, king->info); // a copy of its own
    // Rank 60 hides only the third formation, between rank 30, which leaves one visible, and rank
    // 400, which hides none.
    EXPECT_EQ(vs->oppWindow->formations[2]->fight->text(), "???");
    EXPECT_EQ(vs->oppWindow->formations[1]->fight->text(), "70");
    vs->OnFightBtnZevClick(Variant());
    const auto ask = Sent<ZevWangZheBattleReq>("WangZheBattle");
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->oppId.str(), "a1");
    // Nothing on the board was touched, so the request must not claim a change.
    EXPECT_FALSE(ask->changeFormation);
    auto reply = MakeRef<ZevWangZheBattleResp>();
    reply->levelInfos = List<Ref<LevelInfo>>::New();
    reply->levelInfos.Add(MakeRef<LevelInfo>());
    // Cleared so that only windows requested after the battle reply count.
    requested.clear();
    server->Reply<ZevWangZheBattleResp>("WangZheBattle", reply);
    Settle();
    EXPECT_EQ(controller->currentWindow.str(), "ui_win_wangzhe");
    EXPECT_TRUE(Requested("ui_win_BattleTemp"));

    // No challenge left: refused with the toast, nothing opened.
    king->info->info->leaveCount = 0;
    pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(wangzhe::DetailOf(*Opponent("a1", 60))));
    pars.Add(Variant::Shared(king->info));
    revenge = Open<wangzhehostilityZevUIManager>("ui_win_wangzhehostility", pars);
    ASSERT_TRUE(revenge);
    // Drops earlier toasts, because the list is compared as a whole and must hold just the one
    // from this click.
    toasts.clear();
    revenge->OnTiaoZhanZevClick(Variant());
    Settle();
    EXPECT_EQ(toasts, (std::vector<std::string>{"wangzheleavecountnotenough"}));
    EXPECT_FALSE(Window<wangzhevsZevUIManager>("ui_win_wangzhevs"));
}

TEST_F(KingOppTest, BothSidesShowTheirStrategistsAndBossesAndTheOpponentsRankHidesHis)
{
    LoadStrategists("boss_tiger");
    // These are the steps of OpenKing with the skills given between SetKing and the opening, at
    // which the window takes its copy of the king state.
    SetKing(5, 2, 0, 0);
    GiveSkills("1", {"101", "102"});
    GiveSkills("3", {"103"});
    controller->ShowWindow(Current(), Text("ui_win_wangzhe"), {}, false, nullptr);
    Settle();
    if (server->Open("LoadWangZheRank"))
        server->Reply<ZevWangZheRank>("LoadWangZheRank", MakeRef<ZevWangZheRank>());
    Settle();
    wangzheZevUIManager* king = Window<wangzheZevUIManager>("ui_win_wangzhe");
    ASSERT_TRUE(king);
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(king->info));
    pars.Add(Variant(false));
    controller->ShowWindow(Current(), Text("ui_win_wangzheopp"), pars, false, nullptr);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("SelectWangZheOpp") != nullptr; }, DefaultFrameBound));
    // Ranks 30 (two hidden), 400 (none); the last card is picked.
    auto reply = MakeRef<ZevSelectWangZheOppResp>();
    for (const int32_t rank : {30, 400})
    {
        auto opp = Opponent("r" + std::to_string(rank), rank);
        for (const Ref<ZevFormation>& f : opp->formations)
        {
            // Every formation of both opponents gets one strategist, but only formation "1" of the
            // rank 400 opponent gets a boss; the others have an empty boss id.
            f->wiseSkillDatas.Add(Strategist("201"));
            f->bossID = Text(f->name.str() == "1" && rank == 400 ? "boss_wolf" : "");
        }
        reply->opps.Add(opp);
    }
    server->Reply<ZevSelectWangZheOppResp>("SelectWangZheOpp", reply);
    Settle();
    wangzheoppZevUIManager* window = Window<wangzheoppZevUIManager>("ui_win_wangzheopp");
    ASSERT_TRUE(window);
    ASSERT_EQ(window->_myWiseSkillParents.size(), 3u);
    ASSERT_EQ(window->_enemySkillParents.size(), 3u);
    // The own row mirrors the skills given above: two for formation "1", none for "2" and one for
    // "3".
    EXPECT_EQ(ShownSkills(window->_myWiseSkillParents), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(ShownSkills(window->_enemySkillParents), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(ShownBosses(window->bossItems), (std::vector<bool>{true, true, true}));
    // Only one of his formations has a boss, yet all three items show, so a single boss fills the
    // whole row.
    EXPECT_EQ(ShownBosses(window->enemyBossItems), (std::vector<bool>{true, true, true}));

    // The first opponent (rank 30) shows one team's skills and has no beast.
    window->OnSelectZevClick(0, reply->opps[0]);
    // Choosing another opponent must leave the player's own side as it was; only the opponent's
    // row drops from one skill per team to the first team's alone.
    EXPECT_EQ(ShownSkills(window->_myWiseSkillParents), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(ShownSkills(window->_enemySkillParents), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(ShownBosses(window->bossItems), (std::vector<bool>{true, true, true}));
    // No boss shows here because the rank 30 opponent was given empty boss ids, not because his
    // rank hides them.
    EXPECT_EQ(ShownBosses(window->enemyBossItems), (std::vector<bool>{false, false, false}));
}
} // namespace zev::testing
