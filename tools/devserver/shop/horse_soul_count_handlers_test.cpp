/*
 * Sends the soul count request through the handler table against the fixture's starting stock,
 * once for a mount that is held and once for one that is not.
 */
#include "devserver/server/handler_testing.h"
#include "devserver/shop/horse_soul_count_handlers.h"
#include "protocol/messages/shop.h"

#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
class HorseSoulCountTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liu");
        RegisterHorseSoulCountHandlers(table);
        session.zone = "zone1";
    }
    int32_t Count(const char* horse)
    {
        ZevHorseSoulCountReq req;
        req.horseName = Text(horse);
        return Ask<ZevHorseSoulCountResp>("checkHorseSoulCount", req).count;
    }
};

TEST_F(HorseSoulCountTest, TheStockedPiecesOfTheMountAreCountedAndAnUnheldMountHasNone)
{
    EXPECT_EQ(Count("horse_red"), 5); // the starting stock's pieces
    // A name without a match is answered with a plain zero, not with an error.
    EXPECT_EQ(Count("horse_none"), 0);
}
} // namespace
} // namespace zev::devserver
