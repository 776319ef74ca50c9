/*
 * Drives the biography, activity PVE, battle-end and exploration operations against the fixture's
 * scripted server. A test seeds the caches, calls an operation, runs Frame() to let the queued
 * request out, then feeds in a reply by its URL and checks both the callback's value and the
 * caches. Operations that can answer from a cache are checked before Frame(), so a request sent by
 * mistake cannot pass for a cached answer. For battle ends and sweeps, one marked reply and a
 * helper that reads the marks back turn the folding steps that ran into a single comparable
 * string.
 */
#include "api/api_testing.h"
#include "api/city/inventory_api.h"
#include "api/facade_fields.h"
#include "api/formation_records.h"
#include "api/modes/side_campaign_api.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"

#include <string>

namespace zev::testing
{
namespace
{
// `real` lands in isWuJiang, the flag the listings filter on. The tests pass false for "soul_x"
// together with the highest fight, 900, so a listing that forgot the filter would put it on top.
Ref<WuJiangBase> SideCampaignGeneral(const char* name, bool real, float fight)
{
    auto g = MakeRef<WuJiangBase>();
    g->name = Text(name);
    g->isWuJiang = real;
    g->fight = fight;
    return g;
}

// The general's name goes on the biography and again on each stage. Biography("zhaoyun", {1, 2})
// gives two stages with ids 1 and 2 in that order; other stage fields keep their defaults.
Ref<ZevLieZhuanItem> Biography(const char* general, std::initializer_list<int32_t> stages)
{
    auto item = MakeRef<ZevLieZhuanItem>();
    item->wuJiang = Text(general);
    for (int32_t id : stages)
    {
        auto stage = MakeRef<ZevLieZhuanXiaoGuan>();
        stage->wuJiang = Text(general);
        stage->xiaoguanId = id;
        item->xiaoGuans.Add(stage);
    }
    return item;
}

// Builds a single stage that points onward: Activity("guanyu", 1, 2) holds stage 1 leading to 2,
// so a search for the stage before 2 finds it and a search for the stage before 1 finds nothing.
Ref<ActivityItem> Activity(const char* general, int32_t stage, int32_t next)
{
    auto item = MakeRef<ActivityItem>();
    item->wuJiang = Text(general);
    auto s = MakeRef<ActivityXiaoGuan>();
    s->wuJiang = Text(general);
    s->guanqiaId = stage;
    s->nextGuanQiaId = next;
    item->xiaoGuans.Add(s);
    return item;
}

Ref<ActivityPveInitResp> ActivityScreen(const char* general)
{
    auto screen = MakeRef<ActivityPveInitResp>();
    screen->detail = Activity(general, 1, 2);
    screen->leaveCount = 3;
    return screen;
}

// A battle-end reply in which every step leaves its own mark: silver 500, a formation name, a new detail and
// summary of "wujiang_a", a stack of four, seven kills of the cached "wujiang_b".
Ref<ZevBattleEndRespExt> EndReply(bool won)
{
    auto ext = MakeRef<ZevBattleEndRespExt>();
    ext->playerInfo = MakeRef<ZevPlayerInfo>();
    ext->playerInfo->silver = 500;
    ext->formation = MakeRef<ZevFormation>();
    ext->formation->name = Text("after_battle");
    auto detail = MakeRef<ZevWuJiang>();
    detail->name = Text("wujiang_a");
    ext->wuJiangDetails.Add(detail);
    auto summary = MakeRef<WuJiangBase>();
    summary->name = Text("wujiang_a");
    // The generals step is recognised by this value, not just by the presence of the name, so
    // Steps compares posType with 2.
    summary->posType = 2;
    ext->infos.Add(summary);
    auto stack = MakeRef<ZevPackageItemInfo>();
    stack->itemId = Text("item_drop");
    stack->count = 4;
    ext->packageItems.Add(stack);
    // The callers get this inner record, while the outer one only feeds the folds; the tests
    // compare it by identity.
    ext->resp = MakeRef<ZevBattleEndResp>();
    ext->resp->isWin = won;
    auto killed = MakeRef<ZevBattleEndWuJiang>();
    // "wujiang_b" is not among the reply's details, so a count of 7 on its cached record can only
    // come from the kill step.
    killed->name = Text("wujiang_b");
    killed->killNum = 7;
    ext->resp->wuJiangs.Add(killed);
    return ext;
}

// Reset and Steps belong together: each mark Steps looks for has to be absent after Reset, or a
// step would seem to have run when it was left over from the case before.
class SideCampaignApiTest : public FacadeTest
{
protected:
    ZevWuJiangCache& WuJ() { return *FacadeState(*wrapper).wuJCache; }
    // The cast is unchecked, so T has to be the request type that goes out under this URL. The
    // request must have left the queue, so call Frame() first.
    template <class T> const T& Sent(const std::string& url)
    {
        auto s = server->Open(url);
        EXPECT_TRUE(s) << url;
        return *static_cast<const T*>(s->message.get());
    }
    // Runs before each case because they share one wrapper. The known general is added after the
    // clear; Steps reads its detail without a null check, so Steps needs a Reset ahead of it.
    void Reset()
    {
        FacadeState(*wrapper).ZevClear();
        // Zero differs from the reply's 500, so the player mark shows only after the player step.
        FacadeState(*wrapper).playerInfo->silver = 0;
        WuJ().formation->name = Text(""); // the reset keeps it
        auto known = MakeRef<ZevWuJiang>();
        known->name = Text("wujiang_b");
        auto details = List<Ref<ZevWuJiang>>::New();
        details.Add(known);
        WuJ().ZevUpdateWuJiangDetails(details);
    }
    // The steps whose marks the last reply left, in folding order.
    std::string Steps(const Ref<ActivityPveInitResp>& screen)
    {
        std::string s;
        // Adds a space before a step's name unless it is the first, so the result matches the
        // table's strings exactly; no steps at all gives an empty string.
        auto mark = [&s](bool ran, const char* step) { s += ran ? std::string(s.empty() ? "" : " ") + step : ""; };
        mark(wrapper->ZevPlayerInfo()->silver == 500, "player");
        mark(WuJ().formation->name == "after_battle", "formation");
        mark(WuJ().ZevFindLieZhuanItem(Text("wujiang_a")) != nullptr, "biography");
        // Needs the very screen from the reply to be kept and its general's item to be cached. The
        // cases without an activity pass a null screen and so can never earn this mark.
        mark(screen && WuJ().activityPveInitResp == screen && WuJ().FindActivityItem(Text("wujiang_a")), "activity");
        mark(WuJ().ZevFindWuJiangDetail(Text("wujiang_a")) != nullptr, "details");
        const auto info = WuJ().ZevFindWuJiangInfo(Text("wujiang_a"));
        mark(info && info->posType == 2, "generals");
        mark(ZevGetPackageItemNum(*wrapper, Text("item_drop")) == 4, "items");
        // The general exists from Reset onwards, so here only the count tells whether the step
        // ran.
        mark(WuJ().ZevFindWuJiangDetail(Text("wujiang_b"))->killNum == 7, "kills");
        mark(wrapper->isInited(), "main-current");
        return s;
    }
};
} // namespace

TEST_F(SideCampaignApiTest, EachBattleEndAndSweepFoldsItsOwnStepsAndCallsBack)
{
    enum class Handler
    {
        BiographyEnd,
        BiographySweep,
        ActivityEnd,
        ActivitySweep,
        GeneralEnd
    };
    // `steps` is compared as a whole, so a step that runs when it should not fails the case just
    // as a missing one does. `retry` is the flag expected on the request.
    struct Case
    {
        const char* name;
        Handler handler;
        bool won;
        const char* url;
        bool retry;
        const char* steps;
    };
    // The same reply marks serve every row, so the differences come from the handlers. A biography
    // end folds alike won or lost, whereas a lost sweep folds nothing. A won biography sweep
    // leaves out formation, kills and main-current although the reply carries the first two; a won
    // activity sweep leaves out only the formation.
    const Case cases[] = {
        {"biography end, won", Handler::BiographyEnd, true, "LieZhuanBattleEnd", true,
         "player formation biography details generals items kills main-current"},
        {"biography end, lost", Handler::BiographyEnd, false, "LieZhuanBattleEnd", true,
         "player formation biography details generals items kills main-current"},
        {"biography sweep, won", Handler::BiographySweep, true, "LieZhuanSaoDang", false,
         "player biography details generals items"},
        {"biography sweep, lost", Handler::BiographySweep, false, "LieZhuanSaoDang", false, ""},
        {"activity end, lost", Handler::ActivityEnd, false, "ActivityPveBattleEnd", true,
         "player formation activity details generals items kills main-current"},
        {"activity sweep, won", Handler::ActivitySweep, true, "ActivityPveSaoDang", false,
         "player activity details generals items kills main-current"},
        {"activity sweep, lost", Handler::ActivitySweep, false, "ActivityPveSaoDang", false, ""},
        {"general PVE end, won", Handler::GeneralEnd, true, "endGeneralBattle", true,
         "player details generals items kills main-current"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Reset();
        const auto ext = EndReply(c.won);
        // Stays null outside the activity cases, which keeps the activity mark out of their
        // result.
        Ref<ActivityPveInitResp> screen;
        int answers = 0;
        Ref<ZevBattleEndResp> result;
        auto onEnd = [&](const Ref<ZevBattleEndResp>& r)
        {
            ++answers;
            result = r;
        };
        // Sent empty on purpose: the kill mark depends on the reply's list, not on the kills
        // reported in the request.
        auto kills = List<Ref<KillWuJiangItem>>::New();
        switch (c.handler)
        {
        case Handler::BiographyEnd:
        case Handler::BiographySweep:
        {
            if (c.handler == Handler::BiographyEnd)
                ZevLieZhuanBattleEnd(*wrapper, Text("wujiang_a"), 2, c.won, 3, kills, 40, onEnd, nullptr);
            else
                ZevLieZhuanSaoDang(*wrapper, Text("wujiang_a"), 2, 5, onEnd, nullptr);
            // The operation only queues its request; without this frame there would be nothing
            // open to inspect or answer.
            Frame();
            EXPECT_EQ(server->Open(c.url)->retry, c.retry);
            auto reply = MakeRef<ZevLieZhuanBattleResp>();
            reply->battleEndResp = ext;
            reply->lieZhuan = Biography("wujiang_a", {1, 2});
            server->Reply(c.url, reply);
            break;
        }
        case Handler::ActivityEnd:
        case Handler::ActivitySweep:
        {
            screen = ActivityScreen("wujiang_a");
            // The sweep's callback receives the whole reply, so it is kept here and its inner
            // result is passed to onEnd, letting the shared checks below serve this case too.
            Ref<ActivityPveBattleResp> whole;
            if (c.handler == Handler::ActivityEnd)
                ActivityPveBattleEnd(*wrapper, Text("wujiang_a"), 2, c.won, 3, kills, 40, onEnd, nullptr);
            else
                ActivityPveSaoDang(
                    *wrapper, Text("wujiang_a"), 2, 5,
                    [&](const Ref<ActivityPveBattleResp>& r)
                    {
                        whole = r;
                        onEnd(r->battleEndResp->resp);
                    },
                    nullptr);
            Frame();
            EXPECT_EQ(server->Open(c.url)->retry, c.retry);
            auto reply = MakeRef<ActivityPveBattleResp>();
            reply->battleEndResp = ext;
            reply->ActivityPve = screen;
            server->Reply(c.url, reply);
            if (c.handler == Handler::ActivitySweep)
            {
                EXPECT_EQ(whole, reply); // the sweep hands over the whole reply
            }
            break;
        }
        case Handler::GeneralEnd:
        {
            ZevGlobalPVEBattleEnd(*wrapper, 8, 1203, c.won, 3, kills, 40, onEnd, nullptr);
            Frame();
            EXPECT_EQ(server->Open(c.url)->retry, c.retry);
            EXPECT_EQ(Sent<ZevGlobalPVEEndReq>(c.url).levelID, 1203);
            // The general end is answered by the battle record itself, with no outer reply around
            // it as in the other cases. Its formation is filled in, and the expected steps show
            // that it is ignored.
            server->Reply(c.url, ext);
            break;
        }
        }
        // Exactly one answer is due in each case, including the lost sweeps that fold nothing.
        EXPECT_EQ(answers, 1);
        // Compares references, so the caller must get the reply's own result record and not a
        // copy.
        EXPECT_EQ(result, ext->resp);
        EXPECT_EQ(Steps(screen), c.steps);
    }
}

// Uses a different value for each number (stage 4, active count 2, duration 33), so two swapped
// arguments would show.
TEST_F(SideCampaignApiTest, ABattleEndRequestCarriesItsArgumentsAndAnErrorFoldsNothing)
{
    auto kills = List<Ref<KillWuJiangItem>>::New();
    kills.Add(MakeRef<KillWuJiangItem>());
    bool failed = false;
    bool finished = false;
    ActivityPveBattleEnd(
        *wrapper, Text("zhaoyun"), 4, true, 2, kills, 33, [&](const Ref<ZevBattleEndResp>&) { finished = true; },
        [&] { failed = true; });
    Frame();
    const auto& req = Sent<ZevLieZhuanEndReq>("ActivityPveBattleEnd");
    EXPECT_EQ(req.wuJiangName, "zhaoyun");
    EXPECT_EQ(req.xiaoguanId, 4);
    EXPECT_TRUE(req.isWin);
    EXPECT_EQ(req.activeCount, 2);
    EXPECT_EQ(req.killItems.Count(), 1u);
    EXPECT_EQ(req.duration, 33);
    // The error goes to onError alone. That isInited() stays false shows the main-current step did
    // not run either.
    server->Fail("ActivityPveBattleEnd", "930");
    EXPECT_TRUE(failed);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(wrapper->isInited());
}

TEST_F(SideCampaignApiTest, TheBiographyScreenListsTheFormationFirstAndAnswersACachedBiographyAtOnce)
{
    // The order of adding and of strength both differ from the expected one: "guanyu" with 500
    // beats "zhaoyun" with 100, yet "zhaoyun" has to come first because he is in the formation.
    for (auto g : {SideCampaignGeneral("soul_x", false, 900), SideCampaignGeneral("guanyu", true, 500),
                   SideCampaignGeneral("zhaoyun", true, 100)})
        WuJ().wuJiangs.Add(g);
    // An empty slot leads the formation, so the default name must be taken from the first filled
    // one, "zhaoyun".
    WuJ().formation->wuJiangs.Add(Text(""));
    WuJ().formation->wuJiangs.Add(Text("zhaoyun"));
    const auto held = WuJ().ZevUpdateLieZhuanItem(Biography("zhaoyun", {1}));

    Ref<ZevLieZhuanInitResp> screen;
    ZevInitLieZhuan(
        *wrapper, Text(""), [&](const Ref<ZevLieZhuanInitResp>& r) { screen = r; }, nullptr);
    // No Frame() has run, so a screen here can only come from the cache. The assert stops the test
    // before the lines below read through a null reference.
    ASSERT_TRUE(screen); // inside the call
    EXPECT_EQ(screen->liezhuanDetail, held);
    ASSERT_EQ(screen->wuJiangs.Count(), 2u);
    EXPECT_EQ(screen->wuJiangs[0]->name, "zhaoyun");
    EXPECT_EQ(screen->wuJiangs[1]->name, "guanyu");

    screen = nullptr;
    ZevInitLieZhuan(
        *wrapper, Text("guanyu"), [&](const Ref<ZevLieZhuanInitResp>& r) { screen = r; }, nullptr);
    // "guanyu" has no cached biography, so the answer has to wait for the server.
    EXPECT_FALSE(screen);
    Frame();
    EXPECT_EQ(Sent<ZevLieZhuanReq>("LieZhuanDetail").wuJiangName, "guanyu");
    EXPECT_TRUE(server->Open("LieZhuanDetail")->retry);
    server->Reply("LieZhuanDetail", Biography("guanyu", {1, 2}));
    ASSERT_TRUE(screen);
    // Once the reply is folded, the screen shares the cached record, so later changes to the cache
    // are seen through it.
    EXPECT_EQ(screen->liezhuanDetail, WuJ().ZevFindLieZhuanItem(Text("guanyu")));
}

TEST_F(SideCampaignApiTest, SweepInfoAndPurchasesWorkOnTheCachedBiographyStage)
{
    const auto held = WuJ().ZevUpdateLieZhuanItem(Biography("zhaoyun", {1, 2}));
    struct Case
    {
        const char* general;
        int32_t stage;
        bool sends;
        bool found;
    };
    // Only "zhaoyun" is cached, with stages 1 and 2. Stage 2 is answered from there, stage 9 gives
    // null without asking because the biography itself is known, and "guanyu" has to be fetched
    // before his stage 1 is found.
    const Case cases[] = {{"zhaoyun", 2, false, true}, {"zhaoyun", 9, false, false}, {"guanyu", 1, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.general) + " " + std::to_string(c.stage));
        // Earlier cases add to the server's count, so only the difference is checked.
        const int before = server->Count("LieZhuanDetail");
        bool answered = false;
        Ref<ZevLieZhuanXiaoGuan> stage;
        ZevGetLieZhuanSaoDangInfo(
            *wrapper, Text(c.general), c.stage,
            [&](const Ref<ZevLieZhuanXiaoGuan>& s)
            {
                answered = true;
                stage = s;
            },
            nullptr);
        Frame();
        EXPECT_EQ(server->Count("LieZhuanDetail") - before, c.sends ? 1 : 0);
        if (c.sends)
            server->Reply("LieZhuanDetail", Biography(c.general, {1}));
        // Checked apart from the stage, since a null stage alone would look the same as no
        // callback at all.
        EXPECT_TRUE(answered);
        EXPECT_EQ(stage != nullptr, c.found);
        if (c.found)
        {
            EXPECT_EQ(stage, ZevFindLieZhuanXiaoGuan(*wrapper, Text(c.general), c.stage));
        }
    }

    // Starts true, so the later false has to come through the callback.
    bool success = true;
    ZevBuyLieZhuanCount(
        *wrapper, Text("zhaoyun"), 2, [&](bool s) { success = s; }, nullptr);
    Frame();
    EXPECT_FALSE(server->Open("BuyLieZhuanCount")->retry);
    auto bought = MakeRef<ZevBuyLieZhuanCountResp>();
    // Borrows the helper to get one stage with its general's name set, then takes it out of its
    // biography.
    bought->xiaoGuan = Biography("zhaoyun", {2})->xiaoGuans[0];
    bought->xiaoGuan->leaveCount = 5;
    server->Reply("BuyLieZhuanCount", bought);
    EXPECT_FALSE(success);
    EXPECT_EQ(held->FindXiaoGuan(2)->leaveCount, 5); // merged whatever `success` says
}

TEST_F(SideCampaignApiTest, TheActivityScreenIsAnsweredFromTheKeptRecordOnlyWhenThereIsOne)
{
    // An inside answer needs both a cached item and a kept screen; here only the first is present.
    WuJ().UpdateActivityItem(Activity("zhaoyun", 1, 2));
    WuJ().activityPveInitResp = nullptr;

    // Cached record, nothing kept: asked for.
    Ref<ActivityPveInitResp> screen;
    InitActivityPve(
        *wrapper, Text("zhaoyun"), [&](const Ref<ActivityPveInitResp>& r) { screen = r; }, nullptr);
    EXPECT_FALSE(screen);
    Frame();
    const auto reply = ActivityScreen("zhaoyun");
    server->Reply("ActivityPveDetail", reply);
    EXPECT_EQ(screen, reply);
    EXPECT_EQ(WuJ().activityPveInitResp, reply);

    // Now answered inside the call, the kept record's detail taking the cached one.
    WuJ().FindActivityItem(Text("zhaoyun"))->xiaoGuans[0]->xiaoguanLeaveCount = 6;
    screen = nullptr;
    InitActivityPve(
        *wrapper, Text("zhaoyun"), [&](const Ref<ActivityPveInitResp>& r) { screen = r; }, nullptr);
    EXPECT_EQ(screen, reply);
    // The 6 was written to the cached item after the reply arrived, so seeing it here proves the
    // screen's detail was taken from the cache.
    EXPECT_EQ(screen->detail->xiaoGuans[0]->xiaoguanLeaveCount, 6);
    EXPECT_EQ(server->Count("ActivityPveDetail"), 1);

    // A reply without its detail answers none.
    bool answered = false;
    InitActivityPve(
        *wrapper, Text("guanyu"),
        [&](const Ref<ActivityPveInitResp>& r)
        {
            answered = true;
            screen = r;
        },
        nullptr);
    Frame();
    server->Reply("ActivityPveDetail", MakeRef<ActivityPveInitResp>());
    // `screen` still holds the earlier reply at this point, so its turning null shows that null
    // was delivered.
    EXPECT_TRUE(answered);
    EXPECT_FALSE(screen);
    // A reply without a detail must not push out the screen kept for "zhaoyun".
    EXPECT_EQ(WuJ().activityPveInitResp, reply);
}

TEST_F(SideCampaignApiTest, ActivityDetailAnswersTheReplysOwnRecordWhileTheCacheKeepsItsCopy)
{
    const auto held = WuJ().UpdateActivityItem(Activity("zhaoyun", 1, 2));
    Ref<ActivityItem> item;
    ActivityPveDetail(
        *wrapper, Text("zhaoyun"), [&](const Ref<ActivityItem>& r) { item = r; }, nullptr);
    // With the item cached, the cached record itself is handed over before any frame runs.
    EXPECT_EQ(item, held);

    ActivityPveDetail(
        *wrapper, Text("guanyu"), [&](const Ref<ActivityItem>& r) { item = r; }, nullptr);
    Frame();
    const auto reply = ActivityScreen("guanyu");
    server->Reply("ActivityPveDetail", reply);
    // After a fetch the caller gets the record from the reply, unlike the cached path above, so
    // changing it later does not change the cache.
    EXPECT_EQ(item, reply->detail);
    ASSERT_TRUE(WuJ().FindActivityItem(Text("guanyu")));
    EXPECT_EQ(FindLastActivityPveXiaoGuan(*wrapper, Text("guanyu"), 2)->guanqiaId, 1);
    EXPECT_FALSE(FindLastActivityPveXiaoGuan(*wrapper, Text("guanyu"), 1));
}

TEST_F(SideCampaignApiTest, ExplorationRepliesAreCopiedIntoTheHeldRecord)
{
    auto record = MakeRef<ZevInitExploreResp>();
    record->resp = MakeRef<ZevExploreResp>();
    FacadeState(*wrapper).exploreCache->ZevUpdateInitExploreResp(record);
    // Taken before any reply, this reference is the yardstick: the start and reward replies must
    // write into it, not replace it.
    const Ref<ZevExploreResp> held = GetExploreResp(*wrapper);

    Ref<ZevInitExploreResp> init;
    ZevInitExplore(
        *wrapper, [&](const Ref<ZevInitExploreResp>& r) { init = r; }, nullptr);
    // The record is already held, so it comes back within the call.
    EXPECT_EQ(init, record);

    bool started = false;
    auto names = List<Text>::New();
    names.Add(Text("zhaoyun"));
    ZevStartExplore(
        *wrapper, 2, names, [&](bool s) { started = s; }, nullptr);
    Frame();
    EXPECT_EQ(Sent<ZevStartExploreReq>("StartExplore").grade, 2);
    auto start = MakeRef<ZevStartExploreResp>();
    start->success = true;
    start->resp = MakeRef<ZevExploreResp>();
    start->resp->status = 1;
    start->resp->leaveTime = 60000;
    server->Reply("StartExplore", start);
    EXPECT_TRUE(started);
    // Same object as before, now with status 1 and 60000 left: the values were copied across from
    // the start reply.
    EXPECT_EQ(GetExploreResp(*wrapper), held);
    EXPECT_EQ(held->status, 1);
    EXPECT_EQ(held->leaveTime, 60000);

    Ref<ZevExploreRewardResp> reward;
    ZevGetExploreReward(
        *wrapper, [&](const Ref<ZevExploreRewardResp>& r) { reward = r; }, nullptr);
    Frame();
    auto rewardReply = MakeRef<ZevExploreRewardResp>();
    // A fresh record, with its status unset, has to overwrite the 1 left by the start; the check
    // on `held` expects 0.
    rewardReply->resp = MakeRef<ZevExploreResp>();
    rewardReply->playerInfo = MakeRef<ZevPlayerInfo>();
    rewardReply->playerInfo->silver = 321;
    server->Reply("GetExploreReward", rewardReply);
    EXPECT_EQ(reward, rewardReply);
    EXPECT_EQ(held->status, 0);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, 321);

