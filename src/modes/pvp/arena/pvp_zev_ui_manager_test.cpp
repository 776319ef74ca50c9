// The arena window from its packed template against a scripted server: its buttons and texts by the cached
// arena state, the cooldown running down with the facade's clock, the paid purchases with their spend reports
// (only once the server took them), the records' and ladder rows' detail road, and the opponent button.

#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/arena_caches.h"
#include "gamedata/state/state_hooks.h"
#include "modes/pvp/arena/pvp_zev_ui_manager.h"
#include "modes/pvp/arena/zev_pvp_ladder_rank_item.h"
#include "modes/pvp/arena/zev_pvp_ladder_rank_list.h"
#include "modes/pvp/pvp_testing.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/ranking.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Fixture for the arena window. SetUp fixes the rules, OpenArena shows the window and answers its
// requests, and Info() hands out the cached arena state. A test then edits that state in place,
// calls a click handler directly and reads the outcome from labels, alerts, toasts, requested
// windows or the server's request counts.
class ArenaTest : public PvpTest
{
protected:
    void SetUp() override
    {
        PvpTest::SetUp();
        // The windows the arena opens are recorded, not opened.
        dropped = {"ui_win_rankreward"};
        // The one purchase limit in play is 3, so a buyCount of 2 leaves one purchase and a
        // buyCount of 3 is exhausted. The reply's "of 5" total is a separate number.
        auto vip0 = MakeRef<ZevBuyCount>();
        vip0->pvpCount = 3;
        Rules().buyCountList.Add(vip0);
        Rules().otherLevel = 1;
        Rules().otherLevelId = -1;
    }

    // Dereferences the cache without a check, so it may be used only after OpenArena has delivered
    // the reply. It returns a reference, so edits made through it change the cached record itself.
    ZevPVPInfo& Info() { return *facade->State().pvpCache->pvpInfo; }

    /// An arena reply: rank, challenges left of 5, purchases made, a formation of `generals`.
    static Ref<ZevPVPInfo> Reply(int32_t rank, int32_t leave, int32_t buyCount, int64_t cooldown,
                                 std::initializer_list<const char*> generals = {"wujiang_a"})
    {
        // The two prices are fixed here at 50 for a challenge and 30 for a cooldown reset, and
        // they come back in the alerts and spend reports. The cooldown is in milliseconds: 90000
        // is shown as 01:30.
        auto info = MakeRef<ZevPVPInfo>();
        info->rank = rank;
        info->leaveCount = leave;
        info->totalCount = 5;
        info->buyCount = buyCount;
        info->buyMoney = 50;
        info->resetCDMoney = 30;
        info->nextFightTime = cooldown;
        info->formation = MakeRef<ZevFormation>();
        // Names are added as given, empty ones too, so {"", ""} makes a formation with two entries
        // but no general in either.
        for (const char* name : generals)
            info->formation->wuJiangs.Add(Text(name));
        return info;
    }

    // Opens the window and plays the server's part in the order the window asks: arena state
    // first, then the ladder. A missing state request is recorded as a failure without stopping
    // here, and the result may be null, so callers assert on the pointer before using it.
    pvpZevUIManager* OpenArena(const Ref<ZevPVPInfo>& reply)
    {
        controller->ShowWindow(Current(), Text("ui_win_pvp"), {}, false, nullptr);
        EXPECT_TRUE(engine.RunUntil([this] { return server->Open("GetPVPInfo") != nullptr; }, DefaultFrameBound));
        server->Reply<ZevPVPInfo>("GetPVPInfo", reply);
        auto ladder = MakeRef<ZevPVPLadderResp>();
        for (int32_t r = 1; r <= 5; ++r)
        {
            // Rows get ranks 1 to 5 and the matching ids and names, but no generals. The test of
            // the detail request depends on that gap.
            auto row = MakeRef<ZevRankPlayerInfo>();
            row->rank = r;
            row->playerBaseInfo->playerID = Text("id" + std::to_string(r));
            row->playerBaseInfo->playerName = Text("player" + std::to_string(r));
            ladder->first20.Add(row);
        }
        // Only an open ladder request can be answered, so the reply hangs on the wait's result. If
        // the wait runs out, the window is still settled and returned.
        if (engine.RunUntil([this] { return server->Open("InitPVPLadder") != nullptr; }, DefaultFrameBound))
            server->Reply<ZevPVPLadderResp>("InitPVPLadder", ladder);
        Settle();
        return Window<pvpZevUIManager>("ui_win_pvp");
    }

