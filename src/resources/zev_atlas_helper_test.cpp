/*
 * Checks which table row each kind of item identifier leads to, and when and how a sprite receives
 * its atlas, name and size. Binding is tested in both forms: with the atlas still loading, where
 * frames must run before the result shows, and with the atlas in memory, where it shows inside the
 * call. New sprites start with "before" as atlas and name, so an untouched sprite can be told from
 * a cleared one.
 */
#include "core/wise_skill_hooks.h"
#include "resources/item_display_testing.h"
#include "resources/zev_atlas_helper.h"

namespace zev
{
namespace
{
class ZevAtlasHelperTest : public testing::ItemDisplayTest
{
};

TEST_F(ZevAtlasHelperTest, DropIconsComeFromTheRowTheirPrefixNames)
{
    struct Case
    {
        const char* item;
        const char* atlas;
        const char* sprite;
    };
    // At least one identifier for each prefix the lookup knows, plus a plain item. Expected names
    // differ between tables, so reading the wrong table shows as a wrong name.
    const Case cases[] = {
        {"soul_wujiang_guanyu", "atlas_head", "head_guanyu"},      // "soul_" is dropped first
        {"jiangling_wujiang_guanyu", "atlas_head", "head_guanyu"}, // the actor row, not the item row
        {"prison_wujiang_guanyu", "atlas_head", "head_guanyu"},
        {"wujiang_guanyu", "atlas_head", "head_guanyu"},
        {"def_obj_tower", "atlas_head", "head_tower"},
        {"xiaobing_archer", "atlas_head", "head_archer"},
        {"chip_horse_red", "atlas_general", "icon_horse_red"},
        {"horse_red", "atlas_general", "icon_horse_red"},
        {"suipian_iron", "atlas_general", "icon_iron"},
        {"iron", "atlas_general", "icon_iron"},
        {"skill_book1", "atlas_skill", "icon_slash"}, // skill_mat "skillName" -> skill
        {"book_7", "atlas_general", "icon_tech7"},
        {"gift_rose", "atlas_gift", "icon_rose"},
        {"fabao_sword", "atlas_fabao", "icon_sword"},
        {"Wujiang_guanyu", "", ""}, // prefixes respect case: an item row that does not exist
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.item);
        const auto source = ZevAtlasHelper::DropIconSource(Text(c.item));
        EXPECT_EQ(source.atlas.view(), c.atlas);
        EXPECT_EQ(source.sprite.view(), c.sprite);
    }
}

TEST_F(ZevAtlasHelperTest, BindingSetsTheAtlasAndNameWhenTheAtlasArrives)
{
    ui::Sprite& sprite = NewSprite();
    ZevAtlasHelper::ZevBindDropSprite(&sprite, Text("soul_wujiang_guanyu"), true);
    EXPECT_EQ(sprite.spriteName, "before"); // the atlas is still loading
    // Runs frames until the name changes, with an upper bound, so a load that never ends fails the
    // test instead of hanging it.
    ASSERT_TRUE(engine.RunUntil([&] { return sprite.spriteName == "head_guanyu"; }, testing::DefaultFrameBound));
    EXPECT_EQ(sprite.atlas, "atlas_head");
    EXPECT_EQ(sprite.width(), 80); // natural size
    EXPECT_EQ(sprite.height(), 80);

    // The bind above has put "atlas_head" in memory, so this second sprite takes the direct path
    // and needs no frames.
    ui::Sprite& cached = NewSprite("cached");
    ZevAtlasHelper::ZevBindSprite(&cached, Text("atlas_head"), Text("head_guanyu"), false);
    EXPECT_EQ(cached.spriteName, "head_guanyu"); // in memory: inside the call
    EXPECT_NE(cached.width(), 80);
}

TEST_F(ZevAtlasHelperTest, AnEmptyIdentifierLeavesTheSpriteAndAnEmptyAtlasClearsItAtOnce)
{
    ui::Sprite& sprite = NewSprite();
    ZevAtlasHelper::ZevBindDropSprite(&sprite, Text(""), true);
    ZevAtlasHelper::ZevBindDropSprite(&sprite, Text(), true);
    ZevAtlasHelper::ZevBindEquipSprite(&sprite, Text(""), true);
    // A bind that was wrongly started could finish later, so a few frames pass before the sprite
    // is checked.
    StepFrames(3);
    EXPECT_EQ(sprite.atlas, "before");
    EXPECT_EQ(sprite.spriteName, "before");

    // Unlike an empty identifier, an empty atlas name is a real request: the atlas is cleared and
    // the sprite name is set, without a frame in between.
    ZevAtlasHelper::ZevBindSprite(&sprite, Text(""), Text("lonely"), false);
    EXPECT_EQ(sprite.atlas, "");
    EXPECT_EQ(sprite.spriteName, "lonely");

    ZevAtlasHelper::ZevBindWiseSkillIconSprite(102, &sprite, false); // empty cells
    EXPECT_EQ(sprite.atlas, "");
    EXPECT_EQ(sprite.spriteName, "");
}

TEST_F(ZevAtlasHelperTest, AnAtlasThatCannotBeHadSetsOnlyTheSpriteName)
{
    ui::Sprite& sprite = NewSprite();
    ZevAtlasHelper::ZevBindSkillSprite(&sprite, Text("skill_slash"), false); // "atlas_skill" is not packed
    // The failed load still calls back, with no atlas, so waiting for the sprite name is enough to
    // know that it has ended.
    ASSERT_TRUE(engine.RunUntil([&] { return sprite.spriteName == "icon_slash"; }, testing::DefaultFrameBound));
    EXPECT_EQ(sprite.atlas, "");
}

TEST_F(ZevAtlasHelperTest, TableBindersReadTheirOwnColumns)
{
    // With the atlases loaded beforehand each bind completes inside its call, so the checks can
    // follow directly.
    ASSERT_TRUE(LoadAtlases({"atlas_general", "atlas_head", "atlas_wiseskill"}));
    ui::Sprite& sprite = NewSprite();
    ZevAtlasHelper::ZevBindEquipSprite(&sprite, Text("equip_helm"), false);
    EXPECT_EQ(sprite.spriteName, "icon_helm");
    ZevAtlasHelper::ZevBindLiezhuanSprite(&sprite, Text("lz_1"), false);
    EXPECT_EQ(sprite.atlas, "atlas_head");
    EXPECT_EQ(sprite.spriteName, "head_guanyu");
    ZevAtlasHelper::ZevBindWiseSkillIconSprite(101, &sprite, true);
    EXPECT_EQ(sprite.atlas, "atlas_wiseskill");
    EXPECT_EQ(sprite.spriteName, "wise_fire");
    // Natural size was asked for, so the width comes from the atlas entry.
    EXPECT_EQ(sprite.width(), 66);
}

TEST_F(ZevAtlasHelperTest, StrategistTypeMarksFollowThePlayersSkillType)
{
    ASSERT_TRUE(LoadAtlases({"atlas_wiseskill"}));
    ui::Sprite& sprite = NewSprite();
    ZevAtlasHelper::ZevBindWiseSkillTypeSprite(7, &sprite, true); // unfilled hook: type 0
    EXPECT_EQ(sprite.spriteName, "ui_com_jsj01");
    EXPECT_EQ(sprite.atlas, "atlas_wiseskill");

    struct Case
    {
        int32_t type;
        const char* sprite;
    };
    for (const Case c : {Case{0, "ui_com_jsj01"}, Case{1, "ui_com_jsj03"}, Case{2, "ui_com_jsj02"}, Case{5, ""}})
    {
        SCOPED_TRACE(c.type);
        // The hook answers -9 for any id but 7, so passing the wrong id would give an empty name
        // and fail the first three cases. c is captured by value because the stored hook outlives
        // the loop step.
        WiseSkillHooks::getWiseSkillType = [c](int32_t id) { return id == 7 ? c.type : -9; };
        ZevAtlasHelper::ZevBindWiseSkillTypeSprite(7, &sprite, true);
        EXPECT_EQ(sprite.spriteName, c.sprite);
    }
    EXPECT_NE(sprite.width(), 40); // never at natural size
}

TEST_F(ZevAtlasHelperTest, ASpriteGoneBeforeItsAtlasArrivesIsLeftAlone)
{
    ui::Sprite& sprite = NewSprite();
    ZevAtlasHelper::ZevBindDropSprite(&sprite, Text("iron"), true);
    // Destroyed while the load is still running, so the callback finds its handle empty.
    engine.world().DestroyImmediate(sprite.gameObject());
    StepFrames(10);
    // The atlas did arrive, which shows that the load ended after the sprite was gone and the test
    // did not pass merely because nothing was loaded.
    EXPECT_TRUE(atlases->atlasMap.contains("atlas_general"));
}
} // namespace
} // namespace zev
