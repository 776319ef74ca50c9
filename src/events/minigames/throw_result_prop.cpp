/*
 * Shows one throw's step count on a label that floats up and then hides itself. BindValue resets
 * the position, writes the text and starts the ObjFloat routine, or goes straight to Rest when the
 * object is not active in the hierarchy. Both paths end in Rest, which restores the panel depth
 * and deactivates the object.
 */
#include "events/minigames/throw_result_prop.h"

#include "core/anim/my_tween.h"
#include "core/text.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "events/minigames/minigame_cell_steps.h"
#include "gamedata/tables/localization.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
using namespace events;

void ThrowResultProp::Awake()
{
    TakeLabel();
}

void ThrowResultProp::TakeLabel()
{
    // Awake and BindValue both come here, so a label bound before its Awake still finds its text
    // widget.
    if (despLab)
        return;
    if (const auto* labels = gameObject().GetComponent<UILabelContainer>())
        despLab = At(labels->labels, 0);
}

void ThrowResultProp::Rest()
{
    if (auto* panel = gameObject().GetComponent<ui::Panel>())
        panel->depth = RestDepth;
    gameObject().SetActive(false);
}

void ThrowResultProp::BindValue(int32_t steps)
{
    gameObject().transform().SetLocalPosition(Vector3{0, 0, 0});
    TakeLabel();
    SetText(despLab, Localization::Localize(Text("bigmillionaire_TenThrowCount")).str() + std::to_string(steps));
    // Nothing here activates the object, so a caller must do that before binding.
    if (gameObject().activeInHierarchy())
        StartRoutine("ObjFloat", ObjFloat(Handle<ThrowResultProp>(*this)));
    else
        Rest();
}

Routine ThrowResultProp::ObjFloat(Handle<ThrowResultProp> self)
{
    if (!self)
        co_return;
    Transform& t = self->gameObject().transform();
    Vector3 pos = t.localPosition();
    pos.y = 0;
    t.SetLocalPosition(pos);
    const double start = Time::realTimeAsDouble();
    // The handle is tested again after each wait because the object may be destroyed in between.
    // Elapsed 0.3 s gives the fraction 0.5; the loop breaks before it reaches 1.
    while (self && self->gameObject().activeInHierarchy())
    {
        const float elapsed = static_cast<float>(Time::realTimeAsDouble() - start);
        if (elapsed >= MoveTime)
            break;
        Vector3 at = self->gameObject().transform().localPosition();
        at.y = LocalUtils::Animations::MyTween::EaseOutCirc(0, Rise, elapsed / MoveTime);
        self->gameObject().transform().SetLocalPosition(at);
        co_await NextFrame();
    }
    if (self)
        self->Rest();
}

ZEV_REGISTER_TYPE(ThrowResultProp);
} // namespace zev
