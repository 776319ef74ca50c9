/*
 * Checks the drop helper against the tables, texts and atlases of the ItemDisplayTest fixture. One
 * table of cases sends identifiers of each prefix through the color, title, description, icon and
 * hint calls, and further tests cover empty names, missing cells, book badges and awakened names.
 * The last test leaves the helper itself and checks that InstallItemDisplayHooks connects item
 * titles to the explore texts and sets the memory release hooks. That test changes shared hooks,
 * so it puts the title hook back at its end.
 */
#include "gamedata/tables/mode_tables.h"
#include "resources/item_display_testing.h"
#include "resources/memory_hooks.h"
#include "ui/items/item_display_hooks.h"
#include "ui/items/zev_drop_helper.h"

#include <climits>

namespace zev
{
namespace
{
// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ZevDropHelperTest : public testing::ItemDisplayTest
{
};

TEST_F(ZevDropHelperTest, EachPrefixGivesItsColourTitleDescriptionIconAndHint)
{
    struct Case
    {
        const char* item;
        int32_t color;
        const char* title;
        const char* description;
        const char* atlas;
        const char* icon;
        const char* hint;
    };
    // The same general appears under several prefixes to show which column each one reads: color 3
    // as soul and token, 1 as prisoner and 5 as himself. "prison_nobody" has no row, so its texts
    // are empty while its fixed color remains.
    const Case cases[] = {
        {"soul_wujiang_guanyu", 3, "Guan Yu's soul", "Blade of the green dragon", "atlas_head", "head_guanyu",
         "jianghun_name"},
        // Its icon here is the item row's, unlike the drawn icon.
        {"jiangling_wujiang_guanyu", 3, "Guan Yu's token", "Recruits Guan Yu", "atlas_general", "icon_token", ""},
        {"prison_wujiang_guanyu", 1, "Guan Yu", "Blade of the green dragon", "atlas_head", "head_guanyu", ""},
        {"prison_nobody", 1, "", "", "", "", ""},
        {"wujiang_guanyu", 5, "Guan Yu", "Blade of the green dragon", "atlas_head", "head_guanyu", ""},
        {"def_obj_tower", 4, "Tower", "Holds the pass", "atlas_head", "head_tower", ""},
        {"xiaobing_archer", 4, "Archer", "Shoots from afar", "atlas_head", "head_archer", ""}, // colour from "item"
        {"suipian_iron", 3, "Iron", "Ore", "atlas_general", "icon_iron", "suipian_name"},
        {"skill_book1", 3, "[ff0000]Slash[0071f6][-]", "Teaches Slash", "atlas_general", "icon_book", ""},
        {"skill_book3", 4, "[ff0000]Slashjinengshu3[-]", "Level 3", "", "", ""}, // a key without text shows the key
        {"horse_red", 5, "Red Hare", "Fast", "atlas_general", "icon_horse_red", ""},
        {"chip_horse_red", 5, "Red Hare's spirit", "Fast", "atlas_general", "icon_horse_red", "horsesoul"},
        {"book_7", 4, "Art of War", "Tactics", "atlas_general", "icon_tech7", ""},
        {"gift_rose", 3, "Rose", "Lovely", "atlas_general", "icon_rose_item", ""},
        {"fabao_sword", 9, "Green Sword", "Sharp", "atlas_general", "icon_sword_item", ""},
        {"money_gold", 2, "Gold", "Coins", "atlas_general", "icon_money_gold", ""},
    };
    for (const auto& c : cases)
    {
        // Puts the identifier into failure messages, since the checks below share their lines
        // between all cases.
        SCOPED_TRACE(c.item);
        const Text item(c.item);
        EXPECT_EQ(ZevDropHelper::ZevDropColor(item), c.color);
        EXPECT_EQ(ZevDropHelper::ZevDropTitle(item).view(), c.title);
        EXPECT_EQ(ZevDropHelper::ZevDropDescription(item).view(), c.description);
        EXPECT_EQ(ZevDropHelper::ZevDropAtlasName(item).view(), c.atlas);
        EXPECT_EQ(ZevDropHelper::ZevDropIconKey(item).view(), c.icon);
        EXPECT_EQ(ZevDropHelper::ZevDropHintKey(item).view(), c.hint);
    }
}

TEST_F(ZevDropHelperTest, NullAndEmptyIdentifiersGiveMinusOneAndEmptyTexts)
{
    // A null Text and an empty one are different values, and both have to take the early return.
    for (const Text& item : {Text(), Text("")})
    {
        EXPECT_EQ(ZevDropHelper::ZevDropColor(item), -1);
        EXPECT_EQ(ZevDropHelper::ZevDropTitle(item), "");
        EXPECT_EQ(ZevDropHelper::ZevDropDescription(item), "");
        EXPECT_EQ(ZevDropHelper::ZevDropAtlasName(item), "");
        EXPECT_EQ(ZevDropHelper::ZevDropIconKey(item), "");
        EXPECT_EQ(ZevDropHelper::ZevDropHintKey(item), "");
        EXPECT_EQ(ZevDropHelper::ZevjinengshuIcon(item), "");
    }
}

TEST_F(ZevDropHelperTest, MissingIntegerCellsGiveTheSmallestIntegerAndAMissingSkillBookTheRedFrame)
{
    EXPECT_EQ(ZevDropHelper::ZevDropColor(Text("wujiang_nobody")), INT32_MIN);
    EXPECT_EQ(ZevDropHelper::ZevDropColor(Text("def_obj_tower")), 4);
    // With "soul_" removed this reads the row "def_obj_tower", which exists, as the check before
    // shows. So here the cell is what is missing, while "wujiang_nobody" above lacks the whole
    // row.
    EXPECT_EQ(ZevDropHelper::ZevDropColor(Text("soul_def_obj_tower")), INT32_MIN); // empty "initialstar"
    // The step from break level to frame number is still added to the missing value, hence one
    // above the smallest integer.
    EXPECT_EQ(ZevDropHelper::ZevDropColor(Text("skill_nobook")), INT32_MIN + 1);
    // Title and level text have nothing to show for this book, so only the fixed end of the format
    // is checked.
    EXPECT_TRUE(ZevDropHelper::ZevDropTitle(Text("skill_nobook")).view().ends_with("[-]"));
}

TEST_F(ZevDropHelperTest, SkillBookBadgesAndGeneralNames)
{
    // The badge carries the break level 2 itself; the same book has color 3 in the table of cases
    // above.
    EXPECT_EQ(ZevDropHelper::ZevjinengshuIcon(Text("skill_book1")), "ui_com_jinengshu2");
    EXPECT_EQ(ZevDropHelper::ZevGetWuJiangName(Text("wujiang_guanyu"), false), "Guan Yu");
    EXPECT_EQ(ZevDropHelper::ZevGetWuJiangName(Text("wujiang_guanyu"), true), "[ff9900]Guan Yu awake[-]");
}

TEST_F(ZevDropHelperTest, TheRootSetUpBindsExploreTitlesAndTheReleaseHooks)
{
    // Without the title hook the explore text shows the raw identifier, which proves that the
    // change further down comes from the installation.
    EXPECT_EQ(ZevExploreEventTbl::getEventAndResult(1, 1, Text("wujiang_guanyu")),
              "Met [ff0000]wujiang_guanyu[-]explorejiangjun joins");
    InstallItemDisplayHooks();
    EXPECT_EQ(ZevExploreEventTbl::getEventAndResult(1, 1, Text("wujiang_guanyu")),
              "Met [ff0000]Guan Yu[-]explorejiangjun joins");
    // Asserted and not merely expected, because clearAtlas is called below and an unset hook has
    // to end the test first.
    ASSERT_TRUE(MemoryHooks::clearAtlas);
    ASSERT_TRUE(MemoryHooks::clearStarResource);
    MemoryHooks::NeedSaveMem = [] { return true; };
    // An atlas has to be loaded beforehand, or the empty map after the call would prove nothing.
    ASSERT_TRUE(LoadAtlases({"atlas_head"}));
    MemoryHooks::clearAtlas();
    EXPECT_TRUE(atlases->atlasMap.empty());
    // The title function is set on the table class and not on the fixture, so it is taken out
    // again before other tests read explore texts.
    ZevExploreEventTbl::SetDropTitle({});
}
} // namespace
} // namespace zev
