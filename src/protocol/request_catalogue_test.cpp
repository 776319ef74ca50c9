#include "protocol/request_descriptor.h"
#include "protocol/requests/inventory.h"

#include <gtest/gtest.h>
#include <string_view>

namespace zev
{
namespace
{
TEST(RequestCatalogueTest, NoTwoDescriptorsShareAName)
{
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

TEST(RequestCatalogueTest, HoldsEachDescriptorOnceUnderItsOwnName)
{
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
