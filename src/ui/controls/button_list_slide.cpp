/*
 * Fades the shown buttons while moving them between their slots and the first button's position,
 * or jumps straight to the end state. The animated forms copy the button list, switch touch off,
 * drive a step function through a child routine over slideTime, then settle touch and the shadow
 * and call onFinish. The direct forms finish all of this within the call. With stayFirst, button 0
 * keeps its place and is touchable at the end of either slide.
 */
#include "core/util/utils.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "ui/controls/button_list.h"

// The bar's slides out of and back into its first button, animated and direct.

namespace zev
{
using LocalUtils::Animations::MyTween;

namespace
{
void SetSlideAlpha(GameObject* button, float alpha)
{
    if (button)
        ButtonList::FadeIn(*button, alpha);
}

Vector3 Lerp(Vector3 a, Vector3 b, float t)
{
    return a + (b - a) * t;
}
} // namespace

RoutineHandle ButtonList::SlideIn(Action onFinish)
{
    return StartRoutine(SlideInRoutine(std::move(onFinish)));
}

Routine ButtonList::SlideInRoutine(Action onFinish)
{
    // The copy keeps shown[i] and targets[i] paired even if buttons gains or loses an entry while
    // the slide runs.
    const std::vector<Handle<GameObject>> shown = buttons;
    const Vector3 first = !shown.empty() && shown[0] ? shown[0]->transform().localPosition() : Vector3{};
    std::vector<Vector3> targets;
    for (size_t i = 0; i < shown.size(); ++i)
    {
        Disable(shown[i].Get());
        SetSlideAlpha(shown[i].Get(), i == 0 && stayFirst ? 1.0f : 0.0f);
        targets.push_back(GetTargetLocalPos(static_cast<int32_t>(i)));
    }
    const bool keepFirst = stayFirst;
    auto step = [shown, targets, first, keepFirst](float t)
    {
        for (size_t i = keepFirst ? 1 : 0; i < shown.size(); ++i)
            if (GameObject* b = shown[i].Get())
            {
                // One eased value drives both alpha and place: at 0.75, a button going from x -43
                // to -143 stands at -118.
                const float a = MyTween::Tween(MyTween::TweenType::EaseOutQuad, 0, 1, t);
                ButtonList::FadeIn(*b, a);
                b->transform().SetLocalPosition(Lerp(first, targets[i], a));
            }
    };
    co_await Child(*this, LocalUtils::Utils::TimeLerp01(slideTime, true, step, true));
    for (const Handle<GameObject>& button : shown)
        Enable(button.Get());
    if (GameObject* s = shadow.Get())
        s->SetActive(true);
    if (onFinish)
        onFinish();
}

RoutineHandle ButtonList::SlideOut(Action onFinish)
{
    return StartRoutine(SlideOutRoutine(std::move(onFinish)));
}

Routine ButtonList::SlideOutRoutine(Action onFinish)
{
    const std::vector<Handle<GameObject>> shown = buttons;
    std::vector<Vector3> starts;
    // An empty handle still adds an entry, so that starts[i] belongs to shown[i].
    for (const Handle<GameObject>& button : shown)
    {
        Disable(button.Get());
        starts.push_back(button ? button->transform().localPosition() : Vector3{});
    }
    const Vector3 target = starts.empty() ? Vector3{} : starts[0];
    const bool keepFirst = stayFirst;
    auto step = [shown, starts, target, keepFirst](float t)
    {
        for (size_t i = keepFirst ? 1 : 0; i < shown.size(); ++i)
            if (GameObject* b = shown[i].Get())
            {
                const float a = MyTween::Tween(MyTween::TweenType::EaseInQuad, 1, 0, t);
                ButtonList::FadeIn(*b, a);
                b->transform().SetLocalPosition(Lerp(target, starts[i], a));
            }
    };
    co_await Child(*this, LocalUtils::Utils::TimeLerp01(slideTime, true, step, true));
    // Touch comes back only for a first button that stays. The others end transparent and
    // untouchable but still active.
    if (keepFirst && !shown.empty())
        Enable(shown[0].Get());
    if (GameObject* s = shadow.Get())
        s->SetActive(false);
    if (onFinish)
        onFinish();
}

void ButtonList::DirectSlideIn(const Action& onFinish)
{
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        GameObject* b = buttons[i].Get();
        // The place is set again because an animated slide-out leaves these buttons on top of the
        // first one.
        if (b && !(i == 0 && stayFirst))
        {
            b->transform().SetLocalPosition(GetTargetLocalPos(static_cast<int32_t>(i)));
            FadeIn(*b, 1);
        }
        Enable(b);
    }
    if (GameObject* s = shadow.Get())
        s->SetActive(true);
    if (onFinish)
        onFinish();
}

// Changes alpha, touch and the shadow but no positions, so the buttons vanish where they stand.
void ButtonList::DirectSlideOut(const Action& onFinish)
{
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        GameObject* b = buttons[i].Get();
        Disable(b);
        if (b && !(i == 0 && stayFirst))
            FadeIn(*b, 0);
    }
    if (stayFirst && !buttons.empty())
        Enable(buttons[0].Get());
    if (GameObject* s = shadow.Get())
        s->SetActive(false);
    if (onFinish)
        onFinish();
}

} // namespace zev
