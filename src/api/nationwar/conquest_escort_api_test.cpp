/*
 * Plays a fake server against the conquest and escort calls. A test seeds the facade's caches,
 * issues a call, runs Frame() and looks up the request by its URL name, then replies to it or
 * drops it and checks both the callback and the cached state. Slot() builds the escort slots used
 * as seeds and as replies. The order matters: a request is looked up or answered only after the
 * Frame() that follows its call, while an answer expected from the cache is checked with no
 * Frame() in between.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/nationwar/conquest_escort_api.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"

namespace zev::testing
{
namespace
{
// Builds an escort slot with its own formation, so two slots with the same pos stay separate
// objects. That lets a test tell a merge into the cached slot from a replacement of it.
Ref<ZevHuBaoItem> Slot(int32_t pos, int32_t status, std::initializer_list<const char*> generals,
                       std::initializer_list<const char*> skills = {})
{
    auto slot = MakeRef<ZevHuBaoItem>();
    slot->pos = pos;
    slot->status = status;
    slot->formation = MakeRef<ZevFormation>();
    for (const char* g : generals)
        slot->formation->wuJiangs.Add(Text(g));
    for (const char* s : skills)
        slot->formation->wiseSkillIds.Add(Text(s));
    return slot;
}

class ConquestEscortApiTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        // The configuration request must carry this id in accStr, so the test can tell that the id
        // was read from the player record.
        FacadeState(*wrapper).playerInfo->playerId = Text("p5");
    }
};
} // namespace

TEST_F(ConquestEscortApiTest, TheConfigurationIsFetchedOnceAndThenAnsweredInsideTheCall)
{
    std::vector<Ref<ZevConquerConfigInfo>> answers;
    // Each answer is appended, so the vector's size shows how many callbacks have run and its
    // entries show which object each one got.
    auto ask = [&] { ZevGetConquerConfigInfo(*wrapper, [&](const Ref<ZevConquerConfigInfo>& c) { answers.push_back(c); }); };
    ask();
    Frame();
    auto sent = server->Open("reqZlzyConfig");
    ASSERT_TRUE(sent);
    EXPECT_EQ(static_cast<const ServerAccept*>(sent->message.get())->accStr, Text("p5"));
    server->Drop("reqZlzyConfig"); // an ending without any reply caches nothing
    EXPECT_TRUE(answers.empty());
    // The dropped request left nothing cached, so this call has to send a second one.
    ask();
    Frame();
    auto config = MakeRef<ZevConquerConfigInfo>();
    server->Reply("reqZlzyConfig", config);
    // No Frame() follows before the check: the second answer must arrive inside this call, from
    // the cache.
    ask();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], config);
    EXPECT_EQ(answers[1], config);
    Frame();
    // One request was dropped and one answered. The third call added none, so the count stays at
    // 2.
    EXPECT_EQ(server->Count("reqZlzyConfig"), 2);
    wrapper->ZevClear(); // logout keeps it for the same player
    ask();
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(ConquestEscortApiTest, TheBattleEndFoldsInOrderSkipsUnknownKillsAndAnswersTheResultOnly)
{
    auto detail = MakeRef<ZevWuJiang>();
    detail->name = Text("zhangfei");
    auto lines = List<Ref<ZevWuJiang>>::New();
    lines.Add(detail);
    FacadeState(*wrapper).wuJCache->ZevUpdateWuJiangDetails(lines);
    // Set beforehand so that the last check can show the reply leaves a raised flag as it was.
    FacadeState(*wrapper).isInited = true;
    const int32_t levelBefore = FacadeState(*wrapper).playerInfo->Level;

    auto kills = List<Ref<KillWuJiangItem>>::New();
    Ref<ZevBattleEndResp> answered;
    ZevDoConquerBattleEnd(*wrapper, true, 1, 2, 3, 4, kills, 95, [&](const Ref<ZevBattleEndResp>& r) { answered = r; });
    Frame();
    auto sent = server->Open("reqZlzyBattleEnd");
    ASSERT_TRUE(sent);
    const auto& req = *static_cast<const ZevReqConquerBattleEnd*>(sent->message.get());
    // The value passed as alivePlayerCnt travels as actionPlayerCount. The arguments 1, 2, 3, 4
    // and 95 all differ, so a mix-up in a checked field would show.
    EXPECT_EQ(req.actionPlayerCount, 4);
    EXPECT_EQ(req.duration, 95);
    EXPECT_EQ(req.barrierSid, 3);

    auto reply = MakeRef<ZevRespConquerBattleEnd>();
    reply->battleEndResp = MakeRef<ZevBattleEndRespExt>();
    auto& end = *reply->battleEndResp;
    end.resp = MakeRef<ZevBattleEndResp>();
    // Only zhangfei has a cached detail. The line for nobody must be skipped without creating a
    // new detail and without stopping the folding of the formation.
    for (const char* name : {"zhangfei", "nobody"})
    {
        auto line = MakeRef<ZevBattleEndWuJiang>();
        line->name = Text(name);
        line->killNum = 17;
        end.resp->wuJiangs.Add(line);
    }
    end.formation = MakeRef<ZevFormation>();
    end.formation->wuJiangs.Add(Text("zhangfei"));
    end.playerInfo = MakeRef<ZevPlayerInfo>();
    // The reply's level differs from the cached one by 9, so folding the player record by mistake
    // would be caught below.
    end.playerInfo->Level = levelBefore + 9;
    server->Reply("reqZlzyBattleEnd", reply);
    // The callback gets the inner result object itself, not the outer reply that also holds the
    // formation and player.
    EXPECT_EQ(answered, end.resp);
    EXPECT_EQ(FacadeState(*wrapper).wuJCache->ZevFindWuJiangDetail(Text("zhangfei"))->killNum, 17);
    EXPECT_FALSE(FacadeState(*wrapper).wuJCache->ZevFindWuJiangDetail(Text("nobody")));
    ASSERT_EQ(FacadeState(*wrapper).wuJCache->formation->wuJiangs.Count(), 1u);
    EXPECT_EQ(FacadeState(*wrapper).playerInfo->Level, levelBefore); // the player record is not this reply's
    EXPECT_TRUE(FacadeState(*wrapper).isInited);
}

TEST_F(ConquestEscortApiTest, EscortRepliesMergeSlotsByPosAndTheRobberyMarksTheMainDataCurrent)
{
    FacadeState(*wrapper).huBaoCache->ZevUpdateHuBaoItem(Slot(1, 0, {"liubei"}));
    // Kept to prove later that the merge writes into this same object, so code that holds a slot
    // sees the new status.
    const Ref<ZevHuBaoItem> held = FacadeState(*wrapper).huBaoCache->resp->items[0];

    // A refused start changes nothing and calls nothing back.
    int started = 0;
    // Adds 1 for true and 100 for false. A total of 0 therefore means no callback at all, and 1
    // means exactly one call with true.
    auto start = [&] { ZevStartHuSong(*wrapper, MakeRef<ZevStartHuSongReq>(), [&](bool ok) { started += ok ? 1 : 100; }, nullptr); };
    start();
    Frame();
    // The success field is left unset here. The slot inside carries status 1, so merging it in
    // spite of the refusal would change the held slot.
    auto refused = MakeRef<ZevEndHuSongResp>();
    refused->item = Slot(1, 1, {"liubei"});
    server->Reply("StartHuSong", refused);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(held->status, 0);

    start();
    Frame();
    auto accepted = MakeRef<ZevEndHuSongResp>();
    accepted->success = true;
    accepted->item = Slot(1, 1, {"liubei"});
    server->Reply("StartHuSong", accepted);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(FacadeState(*wrapper).huBaoCache->resp->items[0], held);
    EXPECT_EQ(held->status, 1);

    ZevGetHuBaoReward(*wrapper, 2, nullptr, nullptr);
    Frame();
    EXPECT_EQ(server->Request<ZevHuBaoRewardReq>("GetHuBaoReward")->pos, 2);
    auto reward = MakeRef<ZevHuBaoRewardResp>();
    // No cached slot has pos 2 yet, so this one is added beside pos 1 and the count becomes 2.
    reward->item = Slot(2, 0, {});
    reward->packageItem = MakeRef<ZevPackageItemInfo>();
    reward->packageItem->itemId = Text("silver_box");
    reward->packageItem->count = 1;
    server->Reply("GetHuBaoReward", reward);
    EXPECT_EQ(FacadeState(*wrapper).huBaoCache->resp->items.Count(), 2u);
    EXPECT_EQ(FacadeState(*wrapper).wuJCache->ZevFindPackageItem(Text("silver_box"))->count, 1);

    for (const char* url : {"HuBaoBattleEnd", "GetRobRecords"})
    {
        SCOPED_TRACE(url);
        // Lowered again on each pass, otherwise the second request would pass on the flag raised
        // by the first.
        FacadeState(*wrapper).isInited = false;
        if (std::string(url) == "HuBaoBattleEnd")
        {
            ZevHuBaoBattleEnd(*wrapper, Text("p9"), true, nullptr, nullptr);
            Frame();
            auto reply = MakeRef<ZevHuBaoBattleEndResp>();
            reply->resp = MakeRef<ZevHuBaoResp>();
            reply->resp->robPower = 6;
            server->Reply(url, reply);
            EXPECT_EQ(FacadeState(*wrapper).huBaoCache->resp->robPower, 6);
        }
        else
        {
            ZevGetRobRecords(*wrapper, 20, nullptr, nullptr);
            Frame();
            server->Reply(url, MakeRef<ZevRobRecordResp>());
        }
        EXPECT_TRUE(FacadeState(*wrapper).isInited);
    }
}

TEST_F(ConquestEscortApiTest, TheEscortReadsSkipIdleSlotsAndKeepDuplicateSkills)
{
    // Slot 1 is idle (status 0) and slot 2 is under way (status 2). They share the skill s1, which
    // exposes any removal of duplicates.
    FacadeState(*wrapper).huBaoCache->ZevUpdateHuBaoItem(Slot(1, 0, {"caocao"}, {"s1"}));
    FacadeState(*wrapper).huBaoCache->ZevUpdateHuBaoItem(Slot(2, 2, {"liubei"}, {"s1", "s2"}));
    struct Case
    {
        const char* general;
        bool onEscort;
    };
    // caocao is in a slot, but an idle one; liubei is in a slot under way; sunquan is in none.
    for (const Case& c : {Case{"caocao", false}, Case{"liubei", true}, Case{"sunquan", false}})
    {
        SCOPED_TRACE(c.general);
        EXPECT_EQ(ZevHuBaoWuJiangExist(*wrapper, Text(c.general)), c.onEscort);
    }
    const List<Text> skills = ZevGetHubaoItemsWiseskillIds(*wrapper);
    // The idle slot counts here, unlike in the general check: s1 comes from slot 1, then s1 and s2
    // from slot 2.
    EXPECT_EQ(std::vector<Text>(skills.begin(), skills.end()), (std::vector<Text>{Text("s1"), Text("s1"), Text("s2")}));
    EXPECT_EQ(ZevHuBaoFormation(*wrapper), FacadeState(*wrapper).huBaoCache->resp->formation);
    EXPECT_EQ(ZevGetHuBaoResp(*wrapper), FacadeState(*wrapper).huBaoCache->resp);
}
} // namespace zev::testing
