// The tower's floor detail and battle end from their packed templates: the guard cells and dead marks, the
// line-up sent with the fallen emptied, the end's fates, drops, skipped and failed ends, and the next floor
// chained from the end window back to the tower and on to the launcher.

#include "battle/combat/battle_end_info.h"
#include "battle/view/end/battle_end_manager.h"
#include "boot/zev_battle_loading.h"
#include "engine/game_object.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/formation/always_attackformation_zev_ui_manager.h"
#include "modes/challenge/challenge_testing.h"
#include "modes/challenge/tower/tongtian_zev_ui_manager.h"
#include "modes/challenge/tower/tongtianbattleend_zev_ui_manager.h"
#include "modes/challenge/tower/tongtiandetail_zev_ui_manager.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using TongtianFloorBattleDetail = tongtiandetailZevUIManager;
using TongtianFloorBattleEnd = tongtianbattleendZevUIManager;
using Fates = List<Ref<ZevTongTianResultWuJiang>>;

// Starts each test on floor 1 with a started run whose line-up has an empty slot and a fallen
// general, and with one cached floor. The helpers open the detail or the end window and turn teams
// and fates into plain strings that tests can compare.
class TowerFloorTest : public ChallengeTest
{
protected:
    // Done in the constructor because gtest builds the fixture before calling SetUp, so the
    // mapping lines are there when the base SetUp runs.
    TowerFloorTest()
    {
        for (const char* name :
             {"ui_win_tongtian", "ui_item_tongtianrewarditem", "ui_win_tongtiandetail", "ui_win_tongtianbattleend",
              "scene_ttt", "fx_ui_ttt_yun", "fx_ui_ttt", "fx_ui_ttt_glow1", "fx_ui_ttt_glow2", "fx_ui_ttt_glow3"})
            extraMapping += std::string(name) + ",Sources/Product/UI/Challenge/" + name + ".prefab\r\n";
    }

    void SetUp() override
    {
        ChallengeTest::SetUp();
        // Taken after the base SetUp, so whatever hook is in place by then still answers the names
        // this one does not handle.
        auto previous = UIController::checkWindowHook;
        UIController::checkWindowHook = [this, previous](const Text& name)
        {
            for (const char* own :
                 {"ui_win_tongtian", "ui_item_tongtianrewarditem", "ui_win_tongtiandetail", "ui_win_tongtianbattleend"})
                if (name == own)
                    return name;
            if (name == "ui_win_tongtianformation")
            {
                requested.push_back(name.str());
                return Text(FormationStandIn);
            }
            // Notes which window is current at the moment the launcher is requested; the name
            // itself still goes on to the previous hook.
            if (name == "ui_win_BattleTemp")
                launchedFrom = controller->currentWindow.str();
            return previous(name);
        };
        // The player's level and the rule row added below must carry the same number, 1, to belong
        // together.
        Player().VipLevel = 1;
        auto vip = MakeRef<ZevVIPLevelInfo>();
        vip->vip = 1;
        vip->tongTianCount = 2;
        vip->vipFightSoulNum = 10;
        Rules().vipLevelInfos.Add(vip);
        ZevTongTianInfo& run = Run();
        run.currentFloor = 1;
        run.isStarted = true;
        run.todayCount = 1;
        // The third slot is empty on purpose and wujiang_b is marked dead below, so the tests meet
        // both an empty slot and a fallen general.
        for (const char* name : {"wujiang_a", "wujiang_b", "", "wujiang_c"})
            run.formation->wuJiangs.Add(Text(name));
        run.formation->wiseSkillIds.Add(Text("ws_1"));
        auto fallen = MakeRef<ZevTongTianWuJiangItem>();
        fallen->name = Text("wujiang_b");
        fallen->isDead = true;
        run.wuJiangs.Add(fallen);
        // One guard for each case: named and alive, unnamed but dead, named and dead.
        facade->State().tongTianCache->floorItems.Add(Floor(1, {{"guard_a", false}, {"", true}, {"guard_b", true}}));
    }

