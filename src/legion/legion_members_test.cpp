#include "boot/zev_battle_loading.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "legion/legion_common.h"
#include "legion/legion_member_list.h"
#include "legion/legion_testing.h"
#include "legion/legion_zev_ui_manager.h"
#include "legion/legionmemberdetail_zev_ui_manager.h"
#include "legion/zev_legion_member_item.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"
#include "resources/atlas_manager.h"
#include "ui/controls/ui_page_table.h"
#include "ui/ui_event.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
/// Stands in for the windows of other areas the member page opens, to read their parameters.
class OtherAreaStandIn final : public RecordingWindow
{
};

/// The member page of a soldier's legion: himself (p5) without packets and p9 with two.
class LegionMembersTest : public LegionTest
{
protected:
    void SetUp() override
    {
        LegionTest::SetUp();
        auto& atlases = engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        // The row icons switch between these two atlases, atlas_legion_1 being the grey one. They
        // are in place before the window opens and binds its rows.
        for (const char* name : {"atlas_legion", "atlas_legion_1"})
        {
            auto atlas = std::make_shared<Atlas>();
            atlas->name = name;
            atlases.atlasMap[name] = atlas;
        }
        auto init = MakeRef<ZevInitLegionInfo>();
        init->legionInfo = MakeRef<ZevLegionInfo>();
        init->legionInfo->id = 7;
        init->legionInfo->flag = Text("ui_skill_sunjian0");
        init->selfInfo = MakeRef<ZevSelfInfo>();
        init->selfInfo->memberType = Text("Soldier");
        // One duel of five is used, so duels are allowed at the start; the preview must later
        // receive the same 1 and 5.
        init->selfInfo->todayBattleCount = 1;
        init->selfInfo->maxBattleCount = 5;
        init->members.Add(Member("p5", 0));
        init->members.Add(Member("p9", 2));
        init->myInfo = MakeRef<ZevPlayerBaseInfo>();
        init->myInfo->playerID = Text("p5");
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(init));
        window = Open<legionZevUIManager>("ui_win_legion", pars);
        ASSERT_NE(window, nullptr);
        Settle();
        // Set once the legion window is open. From here a window of another area appears as
        // ui_win_b, while requested still keeps the name the page asked for.
        redirect = Text("ui_win_b");
    }

    // Packet ids count up from 40, so two packets get 40 and 41. The nickname is "n" plus the id:
    // p9 becomes "np9", which the packet result is checked for.
    static Ref<ZevLegionMember> Member(const char* id, int32_t packets)
    {
        auto m = MakeRef<ZevLegionMember>();
        m->playerId = Text(id);
        m->nickName = Text(std::string("n") + id);
        m->memberType = Text("Soldier");
        for (int32_t i = 0; i < packets; ++i)
        {
            auto p = MakeRef<ZevPacket>();
            p->id = 40 + i;
            m->packets.Add(p);
        }
        return m;
    }

    // Goes from the id to the window's own record and then to the row the list keeps for it; null
    // once the member has been deleted.
    ZevLegionMemberItem* Row(const char* id) const
    {
        LegionMemberList* list = window->memberList.Get();
        for (const Ref<ZevLegionMember>& m : *window->members)
            if (m->playerId == id)
                if (GameObject* row = list->ZevFindObjOfVal(m).Get())
                    return row->GetComponent<ZevLegionMemberItem>();
        return nullptr;
    }

    // Hands out the ref the window itself holds, so tests can click with it, edit it in place and
    // compare it with what other windows received.
    Ref<ZevLegionMember> Of(const char* id) const
    {
        for (const Ref<ZevLegionMember>& m : *window->members)
            if (m->playerId == id)
                return m;
        return nullptr;
    }

    RecordingWindow* Shown() const { return Showing("ui_win_b"); }
    void CloseShown()
    {
        if (RecordingWindow* b = Shown())
        {
            controller->ReturnBack(Handle<GameObject>(b->gameObject()), nullptr);
            Settle();
        }
    }

    /// Opens the preview against p9 and runs its battle action.
    void DuelP9()
    {
        window->OnMemberBtnZevClick(Of("p9"));
        // Only the first duel with p9 leaves a profile request to answer; after that the window
        // has the profile in its cache and opens the preview at once.
        if (server->Open("FriendDetail"))
        {
            auto profile = MakeRef<ZevPlayerBaseInfo>();
            profile->playerID = Text("p9");
            profile->playerName = Text("Bo");
            profile->headTexture = Text("head_9");
            Answer("FriendDetail", profile);
        }
        Settle();
        RecordingWindow* preview = Shown();
        ASSERT_NE(preview, nullptr);
        // Index 2 is the battle action, 0 and 1 are the two profiles. They are taken out before
        // CloseShown, since the preview must not be touched afterwards.
        const auto battle = legion::ParFunction<void(const Ref<ZevPlayerBaseInfo>&, const Ref<ZevPlayerBaseInfo>&)>(
            preview->receivedPars[2]);
        const auto mine = preview->receivedPars[0].AsShared<ZevPlayerBaseInfo>();
        const auto opponent = preview->receivedPars[1].AsShared<ZevPlayerBaseInfo>();
        CloseShown();
        ASSERT_TRUE(battle);
        battle(mine, opponent);
    }

    legionZevUIManager* window = nullptr;
};

