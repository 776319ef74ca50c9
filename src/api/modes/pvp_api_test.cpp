/*
 * Checks the arena, king mode, rank reward and melee list calls against a fake server and the
 * caches they fold into. A test seeds the caches, makes a call, runs a frame so that the request
 * can be read, replies by request name and then compares the caches with what the callback heard.
 * Much of it is about identity: whether an answer is the cached object, the reply or a copy.
 * Several loops keep their state from one case to the next, so the order of their cases matters.
 * The melee list and rank rewards already cached are answered with no server reply at all.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/formation_records.h"
#include "api/modes/king_api.h"
#include "api/modes/pvp_api.h"
#include "gamedata/state/arena_caches.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"

namespace zev::testing
{
namespace
{
Ref<ZevFormation> Formation(std::initializer_list<const char*> names)
{
    auto formation = MakeRef<ZevFormation>();
    for (const char* name : names)
        formation->wuJiangs.Add(Text(name));
    return formation;
}

// Three formations of one general each, named by prefix and position: "kept" gives kept1, kept2
// and kept3. The name alone then tells which set is stored and whether its order held.
List<Ref<ZevFormation>> ThreeFormations(const char* prefix)
{
    auto list = List<Ref<ZevFormation>>::New();
    for (const char* n : {"1", "2", "3"})
        list.Add(Formation({(std::string(prefix) + n).c_str()}));
    return list;
}

// A record with a recognisable `minRank`; the tests use it to make a list non-empty.
Ref<ZevRewardRecord> Reward(int32_t minRank)
{
    auto record = MakeRef<ZevRewardRecord>();
    record->minRank = minRank;
    return record;
}

// Mail is keyed by the personal flag together with the id, so both are set here; the title shows
// which version is stored.
Ref<ZevPlayerMailDetail> Mail(bool personal, int64_t id, const char* title)
{
    auto mail = MakeRef<ZevPlayerMailDetail>();
    mail->isPersonal = personal;
    mail->id = id;
    mail->title = Text(title);
    return mail;
}

class PvpApiTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        FacadeState(*wrapper).playerInfo->playerId = Text("p9");
        // Gives the king cache a known set, so a test can tell formations left alone ("kept") from
        // those it sent ("new").
        FacadeState(*wrapper).wangZheCache->ZevUpdateFormation(ThreeFormations("kept"));
    }
    // The first general of the cached king formation `i`, enough to identify it. The formation
    // must exist and hold at least one name.
    [[nodiscard]] Text KingFormation(std::size_t i) const
    {
        return FacadeState(*wrapper).wangZheCache->wangZheInfo->formations[i]->wuJiangs[0];
    }
};
} // namespace

TEST_F(PvpApiTest, ArenaInformationIsAnsweredAsTheSameCachedObjectEachTime)
{
    std::vector<Ref<ZevPVPInfo>> answers;
    // Two different ranks, so that the second reply visibly changes the object answered first.
    for (int32_t rank : {40, 38})
    {
        ZevGetPVPInfo(
            *wrapper, [&](const Ref<ZevPVPInfo>& info) { answers.push_back(info); }, nullptr);
        Frame();
        auto sent = server->Open("GetPVPInfo");
        ASSERT_TRUE(sent);
        EXPECT_FALSE(sent->retry);
        // The server holds the message untyped; the cast relies on this request name always
        // carrying a ZevPVPReq.
        EXPECT_EQ(static_cast<const ZevPVPReq*>(sent->message.get())->playerId, Text("p9"));
        auto reply = MakeRef<ZevPVPInfo>();
        reply->rank = rank;
        server->Reply("GetPVPInfo", reply);
    }
    ASSERT_EQ(answers.size(), 2u);
    // Compares the references: two equal but separate records would not do.
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_EQ(answers[0], FacadeState(*wrapper).pvpCache->pvpInfo);
    EXPECT_EQ(answers[0]->rank, 38); // a kept answer sees the later update
}

TEST_F(PvpApiTest, RankRewardsOfTheThreeEventsComeFromANonEmptyCacheAndOtherwiseFromTheServer)
{
    // `rewards` and `myRank` point into the live caches, so the loop can seed and inspect each
    // event the same way. `retry` is the flag expected on the request.
    struct Case
    {
        int32_t type;
        List<Ref<ZevRewardRecord>>* rewards;
        int32_t* myRank;
        bool retry;
    };
    PlayerState& st = FacadeState(*wrapper);
    const Case cases[] = {
        {1, &st.rouletteCache->rewards, &st.rouletteCache->resp->myRank, false},
        {2, &st.limitWuJiangCache->rewards, &st.limitWuJiangCache->resp->myRank, false},
        {3, &st.bigMillionaireCache->rewards, &st.bigMillionaireCache->resp->myRank, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        *c.myRank = 10 + c.type;
        // An empty cache asks each time and takes the reply's list over, with the cached rank.
        for (int round = 0; round < 2; ++round)
        {
            *c.rewards = List<Ref<ZevRewardRecord>>::New();
            Ref<ZevCheckRewardResp> answered;
            ZevCheckRankReward(*wrapper, c.type, [&](const Ref<ZevCheckRewardResp>& r) { answered = r; });
            Frame();
            auto sent = server->Open("CheckRankReward");
            ASSERT_TRUE(sent);
            EXPECT_EQ(sent->retry, c.retry);
            EXPECT_EQ(static_cast<const ZevCheckRewardReq*>(sent->message.get())->rewardType, c.type);
            auto reply = MakeRef<ZevCheckRewardResp>();
            // A rank no cache holds, so the check below shows that it was replaced: for type 1 the
            // caller must see 11.
            reply->myRank = 999;
            if (round == 1)
                reply->records.Add(Reward(1));
            server->Reply("CheckRankReward", reply);
            ASSERT_EQ(answered, reply);
            EXPECT_EQ(answered->myRank, 10 + c.type);
            // The cache shares the reply's list; equal contents in a second list would not pass.
            EXPECT_TRUE(c.rewards->SameAs(reply->records));
        }
        // Now held: answered inside the call, nothing sent.
        const std::size_t before = server->sent.size();
        Ref<ZevCheckRewardResp> answered;
        ZevCheckRankReward(*wrapper, c.type, [&](const Ref<ZevCheckRewardResp>& r) { answered = r; });
        // Checked before any frame runs, which proves that the answer came inside the call.
        ASSERT_TRUE(answered);
        EXPECT_TRUE(answered->records.SameAs(*c.rewards));
        EXPECT_EQ(answered->myRank, 10 + c.type);
        Frame();
        // Counted after a frame, so a request that was merely queued would show up too.
        EXPECT_EQ(server->sent.size(), before);
    }
}

// Type 7 belongs to none of the three events. The first reply carries a record, so a second
// request proves that the list was not kept, and rank 77 must come through as sent.
TEST_F(PvpApiTest, RankRewardsOfOtherTypesAlwaysAskWithRetryAndPassTheReplyThrough)
{
    for (int round = 0; round < 2; ++round)
    {
        Ref<ZevCheckRewardResp> answered;
        ZevCheckRankReward(*wrapper, 7, [&](const Ref<ZevCheckRewardResp>& r) { answered = r; });
        Frame();
        auto sent = server->Open("CheckRankReward");
        ASSERT_TRUE(sent);
        EXPECT_TRUE(sent->retry);
        auto reply = MakeRef<ZevCheckRewardResp>();
        reply->records.Add(Reward(5));
        reply->myRank = 77;
        server->Reply("CheckRankReward", reply);
        ASSERT_EQ(answered, reply);
        EXPECT_EQ(answered->myRank, 77);
    }
    EXPECT_EQ(server->Count("CheckRankReward"), 2);
}

TEST_F(PvpApiTest, KingFormationsAreCachedAsSentOnlyOnSuccessOrWhenChanged)
{
    struct Case
    {
        const char* name;
        std::function<void(const List<Ref<ZevFormation>>&)> send;
        std::function<void()> reply;
        // `stored` tells whether the cache ends up with the formations passed in.
        bool stored;
        // `sentEmpty` tells whether the request carries an empty list in place of the three
        // formations.
        bool sentEmpty;
    };
    // Picks the message type by request name, since each of the three requests has its own. A
    // request that never went out gives a null list, which the loop tells apart from an empty one.
    const auto sentFormations = [&](const char* url) -> List<Ref<ZevFormation>>
    {
        auto s = server->Open(url);
        if (!s)
            return {};
        if (std::string(url) == "SelectWangZheOpp")
            return static_cast<const ZevWangZheSelectOppReq*>(s->message.get())->formations;
        if (std::string(url) == "WangZheBattle")
            return static_cast<const ZevWangZheBattleReq*>(s->message.get())->formations;
        return static_cast<const ZevWangZheChangeFormationReq*>(s->message.get())->formations;
    };
    const auto changeReply = [&](bool success)
    {
        auto reply = MakeRef<ZevWangZheChangeFormationResp>();
        reply->success = success;
        server->Reply("WangZheChangeFormation", reply);
    };
    // A formation change is stored on success only. An opponent search sends and stores the
    // formations when its flag is true; with false it sends an empty list and keeps the cache. A
    // battle sends all three but stores none.
    const Case cases[] = {
        {"WangZheChangeFormation", [&](const auto& f) { ZevwangzheChangeFormation(*wrapper, f, nullptr, nullptr); },
         [&] { changeReply(false); }, false, false},
        {"WangZheChangeFormation", [&](const auto& f) { ZevwangzheChangeFormation(*wrapper, f, nullptr, nullptr); },
         [&] { changeReply(true); }, true, false},
        {"SelectWangZheOpp", [&](const auto& f) { ZevLoadOpp(*wrapper, f, false, nullptr, nullptr); },
         [&] { server->Reply("SelectWangZheOpp", MakeRef<ZevSelectWangZheOppResp>()); }, false, true},
        {"SelectWangZheOpp", [&](const auto& f) { ZevLoadOpp(*wrapper, f, true, nullptr, nullptr); },
         [&] { server->Reply("SelectWangZheOpp", MakeRef<ZevSelectWangZheOppResp>()); }, true, false},
        {"WangZheBattle",
         [&](const auto& f) { ZevStartWangZheBattle(*wrapper, Text("o1"), f, true, nullptr, nullptr); },
         [&] { server->Reply("WangZheBattle", MakeRef<ZevWangZheBattleResp>()); }, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + (c.stored ? " stored" : " kept"));
        // Two of the cases overwrite the cache with "new", so the known set is put back before
        // each one.
        FacadeState(*wrapper).wangZheCache->ZevUpdateFormation(ThreeFormations("kept"));
        c.send(ThreeFormations("new"));
        Frame();
        const auto sent = sentFormations(c.name);
        // Empty is allowed here, null is not: the opponent search without changes must still send
        // a list.
        ASSERT_FALSE(sent.IsNull());
        EXPECT_EQ(sent.Count(), c.sentEmpty ? 0u : 3u);
        c.reply();
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(KingFormation(i), Text(std::string(c.stored ? "new" : "kept") + std::to_string(i + 1)));
    }
}

TEST_F(PvpApiTest, AKingBattleEndRefreshesOnlyTheKingStateAndTheCopyIsTheCallersOwn)
{
    // Placed in the cache beforehand, because the reply below brings no records; it must still be
    // there afterwards.
    FacadeState(*wrapper).wangZheCache->wangZheInfo->records.Add(Reward(1));
    ZevWangZheBattleEnd(*wrapper, Text("o1"), 2, 1, List<Ref<ZevHurtRecord>>::New(), nullptr, nullptr);
    Frame();
    auto reply = MakeRef<ZevWangZheBattleEndResp>();
    reply->wangZheInfo = MakeRef<ZevWangZheInfo>();
    reply->wangZheInfo->rank = 6;
    reply->wangZheInfo->nextFightTime = 5000;
    server->Reply("WangZheBattleEnd", reply);
    EXPECT_EQ(FacadeState(*wrapper).wangZheCache->wangZheInfo->info->rank, 6);
    EXPECT_FLOAT_EQ(ZevWangZheNextFightTime(*wrapper), 5000.0F);
    // The reply set no formations, and the cached ones must survive the refresh.
    EXPECT_EQ(KingFormation(0), Text("kept1"));
    // The reward table joins the new rank from the reply with the record that was cached before
    // it.
    EXPECT_EQ(ZevGetWangZheReward(*wrapper)->myRank, 6);
    EXPECT_EQ(ZevGetWangZheReward(*wrapper)->records.Count(), 1u);

    const Ref<ZevWangZhePB> copy = ZevGetWangZheInfo(*wrapper);
    // Writes at two depths, a name inside a formation and the rank inside the info. A copy sharing
    // either of them would change the cache and fail the checks below.
    copy->formations[0]->wuJiangs[0] = Text("changed");
    copy->info->rank = 1;
    EXPECT_EQ(KingFormation(0), Text("kept1"));
    EXPECT_EQ(FacadeState(*wrapper).wangZheCache->wangZheInfo->info->rank, 6);
}

TEST_F(PvpApiTest, AnArenaBattleEndMergesTheRankMailByItsKeyAndMarksTheMainDataCurrent)
{
    ZevMailCache& mails = *FacadeState(*wrapper).mailCache;
    // Two mails with the same id 4 that differ in the personal flag alone, so merging by id only
    // would hit the wrong one.
    mails.ZevUpdateMail(Mail(true, 4, "personal four"));
    mails.ZevUpdateMail(Mail(false, 4, "system four"));
    // Kept to prove later that the merge updates this very object and does not put a new one in
    // its place.
    const Ref<ZevPlayerMailDetail> held = mails.ZevFindMail(false, 4);
    struct Case
    {
        Ref<ZevPlayerMailDetail> rankMail;
        std::size_t mailCount;
    };
    // The mailbox carries over between cases: the first mail matches an existing key and leaves 2,
    // the second is new and makes 3, and a reply without mail stays at 3.
    const Case cases[] = {{Mail(false, 4, "rank changed"), 2u}, {Mail(false, 5, "new rank"), 3u}, {nullptr, 3u}};
    for (const Case& c : cases)
    {
        // Cleared for each case, so finding it true afterwards is the work of this reply,
        // including the one without mail.
        FacadeState(*wrapper).isInited = false;
        auto hurt = MakeRef<ZevHurtRecord>();
        ZevPVPBattleEnd(*wrapper, Text("o2"), Text("Lu Bu"), true, hurt, nullptr, nullptr);
        Frame();
        auto sent = server->Open("PVPBattleEnd");
        ASSERT_TRUE(sent);
        EXPECT_TRUE(sent->retry);
        const auto* req = static_cast<const ZevPVPBattleEndReq*>(sent->message.get());
        EXPECT_EQ(req->opponentName, Text("Lu Bu"));
        EXPECT_EQ(req->hurtRecord, hurt);
        auto reply = MakeRef<ZevPVPBattleEndResp>();
        reply->battleEnd = MakeRef<ZevBattleEndRespExt>();
        reply->battleEnd->playerInfo = MakeRef<ZevPlayerInfo>();
        reply->battleEnd->playerInfo->gold = 55;
        reply->pvpInfo = MakeRef<ZevPVPInfo>();
        reply->pvpInfo->rank = 21;
        reply->rankMail = c.rankMail;
        server->Reply("PVPBattleEnd", reply);
        EXPECT_TRUE(wrapper->isInited());
        EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, 55);
        EXPECT_EQ(FacadeState(*wrapper).pvpCache->pvpInfo->rank, 21);
        EXPECT_EQ(mails.mailInfo->mails.Count(), c.mailCount);
    }
    EXPECT_EQ(mails.ZevFindMail(false, 4), held);
    // The case with key (false, 4) rewrote the title in place, and the personal mail with the same
    // id kept its own.
    EXPECT_EQ(held->title, Text("rank changed"));
    EXPECT_EQ(mails.ZevFindMail(true, 4)->title, Text("personal four"));
}

TEST_F(PvpApiTest, TheDefenceFormationCarriesTheMainBossAndAnEmptyReplyKeepsTheCachedOne)
{
    FacadeState(*wrapper).wuJCache->formation->bossID = Text("boss7");
    FacadeState(*wrapper).pvpCache->ZevUpdateFormation(Formation({"zhaoyun"}));
    // Held across both replies: the reference must stay the same while its contents change.
    const Ref<ZevFormation> held = PVPBattleFormation(*wrapper);
    // The empty reply has to come first. It must leave "zhaoyun" standing, and the second reply
    // then replaces that name with "machao".
    for (const bool empty : {true, false})
    {
        bool answered = false;
        auto names = List<Text>::New();
        names.Add(Text("machao"));
        ZevPVPChangeFormation(
            *wrapper, names, List<Text>::New(), [&] { answered = true; }, nullptr);
        Frame();
        auto sent = server->Open("PVPChangeFormation");
        ASSERT_TRUE(sent);
        EXPECT_EQ(static_cast<const ZevChangeFormationReq*>(sent->message.get())->bossID, Text("boss7"));
        server->Reply("PVPChangeFormation", empty ? Ref<ZevFormation>() : Formation({"machao"}));
        // The caller is told in both cases, even when the reply brought nothing.
        EXPECT_TRUE(answered);
        EXPECT_EQ(PVPBattleFormation(*wrapper), held);
        EXPECT_EQ(held->wuJiangs[0], Text(empty ? "zhaoyun" : "machao"));
    }
}

TEST_F(PvpApiTest, ArenaPurchasesCopyThePlayerAndArenaRecordsEvenWhenRefused)
{
    for (const bool success : {false, true})
    {
        // Starts as the opposite of the expected answer, so a callback that never runs fails the
        // test.
        bool answer = !success;
        ZevBuyPvpCount(
            *wrapper, [&](bool ok) { answer = ok; }, nullptr);
        Frame();
        auto sent = server->Open("BuyPvpCount");
        ASSERT_TRUE(sent);
        EXPECT_FALSE(sent->retry);
        auto reply = MakeRef<ZevBuyPvpCountResp>();
        reply->success = success;
        reply->info = MakeRef<ZevPVPInfo>();
        // The refused and the accepted reply carry different numbers (4 and 90, then 5 and 80), so
        // each fold shows, the refused one included.
        reply->info->leaveCount = success ? 5 : 4;
        reply->playerInfo = MakeRef<ZevPlayerInfo>();
        reply->playerInfo->gold = success ? 80 : 90;
        server->Reply("BuyPvpCount", reply);
        EXPECT_EQ(answer, success);
        EXPECT_EQ(FacadeState(*wrapper).pvpCache->pvpInfo->leaveCount, success ? 5 : 4);
        EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, success ? 80 : 90);
    }
}

TEST_F(PvpApiTest, TheMeleeListTakesFightFromTheMeleeGeneralsAndPutsUnrestrictedStrongerOnesFirst)
{
    auto generals = List<Ref<WuJiangBase>>::New();
    // "weiyan" has by far the highest fight but is not owned; without that filter he would appear
    // in the list and make it four long.
    for (auto [name, fight, owned] : {std::tuple{"zhaoyun", 500, true}, std::tuple{"machao", 900, true},
                                      std::tuple{"huangzhong", 700, true}, std::tuple{"weiyan", 9999, false}})
    {
        auto general = MakeRef<WuJiangBase>();
        general->name = Text(name);
        general->fight = fight;
        general->isWuJiang = owned;
        generals.Add(general);
    }
    FacadeState(*wrapper).wuJCache->ZevUpdateWuJiangs(generals);
    auto melee = MakeRef<ZevWuJiang>();
    melee->name = Text("zhaoyun");
    melee->detail = MakeRef<ZevWuJiangAttrDetail>();
    // Lifts "zhaoyun" from the lowest cached fight, 500, above the 900 of "machao", so his place
    // shows which value was used for sorting.
    melee->detail->fight = 1200;
    auto wuJs = List<Ref<ZevWuJiang>>::New();
    wuJs.Add(melee);

    Ref<FormationResp<ZevMeleePVPWuJiangEx>> resp;
    // Restricts "machao" alone. With 900 he would beat the 700 of "huangzhong", so his last place
    // can only come from the restriction.
    ZevMeleePVPFormation(
        *wrapper, wuJs, Formation({"machao", ""}), [](const Ref<WuJiangBase>& w) { return w->name == Text("machao"); },
        [&](const Ref<FormationResp<ZevMeleePVPWuJiangEx>>& r) { resp = r; }, nullptr);
    ASSERT_TRUE(resp); // answered inside the call
    ASSERT_EQ(resp->wuJiangs.Count(), 3u);
    EXPECT_EQ(resp->wuJiangs[0]->wuJiang->name, Text("zhaoyun"));
    EXPECT_EQ(resp->wuJiangs[0]->wuJiang->fight, 1200);
    EXPECT_EQ(resp->wuJiangs[1]->wuJiang->name, Text("huangzhong"));
    EXPECT_EQ(resp->wuJiangs[1]->wuJiang->fight, 700); // not in the melee list: the cached fight
    EXPECT_EQ(resp->wuJiangs[2]->wuJiang->name, Text("machao"));
    EXPECT_TRUE(resp->wuJiangs[2]->isLimit);
    EXPECT_NE(resp->wuJiangs[0]->wuJiang, generals[0]); // copies: the cache is untouched
    EXPECT_EQ(generals[0]->fight, 500);
    // The empty name counts as an entry: it marks a place in the formation and is not dropped.
    ASSERT_EQ(resp->formationWuJiangs.Count(), 2u);
    EXPECT_EQ(resp->formationWuJiangs[0], Text("machao"));
    EXPECT_TRUE(server->sent.empty());
}
} // namespace zev::testing
