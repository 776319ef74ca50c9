// The always-attack windows from their packed templates: the action button and restart by the run state, the
// chapter cells placed and opened from the table, the strip's scroll to the current chapter, the rewards'
// order, the chapter detail and the sweep result, and the end window's report of both sides' health.

#include "battle/combat/battle_end_info.h"
#include "battle/view/end/zev_battle_end_item_list.h"
#include "battle/view/end/zev_battle_end_pve_wu_jiang_list.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/challenge/alwaysattack/alwaysattack_zev_ui_manager.h"
#include "modes/challenge/alwaysattack/alwaysattackbattleend_zev_ui_manager.h"
#include "modes/challenge/alwaysattack/alwaysattackdaguandetail_zev_ui_manager.h"
#include "modes/challenge/alwaysattack/alwaysattacksaodang_zev_ui_manager.h"
#include "modes/challenge/alwaysattack/zev_always_attack_da_guan_prop_item.h"
#include "modes/challenge/challenge_testing.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"
#include "resources/atlas_manager.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using AlwaysattackWindowsMain = alwaysattackZevUIManager;
using AlwaysattackWindowsEnd = alwaysattackbattleendZevUIManager;
using AlwaysattackWindowsDetail = alwaysattackdaguandetailZevUIManager;
using AlwaysattackWindowsSweep = alwaysattacksaodangZevUIManager;

// Opens the mode's windows from their real templates over a small fixed world: three table rows,
// three chapters and a player allowed two runs. Tests reach the run through Run() and edit it in
// place, then have the window reload itself.
class AlwaysAttackWindowTest : public ChallengeTest
{
protected:
    // The three loops differ in the folder the prefab path points to. The mapping is filled in the
    // constructor so that it is complete before SetUp runs.
    AlwaysAttackWindowTest()
    {
        for (const char* name : {"ui_win_alwaysattack", "ui_item_alwaysattackdaguan", "atlas_alwaysattack",
                                 "ui_win_alwaysattackdaguandetail", "ui_win_alwaysattacksaodang"})
            extraMapping += std::string(name) + ",Sources/Product/UI/Challenge/" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_receiveditemview", "ui_item_receiveditem"})
            extraMapping += std::string(name) + ",Sources/Product/UI/Popups/" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_battleend_itemContent", "ui_win_battleend_pvewujiangContent"})
            extraMapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
    }

    void SetUp() override
    {
        ChallengeTest::SetUp();
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        // Row ids are the chapter id behind a fixed prefix, so chapter 0 reads AlwaysAttack_0.
        // Coordinates are held as text, as the table delivers them, and the window has to parse
        // them.
        auto root = MakeRoot({{"alwaysAttack",
                               {{"id", {"AlwaysAttack_0", "AlwaysAttack_1", "AlwaysAttack_2"}},
                                {"title", {"one", "two", "three"}},
                                {"desp", {"the first gate", "", ""}},
                                {"icon", {"aa_1", "aa_2", "aa_3"}},
                                {"disbleicon", {"aa_1_off", "aa_2_off", "aa_3_off"}},
                                {"x", {"-600", "-400", "0"}},
                                {"y", {"10", "20", "30"}}}}});
        UseTableRoot(root);
        // The earlier hook is copied into the new one because the assignment below overwrites the
        // global. Names this mode does not handle still reach it through that copy.
        auto previous = UIController::checkWindowHook;
        UIController::checkWindowHook = [previous](const Text& name)
        {
            // These names are passed through without calling the earlier hook, so cell templates,
            // atlases and list contents do not show up in `requested` and the tests can compare
            // that list exactly.
            if (name == "ui_win_alwaysattack" || name == "ui_item_alwaysattackdaguan" || name == "atlas_alwaysattack" ||
                name == "ui_win_receiveditemview" || name == "ui_item_receiveditem" ||
                name == "ui_win_battleend_itemContent" || name == "ui_win_battleend_pvewujiangContent")
                return name;
            // The mode's own windows open for real and are recorded as requested.
            if (name == "ui_win_alwaysattackdaguandetail" || name == "ui_win_alwaysattacksaodang")
            {
                (void)previous(name);
                return name;
            }
            // The formation window is recorded under its real name but a recording window opens in
            // its place, which lets a test read the parameters it was given.
            if (name == "ui_win_alwaysAttackformation")
            {
                (void)previous(name);
                return Text(FormationStandIn);
            }
            return previous(name);
        };
        // The run limit comes from the VIP row matching the player's level. Level 1 with a count
        // of 2 is what puts the "/2" in the remaining-runs label.
        Player().VipLevel = 1;
        auto vip = MakeRef<ZevVIPLevelInfo>();
        vip->vip = 1;
        vip->alwaysAttackCount = 2;
        Rules().vipLevelInfos.Add(vip);
        for (int32_t id : {0, 1, 2}) // numbered from 0, shown from 1
        {
            auto chapter = MakeRef<ZevAlwaysAttackDaGuanItem>();
            chapter->id = id;
            facade->State().alwaysAttackCache->daGuans.Add(chapter);
        }
        // Chapter 1 is the reached one, which leaves chapter 0 behind it and chapter 2 still
        // closed, so the three cells cover the three states.
        Run().currentDaGuan = 1;
    }