    // Reads the object's own active flag, not that of its parents. An unset handle counts as
    // hidden.
    static bool Shown(const Handle<GameObject>& o) { return o && o->activeSelf(); }
    static bool Shown(const Handle<ui::Label>& l) { return l && l->gameObject().activeSelf(); }
    static std::string SpriteOf(const Handle<GameObject>& o)
    {
        // A missing object and a missing sprite both give an empty name, so a comparison with a
        // real sprite name fails instead of crashing.
        const auto* sprite = o ? o->GetComponent<ui::Sprite>() : nullptr;
        return sprite ? sprite->spriteName : "";
    }
};
} // namespace

// One opened window goes through all the states: each case rewrites the cached record and calls
// ZevLoadValue, with no new server reply needed.
TEST_F(ArenaTest, ButtonsAndTextsFollowTheArenaState)
{
    pvpZevUIManager* arena = OpenArena(Reply(3, 2, 0, 0));
    ASSERT_TRUE(arena);
    struct Case
    {
        int32_t rank, leave, buyCount;
        bool unranked, buy, opponent;
        const char* buySprite;
    };
    // The rank decides between the two rank labels, and the challenges left decide between the two
    // buttons. The purchases made matter only once no challenge is left, when they pick the sprite
    // of the buy button.
    const Case cases[] = {
        {0, 2, 0, true, false, true, ""},                 // unranked
        {-4, 2, 0, true, false, true, ""},                // below 1 is unranked too
        {12, 2, 0, false, false, true, ""},               // challenges left: the opponent button
        {12, 0, 2, false, true, false, "ui_com_anniu1"},  // none left, purchases left: buy drawn enabled
        {12, 0, 3, false, true, false, "ui_com_anniu2"},  // at the VIP limit: drawn disabled
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.rank) + "/" + std::to_string(c.leave) + "/" + std::to_string(c.buyCount));
        Info().rank = c.rank;
        Info().leaveCount = c.leave;
        Info().buyCount = c.buyCount;
        arena->ZevLoadValue(arena->pvpInfo);
        EXPECT_EQ(Shown(arena->unRank), c.unranked);
        EXPECT_EQ(Shown(arena->rank), !c.unranked);
        // The number is checked only for a ranked player, because the unranked cases hide this
        // label and its text then says nothing.
        if (!c.unranked)
        {
            EXPECT_EQ(arena->rank->text(), std::to_string(c.rank));
        }
        EXPECT_EQ(arena->leaveCount->text(), std::to_string(c.leave));
        EXPECT_EQ(arena->totalCount->text(), "5");
        EXPECT_EQ(Shown(arena->buyBtn), c.buy);
        EXPECT_EQ(Shown(arena->opponentBtn), c.opponent);
        if (c.buy)
        {
            EXPECT_EQ(SpriteOf(arena->buyBtn), c.buySprite);
        }
    }

    // At the limit the drawn-disabled button still reaches the VIP prompt, and nothing is bought.
    alerts.clear();
    // The last case left the cache at 0 challenges and 3 purchases, so this click happens at the
    // limit without further setup.
    arena->OnBuyZevClick(Variant());
    Settle();
    EXPECT_EQ(server->Count("BuyPvpCount"), 0);
    EXPECT_FALSE(alerts.empty());
}

TEST_F(ArenaTest, AnExhaustedPurchaseShowsTheVipOfferWhoseConfirmOpensThePayWindowWithTheRefresh)
{
    pvpZevUIManager* arena = OpenArena(Reply(3, 0, 3, 0));
    ASSERT_TRUE(arena);
    struct Opened
    {
        std::string name;
        bool othersHide;
        std::function<void()> onUpdate;
    };
    std::vector<Opened> opened;
    // The hook keeps a reference to the local list, so it is good only while this test body runs.
    // Moving the refresh callback into the list lets the test call it later in place of the pay
    // window.
    StateHooks::openWindow = [&opened](const Text& name, bool othersHide, std::function<void()> onUpdate, const Text&) {
        opened.push_back({name.str(), othersHide, std::move(onUpdate)});
    };
    alerts.clear();
    arena->OnBuyZevClick(Variant());
    Settle();
    EXPECT_EQ(alerts, std::vector<std::string>{"tip/buypvpcountnotenough"});
    EXPECT_TRUE(opened.empty()); // nothing until the player confirms
    ASSERT_TRUE(lastSure);
    // Running the stored confirm action stands for the player agreeing to the offer.
    lastSure();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, "ui_win_pay");
    EXPECT_TRUE(opened[0].othersHide);
    ASSERT_TRUE(opened[0].onUpdate);
    // The pay window's refresh redraws the arena.
    arena->pvpInfo->leaveCount = 4;
    // No pay window exists here, so the test calls its refresh by hand. The count was changed on
    // the record alone, so the label can show 4 only if the refresh draws again.
    opened[0].onUpdate();
    Settle();
    EXPECT_EQ(arena->leaveCount->text(), "4");
    EXPECT_EQ(server->Count("BuyPvpCount"), 0);
}

