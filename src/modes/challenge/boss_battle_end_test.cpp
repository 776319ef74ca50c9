// The two boss battles' end windows: the damage each reports from the battle record (the kill rule of xianren,
// the demon king's own life loss compared in full 64 bits, a record without enemies), what the reply shows
// counted up, and the way back when the result request fails.

#include "battle/combat/battle_end_info.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "modes/challenge/challenge_testing.h"
#include "modes/challenge/mowangbattleend_zev_ui_manager.h"
#include "modes/challenge/xianrenbattleend_zev_ui_manager.h"
#include "protocol/messages/battle.h"

#include <gtest/gtest.h>
#include <memory>

namespace zev::testing
{
namespace
{
// Each damage becomes one general, so the list's sum is the team's damage. The optional has three
// states: true or false adds one boss, and nullopt leaves enemyInfo empty. The blood loss is
// stored on the boss, so without one it is dropped.
BattleEndInfo Record(std::initializer_list<int64_t> damages, std::optional<bool> bossAlive, int64_t bloodLoss = 0)
{
    BattleEndInfo record;
    for (int64_t d : damages)
    {
        PlayerInfoOnBattleEnd general;
        general.totalDam = d;
        record.playerInfo.push_back(general);
    }
    if (bossAlive)
    {
        EnemyInfoOnBattleEnd boss;
        boss.alive = *bossAlive;
        boss.bloodLoss = bloodLoss;
        record.enemyInfo.push_back(boss);
    }
    return record;
}

TEST(BossBattleEndRules, TheDemonKingsReportedDamage)
{
    // Above the signed 32-bit maximum of 2147483647, so the value survives only if the sum and the
    // loss stay 64 bits wide throughout.
    const int64_t big = 3'000'000'000;
    // Equals 4294967301, whose low 32 bits are 5. A comparison cut to 32 bits would find it equal
    // to a loss of 5, while the row below expects the loss and not the sum.
    const int64_t past32 = (int64_t{1} << 32) + 5;
    // A living boss's own loss (9999) must not count: 1000 + 2000 gives 3000. For a dead boss the
    // loss is expected: 20000 + 28000 makes 48000, yet the row asks for 50000.
    const struct
    {
        const char* name;
        BattleEndInfo record;
        int64_t hurt;
    } cases[] = {
        {"boss alive", Record({1000, 2000}, true, 9999), 3000},
        {"boss dead, its loss above the sum", Record({20000, 28000}, false, 50000), 50000},
        {"boss dead, loss equal to a sum past 32 bits", Record({big}, false, big), big},
        {"boss dead, a sum whose low half equals the loss", Record({past32}, false, 5), 5},
        {"no enemy in the record", Record({700}, std::nullopt), 700},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mowangbattleendZevUIManager::ZevHurt(c.record), c.hurt);
    }
}

TEST(BossBattleEndRules, TheXianrenKillOrDamage)
{
    // A kill goes out with damage 0 although the generals dealt 3500. Without a kill the sum is
    // reported, and a record with no enemy counts as not killed.
    const struct
    {
        const char* name;
        BattleEndInfo record;
        XianRenOutcome outcome;
    } cases[] = {
        {"killed", Record({1000, 2500}, false, 3500), {true, 0}},
        {"alive", Record({1000, 2500, 0}, true), {false, 3500}},
        {"no enemy in the record", Record({40}, std::nullopt), {false, 40}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xianrenbattleendZevUIManager::ZevOutcome(c.record), c.outcome);
    }
}

class BossBattleEndTest : public ChallengeTest
{
protected:
    /// Opens the end window on the record; its show waits on the result request, which is open on return.
    void OpenEnd(const char* name, BattleEndInfo record, const char* url)
    {
        auto shared = std::make_shared<BattleEndInfo>(std::move(record));
        // The wait ends at the frame bound even if the request never opens, and its result is
        // dropped. The tests therefore check the request themselves before they read it.
        controller->ShowWindow(Current(), Text(name), {Variant::Shared(shared), Variant()}, false, nullptr);
        (void)engine.RunUntil([this, url] { return server->Open(url) != nullptr; }, DefaultFrameBound);
    }
    // Reads the controller's flag for a show in progress, not a window's name, so it must be asked
    // after the show has begun.
    bool Opened() { return !controller->isShowingWindow; }
    /// Enough frames for the 2 s count-up.
    void CountUp() { StepFrames(90); }
};

TEST_F(BossBattleEndTest, WithoutTheFacadeEachEndLogsItsLineOnceAndStillFinishesItsOpening)
{
    // Destroyed at once, so the openings below already run without it. The fixture's pointer would
    // dangle afterwards and is cleared for that reason.
    engine.world().DestroyImmediate(facade->gameObject());
    facade = nullptr; // a program that lost its facade: only a broken one does
    const LogCapture log;
    for (const char* name : {"ui_win_mowangbattleend", "ui_win_xianrenbattleend"})
    {
        SCOPED_TRACE(name);
        // One capture serves both windows, so each window's errors are counted as a difference
        // from this value.
        const int before = log.Count(LogType::Error);
        for (int round = 0; round < 2; ++round) // the same line is not logged again
        {
            auto record = std::make_shared<BattleEndInfo>(Record({10}, true));
            controller->ShowWindow(Current(), Text(name), {Variant::Shared(record), Variant()}, false, nullptr);
            Settle();
            EXPECT_TRUE(Opened()) << "round " << round;
        }
        // Two openings may add one error in all; a line logged on each opening would make the
        // difference 2.
        EXPECT_EQ(log.Count(LogType::Error) - before, 1);
    }
    EXPECT_TRUE(log.Contains(LogType::Error, ": facade is missing: ignored"));
}

TEST_F(BossBattleEndTest, AXianrenEndReportsTheDamageAndCountsTheReplyUpEvenWithoutSuccess)
{
    // The third general dealt nothing but still has an entry: 1000 + 2500 + 0 is the 3500 checked
    // below.
    OpenEnd("ui_win_xianrenbattleend", Record({1000, 2500, 0}, true), "XianRenBattleEnd");
    const auto* ask = Request<XianRenBattleEndReq>("XianRenBattleEnd");
    ASSERT_NE(ask, nullptr);
    EXPECT_FALSE(ask->isWin);
    EXPECT_EQ(ask->hurt, 3500);
    EXPECT_FALSE(Opened()) << "the show waits for the reply";

    auto reply = MakeRef<XianRenBattleEndResp>();
    reply->success = false;
    // Differs from the 3500 that was sent, so the label check proves that the window shows the
    // reply's total and not its own sum.
    reply->totalHurt = 3400;
    reply->addSilver = 120;
    // The show record and the player are copies of the cached state, so the reply brings news only
    // in its result fields.
    reply->xianRenResp = MakeRef<XianRenResp>();
    reply->xianRenResp->CopyFrom(facade->State().xianRenCache->resp);
    reply->playerInfo = MakeRef<ZevPlayerInfo>();
    reply->playerInfo->CopyFrom(facade->State().playerInfo);
    server->Reply<XianRenBattleEndResp>("XianRenBattleEnd", reply);
    Settle();
    // The labels climb to their values, so reading them before the count-up ends could find a
    // number in between.
    CountUp();
    EXPECT_TRUE(Opened());
    auto* end = Window<xianrenbattleendZevUIManager>("ui_win_xianrenbattleend");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->hurt->text(), "3400");
    EXPECT_EQ(end->silver->text(), "120");
    ASSERT_TRUE(end->battleEndRespInfo);
    // The fixture puts wujiang_a, wujiang_b and wujiang_c both in the mode's formation and among
    // the owned generals, hence 3.
    EXPECT_EQ(end->battleEndRespInfo->wuJiangs.Count(), 3u) << "one row per owned general of the mode's team";
}

