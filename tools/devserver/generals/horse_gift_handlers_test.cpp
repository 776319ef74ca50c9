/*
 * Drives the horse list and the gift box through the handlers, with the inventory and main data
 * handlers on the same table so that changes made by one request can be seen through another. The
 * tests lean on the sample player's starting stock, such as three horses, five red pieces and one
 * talent box. Changes are confirmed by a later read, not by the reply alone.
 */
#include "devserver/city/inventory_handlers.h"
#include "devserver/compose/main_data_handlers.h"
#include "devserver/generals/horse_gift_handlers.h"
#include "devserver/generals/horse_stable.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/handler_testing.h"
#include "devserver/server/session_table.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "protocol/codec.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
class HorseGiftHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        RegisterInventoryHandlers(table);
        RegisterMainDataHandlers(table);
        RegisterHorseGiftHandlers(table);
    }

    ZevCheckHorseResp Check() { return Ask<ZevCheckHorseResp>("checkHorse", ServerAccept{}); }
    ZevHorseTalentCustomGetResp Gift(const char* boxId)
    {
        ZevHorseTalentCustomGetReq req;
        req.horseCustomBoxId = Text(boxId);
        return Ask<ZevHorseTalentCustomGetResp>("sureGiftHorse", req);
    }

    // Writes each horse as name/star in list order, so the expected lists also pin the order.
    static std::vector<std::string> Names(const ZevCheckHorseResp& reply)
    {
        std::vector<std::string> names;
        for (const auto& horse : reply.horses)
            names.push_back(horse->horseName.str() + "/" + std::to_string(horse->star));
        return names;
    }
};
} // namespace

// Decomposes one horse and compounds another between two listings. The blue horse leaves the third
// place and the red one joins at the end, while the five pieces, exactly the number needed, are
// used up.
TEST_F(HorseGiftHandlersTest, CheckHorseListsTheStoredHorsesAndPiecesAndFollowsADecomposition)
{
    const ZevCheckHorseResp first = Check();
    EXPECT_EQ(Names(first), (std::vector<std::string>{"horse_green/2", "horse_green/2", "horse_blue/3"}));
    ASSERT_EQ(first.horseSouls.Count(), 1u);
    EXPECT_EQ(first.horseSouls[0]->horseName, Text("horse_red"));
    EXPECT_EQ(first.horseSouls[0]->count, 5);
    EXPECT_EQ(first.horseSouls[0]->needCount, 5);

    ZevHorseDecomposeReq gone;
    gone.horseId = first.horses[2]->horseId;
    EXPECT_EQ(Ask<ZevHorseDecomposeResp>("horseDecompose", gone).status, 0);
    ZevHorseCompoundReq made;
    made.horseName = Text("horse_red");
    EXPECT_EQ(Ask<ZevHorseCompoundResp>("horseCompound", made).status, 0);

    const ZevCheckHorseResp after = Check();
    EXPECT_EQ(Names(after), (std::vector<std::string>{"horse_green/2", "horse_green/2", "horse_red/5"}));
    EXPECT_EQ(after.horseSouls.Count(), 0u); // a spent stack is not listed
}