    void TearDown() override
    {
        // The tables go before the base fixture takes down the rest, the reverse of the order in
        // SetUp.
        DropTables();
        ChallengeTest::TearDown();
    }

    // Gives the live record in the facade's cache, not a copy, so a change made here is seen by a
    // window that reloads from its held response.
    ZevAlwaysAttackInfo& Run() const { return *facade->State().alwaysAttackCache->alwaysAttackInfo; }
    AlwaysattackWindowsMain* OpenMain() { return Open<AlwaysattackWindowsMain>("ui_win_alwaysattack"); }

    // A button counts as clickable when its box collider is enabled. A null handle or a missing
    // collider gives false, so a case expecting true also proves that the button was found.
    static bool Clickable(const Handle<ui::Button>& button)
    {
        const auto* collider = button ? button->gameObject().GetComponent<ui::BoxCollider>() : nullptr;
        return collider && collider->enabled();
    }
};

TEST_F(AlwaysAttackWindowTest, TheActionButtonAndRestartFollowTheRunState)
{
    // Status 2 is the finished run and shows "passed" whether or not runs are left. The last row
    // shares its caption with the rows that can be fought, so the collider is what tells them
    // apart.
    const struct
    {
        const char* name;
        int32_t status, todayCount, chongFengCount;
        bool passed;
        const char* caption;
        bool fightOn, restartOn;
    } cases[] = {
        {"a run under way with no runs left goes on", 1, 2, 0, false, "tiaozhan", true, false},
        {"passed, no runs left", 2, 2, 0, true, "passed", false, false},
        {"passed before, a run left, none under way", 0, 1, 0, true, "saodang", true, false},
        {"finished run, a run left", 2, 1, 0, true, "passed", false, true},
        {"not passed, no charge", 0, 1, 0, false, "tiaozhan", true, false},
        {"not passed, a charge", 0, 1, 1, false, "chongfeng", true, false},
        {"nothing left", 0, 2, 0, false, "tiaozhan", false, false},
    };
    AlwaysattackWindowsMain* window = OpenMain();
    ASSERT_NE(window, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Run().status = c.status;
        Run().todayCount = c.todayCount;
        Run().chongFengCount = c.chongFengCount;
        Run().passed = c.passed;
        // Reloading the response the window already holds is enough, because it shares the run
        // record edited above. A copied record would leave the captions of the previous case in
        // place.
        window->ZevLoadValue(window->initResp);
        EXPECT_EQ(window->fightLabel->text(), c.caption);
        EXPECT_EQ(Clickable(window->fightBtn), c.fightOn);
        EXPECT_EQ(Clickable(window->restartBtn), c.restartOn);
    }
    // Still shows the last case: 2 runs allowed less 2 used gives 0, followed by the limit of 2.
    EXPECT_EQ(window->leaveCount->text(), "[ff3917]0[-][ffe5d2]/2[-]");
}

