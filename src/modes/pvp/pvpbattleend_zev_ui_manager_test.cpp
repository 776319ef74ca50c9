// The PVP battle end window from its packed template: the arena's result request and best-rank panel, the
// lose panel after a refused result, the cross-server score panel, and other battles without a request.

#include "battle/combat/battle_end_info.h"
#include "battle/view/end/zev_battleend_lose_window.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/pvp/pvp_testing.h"
#include "modes/pvp/pvpbattleend_zev_ui_manager.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/mail_records.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Drives the real window against a fake server. Result and Records build the parameters, Show
// opens the window and stops at the first sign of progress, and a test then either answers the
// request and calls Answered, or settles directly when no request is expected. Shown is the check
// used for every panel.
class PvpBattleEndTest : public PvpTest
{
protected:
    void SetUp() override
    {
        PvpTest::SetUp();
        // Puts the level limit between the 19 and 30 used in the cases, so both sides of the check
        // are covered.
        Rules().otherLevel = 20;
    }

    static std::shared_ptr<BattleEndInfo> Result(bool isWin, bool arena)
    {
        auto info = std::make_shared<BattleEndInfo>();
        info->isWin = isWin;
        // The start request alone makes the window treat the battle as an arena one; without it
        // `info` stays an empty Variant and nothing is sent.
        if (arena)
        {
            auto req = MakeRef<ZevStartPVPReq>();
            req->oppId = Text("p9");
            req->oppName = Text("Lu");
            info->info = Variant::Shared(req);
        }
        return info;
    }

    static Variant Records()
    {
        auto record = MakeRef<ZevHurtRecord>();
        auto item = MakeRef<ZevHurtRecordItem>();
        item->wuJiangName = Text("wujiang_a");
        record->myHurts.Add(item);
        // The list itself is wrapped in a shared pointer, since the parameter carries the whole
        // list and not a single record.
        return Variant::Shared(std::make_shared<List<Ref<ZevHurtRecord>>>(List<Ref<ZevHurtRecord>>{record}));
    }

    // Returns the window as last seen by the wait, which may be null if the frame bound runs out
    // first; callers that use the pointer assert it.
    pvpbattleendZevUIManager* Show(const UIManager::Pars& pars)
    {
        controller->ShowWindow(Current(), Text("ui_win_pvpbattleend"), pars, false, nullptr);
        pvpbattleendZevUIManager* end = nullptr;
        (void)engine.RunUntil(
            [&]
            {
                end = Window<pvpbattleendZevUIManager>("ui_win_pvpbattleend");
                // Two ways to be ready: an arena battle stops at its open request, before any
                // result exists, while the other battles have none and are ready once
                // battleEndRespInfo is set. Waiting for the result alone would use up the whole
                // frame bound in the arena cases.
                return server->Open("PVPBattleEnd") || (end && end->battleEndRespInfo);
            },
            DefaultFrameBound);
        return end;
    }

    /// The window once its result request was answered.
    pvpbattleendZevUIManager* Answered()
    {
        Settle();
        return Window<pvpbattleendZevUIManager>("ui_win_pvpbattleend");
    }

    // Looks at the object's own active flag, not its parents', which is the flag SetActive
    // changes.
    static bool Shown(const Handle<GameObject>& o) { return o && o->activeSelf(); }
};
} // namespace