// Starts from 90 seconds: one tick of 1 leaves 01:29, and a further 89 bring the total to 90 and
// empty the label.
TEST_F(ArenaTest, TheCooldownRunsDownWithTheFacadesClockAndClears)
{
    pvpZevUIManager* arena = OpenArena(Reply(3, 2, 0, 90000));
    ASSERT_TRUE(arena && arena->LeaveTimeLabel);
    EXPECT_EQ(arena->LeaveTimeLabel->text(), "next in 01:30");
    facade->ClockTick(1);
    // The label is read only after some frames have passed, so that the window has had time to
    // follow the clock.
    StepFrames(40);
    EXPECT_EQ(arena->LeaveTimeLabel->text(), "next in 01:29");
    facade->ClockTick(89);
    StepFrames(40);
    EXPECT_EQ(arena->LeaveTimeLabel->text(), "");
    // The end of the cooldown is zero or less, so the check doesn't ask for exactly 0.
    EXPECT_LE(Info().nextFightTime, 0);

    struct Case
    {
        int64_t ms;
        const char* text;
    };
    // Part seconds are cut off, not rounded: 59999 ms gives 00:59. The hours appear at exactly
    // 3600000 ms, and 3725000 ms is 1 hour, 2 minutes and 5 seconds, with the minutes padded.
    // Negative input reads as zero.
    const Case cases[] = {{90000, "01:30"}, {59999, "00:59"}, {3599000, "59:59"}, {3600000, "1:00:00"},
                          {3725000, "1:02:05"}, {0, "00:00"}, {-5, "00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(pvpZevUIManager::CooldownText(c.ms), c.text) << c.ms;
}

TEST_F(ArenaTest, ACooldownResetIsOfferedOrRechargeWhenGoldIsShort)
{
    pvpZevUIManager* arena = OpenArena(Reply(3, 2, 0, 90000));
    ASSERT_TRUE(arena);
    struct Case
    {
        int32_t gold;
        std::string alert;
    };
    // The two sides of the price of 30: gold equal to it is enough for the offer, one less leads
    // to the recharge prompt.
    const Case cases[] = {{30, "BuyTitle/PVPBuyCDHint/30"}, {29, "BuyTitle/PVPResetMoneyNotEnough"}};
    for (const Case& c : cases)
    {
        alerts.clear();
        Player().gold = c.gold;
        arena->OnOpponentZevClick(Variant());
        Settle();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0], c.alert);
        // Challenges are left in both cases, so the running cooldown alone keeps the opponents'
        // window from being requested.
        EXPECT_TRUE(std::find(requested.begin(), requested.end(), "ui_win_pvpdetail") == requested.end());
    }
}

