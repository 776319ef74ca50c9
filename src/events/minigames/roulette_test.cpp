/*
 * Drives the roulette window against a recorded server and SDK bridge, from the price check of a
 * spin to the running light, the progress bar and the timers. The fixture builds the window from
 * its real template and gives it the facade's own cached response, so a test edits State() and
 * calls ZevLoadValue to see the change. Spins are answered by hand through ReplySpin, and frames
 * must then be stepped for the light to walk. The end of a spin shows up as an entry in received.
 */
#include "api/state_testing.h"
#include "boot/gen_sdk_helper.h"
#include "city/frame/zev_top_window_content.h"
#include "engine/bridge/java_bridge.h"
#include "events/events_testing.h"
#include "events/minigames/roulette_zev_ui_manager.h"
#include "events/minigames/zev_roulette_item_prop.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/sys_info.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class RouletteTest : public EventsTest
{
protected:
    void SetUp() override
    {
        EventsTest::SetUp();
        // The expected label and alert texts below are built from these entries, so changing one
        // changes what the tests must compare with.
        UseTexts("unladder = Unranked\nintegralLimit = Needs {0}\nday = d\n"
                 "BuyTitle = Buy\nbuy_gold = No gold\n");
        engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        engine.CreateObject("topwindow").AddComponent<ZevTopWindowContent>();
        BridgeRecorder::Clear();
        testing::AddToPlayerList(*facade, &FacadePlayerFields::weekActivities, true);

        // A single spin costs 100 and ten cost 900; the gold amounts in the tests are chosen
        // around the 100.
        State().money = 100;
        State().tenMoney = 900;
        State().refreshMoney = 5000;
        // Times are in milliseconds: one hour to the next free spin, two to the renewal, three
        // days to the end.
        State().nextFreeTime = 3600 * 1000;
        State().autoRefreshTime = 7200 * 1000;
        State().leaveTime = 86400 * 1000LL * 3;
        State().singleRankResp = MakeRef<ZevSingleRankResp>();
        // Ids run from 1 while cells are indexed from 0, so id 12 sits in cell 11.
        for (int32_t id = 1; id <= 12; ++id)
        {
            auto item = MakeRef<ZevRouletteItem>();
            item->id = id;
            item->itemName = Text(id % 2 ? "silver" : "gold");
            item->count = id * 10;
            State().items.Add(item);
        }
        // Each box gives as much gold as its needCount, so a reward's count tells which box it
        // came from.
        for (int32_t need : {10, 30, 50, 80, 120, 200})
        {
            auto box = MakeRef<ZevBoxRewardItem>();
            box->needCount = need;
            box->rewardItems.Add(Reward("gold", need));
            State().rewards.Add(box);
        }

        // The path is relative, so the tests depend on the working directory. If the template
        // can't be read, the assertion ends SetUp and the test body is not run.
        std::ifstream file("res/packs/ui_windows/ui_win_roulette.json");
        std::stringstream json;
        json << file.rdbuf();
        auto tpl = Template::FromJson(json.str(), "ui_win_roulette");
        ASSERT_TRUE(tpl);
        GameObject& object = engine.world().Instantiate(**tpl);
        window = &object.AddComponent<rouletteZevUIManager>();
        // The widgets must be found before any ZevLoadValue. Setting myResp directly skips the
        // request that ZevInitValue would send.
        window->ZevInitOther();
        window->myResp = facade->State().rouletteCache->resp;
    }
    void TearDown() override
    {
        // The recorder and the language source are reached statically and outlive the fixture, so
        // both are reset for the next test.
        BridgeRecorder::Clear();
        Localization::SetLanguageSource({});
        EventsTest::TearDown();
    }

    ZevRouletteResp& State() { return *facade->State().rouletteCache->resp; }
    // Joins the seventh argument of each "consume" call, giving "Roulette_10;" after one paid
    // ten-spin. A call with fewer arguments reads "?;", so it can't pass for no spend at all.
    std::string Consumed() const
    {
        std::string s;
        for (const auto& call : BridgeRecorder::CallsOf("consume"))
            s += call.args.size() > 6 ? call.args[6].ToString() + ";" : "?;";
        return s.empty() ? "none" : s;
    }
    // Each result is gold with its id as the count, so a received count of 3 proves that result 3
    // was shown.
    void ReplySpin(std::initializer_list<int32_t> ids)
    {
        auto reply = MakeRef<ZevStartRouletteResp>();
        reply->success = true;
        for (int32_t id : ids)
        {
            auto item = MakeRef<ZevRouletteItem>();
            item->id = id;
            item->itemName = Text("gold");
            item->count = id;
            reply->resultItems.Add(item);
        }
        server->Reply("StartRoulette", reply);
    }
    // Ids come out in cell order, not in the order they were won; a lit cell without an item gives
    // -1.
    std::vector<int32_t> Lit() const
    {
        std::vector<int32_t> ids;
        for (const auto& cell : window->items)
            if (cell && cell->selectedObj && cell->selectedObj->activeSelf())
                ids.push_back(cell->item ? cell->item->id : -1);
        return ids;
    }
    std::string LabelOf(const Handle<ui::Label>& label) const { return label ? label->text() : "<none>"; }

    rouletteZevUIManager* window = nullptr;
};

