// The gate-pass ladder from its packed template: the track it opens on and the hard tab's gate, the record
// holders and the hard handicap, the stage nodes against the current stage, the daily chest's replies, the
// chapter reward group and its progress, and the fight from the formation's line-up to the battle launcher.

#include "api/modes/guoguan_api.h"
#include "api/state_testing.h"
#include "battle/combat/battle_end_info.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "modes/challenge/challenge_testing.h"
#include "modes/challenge/guo_guan_battle_end_zev_ui_manager.h"
#include "modes/challenge/guo_guan_detail_zev_ui_manager.h"
#include "modes/challenge/guo_guan_formation_zev_ui_manager.h"
#include "modes/challenge/guo_guan_zev_ui_manager.h"
#include "modes/challenge/zev_guo_guan_enemy_info.h"
#include "modes/challenge/zev_guo_guan_guan_qia.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/tower.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using GuoguanWindowMode = GuoGuanZevUIManager;

// Five stages numbered from first, each with two enemies that lost 250 of 1000 blood, so a blood
// bar shows 0.75. The fastest player's fight is 900 plus the id, which tells the stages apart in a
// label: stage 3 gives 903.
Ref<ZevGuoGuanInfo> Track(int32_t first, int32_t current)
{
    auto track = MakeRef<ZevGuoGuanInfo>();
    track->current = current;
    for (int32_t id = first; id < first + 5; ++id)
    {
        auto stage = MakeRef<ZevGuoGuanGuanQiaInfo>();
        stage->GuanQia = id;
        for (const char* name : {"enemy_a", "enemy_b"})
        {
            auto enemy = MakeRef<ZevGuoGuanEnemy>();
            enemy->name = Text(name);
            enemy->totalBlood = 1000;
            enemy->bloodLoss = 250;
            enemy->maxAnger = 100;
            stage->enemies.Add(enemy);
        }
        // The lowest-fight player stays null on purpose of the case below: that label has to show
        // the nobody text.
        stage->fastestPlayer = MakeRef<GuoGuanPlayerInfo>();
        stage->fastestPlayer->name = Text("Liu");
        stage->fastestPlayer->fight = 900 + id;
        stage->debuffType = 2;
        stage->debuffPersent = 0.25;
        stage->conditionDesc = Text("no cavalry");
        track->guanQias.Add(stage);
    }
    // One general is dead on the track from the start; the formation test relies on him being
    // taken out of the kept line-up.
    track->deadWuJs.Add(Text("wujiang_c"));
    return track;
}

// Icon and effect carry the id in their names, so a test can read from the shown sprite which
// entry of the group was used.
Ref<ZevPveChapterRewardResp> Chapter(int32_t daGuan, int32_t status)
{
    auto entry = MakeRef<ZevPveChapterRewardResp>();
    entry->daGuan = daGuan;
    entry->status = status;
    entry->btndesc1 = Text("chapter");
    entry->btndesc2 = Text("at {0}");
    entry->smallIcon = Text("icon_" + std::to_string(daGuan));
    entry->specialEffect = Text("fx_" + std::to_string(daGuan));
    return entry;
}

// Rows are pairs of id and status, kept in the order given, because the grouping under test goes
// by position.
GuoguanWindowMode::Group Entries(std::initializer_list<std::pair<int32_t, int32_t>> rows)
{
    auto out = GuoguanWindowMode::Group::New();
    for (const auto& [daGuan, status] : rows)
        out.Add(Chapter(daGuan, status));
    return out;
}