TEST_F(AlwaysAttackWindowTest, ChapterCellsArePlacedFromTheTableAndOpenUpToTheReachedChapter)
{
    AlwaysattackWindowsMain* window = OpenMain();
    ASSERT_NE(window, nullptr);
    // One cell for each chapter in the cache. The assertion stops the test here because the loop
    // below indexes the cells directly.
    ASSERT_EQ(window->items.size(), 3u);
    const struct
    {
        float x, y;
        const char* sprite;
        // Open means the chapter id is not above the reached chapter, so ids 0 and 1 are open and
        // id 2 is not. The closed cell takes its picture from the disabled icon column and hides
        // its title.
        bool open, current;
    } want[] = {{-600, 10, "aa_1", true, false}, {-400, 20, "aa_2", true, true}, {0, 30, "aa_3_off", false, false}};
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const ZevAlwaysAttackDaGuanPropItem& cell = *window->items[i];
        EXPECT_EQ(cell.transform().localPosition().x, want[i].x);
        EXPECT_EQ(cell.transform().localPosition().y, want[i].y);
        EXPECT_EQ(cell.icon->spriteName, want[i].sprite);
        EXPECT_EQ(cell.icon->atlas, "atlas_alwaysattack");
        EXPECT_EQ(cell.gameObject().GetComponent<ui::BoxCollider>()->enabled(), want[i].open);
        EXPECT_EQ(cell.titleObj->activeSelf(), want[i].open);
        // The effect marks the reached chapter alone; chapter 0 is open but stays without it.
        EXPECT_EQ(cell.FxPlaying(), want[i].current);
    }
    EXPECT_EQ(window->items[0]->title->text(), "one");

    // Scrolled out of the strip's panel the current chapter's effect stops; back in view it plays again.
    ASSERT_TRUE(window->scroll);
    window->scroll->MoveBy(Vector2{3000, 0});
    // onDrag is called by hand since MoveBy is used here in place of a real drag. The cells decide
    // about their effect when they are told to refresh, not when the strip moves.
    window->onDrag();
    EXPECT_FALSE(window->items[1]->FxPlaying());
    window->scroll->MoveBy(Vector2{-3000, 0});
    window->onDrag();
    EXPECT_TRUE(window->items[1]->FxPlaying());

    // A chapter beyond the reached one opens nothing even when its callback is called directly.
    requested.clear();
    window->items[2]->doOnClick(Variant());
    EXPECT_TRUE(requested.empty());
    // A chapter already behind the player can still be looked at, so its callback opens the detail
    // window.
    window->items[0]->doOnClick(Variant());
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_alwaysattackdaguandetail"}));
}

TEST_F(AlwaysAttackWindowTest, TheStripScrollsTheCurrentChapterIntoView)
{
    // The offset is the negative of x + 580, held between -321 and 0. For -400 that is 180, giving
    // -180; for 0 it is 580, cut to -321. The last two rows sit exactly on the limits: -580 gives
    // 0 and -259 gives 321, which is still inside.
    const struct
    {
        float cellX, offset;
    } cases[] = {{-600, 0}, {-400, -180}, {0, -321}, {-580, 0}, {-259, -321}};
    for (const auto& c : cases)
        EXPECT_EQ(AlwaysattackWindowsMain::ScrollOffset(c.cellX), c.offset) << c.cellX;
}

TEST_F(AlwaysAttackWindowTest, RewardsSortMoneyFirstThenColourThenCount)
{
    // Gold comes before silver by name although silver has the larger count. The two item_a
    // entries share a name and therefore a colour, so the count decides between them and 9 goes
    // ahead of 1.
    auto list = List<Ref<ZevRewardItem>>::New();
    for (auto [name, count] :
         {std::pair{"item_a", 1}, std::pair{"money_silver", 5}, std::pair{"item_a", 9}, std::pair{"money_gold", 1}})
    {
        auto item = MakeRef<ZevRewardItem>();
        item->itemName = Text(name);
        item->count = count;
        list.Add(item);
    }
    AlwaysattackWindowsMain::ZevSortList(list);
    std::vector<std::string> order;
    for (const auto& item : list)
        order.push_back(item->itemName.str() + "x" + std::to_string(item->count));
    EXPECT_EQ(order, (std::vector<std::string>{"money_goldx1", "money_silverx5", "item_ax9", "item_ax1"}));
}