    // The strings are derived from the id, so a test can tell from a label which floor was loaded:
    // Floor(2) gives "guarder_2", "Guard 2" and "head_2".
    static Ref<ZevTongTianFloorItem> Floor(int32_t id, std::vector<std::pair<const char*, bool>> guards)
    {
        auto floor = MakeRef<ZevTongTianFloorItem>();
        floor->floorId = id;
        floor->guarderName = Text("guarder_" + std::to_string(id));
        floor->guarderNickName = Text("Guard " + std::to_string(id));
        floor->headTexture = Text("head_" + std::to_string(id));
        floor->fight = 4321;
        for (const auto& [name, dead] : guards)
        {
            auto g = MakeRef<ZevZevTongTianGuardWuJiang>();
            g->wuJiangName = Text(name);
            g->star = 3;
            g->level = 20;
            g->isDead = dead;
            floor->wuJiangs.Add(g);
        }
        return floor;
    }

    // Returns the cached state itself, not a copy: SetUp writes through it, and later reads see
    // what a reply has changed.
    ZevTongTianInfo& Run() const { return *facade->State().tongTianCache->info; }

    /// Opens the detail with a callback that records what it is handed.
    TongtianFloorBattleDetail* OpenDetail()
    {
        auto fight = std::make_shared<TongtianFloorBattleDetail::FightCallback>([this](const VariantList& pars)
                                                                                { handed.push_back(pars); });
        return Open<TongtianFloorBattleDetail>("ui_win_tongtiandetail", {Variant::Shared(fight)});
    }

    // Passes the finished battle as the first parameter and an empty Variant as the second, then
    // settles, so a report sent by the window can be inspected on return.
    void OpenEnd(BattleEndInfo record)
    {
        auto shared = std::make_shared<BattleEndInfo>(std::move(record));
        controller->ShowWindow(Current(), Text("ui_win_tongtianbattleend"), {Variant::Shared(shared), Variant()}, false,
                               nullptr);
        Settle();
    }

    // Builds a finished battle from the team that was sent and the units left on each side with
    // their state. The two need not agree: a general in the team but not in own is one the
    // battle's end says nothing about.
    static BattleEndInfo Fought(bool isWin, std::vector<const char*> team,
                                std::vector<std::pair<const char*, bool>> own,
                                std::vector<std::pair<const char*, bool>> enemies)
    {
        BattleEndInfo record;
        record.isWin = isWin;
        // The sent team travels as the start request inside record.info, with empty slots kept as
        // empty names.
        auto start = std::make_shared<ZevTongTianBattleReq>();
        for (const char* name : team)
            start->wuJiangs.Add(Text(name));
        record.info = Variant::Shared(start);
        for (const auto& [name, alive] : own)
        {
            PlayerInfoOnBattleEnd unit;
            unit.name = name;
            unit.alive = alive;
            record.playerInfo.push_back(unit);
        }
        for (const auto& [name, alive] : enemies)
        {
            EnemyInfoOnBattleEnd unit;
            unit.name = name;
            unit.alive = alive;
            record.enemyInfo.push_back(unit);
        }
        return record;
    }

    // Writes fates as "a:alive b:dead", so one string comparison covers order, number and state,
    // repeated names included.
    static std::string Describe(const Fates& fates)
    {
        std::string s;
        for (const auto& f : fates)
            s += (s.empty() ? "" : " ") + f->name.str() + (f->isDead ? ":dead" : ":alive");
        return s;
    }

    static std::vector<std::string> Names(const Variant& list)
    {
        std::vector<std::string> out;
        for (const Variant& v : list.AsList())
            out.push_back(v.AsString());
        return out;
    }

