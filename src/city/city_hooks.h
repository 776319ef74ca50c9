#pragma once

#include "core/hook_registry.h"
#include "core/format.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"

#include <cstdint>
#include <functional>

namespace zev
{
class Component;
class GameObject;
struct ZevRewardItem;

/// Services above or beside the city frame that it calls: the received-items popup, the new-player guide,
/// the SDK bridge's payment switch and achievement hook, and the window effects. A hook holds nothing until
/// start-up fills it; an empty hook does nothing (or answers false, 0). Main thread only; filled hooks end
/// with their Engine.
struct CityHooks final
{
    using ViewAction = Hook<void(Handle<GameObject> view)>;
    using CloseAction = std::function<void()>;
    /// Shows the received-items popup for `items` (reusing `viewObj` when given) and hands its object to
    /// `onFinished`; rewarded generals not in `allWuJiangNames` are revealed as new; `onClosed` runs after the
    /// popup's close button.
    using ReceivedItems =
        Hook<void(Handle<GameObject> parent, Handle<GameObject> viewObj, const List<Ref<ZevRewardItem>>& items,
                  const List<Text>& allWuJiangNames, ViewAction onFinished, bool isPause, CloseAction onClosed)>;

    inline static ReceivedItems showReceivedItems;
    /// Hides the received-items popup when it is showing.
    inline static Hook<void(Handle<GameObject> viewObj)> hideReceivedItems;
    /// Whether the new-player guide highlights a step, and the current guide's index (0 when none).
    inline static Hook<bool()> guideIsHinting;
    inline static Hook<int32_t()> guideCurrentId;
    /// Whether the chat window is open over the main city.
    inline static Hook<bool()> chatWindowOverCity;
    /// The chat overlay's start after a main-data load (once the player may chat).
    inline static Hook<void()> initChatInfo;
    /// Whether payments go through the platform SDK (the VIP-rights route needs it).
    inline static Hook<bool()> isPlatformSubmit;
    /// A window effect: whether it plays, and play it (the program's effects are UI3DFX, played directly).
    inline static Hook<bool(Component& fx)> fxIsPlaying;
    inline static Hook<void(Component& fx)> fxPlay;
    /// The first window effect on or under an object, or null.
    inline static Hook<Component*(GameObject& object)> findFx;

    static void Clear();
    static auto Members();

private:
    static bool RegisterWithEngine();
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};

/// The received-items popup itself, as the program binds the two hooks: show (reusing `viewObj` when given) with
/// its close step, and hide one that is showing.
void ShowReceivedItemPopup(Handle<GameObject> parent, Handle<GameObject> viewObj, const List<Ref<ZevRewardItem>>& items,
                           const List<Text>& allWuJiangNames, CityHooks::ViewAction onFinished, bool isPause,
                           CityHooks::CloseAction onClosed);
void HideReceivedItemPopup(Handle<GameObject> viewObj);

/// The one way the city's windows show what arrived, and hide it: the received-items popup through its hooks.
/// `onClosed` runs after the popup's close button, whoever shows it.
void ShowReceivedItems(Handle<GameObject> parent, Handle<GameObject> viewObj, const List<Ref<ZevRewardItem>>& items,
                       const List<Text>& allWuJiangNames, CityHooks::ViewAction onFinished, bool isPause,
                       CityHooks::CloseAction onClosed = {});
void HideReceivedItems(Handle<GameObject> viewObj);

/// A window parameter that carries an action (purchase windows keep it to refresh their opener).
[[nodiscard]] Variant ActionPar(std::function<void()> action);
/// The action a window parameter carries, or an empty one.
[[nodiscard]] std::function<void()> ParAction(const Variant& par);

/// The first window effect on or under an object (the hook's answer), or null.
[[nodiscard]] Component* FindWindowFx(GameObject& object);

/// Binds the window-effect hooks to the UI3DFX under an object, played directly: the program's window effects.
void BindUI3DFXWindowEffects(HookBinder where = HookBinder::Here());

/// Plays a window effect unless it is playing already.
void PlayFxOnce(Component* fx);
} // namespace zev
