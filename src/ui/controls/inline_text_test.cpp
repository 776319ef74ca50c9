/*
 * Checks both rich text forms from markup to mesh, with a real Engine and a small sprite sheet
 * made in memory. The fixture builds an InlineText and steps the engine once, after which the
 * tests read the parsed links and tags, the built mesh and the mesh given to the sprite renderer.
 * Animation is tested by stepping whole switch intervals and noting which part of the sheet is
 * shown. The shared manager of the older form gets a scene of its own at the end.
 */
#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "ui/controls/inline_sprite_text.h"
#include "ui/controls/inline_text.h"
#include "ui/controls/sprite_graphic.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
/// A sheet of 256 × 256 with smile1, smile2 and star.
std::shared_ptr<SpriteAsset> Sheet()
{
    auto texture = std::make_shared<Texture>();
    texture->name = "emoji";
    texture->width = 256;
    texture->height = 256;
    auto asset = std::make_shared<SpriteAsset>();
    asset->TextureSource = texture;
    // Two names share "smile", so one key can select both. The left edges 0, 32 and 64 become u =
    // 0, 0.125 and 0.25, which tells the frames apart in the tests.
    asset->SpriteInfoList = {
        {0, "smile1", {}, {0, 0, 32, 32}}, {1, "smile2", {}, {32, 0, 32, 32}}, {2, "star", {}, {64, 128, 64, 64}}};
    return asset;
}

/// A text at the origin, 400 × 100 from its top left, with a sprite layer under it.
class InlineTextTest : public ::testing::Test
{
protected:
    InlineText& Make(const std::string& content, float width = 400, bool layer = true)
    {
        GameObject& object = engine.CreateObject("text");
        // Kept inactive until the layer, the sheet and the content are in place, because
        // InlineText looks up its layer and sheet in OnEnable.
        object.SetActive(false);
        ui2::RectBox& box = object.AddComponent<ui2::RectBox>();
        box.size = {width, 100};
        box.pivot = {0, 1};
        if (layer)
        {
            GameObject& sprites = engine.CreateObject("sprites");
            sprites.transform().SetParent(&object.transform());
            graphic = &sprites.AddComponent<SpriteGraphic>();
            graphic->m_spriteAsset = Sheet();
            renderer = &sprites.AddComponent<ui2::GraphicRenderer>();
        }
        InlineText& text = object.AddComponent<InlineText>();
        text.fontSize = 20;
        text.SetText(content);
        object.SetActive(true);
        engine.Step(Engine::DefaultStep);
        return text;
    }

    Engine engine;
    // Set by Make only when it creates a layer; both pointers stay null when layer is false.
    SpriteGraphic* graphic = nullptr;
    ui2::GraphicRenderer* renderer = nullptr;
};

TEST_F(InlineTextTest, ALinkIsColouredCoversItsVerticesAndAClickInItsBoxRaisesItsValue)
{
    InlineText& text = Make("a<a href=x1>b</a>c");
    EXPECT_EQ(text.m_OutputText, "a<color=blue>b</color>c");
    ASSERT_EQ(text.m_HrefInfos.size(), 1u);
    // "a<color=blue>" has 13 units, and 13 * 4 = 52; the single letter of the link ends at vertex
    // 14 * 4 - 1 = 55.
    EXPECT_EQ(text.m_HrefInfos[0].startIndex, 52);
    EXPECT_EQ(text.m_HrefInfos[0].endIndex, 55);
    ASSERT_EQ(text.m_HrefInfos[0].boxes.size(), 1u);
    const ui2::Rect box = text.m_HrefInfos[0].boxes[0];
    // The "a" before the link is 10 wide, and the colour tag in between counts in the vertex
    // indexes but takes no room on the line.
    EXPECT_FLOAT_EQ(box.x, 10);
    EXPECT_FLOAT_EQ(box.width, 10);
    std::vector<std::string> clicked;
    text.onHrefClick.Add(ui::Multicast<std::string>::Handler::Bind(
        ObjectHandle(&text), nullptr, [&clicked](std::string v) { clicked.push_back(v); }));
    ui2::SendPointerClick(text.gameObject(), {{15, -10}, {}});
    ui2::SendPointerClick(text.gameObject(), {{35, -10}, {}}); // on c
    EXPECT_EQ(clicked, std::vector<std::string>{"x1"});
}

