#pragma once

#include "core/anim/my_tween.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/component.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
class GameObject;
using LocalUtils::Animations::MyTween;
class Routine;
class RoutineHandle;

/// One remembered button of a bar.
struct ButtonInfo
{
    std::string btnName;
    int32_t index = 0;
    bool btnActive = false;
};

/// A bar of candidate buttons that shows the unlocked ones, slides out of and into its first
/// button, and animates a newly unlocked button in exactly once per bar and account. Animations
/// run on real time.
class ButtonList : public Behaviour
{
public:
    enum class Style : int32_t
    {
        FromLeftToRight = 0,
        FromRightToLeft = 1,
        FromTopToBottom = 2,
        FromBottomToTop = 3,
    };
    using ValidCheck = std::function<bool(GameObject&)>;
    using Action = std::function<void()>;

    float slideTime = 0.5f;
    bool stayFirst = true;
    Style style = Style::FromRightToLeft;
    float fadeInSec = 0.25f;
    int32_t btnHeight = 100;
    int32_t btnWidth = 86;
    int32_t btnInterval = 14;
    MyTween::TweenType tweenType = MyTween::TweenType::EaseInQuad;
    std::vector<Handle<GameObject>> candiButtons;
    Handle<GameObject> shadow;
    bool disableMoveAni = false;

    /// Shown buttons in slot order.
    std::vector<Handle<GameObject>> buttons;
    /// Candidate indexes waiting to be animated in.
    std::deque<int32_t> toEnable;
    std::string selfName;
    bool inited = false;
    bool inEnableLuaBtn = false;

    /// Bar key -> one record per candidate, for the life of the process.
    [[nodiscard]] static std::map<std::string, std::vector<ButtonInfo>>& allLists();
    /// Forgets every bar's states (at login).
    static void Clear();

    /// withoutAni is accepted and not consulted: disableMoveAni chooses the animation.
    void ForeachEnable(const ValidCheck& validCheck, Action onFinish, bool withoutAni = false);
    bool hasNewUnlock(const ValidCheck& validCheck);
    RoutineHandle SlideIn(Action onFinish);
    RoutineHandle SlideOut(Action onFinish);
    void DirectSlideIn(const Action& onFinish);
    void DirectSlideOut(const Action& onFinish);
    /// An unknown name or a bar never brought in line logs a warning and changes nothing.
    void SetButtonActive(std::string_view btnName, bool active, Action onFinish);
    RoutineHandle AniInsert(int32_t index, const Handle<GameObject>& newBtn, Action onFinish);
    void DirectEnable();
    [[nodiscard]] Vector3 GetTargetLocalPos(int32_t index) const;
    void SetShadow(float rate);
    [[nodiscard]] float GetShadowRate() const;
    static void FadeIn(GameObject& button, float alpha);
    /// Switch off or on the first touch target of the button's subtree (itself first).
    static void Disable(GameObject* button);
    static void Enable(GameObject* button);

    void Awake() override;

private:
    [[nodiscard]] std::vector<ButtonInfo>* States();
    [[nodiscard]] bool Horizontal() const;
    [[nodiscard]] Vector3 SlotStep() const;
    [[nodiscard]] int32_t ActiveCount() const;
    [[nodiscard]] GameObject* Candidate(int32_t index) const;
    void Add();
    Routine DoAniEnable(Action onFinish);
    Routine AniInsertRoutine(int32_t index, Handle<GameObject> newBtn, Action onFinish);
    Routine SlideInRoutine(Action onFinish);
    Routine SlideOutRoutine(Action onFinish);
    Routine ChangeOneRoutine(std::string btnName, bool active, Action onFinish);
};

/// A window's bars by position; position 0 is the bar the bottom views and the window base use.
class ButtonListContainer final : public Component
{
public:
    std::vector<Handle<ButtonList>> buttonLists;
};
} // namespace zev
