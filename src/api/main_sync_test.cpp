/*
 * Drives the facade's main sync against a scripted server and checks what one reply leaves behind
 * in the facade's fields, state and session. Load sends "syncMainInfo" and answers it from a
 * fixture or from a small reply built here. The flag isInited decides the path: while it is set a
 * load is served from the caches, so tests that need another round trip clear it or call ZevClear
 * first. The later tests follow logout, a change of player, a battle start and task lists that
 * travel in the envelope around the reply.
 */
#include "api/api_testing.h"
#include "api/destiny_hooks.h"
#include "api/facade_fields.h"
#include "api/level_start_hooks.h"
#include "api/pay_hooks.h"
#include "api/script_host_hooks.h"
#include "api/text_fixture_testing.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/social.h"
#include "protocol/messages/social_records.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/tower.h"

namespace zev::testing
{
namespace
{
// The full reply. Tests change single fields of it before passing it to Load, so the values they
// expect elsewhere are those of the text fixture.
Ref<ZevMainPBRespExt> MainData()
{
    return ReadTextFixture<ZevMainPBRespExt>("src/api/testdata/main_data.txtpb");
}

// The smallest reply used here: it sets a player id and a nickname, "B" giving "nick of B", and no
// other record. Whatever else the caches show after such a sync was therefore put there by the
// reset or by data kept for that player, not by the reply.
Ref<ZevMainPBRespExt> MainDataOf(const char* playerId)
{
    auto reply = MakeRef<ZevMainPBRespExt>();
    reply->resp = MakeRef<ZevMainPBResponse>();
    reply->resp->playerInfo = MakeRef<ZevPlayerInfo>();
    reply->resp->playerInfo->playerId = Text(playerId);
    reply->resp->playerInfo->nickName = Text(std::string("nick of ") + playerId);
    return reply;
}

class MainSyncTest : public FacadeTest
{
protected:
    // Returns what the load handed to its callback, or null if the callback had not run by the
    // time the reply was delivered. The lambda writes to a local by reference, so the result
    // counts only if it arrives before this method returns.
    Ref<ZevMainPBResponse> Load(const Ref<ZevMainPBRespExt>& reply)
    {
        Ref<ZevMainPBResponse> answer;
        wrapper->ZevLoadMain([&](const Ref<ZevMainPBResponse>& a) { answer = a; }, nullptr);
        // A load served from the caches leaves no request open, and then the given reply is
        // dropped. The second Load in the reset test takes this path, which is why a test that
        // wants its new reply folded must clear isInited first.
        if (server->Open("syncMainInfo"))
            server->Reply<ZevMainPBRespExt>("syncMainInfo", reply);
        return answer;
    }
};

TEST_F(MainSyncTest, OneReplyFillsEveryFieldOfTheFacade)
{
    // These locals start at values the fixture must change: false becomes true and 0 becomes 3. A
    // hook that is not called during the sync therefore shows up in the checks at the end.
    Text lua;
    List<Ref<SubmitTypeInfo>> payItems;
    bool platformSubmit = false;
    int32_t payType = 0;
    ScriptHostHooks::GetLuaMainMsgData = [&](const Text& pb) { lua = pb; };
    PayHooks::SetIosPayItemInfo = [&](const List<Ref<SubmitTypeInfo>>& items) { payItems = items; };
    // Reads the same local that SetPlatformSubmit writes, so the two hooks together behave like
    // one stored flag.
    PayHooks::IsPlatformSubmit = [&] { return platformSubmit; };
    PayHooks::SetPlatformSubmit = [&](bool v) { platformSubmit = v; };
    PayHooks::SetPayType = [&](int32_t v) { payType = v; };
    const Ref<ZevMainPBRespExt> reply = MainData();
    ASSERT_TRUE(reply);

    const Ref<ZevMainPBResponse> answer = Load(reply);
    ASSERT_TRUE(answer);
    // Comparing two Refs compares the objects they point to. The answer must hand out the very
    // records the facade keeps, so that a window holding one sees later changes.
    EXPECT_EQ(answer->playerInfo, wrapper->ZevPlayerInfo());
    EXPECT_EQ(answer->formation, FacadeState(*wrapper).wuJCache->formation);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->nickName, Text("Guan Yu"));
    EXPECT_EQ(FacadeState(*wrapper).wuJCache->formation->bossID, Text("boss-9"));
    EXPECT_EQ(FacadeState(*wrapper).wuJCache->wuJiangs.Count(), 2u);
    EXPECT_TRUE(wrapper->isInited());
    EXPECT_TRUE(FacadeSession(*wrapper).isEnteredGame);
    EXPECT_FALSE(FacadeSession(*wrapper).reStart);
    EXPECT_TRUE(FacadeFields(*wrapper).OppConditionSelected);
    EXPECT_TRUE(FacadeFields(*wrapper).FightConditionSelected);

