#include "generals/recruit/limit_wujiang_showcase.h"

#include "core/layer_manager.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/root.h"
#include "engine/world.h"
#include "generals/cards/wujiang_detail_ani.h"

namespace zev::LimitShowcase
{
GameObject& CreateCamera(World& world)
{
    GameObject& object = world.CreateObject("cfwLimitWuJiangCam");
    Camera& camera = object.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::Depth;
    camera.depth = 2;
    const int32_t layers[] = {LayerManager::NameToLayer("Body"), LayerManager::NameToLayer("Default"),
                              LayerManager::NameToLayer("Weapon")};
    camera.cullingMask = LayerManager::GetAllLayerMask(layers);
    camera.fieldOfView = 30;
    camera.nearClipPlane = 0.01f;
    camera.farClipPlane = 300;
    camera.orthographic = false;
    object.transform().SetLocalPosition(Vector3{0.7f, 0.7f, 8});
    object.transform().SetLocalRotation(Quaternion::Euler(Vector3{-2, -180, 0}));
    ui::UiCamera& input = object.AddComponent<ui::UiCamera>();
    input.eventType = ui::EventType::World3D;
    input.eventMask = static_cast<uint32_t>(LayerManager::GetLayerMask(LayerManager::NameToLayer("Default")));
    return object;
}

List<Text> Actions(const Text& wuJiangName)
{
    return StartAniRow(wuJiangName).Actions();
}

Routine DoAni(std::shared_ptr<DetailAnimator> model, List<Text> actions)
{
    return zev::DoAni(std::move(model), std::move(actions), {.realTime = false, .draws = 2, .hits = 1});
}
} // namespace zev::LimitShowcase
