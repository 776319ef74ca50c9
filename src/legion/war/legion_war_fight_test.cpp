// The guild war's fights: target selection with its lanes, battle panel, lock countdown and attack answers; the
// battle end; the fight records and their detail; the ranking and the situation, opened from their packed
// templates.

#include "battle/level/level_behaviour.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "battle/view/screens/battle_temp_zev_ui_manager.h"
#include "boot/zev_battle_loading.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "gamedata/tables/localization.h"
#include "legion/legion_testing.h"
#include "legion/war/legion_war_battle_record_zev_ui_manager.h"
#include "legion/war/legion_war_install.h"
#include "legion/war/legion_war_situation_zev_ui_manager.h"
#include "legion/war/legionwar_rank_zev_ui_manager.h"
#include "legion/war/legionwar_record_detail_zev_ui_manager.h"
#include "legion/war/legionwarbattleend_zev_ui_manager.h"
#include "legion/war/legionwarselect_zev_ui_manager.h"
#include "legion/war/zev_legion_war_battle_wu_jiang_prop.h"
#include "legion/war/zev_legion_war_team_item.h"
#include "legion/war/zevlegion_war_rank_item.h"
#include "legion/war/zevlegionwar_battle_record_item.h"
#include "legion/war/zevlegionwar_situation_item.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/wise_skills.h"
#include "resources/atlas_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Select = legionwarselectZevUIManager;
using WarEnd = legionwarbattleendZevUIManager;
using Records = legionWarBattleRecordZevUIManager;
using Rank = LegionWarRankZevUIManager;
using Situation = legionWarSituationZevUIManager;

// The tests fill this by position, so the field order matters: {100, true, 0, 1200} is fight 100,
// dead, life 0 of 1200. Left at its defaults it is a living general at full life, 1000 of 1000.
struct General
{
    int32_t fight = 100;
    bool dead = false;
    int64_t life = 1000;
    int64_t total = 1000;
};

// The dead flag and the life are independent here: a general marked dead still carries 1000 of
// 1000 life unless the caller says otherwise. Level 12 is the same for every general, and the
// detail test reads it back.
Ref<ZevLegionWarTeamWuJiang> MakeGeneral(const char* name, const General& g)
{
    auto w = MakeRef<ZevLegionWarTeamWuJiang>();
    w->name = Text(name);
    w->fight = g.fight;
    w->isDead = g.dead;
    w->life = g.life;
    w->totalLife = g.total;
    w->level = 12;
    return w;
}

// The lock is in milliseconds, so 95'000 is 1 minute 35 seconds. The nickname and formation name
// are built from the player id, so "e" gives "nick_e" and "f_e", which the request and launcher
// checks rely on. With show set to false the line-up is hidden, and the windows put question marks
// in its place.
Ref<ZevLegionWarTeam> Team(int32_t pos, const char* player, std::vector<General> generals, int64_t lock = 0,
                           bool show = true)
{
    auto t = MakeRef<ZevLegionWarTeam>();
    t->pos = pos;
    t->playerId = Text(player);
    t->nickName = Text(std::string("nick_") + player);
    t->formationName = Text(std::string("f_") + player);
    t->headTexture = Text("head_caocao");
    t->leaveFightTime = lock;
    t->attackNickName = Text("Zhang");
    t->showWuJiang = show;
    for (const General& g : generals)
        t->wuJiangs.Add(MakeGeneral("guanyu", g));
    return t;
}

// One living general, so the team's fight total is simply the number passed in.
Ref<ZevLegionWarTeam> Living(int32_t pos, const char* player, int32_t fight = 100, int64_t lock = 0)
{
    return Team(pos, player, {{fight}}, lock);
}

// Nothing on the team itself says it is dead; the state comes only from its single general's dead
// flag. The fight value stays set, which lets a test check that a strong dead team still sorts
// behind weaker living ones.
Ref<ZevLegionWarTeam> Dead(int32_t pos, const char* player, int32_t fight = 100, int64_t lock = 0)
{
    return Team(pos, player, {{fight, true}}, lock);
}

// Each row reads lane, total attack, total defence, attack left, defence left. For example {1, 5,
// 6, 3, 4} means lane 1 with 3 of 5 attack teams and 4 of 6 defence teams left. A lane without a
// row has no entry at all, which is how the records test gets "0 of 0".
Ref<ZevLegionWarLegionDetail> Legion(std::vector<std::array<int32_t, 5>> lanes)
{
    auto d = MakeRef<ZevLegionWarLegionDetail>();
    d->zone = Text("s9");
    d->legionName = Text("Wu");
    for (const auto& l : lanes)
    {
        auto p = MakeRef<ZevLegionWarPosDetail>();
        p->pos = l[0];
        p->totalAttackCount = l[1];
        p->totalDefenseCount = l[2];
        p->leaveAttackCount = l[3];
        p->leaveDefenseCount = l[4];
        d->posDetails.Add(p);
    }
    return d;
}

