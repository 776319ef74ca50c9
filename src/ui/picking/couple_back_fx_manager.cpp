/*
 * Moves a pair of effects to the point where a touch begins and plays them, with two panels raised
 * above the current window. AfterAwake takes the panels and effects from the containers on the
 * same object, Start activates the panels, and Update handles the touches. Update returns early on
 * the same condition that UpdateIdle reports, so the two tests must be changed together.
 */
#include "ui/picking/couple_back_fx_manager.h"

#include "engine/game_object.h"
#include "engine/input/touch_input.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/world.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

namespace zev
{
void CoupleBackFxManager::AfterAwake()
{
    if (const auto* panels = GetComponent<UIPanelContainer>())
    {
        // A container may hold fewer than two entries; the handle then stays empty and the later
        // steps pass over it.
        if (panels->panels.size() > 0)
            window = panels->panels[0];
        if (panels->panels.size() > 1)
            window1 = panels->panels[1];
    }
    if (const auto* effects = GetComponent<UI3DFxContainer>())
    {
        if (effects->ui3dFx.size() > 0)
            coupleBackFx = effects->ui3dFx[0];
        if (effects->ui3dFx.size() > 1)
            coupleBackFx1 = effects->ui3dFx[1];
    }
}

void CoupleBackFxManager::Start()
{
    for (const Handle<ui::Panel>& panel : {window, window1})
        if (panel)
            panel->gameObject().SetActive(true);
}

Vector3 CoupleBackFxManager::ZevGetWorldPos() const
{
    if (TouchInput::touchCount() == 0)
        return {};
    const Vector2 pixel = TouchInput::GetTouch(0).position;
    GameObject* cameraObject = gameObject().world().Find("Before3DUICamera");
    if (!cameraObject)
        return {};
    // The UI camera is preferred when the object has one; a plain camera serves otherwise, with
    // the pixel extended by a z of 0.
    if (const auto* ui = cameraObject->GetComponent<ui::UiCamera>())
        return ui->ScreenToWorldPoint(pixel);
    if (const auto* camera = cameraObject->GetComponent<Camera>())
        return camera->ScreenToWorldPoint({pixel.x, pixel.y, 0});
    return {};
}

bool CoupleBackFxManager::UpdateIdle() const
{
    return TouchInput::touchCount() == 0 || TouchInput::GetTouch(0).phase != TouchPhase::Began;
}

void CoupleBackFxManager::Update()
{
    if (TouchInput::touchCount() == 0 || TouchInput::GetTouch(0).phase != TouchPhase::Began)
        return;
    const UIController* controller = UIController::instance();
    // Worked out again for each touch, since the current window may have changed: an offset of 40
    // gives depths 125 and 126.
    const int32_t offset = controller ? controller->CalcDepthOffset() : 0;
    if (window)
        window->depth = offset + WindowDepth;
    if (window1)
        window1->depth = offset + Window1Depth;
    const Vector3 at = ZevGetWorldPos();
    for (const Handle<UI3DFX>& fx : {coupleBackFx, coupleBackFx1})
        if (fx)
            fx->transform().SetPosition(at);
    // When both effects still play from an earlier touch, they are stopped first so that Play
    // starts from a stopped pair. If only one is playing, neither is stopped.
    if (coupleBackFx && coupleBackFx1 && coupleBackFx->IsPlaying() && coupleBackFx1->IsPlaying())
    {
        coupleBackFx->Stop();
        coupleBackFx1->Stop();
    }
    for (const Handle<UI3DFX>& fx : {coupleBackFx, coupleBackFx1})
        if (fx)
            fx->Play();
}

ZEV_REGISTER_TYPE(CoupleBackFxManager);
} // namespace zev