class GuoGuanWindowTest : public ChallengeTest
{
protected:
    // Sets up a state in which the window can open without a server reply: both tracks are at
    // their third stage, hard is open, the chest has four items, and the remembered stage 3
    // selects the normal track.
    void SetUp() override
    {
        ChallengeTest::SetUp();
        // The hook captures the fixture, so TearDown has to clear it before the fixture is gone.
        AlertHooks::showWarning = [this](const Text& title, const Text& content, const Text&, std::function<void()>,
                                         bool) { alerts.push_back(title.str() + "/" + content.str()); };
        std::vector<std::string> ids, titles, on, off;
        // Both tracks need their own table rows, since the nodes take title and icons by stage id.
        // The on and off names differ, which makes the state of a node visible in its sprite name.
        for (int32_t id : {1, 2, 3, 4, 5, 1001, 1002, 1003, 1004, 1005})
        {
            ids.push_back(std::to_string(id));
            titles.push_back("gate " + std::to_string(id));
            on.push_back("on_" + std::to_string(id));
            off.push_back("off_" + std::to_string(id));
        }
        const auto root =
            MakeRoot({{"guoguanzhanjiang", {{"id", ids}, {"title", titles}, {"enableicon", on}, {"disableicon", off}}},
                      {"actor", {{"actorName", {"enemy_a", "enemy_b"}}, {"title", {"Captain A", "Soldier B"}}}}});
        UseTableRoot(root);

        auto state = MakeRef<ZevGuoGuanInitInfo>();
        state->normal = Track(1, 3);
        state->hard = Track(1001, 1003);
        state->hardIsOpen = true;
        for (const char* item : {"item_a", "item_b", "item_c", "item_d"})
        {
            auto r = MakeRef<ZevRewardItem>();
            r->itemName = Text(item);
            r->count = 2;
            state->rewards.Add(r);
        }
        // Gives each track six entries with status 0, that is two groups of three: 5, 10, 15 and
        // 20, 25, 30, and the same with 1000 added.
        for (int32_t base : {0, 1000})
            for (int32_t d : {5, 10, 15, 20, 25, 30})
                state->guoGuanReward.Add(Chapter(base + d, 0));
        // Stored directly in the player fields, so the window and the tests work on the same
        // objects.
        testing::SetPlayerField(*facade, &FacadePlayerFields::info, state);
        testing::SetPlayerField(*facade, &FacadePlayerFields::guoGuanCurrent, 3);
    }
    void TearDown() override
    {
        AlertHooks::showWarning = {};
        DropTables();
        ChallengeTest::TearDown();
    }
    // Returns the cached state itself, so a test can change it under an open window and see what
    // the next click or binding makes of it.
    ZevGuoGuanInitInfo& State() const { return *facade->PlayerFields().info; }
    GuoguanWindowMode* OpenMode() { return Open<GuoguanWindowMode>("ui_win_GuoGuan"); }
    static std::string LabelOf(const Handle<ui::Label>& l) { return l ? l->text() : "<none>"; }
};

// The first case lies before the first threshold: 5 / 10 * 0.34 = 0.17. The second lies between
// the two: (15 - 10 - 1) / 20 * 0.66 + 0.34 = 0.472. Exactly on the first threshold the distance
// is -1, which gives 0.307.
TEST(GuoGuanChapterProgress, FillsTheBarByThePlaceBetweenTheGroupsThresholds)
{
    const struct
    {
        int32_t current, d0, d2;
        float p;
    } cases[] = {
        {1005, 1010, 1030, 0.17f},
        {1015, 1010, 1030, 0.472f},
        {1031, 1010, 1030, 1.0f},
        {1010, 1010, 1030, 0.307f},
        {1010, 1010, 1010, 0.34f},             // coinciding thresholds: no infinite fill
        {5, 0, 30, 4 / 30.0f * 0.66f + 0.34f}, // a zero first threshold on the normal track
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.current);
        // Called as a static method on plain numbers, so no window or table is needed here.
        const float p = GuoguanWindowMode::ChapterProgress(c.current, c.d0, c.d2);
        EXPECT_NEAR(p, c.p, 1e-4);
        EXPECT_TRUE(std::isfinite(p));
    }
}

