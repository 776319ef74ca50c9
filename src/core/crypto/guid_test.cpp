/*
 * Draws 64 GUIDs, checks the text of each character by character, and then that no two of them are
 * equal.
 */
#include "core/crypto/guid.h"

#include <gtest/gtest.h>
#include <set>

namespace zev
{
namespace
{
TEST(GuidTest, TextIsLowerCaseVersionFourWithHyphensAndFreshEachTime)
{
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i)
    {
        std::string g = NewGuidText();
        ASSERT_EQ(g.size(), 36u);
        for (size_t k = 0; k < g.size(); ++k)
        {
            if (k == 8 || k == 13 || k == 18 || k == 23)
                EXPECT_EQ(g[k], '-') << g;
            else
                EXPECT_TRUE((g[k] >= '0' && g[k] <= '9') || (g[k] >= 'a' && g[k] <= 'f')) << g;
        }
        // Index 14 holds the version digit; the digit at 19 starts with the variant bits 10, which
        // leaves 8, 9, a or b.
        EXPECT_EQ(g[14], '4') << g;
        EXPECT_NE(std::string("89ab").find(g[19]), std::string::npos) << g;
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 64u);
}
} // namespace
} // namespace zev
