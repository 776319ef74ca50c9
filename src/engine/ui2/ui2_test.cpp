/*
 * Checks the text generator on its own through vertex positions, then steps an engine to check the
 * rebuild queue, the pixel scaling and button clicks. The expected numbers rest on letters
 * advancing half the font size, so 10 at size 20.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui2/graphic.h"
#include "engine/ui2/rect_box.h"
#include "engine/ui2/selectable.h"
#include "engine/ui2/text.h"

#include <gtest/gtest.h>

namespace zev::ui2
{
namespace
{
// The pivot puts the rect's top left corner at the origin, so the first line runs from y 0 down to
// -fontSize. The width of 1000 keeps these short texts from wrapping.
TextGenerationSettings Wide(float fontSize = 20)
{
    TextGenerationSettings s;
    s.fontSize = fontSize;
    s.extents = {1000, 100};
    s.rectPivot = {0, 1};
    s.alignmentPivot = {0, 1};
    return s;
}

float QuadWidth(const std::vector<UiVertex>& v, size_t unit)
{
    return v[4 * unit + 1].position.x - v[4 * unit].position.x;
}

TEST(TextGeneratorTest, FourVerticesPerUnitWithZeroWidthMarkupAndAClosingQuad)
{
    const auto v = GenerateText("a<color=blue>b</color>c", Wide());
    // One unit for a, 12 for the opening tag, one for b, 8 for the closing tag and one for c make
    // 23, plus the closing quad.
    ASSERT_EQ(v.size(), 23u * 4 + 4);
    EXPECT_FLOAT_EQ(QuadWidth(v, 0), 10);
    for (size_t unit = 1; unit <= 12; ++unit)
        EXPECT_FLOAT_EQ(QuadWidth(v, unit), 0) << unit;
    // b is vertices 52..55: TL, TR, BR, BL, in blue.
    EXPECT_EQ(v[52].position, (Vector3{10, 0, 0}));
    EXPECT_EQ(v[53].position, (Vector3{20, 0, 0}));
    EXPECT_EQ(v[54].position, (Vector3{20, -20, 0}));
    EXPECT_EQ(v[55].position, (Vector3{10, -20, 0}));
    EXPECT_EQ(v[52].color, (ui::Color{0, 0, 1, 1}));
    // Unit 22 is c, drawn after the closing tag has popped the blue.
    EXPECT_EQ(v[88].color, ui::Color::White());
    EXPECT_FLOAT_EQ(v[88].position.x, 20); // c
}

TEST(TextGeneratorTest, AQuadTagReservesOneBlankGlyphOnTheBaseline)
{
    const std::string text = "x<quad name=s size=30 width=2 />y";
    const auto v = GenerateText(text, Wide());
    EXPECT_FLOAT_EQ(QuadWidth(v, 1), 60);
    EXPECT_FLOAT_EQ(v[4 * 1].position.y - v[4 * 1 + 3].position.y, 30);
    EXPECT_FLOAT_EQ(v[4 * 1 + 3].position.y, -20); // the line's bottom
    for (size_t unit = 2; unit < text.size() - 1; ++unit)
        EXPECT_FLOAT_EQ(QuadWidth(v, unit), 0) << unit;
    // The x takes 10 and the blank glyph 60, so y starts at 70.
    EXPECT_FLOAT_EQ(v[4 * (text.size() - 1)].position.x, 70);
}

TEST(TextGeneratorTest, LinesWrapAfterTheLastSpaceAndFollowTheAlignment)
{
    TextGenerationSettings s = Wide();
    s.extents = {100, 100};
    const auto v = GenerateText("aaaa bbbbbb", s); // 5 units of 10, then 6: "bbbbbb" on line two
    // Unit 5 is the first b, moved back to the left edge of the second line.
    EXPECT_FLOAT_EQ(v[4 * 5].position.x, 0);
    EXPECT_FLOAT_EQ(v[4 * 5].position.y, -20);
    s.alignmentPivot = {1, 1};
    const auto right = GenerateText("ab", s);
    // "ab" is 20 wide and starts at 80, so b starts at 90 and ends on the right edge.
    EXPECT_FLOAT_EQ(right[4].position.x + 10, 100);
}

TEST(TextGeneratorTest, ASupplementaryCodePointTakesTwoUnitsTheSecondZeroWidth)
{
    // The literal is split because a hex escape would otherwise take the "a" as another digit.
    const auto v = GenerateText("\xF0\x9F\x98\x80"
                                "a",
                                Wide());
    ASSERT_EQ(v.size(), 3u * 4 + 4);
    EXPECT_FLOAT_EQ(QuadWidth(v, 0), 20);
    EXPECT_FLOAT_EQ(QuadWidth(v, 1), 0);
}

TEST(GraphicTest, ADirtyTextRebuildsOnceInTheRefreshPhaseAndWithoutAFontDrawsNothing)
{
    Engine engine;
    GameObject& object = engine.CreateObject("text");
    object.AddComponent<RectBox>().size = {200, 40};
    Text& text = object.AddComponent<Text>();
    text.SetText("hello");
    EXPECT_TRUE(text.isDirty());
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(text.rebuildCount(), 1);
    EXPECT_EQ(text.builtMesh().vertexCount(), 20); // the closing quad is not drawn
    // Nothing was marked dirty since the last step, so the count must stay at 1.
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(text.rebuildCount(), 1);
    // Clearing the font is a plain field write; the new text below is what marks the graphic
    // dirty.
    text.font.clear();
    text.SetText("other");
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(text.builtMesh().vertexCount(), 0);
}

TEST(GraphicTest, PositionsAreDividedByPixelsPerUnit)
{
    Engine engine;
    GameObject& canvas = engine.CreateObject("canvas");
    canvas.AddComponent<Surface>().scaleFactor = 2;
    GameObject& object = engine.CreateObject("text");
    object.transform().SetParent(&canvas.transform());
    RectBox& box = object.AddComponent<RectBox>();
    box.size = {200, 40};
    box.pivot = {0, 1};
    Text& text = object.AddComponent<Text>();
    text.fontSize = 20;
    text.SetText("ab");
    engine.Step(Engine::DefaultStep);
    // Vertex 4 is the top left of b. At scale 2 the font is 40 pixels, a advances 20, and dividing
    // by 2 gives 10.
    EXPECT_FLOAT_EQ(text.builtMesh().vertices()[4].position.x, 10);
}

TEST(UiButtonTest, AClickRaisesOnClickOnlyWhileInteractable)
{
    Engine engine;
    GameObject& object = engine.CreateObject("button");
    UiButton& button = object.AddComponent<UiButton>();
    int clicks = 0;
    button.onClick.Add(ui::Multicast<>::Handler::Bind(ObjectHandle(&button), nullptr, [&clicks] { ++clicks; }));
    SendPointerClick(object, {});
    button.SetInteractable(false);
    // The object is still active, so the click reaches the button and is stopped by its own
    // interactable check.
    SendPointerClick(object, {});
    EXPECT_EQ(clicks, 1);
}
} // namespace
} // namespace zev::ui2
