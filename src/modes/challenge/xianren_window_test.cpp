// The xianren mode window and its stage detail from their packed templates: the stage ladder by progress and
// level, the fight button on the virtual clock, event 125 only while the window is the enabled one, the
// tab bar's least form, the sweep's checks in order, and both fight roads to the battle launcher.

#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/cards/wu_jiang_item.h"
#include "modes/challenge/challenge_testing.h"
#include "modes/challenge/xian_ren_xiao_guan_prop.h"
#include "modes/challenge/xianren_zev_ui_manager.h"
#include "modes/challenge/xianrenxiaoguandetail_zev_ui_manager.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "resources/res_manager.h"

#include <gtest/gtest.h>
#include <map>

namespace zev::testing
{
namespace
{
using XianrenWindowMode = xianrenZevUIManager;
using XianrenWindowDetail = xianrenxiaoguandetailZevUIManager;

// Fixture that opens the mode window and its detail through the same handlers a player's clicks
// reach, so the tests start from windows that have been through their real opening steps.
class XianRenWindowTest : public ChallengeTest
{
protected:
    XianrenWindowMode* OpenMode()
    {
        XianrenWindowMode* mode = Open<XianrenWindowMode>("ui_win_xianren");
        // OpenCached asks for the record again through ReloadValue, so that request is answered
        // before a test begins its own.
        AnswerReloads();
        return mode;
    }
    // Opens the stage panel first and then clicks a stage. The stage is built by the window's own
    // rule, locked when unlockLevelId is below the index, so an index that ClickXiaoGuan refuses
    // opens no detail and callers must assert on the result.
    XianrenWindowDetail* OpenDetail(int32_t index)
    {
        XianrenWindowMode* mode = OpenMode();
        if (!mode)
            return nullptr;
        mode->OnFightZevClick(Variant());
        mode->ClickXiaoGuan(XianRenXiaoGuan{index, XianRen().unlockLevelId < index, mode->GetUnlockLevel(index)});
        Settle();
        AnswerReloads();
        return Window<XianrenWindowDetail>("ui_win_xianrenxiaoguandetail");
    }
    // Takes the collider's state as the button's; an empty handle counts as not clickable.
    static bool Clickable(const Handle<ui::Button>& b)
    {
        return b && b->gameObject().GetComponent<ui::BoxCollider>()->enabled();
    }
    static std::string TextOf(const Handle<ui::Label>& l) { return l ? l->text() : "<none>"; }
};

// Progress reaches stage 2 and the player is level 35. Stage 3 has unlock level 30, so only
// progress holds it back. Stage 4 needs level 40 and is short of both, yet shows the level text,
// because the row tests the level first.
TEST_F(XianRenWindowTest, StagesOpenByProgressAndLevel)
{
    XianrenWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    mode->OnFightZevClick(Variant());
    Settle();
    const struct
    {
        int32_t index;
        bool open;
        const char* title;
        const char* locked;
    } rows[] = {
        {0, true, "stage zero", ""}, {1, true, "stage one", ""},
        {2, true, "stage two", ""},  {3, false, "", "not reached"}, // level 35 reaches 30, progress does not
        {4, false, "", "level 40"},
    };
    // Keyed by stage id rather than list position, and only active rows count, so the size check
    // below compares distinct stages on display.
    std::map<int32_t, XianRenXiaoGuanProp*> byIndex;
    for (const Handle<GameObject>& item : mode->xiaoguanList->ZevItems())
        if (auto* row = item->GetComponent<XianRenXiaoGuanProp>(); row && item->activeSelf())
            byIndex[row->ZevValue().xiaoguanId] = row;
    ASSERT_EQ(byIndex.size(), std::size(rows));
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.index);
        XianRenXiaoGuanProp* row = byIndex[r.index];
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Shown(row->lockedObj), !r.open);
        EXPECT_EQ(TextOf(row->title), r.title);
        // Checked on closed rows only, because binding an open row hides the cover and leaves this
        // label unwritten.
        if (!r.open)
        {
            EXPECT_EQ(TextOf(row->lockedLabel), r.locked);
        }
        EXPECT_EQ(row->onBtnZevClick->gameObject().GetComponent<ui::BoxCollider>()->enabled(), r.open);
    }

    // A locked row ignores the click; an open one opens its detail with the cached record.
    mode->ClickXiaoGuan(XianRenXiaoGuan{3, true, 30});
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_xianren");
    mode->ClickXiaoGuan(XianRenXiaoGuan{1, false, 10});
    Settle();
    XianrenWindowDetail* detail = Window<XianrenWindowDetail>("ui_win_xianrenxiaoguandetail");
    ASSERT_NE(detail, nullptr);
    // Compares addresses: ClickXiaoGuan passes its shared myResp on, so both windows read the same
    // record.
    EXPECT_EQ(detail->myResp.get(), &XianRen()) << "the facade's own record, not a copy";
    EXPECT_EQ(detail->xiaoGuan.xiaoguanId, 1);
    EXPECT_EQ(mode->currentXiaoGuanId, 1);
}

