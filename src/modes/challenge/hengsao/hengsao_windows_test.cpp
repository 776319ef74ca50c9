// The hengsao windows from their packed templates: the chapter window's locks and drops, the stage rows, the
// stage list's start on event 125 (only once it is current, only after a stage click), the detail's checks in
// order, its line-up and ranking, and the battle-end window's kills and count on the virtual clock.

#include "battle/combat/battle_end_info.h"
#include "battle/view/end/zev_battle_end_pve_wu_jiang_list.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/cards/wu_jiang_item.h"
#include "modes/campaign/zev_drop_item.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/challenge/hengsao/hengsao_zev_ui_manager.h"
#include "modes/challenge/hengsao/hengsaobattleend_zev_ui_manager.h"
#include "modes/challenge/hengsao/hengsaoxiaoguan_zev_ui_manager.h"
#include "modes/challenge/hengsao/hengsaoxiaoguandetail_zev_ui_manager.h"
#include "modes/challenge/hengsao/stage_modes_testing.h"
#include "modes/challenge/hengsao/zev_heng_sao_xiao_guan_list.h"
#include "modes/challenge/hengsao/zev_heng_sao_xiao_guan_prop.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using HengsaoWindowsChapter = hengsaoZevUIManager;
using HengsaoWindowsStages = hengsaoxiaoguanZevUIManager;
using HengsaoWindowsDetail = hengsaoxiaoguandetailZevUIManager;
using HengsaoWindowsEnd = hengsaobattleendZevUIManager;

// Builds the engine's list type from literals, so the case tables below can spell out drops
// inline. Order and repeats are kept, and the distinct-drops cases depend on the repeats.
List<Text> Texts(std::initializer_list<const char*> ids)
{
    auto out = List<Text>::New();
    for (const char* id : ids)
        out.Add(Text(id));
    return out;
}

// Flattens the list to plain strings in its own order. Comparing the vectors therefore checks
// order and repeats as well as content, and a mismatch prints readable ids.
std::vector<std::string> Strings(const List<Text>& texts)
{
    std::vector<std::string> out;
    for (const Text& t : texts)
        out.push_back(t.str());
    return out;
}

