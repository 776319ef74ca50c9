/*
 * Leads the player through guides by turning clicks on an overlay into the real click of the
 * control behind it. ChangeWindow drops the previous window's state, chooses a guide and starts
 * RefreshGuide, which picks the open step, waits for its target and fills currentGuideSteps.
 * checkHintable then hints one entry, and onClick marks it done, performs the click and refreshes
 * for the next step. The routines check their controller handle again after a frame wait, since it
 * may have gone meanwhile.
 */
#include "guide/zev_new_guide_controller.h"

#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/grid.h"
#include "guide/zev_new_guide_helpler.h"
#include "protocol/messages/signin.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"

#include <algorithm>
#include <set>

namespace zev
{
namespace
{
// Step numbers start at 1: with four steps, 3 passes while 0 and 5 do not. The cast is reached by
// positive values alone, so a negative number cannot wrap around.
bool Within(int32_t value, std::size_t count)
{
    return value >= 1 && static_cast<std::size_t>(value) <= count;
}

/// The click of a component that may be gone by the time the click runs.
template <class T> std::function<void()> ClickOf(T& component)
{
    return [target = Handle<T>(component)]
    {
        if (T* alive = target.Get())
            alive->OnClick();
    };
}
} // namespace

void ZevNewGuideController::InitGuide()
{
    StopStepRoutines();
    currentGuideSteps.clear();
    currentGuide = nullptr;
    currentGuideItem = nullptr;
    hasHint = false;
    guideList = BuildGuides();
}

// Sends local progress and merges the reply into guideList before onFinished runs, so the callback
// sees the merged state. An empty reply still counts as finished and leaves the list as it was.
// Without a facade, onError is called at once and nothing is sent.
void ZevNewGuideController::CheckFinished(Action onFinished, Action onError)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (!facade)
    {
        if (onError)
            onError();
        return;
    }
    auto merge = WhileAlive(*this,
                            [this, onFinished](const Ref<ZevGuideListPB>& reply)
                            {
                                if (reply)
                                    MergeGuideList(guideList, *reply);
                                if (onFinished)
                                    onFinished();
                            });
    facade->ZevCheckGuide(TransToPB(guideList), std::move(merge), std::move(onError));
}

void ZevNewGuideController::CheckGuide(Action onFinished, Action onError)
{
    CheckFinished(WhileAliveThen(
                      *this, [this] { check(guideList); }, onFinished),
                  std::move(onError));
}

bool ZevNewGuideController::isUnlocked(const Guide& guide) const
{
    return guideHelper && guideHelper->checkUnlock(guide.index, guide.unlockLevel, guide.unlockLevelId);
}

// Window changes and the step of a window.

void ZevNewGuideController::ChangeWindow(UIManager* window)
{
    // The old window is wound down first: its routines would go on searching and hinting, and a
    // pause step would leave time stopped. Then the window and its name are replaced, which
    // RefreshGuide reads.
    StopStepRoutines();
    RestoreTimeScale();
    Hide();
    Recycle();
    currentGuideSteps.clear();
    currentGuideItem = nullptr;
    hasHint = false;
    isInClick = false;
    manager = window ? Handle<UIManager>(*window) : Handle<UIManager>();
    winName = window ? Text(window->gameObject().name) : Text("");
    // The routines run on this object, which the scene set-up leaves hidden.
    if (!gameObject().activeSelf())
        gameObject().SetActive(true);
    if (!hasUnlockedButUnFinished())
        checkUnLock(winName);
    doRefresh(true);
}

// Keeps to the current guide as long as it is unlocked and unfinished, even when its open step
// belongs to another window. With no current guide, the first one in list order that is unlocked
// and still unfinished after check is resumed.
bool ZevNewGuideController::hasUnlockedButUnFinished()
{
    if (currentGuide)
        return currentGuide->isUnlocked && !currentGuide->isFinished;
    for (const Ref<Guide>& guide : guideList)
    {
        if (!guide->isUnlocked || guide->isFinished)
            continue;
        check(*guide, true);
        if (!guide->isFinished)
        {
            currentGuide = guide;
            return true;
        }
    }
    return false;
}

