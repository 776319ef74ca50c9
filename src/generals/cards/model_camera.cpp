/*
 * Builds the camera that draws a general's model over a window and, on request, lets it pass taps
 * to the models. Both functions get their layers from LayerManager, but they use different sets of
 * them.
 */
#include "generals/cards/model_camera.h"

#include "core/layer_manager.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/root.h"
#include "engine/world.h"

#include <cstdint>

namespace zev
{
namespace
{
// The layers a general's model is drawn on: its body, its weapon and the default one.
int32_t ModelLayerMask()
{
    const int32_t layers[] = {LayerManager::Body(), LayerManager::Weapon(), LayerManager::Default()};
    return LayerManager::GetAllLayerMask(layers);
}
} // namespace

Camera& CreateModelCamera(World& world, const char* name)
{
    Camera& camera = world.CreateObject(name).AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::Depth;
    camera.depth = 2;
    camera.cullingMask = ModelLayerMask();
    camera.orthographic = false;
    camera.nearClipPlane = 0.01f;
    return camera;
}

void TakeModelTaps(Camera& camera)
{
    ui::UiCamera& input = camera.gameObject().AddComponent<ui::UiCamera>();
    input.eventType = ui::EventType::World3D;
    // Narrower than the culling mask: the body and weapon layers are drawn but take no taps.
    input.eventMask = static_cast<uint32_t>(LayerManager::GetLayerMask(LayerManager::Default()));
}
} // namespace zev
