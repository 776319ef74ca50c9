#include "api/api_testing.h"
#include "api/city/inventory_api.h"
#include "api/facade_fields.h"
#include "api/level_start_hooks.h"
#include "api/modes/campaign_api.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/transport/lua_resp.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Cached with difficulty 1 where a test needs a chapter that is not a normal one. Its id still
// goes through the ordinary level formula: chapter 101, stage 10 gives (101 - 1) * 10 + 9 = 1009.
constexpr int32_t HardChapter = 101;

// The counters and stars stay at their defaults, and the tests rely on those being 0 when they
// check that a reply left a stage alone.
Ref<ZevXiaoGuan> Stage(int32_t chapter, int32_t id, bool pass)
{
    auto stage = MakeRef<ZevXiaoGuan>();
    stage->daguanID = chapter;
    stage->id = id;
    stage->pass = pass;
    return stage;
}

// A chapter of ten stages whose first `passed` stages are cleared.
Ref<ZevDaGuanDetail> Chapter(int32_t id, int32_t passed, int32_t difficulty = 0)
{
    // Stage ids run from 1 to 10 while list positions run from 0, so stage 4 sits at xiaoGuans[3].
    // With `passed` 9 only stage 10 is open; with 0 none is cleared.
    auto detail = MakeRef<ZevDaGuanDetail>();
    detail->info = MakeRef<ZevDaGuanInfo>();
    detail->info->id = id;
    detail->info->difficulty = difficulty;
    for (int32_t s = 1; s <= 10; ++s)
        detail->xiaoGuans.Add(Stage(id, s, s <= passed));
    return detail;
}

// An entry of the chapter list, an object separate from the chapter's detail. A reply that changes
// a chapter has to reach both, which is why some tests read the same field in two places.
Ref<ZevDaGuanIndex> Index(int32_t id)
{
    auto index = MakeRef<ZevDaGuanIndex>();
    index->id = id;
    return index;
}

// In these tests a granted reward moves `status` from 1 to 2.
Ref<ZevPveChapterRewardResp> ChapterReward(int32_t chapter, int32_t status)
{
    auto reward = MakeRef<ZevPveChapterRewardResp>();
    reward->daGuan = chapter;
    reward->status = status;
    return reward;
}

// `count` is the total the player holds after the reply, not an amount to add: the pass reward
// test folds stacks of 1, 1, 3 and 2 of one item and expects exactly those counts in turn.
Ref<ZevPackageItemInfo> Stack(const char* id, int32_t count)
{
    auto item = MakeRef<ZevPackageItemInfo>();
    item->itemId = Text(id);
    item->count = count;
    return item;
}

Ref<ZevPlayerInfo> CampaignApiPlayer(int32_t silver)
{
    auto player = MakeRef<ZevPlayerInfo>();
    player->silver = silver;
    return player;
}

// Each test starts with index entries for chapters 1, 2, 3 and 101 and no chapter detail of its
// own making. The order matters, because tests address entries by position: daGuans[0] is chapter
// 1 and daGuans[2] is chapter 3.
class CampaignApiTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since Cache() reaches the cache through `wrapper`.
        FacadeTest::SetUp();
        for (int32_t id : {1, 2, 3, HardChapter})
            Cache().daGuans.Add(Index(id));
    }

    // Looked up through the facade on every call instead of being kept, so a test that clears the
    // facade midway still sees its current cache.
    ZevPVECache& Cache() { return *FacadeState(*wrapper).pveCache; }
    void StandAt(int32_t chapter, int32_t stage)
    {
        Cache().currentDaGuanIndex = chapter;
        Cache().currentXiaoGuanIndex = stage;
    }
    // Returns the object the cache hands back, so a test can later check that an answer is that
    // very object and not an equal copy.
    Ref<ZevDaGuanDetail> CacheChapter(int32_t id, int32_t passed, int32_t difficulty = 0)
    {
        return Cache().ZevUpdateDaGuanDetail(Chapter(id, passed, difficulty));
    }
    // The message is stored without its type and the cast is unchecked, so T must be exactly the
    // request type that call sends. The tests read it before they reply to the request.
    template <class T> const T& Sent(const std::string& url)
    {
        auto s = server->Open(url);
        EXPECT_TRUE(s) << url;
        return *static_cast<const T*>(s->message.get());
    }
};
} // namespace