TEST_F(LegionMembersTest, RowsShowPacketsAndDuelsAndTheHintFollowsThePackets)
{
    ZevLegionMemberItem* own = Row("p5");
    ZevLegionMemberItem* other = Row("p9");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(other, nullptr);
    // The player cannot duel himself, so his row hides the button; without packets it also hides
    // the count and shows the grey icon.
    EXPECT_FALSE(own->onBtnZevClick->gameObject().activeSelf());
    EXPECT_TRUE(other->onBtnZevClick->gameObject().activeSelf());
    EXPECT_FALSE(own->packetCount->gameObject().activeSelf());
    EXPECT_TRUE(other->packetCount->gameObject().activeSelf());
    EXPECT_EQ(other->packetCount->text(), "2");
    EXPECT_EQ(own->packetIcon->atlas, "atlas_legion_1");
    EXPECT_EQ(other->packetIcon->atlas, "atlas_legion");
    EXPECT_EQ(other->battleIcon->atlas, "atlas_legion");
    EXPECT_TRUE(window->memberHint->activeSelf());

    // The last packet picked: the hint goes off.
    for (int32_t left : {1, 0})
    {
        // Two rounds bring p9 from two packets to one and then to none. The reply keeps its
        // default status, which the page treats as success.
        window->OnMemberPacketZevClick(Of("p9"));
        auto reply = MakeRef<ZevLegionPacketResp>();
        reply->member = Member("p9", left);
        Answer("pickPacket", reply);
        Settle();
        CloseShown();
    }
    EXPECT_FALSE(window->memberHint->activeSelf());
    EXPECT_EQ(Row("p9")->packetIcon->atlas, "atlas_legion_1");
    // With nothing left to pick the page refuses on its own: no request is pending and only the
    // warning appears.
    window->OnMemberPacketZevClick(Of("p9"));
    EXPECT_EQ(server->Open("pickPacket"), nullptr);
    EXPECT_EQ(TakeWarnings(), (std::vector<std::string>{"tip/NoPacket"}));
}

TEST_F(LegionMembersTest, DetailGetsTheMemberDutyAndOnlySelf)
{
    struct Case
    {
        const char* id;
        bool deleteOthersFirst;
        bool onlySelf;
    };
    // The cases share one window, so their order matters: the last one deletes p9 for good and
    // leaves p5 alone, the one state in which onlySelf is true.
    for (const Case& c : {Case{"p9", false, false}, Case{"p5", false, false}, Case{"p5", true, true}})
    {
        SCOPED_TRACE(c.id);
        if (c.deleteOthersFirst)
            window->ZevDoDeleteMember(Of("p9"));
        ZevLegionMemberItem* row = Row(c.id);
        ASSERT_NE(row, nullptr);
        // Clicked through the row's own wrapper, so the path from the row to the window is covered
        // too.
        row->onDetailZevClick->onClick(Handle<GameObject>(row->onDetailZevClick->gameObject()));
        Settle();
        auto* detail = Window<legionmemberdetailZevUIManager>("ui_win_legionmemberdetail");
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->member, Of(c.id)); // the window's own record
        EXPECT_EQ(detail->duty, "Soldier");
        EXPECT_EQ(detail->armyId, 7);
        EXPECT_EQ(detail->onlySelf, c.onlySelf);
        detail->OnCloseZevClick(Variant());
        Settle();
    }
}