// The lists are built by hand because the method takes entries of one track already; the split by
// track is covered by the window tests. Each expected group is named by the id of its first entry.
TEST(GuoGuanChapterGroup, PicksTheFirstGroupOfThreeStillOpen)
{
    const struct
    {
        const char* name;
        GuoguanWindowMode::Group entries;
        int32_t current;
        int32_t firstDaGuan; // 0: none
    } cases[] = {
        {"empty", GuoguanWindowMode::Group::New(), 3, 0},
        {"seven", Entries({{5, 0}, {10, 0}, {15, 0}, {20, 0}, {25, 0}, {30, 0}, {35, 0}}), 3, 0},
        {"two", Entries({{5, 0}, {10, 0}}), 3, 0},
        {"ahead in group 0 beats claimable in group 1", Entries({{1, 2}, {2, 2}, {15, 0}, {20, 1}, {25, 0}, {30, 0}}),
         12, 1},
        {"group 0 passed and claimed", Entries({{1, 2}, {2, 2}, {3, 2}, {20, 0}, {25, 0}, {30, 0}}), 12, 20},
        {"a claimable entry keeps a passed group", Entries({{1, 2}, {2, 1}, {3, 2}, {20, 0}, {25, 0}, {30, 0}}), 12, 1},
        {"everything passed", Entries({{1, 2}, {2, 2}, {3, 2}}), 12, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto group = GuoguanWindowMode::GetGuoGuanChapterReward(c.entries, c.current);
        // An id of 0 stands for no group: the count is below three, does not divide by three, or
        // all entries are passed and none has status 1.
        if (c.firstDaGuan == 0)
        {
            EXPECT_FALSE(group.has_value());
            continue;
        }
        ASSERT_TRUE(group.has_value());
        ASSERT_EQ(group->Count(), 3u);
        EXPECT_EQ((*group)[0]->daGuan, c.firstDaGuan);
    }
}

TEST_F(GuoGuanWindowTest, OpensOnTheNormalTrackWithItsNodesHoldersAndChest)
{
    GuoguanWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->currentInfo.get(), State().normal.get()); // the cached record, not a copy
    // The fight value 903 shows that the holder comes from the current stage 3, and the other
    // label that a missing player is handled.
    EXPECT_EQ(LabelOf(mode->fastestTime), "fastest Liu 903");
    EXPECT_EQ(LabelOf(mode->lowestFight), "nobody");
    EXPECT_FALSE(Shown(mode->limitObj));
    EXPECT_TRUE(Shown(mode->giftObj));
    EXPECT_FALSE(Shown(mode->rewardPanel));
    const struct
    {
        int32_t node;
        const char* title;
        const char* icon;
        bool passed;
    } nodes[] = {{0, "gate 1", "off_1", true}, {2, "gate 3", "on_3", false}, {4, "", "off_5", false}};
    // One node is checked on each side of the current stage. Node 0 is passed and shows its off
    // icon, node 2 is current and shows the on icon, and node 4, two stages ahead, has no title.
    for (const auto& n : nodes)
    {
        SCOPED_TRACE(n.node);
        ZevGuoGuanGuanQia* node = mode->guanQias[static_cast<size_t>(n.node)].Get();
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(LabelOf(node->guanQiaName), n.title);
        EXPECT_EQ(node->icon->spriteName, n.icon);
        EXPECT_EQ(node->statusSprite->gameObject().activeSelf(), n.passed);
    }
    // Compares pointers, so a cell that showed an equal item from another place would fail too.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(mode->rewards[i]->dropItem.get(), State().rewards[i].get());
    // Group 0 of the normal chapter rewards (5, 10, 15) is ahead of stage 3.
    EXPECT_TRUE(mode->chapterRewardBtnSprite->gameObject().activeSelf());
    // The icon comes from the third entry of the group, while the text is formatted with the
    // current stage.
    EXPECT_EQ(mode->chapterRewardBtnSprite->spriteName, "icon_15");
    EXPECT_EQ(LabelOf(mode->btnDesc2), "at 3");
}

TEST_F(GuoGuanWindowTest, AShorterTrackEmptiesAndHidesTheNodesPastItsEnd)
{
    // Shortened before the window opens, so the first binding already meets fewer stages than
    // nodes.
    State().normal->guanQias->resize(3);
    GuoguanWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->guanQias[2]->gameObject().activeSelf());
    for (size_t i : {3u, 4u})
    {
        EXPECT_FALSE(mode->guanQias[i]->gameObject().activeSelf());
        // Hiding alone is not enough: the node must also let go of its stage, so that it holds
        // nothing a click could pass on.
        EXPECT_EQ(mode->guanQias[i]->info, nullptr);
    }
}

TEST_F(GuoGuanWindowTest, OpensOnTheHardTrackWhenItWasShownLastWithItsHandicap)
{
    // The remembered id is the only thing changed; the state is the same as in the normal case, so
    // the choice of track depends on this value alone.
    testing::SetPlayerField(*facade, &FacadePlayerFields::guoGuanCurrent, 1003);
    GuoguanWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->currentInfo.get(), State().hard.get());
    EXPECT_TRUE(Shown(mode->limitObj));
    EXPECT_FALSE(Shown(mode->giftObj));
    EXPECT_FALSE(Shown(mode->giftRewardObj));
    // The track's 0.25 has to arrive as 25, and the kind of handicap as its localized name.
    EXPECT_EQ(LabelOf(mode->limittip), "attack -25%");
    EXPECT_EQ(LabelOf(mode->conditionDesc), "no cavalry");
    // The hard track's first group is 1005, 1010, 1015. A split that mixed the tracks would show
    // icon_15 here.
    EXPECT_EQ(mode->chapterRewardBtnSprite->spriteName, "icon_1015");
}

