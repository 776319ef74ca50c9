/*
 * Drives the technology handlers through the request table against a real store, with one player
 * who has 500 gold and no legion at first. Tests call Found to create a legion, then send requests
 * through Init, Once and Several and compare statuses, balances and stored levels. Ways are passed
 * as plain numbers: 0 spends contribution, 1 gold and 2 tokens. The fixture's now is the clock the
 * handlers see, so moving it moves the research day.
 */
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/legion/legion_handlers.h"
#include "devserver/legion/legion_store.h"
#include "devserver/legion/legion_tech_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/server/player_scope.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"

#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
class LegionTechHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open();
        // The technology handlers are registered second because they take the place of earlier
        // answers under their names.
        RegisterLegionHandlers(table, std::make_shared<LegionStatuses>());
        RegisterLegionTechHandlers(table);
        id = LogIn("guanyu");
        PlayerState state;
        state.nickName = "guanyu";
        state.level = 20;
        state.gold = 500;
        ASSERT_TRUE(PlayerStore(*database).Save(id, "zone1", state));
    }

    // Creating the legion costs LegionRules::CreateMoney, which later gold sums must subtract. A
    // failed ASSERT here leaves only this helper, and the calling test runs on.
    void Found()
    {
        ZevCreateLegionReq request;
        request.name = Text("Peach Garden");
        request.flag = Text("ui_skill_sunjian0");
        request.decalaration = Text("we ride at dawn");
        ASSERT_EQ(Ask<ZevCreateLegionResp>("CreateLegion", request).status, 0);
    }

    ZevLegionTechResp Init() { return Ask<ZevLegionTechResp>("InitLegionTech", ServerAccept{}); }

    ZevLegionResearchResp Once(int32_t way, const char* type)
    {
        ZevLegionResearchReq request;
        request.researchType = way;
        request.techType = Text(type);
        return Ask<ZevLegionResearchResp>("LegionResearch", request);
    }

    // The batch message wraps a single request and adds the count, so both forms carry way and
    // type in the same fields.
    ZevListLegionResearchResp Several(int32_t way, const char* type, int32_t count)
    {
        ZevLegionResearchtenReq request;
        request.req = MakeRef<ZevLegionResearchReq>();
        request.req->researchType = way;
        request.req->techType = Text(type);
        request.techcount = count;
        return Ask<ZevListLegionResearchResp>("LegionResearchten", request);
    }

    static std::vector<int32_t> Statuses(const ZevListLegionResearchResp& reply)
    {
        std::vector<int32_t> out;
        for (const auto& r : reply.results)
            out.push_back(r->status);
        return out;
    }

    int64_t id = 0;
};
} // namespace

TEST_F(LegionTechHandlersTest, TheTechsListEveryRuleWithTheDaysResearchesAndNoneOutsideALegion)
{
    // No legion exists yet, so the list is empty, and a research is refused with a status instead
    // of failing.
    EXPECT_EQ(Init().techs.Count(), 0u);
    EXPECT_EQ(Once(1, "frontlife").status, ZevLegionResearchStatus::NotInLegion);
    Found();
    const ZevLegionTechResp reply = Init();
    ASSERT_EQ(reply.techs.Count(), LegionTechRules::Techs.size());
    const auto& first = reply.techs[0];
    EXPECT_EQ(first->techType, "frontlife");
    EXPECT_EQ(first->level, 0);
    EXPECT_EQ(first->needExp, 100);
    EXPECT_EQ(first->currentLegionMaxTechLevel, 2); // a level-1 legion
    // The ways are read by position below: contribution, gold, token.
    ASSERT_EQ(first->researchs.Count(), 3u);
    EXPECT_EQ(first->researchs[0]->leaveCount, LegionTechRules::ContributionPerDay);
    EXPECT_EQ(first->researchs[1]->needVal, LegionTechRules::GoldPrice);
    EXPECT_EQ(first->researchs[2]->totalCount, -1);
    EXPECT_EQ(first->researchs[2]->leaveCount, 0); // no tokens in the starting stock
}

