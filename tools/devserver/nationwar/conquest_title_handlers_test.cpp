/*
 * These tests follow titles from the first tokens to the bonuses they add. They raise generals,
 * appoint governors and compare the replies with figures worked out from the title rules. The
 * fixture passes the first state and registers the map and state handlers too, because the summary
 * is asked for as well. One case writes a governor directly into the database, as the player's
 * three generals cannot fill four cities.
 */
#include "devserver/modes/mode_handlers_testing.h"
#include "devserver/nationwar/conquest_map_handlers.h"
#include "devserver/nationwar/conquest_state_handlers.h"
#include "devserver/nationwar/conquest_title_handlers.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/wujiang.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
class ConquestTitleHandlersTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        ModeHandlersFixture::SetUp();
        RegisterConquestMapHandlers(table);
        RegisterConquestStateHandlers(table);
        RegisterConquestTitleHandlers(table);
        // The zone is kept for the barriers here and for the governor row that a test inserts
        // itself.
        PlayerStore players(*database);
        zone = *players.CurrentZone(*session.accountId);
        ASSERT_TRUE(PassConquestBarriers(*database, *session.accountId, zone, 1));
    }

    // Finds a general by the name in his title attribute and gives nullptr if he is not in the
    // list. Each call sends the request again, and the first one also seeds titles and tokens.
    Ref<ZevWujiangTeamInfo> Team(const std::string& name)
    {
        const auto team = Ask<ZevWujiangTeamInfoResp>("reqWujiangTeamInfo", ServerAccept{});
        for (const auto& info : team.WujiangTeamInfos)
            if (info->wuJiangTeamAttribute->name.str() == name)
                return info;
        return nullptr;
    }

    // Tries one rise and returns the reply, whether it succeeded or was refused.
    ZevRespWujiangUpTitle Raise(const char* name)
    {
        ZevReqWujiangUpTitle req;
        req.wujiangName = Text(name);
        return Ask<ZevRespWujiangUpTitle>("reqWuJiangUpTitle", req);
    }

    std::string zone;
};

TEST_F(ConquestTitleHandlersTest, EveryGeneralStartsAtTheFirstTitleWithHisTokensAndARiseSpendsThem)
{
    const auto guanyu = Team("wujiang_guanyu");
    ASSERT_NE(guanyu, nullptr);
    EXPECT_EQ(guanyu->wuJiangTeamAttribute->titleSid, 1);
    EXPECT_EQ(guanyu->currentJiangLing, 5);
    // The first rise costs 5 × 1, exactly the tokens he starts with.
    EXPECT_EQ(guanyu->neddJiangLing, 5);
    ASSERT_NE(guanyu->nextWuJiangTeamAttribute, nullptr);
    EXPECT_EQ(guanyu->nextWuJiangTeamAttribute->titleSid, 2);
    EXPECT_GE(guanyu->countryId, 1);
    EXPECT_LE(guanyu->countryId, 3);

    const auto up = Raise("wujiang_guanyu");
    ASSERT_TRUE(up.success);
    EXPECT_EQ(up.wujiangTeamInfo->wuJiangTeamAttribute->titleSid, 2);
    // The 5 starting tokens are spent, and the next rise would cost 5 × 2 = 10.
    EXPECT_EQ(up.wujiangTeamInfo->currentJiangLing, 0);
    EXPECT_EQ(up.wujiangTeamInfo->neddJiangLing, 10);
    // Compares 40 at step 2 with 20 at step 1; `guanyu` still holds the reply from before the
    // rise.
    EXPECT_GT(up.wujiangTeamInfo->wuJiangTeamAttribute->teamPhyAtk, guanyu->wuJiangTeamAttribute->teamPhyAtk);
    ASSERT_EQ(up.wujiangs.Count(), 1u);
    EXPECT_EQ(up.wujiangs[0]->name, "wujiang_guanyu");
    ASSERT_EQ(up.wujiangdetial.Count(), 1u);
    EXPECT_EQ(up.wujiangdetial[0]->name, "wujiang_guanyu");
    EXPECT_FALSE(Raise("wujiang_guanyu").success) << "no tokens left";
    EXPECT_FALSE(Raise("wujiang_lvbu").success) << "not his";
    // The two refusals above must not have moved the stored step.
    EXPECT_EQ(Team("wujiang_guanyu")->wuJiangTeamAttribute->titleSid, 2);
}

