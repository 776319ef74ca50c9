#include "generals/cards/wujiang_detail_ani.h"

#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class StartAniRowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The shipped table's columns: the key, then job, hand type, the two parts, three actions and the show.
        const auto root = testing::MakeRoot(
            {{"startAni",
              {{"actorName", {"wujiang_a", "wujiang_b", "wujiang_c"}},
               {"job", {"dao", "qiang", "gong"}},
               {"weaponHandType", {"2", "R", ""}},
               {"weapon", {"equip_a", "equip_b", ""}},
               {"assistWeapon", {"shield_a", "", ""}},
               {"stand", {"dao_stand", "qiang_stand", ""}},
               {"win1", {"dao_win", "", ""}},
               {"win2", {"dao_win2", "qiang_win2", ""}},
               {"startShow", {"dao_show", "qiang_show", ""}}}}});
        testing::UseTableRoot(root);
    }
    void TearDown() override { testing::DropTables(); }
};

TEST_F(StartAniRowTest, TheRowIsReadAfterItsKeyHandTypePartsAndTheThreeActions)
{
    struct Case
    {
        const char* general;
        int32_t hand;
        const char* weapon;
        const char* assist;
        std::vector<std::string> actions;
    };
    const Case cases[] = {
        {"wujiang_a", 2, "equip_a", "shield_a", {"dao_stand", "dao_win", "dao_win2"}},
        // A hand type that is no number reads 0; an empty action is left out; the show cell is no action.
        {"wujiang_b", 0, "equip_b", "", {"qiang_stand", "qiang_win2"}},
        {"wujiang_c", 0, "", "", {}},
        {"wujiang_none", 0, "", "", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.general);
        const StartAniRow row{Text(c.general)};
        EXPECT_EQ(row.HandType(), c.hand);
        EXPECT_EQ(row.Cell(2).str(), c.weapon);
        EXPECT_EQ(row.Cell(3).str(), c.assist);
        std::vector<std::string> actions;
        for (const Text& a : row.Actions())
            actions.push_back(a.str());
        EXPECT_EQ(actions, c.actions);
        EXPECT_EQ(row.Cell(9).str(), "") << "past the row's end";
    }
}
} // namespace
} // namespace zev