// 99 and 100 are the two sides of the limit. The third case passes the limit but has the server's
// switch off, so its toast shows that the switch is checked first.
TEST_F(GuoGuanWindowTest, TheHardTabOpensOnlyPastNormalStage99AndWhileTheServerAllows)
{
    const struct
    {
        int32_t normalCurrent;
        bool open;
        const char* toast; // null: it switches
    } cases[] = {{99, true, "cantplayhardmode"}, {100, true, nullptr}, {150, false, "hardModeNotOpen"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.normalCurrent);
        State().normal->current = c.normalCurrent;
        State().hardIsOpen = c.open;
        testing::SetPlayerField(*facade, &FacadePlayerFields::guoGuanCurrent, c.normalCurrent);
        GuoguanWindowMode* mode = OpenMode();
        ASSERT_NE(mode, nullptr);
        // Dropped after the opening, so that the comparison below sees the toasts of this click
        // alone.
        toasts.clear();
        mode->OnhardModelZevClick(Variant());
        if (c.toast)
        {
            EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
            EXPECT_EQ(mode->currentInfo.get(), State().normal.get());
            // A refused switch must leave the remembered stage alone, or the next opening would
            // land on the wrong track.
            EXPECT_EQ(facade->PlayerFields().guoGuanCurrent, c.normalCurrent);
        }
        else
        {
            EXPECT_TRUE(toasts.empty());
            EXPECT_EQ(mode->currentInfo.get(), State().hard.get());
            EXPECT_EQ(facade->PlayerFields().guoGuanCurrent, 1003);
            EXPECT_TRUE(Shown(mode->limitObj));
            // The way back is tested in the same pass: it must store the normal stage again and
            // hide the handicap.
            mode->OnnormalModelZevClick(Variant());
            EXPECT_EQ(facade->PlayerFields().guoGuanCurrent, c.normalCurrent);
            EXPECT_FALSE(Shown(mode->limitObj));
        }
        // The window is closed in each pass, so the next case opens and binds it with its own
        // numbers.
        mode->OnCloseBtnZevClick(Variant());
        Settle();
    }
}

// Begins with the two local refusals, then goes through the reply statuses. The state is changed
// under the open window, since the click reads the cached record and not what was bound.
TEST_F(GuoGuanWindowTest, TheChestWarnsWhenTakenOrUnreachedAndRebindsAfterEveryReply)
{
    GuoguanWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    State().todayRewarded = true;
    mode->OnRewardZevClick(Variant());
    EXPECT_EQ(alerts.back(), "warning/GuoGuan_rewarded");
    State().todayRewarded = false;
    State().normal->current = 0;
    mode->OnRewardZevClick(Variant());
    EXPECT_EQ(alerts.back(), "warning/GuoGuan_cantreward");
    // Neither refusal may have sent a request; the check comes before the first confirmed claim.
    EXPECT_FALSE(server->Open("RewardGuoGuan"));
    State().normal->current = 3;

    // Status 0 gives one popup, 1 a warning and no popup, 2 neither, so that after 2 the last
    // alert is still the question asked before the request.
    const struct
    {
        int32_t status;
        size_t popups;
        const char* lastAlert;
    } cases[] = {{0, 1, "Hint/GuoGuan_giftHint"}, {1, 0, "warning/GuoGuan_rewarded"}, {2, 0, "Hint/GuoGuan_giftHint"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.status);
        received.clear();
        State().todayRewarded = false; // a granted chest marks the day taken
        mode->OnRewardZevClick(Variant());
        EXPECT_EQ(alerts.back(), "Hint/GuoGuan_giftHint");
        ASSERT_TRUE(lastSure);
        // Stands in for the player's sure button; no request is sent before it.
        lastSure();
        Settle();
        ASSERT_TRUE(server->Open("RewardGuoGuan"));
        auto reply = MakeRef<ZevRewardGuoGuanResp>();
        reply->status = c.status;
        auto drop = MakeRef<ZevRewardItem>();
        drop->itemName = Text("item_a");
        drop->count = 2;
        reply->drops.Add(drop);
        // The reply changes the chest's contents: the rebind must show the new ones.
        State().rewards->resize(3);
        server->Reply<ZevRewardGuoGuanResp>("RewardGuoGuan", reply);
        Settle();
        EXPECT_EQ(received.size(), c.popups);
        EXPECT_EQ(alerts.back(), c.lastAlert);
        // The fourth cell held an item before the reply, so null proves that the binding clears
        // cells past the end of the list.
        EXPECT_EQ(mode->rewards[3]->dropItem, nullptr);
        // Fills the list up to four again, so the next pass starts with an item in the fourth
        // cell.
        State().rewards.Add(drop);
    }
}