TEST_F(InlineTextTest, AWrappedLinkGivesOneBoxPerLine)
{
    // At 10 per character a width of 80 holds "go aaaa " exactly, so "bbbb" wraps to the second
    // line.
    InlineText& text = Make("go <a href=far>aaaa bbbb</a>", 80);
    ASSERT_EQ(text.m_HrefInfos.size(), 1u);
    ASSERT_EQ(text.m_HrefInfos[0].boxes.size(), 2u);
    // y grows upwards, so the box of the first line has the larger y.
    EXPECT_GT(text.m_HrefInfos[0].boxes[0].y, text.m_HrefInfos[0].boxes[1].y);
}

TEST_F(InlineTextTest, ATextWithoutMarkupIsLaidOutUnchanged)
{
    InlineText& text = Make("plain text");
    EXPECT_EQ(text.m_OutputText, "plain text");
    EXPECT_TRUE(text.listTagInfor.empty());
    // Ten characters, the space included, give four vertices each; the closing quad is not
    // emitted.
    EXPECT_EQ(text.builtMesh().vertexCount(), 40);
}

TEST_F(InlineTextTest, APictureOfSize30AndWidth2Is60By30And18UnitsBelowThePlaceholder)
{
    InlineText& text = Make("x<quad name=star size=30 width=2 />");
    ASSERT_EQ(text.listSprite.size(), 1u);
    const InlineSpriteInfor& quad = text.listSprite[0];
    // The tag follows one letter, so its glyph has index 1 and its bottom-left corner is vertex 7.
    const Vector3 placeholderBottomLeft = text.builtMesh().vertices()[4 * 1 + 3].position;
    EXPECT_FLOAT_EQ(quad.vertices[1].x - quad.vertices[0].x, 60);
    EXPECT_FLOAT_EQ(quad.vertices[1].y - quad.vertices[0].y, 30);
    // The 18 is the default Offset of -18, which InlineText passes to MakeQuad as the vertical
    // shift.
    EXPECT_FLOAT_EQ(quad.vertices[0].y, placeholderBottomLeft.y - 18);
    EXPECT_FLOAT_EQ(quad.vertices[0].x, placeholderBottomLeft.x);
    // The star's rect on the sheet.
    EXPECT_EQ(quad.uv[0], (Vector2{0.25f, 0.5f}));
    EXPECT_EQ(quad.uv[1], (Vector2{0.5f, 0.75f}));
    // The placeholder glyph shows nothing.
    EXPECT_EQ(text.builtMesh().vertices()[4].uv0, (Vector2{0, 0}));
    EXPECT_EQ(text.builtMesh().vertices()[0].uv0, (Vector2{1, 1}));
    // Drawn: one quad of two triangles, and a material refresh.
    EXPECT_EQ(renderer->mesh().vertices.size(), 4u);
    EXPECT_EQ(renderer->mesh().triangles, (std::vector<int32_t>{0, 1, 2, 1, 0, 3}));
    EXPECT_GE(graphic->materialRefreshCount(), 1);
}

TEST_F(InlineTextTest, AKeySelectsFramesBySubstringAndTheyAlternateEveryHalfSecond)
{
    // The first key matches two sprites and the second, a full name, just one, so an animated and
    // a still picture share the same counter.
    InlineText& text = Make("<quad name=smile size=20 width=1 /><quad name=smile1 size=20 width=1 />");
    ASSERT_EQ(text.m_AnimSpiteTag.size(), 2u);
    EXPECT_EQ(text.m_AnimSpiteTag[0].size(), 2u);
    EXPECT_EQ(text.m_AnimSpiteTag[1].size(), 1u);
    std::vector<Vector2> firstFrameUv;
    std::vector<Vector2> stillUv;
    for (int step = 0; step < 4; ++step)
    {
        // One switch interval at the default speed of 2. The first switch shows frame 0 again, as
        // the counter starts there, so frame 1 comes in the second round.
        for (int i = 0; i < 15; ++i) // 0.5 s
            engine.Step(Engine::DefaultStep);
        firstFrameUv.push_back(text.listSprite[0].uv[0]);
        stillUv.push_back(text.listSprite[1].uv[0]);
    }
    // Frame 0, 1, 0, 1 of the animated tag; the one-frame tag keeps smile1.
    EXPECT_EQ(firstFrameUv, (std::vector<Vector2>{{0, 0}, {0.125f, 0}, {0, 0}, {0.125f, 0}}));
    for (const Vector2& uv : stillUv)
        EXPECT_EQ(uv, (Vector2{0, 0}));
}

