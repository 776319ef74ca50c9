/*
 * Feeds the talent lookup small tables built in code and checks the row it finds, a missing row
 * and a missing table.
 */
#include "gamedata/tables/table_testing.h"
#include "gamedata/tables/zev_horse_talent_tab.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class ZevHorseTalentTabTest : public testing::TablesTest
{
};

TEST_F(ZevHorseTalentTabTest, ATalentsRowComesWholeInColumnOrder)
{
    UseTables({{"horseTalent",
                {{"id", {"7", "8"}},
                 {"talentName", {"Swift", "Stout"}},
                 {"desc", {"moves fast", "holds firm"}},
                 {"atlasName", {"atlas_horse", "atlas_horse"}}}}});
    const auto row = ZevHorseTalentTab::ZevGetTalentInfos(8);
    // Four columns give three cells: the key column is left out, and the rest keep the table's
    // order, here with desc before atlasName.
    ASSERT_EQ(row.Count(), 3u);
    EXPECT_EQ(row[0], "Stout");
    EXPECT_EQ(row[1], "holds firm");
    EXPECT_EQ(row[2], "atlas_horse");
    EXPECT_TRUE(ZevHorseTalentTab::ZevGetTalentInfos(9).IsNull());
}

TEST_F(ZevHorseTalentTabTest, NoTableGivesNoRow)
{
    UseTables({});
    EXPECT_TRUE(ZevHorseTalentTab::ZevGetTalentInfos(7).IsNull());
}
} // namespace
} // namespace zev