// On the hard track the group starts at 1005 and the stage is 1003, so the progress has to be
// computed without the 1000: 3 / 5 * 0.34 = 0.204.
TEST_F(GuoGuanWindowTest, TheChapterRewardWindowGetsTheGroupModeAndProgress)
{
    testing::SetPlayerField(*facade, &FacadePlayerFields::guoGuanCurrent, 1003);
    GuoguanWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    mode->OnPassRewardBtnZevClick(Variant());
    Settle();
    RecordingWindow* shown = Showing(FormationStandIn);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(requested.back(), "ui_win_pveChapterReward");
    ASSERT_EQ(shown->receivedPars.Count(), 3u);
    // The group travels as a shared object inside a Variant, so it is read back with the exact
    // type it was stored with.
    const auto group = shown->receivedPars[0].AsShared<GuoguanWindowMode::Group>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ((*group)[0]->daGuan, 1005);
    EXPECT_EQ(shown->receivedPars[1].AsInt(), 2);
    EXPECT_NEAR(shown->receivedPars[2].AsFloat(), 3.0f / 5 * 0.34f, 1e-4);
}

TEST_F(GuoGuanWindowTest, TheFormationsLineUpIsKeptAndStartsTheCurrentStage)
{
    GuoguanWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    toasts.clear();
    // Two empty slots, back level 2 and no skills: a line-up of the right shape with nobody in it.
    // It must end in the toast and must not reach the battle launcher.
    VariantList empty{Variant(VariantList{Variant(std::string()), Variant(std::string())}), Variant(2),
                      Variant(VariantList{})};
    mode->ZevDoFormationFight(empty);
    Settle();
    EXPECT_EQ(toasts, std::vector<std::string>{"chooseformationwujiang"});
    EXPECT_EQ(Showing(LauncherStandIn), nullptr);

    auto line = List<Text>::New();
    line.Add(Text("wujiang_a"));
    auto skills = List<Text>::New();
    skills.Add(Text("ws_1"));
    // Calls the last step directly, past the line-up check and the cover, to look at the battle
    // request alone.
    mode->ZevDoFight(line, skills);
    Settle();
    RecordingWindow* launcher = Showing(LauncherStandIn);
    ASSERT_NE(launcher, nullptr);
    const auto start = launcher->receivedPars[0].AsShared<ZevGuoGuanBattleReq>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->current, 3);
    EXPECT_EQ(start->bossID, "boss_x");
    // The ladder leaves the player id of the request unset.
    EXPECT_TRUE(start->playerId.IsNullOrEmpty());
    ASSERT_EQ(start->wuJiangs.Count(), 1u);
    EXPECT_EQ(start->wuJiangs[0], "wujiang_a");
    EXPECT_TRUE(launcher->receivedPars[1].AsBool());
}

// The last row has totals that do not fit in 32 bits: 6000000000 with 5000000000 lost leaves 1 /
// 6. The dead row shows 0 for both bars despite blood and rage left, and the zero totals must not
// divide.
TEST(GuoGuanEnemyBars, ShowTheBloodAndRageLeftAndNeverANaN)
{
    const struct
    {
        int64_t total, loss;
        bool dead;
        int32_t anger, maxAnger;
        float blood, rage;
    } cases[] = {
        {1000, 250, false, 30, 100, 0.75f, 0.3f},
        {1000, 250, true, 30, 100, 0, 0},
        {0, 0, false, 10, 0, 0, 0},
        {6000000000, 5000000000, false, 0, 100, 1 / 6.0f, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.total);
        ZevGuoGuanEnemy en;
        en.totalBlood = c.total;
        en.bloodLoss = c.loss;
        en.isDead = c.dead;
        en.anger = c.anger;
        en.maxAnger = c.maxAnger;
        EXPECT_NEAR(ZevGuoGuanEnemyInfo::BloodOf(en), c.blood, 1e-5);
        EXPECT_NEAR(ZevGuoGuanEnemyInfo::AngerOf(en), c.rage, 1e-5);
    }
}

