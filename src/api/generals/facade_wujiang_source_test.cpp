/*
 * Checks that the source object handed out by the facade answers a general's upgrade questions
 * from live data. One test fills three small tables, the rule record, the stage position, the
 * player level and the item cache, then asks whether weapon and skill can go up. It changes one
 * input at a time, so each flip of an answer has a single cause. The tables sit behind static
 * calls, so the fixture takes them down again afterwards.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/generals/facade_wujiang_source.h"
#include "gamedata/state/campaign_caches.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/sys_info.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class FacadeWuJiangSourceTest : public testing::FacadeTest
{
protected:
    void TearDown() override
    {
        // The tables are reached through static calls and would outlast this test, so the loader
        // is cleared and the tables dropped before the base class tears down.
        ResTableContainer::SetRootLoader({});
        ResTableContainer::UnloadAll();
        FacadeTest::TearDown();
    }

    // One table of named columns.
    static void AddTable(ResTableContainer::ResRoot& root, const std::string& name,
                         const std::vector<std::pair<std::string, std::vector<std::string>>>& columns)
    {
        auto file = MakeRef<ResTableContainer::ResFile>();
        // Cells with the same index across columns form one row: in "skillbreakuplevel" the second
        // cells pair break level 1 with level 20.
        for (const auto& [column, cells] : columns)
        {
            auto item = MakeRef<ResTableContainer::ResItem>();
            item->key = Text(column);
            for (const auto& cell : cells)
                item->value.Add(Text(cell));
            file->items.Add(item);
        }
        // Name and file are appended together, so one index finds both.
        root.fileNames.Add(Text(name));
        root.files.Add(file);
    }

    void AddItem(const std::string& id, int32_t count)
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = Text(id);
        item->count = count;
        FacadeState(*wrapper).wuJCache->ZevUpdatePackageItem(item);
    }
};

TEST_F(FacadeWuJiangSourceTest, TheChecksReadTheFacadesRecordsCachesAndTables)
{
    auto root = MakeRef<ResTableContainer::ResRoot>();
    AddTable(*root, "wujiangbreakupmat",
             {{"id", {"wujiang_a_1"}},
              {"weaponMat1", {"item_iron"}},
              {"weaponMat1Count", {"2"}},
              {"weaponMat2", {"item_wood"}},
              {"weaponMat2Count", {"1"}}});
    AddTable(*root, "skillbreakuplevel", {{"breakLevel", {"0", "1"}}, {"level", {"10", "20"}}});
    AddTable(*root, "wujiangskillupmat",
             {{"id", {"wujiang_a_SK0_1"}}, {"skillMat", {"item_book"}}, {"skillMatCount", {"3"}}});
    // The loader ignores its arguments and hands back the same root, which the captured reference
    // keeps alive until TearDown clears the loader.
    ResTableContainer::SetRootLoader([root](std::string_view, bool) { return root; });
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();

    auto& rules = *FacadeState(*wrapper).sysInfo;
    rules.maxEquipStar = 5;
    rules.maxSkillLevel = 60;
    rules.maxSkillBreakLevel = 3;
    rules.weaponupLevelId = rules.skillupLevelId = 4;
    FacadeState(*wrapper).pveCache->currentDaGuanIndex = 1; // stage id 1 x 10 + 5 - 11 = 4
    FacadeState(*wrapper).pveCache->currentXiaoGuanIndex = 5;
    wrapper->ZevPlayerInfo()->Level = 30;
    // Exactly the cost in the table, two iron and one wood, so losing either stack must turn the
    // answer.
    AddItem("item_iron", 2);
    AddItem("item_wood", 1);

    WuJiangBase general;
    general.name = "wujiang_a";
    general.isWuJiang = true;
    general.level = 20;
    general.breakLevel = 1;
    general.weaponBreakLevel = 1;
    general.nextBreakWeaponLevel = 15;
    general.armBreakLevel = general.accBreakLevel = 5; // at the top: never read
    const auto& source = wrapper->WuJiangSource();
    EXPECT_TRUE(general.CanBreakUp(source));
    FacadeState(*wrapper).wuJCache->ZevUpdatePackageItem(
        []
        {
            auto spent = MakeRef<ZevPackageItemInfo>();
            spent->itemId = Text("item_wood");
            spent->count = 0; // removes the stack
            return spent;
        }());
    // The iron is still there; the missing wood alone is enough to refuse.
    EXPECT_FALSE(general.CanBreakUp(source));

    // The active skill at the cap of break level 1 (level 20) breaks up with three books.
    general.skill0BreakLevel = 1;
    general.skill0Level = 20;
    // With these two skills finished, only the first skill can make CanSkillUp true.
    general.skill1BreakLevel = general.skill2BreakLevel = 3; // at the top break level
    general.skill1Level = general.skill2Level = 60;          // and the top level
    EXPECT_FALSE(general.CanSkillUp(source));
    AddItem("item_book", 3);
    EXPECT_TRUE(general.CanSkillUp(source));

    // The fight souls the player holds decide whether one more fits.
    auto soul = MakeRef<FightSoulItem>();
    soul->type = 3;
    FacadeState(*wrapper).fightSoulCache->soulItems.Add(soul);
    // With 1 and 2 equipped, types 3, 4 and 5 are open and the held soul of type 3 fits; with 3
    // equipped nothing held fits.
    EXPECT_TRUE(source.ZevExistCanEquipFightSoul(List<int32_t>{1, 2}));
    EXPECT_FALSE(source.ZevExistCanEquipFightSoul(List<int32_t>{3}));
    // Without the destiny helper bound, the base fight shows as it is.
    general.fight = 1234;
    EXPECT_EQ(general.Fight(source), 1234);
}
} // namespace
} // namespace zev
