// The robbery's end window from its packed template: the result request and the gold statistics, the loot of
// a won robbery, the lose panel of a lost, skipped or unanswered one, and the way back to the escort home.

#include "battle/combat/battle_end_info.h"
#include "battle/view/end/zev_battleend_lose_window.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "nationwar/escort/hubaobattleend_zev_ui_manager.h"
#include "nationwar/escort/robbery_testing.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/player_info.h"

#include <gtest/gtest.h>
#include <memory>

namespace zev::testing
{
namespace
{
using End = hubaobattleendZevUIManager;

// Drives the end window against a test server: OpenEnd shows it with a battle record, Answer
// settles the report, and the readers at the end turn widgets into plain values to compare.
class HuBaoBattleEndTest : public RobberyTest
{
protected:
    void SetUp() override
    {
        RobberyTest::SetUp();
        State().formation->wuJiangs = List<Text>::New();
        // Answer sends this formation back as the robbing team. Only the first and last names are
        // expected to give a row, so the won test counts 2 of 4.
        for (const char* name : {"wujiang_a", "", "wujiang_unknown", "wujiang_b"})
            State().formation->wuJiangs.Add(Text(name));
    }

    void OpenEnd(bool isWin, bool skip = false)
    {
        // The window takes the opponent's id from the battle start nested in this record, so it is
        // packed as the shared pointer that the window unpacks.
        auto record = std::make_shared<BattleEndInfo>();
        record->isWin = isWin;
        record->bSkip = skip;
        auto start = MakeRef<ZevHuBaoBattleReq>();
        start->playerId = Text("opp1");
        record->info = Variant::Shared(start);
        // The empty second parameter carries no damage records. The wait below ends on either
        // sign: an open report, or a finished show, as a skipped battle sends no report.
        controller->ShowWindow(Current(), Text("ui_win_hubaobattleend"), {Variant::Shared(record), Variant()}, false,
                               nullptr);
        (void)engine.RunUntil([this]
                              { return server->Open("HuBaoBattleEnd") != nullptr || !controller->isShowingWindow; },
                              DefaultFrameBound);
    }

    /// Answers with the state as it stands, the player's gold at `goldAfter`.
    void Answer(bool isWin, int32_t type, int32_t val, int32_t gold, int32_t goldAfter)
    {
        auto reply = MakeRef<ZevHuBaoBattleEndResp>();
        reply->isWin = isWin;
        reply->type = type;
        reply->val = val;
        reply->gold = gold;
        reply->resp = MakeRef<ZevHuBaoResp>();
        // The reply repeats the cached state except for robPower, and the player info except for
        // gold, so a test can tell that the facade took the reply over.
        reply->resp->CopyFrom(facade->State().huBaoCache->resp);
        reply->resp->robPower = 1;
        reply->playerInfo = MakeRef<ZevPlayerInfo>();
        reply->playerInfo->CopyFrom(facade->State().playerInfo);
        reply->playerInfo->gold = goldAfter;
        server->Reply<ZevHuBaoBattleEndResp>("HuBaoBattleEnd", reply);
        Settle();
    }

