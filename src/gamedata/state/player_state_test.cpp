/*
 * Checks that one PlayerState can serve several logins in turn: a main data reply fills the
 * caches, ZevClear resets them, and values kept through the reset come back for the player they
 * belong to. MainReply builds the replies; a test then alters single fields, loads, clears and
 * loads again on the same state. Refs and lists taken before a load tell an object refilled in
 * place from a replaced one. Several later replies leave fields out on purpose, so that what the
 * cache shows can't have come from the reply.
 */
#include "gamedata/state/player_state.h"
#include "protocol/codec.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/tower.h"

#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
// Makes a new record at each call, so a test can check by identity that a lookup returned the
// record of its own reply and not an equal one.
Ref<WuJiangBase> General(const char* name)
{
    auto w = MakeRef<WuJiangBase>();
    w->name = Text(name);
    w->isWuJiang = true;
    return w;
}

// A main data reply of one player, with something in each cache.
Ref<ZevMainPBRespExt> MainReply(const char* playerId, const char* general, bool withFormation)
{
    // The player id is worked into the item, skill, boss, mail and goods texts, so a value left
    // over from another login shows at once: "A" gives "item-A", "boss-A" and "goods-A".
    auto r = MakeRef<ZevMainPBRespExt>();
    r->resp = MakeRef<ZevMainPBResponse>();
    r->resp->playerInfo = MakeRef<ZevPlayerInfo>();
    r->resp->playerInfo->playerId = Text(playerId);
    r->resp->playerInfo->Level = 12;
    // Without a formation in the reply, the cache can show only what was kept for this player, or
    // an empty formation if nothing was.
    if (withFormation)
    {
        r->resp->formation = MakeRef<ZevFormation>();
        r->resp->formation->wuJiangs = List<Text>{Text(general)};
        r->resp->formation->wiseSkillIds = List<Text>{Text(std::string("skill-") + playerId)};
        r->resp->formation->bossID = Text(std::string("boss-") + playerId);
    }
    r->wuJiangs = List<Ref<WuJiangBase>>{General(general)};
    auto item = MakeRef<ZevPackageItemInfo>();
    item->itemId = Text(std::string("item-") + playerId);
    item->count = 2;
    r->packageItems.Add(item);
    auto index = MakeRef<ZevDaGuanIndex>();
    index->id = 1;
    r->pveDaGuanIndex.Add(index);
    auto chapter = MakeRef<ZevDaGuanDetail>();
    chapter->info = MakeRef<ZevDaGuanInfo>();
    chapter->info->id = 1;
    r->pveDaGuanDetails.Add(chapter);
    // Stage 4 of chapter 3 has the number (3 - 1) x 10 + 4 = 24. It is the current stage, not yet
    // cleared, so the tests expect CurrentLevelId() to give 23.
    r->currentDaGuanID = 3;
    r->currentXiaoGuanID = 4;
    auto refresh = MakeRef<StoreRefreshItem>();
    refresh->typeId = Text(playerId);
    r->storeRefreshItems.Add(refresh);
    auto gift = MakeRef<ZevGiftItem>();
    gift->id = 7;
    r->gifts.Add(gift);
    // The raw string stops before the id and the ordinary one closes the quote and brace: for "A"
    // the text is {"pay": "goods-A"}, which the pay cache has to turn into a map.
    r->goodIdMap = Text(std::string(R"({"pay": "goods-)") + playerId + "\"}");
    r->monthCard = MakeRef<ZevMonthCardResp>();
    r->mails = MakeRef<ZevPlayerMailInfo>();
    auto mail = MakeRef<ZevPlayerMailDetail>();
    mail->id = 9;
    mail->isPersonal = true;
    mail->title = Text(std::string("mail-") + playerId);
    r->mails->mails.Add(mail);
    r->sysInfo = MakeRef<ZevSysInfo>();
    r->initExploreResp = MakeRef<ZevInitExploreResp>();
    r->initExploreResp->weeklyWuJiang = Text(general);
    // Position decides the mode: the tests expect 5 as the normal next reward stage, 15 as the
    // hard one and 25 as the hell one.
    r->nextPassRewardLevelId = List<int32_t>{5, 15, 25};
    r->microsoftPayMoneyLimit = 300;
    return r;
}