// Feeds the same drops to both modes. Each keeps ids in first-seen order and drops repeats, but
// qunxiong first turns an id containing "[" into item_tongyongcailiao1, while hengsao leaves such
// ids as they are.
TEST(StageModeDropsTest, LockedChaptersListDistinctDropsEachByItsOwnRule)
{
    struct Case
    {
        const char* name;
        std::vector<List<Text>> stages;
        std::vector<std::string> hengsao, qunxiong;
    };
    // In the bracket row hengsao sees A, [x, A, [y and keeps three entries. Qunxiong sees A, the
    // general item, A, the general item and keeps two, so its replacement has to come before the
    // check for repeats. The "x[y" row shows that the bracket counts anywhere in an id, not just
    // at its start.
    const Case cases[] = {
        {"a repeat across stages", {Texts({"A"}), Texts({"B", "A"})}, {"A", "B"}, {"A", "B"}},
        {"bracket ids", {Texts({"A", "[x"}), Texts({"A", "[y"})}, {"A", "[x", "[y"}, {"A", "item_tongyongcailiao1"}},
        {"a bracket inside an id", {Texts({"x[y"})}, {"x[y"}, {"item_tongyongcailiao1"}},
        {"no stages", {}, {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The two modes use unrelated stage record types, so each case fills one list of each from
        // the same drops. With no stages both lists stay empty and both results must be empty too.
        auto hengsao = List<Ref<ZevHengSaoXiaoGuanInfo>>::New();
        auto qunxiong = List<Ref<ZevQunXiongXiaoGuanInfo>>::New();
        for (const List<Text>& drops : c.stages)
        {
            auto h = MakeRef<ZevHengSaoXiaoGuanInfo>();
            h->dropItems = drops;
            hengsao.Add(h);
            auto q = MakeRef<ZevQunXiongXiaoGuanInfo>();
            q->dropItems = drops;
            qunxiong.Add(q);
        }
        EXPECT_EQ(Strings(HengSaoDistinctDrops(hengsao)), c.hengsao);
        EXPECT_EQ(Strings(QunXiongDistinctDrops(qunxiong)), c.qunxiong);
    }
}

// Reaches each window through the one before it, by calling the click handlers. The openers return
// null when a step fails, so a test asserts on the pointer before using it.
class HengSaoWindowTest : public StageModesTest
{
protected:
    HengsaoWindowsChapter* OpenChapter() { return Open<HengsaoWindowsChapter>("ui_win_hengsao"); }
    HengsaoWindowsStages* OpenStages()
    {
        HengsaoWindowsChapter* chapter = OpenChapter();
        if (!chapter)
            return nullptr;
        // The handler only starts the window change. Settle has to run before the stage window is
        // looked up, or the lookup could come too early.
        chapter->OnChangBanZevClick(Variant());
        Settle();
        return Window<HengsaoWindowsStages>("ui_win_hengsaoxiaoguan");
    }
    HengsaoWindowsDetail* OpenDetail(size_t stage)
    {
        HengsaoWindowsStages* stages = OpenStages();
        if (!stages)
            return nullptr;
        // The parameter is a zero-based position while stage ids start at 1, so OpenDetail(1)
        // opens the stage with id 2.
        stages->OnXiaoGuanZevClick(ChangBanPo().xiaoguans[stage]);
        Settle();
        AnswerReloads();
        return Window<HengsaoWindowsDetail>("ui_win_hengsaoxiaoguandetail");
    }
    static std::string TextOf(const Handle<ui::Label>& l) { return l ? l->text() : "<none>"; }
};

TEST_F(HengSaoWindowTest, AnOpenChapterOpensItsStagesAndALockedOneItsDrops)
{
    HengsaoWindowsChapter* chapter = OpenChapter();
    ASSERT_NE(chapter, nullptr);
    // Compares addresses, not contents: a window holding an equal copy would fail here.
    EXPECT_EQ(chapter->changbanpo.get(), &ChangBanPo()) << "the cache's own records";
    EXPECT_FALSE(Shown(chapter->rulePanel));
    EXPECT_EQ(chapter->changbanpoIcon->spriteName, "hs_1");
    EXPECT_EQ(chapter->qixingguanIcon->spriteName, "hs_2_off");
    EXPECT_EQ(chapter->CheckGuanQiaObj(), chapter->changban.Get());

    // Qixingguan is the locked chapter in this data, as its "_off" icon shows. Its click must
    // raise the rule panel inside the same window and leave the current window unchanged.
    chapter->OnQiXingZevClick(Variant());
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_hengsao");
    EXPECT_TRUE(Shown(chapter->rulePanel));
    EXPECT_EQ(TextOf(chapter->desp), "七星关下，群敌环伺。");
    // The bracketed ids come through unchanged, so the panel follows the hengsao rule for drops
    // and not the qunxiong one.
    EXPECT_EQ(DropsOf(chapter->itemList), (std::vector<std::string>{"item_a", "[box1]", "[box2]", "[box3]"}));

    chapter->OnRulerCloseBtnZevClick(Variant());
    EXPECT_FALSE(Shown(chapter->rulePanel));
    chapter->OnChangBanZevClick(Variant());
    Settle();
    HengsaoWindowsStages* stages = Window<HengsaoWindowsStages>("ui_win_hengsaoxiaoguan");
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->daGuanInfo.get(), &ChangBanPo());
}

TEST_F(HengSaoWindowTest, TheGuideAimsAtQixingWhileChangbanpoIsLocked)
{
    // The lock is set before the window opens, so the window loads with the chapter already
    // locked.
    ChangBanPo().info->islocked = true;
    HengsaoWindowsChapter* chapter = OpenChapter();
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->CheckGuanQiaObj(), chapter->qixing.Get());
    // The comparison above would also pass if both sides were null; this line rules that out.
    EXPECT_NE(chapter->qixing.Get(), nullptr);
}