TEST_F(LegionTechHandlersTest, ResearchesSpendAddExperienceWithAFixedCriticalAndStopAtTheLegionsCap)
{
    // Outside a legion the main data resets every technology to level 0.
    ZevMainPBRespExt outside;
    // This reply has no player record, so the call must also succeed when there is nowhere to put
    // the contribution.
    ASSERT_TRUE(AddLegionTechMainData(*database, id, "zone1", PlayerState{}, outside, now));
    ASSERT_EQ(outside.legionInfos.Count(), LegionTechRules::Techs.size());
    for (const auto& info : outside.legionInfos)
        EXPECT_EQ(info->level, 0) << info->type.str();
    Found();
    // The first research of this player, paid in gold: 50 of the 100 experience needed, so no
    // level yet. It also sets the critical counter to 1 for the batch below.
    const ZevLegionResearchResp once = Once(1, "frontlife");
    EXPECT_EQ(once.status, ZevLegionResearchStatus::AddExp);
    EXPECT_EQ(once.addExp, 50);
    EXPECT_EQ(once.multiple, 1);
    ASSERT_TRUE(once.playerInfo && once.tech);
    // Founding and one research were paid in gold; the contribution checked next must still be
    // whole.
    EXPECT_EQ(once.playerInfo->gold, 500 - LegionRules::CreateMoney - LegionTechRules::GoldPrice);
    EXPECT_EQ(once.playerInfo->jt, LegionTechRules::StartContribution);
    EXPECT_EQ(once.tech->exp, 50);
    EXPECT_EQ(once.tech->researchs[1]->leaveCount, LegionTechRules::GoldPerDay - 1);

    // 100 → level 1; the third research counts twice → level 2, the cap; the fourth is refused.
    const ZevListLegionResearchResp several = Several(0, "frontlife", 3);
    EXPECT_EQ(Statuses(several), (std::vector<int32_t>{1, 1, 6}));
    EXPECT_EQ(several.results[1]->multiple, 2);
    EXPECT_EQ(several.results[1]->addExp, 100);
    ASSERT_TRUE(several.tech && several.playerInfo);
    EXPECT_EQ(several.tech->level, 2);
    EXPECT_DOUBLE_EQ(several.tech->addVal, 0.02);
    // Two of the three were performed, so 500 - 2 × 20 = 460; the refused one costs nothing.
    EXPECT_EQ(several.playerInfo->jt, LegionTechRules::StartContribution - 2 * LegionTechRules::ContributionPrice);
    EXPECT_EQ(Init().techs[0]->level, 2); // stored for the legion

    auto ext = MakeRef<ZevMainPBRespExt>();
    ext->resp = MakeRef<ZevMainPBResponse>();
    ext->resp->playerInfo = MakeRef<ZevPlayerInfo>();
    // A record of a type outside the rules, put in to show that the call replaces the list instead
    // of adding to it.
    auto sample = MakeRef<LegionTechInfo>();
    sample->type = Text("attack");
    ext->legionInfos.Add(sample);
    ASSERT_TRUE(AddLegionTechMainData(*database, id, "zone1", PlayerState{}, *ext, now));
    ASSERT_EQ(ext->legionInfos.Count(), LegionTechRules::Techs.size());
    EXPECT_EQ(ext->legionInfos[0]->type, "frontlife");
    EXPECT_EQ(ext->legionInfos[0]->level, 2);
    EXPECT_EQ(ext->resp->playerInfo->jt, LegionTechRules::StartContribution - 2 * LegionTechRules::ContributionPrice);
}

// The table's cases are refused before the research loop, so they can share one player and legion
// without affecting each other.
TEST_F(LegionTechHandlersTest, RefusalsComeInTheClientsOrderAndChangeNothing)
{
    Found();
    const struct
    {
        int32_t way;
        const char* type;
        int32_t count;
        int32_t status;
    } cases[] = {
        {1, "hubao", 1, ZevLegionResearchStatus::LegionLevelTooLow}, // needs legion level 4
        {1, "frontlife", 6, ZevLegionResearchStatus::NoCount},       // five a day
        {1, "frontlife", 0, ZevLegionResearchStatus::NoCount},
        {2, "frontlife", 1, ZevLegionResearchStatus::NoCount}, // no tokens
        {7, "frontlife", 1, ZevLegionResearchStatus::NoCount},
    };
    for (const auto& c : cases)
    {
        const ZevListLegionResearchResp reply = Several(c.way, c.type, c.count);
        EXPECT_EQ(Statuses(reply), std::vector<int32_t>{c.status}) << c.type << " " << c.count;
    }
    // Covers "frontlife", the technology four of the five cases asked for.
    EXPECT_EQ(Init().techs[0]->exp, 0);

    // Overwrites the player with 5 gold, below the price of 10. The legion is stored apart from
    // the player state, so he is still a member and the request gets as far as the payment check.
    PlayerState poor;
    poor.nickName = "guanyu";
    poor.gold = 5;
    ASSERT_TRUE(PlayerStore(*database).Save(id, "zone1", poor));
    EXPECT_EQ(Once(1, "frontlife").status, ZevLegionResearchStatus::MoneyNotEnough);
}

// Two gold researches give 50 + 50 = 100 experience, hence AddExp and then LevelUp, and leave 3 of
// the day's 5.
TEST_F(LegionTechHandlersTest, TheDaysResearchesComeBackOnTheNextDayOfTheServersClock)
{
    Found();
    EXPECT_EQ(Once(1, "frontlife").status, ZevLegionResearchStatus::AddExp);
    EXPECT_EQ(Once(1, "frontlife").status, ZevLegionResearchStatus::LevelUp);
    EXPECT_EQ(Init().techs[0]->researchs[1]->leaveCount, LegionTechRules::GoldPerDay - 2);
    // Exactly 24 hours lead to the next UTC day whatever the starting time, so the stored day no
    // longer matches and the count is full again.
    now += 24LL * 3600 * 1000;
    EXPECT_EQ(Init().techs[0]->researchs[1]->leaveCount, LegionTechRules::GoldPerDay);
}

TEST_F(LegionTechHandlersTest, ATokenResearchSpendsFromTheStockAndAnswersTheStack)
{
    Found();
    // Built by hand with an empty state; it only tells the stock calls which account and zone to
    // use.
    auto player = PlayerScope{id, "zone1", {}};
    Init(); // seeds the stock
    auto item = MakeRef<ZevPackageItemInfo>();
    item->itemId = Text(LegionTechRules::TokenItem);
    item->count = 2;
    ASSERT_TRUE(PutStockCount(*database, player, item));
    EXPECT_EQ(Init().techs[0]->researchs[2]->leaveCount, 2);
    const ZevListLegionResearchResp reply = Several(2, "backlife", 2);
    // "backlife" needs 100: the first token brings 50 (AddExp), the second completes level 1
    // (LevelUp).
    EXPECT_EQ(Statuses(reply), (std::vector<int32_t>{0, 1}));
    // The stack must be in the reply although it is now empty; a missing item would mean that no
    // token was spent.
    ASSERT_TRUE(reply.packageItem);
    EXPECT_EQ(reply.packageItem->count, 0);
    EXPECT_EQ(Init().techs[0]->researchs[2]->leaveCount, 0);
}
} // namespace zev::devserver