TEST_F(LegionMembersTest, DetailCallbacksRebindDeleteAndChangeTheOwnDuty)
{
    const Ref<ZevLegionMember> p9 = Of("p9");
    // The edit goes into the shared record first; ZevDoUpdateMember then makes the row show it.
    p9->nickName = Text("renamed");
    window->ZevDoUpdateMember(p9);
    EXPECT_EQ(Row("p9")->nickName->text(), "renamed");
    window->ZevDoUpdateDuty(Text("SubChief"));
    EXPECT_EQ(window->selfInfo->memberType, "SubChief");
    EXPECT_TRUE(window->appliedBtn->activeSelf()); // the tabs follow the new duty
    // p9 held the only packets, so deleting him must switch the hint off as well as remove his
    // row.
    window->ZevDoDeleteMember(p9);
    EXPECT_EQ(Of("p9"), nullptr);
    EXPECT_EQ(Row("p9"), nullptr);
    EXPECT_FALSE(window->memberHint->activeSelf());
}

TEST_F(LegionMembersTest, DuelGoesThroughThePreviewToTheLauncherAndCachesTheProfile)
{
    DuelP9();
    ASSERT_NE(Request<ZevLegionBattleReq>("LegionBattle"), nullptr);
    EXPECT_EQ(Request<ZevLegionBattleReq>("LegionBattle")->oppId, "p9");
    auto reply = MakeRef<ZevLegionBattleResp>();
    reply->selfInfo = MakeRef<ZevSelfInfo>();
    reply->selfInfo->memberType = Text("Soldier");
    // Replaces the 1 of 5 from SetUp with 5 of 5, so this duel was the last one allowed.
    reply->selfInfo->todayBattleCount = 5;
    reply->selfInfo->maxBattleCount = 5;
    reply->levelInfo = MakeRef<LevelInfo>();
    Answer("LegionBattle", reply);
    Settle();
    EXPECT_EQ(window->selfInfo->todayBattleCount, 5);
    EXPECT_TRUE(TakeWarnings().empty());

    // The counts are used up: grey icons and the refusal without a request.
    EXPECT_EQ(Row("p9")->battleIcon->atlas, "atlas_legion_1");
    window->OnMemberBtnZevClick(Of("p9"));
    EXPECT_EQ(TakeWarnings(), (std::vector<std::string>{"tip/LegionBattle_1"}));
    // Still the single request made inside DuelP9: the refusal comes before the profile is looked
    // up.
    EXPECT_EQ(server->Count("FriendDetail"), 1);
}

TEST_F(LegionMembersTest, SecondDuelUsesTheCachedProfileAndPreviewGetsTheCounts)
{
    window->OnMemberBtnZevClick(Of("p9"));
    ASSERT_NE(Request<ZevSingleReq>("FriendDetail"), nullptr);
    EXPECT_EQ(Request<ZevSingleReq>("FriendDetail")->playerId, "p9");
    // An empty profile is enough, because the window files it under the id of the clicked member.
    // The second click below must then find it without another request.
    Answer("FriendDetail", MakeRef<ZevPlayerBaseInfo>());
    Settle();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->receivedPars.Count(), 5u);
    EXPECT_EQ(Shown()->receivedPars[3].AsInt(), 1);
    EXPECT_EQ(Shown()->receivedPars[4].AsInt(), 5);
    CloseShown();
    window->OnMemberBtnZevClick(Of("p9"));
    Settle();
    EXPECT_NE(Shown(), nullptr);
    EXPECT_EQ(server->Count("FriendDetail"), 1);
}

