/*
 * Checks the piece list against a change of stock: the fixture opens a player and registers the
 * inventory, gift and bag handlers on one table, so a compound sent through one handler shows up
 * in the lists the others read.
 */
#include "devserver/city/inventory_handlers.h"
#include "devserver/generals/horse_bag_handlers.h"
#include "devserver/generals/horse_gift_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/handler_testing.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
class HorseBagHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        RegisterInventoryHandlers(table);
        RegisterHorseGiftHandlers(table);
        RegisterHorseBagHandlers(table);
    }

    // Writes each stack as name, count and needed count, so five red pieces of five needed read
    // "horse_red 5/5".
    std::vector<std::string> Souls()
    {
        std::vector<std::string> out;
        for (const auto& soul : Ask<ZevCheckHorseSoulResp>("checkHorseSoul", ServerAccept{}).horseSouls)
            out.push_back(soul->horseName.str() + " " + std::to_string(soul->count) + "/" +
                          std::to_string(soul->needCount));
        return out;
    }
};
} // namespace

TEST_F(HorseBagHandlersTest, ThePiecesHeldFollowACompoundThatUsesThemUp)
{
    EXPECT_EQ(Souls(), (std::vector<std::string>{"horse_red 5/5"}));
    ZevHorseCompoundReq compound;
    compound.horseName = Text("horse_red");
    ASSERT_EQ(Ask<ZevHorseCompoundResp>("horseCompound", compound).status, 0);
    EXPECT_TRUE(Souls().empty());
    const auto horses = Ask<ZevCheckHorseResp>("checkHorse", ServerAccept{}).horses;
    // Stops the test on an empty list, since the next line indexes the last horse at Count() - 1.
    ASSERT_FALSE(horses.Count() == 0);
    EXPECT_EQ(horses[horses.Count() - 1]->horseName.view(), "horse_red");
}
} // namespace zev::devserver
