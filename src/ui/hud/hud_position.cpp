/*
 * Carries a raised 3D point from one camera's viewport into the space of another and turns the
 * result into whole UI units.
 */
#include "ui/hud/hud_position.h"

#include "engine/render/camera.h"
#include "engine/transform.h"
#include "ui/scale_manager.h"

#include <cmath>

namespace zev
{
HudPosition CalcHudPosition(const Transform* node, float height, const Camera* gameCamera, const Camera* hudCamera,
                            bool onlyInView)
{
    if (!node || !gameCamera || !hudCamera)
        return {{-10000, 0, 0}, false};
    Vector3 world = node->position();
    world.y = height;
    const Vector3 viewport = gameCamera->WorldToViewportPoint(world);
    bool visible = gameCamera->orthographic || viewport.z > 0;
    if (visible && onlyInView)
        visible = viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
    const Vector3 hud = hudCamera->ViewportToWorldPoint(viewport);
    const ScaleManager* scaler = ScaleManager::instance();
    // A missing scaler or a scale of zero or less counts as 1, so the division stays defined. At
    // scale 2 a hud.x of 101 gives 50 and one of -101 gives -51.
    const float scale = scaler && scaler->Scale() > 0 ? scaler->Scale() : 1.0f;
    return {{std::floor(hud.x / scale), std::floor(hud.y / scale), 0}, visible};
}
} // namespace zev
