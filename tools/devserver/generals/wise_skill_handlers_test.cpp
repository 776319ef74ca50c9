/*
 * Sends the strategist skill requests through a handler table over the fixture's database and
 * checks both the reply and what the server kept. Small helpers build the requests, and Stored
 * asks InitWiseSkill again, so a change counts only when a fresh request shows it. Tests put exact
 * item counts in the bag first, to stand one item short or to see what is left over. The expected
 * numbers follow from WiseSkillRules and from the 13 fragments of junshi_huogong a new player
 * holds, of which activation takes 10.
 */
#include "devserver/generals/wise_skill_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/handler_testing.h"
#include "devserver/server/session_table.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/codec.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/wise_skills.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev::devserver
{
namespace
{
using namespace WiseSkillRules;

class WiseSkillHandlersTest : public HandlerFixture
{
protected:
    // The role is saved straight through PlayerStore, without a login and without a call to
    // SeedWiseSkills. The tests that activate or feed a skill ask for Init first.
    void SetUp() override
    {
        Open("zhuge");
        RegisterWiseSkillHandlers(table);
        PlayerState start;
        start.nickName = "zhuge";
        ASSERT_TRUE(PlayerStore(*database).Save(*session.accountId, Zone(), start));
    }

    std::string Zone() { return *PlayerStore(*database).CurrentZone(*session.accountId); }

    ZevInitWiseSkillResp Init() { return Ask<ZevInitWiseSkillResp>("InitWiseSkill", ServerAccept()); }
    // Asks the server anew on each call, so the result is the state after the last request and not
    // a copy from an earlier reply. An id that is not in the list gives null, which the tests
    // dereference unchecked, so pass only skills of the catalogue.
    Ref<ZevWiseSkillData> Stored(const std::string& id)
    {
        for (const auto& data : Init().wiseSkillDatas)
            if (data->skillId.str() == id)
                return data;
        return nullptr;
    }
    // Sets the count instead of adding to it: after Give(id, 5) the bag holds 5, whatever it held
    // before. The upsert needs the row to be unique by account, zone and item.
    void Give(const std::string& itemId, int32_t count)
    {
        ASSERT_TRUE(database->Execute("INSERT INTO player_items VALUES (?, ?, ?, 4, ?, 0) ON CONFLICT (account_id, "
                                      "zone, item_id) DO UPDATE SET count = excluded.count",
                                      {*session.accountId, Zone(), itemId, int64_t{count}}));
    }
    ZevActivateWiseSkillResp Activate(const std::string& id)
    {
        ZevActivateWiseSkillReq req;
        req.skillId = Text(id);
        return Ask<ZevActivateWiseSkillResp>("ActivateWiseSkill", req);
    }
    // As the tests use it, mode 0 feeds one piece of the named item, mode 1 feeds until the next
    // level, and mode 2 feeds until the stage is full.
    ZevIntensifyWiseSkillResp Intensify(const std::string& id, const std::string& itemId, int32_t mode)
    {
        ZevIntensifyWiseSkillReq req;
        req.skillId = Text(id);
        req.levelUpType = mode;
        req.item->itemId = Text(itemId);
        return Ask<ZevIntensifyWiseSkillResp>("IntensifyWiseSkill", req);
    }
    // An item missing from the reply gives -1, so a stack reported as used up (0) differs from one
    // not reported at all.
    static int32_t CountIn(const List<Ref<ZevPackageItemInfo>>& items, const std::string& id)
    {
        for (const auto& item : items)
            if (item->itemId.str() == id)
                return item->count;
        return -1;
    }
};

TEST_F(WiseSkillHandlersTest, ANewPlayerHasThreeInactiveSkillsAndTheCatalogue)
{
    const ZevInitWiseSkillResp reply = Init();
    EXPECT_EQ(reply.code, 0);
    ASSERT_EQ(reply.wiseSkills.Count(), 3u);
    ASSERT_EQ(reply.wiseSkillDatas.Count(), 3u);
    for (const auto& data : reply.wiseSkillDatas)
        EXPECT_EQ(data->state, 0);
    EXPECT_EQ(reply.wiseSkillPassDatas.Count(), 3u);
    EXPECT_GT(reply.skillIntensifys.Count(), 0u);
    EXPECT_GT(reply.advanceConsumes.Count(), 0u);
    EXPECT_EQ(reply.intensifyItems.Count(), 2u);
}

TEST_F(WiseSkillHandlersTest, TheFailOptionAnswersMinusOne)
{
    HandlerTable failing;
    RegisterWiseSkillHandlers(failing, true);
    // Init asks through the fixture's table, so the failing registration has to replace that one.
    table = failing;
    EXPECT_EQ(Init().code, -1);
}

TEST_F(WiseSkillHandlersTest, ActivationSpendsTheFragmentsOrRefusesWhenShort)
{
    Init();
    // One fragment below the 10 needed, the nearest count that must still be refused.
    Give("wiseskillChip_junshi_jiefeng", ActivateCount - 1);
    const auto shortReply = Activate("junshi_jiefeng");
    EXPECT_EQ(shortReply.code, ItemShort);
    EXPECT_EQ(Stored("junshi_jiefeng")->state, 0);

    const auto done = Activate("junshi_huogong"); // a new player holds 13 of its fragments
    EXPECT_EQ(done.code, Done);
    EXPECT_EQ(done.wiseSkillData->state, 1);
    EXPECT_EQ(CountIn(done.items, "wiseskillChip_junshi_huogong"), 3);
    EXPECT_EQ(Stored("junshi_huogong")->state, 1);
    // The skill is active now, so its state refuses the second request; only 3 fragments are left
    // as well, yet the answer is WrongState and not ItemShort.
    EXPECT_EQ(Activate("junshi_huogong").code, WrongState);
    EXPECT_EQ(Activate("junshi_nobody").code, NoSuchSkill);
}

TEST_F(WiseSkillHandlersTest, IntensifyingAddsExperienceWithAndWithoutALevel)
{
    Init();
    Activate("junshi_huogong");
    // One fragment: experience only.
    auto one = Intensify("junshi_huogong", "wiseskillChip_junshi_huogong", 0);
    EXPECT_EQ(one.code, Done);
    EXPECT_EQ(one.totalAddExp, FragmentExp);
    EXPECT_EQ(one.wiseSkillData->intensifyLevel, 1);
    EXPECT_EQ(one.wiseSkillData->exp, FragmentExp);
    EXPECT_EQ(CountIn(one.items, "wiseskillChip_junshi_huogong"), 2);
    // Level once: the rest of the fragments, then shared materials (20 each) until level 2.
    Give("wiseskill_exp1", 5);
    // The skill holds 10 experience and 2 fragments are left, which makes 30. Four shared
    // materials bring it to 110, level 1 takes 100 of that, and the fifth piece stays in the bag.
    auto once = Intensify("junshi_huogong", "", 1);
    EXPECT_EQ(once.code, Done);
    EXPECT_EQ(once.wiseSkillData->intensifyLevel, 2);
    EXPECT_EQ(once.wiseSkillData->exp, 10); // 30 + 4 × 20 = 110 of 100
    EXPECT_EQ(CountIn(once.items, "wiseskill_exp1"), 1);
    EXPECT_EQ(Stored("junshi_huogong")->intensifyLevel, 2);
    // Nothing left of a material named: refused, nothing changed.
    EXPECT_EQ(Intensify("junshi_huogong", "wiseskillChip_junshi_huogong", 0).code, ItemShort);
}

TEST_F(WiseSkillHandlersTest, OneKeyFillsTheStageAndAdvancingOpensTheNext)
{
    Init();
    Activate("junshi_huogong");
    Give("wiseskill_exp2", 200);
    // Stage 0 is full at level 10, which takes 100 × (1 + 2 + ... + 9) = 4500 experience. The 200
    // pieces are meant to be more than enough, so that the stage and not the bag ends the feeding.
    auto full = Intensify("junshi_huogong", "", 2);
    EXPECT_EQ(full.code, Done);
    EXPECT_EQ(full.wiseSkillData->state, 2);
    EXPECT_EQ(full.wiseSkillData->intensifyLevel, LevelsPerStage);
    EXPECT_GT(CountIn(full.items, "wiseskill_exp2"), 0); // the stage stopped it before the last piece

    ZevAdvanceWiseSkillReq req;
    req.skillId = Text("junshi_huogong");
    // The refusal must leave the skill at its full stage, since the same request is sent again
    // below once the items are there.
    EXPECT_EQ(Ask<ZevAdvanceWiseSkillResp>("AdvanceWiseSkill", req).code, ItemShort);
    Give("wiseskillChip_junshi_huogong", 5);
    Give("item_cailiao_1", 5);
    auto advanced = Ask<ZevAdvanceWiseSkillResp>("AdvanceWiseSkill", req);
    EXPECT_EQ(advanced.code, Done);
    EXPECT_EQ(advanced.wiseSkillData->advanceLevel, 1);
    EXPECT_EQ(advanced.wiseSkillData->state, 1);
    EXPECT_EQ(CountIn(advanced.items, "item_cailiao_1"), 0);
    EXPECT_EQ(Stored("junshi_huogong")->advanceLevel, 1);
}

TEST_F(WiseSkillHandlersTest, AStageFilledBySampleStateAdvancesAtOnceStageByStageUntilTheLast)
{
    const auto fill = [this](const char* id)
    { return FillSampleWiseSkillStage(*database, *session.accountId, Zone(), id); };
    ZevAdvanceWiseSkillReq req;
    req.skillId = Text("junshi_jiefeng");
    // Each round fills the stage and advances: levels 10, 20 and 30 lead to advance levels 1, 2
    // and 3. The skill is never activated by request, so the first fill has to bring it up from
    // inactive too.
    for (int32_t stage = 0; stage < MaxAdvance; ++stage)
    {
        SCOPED_TRACE(stage);
        const auto filled = fill("junshi_jiefeng");
        ASSERT_TRUE(filled) << filled.error().message;
        EXPECT_EQ(Stored("junshi_jiefeng")->intensifyLevel, LevelsPerStage * (stage + 1));
        EXPECT_EQ(Stored("junshi_jiefeng")->state, 2) << "the stage is full: the advance is due";
        const auto advanced = Ask<ZevAdvanceWiseSkillResp>("AdvanceWiseSkill", req);
        EXPECT_EQ(advanced.code, Done);
        EXPECT_EQ(Stored("junshi_jiefeng")->advanceLevel, stage + 1);
    }
    // With advance level 3 no further stage exists, so the fill must fail with its reason and
    // leave the skill alone.
    const auto last = fill("junshi_jiefeng");
    ASSERT_FALSE(last);
    EXPECT_NE(last.error().message.find("at its last stage"), std::string::npos) << last.error().message;
    EXPECT_EQ(Stored("junshi_jiefeng")->advanceLevel, MaxAdvance) << "nothing changed";
    EXPECT_FALSE(fill("junshi_unknown"));
    EXPECT_EQ(Stored("junshi_huogong")->state, 0) << "the other skills stay as they were";
}
} // namespace
} // namespace zev::devserver
