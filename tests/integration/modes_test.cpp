// Challenge modes and PVP against the development server over loopback: a tower climb of two floors, an arena
// fight, and a king formation change, each through the facade's own operations.
#include "api/formation_records.h"
#include "api/generals/fight_soul_api.h"
#include "api/modes/king_api.h"
#include "api/modes/pvp_api.h"
#include "api/modes/tower_api.h"
#include "api/zev_http_wrapper.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "gamedata/state/arena_caches.h"
#include "gamedata/state/event_caches.h"
#include "loopback_testing.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/tower.h"
#include "protocol/transport/http_behaviour.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
// Logs in a player with three known generals before each test. The tests talk to the server
// through the facade without any window, and compare the records cached by `wrapper` with what a
// new main sync brings back.
class ModesLoopbackTest : public testing::LoopbackTest
{
protected:
    // The order matters: the starter generals are an option of the server, so they are set before
    // it starts, and the main data can be loaded once the login has succeeded. Each step is
    // asserted, since the tests read the cached main data straight away.
    void SetUp() override
    {
        StartLoopback("modes-device",
                      [](devserver::DevServerOptions& o)
                      {
                          // The tests refer to these three generals by name, and the tower test
                          // also counts on there being exactly three of them.
                          o.features.Of<devserver::PlayerStart>().starterGenerals = {
                              {"wujiang_guanyu", 10, 2, 0, 1, 3000},
                              {"wujiang_zhangfei", 8, 2, 0, 1, 2500},
                              {"wujiang_zhaoyun", 9, 3, 0, 1, 2800}};
                      });
        ASSERT_TRUE(ConnectAndLogin("zhuge-liang"));
        ASSERT_TRUE(LoadMain());
    }

    // Makes one formation per name, each holding that single general, so three names give three
    // formations and `formations[i]->wuJiangs[0]` is the i-th name. Repeating a name puts the same
    // general into two formations.
    static List<Ref<ZevFormation>> KingFormations(std::initializer_list<const char*> names)
    {
        auto list = List<Ref<ZevFormation>>::New();
        for (const char* name : names)
        {
            auto formation = MakeRef<ZevFormation>();
            formation->wuJiangs.Add(Text(name));
            list.Add(formation);
        }
        return list;
    }
};

// Wins two floors and reports one general dead on the first. It then checks the held record, the
// bag, the formation list and the state after a fresh sync.
TEST_F(ModesLoopbackTest, ATowerClimbOfTwoFloorsKeepsTheFallenGeneralOutOfTheFormation)
{
    bool reset = false;
    ZevResetTongTian(
        *wrapper, [&] { reset = true; }, nullptr);
    // The reply arrives while the engine runs its frames, so the flag set by the callback is what
    // ends the wait.
    ASSERT_TRUE(RunUntil([&] { return reset; }));
    // This reference is kept through both fights, so the later checks on `info` show whether the
    // replies were written into this same object.
    const Ref<ZevTongTianInfo> info = ZevGetTongTianInfo(*wrapper);
    EXPECT_TRUE(info->isStarted);
    EXPECT_EQ(info->currentFloor, 1);

    // Taken as a plain number before the fights, because the count read later has to be compared
    // with it.
    const int32_t soulsBefore = ZevZevFightSoulCount(*wrapper);
    // The first pass reports the general dead, the second reports him alive. The floor goes from 1
    // to 2 to 3, and the check after the loop still finds him dead, so a later report does not
    // revive him within a run.
    for (const bool guanyuFalls : {true, false})
    {
        auto req = MakeRef<ZevTongTianBattleEndReq>();
        req->isWin = true;
        auto guanyu = MakeRef<ZevTongTianResultWuJiang>();
        guanyu->name = Text("wujiang_guanyu");
        guanyu->isDead = guanyuFalls;
        req->wuJiangs.Add(guanyu);
        // Declared inside the loop so that it starts out null on each pass; otherwise the second
        // wait would end at once on the first floor's reply.
        Ref<TongTianBattleEndRespEx> end;
        ZevTongTianBattleEnd(
            *wrapper, req, [&](const Ref<TongTianBattleEndRespEx>& r) { end = r; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return end != nullptr; }));
        ASSERT_TRUE(end->resp);
        EXPECT_FALSE(end->resp->isGameOver);
    }
    EXPECT_EQ(ZevGetTongTianInfo(*wrapper), info); // the held record took the replies
    EXPECT_EQ(info->currentFloor, 3);
    EXPECT_TRUE(info->isDead("wujiang_guanyu"));
    ASSERT_TRUE(ZevGetTongTianFloorItem(*wrapper, 3));
    EXPECT_EQ(ZevGetTongTianFloorItem(*wrapper, 3)->guarderName, Text("tower_guard_3"));
    EXPECT_EQ(ZevZevFightSoulCount(*wrapper), soulsBefore + 2); // each floor pays a soul into the bag
    EXPECT_TRUE(wrapper->isInited());

    Ref<FormationResp<TongTianWuJiangEx>> screen;
    ZevTongTianFormation(
        *wrapper, [&](const Ref<FormationResp<TongTianWuJiangEx>>& r) { screen = r; }, nullptr);
    // There is no wait before this check: the callback has to run within the call itself, from the
    // data already cached.
    ASSERT_TRUE(screen);
    // The dead general is still listed, so the count stays at three; he was the first of the
    // starters and is now expected at index 2.
    ASSERT_EQ(screen->wuJiangs.Count(), 3u);
    EXPECT_EQ(screen->wuJiangs[2]->wuJiang->name, Text("wujiang_guanyu")); // the fallen one last
    EXPECT_TRUE(screen->wuJiangs[2]->isDead);

    // The next main sync brings the stored run back.
    wrapper->ZevClear();
    // Clearing drops the client's cached state, so the floor and the dead general checked next
    // have to come from the server. The record is fetched again here instead of being read through
    // `info`.
    ASSERT_TRUE(LoadMain());
    EXPECT_EQ(ZevGetTongTianInfo(*wrapper)->currentFloor, 3);
    EXPECT_TRUE(ZevGetTongTianInfo(*wrapper)->isDead("wujiang_guanyu"));
}