// Unlocks at most one guide per call, the first in list order that fits this window. A guide may
// also be entered in the middle, at the window of its first step's returnStep. When none fits,
// currentGuide is cleared and the next window change scans the list afresh.
void ZevNewGuideController::checkUnLock(const Text& windowName)
{
    for (const Ref<Guide>& guide : guideList)
    {
        if (guide->isUnlocked || guide->isFinished || guide->steps.empty())
            continue;
        const GuideItem& first = *guide->steps.front();
        const int32_t back = first.returnStep;
        const bool atFirst = first.windowName == windowName;
        const bool atReturn = !atFirst && back != 1 && Within(back, guide->steps.size()) &&
                              guide->steps[back - 1]->windowName == windowName;
        if ((!atFirst && !atReturn) || !isUnlocked(*guide))
            continue;
        // Entering at step 3 marks steps[0] and steps[1] as done, so checkItem finds steps[2] as
        // the first open one.
        if (atReturn)
            for (int32_t i = 0; i + 1 < back; ++i)
                guide->steps[i]->finished = true;
        currentGuide = guide;
        guide->isUnlocked = true;
        check(*guide, false);
        return;
    }
    currentGuide = nullptr;
}

// Picks the first unfinished step if it belongs to the window. On a window change, a step of
// another window may instead jump to its returnStep, if that one belongs to the window shown. Null
// means the guide has nothing to show here.
Ref<GuideItem> ZevNewGuideController::checkItem(const Text& windowName, bool isChangeWindow)
{
    if (!currentGuide)
        return nullptr;
    auto& steps = currentGuide->steps;
    const auto open = std::find_if(steps.begin(), steps.end(), [](const Ref<GuideItem>& s) { return !s->finished; });
    if (open == steps.end())
        return nullptr;
    const Ref<GuideItem>& step = *open;
    if (step->windowName == windowName)
        return step;
    const int32_t p = static_cast<int32_t>(open - steps.begin());
    if (!isChangeWindow || step->returnStep == p + 1 || !Within(step->returnStep, steps.size()))
        return nullptr;
    const int32_t r = step->returnStep - 1;
    if (steps[r]->windowName != winName)
        return nullptr;
    // Going forward, the steps jumped over are marked done: from p = 0 to r = 2 these are steps[0]
    // and steps[1]. Going back from p = 2 to r = 0, steps[0] to steps[2] are reopened for another
    // pass, except those with skipReset, which keep their state.
    if (p < r)
        for (int32_t i = p; i < r; ++i)
            steps[i]->finished = true;
    else
        for (int32_t i = r; i <= p; ++i)
            if (!steps[i]->skipReset)
                steps[i]->finished = false;
    return steps[r];
}

// Finding the step's targets.

void ZevNewGuideController::doRefresh(bool isChangeWindow)
{
    StopStepRoutines();
    StartRoutine("RefreshGuide", RefreshGuide(Handle<ZevNewGuideController>(*this), isChangeWindow));
}

// The path below the window is tried first. A name without a slash may also be a window method
// that returns the object; with a slash, as in Bar/Go, it is tried as a path alone.
Handle<GameObject> ZevNewGuideController::FindTarget() const
{
    if (Handle<GameObject> found = FindTargetByPath())
        return found;
    if (!manager.Get() || !currentGuideItem)
        return {};
    const Text& path = currentGuideItem->objName;
    if (path.view().find('/') != std::string_view::npos)
        return {};
    return const_cast<ZevNewGuideController*>(this)->CheckGameObj(path);
}

Handle<GameObject> ZevNewGuideController::FindTargetByPath() const
{
    const UIManager* window = manager.Get();
    if (!window || !currentGuideItem)
        return {};
    const Text& path = currentGuideItem->objName;
    if (!path.IsNullOrEmpty())
        if (Transform* found = window->gameObject().transform().Find(path.view()))
            return Handle<GameObject>(found->gameObject());
    return {};
}

Routine ZevNewGuideController::RefreshGuide(Handle<ZevNewGuideController> self, bool isChangeWindow)
{
    self->currentGuideItem = self->checkItem(self->winName, isChangeWindow);
    self->currentGuideSteps.clear();
    self->hasHint = false;
    if (!self->currentGuideItem)
        co_return;
    // A search that calls no window method is its path's look-up alone: asked again as a condition, it lets the
    // frames without a target go by. Another window or guide step ends the wait, for the search to be judged again.
    const UIManager* searchedWindow = nullptr;
    Ref<GuideItem> searchedItem;
    const auto searchFinds = [&]
    { return !self || self->manager.Get() != searchedWindow || self->currentGuideItem != searchedItem || self->FindTargetByPath(); };
    while (true)
    {
        Handle<GameObject> target = self->FindTarget();
        if (!target)
        {
            if (self->TargetSearchOnlyReads())
            {
                // Both must be set before the wait: searchFinds captures them by reference and
                // would otherwise report a changed window at once.
                searchedWindow = self->manager.Get();
                searchedItem = self->currentGuideItem;
                co_await WaitUntilReading(searchFinds);
            }
            else
                co_await NextFrame();
            if (!self)
                co_return;
            continue;
        }
        co_await NextFrame();
        if (!self)
            co_return;
        // A target destroyed while it settled is searched for again.
        if (GameObject* found = target.Get())
        {
            // False means that RefreshGridHint has taken over and will call checkHintable itself
            // once the grid has children.
            if (self->TakeTargets(*found))
                self->checkHintable();
            co_return;
        }
    }
}

