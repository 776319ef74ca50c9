/*
 * Tests the facade's counters for hosted fights and its list of condition trades. Each test sets
 * its starting values through FacadeFields, the writable way in, then calls the named operation
 * and reads the result back through the read-only PlayerFields. The compile-time checks hold that
 * a facade does not convert to its field struct, so code without that accessor cannot write the
 * fields.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"

#include <type_traits>

namespace zev::testing
{
// Windows cannot reach the per-player fields as the facade's own members.
static_assert(!std::is_convertible_v<ZevHttpWrapper*, FacadePlayerFields*>);
static_assert(!std::is_convertible_v<ZevHttpWrapper&, FacadePlayerFields&>);

namespace
{
using FacadeFieldsTest = FacadeTest;
} // namespace

TEST_F(FacadeFieldsTest, AHostedFightCountsOnlyWhileHostingWithFightsLeft)
{
    // With 2 fights left, one hosted fight leaves 1 and counts 1 as done. With none left, or while
    // not hosting, neither number moves.
    const struct
    {
        bool hosting;
        int32_t left;
        int32_t leftAfter;
        int32_t doneAfter;
    } cases[] = {{true, 2, 1, 1}, {true, 0, 0, 0}, {false, 2, 2, 0}};
    for (const auto& c : cases)
    {
        FacadePlayerFields& fields = FacadeFields(*wrapper);
        fields.InHostingFight = c.hosting;
        fields.HostingFightCount = c.left;
        fields.HostingHadFightCount = 0;
        wrapper->CountHostedFight();
        EXPECT_EQ(wrapper->PlayerFields().HostingFightCount, c.leftAfter) << c.hosting << c.left;
        EXPECT_EQ(wrapper->PlayerFields().HostingHadFightCount, c.doneAfter) << c.hosting << c.left;
    }
}

TEST_F(FacadeFieldsTest, AHostingRefreshIsSpentOnlyWhileSomeAreLeft)
{
    // One refresh is spent twice: the second call must stop at 0 and not reach -1.
    FacadeFields(*wrapper).HostingRefreshCount = 1;
    wrapper->SpendHostingRefresh();
    wrapper->SpendHostingRefresh();
    EXPECT_EQ(wrapper->PlayerFields().HostingRefreshCount, 0);
}

TEST_F(FacadeFieldsTest, AHostedWinCountsOnlyWhileHosting)
{
    FacadeFields(*wrapper).InHostingFight = false;
    wrapper->CountHostedWin();
    EXPECT_EQ(wrapper->PlayerFields().HostingWinCount, 0);
    FacadeFields(*wrapper).InHostingFight = true;
    wrapper->CountHostedWin();
    EXPECT_EQ(wrapper->PlayerFields().HostingWinCount, 1);
    wrapper->StopHosting();
    EXPECT_TRUE(wrapper->PlayerFields().StopHostingFight);
}

TEST_F(FacadeFieldsTest, AnOfferedTradeKeepsItsStateAndAPaidOneIsMarked)
{
    // In the dictionary true means still on offer and false means paid. Paying 7 before it was
    // ever offered must still record it.
    wrapper->PayConditionTrade(7);
    wrapper->OfferConditionTrade(7); // already known: stays paid
    wrapper->OfferConditionTrade(8);
    EXPECT_FALSE(wrapper->PlayerFields().allConditionTradeDic.at(7));
    EXPECT_TRUE(wrapper->PlayerFields().allConditionTradeDic.at(8));
}
} // namespace zev::testing