    End* Screen() const { return Window<End>("ui_win_hubaobattleend"); }
    static bool LosePanel(const End& end) { return end.loseWindow && end.loseWindow->gameObject().activeSelf(); }
    // A missing label gives a marker text, so it cannot pass for a label that is there but empty.
    static std::string TextOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    static std::string SpriteOf(const Handle<ui::Sprite>& sprite) { return sprite ? sprite->spriteName : "<none>"; }
};

TEST_F(HuBaoBattleEndTest, AWonRobberyReportsTheWinAndShowsTheLootAndTheKnownGenerals)
{
    // Set before the window opens, because the window notes the gold before it sends the report:
    // 1200 then and 1500 after give the 300 checked below.
    Player().gold = 1200;
    OpenEnd(true);
    const auto* ask = Request<ZevHuBaoBattleEndReq>("HuBaoBattleEnd");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->playerId.str(), "opp1");
    EXPECT_TRUE(ask->isWin);
    Answer(true, 1, 120, 300, 1500);
    End* end = Screen();
    ASSERT_NE(end, nullptr);
    // The convoy's icon comes with its atlas.
    EXPECT_TRUE(engine.RunUntil([&] { return SpriteOf(end->icon) != ""; }, DefaultFrameBound));
    EXPECT_EQ(TextOf(end->val), "x120");
    EXPECT_EQ(TextOf(end->gold), "x300");
    EXPECT_EQ(SpriteOf(end->icon), "ui_com_jingyanyaoshui1");
    EXPECT_FALSE(LosePanel(*end));
    ASSERT_TRUE(end->battleEndRespInfo);
    ASSERT_EQ(end->battleEndRespInfo->wuJiangs.Count(), 2u) << "empty and unknown names give no row";
    EXPECT_EQ(end->battleEndRespInfo->wuJiangs[0]->name.str(), "wujiang_a");
    EXPECT_EQ(State().robPower, 1) << "the facade took the reply's escort state";
    const auto gives = BridgeRecorder::CallsOf("give");
    ASSERT_EQ(gives.size(), 1u);
    std::string call;
    for (const Variant& arg : gives[0].args)
        call += arg.ToString() + ",";
    // A comma follows each argument, so the pattern starts after the player role: the gain of 300,
    // the request name, then the new total of 1500.
    EXPECT_NE(call.find(",300,HuBaoBattleEnd,1500,"), std::string::npos) << call;
}

TEST_F(HuBaoBattleEndTest, ALostSkippedOrUnansweredRobberyShowsTheLosePanelAndLeavesTheLootAlone)
{
    const struct
    {
        const char* name;
        bool skip;
        bool fail;
    } cases[] = {{"lost", false, false}, {"skipped", true, false}, {"unanswered", false, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        controller->ShowWindow(Current(), Text("ui_win_home"), {}, false, nullptr);
        Settle();
        // Calls recorded in the previous round would spoil the count of 0 gives checked for this
        // one.
        BridgeRecorder::Clear();
        OpenEnd(false, c.skip);
        if (c.skip)
            EXPECT_EQ(server->Open("HuBaoBattleEnd"), nullptr);
        else if (c.fail)
            server->Fail("HuBaoBattleEnd", "server down");
        else
            Answer(false, 1, 0, 0, Player().gold);
        Settle();
        End* end = Screen();
        ASSERT_NE(end, nullptr);
        EXPECT_FALSE(controller->isShowingWindow);
        EXPECT_TRUE(LosePanel(*end));
        // On a loss the window's callback returns before it writes the loot, so the widgets keep
        // the template's empty texts.
        EXPECT_EQ(TextOf(end->val), "");
        EXPECT_EQ(TextOf(end->gold), "");
        EXPECT_EQ(SpriteOf(end->icon), "");
        EXPECT_EQ(BridgeRecorder::CallsOf("give").size(), 0u);
        controller->ShowWindow(Current(), Text("ui_win_c"), {}, false, nullptr);
        Settle();
    }
}

TEST_F(HuBaoBattleEndTest, AnUnansweredReportStillContinuesBackThreeWindows)
{
    // Stacks the escort home, two stepping windows and the end window, so three steps back from
    // the end land on the home.
    controller->ShowWindow(Current(), Text("ui_win_hubao"), {}, false, nullptr);
    Settle();
    AnswerLoad();
    for (const char* stepping : {"ui_win_a", "ui_win_b"}) // the launcher and the battle screen
    {
        controller->ShowWindow(Current(), Text(stepping), {}, false, nullptr);
        Settle();
    }
    // The record claims a win, yet a failed report must still lead to the lose panel, because the
    // window then shows a locally made loss.
    OpenEnd(true);
    server->Fail("HuBaoBattleEnd", "server down");
    Settle();
    End* end = Screen();
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(LosePanel(*end));
    Transform* found = end->transform().Find("Window/lose/btns/Sure");
    ASSERT_NE(found, nullptr);
    end->OnSureZevClick(Variant(Handle<GameObject>(found->gameObject())));
    Settle();
    AnswerLoad();
    EXPECT_EQ(controller->currentWindow, "ui_win_hubao");
}
} // namespace
} // namespace zev::testing