// Builds a chapter outside the cache for the detail window. Repeated reward names are kept as
// given, because merging them is the window's work.
Ref<ZevAlwaysAttackDaGuanItem> ChapterWith(int32_t id, std::initializer_list<const char*> rewards)
{
    auto chapter = MakeRef<ZevAlwaysAttackDaGuanItem>();
    chapter->id = id;
    for (const char* name : rewards)
    {
        auto drop = MakeRef<BattleDropItem>();
        drop->name = Text(name);
        drop->count = 3;
        chapter->rewards.Add(drop);
    }
    return chapter;
}

// Reads the names the list was given, in order. A list without data gives an empty result instead
// of a failure here.
std::vector<std::string> ShownRewards(const ZevDropItemList& list)
{
    std::vector<std::string> names;
    if (list.dataValues)
        for (const Text& name : list.dataValues)
            if (!name.view().empty()) // the row is padded with empty cells
                names.push_back(name.str());
    return names;
}

TEST_F(AlwaysAttackWindowTest, TheChapterDetailShowsItsNumberTextsAndDistinctRewardsInDescendingOrder)
{
    // The number is the id plus one, so id 0 reads 1. With an empty Variant as the fourth
    // parameter the window falls back to a total of 10.
    const struct
    {
        const char* name;
        int32_t id;
        bool canFight;
        Variant count;
        const char* num;
        const char* title;
        bool fightOn;
    } cases[] = {
        {"the first chapter of twelve", 0, true, Variant(12), "[ff5a00]1[-][ffe5d2]/12[-]", "one", true},
        {"no count given keeps ten", 1, false, Variant(), "[ff5a00]2[-][ffe5d2]/10[-]", "two", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // An empty callback is enough, as this test opens and closes the window without pressing
        // fight.
        auto fight = std::make_shared<AlwaysattackWindowsMain::FightCallback>([](const VariantList&) {});
        const Ref<ZevAlwaysAttackDaGuanItem> chapter =
            ChapterWith(c.id, {"item_zz", "[wujiang_3]", "[cailiao_2]", "[x]wujiang", "item_zz"});
        AlwaysattackWindowsDetail* detail = Open<AlwaysattackWindowsDetail>(
            "ui_win_alwaysattackdaguandetail",
            UIManager::Pars{Variant::Shared(chapter), Variant(c.canFight), Variant::Shared(fight), c.count});
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->num->text(), c.num);
        EXPECT_EQ(detail->title->text(), c.title);
        EXPECT_EQ(detail->desp->text(), c.id == 0 ? "the first gate" : "");
        ASSERT_TRUE(detail->itemList);
        // Five drops come down to three names: item_zz is listed once though it was given twice,
        // and the three bracketed names give two general items. Descending order puts "item_z"
        // before "item_t" before "item_s".
        EXPECT_EQ(ShownRewards(*detail->itemList),
                  (std::vector<std::string>{"item_zz", "item_tongyongcailiao1", "item_suijiwujiang1"}));
        const auto* collider = detail->fightBtn ? detail->fightBtn->GetComponent<ui::BoxCollider>() : nullptr;
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(collider->enabled(), c.fightOn);
        // Closing must lead back to the home window before the next case opens, otherwise the
        // second detail would be stacked on the first.
        detail->OnCloseBtnZevClick(Variant());
        Settle();
        EXPECT_EQ(controller->currentWindow, "ui_win_home");
    }
}

