/*
 * Collects graphics whose mesh is out of date and rebuilds them together in the engine's UI
 * refresh phase. SetVerticesDirty raises a flag and puts a handle in the queue of the graphic's
 * engine. A frame hook later drains that queue and calls Rebuild, which lowers the flag and lets
 * OnBuildMesh fill the mesh. A queue is made on first use and dropped by the engine's static
 * reset.
 */
#include "engine/ui2/graphic.h"

#include "engine/base/handle.h"
#include "engine/engine.h"
#include "engine/frame.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui2/rect_box.h"
#include "engine/world.h"

#include <cmath>
#include <map>
#include <memory>

namespace zev::ui2
{
namespace
{
/// The dirty graphics of one Engine, rebuilt in its UI refresh phase.
struct RebuildQueue
{
    std::vector<Handle<Graphic>> dirty;
    int32_t hookId = -1;
};

std::map<Engine*, std::unique_ptr<RebuildQueue>>& Queues()
{
    static std::map<Engine*, std::unique_ptr<RebuildQueue>> queues;
    return queues;
}

RebuildQueue& QueueFor(Engine& engine)
{
    // The hook below keeps a raw pointer to the queue, so the queue has its own allocation and
    // must outlast the hook.
    auto& slot = Queues()[&engine];
    if (!slot)
    {
        slot = std::make_unique<RebuildQueue>();
        RebuildQueue* queue = slot.get();
        slot->hookId = engine.AddFrameHook(Phase::UiRefresh, HookRank::GraphicsRebuild,
                                           [queue]
                                           {
                                               // The list is taken out first, so a graphic marked
                                               // dirty during a rebuild joins the emptied queue for
                                               // a later refresh and can't invalidate this loop.
                                               const std::vector<Handle<Graphic>> due = std::move(queue->dirty);
                                               queue->dirty.clear();
                                               for (const Handle<Graphic>& g : due)
                                                   if (Graphic* graphic = g.Get();
                                                       graphic && graphic->isDirty() && graphic->isActiveAndEnabled())
                                                       graphic->Rebuild();
                                           });
        Engine* key = &engine;
        engine.AddStaticReset(
            [key]
            {
                auto& all = Queues();
                const auto it = all.find(key);
                if (it == all.end())
                    return;
                // The hook goes first, since erasing the entry destroys the queue it points to.
                key->RemoveFrameHook(it->second->hookId);
                all.erase(it);
            });
    }
    return *slot;
}
} // namespace

RectBox* Graphic::rectBox() const
{
    return gameObject().GetComponent<RectBox>();
}

float Graphic::pixelsPerUnit() const
{
    const Surface* surface = gameObject().GetComponentInParent<Surface>(true);
    return surface ? surface->scaleFactor : 1.0f;
}

Vector2 Graphic::PixelAdjustPoint(Vector2 point) const
{
    const float ppu = pixelsPerUnit();
    if (ppu <= 0)
        return point;
    // With 2 pixels per unit, 10.3 becomes 20.6, rounds to 21 and returns as 10.5.
    return {std::round(point.x * ppu) / ppu, std::round(point.y * ppu) / ppu};
}

void Graphic::SetVerticesDirty()
{
    // Keeps a graphic from being queued twice before its rebuild.
    if (dirty)
        return;
    dirty = true;
    QueueFor(gameObject().world().engine()).dirty.emplace_back(this);
}

void Graphic::Rebuild()
{
    // Lowered before building, so a SetVerticesDirty call from inside OnBuildMesh queues another
    // rebuild.
    dirty = false;
    built.Clear();
    OnBuildMesh(built);
    ++rebuilds;
}

void Graphic::OnEnable()
{
    SetVerticesDirty();
}

ZEV_REGISTER_TYPE_AS(RectBox, "ui2.RectBox").Property("size", &RectBox::size).Property("pivot", &RectBox::pivot);
ZEV_REGISTER_TYPE_AS(Surface, "ui2.Surface").Property("scaleFactor", &Surface::scaleFactor);
ZEV_REGISTER_TYPE_AS(GraphicRenderer, "ui2.GraphicRenderer");
ZEV_REGISTER_TYPE_AS(Graphic, "ui2.Graphic");
} // namespace zev::ui2