// Asking for chapter 0 means the player's own, here 3. The two calls differ on a miss: the plain
// load resolves the id first and sends 3, while the screen call sends 0 and leaves the choice to
// the server.
TEST_F(CampaignApiTest, ChapterLoadsAnswerFromTheCacheOrAskForTheRightChapter)
{
    struct Case
    {
        const char* name;
        bool initPve; // ZevInitPVE, else ZevLoadPVEDaGuanDetail
        bool cached;  // the current chapter 3 is cached
        // The -1 of the cached rows means no request is expected; those rows leave the loop before
        // it would be compared.
        int32_t sentId;
    };
    const Case cases[] = {
        {"load 0, cached", false, true, -1},
        {"load 0, not cached", false, false, 3},
        {"init 0, cached", true, true, -1},
        {"init 0, not cached", true, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The rows share one facade, so the chapter cached by an earlier row must go, or the "not
        // cached" rows would be answered at once.
        Cache().daGuanDetails->clear();
        StandAt(3, 4);
        const Ref<ZevDaGuanDetail> held = c.cached ? CacheChapter(3, 3) : nullptr;
        Ref<ZevDaGuanDetail> answered;
        int answers = 0;
        // Stage 7 is passed in on purpose: the answer must still carry stage 4, the one the player
        // stands at.
        if (c.initPve)
            ZevInitPVE(
                *wrapper, 0, 7,
                [&](const Ref<ZevInitPVEResp>& r)
                {
                    ++answers;
                    answered = r->currentDaGuan;
                    EXPECT_TRUE(r->daguans.SameAs(Cache().daGuans)); // the cache's own list
                    EXPECT_EQ(r->currentDaGuanIndex, 3);
                    EXPECT_EQ(r->currentXiaoGuanIndex, 4);
                },
                nullptr);
        else
            ZevLoadPVEDaGuanDetail(
                *wrapper, 0,
                [&](const Ref<ZevDaGuanDetail>& d)
                {
                    ++answers;
                    answered = d;
                },
                nullptr);
        // The server's count runs on over all rows. When the third row is reached it already
        // includes the second row's request, so the check compares with this value and not with 0.
        const int before = server->Count("LoadPVEDaGuanDetail");
        if (c.cached)
        {
            EXPECT_EQ(answers, 1); // inside the call
            EXPECT_EQ(answered, held);
            Frame();
            EXPECT_EQ(server->Count("LoadPVEDaGuanDetail"), before);
            continue;
        }
        // On a miss the callback must not run inside the call; it waits for the reply.
        EXPECT_EQ(answers, 0);
        Frame();
        EXPECT_EQ(Sent<ZevDaGuanDetailReq>("LoadPVEDaGuanDetail").daguanID, c.sentId);
        // The reply names chapter 3 even when 0 was sent, so the answer must be filed under the id
        // in the reply and not the one asked for.
        const auto reply = Chapter(3, 5);
        reply->info->pass = true;
        server->Reply("LoadPVEDaGuanDetail", reply);
        EXPECT_EQ(answers, 1);
        // Compared with the cache's object, not with the reply, so later folds into the chapter
        // are seen by whoever kept the answer.
        EXPECT_EQ(answered, Cache().ZevGetDaGuanDetail(3));
        EXPECT_TRUE(Cache().daGuans[2]->pass); // the index entry took the chapter's state
    }
}

// Covers the three ways a stage can be answered: from a cached chapter inside the call, from a
// chapter loaded first, and with none when the loaded chapter lacks the stage.
TEST_F(CampaignApiTest, SweepInfoComesFromTheCachedStageOrTheLoadedChapter)
{
    const auto held = CacheChapter(1, 10);
    Ref<ZevXiaoGuan> stage;
    ZevGetPVESaoDangInfo(
        *wrapper, 1, 4, [&](const Ref<ZevXiaoGuan>& s) { stage = s; }, nullptr);
    EXPECT_EQ(stage, held->xiaoGuans[3]);

    // A null stage is a valid answer, so a separate flag is needed to tell a callback that handed
    // over null from one that never ran.
    stage = nullptr;
    bool answered = false;
    const auto askFromTheServer = [&](int32_t daGuan, int32_t xiaoGuan)
    {
        answered = false;
        // This callback runs during Reply, after the helper has returned. It may refer to the
        // test's own locals, as it does, but not to the helper's parameters.
        ZevGetPVESaoDangInfo(
            *wrapper, daGuan, xiaoGuan,
            [&](const Ref<ZevXiaoGuan>& s)
            {
                answered = true;
                stage = s;
            },
            nullptr);
        Frame();
    };
    askFromTheServer(2, 10);
    EXPECT_EQ(Sent<ZevDaGuanDetailReq>("LoadPVEDaGuanDetail").daguanID, 2);
    server->Reply("LoadPVEDaGuanDetail", Chapter(2, 0));
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage, Cache().ZevGetXiaoGuan(2, 10));

    // A chapter without the asked stage answers none.
    askFromTheServer(3, 10);
    // Holds stage 1 alone while stage 10 was asked for. `stage` still points at the previous
    // answer, so finding it null proves that the callback wrote null.
    auto shortChapter = MakeRef<ZevDaGuanDetail>();
    shortChapter->info = MakeRef<ZevDaGuanInfo>();
    shortChapter->info->id = 3;
    shortChapter->xiaoGuans.Add(Stage(3, 1, false));
    server->Reply("LoadPVEDaGuanDetail", shortChapter);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(stage);
}

