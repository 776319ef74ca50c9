#pragma once

#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/ui/color.h"

#include <cstdint>
#include <vector>

namespace zev
{
class Engine;
}

namespace zev::ui2
{
class RectBox;

struct UiVertex
{
    Vector3 position;
    Vector2 uv0;
    ui::Color color = ui::Color::White();
};

/// What a graphic fills when it is rebuilt: quads of four vertices.
class MeshBuilder final
{
public:
    void Clear() { verts.clear(); }
    void AddQuad(const UiVertex (&quad)[4]) { verts.insert(verts.end(), quad, quad + 4); }
    [[nodiscard]] int32_t vertexCount() const { return static_cast<int32_t>(verts.size()); }
    [[nodiscard]] const std::vector<UiVertex>& vertices() const { return verts; }

private:
    std::vector<UiVertex> verts;
};

/// A finished mesh handed to a renderer.
struct Mesh2
{
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int32_t> triangles;
};

/// The stub renderer of a graphic: keeps the last mesh it was given.
class GraphicRenderer : public Component
{
public:
    void SetMesh(Mesh2 value)
    {
        current = std::move(value);
        ++meshSets;
    }
    [[nodiscard]] const Mesh2& mesh() const { return current; }
    [[nodiscard]] int32_t meshSetCount() const { return meshSets; }

private:
    Mesh2 current;
    int32_t meshSets = 0;
};

/// Something the second UI system draws. Marked dirty, it is rebuilt in the UI refresh phase
/// (12): OnBuildMesh fills the builder, which the graphic then keeps as its mesh.
class Graphic : public Behaviour
{
public:
    ui::Color color = ui::Color::White();
    /// A graphic that does not receive pointer clicks.
    bool raycastTarget = true;

    [[nodiscard]] RectBox* rectBox() const;
    /// The enclosing surface's scale factor, 1 without one.
    [[nodiscard]] float pixelsPerUnit() const;
    /// A local point rounded to whole pixels.
    [[nodiscard]] Vector2 PixelAdjustPoint(Vector2 point) const;

    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty() { ++materialRefreshes; }
    [[nodiscard]] bool isDirty() const { return dirty; }
    /// Builds now (the refresh phase calls it for dirty graphics).
    void Rebuild();
    [[nodiscard]] const MeshBuilder& builtMesh() const { return built; }
    [[nodiscard]] int32_t rebuildCount() const { return rebuilds; }
    [[nodiscard]] int32_t materialRefreshCount() const { return materialRefreshes; }

    void OnEnable() override;

protected:
    virtual void OnBuildMesh(MeshBuilder& builder) { builder.Clear(); }

private:
    MeshBuilder built;
    bool dirty = false;
    int32_t rebuilds = 0;
    int32_t materialRefreshes = 0;
};
} // namespace zev::ui2
