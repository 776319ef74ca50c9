/*
 * Checks the tower and always-attack calls in two ways. The formation screens are built from
 * generals and run state placed straight into the caches, and have to answer inside the call. The
 * requests go through the fixture's server: make the call, run a frame, inspect the open request,
 * reply, then compare the caches and what the callback received. Several tests loop over cases on
 * one fixture, so the order of the cases and the resets between them are part of what is proved.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/formation_records.h"
#include "api/formation_testing.h"
#include "api/modes/tower_api.h"
#include "gamedata/state/cache_merge.h"
#include "gamedata/state/challenge_caches.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/tower.h"

#include <string>

namespace zev::testing
{
namespace
{
// Star and level drive the order of the screens, and life is the full health on the always-attack
// screen. isWuJiang is set because entries without it must not show up there.
Ref<WuJiangBase> TowerGeneral(const char* name, int32_t star, int32_t level = 1, int32_t life = 0)
{
    auto g = MakeRef<WuJiangBase>();
    g->name = Text(name);
    g->isWuJiang = true;
    g->star = star;
    g->level = level;
    g->life = life;
    return g;
}

Ref<ZevTongTianWuJiangItem> Fallen(const char* name)
{
    auto item = MakeRef<ZevTongTianWuJiangItem>();
    item->name = Text(name);
    item->isDead = true;
    return item;
}

// The record holds the loss and not the health left: a loss of 300 on a life of 1000 leaves 700.
Ref<ZevAlwaysAttackWuJiang> Blood(const char* name, bool dead, int32_t loss, int32_t kills = 0)
{
    auto blood = MakeRef<ZevAlwaysAttackWuJiang>();
    blood->name = Text(name);
    blood->isDead = dead;
    blood->bloodLoss = loss;
    blood->killNum = kills;
    return blood;
}

class TowerApiTest : public FacadeTest
{
protected:
    ZevTongTianCache& Tower() { return *FacadeState(*wrapper).tongTianCache; }
    ZevAlwaysAttackCache& Run() { return *FacadeState(*wrapper).alwaysAttackCache; }
    // Besides the given generals it adds an entry that is no general. With 9 stars, more than any
    // other in these tests, it would stand at the front of a screen that let it through, and the
    // compared names would no longer match.
    void Own(std::initializer_list<Ref<WuJiangBase>> generals)
    {
        for (const auto& g : generals)
            FacadeState(*wrapper).wuJCache->wuJiangs.Add(g);
        auto soul = TowerGeneral("soul_only", 9);
        soul->isWuJiang = false;
        FacadeState(*wrapper).wuJCache->wuJiangs.Add(soul);
    }
};
} // namespace

TEST_F(TowerApiTest, TheTowerScreenPutsFallenGeneralsLastAndNeverPlacesThem)
{
    // machao has 4 stars and huangzhong only 1, so finding machao behind him shows that being
    // alive outranks stars.
    Own({TowerGeneral("zhangfei", 3), TowerGeneral("guanyu", 5), TowerGeneral("machao", 4),
         TowerGeneral("huangzhong", 1)});
    Tower().info->wuJiangs.Add(Fallen("zhangfei"));
    Tower().info->wuJiangs.Add(Fallen("machao"));
    // The empty name stands for an unfilled place in the saved team and must not reach the placed
    // names.
    for (const char* name : {"zhangfei", "guanyu", "", "machao"})
        Tower().info->formation->wuJiangs.Add(Text(name));

    Ref<FormationResp<TongTianWuJiangEx>> resp;
    ZevTongTianFormation(
        *wrapper, [&](const Ref<FormationResp<TongTianWuJiangEx>>& r) { resp = r; }, nullptr);
    // No frame has run since the call, so a result here means that the callback was called
    // directly.
    ASSERT_TRUE(resp); // inside the call
    EXPECT_EQ(FormationNames(*resp), "guanyu huangzhong machao(dead) zhangfei(dead) | guanyu");
    EXPECT_TRUE(resp->wiseskillIds.Count() == 0 && resp->bossID.IsNullOrEmpty());
    EXPECT_TRUE(server->sent.empty());
}

TEST_F(TowerApiTest, TheAlwaysAttackScreenCarriesHealthAndPlacesOnlyRecordedLivingMembers)
{
    // zhaoyun and weiyan are both at 5 stars and differ in level, 1 against 9, which puts weiyan
    // first.
    Own({TowerGeneral("zhaoyun", 5, 1, 1000), TowerGeneral("weiyan", 5, 9, 800),
         TowerGeneral("huangzhong", 2, 1, 600)});
    // weiyan gets no health record on purpose: he has to appear at full health and yet stay
    // unplaced.
    Run().ZevUpdateAlwaysAttackWuJiang(Blood("zhaoyun", false, 300));
    Run().ZevUpdateAlwaysAttackWuJiang(Blood("huangzhong", true, 600));
    // All three are in the team, but only zhaoyun is both recorded and alive, so he alone follows
    // the bar in the expected text.
    for (const char* name : {"zhaoyun", "weiyan", "huangzhong"})
        Run().alwaysAttackInfo->wuJiangs.Add(Text(name));

    Ref<FormationResp<AlwaysAttackWuJiangEx>> resp;
    ZevAlwaysAttackFormation(
        *wrapper, [&](const Ref<FormationResp<AlwaysAttackWuJiangEx>>& r) { resp = r; }, nullptr);
    ASSERT_TRUE(resp);
    // Same star: the higher level first.
    EXPECT_EQ(FormationNames(*resp), "weiyan zhaoyun huangzhong(dead) | zhaoyun");
    EXPECT_EQ(resp->wuJiangs[0]->totalBlood, 800); // no record: full health
    EXPECT_EQ(resp->wuJiangs[0]->currentBlood, 800);
    EXPECT_EQ(resp->wuJiangs[1]->totalBlood, 1000);
    EXPECT_EQ(resp->wuJiangs[1]->currentBlood, 700);

    // Covers the four ways through the lookup: empty name, fallen, alive with a record, and no
    // record at all. The last one gives the name back just like a living general.
    const struct
    {
        const char* name;
        const char* answer;
    } names[] = {{"", ""}, {"huangzhong", ""}, {"zhaoyun", "zhaoyun"}, {"weiyan", "weiyan"}};
    for (const auto& c : names)
        EXPECT_EQ(ZevalwaysAttackWuJiangName(*wrapper, Text(c.name)), c.answer) << c.name;
}

TEST_F(TowerApiTest, ATowerBattleEndMergesTheRunAndAFinishedRunRevivesEveryone)
{
    // Both rounds send the same fallen general and the same dead guard. Only the game-over flag
    // changes, so the difference in the result comes from that flag.
    for (const bool over : {false, true})
    {
        SCOPED_TRACE(over ? "game over" : "going on");
        // Reset so that each round has to set the flag again.
        FacadeState(*wrapper).isInited = false;
        auto floor = MakeRef<ZevTongTianFloorItem>();
        floor->floorId = 1;
        auto guard = MakeRef<ZevZevTongTianGuardWuJiang>();
        guard->wuJiangName = Text("lvbu");
        guard->isDead = true;
        floor->wuJiangs.Add(guard);

        auto reply = MakeRef<TongTianBattleEndRespEx>();
        reply->resp = MakeRef<ZevTongTianBattleEndResp>();
        reply->resp->isGameOver = over;
        reply->playerInfo = MakeRef<ZevPlayerInfo>();
        reply->playerInfo->silver = 900;
        reply->info = MakeRef<ZevTongTianInfo>();
        reply->info->currentFloor = 2;
        reply->info->wuJiangs.Add(Fallen("zhangfei"));
        reply->floors.Add(floor);

        Ref<TongTianBattleEndRespEx> result;
        ZevTongTianBattleEnd(
            *wrapper, MakeRef<ZevTongTianBattleEndReq>(), [&](const Ref<TongTianBattleEndRespEx>& r) { result = r; },
            nullptr);
        Frame();
        // The battle end is marked for retry, unlike the sweep and the charge tested further down.
        EXPECT_TRUE(server->Open("TongTianBattleEnd")->retry);
        server->Reply("TongTianBattleEnd", reply);

        // The tower hands its caller the whole reply; the always-attack battle end below passes on
        // only the inner result.
        EXPECT_EQ(result, reply);
        EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, 900);
        EXPECT_EQ(ZevGetTongTianInfo(*wrapper)->currentFloor, 2);
        // Going on, zhangfei stays dead. At game over the mark from this very reply is gone, which
        // holds only if the clearing comes after the merge.
        EXPECT_EQ(ZevGetTongTianInfo(*wrapper)->isDead("zhangfei"), !over);
        // The floor lookup must give a record before its first guard is read.
        ASSERT_TRUE(ZevGetTongTianFloorItem(*wrapper, 1));
        EXPECT_EQ(ZevGetTongTianFloorItem(*wrapper, 1)->wuJiangs[0]->isDead, !over);
        EXPECT_TRUE(wrapper->isInited());
    }
}

TEST_F(TowerApiTest, AnAlwaysAttackBattleEndCarriesHealthAndKillsAndAFinishedRunForgetsThem)
{
    Own({TowerGeneral("zhaoyun", 5)});
    // The kill number is written to a detail record and read back through a lookup that is
    // dereferenced unchecked, so zhaoyun needs one first.
    auto known = MakeRef<ZevWuJiang>();
    known->name = Text("zhaoyun");
    auto details = List<Ref<ZevWuJiang>>::New();
    details.Add(known);
    FacadeState(*wrapper).wuJCache->ZevUpdateWuJiangDetails(details);
    for (const bool over : {false, true})
    {
        SCOPED_TRACE(over ? "game over" : "going on");
        // The cached team already names zhaoyun when the reply names him again. The count of 1
        // expected while the run goes on shows that the merge does not list him twice.
        Run().alwaysAttackInfo->wuJiangs.Add(Text("zhaoyun"));
        auto reply = MakeRef<ZevAlwaysAttackBattleEndRespEx>();
        reply->resp = MakeRef<ZevAlwaysAttackBattleEndResp>();
        reply->resp->isGameOver = over;
        reply->resp->wuJiangs.Add(Blood("zhaoyun", false, 250, 12));
        reply->alwaysAttackInfo = MakeRef<ZevAlwaysAttackInfo>();
        reply->alwaysAttackInfo->currentDaGuan = 3;
        reply->alwaysAttackInfo->wuJiangs.Add(Text("zhaoyun"));

        Ref<ZevAlwaysAttackBattleEndResp> result;
        ZevAlwaysAttackBattleEnd(
            *wrapper, MakeRef<ZevAlwaysAttackBattleEndReq>(),
            [&](const Ref<ZevAlwaysAttackBattleEndResp>& r) { result = r; }, nullptr);
        Frame();
        EXPECT_TRUE(server->Open("AlwaysAttackBattleEnd")->retry);
        server->Reply("AlwaysAttackBattleEnd", reply);

        EXPECT_EQ(result, reply->resp);
        EXPECT_EQ(ZevGetAlwaysAttackInfo(*wrapper)->currentDaGuan, 3);
        // 12 after both rounds and not 24: the number is stored as a total. It also survives the
        // game over, which empties only the health records and the team.
        EXPECT_EQ(FacadeState(*wrapper).wuJCache->ZevFindWuJiangDetail(Text("zhaoyun"))->killNum, 12);
        const auto blood = FindIn(Run().bloodWuJiangs, Text("zhaoyun"));
        // The record is kept while the run goes on and removed at game over, even though the reply
        // of that round has just delivered it again.
        EXPECT_EQ(blood != nullptr, !over);
        EXPECT_EQ(Run().alwaysAttackInfo->wuJiangs.Count(), over ? 0u : 1u);
        EXPECT_TRUE(wrapper->isInited());
    }
}

// Sends the six requests without a battle through one loop and compares what each fold touches and
// what it leaves alone.
TEST_F(TowerApiTest, SweepsChargesResetsAndRestartsFoldTheirPartsAndSpendingOnesAreNeverReplayed)
{
    FacadeState(*wrapper).playerInfo->playerId = Text("p42");
    // Seeded once, before the loop. Each case but the restart must leave the record in place.
    Run().ZevUpdateAlwaysAttackWuJiang(Blood("zhaoyun", false, 100));
    struct Case
    {
        const char* url;
        bool retry;
    };
    // The restart has to stay last: it removes the health record, and a case after it could no
    // longer show that the record is kept. Only the tower reset is marked for retry.
    const Case cases[] = {{"TongTianSaoDang", false},       {"TongTianChongFeng", false},
                          {"ResetTongTian", true},          {"AlwaysAttackSaoDang", false},
                          {"AlwaysAttackChongFeng", false}, {"AlwaysAttackRestart", false}};
    int finished = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        const std::string url = c.url;
        auto info = MakeRef<ZevTongTianInfo>();
        info->currentFloor = 7;
        auto player = MakeRef<ZevPlayerInfo>();
        player->silver = 70;
        auto runInfo = MakeRef<ZevAlwaysAttackInfo>();
        runInfo->chongFengCount = 4;
        // Zero before each call, so 70 afterwards means that this reply's player record was
        // applied.
        FacadeState(*wrapper).playerInfo->silver = 0;
        if (url == "TongTianSaoDang")
            ZevTongTianSaoDang(
                *wrapper, [&](const Ref<ZevTongTianSaoDangResp>&) { ++finished; }, nullptr);
        else if (url == "TongTianChongFeng")
            ZevTongTianChongFeng(
                *wrapper, [&](const Ref<ZevTongTianChongFengResp>&) { ++finished; }, nullptr);
        else if (url == "ResetTongTian")
            ZevResetTongTian(
                *wrapper, [&] { ++finished; }, nullptr);
        else if (url == "AlwaysAttackSaoDang")
            ZevAlwaysAttackSaoDang(
                *wrapper, [&](const Ref<ZevAlwaysAttackSaoDangResp>&) { ++finished; }, nullptr);
        else if (url == "AlwaysAttackChongFeng")
            ZevAlwaysAttackChongFeng(
                *wrapper, [&](const Ref<ZevAlwaysAttackSaoDangResp>&) { ++finished; }, nullptr);
        else
            ZevAlwaysAttackRestart(
                *wrapper, [&](bool) { ++finished; }, nullptr);
        Frame();
        // Stops the test when the request never went out, before the lines below read from it.
        ASSERT_TRUE(server->Open(url));
        EXPECT_EQ(server->Open(url)->retry, c.retry);
        // True for the three tower requests, the reset included, as its name also contains the
        // text. It picks the cache to be checked after the reply.
        const bool tower = url.find("TongTian") != std::string::npos;
        if (url == "TongTianSaoDang")
        {
            // The sweep is the only request here that carries the player id, taken from the record
            // set up at the top.
            EXPECT_EQ(static_cast<const ZevTongTianSaoDangReq*>(server->Open(url)->message.get())->playerId, "p42");
            auto r = MakeRef<ZevTongTianSaoDangResp>();
            r->info = info;
            r->playerInfo = player;
            server->Reply(url, r);
        }
        else if (url == "TongTianChongFeng")
        {
            auto r = MakeRef<ZevTongTianChongFengResp>();
            r->info = info;
            r->playerInfo = player;
            server->Reply(url, r);
        }
        else if (url == "ResetTongTian")
        {
            auto r = MakeRef<ZevTongTianResetResp>();
            r->info = info;
            // The player record with 70 silver is sent along here as well, so the 0 expected below
            // shows that it was ignored, not that it was absent.
            r->playerInfo = player;
            server->Reply(url, r);
        }
        else if (url == "AlwaysAttackRestart")
        {
            auto r = MakeRef<ZevAlwaysAttackRestartResp>();
            r->info = runInfo;
            r->playerInfo = player;
            server->Reply(url, r);
        }
        else
        {
            // The sweep and the charge share one reply type, so a single branch serves both.
            auto r = MakeRef<ZevAlwaysAttackSaoDangResp>();
            r->info = runInfo;
            r->playerInfo = player;
            server->Reply(url, r);
        }
        // The reset alone leaves the player record as it was.
        EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, url == "ResetTongTian" ? 0 : 70);
        if (tower)
            EXPECT_EQ(ZevGetTongTianInfo(*wrapper)->currentFloor, 7);
        else
            EXPECT_EQ(ZevGetAlwaysAttackInfo(*wrapper)->chongFengCount, 4);
        // Only the restart ends the run.
        EXPECT_EQ(FindIn(Run().bloodWuJiangs, Text("zhaoyun")) == nullptr, url == "AlwaysAttackRestart");
        // The getters give out the cached records, so these writes clear the caches themselves.
        // Without them the 7 or the 4 of an earlier case would satisfy the next check.
        ZevGetTongTianInfo(*wrapper)->currentFloor = 0;
        ZevGetAlwaysAttackInfo(*wrapper)->chongFengCount = 0;
    }
    // One callback for each of the six requests; a missing or a doubled answer would change the
    // sum.
    EXPECT_EQ(finished, 6);
    // None of these folds marks the facade as initialised, whereas both battle ends do.
    EXPECT_FALSE(wrapper->isInited());
}
} // namespace zev::testing