// A reply whose parts overlap, so that only the fold order leaves this state: the stage of a chapter the cache does
// not hold yet is dropped before the new chapter brings its own; the kills and summaries land after the details.
TEST_F(CampaignApiTest, ABattleEndFoldsItsPartsInOrderWonOrLost)
{
    for (const bool won : {true, false})
    {
        SCOPED_TRACE(won ? "won" : "lost");
        // The second pass must not inherit what the first folded, or the lost battle would pass on
        // the state of the won one. The index entries go in again afterwards.
        FacadeState(*wrapper).ZevClear();
        for (int32_t id : {1, 2, 3})
            Cache().daGuans.Add(Index(id));
        StandAt(1, 10);
        CacheChapter(1, 9);
        Cache().pveChapterRewardResps.Add(ChapterReward(1, 0));
        // The battle end is expected to set this flag, so it must be off at the start of both
        // passes for the last check to mean anything.
        ASSERT_FALSE(wrapper->isInited());

        auto reply = MakeRef<ZevPVEBattleResp>();
        reply->currentDaGuan = MakeRef<ZevDaGuanInfo>();
        reply->currentDaGuan->id = 1;
        reply->currentDaGuan->pass = true;
        reply->currentDaGuan->star = 28;
        reply->currentXiaoGuan = Stage(1, 10, true);
        reply->currentXiaoGuan->star = 3;
        // Stage 1 of chapter 2 comes twice in this reply: here with leaveCount 99, and inside
        // `newDaGuan` with the default 0. The value left in the cache tells which part was folded
        // last.
        reply->nextXiaoGuan = Stage(2, 1, false);
        reply->nextXiaoGuan->leaveCount = 99; // chapter 2 is not cached yet: dropped
        reply->newDaGuan = Chapter(2, 0);
        reply->newHardDaGuan = Chapter(HardChapter, 0, 1);
        reply->pvePassRewardResps = List<Ref<ZevPveChapterRewardResp>>::New();
        reply->pvePassRewardResps.Add(ChapterReward(1, 1));
        reply->currentDaGuanIndex = 2;
        reply->currentXiaoGuanIndex = 1;
        auto ext = MakeRef<ZevBattleEndRespExt>();
        ext->playerInfo = CampaignApiPlayer(500);
        // The detail gives posType 1 and the summary below gives 2 for the same name, so reading 2
        // afterwards shows that the summary came later.
        auto detail = MakeRef<ZevWuJiang>();
        detail->name = Text("wujiang_a");
        detail->posType = 1;
        ext->wuJiangDetails.Add(detail);
        auto summary = MakeRef<WuJiangBase>();
        summary->name = Text("wujiang_a");
        summary->posType = 2;
        ext->infos.Add(summary);
        ext->packageItems.Add(Stack("item_saodangling", 4));
        ext->formation = MakeRef<ZevFormation>();
        ext->formation->name = Text("after_battle");
        ext->resp = MakeRef<ZevBattleEndResp>();
        ext->resp->isWin = won;
        // One name is known to the cache once this reply's details are in, the other never is. A
        // kill count for an unknown name must be skipped, not create a detail.
        for (const char* name : {"wujiang_a", "wujiang_unknown"})
        {
            auto killed = MakeRef<ZevBattleEndWuJiang>();
            killed->name = Text(name);
            killed->killNum = 7;
            ext->resp->wuJiangs.Add(killed);
        }
        reply->battleEndResp = ext;

        Ref<ZevBattleEndResp> result;
        auto kills = List<Ref<KillWuJiangItem>>::New();
        auto kill = MakeRef<KillWuJiangItem>();
        kill->wuJiang = Text("wujiang_a");
        kill->killCount = 7;
        kills.Add(kill);
        ZevDoPVEBattleEnd(
            *wrapper, 1, 10, won, 3, kills, 42, [&](const Ref<ZevBattleEndResp>& r) { result = r; }, nullptr);
        Frame();
        const auto& req = Sent<ZevPVEBattleEndReq>("PVEBattleEnd");
        EXPECT_EQ(req.daguanID, 1);
        EXPECT_EQ(req.xiaoguanID, 10);
        EXPECT_EQ(req.isWin, won);
        EXPECT_EQ(req.activePlayerCount, 3);
        EXPECT_EQ(req.killItems.Count(), 1u);
        EXPECT_EQ(req.duration, 42);
        // A battle end is sent with retry on, unlike the sweep and the purchases, which spend
        // something.
        EXPECT_TRUE(server->Open("PVEBattleEnd")->retry);
        server->Reply("PVEBattleEnd", reply);

        // The caller receives the inner `resp`, not the wrapper object around it that carries the
        // player, items and generals.
        EXPECT_EQ(result, ext->resp);
        EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, 500);
        // The chapter info goes to two places: `pass` is read from the index entry here, and the
        // 28 stars from the cached detail on the next line.
        EXPECT_TRUE(Cache().daGuans[0]->pass);
        EXPECT_EQ(Cache().ZevGetDaGuanDetail(1)->info->star, 28);
        EXPECT_EQ(Cache().ZevGetXiaoGuan(1, 10)->star, 3);
        ASSERT_TRUE(Cache().ZevGetXiaoGuan(2, 1));
        // Had the new chapter been folded before the next stage, the stage would have found its
        // chapter and left 99 here.
        EXPECT_EQ(Cache().ZevGetXiaoGuan(2, 1)->leaveCount, 0);
        EXPECT_TRUE(Cache().ZevGetDaGuanDetail(HardChapter));
        EXPECT_EQ(Cache().ZevFindPveChapterReward(1)->status, 1);
        EXPECT_EQ(wrapper->ZevCurrentDaGuanIndex(), 2);
        EXPECT_EQ(wrapper->ZevCurrentXiaoGuanIndex(), 1);
        const auto& wuJ = *FacadeState(*wrapper).wuJCache;
        EXPECT_EQ(wuJ.ZevFindWuJiangInfo(Text("wujiang_a"))->posType, 2);
        // The detail arrives in the same reply as the kills, so 7 can land on it only if the kills
        // are folded after the details.
        EXPECT_EQ(wuJ.ZevFindWuJiangDetail(Text("wujiang_a"))->killNum, 7);
        EXPECT_FALSE(wuJ.ZevFindWuJiangDetail(Text("wujiang_unknown")));
        EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("item_saodangling")), 4);
        EXPECT_EQ(wuJ.formation->name, "after_battle");
        EXPECT_TRUE(wrapper->isInited());
    }
}

