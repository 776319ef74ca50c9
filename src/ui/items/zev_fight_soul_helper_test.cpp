/*
 * Checks how fight soul identifiers are split and which frames and colors their numbers select,
 * then how ZevWiseSkillChip marks item cells. The fight soul tests compare plain values and need
 * no fixture. The chip tests use ItemDisplayTest for atlases and sprites, and look at the sprites
 * after LoadWiseskillChip has run on them.
 */
#include "engine/ui/sprite.h"
#include "resources/item_display_testing.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/items/zev_wise_skill_chip.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
TEST(ZevFightSoulHelperTest, ReadsTypeStarAndSubTypeFromTheIdentifier)
{
    struct Case
    {
        const char* id;
        std::array<int32_t, 3> info;
    };
    // Besides complete identifiers the cases hold a part that is no number ("x" reads as 0), a
    // missing star, a missing sub-type, the prefix in the wrong place and an identifier of another
    // kind.
    const Case cases[] = {
        {"fightsoul_1_3_2", {1, 3, 2}}, {"fightsoul_6_5", {6, 5, 0}},      {"fightsoul_x_4_1", {0, 4, 1}},
        {"fightsoul_2", {2, 0, 0}},     {"soul_fightsoul_1_3", {0, 0, 0}}, {"", {0, 0, 0}},
        {"fightsoul_6_3", {6, 3, 0}},   {"fightsoul_7_6_2", {7, 6, 2}},    {"horse_12", {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ZevFightSoulHelper::ZevGetFighSoulInfo(Text(c.id)), c.info);
    }
    // Checked apart from the table, because its C strings can give an empty Text but not a null
    // one.
    EXPECT_EQ(ZevFightSoulHelper::ZevGetFighSoulInfo(Text()), (std::array<int32_t, 3>{0, 0, 0}));
}

TEST(ZevFightSoulHelperTest, FramesFollowTheStarAndRedSharesOrange)
{
    // The index is the star: 0, 1 and 7 fall back to the first frame, and 5 and 6 share one.
    const char* frames[] = {"ui_com_yuankuang1", "ui_com_yuankuang1", "ui_com_yuankuang2", "ui_com_yuankuang3",
                            "ui_com_yuankuang4", "ui_com_yuankuang5", "ui_com_yuankuang5", "ui_com_yuankuang1"};
    for (int32_t star = 0; star < 8; ++star)
        EXPECT_EQ(ZevFightSoulHelper::ZevfightSoulFrameSpriteName(star), Text(frames[star])) << star;
    const ui::Color colour = ZevFightSoulHelper::ZevStarColor(2, true);
    EXPECT_FLOAT_EQ(colour.r, 229.0f / 255.0f);
    EXPECT_FLOAT_EQ(colour.b, 199.0f / 255.0f);
    // Differs from the color above in both star and black flag, and still has to match it.
    EXPECT_FLOAT_EQ(ZevFightSoulHelper::ZevStarColor(6, false).g, colour.g);
}

TEST(ZevFightSoulHelperTest, TypeColourIsWhiteForExperienceAndNoTypeAndGoldOtherwise)
{
    const ui::Color gold{1.0f, 228.0f / 255.0f, 0.0f, 1.0f};
    struct Case
    {
        int32_t type;
        ui::Color colour;
    };
    // Covers both sides of the white range: 0 and below, the single type 6, and its neighbor 5 as
    // well as 9 in gold.
    const Case cases[] = {
        {0, ui::Color::White()}, {-1, ui::Color::White()}, {6, ui::Color::White()}, {1, gold}, {5, gold}, {9, gold}};
    for (const Case& c : cases)
        for (const bool black : {false, true})
            EXPECT_EQ(ZevFightSoulHelper::ZevTypeColor(c.type, black), c.colour) << c.type << " " << black;
    EXPECT_EQ(ZevFightSoulHelper::ZevfightSoulAttrSpriteName(2), Text("ui_com_wupinlv1"));
    // Type 5 is the first above the four with a frame of their own; 9 shows that higher ones share
    // its fallback.
    EXPECT_EQ(ZevFightSoulHelper::ZevfightSoulAttrSpriteName(5), Text("ui_com_wupincheng1"));
    EXPECT_EQ(ZevFightSoulHelper::ZevfightSoulAttrSpriteName(9), Text("ui_com_wupincheng1"));
}

class ZevWiseSkillChipTest : public testing::ItemDisplayTest
{
};

TEST_F(ZevWiseSkillChipTest, MarksChipsAndSoulsAndLeavesOtherCellsAlone)
{
    ASSERT_TRUE(LoadAtlases({"atlas_general", "atlas_head"}));
    struct Case
    {
        const char* id;
        bool shown;
        const char* badge;
        const char* frame;
    };
    // The soul's frame is the head frame of break level 8, whose name ends in 8 + 1 = 9. A
    // fragment of a horse gets the mark but keeps its frame, and "iron" changes nothing.
    const Case cases[] = {
        {"soul_wujiang_guanyu", true, "ui_com_jianghun1", "ui_com_touxiangnew9"},
        {"chip_horse_red", true, "ui_com_jianghun1", "before"},
        {"iron", false, "before", "before"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        ui::Sprite& badge = NewSprite("badge");
        // Starts hidden, so a visible badge can only come from the call under test.
        badge.gameObject().SetActive(false);
        ui::Sprite& frame = NewSprite("frame");
        ZevWiseSkillChip::LoadWiseskillChip(&badge.gameObject(), Text(c.id), &frame, false);
        EXPECT_EQ(badge.gameObject().activeSelf(), c.shown);
        // "before" is the name the sprite had ahead of the call, so finding it again means the
        // sprite was left alone.
        EXPECT_EQ(badge.spriteName, c.badge);
        EXPECT_EQ(frame.spriteName, c.frame);
    }
}

TEST_F(ZevWiseSkillChipTest, AStrategistChipsMarkIsDrawnFromTheItemIconsAtlasWhereTheCellNamesNone)
{
    ASSERT_TRUE(LoadAtlases({"atlas_general"}));
    ui::Sprite& bare = NewSprite("bare");
    // An empty atlas name is the condition under which the call has to supply one itself.
    bare.atlas.clear();
    ui::Sprite& frame = NewSprite("frame");
    ZevWiseSkillChip::LoadWiseskillChip(&bare.gameObject(), Text("wiseskillChip_101"), &frame, false);
    EXPECT_TRUE(bare.gameObject().activeSelf());
    EXPECT_EQ(bare.atlas, "atlas_general");
    EXPECT_EQ(bare.spriteName, "ui_com_jsj04");
    EXPECT_NE(bare.FindSprite(), nullptr) << "the mark is one of the atlas's sprites";
    ui::Sprite& own = NewSprite("own");
    // This atlas is not among those the test loaded; the name is kept all the same.
    own.atlas = "atlas_wiseskill";
    ZevWiseSkillChip::LoadWiseskillChip(&own.gameObject(), Text("wiseskillChip_101"), &frame, false);
    EXPECT_EQ(own.atlas, "atlas_wiseskill") << "a cell's own atlas is kept";
}
} // namespace
} // namespace zev
