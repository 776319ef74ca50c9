/*
 * Fits the shared model camera, action table and idle routine to the limited-general page by
 * fixing the lens, the pose and the idle settings.
 */
#include "generals/recruit/limit_wujiang_showcase.h"

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "generals/cards/model_camera.h"
#include "generals/cards/wujiang_detail_ani.h"

namespace zev::LimitShowcase
{
GameObject& CreateCamera(World& world)
{
    Camera& camera = CreateModelCamera(world, "cfwLimitWuJiangCam");
    GameObject& object = camera.gameObject();
    camera.fieldOfView = 30;
    camera.farClipPlane = 300;
    object.transform().SetLocalPosition(Vector3{0.7f, 0.7f, 8});
    object.transform().SetLocalRotation(Quaternion::Euler(Vector3{-2, -180, 0}));
    // Drags on the model reach it through this camera, so it has to take the input too.
    TakeModelTaps(camera);
    return object;
}

List<Text> Actions(const Text& wuJiangName)
{
    return StartAniRow(wuJiangName).Actions();
}

// The qualifier picks the shared routine in the outer namespace rather than this function of the
// same name.
Routine DoAni(std::shared_ptr<DetailAnimator> model, List<Text> actions)
{
    return zev::DoAni(std::move(model), std::move(actions), {.realTime = false, .draws = 2, .hits = 1});
}
} // namespace zev::LimitShowcase