TEST_F(ArenaTest, ASpendIsReportedOnlyAfterTheServerTookThePurchase)
{
    pvpZevUIManager* arena = OpenArena(Reply(3, 0, 0, 0));
    ASSERT_TRUE(arena);
    struct Case
    {
        const char* request;
        bool success;
        std::string reports;
    };
    // In a report, 50 or 30 is the price paid and 500 is the gold held before the purchase. Each
    // request is refused first and then taken, so a report made too early or after a refusal would
    // show.
    const Case cases[] = {
        {"BuyPvpCount", false, "none"},
        {"BuyPvpCount", true, "consume(s3,Xuchang,u7,p5,Cao,50,BuyPVPCount,500,1)"},
        {"PVPResetCD", false, "none"},
        {"PVPResetCD", true, "consume(s3,Xuchang,u7,p5,Cao,30,ResetPVPCD,500,1)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.request) + (c.success ? " taken" : " refused"));
        BridgeRecorder::Clear();
        // Cleared for each case so that the assertion below proves this click raised its own
        // prompt, not one left by the case before.
        lastSure = nullptr;
        Player().gold = 500;
        const bool reset = std::string(c.request) == "PVPResetCD";
        // The state picks the road: a reset needs challenges left and a running cooldown, a
        // purchase needs none left and no cooldown.
        Info().leaveCount = reset ? 2 : 0;
        Info().nextFightTime = reset ? 90000 : 0;
        if (reset)
            arena->OnOpponentZevClick(Variant());
        else
            arena->OnBuyZevClick(Variant());
        Settle();
        ASSERT_TRUE(lastSure);
        lastSure();
        EXPECT_EQ(Reports(), "none"); // nothing before the answer
        auto after = Reply(3, reset ? 2 : 3, reset ? 0 : 1, 0);
        // The reply's player already paid: the report carries the gold from before the purchase.
        auto paid = MakeRef<ZevPlayerInfo>(Player());
        // This is a changed copy, so the live player keeps 500 until the reply is applied. For the
        // reset, 500 less 30 would be 470, so finding 450 afterwards shows that the gold comes
        // from the reply and not from a subtraction.
        paid->gold = 450;
        if (reset)
        {
            auto resp = MakeRef<ZevPVPResetCDResp>();
            resp->success = c.success;
            // A refusal carries neither arena state nor player, and the gold must then stay at
            // 500.
            resp->info = c.success ? after : nullptr;
            resp->playerInfo = c.success ? paid : nullptr;
            server->Reply<ZevPVPResetCDResp>(c.request, resp);
        }
        else
        {
            auto resp = MakeRef<ZevBuyPvpCountResp>();
            resp->success = c.success;
            resp->info = c.success ? after : nullptr;
            resp->playerInfo = c.success ? paid : nullptr;
            server->Reply<ZevBuyPvpCountResp>(c.request, resp);
        }
        Settle();
        EXPECT_EQ(Reports(), c.reports);
        EXPECT_EQ(Player().gold, c.success ? 450 : 500);
    }
}

TEST_F(ArenaTest, AnEmptyFormationOnlyToastsAndAReadyArenaOpensTheOpponents)
{
    dropped.insert("ui_win_pvpdetail");
    // Two entries with empty names: the formation counts as empty by its names, not by its length.
    pvpZevUIManager* arena = OpenArena(Reply(3, 2, 0, 0, {"", ""}));
    ASSERT_TRUE(arena);
    arena->OnOpponentZevClick(Variant());
    Settle();
    EXPECT_EQ(toasts, (std::vector<std::string>{"pvpcheckformation"}));
    EXPECT_TRUE(std::find(requested.begin(), requested.end(), "ui_win_pvpdetail") == requested.end());

    // One named general after the two blanks is enough. The window isn't reloaded in between, so
    // the click must read the formation as it stands at that moment.
    Info().formation->wuJiangs.Add(Text("wujiang_a"));
    arena->OnOpponentZevClick(Variant());
    Settle();
    EXPECT_FALSE(std::find(requested.begin(), requested.end(), "ui_win_pvpdetail") == requested.end());
}

TEST_F(ArenaTest, AFormationChosenOverTheArenaClosesTheWindowOnTopAndIsSaved)
{
    pvpZevUIManager* arena = OpenArena(Reply(3, 2, 0, 0, {"", ""}));
    ASSERT_TRUE(arena);
    // The formation window stands over the arena when it hands the arena its choice.
    controller->ShowWindow(Current(), Text("ui_win_a"), {}, true, nullptr);
    Settle();
    ASSERT_EQ(controller->currentWindow, "ui_win_a");

    // The choice is a list of two lists, generals first and strategist skills second. The request
    // checked below depends on this order.
    arena->ZevChangeFormation(Variant(VariantList{Variant(VariantList{Variant(std::string("wujiang_b"))}),
                                                  Variant(VariantList{Variant(std::string("skill_1"))})}));
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_pvp");
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("PVPChangeFormation") != nullptr; }, DefaultFrameBound))
        << "the choice goes to the server once the arena is back";
    const auto* sent = server->Request<ZevChangeFormationReq>("PVPChangeFormation");
    ASSERT_NE(sent, nullptr);
    // A count of one shows that the choice replaces the old formation and its two blank entries
    // instead of being added to them.
    ASSERT_EQ(sent->wuJiangs.Count(), 1);
    EXPECT_EQ(sent->wuJiangs[0], "wujiang_b");
    ASSERT_EQ(sent->wiseSkillIds.Count(), 1);
    EXPECT_EQ(sent->wiseSkillIds[0], "skill_1");
}