TEST_F(BossBattleEndTest, AFailedResultStillLeadsBackThreeWindows)
{
    // Builds the stack that the end window must unwind: xianren, ui_win_a, ui_win_b, then the end
    // window. Three steps back from the end lead to xianren.
    controller->ShowWindow(Current(), Text("ui_win_xianren"), {}, false, nullptr);
    Settle();
    AnswerReloads();
    for (const char* stepping : {"ui_win_a", "ui_win_b"}) // the launcher and the battle screen
    {
        controller->ShowWindow(Current(), Text(stepping), {}, false, nullptr);
        Settle();
    }
    // The boss is dead, so the request reports a win even though the record's blood loss is left
    // at 0.
    OpenEnd("ui_win_xianrenbattleend", Record({10}, false), "XianRenBattleEnd");
    ASSERT_NE(Request<XianRenBattleEndReq>("XianRenBattleEnd"), nullptr);
    EXPECT_TRUE(Request<XianRenBattleEndReq>("XianRenBattleEnd")->isWin);
    server->Fail("XianRenBattleEnd", "server down");
    Settle();
    EXPECT_TRUE(Opened()) << "the show completes on the failure";
    auto* end = Window<xianrenbattleendZevUIManager>("ui_win_xianrenbattleend");
    ASSERT_NE(end, nullptr);
    // An ASSERT inside the helper leaves only the helper; this wrapper stops the test as well.
    ASSERT_NO_FATAL_FAILURE(ClickSure(*end));
    EXPECT_EQ(controller->currentWindow, "ui_win_xianren");
}

TEST_F(BossBattleEndTest, ADemonKingEndSendsTheBossLossAndCountsTheTotalUp)
{
    // The generals' sum is 48000, so a request carrying 50000 shows that the boss's loss was
    // taken.
    OpenEnd("ui_win_mowangbattleend", Record({20000, 28000}, false, 50000), "MoWangBattleEnd");
    const auto* ask = Request<ZevMoWangBattleEndReq>("MoWangBattleEnd");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->hurt, 50000);
    auto reply = MakeRef<ZevMoWangBattleEndResp>();
    reply->success = true;
    reply->totalHurt = 50000;
    reply->moWangResp = MakeRef<ZevMoWangResp>();
    reply->moWangResp->CopyFrom(facade->State().moWangCache->resp);
    // Set after the copy, which would overwrite it. The fixture caches 2, so finding 1 at the end
    // proves that the reply reached the cache.
    reply->moWangResp->leaveCount = 1;
    server->Reply<ZevMoWangBattleEndResp>("MoWangBattleEnd", reply);
    Settle();
    CountUp();
    auto* end = Window<mowangbattleendZevUIManager>("ui_win_mowangbattleend");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->hurt->text(), "50000");
    EXPECT_EQ(MoWang().leaveCount, 1) << "the cache took the new state";
}
} // namespace
} // namespace zev::testing