// Decides what the found object offers: a Grid or a plain container yields its children, while an
// object with its own click component is the one target. Grid is asked first, so a grid that also
// carries a click component still yields its children.
bool ZevNewGuideController::TakeTargets(GameObject& target)
{
    const GuideItem& item = *currentGuideItem;
    if (target.GetComponent<ui::Grid>())
    {
        if (!item.hintCond.IsNullOrEmpty() && target.transform().childCount() == 0)
        {
            StartRoutine("RefreshGridHint",
                         RefreshGridHint(Handle<ZevNewGuideController>(*this), Handle<GameObject>(target)));
            return false;
        }
        TakeGridTargets(target);
        return true;
    }
    if (UIEvent* event = target.GetComponent<UIEvent>())
        addStep(Handle<GameObject>(target), ClickOf(*event));
    else if (OnClickWrapper* wrapper = target.GetComponent<OnClickWrapper>())
        addStep(Handle<GameObject>(target), ClickOf(*wrapper));
    else if (UIPageItem* page = target.GetComponent<UIPageItem>())
        addStep(Handle<GameObject>(target), ClickOf(*page));
    else
        TakeGridTargets(target);
    return true;
}

// The sub value counts from 1: 2 in a list of three takes child 1, the second. With 0, or with 5
// in that same list, there is no such child and addChildren takes over.
void ZevNewGuideController::TakeGridTargets(GameObject& grid)
{
    const GuideItem& item = *currentGuideItem;
    const Transform& parent = grid.transform();
    if (item.sub < 1 || parent.childCount() < item.sub)
        addChildren(grid, item);
    else
        addObj(parent.GetChild(item.sub - 1)->gameObject());
}

Routine ZevNewGuideController::RefreshGridHint(Handle<ZevNewGuideController> self, Handle<GameObject> grid)
{
    while (grid && grid->transform().childCount() == 0)
    {
        co_await NextFrame();
        if (!self)
            co_return;
    }
    if (!grid || !self->currentGuideItem)
        co_return;
    self->TakeGridTargets(*grid);
    self->checkHintable();
}

// The target is the object that holds the click component, which may sit below the cell, and not
// the cell itself. A cell without such a component adds no target.
void ZevNewGuideController::addObj(GameObject& obj)
{
    if (UIEvent* event = obj.GetComponentInChildren<UIEvent>(true))
        addStep(Handle<GameObject>(event->gameObject()), ClickOf(*event));
    else if (OnClickWrapper* wrapper = obj.GetComponentInChildren<OnClickWrapper>(true))
        addStep(Handle<GameObject>(wrapper->gameObject()), ClickOf(*wrapper));
    else if (UIPageItem* page = obj.GetComponentInChildren<UIPageItem>(true))
        addStep(Handle<GameObject>(page->gameObject()), ClickOf(*page));
}

void ZevNewGuideController::addChildren(GameObject& parent, const GuideItem& item)
{
    const Transform& at = parent.transform();
    int32_t n = at.childCount();
    if (item.count != 0)
        n = std::min(n, item.count);
    for (int32_t i = 0; i < n; ++i)
        addObj(at.GetChild(i)->gameObject());
}

void ZevNewGuideController::addStep(const Handle<GameObject>& obj, Action click)
{
    currentGuideSteps.push_back(ZevGuideStepItem{obj, std::move(click), false});
}

// True for an empty list as well, which makes checkCondHint end when a step has no targets.
// onClick asks only with a hinted target, so its list is not empty.
bool ZevNewGuideController::GuideItemFinished() const
{
    return std::all_of(currentGuideSteps.begin(), currentGuideSteps.end(),
                       [](const ZevGuideStepItem& s) { return s.finished; });
}

// Hints.

void ZevNewGuideController::checkHintable()
{
    if (!currentGuideItem)
        return;
    if (!currentGuideItem->hintCond.IsNullOrEmpty())
    {
        StartRoutine("checkCondHint", checkCondHint(Handle<ZevNewGuideController>(*this)));
        return;
    }
    for (std::size_t i = 0; i < currentGuideSteps.size(); ++i)
        if (!currentGuideSteps[i].finished)
        {
            Hint(i);
            return;
        }
}