// Follows one won arena fight through the reply, the held record, the mail cache and the stored
// fight records. A lower rank number is the better one.
TEST_F(ModesLoopbackTest, AnArenaFightWonOverABetterRankMovesTheCachedRankAndBringsTheRankMail)
{
    Ref<ZevPVPInfo> info;
    ZevGetPVPInfo(
        *wrapper, [&](const Ref<ZevPVPInfo>& r) { info = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return info != nullptr; }));
    // Copied as a number because the record behind `info` is itself changed by the fight; reading
    // `info->rank` later would give the new rank.
    const int32_t startRank = info->rank;
    EXPECT_EQ(info->leaveCount, 5);

    Ref<ZevPVPOppResp> opponents;
    ZevCheckOpponent(
        *wrapper, 3, [&](const Ref<ZevPVPOppResp>& r) { opponents = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return opponents != nullptr; }));
    ASSERT_EQ(opponents->opponents.Count(), 3u);
    // The test fights the third opponent, and the assertion below makes sure that this one really
    // stands better. Without that, a win would not have to move the rank.
    const Ref<ZevRankPlayerInfo> best = opponents->opponents[2];
    ASSERT_LT(best->rank, startRank);

    Ref<ZevPVPBattleEndResp> end;
    ZevPVPBattleEnd(
        *wrapper, best->playerBaseInfo->playerID, best->playerBaseInfo->playerName, true, MakeRef<ZevHurtRecord>(),
        [&](const Ref<ZevPVPBattleEndResp>& r) { end = r; }, nullptr);
    // Once the reply is here, the cached record and the mail cache are expected to be updated
    // already, so the checks that follow do not wait again.
    ASSERT_TRUE(RunUntil([&] { return end != nullptr; }));
    EXPECT_EQ(end->oldRank, startRank);
    EXPECT_EQ(end->newRank, best->rank);
    // The winner takes over the beaten opponent's rank, and the fight uses up one of the five
    // attempts.
    EXPECT_EQ(info->rank, best->rank); // the held arena record
    EXPECT_EQ(info->leaveCount, 4);
    // Fatal on purpose, since the next line reads the mail's id through this pointer.
    ASSERT_TRUE(end->rankMail);
    EXPECT_TRUE(wrapper->State().mailCache->ZevFindMail(false, end->rankMail->id));
    EXPECT_TRUE(wrapper->isInited());

    Ref<ZevPVPFightRecordResp> records;
    ZevInitPVPFightRecord(
        *wrapper, 20, [&](const Ref<ZevPVPFightRecordResp>& r) { records = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return records != nullptr; }));
    ASSERT_EQ(records->records.Count(), 1u);
    EXPECT_TRUE(records->records[0]->win);
    // The change is the old rank minus the new one, so a climb is positive: going from rank 50 to
    // rank 40 would be recorded as 10.
    EXPECT_EQ(records->records[0]->rankChange, startRank - best->rank);

    wrapper->ZevClear();
    ASSERT_TRUE(LoadMain());
    EXPECT_EQ(info->rank, best->rank); // the main sync's arena record is the stored one
}