class LegionWarFightTest : public LegionTest
{
protected:
    // The template names are added before the base set-up runs, so the mapping and the own list
    // are already complete when it starts. A new window or row prefab used by a test here needs
    // its name in this list as well.
    void SetUp() override
    {
        for (const char* name : {"ui_win_legionwarselect", "ui_item_legionwarteam", "ui_win_legionwarbattleend",
                                 "ui_win_legionWarBattleRecord", "ui_item_legionwarBattleRecord",
                                 "ui_win_LegionwarRecordDetail", "ui_win_LegionWarRank", "ui_item_legionWarRank",
                                 "ui_win_legionWarSituation", "ui_item_legionwarSituation"})
        {
            extraMapping += std::string(name) + ",Sources/Product/UI/Legion/" + name + ".prefab\r\n";
            extraOwn.push_back(name);
        }
        extraMapping += "ui_win_BattleTemp,Sources/Product/UI/Battle/ui_win_BattleTemp.prefab\r\n";
        extraOwn.push_back("ui_win_BattleTemp");
        LegionTest::SetUp();
        // Only three keys get a text, each with its own separator, so a label such as "3 of 5" or
        // "s9/Wu" shows which format was used and in which order the values went in. The toasts
        // have no text here, and the tests expect them as their bare keys. The source has to be
        // set before LoadLanguage.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string text = "legionwar_leavefighttime = {0} {1}\nlegionwar_leaveTeam = {0} of {1}\n"
                                         "legionwar_enemyLegionNameFormat = {0}/{1}\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        // Id 7 comes back in the legionId of the requests, and the ranking test expects it in the
        // own legion's key "s3#7".
        legion = MakeRef<ZevLegionInfo>();
        legion->id = 7;
        legion->name = Text("Peach Garden");
    }
    // The language source is set through a static call and would outlive this fixture, so it is
    // emptied before the base tears down.
    void TearDown() override
    {
        Localization::SetLanguageSource({});
        LegionTest::TearDown();
    }

    // The window takes its parameters by position: the legion, all teams, then the war state. The
    // state is kept in the fixture as the same shared object the window gets, so a test can look
    // there for what a reload changed. The enemy legion starts without any lane entries.
    Select* OpenSelect(const Ref<ZevLegionWarAllTeam>& all, const Ref<ZevLegionWarLegionDetail>& mine)
    {
        state = MakeRef<ZevInitLegionWarResp>();
        state->myLegionDetail = mine;
        state->enemyLegionDetail = Legion({});
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(legion));
        pars.Add(Variant::Shared(all));
        pars.Add(Variant::Shared(state));
        return Open<Select>("ui_win_legionwarselect", pars);
    }

    /// The selection with the one own team and the one enemy team, the enemy challenged; null when it did not open.
    Select* Challenge(const Ref<ZevLegionWarTeam>& own, const Ref<ZevLegionWarTeam>& enemy)
    {
        Select* w = OpenSelect(All({own}, {enemy}), Legion({}));
        if (w)
        {
            // The order matters: the click on the enemy picks the lane and preselects an own team
            // from it, and only then can the challenge send a request. The caller must therefore
            // pass a living own team in the enemy's lane and an enemy that isn't locked.
            w->ZevClickEnemyTeam(enemy);
            w->OnTiaoZhanZevClick(Variant());
        }
        return w;
    }

    // The teams keep the order they are passed in. The lane test depends on that, since the cells
    // show the first living teams in list order.
    static Ref<ZevLegionWarAllTeam> All(std::vector<Ref<ZevLegionWarTeam>> mine, std::vector<Ref<ZevLegionWarTeam>> enemies)
    {
        auto all = MakeRef<ZevLegionWarAllTeam>();
        for (auto& t : mine)
            all->myTeams.Add(t);
        for (auto& t : enemies)
            all->enemyTeams.Add(t);
        return all;
    }

    static std::string TextOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    // A missing object counts as inactive, and only the object's own switch is read, not that of
    // its parents.
    static bool Active(const Handle<GameObject>& o) { return o && o->activeSelf(); }
    /// Looks enabled (its normal sprite) and takes clicks.
    static std::pair<bool, bool> Button(const Handle<GameObject>& button)
    {
        const auto* sprite = button->GetComponentInChildren<ui::Sprite>(true);
        const auto* collider = button->GetComponentInChildren<ui::BoxCollider>();
        // The challenge button appears in three states in these tests: (true, true) when the
        // attack can start, (false, true) when it is greyed but explains itself on a click, and
        // (false, false) when the lane has no own team.
        return {sprite && sprite->spriteName == "ui_com_anniu1", collider && collider->enabled()};
    }
    std::string LaneTitle(const Handle<ZevLegionWarTeamItem>& cell) const { return TextOf(cell->title); }

    Ref<ZevLegionInfo> legion;
    // Null until OpenSelect runs, and replaced by each further call.
    Ref<ZevInitLegionWarResp> state;
};

