/*
 * Checks the request catalogue as a whole: names must be unique, lookup must match exactly, and a
 * lookup must lead back to the same descriptor object. Descriptors are inline constants with one
 * address in the whole program, so the tests compare pointers and not contents.
 */
#include "protocol/request_descriptor.h"
#include "protocol/requests/inventory.h"
#include "protocol/requests/melee_pvp.h"
#include "protocol/requests/signin.h"

#include <gtest/gtest.h>
#include <string_view>

namespace zev
{
namespace
{
TEST(RequestCatalogueTest, NoTwoDescriptorsShareAName)
{
    // The message is built only when the expectation fails, so `front()` is not called on an empty
    // list.
    EXPECT_TRUE(RequestNameClashes().empty()) << "first clash: \"" << RequestNameClashes().front() << "\"";
}

TEST(RequestCatalogueTest, FindsADescriptorByItsExactNameOnly)
{
    EXPECT_EQ(FindRequest("useItem"), &Requests::UseItem);
    for (const std::string_view near : {"UseItem", "useItem ", "useitem", ""})
    {
        SCOPED_TRACE(near);
        EXPECT_EQ(FindRequest(near), nullptr);
    }
}

TEST(RequestCatalogueTest, KeepsTheServersSpellingByteForByte)
{
    struct Case
    {
        // A reference, because a copy would have another address and fail the `FindRequest`
        // comparison.
        const RequestInfo& request;
        std::string_view name;
    };
    // Two names end in a space; trimmed, "RefreshMeleePVPOPP " would clash with its neighbour.
    const Case cases[] = {
        {Requests::RewardGoalTaskLimitTimeBuy, "RewardGoalTaskLimitTimeBuy "},
        {Requests::RefreshMeleePVPOPP, "RefreshMeleePVPOPP "},
        {Requests::RefreshMeleePVPOPPTrimmed, "RefreshMeleePVPOPP"},
        {Requests::GetVitalityBoxreWard, "getVitalityBoxreWard"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.request.name, c.name);
        EXPECT_EQ(FindRequest(c.name), &c.request);
    }
}

TEST(RequestCatalogueTest, HoldsEachDescriptorOnceUnderItsOwnName)
{
    // Without this, an empty catalogue would pass the loop unchecked.
    ASSERT_FALSE(AllRequests().empty());
    for (const RequestInfo* request : AllRequests())
    {
        SCOPED_TRACE(request->name);
        ASSERT_FALSE(request->name.empty());
        EXPECT_EQ(FindRequest(request->name), request);
    }
}
} // namespace
} // namespace zev