    EXPECT_EQ(FacadeFields(*wrapper).lookForInit->nextFreeTime, 4000);
    EXPECT_EQ(FacadeFields(*wrapper).lookForInit->silverFreeCount, 3);
    EXPECT_EQ(FacadeFields(*wrapper).freePowerInit->id, 2);
    EXPECT_EQ(FacadeFields(*wrapper).freePowerInit->times.Count(), 1u);
    EXPECT_EQ(FacadeFields(*wrapper).refreshTime, 86399000);
    EXPECT_EQ(wrapper->ZevSysInfo(), reply->sysInfo); // taken, not copied
    EXPECT_EQ(wrapper->ZevSysInfo()->maxVipLevel, 15);
    EXPECT_EQ(FacadeFields(*wrapper).dailyTaskBoxCache->curVitality, 45);
    EXPECT_EQ(FacadeFields(*wrapper).gradeFightDicInfos.Count(), 1u);
    EXPECT_TRUE(FacadeFields(*wrapper).ZevShowGoalTask);
    EXPECT_TRUE(FacadeFields(*wrapper).ZevShowGiftCode);
    EXPECT_TRUE(FacadeFields(*wrapper).conditionGiftRespsCache.SameAs(reply->conditionGiftResps)); // the list itself
    EXPECT_EQ(FacadeFields(*wrapper).info, nullptr);
    EXPECT_TRUE(wrapper->ZevShowRouletteActivity());
    EXPECT_FALSE(wrapper->ZevShowLimitWuJiangActivity());
    EXPECT_TRUE(wrapper->ZevShowBuyPowerActivity());
    // Stops the test on a wrong count, since the next line reads index 1 and needs two entries.
    ASSERT_EQ(FacadeFields(*wrapper).newActivities.Count(), 2u);
    EXPECT_TRUE((*FacadeFields(*wrapper).newActivities)[1]);
    EXPECT_TRUE(FacadeFields(*wrapper).ZevShowMainHuoDong);
    EXPECT_TRUE(FacadeFields(*wrapper).ZevShowMainWuJiang);
    EXPECT_EQ(FacadeFields(*wrapper).ZevShowMainWuJiangType, 2);
    EXPECT_EQ(FacadeFields(*wrapper).ZevShowMainWuJiangName, Text("Lu Bu"));
    EXPECT_EQ(FacadeFields(*wrapper).ZevSecretStoreMoneyId, Text("item-70"));
    EXPECT_EQ(FacadeFields(*wrapper).ZevSecretStoreMoneyIcon, Text("icon-70"));
    EXPECT_EQ(FacadeFields(*wrapper).secretStoreStartTime, 3000);
    EXPECT_EQ(FacadeFields(*wrapper).secretStoreEndTime, 93000);
    EXPECT_EQ(FacadeState(*wrapper).ZevNextPassRewardLevelId, 12);
    EXPECT_EQ(FacadeState(*wrapper).ZevNextHardPassRewardLevelId, 8);
    EXPECT_EQ(FacadeState(*wrapper).ZevNextHellPassRewardLevelId, 3);
    EXPECT_TRUE(FacadeFields(*wrapper).showBuyGift);
    EXPECT_EQ(wrapper->ZevServerTime(), 1766800000000);
    EXPECT_FALSE(FacadeFields(*wrapper).ZevShowFBCommunity); // a test server
    EXPECT_TRUE(FacadeFields(*wrapper).ZevJiaNianHuaHint);
    EXPECT_TRUE(FacadeFields(*wrapper).ZevGoalTaskHint);
    EXPECT_EQ(FacadeFields(*wrapper).activityPveTitle, Text("Red Cliffs"));
    ASSERT_EQ(FacadeFields(*wrapper).ZevNewYearFxsName.Count(), 2u);
    EXPECT_EQ(FacadeFields(*wrapper).ZevNewYearFxsName[0], Text("fx_lantern"));
    EXPECT_TRUE(FacadeFields(*wrapper).ZevBaZhenTuFirst);
    EXPECT_TRUE(FacadeFields(*wrapper).ZevGongGaoDailyFirst);
    EXPECT_TRUE(FacadeFields(*wrapper).ZevHasActivityJump);
    EXPECT_EQ(FacadeFields(*wrapper).showBlackDownLimitLevel, 17);
    EXPECT_EQ(FacadeFields(*wrapper).RegTime, Text("2026-12-01 08:00"));
    EXPECT_EQ(FacadeFields(*wrapper).therionBossHintInfo->feedNum, 6);
    EXPECT_TRUE(FacadeFields(*wrapper).ZevIsOpenDescendent);
    EXPECT_EQ(FacadeFields(*wrapper).limitBossResp->bossName, Text("Dong Zhuo"));
    EXPECT_EQ(FacadeFields(*wrapper).limitBossResp->endTime, 65000);
    // Power is below its cap here, so the sync starts the countdown at its full length. The test
    // with full resources below covers the other case, where the countdown is left as it was.
    EXPECT_EQ(wrapper->NextPowerTime(), ZevHttpWrapper::reconvertime);      // 80 of 120
    EXPECT_EQ(wrapper->NextRobPowerTime(), ZevHttpWrapper::robrecovertime); // 2 of 6
    EXPECT_EQ(wrapper->NextSkillNumTime(), 240);                            // 7 of 10, seconds
    EXPECT_EQ(FacadeFields(*wrapper).ChatType, 2);
    ASSERT_TRUE(FacadeFields(*wrapper).SnowmanHint);
    EXPECT_EQ(FacadeFields(*wrapper).SnowmanHint->curCount, 11);
    EXPECT_TRUE(FacadeFields(*wrapper).CaoChuanJieJianHint);
    EXPECT_TRUE(FacadeFields(*wrapper).DaYanSanJunHint);
    EXPECT_EQ(lua, Text("bHVh"));
    ASSERT_EQ(payItems.Count(), 1u);
    EXPECT_EQ(payItems[0]->newId, Text("new.pack"));
    EXPECT_TRUE(platformSubmit);
    EXPECT_EQ(payType, 3);
}

// Windows keep Refs to records across syncs. A sync that put new objects into the caches would
// leave those windows showing old values, so existing records must be filled in place.
TEST_F(MainSyncTest, AGeneralAWindowHoldsIsTheSameObjectAfterTheNextSync)
{
    Load(MainData());
    const Ref<WuJiangBase> held = FacadeState(*wrapper).wuJCache->ZevFindWuJiangInfo("Zhao Yun");
    ASSERT_TRUE(held);
    const Ref<ZevLookForInitResp> heldLookFor = FacadeFields(*wrapper).lookForInit;
    const Ref<ZevLimitBossResp> heldBoss = FacadeFields(*wrapper).limitBossResp;
    // Makes the next Load go to the server. With the flag still set, the changed reply below would
    // not be sent and the level would not reach the cache.
    FacadeState(*wrapper).isInited = false;
    auto again = MainData();
    again->wuJiangs[0]->level = 41;
    Load(again);
    // Both checks are needed: the same object alone would also pass if nothing had been merged,
    // and the level alone would pass if the general had been replaced in the cache but not in the
    // window's hands.
    EXPECT_EQ(FacadeState(*wrapper).wuJCache->ZevFindWuJiangInfo("Zhao Yun"), held);
    EXPECT_EQ(held->level, 41);
    EXPECT_EQ(FacadeFields(*wrapper).lookForInit, heldLookFor); // copied into the cached records
    EXPECT_EQ(FacadeFields(*wrapper).limitBossResp, heldBoss);
}

TEST_F(MainSyncTest, FullResourcesKeepTheirCountdownsAndAnEmptySwitchListKeepsTheFlags)
{
    Load(MainData());
    // Marker values, set after the first sync has started both countdowns. If the second sync
    // restarted either one, its marker would be overwritten.
    FacadeFields(*wrapper).nextPowerTime = 1234;
    FacadeFields(*wrapper).nextSkillNumTime = 56;
    FacadeState(*wrapper).isInited = false;
    auto full = MainData();
    // Both resources now stand at their caps, 120 of 120 and 10 of 10, so there is nothing left to
    // recover.
    full->resp->playerInfo->power = 120;
    full->resp->playerInfo->skillNum = 10;
    // The lists are present but have no entries. The fold must take that as no news and not as all
    // switches off: the roulette flag stays true and newActivities keeps its two entries from the
    // first sync.
    full->weekActivities = List<bool>::New();
    full->newActivities = List<bool>::New();
    Load(full);
    EXPECT_EQ(wrapper->NextPowerTime(), 1234);
    EXPECT_EQ(wrapper->NextSkillNumTime(), 56);
    EXPECT_TRUE(wrapper->ZevShowRouletteActivity());
    EXPECT_EQ(FacadeFields(*wrapper).newActivities.Count(), 2u);
}

TEST_F(MainSyncTest, ALoadWhileTheDataIsCurrentIsAnsweredFromTheCachesAndSendsNothing)
{
    const Ref<ZevMainPBResponse> first = Load(MainData());
    Ref<ZevMainPBResponse> second;
    // No reply is scripted for this call, so the answer has to come from the caches before the
    // call returns. The count of 1 is the first Load's request.
    wrapper->ZevDoLoadMain([&](const Ref<ZevMainPBResponse>& a) { second = a; }, nullptr);
    EXPECT_EQ(server->Count("syncMainInfo"), 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->playerInfo, first->playerInfo);
    EXPECT_EQ(second->formation, first->formation);
}

TEST_F(MainSyncTest, AFailedSyncKeepsTheCachesAndLeavesTheDataStale)
{
    Load(MainData());
    // Marks the data stale so that a request really goes out and can fail.
    FacadeState(*wrapper).isInited = false;
    int errors = 0;
    wrapper->ZevLoadMain(nullptr, [&] { ++errors; });
    server->Fail("syncMainInfo", "923");
    EXPECT_EQ(errors, 1);
    // The flag must stay false after a failure, or the next load would be served from the old
    // caches as if they were current. The two generals are still there for screens that are
    // already open.
    EXPECT_FALSE(wrapper->isInited());
    EXPECT_EQ(FacadeState(*wrapper).wuJCache->wuJiangs.Count(), 2u);
}

TEST_F(MainSyncTest, ASysInfoReplyAfterLogoutCallsNothing)
{
    Load(MainData());
    int notices = 0;
    auto reply = MakeRef<ZevSysNoticeEx>();
    reply->notice = MakeRef<ZevSysNotice>();
    reply->success = true;
    reply->time = MakeRef<ZevLoadTimeResp>();
    reply->time->refreshTime = 777;
    // First a control round with the session alive: the callback runs once and 777 is stored.
    // Without it, the silence after logout would prove nothing.
    wrapper->ZevsyncSysInfo(
        MakeRef<ServerAccept>(), [&](const Ref<ZevSysNotice>&) { ++notices; }, nullptr);
    server->Reply<ZevSysNoticeEx>("syncSysInfo", reply);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(FacadeFields(*wrapper).refreshTime, 777);

    wrapper->ZevsyncSysInfo(
        MakeRef<ServerAccept>(), [&](const Ref<ZevSysNotice>&) { ++notices; }, nullptr);
    wrapper->ZevClear(); // logout while it is in flight
    // A new value, so that the last check can tell a skipped fold from a repeated one: 888 would
    // mean the late reply was folded. It also shows that the logout itself leaves refreshTime at
    // 777.
    reply->time->refreshTime = 888;
    server->Reply<ZevSysNoticeEx>("syncSysInfo", reply);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(FacadeFields(*wrapper).refreshTime, 777);
}

TEST_F(MainSyncTest, UpdataCacheCopiesTheModeRecordsIntoTheirCaches)
{
    // Taken before any sync, so the cache has its record from the start. The update must copy
    // todayCount into this object and not swap the object.
    const Ref<ZevAlwaysAttackInfo> held = FacadeState(*wrapper).alwaysAttackCache->alwaysAttackInfo;
    auto reply = MakeRef<UpdataCacheResp>();
    reply->alwaysAttackInfo = MakeRef<ZevAlwaysAttackInfo>();
    reply->alwaysAttackInfo->todayCount = 4;
    reply->tongTianInfo = MakeRef<ZevTongTianInfo>();
    bool done = false;
    wrapper->ZevUpdateCache([&](const Ref<UpdataCacheResp>& r) { done = r == reply; }, nullptr);
    server->Reply<UpdataCacheResp>("updataCache", reply);
    EXPECT_TRUE(done);
    EXPECT_EQ(FacadeState(*wrapper).alwaysAttackCache->alwaysAttackInfo, held);
    EXPECT_EQ(held->todayCount, 4);
}

// Data is kept per player id. The values given to A must vanish under B and return with A,
// although A's second reply carries none of them.
TEST_F(MainSyncTest, ASecondAccountSeesNothingOfTheFirstAndTheFirstGetsItBack)
{
    auto a = MainDataOf("A");
    a->sysInfo = MakeRef<ZevSysInfo>();
    a->sysInfo->maxVipLevel = 15;
    a->wangZheInfo = MakeRef<ZevWangZhePB>();
    a->wangZheInfo->info->rank = 9;
    Load(a);
    // From here the values are written straight into the facade after the sync. No reply contains
    // them, so their return later can only come from what the facade kept for A.
    FacadeFields(*wrapper).initDescendant->descendants.Add(MakeRef<Descendant>());
    FacadeState(*wrapper).conquerCache->conquerConfigInfo = MakeRef<ZevConquerConfigInfo>();
    FacadeFields(*wrapper).HostingWinCount = 3;
    FacadeFields(*wrapper).HostingFightCount = 5;
    const Ref<ZevPlayerInfo> heldPlayer = wrapper->ZevPlayerInfo();

    wrapper->ZevClear();   // logout
    Load(MainDataOf("B")); // B's reply carries no rule record
    // The player record is one object for both accounts and is refilled, so a Ref taken under A
    // shows B's nickname afterwards.
    EXPECT_EQ(wrapper->ZevPlayerInfo(), heldPlayer);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->nickName, Text("nick of B"));
    // A's 15 must not leak into B's session. B's reply has no sysInfo, so the default 0 has to
    // come from the change of player.
    EXPECT_EQ(wrapper->ZevSysInfo()->maxVipLevel, 0);
    EXPECT_EQ(FacadeFields(*wrapper).initDescendant->descendants.Count(), 0u);
    EXPECT_EQ(FacadeState(*wrapper).conquerCache->conquerConfigInfo, nullptr);
    EXPECT_EQ(FacadeState(*wrapper).wangZheCache->wangZheInfo->info->rank, 0);
    EXPECT_EQ(FacadeFields(*wrapper).HostingWinCount, 0);
    EXPECT_EQ(FacadeFields(*wrapper).HostingFightCount, 0);

