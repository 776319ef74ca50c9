/*
 * Runs the drop handler over the sample table with the campaign's answer as fallback, and runs the
 * table reader alone on short texts. The fixture loads the table by a relative path, and a file
 * that is not found only logs an error, so the handler tests need a working directory that holds
 * it.
 */
#include "devserver/generals/horse_drop_handlers.h"
#include "devserver/modes/campaign_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/handler_testing.h"
#include "protocol/messages/campaign.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
// Writes each source as type:id1:id2:status, so "9:::2" is kind 9 with both ids empty and status
// 2.
std::vector<std::string> Places(const ZevDropGuideResp& reply)
{
    std::vector<std::string> out;
    for (const auto& item : reply.dropSourceItems)
        out.push_back(std::to_string(item->dropSource->type) + ":" + item->dropSource->id1.str() + ":" +
                      item->dropSource->id2.str() + ":" + std::to_string(item->dropSource->status));
    return out;
}

class HorseDropHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        RegisterCampaignHandlers(table);
        RegisterHorseDropHandlers(table, "res/tables/dropguide.csv", CampaignDropGuide()); // as composed
    }
    ZevDropGuideResp Ask(const char* item)
    {
        ZevDropGuideReq req;
        req.itemName = Text(item);
        // The qualifier is needed because this class's own Ask hides the fixture's template of
        // that name.
        return HandlerFixture::Ask<ZevDropGuideResp>("DropGuide", req);
    }
};
} // namespace

TEST_F(HorseDropHandlersTest, AHorseOfTheTableListsItsPlacesOpenAndOtherItemsGoToTheCampaign)
{
    EXPECT_EQ(Places(Ask("horse_red")), (std::vector<std::string>{"1:1:3:2", "9:::2", "10:::2"}));
    EXPECT_TRUE(Places(Ask("horse_unknown")).empty());
    EXPECT_FALSE(Places(Ask("item_cailiao_1")).empty()); // the campaign's chapter drop
}

TEST_F(HorseDropHandlersTest, TheSampleTableHoldsAPlaceOfEveryKind)
{
    std::set<int32_t> kinds;
    for (const char* horse : {"horse_red", "horse_blue", "horse_green"})
        for (const auto& item : Ask(horse).dropSourceItems)
            kinds.insert(item->dropSource->type);
    // The three horses only have to cover kinds 1 to 10 together; the set drops repeats.
    EXPECT_EQ(kinds, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(HorseDropSourcesTest, AMalformedTableIsRefusedWithItsLine)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "no header"},
        {"key,name\n", "line 1: the header"},
        {"key,itemName,type,id1,id2\n1,horse_red,1,1\n", "line 2: 4 cells"},
        {"key,itemName,type,id1,id2\r\n\r\n1,horse_red,x,1,1\r\n", "line 3: the kind \"x\""},
        {"key,itemName,type,id1,id2\n1,\"horse,red\",1,1,1\n", "line 2: quoted"},
    };
    for (const auto& [text, why] : cases)
    {
        const auto read = ReadHorseDropSources(text);
        ASSERT_FALSE(read) << text;
        EXPECT_NE(read.error().message.find(why), std::string::npos) << read.error().message;
    }
    // The ids stay text, so a name such as "guanyu" is a valid id1.
    const auto good = ReadHorseDropSources("key,itemName,type,id1,id2\r\n1,horse_red,2,guanyu,3\r\n");
    ASSERT_TRUE(good);
    ASSERT_EQ(good->size(), 1u);
    EXPECT_EQ((*good)[0].id1, "guanyu");
    EXPECT_EQ((*good)[0].type, 2);
}
} // namespace zev::devserver
