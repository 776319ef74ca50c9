#pragma once

#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/component.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zev
{
class GameObject;
class World;

/// The game scene set-up on the boot object: the services and shared views every window needs, and the hooks
/// through which lower layers reach them. Its three steps are called by name with the boot object first, each on
/// a fresh instance that holds nothing between calls:
///   1. Init, once at the end of the boot: UI root and window manager, UI cameras, UI 3D layer, facade, chat,
///      audio, effects, then (once the group "first" is cached) the alert, busy indicator and shade;
///   2. afterUpdate, each time the start window has connected: battle level and camera, HUD roots and cameras,
///      then (once cached) the shared views of the group "first"; its very last step sets BInitOver;
///   3. ClearStatus, the reset on logout or session loss: destroys what afterUpdate made and clears the per-player
///      state, so that the next afterUpdate finds exactly one of each.
/// Classes of higher layers are added by registered type name and bound by their own binders. Main thread only.
class InitScene final : public Behaviour
{
public:
    static constexpr std::string_view FirstGroup = "first";
    /// The templates Init caches and afterUpdate caches, in the order they are asked.
    static constexpr std::array<std::string_view, 5> InitAssets = {"alertview", "Loading", "shadow", "couplebackfx",
                                                                   "alertviewAudit"};
    static constexpr std::array<std::string_view, 18> CompletionAssets = {
        "alertview",     "Dialog",     "Loading",          "topwindow",        "chatwindow",     "guide",
        "BattleLoading", "floatView",  "shadow",           "sysnoticeview",    "centerview",     "WiseskillDesWindow",
        "couplebackfx",  "descWindow", "talentDescWindow", "GoToSingleEffect", "topwindowAudit", "alertviewAudit"};
    /// The objects the reset destroys, whichever exist.
    static constexpr std::array<std::string_view, 22> ResetObjects = {
        "BattleCam",        "HudTextCamera",     "SysNoticeCam", "MainSceneLoader", "xqPush",
        "levelup",          "HudTextRoot",       "FightHUDInfo", "Dialog",          "BattleLoading",
        "topwindow",        "topwindowAudit",    "floatView",    "sysnoticeview",   "guide",
        "MainCam",          "centerview",        "chatwindow",   "descWindow",      "talentDescWindow",
        "GoToSingleEffect", "WiseskillDesWindow"};

    void Init(const Handle<GameObject>& boot);
    void afterUpdate(const Handle<GameObject>& boot, bool updated, bool updateCode);
    void ClearStatus(const Handle<GameObject>& boot);

    /// A new root object with a camera that clears depth only; rotation in Euler degrees.
    static GameObject& createCamera(World& world, std::string name, float depth, int32_t cullingMask, float view,
                                    float size, float nearClip, float farClip, Vector3 position, Vector3 rotation,
                                    bool orthographic);
    /// An orthographic camera at the origin on `layer`, with the toolkit's event camera (its event mask the
    /// culling mask; depth, mask and size read from the camera) and InitCamera.
    static GameObject& createUICamera(World& world, std::string name, float depth, int32_t cullingMask, float size,
                                      float nearClip, float farClip, int32_t layer);
    /// A perspective camera with the battle camera component, closed at once.
    static GameObject& createBattleCamera(World& world, std::string name, float depth, int32_t cullingMask, float view,
                                          float nearClip, float farClip, Vector3 position, Vector3 rotation);

    /// Review mode: AuditHooks::showAuditWindow is bound and answers true.
    [[nodiscard]] static bool InReview();
};
} // namespace zev