TEST_F(HengSaoWindowTest, StageRowsLockStrictlyBelowTheirLevel)
{
    HengsaoWindowsStages* stages = OpenStages();
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(TextOf(stages->title), "长坂坡");
    // The text is remaining over total with a colour code around each part: 2 attempts left out of
    // 5.
    EXPECT_EQ(TextOf(stages->count), "[ff5a00]2[-][ffe5d2]/5[-]");
    StepFrames(5); // the icons' atlas
    const struct
    {
        int32_t id;
        bool open;
        const char* locked;
    } rows[] = {{1, true, ""}, {2, true, ""}, {3, false, "40级解锁"}}; // the player is level 35
    std::vector<ZevHengSaoXiaoGuanProp*> props;
    // The list may hold items that are inactive or lack the row component. Only active rows are
    // collected, so their positions line up with the expected table.
    for (const Handle<GameObject>& item : stages->xiaoguanList->ZevItems())
        if (auto* row = item->GetComponent<ZevHengSaoXiaoGuanProp>(); row && item->activeSelf())
            props.push_back(row);
    // This has to be an assertion, because the loop below indexes the expected table by row
    // position and would run past its end if there were extra rows.
    ASSERT_EQ(props.size(), std::size(rows));
    for (size_t i = 0; i < props.size(); ++i)
    {
        SCOPED_TRACE(rows[i].id);
        ZevHengSaoXiaoGuanProp* row = props[i];
        EXPECT_EQ(row->ZevValue()->id, rows[i].id);
        EXPECT_EQ(TextOf(row->xiaoGuanTitle), "横扫1-" + std::to_string(rows[i].id));
        EXPECT_EQ(TextOf(row->lockedTitle), rows[i].locked);
        EXPECT_EQ(Shown(row->lockedObj), !rows[i].open);
        // A locked row also has its collider switched off, so a tap does not reach it. The handler
        // call after the loop goes around the collider and tests the handler's own lock check.
        EXPECT_EQ(row->onBtnZevClick->gameObject().GetComponent<ui::BoxCollider>()->enabled(), rows[i].open);
        if (rows[i].open)
        {
            EXPECT_EQ(row->icon->atlas, StageIconAtlas);
            EXPECT_EQ(row->icon->spriteName, "hs_1_" + std::to_string(rows[i].id));
        }
    }

    // A locked stage is remembered but opens nothing.
    stages->OnXiaoGuanZevClick(ChangBanPo().xiaoguans[2]);
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_hengsaoxiaoguan");
    EXPECT_EQ(stages->currentXiaoGuan, ChangBanPo().xiaoguans[2]);
}

TEST_F(HengSaoWindowTest, EventFightIsIgnoredBeforeAnyStageClickAndWhileCovered)
{
    HengsaoWindowsStages* stages = OpenStages();
    ASSERT_NE(stages, nullptr);
    // The event carries two lists, the chosen generals and then the skill ids. The second is empty
    // here, but the shape stays the same as in a real start.
    const VariantList payload{Variant(VariantList{Variant("wujiang_a")}), Variant(VariantList{})};
    // The stage list is the current window at this point, so the missing stage click is the only
    // thing holding the start back.
    MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick, Variant(payload));
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_hengsaoxiaoguan") << "no stage was clicked";
    EXPECT_EQ(Showing(LauncherStandIn), nullptr);

    // Now a stage is chosen, but the detail lies over the list. The second broadcast thus tests
    // the other condition by itself.
    stages->OnXiaoGuanZevClick(ChangBanPo().xiaoguans[1]);
    Settle();
    ASSERT_EQ(controller->currentWindow, "ui_win_hengsaoxiaoguandetail");
    MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick, Variant(payload));
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_hengsaoxiaoguandetail") << "a covered list starts nothing";
}

// The two roads differ only in where the line-up comes from. The direct button uses the saved
// formation, while the formation window hands its own generals and skills to ZevOnFormationFight.
// Stage ids, boss, cover and star reset must come out the same.
TEST_F(HengSaoWindowTest, BothFightRoadsReachTheLauncherWithTheClickedStageAndTheMainBoss)
{
    struct Case
    {
        const char* name;
        bool throughFormation;
    };
    ZevBattleLoading& cover = Cover();
    for (const Case c : {Case{"the saved line-up", false}, Case{"the formation window's", true}})
    {
        SCOPED_TRACE(c.name);
        HengsaoWindowsDetail* detail = OpenDetail(1);
        ASSERT_NE(detail, nullptr);
        // Starts from a value other than zero, so the later check for 0 proves that the start
        // resets it.
        BattleScreenStatics::star = 3;
        if (c.throughFormation)
        {
            detail->OnZhenRongZevClick(Variant());
            Settle();
            ASSERT_NE(Showing(FormationStandIn), nullptr);
            detail->ZevOnFormationFight(
                VariantList{Variant(VariantList{Variant("wujiang_b")}), Variant(VariantList{Variant("ws_2")})});
        }
        else
            detail->OnTiaoZhanZevClick(Variant());
        // The cover is already up when the handler returns, but the launcher is looked up only
        // after RunCover has played it through.
        EXPECT_TRUE(cover.ZevisShowing());
        RunCover();
        RecordingWindow* launcher = Showing(LauncherStandIn);
        ASSERT_NE(launcher, nullptr);
        const auto start = launcher->receivedPars[0].AsShared<ZevStartHengSaoReq>();
        // The cast yields null if the parameter is of another type, so this stops the test before
        // the fields are read.
        ASSERT_TRUE(start);
        EXPECT_EQ(start->daGuanId, 1);
        EXPECT_EQ(start->xiaoGuanId, 2);
        const std::vector<std::string> saved{"wujiang_a", "wujiang_b", "wujiang_c"};
        const std::vector<std::string> chosen{"wujiang_b"};
        // The saved line-up has three generals and the chosen one has a single general, so a start
        // that mixed up the two sources would show here.
        EXPECT_EQ(Strings(start->wuJiangs), c.throughFormation ? chosen : saved);
        EXPECT_EQ(start->wiseSkillIds[0], c.throughFormation ? "ws_2" : "ws_1");
        EXPECT_EQ(start->bossID, "boss_x") << "the main formation's boss, not the chapter's";
        EXPECT_TRUE(launcher->receivedPars[1].AsBool());
        EXPECT_EQ(BattleScreenStatics::star, 0);
        EXPECT_EQ(Window<HengsaoWindowsChapter>("ui_win_hengsao"), nullptr)
            << "the launcher replaced the chapter window";
        EXPECT_EQ(Window<HengsaoWindowsStages>("ui_win_hengsaoxiaoguan"), nullptr);
        // Leaves the launcher for home, so the next pass can open the chapter, list and detail
        // again from the beginning.
        controller->ChangeWindow(Current(), Text("ui_win_home"), {}, false, nullptr);
        Settle();
    }
}