TEST_F(XianRenWindowTest, NoUnlockLevelsMeanNoStagesAndIconsStopAtSeven)
{
    // An empty list gets past the null check in XiaoGuans and gives a count of zero, while
    // GetUnlockLevel falls through to unlockXianRenLevel in the system info, which is 15 here.
    XianRen().unlockLevels = List<int32_t>::New();
    XianrenWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->XiaoGuans().IsNullOrEmpty());
    EXPECT_EQ(mode->GetUnlockLevel(0), 15) << "the rules' level stands in";
    EXPECT_EQ(XianRenXiaoGuanProp::IconOf(0), "ui_com_liezhuan0");
    EXPECT_EQ(XianRenXiaoGuanProp::IconOf(7), "ui_com_liezhuan7");
    EXPECT_EQ(XianRenXiaoGuanProp::IconOf(9), "ui_com_liezhuan7");
}

// Changing the record in place notifies nobody. The XianRenTime routine rereads it after each
// one-second wait, so each change is followed by enough frames to pass that wait.
TEST_F(XianRenWindowTest, TheFightButtonFollowsTheFightWindowWithinASecond)
{
    XianrenWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(Clickable(mode->fightBtn));
    EXPECT_EQ(TextOf(mode->battleTime), "20:00-21:00");
    EXPECT_EQ(TextOf(mode->leaveCount), "3");
    XianRen().timesup = false;
    StepFrames(35);
    EXPECT_FALSE(Clickable(mode->fightBtn)) << "a closed fight window";
    // timesup is true while fighting is allowed, so it is put back here to leave the zero attempts
    // as the sole reason for the disabled button.
    XianRen().timesup = true;
    XianRen().leaveCount = 0;
    StepFrames(35);
    EXPECT_FALSE(Clickable(mode->fightBtn)) << "no attempts";
    XianRen().leaveCount = 1;
    StepFrames(35);
    EXPECT_TRUE(Clickable(mode->fightBtn));
}

TEST_F(XianRenWindowTest, TheTabBarsLeastFormCompletesTheOpeningAndBuildsTheBarWhenItShips)
{
    // No bar template in this mapping: the window still becomes the current one.
    XianrenWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(controller->currentWindow, "ui_win_xianren");

    // With a template under the bar's name, the bar is built under the given parent and marks the mode.
    std::string mapping;
    // Writes the entries already mapped in front of the new one, so the mapping loaded next still
    // names the assets it named before.
    for (const auto& [name, path] : manager->AssetMappingArray())
        mapping += name + "," + path + "\r\n";
    manager->LoadAssetMapping(mapping + "huodongbottom,Sources/Product/UI/TestWindows/huodongbottom.prefab\r\n");
    GameObject& parent = engine.CreateObject("parent");
    bool finished = false;
    ZevHuoDongBottomView::ZevShow(&parent, ZevEHuoDongType::XianRen, [&finished] { finished = true; });
    // The bar arrives asynchronously; the frame bound turns a callback that never comes into a
    // failed test instead of a hang.
    ASSERT_TRUE(engine.RunUntil([&finished] { return finished; }, DefaultFrameBound));
    ASSERT_EQ(parent.transform().childCount(), 1);
    auto* bar = parent.transform().GetChild(0)->gameObject().GetComponent<ZevHuoDongBottomView>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->type, ZevEHuoDongType::XianRen);
}

