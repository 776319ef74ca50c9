/*
 * Sends inventory and horse-bag requests through the handler table and checks the decoded replies.
 * Sell and Use build the two common requests, while the horse tests fill theirs in place. The
 * expected counts come from the starting stock, so each test depends on its calls running in the
 * order written: what one call spends, the next no longer finds. One test also reads the shipped
 * talent table to compare names.
 */
#include "devserver/city/inventory_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/handler_testing.h"
#include "devserver/server/session_table.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "engine/platform/fs.h"
#include "protocol/codec.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace zev::devserver
{
namespace
{
// Each test gets its own fixture object, and SetUp opens the player before any request is asked.
class InventoryHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        RegisterInventoryHandlers(table);
    }

    ZevPackageResp Sell(const char* id, int32_t count)
    {
        ZevPackageSellItem req;
        req.itemId = Text(id);
        req.sellCount = count;
        return Ask<ZevPackageResp>("sellItem", req);
    }
    // With the default count of 1 the request goes out as a single use, and any other count marks
    // it as a batch. A null reward is sent as empty text, which suits the boxes that offer no
    // choice.
    ZevPackageResp Use(const char* id, int32_t count = 1, const char* reward = nullptr)
    {
        ZevPackageUseItem req;
        req.itemId = Text(id);
        req.isBatchUse = count != 1;
        req.useCount = count;
        req.rewardName = reward ? Text(reward) : Text("");
        return Ask<ZevPackageResp>("useItem", req);
    }
};
} // namespace

// The figures fix both the starting stack and the price: 4 sold leave 16, so the stack began at
// 20, and 200 silver for 4 makes 50 apiece. Selling the other 16 brings the total to 20 * 50 =
// 1000.
TEST_F(InventoryHandlersTest, SellingPaysThePriceAndRefusesMoreThanTheStack)
{
    const ZevPackageResp sold = Sell("item_cailiao_1", 4);
    ASSERT_TRUE(sold.success);
    ASSERT_EQ(sold.items.Count(), 1u);
    EXPECT_EQ(sold.items[0]->count, 16);
    EXPECT_EQ(sold.playerInfo->silver, 200);
    EXPECT_EQ(sold.playerInfo->playerId.str(),
              PlayerIdOf(*session.accountId)); // the login's id, which the client keeps
    // One more than the 16 left is refused whole, not cut down to what is there. The later sale of
    // exactly 16 shows that none of these four refusals took anything from the stack.
    EXPECT_FALSE(Sell("item_cailiao_1", 17).success);
    EXPECT_FALSE(Sell("item_cailiao_1", 0).success);
    EXPECT_FALSE(Sell("inherite_stone", 1).success);
    EXPECT_FALSE(Sell("no_such_item", 1).success);
    const ZevPackageResp rest = Sell("item_cailiao_1", 16);
    ASSERT_TRUE(rest.success);
    EXPECT_EQ(rest.items[0]->count, 0); // the stack is gone
    EXPECT_EQ(rest.playerInfo->silver, 1000);
    EXPECT_FALSE(Sell("item_cailiao_1", 1).success);
}

TEST_F(InventoryHandlersTest, UsingBoxesGivesTheirRewards)
{
    // Two boxes give one merged reward entry of 200, not two of 100, and the box count of 1
    // afterwards means the stock began with three.
    const ZevPackageResp box = Use("box_silver_1", 2);
    ASSERT_TRUE(box.success);
    ASSERT_EQ(box.rewardItems.Count(), 1u);
    EXPECT_EQ(box.rewardItems[0]->itemName, Text("money_silver"));
    EXPECT_EQ(box.rewardItems[0]->count, 200);
    EXPECT_EQ(box.items[0]->count, 1);

    EXPECT_FALSE(Use("box_choose_1", 1, "not_offered").success);
    const ZevPackageResp chosen = Use("box_choose_1", 1, "item_tili_1");
    ASSERT_TRUE(chosen.success);
    // The reply lists two changed stacks with the chosen item first, so index 0 is the reward. Its
    // count of 6 is the new stack total, not the amount gained.
    ASSERT_EQ(chosen.items.Count(), 2u);
    EXPECT_EQ(chosen.items[0]->itemId, Text("item_tili_1"));
    EXPECT_EQ(chosen.items[0]->count, 6);

    // The custom-talent box only shows its horse: "sureGiftHorse" spends it, so a second look still finds it.
    const ZevPackageResp talent = Use("box_horse_talent_1");
    ASSERT_TRUE(talent.success);
    ASSERT_TRUE(talent.horseTalentCustom);
    EXPECT_EQ(talent.horseTalentCustom->star, 5);
    EXPECT_EQ(talent.horseTalentCustom->horseTalentInfos.Count(), 4u);
    // An empty item list tells the client that no stack changed.
    EXPECT_TRUE(talent.items.IsNullOrEmpty());
    EXPECT_TRUE(Use("box_horse_talent_1").success);
}

