// The idle window, its rows and the idle boss's screen steps from their packed templates: the short counts, the
// scene settings, the ranking rows, the opening request, the level purchases and the boss battle's result.
#include "battle/combat/battle_end_info.h"
#include "battle/flock/flock.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "modes/campaign/campaign_testing.h"
#include "modes/campaign/idle/add_wujiang_item.h"
#include "modes/campaign/idle/guaji_rank_item.h"
#include "modes/campaign/idle/guaji_settings.h"
#include "modes/campaign/idle/guaji_zev_ui_manager.h"
#include "modes/campaign/idle/guajibossbattle_zev_ui_manager.h"
#include "modes/campaign/idle/guajibossbattleend_zev_ui_manager.h"
#include "modes/campaign/idle/idle_mapping_testing.h"
#include "protocol/messages/campaign.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Idle = guajiZevUIManager;
using IdleBossEnd = guajibossbattleendZevUIManager;

// The marker keeps a missing label apart from one with an empty text, so a lost widget shows up in
// the failure message.
std::string IdleLabelText(const Handle<ui::Label>& label)
{
    const ui::Label* l = label.Get();
    return l ? l->text() : "<none>";
}

// The unit is chosen before rounding: 999999 is still below a million, so it reads 1000.0K and not
// 1.0M. 1550 is 1.55 thousands and rounds up to 1.6K. Negative counts are never shortened, so
// -5000 stays as it is.
TEST(GuajiShortTest, CountsShortenByThousandsAndMillionsWithOneDecimal)
{
    for (const auto& [z, text] : std::vector<std::pair<int64_t, std::string>>{{0, "0"},
                                                                              {999, "999"},
                                                                              {1000, "1.0K"},
                                                                              {1550, "1.6K"},
                                                                              {999999, "1000.0K"},
                                                                              {1000000, "1.0M"},
                                                                              {-5, "-5"},
                                                                              {-5000, "-5000"}})
        EXPECT_EQ(AddWujiangItem::x(z), text) << z;
}

// One bad component does not spoil its neighbours: "1,x,3" reads as 1, 0, 3. A component that is
// missing is logged in the same way as one that is no number.
TEST(GuajiSettingsTest, AVectorReadsEachComponentAndABadOneReadsZeroWithALog)
{
    struct Case
    {
        const char* text;
        Vector3 want;
        bool logged;
    };
    for (const Case& c : std::vector<Case>{{"0.8,1.7,1.85", {0.8f, 1.7f, 1.85f}, false},
                                           {"1,x,3", {1, 0, 3}, true},
                                           {"1,2", {1, 2, 0}, true},
                                           {"", {0, 0, 0}, true}})
    {
        // A new capture for each case, so a warning from an earlier text cannot satisfy a later
        // one.
        LogCapture log;
        const Vector3 v = guaji::ParseVector3(c.text, "guajiposition");
        EXPECT_FLOAT_EQ(v.x, c.want.x) << c.text;
        EXPECT_FLOAT_EQ(v.y, c.want.y) << c.text;
        EXPECT_FLOAT_EQ(v.z, c.want.z) << c.text;
        // The warning must name the setting, which is how a reader of the log finds the bad entry.
        EXPECT_EQ(log.Contains(LogType::Warning, "guajiposition"), c.logged) << c.text;
    }
}

// A change of 0.01 in either direction leaves the bar alone, while 0.03 moves it. The last two
// cases show that a large drop or rise is taken in one go. The cases keep clear of a difference of
// exactly 0.02, where float rounding would decide.
TEST(GuajiBossTest, TheRageBarMovesOnlyForAChangeOfTwoHundredthsOrMore)
{
    for (const auto& [bar, ready, want] : std::vector<std::tuple<float, float, float>>{
             {0.50f, 0.51f, 0.50f}, {0.50f, 0.53f, 0.53f}, {0.50f, 0.49f, 0.50f}, {0.5f, 0.0f, 0.0f}, {0, 1, 1}})
        EXPECT_FLOAT_EQ(guajibossbattleZevUIManager::NextRage(bar, ready), want) << bar << " " << ready;
}

