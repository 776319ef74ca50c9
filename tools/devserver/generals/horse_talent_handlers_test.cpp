/*
 * Drives the horse talent handlers through the request table as a client would, against a player
 * saved with one general and a known purse. Each refresh returns candidate sets under a result id,
 * and sending that id back writes the set to the equipped horse. The tests compare the gold, the
 * slots of the candidates and the talents that later replies show. The setup has to save the
 * player and equip a horse first, since refreshing and keeping both work on the general's horse.
 */
#include "devserver/generals/horse_handlers.h"
#include "devserver/generals/horse_talent_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/wujiang.h"

#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
class HorseTalentHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        RegisterHorseHandlers(table);
        RegisterHorseTalentHandlers(table);
        PlayerState start;
        start.nickName = "liubei";
        // Enough for a single refresh with a lock (10 + 5), but short of the price of ten, which
        // the refusal test relies on.
        start.gold = 65;
        start.generals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}};
        PlayerStore players(*database);
        ASSERT_TRUE(players.Save(*session.accountId, *players.CurrentZone(*session.accountId), start));
        const auto overview = Ask<ZevInitHorseResp>("initHorse", ServerAccept{});
        ASSERT_GE(overview.horses.Count(), 2u);
        ZevEquipHorseReq equip;
        equip.wuJiang = Text("wujiang_guanyu");
        // The count check above keeps this unsigned subtraction from wrapping. The chosen horse is
        // the second from the end of the list.
        equip.horseId = overview.horses[overview.horses.Count() - 2]->horseId;
        ASSERT_EQ(Ask<ZevEquipHorseResp>("equipHorse", equip).status, 0);
        mount = equip.horseId;
    }
    // The locks are slot positions from 0 to 3, although the request field speaks of talent ids.
    ZevHorseTalentRefreshResp Refresh(int32_t count, std::vector<int32_t> locks, const char* general = "wujiang_guanyu")
    {
        ZevHorseTalentRefreshReq req;
        req.wuJiang = Text(general);
        req.lockTalentIds = List<int32_t>::New();
        for (int32_t pos : locks)
            req.lockTalentIds.Add(pos);
        req.refreshCount = count;
        return Ask<ZevHorseTalentRefreshResp>("refreshHorseTalent", req);
    }
    ZevHorseTalentRefreshSureResp Keep(int32_t resultId)
    {
        ZevHorseTalentRefreshSureReq req;
        req.talentResultId = resultId;
        req.wuJiang = Text("wujiang_guanyu");
        return Ask<ZevHorseTalentRefreshSureResp>("sureTalent", req);
    }
    // The id of the horse equipped in SetUp, for tests that ask for its details directly.
    int32_t mount = 0;
};

TEST_F(HorseTalentHandlersTest, ARefreshLeavesTheLockedSlotsOutAndChargesGold)
{
    // One of the four slots is locked, so the set holds three talents. The price is 10 for the
    // refresh and 5 for the lock, which leaves 50.
    const auto reply = Refresh(1, {1});
    ASSERT_EQ(reply.status, 0);
    ASSERT_EQ(reply.refreshResults.Count(), 1u);
    const auto& talents = reply.refreshResults[0]->talentInfos;
    ASSERT_EQ(talents.Count(), 3u);
    for (const auto& t : talents)
    {
        EXPECT_NE(t->pos, 1);
        EXPECT_GE(t->talentLevel, 3);
        EXPECT_LE(t->talentLevel, 6);
    }
    ASSERT_TRUE(reply.playerInfo);
    EXPECT_EQ(reply.playerInfo->gold, 65 - 10 - 5);
}

