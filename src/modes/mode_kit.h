#pragma once

// What the mode windows (bosses, towers, the PVP seasons) share beyond the city kit: their own 3D camera, the
// rule panel they open once and then reuse, and the way from a formation back to the mode window for a fight.

#include "core/msg_center.h"
#include "engine/base/handle.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector.h"

#include <cstdint>
#include <functional>

namespace zev
{
class Camera;
class GameObject;
class UIManager;
enum class ZevERuleType : int32_t;

/// Where a mode window's own 3D camera stands and what it sees of depth; the rest is the same for every such
/// camera: it clears depth only, draws above the scene (depth 2), sees the bodies, weapons and default layer,
/// in perspective from 0.01 on.
struct ModeCameraSetup
{
    const char* name;
    float fieldOfView;
    float farClipPlane;
    Vector3 position;
    Quaternion rotation;
};

namespace modekit
{
/// The window opens and closes with its animation, over the shade.
void ShowAsPopup(UIManager& window);
/// Caches the rows a sweep's results show (items and generals) under the window's `group`, then runs `loaded`
/// (at once without a cache).
void CacheSweepRows(const char* group, std::function<void()> loaded);
/// A depth above every window: worked out at the first call (while `depth` is below 0), then kept in `depth`.
int32_t DepthAboveWindows(int32_t& depth);
/// The hex colour of a ranking's place: the first three their own, any other `others`.
[[nodiscard]] const char* PodiumColour(int32_t place, const char* others);
} // namespace modekit

/// The window the window manager shows now, or null (no manager, or no window yet).
[[nodiscard]] UIManager* CurrentUIWindow();

/// The window's frame, where its tab bar goes: its first child, or the window itself when it has none.
[[nodiscard]] GameObject& WindowFrame(GameObject& window);

/// No rule dialog ("ui_win_ruledialog") shows among the window's children: what the mode windows' ShowHint answers.
[[nodiscard]] bool NoRuleDialogShown(const GameObject& window);

/// A new camera object in `owner`'s world, placed as the setup says.
Camera& CreateModeCamera(const GameObject& owner, const ModeCameraSetup& setup);

/// The rule panel of that type over `window`: `ruleObj` (a field of the window) is the panel made the first time,
/// shown again after.
void ShowModeRule(UIManager& window, Handle<GameObject>& ruleObj, ZevERuleType type);

/// Follows `message` with `action` while `on`; `following` is the window's own flag: a call that would not change
/// it does nothing.
void FollowMessage(bool& following, bool on, int32_t message, const MsgAction& action);

/// The battle loading covers the screen, then `onCover` runs (at once without a loading screen).
void CoverThen(std::function<void()> onCover);
/// The battle loading covers the screen, then `then` runs if `window` is still there; gone, the cover comes off and
/// nothing runs.
void CoverThenIfAlive(UIManager& window, std::function<void()> then);
/// The battle loading covers the screen, then `window` goes back `backLevel` windows from the current one and
/// runs `then` there. If `window` is gone once the screen is covered, the cover comes off and nothing runs.
void CoverThenReturn(UIManager& window, int32_t backLevel, std::function<void()> then);
} // namespace zev