TEST(GuajiBossTest, TheResultReportsTheFirstEnemysDamageOfThisBattleAndTheWin)
{
    BattleEndInfo lost;
    lost.isWin = false;
    EnemyInfoOnBattleEnd boss;
    // The two loss fields differ, so a request built from the wrong one fails the test.
    boss.bloodLoss = 9000000000LL;
    boss.bloodLossThisRound = 5000000000LL; // past 32 bits
    lost.enemyInfo.push_back(boss);
    lost.enemyInfo.push_back(EnemyInfoOnBattleEnd{});
    const auto req = IdleBossEnd::RequestOf(lost);
    EXPECT_EQ(req->hurt, 5000000000LL);
    EXPECT_FALSE(req->isKill);

    // With no enemy recorded the damage is 0, yet the win is still passed on.
    BattleEndInfo empty;
    empty.isWin = true;
    const auto none = IdleBossEnd::RequestOf(empty);
    EXPECT_EQ(none->hurt, 0);
    EXPECT_TRUE(none->isKill);
}

// Adds the idle settings, templates and window names to the campaign fixture. Its helpers play the
// server's part of an opening and pick out the rows that are in use.
class IdleTest : public CampaignTest
{
protected:
    void SetUp() override
    {
        CampaignTest::SetUp();
        // guajiwujiang3 is left out, which is why the line-up is expected to end with an empty
        // name. guajiposition has a bad middle component, so the window also has to open with such
        // a setting.
        ASSERT_TRUE(Settings::UseLoadedText(R"({"guajiwujiang1": "wujiang_a", "guajiwujiang2": "wujiang_b",
            "guajibossname": "wujiang_boss", "guajiposition": "1,x,3", "guajifieldOfView": "40"})",
                                            "idle test")
                        .ok());
        // A mapping that is loaded replaces the one before, so the whole of it is loaded again
        // with the idle templates added.
        manager->LoadAssetMapping(
            IdleTestMapping({"ui_win_guaji", "ui_item_guaji", "ui_item_guajiwujiang", "ui_win_guajibossbattleend"}));
        // The hook already in place is kept and asked for names this fixture does not own, so the
        // campaign windows still resolve as before.
        const auto base = UIController::checkWindowHook;
        UIController::checkWindowHook = [base](const Text& name)
        {
            static const std::set<std::string> own{"ui_win_guaji", "ui_item_guaji", "ui_item_guajiwujiang",
                                                   "ui_win_guajibossbattleend"};
            return own.contains(name.str()) ? name : base(name);
        };
    }
    void TearDown() override
    {
        // The settings are shared by the whole test program, so the text loaded in SetUp must not
        // reach the next test.
        Settings::Reload();
        CampaignTest::TearDown();
    }

    // A general as the server describes it. ATK and HP are fixed at 1500 and 2000000 so that the
    // rows show one count in thousands and one in millions; the prices come from the caller, as
    // the purchase test depends on them.
    static Ref<GuajiwujiangInfo> General(const char* name, int32_t lv, int32_t price1, int32_t price10,
                                         int32_t price100)
    {
        auto g = MakeRef<GuajiwujiangInfo>();
        g->nickName = Text(name);
        g->Lv = lv;
        g->ATK = 1500;
        g->HP = 2000000;
        g->level1 = price1;
        g->level10 = price10;
        g->level100 = price100;
        return g;
    }

    // Opens the window and plays the server: it waits for the request, keeps what was asked,
    // answers with four ranks and one general, and returns the settled window. The silver is the
    // caller's, because it decides which purchases are allowed.
    Idle* OpenIdle(int32_t silver)
    {
        controller->ShowWindow(Current(), Text(Idle::WindowName), {}, false, nullptr);
        // The request goes out some frames after the opening, and a reply needs an open request to
        // answer.
        EXPECT_TRUE(engine.RunUntil([this] { return server->Open("enterGuanQia") != nullptr; }, DefaultFrameBound));
        const auto* asked = Request<GuajiPlayerInfo>("enterGuanQia");
        if (asked)
        {
            // The line-up is copied into the fixture before the reply is sent, so the tests do not
            // depend on how long the request lives.
            lineUp.clear();
            for (const Text& t : asked->wujiang)
                lineUp.push_back(t.str());
            boss = asked->BossName.str();
        }
        auto reply = MakeRef<GuajiResp>();
        // Four rows cover the three medal ranks and one plain rank. The stage is 10 - r, so ranks
        // 1 to 4 show stages 9 to 6 and a mix-up of rank and stage is noticed.
        for (int32_t r = 1; r <= 4; ++r)
        {
            auto row = MakeRef<GuajiPlayersInfo>();
            row->rank = r;
            row->nickName = Text("p" + std::to_string(r));
            row->Guanqia = 10 - r;
            reply->ranks.Add(row);
        }
        reply->playerData = MakeRef<PlayerData>();
        reply->playerData->sliver = silver;
        reply->playerData->guaQia = 3;
        reply->playerData->bossName = Text("wujiang_boss");
        // The reply names one general although the request has room for three, so just one line-up
        // row is expected.
        reply->playerData->guanQiaWuJiangList.Add(General("wujiang_a", 12, 1500, 15000, 999999));
        server->Reply("enterGuanQia", reply);
        Settle();
        return Window<Idle>(Idle::WindowName);
    }

    // Rows that are not active are left out, so the count is that of the generals shown and not of
    // the row objects that exist.
    static std::vector<AddWujiangItem*> LineUpRows(Idle& idle)
    {
        std::vector<AddWujiangItem*> rows;
        for (const Handle<GameObject>& row : idle.AddwujiangList->ZevItems())
            if (GameObject* r = row.Get(); r && r->activeSelf())
                rows.push_back(r->GetComponent<AddWujiangItem>());
        return rows;
    }

    // What the last enterGuanQia request asked for, filled by OpenIdle.
    std::vector<std::string> lineUp;
    std::string boss;
};