TEST_F(CampaignApiTest, AnErrorReplyFoldsNothing)
{
    // Stage 3 is a value the test can recognise afterwards, so a cursor moved by the failed call
    // would be noticed.
    StandAt(1, 3);
    bool failed = false;
    Ref<ZevBattleEndResp> result;
    ZevDoPVEBattleEnd(
        *wrapper, 1, 3, true, 1, List<Ref<KillWuJiangItem>>(), 10, [&](const Ref<ZevBattleEndResp>& r) { result = r; },
        [&] { failed = true; });
    Frame();
    server->Fail("PVEBattleEnd", "930");
    EXPECT_TRUE(failed);
    EXPECT_FALSE(result);
    EXPECT_EQ(wrapper->ZevCurrentXiaoGuanIndex(), 3);
    EXPECT_FALSE(wrapper->isInited());
}

TEST_F(CampaignApiTest, OnlyAWonSweepIsFoldedAndEitherCallsBack)
{
    // The reply is the same in both passes but for `isWin`. A won sweep takes over the player, the
    // swept stage and the items; a lost one takes nothing, yet the caller still gets the result.
    for (const bool won : {true, false})
    {
        SCOPED_TRACE(won ? "won" : "lost");
        FacadeState(*wrapper).ZevClear();
        Cache().daGuans.Add(Index(1));
        // Pins the starting silver, so that 0 after the lost sweep means untouched and 77 after
        // the won one means folded.
        FacadeState(*wrapper).playerInfo->silver = 0;
        StandAt(1, 5);
        CacheChapter(1, 4);
        auto reply = MakeRef<ZevPVEBattleResp>();
        reply->currentXiaoGuan = Stage(1, 2, true);
        reply->currentXiaoGuan->leaveCount = 1;
        // Nine differs from the 1 and 5 the player stands at, as 30 stars below differ from the
        // chapter's 0. These parts must be ignored even when the sweep is won.
        reply->currentDaGuanIndex = 9;
        reply->currentXiaoGuanIndex = 9;
        reply->currentDaGuan = MakeRef<ZevDaGuanInfo>();
        reply->currentDaGuan->id = 1;
        reply->currentDaGuan->star = 30;
        reply->battleEndResp = MakeRef<ZevBattleEndRespExt>();
        reply->battleEndResp->playerInfo = CampaignApiPlayer(77);
        reply->battleEndResp->packageItems.Add(Stack("item_drop", 2));
        reply->battleEndResp->resp = MakeRef<ZevBattleEndResp>();
        reply->battleEndResp->resp->isWin = won;

        Ref<ZevBattleEndResp> result;
        ZevPVESaoDang(
            *wrapper, 1, 2, 5, [&](const Ref<ZevBattleEndResp>& r) { result = r; }, nullptr);
        Frame();
        EXPECT_EQ(Sent<ZevPVESaoDangReq>("PVESaoDang").count, 5);
        EXPECT_FALSE(server->Open("PVESaoDang")->retry); // spends tokens: never replayed
        server->Reply("PVESaoDang", reply);

        EXPECT_EQ(result, reply->battleEndResp->resp);
        EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, won ? 77 : 0);
        EXPECT_EQ(Cache().ZevGetXiaoGuan(1, 2)->leaveCount, won ? 1 : 0);
        EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("item_drop")), won ? 2 : 0);
        // Never the chapter state, the current stage or the main state.
        EXPECT_EQ(Cache().ZevGetDaGuanDetail(1)->info->star, 0);
        EXPECT_EQ(wrapper->ZevCurrentDaGuanIndex(), 1);
        EXPECT_EQ(wrapper->ZevCurrentXiaoGuanIndex(), 5);
        EXPECT_FALSE(wrapper->isInited());
    }
}