TEST_F(ConquestTitleHandlersTest, TheSumsCountTheGovernorsTitlesAndAStateFullyGovernedReachesItsStep)
{
    const auto before = Ask<ZevZlzyAttribute>("reqZlzyAttribute", ServerAccept{});
    EXPECT_EQ(before.teamPhyAtk, 0) << "no governor yet";
    // One general is raised so that the appointment order is decided by title and the sums below
    // differ from three equal governors.
    ASSERT_TRUE(Raise("wujiang_zhangfei").success);
    ZevQuickAppointReq quick;
    quick.stateId = 1;
    quick.isAppoint = true;
    const auto appointed = Ask<ZevRespAppointedManager>("oneKeyAppointOrRemove", quick);
    ASSERT_TRUE(appointed.result);
    EXPECT_EQ(appointed.stateDso->cityInfos[0]->wuJiangName, "wujiang_zhangfei") << "the highest title first";
    EXPECT_EQ(appointed.stateDso->cityInfos[0]->titleLevel, 2);
    EXPECT_TRUE(appointed.stateDso->cityInfos[3]->wuJiangName.IsNullOrEmpty()) << "three generals, four cities";
    // The fourth city is empty, so the state has reached no step although three governors have
    // titles.
    EXPECT_EQ(appointed.stateDso->stateArrtributeSid, 0);
    const auto after = Ask<ZevZlzyAttribute>("reqZlzyAttribute", ServerAccept{});
    // Step 2 gives 40, and the two governors at step 1 give 20 each.
    EXPECT_EQ(after.teamPhyAtk, 40 + 20 + 20);
    // The percentage is the step less one, so the governor at step 2 alone adds to it.
    EXPECT_EQ(after.teamPhyAtkPercent, 1);
    // A city is still free, but all three generals are busy, so nothing changes.
    EXPECT_FALSE(Ask<ZevRespAppointedManager>("oneKeyAppointOrRemove", quick).result) << "nobody left to appoint";

    // A fourth governor completes the state: its first step is in force.
    ASSERT_TRUE(database->Execute("INSERT INTO conquest_governors VALUES (?, ?, 14, 'wujiang_extra')",
                                  {*session.accountId, zone}));
    // The inserted governor has no title row and counts as step 1. The lowest of 2, 1, 1 and 1 is
    // 1, so the state reaches step 1.
    const auto full = Ask<ZevConquerSummaryInfo>("reqZlzySummaryInfo", ServerAccept{});
    ASSERT_GT(full.states.Count(), 0u);
    EXPECT_EQ(full.states[0]->stateDeo->stateArrtributeSid, 1);
    // The list has one step fewer than the top title, 4 - 1 = 3, whatever step was reached.
    EXPECT_EQ(full.states[0]->stateAttribute.Count(), 3u);
    // Step 1 gives 2 × 1; steps 2 and 3 are listed but not in force.
    EXPECT_EQ(Ask<ZevZlzyAttribute>("reqZlzyAttribute", ServerAccept{}).atkWei, 2);

    quick.isAppoint = false;
    // Removal goes by city and not by owned general, so the inserted governor is cleared along
    // with the others.
    const auto removed = Ask<ZevRespAppointedManager>("oneKeyAppointOrRemove", quick);
    EXPECT_TRUE(removed.result);
    for (const auto& city : removed.stateDso->cityInfos)
        EXPECT_TRUE(city->wuJiangName.IsNullOrEmpty());
}
} // namespace
} // namespace zev::devserver
