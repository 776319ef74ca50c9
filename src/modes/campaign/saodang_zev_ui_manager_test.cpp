// The sweep window from its packed template in each of its five modes: the counts it derives, the checks
// before a sweep, the counts it sends, and what a won or lost reply shows.

#include "battle/view/end/zev_battle_end_item_list.h"
#include "battle/view/end/zev_battle_end_pve_wu_jiang_list.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "modes/campaign/campaign_testing.h"
#include "modes/campaign/saodang_zev_ui_manager.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace zev::testing
{
namespace
{
using Sweep = saodangZevUIManager;

// Counts the level-up messages it receives. It lives behind a shared_ptr because MsgAction is
// built from that pointer and the member function together.
struct LevelUps
{
    int32_t count = 0;
    void On(const Variant&) { ++count; }
};

// Opens the sweep window over a two-general team with ten tokens. Server, alerts, toasts and
// facade come from CampaignTest, and gtest builds a new fixture for each test, so the redraw
// counter starts at zero every time.
class SaodangTest : public CampaignTest
{
protected:
    void SetUp() override
    {
        CampaignTest::SetUp();
        // Ten covers the largest multi-sweep in the mode table, so the token check doesn't stop
        // any row there. A later GiveTokens replaces this number instead of adding to it: the
        // token test gives 2 and its label reads "2".
        GiveTokens(10);
        auto team = MakeRef<ZevFormation>();
        // The order matters: wujiang_b is the second row of the window's list, and it is the one
        // general that PveReply reports on.
        for (const char* name : {"wujiang_a", "wujiang_b"})
        {
            team->wuJiangs.Add(Text(name));
            auto general = MakeRef<WuJiangBase>();
            general->name = Text(name);
            // Level 12 and 7 kills differ from the reply's 13 and 9, so the row check after a won
            // sweep can't pass on the cached values.
            general->level = 12;
            general->killNum = 7;
            facade->State().wuJCache->ZevUpdateWuJiangInfo(general);
        }
        facade->State().wuJCache->formation = team;
    }

    // Builds the window's parameters in their fixed order, with a redraw that only counts its
    // runs. A null extra is left out, so the campaign mode opens with three parameters and the
    // other modes with four.
    Sweep* OpenSweep(ZevESaodangType type, const Variant& record, const Variant& extra)
    {
        UIManager::Pars pars{Variant(static_cast<int32_t>(type)), record, ActionPar([this] { ++openerRedraws; })};
        if (!extra.IsNull())
            pars.Add(extra);
        return Open<Sweep>("ui_win_saodang", pars);
    }
    static std::string Text_(const Handle<ui::Label>& l) { return l ? l->text() : "<none>"; }
    // Reads the object's own active flag, not its parents'. A missing object counts as not shown,
    // so a negated check also passes when the handle is empty.
    static bool Shown(const Handle<GameObject>& o) { return o && o->activeSelf(); }

    /// A won (or lost) campaign sweep reply of `count` sweeps.
    static Ref<ZevPVEBattleResp> PveReply(bool win, int32_t count, int32_t oldLevel, int32_t newLevel)
    {
        auto reply = MakeRef<ZevPVEBattleResp>();
        reply->battleEndResp = MakeRef<ZevBattleEndRespExt>();
        // Binds a reference to the stored Ref, so everything filled in through r lands in the
        // reply that is returned.
        auto& r = reply->battleEndResp->resp = MakeRef<ZevBattleEndResp>();
        r->isWin = win;
        r->count = count;
        r->playerExpAdd = 30;
        r->moneyAdd = 400;
        // The caller picks both levels: 30 and 30 is a sweep without a level-up, 30 and 31 is one
        // with it.
        r->playerOldLevel = oldLevel;
        r->playerNewLevel = newLevel;
        auto w = MakeRef<ZevBattleEndWuJiang>();
        w->name = zev::Text("wujiang_b");
        w->newLevel = 13;
        w->killNum = 9;
        // Matches the cache set in SetUp: 7 kills before plus 2 gained gives the 9 above.
        w->addNum = 2;
        r->wuJiangs.Add(w);
        auto drop = MakeRef<BattleDropItem>();
        drop->name = zev::Text("item_a");
        drop->count = 2;
        r->items.Add(drop);
        return reply;
    }

    int32_t openerRedraws = 0;
};

TEST_F(SaodangTest, EachModeDerivesItsCountsAndSendsItsSweeps)
{
    // One row per mode. The request type differs by mode, so countSent hides the typed lookup
    // behind a function; it may run only while a request to url is open.
    struct Case
    {
        const char* name;
        std::function<Sweep*()> open;
        std::string url;
        std::function<int32_t()> countSent;
        std::string label, cost;
        bool costShown, canBuy;
        int32_t single, multi;
    };
    const std::vector<Case> cases = {
        {"campaign",
         [this]
         {
             const Ref<ZevXiaoGuan> s = Stage(1, 4);
             // Three attempts left is below the ten tokens, so the multi-sweep is expected to send
             // 3.
             s->leaveCount = 3;
             s->buyCount = 1;
             return OpenSweep(ZevESaodangType::pve, Variant::Shared(s), Variant());
         },
         "PVESaoDang", [this] { return Request<ZevPVESaoDangReq>("PVESaoDang")->count; },
         "[ff3917]3[-][ffe5d2]/5[-]", "6", true, true, 1, 3},
        {"biography",
         [this]
         {
             auto s = MakeRef<ZevLieZhuanXiaoGuan>();
             s->wuJiang = zev::Text("wujiang_a");
             s->xiaoguanId = 2;
             s->leaveCount = 2;
             s->totalCount = 3;
             s->power = 4;
             // With buyCount 3 this row expects canBuy false, while the campaign row expects true
             // with 1.
             s->buyCount = 3;
             return OpenSweep(ZevESaodangType::liezhuan, Variant::Shared(s), Variant(std::string("wujiang_a")));
         },
         "LieZhuanSaoDang",
         [this] { return Request<ZevLieZhuanSaoDangReq>("LieZhuanSaoDang")->count; },
         "[ff3917]2[-][ffe5d2]/3[-]", "4", true, false, 1, 2},
        {"hengsao",
         [this]
         {
             // Here the chapter holds the attempts and is the main record, with the stage as the
             // extra. The qunxiong row passes them the other way round, and swapping either pair
             // would hand the window the wrong type.
             auto chapter = MakeRef<ZevHengSaoDaGuanInfo>();
             chapter->id = 1;
             chapter->leaveCount = 4;
             chapter->totalCount = 6;
             auto stage = MakeRef<ZevHengSaoXiaoGuanInfo>();
             stage->id = 2;
             return OpenSweep(ZevESaodangType::hengsao, Variant::Shared(chapter), Variant::Shared(stage));
         },
         "HengSaoSaoDang",
         [this] { return Request<ZevHengSaoSaoDangReq>("HengSaoSaoDang")->count; },
         "[ff3917]4[-][ffe5d2]/6[-]", "0", true, false, 1, 4},
        {"qunxiong",
         [this]
         {
             auto stage = MakeRef<ZevQunXiongXiaoGuanInfo>();
             stage->id = 3;
             auto chapter = MakeRef<ZevQunXiongDaGuanInfo>();
             chapter->id = 2;
             // The label shows these 3 attempts, yet the expected multi-sweep is 10, so this
             // mode's count doesn't follow leaveCount as the hengsao row's 4 does.
             chapter->leaveCount = 3;
             chapter->totalCount = 10;
             chapter->power = 5;
             return OpenSweep(ZevESaodangType::qunxiong, Variant::Shared(stage), Variant::Shared(chapter));
         },
         "QunXiongSaoDang",
         [this] { return Request<ZevQunXiongSaoDangReq>("QunXiongSaoDang")->count; },
         "[ff3917]3[-][ffe5d2]/10[-]", "5", true, false, 1, 10},
        {"activity",
         [this]
         {
             auto stage = MakeRef<ActivityXiaoGuan>();
             stage->guanqiaId = 7;
             stage->wuJiang = zev::Text("wujiang_a");
             // The label takes the stage's 25 of 30, not the activity's 40. Both exceed ten, and
             // the multi-sweep is expected to send 10.
             stage->xiaoguanLeaveCount = 25;
             stage->xiaoguanCount = 30;
             auto activity = MakeRef<ActivityPveInitResp>();
             activity->leaveCount = 40;
             return OpenSweep(ZevESaodangType::activityPve, Variant::Shared(stage), Variant::Shared(activity));
         },
         "ActivityPveSaoDang",
         [this] { return Request<ActivityPveSaoDangReq>("ActivityPveSaoDang")->count; },
         "[ff3917]25[-][ffe5d2]/30[-]", "0", false, false, 1, 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Sweep* sweep = c.open();
        ASSERT_NE(sweep, nullptr);
        EXPECT_EQ(Text_(sweep->leaveCountLabel), c.label);
        EXPECT_EQ(Text_(sweep->cunsume), c.cost);
        // The cost is hidden through the label's parent, so the activity row still reads "0" from
        // a label that isn't on show.
        EXPECT_EQ(sweep->cunsume->transform().parent()->gameObject().activeSelf(), c.costShown);
        EXPECT_EQ(sweep->canBuy, c.canBuy);
        EXPECT_TRUE(Shown(sweep->saodang) && Shown(sweep->saodang10) && !Shown(sweep->reset));
        EXPECT_FALSE(Shown(sweep->goAdd));
        sweep->OnSaoDangZevClick(Variant());
        ASSERT_TRUE(server->Open(c.url));
        EXPECT_EQ(c.countSent(), c.single);
        // Dropping the first request makes the next Open check speak for the multi-sweep click
        // alone.
        server->Drop(c.url);
        sweep->OnSaoDang10ZevClick(Variant());
        ASSERT_TRUE(server->Open(c.url));
        EXPECT_EQ(c.countSent(), c.multi);
        server->Drop(c.url);
        // Closes the window and lets that finish before the next row opens the same template in
        // another mode.
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

TEST_F(SaodangTest, AMultiSweepNeedsATokenPerAttempt)
{
    // Two tokens against three attempts: the multi-sweep would need 3 and is refused, while the
    // single one needs 1 and goes out.
    GiveTokens(2);
    const Ref<ZevXiaoGuan> stage = Stage(1, 4);
    stage->leaveCount = 3;
    Sweep* sweep = OpenSweep(ZevESaodangType::pve, Variant::Shared(stage), Variant());
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(Text_(sweep->saodanglingCount), "2");
    sweep->OnSaoDang10ZevClick(Variant());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("saodanglingnotenough"), std::string::npos);
    EXPECT_EQ(server->Count("PVESaoDang"), 0);
    sweep->OnSaoDangZevClick(Variant());
    // The total is still one, which shows that the refused click sent nothing.
    EXPECT_EQ(server->Count("PVESaoDang"), 1);
}

TEST_F(SaodangTest, ALostSweepChangesNothingAndAWonOneShowsItsGains)
{
    auto levelUps = std::make_shared<LevelUps>();
    MsgCenter::instance()->Subscribe(MsgDef::Notify_Player_LevelUp, MsgAction(levelUps, &LevelUps::On));
    const Ref<ZevXiaoGuan> stage = Stage(1, 4);
    stage->leaveCount = 3;
    Sweep* sweep = OpenSweep(ZevESaodangType::pve, Variant::Shared(stage), Variant());
    ASSERT_NE(sweep, nullptr);
    // Both rows come from the formation and exist before any reply.
    ASSERT_EQ(sweep->wujiangList->ZevItems().size(), 2u);

    sweep->OnSaoDangZevClick(Variant());
    server->Reply<ZevPVEBattleResp>("PVESaoDang", PveReply(false, 1, 30, 30));
    EXPECT_EQ(toasts, std::vector<std::string>{"saodang_failure"});
    EXPECT_FALSE(Shown(sweep->goAdd));
    EXPECT_EQ(openerRedraws, 0);

    sweep->OnSaoDang10ZevClick(Variant());
    server->Reply<ZevPVEBattleResp>("PVESaoDang", PveReply(true, 3, 30, 31));
    Settle();
    // The list keeps the toast of the lost sweep. The count toast follows because this win came
    // from the multi button.
    EXPECT_EQ(toasts, (std::vector<std::string>{"saodang_failure", "saodangCount"}));
    EXPECT_TRUE(Shown(sweep->goAdd));
    EXPECT_EQ(Text_(sweep->expAdd), "+30");
    EXPECT_EQ(Text_(sweep->moneyAdd), "+400");
    // Only the step from 30 to 31 raises the message; the lost reply carried equal levels. The
    // opener's redraw likewise ran for the win alone.
    EXPECT_EQ(levelUps->count, 1);
    EXPECT_EQ(openerRedraws, 1);
    EXPECT_EQ(sweep->itemList->ZevItems().size(), 1u);
    // Row 1 is wujiang_b. The list hands out row objects, so the bound record is reached through
    // the list item component.
    auto* second = sweep->wujiangList->ZevItems()[1]->GetComponentInParent<ZevListItemBase<Ref<ZevBattleEndWuJiang>>>(true);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->val->newLevel, 13);
    EXPECT_EQ(second->val->killNum, 9);
}

TEST_F(SaodangTest, WithoutAttemptsOnlyTheBuyButtonShowsAndItBuysOnlyWhereTheModeAllows)
{
    auto chapter = MakeRef<ZevQunXiongDaGuanInfo>();
    chapter->id = 2;
    chapter->totalCount = 10;
    Sweep* sweep = OpenSweep(ZevESaodangType::qunxiong, Variant::Shared(MakeRef<ZevQunXiongXiaoGuanInfo>()),
                             Variant::Shared(chapter));
    ASSERT_NE(sweep, nullptr);
    EXPECT_TRUE(Shown(sweep->reset));
    EXPECT_FALSE(Shown(sweep->saodang) || Shown(sweep->saodang10));
    EXPECT_EQ(sweep->reset->GetComponentInChildren<ui::Sprite>(true)->spriteName, "ui_com_anniu2");
    // This mode sells no attempts, so the click must not even raise the purchase prompt.
    sweep->OnResetZevClick(Variant());
    EXPECT_TRUE(alerts.empty());
    controller->ReturnBack(Current(), nullptr);
    Settle();

    const Ref<ZevXiaoGuan> stage = Stage(2, 3);
    stage->leaveCount = 0;
    sweep = OpenSweep(ZevESaodangType::pve, Variant::Shared(stage), Variant());
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(Text_(sweep->leaveCountLabel), "[ff3917]0[-][ffe5d2]/5[-]");
    sweep->OnResetZevClick(Variant());
    ASSERT_EQ(alerts, std::vector<std::string>{"BuyTitle/PVEBuyHint/20"});
    // Runs the prompt's confirm action; the buy request leaves only now.
    lastSure();
    EXPECT_EQ(server->Count("BuyPVECount"), 1);
    EXPECT_EQ(Reports(), "none") << "nothing is spent before the server answers";
    auto reply = MakeRef<ZevBuyPVECountResp>();
    reply->success = true;
    reply->xiaoGuan = MakeRef<ZevXiaoGuan>();
    // The reply carries its own copy with 5 attempts, so the stage the window holds isn't altered
    // by preparing the answer.
    reply->xiaoGuan->CopyFrom(stage);
    reply->xiaoGuan->leaveCount = 5;
    server->Reply<ZevBuyPVECountResp>("BuyPVECount", reply);
    Settle();
    // The spending is reported after the successful reply, with the prompt's price of 20 and the
    // stage as 2_3.
    EXPECT_EQ(Reports(), "consume(s3,Xuchang,u7,p5,Cao,20,BuyPVECount_2_3,500,1)");
}
} // namespace
} // namespace zev::testing
