// g++ 12 warns falsely inside std::regex's compiler (a std::function it moves); the whole file,
// since the warning is placed in the library header.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "ui/controls/inline_text.h"

#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/root.h"
#include "ui/controls/sprite_graphic.h"

#include <algorithm>
#include <regex>

namespace zev
{
namespace
{
// Single-line mode: every bare "." of the patterns also matches a line break.
const std::regex& SpriteTagPattern()
{
    // The key is matched lazily, so it ends at the first " size=" that lets the rest of the tag
    // fit. The numbers may be "20", "1.5" or ".5". A "%" is accepted here although ParseDecimal
    // refuses it, so that ScanSpriteTags sees such a tag and can log it.
    static const std::regex pattern(R"(<quad name=([\s\S]+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)");
    return pattern;
}

const std::regex& HrefPattern()
{
    // The value stops at ">" or white space. The shown text is lazy and ends at the first "</a>",
    // which keeps two links in one text from merging into one.
    static const std::regex pattern(R"(<a href=([^>\n\s]+)>([\s\S]*?)(</a>))");
    return pattern;
}

// Glyph and vertex indexes count UTF-16 units while the strings here are UTF-8, so byte lengths
// won't do: "é" is two bytes but one unit.
int32_t Utf16Length(std::string_view utf8)
{
    return static_cast<int32_t>(ui2::ToUtf16(utf8).size());
}

/// A plain decimal number; a trailing "%" is not one.
bool ParseDecimal(const std::string& text, float& out)
{
    if (text.empty() || text.back() == '%')
        return false;
    out = std::strtof(text.c_str(), nullptr);
    return true;
}
} // namespace

// Copies the text piece by piece: what lies before a link, the link's text between colour tags,
// and at the end what follows the last link. Text without links comes back unchanged. The vertex
// ranges refer to the returned text, since that is what the layout receives, so they must be
// recomputed whenever it changes.
std::string ParseHrefs(const std::string& text, std::vector<InlineText::HrefInfo>& hrefs)
{
    hrefs.clear();
    std::string out;
    size_t last = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), HrefPattern()); it != std::sregex_iterator(); ++it)
    {
        const std::smatch& m = *it;
        out.append(text, last, static_cast<size_t>(m.position(0)) - last);
        out += "<color=blue>";
        InlineText::HrefInfo info;
        // Measured after the opening colour tag is appended, because the tag's characters take up
        // vertex indexes too. For "a<a href=x1>b</a>c" the output so far is 13 units long, so the
        // range is 13 * 4 = 52 to 14 * 4 - 1 = 55.
        const int32_t length = Utf16Length(out);
        info.startIndex = length * 4;
        info.endIndex = (length + Utf16Length(m.str(2))) * 4 - 1;
        info.name = m.str(1);
        hrefs.push_back(std::move(info));
        out += m.str(2);
        out += "</color>";
        last = static_cast<size_t>(m.position(0) + m.length(0));
    }
    out.append(text, last, std::string::npos);
    return out;
}

// Walks the vertices of each link in layout order and grows a rectangle around them, starting a
// new one at each line wrap. The boxes come out in the space of the vertices passed in; both
// callers pass emitted vertices, already scaled to units, which is the space HrefAt tests clicks
// in.
void ComputeHrefBoxes(const std::vector<ui2::UiVertex>& verts, std::vector<InlineText::HrefInfo>& hrefs)
{
    const auto count = static_cast<int32_t>(verts.size());
    for (InlineText::HrefInfo& href : hrefs)
    {
        href.boxes.clear();
        // A link may begin past the last emitted vertex. Its old boxes are already cleared, so it
        // then takes no clicks.
        if (href.startIndex >= count)
            continue;
        const Vector3 p = verts[static_cast<size_t>(href.startIndex)].position;
        float xMin = p.x, yMin = p.y, xMax = p.x, yMax = p.y;
        for (int32_t i = href.startIndex; i < href.endIndex && i < count; ++i)
        {
            const Vector3 v = verts[static_cast<size_t>(i)].position;
            // Along a line x doesn't fall below the box's left edge; when it does, the layout has
            // gone back to the left. The finished line is stored and the new box starts from this
            // one vertex.
            if (v.x < xMin)
            {
                // Wrapped to a new line.
                href.boxes.push_back({xMin, yMin, xMax - xMin, yMax - yMin});
                xMin = xMax = v.x;
                yMin = yMax = v.y;
                continue;
            }
            xMin = std::min(xMin, v.x);
            yMin = std::min(yMin, v.y);
            xMax = std::max(xMax, v.x);
            yMax = std::max(yMax, v.y);
        }
        // No wrap closes the last line, so its box is stored here; a link on a single line gets
        // its only box this way.
        href.boxes.push_back({xMin, yMin, xMax - xMin, yMax - yMin});
    }
}