// The callback's bool is the reply's `success`, but folding does not depend on it: the refused
// purchase still updates the stage's buyCount to 2 and the silver to 12.
TEST_F(CampaignApiTest, PurchasesFoldTheirRecordsWhateverTheyAnswer)
{
    CacheChapter(1, 3);
    std::vector<bool> results;
    ZevBuyPVECount(
        *wrapper, 1, 3, [&](bool ok) { results.push_back(ok); }, nullptr);
    Frame();
    EXPECT_FALSE(server->Open("BuyPVECount")->retry);
    auto bought = MakeRef<ZevBuyPVECountResp>();
    bought->success = false;
    bought->xiaoGuan = Stage(1, 3, true);
    bought->xiaoGuan->buyCount = 2;
    bought->playerInfo = CampaignApiPlayer(12);
    server->Reply("BuyPVECount", bought);
    EXPECT_EQ(Cache().ZevGetXiaoGuan(1, 3)->buyCount, 2);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, 12);

    ZevBuySaodangling(
        *wrapper, 10, [&](bool ok) { results.push_back(ok); }, nullptr);
    Frame();
    EXPECT_EQ(Sent<ZevBuySaodanglingReq>("BuySaodangling").count, 10);
    EXPECT_FALSE(server->Open("BuySaodangling")->retry);
    auto tokens = MakeRef<ZevBuySaodanglingResp>();
    tokens->success = true;
    tokens->item = Stack("item_saodangling", 10);
    server->Reply("BuySaodangling", tokens);
    EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("item_saodangling")), 10);
    // Both callbacks append to one list, so this checks the values, their order and that each ran
    // exactly once.
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(CampaignApiTest, ChestAndPassRewardsFoldTheirParts)
{
    CacheChapter(1, 10);
    std::vector<bool> results;
    ZevGetDaguanReward(
        *wrapper, 1, 15, [&](bool ok) { results.push_back(ok); }, nullptr);
    Frame();
    EXPECT_EQ(Sent<ZevGetDaguanRewardReq>("GetDaguanReward").star, 15);
    auto chest = MakeRef<ZevGetDaguanRewardResp>();
    chest->success = true;
    chest->daguan = MakeRef<ZevDaGuanInfo>();
    chest->daguan->id = 1;
    chest->daguan->boxStatus = 2;
    chest->packageItems.Add(Stack("item_chest", 1));
    server->Reply("GetDaguanReward", chest);
    // The box status is expected in the index entry and in the cached detail, since screens may
    // read either one.
    EXPECT_EQ(Cache().daGuans[0]->boxStatus, 2);
    EXPECT_EQ(Cache().ZevGetDaGuanDetail(1)->info->boxStatus, 2);
    EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("item_chest")), 1);

    // Two ids: the hell difficulty keeps its own.
    wrapper->SetZevNextHellPassRewardLevelId(301);
    ZevGetPassReward(
        *wrapper, 5, [&](bool ok) { results.push_back(ok); }, nullptr);
    Frame();
    EXPECT_EQ(Sent<ZevGetPassRewardReq>("GetPassReward").levelId, 5);
    auto pass = MakeRef<ZevGetPassRewardResp>();
    // The ids are read by position: 10 becomes the normal id and 110 the hard one. With no third
    // entry the hell id must stay at the 301 set above.
    pass->nextPassRewardLevelId.Add(10);
    pass->nextPassRewardLevelId.Add(110);
    server->Reply("GetPassReward", pass);
    EXPECT_EQ(wrapper->ZevNextPassRewardLevelId(), 10);
    EXPECT_EQ(wrapper->ZevNextHardPassRewardLevelId(), 110);
    EXPECT_EQ(wrapper->ZevNextHellPassRewardLevelId(), 301);
    // The second value is false because the pass reply never sets `success`; its ids were folded
    // all the same.
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

