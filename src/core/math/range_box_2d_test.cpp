/*
 * Pins down the exact border behaviour of the range shapes, the line and box-crossing helpers, the
 * small vector functions and the building of shapes from parameter records. Shapes are
 * constructed, placed with SetPivot and then probed with points or circles on, just inside and
 * just outside their borders. Values on a border matter most here, because changing a strict
 * comparison to an inclusive one would show up there first. Point checks go through ExpectPoints,
 * which names the failing case; the record tests also cover bad types, short lists and copying.
 */
#include "core/math/math_util.h"
#include "core/math/param_box_data.h"
#include "core/math/range_box_2d.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>
#include <memory>

namespace zev::LocalUtils::AdditionalMath
{
namespace
{
// One probe: what labels it in a failure message, and inside is the answer expected from
// IsPointInBox.
struct PointCase
{
    const char* what;
    Vector2 pos;
    bool inside;
};

void ExpectPoints(const RangeBox2D& shape, std::initializer_list<PointCase> cases)
{
    for (const auto& c : cases)
    {
        // The trace lasts for one loop pass, so a failure reports only its own label.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shape.IsPointInBox(c.pos), c.inside);
    }
}
} // namespace

TEST(RangeBox2DTest, CirclePointsOnTheEdgeAreOutside)
{
    Circle2D circle(2);
    circle.SetPivot({1, 1}, {0, 1});
    // From the centre (1, 1), x = 2.9 is 1.9 away and 3.61 < 4, while x = 3 is 2 away and 4 < 4
    // fails.
    ExpectPoints(circle, {{"centre", {1, 1}, true},
                          {"just inside", {2.9f, 1}, true},
                          {"right edge", {3, 1}, false},
                          {"top edge", {1, 3}, false},
                          {"outside", {4, 1}, false}});

    // With radius 0 even the centre is outside, since 0 < 0 is false.
    Circle2D empty(0);
    empty.SetPivot({0, 0}, {0, 1});
    EXPECT_FALSE(empty.IsPointInBox({0, 0}));
}

TEST(RangeBox2DTest, CirclesThatOnlyTouchDoNotOverlap)
{
    Circle2D circle(1);
    circle.SetPivot({0, 0}, {1, 0});
    // The reach is 1 + 1 = 2, so a distance of 2 compares 4 < 4 and fails; 1.9 gives 3.61 < 4.
    EXPECT_FALSE(circle.IsCircleInterBox({2, 0}, 1));
    EXPECT_TRUE(circle.IsCircleInterBox({1.9f, 0}, 1));
}

TEST(RangeBox2DTest, AxisAlignedBoxTakesHeightFirstAndExcludesItsSides)
{
    // Height 4 and width 2 give half (1, 2), so the corners lie at (9, 8) and (11, 12) around the
    // pivot. Swapped arguments would change both.
    AABB2D box(4, 2);
    box.SetPivot({10, 10}, {0, 1});
    EXPECT_EQ(box.leftBottom, Vector2(9, 8));
    EXPECT_EQ(box.rightTop, Vector2(11, 12));
    EXPECT_EQ(box.ToString(), "[AABB2D] leftBottom (9.0, 8.0), rightTop (11.0, 12.0)");
    ExpectPoints(box, {{"centre", {10, 10}, true},
                       {"near a corner", {9.5f, 11.9f}, true},
                       {"left side", {9, 10}, false},
                       {"right side", {11, 10}, false},
                       {"bottom side", {10, 8}, false},
                       {"top side", {10, 12}, false}});
}

TEST(RangeBox2DTest, AxisAlignedBoxOverlapsCirclesByTheirBoundingSquare)
{
    AABB2D box(2, 2);
    box.SetPivot({0, 0}, {1, 0});
    // The corner (1, 1) is about 0.85 from the circle's centre, beyond its radius 0.7, but the
    // square starts at 0.9 on both axes, below the box's 1.
    EXPECT_TRUE(box.IsCircleInterBox({1.6f, 1.6f}, 0.7f)); // the circle misses the corner, its square does not
    EXPECT_FALSE(box.IsCircleInterBox({2, 0}, 1));         // touching side
    EXPECT_TRUE(box.IsCircleInterBox({1.9f, 0}, 1));
}

TEST(RangeBox2DTest, RectangleReachesForwardFromItsPivotOnly)
{
    Rectangle2D rect(5, 2);
    rect.SetPivot({0, 0}, {0, 1});
    EXPECT_EQ(rect.right, Vector2(1, 0));
    ExpectPoints(rect, {{"inside", {0.5f, 4.9f}, true},
                        {"right side", {1, 2}, false},
                        {"left side", {-1, 2}, false},
                        {"pivot line", {0, 0}, false},
                        {"far end", {0, 5}, false},
                        {"behind the pivot", {0, -0.1f}, false}});
    // Along forward the circle spans -1.5 to 0.5, which leaves 0 to 0.5 inside the rectangle. At y
    // = -1 it spans -2 to 0 and nothing is left.
    EXPECT_TRUE(rect.IsCircleInterBox({0, -0.5f}, 1)); // reaches past the pivot line
    EXPECT_FALSE(rect.IsCircleInterBox({0, -1}, 1));   // touches it
    EXPECT_FALSE(rect.IsCircleInterBox({2, 2}, 1));    // touches the right side
}

TEST(RangeBox2DTest, SectorBordersAndCentreAreOutside)
{
    Sector2D sector(90, 2, 10);
    sector.SetPivot({0, 0}, {0, 1});
    // The border probes lie 4 from the centre, well between the radii 2 and 10, so only the angle
    // can reject them. The borders are 45 degrees either side of forward, which puts the probe at
    // -44 one degree inside.
    ExpectPoints(sector, {{"ahead", {0, 5}, true},
                          {"inner radius", {0, 2}, false},
                          {"outer radius", {0, 10}, false},
                          {"from border", sector.from * 4, false},
                          {"to border", sector.to * 4, false},
                          {"just inside from", MathUtil::Rotate({0, 1}, -44) * 4, true},
                          {"behind", {0, -5}, false}});

    // An inner radius of 0 still leaves the centre itself out, while a point 1 ahead of it is in.
    Sector2D plain(60, 0, 5);
    plain.SetPivot({3, 3}, {1, 0});
    EXPECT_FALSE(plain.IsPointInBox({3, 3}));
    EXPECT_TRUE(plain.IsPointInBox({4, 3}));
}

TEST(RangeBox2DTest, SectorAbove180DegreesKeepsOnlyTheWedgeAroundForward)
{
    // At 270 degrees the borders point 135 degrees either side of forward. Being left of from and
    // right of to then holds only within 45 degrees of forward, a wedge of 360 - 270 = 90 degrees,
    // so 30 degrees off is in and 60 is out.
    Sector2D wide(270, 0, 10);
    wide.SetPivot({0, 0}, {0, 1});
    ExpectPoints(wide, {{"forward", {0, 1}, true},
                        {"30 degrees off", {0.5f, 0.866f}, true},
                        {"60 degrees off", {0.866f, 0.5f}, false},
                        {"right angle", {1, 0}, false},
                        {"behind", {0, -1}, false}});
}

TEST(RangeBox2DTest, SectorOverlapsCirclesByLinesThenRadii)
{
    Sector2D sector(90, 2, 10);
    sector.SetPivot({0, 0}, {0, 1});
    struct Case
    {
        const char* what;
        Vector2 c;
        float r;
        bool hit;
    };
    // The first four lie between the border lines and are settled by the radii: at 11 the test is
    // 121 >= 121, a miss, and at 10.5 it is 110.25, below 121 and above 81, a hit. The next two
    // fall to the side tests, about 3.5 from the line. The last two cross the from line and are
    // settled by its chord.
    const Case cases[] = {
        {"inside the band", {0, 5}, 1, true},
        {"beyond the outer radius", {0, 12}, 1, false},
        {"touching the outer radius", {0, 11}, 1, false},
        {"across the outer radius", {0, 10.5f}, 1, true},
        {"wholly clockwise of from", {5, 0}, 1, false},
        {"wholly anticlockwise of to", {-5, 0}, 1, false},
        {"across the from line", {3, 3.5f}, 1, true},
        {"covering the centre", {0, 0.5f}, 2, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sector.IsCircleInterBox(c.c, c.r), c.hit);
    }

    // The hole needs a thick inner radius: with r1 7 and circle radius 1, a squared distance must
    // exceed 36, so 25 and 36 miss and 42.25 hits.
    Sector2D ring(90, 7, 10);
    ring.SetPivot({0, 0}, {0, 1});
    EXPECT_FALSE(ring.IsCircleInterBox({0, 5}, 1)); // in the hole
    EXPECT_FALSE(ring.IsCircleInterBox({0, 6}, 1)); // touching the inner radius
    EXPECT_TRUE(ring.IsCircleInterBox({0, 6.5f}, 1));
}

TEST(RangeBox2DTest, SectorCountsACircleOnTheBorderLineBehindTheCentre)
{
    // Only the squared distances of the chord ends are compared, so the opposite ray counts too.
    Sector2D sector(90, 0, 10);
    sector.SetPivot({0, 0}, {0, 1});
    // At -4 the chord ends are 3 and 5 from the centre, and 9 to 25 lies within 0 to 100. At -12
    // they are 11 and 13, and 121 is already past 100.
    EXPECT_TRUE(sector.IsCircleInterBox(sector.from * -4, 1));
    EXPECT_FALSE(sector.IsCircleInterBox(sector.from * -12, 1));
}

TEST(RangeBox2DTest, CircleLineTestGivesSidesAndChord)
{
    // Starting from values other than zero shows that the outputs are really cleared when there is
    // no chord.
    Vector2 i1{9, 9};
    Vector2 i2{9, 9};
    EXPECT_EQ(Circle2D::CircleLineTest({0, 2}, 1, {0, 0}, {1, 0}, i1, i2), Circle2D::CLStatus::Left);
    EXPECT_EQ(i1, Vector2::zero());
    EXPECT_EQ(i2, Vector2::zero());
    EXPECT_EQ(Circle2D::CircleLineTest({0, -1}, 1, {0, 0}, {1, 0}), Circle2D::CLStatus::Right); // touching
    // The line passes through the circle's centre, so the chord is a full diameter, from 3 - 2 to
    // 3 + 2, with i1 the end further back along d.
    EXPECT_EQ(Circle2D::CircleLineTest({3, 0}, 2, {0, 0}, {1, 0}, i1, i2), Circle2D::CLStatus::Intersect);
    EXPECT_EQ(i1, Vector2(1, 0));
    EXPECT_EQ(i2, Vector2(5, 0));
}

TEST(RangeBox2DTest, BoxBorderCrossingsSkipCorners)
{
    std::array<Vector2, 2> ap;
    // The diagonal meets the border only at (0, 0) and (1, 1), and both fail the strict bounds on
    // every side, leaving ap zeroed.
    EXPECT_EQ(AABB2D::GetInterectP(0, 0, 1, 1, {0, 0}, {1, 1}, ap), 0);
    EXPECT_EQ(ap[0], Vector2::zero());

    // With d.y zero the bottom and top give an infinite t and are skipped; left and right give the
    // two crossings, in that order.
    EXPECT_EQ(AABB2D::GetInterectP(0, 0, 1, 1, {0, 0.5f}, {1, 0}, ap), 2);
    EXPECT_EQ(ap[0], Vector2(0, 0.5f));
    EXPECT_EQ(ap[1], Vector2(1, 0.5f));

    // Bottom is met at t = 1 and top at t = 5, so the result is complete before the sides with d.x
    // zero are tried.
    EXPECT_EQ(AABB2D::GetInterectP(0, 0, 4, 4, {1, -1}, {0, 1}, ap), 2);
    EXPECT_EQ(ap[0], Vector2(1, 0));
    EXPECT_EQ(ap[1], Vector2(1, 4));

    // This line runs at y = 5, above the box, so it meets neither upright side within its bounds.
    EXPECT_EQ(AABB2D::GetInterectP(0, 0, 1, 1, {5, 5}, {1, 0}, ap), 0);
}

TEST(RangeBox2DTest, RotateTurnsAnticlockwiseInDegrees)
{
    const Vector2 up = MathUtil::Rotate({1, 0}, 90);
    // A tolerance is needed because the degree conversion and the sine and cosine are rounded.
    EXPECT_NEAR(up.x, 0, 1e-6);
    EXPECT_NEAR(up.y, 1, 1e-6);
    EXPECT_TRUE(MathUtil::IsAntiClockwise({1, 0}, up));
    EXPECT_FALSE(MathUtil::IsAntiClockwise(up, {1, 0}));
    EXPECT_TRUE(MathUtil::Vec3Zero({0.001f, 0, 0}, 0.01f));
    // A length equal to eps is not zero: both sides of the strict comparison are the same square.
    EXPECT_FALSE(MathUtil::Vec3Zero({0.01f, 0, 0}, 0.01f));
}

TEST(ParamBoxDataTest, BuildsEachShapeFromItsParameters)
{
    // The single parameter 3 becomes the outer radius of a 180 degree sector. With forward (0, 1)
    // its borders run along the x axis, so the sign of y decides which points are in.
    ParamBoxData data;
    data.type = ParamBoxData::TYPE_SEMICIRCLE;
    data.param.Add(3);
    auto half = data.CreateRangeBox();
    ASSERT_TRUE(half);
    half->SetPivot({0, 0}, {0, 1});
    EXPECT_TRUE(half->IsPointInBox({2, 0.1f}));
    EXPECT_TRUE(half->IsPointInBox({-2, 0.1f}));
    EXPECT_FALSE(half->IsPointInBox({0, -0.1f}));
    EXPECT_FALSE(half->IsPointInBox({0, 3}));

    data.type = ParamBoxData::TYPE_SECTOR90;
    // The record still holds the same one-value list, now read as the radius of a 90 degree
    // sector.
    auto quarter = std::dynamic_pointer_cast<Sector2D>(data.CreateRangeBox());
    ASSERT_TRUE(quarter);
    EXPECT_EQ(quarter->angle, 90);
    EXPECT_EQ(quarter->r2, 3);

    ParamBoxData box;
    box.type = ParamBoxData::TYPE_AABB;
    box.param = {4, 2};
    auto aabb = std::dynamic_pointer_cast<AABB2D>(box.CreateRangeBox());
    ASSERT_TRUE(aabb);
    EXPECT_EQ(aabb->half, Vector2(1, 2));

    // The list {4, 2} stays as it is; the rectangle reads it as length then width, where the box
    // above read height then width.
    box.type = ParamBoxData::TYPE_RECT;
    auto rect = std::dynamic_pointer_cast<Rectangle2D>(box.CreateRangeBox());
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->length, 4);
    EXPECT_EQ(rect->width, 2);