TEST_F(AlwaysAttackWindowTest, TheDetailsFightGoesThroughTheFormationBackToTheMainWindowsBattle)
{
    AlwaysattackWindowsMain* window = OpenMain();
    ASSERT_NE(window, nullptr);
    // An idle run with both runs unused lets the current chapter be fought, which is what the
    // detail's canFight flag below depends on.
    Run().status = 0;
    Run().todayCount = 0;
    window->ZevLoadValue(window->initResp);
    // Index 1 is the reached chapter; the detail of chapter 0 would open with canFight false.
    window->items[1]->doOnClick(Variant());
    Settle();
    AlwaysattackWindowsDetail* detail = Window<AlwaysattackWindowsDetail>("ui_win_alwaysattackdaguandetail");
    ASSERT_NE(detail, nullptr);
    // Id 1 reads 2, and the 3 is the number of chapters the main window passes as the fourth
    // parameter, in place of the fallback of 10.
    EXPECT_EQ(detail->num->text(), "[ff5a00]2[-][ffe5d2]/3[-]") << "the main window's chapter count";
    EXPECT_TRUE(detail->canFight);

    requested.clear();
    detail->OnTiaoZhanZevClick(Variant());
    Settle();
    RecordingWindow* formation = Showing(FormationStandIn);
    ASSERT_NE(formation, nullptr);
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_alwaysAttackformation"}));
    ASSERT_EQ(formation->receivedPars.Count(), 2u);
    // The main window passes 1 when it opens the formation itself. Coming through the detail there
    // is one more window to leave, hence 2.
    EXPECT_EQ(formation->receivedPars[1].AsInt(), 2) << "back past the formation and the detail";
    // The callback made by the main window travels through the detail into the formation unchanged
    // in type. Both the pointer and the function inside it are checked before the call.
    const auto fight = formation->receivedPars[0].AsShared<AlwaysattackWindowsMain::FightCallback>();
    ASSERT_TRUE(fight && *fight);

    // The formation's fight: both windows go and the main window starts the battle.
    requested.clear();
    (*fight)(VariantList{Variant(VariantList{Variant("wujiang_a")}), Variant(2), Variant(VariantList{})});
    Settle();
    // The request list was cleared before the call, so this also shows that no other window was
    // asked for on the way to the battle.
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_BattleTemp"}));
    const std::vector<std::string> stack = Stack();
    EXPECT_EQ(std::count(stack.begin(), stack.end(), "ui_win_alwaysattackdaguandetail"), 0);
}

// Adds a destiny that pairs an owned general with a new one, so gaining wujiang_new gives the
// sweep window something to announce.
class AlwaysAttackSweepTest : public AlwaysAttackWindowTest
{
protected:
    void SetUp() override
    {
        AlwaysAttackWindowTest::SetUp();
        auto destiny = MakeRef<ZevDestiny>();
        destiny->id = 7;
        destiny->wuJiangs.Add(Text("wujiang_a"));
        destiny->wuJiangs.Add(Text("wujiang_new"));
        Rules().destinyItems.Add(destiny);
    }

    /// A reply bringing `general`; the facade has folded the gained general into the cache before the window opens.
    static Ref<ZevAlwaysAttackSaoDangResp> Reply(const char* general, int32_t silver)
    {
        // The reply holds one plain item and then the general under test, in that order, plus a
        // single kill row for wujiang_a. The result test relies on the general being at index 1.
        auto reply = MakeRef<ZevAlwaysAttackSaoDangResp>();
        reply->success = true;
        reply->silver = silver;
        for (const char* name : {"item_x", general})
        {
            auto drop = MakeRef<BattleDropItem>();
            drop->name = Text(name);
            drop->count = 1;
            reply->rewardItems.Add(drop);
        }
        auto row = MakeRef<ZevBattleEndWuJiang>();
        row->name = Text("wujiang_a");
        row->killNum = 4;
        reply->wuJiangs.Add(row);
        return reply;
    }

    // Opens the window as after a sweep: wujiang_new is already in the general cache but absent
    // from the list of names owned before. The window therefore has to compare the reward with the
    // passed list, since the cache would call the general owned.
    AlwaysattackWindowsSweep* OpenSweep(const Ref<ZevAlwaysAttackSaoDangResp>& reply)
    {
        auto owned = List<Text>::New();
        for (const char* name : {"wujiang_a", "wujiang_b", "wujiang_c"})
            owned.Add(Text(name));
        auto general = MakeRef<WuJiangBase>();
        general->name = Text("wujiang_new");
        general->isWuJiang = true;
        facade->State().wuJCache->ZevUpdateWuJiangInfo(general);
        // Announced() searches `requested`, so entries from an earlier opening in the same test
        // must be gone by now.
        requested.clear();
        return Open<AlwaysattackWindowsSweep>("ui_win_alwaysattacksaodang",
                                              UIManager::Pars{Variant::Shared(reply), Variant(VariantsOf(owned))});
    }

    bool Announced() const
    {
        return std::find(requested.begin(), requested.end(), "ui_win_destinyunlock") != requested.end();
    }

    static VariantList VariantsOf(const List<Text>& names)
    {
        VariantList out;
        for (const Text& name : names)
            out.emplace_back(name.str());
        return out;
    }
};