    /// A cell bound to a general shows its level; an empty one shows none.
    static bool Filled(const Handle<WuJiangItem>& cell)
    {
        // The handle and its label are tested before the text, so a missing cell counts as empty;
        // tests that need the cell to exist assert that separately.
        return cell && cell->wujiangLevel && !cell->wujiangLevel->text().empty();
    }

    // One entry for each time the detail's callback is called, so its size also shows that a fight
    // was started exactly once.
    std::vector<VariantList> handed;
    // Written by the window hook when the launcher is requested, and empty until then.
    std::string launchedFrom;
};

TEST_F(TowerFloorTest, TheDetailShowsTheGuardsWithOnlyNamedFallenMarked)
{
    TongtianFloorBattleDetail* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(detail->oppWuJiangs.size(), 5u);
    // Five cells face three guards. Cell 1 is the unnamed dead guard, which must stay empty and
    // unmarked; cell 2 is the named one, filled and marked; cells 3 and 4 have no guard.
    const struct
    {
        bool filled, mark;
    } slots[] = {{true, false}, {false, false}, {true, true}, {false, false}, {false, false}};
    for (size_t i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(detail->oppWuJiangs[i]);
        EXPECT_EQ(Filled(detail->oppWuJiangs[i]), slots[i].filled);
        ASSERT_TRUE(detail->oppWuJiangDeads[i]);
        EXPECT_EQ(detail->oppWuJiangDeads[i]->activeSelf(), slots[i].mark);
    }
    EXPECT_EQ(detail->guarderFight->text(), "4321");
    EXPECT_EQ(detail->guarder->text(), "Guard 1");
}

TEST_F(TowerFloorTest, AFallenOwnGeneralShowsEmptyAndIsSentEmpty)
{
    TongtianFloorBattleDetail* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    // wujiang_b in slot 1 has fallen, slot 2 was empty from the start, and slot 4 lies past the
    // four-name line-up.
    const bool shown[] = {true, false, false, true, false};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(Filled(detail->wuJiangs[i]), shown[i]) << i;

    detail->OnTiaoZhanZevClick(Variant());
    ASSERT_EQ(handed.size(), 1u);
    ASSERT_EQ(handed[0].size(), 3u);
    // The fallen general is replaced by an empty name, not removed, so wujiang_c stays at index 3.
    // The list keeps the line-up's four entries and is not padded to the five cells.
    EXPECT_EQ(Names(handed[0][0]), (std::vector<std::string>{"wujiang_a", "", "", "wujiang_c"}));
    // A fight started from the detail itself hands over 1, where the formation window's path hands
    // over 2.
    EXPECT_EQ(handed[0][1].AsInt(), 1);
    EXPECT_EQ(Names(handed[0][2]), std::vector<std::string>{"ws_1"});
}

TEST_F(TowerFloorTest, TheFormationWindowFightsWithItsOwnBackLevel)
{
    TongtianFloorBattleDetail* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    detail->OnFormationZevClick(Variant());
    Settle();
    RecordingWindow* formation = Showing(FormationStandIn);
    ASSERT_NE(formation, nullptr);
    // The formation window gets the fight callback, the back level and a second callback, in this
    // order.
    ASSERT_EQ(formation->receivedPars.Count(), 3u);
    EXPECT_EQ(formation->receivedPars[1].AsInt(), 2);
    const auto fight = formation->receivedPars[0].AsShared<ModeFormationFight>();
    ASSERT_TRUE(fight && *fight);
    (*fight)(VariantList{Variant(VariantList{Variant("wujiang_c")}), Variant(2), Variant(VariantList{})});
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0][1].AsInt(), 2);
    EXPECT_TRUE(formation->receivedPars[2].AsShared<std::function<void()>>());
}