TEST_F(InventoryHandlersTest, TheTalentBoxsHorseNamesItsTalentsAsTheShippedTalentTableDoes)
{
    // The client shows the name it is sent beside the row's icon and format, so the two must agree.
    std::map<std::string, std::string> shipped;
    // A file that can't be read becomes empty text, which leaves the map empty and stops the test
    // at the check below the loop.
    std::istringstream lines(Fs::ReadAllText("res/tables/horseTalent.csv").value_or(""));
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line))
    {
        // Keeps the first field as the key and the second as the name. For "12,abc,x" the commas
        // sit at 2 and 6, so the name starts at 3 and is 6 - 2 - 1 = 3 characters long. With no
        // second comma the length is huge and substr stops at the line's end.
        const std::size_t comma = line.find(',');
        if (comma != std::string::npos)
            shipped[line.substr(0, comma)] = line.substr(comma + 1, line.find(',', comma + 1) - comma - 1);
    }
    ASSERT_FALSE(shipped.empty());
    const ZevPackageResp talent = Use("box_horse_talent_1");
    ASSERT_TRUE(talent.horseTalentCustom);
    ASSERT_EQ(talent.horseTalentCustom->horseTalentInfos.Count(), 4u);
    for (const Ref<ZevHorseTalentInfo>& info : talent.horseTalentCustom->horseTalentInfos)
    {
        const auto row = shipped.find(std::to_string(info->talentId));
        ASSERT_NE(row, shipped.end()) << info->talentId << ": no row of the shipped table";
        EXPECT_EQ(info->talentName.str(), row->second);
    }
}

TEST_F(InventoryHandlersTest, HorsePiecesCompoundOnceAndGreensDecomposeInABatch)
{
    ZevHorseCompoundReq compound;
    compound.horseName = Text("horse_red");
    const auto made = Ask<ZevHorseCompoundResp>("horseCompound", compound);
    ASSERT_EQ(made.status, 0);
    ASSERT_TRUE(made.horse);
    EXPECT_EQ(made.horseSoul->count, 0);
    // The first compound brought the piece count to 0, so the same request now answers status 1.
    EXPECT_EQ(Ask<ZevHorseCompoundResp>("horseCompound", compound).status, 1);

    ZevHorseDecomposeReq preview;
    preview.horseId = made.horse->horseId;
    // The preview and the real decompose take the same request. The preview must leave the horse
    // in place, or the decompose after it would fail.
    const auto shown = Ask<ZevHorseDecomposeResp>("horseDecomposeReward", preview);
    ASSERT_EQ(shown.status, 0);
    EXPECT_EQ(shown.addFodders[0]->count, 50);
    EXPECT_EQ(Ask<ZevHorseDecomposeResp>("horseDecompose", preview).status, 0);
    EXPECT_EQ(Ask<ZevHorseDecomposeResp>("horseDecompose", preview).status, 1); // gone

    ZevBatchHorseDecomposeReq batch;
    batch.horseType.Add(2);
    // The horse made above is already gone, so the two ids here are horses from the starting
    // stock. The repeat finds none left and answers status 1.
    const auto greens = Ask<ZevBatchHorseDecomposeResp>("horseDecomposeBatch", batch);
    ASSERT_EQ(greens.status, 0);
    EXPECT_EQ(greens.horseId.Count(), 2u);
    EXPECT_EQ(greens.addFodders.Count(), 2u);
    EXPECT_EQ(Ask<ZevBatchHorseDecomposeResp>("horseDecomposeBatch", batch).status, 1);
}
} // namespace zev::devserver