// Chapter 4 has an entry in both the campaign cache and the gates info, so marking the wrong one
// shows. The player, items and generals are folded even when the reward is refused; the status
// alone waits for `success`.
TEST_F(CampaignApiTest, AChapterPassRewardMarksItsEntryOnlyWhenGranted)
{
    const auto campaignEntry = ChapterReward(4, 1);
    Cache().pveChapterRewardResps.Add(campaignEntry);
    FacadeFields(*wrapper).info = MakeRef<ZevGuoGuanInitInfo>();
    const auto gatesEntry = ChapterReward(4, 1);
    FacadeFields(*wrapper).info->guoGuanReward.Add(gatesEntry);

    struct Case
    {
        int32_t mode;
        bool success;
        int32_t campaignStatus;
        int32_t gatesStatus;
    };
    // The statuses are not reset between rows, so the order counts. The refusal comes first, while
    // both are still 1, and mode 2 comes last, because it moves the gates entry to 2 and every
    // other row expects 1 there. Mode 3 shows that modes other than 2 leave that entry alone.
    const Case cases[] = {{1, false, 1, 1}, {1, true, 2, 1}, {3, true, 2, 1}, {2, true, 2, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mode) + (c.success ? " granted" : " refused"));
        Ref<ZevGetPassChapterRewardResp> seen;
        ZevGetPvePassReward(
            *wrapper, 4, c.mode, [&](const Ref<ZevGetPassChapterRewardResp>& r) { seen = r; }, nullptr);
        Frame();
        EXPECT_EQ(Sent<ZevPveChapterRewardReq>("GetPassChapterReward").chapterRewardMode, c.mode);
        auto reply = MakeRef<ZevGetPassChapterRewardResp>();
        reply->success = c.success;
        reply->playerInfo = CampaignApiPlayer(c.mode * 100);
        reply->packageItems.Add(Stack("item_pass", c.mode));
        auto general = MakeRef<WuJiangBase>();
        general->name = Text("wujiang_pass");
        reply->infos.Add(general);
        server->Reply("GetPassChapterReward", reply);
        EXPECT_EQ(seen, reply);
        EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, c.mode * 100);
        // A new count replaces the old one: after the row with 3, the last row expects 2, not 5.
        EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("item_pass")), c.mode);
        EXPECT_TRUE(FacadeState(*wrapper).wuJCache->ZevFindWuJiangInfo(Text("wujiang_pass")));
        EXPECT_EQ(campaignEntry->status, c.campaignStatus);
        EXPECT_EQ(gatesEntry->status, c.gatesStatus);
    }
}

