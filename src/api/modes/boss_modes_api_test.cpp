/*
 * Drives the boss-mode facade calls against a scripted server and checks what each reply leaves in
 * the caches. A test sends through the facade, runs a frame, looks the request up by its url on
 * the server, then replies and reads the state back. The fixture seeds one general and a player
 * id, and the battle-end table resets silver, level and the inited flag between its rows because
 * they share one wrapper. The qunxiong and hengsao screens take no reply: they answer inside the
 * call, so that test plants records in the caches and expects nothing sent.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/modes/boss_modes_api.h"
#include "gamedata/state/challenge_caches.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/tower.h"

namespace zev::testing
{
namespace
{
Ref<ZevPlayerInfo> PlayerWithSilver(int32_t silver)
{
    auto player = MakeRef<ZevPlayerInfo>();
    player->silver = silver;
    return player;
}

// The name is the key: a reply carrying a summary under the seeded name must update that general
// rather than add a second one, or GeneralLevel would not change.
Ref<WuJiangBase> Summary(const char* name, int32_t level)
{
    auto general = MakeRef<WuJiangBase>();
    general->name = Text(name);
    general->level = level;
    return general;
}

class BossModesApiTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        // Seeds the one general that GeneralLevel and the reset in the battle-end loop look up;
        // both dereference the result without a null check.
        auto generals = List<Ref<WuJiangBase>>::New();
        generals.Add(Summary("zhaoyun", 1));
        FacadeState(*wrapper).wuJCache->ZevUpdateWuJiangs(generals);
        // The load test expects this id in the XianRenReq, which shows that the facade fills it in
        // from the player record.
        FacadeState(*wrapper).playerInfo->playerId = Text("p7");
    }
    [[nodiscard]] int32_t Silver() const { return wrapper->ZevPlayerInfo()->silver; }
    [[nodiscard]] int32_t GeneralLevel() const
    {
        return FacadeState(*wrapper).wuJCache->ZevFindWuJiangInfo(Text("zhaoyun"))->level;
    }
};
} // namespace

// Each boss battle end folds its own part of the reply, and only the demon king's marks the main data current.
TEST_F(BossModesApiTest, BossBattleEndsFoldTheirModeRecordAndOnlyTheDemonKingsMarksTheMainDataCurrent)
{
    struct Case
    {
        const char* url;
        std::function<void()> send;
        std::function<void()> reply;
        std::function<int32_t()> modeRank;
        // What the reply is expected to fold besides the mode record: silver, the general's level,
        // and the inited flag.
        bool player, generals, mainCurrent;
    };
    // Row order matters: the ranks in the replies are 31, 32 and 33, and the loop derives the
    // expected rank from the row's position.
    const Case cases[] = {
        {"XianRenBattleEnd", [&] { ZevXianRenBattleEnd(*wrapper, true, 5000, nullptr, nullptr); },
         [&]
         {
             auto reply = MakeRef<XianRenBattleEndResp>();
             reply->xianRenResp = MakeRef<XianRenResp>();
             reply->xianRenResp->myRank = 31;
             reply->playerInfo = PlayerWithSilver(400);
             server->Reply("XianRenBattleEnd", reply);
         },
         [&] { return ZevGetXianRenResp(*wrapper)->myRank; }, true, false, false},
        {"MoWangBattleEnd", [&] { ZevMoWangBattleEnd(*wrapper, 7000, nullptr, nullptr); },
         [&]
         {
             auto reply = MakeRef<ZevMoWangBattleEndResp>();
             reply->moWangResp = MakeRef<ZevMoWangResp>();
             reply->moWangResp->myRank = 32;
             server->Reply("MoWangBattleEnd", reply);
         },
         [&] { return ZevGetMoWangResp(*wrapper)->myRank; }, false, false, true},
        {"LimitBossBattleEnd", [&] { ZevLimitBossBattleEnd(*wrapper, 900, nullptr, nullptr); },
         [&]
         {
             auto reply = MakeRef<ZevLimitBossBattleEndResp>();
             reply->limitBossResp = MakeRef<ZevLimitBossResp>();
             reply->limitBossResp->myRank = 33;
             reply->playerInfo = PlayerWithSilver(400);
             reply->infos.Add(Summary("zhaoyun", 20));
             server->Reply("LimitBossBattleEnd", reply);
         },
         [&] { return ZevGetLimitBossResp(*wrapper)->myRank; }, true, true, false},
    };
    // Taken before the first send, so that the check after the loop can tell copying into the
    // record from replacing it.
    const Ref<ZevLimitBossResp> heldBoss = FacadeFields(*wrapper).limitBossResp;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        // Puts back the values a fold would change. Without this, silver 400 from the first row
        // would still be there in the demon king row, which expects 0.
        FacadeState(*wrapper).isInited = false;
        FacadeState(*wrapper).playerInfo->silver = 0;
        FacadeState(*wrapper).wuJCache->ZevFindWuJiangInfo(Text("zhaoyun"))->level = 1;
        c.send();
        Frame();
        ASSERT_TRUE(server->Open(c.url));
        EXPECT_TRUE(server->Open(c.url)->retry); // battle ends are replayed
        c.reply();
        // The row's offset in the array gives the rank: the limit boss is row 2, so 31 + 2 = 33.
        EXPECT_EQ(c.modeRank(), 31 + static_cast<int32_t>(&c - cases));
        EXPECT_EQ(Silver(), c.player ? 400 : 0);
        EXPECT_EQ(GeneralLevel(), c.generals ? 20 : 1);
        EXPECT_EQ(wrapper->isInited(), c.mainCurrent);
    }
    EXPECT_EQ(FacadeFields(*wrapper).limitBossResp, heldBoss); // copied into, never replaced
}

TEST_F(BossModesApiTest, LoadsAndBuffsAreNotReplayedAndCarryTheirArguments)
{
    ZevLoadXianRenResp(*wrapper, nullptr, nullptr);
    Frame();
    // The lookup comes after a frame has run, as in the other tests that send.
    auto load = server->Open("LoadXianRenResp");
    ASSERT_TRUE(load);
    EXPECT_FALSE(load->retry);
    // The cast is unchecked, so the type named here must be the request type this url really
    // sends.
    EXPECT_EQ(static_cast<const XianRenReq*>(load->message.get())->playerId, Text("p7"));
    server->Reply("LoadXianRenResp", MakeRef<XianRenResp>());

    bool bought = false;
    ZevMoWangBuff(
        *wrapper, 2, [&](bool ok) { bought = ok; }, nullptr);
    Frame();
    auto buff = server->Open("MoWangBuff");
    ASSERT_TRUE(buff);
    EXPECT_FALSE(buff->retry);
    EXPECT_EQ(static_cast<const ZevMoWangBuffReq*>(buff->message.get())->buffType, 2);
    auto reply = MakeRef<ZevMoWangBuffResp>();
    // The reply sets success, player and mode record together, so one answer checks the callback's
    // bool, the silver fold and the attack buff in the cache.
    reply->success = true;
    reply->playerInfo = PlayerWithSilver(120);
    reply->moWangResp = MakeRef<ZevMoWangResp>();
    reply->moWangResp->buffValueAttack = 0.25;
    server->Reply("MoWangBuff", reply);
    EXPECT_TRUE(bought);
    EXPECT_EQ(Silver(), 120);
    EXPECT_DOUBLE_EQ(ZevGetMoWangResp(*wrapper)->buffValueAttack, 0.25);

    // The sweep ends in the same reply type as the xianren battle end, yet it goes out without
    // replay.
    ZevXianRenSaoDang(*wrapper, 4, nullptr, nullptr);
    Frame();
    ASSERT_TRUE(server->Open("XianRenSaoDang"));
    EXPECT_FALSE(server->Open("XianRenSaoDang")->retry);
}

TEST_F(BossModesApiTest, ALoadCopiesOntoTheCachedRecordThatWindowsHold)
{
    // Stands for a window that keeps the record across a load. The later comparison is by
    // identity: the answer must be this object, now with leaveCount 3.
    const Ref<XianRenResp> held = ZevGetXianRenResp(*wrapper);
    Ref<XianRenResp> answered;
    ZevLoadXianRenResp(
        *wrapper, [&](const Ref<XianRenResp>& r) { answered = r; }, nullptr);
    Frame();
    auto reply = MakeRef<XianRenResp>();
    reply->leaveCount = 3;
    reply->unlockLevels.Add(30);
    server->Reply("LoadXianRenResp", reply);
    EXPECT_EQ(answered, held);
    EXPECT_EQ(held->leaveCount, 3);
    EXPECT_EQ(ZevXianRenFormation(*wrapper), held->formation);

    Ref<ZevLimitBossResp> boss;
    ZevLoadLimitBossResp(
        *wrapper, [&](const Ref<ZevLimitBossResp>& r) { boss = r; }, nullptr);
    Frame();
    auto bossReply = MakeRef<ZevLimitBossResp>();
    bossReply->bossName = Text("lubu");
    server->Reply("LoadLimitBossResp", bossReply);
    EXPECT_EQ(boss, FacadeFields(*wrapper).limitBossResp);
    EXPECT_EQ(boss->bossName, Text("lubu"));
}

TEST_F(BossModesApiTest, CachedScreensAnswerInsideTheCallAndHengSaoIdsOtherThanOneNameQixingguan)
{
    // Works on the cache's own records, so the comparisons below are by identity and a copied
    // answer would fail them.
    auto& hengsao = *FacadeState(*wrapper).hengsaoCache->initPb;
    hengsao.changbanpo->info->id = 1;
    hengsao.qixingguan->info->id = 2;
    auto stage = MakeRef<ZevHengSaoXiaoGuanInfo>();
    stage->id = 5;
    // Stage 5 goes under qixingguan alone, so finding it through chapter 1 would mean the wrong
    // chapter was searched.
    hengsao.qixingguan->xiaoguans.Add(stage);

    Ref<ZevHengSaoDaGuanAll> first, second;
    ZevLoadHengSaoDaGuanInfo(
        *wrapper, [&](const Ref<ZevHengSaoDaGuanAll>& a, const Ref<ZevHengSaoDaGuanAll>& b) { first = a, second = b; },
        nullptr);
    EXPECT_EQ(first, hengsao.changbanpo);
    EXPECT_EQ(second, hengsao.qixingguan);
    EXPECT_EQ(ZevGetHengSaoDaGuanInfo(*wrapper, 1), hengsao.changbanpo->info);
    // Qixingguan's own id is 2, yet 7 reaches it too: the lookup tests for 1 and does not compare
    // ids.
    EXPECT_EQ(ZevGetHengSaoDaGuanInfo(*wrapper, 7), hengsao.qixingguan->info);
    EXPECT_EQ(ZevGetHengSaoXiaoGuanInfo(*wrapper, 7, 5), stage);
    EXPECT_FALSE(ZevGetHengSaoXiaoGuanInfo(*wrapper, 1, 5));

    auto chapter = MakeRef<ZevQunXiongDaGuanAll>();
    // Chapter 3 exists with a formation but no stages, which covers both kinds of miss: an unknown
    // chapter 4, and an unknown stage 1 in a known chapter.
    chapter->info->id = 3;
    chapter->info->formation = MakeRef<ZevFormation>();
    FacadeState(*wrapper).qunxiongCache->initPb->daGuans.Add(chapter);
    Ref<ZevQunXiongInitPB> qunxiong;
    ZevLoadQunXiongInfo(
        *wrapper, [&](const Ref<ZevQunXiongInitPB>& r) { qunxiong = r; }, nullptr);
    EXPECT_EQ(qunxiong, FacadeState(*wrapper).qunxiongCache->initPb);
    EXPECT_EQ(ZevQunXiongFormation(*wrapper, 3), chapter->info->formation);
    EXPECT_FALSE(ZevQunXiongFormation(*wrapper, 4));
    EXPECT_FALSE(ZevGetQunXiongXiaoGuanInfo(*wrapper, 3, 1));
    // Neither screen nor any of the lookups may have queued a request.
    EXPECT_TRUE(server->sent.empty());
}

TEST_F(BossModesApiTest, RankingsPassTheReplyThroughWithTheirKeys)
{
    Ref<ZevSingleRankResp> answered;
    // Count, chapter and stage are 20, 2 and 6, all different, so two swapped arguments would show
    // in the request.
    ZevGetHengSaoRank(
        *wrapper, 20, 2, 6, [&](const Ref<ZevSingleRankResp>& r) { answered = r; }, nullptr);
    Frame();
    auto sent = server->Open("GetHengSaoRank");
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->retry);
    const auto* req = static_cast<const ZevHengSaoRankReq*>(sent->message.get());
    EXPECT_EQ(req->count, 20);
    EXPECT_EQ(req->daguanId, 2);
    EXPECT_EQ(req->xiaoguanId, 6);
    auto reply = MakeRef<ZevSingleRankResp>();
    server->Reply("GetHengSaoRank", reply);
    // Identity again: the callback gets the server's reply object itself, not a copy.
    EXPECT_EQ(answered, reply);
}
} // namespace zev::testing
