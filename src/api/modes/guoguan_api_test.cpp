/*
 * Runs the pass-the-gates and ba-zhen-tu calls against a scripted server and checks both what the
 * caller hears and what the facade holds afterwards. The fixture caches three generals and saves a
 * line-up, and Load then brings in a normal and a hard track. A server round trip here goes in the
 * order call, Frame, Reply, while an answer from held state is expected inside the call itself.
 * Several tests keep references to the held tracks, because the mode promises to change them in
 * place and not to replace them.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/formation_records.h"
#include "api/formation_testing.h"
#include "api/modes/guoguan_api.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"

#include <string>

namespace zev::testing
{
namespace
{
// fight is star * 100, so a five-star general gets 500. With `real` false the general is cached
// but is no candidate for a formation asked for without a condition.
Ref<WuJiangBase> GuoguanGeneral(const char* name, int32_t star, bool real = true)
{
    auto g = MakeRef<WuJiangBase>();
    g->name = Text(name);
    g->isWuJiang = real;
    g->star = star;
    g->fight = star * 100;
    return g;
}

// An empty `dead` gives a track where nobody has fallen, which is what the reset reply needs.
Ref<ZevGuoGuanInfo> Track(int32_t current, std::initializer_list<const char*> dead)
{
    auto track = MakeRef<ZevGuoGuanInfo>();
    track->current = current;
    for (const char* name : dead)
        track->deadWuJs.Add(Text(name));
    return track;
}

class GuoGuanApiTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the lines below already use the wrapper and its
        // state.
        FacadeTest::SetUp();
        for (auto g : {GuoguanGeneral("guanyu", 5), GuoguanGeneral("zhangfei", 4), GuoguanGeneral("machao", 3)})
            FacadeState(*wrapper).wuJCache->wuJiangs.Add(g);
        // The line-up is saved weakest first, the reverse of the cache order, so a placed list
        // that follows the saved order can be told from one that follows the candidates.
        auto names = List<Text>::New();
        for (const char* name : {"machao", "zhangfei", "guanyu"})
            names.Add(Text(name));
        ZevresetGuoGuanWuJiang(*wrapper, names);
    }
    void Load(int32_t normalCurrent)
    {
        auto info = MakeRef<ZevGuoGuanInitInfo>();
        // Each track has a different dead general, zhangfei on the normal one and guanyu on the
        // hard one, so a result shows which track was read.
        info->normal = Track(normalCurrent, {"zhangfei"});
        info->hard = Track(1003, {"guanyu"});
        ZevCheckGuoGuanInfo(*wrapper, nullptr);
        Frame();
        server->Reply("GuoGuanInfo", info);
    }
};
} // namespace

TEST_F(GuoGuanApiTest, TheFormationReadsTheTrackOfItsStageAndBeforeLoadingCountsNobodyDead)
{
    struct Case
    {
        const char* name;
        bool loaded;
        int32_t stage;
        const char* screen;
    };
    // In `screen` the candidates stand before the bar, the dead ones last and marked, and the
    // placed generals after it in saved order. Stage 1005 must pick the hard track although that
    // track stands at 1003, so the range decides and not an equal stage. The unloaded case has to
    // run first, because the state stays once it is loaded.
    const Case cases[] = {
        {"not loaded", false, 5, "guanyu zhangfei machao | machao zhangfei guanyu"},
        {"normal track", true, 5, "guanyu machao zhangfei(dead) | machao guanyu"},
        {"hard track", true, 1005, "zhangfei machao guanyu(dead) | machao zhangfei"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The third case finds the state already held and skips Load, which keeps the request
        // count below at 1.
        if (c.loaded && !FacadeFields(*wrapper).info)
            Load(5);
        Ref<FormationResp<TongTianWuJiangEx>> resp;
        ZevGuoGuanFormation(
            *wrapper, c.stage, [&](const Ref<FormationResp<TongTianWuJiangEx>>& r) { resp = r; }, nullptr);
        // No Frame ran since the call, so the formation must have been answered inside it.
        ASSERT_TRUE(resp);
        EXPECT_EQ(FormationNames(*resp), c.screen);
    }
    // Still 5 after a formation was asked for stage 1005, so that call does not write its stage
    // here.
    EXPECT_EQ(FacadeFields(*wrapper).guoGuanCurrent, 5);
    EXPECT_EQ(server->Count("GuoGuanInfo"), 1); // held once loaded
    ZevCheckGuoGuanInfo(*wrapper, nullptr);
    Frame();
    EXPECT_EQ(server->Count("GuoGuanInfo"), 1);
}

TEST_F(GuoGuanApiTest, TheRankRewardsReportTheNormalTracksPositionEachTime)
{
    // Before the mode state: the server's rank stays.
    Ref<ZevCheckRewardResp> rewards;
    ZevCheckGuoGuanRewards(*wrapper, [&](const Ref<ZevCheckRewardResp>& r) { rewards = r; });
    Frame();
    auto reply = MakeRef<ZevCheckRewardResp>();
    reply->myRank = 40;
    server->Reply("GuoGuanReward", reply);
    EXPECT_EQ(rewards, reply);
    EXPECT_EQ(rewards->myRank, 40);

    // The stage moves from 7 to 8 after loading. A rank worked out at load time would be 8; the
    // expected 9 is 8 + 1, taken when the answer is given.
    Load(7);
    FacadeFields(*wrapper).info->normal->current = 8;
    rewards = nullptr;
    ZevCheckGuoGuanRewards(*wrapper, [&](const Ref<ZevCheckRewardResp>& r) { rewards = r; });
    ASSERT_TRUE(rewards); // held: inside the call
    // The second answer is the same object as the first, with its myRank rewritten from 40 to 9.
    EXPECT_EQ(rewards, reply);
    EXPECT_EQ(rewards->myRank, 9);
    EXPECT_EQ(server->Count("GuoGuanReward"), 1);
}

TEST_F(GuoGuanApiTest, TheDailyRewardIsMarkedTakenOnlyOnStatusZero)
{
    Load(2);
    for (const int32_t status : {0, 3})
    {
        SCOPED_TRACE(status);
        // The flag starts at the opposite of the expected value: false before status 0, true
        // before status 3. The second round therefore shows that another status clears the flag
        // and does not merely leave it alone.
        FacadeFields(*wrapper).info->todayRewarded = status != 0;
        ZevGuoGuanReward(*wrapper, nullptr);
        Frame();
        auto reply = MakeRef<ZevRewardGuoGuanResp>();
        reply->status = status;
        server->Reply("RewardGuoGuan", reply);
        EXPECT_EQ(FacadeFields(*wrapper).info->todayRewarded, status == 0);
    }
}

TEST_F(GuoGuanApiTest, ABattleEndAndAResetCopyOntoTheTrackOfTheirStage)
{
    Load(2);
    // Taken before the calls, so the checks below can compare identity as well as content.
    const Ref<ZevGuoGuanInfo> hard = FacadeFields(*wrapper).info->hard;
    const Ref<ZevGuoGuanInfo> normal = FacadeFields(*wrapper).info->normal;
    auto req = MakeRef<ZevGuoGuanBattleEndReq>();
    // 1003 is above 999, so the reply belongs to the hard track and the normal one must stay at 2.
    req->current = 1003;
    ZevGuoGuanBattleEnd(*wrapper, req, nullptr);
    Frame();
    auto reply = MakeRef<ZevGuoGuanBattleEndResp>();
    reply->info = Track(1004, {"machao"});
    reply->playerInfo = MakeRef<ZevPlayerInfo>();
    reply->playerInfo->silver = 66;
    reply->rewards.Add(MakeRef<ZevRewardItem>());
    server->Reply("GuoGuanBattleEnd", reply);
    EXPECT_EQ(FacadeFields(*wrapper).info->hard, hard); // copied onto, not replaced
    EXPECT_EQ(hard->current, 1004);
    EXPECT_TRUE(hard->isDead("machao"));
    EXPECT_EQ(normal->current, 2);
    EXPECT_EQ(FacadeFields(*wrapper).info->rewards.Count(), 1u);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, 66);
    EXPECT_FALSE(wrapper->isInited()); // no main-current

    Ref<ZevGuoGuanInfo> answered;
    ZevResetGuoGuan(*wrapper, 2, [&](const Ref<ZevGuoGuanInfo>& r) { answered = r; });
    Frame();
    EXPECT_EQ(server->Request<ResetGuoGuanGuanQiaReq>("ResetGuoGuanInfo")->current, 2);
    // The reply has no dead, while Load had put zhangfei on this track. The count of 0 below shows
    // that the copy replaces the list and does not merge it.
    server->Reply("ResetGuoGuanInfo", Track(1, {}));
    // The caller hears the held track and not the object the server sent.
    EXPECT_EQ(answered, normal);
    EXPECT_EQ(normal->current, 1);
    EXPECT_EQ(normal->deadWuJs.Count(), 0u);
}

TEST_F(GuoGuanApiTest, TheBaZhenTuFormationTakesTheConditionOrOnlyRealGenerals)
{
    // A cached general that is not real, with the highest star, so the two rounds differ: the
    // condition lets it in and drops machao, who has 3 stars. It comes last although its fight is
    // 900, so the names follow cache order.
    FacadeState(*wrapper).wuJCache->wuJiangs.Add(GuoguanGeneral("soul_lvbu", 9, false));
    auto formation = MakeRef<ZevFormation>();
    formation->wuJiangs.Add(Text("machao"));
    formation->wiseSkillIds.Add(Text("ws_1"));
    for (const bool withCondition : {false, true})
    {
        SCOPED_TRACE(withCondition ? "condition" : "none");
        std::function<bool(const Ref<WuJiangBase>&)> condition;
        if (withCondition)
            condition = [](const Ref<WuJiangBase>& g) { return g->star >= 4; };
        Ref<FormationResp<FormationWuJiangEx>> resp;
        ZevBaZhenTuFormation(
            *wrapper, formation, condition, [&](const Ref<FormationResp<FormationWuJiangEx>>& r) { resp = r; },
            nullptr);
        ASSERT_TRUE(resp);
        std::string names;
        for (const auto& e : resp->wuJiangs)
            names += e->wuJiang->name.str() + " ";
        EXPECT_EQ(names, withCondition ? "guanyu zhangfei soul_lvbu " : "guanyu zhangfei machao ");
        // machao stays placed even in the round whose condition removes him from the candidates.
        EXPECT_EQ(resp->formationWuJiangs.Count(), 1u);
        EXPECT_TRUE(resp->wiseskillIds.SameAs(formation->wiseSkillIds)); // the list itself
    }
}

TEST_F(GuoGuanApiTest, ABaZhenTuSweepFoldsWhateverTheResultAndTheBattleEndSetsMainCurrent)
{
    for (const bool sweep : {true, false})
    {
        SCOPED_TRACE(sweep ? "sweep" : "battle end");
        // Both rounds share one wrapper, so the flag and the silver are put back; otherwise the
        // second round could pass on what the first one left.
        FacadeState(*wrapper).isInited = false;
        FacadeState(*wrapper).playerInfo->silver = 0;
        auto ext = MakeRef<ZevBattleEndRespExt>();
        ext->resp = MakeRef<ZevBattleEndResp>(); // lost
        ext->playerInfo = MakeRef<ZevPlayerInfo>();
        ext->playerInfo->silver = 12;
        const std::string url = sweep ? "BaZhenTuSaoDang" : "BaZhenTuFightEnd";
        bool answered = false;
        // The sweep hands its caller only the inner battle result, the battle end the whole reply
        // with the player record.
        if (sweep)
            ZevBaZhenTuSaoDang(
                *wrapper, 2, 3, [&](const Ref<ZevBattleEndResp>& r) { answered = r == ext->resp; }, nullptr);
        else
            ZevBaZhenTuBattleEnd(
                *wrapper, MakeRef<ZevBaZhenTuBattleEndReq>(),
                [&](const Ref<ZevBattleEndRespExt>& r) { answered = r == ext; }, nullptr);
        Frame();
        // The battle end may be sent again after a failure, the sweep may not.
        EXPECT_EQ(server->Open(url)->retry, !sweep);
        server->Reply(url, ext);
        EXPECT_TRUE(answered);
        EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, 12);
        EXPECT_EQ(wrapper->isInited(), !sweep);
    }
}
} // namespace zev::testing