TEST_F(CampaignApiTest, ChapterRewardEntriesNeedThreeIdsAndSkipTheMissing)
{
    const auto five = ChapterReward(5, 1);
    const auto seven = ChapterReward(7, 2);
    Cache().pveChapterRewardResps.Add(five);
    Cache().pveChapterRewardResps.Add(seven);
    const auto ids = [](std::vector<int32_t> v)
    {
        auto list = List<int32_t>::New();
        for (int32_t i : v)
            list.Add(i);
        return list;
    };
    const auto found = ZevGetPveChapterRewardResps(*wrapper, ids({5, 6, 7}));
    // Must stop the test on a mismatch, since the lines below index into the list.
    ASSERT_EQ(found.Count(), 2u);
    EXPECT_EQ(found[0], five);
    EXPECT_EQ(found[1], seven);
    // Chapter 5 does have an entry, yet two ids are too few, and the answer is a null list and not
    // an empty one.
    EXPECT_TRUE(ZevGetPveChapterRewardResps(*wrapper, ids({5, 6})).IsNull());
    EXPECT_TRUE(ZevGetPveChapterRewardResps(*wrapper, List<int32_t>()).IsNull());
}

// The level id is (chapter - 1) * 10 + stage - 1, so chapter 3, stage 10 is 29. The guide gives
// the same number unless the current chapter is normal, cached and fully passed; then it gives
// chapter * 10, here 30, which is the first stage of chapter 4.
TEST_F(CampaignApiTest, TheGuideCountsAClearedNormalChapterAsTheNextOne)
{
    struct Case
    {
        const char* name;
        int32_t chapter;
        int32_t stage;
        int32_t difficulty;
        int32_t passed; // -1: the chapter is cached without stages; -2: not cached
        int32_t levelId;
        int32_t guide;
    };
    // A cached chapter with no stages counts as cleared, since no stage is left unpassed: chapter
    // 2 gives 20 instead of 10. A chapter that is not cached is not treated so and keeps its 29.
    const Case cases[] = {
        {"first stage", 1, 1, 0, 0, 0, 0},
        {"chapter 2, stage 10 open", 2, 10, 0, 9, 19, 19},
        {"normal chapter 3 cleared", 3, 10, 0, 10, 29, 30},
        {"hard chapter cleared", HardChapter, 10, 1, 10, 1009, 1009},
        {"chapter without stages", 2, 1, 0, -1, 10, 20},
        {"chapter not cached", 3, 10, 0, -2, 29, 29},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The third row leaves chapter 3 cached as cleared; without this the last row would give
        // 30.
        Cache().daGuanDetails->clear();
        StandAt(c.chapter, c.stage);
        if (c.passed == -1)
        {
            // Only the stages are emptied. The info stays, because it carries the id and the
            // difficulty.
            auto empty = Chapter(c.chapter, 0, c.difficulty);
            empty->xiaoGuans->clear();
            Cache().ZevUpdateDaGuanDetail(empty);
        }
        else if (c.passed >= 0)
            CacheChapter(c.chapter, c.passed, c.difficulty);
        EXPECT_EQ(wrapper->CurrentLevelId(), c.levelId);
        EXPECT_EQ(CurrentLevelIdForGuide(*wrapper), c.guide);
    }
}