// Goes from the node click through the detail window to the formation. With stage 3 current, node
// 0 (stage 1) lies before it, node 4 (stage 5) after it, and node 2 is the one that may be fought.
TEST_F(GuoGuanWindowTest, TheDetailOfAStageWarnsOffAnythingButTheCurrentOne)
{
    State().normal->guanQias[2]->enemies[1]->isDead = true;
    auto kept = List<Text>::New();
    kept.Add(Text("wujiang_c"));
    kept.Add(Text("wujiang_a"));
    // The kept line-up includes the general listed as dead on the track, so the formation has
    // someone to leave out.
    ZevresetGuoGuanWuJiang(*facade, kept);
    const struct
    {
        size_t node;
        const char* warning; // null: it goes on to the formation
        const char* look;
    } cases[] = {{0, "warning/GuoGuan_before", "ui_com_anniu8"},
                 {4, "warning/GuoGuan_after", "ui_com_anniu8"},
                 {2, nullptr, "ui_com_anniu4"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.node);
        GuoguanWindowMode* mode = OpenMode();
        ASSERT_NE(mode, nullptr);
        mode->guanQias[c.node]->ZevOnClickEvent({});
        Settle();
        auto* detail = Window<GuoGuanDetailZevUIManager>("ui_win_GuoGuanDetail");
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->guanQiaInfo.get(), State().normal->guanQias[c.node].get());
        EXPECT_EQ(detail->title->text(), "gate " + std::to_string(c.node + 1));
        // Both buttons have to take the same look: one sprite for the current stage, another for
        // the rest.
        for (const auto& button : {detail->tiaozhanBtn, detail->resetBtn})
            EXPECT_EQ(button->GetComponent<ui::Sprite>()->spriteName, c.look);
        EXPECT_NEAR(detail->enemies[0]->blood->value(), 0.75f, 1e-5);
        // The slot names the general by his actor row; his key stays the portrait's.
        EXPECT_EQ(LabelOf(detail->enemies[1]->wuJName), "Soldier B");
        EXPECT_EQ(detail->enemies[1]->logo->spriteName, "enemy_b");
        // The stages have two enemies, so the third of the five cells must be hidden.
        EXPECT_FALSE(detail->enemies[2]->gameObject().activeSelf());
        alerts.clear();
        requested.clear();
        detail->OnTiaoZhanZevClick(Variant());
        Settle();
        if (c.warning)
        {
            EXPECT_EQ(alerts, std::vector<std::string>{c.warning});
            EXPECT_TRUE(requested.empty());
            // Reset has to go through the same check as the challenge, so a second, equal warning
            // is added and no question is asked.
            detail->OnResetZevClick(Variant());
            EXPECT_EQ(alerts.size(), 2u);
            EXPECT_EQ(alerts.back(), c.warning);
            detail->OnCloseBtnZevClick(Variant());
            Settle();
        }
        else
        {
            EXPECT_TRUE(alerts.empty());
            // The second enemy of the current stage was marked dead above; its bar is at 0 even
            // though its record still has 750 of 1000 blood.
            EXPECT_EQ(detail->enemies[1]->blood->value(), 0);
            EXPECT_TRUE(detail->enemies[1]->deadObj->activeSelf());
            auto* formation = Window<GuoGuanFormationZevUIManager>("ui_win_GuoGuanFormation");
            ASSERT_NE(formation, nullptr);
            // The detail window passes its own back level, 2, and the ladder's fight entry on to
            // the formation.
            EXPECT_EQ(formation->backLevel, 2);
            EXPECT_TRUE(static_cast<bool>(formation->onFight));
            ASSERT_NE(formation->formationInfo, nullptr);
            // The kept line-up loses the general that died on this track.
            std::vector<std::string> placed;
            for (const Text& name : formation->formationInfo->formationWuJiangs)
                placed.push_back(name.str());
            EXPECT_EQ(placed, (std::vector<std::string>{"wujiang_a"}));
        }
        // Leaves all windows opened in this pass, so that the next case begins with a fresh
        // ladder.
        controller->ReturnHome();
        Settle();
    }
}