TEST_F(LegionMembersTest, FailedDuelsHideTheLoadingScreen)
{
    struct Case
    {
        int32_t status; // -1: the request fails before any reply
        std::string warning;
        bool legionLeft;
    };
    // The status that leaves the legion comes last, since the rounds before it need the window to
    // stay open for the next duel.
    const Case cases[] = {{1, "tip/LegionBattle_1", false}, {-1, "", false}, {2, "tip/LegionBattle_2", true}};
    ZevBattleLoading& cover = engine.CreateObject("BattleLoading").AddComponent<ZevBattleLoading>();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.status);
        cover.ZevResetShow(nullptr);
        StepFrames(ZevBattleLoading::fadeFrame + 2);
        ASSERT_TRUE(cover.ZevisShowing());
        DuelP9();
        if (c.status < 0)
            server->Fail("LegionBattle", "down");
        else
        {
            auto reply = MakeRef<ZevLegionBattleResp>();
            reply->status = c.status;
            server->Reply("LegionBattle", reply);
        }
        Settle();
        const auto shown = TakeWarnings();
        EXPECT_EQ(shown.empty() ? std::string() : shown.back(), c.warning);
        // For statuses 1 and 2 the screen goes down only when the warning is confirmed; for -1
        // there is no warning and the failure callback has already hidden it. The exchange empties
        // the stored action, so it cannot run again in the next round.
        if (lastWarningSure)
            std::exchange(lastWarningSure, {})();
        StepFrames(ZevBattleLoading::fadeFrame + 2);
        Settle();
        EXPECT_FALSE(cover.ZevisShowing());
        // Only status 2 may take the player out of the legion window.
        EXPECT_EQ(controller->currentWindow == "ui_win_legion", !c.legionLeft);
    }
}

TEST_F(LegionMembersTest, PickedPacketOpensTheResultAndReportsOnlyGoldGained)
{
    struct Case
    {
        int32_t gold;
        bool reported;
    };
    // The same balance of 530 arrives twice. The first round gains 30 over the earlier 500; the
    // second gains nothing, although its reply still says gold 30, so the report must come from
    // the change in balance.
    for (const Case& c : {Case{530, true}, Case{530, false}})
    {
        // Drops the calls of the round before, or its report would be counted in this one.
        BridgeRecorder::Clear();
        window->OnMemberPacketZevClick(Of("p9"));
        const auto* sent = Request<ZevLegionPacketReq>("pickPacket");
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->armyId, 7);
        EXPECT_EQ(sent->memberId, "p9");
        EXPECT_EQ(sent->playerId, "p5");
        auto reply = MakeRef<ZevLegionPacketResp>();
        reply->member = Member("p9", 1);
        reply->gold = 30;
        reply->allCount = 4;
        reply->totalGold = 120;
        reply->playerInfo = MakeRef<ZevPlayerInfo>();
        reply->playerInfo->playerId = Text("p5");
        reply->playerInfo->gold = c.gold;
        Answer("pickPacket", reply);
        Settle();
        RecordingWindow* result = Shown();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(requested.back(), "ui_win_legionpacket");
        EXPECT_EQ(result->receivedPars[0].AsString(), "np9");
        EXPECT_EQ(result->receivedPars[1].AsInt(), 30);
        EXPECT_EQ(result->receivedPars[5].AsInt(), 120);
        EXPECT_EQ(Player().gold, c.gold);
        std::vector<int32_t> gives;
        // Counted from the end of the arguments: the amount is third from last, then the reason,
        // and the new balance is last.
        for (const BridgeCall& call : BridgeRecorder::calls())
            if (call.method == "give")
                gives = {call.args[call.args.size() - 3].AsInt(), call.args.back().AsInt()};
        EXPECT_EQ(gives, c.reported ? (std::vector<int32_t>{30, 530}) : std::vector<int32_t>{});
        CloseShown();
    }
}

TEST_F(LegionMembersTest, PacketReplyWithoutMemberRemovesTheRowAndStatusTwoLeaves)
{
    window->OnMemberPacketZevClick(Of("p9"));
    auto reply = MakeRef<ZevLegionPacketResp>();
    // Status 2 together with no member covers both effects in one reply: the row goes away and the
    // warning leads out of the window.
    reply->status = 2;
    Answer("pickPacket", reply);
    Settle();
    EXPECT_EQ(Of("p9"), nullptr);
    EXPECT_EQ(window->memberList->ZevItems().size(), 1u);
    EXPECT_EQ(TakeWarnings(), (std::vector<std::string>{"tip/pickPacket_2"}));
    // Leaving hangs on the warning's confirm action, so the home window is current only after it
    // has run.
    std::exchange(lastWarningSure, {})();
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
}
} // namespace
} // namespace zev::testing

namespace zev
{
ZEV_REGISTER_TYPE(testing::RecordingWindow).Base<UIManager>();
ZEV_REGISTER_TYPE_AS(testing::OtherAreaStandIn, "bZevUIManager").Base<testing::RecordingWindow>();
} // namespace zev
