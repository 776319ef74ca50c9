/*
 * Lays out rich text whose pictures are drawn elsewhere: each text computes its own sprite quads,
 * and one manager gathers them from the whole world into a single mesh. Marking a text dirty
 * parses its links and tags; building its mesh then keeps the emitted vertices, derives the quads
 * and tells the manager to collect and draw. The manager's Update collects again at each switch
 * and puts the current frame in place.
 */
#include "ui/controls/inline_sprite_text.h"

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/world.h"
#include "ui/controls/sprite_graphic.h"

namespace zev
{
void InlineSpriteText::OnEnable()
{
    ui2::Text::OnEnable();
    alignByGeometry = true;
    if (!m_spriteGraphicManager)
        m_spriteGraphicManager = gameObject().world().FindOfType<SpriteGraphicManager>();
    if (SpriteGraphicManager* manager = m_spriteGraphicManager.Get())
        if (const SpriteGraphic* layer = manager->GetComponent<SpriteGraphic>())
            m_spriteAsset = layer->m_spriteAsset;
    // The sheet is known only now, and a scan without one recognises no tag, so the text must be
    // parsed again here.
    SetVerticesDirty();
}

void InlineSpriteText::SetVerticesDirty()
{
    ui2::Text::SetVerticesDirty();
    m_OutputText = ParseHrefs(text(), m_HrefInfos);
    m_AnimSpiteTag = ScanSpriteTags(m_OutputText, m_spriteAsset.get());
}

void InlineSpriteText::OnBuildMesh(ui2::MeshBuilder& builder)
{
    builder.Clear();
    if (font.empty())
        return;
    SuppressFontRebuilt(true);
    std::vector<int32_t> placeholders;
    // All frames of a tag carry the same index, and ScanSpriteTags returns no empty array, so the
    // first frame stands for the tag.
    for (const std::vector<SpriteTagInfor>& frames : m_AnimSpiteTag)
        placeholders.push_back(frames.front().index);
    EmitGlyphs(Generate(m_OutputText), placeholders, pixelsPerUnit(), RoundingOffset(), builder);
    // Kept as a copy because the manager calls ComputeQuads again later, outside any mesh build.
    keptVertices = builder.vertices();
    ComputeQuads();
    SuppressFontRebuilt(false);
    if (SpriteGraphicManager* manager = m_spriteGraphicManager.Get())
        manager->UpdateMeshCapacity();
    ComputeHrefBoxes(keptVertices, m_HrefInfos);
}

void InlineSpriteText::ComputeQuads()
{
    m_AnimSpriteInfor.clear();
    const SpriteGraphicManager* manager = m_spriteGraphicManager.Get();
    if (!m_spriteAsset || !manager)
        return;
    // Turns a point relative to the text into one relative to the manager: with the text at x 0
    // and the manager at x 100, each anchor moves by -100.
    const Vector3 shift = transform().position() - manager->transform().position();
    for (const std::vector<SpriteTagInfor>& frames : m_AnimSpiteTag)
    {
        // A glyph has four vertices and the fourth is its bottom-left corner, so a tag at index 1
        // is anchored at vertex 7.
        const size_t anchorIndex = 4 * static_cast<size_t>(frames.front().index) + 3;
        if (anchorIndex >= keptVertices.size())
            continue;
        const Vector3 anchor = keptVertices[anchorIndex].position + shift;
        std::vector<InlineSpriteInfor> geometry;
        for (const SpriteTagInfor& frame : frames)
            geometry.push_back(InlineText::MakeQuad(*m_spriteAsset, frame.name, anchor, frame.size, 0));
        m_AnimSpriteInfor.push_back(std::move(geometry));
    }
}

void InlineSpriteText::OnPointerClick(const ui2::PointerEventData& eventData)
{
    if (const InlineText::HrefInfo* href = HrefAt(*this, m_HrefInfos, eventData))
        onHrefClick(href->name);
}

void SpriteGraphicManager::UpdateMeshCapacity()
{
    listSprite.clear();
    m_AnimSpriteInfor.clear();
    for (InlineSpriteText* text : gameObject().world().FindAllOfType<InlineSpriteText>())
    {
        if (text->m_AnimSpriteInfor.empty())
            continue;
        // The text or the manager may have moved since the mesh was built, so the quads are
        // derived afresh.
        text->ComputeQuads();
        for (const std::vector<InlineSpriteInfor>& frames : text->m_AnimSpriteInfor)
        {
            m_AnimSpriteInfor.push_back(frames);
            listSprite.push_back(frames.front());
        }
    }
    Draw();
}

void SpriteGraphicManager::Draw()
{
    if (auto* renderer = GetComponent<ui2::GraphicRenderer>())
        renderer->SetMesh(SpriteMesh(listSprite));
    if (auto* layer = GetComponent<SpriteGraphic>())
        layer->SetMaterialDirty();
}

void SpriteGraphicManager::Update()
{
    if (m_AnimSpriteInfor.empty())
        return;
    fTime += Time::deltaTime();
    if (fTime < 0.1f)
        return;
    // This refills both lists in step, which is why index i means the same tag in each, and sets
    // every picture to its first frame; the loop below must therefore come after it.
    UpdateMeshCapacity();
    for (size_t i = 0; i < listSprite.size() && i < m_AnimSpriteInfor.size(); ++i)
    {
        const std::vector<InlineSpriteInfor>& frames = m_AnimSpriteInfor[i];
        // With AnimNum 8, a tag of two frames shows them at indexes 0 and 1 and its first frame at
        // 2 to 7.
        listSprite[i] =
            iIndex < static_cast<int32_t>(frames.size()) ? frames[static_cast<size_t>(iIndex)] : frames.front();
    }
    Draw();
    fTime = 0;
    if (++iIndex >= AnimNum)
        iIndex = 0;
}

ZEV_REGISTER_TYPE(InlineSpriteText).Base<ui2::Text>();
ZEV_REGISTER_TYPE(SpriteGraphicManager).Property("AnimNum", &SpriteGraphicManager::AnimNum);
} // namespace zev