TEST_F(CampaignApiTest, AScriptBattleWaitsOutAReplayThenStartsFromItsBytesAndTheLevel)
{
    std::vector<std::pair<std::vector<uint8_t>, std::string>> started;
    // The hook is not a member of the facade and refers to this test's local, so nothing may call
    // it after the test has returned.
    LevelStartHooks::LuaStartLevel = [&](const std::vector<uint8_t>& bytes, const Text& level)
    { started.emplace_back(bytes, level.str()); };
    // Switched on so that the check after the call can see the start of a script battle switch it
    // off, even while the request is still held back.
    FacadeState(*wrapper).isInited = true;
    server->replaying = true;
    wrapper->ZevSatrtLevelForLua(Text("ScriptBattle"), {1, 2, 3});
    EXPECT_FALSE(wrapper->isInited());
    // Several frames, to show that the wait holds for as long as the replay lasts and not just for
    // one frame.
    Frames(3);
    EXPECT_EQ(server->Count("ScriptBattle"), 0);
    server->replaying = false;
    Frames(2);
    ASSERT_EQ(server->Count("ScriptBattle"), 1);
    const auto sent = server->Open("ScriptBattle");
    EXPECT_TRUE(sent->lua);
    // A script request carries its raw bytes as the message, so the cast names a byte vector here
    // and not a protocol type.
    EXPECT_EQ(*static_cast<const std::vector<uint8_t>*>(sent->message.get()), (std::vector<uint8_t>{1, 2, 3}));
    auto level = MakeRef<LuaResp>();
    level->base64Val = Text("bGV2ZWw=");
    server->Reply("ScriptBattle", level);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].first, (std::vector<uint8_t>{1, 2, 3}));
    // The level text is handed to the hook as it came, without being decoded on the way.
    EXPECT_EQ(started[0].second, "bGV2ZWw=");

    // Sent at once when nothing replays; an error starts no battle.
    wrapper->ZevSatrtLevelForLua(Text("ScriptBattle"), {9});
    // No frame is run between the call and this check. The 2 includes the first battle's request.
    EXPECT_EQ(server->Count("ScriptBattle"), 2);
    server->Fail("ScriptBattle", "930");
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(CampaignApiTest, AScriptBattleOfAnEndedSessionStartsNothingInTheNext)
{
    int started = 0;
    LevelStartHooks::LuaStartLevel = [&](const std::vector<uint8_t>&, const Text&) { ++started; };
    auto level = MakeRef<LuaResp>();
    level->base64Val = Text("bGV2ZWw=");

    // Answered after the logout reset.
    wrapper->ZevSatrtLevelForLua(Text("ScriptBattle"), {1});
    ASSERT_EQ(server->Count("ScriptBattle"), 1);
    // These two calls play the logout. This request has already gone out, so its reply still comes
    // in and must be ignored when it does.
    wrapper->DropWaitingRequests();
    wrapper->ZevClear();
    server->Reply("ScriptBattle", level);
    EXPECT_EQ(started, 0);

    // Still waiting out a replay at the logout: never sent.
    server->replaying = true;
    wrapper->ZevSatrtLevelForLua(Text("ScriptBattle"), {2});
    Frame();
    wrapper->DropWaitingRequests();
    wrapper->ZevClear();
    server->replaying = false;
    Frames(3);
    // The 1 is the first request, sent before the logout. The second was still waiting, so neither
    // the end of the replay nor the extra frames may send it.
    EXPECT_EQ(server->Count("ScriptBattle"), 1);

    // The new session's script battle starts.
    wrapper->ZevSatrtLevelForLua(Text("ScriptBattle"), {3});
    server->Reply("ScriptBattle", level);
    // Exactly 1: the hook ran for the new session's battle and for neither of the earlier two.
    EXPECT_EQ(started, 1);
}

TEST_F(CampaignApiTest, TheDropGuideHandsOverTheReplyUnchanged)
{
    Ref<ZevDropGuideResp> seen;
    ZevDropGuide(
        *wrapper, Text("item_iron"), [&](const Ref<ZevDropGuideResp>& r) { seen = r; }, nullptr);
    Frame();
    EXPECT_EQ(Sent<ZevDropGuideReq>("DropGuide").itemName, "item_iron");
    auto reply = MakeRef<ZevDropGuideResp>();
    reply->count = 3;
    server->Reply("DropGuide", reply);
    // The same object, so nothing was copied or rebuilt between the reply and the caller.
    EXPECT_EQ(seen, reply);
}
} // namespace zev::testing