TEST_F(AlwaysAttackSweepTest, TheResultShowsTheGeneralsKillsSilverAndRewards)
{
    // Zero is tried as well because the silver line must still read "+0" and not be left blank.
    for (int32_t silver : {0, 250})
    {
        SCOPED_TRACE(silver);
        AlwaysattackWindowsSweep* sweep = OpenSweep(Reply("wujiang_b", silver));
        ASSERT_NE(sweep, nullptr);
        EXPECT_EQ(sweep->silver->text(), "+" + std::to_string(silver));
        ASSERT_TRUE(sweep->wujiangList && sweep->itemList);
        ASSERT_TRUE(sweep->wujiangList->dataValues);
        ASSERT_EQ(sweep->wujiangList->dataValues.Count(), 1u);
        EXPECT_EQ(sweep->wujiangList->dataValues[0]->name, Text("wujiang_a"));
        EXPECT_EQ(sweep->wujiangList->dataValues[0]->killNum, 4);
        ASSERT_TRUE(sweep->itemList->dataValues);
        ASSERT_EQ(sweep->itemList->dataValues.Count(), 2u);
        EXPECT_EQ(sweep->itemList->dataValues[1]->name, Text("wujiang_b"));
        sweep->OnsureZevClick(Variant());
        Settle();
        EXPECT_EQ(controller->currentWindow, "ui_win_home");
    }
}

TEST_F(AlwaysAttackSweepTest, ANewGeneralsDestiniesAreAnnouncedOneSecondOfGameTimeAfterShowing)
{
    // Taken before opening, so the time measured at the end includes the opening. The assertion
    // after it shows that the opening alone uses up less than a second, which keeps the "not at
    // once" check meaningful.
    const float start = Time::time();
    AlwaysattackWindowsSweep* sweep = OpenSweep(Reply("wujiang_new", 10));
    ASSERT_NE(sweep, nullptr);
    ASSERT_LT(Time::time() - start, 1.0f) << "the opening itself is quicker than the wait";
    EXPECT_FALSE(Announced()) << "not at once";
    // Runs the engine until the announcement appears or the limit of 40 is reached. The check on
    // the clock afterwards rules out an announcement that came too early.
    ASSERT_TRUE(engine.RunUntil([this] { return Announced(); }, 40));
    EXPECT_GE(Time::time() - start, 1.0f);
}

TEST_F(AlwaysAttackSweepTest, NothingIsAnnouncedForAnOwnedGeneralOrAWindowClosedWithinTheSecond)
{
    AlwaysattackWindowsSweep* owned = OpenSweep(Reply("wujiang_b", 10));
    ASSERT_NE(owned, nullptr);
    // Steps on well beyond the opening, so that a delayed announcement would have had time to
    // appear before its absence is checked.
    StepFrames(45);
    EXPECT_FALSE(Announced()) << "an owned general unlocks nothing new";
    owned->OnCloseZevClick(Variant());
    Settle();

    AlwaysattackWindowsSweep* closed = OpenSweep(Reply("wujiang_new", 10));
    ASSERT_NE(closed, nullptr);
    // Closes while the wait is still running. The frames stepped afterwards show that the pending
    // announcement ended with its window.
    closed->OnCloseZevClick(Variant());
    Settle();
    StepFrames(45);
    EXPECT_FALSE(Announced());
}

TEST(AlwaysAttackBattleEndTest, OnlyTheFirstTroopGroupsEnemiesAreReportedAndTheRecordStaysWhole)
{
    // Flocks 3, 3, 5 and 2 go in and the entry of flock 5 is left out of the report. The column is
    // the index at insertion, so the flock 2 entry has column 3, and that number identifies it in
    // the output.
    BattleEndInfo record;
    for (auto [flock, loss] : {std::pair{3, int64_t{10}}, std::pair{3, (int64_t{1} << 32) + 5},
                               std::pair{5, int64_t{7}}, std::pair{2, int64_t{4}}})
    {
        EnemyInfoOnBattleEnd enemy;
        enemy.flockId = flock;
        enemy.bloodLoss = loss;
        enemy.rowId = flock;
        enemy.colId = static_cast<int32_t>(record.enemyInfo.size());
        record.enemyInfo.push_back(enemy);
    }
    auto out = List<Ref<ZevAlwaysAttackResultEnemy>>::New();
    AlwaysattackWindowsEnd::ZevGetEnemies(record, out);
    ASSERT_EQ(out.Count(), 3u);
    EXPECT_EQ(out[0]->bloodLoss, 10);
    // 2^32 + 5 does not fit the 32-bit field of the message. Plain narrowing would keep the low
    // bits and report a loss of 5.
    EXPECT_EQ(out[1]->bloodLoss, std::numeric_limits<int32_t>::max()); // saturated, not cut to 5
    EXPECT_EQ(out[2]->armyFormatID, 2);
    EXPECT_EQ(out[2]->posID, 3);
    EXPECT_FALSE(out[0]->isDead);
    // The four entries are still there, so the filter works on the output and does not erase from
    // the record that later readers use.
    EXPECT_EQ(record.enemyInfo.size(), 4u);
}