// The box is accepted once, then the same id and three others are refused, and the horse count
// stays at four after the refusals.
TEST_F(HorseGiftHandlersTest, AGiftBoxIsSpentOnceForAStoredHorseAndABoxNotHeldIsRefused)
{
    const ZevHorseTalentCustomGetResp given = Gift("box_horse_talent_1");
    ASSERT_TRUE(given.success);
    // Both are dereferenced below, so a null one ends the test here instead of crashing it.
    ASSERT_TRUE(given.horse && given.horseBase);
    EXPECT_EQ(given.horse->horseName, Text("horse_chitu"));
    EXPECT_EQ(given.horseBase->horseName, Text("horse_chitu"));
    EXPECT_EQ(given.horseBase->level, 1);
    ASSERT_EQ(given.packageItems.Count(), 1u);
    EXPECT_EQ(given.packageItems[0]->itemId, Text("box_horse_talent_1"));
    EXPECT_EQ(given.packageItems[0]->count, 0);
    ASSERT_TRUE(given.playerInfo);

    const ZevCheckHorseResp horses = Check();
    // Three horses at the start plus the gift make four, and the new one is last, at index 3.
    ASSERT_EQ(horses.horses.Count(), 4u);
    EXPECT_EQ(horses.horses[3]->horseId, given.horseBase->horseId);

    const struct
    {
        const char* box;
        const char* why;
    } refused[] = {
        {"box_horse_talent_1", "the only box is spent"},
        {"box_horse_talent_9", "never held"},
        {"box_silver_1", "held, but not a horse box"},
        {"", "no box named"},
    };
    for (const auto& each : refused)
    {
        const ZevHorseTalentCustomGetResp answer = Gift(each.box);
        EXPECT_FALSE(answer.success) << each.why;
        EXPECT_FALSE(answer.horseBase) << each.why;
    }
    EXPECT_EQ(Check().horses.Count(), 4u);
}

// Compares the talents in three places: those offered by useItem, those in the gift reply and
// those stored with the horse.
TEST_F(HorseGiftHandlersTest, TheBoxUsedShowsTalentsThatTheHorseTakenKeeps)
{
    ZevPackageUseItem use;
    use.itemId = Text("box_horse_talent_1");
    use.useCount = 1;
    const auto shown = Ask<ZevPackageResp>("useItem", use);
    ASSERT_TRUE(shown.success && shown.horseTalentCustom);
    const auto& offered = shown.horseTalentCustom->horseTalentInfos;
    ASSERT_EQ(offered.Count(), 4u);

    const ZevHorseTalentCustomGetResp given = Gift("box_horse_talent_1"); // the box is still held
    ASSERT_TRUE(given.success && given.horse && given.horseBase);
    ASSERT_EQ(given.horse->horseTalentInfos.Count(), offered.Count());

    const HeaderList headers;
    const std::vector<uint8_t> body;
    // A context is built by hand because LoadStable takes one; this reads the stored horse without
    // going through a handler, so the check does not rest on a reply.
    RequestContext context{"", body, session, *accounts, *database, "127.0.0.1", headers};
    auto stable = stable::LoadStable(context);
    ASSERT_TRUE(stable) << stable.error().message;
    auto horses = stable::Horses(*database, *stable);
    ASSERT_TRUE(horses) << horses.error().message;
    // The pointer leads into horses, which must stay alive to the end of the loop.
    const stable::Horse* kept = stable::Find(*horses, given.horseBase->horseId);
    ASSERT_NE(kept, nullptr);
    // The offer was asserted to hold four talents and the reply equally many, so pos stays within
    // both lists.
    for (std::size_t pos = 0; pos < offered.Count(); ++pos)
    {
        SCOPED_TRACE(pos);
        EXPECT_EQ(given.horse->horseTalentInfos[pos]->talentId, offered[pos]->talentId);
        EXPECT_EQ(kept->talents[pos].id, offered[pos]->talentId);
        EXPECT_EQ(kept->talents[pos].level, offered[pos]->talentLevel);
    }
}

TEST_F(HorseGiftHandlersTest, TheMainDataCarriesTheStockSoTheClientListsWhatTheRequestsChange)
{
    ZevPackageSellItem sell;
    sell.itemId = Text("item_cailiao_1");
    sell.sellCount = 5;
    ASSERT_TRUE(Ask<ZevPackageResp>("sellItem", sell).success);
    const auto main = Ask<ZevMainPBRespExt>("syncMainInfo", ZevMainPBReq{});
    // The -1 tells an item missing from the list apart from a stack of 0.
    int32_t materials = -1;
    for (const auto& item : main.packageItems)
        if (item->itemId == Text("item_cailiao_1"))
            materials = item->count;
    // The stack starts at 20, and 20 - 5 sold leaves 15.
    EXPECT_EQ(materials, 15);
}
} // namespace zev::devserver