TEST(PlayerStateTest, TheMainDataReplyFillsTheCachesWithTheReplyRecordsThemselves)
{
    PlayerState state;
    // Both Refs are taken before the load to prove that these objects are filled in place; a
    // holder of either one goes on seeing current data.
    const auto formation = state.wuJCache->formation;
    const auto playerInfo = state.playerInfo;
    const auto reply = MainReply("A", "Guan Yu", true);
    state.LoadMainData(reply);

    EXPECT_TRUE(state.isInited);
    EXPECT_EQ(state.playerInfo, playerInfo); // copied into the state's own record
    EXPECT_EQ(playerInfo->Level, 12);
    EXPECT_EQ(state.wuJCache->formation, formation);
    EXPECT_EQ(formation->bossID, "boss-A");
    // The lookup has to return the reply's own record, not a copy, so a change made through the
    // cache is also seen through the reply.
    EXPECT_EQ(state.wuJCache->ZevFindWuJiangInfo(Text("Guan Yu")), reply->wuJiangs[0]);
    EXPECT_EQ(state.wuJCache->ZevFindPackageItem(Text("item-A")), reply->packageItems[0]);
    // SameAs compares the list object itself, not the contents: the cache takes over the reply's
    // list.
    EXPECT_TRUE(state.pveCache->daGuans.SameAs(reply->pveDaGuanIndex));
    EXPECT_EQ(state.pveCache->ZevFindDaGuanDetail(1), reply->pveDaGuanDetails[0]);
    EXPECT_EQ(state.CurrentLevelId(), 23);
    EXPECT_TRUE(state.wuJCache->storeRefreshItems.SameAs(reply->storeRefreshItems));
    EXPECT_EQ(state.payCache->ZevFindGiftItem(7), reply->gifts[0]);
    EXPECT_EQ(*state.payCache->goodIdMap.Find(Text("pay")), "goods-A");
    EXPECT_EQ(state.payCache->ZevGetMonthCard(), reply->monthCard);
    EXPECT_EQ(state.payCache->microsoftPayMoneyLimit, 300);
    EXPECT_EQ(state.mailCache->ZevFindMail(true, 9), reply->mails->mails[0]);
    EXPECT_EQ(state.sysInfo, reply->sysInfo);
    EXPECT_EQ(state.exploreCache->resp, reply->initExploreResp);
    EXPECT_EQ(state.ZevNextHellPassRewardLevelId, 25);

    state.ZevClear();
    EXPECT_FALSE(state.isInited);
    EXPECT_EQ(state.wuJCache->wuJiangs.Count(), 0u);
    EXPECT_EQ(state.payCache->ZevGetMonthCard(), nullptr);
    EXPECT_EQ(state.pveCache->daGuans.Count(), 0u);
    EXPECT_EQ(state.mailCache->ZevFindMails(nullptr).Count(), 0u);
}

TEST(PlayerStateTest, AnotherPlayerSeesNothingOfTheFirstAndTheFirstGetsHisKeptValuesBack)
{
    PlayerState state;
    state.LoadMainData(MainReply("A", "Guan Yu", true));
    auto& wuJ = *state.wuJCache;
    // No reply built here carries these two values. When A returns they can come only from what
    // was kept for him.
    wuJ.exclusiveForgeInfo->limitNum = 6;
    wuJ.activityPveInitResp = MakeRef<ActivityPveInitResp>();
    const auto exploreA = state.exploreCache->resp;
    // The reset alone doesn't part the players. A's kept values are moved aside when the next main
    // data reply names someone else.
    state.ZevClear(); // logout

    auto replyB = MainReply("B", "Zhang Fei", false);
    // B's reply is stripped of these fields because its own values would overwrite, and so hide,
    // anything left over from A.
    replyB->storeRefreshItems = List<Ref<StoreRefreshItem>>();
    replyB->initExploreResp = nullptr;
    replyB->nextPassRewardLevelId = List<int32_t>::New();
    replyB->microsoftPayMoneyLimit = 0;
    state.LoadMainData(replyB);

    EXPECT_EQ(wuJ.ZevFindWuJiangInfo(Text("Guan Yu")), nullptr);
    EXPECT_EQ(wuJ.ZevFindPackageItem(Text("item-A")), nullptr);
    EXPECT_EQ(wuJ.formation->wuJiangs.Count(), 0u);
    EXPECT_EQ(wuJ.formation->wiseSkillIds.Count(), 0u);
    EXPECT_TRUE(wuJ.formation->bossID.IsNullOrEmpty());
    EXPECT_EQ(wuJ.exclusiveForgeInfo->limitNum, 0);
    EXPECT_EQ(wuJ.activityPveInitResp, nullptr);
    EXPECT_TRUE(wuJ.storeRefreshItems.IsNull());
    // The reset leaves the exploration cache alone, so the change of player is what must give B a
    // response object of his own, with no weekly general in it.
    EXPECT_NE(state.exploreCache->resp, exploreA);
    EXPECT_TRUE(state.exploreCache->resp->weeklyWuJiang.IsNull());
    EXPECT_EQ(state.ZevNextPassRewardLevelId, 0);
    EXPECT_EQ(state.payCache->microsoftPayMoneyLimit, 0);
    EXPECT_EQ(*state.payCache->goodIdMap.Find(Text("pay")), "goods-B");

    // A again: the values the reset keeps are his once more.
    state.ZevClear();
    auto replyA = MainReply("A", "Guan Yu", false);
    // Exploration data and reward stages are left out again, so the values expected below must be
    // A's kept ones: the same exploration object, and 5 from the list of his first reply.
    replyA->initExploreResp = nullptr;
    replyA->nextPassRewardLevelId = List<int32_t>::New();
    state.LoadMainData(replyA);
    EXPECT_EQ(wuJ.formation->bossID, "boss-A");
    ASSERT_EQ(wuJ.formation->wiseSkillIds.Count(), 1u);
    EXPECT_EQ(wuJ.formation->wiseSkillIds[0], "skill-A");
    EXPECT_EQ(wuJ.exclusiveForgeInfo->limitNum, 6);
    EXPECT_NE(wuJ.activityPveInitResp, nullptr);
    EXPECT_EQ(state.exploreCache->resp, exploreA);
    EXPECT_EQ(state.ZevNextPassRewardLevelId, 5);
    EXPECT_EQ(wuJ.ZevFindWuJiangInfo(Text("Zhang Fei")), nullptr);
}

