/*
 * Drives the toast through one named routine: a show writes the text, depth and timings, turns the
 * panel on and starts the routine, which rests, raises the label frame by frame and turns the
 * panel off. Showing and hiding both stop that routine first, so two runs never move the same
 * label. The panel and label are looked up once after awake, and each use of them checks the
 * handle.
 */
#include "ui/popups/zev_float_view.h"

#include "core/anim/my_tween.h"
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "ui/popups/popup_watch.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/window_hooks.h"

namespace zev
{
namespace
{
constexpr const char* RoutineName = "toast";

void SetPanelActive(const Handle<ui::Panel>& panel, bool active)
{
    if (panel)
        panel->gameObject().SetActive(active);
}
} // namespace

void ZevFloatView::AfterAwake()
{
    if (auto* panels = gameObject().GetComponent<UIPanelContainer>(); panels && !panels->panels.empty())
        window = panels->panels[0];
    if (auto* labels = gameObject().GetComponent<UILabelContainer>(); labels && !labels->labels.empty())
        content = labels->labels[0];
}

void ZevFloatView::ZevShow(const Text& hint, float move, float wait)
{
    // Has to come before the timings change: a routine still running reads them from this object,
    // and would later hide the new toast.
    StopRoutine(RoutineName);
    PopupWatch::Tell(PopupWatch::Kind::Toast, hint.view());
    moveTime = move;
    waitTime = wait;
    UIController* controller = UIController::instance();
    if (window)
        window->depth = (controller ? controller->CalcDepthOffset() : 3) + 5;
    if (content)
    {
        content->SetText(hint.IsNull() ? std::string() : hint.str());
        content->pivot = ui::Pivot::Center;
        // Only x is centred here; Float sets y to 0 when it starts.
        Transform& t = content->gameObject().transform();
        const Vector3 p = t.localPosition();
        t.SetLocalPosition({0, p.y, p.z});
    }
    SetPanelActive(window, true);
    if (gameObject().activeInHierarchy())
        StartRoutine(RoutineName, Float());
}

Routine ZevFloatView::Float()
{
    Vector3 p;
    if (content)
    {
        p = content->gameObject().transform().localPosition();
        content->gameObject().transform().SetLocalPosition({p.x, 0, p.z});
    }
    co_await WaitSeconds(waitTime);
    // Taken after the rest, so elapsed counts the float alone.
    const double start = Time::realTimeAsDouble();
    while (true)
    {
        const auto elapsed = static_cast<float>(Time::realTimeAsDouble() - start);
        // Tested before the division below, so a moveTime of 0 hides at once and never divides by
        // zero.
        if (elapsed >= moveTime)
        {
            SetPanelActive(window, false);
            co_return;
        }
        if (content)
        {
            // With moveTime 2 and 1 second elapsed the ratio is 0.5 and y is 115.
            const float y = LocalUtils::Animations::MyTween::Linear(0, RiseHeight, elapsed / moveTime);
            content->gameObject().transform().SetLocalPosition({p.x, y, p.z});
        }
        co_await NextFrame();
    }
}

void ZevFloatView::ZevHide()
{
    StopRoutine(RoutineName);
    SetPanelActive(window, false);
}

void ZevFloatView::SetViewNot3DFXLayer(int32_t layer)
{
    LocalUtils::Utils::SetLayer(Handle<GameObject>(gameObject()), layer);
}

void ZevFloatView::ResetLayer()
{
    SetViewNot3DFXLayer(LayerManager::Before3DUILayer());
}

void ZevFloatView::RegisterHooks()
{
    WindowHooks::hideFloatHint = Weak(*this, &ZevFloatView::ZevHide);
}

ZEV_REGISTER_TYPE(ZevFloatView);
} // namespace zev