TEST_F(XianRenWindowTest, EventFightStartsOnlyWhileTheWindowIsEnabled)
{
    XianrenWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    // Laid out in the three positions DoStartFightClick unpacks: the team, the stage id and the
    // wise skill ids.
    const VariantList payload{Variant(VariantList{Variant("wujiang_a"), Variant("wujiang_b")}), Variant(2),
                              Variant(VariantList{Variant("ws_9")})};

    controller->ShowWindow(Current(), Text("ui_win_c"), {}, false, nullptr); // covers the mode window
    Settle();
    MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick, Variant(payload));
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_c") << "a covered mode window starts nothing";
    controller->ReturnBack(Current(), nullptr);
    Settle();

    // The identical payload must get through now, which shows that the earlier silence came from
    // the cover and not from the message.
    MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick, Variant(payload));
    Settle();
    RecordingWindow* launcher = Showing(LauncherStandIn);
    ASSERT_NE(launcher, nullptr);
    const auto start = launcher->receivedPars[0].AsShared<StartXianRenReq>();
    ASSERT_TRUE(start);
    // No stage was clicked in this test, so level 2 can only have come from the payload.
    EXPECT_EQ(start->levelId, 2);
    EXPECT_EQ(start->wuJiangs.Count(), 2u);
    EXPECT_EQ(start->wiseSkillIds[0], "ws_9");
    EXPECT_EQ(start->bossID, "boss_x");
    EXPECT_TRUE(launcher->receivedPars[1].AsBool());
    EXPECT_EQ(Window<XianrenWindowMode>("ui_win_xianren"), nullptr) << "the launcher replaces the mode window";
}

TEST_F(XianRenWindowTest, RankingAndRewardsOpenWithTheirParameters)
{
    XianrenWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    mode->OnRankZevClick(Variant());
    const auto* ask = Request<ZevSingleRankReq>("GetXianRenRank");
    ASSERT_NE(ask, nullptr);
    // The players shown in the rank window come from the server's answer, so a reply with one
    // entry is served before the window is looked for.
    auto reply = MakeRef<ZevSingleRankResp>();
    reply->players.Add(MakeRef<ZevRankPlayerInfo>());
    server->Reply<ZevSingleRankResp>("GetXianRenRank", reply);
    Settle();
    RecordingWindow* rank = Showing(RankStandIn);
    ASSERT_NE(rank, nullptr);
    ASSERT_EQ(rank->receivedPars.Count(), 3u);
    EXPECT_EQ(rank->receivedPars[0].AsInt(), 4);
    const auto players = rank->receivedPars[1].AsShared<List<Ref<ZevRankPlayerInfo>>>();
    ASSERT_TRUE(players);
    EXPECT_EQ(players->Count(), 1u);
    EXPECT_EQ(rank->receivedPars[2].AsString(), "damage {0}");
}

