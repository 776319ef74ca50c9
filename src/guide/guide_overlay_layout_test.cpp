/*
 * Checks the geometry behind the guide overlay: where arrow and bubble go for a target box, how
 * far a bubble is pushed back from a screen edge, and which box GuideRange finds for an object
 * tree. The first two tests run tables of plain numbers and need no engine; the last builds real
 * objects in one. The placement rows are written in design units and multiplied by the scale, so
 * one row serves every scale.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/sprite.h"
#include "guide/guide_overlay_layout.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
void ExpectNear(Vector3 got, Vector3 want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

TEST(GuideOverlayLayoutTest, ArrowAndBubbleTakeTheFirstCaseThatHoldsAtEachScale)
{
    // In design units; every box and result scales with s. The bubble corrections are xOff 7, yOff -9.
    struct Case
    {
        const char* what;
        Vector3 min, max;
        int32_t placementCase;
        float angle;
        Vector3 arrow, bubble;
    };
    // The rows also pin the distances. For the short box in the lower half, the top edge -150 plus
    // 20 gives the arrow -130, and 61 more gives the bubble -69; x takes the correction 7. Rows on
    // a limit decide ties: a box exactly 500 wide is not case 1, and a centre at exactly 0 falls
    // to case 3 or 5.
    const Case cases[] = {
        {"wide and tall: inside, below the centre", {-400, -200, 0}, {400, 200, 0}, 1, 90, {0, -20, 0}, {0, 41, 0}},
        {"tall on the left: to its right", {-500, -200, 0}, {-300, 200, 0}, 2, 0, {-270, 0, 0}, {-135, -9, 0}},
        {"tall on the right: to its left, shifted down",
         {300, -200, 0},
         {500, 200, 0},
         3,
         180,
         {300, -20, 0},
         {165, -29, 0}},
        {"tall at the centre, just 500 wide", {-250, -200, 0}, {250, 200, 0}, 3, 180, {-250, -20, 0}, {-385, -29, 0}},
        {"short in the lower half: above it", {-50, -250, 0}, {50, -150, 0}, 4, 90, {0, -130, 0}, {7, -69, 0}},
        {"short in the upper half: below it", {-50, 150, 0}, {50, 250, 0}, 5, 270, {0, 130, 0}, {7, 69, 0}},
        {"just 300 high counts as short", {-400, -150, 0}, {400, 150, 0}, 5, 270, {0, -170, 0}, {7, -231, 0}},
        {"no widget: a point below the centre", {0, -10, 0}, {0, -10, 0}, 4, 90, {0, 10, 0}, {7, 71, 0}},
    };
    for (const float s : {1.0f, 1.5f})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.what) + " at s " + std::to_string(s));
            // The corrections go in unscaled while the box is scaled, so a match at 1.5 needs them
            // scaled inside: 7 has to come out as 10.5.
            const GuidePlacement at = PlaceGuideArrow({c.min * s, c.max * s}, s, 7, -9);
            EXPECT_EQ(at.placementCase, c.placementCase);
            EXPECT_EQ(at.arrowAngle, c.angle);
            ExpectNear(at.arrow, c.arrow * s, "arrow");
            ExpectNear(at.bubble, c.bubble * s, "bubble");
        }
}

TEST(GuideOverlayLayoutTest, ABubbleCrossingAnEdgeIsKeptFiveScaledUnitsInside)
{
    struct Case
    {
        float s;
        float pos;
        int32_t halfScreen;
        float half;   // of the bubble, in pixels
        int32_t edge; // +1 top or right, -1 bottom or left, 0 unmoved
    };
    // Row one: 330 + 50 = 380 crosses 360, so the centre must land on 360 - 5 - 50 = 305. The rows
    // with 310 and 465 touch the edge exactly and stay put, so the margin applies only once the
    // edge is crossed.
    const Case cases[] = {
        {1, 330, 360, 50, 1},    {1, -330, 360, 50, -1},    {1, 310, 360, 50, 0},    {1, 0, 360, 50, 0},
        {1.5f, 500, 540, 75, 1}, {1.5f, -520, 540, 75, -1}, {1.5f, 465, 540, 75, 0}, {1, 600, 640, 140, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.pos) + " at s " + std::to_string(c.s));
        const float off = GuideBubbleOffset(c.pos, c.half, c.halfScreen, c.s);
        // The table multiplies the design-unit answer by s again.
        const float moved = c.pos + off * c.s;
        const float margin = 5 * c.s;
        if (c.edge > 0)
            EXPECT_NEAR(moved + c.half, c.halfScreen - margin, 1e-3f);
        else if (c.edge < 0)
            EXPECT_NEAR(moved - c.half, -c.halfScreen + margin, 1e-3f);
        else
            EXPECT_EQ(off, 0);
    }
}

TEST(GuideOverlayLayoutTest, TheRangeSpansEveryWidgetBelowTheObjectInactiveOnesToo)
{
    Engine engine;
    GameObject& root = engine.CreateObject("root");
    root.transform().SetPosition({100, 50, 0});
    root.AddComponent<ui::Sprite>().SetSize(40, 20); // -20..20, -10..10 around (100, 50)
    GameObject& hidden = engine.CreateObject("hidden");
    hidden.transform().SetParent(&root.transform(), false);
    // Seen from the root at (100, 50) this is the world point (200, -50), so the box is 190..210
    // by -60..-40 and stretches the range to the right and downwards.
    hidden.transform().SetLocalPosition({100, -100, 0});
    hidden.AddComponent<ui::Sprite>().SetSize(20, 20);
    hidden.SetActive(false);

    const GuideBounds box = GuideRange(root);
    ExpectNear(box.min, {80, -60, 0}, "min");
    ExpectNear(box.max, {210, 60, 0}, "max");

    // With no widget the range shrinks to the object's own position, the kind of point box that
    // the placement table covers too.
    GameObject& bare = engine.CreateObject("bare");
    bare.transform().SetPosition({-30, 70, 0});
    const GuideBounds point = GuideRange(bare);
    ExpectNear(point.min, {-30, 70, 0}, "bare min");
    ExpectNear(point.max, {-30, 70, 0}, "bare max");
}
} // namespace
} // namespace zev