TEST_F(RouletteTest, AFreeSpinChecksNoGoldAndReportsNoSpend)
{
    Player().gold = 0;
    // Either condition alone makes the spin free: the flag with 5 seconds still to run, or a
    // countdown at 0 without the flag.
    for (const auto& [isFree, next] : {std::pair{true, int64_t{5000}}, std::pair{false, int64_t{0}}})
    {
        State().isFree = isFree;
        State().nextFreeTime = next;
        window->ZevLoadValue();
        EXPECT_TRUE(window->IsFree());
        // The next-free countdown replaces the mark while it runs.
        EXPECT_EQ(Shown(window->freeObj.Get()), next <= 0);
        EXPECT_FALSE(Shown(window->moneyObj.Get()));
        window->OnRouletteBtnZevClick(Variant());
        auto sent = server->Open("StartRoulette");
        ASSERT_TRUE(sent);
        EXPECT_TRUE(static_cast<const ZevStartRouletteReq*>(sent->message.get())->isOne);
        // The unanswered request is dropped so that the second pass finds its own.
        server->Drop("StartRoulette");
    }
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(Consumed(), "none");
}

TEST_F(RouletteTest, APaidSpinChecksTheGoldAndReportsItsPriceOnceTheServerGrantsIt)
{
    // 50 is below the price of 100, so the click must end in the alert and send nothing.
    Player().gold = 50;
    window->ZevLoadValue();
    EXPECT_FALSE(Shown(window->freeObj.Get()));
    window->OnRouletteBtnZevClick(Variant());
    EXPECT_EQ(server->Count("StartRoulette"), 0);
    EXPECT_EQ(alerts, std::vector<std::string>{"Buy/No gold"});

    Player().gold = 1000;
    window->OnRouletteBtnZevClick(Variant());
    ASSERT_TRUE(server->Open("StartRoulette"));
    EXPECT_EQ(Consumed(), "none") << "nothing is spent before the server answers";
    auto refused = MakeRef<ZevStartRouletteResp>();
    refused->success = false;
    server->Reply("StartRoulette", refused);
    StepFrames(1);
    EXPECT_EQ(Consumed(), "none");
    State().isFree = true; // the ten-spin always pays
    window->OnRouletteTenBtnZevClick(Variant());
    auto ten = server->Open("StartRoulette");
    ASSERT_TRUE(ten);
    EXPECT_FALSE(static_cast<const ZevStartRouletteReq*>(ten->message.get())->isOne);
    // Only the ten-spin is granted, so its entry must be the only one although an earlier request
    // was refused.
    ReplySpin({1});
    StepFrames(1);
    EXPECT_EQ(Consumed(), "Roulette_10;");
}

TEST_F(RouletteTest, TheRunningLightWalksTwoRoundsToTheResultThenShowsTheWin)
{
    std::vector<int32_t> walk;
    // Result 3 means 3 + 2 * 12 = 27 steps, numbered 0 to 26. The last one lights cell 2, and the
    // selection that follows lights cell 3.
    for (int32_t i = 0; i < 3 + 24; ++i)
        walk.push_back(rouletteZevUIManager::StepIndex(i));
    EXPECT_EQ(walk[12], 12);
    EXPECT_EQ(walk[13], 1);
    EXPECT_EQ(walk[26], 2);
    EXPECT_FLOAT_EQ(rouletteZevUIManager::StepWait(0, 27), 0.05f);
    EXPECT_NEAR(rouletteZevUIManager::StepWait(26, 27), 0.05f + 0.25f * (1 - std::sqrt(1 - (26.f / 27) * (26.f / 27))),
                1e-6f);

    Player().gold = 1000;
    window->ZevLoadValue();
    window->OnRouletteBtnZevClick(Variant());
    ReplySpin({3});
    EXPECT_TRUE(Shown(window->stretch.Get()));
    float walkTime = 0;
    for (int32_t i = 0; i < 27; ++i)
        walkTime += rouletteZevUIManager::StepWait(i, 27);
    // Thirty frames make a second; stopping three frames short of the summed waits keeps the light
    // on its way.
    StepFrames(static_cast<int32_t>(walkTime * 30) - 3);
    EXPECT_TRUE(received.empty()) << "still walking";
    // What remains is the end of the walk, one second on the result and half a second more, well
    // within 200 frames.
    ASSERT_TRUE(engine.RunUntil([&] { return !received.empty(); }, 200));
    EXPECT_EQ(Lit(), std::vector<int32_t>{3});
    EXPECT_FALSE(Shown(window->stretch.Get()));
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"gold", 3}}));
}