TEST_F(HorseTalentHandlersTest, RefusedRefreshesChargeNothing)
{
    struct Case
    {
        int32_t count;
        const char* general;
        int32_t status;
    };
    // Too little gold, a count that is not offered and an unknown general, each with its own
    // status.
    for (const Case& c : {Case{10, "wujiang_guanyu", 2}, Case{3, "wujiang_guanyu", 3}, Case{1, "wj_nobody", 1}})
    {
        SCOPED_TRACE(c.count);
        const auto reply = Refresh(c.count, {}, c.general);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.refreshResults.Count(), 0u);
    }
    // One good refresh afterwards shows that the refusals took nothing: 65 - 10 is 55.
    EXPECT_EQ(Refresh(1, {}).playerInfo->gold, 55);
}

TEST_F(HorseTalentHandlersTest, KeepingWritesTheSetToTheHorseOnce)
{
    const auto reply = Refresh(1, {0});
    ASSERT_EQ(reply.status, 0);
    const auto& result = reply.refreshResults[0];
    // The result id from the refresh is what names the set to keep; the talents themselves are not
    // sent back.
    const auto kept = Keep(result->talentResultId);
    ASSERT_TRUE(kept.success);
    ASSERT_TRUE(kept.wuJiang && kept.wuJiang->horse);
    const auto& slots = kept.wuJiang->horse->horseTalent;
    ASSERT_EQ(slots.Count(), 4u);
    for (const auto& t : result->talentInfos)
    {
        // The stored list is indexed by slot position, so a candidate's pos finds its place even
        // though the locked slot is absent from the set.
        EXPECT_EQ(slots[static_cast<std::size_t>(t->pos)]->talentId, t->talentId);
        EXPECT_EQ(slots[static_cast<std::size_t>(t->pos)]->talentLevel, t->talentLevel);
    }
    EXPECT_EQ(slots[0]->talentId, 1); // the locked starting talent
    // Keeping uses the set up, so the same id is refused the second time.
    EXPECT_FALSE(Keep(result->talentResultId).success);
}
TEST_F(HorseTalentHandlersTest, TheOtherHorseRepliesShowTheStoredTalents)
{
    ZevHorseDetailReq detail;
    detail.horseId = mount;
    const auto before = Ask<ZevHorseDetailPB>("horseDetail", detail);
    ASSERT_EQ(before.horseTalent.Count(), 4u);
    // An untouched horse holds talent pos + 1 at level 3 in each slot, so slot 2 starts with
    // talent 3.
    for (int32_t pos = 0; pos < 4; ++pos)
    {
        const auto& t = before.horseTalent[static_cast<std::size_t>(pos)];
        EXPECT_EQ(t->pos, pos);
        EXPECT_EQ(t->talentId, pos + 1);
        EXPECT_EQ(t->talentLevel, 3);
        EXPECT_TRUE(t->isGet);
        EXPECT_FALSE(t->talentName.IsNullOrEmpty());
    }

    const auto reply = Refresh(1, {2});
    ASSERT_EQ(reply.status, 0);
    const auto& result = reply.refreshResults[0];
    ASSERT_TRUE(Keep(result->talentResultId).success);
    const auto after = Ask<ZevHorseDetailPB>("horseDetail", detail);
    for (const auto& t : result->talentInfos)
        EXPECT_EQ(after.horseTalent[static_cast<std::size_t>(t->pos)]->talentId, t->talentId);
    // Slot 2 was locked during the refresh and still has its starting talent.
    EXPECT_EQ(after.horseTalent[2]->talentId, 3);

    // A reply carrying the general's record, here feeding, shows them too.
    ZevEatFodderReq eat;
    eat.wuJiang = Text("wujiang_guanyu");
    eat.fodderName = Text("forage_1");
    const auto fed = Ask<ZevEatFodderResp>("eatFodder", eat);
    ASSERT_TRUE(fed.wuJiang && fed.wuJiang->horse);
    for (const auto& t : result->talentInfos)
        EXPECT_EQ(fed.wuJiang->horse->horseTalent[static_cast<std::size_t>(t->pos)]->talentLevel, t->talentLevel);
}
} // namespace
} // namespace zev::devserver
