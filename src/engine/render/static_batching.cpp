/*
 * Marks the renderers of a subtree through a friend's access to their private flag; those marked
 * earlier are counted again.
 */
#include "engine/render/static_batching.h"

#include "engine/game_object.h"
#include "engine/render/renderer.h"

namespace zev
{
int32_t StaticBatching::Combine(GameObject& root)
{
    int32_t count = 0;
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>(true))
    {
        renderer->staticBatched = true;
        ++count;
    }
    return count;
}
} // namespace zev