TEST_F(RouletteTest, TenSpinsHighlightEveryWonCellOnce)
{
    Player().gold = 1000;
    window->ZevLoadValue();
    window->OnRouletteTenBtnZevClick(Variant());
    // Ten results name five different cells. Repeats must not light anything new, yet all ten wins
    // must reach the reward view.
    ReplySpin({5, 7, 5, 1, 7, 7, 9, 1, 5, 12});
    ASSERT_TRUE(engine.RunUntil([&] { return !received.empty(); }, 900));
    EXPECT_EQ(Lit(), (std::vector<int32_t>{1, 5, 7, 9, 12}));
    EXPECT_EQ(received[0].items.size(), 10u);
}

TEST_F(RouletteTest, TheBarRunsAlongTheReachedBoxes)
{
    struct Case
    {
        const char* what;
        std::vector<int32_t> statuses;
        int32_t count;
        float fill;
    };
    const Case cases[] = {
        {"none reached, 5 of 10", {0, 0, 0, 0, 0, 0}, 5, 0.045f},
        {"first reached, half way to the second", {2, 0, 0, 0, 0, 0}, 20, 0.09f + 0.17f * 0.5f},
        {"the sixth reached fills it", {2, 2, 1, 2, 2, 1}, 3, 1.f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (size_t i = 0; i < c.statuses.size(); ++i)
            State().rewards[i]->status = c.statuses[i];
        State().rouletteCount = c.count;
        window->ZevLoadValue();
        EXPECT_NEAR(window->progress->fillAmount(), c.fill, 1e-6f);
    }
}

TEST_F(RouletteTest, RankScoreLimitAndAShortWheelShowWhatTheyHave)
{
    // Eleven items remain for twelve cells, so the cell at index 11 has nothing to bind and must
    // be hidden.
    State().items->pop_back();
    window->ZevLoadValue();
    EXPECT_EQ(LabelOf(window->myRank), "Unranked");
    EXPECT_FALSE(Shown(window->integralLimit.Get())) << "no entry of rank type 3";
    EXPECT_FALSE(Shown(window->items[11].Get()));
    EXPECT_TRUE(Shown(window->items[10].Get()));

    auto entry = MakeRef<RankNeedScore>();
    entry->rankType = 3;
    // The rules keep this same entry, so setting needScore on it later changes what the window
    // reads.
    testing::TakeRulesReply(*facade, [&](ZevSysInfo& rules) { rules.rankNeedScoreList.Add(entry); });
    State().myRank = 4;
    window->ZevLoadValue();
    EXPECT_FALSE(Shown(window->integralLimit.Get())) << "a score of 0";
    EXPECT_EQ(LabelOf(window->myRank), "4");
    entry->needScore = 50;
    window->ZevLoadValue();
    EXPECT_TRUE(Shown(window->integralLimit.Get()));
    EXPECT_EQ(LabelOf(window->integralLimit), "Needs 50");
}

TEST_F(RouletteTest, ARenewalDueDuringASpinWaitsForItsEnd)
{
    Player().gold = 1000;
    window->ZevLoadValue();
    window->OnRouletteBtnZevClick(Variant());
    ReplySpin({2});
    // The renewal falls due while the light is walking. Forty frames are enough for the refresh
    // timer, which wakes once a second, to notice it.
    State().autoRefreshTime = 0;
    StepFrames(40);
    EXPECT_EQ(server->Count("RefreshRoulette"), 0);
    ASSERT_TRUE(engine.RunUntil([&] { return !received.empty(); }, 300));
    // Exactly one: the timer gave up during the spin, and the end of the spin sends the request in
    // its place.
    EXPECT_EQ(server->Count("RefreshRoulette"), 1);
}

TEST_F(RouletteTest, EveryLoadKeepsOneTimerOfEachName)
{
    // Each load starts four routines under fixed names, so ten loads would leave forty if a name
    // did not replace its predecessor.
    for (int i = 0; i < 10; ++i)
        window->ZevLoadValue();
    StepFrames(2);
    EXPECT_EQ(window->RunningRoutineCount(), 4);
    EXPECT_EQ(LabelOf(window->refreshActivityTime), "3d:00:00:00");
    EXPECT_EQ(LabelOf(window->nextFreeTime), "01:00:00");
}

TEST_F(RouletteTest, OnlyAClaimableBoxIsClaimed)
{
    window->ZevLoadValue();
    // Status 0 is not yet claimable and must send nothing; 1 is claimable, and the reply below
    // turns it into 2.
    window->OnRouletteRewardZevClick(State().rewards[0]);
    EXPECT_EQ(server->Count("RewardRoulette"), 0);
    State().rewards[0]->status = 1;
    window->OnRouletteRewardZevClick(State().rewards[0]);
    auto reply = MakeRef<ZevRewardRouletteResp>();
    reply->success = true;
    reply->item = MakeRef<ZevBoxRewardItem>();
    reply->item->CopyFrom(State().rewards[0]);
    reply->item->status = 2;
    server->Reply("RewardRoulette", reply);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"gold", 10}}));
}
} // namespace
} // namespace zev::testing