// With an unchanged player id nothing is moved aside: the forge limit of 4 and the formation's
// boss simply outlive the clear and the second load.
TEST(PlayerStateTest, TheSamePlayerLoggingInAgainKeepsWhatTheResetKeeps)
{
    PlayerState state;
    state.LoadMainData(MainReply("A", "Guan Yu", true));
    state.wuJCache->exclusiveForgeInfo->limitNum = 4;
    state.ZevClear();
    state.LoadMainData(MainReply("A", "Guan Yu", false));
    EXPECT_EQ(state.wuJCache->formation->bossID, "boss-A");
    EXPECT_EQ(state.wuJCache->exclusiveForgeInfo->limitNum, 4);
    // An absent reply returns before the reset, so the state stays filled and isInited stays true.
    state.LoadMainData(nullptr); // nothing
    EXPECT_TRUE(state.isInited);
}
TEST(PlayerStateTest, AReplyReadFromTheWireFillsTheCaches)
{
    const auto sent = MainReply("A", "Guan Yu", true);
    auto read = Parse<ZevMainPBRespExt>(Serialize(*sent));
    // Must stop the test here on failure, since read.value() below needs a successful parse.
    ASSERT_TRUE(read) << read.error().message;
    PlayerState state;
    state.LoadMainData(read.value());
    EXPECT_NE(state.wuJCache->ZevFindWuJiangInfo(Text("Guan Yu")), nullptr);
    EXPECT_EQ(state.wuJCache->formation->bossID, "boss-A");
    // Compared with the parsed reply, not with `sent`: parsing creates new records, so identity
    // holds only for those in read.value().
    EXPECT_EQ(state.pveCache->ZevGetDaGuanDetail(1), read.value()->pveDaGuanDetails[0]);
    EXPECT_EQ(state.CurrentLevelId(), 23);
    EXPECT_EQ(*state.payCache->goodIdMap.Find(Text("pay")), "goods-A");
    EXPECT_EQ(state.ZevNextHardPassRewardLevelId, 15);
    ASSERT_NE(state.mailCache->ZevFindMail(true, 9), nullptr);
    EXPECT_EQ(state.mailCache->ZevFindMail(true, 9)->title, "mail-A");
    // MainReply doesn't set this field; after the trip it must still read -1, not 0.
    EXPECT_EQ(state.sysInfo->pveLevelId, -1);
}

// Two replies that name no player can't be known to belong to the same one. The limit of 6 set
// after the first must therefore read 0 after the second, and the first formation's boss must be
// gone.
TEST(PlayerStateTest, RepliesWithoutAPlayerIdNeverShareKeptValues)
{
    PlayerState state;
    state.LoadMainData(MainReply("", "Guan Yu", true));
    state.wuJCache->exclusiveForgeInfo->limitNum = 6;
    state.ZevClear();
    state.LoadMainData(MainReply("", "Zhang Fei", false));
    EXPECT_EQ(state.wuJCache->exclusiveForgeInfo->limitNum, 0);
    EXPECT_TRUE(state.wuJCache->formation->bossID.IsNullOrEmpty());
}
} // namespace
} // namespace zev