    ParamBoxData sector;
    sector.type = ParamBoxData::TYPE_SECTOR;
    sector.param = {120, 1, 6};
    auto s = std::dynamic_pointer_cast<Sector2D>(sector.CreateRangeBox());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sqrR1, 1);
    EXPECT_EQ(s->sqrR2, 36);
}

TEST(ParamBoxDataTest, UnknownTypesAndShortParameterListsGiveNoShape)
{
    // Three parameters would satisfy any known type, so a null result here comes from the type
    // alone.
    for (const int32_t type : {0, 7, -1})
    {
        ParamBoxData data;
        data.type = type;
        data.param = {1, 2, 3};
        EXPECT_EQ(data.CreateRangeBox(), nullptr);
    }

    // Two errors are expected below, one per record: the sector has 2 of its 3 parameters, and the
    // circle's null list counts as having none of its 1.
    LogCapture log;
    ParamBoxData shortSector;
    shortSector.type = ParamBoxData::TYPE_SECTOR;
    shortSector.param = {90, 1};
    EXPECT_EQ(shortSector.CreateRangeBox(), nullptr);
    ParamBoxData nullList;
    nullList.type = ParamBoxData::TYPE_CIRCLE;
    nullList.param = nullptr;
    EXPECT_EQ(nullList.CreateRangeBox(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 2);
}

TEST(ParamBoxDataTest, CreateCopiesTheParameterList)
{
    EXPECT_EQ(ParamBoxData::Create(nullptr), nullptr);
    auto source = MakeRef<ParamBoxData>();
    source->type = ParamBoxData::TYPE_CIRCLE;
    source->param = {2.5f};
    auto copy = ParamBoxData::Create(source);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->type, ParamBoxData::TYPE_CIRCLE);
    // Separate list objects are checked first; the write to the source then shows that the
    // elements are separate too.
    EXPECT_FALSE(copy->param.SameAs(source->param));
    source->param[0] = 9;
    EXPECT_EQ(copy->param[0], 2.5f);
}
} // namespace zev::LocalUtils::AdditionalMath
