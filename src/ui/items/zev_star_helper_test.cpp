/*
 * Checks frame names, colours and star rows against a running test engine, stepping frames because
 * atlases and master stars arrive asynchronously. Frame tests either load the atlases first and
 * read the sprite straight after the bind, or bind first and wait for the name to change. Row
 * tests need a master star before they can count stars, since stars are recognised by the master's
 * name. Most therefore start with SmallMaster and then pass that master explicitly, which makes
 * the row appear within the call.
 */
#include "engine/transform.h"
#include "resources/item_display_testing.h"
#include "ui/items/zev_star_helper.h"

#include <climits>

namespace zev
{
namespace
{
class ZevStarHelperTest : public testing::ItemDisplayTest
{
protected:
    // Makes a new object on each call, so a row built under it starts with no stars.
    GameObject& Parent() { return engine.CreateObject("stars"); }

    // Reads the row in child order and skips children not named like the master, so the expected
    // lists give positions and star count together.
    std::vector<float> Xs(GameObject& parent, GameObject& master)
    {
        std::vector<float> xs;
        for (GameObject* star : ZevStarHelper::ZevCheckStars(&parent, &master))
            xs.push_back(star->transform().localPosition().x);
        return xs;
    }

    /// The small master star, made by a first row.
    GameObject& SmallMaster()
    {
        GameObject& parent = Parent();
        // The default smallstar argument selects the small master. This parent only triggers the
        // making of it; tests build their own rows under other parents.
        ZevStarHelper::ZevShowStar(&parent, 1, 3, Vector3{}, Vector3{12, 0, 0}, 40);
        EXPECT_TRUE(
            engine.RunUntil([] { return ZevStarHelper::smallStarTemplate() != nullptr; }, testing::DefaultFrameBound));
        return *ZevStarHelper::smallStarTemplate();
    }
};

TEST_F(ZevStarHelperTest, ItemFramesFollowTheQualityNumber)
{
    // With both atlases in memory each bind finishes inside its call, so the loop can check the
    // sprite without stepping frames.
    ASSERT_TRUE(LoadAtlases({"atlas_general", "atlas_head"}));
    struct Case
    {
        int32_t num;
        const char* sprite;
        const char* atlas;
    };
    // Numbers 8 to 10 take "_lw" names from the second atlas, while 11 returns to the first. Apart
    // from -1, numbers outside the named range, such as -2 and 12, end at "ui_com_wupinhong1".
    const Case cases[] = {
        {-2, "ui_com_wupinhong1", "atlas_general"},  {-1, "ui_com_wupinbai2", "atlas_general"},
        {0, "ui_com_wupinbai1", "atlas_general"},    {1, "ui_com_wupinbai1", "atlas_general"},
        {2, "ui_com_wupinlv1", "atlas_general"},     {3, "ui_com_wupinlan1", "atlas_general"},
        {4, "ui_com_wupinzi1", "atlas_general"},     {5, "ui_com_wupincheng1", "atlas_general"},
        {6, "ui_com_wupinhong1", "atlas_general"},   {7, "ui_com_wupinhong1", "atlas_general"},
        {8, "ui_com_wupinlan1_lw", "atlas_head"},    {9, "ui_com_wupinzi1_lw", "atlas_head"},
        {10, "ui_com_wupincheng1_lw", "atlas_head"}, {11, "ui_com_wupincheng1_tz", "atlas_general"},
        {12, "ui_com_wupinhong1", "atlas_general"},  {INT32_MIN + 1, "ui_com_wupinhong1", "atlas_general"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.num);
        // A new sprite per case keeps an earlier case's name from satisfying a later one.
        ui::Sprite& sprite = NewSprite();
        ZevStarHelper::ZevBindItemFrame(&sprite, c.num);
        EXPECT_EQ(sprite.spriteName, c.sprite);
        EXPECT_EQ(sprite.atlas, c.atlas);
        // The string_view makes this a comparison of text; two const char pointers would compare
        // addresses.
        EXPECT_EQ(sprite.width(), c.atlas == std::string_view("atlas_head") ? 96 : 90); // natural size by default
    }
}

TEST_F(ZevStarHelperTest, HeadAndStrategistFramesFollowTheirLevels)
{
    struct Case
    {
        int32_t level;
        const char* sprite;
    };
    // The number in the name is the level plus one, so 23 gives 24. Level 30 still gives 31, which
    // shows no cap up to there.
    for (const Case c : {Case{-1, "ui_com_wupinbai2"}, Case{0, "ui_com_touxiangnew1"}, Case{23, "ui_com_touxiangnew24"},
                         Case{30, "ui_com_touxiangnew31"}})
    {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(ZevStarHelper::ZevGetHeadFrameName(c.level), c.sprite);
    }
    // Indexed by level + 1: entry 0 is level -1 and entry 6 is level 5. Both lie outside levels 0
    // to 4 and share one name.
    const char* wise[] = {"ui_com_duobian3", "ui_com_duobian1", "ui_com_duobian5", "ui_com_duobian4",
                          "ui_com_duobian6", "ui_com_duobian2", "ui_com_duobian3"};
    for (int32_t level = -1; level <= 5; ++level)
        EXPECT_EQ(ZevStarHelper::ZevWiseSkillFrameName(level), wise[level + 1]) << level;

    // This test loads no atlas beforehand, so the sprite must keep its old name until the atlas
    // arrives.
    ui::Sprite& head = NewSprite();
    ZevStarHelper::ZevBindHeadFrame(&head, 8, false);
    EXPECT_EQ(head.spriteName, "before"); // only once the atlas is there
    ASSERT_TRUE(engine.RunUntil([&] { return head.spriteName == "ui_com_touxiangnew9"; }, testing::DefaultFrameBound));
    EXPECT_EQ(head.atlas, "atlas_head");
    ui::Sprite& frame = NewSprite();
    ZevStarHelper::ZevBindWiseSkillFrame(&frame, 0);
    ASSERT_TRUE(engine.RunUntil([&] { return frame.spriteName == "ui_com_duobian1"; }, testing::DefaultFrameBound));
    EXPECT_EQ(frame.atlas, "atlas_wiseskill");
    EXPECT_EQ(frame.width(), 88);
}

TEST_F(ZevStarHelperTest, BreakColoursChangeAtEveryBandEdge)
{
    // Each band is tested at its first and last level: 1 to 3, 4 to 7, 8 to 12, 13 to 17 and 18 to
    // 23. Levels on either side, 0 and 24, fall back to "333333" and white.
    struct Case
    {
        int32_t level;
        const char* hex;
        ui::Color tint;
    };
    // Turns 0 to 255 channels into the 0 to 1 range of ui::Color, so 51 would become 0.2; alpha is
    // always 1.
    const auto rgb = [](int r, int g, int b) { return ui::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
    const Case cases[] = {
        {-1, "333333", ui::Color::White()}, {0, "333333", ui::Color::White()},  {1, "26ad3c", rgb(81, 251, 89)},
        {3, "26ad3c", rgb(81, 251, 89)},    {4, "0071f6", rgb(17, 172, 255)},   {7, "0071f6", rgb(17, 172, 255)},
        {8, "930be8", rgb(212, 114, 255)},  {12, "930be8", rgb(212, 114, 255)}, {13, "f27c12", rgb(249, 192, 40)},
        {17, "f27c12", rgb(249, 192, 40)},  {18, "ff0000", rgb(255, 0, 0)},     {23, "ff0000", rgb(255, 0, 0)},
        {24, "333333", ui::Color::White()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(ZevStarHelper::ZevBreakColor(c.level), c.hex);
        const ui::Color tint = ZevStarHelper::ZevWuJiangBreakColor(c.level);
        EXPECT_FLOAT_EQ(tint.r, c.tint.r);
        EXPECT_FLOAT_EQ(tint.g, c.tint.g);
        EXPECT_FLOAT_EQ(tint.b, c.tint.b);
        EXPECT_FLOAT_EQ(tint.a, 1);
    }
    EXPECT_EQ(ZevStarHelper::ZevLabelColor(9), "ffe5d2");
    EXPECT_EQ(ZevStarHelper::ZevLevelFormat(12), "Lv.12");
}

TEST_F(ZevStarHelperTest, AFirstRowWaitsForItsMasterStarThenIsCentred)
{
    GameObject& parent = Parent();
    // The last argument, false, asks for the larger kind, so the wait below is on starTemplate.
    ZevStarHelper::ZevShowStar(&parent, 3, 7, Vector3{}, Vector3{12, 0, 0}, 40, true, false);
    EXPECT_EQ(parent.transform().childCount(), 0);
    ASSERT_TRUE(engine.RunUntil([] { return ZevStarHelper::starTemplate() != nullptr; }, testing::DefaultFrameBound));
    GameObject& master = *ZevStarHelper::starTemplate();
    EXPECT_EQ(master.name, "ui_item_star");
    EXPECT_FALSE(master.activeSelf());
    // Centring moves the first star back by half the row's span: 0 - 12 * (3 - 1) / 2 = -12, then
    // steps of 12.
    EXPECT_EQ(Xs(parent, master), (std::vector<float>{-12, 0, 12}));
    for (GameObject* star : ZevStarHelper::ZevCheckStars(&parent, &master))
    {
        EXPECT_TRUE(star->activeSelf());
        EXPECT_EQ(star->GetComponent<ui::Widget>()->depth, 7);
        EXPECT_EQ(star->GetComponent<ui::Widget>()->width(), 30); // within the size: untouched
    }
    // Making one kind must not make the other.
    EXPECT_EQ(ZevStarHelper::smallStarTemplate(), nullptr);
}

TEST_F(ZevStarHelperTest, RowsShrinkAndGrowKeepingTheirStars)
{
    GameObject& master = SmallMaster();
    GameObject& parent = Parent();
    ZevStarHelper::ZevShowStar(&parent, &master, 1, 2, Vector3{5, 1, 0}, Vector3{12, 0, 0}, 40);
    EXPECT_EQ(Xs(parent, master), std::vector<float>{5}); // one star sits on pos

    // Without centring the first star sits on pos, and the star left from the row of one is
    // reused.
    ZevStarHelper::ZevShowStar(&parent, &master, 5, 2, Vector3{}, Vector3{10, 0, 0}, 40, false);
    auto stars = ZevStarHelper::ZevCheckStars(&parent, &master);
    ASSERT_EQ(stars.size(), 5u);
    // Depth 9 differs from both depths passed in this test, so a rewrite of a kept star's depth
    // would show.
    stars[0]->GetComponent<ui::Widget>()->depth = 9;

    // Size 12 is below the kept stars' width of 18, so resizing them would show as well.
    ZevStarHelper::ZevShowStar(&parent, &master, 2, 4, Vector3{}, Vector3{10, 0, 0}, 12, false);
    EXPECT_EQ(Xs(parent, master), (std::vector<float>{0, 10}));
    EXPECT_EQ(stars[0]->GetComponent<ui::Widget>()->depth, 9); // kept stars keep depth and size
    EXPECT_EQ(stars[0]->GetComponent<ui::Widget>()->width(), 18);
    // Surplus stars drop out of ZevCheckStars at once, but the child count is only checked after a
    // frame. The old pointers to them must not be used from here on; the vector is refilled below.
    StepFrames(1);
    EXPECT_EQ(parent.transform().childCount(), 2);

    ZevStarHelper::ZevShowStar(&parent, &master, 5, 4, Vector3{}, Vector3{10, 0, 0}, 12, false);
    stars = ZevStarHelper::ZevCheckStars(&parent, &master);
    ASSERT_EQ(stars.size(), 5u);
    EXPECT_EQ(Xs(parent, master), (std::vector<float>{0, 10, 20, 30, 40}));
    // Stars 0 and 1 were kept and are still 18 wide; only the three new copies take the depth and
    // size of this call.
    for (size_t i = 2; i < 5; ++i)
    {
        const auto* widget = stars[i]->GetComponent<ui::Widget>();
        EXPECT_EQ(widget->depth, 4);
        EXPECT_EQ(widget->width(), 12); // clamped to the size on both sides
        EXPECT_EQ(widget->height(), 12);
    }
}

TEST_F(ZevStarHelperTest, ZeroAndNegativeCountsFreeEveryStarOfTheKind)
{
    GameObject& master = SmallMaster();
    for (int32_t count : {0, INT32_MIN})
    {
        SCOPED_TRACE(count);
        // A new parent per pass, so the label count below starts from zero for both counts.
        GameObject& parent = Parent();
        // Not named like the master, so a shrinking row has to leave it alone.
        engine.CreateObject("label").transform().SetParent(&parent.transform());
        ZevStarHelper::ZevShowStar(&parent, &master, 3, 1, Vector3{}, Vector3{12, 0, 0}, 40);
        ZevStarHelper::ZevShowStar(&parent, &master, count, 1, Vector3{}, Vector3{12, 0, 0}, 40);
        EXPECT_TRUE(ZevStarHelper::ZevCheckStars(&parent, &master).empty());
        StepFrames(1);
        EXPECT_EQ(parent.transform().childCount(), 1); // other children stay
    }
}

TEST_F(ZevStarHelperTest, ClearStarFreesEveryChildAndTheGroupReleaseKeepsTheMasters)
{
    GameObject& master = SmallMaster();
    GameObject& parent = Parent();
    ZevStarHelper::ZevShowStar(&parent, &master, 3, 1, Vector3{}, Vector3{12, 0, 0}, 40);
    engine.CreateObject("label").transform().SetParent(&parent.transform());
    // Unlike a count of zero, this also takes the label, and the children are detached before the
    // call returns, so no frame step is needed.
    ZevStarHelper::ZevClearStar(&parent);
    EXPECT_EQ(parent.transform().childCount(), 0);

    ZevStarHelper::ZevClearResource();
    StepFrames(2);
    // Compares addresses: the master must be the same object, not one made again after the
    // release.
    EXPECT_EQ(ZevStarHelper::smallStarTemplate(), &master);
}
} // namespace
} // namespace zev