std::vector<std::vector<SpriteTagInfor>> ScanSpriteTags(const std::string& outputText, const SpriteAsset* asset)
{
    std::vector<std::vector<SpriteTagInfor>> tags;
    for (auto it = std::sregex_iterator(outputText.begin(), outputText.end(), SpriteTagPattern());
         it != std::sregex_iterator(); ++it)
    {
        if (!asset)
            break;
        const std::smatch& m = *it;
        // The key is searched as a substring: "smile" picks both smile1 and smile2. Their order in
        // the sheet becomes the frame order.
        const std::string key = m.str(1);
        std::vector<std::string> names;
        for (const SpriteInfo& sprite : asset->SpriteInfoList)
            if (sprite.Name.find(key) != std::string::npos)
                names.push_back(sprite.Name);
        // A key that matches nothing leaves before the numbers are read, so it logs no warning
        // even when its size has a "%".
        if (names.empty())
            continue;
        float size = 0;
        float width = 0;
        if (!ParseDecimal(m.str(2), size) || !ParseDecimal(m.str(3), width))
        {
            LogWarning("inline sprite tag skipped, its size or width is no plain number: " + m.str(0));
            continue;
        }
        // The match position is a byte offset; measuring the text before it gives the index in
        // UTF-16 units that the layout uses.
        const int32_t index = Utf16Length(std::string_view(outputText).substr(0, static_cast<size_t>(m.position(0))));
        std::vector<SpriteTagInfor> frames;
        // The tag's width is a factor of its size: size=30 width=2 gives a picture 60 wide and 30
        // high. Every frame repeats the tag's index and size, and only the name differs.
        for (const std::string& name : names)
            frames.push_back({name, index, {size * width, size}, Utf16Length(m.str(0))});
        tags.push_back(std::move(frames));
    }
    return tags;
}

// Takes the vertices by value because it edits them before passing them on. pixelsPerUnit must not
// be zero, as the scale is its reciprocal.
void EmitGlyphs(std::vector<ui2::UiVertex> verts, const std::vector<int32_t>& placeholders, float pixelsPerUnit,
                Vector2 offset, ui2::MeshBuilder& builder)
{
    // With all four corners at one texture point the glyph shows no shape but keeps its place in
    // the vertex order, so the indexes of later glyphs still hold. The tag at index 1 owns
    // vertices 4 to 7; indexes past the end are passed over.
    for (int32_t index : placeholders)
        for (int32_t k = 0; k < 4; ++k)
            if (const auto i = 4 * static_cast<size_t>(index) + static_cast<size_t>(k); i < verts.size())
                verts[i].uv0 = {0, 0};
    const float unitsPerPixel = 1.0f / pixelsPerUnit;
    // The size is unsigned, so subtracting 4 from a shorter list would wrap to a huge count.
    const size_t drawn = verts.size() >= 4 ? verts.size() - 4 : 0;
    ui2::UiVertex quad[4];
    for (size_t i = 0; i < drawn; ++i)
    {
        ui2::UiVertex v = verts[i];
        v.position = v.position * unitsPerPixel;
        if (offset.x != 0 || offset.y != 0)
        {
            v.position.x += offset.x;
            v.position.y += offset.y;
        }
        // i & 3 is the corner within the glyph, 0 to 3; the quad goes to the builder once its
        // fourth corner is in.
        quad[i & 3] = v;
        if ((i & 3) == 3)
            builder.AddQuad(quad);
    }
}