TEST_F(InlineTextTest, AnUnmatchedKeyTakesNoNumberAndAPercentTagIsSkipped)
{
    LogCapture log;
    InlineText& text = Make(
        "<quad name=moon size=20 width=1 /><quad name=star size=20% width=1 /><quad name=smile2 size=20 width=1 />");
    // "moon" matches no sprite and the star's size is a percentage, so the third tag in the text
    // is the first one recognised and gets number 0.
    ASSERT_EQ(text.listTagInfor.size(), 1u);
    EXPECT_EQ(text.listTagInfor[0].name, "smile2");
    EXPECT_EQ(text.m_AnimIndex, std::vector<int32_t>{0});
    EXPECT_TRUE(log.Contains(LogType::Warning, "size=20%"));
}

TEST_F(InlineTextTest, WithoutASpriteLayerNoPictureIsDrawnAndNothingFails)
{
    InlineText& text = Make("a<quad name=star size=20 width=1 />b", 400, false);
    EXPECT_TRUE(text.listTagInfor.empty()); // no asset: the scan stops
    EXPECT_TRUE(text.listSprite.empty());
    // The letters are laid out even though no tag is recognised.
    EXPECT_GT(text.builtMesh().vertexCount(), 0);
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
TEST(InlineSpriteTextTest, TheSharedManagerDrawsInItsOwnSpaceAndCyclesEightFramesEveryTenthOfASecond)
{
    Engine engine;
    GameObject& managerObject = engine.CreateObject("manager");
    // The text stays at the origin, so the manager's 100 shows up in the quads only if they are
    // converted to its space.
    managerObject.transform().SetLocalPosition({100, 0, 0});
    managerObject.AddComponent<SpriteGraphic>().m_spriteAsset = Sheet();
    auto& renderer = managerObject.AddComponent<ui2::GraphicRenderer>();
    auto& manager = managerObject.AddComponent<SpriteGraphicManager>();

    GameObject& object = engine.CreateObject("text");
    object.SetActive(false);
    ui2::RectBox& box = object.AddComponent<ui2::RectBox>();
    box.size = {400, 100};
    box.pivot = {0, 1};
    InlineSpriteText& text = object.AddComponent<InlineSpriteText>();
    text.fontSize = 20;
    text.SetText("a<quad name=smile size=20 width=1 /><a href=go>b</a>");
    object.SetActive(true);
    engine.Step(Engine::DefaultStep);

    ASSERT_EQ(manager.listSprite.size(), 1u);
    const Vector3 placeholder = text.builtMesh().vertices()[4 * 1 + 3].position;
    // The manager's x of 100 is subtracted from the placeholder's corner.
    EXPECT_FLOAT_EQ(manager.listSprite[0].vertices[0].x, placeholder.x - 100);
    EXPECT_FLOAT_EQ(manager.listSprite[0].vertices[0].y, placeholder.y); // no vertical shift
    EXPECT_EQ(renderer.mesh().vertices.size(), 4u);
    ASSERT_EQ(text.m_HrefInfos.size(), 1u);
    EXPECT_EQ(text.m_HrefInfos[0].boxes.size(), 1u);

    std::vector<float> shown;
    // Nine switches cover the eight indexes of the default AnimNum and the first one of the next
    // round. Only index 1 shows smile2, whose left edge lies at 32 / 256 = 0.125.
    for (int switchNo = 0; switchNo < 9; ++switchNo)
    {
        for (int i = 0; i < 3; ++i) // 0.1 s
            engine.Step(Engine::DefaultStep);
        shown.push_back(manager.listSprite[0].uv[0].x);
    }
    // Frames 0 and 1, then the first frame for indexes 2..7, then round again.
    EXPECT_EQ(shown, (std::vector<float>{0, 0.125f, 0, 0, 0, 0, 0, 0, 0}));
}
} // namespace
} // namespace zev