namespace zev
{
TEST(PlayerStateTest, TheChallengeModeStateKeptThroughTheResetBelongsToItsPlayer)
{
    PlayerState state;
    auto replyA = MainReply("A", "Guan Yu", false);
    replyA->tongTianInitResp = MakeRef<ZevTongTianInitResp>();
    replyA->tongTianInitResp->info = MakeRef<ZevTongTianInfo>();
    replyA->tongTianInitResp->info->currentFloor = 3;
    replyA->tongTianInitResp->floorItems.Add(MakeRef<ZevTongTianFloorItem>());
    replyA->mowang = MakeRef<ZevMoWangResp>();
    replyA->mowang->startTime = 9;
    replyA->mowangRewards.Add(MakeRef<ZevRewardRecord>());
    replyA->alwaysAttackInfo = MakeRef<ZevAlwaysAttackInfo>();
    replyA->alwaysAttackInfo->currentDaGuan = 2;
    replyA->hengSaoInitPb = MakeRef<ZevHengSaoInitPB>();
    // A fresh ZevHengSaoInitPB already holds qixingguan and its info, so the count can be set
    // without making them.
    replyA->hengSaoInitPb->qixingguan->info->leaveCount = 5;
    state.LoadMainData(replyA);
    // Held across all three logins: the same object must show floor 3 for A, 0 for B and 3 again
    // for A.
    const Ref<ZevTongTianInfo> tower = state.tongTianCache->info;
    EXPECT_EQ(tower->currentFloor, 3);
    EXPECT_EQ(state.tongTianCache->floorItems.Count(), 1u);
    EXPECT_EQ(state.moWangCache->rewards.Count(), 1u);

    state.ZevClear();
    state.LoadMainData(MainReply("B", "Zhang Fei", false));
    EXPECT_EQ(state.tongTianCache->info, tower); // the cached object stays, emptied
    EXPECT_EQ(tower->currentFloor, 0);
    EXPECT_EQ(state.tongTianCache->floorItems.Count(), 0u);
    EXPECT_EQ(state.moWangCache->resp->startTime, 0);
    EXPECT_EQ(state.moWangCache->rewards.Count(), 0u);
    EXPECT_EQ(state.alwaysAttackCache->alwaysAttackInfo->currentDaGuan, 0);
    EXPECT_EQ(state.hengsaoCache->ZevFindDaGuanInfo(2)->leaveCount, 0);

    state.ZevClear();
    // This reply brings no challenge data, so floor 3, start time 9 and chapter 2 come from A's
    // kept values. The leaveCount isn't checked again, as Kept has no field for it.
    state.LoadMainData(MainReply("A", "Guan Yu", false));
    EXPECT_EQ(tower->currentFloor, 3);
    EXPECT_EQ(state.moWangCache->resp->startTime, 9);
    EXPECT_EQ(state.alwaysAttackCache->alwaysAttackInfo->currentDaGuan, 2);
}
} // namespace zev

namespace zev
{
TEST(PlayerStateTest, TasksEscortAndEventsKeptThroughTheResetBelongToTheirPlayer)
{
    PlayerState state;
    state.LoadMainData(MainReply("A", "Guan Yu", false));
    // Copying a List copies the handle, not the elements, so `tasks` follows whatever happens to
    // the cache's list.
    const auto tasks = state.taskCache->taskContents;
    // A content the cache doesn't know yet is added, which gives the list its one element; the id
    // is set on it afterwards.
    state.taskCache->ZevUpdateTaskContent(MakeRef<ZevTaskContent>());
    state.taskCache->taskContents[0]->taskId = Text("t");
    state.huBaoCache->resp->robPower = 3;
    state.rouletteCache->resp->rewards.Add(MakeRef<ZevBoxRewardItem>());
    state.ZevClear();
    EXPECT_EQ(state.signCache->signInitResp, nullptr);
    EXPECT_EQ(state.taskCache->taskContents.Count(), 1u); // the same player keeps them

    state.LoadMainData(MainReply("B", "Zhang Fei", false));
    // The list is emptied in place for B. A's kept tasks must therefore sit in a list of their
    // own, or this emptying would wipe them too.
    EXPECT_TRUE(state.taskCache->taskContents.SameAs(tasks));
    EXPECT_EQ(tasks.Count(), 0u);
    EXPECT_EQ(state.huBaoCache->resp->robPower, 0);
    EXPECT_EQ(state.rouletteCache->resp->rewards.Count(), 0u);

    state.ZevClear();
    state.LoadMainData(MainReply("A", "Guan Yu", false));
    // Guards the index below, which needs an element.
    ASSERT_EQ(tasks.Count(), 1u);
    EXPECT_EQ(tasks[0]->taskId, "t");
    EXPECT_EQ(state.huBaoCache->resp->robPower, 3);
    EXPECT_EQ(state.rouletteCache->resp->rewards.Count(), 1u);
}
} // namespace zev
