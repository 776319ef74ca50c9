#include "devserver/social/bonds_handlers.h"

#include "devserver/server/handler_testing.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
class BondsHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        starters = {GeneralRecord{}};
        starters[0].name = "zhaoyun";
        Open("liubei");
        RegisterBondsHandlers(table);
    }
    SwornDrinkOrSleepResp Drink()
    {
        SwornDrinkOrSleepReq req;
        req.wujName = Text("zhaoyun");
        req.count = 1;
        return Ask<SwornDrinkOrSleepResp>("jieYiDrinkOrSleep", req);
    }
};
} // namespace

TEST_F(BondsHandlersTest, TheFirstDrinkBringsOneDescendantWhoLearnsFromAMasterAndGraduates)
{
    const auto first = Drink();
    ASSERT_TRUE(first.descendant);
    EXPECT_FALSE(Drink().descendant); // once
    const auto loaded = Ask<InitDescendant>("initChildInfo", ServerAccept{});
    ASSERT_EQ(loaded.descendants.Count(), 1u);
    EXPECT_EQ(loaded.descendants[0]->id, first.descendant->id);

    ApprenticWujiangReq learn;
    learn.id = first.descendant->id;
    learn.name = Text("zhaoyun");
    const auto taught = Ask<ApprenticWujiangResp>("ApprenticWujiang", learn);
    ASSERT_TRUE(taught.descendant);
    EXPECT_EQ(taught.descendant->master, Text("zhaoyun"));

    GraduateReq graduate;
    graduate.id = first.descendant->id;
    graduate.name = Text("zhaoyun");
    const auto done = Ask<GraduateResp>("MentoringDisciple", graduate);
    EXPECT_EQ(done.status, 0);
    ASSERT_TRUE(done.master && done.master->mentor);
    ASSERT_EQ(done.master->mentor->apprenticesOut.Count(), 1u);
    EXPECT_TRUE(done.master->mentor->apprenticesOut[0]->isLeaveMaster);
    EXPECT_NE(Ask<GraduateResp>("MentoringDisciple", graduate).status, 0); // graduated already

    MarriageReq marry;
    marry.id = first.descendant->id;
    marry.partnerId = Text("other");
    EXPECT_EQ(Ask<MarriageResp>("GetMarriage", marry).status, 0);
    EXPECT_NE(Ask<MarriageResp>("GetMarriage", marry).status, 0); // married already

    ZevWuJiangReq stranger;
    stranger.wuJiangName = Text("caocao");
    EXPECT_EQ(Refused("enterHongYanJieYi", stranger), 908);
}
} // namespace zev::devserver