TEST_F(ArenaTest, ARowWithoutGeneralsCostsOneDetailRequestAndKeepsThem)
{
    dropped.insert("ui_win_playerdetail");
    dropped.insert("ui_win_pvphostilitydetail");
    pvpZevUIManager* arena = OpenArena(Reply(3, 2, 0, 0));
    ASSERT_TRUE(arena && arena->initInfo);
    // Index 3 is the row of rank 4. The reference is shared with the window's ladder, so what the
    // detail reply fills in can be read from it.
    const Ref<ZevRankPlayerInfo> row = arena->initInfo->first20[3];
    arena->OnRankItemDetailZevClick(row);
    Settle();
    auto detail = MakeRef<ZevRankPlayerDetailResp>();
    auto general = MakeRef<ZevPlayerWuJiangInfo>();
    general->wuJiangName = Text("wujiang_b");
    detail->wuJiangs.Add(general);
    detail->armyName = Text("Wei");
    server->Reply<ZevRankPlayerDetailResp>("RankPlayerDetail", detail);
    Settle();
    EXPECT_EQ(row->playerBaseInfo->wuJiangs.Count(), 1u);
    EXPECT_EQ(row->playerBaseInfo->armyName, "Wei");
    arena->OnRankItemDetailZevClick(row);
    Settle();
    // The second click finds the generals already stored in the row, so the window is requested
    // twice but the server is asked once.
    EXPECT_EQ(server->Count("RankPlayerDetail"), 1);
    EXPECT_EQ(std::count(requested.begin(), requested.end(), "ui_win_playerdetail"), 2);

    // Records: only a lost defence not yet revenged opens the revenge window.
    struct Case
    {
        bool win, mine, revenged;
        const char* window;
    };
    // Each of the first four cases breaks at least one of the three conditions for revenge; only
    // the last, with all three flags false, meets them.
    const Case cases[] = {{true, true, false, "ui_win_playerdetail"},
                          {true, false, false, "ui_win_playerdetail"},
                          {false, true, false, "ui_win_playerdetail"},
                          {false, false, true, "ui_win_playerdetail"},
                          {false, false, false, "ui_win_pvphostilitydetail"}};
    for (const Case& c : cases)
    {
        requested.clear();
        auto record = MakeRef<ZevFightRecord>();
        record->win = c.win;
        record->myChanllenge = c.mine;
        record->revenged = c.revenged;
        // The record shares the row's player, whose generals are already loaded, which is why the
        // request count is still 1 after all five records.
        record->oppInfo = row->playerBaseInfo;
        arena->OnPVPRecordZevClick(record);
        Settle();
        EXPECT_EQ(requested, (std::vector<std::string>{c.window}));
    }
    EXPECT_EQ(server->Count("RankPlayerDetail"), 1);
}

TEST_F(ArenaTest, TheLadderShowsMedalsForTheTopThreeAndTheRewardsComeFromTheCache)
{
    pvpZevUIManager* arena = OpenArena(Reply(3, 2, 0, 0));
    ASSERT_TRUE(arena && arena->rankList);
    // The medals' atlas loads on first use.
    (void)engine.RunUntil(
        [&]
        {
            for (const Handle<GameObject>& row : arena->rankList->ZevItems())
                if (auto* item = row ? row->GetComponent<ZevPVPLadderRankItem>() : nullptr)
                    if (item->ZevValue() && item->ZevValue()->rank == 1)
                        return !item->icon->spriteName.empty();
            return false;
        },
        DefaultFrameBound);
    int checked = 0;
    for (const Handle<GameObject>& row : arena->rankList->ZevItems())
    {
        auto* item = row ? row->GetComponent<ZevPVPLadderRankItem>() : nullptr;
        // A row object may hold no player, and such rows are left out of the count.
        if (!item || !item->ZevValue())
            continue;
        const int32_t r = item->ZevValue()->rank;
        EXPECT_EQ(item->icon->gameObject().activeSelf(), r < 4) << r;
        EXPECT_EQ(item->rank->text(), r < 4 ? "" : std::to_string(r));
        if (r < 4)
        {
            EXPECT_EQ(item->icon->spriteName, "ui_paihangbang_xiao" + std::to_string(r));
        }
        ++checked;
    }
    // With five ladder rows, four checked ones reach past the three medals, so the plain-number
    // form is covered too.
    EXPECT_GE(checked, 4);

    arena->OnRewardZevClick(Variant());
    Settle();
    EXPECT_EQ(requested.back(), "ui_win_rankreward");
}
} // namespace zev::testing