TEST_F(LegionWarFightTest, LanesShowTheFirstThreeLivingTeamsAndTheAllDeadMarkerOnlyWithOwnAttackTeams)
{
    // In list order the upper lane holds a, the dead x, the hidden b, then c, d and e. With x
    // skipped, the three cells take a, b and c, while d and e find no room. A hidden line-up still
    // counts as a living team and keeps its cell.
    const std::vector<Ref<ZevLegionWarTeam>> upper = {Living(1, "a"), Dead(1, "x"), Team(1, "b", {{}}, 0, false),
                                                      Living(1, "c"), Living(1, "d"), Living(1, "e")};
    auto enemies = upper;
    enemies.push_back(Dead(2, "m"));
    enemies.push_back(Dead(3, "l"));
    // The middle and lower lanes each hold a single dead enemy team. They differ only in the own
    // legion's counts, which are all 1 for lane 2 and all 0 for lane 3, so the marker appears in
    // the middle lane alone.
    Select* w = OpenSelect(All({}, enemies), Legion({{1, 1, 1, 1, 1}, {2, 1, 1, 1, 1}, {3, 0, 0, 0, 0}}));
    ASSERT_NE(w, nullptr);
    const Ref<ZevLegionWarTeam> shown[] = {upper[0], upper[2], upper[3]};
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(w->upTeams[i]->gameObject().activeSelf());
        EXPECT_EQ(w->upTeams[i]->ZevValue(), shown[i]);
        EXPECT_FALSE(w->middleTeams[i]->gameObject().activeSelf());
        EXPECT_FALSE(w->downTeams[i]->gameObject().activeSelf());
    }
    EXPECT_EQ(LaneTitle(w->upTeams[0]), "nick_a");
    // A hidden line-up shows the question frame and title.
    EXPECT_EQ(LaneTitle(w->upTeams[1]), "???");
    EXPECT_EQ(w->upTeams[1]->frame->spriteName, "ui_com_wupinbai0");
    EXPECT_FALSE(Active(w->allDeadObjs[0]));
    EXPECT_TRUE(Active(w->allDeadObjs[1]));
    EXPECT_FALSE(Active(w->allDeadObjs[2])); // no own attack team in the lower lane
    // A lane cell hands its team to the panel.
    w->upTeams[0]->onDetailZevClick->OnClick();
    EXPECT_EQ(w->enemyTeam, upper[0]);
    EXPECT_TRUE(Active(w->battleWindow));
}

TEST_F(LegionWarFightTest, OwnTeamsOfTheLaneListLivingThenStrongestAndDeadRowsDoNotReact)
{
    // Living teams come first, each group by falling fight: 800, 500, then the dead 900. The team
    // with 2000 stands in lane 1 and must not be listed for an enemy in lane 2.
    const auto dead900 = Dead(2, "p5", 900), alive500 = Living(2, "p5", 500), alive800 = Living(2, "p5", 800);
    const auto enemy = Living(2, "e");
    Select* w = OpenSelect(All({dead900, Living(1, "p5", 2000), alive500, alive800}, {enemy}), Legion({}));
    ASSERT_NE(w, nullptr);
    w->ZevClickEnemyTeam(enemy);
    // The chosen lane is static state outside the window, set by the click on the enemy team.
    EXPECT_EQ(LegionWarSelectStatics::pos, 2);
    const auto& rows = w->myTeamList->ZevData();
    ASSERT_EQ(rows.Count(), 3u);
    EXPECT_EQ(rows[0], alive800);
    EXPECT_EQ(rows[1], alive500);
    EXPECT_EQ(rows[2], dead900);
    // The first row is chosen without a click, so the strongest living team is ready to attack at
    // once.
    EXPECT_EQ(w->myTeam, alive800);
    EXPECT_TRUE(Active(w->myTeamObj));
    EXPECT_EQ(TextOf(w->myFightLbl), "800");
    EXPECT_EQ(TextOf(w->enemyFightLbl), "100");
    EXPECT_EQ(Button(w->tiaoZhanBtn), std::make_pair(true, true));

    Handle<GameObject> deadRow = w->myTeamList->ZevFindObjOfVal(dead900);
    ASSERT_TRUE(deadRow);
    deadRow->GetComponent<ZevLegionWarTeamItem>()->onDetailZevClick->OnClick();
    EXPECT_EQ(w->myTeam, alive800);
    StepFrames(5); // the click debounce
    w->myTeamList->ZevFindObjOfVal(alive500)->GetComponent<ZevLegionWarTeamItem>()->onDetailZevClick->OnClick();
    EXPECT_EQ(w->myTeam, alive500);
    EXPECT_EQ(TextOf(w->myFightLbl), "500");
}

TEST_F(LegionWarFightTest, ALaneWithoutOwnTeamsTurnsTheAttackOffAndAHiddenLineUpShowsNothingOfTheEnemy)
{
    auto hidden = Team(3, "e", {{300}, {300}}, 0, false);
    auto skill = MakeRef<ZevWiseSkillData>();
    skill->skillId = Text("wiseskill_1");
    hidden->wiseskillDatas.Add(skill);
    hidden->bossID = Text("boss_1");
    auto own = Living(1, "p5");
    own->bossID = Text("boss_2");
    Select* w = OpenSelect(All({own}, {hidden, Living(1, "f")}), Legion({}));
    ASSERT_NE(w, nullptr);

    w->ZevClickEnemyTeam(hidden);
    EXPECT_TRUE(Active(w->battleWindow));
    EXPECT_EQ(w->myTeamList->ZevData().Count(), 0u);
    EXPECT_EQ(w->myTeam, nullptr);
    EXPECT_FALSE(Active(w->myTeamObj));
    EXPECT_EQ(Button(w->tiaoZhanBtn), std::make_pair(false, false));
    EXPECT_EQ(TextOf(w->enemyFightLbl), "???");
    // The cells are emptied rather than filled with the two generals: no name, and the question
    // frame around the head.
    for (const auto& cell : w->enemyWuJiangs)
    {
        EXPECT_EQ(TextOf(cell->wujiangName), "");
        EXPECT_EQ(cell->headFrame->spriteName, "ui_com_wupinbai0");
    }

    // With an own team the enemy's skills and beast stay hidden as well.
    own->pos = 3;
    // The own team was moved into lane 3 on the same object, so the second click has to build the
    // lane's list anew instead of keeping the empty one. The own beast is visible now, which shows
    // that the enemy's is held back on purpose and not for want of a chosen team.
    w->ZevClickEnemyTeam(hidden);
    EXPECT_EQ(w->myTeam, own);
    for (const auto& slot : w->_enemySkillItems)
        EXPECT_FALSE(Active(slot));
    EXPECT_FALSE(Active(w->enemyBossItem));
    EXPECT_TRUE(Active(w->bossItem));
}