TEST_F(TowerFloorTest, ShownFightCutsTheProductTowardZero)
{
    // The float product of 1000 and 1.15f rounds to exactly 1150. The same product in double lies
    // just below 1150 and would be cut to 1149, so this case fixes the precision of the
    // calculation.
    EXPECT_EQ(TongtianFloorBattleDetail::ShownFight(1000, 1.15f), 1150);
    // The product is about 1149.9: cutting gives 1149, where rounding would give 1150.
    EXPECT_EQ(TongtianFloorBattleDetail::ShownFight(11499, 0.1f), 1149);
    EXPECT_EQ(TongtianFloorBattleDetail::ShownFight(0, 1.5f), 0);
}

// Each living unit may account for one general only. With two generals named "a" and one living
// "a", the first takes the survivor and the second is reported dead; a plain lookup by name would
// report both alive.
TEST_F(TowerFloorTest, FatesMatchEachLivingUnitToOneGeneral)
{
    const struct
    {
        const char* name;
        std::vector<const char*> names;
        std::vector<std::string> living;
        const char* fates;
    } cases[] = {
        {"empty slots are not reported", {"a", "", "b", "", "c"}, {"a", "c"}, "a:alive b:dead c:alive"},
        {"one survivor of a shared name", {"a", "a"}, {"a"}, "a:alive a:dead"},
        {"two survivors of a shared name", {"a", "a"}, {"a", "a"}, "a:alive a:alive"},
        {"names compare exactly", {"A"}, {"a"}, "A:dead"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto names = List<Text>::New();
        for (const char* n : c.names)
            names.Add(Text(n));
        // The method adds to the list it is given, so each case starts with a new one.
        auto out = Fates::New();
        TongtianFloorBattleEnd::ZevAddResultWuJiang(names, c.living, out);
        EXPECT_EQ(Describe(out), c.fates);
    }
}

TEST_F(TowerFloorTest, TheEndReportsFatesAndShowsAtMostThreeDrops)
{
    // wujiang_b was sent but has no entry among the units at the end, and must be reported dead
    // like wujiang_c, whose entry says so. The two empty slots must not appear in the report.
    OpenEnd(Fought(true, {"wujiang_a", "", "wujiang_c", "", "wujiang_b"}, {{"wujiang_a", true}, {"wujiang_c", false}},
                   {{"guard_a", true}, {"guard_b", false}}));
    const auto* req = Request<ZevTongTianBattleEndReq>("TongTianBattleEnd");
    ASSERT_NE(req, nullptr);
    EXPECT_TRUE(req->isWin);
    EXPECT_EQ(Describe(req->wuJiangs), "wujiang_a:alive wujiang_c:dead wujiang_b:dead");
    EXPECT_EQ(Describe(req->enemies), "guard_a:alive guard_b:dead");

    auto reply = MakeRef<TongTianBattleEndRespEx>();
    reply->resp = MakeRef<ZevTongTianBattleEndResp>();
    reply->resp->isWin = true;
    // Four rewards for three drop cells, so the last one has no cell to go to; the window must
    // cope with the surplus.
    for (const char* id : {"fightsoul_1_2_0", "fightsoul_2_3_0", "fightsoul_6_4_0", "fightsoul_3_1_0"})
    {
        auto item = MakeRef<BattleDropItem>();
        item->name = Text(id);
        item->count = 2;
        reply->resp->rewardItems.Add(item);
    }
    reply->info = MakeRef<ZevTongTianInfo>();
    // The reply starts as a copy of the cached run and differs in its floor, so the floor read
    // from the cache at the end can only have come from this reply.
    reply->info->CopyFrom(facade->State().tongTianCache->info);
    reply->info->currentFloor = 2;
    reply->floors.Add(Floor(2, {{"guard_c", false}}));
    server->Reply<TongTianBattleEndRespEx>("TongTianBattleEnd", reply);
    Settle();
    StepFrames(90);
    TongtianFloorBattleEnd* end = Window<TongtianFloorBattleEnd>("ui_win_tongtianbattleend");
    ASSERT_NE(end, nullptr);
    ASSERT_NE(end->battleEndRespInfo, nullptr);
    EXPECT_TRUE(end->battleEndRespInfo->isWin);
    for (size_t i = 0; i < TongtianFloorBattleEnd::DropCount; ++i)
    {
        ASSERT_TRUE(end->drops[i]);
        EXPECT_TRUE(end->drops[i]->gameObject().activeSelf()) << i;
        EXPECT_EQ(end->drops[i]->count->text(), "x2");
    }
    EXPECT_EQ(Run().currentFloor, 2) << "the reply's run state is cached";
}

// Two ways of ending without a result from the server: a skipped battle sends no report, and a
// failed one sends a report that is refused. Both must show the loss and leave the cached run as
// it was.
TEST_F(TowerFloorTest, ASkippedOrFailedEndShowsTheLossWithItsSureButton)
{
    for (const bool skipped : {true, false})
    {
        SCOPED_TRACE(skipped);
        ASSERT_NE(Open<tongtianZevUIManager>("ui_win_tongtian"), nullptr);
        // These two windows lie between the tower and the end window, so the sure button has to go
        // back past them and not just one step.
        for (const char* stepping : {"ui_win_a", "ui_win_c"})
        {
            controller->ShowWindow(Current(), Text(stepping), {}, false, nullptr);
            Settle();
        }
        // The record itself claims a win, so a loss on screen can only come from the skip or the
        // failed request.
        BattleEndInfo record = Fought(true, {"wujiang_a"}, {{"wujiang_a", true}}, {});
        record.bSkip = skipped;
        OpenEnd(record);
        if (skipped)
            EXPECT_FALSE(server->Open("TongTianBattleEnd")) << "a skipped battle is not reported";
        else
        {
            ASSERT_TRUE(server->Open("TongTianBattleEnd"));
            // Fails the report after it was sent, which is the point where this path parts from
            // the skipped one.
            server->Fail("TongTianBattleEnd", "server down");
            Settle();
        }
        EXPECT_EQ(Run().currentFloor, 1) << "the cache is untouched";
        EXPECT_TRUE(Run().formation->IsBattled("wujiang_a"));
        TongtianFloorBattleEnd* end = Window<TongtianFloorBattleEnd>("ui_win_tongtianbattleend");
        ASSERT_NE(end, nullptr);
        ASSERT_NE(end->battleEndRespInfo, nullptr);
        EXPECT_FALSE(end->battleEndRespInfo->isWin);
        ASSERT_TRUE(end->loseWindow);
        // The handler receives the lose panel's own button as its sender, as a click on it would
        // pass.
        Transform* sure = end->transform().Find("Window/lose/btns/Sure");
        ASSERT_NE(sure, nullptr);
        end->OnSureZevClick(Variant(Handle<GameObject>(sure->gameObject())));
        Settle();
        EXPECT_EQ(controller->currentWindow, "ui_win_tongtian");
        // Leaves the windows of this pass behind, so the second pass opens the tower from home
        // again.
        controller->ReturnHome();
        Settle();
    }
}

// Wins a floor, goes on from the end window to the next floor's detail and starts that fight, once
// directly and once through the formation window. Either way the launcher must be requested with
// the tower as the current window and receive the new floor's guard and the right team.
TEST_F(TowerFloorTest, TheNextFloorChainsBackToTheTowerThroughEitherPath)
{
    // The launcher's record and the battle screen lie between the tower and the end window.
    for (const bool throughFormation : {false, true})
    {
        SCOPED_TRACE(throughFormation);
        Cover();
        ASSERT_NE(Open<tongtianZevUIManager>("ui_win_tongtian"), nullptr);
        for (const char* stepping : {"ui_win_a", "ui_win_c"})
        {
            controller->ShowWindow(Current(), Text(stepping), {}, false, nullptr);
            Settle();
        }
        OpenEnd(Fought(true, {"wujiang_a"}, {{"wujiang_a", true}}, {{"guard_a", false}}));
        auto reply = MakeRef<TongTianBattleEndRespEx>();
        reply->resp = MakeRef<ZevTongTianBattleEndResp>();
        reply->resp->isWin = true;
        reply->info = MakeRef<ZevTongTianInfo>();
        reply->info->CopyFrom(facade->State().tongTianCache->info);
        // Each pass moves to a different floor, so "Guard 3" in the second cannot be a leftover of
        // floor 2 from the first, whose run state is still cached.
        reply->info->currentFloor = throughFormation ? 3 : 2;
        reply->floors.Add(Floor(reply->info->currentFloor, {{"guard_c", false}}));
        server->Reply<TongTianBattleEndRespEx>("TongTianBattleEnd", reply);
        Settle();
        TongtianFloorBattleEnd* end = Window<TongtianFloorBattleEnd>("ui_win_tongtianbattleend");
        ASSERT_NE(end, nullptr);
        end->OnFightZevClick(Variant());
        Settle();
        TongtianFloorBattleDetail* detail = Window<TongtianFloorBattleDetail>("ui_win_tongtiandetail");
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->guarder->text(), throughFormation ? "Guard 3" : "Guard 2") << "the next floor";
        // Cleared so that the value noted in the first pass cannot satisfy the check in the
        // second.
        launchedFrom.clear();
        if (throughFormation)
        {
            detail->OnFormationZevClick(Variant());
            Settle();
            RecordingWindow* formation = Showing(FormationStandIn);
            ASSERT_NE(formation, nullptr);
            const auto fight = formation->receivedPars[0].AsShared<ModeFormationFight>();
            // The team and skill differ from the cached line-up, so the launcher's request shows
            // which of the two was used.
            ASSERT_TRUE(fight && *fight);
            (*fight)(VariantList{Variant(VariantList{Variant("wujiang_c"), Variant("wujiang_a")}), Variant(2),
                                 Variant(VariantList{Variant("ws_2")})});
        }
        else
            detail->OnTiaoZhanZevClick(Variant());
        // Steps two frames past fadeFrame, so a launch that waits for the loading fade has
        // happened before the launcher is looked for.
        StepFrames(ZevBattleLoading::fadeFrame + 2);
        Settle();
        EXPECT_EQ(launchedFrom, "ui_win_tongtian");
        RecordingWindow* launcher = Showing(LauncherStandIn);
        ASSERT_NE(launcher, nullptr);
        ASSERT_EQ(launcher->receivedPars.Count(), 7u);
        const auto req = launcher->receivedPars[0].AsShared<ZevTongTianBattleReq>();
        ASSERT_TRUE(req);
        // The formation path sends the two chosen names with no padding. The direct path sends the
        // cached line-up of four slots, with the fallen wujiang_b emptied just as in the detail's
        // own test.
        const std::vector<std::string> team = throughFormation
                                                  ? std::vector<std::string>{"wujiang_c", "wujiang_a"}
                                                  : std::vector<std::string>{"wujiang_a", "", "", "wujiang_c"};
        // Asserted rather than expected, because the loop below indexes the request by the team's
        // size.
        ASSERT_EQ(req->wuJiangs.Count(), team.size());
        for (size_t i = 0; i < team.size(); ++i)
            EXPECT_EQ(req->wuJiangs[i].str(), team[i]) << i;
        EXPECT_EQ(req->bossID, "boss_x");
        EXPECT_EQ(req->wiseSkillIds[0], throughFormation ? "ws_2" : "ws_1");
        // The second launcher parameter is the guard's name of the new floor, not the nickname
        // shown in the detail.
        EXPECT_EQ(launcher->receivedPars[1].AsString(), throughFormation ? "guarder_3" : "guarder_2");
        EXPECT_TRUE(launcher->receivedPars[6].AsBool());
        controller->ReturnHome();
        Settle();
    }
}
} // namespace
} // namespace zev::testing