    wrapper->ZevClear();
    // This reply is bare as well. The 15, the rank 9 and the win count 3 are restored from A's
    // kept data.
    Load(MainDataOf("A"));
    EXPECT_EQ(wrapper->ZevSysInfo()->maxVipLevel, 15);
    EXPECT_EQ(FacadeFields(*wrapper).initDescendant->descendants.Count(), 1u);
    EXPECT_NE(FacadeState(*wrapper).conquerCache->conquerConfigInfo, nullptr);
    EXPECT_EQ(FacadeState(*wrapper).wangZheCache->wangZheInfo->info->rank, 9);
    EXPECT_EQ(FacadeFields(*wrapper).HostingWinCount, 3);
}
} // namespace
} // namespace zev::testing

namespace zev::testing
{
namespace
{
TEST_F(MainSyncTest, TheResetEmptiesTheFacadesListsAndCallsTheHooksAbove)
{
    int destiny = 0;
    int lua = 0;
    DestinyHooks::ClearDestiny = [&] { ++destiny; };
    ScriptHostHooks::RemoveAllLuaAction = [&] { ++lua; };
    // Supplies the name of the request the order check sends. It must be set before Load, because
    // the loop makes its first check as soon as the sync starts it.
    PayHooks::CheckOrderUrl = [] { return Text("checkUnionOrder"); };
    Load(MainData());
    Load(MainData()); // answered from the caches: the loop is not started again
    EXPECT_EQ(server->Count("checkUnionOrder"), 1); // the loop's first step checks at once
    EXPECT_TRUE(FacadeSession(*wrapper).isStartCheckOrder);
    // Puts something into each container first, so that finding it empty after the reset means it
    // was emptied.
    FacadeFields(*wrapper).friends.Add(MakeRef<ZevFriendRecord>());
    FacadeFields(*wrapper).guoGuanFormation.Add(Text("Zhao Yun"));
    FacadeFields(*wrapper).allConditionTradeDic[3] = true;
    FacadeFields(*wrapper).HostingWinCount = 2;
    // The hook may already have run during the loads above, so the reset is measured as a
    // difference of exactly one.
    const int destinyBefore = destiny;
    wrapper->ZevClear();
    EXPECT_EQ(destiny, destinyBefore + 1);
    EXPECT_GE(lua, 1);
    EXPECT_FALSE(FacadeSession(*wrapper).isStartCheckOrder);
    EXPECT_FALSE(FacadeSession(*wrapper).isEnteredGame);
    EXPECT_FALSE(wrapper->isInited());
    EXPECT_EQ(FacadeFields(*wrapper).friends.Count(), 0u);
    EXPECT_EQ(FacadeFields(*wrapper).guoGuanFormation.Count(), 0u);
    EXPECT_EQ(FacadeFields(*wrapper).conditionGiftRespsCache.Count(), 0u);
    EXPECT_TRUE(FacadeFields(*wrapper).allConditionTradeDic.empty());
    // A logout alone does not clear these counts. They change when a sync brings in another
    // player, as the test with two accounts shows, so the same player finds them again.
    EXPECT_EQ(FacadeFields(*wrapper).HostingWinCount, 2); // kept for the same player
    EXPECT_EQ(wrapper->ZevPlayerInfo()->nickName, Text("Guan Yu"));
}

TEST_F(MainSyncTest, ABattleStartMakesTheNextLoadAskTheServer)
{
    Load(MainData());
    Text url;
    // The hook stands in for the real level start and records the name it was given.
    LevelStartHooks::StartLevel = [&](const Text& u, const Variant&) { url = u; };
    wrapper->ZevStartLevel<ServerAccept>("startPveBattle", MakeRef<ServerAccept>());
    EXPECT_EQ(url, Text("startPveBattle"));
    // A battle changes data on the server, so starting one marks the caches stale. The next load
    // then sends a second request where it would otherwise have been answered locally.
    EXPECT_FALSE(wrapper->isInited());
    wrapper->ZevDoLoadMain(nullptr, nullptr);
    EXPECT_EQ(server->Count("syncMainInfo"), 2);
}
} // namespace
TEST_F(MainSyncTest, ThePreActionChecksReadTheRulesOfTheFacadesPlayerState)
{
    // Sets the rules directly, with no sync. With one entry whose lockNum is 2, a count of 1
    // passes and a count of 2 is refused.
    auto rules = MakeRef<ZevSysInfo>();
    auto lock = MakeRef<HorseTalentLockInfo>();
    lock->lockNum = 2;
    rules->horseLockInfos.Add(lock);
    FacadeState(*wrapper).sysInfo = rules;
    EXPECT_TRUE(ZevCheckStatusHelper::ZevCheckRefreshLockCount(FacadeState(*wrapper), 1).ok);
    EXPECT_FALSE(ZevCheckStatusHelper::ZevCheckRefreshLockCount(FacadeState(*wrapper), 2).ok);
}
/// A player's sync whose envelope carries its daily tasks (none: the envelope says nothing of them).
Ref<ZevObjPackage<ZevMainPBRespExt>> SyncWithTasks(const char* playerId, std::vector<const char*> taskIds)
{
    auto envelope = MakeRef<ZevObjPackage<ZevMainPBRespExt>>();
    envelope->obj = MainDataOf(playerId);
    // True as soon as one id is given: {"arena"} sets it, {} leaves it false. The list object
    // exists in both cases.
    envelope->finishTask = !taskIds.empty();
    envelope->taskContents = List<Ref<ZevTaskContent>>::New();
    for (const char* id : taskIds)
    {
        auto task = MakeRef<ZevTaskContent>();
        task->taskId = Text(id);
        envelope->taskContents.Add(task);
    }
    return envelope;
}

// Keeps the cache's order, so the comparisons below also fail on a reordered list.
std::vector<std::string> TaskIds(const ZevHttpWrapper& w)
{
    std::vector<std::string> ids;
    for (const Ref<ZevTaskContent>& task : FacadeState(w).taskCache->taskContents)
        ids.push_back(task->taskId.str());
    return ids;
}

// Order matters inside the sync: the envelope's tasks must land after the caches have moved to the
// new player. If they landed earlier, "arena" would be put aside with p1's data and show up when
// p1 returns.
TEST_F(MainSyncTest, TheTasksASyncBringsInItsEnvelopeBelongToThePlayerItSyncs)
{
    // Load is not used because it takes a bare reply, while here the envelope around it carries
    // the tasks.
    const auto sync = [this](const Ref<ZevObjPackage<ZevMainPBRespExt>>& envelope)
    {
        wrapper->ZevLoadMain([](const Ref<ZevMainPBResponse>&) {}, nullptr);
        // Leaves only the lambda when it fails, which is why the lambda must return void. The test
        // itself goes on to its checks.
        ASSERT_TRUE(server->Open("syncMainInfo"));
        server->Reply<ZevMainPBRespExt>("syncMainInfo", envelope);
    };
    sync(SyncWithTasks("p1", {"login", "stage"}));
    EXPECT_EQ(TaskIds(*wrapper), (std::vector<std::string>{"login", "stage"})) << "the session's first sync";

    wrapper->ZevClear(); // a logout; the next sync is another player's
    sync(SyncWithTasks("p2", {"arena"}));
    EXPECT_EQ(TaskIds(*wrapper), std::vector<std::string>{"arena"});

    wrapper->ZevClear();
    // The envelope says nothing of tasks, so p1's list has to come from the kept data, and p2's
    // "arena" must be gone.
    sync(SyncWithTasks("p1", {}));
    EXPECT_EQ(TaskIds(*wrapper), (std::vector<std::string>{"login", "stage"})) << "the first player's own list";
}

} // namespace zev::testing
