// The ba-gua board's handlers: a new board with its potions, level-ups by potion, by one level and to the limit,
// and the refusals by status.
#include "devserver/city/bagua_handlers.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/modes/mode_handlers_testing.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/wire.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
class BaGuaHandlersTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        ModeHandlersFixture::SetUp();
        RegisterBaGuaHandlers(table);
    }
    ZevBaGuaYinYangInitResp Board() { return Ask<ZevBaGuaYinYangInitResp>("initYybgFoster", ServerAccept{}); }
    ZevBaGuaLevelUpResp Up(const char* name, int32_t id, const char* potion = "")
    {
        ZevBaGuaLevelUpReq req;
        req.id = id;
        req.yaoshuiName = Text(potion);
        return Ask<ZevBaGuaLevelUpResp>(name, req);
    }
    static int32_t Count(const ZevBaGuaLevelUpResp& resp, const char* item)
    {
        for (const auto& i : resp.packageItemsInfo)
            if (i && i->itemId == item)
                return i->count;
        return -1;
    }
};

TEST_F(BaGuaHandlersTest, ANewBoardHasNineSlotsAtLevelOneTheCentreLastAndTwoPotionKinds)
{
    const auto board = Board();
    ASSERT_EQ(board.items.Count(), 9u);
    EXPECT_EQ(board.items[8]->type, 8);
    EXPECT_EQ(board.items[3]->level, 1);
    EXPECT_EQ(board.items[3]->needExp, 100);
    ASSERT_EQ(board.yaoshuis.Count(), 2u);
    EXPECT_EQ(board.yaoshuis[1]->type, 1);
    EXPECT_EQ(board.maxLevel, 10);
    EXPECT_EQ(board.BaGuaOverYinYangLevel, 2);
}

TEST_F(BaGuaHandlersTest, SamplePotionsComeOnTopOfANewBoardsOwnAndAreSpentAsTheyAre)
{
    PlayerScope player;
    player.accountId = *session.accountId;
    player.zone = *PlayerStore(*database).CurrentZone(*session.accountId);
    for (int32_t refused : {0, MaxSampleTrigramPotions + 1})
        EXPECT_FALSE(GiveSampleTrigramPotions(*database, player, refused)) << refused;
    const auto given = GiveSampleTrigramPotions(*database, player, 5);
    ASSERT_TRUE(given) << given.error().message;
    EXPECT_EQ(*given, "the trigrams' potions held: 15 item_yaoshui_bagua, 15 item_yaoshui_yinyang")
        << "the board's ten and five more";
    Board(); // opened already: no second start
    const auto up = Up("yybgAutoLevelOnce", 0);
    EXPECT_EQ(up.status, 1);
    EXPECT_EQ(Count(up, "item_yaoshui_bagua"), 14);
    const auto again = GiveSampleTrigramPotions(*database, player, 1);
    ASSERT_TRUE(again) << again.error().message;
    EXPECT_EQ(*again, "the trigrams' potions held: 15 item_yaoshui_bagua, 16 item_yaoshui_yinyang");
}

TEST_F(BaGuaHandlersTest, APotionRaisesALevelOneSlotAndTheNextOnlyAddsExperience)
{
    Board();
    const auto first = Up("yybgLevelup", 2, "item_yaoshui_bagua");
    EXPECT_EQ(first.status, 1);
    EXPECT_EQ(first.baguaResp->items[2]->level, 2);
    EXPECT_EQ(Count(first, "item_yaoshui_bagua"), 9);
    const auto second = Up("yybgLevelup", 2, "item_yaoshui_bagua");
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.baguaResp->items[2]->exp, 100);
    EXPECT_EQ(second.baguaResp->items[2]->needExp, 200);
    EXPECT_EQ(Board().items[2]->exp, 100); // stored
}

TEST_F(BaGuaHandlersTest, TheRefusalsByStatus)
{
    Board();
    // A trigram rises to the centre's level plus the margin and one more, then is refused.
    EXPECT_EQ(Up("yybgAutoLevelup", 0).baguaResp->items[0]->level, 4);
    EXPECT_EQ(Up("yybgAutoLevelOnce", 0).status, 3);
    // The centre's own potion does not feed a trigram.
    EXPECT_EQ(Up("yybgLevelup", 1, "item_yaoshui_yinyang").status, 4);
    // The centre's one-level step raises it by one and no more.
    const auto once = Up("yybgAutoLevelOnce", 8);
    EXPECT_EQ(once.status, 1);
    EXPECT_EQ(once.baguaResp->items[8]->level, 2);
    // With the trigrams' potions gone, every trigram is refused for want of them.
    Up("yybgAutoLevelup", 1);
    Up("yybgAutoLevelup", 2);
    EXPECT_EQ(Up("yybgAutoLevelOnce", 5).status, 4);
    EXPECT_EQ(Refused("yybgAutoLevelOnce", ZevBaGuaLevelUpReq{}), 0);
    ZevBaGuaLevelUpReq outside;
    outside.id = 9;
    EXPECT_NE(Refused("yybgAutoLevelOnce", outside), 0);
}
} // namespace
} // namespace zev::devserver
