#pragma once

#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "guide/guide_overlay_layout.h"
#include "guide/guide_records.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class GameObject;
class INewGuideHelper;
class Routine;
class UIManager;
namespace ui
{
class Grid;
class Label;
class Panel;
} // namespace ui

/// One clickable target of the step on screen.
struct ZevGuideStepItem final
{
    Handle<GameObject> clickObj;
    std::function<void()> onClick; // the target's own click
    bool finished = false;
};

/// Runs the new-player guide: on every window change it picks the guide and step of that window, finds the
/// step's target (by path, or from a handler the window registers), hints the targets one by one and turns a
/// guided click into the target's real click, reporting each finished step to the server.
///
/// Window methods named by the tables are reached only among the handlers the window registers in its type
/// entry (case ignored), so table data cannot call anything else. A window change ends the previous window's
/// routines and restores a time scale a pause step saved. Main thread only.
class ZevNewGuideController final : public SingletonBehaviour<ZevNewGuideController>
{
public:
    using Action = std::function<void()>;
    static constexpr const char* FxName = "fx_ui_shou01";
    static constexpr const char* FxGroup = "Guide";
    static constexpr const char* SoundGroup = "GuideSound";
    /// Panel depths above the current window's depth base.
    static constexpr int32_t ShadeDepth = 40;
    static constexpr int32_t WindowDepth = 41;
    static constexpr int32_t ClickDepth = 50;
    /// The finger's render queue above its panel's start, and without a panel.
    static constexpr int32_t FxQueueAbovePanel = 100;
    static constexpr int32_t FxQueueWithoutPanel = 3100;

    // The overlay's view objects, taken when the component wakes (pars 0-4, labels 0).
    Handle<GameObject> arrow;
    Handle<GameObject> hint;
    Handle<ui::Label> hintLabel;
    Handle<GameObject> parent; ///< receives the target clones
    Handle<GameObject> window;
    Handle<GameObject> shadow;
    Handle<ui::Panel> ClicBtnPanel; ///< on window's child "GuideBtnClick"; takes the guided click
    Handle<GameObject> fxPrefab;    ///< one inactive finger effect, once loaded

    void AfterAwake() override;

    // Guide data and server progress.
    void SetGuideHelper(INewGuideHelper* helper) { guideHelper = helper; }
    void InitGuide();
    void CheckGuide(Action onFinished, Action onError);
    void CheckFinished(Action onFinished, Action onError);
    [[nodiscard]] bool isUnlocked(const Guide& guide) const;
    [[nodiscard]] const GuideList& guides() const { return guideList; }

    // The window hook and what other windows read.
    void ChangeWindow(UIManager* window);
    [[nodiscard]] int32_t CurrentGuideID() const { return currentGuide ? currentGuide->index : 0; }
    [[nodiscard]] bool IsHinting() const { return isHint; }
    [[nodiscard]] bool canGuide() const { return currentGuide != nullptr; }
    [[nodiscard]] const Ref<GuideItem>& CurrentStep() const { return currentGuideItem; }
    [[nodiscard]] const std::vector<ZevGuideStepItem>& Targets() const { return currentGuideSteps; }
    /// The target whose hint shows, or null.
    [[nodiscard]] const ZevGuideStepItem* HintedTarget() const;
    void doRefresh(bool isChangeWindow);
    /// The guided click on the hinted target.
    void onClick(const Handle<GameObject>& obj);
    /// Fills the login, zone, prologue and window-change hooks with this controller.
    void RegisterHooks();
    /// Ends the guide's routines and restores a saved time scale (logout).
    void ResetGuide();

    // Calls into the current window by handler name.
    bool Invoke(const Handle<GameObject>& sender, const Text& eventName);
    void InvokeAction(const Handle<GameObject>& sender, const Text& eventName);
    [[nodiscard]] Handle<GameObject> CheckGameObj(const Text& eventName);

    // The overlay.
    void Hide();
    void Show();
    /// Destroys every clone, last first.
    void Recycle();
    [[nodiscard]] static GuideBounds Range(const GameObject& obj);
    [[nodiscard]] float calcXOffset(Vector3 pos) const;
    [[nodiscard]] float calcYOffset(Vector3 pos) const;
    /// A copy of fx on parent, on parent's layer, its particles scaled and drawn above parent's panel.
    static void PlayFx(const GameObject& fx, GameObject& onto);
    /// The first button in obj and below it is enabled.
    static void EnableButton(GameObject& obj);

    void OnDestroy() override;

private:
    bool hasUnlockedButUnFinished();
    void checkUnLock(const Text& windowName);
    Ref<GuideItem> checkItem(const Text& windowName, bool isChangeWindow);
    Handle<GameObject> FindTarget() const;
    /// FindTarget's look-up of the path below the window, without the window method.
    [[nodiscard]] Handle<GameObject> FindTargetByPath() const;
    /// Whether FindTarget calls no window method: it then only reads, and a wait for its target may be asked by
    /// an idle check.
    [[nodiscard]] bool TargetSearchOnlyReads() const;
    /// Turns the found object into targets; false when a grid must first fill.
    bool TakeTargets(GameObject& target);
    void TakeGridTargets(GameObject& grid);
    void addObj(GameObject& obj);
    void addChildren(GameObject& parent, const GuideItem& item);
    void addStep(const Handle<GameObject>& obj, Action click);
    [[nodiscard]] bool GuideItemFinished() const;
    void checkHintable();
    void Hint(std::size_t target);
    void DoHint(std::size_t target);
    /// The clone's own touch handling goes: only the click panel above it takes touches.
    static void StripClone(GameObject& clone);
    /// The click panel moves onto the clone and takes over its box collider.
    void TakeClickArea(GameObject& clone);
    static void HidePotionUseButton(GameObject& clone);
    void PlaceArrowAndBubble(const GameObject& clone);
    void PlaySound(const Text& sound);
    void doClick();
    void OnGuideItemFinished();
    void RestoreTimeScale();
    void StopStepRoutines();

    static Routine RefreshGuide(Handle<ZevNewGuideController> self, bool isChangeWindow);
    static Routine RefreshGridHint(Handle<ZevNewGuideController> self, Handle<GameObject> grid);
    static Routine checkCondHint(Handle<ZevNewGuideController> self);
    static Routine DoHintStep(Handle<ZevNewGuideController> self, Handle<GameObject> target);

    GuideList guideList;
    Ref<Guide> currentGuide;
    Ref<GuideItem> currentGuideItem;
    Text winName;
    std::vector<ZevGuideStepItem> currentGuideSteps;
    Handle<UIManager> manager;
    std::size_t currentHint = 0;
    bool hasHint = false;
    float timeScale = 1;
    bool timeSaved = false;
    bool isHint = false;
    INewGuideHelper* guideHelper = nullptr;
    bool isInClick = false;
    uint32_t hintGeneration = 0; ///< bumped when the step's routines stop, so late callbacks are dropped
};
} // namespace zev