TEST_F(HengSaoWindowTest, TheDetailChecksInOrderAndShowsTheLineUp)
{
    // With no attempts left and a stage that cannot be swept, two conditions fail at once for the
    // sweep button. The toast then tells which one is checked first.
    ChangBanPo().info->leaveCount = 0;
    HengsaoWindowsDetail* detail = OpenDetail(1); // not sweepable
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(TextOf(detail->leaveCount), "[ff3917]0[-][ffe5d2]/5[-]");
    // The handlers are kept as member pointers so that one loop can press all three. Sweep must
    // complain about the missing pass although the count is also 0, so the pass check comes before
    // the count check.
    struct Press
    {
        void (HengsaoWindowsDetail::*press)(const Variant&);
        const char* toast;
    };
    for (const Press p : {Press{&HengsaoWindowsDetail::OnTiaoZhanZevClick, "leavecountnotenough"},
                          Press{&HengsaoWindowsDetail::OnZhenRongZevClick, "leavecountnotenough"},
                          Press{&HengsaoWindowsDetail::OnSaoDangZevClick, "hengsaosaodang_passTips"}})
    {
        SCOPED_TRACE(p.toast);
        // Cleared before each press, so the comparison also proves that exactly one toast appeared
        // and not a second from a later check.
        toasts.clear();
        (detail->*p.press)(Variant());
        EXPECT_EQ(toasts, std::vector<std::string>{p.toast});
    }
    // With the pass condition met, the same press gets as far as the count check and gives its
    // toast instead.
    detail->xiaoGuan->canSaoDang = true;
    toasts.clear();
    detail->OnSaoDangZevClick(Variant());
    EXPECT_EQ(toasts, std::vector<std::string>{"leavecountnotenough"});
    EXPECT_EQ(controller->currentWindow, "ui_win_hengsaoxiaoguandetail");

    // Three generals fill slots 0-2; a name no longer owned and the missing places stay empty.
    ASSERT_EQ(detail->wuJiangs.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        // An empty level text marks an empty slot: slots 0 to 2 must have text, 3 and 4 must not.
        EXPECT_EQ(detail->wuJiangs[i]->wujiangLevel->text().empty(), i >= 3);
    }
    // Replaces the middle name to show that the slots do not close up: slot 1 goes empty and the
    // general in slot 2 stays where it is.
    ChangBanPo().info->formation->wuJiangs[1] = Text("wujiang_gone");
    detail->ZevLoadValue();
    EXPECT_TRUE(detail->wuJiangs[1]->wujiangLevel->text().empty());
    EXPECT_FALSE(detail->wuJiangs[2]->wujiangLevel->text().empty());
}