// The reset is started from the detail window. Its reply has to reach both the open view and the
// cached track, or the ladder would show the old losses.
TEST_F(GuoGuanWindowTest, AResetOfTheCurrentStageRebindsItsEnemiesFromTheReply)
{
    GuoguanWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    mode->OnTiaoZhanZevClick(Variant());
    Settle();
    auto* detail = Window<GuoGuanDetailZevUIManager>("ui_win_GuoGuanDetail");
    ASSERT_NE(detail, nullptr);
    detail->OnResetZevClick(Variant());
    EXPECT_EQ(alerts.back(), "Hint/GuoGuan_resetHint");
    ASSERT_TRUE(lastSure);
    lastSure();
    Settle();
    const auto* req = Request<ResetGuoGuanGuanQiaReq>("ResetGuoGuanInfo");
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->current, 3);
    auto fresh = Track(1, 3);
    // The reply differs from the cached track in this one value, so the bar moving from 0.75 to 1
    // can only come from the reply.
    fresh->guanQias[2]->enemies[0]->bloodLoss = 0;
    server->Reply<ZevGuoGuanInfo>("ResetGuoGuanInfo", fresh);
    Settle();
    EXPECT_NEAR(detail->enemies[0]->blood->value(), 1.0f, 1e-5);
    // The window must end up holding the cached record itself, so later changes to the track reach
    // it.
    EXPECT_EQ(detail->info.get(), State().normal.get());
    EXPECT_EQ(State().normal->guanQias[2]->enemies[0]->bloodLoss, 0);
}

// The battle record carries the start request as its info, from which the end report takes the
// stage and the line-up.
BattleEndInfo Fought(bool isWin, std::vector<EnemyInfoOnBattleEnd> enemies)
{
    BattleEndInfo record;
    record.isWin = isWin;
    auto start = MakeRef<ZevGuoGuanBattleReq>();
    start->current = 3;
    for (const char* name : {"wujiang_a", "wujiang_b"})
        start->wuJiangs.Add(Text(name));
    start->wiseSkillIds.Add(Text("ws_1"));
    record.info = Variant::Shared(start);
    record.enemyInfo = std::move(enemies);
    return record;
}

EnemyInfoOnBattleEnd Left(const char* name, bool alive, int64_t loss, float lq)
{
    EnemyInfoOnBattleEnd e;
    e.name = name;
    e.alive = alive;
    e.bloodLoss = loss;
    e.lq = lq;
    return e;
}