// Outside the fight window on the current stage there are two toasts, time first, so a failed time
// check does not stop the stage check. A level that is too low adds no toast but still keeps the
// request from being sent.
TEST_F(XianRenWindowTest, SweepChecksInOrderAndTheLevelAloneRefusesSilently)
{
    const struct
    {
        const char* name;
        int32_t index;
        bool timesup;
        int32_t playerLevel;
        std::vector<std::string> toasts;
        bool sent;
    } cases[] = {
        {"beaten stage, all well", 1, true, 35, {}, true},
        {"the current stage", 2, true, 35, {"xianrensandanghint"}, false},
        {"outside the window, beaten stage", 1, false, 35, {"xianrenbattletime"}, false},
        {"outside the window, current stage", 2, false, 35, {"xianrenbattletime", "xianrensandanghint"}, false},
        {"below the stage's level only", 1, true, 5, {}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        XianRen().timesup = true;
        XianrenWindowDetail* detail = OpenDetail(c.index);
        ASSERT_NE(detail, nullptr);
        // Changed only once the detail is open, since ClickXiaoGuan would refuse the stage to a
        // level 5 player and there would be no detail to press the button in.
        XianRen().timesup = c.timesup;
        Player().Level = c.playerLevel;
        toasts.clear();
        // The server's counter runs on across the cases, so each one is judged by the difference.
        const int before = server->Count("XianRenSaoDang");
        detail->OnSaoDangZevClick(Variant());
        for (std::string& t : toasts)
            t = t.substr(0, t.find(' ')); // "xianrenbattletime" has no text here: its key stands
        EXPECT_EQ(toasts, c.toasts);
        EXPECT_EQ(server->Count("XianRenSaoDang") - before, c.sent ? 1 : 0);
        if (c.sent)
        {
            EXPECT_EQ(Request<XianRenSaoDangReq>("XianRenSaoDang")->levelId, c.index);
            // Ends the pending request, so no sweep is left unanswered when the next case starts.
            server->Fail("XianRenSaoDang", "done");
        }
        // Restored before the next OpenDetail, which needs the level to get in. The two returns
        // then leave the detail and the mode window, so each case opens both afresh.
        Player().Level = 35;
        controller->ReturnBack(Current(), nullptr);
        Settle();
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

TEST_F(XianRenWindowTest, ASweepShowsTheNewCountsFromTheCachedRecord)
{
    XianrenWindowDetail* detail = OpenDetail(0);
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(Shown(detail->rewardObj));
    EXPECT_EQ(detail->leaveCount->text(), "[ff3917]3[-][ffe5d2]/5[-]");
    detail->OnSaoDangZevClick(Variant());
    auto reply = MakeRef<XianRenBattleEndResp>();
    reply->success = true;
    reply->addSilver = 700;
    reply->xianRenResp = MakeRef<XianRenResp>();
    // The reply starts as a copy of the cached record, so leaveCount, 2 in place of 3, is the only
    // count that differs and the labels below must have come from it.
    reply->xianRenResp->CopyFrom(facade->State().xianRenCache->resp);
    reply->xianRenResp->leaveCount = 2;
    reply->playerInfo = MakeRef<ZevPlayerInfo>();
    reply->playerInfo->CopyFrom(facade->State().playerInfo);
    server->Reply<XianRenBattleEndResp>("XianRenSaoDang", reply);
    Settle();
    EXPECT_EQ(detail->leaveCount->text(), "[ff3917]2[-][ffe5d2]/5[-]");
    EXPECT_TRUE(Shown(detail->rewardObj));
    EXPECT_EQ(detail->rewardSilver->text(), "700");
    // ClickXiaoGuan handed the detail the opener's UpdateValue as third parameter, which is the
    // road by which the mode window can redraw.
    EXPECT_EQ(Window<XianrenWindowMode>("ui_win_xianren")->leaveCount->text(), "2") << "the opener redrew too";
}

TEST_F(XianRenWindowTest, TheSavedTeamFillsThreeSlotsAndLeavesTwoEmpty)
{
    XianrenWindowDetail* detail = OpenDetail(0);
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(detail->wuJiangs.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        WuJiangItem* slot = detail->wuJiangs[i].Get();
        ASSERT_NE(slot, nullptr);
        // Slots 0 to 2 must carry a level text and slots 3 and 4 an empty one; the equality checks
        // both directions.
        EXPECT_EQ(slot->wujiangLevel->text().empty(), i >= 3);
    }
}

TEST_F(XianRenWindowTest, TheSavedTeamsFightGoesBackToTheModeWindowAndReachesTheLauncher)
{
    ZevBattleLoading& cover = Cover();
    XianrenWindowDetail* detail = OpenDetail(1);
    ASSERT_NE(detail, nullptr);
    detail->OnTiaoZhanZevClick(Variant());
    EXPECT_TRUE(cover.ZevisShowing());
    Settle();
    // Runs the loading cover past its fade with two frames to spare, since the launcher is
    // expected only after it.
    StepFrames(ZevBattleLoading::fadeFrame + 2);
    Settle();
    RecordingWindow* launcher = Showing(LauncherStandIn);
    ASSERT_NE(launcher, nullptr);
    const auto start = launcher->receivedPars[0].AsShared<StartXianRenReq>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->levelId, 1);
    // The saved team's three members travel, with no entries for the two empty slots.
    EXPECT_EQ(start->wuJiangs.Count(), 3u);
    EXPECT_EQ(start->wiseSkillIds[0], "ws_1");
    EXPECT_EQ(start->bossID, "boss_x");
}

TEST_F(XianRenWindowTest, WithoutAttemptsEveryButtonAnswersWithItsToast)
{
    // Having no attempts does not keep the detail from opening, because ClickXiaoGuan checks only
    // the lock and the level; the refusal has to come from the detail's own buttons.
    XianRen().leaveCount = 0;
    XianrenWindowDetail* detail = OpenDetail(0);
    ASSERT_NE(detail, nullptr);
    for (auto press : {&XianrenWindowDetail::OnSaoDangZevClick, &XianrenWindowDetail::OnTiaoZhanZevClick,
                       &XianrenWindowDetail::OnZhenRongZevClick})
    {
        // Cleared before each press, so every button has to raise the toast itself, exactly once.
        toasts.clear();
        (detail->*press)(Variant());
        EXPECT_EQ(toasts, std::vector<std::string>{"leavecountnotenough"});
    }
    EXPECT_EQ(server->Count("XianRenSaoDang"), 0);
    EXPECT_EQ(controller->currentWindow, "ui_win_xianrenxiaoguandetail");
}
} // namespace
} // namespace zev::testing