TEST_F(LegionWarFightTest, AnAttackThatCannotWinIsExplainedAndNotSent)
{
    const struct
    {
        const char* name;
        Ref<ZevLegionWarTeam> own;
        Ref<ZevLegionWarTeam> enemy;
        const char* toast;
    } cases[] = {{"own team dead", Dead(1, "p5"), Living(1, "e"), "legionwar_startLegionWarStatus3"},
                 {"enemy locked", Living(1, "p5"), Living(1, "e", 100, 5'000), "legionwar_startLegionWarStatus2"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Select* w = OpenSelect(All({c.own}, {c.enemy}), Legion({}));
        ASSERT_NE(w, nullptr);
        w->ZevClickEnemyTeam(c.enemy);
        w->myTeam = c.own; // a dead own team is only chosen when it is the lane's last
        // Setting the team directly bypasses the row click, so the panel has to be bound again
        // before the button reflects the new choice.
        w->ZevBindBattleDetail();
        EXPECT_EQ(Button(w->tiaoZhanBtn), std::make_pair(false, true)); // greyed, yet it explains on a click
        // Toasts from opening the window and choosing the enemy are dropped here, so the check
        // below sees only what the challenge click says.
        TakeToasts();
        w->OnTiaoZhanZevClick(Variant());
        EXPECT_EQ(TakeToasts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(Request<ZevStartLegionWarReq>("StartLegionWar"), nullptr);
        EXPECT_TRUE(Active(w->battleWindow));
        // The window is closed before the next case, so each case starts with a freshly opened
        // selection.
        w->OnCloseBtnZevClick(Variant());
        Settle();
    }
}

TEST_F(LegionWarFightTest, AnAcceptedStartOpensTheLauncherWithTheLevelAndAFreshRequest)
{
    const auto own = Living(1, "p5");
    const auto enemy = Living(1, "e");
    Select* w = Challenge(own, enemy);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Active(w->battleWindow));
    // The request names the own team by its formation alone, but the enemy by player id and
    // formation.
    const auto* sent = Request<ZevStartLegionWarReq>("StartLegionWar");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->legionId, 7);
    EXPECT_EQ(sent->myFormationName, "f_p5");
    EXPECT_EQ(sent->enemyPlayerId, "e");
    EXPECT_EQ(sent->enemyFormationName, "f_e");

    engine.CreateObject("Level").AddComponent<LevelBehaviour>(); // the launcher runs the level locally
    auto reply = MakeRef<ZevStartLegionWarResp>();
    reply->levelInfo = MakeRef<LevelInfo>();
    Answer("StartLegionWar", reply);
    // The launcher only opens once the loading screen has faded in, so the frames of the fade are
    // stepped first, with two to spare.
    StepFrames(ZevBattleLoading::fadeFrame + 2);
    BattleTempZevUIManager* launcher = nullptr;
    ASSERT_TRUE(engine.RunUntil(
        [&]
        {
            // Without a battle level the launcher steps back again: it is caught as it opens.
            Transform* window = root->transform().Find("ui_win_BattleTemp");
            launcher = window ? window->gameObject().GetComponent<BattleTempZevUIManager>() : nullptr;
            return launcher && launcher->count > 0;
        },
        DefaultFrameBound));
    // The five values are the level followed by four extras: the enemy's player id, nickname and
    // head texture, and a request for fighting again.
    ASSERT_EQ(launcher->count, 5);
    EXPECT_EQ(launcher->req.AsShared<LevelInfo>(), reply->levelInfo);
    EXPECT_EQ(launcher->ext1.AsString(), "e");
    EXPECT_EQ(launcher->ext2.AsString(), "nick_e");
    EXPECT_EQ(launcher->ext3.AsString(), "head_caocao");
    const auto again = launcher->ext4.AsShared<ZevStartLegionWarReq>();
    ASSERT_NE(again, nullptr);
    // Only the addresses are compared here: the launcher gets a new request object with the same
    // formations, not the one already sent.
    EXPECT_NE(again.get(), sent);
    EXPECT_EQ(again->enemyFormationName, "f_e");
    EXPECT_EQ(again->myFormationName, "f_p5");
}

TEST_F(LegionWarFightTest, AWindowGoneWhileTheLoadingScreenComesUpHidesItAndLaunchesNothing)
{
    ZevBattleLoading& cover = engine.CreateObject("BattleLoading").AddComponent<ZevBattleLoading>();
    const auto own = Living(1, "p5");
    const auto enemy = Living(1, "e");
    Select* w = Challenge(own, enemy);
    ASSERT_NE(w, nullptr);
    auto reply = MakeRef<ZevStartLegionWarResp>();
    reply->levelInfo = MakeRef<LevelInfo>();
    // The answer is given and the window destroyed with no frame stepped here in between, so the
    // rest of the start sequence finds its window gone. Three fade lengths then leave the cover
    // time to come up and go away again.
    server->Reply("StartLegionWar", reply);
    engine.world().DestroyImmediate(w->gameObject());
    StepFrames(ZevBattleLoading::fadeFrame * 3);
    Settle();
    EXPECT_FALSE(cover.ZevisShowing());
    EXPECT_EQ(root->transform().Find("ui_win_BattleTemp"), nullptr);
}

TEST_F(LegionWarFightTest, TheReloadHookAsksOnlyTheTargetSelection)
{
    // The reload is reached through BattleScreenHooks, so the war's hooks must be installed before
    // it is called.
    InstallLegionWarHooks();
    Select* w = OpenSelect(All({}, {Living(1, "e")}), Legion({}));
    ASSERT_NE(w, nullptr);
    Open<UIManager>("ui_win_a");
    ASSERT_EQ(controller->currentWindow, "ui_win_a");
    // The first call passes a manager that is not the target selection and must send nothing. Both
    // calls get the same two frames, so the missing request can't be put down to a shorter wait.
    BattleScreenHooks::reloadLegionWarSelect(*controller->uiManager);
    StepFrames(2);
    EXPECT_EQ(Request<ZevLegionWarReq>("RefreshLegionDetail"), nullptr);
    BattleScreenHooks::reloadLegionWarSelect(*w);
    StepFrames(2);
    EXPECT_NE(Request<ZevLegionWarReq>("RefreshLegionDetail"), nullptr);
}

TEST_F(LegionWarFightTest, RefusedStartsRedrawTheLanesAndAClosedWarLeavesTheWindow)
{
    for (int32_t status : {1, 2, 3})
    {
        SCOPED_TRACE(status);
        const auto own = Living(1, "p5");
        const auto enemy = Living(1, "e");
        Select* w = Challenge(own, enemy);
        ASSERT_NE(w, nullptr);
        auto reply = MakeRef<ZevStartLegionWarResp>();
        reply->status = status;
        // The answer moves the only enemy from lane 1 to lane 2. A correct redraw therefore has to
        // empty the first upper cell as well as fill the first middle one.
        reply->allTeam = All({own}, {Living(2, "g")});
        TakeToasts();
        Answer("StartLegionWar", reply);
        EXPECT_EQ(TakeToasts(), std::vector<std::string>{"legionwar_startLegionWarStatus" + std::to_string(status)});
        EXPECT_EQ(w->allTeam, reply->allTeam);
        EXPECT_FALSE(w->upTeams[0]->gameObject().activeSelf());
        EXPECT_EQ(w->middleTeams[0]->ZevValue(), reply->allTeam->enemyTeams[0]);
        EXPECT_FALSE(Active(w->battleWindow));
        w->OnCloseBtnZevClick(Variant());
        Settle();
    }
    const auto own = Living(1, "p5");
    const auto enemy = Living(1, "e");
    Select* w = Challenge(own, enemy);
    ASSERT_NE(w, nullptr);
    // Status 4 is the one that closes the selection. It carries no teams, and the player ends up
    // on the home window instead of seeing redrawn lanes.
    auto closed = MakeRef<ZevStartLegionWarResp>();
    closed->status = 4;
    Answer("StartLegionWar", closed);
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
}

TEST_F(LegionWarFightTest, TheLockCountsDownInWholeSecondsAndFreesTheAttack)
{
    // Minutes are not folded into hours: 3'700'000 ms is 3700 s, or 61 minutes 40 seconds. Parts
    // of a second are cut off, so 999 ms already reads 00:00, and a negative rest is held at zero.
    EXPECT_EQ(Select::LockText(95'000), "01:35");
    EXPECT_EQ(Select::LockText(3'700'000), "61:40");
    EXPECT_EQ(Select::LockText(999), "00:00");
    EXPECT_EQ(Select::LockText(-4'000), "00:00");

    const auto own = Living(1, "p5");
    const auto locked = Living(1, "e", 100, 95'000);
    const auto other = Living(2, "f", 100, 3'000);
    const auto dead = Dead(2, "g", 100, 3'000);
    Select* w = OpenSelect(All({own}, {locked, other, dead}), Legion({}));
    ASSERT_NE(w, nullptr);
    // The fraction of a second carries over to the next step.
    const double mark = w->timeMark;
    w->timeMark = 10.0;
    // From 10.0 to 12.5 two whole seconds have passed, so 95'000 becomes 93'000 and 3'000 becomes
    // 1'000. The mark must move on to 12.0 and not 12.5: at 13.0 another whole second is then due,
    // which takes the locks to 92'000 and 0. Dead teams are left out of the count.
    w->TickTime(12.5);
    EXPECT_EQ(locked->leaveFightTime, 93'000);
    EXPECT_EQ(other->leaveFightTime, 1'000);
    EXPECT_EQ(dead->leaveFightTime, 3'000);
    w->TickTime(13.0);
    EXPECT_EQ(other->leaveFightTime, 0);
    EXPECT_EQ(locked->leaveFightTime, 92'000);

    locked->leaveFightTime = 95'000;
    // The real mark is put back before frames run again. With the made-up times left in place, the
    // next tick would measure a false span.
    w->timeMark = mark;
    w->ZevClickEnemyTeam(locked);
    EXPECT_EQ(TextOf(w->timeLbl), "Zhang 01:35");
    EXPECT_EQ(Button(w->tiaoZhanBtn), std::make_pair(false, true));
    StepFrames(33); // a little over a second of real time
    EXPECT_EQ(TextOf(w->timeLbl), "Zhang 01:34");
    // The bound of 3000 frames is about 100 seconds at some 30 frames a second, enough for the
    // 95-second lock to run out. The frames stepped afterwards let the panel clear the label and
    // enable the button.
    ASSERT_TRUE(engine.RunUntil([&] { return locked->leaveFightTime <= 0; }, 100 * 30));
    StepFrames(35);
    EXPECT_EQ(TextOf(w->timeLbl), "");
    EXPECT_EQ(Button(w->tiaoZhanBtn), std::make_pair(true, true));
}

TEST_F(LegionWarFightTest, TheEndWindowShowsTheResultAndLifeAndConfirmReloadsTheTargets)
{
    InstallLegionWarHooks();
    Select* select = OpenSelect(All({Living(1, "p5")}, {Living(1, "e")}), Legion({}));
    ASSERT_NE(select, nullptr);
    // Two more windows lie on top of the selection, so confirming has to go back past both of them
    // and not just one step.
    Open<RecordingWindow>("ui_win_a");
    Open<RecordingWindow>("ui_win_b");
    auto reply = MakeRef<ZevLegionWarBattleEndResp>();
    reply->isWin = true;
    // The bars show life over total life: 0 of 1200 gives an empty bar and 300 of 1200 gives 0.25.
    // The enemy with 0 of 0 covers the case where dividing would have no valid result.
    reply->wuJiangs.Add(MakeGeneral("guanyu", {100, true, 0, 1200}));
    reply->wuJiangs.Add(MakeGeneral("zhangfei", {100, false, 300, 1200}));
    reply->enemies.Add(MakeGeneral("caocao", {100, false, 0, 0}));
    auto records = std::make_shared<List<Ref<ZevHurtRecord>>>(List<Ref<ZevHurtRecord>>::New());
    records->Add(MakeRef<ZevHurtRecord>());
    WarEnd* end = Open<WarEnd>("ui_win_legionwarbattleend", {Variant::Shared(records), Variant::Shared(reply)});
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(Active(end->winWindow));
    EXPECT_FALSE(Active(end->loseWindow));
    EXPECT_EQ(end->hurtRecords.Count(), 1u);
    EXPECT_TRUE(Active(end->wuJiangs[0]->deadObj));
    EXPECT_FLOAT_EQ(end->wuJiangs[0]->blood->fillAmount(), 0.0f);
    EXPECT_FALSE(Active(end->wuJiangs[1]->deadObj));
    EXPECT_FLOAT_EQ(end->wuJiangs[1]->blood->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(end->enemyWuJiangs[0]->blood->fillAmount(), 0.0f); // no total life: an empty bar

    end->OnSureZevClick(Variant());
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_legionwarselect");
    const auto* reload = Request<ZevLegionWarReq>("RefreshLegionDetail");
    ASSERT_NE(reload, nullptr);
    EXPECT_EQ(reload->legionId, 7);

    // The reload takes the teams and both legions' counts.
    auto fresh = MakeRef<ZevRefreshLegionDetailResp>();
    fresh->allTeam = All({}, {Living(3, "z")});
    // The window holds the same war state object as the fixture, so the reload is checked there:
    // the score becomes 40 and the lane list is the answer's own list, not a copy of it.
    fresh->myLegionDetail = Legion({{3, 4, 4, 2, 2}});
    fresh->myLegionDetail->score = 40;
    Answer("RefreshLegionDetail", fresh);
    EXPECT_EQ(select->allTeam, fresh->allTeam);
    EXPECT_EQ(state->myLegionDetail->score, 40);
    EXPECT_TRUE(state->myLegionDetail->posDetails.SameAs(fresh->myLegionDetail->posDetails));
    EXPECT_TRUE(select->downTeams[0]->gameObject().activeSelf());

    // An answer without teams leaves the window.
    select->ZevReloadValue();
    // Without teams there is nothing to choose from, so the window closes to home just as it does
    // for a war that has ended.
    Answer("RefreshLegionDetail", MakeRef<ZevRefreshLegionDetailResp>());
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
}

TEST_F(LegionWarFightTest, ALostBattleShowsTheLossAndClosingRecyclesTheBattle)
{
    bool recycled = false;
    MsgCenter::instance()->Subscribe(SysMsgDef::Notify_Battle_Recyle,
                                     MsgAction::FromFunction([&](const Variant&) { recycled = true; }));
    auto reply = MakeRef<ZevLegionWarBattleEndResp>();
    reply->wuJiangs.Add(MakeGeneral("guanyu", {}));
    // The hurt records come as an empty plain list here instead of a shared one, and the window
    // has to open with either. The answer leaves isWin at its default, which shows as a loss.
    WarEnd* end = Open<WarEnd>("ui_win_legionwarbattleend", {Variant(VariantList{}), Variant::Shared(reply)});
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE(Active(end->winWindow));
    EXPECT_TRUE(Active(end->loseWindow));
    EXPECT_FLOAT_EQ(end->wuJiangs[0]->blood->fillAmount(), 1.0f);
    controller->ReturnBack(Current(), 1, nullptr);
    Settle();
    EXPECT_TRUE(recycled);
}

TEST_F(LegionWarFightTest, RecordsFollowTheLaneAndSideTabsWithBothLegionsTeamsLeft)
{
    auto records = MakeRef<ZevLegionWarFightRecordResp>();
    // The helper returns the record it added, because the rows are later compared by identity and
    // not by content.
    auto add = [&](bool attack, int32_t pos, bool win)
    {
        auto r = MakeRef<ZevLegionWarFightRecord>();
        r->isAttack = attack;
        r->pos = pos;
        r->isWin = win;
        r->player->nickName = Text("Liu");
        r->player->level = 30;
        r->enemy->nickName = Text("Cao");
        records->records.Add(r);
        return r;
    };
    const auto upAttack = add(true, 1, true);
    const auto midDefence = add(false, 2, false);
    // A record in lane 4 belongs to none of the lane tabs, so it must not turn up in any of the
    // lists below.
    add(true, 4, true);
    auto war = MakeRef<ZevInitLegionWarResp>();
    war->myLegionDetail = Legion({{1, 5, 6, 3, 4}, {2, 7, 8, 1, 2}});
    war->myLegionDetail->legionName = Text("Shu");
    war->enemyLegionDetail = Legion({{2, 9, 10, 5, 6}});
    Records* w = Open<Records>("ui_win_legionWarBattleRecord", {Variant::Shared(records), Variant::Shared(war)});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w->myLegionName), "Shu");
    EXPECT_EQ(TextOf(w->enemyLegionName), "s9/Wu");
    EXPECT_FALSE(w->myLegionLevel->gameObject().activeSelf());
    // Side 1 is the own attack and side 2 the own defence, and the enemy's label shows the
    // opposite role. In lane 2 on side 2 the own defence has 2 of 8 left and the enemy's attack 5
    // of 9. The enemy has no entry for lane 1, and neither legion has one for lane 3, which gives
    // "0 of 0".
    const struct
    {
        int32_t lane, side;
        std::vector<Ref<ZevLegionWarFightRecord>> shown;
        const char *mine, *theirs;
    } tabs[] = {{1, 1, {upAttack}, "3 of 5", "0 of 0"},
                {2, 2, {midDefence}, "2 of 8", "5 of 9"},
                {2, 1, {}, "1 of 7", "6 of 10"},
                {3, 2, {}, "0 of 0", "0 of 0"}};
    for (const auto& t : tabs)
    {
        SCOPED_TRACE(std::to_string(t.lane) + "/" + std::to_string(t.side));
        w->ZevPosTabOnPageChange(t.lane, {});
        w->ZevTypeTabOnPageChange(t.side, {});
        const auto& data = w->recordList->ZevData();
        ASSERT_EQ(data.Count(), t.shown.size());
        for (size_t i = 0; i < t.shown.size(); ++i)
            EXPECT_EQ(data[i], t.shown[i]);
        EXPECT_EQ(TextOf(w->myLegionLeaveTeam), t.mine);
        EXPECT_EQ(TextOf(w->enemyLegionLeaveTeam), t.theirs);
    }
    // A tab index outside the lanes keeps what is shown.
    w->ZevPosTabOnPageChange(4, {});
    EXPECT_EQ(TextOf(w->myLegionLeaveTeam), "0 of 0");

    w->ZevPosTabOnPageChange(2, {});
    w->ZevTypeTabOnPageChange(2, {});
    Handle<GameObject> row = w->recordList->ZevFindObjOfVal(midDefence);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetComponent<ZevlegionwarBattleRecordItem>()->isWinIcon->spriteName, "ui_jt_shibai");
    row->GetComponent<ZevlegionwarBattleRecordItem>()->onDetailZevClick->OnClick();
    Settle();
    auto* detail = Window<LegionwarRecordDetailZevUIManager>("ui_win_LegionwarRecordDetail");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->record, midDefence);
    EXPECT_FALSE(detail->win->gameObject().activeSelf());
    EXPECT_TRUE(detail->lose->gameObject().activeSelf());
    EXPECT_EQ(TextOf(detail->friendVipLevel), "VIP0");
    EXPECT_EQ(TextOf(detail->friendLevelLbl), "30");
}

TEST_F(LegionWarFightTest, TheDetailBindsAtMostFiveGeneralsAndEmptiesTheRest)
{
    auto record = MakeRef<ZevLegionWarFightRecord>();
    record->isWin = true;
    // Seven generals meet the detail's five cells. The last cell still binds, with 500 of 1000
    // giving a bar of 0.5, and the remaining two generals are left out. The enemy has one general,
    // so its second cell shows the emptied state: no level, the question frame and a full bar.
    for (int i = 0; i < 7; ++i)
        record->player->wuJiangs.Add(MakeGeneral("guanyu", {100, i == 0, 500, 1000}));
    record->enemy->wuJiangs.Add(MakeGeneral("caocao", {}));
    auto* detail = Open<LegionwarRecordDetailZevUIManager>("ui_win_LegionwarRecordDetail", {Variant::Shared(record)});
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->win->gameObject().activeSelf());
    EXPECT_TRUE(Active(detail->wuJiangs[0]->deadObj));
    EXPECT_FLOAT_EQ(detail->wuJiangs[4]->blood->fillAmount(), 0.5f);
    EXPECT_EQ(TextOf(detail->wuJiangs[4]->level), "12");
    EXPECT_EQ(TextOf(detail->enemyWuJiangs[1]->level), "");
    EXPECT_EQ(detail->enemyWuJiangs[1]->headFrame->spriteName, "ui_com_wupinbai0");
    EXPECT_FLOAT_EQ(detail->enemyWuJiangs[1]->blood->fillAmount(), 1.0f);
}

TEST_F(LegionWarFightTest, TheRankingBadgesTheTopThreeAndMarksOnlyTheOwnLegionOfThisServer)
{
    auto ranks = MakeRef<ZevLegionWarRankResp>();
    // The own legion is matched by zone and id together: id 7 in zone s4 is another legion, and id
    // 8 in s3 is a neighbour on the same server. Only s3 with id 7 gets the mark.
    const struct
    {
        int32_t rank;
        const char* zone;
        int32_t id;
        bool marked;
    } rows[] = {{1, "s1", 3, false}, {3, "s4", 7, false}, {4, "s3", 7, true}, {5, "s3", 8, false}};
    for (const auto& r : rows)
    {
        auto item = MakeRef<LegionWarRankItem>();
        item->rank = r.rank;
        item->zone = Text(r.zone);
        item->legionId = r.id;
        item->legionName = Text("L");
        item->winCount = r.rank * 2;
        ranks->items.Add(item);
    }
    // The medals' atlas, as the program holds it once loaded.
    auto& atlases = engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
    auto medals = std::make_shared<Atlas>();
    medals->name = "atlas_pvp";
    atlases.atlasMap["atlas_pvp"] = medals;
    auto war = MakeRef<ZevInitLegionWarResp>();
    war->winCount = 6;
    Rank* w = Open<Rank>("ui_win_LegionWarRank", {Variant::Shared(ranks), Variant::Shared(legion), Variant::Shared(war)});
    ASSERT_NE(w, nullptr);
    // This label shows the own legion's win count from the war state, 6 here, and not a place in
    // the ranking.
    EXPECT_EQ(TextOf(w->myRankLbl), "6");
    EXPECT_EQ(w->rankList->myLegionID, "s3#7");
    for (size_t i = 0; i < std::size(rows); ++i)
    {
        SCOPED_TRACE(rows[i].rank);
        Handle<GameObject> row = w->rankList->ZevFindObjOfVal(ranks->items[i]);
        ASSERT_TRUE(row);
        auto* item = row->GetComponent<ZevlegionWarRankItem>();
        // Ranks 1 to 3 show a medal picture and the others a plain number. Exactly one of the two
        // objects may be active in a row.
        const bool top = rows[i].rank <= 3;
        EXPECT_EQ(Active(item->firstRankObj), top);
        EXPECT_EQ(Active(item->rankObj), !top);
        if (top)
        {
            EXPECT_EQ(item->rankPic->spriteName, "ui_paihangbang_xiao" + std::to_string(rows[i].rank));
            EXPECT_EQ(item->rankPic->atlas, "atlas_pvp") << "a medal without its atlas shows nothing";
        }
        else
            EXPECT_EQ(TextOf(item->rankLbl), std::to_string(rows[i].rank));
        EXPECT_EQ(Active(item->selectObj), rows[i].marked);
        EXPECT_EQ(TextOf(item->legionWinCount), std::to_string(rows[i].rank * 2));
    }
}

TEST_F(LegionWarFightTest, TheSituationOpensWithTheFightersOrEmptyWhenTheRequestFails)
{
    // The window is opened without waiting for it, because it asks for the fighters before it
    // appears. The test has to wait for that request and answer it before the window can be looked
    // up.
    controller->ShowWindow(Current(), Text("ui_win_legionWarSituation"), {Variant::Shared(legion)}, false, nullptr);
    ASSERT_TRUE(
        engine.RunUntil([&] { return Request<ZevLegionWarReq>("LegionWarReward") != nullptr; }, DefaultFrameBound));
    const auto* asked = Request<ZevLegionWarReq>("LegionWarReward");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->legionId, 7);
    auto reply = MakeRef<ZevLegionWarRewardResp>();
    for (bool ours : {true, false})
    {
        auto item = MakeRef<ZevLegionWarRewardItem>();
        item->isOurTeam = ours;
        item->nickName = Text(ours ? "Liu" : "Cao");
        item->killCount = 3;
        item->aliveCount = 2;
        item->expectedRewards = 150;
        reply->items.Add(item);
    }
    Answer("LegionWarReward", reply);
    Settle();
    auto* w = Window<Situation>("ui_win_legionWarSituation");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->situationList->ZevData().Count(), 2u);
    // Rows are looked up by their item, so these checks don't depend on the order in which the
    // list draws them.
    auto* enemyRow = w->situationList->ZevFindObjOfVal(reply->items[1])->GetComponent<ZevlegionwarSituationItem>();
    auto* ownRow = w->situationList->ZevFindObjOfVal(reply->items[0])->GetComponent<ZevlegionwarSituationItem>();
    EXPECT_TRUE(Active(enemyRow->isEnemyObj));
    EXPECT_FALSE(Active(ownRow->isEnemyObj));
    EXPECT_EQ(TextOf(ownRow->killCountLbl), "3");
    EXPECT_EQ(TextOf(ownRow->AliveCountLbl), "2");
    EXPECT_EQ(TextOf(ownRow->rewardCountLbl), "150");
    w->OnCloseBtnZevClick(Variant());
    Settle();

    controller->ShowWindow(Current(), Text("ui_win_legionWarSituation"), {Variant::Shared(legion)}, false, nullptr);
    ASSERT_TRUE(
        engine.RunUntil([&] { return Request<ZevLegionWarReq>("LegionWarReward") != nullptr; }, DefaultFrameBound));
    // A failed request must not keep the window from opening; it comes up with an empty list
    // instead.
    server->Fail("LegionWarReward", "down");
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_legionWarSituation");
    // The window is looked up again, since the earlier pointer belongs to the one closed above.
    w = Window<Situation>("ui_win_legionWarSituation");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->situationList->ZevData().Count(), 0u);
}
} // namespace
} // namespace zev::testing