// Each frame without a hint showing, the first target the window's condition accepts is chosen,
// and it is hinted only if this run has not hinted it yet. The search stops at that target even
// then, so an accepted earlier one holds back those after it.
Routine ZevNewGuideController::checkCondHint(Handle<ZevNewGuideController> self)
{
    std::set<std::size_t> hinted;
    while (true)
    {
        if (!self || !self->currentGuideItem)
            co_return;
        if (!self->isHint)
        {
            if (self->GuideItemFinished())
                co_return;
            if (!self->currentGuideItem->finished)
                for (std::size_t i = 0; i < self->currentGuideSteps.size(); ++i)
                {
                    if (!self->Invoke(self->currentGuideSteps[i].clickObj, self->currentGuideItem->hintCond))
                        continue;
                    if (hinted.insert(i).second)
                        self->Hint(i);
                    break;
                }
        }
        co_await NextFrame();
    }
}

const ZevGuideStepItem* ZevNewGuideController::HintedTarget() const
{
    return hasHint && currentHint < currentGuideSteps.size() ? &currentGuideSteps[currentHint] : nullptr;
}

// Guided clicks.

void ZevNewGuideController::onClick(const Handle<GameObject>&)
{
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(SoundGroup, false);
    if (!currentGuideItem || isInClick || !HintedTarget())
        return;
    isInClick = true;
    // Progress is recorded and reported before the click is performed, because the click may open
    // a window, and the step chosen there depends on the finished flags.
    currentGuideSteps[currentHint].finished = true;
    if (GuideItemFinished())
    {
        currentGuideItem->finished = true;
        const Text windowName = currentGuideItem->windowName;
        OnGuideItemFinished();
        doClick();
        isInClick = false;
        // A window change inside the click may already have chosen a step of another window; its
        // refresh is then left to run. False is passed so that this refresh makes no returnStep
        // jump.
        if (!currentGuideItem || currentGuideItem->windowName == windowName)
            doRefresh(false);
        return;
    }
    doClick();
    isInClick = false;
    if (currentGuideItem && currentGuideItem->hintCond.IsNullOrEmpty())
        checkHintable();
}

void ZevNewGuideController::doClick()
{
    // The click may change the window, which resets the step: take what it needs first.
    const ZevGuideStepItem target = currentGuideSteps[currentHint];
    const Text action = currentGuideItem->doAction;
    if (currentGuideItem->pause)
        RestoreTimeScale();
    Hide();
    Recycle();
    isHint = true;
    if (action.IsNullOrEmpty())
    {
        if (target.onClick)
            target.onClick();
    }
    else
        InvokeAction(target.clickObj, action);
    isHint = false;
}

// Closes the guide once all its steps are done, and sends the whole list, not the one step, to the
// server. Guides marked skilServer are not reported from here.
void ZevNewGuideController::OnGuideItemFinished()
{
    const Ref<Guide> guide = currentGuideItem->parent.lock();
    if (!guide)
        return;
    const bool done =
        std::all_of(guide->steps.begin(), guide->steps.end(), [](const Ref<GuideItem>& s) { return s->finished; });
    if (done)
    {
        guide->isFinished = true;
        if (GenSDKHelper* sdk = GenSDKHelper::instance())
            sdk->LogCompletedTutorialEvent(guide->index);
    }
    if (guide->skilServer)
        return;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    facade->ZevGuideStepFinished(TransToPB(guideList));
}

// Acts once per saved scale: later calls find timeSaved false and leave the scale alone, so the
// different ways out of a step may each call it.
void ZevNewGuideController::RestoreTimeScale()
{
    if (!timeSaved)
        return;
    timeSaved = false;
    Time::SetTimeScale(timeScale);
}

void ZevNewGuideController::ResetGuide()
{
    StopStepRoutines();
    RestoreTimeScale();
    Hide();
    Recycle();
    currentGuideSteps.clear();
    currentGuideItem = nullptr;
    hasHint = false;
    isInClick = false;
}

void ZevNewGuideController::StopStepRoutines()
{
    StopRoutine(std::string_view("RefreshGuide"));
    StopRoutine(std::string_view("RefreshGridHint"));
    StopRoutine(std::string_view("checkCondHint"));
    StopRoutine(std::string_view("DoHintStep"));
    ++hintGeneration;
}

void ZevNewGuideController::OnDestroy()
{
    RestoreTimeScale();
}

ZEV_REGISTER_TYPE(ZevNewGuideController);
} // namespace zev