// Brings the click into the text's local space, where the link boxes lie, and returns a pointer
// into hrefs. The pointer holds only until that vector is changed, for instance by the next
// ParseHrefs.
const InlineText::HrefInfo* HrefAt(const ui2::Text& text, const std::vector<InlineText::HrefInfo>& hrefs,
                                   const ui2::PointerEventData& eventData)
{
    const ui::UiCamera* camera = eventData.pressCamera.Get();
    Vector2 local;
    if (const ui2::RectBox* box = text.rectBox())
        ui2::ScreenToLocalInRect(*box, eventData.position, camera, local);
    else
    {
        // Without a camera the screen position itself serves as the world position, on the plane z
        // = 0.
        const Vector3 world = camera ? camera->ScreenToWorldPoint(eventData.position)
                                     : Vector3{eventData.position.x, eventData.position.y, 0};
        const Vector3 p = text.transform().InverseTransformPoint(world);
        local = {p.x, p.y};
    }
    for (const InlineText::HrefInfo& href : hrefs)
        for (const ui2::Rect& box : href.boxes)
            if (box.Contains(local))
                return &href;
    return nullptr;
}

ui2::Mesh2 SpriteMesh(const std::vector<InlineSpriteInfor>& sprites)
{
    ui2::Mesh2 mesh;
    for (size_t k = 0; k < sprites.size(); ++k)
    {
        for (int32_t c = 0; c < 4; ++c)
        {
            mesh.vertices.push_back(sprites[k].vertices[static_cast<size_t>(c)]);
            mesh.uv.push_back(sprites[k].uv[static_cast<size_t>(c)]);
        }
        // Each sprite adds four vertices, so its triangle indexes start at 4 * k: the second
        // sprite gets 4, 5, 6, 5, 4, 7.
        const auto b = static_cast<int32_t>(4 * k);
        for (int32_t t : {b, b + 1, b + 2, b + 1, b, b + 3})
            mesh.triangles.push_back(t);
    }
    return mesh;
}

InlineSpriteInfor InlineText::MakeQuad(const SpriteAsset& asset, const std::string& frameName, Vector3 anchor,
                                       Vector2 size, float shift)
{
    InlineSpriteInfor info;
    info.textpos = anchor;
    const Vector3 up{0, shift, 0};
    // The corners run bottom left, top right, bottom right, top left. The uv list below and the
    // triangle order here and in SpriteMesh rely on this order, so they must change together.
    info.vertices = {anchor + up, anchor + Vector3{size.x, size.y, 0} + up, anchor + Vector3{size.x, 0, 0} + up,
                     anchor + Vector3{0, size.y, 0} + up};
    ui2::Rect source;
    bool found = false;
    // The loop runs to the end, so of several sprites with the same name the last one counts.
    for (const SpriteInfo& sprite : asset.SpriteInfoList)
        if (sprite.Name == frameName)
        {
            source = sprite.Rect;
            found = true;
        }
    if (!found && !asset.SpriteInfoList.empty())
        source = asset.SpriteInfoList.front().Rect;
    // Without a texture, or with a width of zero, the divisor is 1, which avoids a division by
    // zero.
    const float w =
        asset.TextureSource && asset.TextureSource->width > 0 ? static_cast<float>(asset.TextureSource->width) : 1;
    const float h =
        asset.TextureSource && asset.TextureSource->height > 0 ? static_cast<float>(asset.TextureSource->height) : 1;
    // Pixels become fractions of the sheet: the rect 64, 128, 64, 64 on a 256 by 256 texture runs
    // from (0.25, 0.5) to (0.5, 0.75).
    info.uv = {Vector2{source.x / w, source.y / h}, Vector2{source.xMax() / w, source.yMax() / h},
               Vector2{source.xMax() / w, source.y / h}, Vector2{source.x / w, source.yMax() / h}};
    info.triangles = {0, 1, 2, 1, 0, 3};
    return info;
}

void InlineText::OnEnable()
{
    ui2::Text::OnEnable();
    alignByGeometry = true;
    // A layer that was assigned beforehand is kept; the search among the children is only the
    // fallback.
    if (!m_spriteGraphic)
        m_spriteGraphic = gameObject().GetComponentInChildren<SpriteGraphic>(true);
    if (SpriteGraphic* layer = m_spriteGraphic.Get())
    {
        if (!m_spriteLayerRenderer)
            m_spriteLayerRenderer = layer->gameObject().GetComponentInChildren<ui2::GraphicRenderer>(true);
        m_spriteAsset = layer->m_spriteAsset;
    }
    // Has to come after the sheet is fetched, because the scan it runs reads m_spriteAsset.
    SetVerticesDirty();
}