TEST_F(IdleTest, OpeningSendsTheConfiguredLineUpAndShowsTheRunAndTheRanking)
{
    Idle* idle = OpenIdle(1500);
    ASSERT_NE(idle, nullptr);
    // The unset third general is sent as an empty name, so the request keeps three places.
    EXPECT_EQ(lineUp, (std::vector<std::string>{"wujiang_a", "wujiang_b", ""}));
    EXPECT_EQ(boss, "wujiang_boss");
    EXPECT_EQ(IdleLabelText(idle->Yinbishu), "1500");
    EXPECT_EQ(IdleLabelText(idle->Guanqiashu), "第3关");
    EXPECT_EQ(idle->bossName.str(), "wujiang_boss");
    const auto rows = LineUpRows(*idle);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(IdleLabelText(rows[0]->ATK), "ATK:1.5K");
    EXPECT_EQ(IdleLabelText(rows[0]->HP), "HP:2.0M");
    EXPECT_EQ(IdleLabelText(rows[0]->xiaohao1), "消耗1.5K");
    // The price of 999999 takes the same rounding as any other count and reads 1000.0K.
    EXPECT_EQ(IdleLabelText(rows[0]->xiaohao100), "消耗1000.0K");
}

TEST_F(IdleTest, RankRowsShowMedalsAndColoursForTheFirstThreeAndTheSeparatorOnEvenRanks)
{
    Idle* idle = OpenIdle(0);
    ASSERT_NE(idle, nullptr);
    std::vector<GuajiRankItem*> rows;
    for (const Handle<GameObject>& row : idle->RankList->ZevItems())
        if (GameObject* r = row.Get(); r && r->activeSelf())
            rows.push_back(r->GetComponent<GuajiRankItem>());
    ASSERT_EQ(rows.size(), 4u);
    struct Want
    {
        bool medal;
        std::string sprite, colour;
        bool separator;
    };
    // The sprite of the fourth row is not compared, since its medal is hidden; a plain rank shows
    // its number instead.
    const std::vector<Want> want{{true, "ui_com_paiming1", "f27c12", false},
                                 {true, "ui_com_paiming2", "e864fa", true},
                                 {true, "ui_com_paiming3", "26ad3c", false},
                                 {false, "", "ffffff", true}};
    for (size_t i = 0; i < rows.size(); ++i)
    {
        GuajiRankItem& row = *rows[i];
        const int32_t r = static_cast<int32_t>(i) + 1;
        EXPECT_EQ(row.background->gameObject().activeSelf(), want[i].medal) << r;
        if (want[i].medal)
        {
            EXPECT_EQ(row.background->spriteName, want[i].sprite) << r;
        }
        EXPECT_EQ(row.rank->gameObject().activeSelf(), !want[i].medal) << r;
        // Name and stage are wrapped in the rank's colour, so the first row reads [f27c12]p1[-].
        // The fourth is wrapped as well, in white.
        EXPECT_EQ(IdleLabelText(row.playerName), "[" + want[i].colour + "]p" + std::to_string(r) + "[-]") << r;
        EXPECT_EQ(IdleLabelText(row.guanqia), "[" + want[i].colour + "]" + std::to_string(10 - r) + "关[-]") << r;
        EXPECT_EQ(row.fenge->activeSelf(), want[i].separator) << r;
    }
    EXPECT_EQ(IdleLabelText(rows[3]->rank), "4");
}