// A loss reports the whole line-up as dead, a win nobody. An enemy missing from the battle's list
// counts as dead, and the rage is cut to a whole number: 12.9 becomes 12.
TEST_F(GuoGuanWindowTest, TheEndReportLosesTheLineUpOnALossAndSendsEachEnemyAsTheBattleLeftIt)
{
    const struct
    {
        const char* name;
        BattleEndInfo record;
        std::vector<std::string> dead;
        bool aDead, bDead;
        int64_t aLoss;
        int32_t aAnger;
    } cases[] = {
        {"a loss, enemy b missing",
         Fought(false, {Left("enemy_a", true, 5'000'000'000, 12.9f)}),
         {"wujiang_a", "wujiang_b"},
         false,
         true,
         5'000'000'000,
         12},
        {"a win, enemy a killed",
         Fought(true, {Left("enemy_b", true, 10, 0), Left("enemy_a", false, 99, 3)}),
         {},
         true,
         false,
         0,
         0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto req = GuoGuanBattleEndZevUIManager::ZevBuildRequest(c.record, facade->PlayerFields().info);
        ASSERT_NE(req, nullptr);
        EXPECT_EQ(req->isWin, c.record.isWin);
        EXPECT_EQ(req->current, 3);
        std::vector<std::string> dead;
        for (const Text& t : req->deadWuJs)
            dead.push_back(t.str());
        EXPECT_EQ(dead, c.dead);
        EXPECT_EQ(req->wuJiangs.Count(), 2u);
        ASSERT_EQ(req->enemies.Count(), 2u);
        EXPECT_EQ(req->enemies[0]->name, "enemy_a");
        EXPECT_EQ(req->enemies[0]->isDead, c.aDead);
        EXPECT_EQ(req->enemies[0]->bloodLoss, c.aLoss);
        EXPECT_EQ(req->enemies[0]->anger, c.aAnger);
        EXPECT_EQ(req->enemies[1]->isDead, c.bDead);
        // The total stays 0 in the request although the stage's own record has 1000.
        EXPECT_EQ(req->enemies[0]->totalBlood, 0);
    }
}

class GuoGuanBattleEndTest : public GuoGuanWindowTest
{
protected:
    void OpenEnd(BattleEndInfo record)
    {
        auto shared = std::make_shared<BattleEndInfo>(std::move(record));
        controller->ShowWindow(Current(), Text("ui_win_GuoGuanBattleEnd"), {Variant::Shared(shared), Variant()}, false,
                               nullptr);
        Settle();
    }
    GuoGuanBattleEndZevUIManager* End() { return Window<GuoGuanBattleEndZevUIManager>("ui_win_GuoGuanBattleEnd"); }
    // Finds the button by its path in the template and passes it as the sender, as a real click
    // would.
    void Sure(GuoGuanBattleEndZevUIManager* end)
    {
        Transform* found = end->transform().Find("Window/btns/Sure");
        ASSERT_NE(found, nullptr);
        end->OnSureZevClick(Variant(Handle<GameObject>(found->gameObject())));
        Settle();
    }
    // Puts two more windows on top of the ladder, so that the way back from the end window has
    // something to skip.
    void StepToBattle()
    {
        ASSERT_NE(OpenMode(), nullptr);
        for (const char* stepping : {"ui_win_a", "ui_win_b"})
        {
            controller->ShowWindow(Current(), Text(stepping), {}, false, nullptr);
            Settle();
        }
    }
};

// The reply moves the track from stage 3 to 4 and brings two drops for four slots, so the last two
// have to stay hidden.
TEST_F(GuoGuanBattleEndTest, AWinShowsOneSlotPerDropAndTheLadderTheNewState)
{
    OpenEnd(Fought(true, {Left("enemy_a", false, 0, 0), Left("enemy_b", false, 0, 0)}));
    ASSERT_NE(Request<ZevGuoGuanBattleEndReq>("GuoGuanBattleEnd"), nullptr);
    auto reply = MakeRef<ZevGuoGuanBattleEndResp>();
    reply->isWin = true;
    reply->info = Track(1, 4);
    for (const char* item : {"item_x", "item_y"})
    {
        auto d = MakeRef<ZevRewardItem>();
        d->itemName = Text(item);
        d->count = 1;
        reply->drops.Add(d);
    }
    server->Reply<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", reply);
    Settle();
    // Lets frames pass before the slots are checked, since they need not all appear at once with
    // the reply.
    StepFrames(90);
    auto* end = End();
    ASSERT_NE(end, nullptr);
    const bool shown[] = {true, true, false, false};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(end->drops[i]->gameObject().activeSelf(), shown[i]) << i;
    EXPECT_EQ(end->drops[1]->dropItem->itemName, "item_y");
    EXPECT_EQ(State().normal->current, 4) << "the cached track took the reply";
}

TEST_F(GuoGuanBattleEndTest, ASkippedOrFailedEndShowsTheLossAndLeadsBackToTheLadder)
{
    for (const bool skipped : {true, false})
    {
        SCOPED_TRACE(skipped);
        StepToBattle();
        // The record claims a win on purpose: the window must still show a loss when the battle
        // was skipped or the report failed.
        BattleEndInfo record = Fought(true, {});
        record.bSkip = skipped;
        OpenEnd(record);
        if (skipped)
            EXPECT_FALSE(server->Open("GuoGuanBattleEnd")) << "a skipped battle is not reported";
        else
        {
            ASSERT_TRUE(server->Open("GuoGuanBattleEnd"));
            server->Fail("GuoGuanBattleEnd", "server down");
            Settle();
        }
        auto* end = End();
        ASSERT_NE(end, nullptr);
        ASSERT_NE(end->battleEndRespInfo, nullptr);
        EXPECT_FALSE(end->battleEndRespInfo->isWin);
        Sure(end);
        // Sure has to lead past both windows put on top and end on the ladder.
        EXPECT_EQ(controller->currentWindow, "ui_win_GuoGuan");
        controller->ReturnHome();
        Settle();
    }
}
} // namespace
} // namespace zev::testing
