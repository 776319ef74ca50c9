/*
 * Lays out a bar of buttons and animates those that become available. candiButtons holds the
 * candidates, buttons the shown ones in row order, and toEnable the candidate indexes waiting to
 * appear. Which ones are on is kept in a static map under selfName, so it outlives the component.
 * ForeachEnable creates or updates that state, DirectEnable shows it at once, and DoAniEnable
 * works through the queue. SetButtonActive needs the state to exist, so ForeachEnable has to come
 * first.
 */
#include "ui/controls/button_list.h"

#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/prefs/local_player_data.h"

#include <algorithm>
#include <memory>

namespace zev
{
using LocalUtils::Animations::MyTween;
namespace
{
// The next queued button that exists and is still off (the queue drops what it passes), or -1 when none is left.
int32_t PopToEnable(std::deque<int32_t>& queue, const std::vector<ButtonInfo>* states)
{
    // An index queued twice is handed out once, as long as the caller marks it active before
    // popping again. With no states the queue is emptied and the result is -1.
    while (!queue.empty())
    {
        const int32_t index = queue.front();
        queue.pop_front();
        if (states && index >= 0 && index < static_cast<int32_t>(states->size()) &&
            !(*states)[static_cast<size_t>(index)].btnActive)
            return index;
    }
    return -1;
}

// Searches depth first, the object itself before its children, and returns null when the subtree
// has no collider.
ui::BoxCollider* FirstCollider(GameObject& object)
{
    if (ui::BoxCollider* box = object.GetComponent<ui::BoxCollider>())
        return box;
    for (Transform* child : object.transform().children())
        if (ui::BoxCollider* box = FirstCollider(child->gameObject()))
            return box;
    return nullptr;
}

// Accepts null, because a handle may have lost its object while a routine was suspended.
void SetAlpha(GameObject* button, float alpha)
{
    if (button)
        ButtonList::FadeIn(*button, alpha);
}

// The share of the duration that has passed, from 0 to 1: 0.25 s into 0.5 s gives 0.5. A duration
// of zero or less counts as finished, which also avoids dividing by zero.
float Elapsed01(double since, float duration)
{
    if (duration <= 0)
        return 1;
    return std::clamp(static_cast<float>((Time::realTimeAsDouble() - since) / duration), 0.0f, 1.0f);
}

// False at once for a zero duration, so the animation loops are skipped and the end values set
// after them apply directly.
bool Within(double since, float duration)
{
    return Time::realTimeAsDouble() - since < duration;
}

bool IsLuaButton(const ButtonInfo& info)
{
    return info.btnName.starts_with("Lua");
}
} // namespace

// Switches the collider alone; the button stays active and visible.
void ButtonList::Disable(GameObject* button)
{
    if (ui::BoxCollider* box = button ? FirstCollider(*button) : nullptr)
        box->SetEnabled(false);
}

void ButtonList::Enable(GameObject* button)
{
    if (ui::BoxCollider* box = button ? FirstCollider(*button) : nullptr)
        box->SetEnabled(true);
}

// One map for all bars, created on first use.
std::map<std::string, std::vector<ButtonInfo>>& ButtonList::allLists()
{
    static std::map<std::string, std::vector<ButtonInfo>> lists;
    return lists;
}

// Every bar then counts as new, so its next ForeachEnable shows the buttons without animation.
// Pointers obtained from States() become invalid.
void ButtonList::Clear()
{
    allLists().clear();
}

void ButtonList::Awake()
{
    buttons.clear();
    toEnable.clear();
    selfName = gameObject().name;
    // The key runs from the object up to its root and ends with the user: "Bar" under "Panel"
    // gives "Bar.Panel." and the user name. Different users thus keep separate states.
    for (Transform* t = transform().parent(); t; t = t->parent())
        selfName += "." + t->gameObject().name;
    selfName += "." + LocalPlayerData::CurrentUserName();
}

std::vector<ButtonInfo>* ButtonList::States()
{
    // Looks up with find, since operator[] would create an empty list that ForeachEnable would
    // take for saved state.
    auto found = allLists().find(selfName);
    return found == allLists().end() ? nullptr : &found->second;
}

bool ButtonList::Horizontal() const
{
    return style == Style::FromLeftToRight || style == Style::FromRightToLeft;
}

// The place of a slot, half a button in from the origin. With width 100 and interval 10, left to
// right, slot 0 has x = 50 and slot 1 has x = 160. The other axis does not depend on the index.
Vector3 ButtonList::GetTargetLocalPos(int32_t index) const
{
    const float w = static_cast<float>(btnWidth);
    const float h = static_cast<float>(btnHeight);
    const float g = static_cast<float>(btnInterval);
    const float i = static_cast<float>(index);
    switch (style)
    {
    case Style::FromLeftToRight:
        return {w / 2 + i * (w + g), h / 2, 0};
    case Style::FromRightToLeft:
        return {-w / 2 - i * (w + g), h / 2, 0};
    case Style::FromTopToBottom:
        return {w / 2, -h / 2 - i * (h + g), 0};
    case Style::FromBottomToTop:
        return {w / 2, h / 2 + i * (h + g), 0};
    }
    return {};
}

// The offset between neighbouring slots, signed by the direction: top to bottom with height 40 and
// interval 10 gives y = -50.
Vector3 ButtonList::SlotStep() const
{
    return GetTargetLocalPos(1) - GetTargetLocalPos(0);
}

// The rate is the shown share of the candidates and scales the shadow along the bar's own axis.
void ButtonList::SetShadow(float rate)
{
    if (GameObject* s = shadow.Get())
        s->transform().SetLocalScale(Horizontal() ? Vector3{rate, 1, 1} : Vector3{1, rate, 1});
}

// Reads the rate back from the scale, so an animation can start from what is on screen.
float ButtonList::GetShadowRate() const
{
    const GameObject* s = shadow.Get();
    if (!s)
        return 0;
    return Horizontal() ? s->transform().localScale().x : s->transform().localScale().y;
}

// Applies the given alpha at once to the whole subtree; the callers do the fading by calling it
// every frame.
void ButtonList::FadeIn(GameObject& button, float alpha)
{
    if (auto* sprite = button.GetComponent<ui::Sprite>())
        sprite->alpha = alpha;
    if (auto* label = button.GetComponent<ui::Label>())
        label->alpha = alpha;
    if (auto* texture = button.GetComponent<ui::TextureWidget>())
        texture->alpha = alpha;
    for (Transform* child : button.transform().children())
        FadeIn(child->gameObject(), alpha);
}

GameObject* ButtonList::Candidate(int32_t index) const
{
    if (index < 0 || index >= static_cast<int32_t>(candiButtons.size()))
        return nullptr;
    return candiButtons[static_cast<size_t>(index)].Get();
}

// Counts the saved state and not the buttons vector, so a button marked active but still being
// animated in is included.
int32_t ButtonList::ActiveCount() const
{
    const auto found = allLists().find(selfName);
    if (found == allLists().end())
        return 0;
    return static_cast<int32_t>(
        std::count_if(found->second.begin(), found->second.end(), [](const ButtonInfo& b) { return b.btnActive; }));
}

// The position follows from the place in buttons, so a handle without an object leaves a gap.
void ButtonList::Add()
{
    for (size_t i = 0; i < buttons.size(); ++i)
        if (GameObject* b = buttons[i].Get())
        {
            b->transform().SetLocalPosition(GetTargetLocalPos(static_cast<int32_t>(i)));
            b->SetActive(true);
        }
}

// Rebuilds the row from the saved state in candidate order, without animation. Candidates beyond
// the end of the saved list count as off.
void ButtonList::DirectEnable()
{
    buttons.clear();
    const std::vector<ButtonInfo>* states = States();
    int32_t shown = 0;
    for (size_t i = 0; i < candiButtons.size(); ++i)
    {
        GameObject* candidate = candiButtons[i].Get();
        const bool active = states && i < states->size() && (*states)[i].btnActive;
        if (active)
        {
            buttons.push_back(candiButtons[i]);
            ++shown;
        }
        else if (candidate)
            candidate->SetActive(false);
    }
    Add();
    // Three shown out of four candidates give 0.75; the check avoids dividing by zero.
    if (!candiButtons.empty())
        SetShadow(static_cast<float>(shown) / static_cast<float>(candiButtons.size()));
    // Lets the changes waiting in ChangeOneRoutine go ahead.
    inited = true;
}

void ButtonList::ForeachEnable(const ValidCheck& validCheck, Action onFinish, bool withoutAni)
{
    (void)withoutAni;
    // A missing candidate or an empty check function counts as not passing.
    auto check = [&validCheck](GameObject* candidate) { return candidate && validCheck && validCheck(*candidate); };
    std::vector<ButtonInfo>* states = States();
    if (!states)
    {
        // First run for this key: entries are made in candidate order, so an entry's position
        // equals its index, which the queue code relies on.
        std::vector<ButtonInfo>& fresh = allLists()[selfName];
        for (size_t i = 0; i < candiButtons.size(); ++i)
        {
            GameObject* candidate = candiButtons[i].Get();
            fresh.push_back({candidate ? candidate->name : std::string(), static_cast<int32_t>(i), check(candidate)});
        }
        DirectEnable();
        if (onFinish)
            onFinish();
        return;
    }
    // The saved list may come from a bar with a different number of candidates, so only the common
    // part is compared.
    const size_t n = std::min(states->size(), candiButtons.size());
    for (size_t i = 0; i < n; ++i)
    {
        const bool passes = check(candiButtons[i].Get());
        ButtonInfo& info = (*states)[i];
        // The check does not override a "Lua" button's saved state.
        if (IsLuaButton(info) || passes == info.btnActive)
            continue;
        // A newly passing button stays off in the state until its animation begins, otherwise
        // PopToEnable would drop it. A failing one is switched off now and hidden by DirectEnable
        // below.
        if (passes)
            toEnable.push_back(static_cast<int32_t>(i));
        else
            info.btnActive = false;
    }
    // Must run before the routine, which inserts into the row that this call builds.
    DirectEnable();
    StartRoutine(DoAniEnable(std::move(onFinish)));
}

// Also queues what it finds, without starting an animation. Indexes left in the queue from earlier
// make the result true as well.
bool ButtonList::hasNewUnlock(const ValidCheck& validCheck)
{
    std::vector<ButtonInfo>* states = States();
    if (!states)
        return false;
    const size_t n = std::min(states->size(), candiButtons.size());
    for (size_t i = 0; i < n; ++i)
    {
        GameObject* candidate = candiButtons[i].Get();
        if (!(*states)[i].btnActive && candidate && validCheck && validCheck(*candidate))
            toEnable.push_back(static_cast<int32_t>(i));
    }
    return !toEnable.empty();
}

// Shows the queued buttons, either one after another with the row sliding apart, or all together
// with a fade when disableMoveAni is set.
Routine ButtonList::DoAniEnable(Action onFinish)
{
    if (!toEnable.empty())
    {
        if (!disableMoveAni)
        {
            // The states are looked up again on each pass, because the map may have changed while
            // an insertion was suspended.
            for (int32_t index = PopToEnable(toEnable, States()); index >= 0; index = PopToEnable(toEnable, States()))
            {
                std::vector<ButtonInfo>* states = States();
                int32_t slot = 0;
                // The slot is the number of active buttons with a smaller index: with 0, 2 and 5
                // active, index 3 goes to slot 2.
                for (const ButtonInfo& info : *states)
                    if (info.btnActive && info.index < index)
                        ++slot;
                (*states)[static_cast<size_t>(index)].btnActive = true;
                const Action noFinish; // named: a braced value inside co_await is destroyed twice by g++ 12
                // Waiting for each insertion lets the next one start from the finished row.
                co_await Child(*this, AniInsertRoutine(slot, candiButtons[static_cast<size_t>(index)], noFinish));
            }
        }
        else
        {
            // Here the new buttons join the end of the row in queue order, and nothing already
            // shown moves.
            std::vector<Handle<GameObject>> fresh;
            for (int32_t index = PopToEnable(toEnable, States()); index >= 0; index = PopToEnable(toEnable, States()))
            {
                (*States())[static_cast<size_t>(index)].btnActive = true;
                fresh.push_back(candiButtons[static_cast<size_t>(index)]);
            }
            for (const Handle<GameObject>& button : fresh)
            {
                buttons.push_back(button);
                Add();
                // The collider stays off until the fade is over.
                Disable(button.Get());
            }
            const double start = Time::realTimeAsDouble();
            while (Within(start, fadeInSec))
            {
                const float a = MyTween::Tween(tweenType, 0, 1, Elapsed01(start, fadeInSec));
                for (const Handle<GameObject>& button : fresh)
                    SetAlpha(button.Get(), a);
                co_await NextFrame();
            }
            // The loop ends without a sample at exactly full time, so the final alpha is set here.
            for (const Handle<GameObject>& button : fresh)
            {
                SetAlpha(button.Get(), 1);
                Enable(button.Get());
            }
        }
    }
    // Reached with an empty queue too, so a change waiting in ChangeOneRoutine is not held up.
    inEnableLuaBtn = false;
    if (onFinish)
        onFinish();
}

// Animates the row but leaves the saved state alone; DoAniEnable marks the button active itself
// before it inserts.
RoutineHandle ButtonList::AniInsert(int32_t index, const Handle<GameObject>& newBtn, Action onFinish)
{
    return StartRoutine(AniInsertRoutine(index, newBtn, std::move(onFinish)));
}

// Slides the later buttons one slot on, then fades the new one in; each phase takes fadeInSec. The
// handle is taken by value because the routine outlives the caller's expression.
Routine ButtonList::AniInsertRoutine(int32_t index, Handle<GameObject> newBtn, Action onFinish)
{
    index = std::clamp(index, 0, static_cast<int32_t>(buttons.size()));
    // Made transparent before it is activated, so it does not flash up at its old position.
    SetAlpha(newBtn.Get(), 0);
    if (GameObject* b = newBtn.Get())
        b->SetActive(true);
    co_await NextFrame();

    Disable(newBtn.Get());
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
        Disable(it->Get());

    // Clamped again, as the row may have become shorter during the wait.
    index = std::min(index, static_cast<int32_t>(buttons.size()));
    std::vector<Handle<GameObject>> moving(buttons.begin() + index, buttons.end());
    std::vector<Vector3> starts;
    std::vector<Vector3> ends;
    for (const Handle<GameObject>& button : moving)
    {
        const Vector3 p = button ? button->transform().localPosition() : Vector3{};
        starts.push_back(p);
        // Each button moves one step from where it is now: x = 160 with a step of 110 ends at 270.
        ends.push_back(p + SlotStep());
    }
    if (GameObject* b = newBtn.Get())
        b->transform().SetLocalPosition(GetTargetLocalPos(index));

    const float startRate = GetShadowRate();
    float endRate = startRate;
    // Without a shadow or candidates the rate stays as it is.
    if (shadow && !candiButtons.empty())
        endRate = static_cast<float>(ActiveCount()) / static_cast<float>(candiButtons.size());

    double start = Time::realTimeAsDouble();
    while (Within(start, fadeInSec))
    {
        const float t = Elapsed01(start, fadeInSec);
        for (size_t i = 0; i < moving.size(); ++i)
            if (GameObject* b = moving[i].Get())
                b->transform().SetLocalPosition({MyTween::Tween(tweenType, starts[i].x, ends[i].x, t),
                                                 MyTween::Tween(tweenType, starts[i].y, ends[i].y, t), 0});
        SetShadow(MyTween::Tween(tweenType, startRate, endRate, t));
        co_await NextFrame();
    }
    // Sets the exact end positions, which the last frame of the loop need not have reached.
    for (size_t i = 0; i < moving.size(); ++i)
        if (GameObject* b = moving[i].Get())
            b->transform().SetLocalPosition(ends[i]);
    SetShadow(endRate);

    start = Time::realTimeAsDouble();
    while (Within(start, fadeInSec))
    {
        SetAlpha(newBtn.Get(), MyTween::Tween(tweenType, 0, 1, Elapsed01(start, fadeInSec)));
        co_await NextFrame();
    }
    SetAlpha(newBtn.Get(), 1);

    // The button joins the row only now, so the position is limited once more to the current size.
    buttons.insert(buttons.begin() + std::min(index, static_cast<int32_t>(buttons.size())), newBtn);
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
        Enable(it->Get());
    if (onFinish)
        onFinish();
}

void ButtonList::SetButtonActive(std::string_view btnName, bool active, Action onFinish)
{
    std::vector<ButtonInfo>* states = States();
    if (!states)
    {
        LogWarning("ButtonList " + selfName + ": SetButtonActive(" + std::string(btnName) +
                   ") before the bar was brought in line; nothing changes");
        return;
    }
    auto found =
        std::find_if(states->begin(), states->end(), [btnName](const ButtonInfo& b) { return b.btnName == btnName; });
    if (found == states->end())
    {
        LogWarning("ButtonList " + selfName + ": no button named " + std::string(btnName) + "; nothing changes");
        return;
    }
    if (found->btnActive == active)
        return;
    // Stays off even when the button is to be shown, since PopToEnable skips active entries;
    // DoAniEnable turns it on.
    found->btnActive = false;
    if (active)
        toEnable.push_back(found->index);
    // The name is copied because the routine may run on after the caller's text is gone.
    StartRoutine(ChangeOneRoutine(std::string(btnName), active, std::move(onFinish)));
}

Routine ButtonList::ChangeOneRoutine(std::string btnName, bool active, Action onFinish)
{
    auto ready = [this] { return inited && !inEnableLuaBtn; };
    // Waits for the first layout and for any other single change to end, so that two changes do
    // not move the row together.
    co_await WaitUntil(ready);
    inEnableLuaBtn = true;
    if (active)
    {
        // DoAniEnable clears inEnableLuaBtn at its end, so this branch returns without doing so.
        co_await Child(*this, DoAniEnable(std::move(onFinish)));
        co_return;
    }
    auto shown = std::find_if(buttons.begin(), buttons.end(),
                              [&btnName](const Handle<GameObject>& b) { return b && b->name == btnName; });
    if (shown != buttons.end())
    {
        const size_t k = static_cast<size_t>(shown - buttons.begin());
        // Runs from the back so that each position is read before it is overwritten. Removing slot
        // 1 of 4 gives button 3 the place of 2, then button 2 the place of 1.
        for (size_t j = buttons.size() - 1; j > k; --j)
            if (GameObject* b = buttons[j].Get(); b && buttons[j - 1])
                b->transform().SetLocalPosition(buttons[j - 1]->transform().localPosition());
        buttons.erase(buttons.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // Hides the object through the candidates, so this works even when the button was not found in
    // the row.
    for (const Handle<GameObject>& candidate : candiButtons)
        if (candidate && candidate->name == btnName)
            candidate->SetActive(false);
    inEnableLuaBtn = false;
}

// Registers the settings by name; working state such as buttons and toEnable is left out, and
// Awake starts it empty.
ZEV_REGISTER_TYPE(ButtonList)
    .Property("slideTime", &ButtonList::slideTime)
    .Property("stayFirst", &ButtonList::stayFirst)
    .Property("style", &ButtonList::style)
    .Property("fadeInSec", &ButtonList::fadeInSec)
    .Property("btnHeight", &ButtonList::btnHeight)
    .Property("btnWidth", &ButtonList::btnWidth)
    .Property("btnInterval", &ButtonList::btnInterval)
    .Property("tweenType", &ButtonList::tweenType)
    .Property("candiButtons", &ButtonList::candiButtons)
    .Property("shadow", &ButtonList::shadow)
    .Property("disableMoveAni", &ButtonList::disableMoveAni);
ZEV_REGISTER_TYPE(ButtonListContainer).Property("buttonLists", &ButtonListContainer::buttonLists);
} // namespace zev
