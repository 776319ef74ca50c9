/*
 * Checks widget visibility, world corners, render queue numbering and the pull back into a clip
 * region. Every test starts with its own engine from the fixture, builds a small object tree and
 * then questions the widgets and panels directly. Where widgets hang below a panel, the panel's
 * clipping, alpha and activity decide what they report. The render queue test also steps the
 * engine before it reads the numbers.
 */
#include "engine/assets/asset.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

#include <gtest/gtest.h>

namespace zev::ui
{
namespace
{
class PanelTest : public ::testing::Test
{
protected:
    Engine engine;

    // Makes a child of parent that carries one component of type W and returns the component; its
    // object is reached through gameObject().
    template <class W> W& AddWidget(GameObject& parent, const std::string& name)
    {
        GameObject& go = engine.CreateObject(name);
        go.transform().SetParent(&parent.transform(), false);
        return go.AddComponent<W>();
    }
};
} // namespace

TEST_F(PanelTest, VisibilityFlipsExactlyAtTheClipEdge)
{
    GameObject& list = engine.CreateObject("list");
    auto& panel = list.AddComponent<Panel>();
    panel.clipping = Clipping::Clip;
    panel.clipSize = {200, 100}; // x from -100 to 100
    auto& row = AddWidget<Widget>(list, "row");
    row.SetSize(50, 50); // centred: spans 25 either side

    struct Case
    {
        float x;
        bool visible;
    };
    // The row is 25 wide on either side, so at x = 124 its left edge is at 99 and still shows,
    // while at 125 it only touches 100 and counts as hidden. At -124.5 the right edge is at -99.5,
    // half a unit inside.
    const Case cases[] = {{0, true}, {124, true}, {125, false}, {-125, false}, {-124.5f, true}, {300, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.x);
        row.transform().SetLocalPosition({c.x, 0, 0});
        EXPECT_EQ(row.isVisible(), c.visible);
    }

    // A point on the edge is inside; scrolling the clip offset moves the edge.
    EXPECT_TRUE(panel.IsVisible(Vector3{100, 50, 0}));
    EXPECT_FALSE(panel.IsVisible(Vector3{100.5f, 0, 0}));
    // The region now runs from -90 to 110. A row at -115 spans -140 to -90, so it merely touches
    // the edge; without the offset it would reach 10 units inside.
    panel.clipOffset = {10, 0};
    row.transform().SetLocalPosition({-115, 0, 0});
    EXPECT_FALSE(row.isVisible());
}

TEST_F(PanelTest, VisibilityNeedsAlphaActivityAndTheScreenWithoutClipping)
{
    GameObject& window = engine.CreateObject("window");
    auto& panel = window.AddComponent<Panel>();
    auto& icon = AddWidget<Widget>(window, "icon");
    EXPECT_TRUE(icon.isVisible());

    panel.alpha = 0.5f;
    icon.alpha = 0.5f;
    EXPECT_FLOAT_EQ(icon.effectiveAlpha(), 0.25f);
    // The product is 0.001 * 0.5 = 0.0005, which is not zero yet already counts as invisible.
    panel.alpha = 0.001f;
    EXPECT_FALSE(icon.isVisible());
    // Restored so that the checks below fail for their own reason and not for the alpha.
    panel.alpha = 1;

    icon.transform().SetLocalPosition({690, 0, 0}); // the rect starts at the screen's right edge
    EXPECT_FALSE(icon.isVisible());
    icon.transform().SetLocalPosition({0, 0, 0});
    icon.SetEnabled(false);
    EXPECT_FALSE(icon.isVisible());
    // Enabled again first, so that the last check depends on the parent's activity alone.
    icon.SetEnabled(true);
    window.SetActive(false);
    EXPECT_FALSE(icon.isVisible());
}

TEST_F(PanelTest, WorldCornersFollowThePivotAndScale)
{
    GameObject& go = engine.CreateObject("w");
    auto& w = go.AddComponent<Widget>();
    w.SetSize(100, 40);
    w.pivot = Pivot::TopLeft;
    // The scale turns 100 x 40 into 200 x 80. With the pivot at the top left corner the rect hangs
    // right and down from (10, 0), to x = 210 and y = -80.
    go.transform().SetLocalScale({2, 2, 1});
    go.transform().SetPosition({10, 0, 0});
    const auto c = w.worldCorners();
    EXPECT_EQ(c[0], (Vector3{10, -80, 0})); // bottom left
    EXPECT_EQ(c[1], (Vector3{10, 0, 0}));   // top left
    EXPECT_EQ(c[2], (Vector3{210, 0, 0}));  // top right
    EXPECT_EQ(c[3], (Vector3{210, -80, 0}));
    // A width of 1 reads back as 2, the least a widget accepts.
    w.SetWidth(1);
    EXPECT_EQ(w.width(), 2);
}

TEST_F(PanelTest, AutomaticPanelsTakeConsecutiveQueuesByDepthPerRoot)
{
    UiSystem& ui = UiSystem::For(engine);
    for (const char* name : {"common", "icons"})
    {
        auto atlas = std::make_shared<Atlas>();
        atlas->name = name;
        ui.AddAtlas(atlas);
    }
    GameObject& root = engine.CreateObject("root");
    root.AddComponent<Root>();
    auto makePanel = [&](const char* name, int32_t depth) -> GameObject&
    {
        GameObject& go = engine.CreateObject(name);
        go.transform().SetParent(&root.transform(), false);
        go.AddComponent<Panel>().depth = depth;
        return go;
    };
    // The panel with the larger depth is created first, so numbering by creation order would not
    // pass.
    GameObject& top = makePanel("top", 5);
    GameObject& bottom = makePanel("bottom", 1);
    GameObject& fixed = makePanel("fixed", 3);
    // Its depth lies between the other two, which shows that a panel with an explicit queue takes
    // no number from the automatic run.
    fixed.GetComponent<Panel>()->renderQueue = RenderQueueMode::Explicit;
    fixed.GetComponent<Panel>()->baseRenderQueue = 4000;
    // bottom: two atlases and a font, one sprite of an atlas repeated, an inactive texture-less widget
    AddWidget<Sprite>(bottom, "a").atlas = "common";
    AddWidget<Sprite>(bottom, "b").atlas = "common";
    AddWidget<Sprite>(bottom, "c").atlas = "icons";
    AddWidget<Label>(bottom, "d");
    auto& hidden = AddWidget<Sprite>(bottom, "e");
    hidden.atlas = "other";
    hidden.gameObject().SetActive(false);
    // top: nothing that draws

    GameObject& otherRoot = engine.CreateObject("otherRoot");
    otherRoot.AddComponent<Root>();
    GameObject& alone = engine.CreateObject("alone");
    alone.transform().SetParent(&otherRoot.transform(), false);
    alone.AddComponent<Panel>().depth = 9;

    engine.Step(Engine::DefaultStep);
    // The two atlases and the font take 3000, 3001 and 3002, so the next automatic panel starts at
    // 3003. The panel under the other root begins at 3000 again, whatever its depth.
    EXPECT_EQ(bottom.GetComponent<Panel>()->startingRenderQueue(), 3000);
    EXPECT_EQ(top.GetComponent<Panel>()->startingRenderQueue(), 3003);
    EXPECT_EQ(fixed.GetComponent<Panel>()->startingRenderQueue(), 4000);
    EXPECT_EQ(alone.GetComponent<Panel>()->startingRenderQueue(), 3000);
}

TEST_F(PanelTest, KeepInsideMovesATargetIntoTheClipRegion)
{
    GameObject& list = engine.CreateObject("list");
    auto& panel = list.AddComponent<Panel>();
    panel.clipping = Clipping::ConstrainOnly;
    panel.clipSize = {200, 100};
    auto& tip = AddWidget<Widget>(list, "tip");
    tip.SetSize(50, 50);
    // The tip spans 95 to 145 and the region ends at 100, so it moves by -45 to x = 75. The second
    // call finds nothing left to move and returns false.
    tip.transform().SetLocalPosition({120, 0, 0});
    EXPECT_TRUE(panel.KeepInside(tip));
    EXPECT_FLOAT_EQ(tip.transform().localPosition().x, 75);
    EXPECT_FALSE(panel.KeepInside(tip));
}
} // namespace zev::ui