// The cases sit on the boundary: a silver equal to the price buys, as with 1500 for the first
// button, and one less is refused with a toast and no request. The code sent equals the number of
// the button.
TEST_F(IdleTest, ALevelPurchaseIsSentWhenTheSilverShownCoversThePriceAndTheReplyRedraws)
{
    struct Case
    {
        int32_t silver, button;
        bool sent;
        int32_t code;
    };
    for (const Case& c : std::vector<Case>{
             {1500, 1, true, 1}, {1499, 1, false, 0}, {15000, 2, true, 2}, {999999, 3, true, 3}, {999998, 3, false, 0}})
    {
        // All cases run in one fixture, so a toast left from a refused one would spoil the next
        // comparison.
        toasts.clear();
        Idle* idle = OpenIdle(c.silver);
        ASSERT_NE(idle, nullptr);
        auto rows = LineUpRows(*idle);
        ASSERT_EQ(rows.size(), 1u);
        rows[0]->Press(c.button);
        StepFrames(2);
        const auto* sent = Request<LevelData>("updateWuJiangLevel");
        EXPECT_EQ(sent != nullptr, c.sent) << c.silver << " " << c.button;
        if (!c.sent)
        {
            EXPECT_EQ(toasts, (std::vector<std::string>{"银币不足"})) << c.silver;
        }
        else
        {
            ASSERT_NE(sent, nullptr);
            EXPECT_EQ(sent->LevelUp, c.code);
            EXPECT_EQ(sent->wujiangming.str(), "wujiang_a");
            // Silver, stage and boss all differ from the opening reply, so each later check proves
            // that the window was redrawn from this one.
            auto data = MakeRef<PlayerData>();
            data->sliver = 7;
            data->guaQia = 4;
            data->bossName = Text("wujiang_next");
            data->guanQiaWuJiangList.Add(General("wujiang_a", 13, 1, 2, 3));
            server->Reply("updateWuJiangLevel", data);
            Settle();
            EXPECT_EQ(IdleLabelText(idle->Yinbishu), "7");
            EXPECT_EQ(IdleLabelText(idle->Guanqiashu), "第4关");
            EXPECT_EQ(idle->bossName.str(), "wujiang_next");
        }
        // The window is closed so that the next case opens it again with its own silver.
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

// Exercises the failure branch of the result window: no figures arrive, yet the sure button must
// appear, or the player could not leave.
TEST_F(IdleTest, AFailedFightEndStillShowsTheWayBack)
{
    auto record = std::make_shared<BattleEndInfo>();
    record->isWin = false;
    controller->ShowWindow(Current(), Text("ui_win_guajibossbattleend"),
                           UIManager::Pars{Variant::Shared(record), Variant()}, true, nullptr);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("fightEnd") != nullptr; }, DefaultFrameBound));
    const auto* sent = Request<GuajiBossBattleEndReq>("fightEnd");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->hurt, 0); // no enemy recorded: nothing read past the list
    server->Fail("fightEnd", "refused");
    Settle();
    IdleBossEnd* end = Window<IdleBossEnd>("ui_win_guajibossbattleend");
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->sureBtn->activeSelf());
}

// The server's damage differs from the 4321 reported, so the label proves that the reply is shown
// and not the local record. The value is also too large for 32 bits.
TEST_F(IdleTest, TheResultShowsTheDamageAndSilverTheServerAnswered)
{
    auto record = std::make_shared<BattleEndInfo>();
    record->isWin = true;
    EnemyInfoOnBattleEnd boss;
    boss.bloodLossThisRound = 4321;
    record->enemyInfo.push_back(boss);
    controller->ShowWindow(Current(), Text("ui_win_guajibossbattleend"),
                           UIManager::Pars{Variant::Shared(record), Variant()}, true, nullptr);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("fightEnd") != nullptr; }, DefaultFrameBound));
    EXPECT_TRUE(Request<GuajiBossBattleEndReq>("fightEnd")->isKill);
    auto reply = MakeRef<GuajiBossBattleEndResp>();
    reply->hurt = 6000000000LL;
    reply->silver = 43;
    server->Reply("fightEnd", reply);
    Settle();
    IdleBossEnd* end = Window<IdleBossEnd>("ui_win_guajibossbattleend");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(IdleLabelText(end->hurt), "6000000000");
    EXPECT_EQ(IdleLabelText(end->silver), "43");
    EXPECT_TRUE(end->sureBtn->activeSelf());
}
} // namespace
} // namespace zev::testing