TEST_F(HengSaoWindowTest, ASweepRefreshesTheDetailAndTheListFromTheCache)
{
    HengsaoWindowsDetail* detail = OpenDetail(0);
    ASSERT_NE(detail, nullptr);
    detail->OnSaoDangZevClick(Variant());
    Settle();
    EXPECT_NE(std::find(requested.begin(), requested.end(), "ui_win_saodang"), requested.end());
    auto fresh = MakeRef<ZevHengSaoDaGuanInfo>();
    // Copies the cached info into a separate record, so the remaining count is the only thing that
    // differs when the cache takes the update.
    fresh->CopyFrom(ChangBanPo().info);
    fresh->leaveCount = 1;
    facade->State().hengsaoCache->ZevUpdateDaGuanInfo(fresh);
    // Only the detail is told to refresh. The stage list underneath gets no direct call here, yet
    // its label must show the new count as well.
    detail->ZevChangeValue();
    EXPECT_EQ(TextOf(detail->leaveCount), "[ff3917]1[-][ffe5d2]/5[-]");
    EXPECT_EQ(TextOf(Window<HengsaoWindowsStages>("ui_win_hengsaoxiaoguan")->count), "[ff5a00]1[-][ffe5d2]/5[-]");
}

TEST_F(HengSaoWindowTest, TheRankingOfAQixingguanStageIsTypeNineWithThirtyRows)
{
    HengsaoWindowsDetail* detail = OpenDetail(0);
    ASSERT_NE(detail, nullptr);
    // Swaps the stage on an open detail, which avoids going through the locked chapter. The
    // chapter id 2 in the request must therefore come from the stage now held, not from the
    // window's opening.
    detail->xiaoGuan = QiXingGuan().xiaoguans[0];
    detail->OnRankZevClick(Variant());
    const auto* ask = Request<ZevHengSaoRankReq>("GetHengSaoRank");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->count, 30);
    EXPECT_EQ(ask->daguanId, 2);
    EXPECT_EQ(ask->xiaoguanId, 1);
    auto reply = MakeRef<ZevSingleRankResp>();
    reply->players.Add(MakeRef<ZevRankPlayerInfo>());
    server->Reply<ZevSingleRankResp>("GetHengSaoRank", reply);
    Settle();
    RecordingWindow* rank = Showing(RankStandIn);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->receivedPars[0].AsInt(), 9);
    // Chapter 1 ranks as type 8. Chapter 2 gives 9 above, and other ids fall to 9 as well.
    EXPECT_EQ(HengsaoWindowsDetail::RankTypeOf(1), 8);
    EXPECT_EQ(HengsaoWindowsDetail::RankTypeOf(3), 9) << "a chapter id the mode does not have ranks as qixingguan's";
}

class HengSaoBattleEndTest : public HengSaoWindowTest
{
protected:
    // Builds a battle record whose info holds the start request and whose players keep the order
    // given. Chapter 2 and stage 3 differ on purpose in value, so swapped ids would show in the
    // request.
    static BattleEndInfo Record(std::initializer_list<std::pair<const char*, int32_t>> kills)
    {
        BattleEndInfo record;
        auto start = MakeRef<ZevStartHengSaoReq>();
        start->daGuanId = 2;
        start->xiaoGuanId = 3;
        record.info = Variant::Shared(start);
        for (const auto& [name, count] : kills)
        {
            PlayerInfoOnBattleEnd player;
            player.name = name;
            player.killCnt = count;
            record.playerInfo.push_back(player);
        }
        return record;
    }
    /// Open until its report is sent; the opening completes with the answer.
    HengsaoWindowsEnd* OpenEnd(const BattleEndInfo& record)
    {
        // The record is copied into shared ownership, because callers pass a temporary that is
        // gone once OpenEnd returns.
        controller->ShowWindow(Current(), Text("ui_win_hengsaobattleend"),
                               {Variant::Shared(std::make_shared<BattleEndInfo>(record))}, false, nullptr);
        (void)engine.RunUntil([this] { return server->Open("HengSaoBattleEnd") != nullptr; }, DefaultFrameBound);
        // Still opening: not yet among the shown windows.
        return engine.world().FindOfType<HengsaoWindowsEnd>(true);
    }
};