// Sends one valid and one refused formation set, then loads opponents, and checks after each step
// that the first valid set is still the one in force, in the cache as well as on the server.
TEST_F(ModesLoopbackTest, AKingFormationChangeIsCachedAsSentAndStoredByTheServer)
{
    // Being optional, it tells three states apart: no answer yet, accepted and refused. With a
    // plain bool a refusal would look the same as a reply still on its way.
    std::optional<bool> changed;
    ZevwangzheChangeFormation(
        *wrapper, KingFormations({"wujiang_zhaoyun", "wujiang_guanyu", "wujiang_zhangfei"}), [&](bool ok) { changed = ok; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return changed.has_value(); }));
    EXPECT_TRUE(*changed);

    // A set with a general in two formations is refused and leaves the cached set alone.
    changed.reset();
    // The first two formations share a general here. The callback is still called, with false, so
    // the wait ends for a refusal too.
    ZevwangzheChangeFormation(
        *wrapper, KingFormations({"wujiang_guanyu", "wujiang_guanyu", "wujiang_zhangfei"}), [&](bool ok) { changed = ok; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return changed.has_value(); }));
    EXPECT_FALSE(*changed);
    const Ref<ZevWangZhePB> king = ZevGetWangZheInfo(*wrapper);
    ASSERT_EQ(king->formations.Count(), 3u);
    // The refused set starts with another general than the accepted one, so this name tells which
    // of the two is cached.
    EXPECT_EQ(king->formations[0]->wuJiangs[0], Text("wujiang_zhaoyun"));

    // Opponents without a change keep the formations on both sides.
    Ref<ZevSelectWangZheOppResp> opps;
    // The set passed here has a different order from the cached one, and `false` marks it as
    // unchanged. The first general would differ if the call had replaced the formations.
    ZevLoadOpp(
        *wrapper, KingFormations({"wujiang_guanyu", "wujiang_zhangfei", "wujiang_zhaoyun"}), false,
        [&](const Ref<ZevSelectWangZheOppResp>& r) { opps = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return opps != nullptr; }));
    EXPECT_EQ(opps->opps.Count(), 3u);
    EXPECT_EQ(ZevGetWangZheInfo(*wrapper)->formations[0]->wuJiangs[0], Text("wujiang_zhaoyun"));

    Ref<ZevWangZheRankPlayerInfo> stored;
    // Asks for the player's own detail by id, which gives the server's view of the formations to
    // compare with the cached ones.
    ZevWangZheRankPlayerDetail(
        *wrapper, wrapper->ZevPlayerInfo()->playerId, [&](const Ref<ZevWangZheRankPlayerInfo>& r) { stored = r; },
        nullptr);
    ASSERT_TRUE(RunUntil([&] { return stored != nullptr; }));
    ASSERT_EQ(stored->formations.Count(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(stored->formations[i]->wuJiangs[0], king->formations[i]->wuJiangs[0]);

    // The next main sync brings the stored formations back.
    wrapper->State().wangZheCache->ZevUpdateFormation(KingFormations({"", "", ""}));
    // The cached set was just overwritten locally without sending anything, so finding the old
    // names after the sync shows that they came from the server.
    wrapper->ZevClear();
    ASSERT_TRUE(LoadMain());
    // Fetched anew after the sync, since `king` was taken before the cache was cleared.
    const Ref<ZevWangZhePB> synced = ZevGetWangZheInfo(*wrapper);
    ASSERT_EQ(synced->formations.Count(), 3u);
    EXPECT_EQ(synced->formations[0]->wuJiangs[0], Text("wujiang_zhaoyun"));
}
} // namespace
} // namespace zev