TEST_F(PvpBattleEndTest, AnArenaResultIsSentAndANewBestRankShowsItsPanel)
{
    struct Case
    {
        bool sentWin, serverWin, mail;
        int32_t level;
        bool panel;
    };
    const Case cases[] = {
        {false, false, false, 30, false}, // a defeat is still sent
        {true, true, true, 30, true},     // a rank mail opens the panel
        {true, true, true, 19, false},    // below the "other" level it stays hidden
        {true, false, true, 30, true},    // the server's win flag decides the panel shown
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.sentWin) + std::to_string(c.serverWin) + std::to_string(c.mail) +
                     std::to_string(c.level));
        // Set before the reply, because the window compares the level when the answer arrives.
        Player().Level = c.level;
        Show({Variant::Shared(Result(c.sentWin, true)), Records()});
        ASSERT_TRUE(server->Open("PVPBattleEnd"));
        const auto* req = server->Request<ZevPVPBattleEndReq>("PVPBattleEnd");
        ASSERT_TRUE(req);
        EXPECT_EQ(req->opponentId, "p9");
        EXPECT_EQ(req->opponentName, "Lu");
        // The request must carry the local result even where the server will answer differently,
        // as in the last case.
        EXPECT_EQ(req->isWin, c.sentWin);
        auto reply = MakeRef<ZevPVPBattleEndResp>();
        reply->battleEnd = MakeRef<ZevBattleEndRespExt>();
        reply->battleEnd->resp = MakeRef<ZevBattleEndResp>();
        reply->battleEnd->resp->isWin = c.serverWin;
        if (c.mail)
            reply->rankMail = MakeRef<ZevPlayerMailDetail>();
        // These ranks give the expected gain of 40 - 12 = 28 below.
        reply->oldRank = 40;
        reply->newRank = 12;
        reply->rewardGold = 70;
        server->Reply<ZevPVPBattleEndResp>("PVPBattleEnd", reply);
        pvpbattleendZevUIManager* end = Answered();
        ASSERT_TRUE(end);
        EXPECT_EQ(Shown(end->highestObj), c.panel);
        if (c.panel)
        {
            EXPECT_EQ(end->upval->text(), "28");
            EXPECT_EQ(end->gold->text(), "x70");
            EXPECT_EQ(end->highest->text(), "40");
            EXPECT_EQ(end->current->text(), "12");
        }
        ASSERT_TRUE(end->battleEndRespInfo);
        // Compared with the server's flag, not the sent one; the last case, sent as a win and
        // answered as a defeat, tells the two apart.
        EXPECT_EQ(end->battleEndRespInfo->isWin, c.serverWin);
        EXPECT_EQ(Shown(end->winWindow), c.serverWin);
        // Runs in every case, so closing a panel that was never opened is covered too.
        end->OnhighestStretchZevClick(Variant());
        EXPECT_FALSE(Shown(end->highestObj));
        // Each case leaves the window before the next one opens it, so a panel or request from one
        // case cannot satisfy the next.
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

// The local result is a win on purpose: the lose panel can then only come from the failure
// callback, not from the sent flag.
TEST_F(PvpBattleEndTest, ARefusedArenaResultShowsTheLosePanel)
{
    Show({Variant::Shared(Result(true, true)), Records()});
    server->Fail("PVPBattleEnd", "refused");
    pvpbattleendZevUIManager* end = Answered();
    ASSERT_TRUE(end);
    ASSERT_TRUE(end->battleEndRespInfo);
    EXPECT_FALSE(end->battleEndRespInfo->isWin);
    EXPECT_FALSE(Shown(end->winWindow));
    EXPECT_FALSE(Shown(end->highestObj));
    EXPECT_TRUE(end->gameObject().activeSelf()); // the window showed, with the way on
}

TEST_F(PvpBattleEndTest, ScoreChangesAndOtherBattles)
{
    struct Case
    {
        bool isWin;
        int32_t change;
        bool shown;
        const char* sprite;
        const char* text;
        float y;
    };
    // The rows cover no change, a gain after a win, and a loss after a defeat. The last expects
    // "5" for -5, because the sign is carried by the arrow sprite, and y 268 because the battle
    // was lost.
    const Case cases[] = {{true, 0, false, "", "", 0},
                          {true, 15, true, "ui_zlzy_shangsheng", "15", 0},
                          {false, -5, true, "ui_zlzy_xiajiang", "5", 268}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.change);
        // The third parameter selects the score mode, even when the change is 0.
        pvpbattleendZevUIManager* end = Show({Variant::Shared(Result(c.isWin, false)), Records(), Variant(c.change)});
        ASSERT_TRUE(end);
        Settle();
        EXPECT_EQ(Shown(end->scoreObj), c.shown);
        if (c.shown)
        {
            (void)engine.RunUntil([&] { return !end->arrow->GetComponent<ui::Sprite>()->spriteName.empty(); },
                                  DefaultFrameBound);
            // The sprite name is checked only after the wait above, as the binding may take some
            // frames to set it.
            EXPECT_EQ(end->arrow->GetComponent<ui::Sprite>()->spriteName, c.sprite);
            EXPECT_EQ(end->scoreChange->text(), c.text);
            EXPECT_FLOAT_EQ(end->scoreObj->transform().localPosition().y, c.y);
        }
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
    // Any other single battle sends nothing and lists no generals.
    pvpbattleendZevUIManager* end = Show({Variant::Shared(Result(true, false)), Records()});
    ASSERT_TRUE(end);
    Settle();
    // The count is taken after settling, so a request sent a few frames late would still be
    // noticed.
    EXPECT_EQ(server->Count("PVPBattleEnd"), 0);
    ASSERT_TRUE(end->battleEndRespInfo);
    // The battle was won and its records name wujiang_a, yet the list stays empty: outside the
    // arena the names in the records are not passed on.
    EXPECT_TRUE(end->battleEndRespInfo->wuJiangs.IsNullOrEmpty());
}
} // namespace zev::testing