TEST_F(HengSaoBattleEndTest, TheRequestSumsTheKillsInTheRecordsOrderZeroIncluded)
{
    // The request is built without opening a window. The total is 3 + 0 + 5 = 8, and B stays in
    // the item list although it adds nothing.
    const Ref<ZevHengSaoEndPB> req = HengsaoWindowsEnd::ZevBuildRequest(Record({{"A", 3}, {"B", 0}, {"C", 5}}));
    EXPECT_EQ(req->daguanID, 2);
    EXPECT_EQ(req->xiaoguanID, 3);
    EXPECT_EQ(req->killCount, 8);
    std::vector<std::string> sent;
    for (const auto& item : req->killItems)
        sent.push_back(item->wuJiang.str() + ":" + std::to_string(item->killCount));
    EXPECT_EQ(sent, (std::vector<std::string>{"A:3", "B:0", "C:5"}));

    // The count rises evenly over two seconds and is cut down to a whole number: 8 at 0.99 s gives
    // 3.96, shown as 3. Times past two seconds stay at the total, negative times give 0, and a
    // total of 0 stays 0.
    const struct
    {
        int32_t total;
        float elapsed;
        int32_t want;
    } counts[] = {{8, 0, 0}, {8, 0.99f, 3}, {8, 1, 4}, {8, 2, 8}, {8, 5, 8}, {8, -1, 0}, {0, 1, 0}};
    for (const auto& c : counts)
    {
        SCOPED_TRACE(c.elapsed);
        EXPECT_EQ(HengsaoWindowsEnd::CountAt(c.total, c.elapsed), c.want);
    }
}

TEST_F(HengSaoBattleEndTest, TheCountRunsOnTheClockAndTheRankFollowsIt)
{
    HengsaoWindowsEnd* end = OpenEnd(Record({{"A", 3}, {"B", 0}, {"C", 5}, {"D", 0}}));
    ASSERT_NE(end, nullptr);
    const auto* sent = Request<ZevHengSaoEndPB>("HengSaoBattleEnd");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->killCount, 8);
    // The report has been sent but not answered, so the button must still be hidden.
    EXPECT_FALSE(Shown(end->sureBtn));
    auto reply = MakeRef<ZevHengSaoBattleEndResp>();
    reply->battleEnd->killCount = 8;
    reply->battleEnd->rank = 4;
    for (const char* name : {"A", "B", "C", "D"})
    {
        auto general = MakeRef<ZevBattleEndWuJiang>();
        general->name = Text(name);
        reply->battleEnd->wuJiangs.Add(general);
    }
    auto drop = MakeRef<BattleDropItem>();
    drop->name = Text("item_a");
    drop->count = 2;
    reply->battleEnd->items.Add(drop);
    server->Reply<ZevHengSaoBattleEndResp>("HengSaoBattleEnd", reply);
    // Opening completes only after the reply, so the test waits for the label to read "0", the
    // count's starting value, before it measures any time.
    ASSERT_TRUE(engine.RunUntil([end] { return end->killLabel->text() == "0"; }, 10))
        << "shown once its rows are cached";
    EXPECT_EQ(end->battleEnd, reply->battleEnd);
    const float cell = end->wujiangList->grid->cellWidth;
    // Four cells are centred by moving the list left by half the distance from first to last: (4 -
    // 1) / 2 = 1.5 cell widths.
    EXPECT_FLOAT_EQ(end->wujiangList->gameObject().transform().localPosition().x, -1.5f * cell);

    // 1/30 s a frame: the sure button at about 0.7 s, the rank once the count is done about 2.2 s later.
    StepFrames(15);
    // 15 frames are 0.5 s, still short of the button's time. The wait below allows 10 more, up to
    // about 0.83 s.
    EXPECT_FALSE(Shown(end->sureBtn));
    EXPECT_TRUE(engine.RunUntil([end] { return Shown(end->sureBtn); }, 10));
    EXPECT_FALSE(Shown(end->rankObj));
    StepFrames(30);
    // One second after the button the count is under way. The test takes bounds instead of an
    // exact number, since the value depends on the frame at which the count began.
    const int32_t midway = std::stoi(end->killLabel->text());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 8);
    EXPECT_FALSE(Shown(end->rankObj));
    // The 30 frames already run plus up to 45 more make 2.5 s, enough for the roughly 2.2 s
    // between button and rank.
    EXPECT_TRUE(engine.RunUntil([end] { return Shown(end->rankObj); }, 45));
    EXPECT_EQ(end->killLabel->text(), "8");
    EXPECT_EQ(end->rank->text(), "4");
}

TEST_F(HengSaoBattleEndTest, AFailedReportStillOffersTheWayBack)
{
    HengsaoWindowsEnd* end = OpenEnd(Record({{"A", 1}}));
    ASSERT_NE(end, nullptr);
    // A refusal has to complete the opening just as an answer does, or the player would have no
    // button to leave with. The rank stays hidden because no reply supplied one.
    server->Fail("HengSaoBattleEnd", "refused");
    Settle();
    EXPECT_TRUE(Shown(end->sureBtn));
    EXPECT_FALSE(Shown(end->rankObj));
}
} // namespace
} // namespace zev::testing
