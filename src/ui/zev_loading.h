#pragma once

#include "core/singleton.h"
#include "engine/base/handle.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
class OnClickWrapper;
namespace ui
{
class Panel;
}

/// The busy indicator: a counted full-screen shade (or, in review builds, an uncounted spinner)
/// and an uncounted input-blocking collider, above the current window. Lowering only changes the
/// count; the shade comes down at the end of the frame's late update, so a lower and a raise in
/// one frame never flicker. Parts from the template's containers: objects 1, 2, 3 of its
/// ObjectListContainer (shade, collider, spinner), panels 0, 1, 2 of its UIPanelContainer.
/// Main thread only.
class ZevLoading final : public SingletonBehaviour<ZevLoading>
{
public:
    Handle<GameObject> shadow;
    Handle<ui::Panel> shadowPanel;
    Handle<GameObject> collider;
    Handle<ui::Panel> colliderPanel;
    int32_t count = 0;
    Handle<ui::Panel> auditPanel;
    Handle<GameObject> xunhuan;
    bool auditShowLoading = false;
    float speed = 360; ///< degrees per second
    /// Review mode (the spinner replaces the shade); the start-up sets it from the SDK bridge.
    inline static bool inAudit = false;

    void AfterAwake() override;
    void Update() override;
    void LateUpdate() override;
    /// The spinner turns only while shown; the late step only hides what is left showing.
    [[nodiscard]] bool UpdateIdle() const override;
    [[nodiscard]] bool LateUpdateIdle() const override;

    void ShowLoading();
    void HideLoading();
    void HideAll();
    void ShowCollider();
    void HideCollider();
    [[nodiscard]] bool isLoading() const;
    /// How often the collider was raised from down (raises while up are not counted).
    [[nodiscard]] int32_t colliderRaises() const { return raises; }
    /// Fills the LoadingHooks of the busy indicator and the blocker with this component.
    void RegisterHooks();

private:
    int32_t raises = 0;
};

/// The modal shade under a popup window, with an optional action for clicks on it. Its panel is
/// panel 0 of the template's UIPanelContainer, its click wrapper entry 0 of its OnClickContainer.
class ZevShadow final : public SingletonBehaviour<ZevShadow>
{
public:
    Handle<ui::Panel> window;
    Handle<OnClickWrapper> onClick;
    std::function<void(Handle<GameObject>)> onClickEvent;

    void AfterAwake() override;
    /// Shows the shade on the side just under depth. Any earlier click action is forgotten: each
    /// window binds its own after it opens.
    void Show(bool before3D, int32_t depth);
    /// Hides the shade and forgets the click action.
    void Hide();
    void BindBackgroundClickAction(std::function<void(Handle<GameObject>)> action);
    void RegisterHooks();
};
} // namespace zev