TEST(AlwaysAttackBattleEndTest, EachGeneralsFateIsHisFirstUnitsAndLossesSaturate)
{
    // In the first row the dead unit comes first and wins over the living one behind it, giving
    // dead with loss 0, not 8. A general with no unit in the record is reported dead as well.
    const struct
    {
        const char* name;
        std::vector<std::pair<bool, int64_t>> units; // alive, loss
        bool dead;
        int32_t loss;
    } cases[] = {
        {"dead, then alive under the same name", {{false, 3}, {true, 8}}, true, 0},
        {"alive", {{true, 8}}, false, 8},
        {"not on the field", {}, true, 0},
        {"a loss past 32 bits", {{true, (int64_t{1} << 32) + 5}}, false, std::numeric_limits<int32_t>::max()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        BattleEndInfo record;
        auto req = MakeRef<ZevAlwaysAttackBattleReq>();
        // An empty name stands for a formation slot nobody fills. It comes first, so a lookup that
        // counted slots instead of skipping them would show.
        req->wuJiangs.Add(Text(""));
        req->wuJiangs.Add(Text("wujiang_a"));
        record.info = Variant::Shared(req);
        for (auto [alive, loss] : c.units)
        {
            PlayerInfoOnBattleEnd unit;
            unit.name = "wujiang_a";
            unit.alive = alive;
            unit.bloodLoss = loss;
            unit.lq = 2.5f;
            record.playerInfo.push_back(unit);
        }
        auto out = List<Ref<ZevAlwaysAttackResultWuJiang>>::New();
        AlwaysattackWindowsEnd::ZevGetWuJiangInfos(record, out);
        ASSERT_EQ(out.Count(), 1u); // the empty slot is skipped
        EXPECT_EQ(out[0]->isDead, c.dead);
        EXPECT_EQ(out[0]->bloodLoss, c.loss);
        // Anger is carried over from the unit's lq for a living general and is 0 for a dead one,
        // even though the dead unit also has 2.5.
        EXPECT_EQ(out[0]->anger, c.dead ? 0.0f : 2.5f);
    }
}

TEST(AlwaysAttackBattleEndTest, TheGeneralRowIsCentredAndOnlyNewGeneralsAreAnnounced)
{
    // Four cells of width 120 have centres spanning 3 * 120 = 360, so the row starts half of that
    // to the left, at -180.
    const Vector3 row = AlwaysattackWindowsEnd::RowPosition(120, 4);
    EXPECT_EQ(row.x, -180);
    EXPECT_EQ(row.y, -28);
    auto resp = MakeRef<ZevAlwaysAttackBattleEndResp>();
    // One reward for each outcome: a general not owned before, something that is no general, and a
    // general already owned. Just the first may come out.
    for (const char* name : {"wujiang_new", "item_x", "wujiang_owned"})
    {
        auto drop = MakeRef<BattleDropItem>();
        drop->name = Text(name);
        resp->rewardItems.Add(drop);
    }
    auto owned = List<Text>::New();
    owned.Add(Text("wujiang_owned"));
    const List<Text> fresh = AlwaysattackWindowsEnd::NewWuJiangs(resp, owned);
    ASSERT_EQ(fresh.Count(), 1u);
    EXPECT_EQ(fresh[0], Text("wujiang_new"));
}
} // namespace
} // namespace zev::testing