void InlineText::SetVerticesDirty()
{
    ui2::Text::SetVerticesDirty();
    m_OutputText = ParseHrefs(text(), m_HrefInfos);
    listTagInfor.clear();
    m_AnimSpiteTag.clear();
    m_AnimIndex.clear();
    for (std::vector<SpriteTagInfor>& frames : ScanSpriteTags(m_OutputText, m_spriteAsset.get()))
    {
        // Only recognised tags get a number, so it is at once the position in listTagInfor, the
        // key in m_AnimSpiteTag and the entry in m_AnimIndex.
        const auto tag = static_cast<int32_t>(listTagInfor.size());
        // The first frame is copied before the array is moved away in the next statement.
        listTagInfor.push_back(frames.front());
        m_AnimSpiteTag[tag] = std::move(frames);
        m_AnimIndex.push_back(tag);
    }
}

void InlineText::OnBuildMesh(ui2::MeshBuilder& builder)
{
    builder.Clear();
    if (font.empty())
        return;
    SuppressFontRebuilt(true);
    std::vector<int32_t> placeholders;
    for (const SpriteTagInfor& tag : listTagInfor)
        placeholders.push_back(tag.index);
    EmitGlyphs(Generate(m_OutputText), placeholders, pixelsPerUnit(), RoundingOffset(), builder);

    // The anchors are taken from the builder and not from the generated vertices, since the former
    // are already scaled and shifted by the rounding offset.
    const std::vector<ui2::UiVertex>& emitted = builder.vertices();
    listSprite.clear();
    m_AnimSpriteInfor.clear();
    if (m_spriteAsset)
        for (size_t t = 0; t < listTagInfor.size(); ++t)
        {
            const auto anchorIndex = 4 * static_cast<size_t>(listTagInfor[t].index) + 3;
            if (anchorIndex >= emitted.size())
                continue;
            const Vector3 anchor = emitted[anchorIndex].position;
            std::vector<InlineSpriteInfor> frames;
            for (const SpriteTagInfor& frame : m_AnimSpiteTag[static_cast<int32_t>(t)])
                frames.push_back(MakeQuad(*m_spriteAsset, frame.name, anchor, frame.size, Offset));
            listSprite.push_back(frames.front());
            m_AnimSpriteInfor[static_cast<int32_t>(t)] = std::move(frames);
        }
    SuppressFontRebuilt(false);
    DrawSprite();
    ComputeHrefBoxes(emitted, m_HrefInfos);
}

void InlineText::DrawSprite()
{
    if (ui2::GraphicRenderer* renderer = m_spriteLayerRenderer.Get())
        renderer->SetMesh(SpriteMesh(listSprite));
    if (SpriteGraphic* layer = m_spriteGraphic.Get())
        layer->SetMaterialDirty();
}

void InlineText::Update()
{
    _spriteSwitchTimer += Time::deltaTime();
    // At a speed of 2 a switch is due after 0.5 s. The test for zero or less comes first, so it
    // stops the animation and also guards the division.
    if (_spriteSwitchSpeed <= 0 || _spriteSwitchTimer < 1.0f / _spriteSwitchSpeed)
        return;
    for (int32_t tag : m_AnimIndex)
    {
        const auto found = m_AnimSpriteInfor.find(tag);
        if (found == m_AnimSpriteInfor.end() || found->second.empty() || tag >= static_cast<int32_t>(listSprite.size()))
            continue;
        const std::vector<InlineSpriteInfor>& frames = found->second;
        // A tag with fewer frames than AnimNum shows its first frame for the remaining indexes, so
        // tags of different lengths share one counter.
        listSprite[static_cast<size_t>(tag)] = _currSpriteIndex < static_cast<int32_t>(frames.size())
                                                   ? frames[static_cast<size_t>(_currSpriteIndex)]
                                                   : frames.front();
    }
    DrawSprite();
    _spriteSwitchTimer = 0;
    // The counter advances after drawing. The first switch therefore shows index 0, the frame the
    // build already showed, and index 1 follows at the second.
    if (++_currSpriteIndex >= AnimNum)
        _currSpriteIndex = 0;
}

void InlineText::OnPointerClick(const ui2::PointerEventData& eventData)
{
    if (const HrefInfo* href = HrefAt(*this, m_HrefInfos, eventData))
        onHrefClick(href->name);
}

ZEV_REGISTER_TYPE(InlineText)
    .Base<ui2::Text>()
    .Property("Offset", &InlineText::Offset)
    .Property("AnimNum", &InlineText::AnimNum)
    .Property("_spriteSwitchSpeed", &InlineText::_spriteSwitchSpeed);
} // namespace zev