    // Both callbacks are null here, and the reply must still be folded into the record.
    ZevChangeExploreLevelId(*wrapper, 4, nullptr, nullptr);
    Frame();
    EXPECT_EQ(Sent<ZevChangeExploreLevelIdReq>("ChangeExploreLevelId").levelId, 4);
    auto change = MakeRef<ZevChangeExploreLevelIdResp>();
    change->levelId = 4;
    change->weeklyWuJiang = Text("machao");
    server->Reply("ChangeExploreLevelId", change);
    EXPECT_EQ(record->levelId, 4);
    EXPECT_EQ(record->weeklyWuJiang, "machao");
}

TEST_F(SideCampaignApiTest, TheExploreFormationListsOnlyRealGeneralsStrongestFirstAndPlacesNobody)
{
    for (auto g : {SideCampaignGeneral("weak", true, 100), SideCampaignGeneral("soul_x", false, 900),
                   SideCampaignGeneral("strong", true, 500)})
        WuJ().wuJiangs.Add(g);
    // "weak" is in the formation, yet has to come second: this listing goes by strength alone,
    // unlike the biography screen.
    WuJ().formation->wuJiangs.Add(Text("weak"));
    Ref<FormationResp<FormationWuJiangEx>> resp;
    ZevLoadExploreFormation(
        *wrapper, [&](const Ref<FormationResp<FormationWuJiangEx>>& r) { resp = r; }, nullptr);
    ASSERT_TRUE(resp);
    ASSERT_EQ(resp->wuJiangs.Count(), 2u);
    EXPECT_EQ(resp->wuJiangs[0]->wuJiang->name, "strong");
    EXPECT_EQ(resp->wuJiangs[1]->wuJiang->name, "weak");
    // Stays empty even though the player's own formation names a general.
    EXPECT_EQ(resp->formationWuJiangs.Count(), 0u);
    EXPECT_EQ(server->sent.size(), 0u);
}
} // namespace zev::testing
