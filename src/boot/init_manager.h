#pragma once

#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/variant.h"
#include "engine/routine.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace zev
{
struct ConnectServer; // protocol/messages/login.h: the first connect's switches

/// How the boot chain ended, once it has.
enum class BootEnd : uint8_t
{
    Running,     ///< not yet
    HandedOver,  ///< the game scene set-up ran
    NoGameSetUp, ///< no class "InitScene" is registered: the chain stopped before the game scene set-up
    Stopped,     ///< a step could not go on (its reason in stopReason)
};

/// Binds the hooks the SDK bridge answers (request signing, the platform's identity and review flag, the install
/// report, the payment switches): each reads the bridge at its call, and answers its empty value while there is none.
/// The start-up binds them once the bridge has its configuration; a road that runs without the start-up binds them the
/// same way.
void BindBridgeHooks();

/// The boot object of the scene "Game": it fixes the display, creates the core services and the SDK bridge,
/// then runs the chain of steps, each started by the previous one's completion: the shipped packs, the local
/// configuration, the SDK set-up, the first connect, the resource check, the game initialisation and the hand-
/// over to the game scene set-up (the class "InitScene", found by name and made afresh for each call). Nothing
/// in the chain blocks the thread. A singleton kept across scenes until the process ends. Main thread only.
class InitManager final : public SingletonBehaviour<InitManager>
{
public:
    /// The first window; a setting of the boot object.
    Text mainWindow = Text("ui_win_start");
    /// The review tag of the last successful first connect; 0 in normal operation.
    int32_t submitTag = 0;
    /// The server address given at run time (the program's --server or its development server); empty: the
    /// configuration value "LoginURL". Set before the object wakes.
    Text serverAddress;
    /// The class of the game scene set-up, found by name.
    Text initSceneClass = Text("InitScene");
    /// Told the name of each step as it starts (the program prints them).
    std::function<void(std::string_view step)> onStep;

    /// The wake-up step: the display, the scaling service, the message bus, the update view, the bridge; then
    /// CheckLocal.
    void AfterAwake() override;
    /// One frame after the wake-up: automatic rotation between the landscape sides, and no sleep.
    void Start() override;

    [[nodiscard]] bool BInitOver() const { return binitover; }
    void SetBInitOver(bool value) { binitover = value; }
    /// Clears BInitOver, then runs the game scene completion step with the two flags.
    void afterUpdate(bool updated, bool updateCode);
    /// The logout reset of the game scene set-up.
    void ClearStatus();

    // The chain's steps, in order.
    void CheckLocal();
    void MustInit();
    void InitSDK();
    void StartUpData();
    void CheckUp(const Text& httpErr, const Ref<ConnectServer>& response);
    void StartGame(bool CheckSuccess);
    Routine StartGameInit();
    void ClearOldLocalconfig();

    /// The address the transport starts from and returns to: serverAddress, else "LoginURL".
    [[nodiscard]] Text LoginURL() const;
    /// Calls the method of a fresh game scene set-up (initSceneClass) by name (letter case ignored) with the boot
    /// object first; false (logged) when the class or the method is unknown.
    bool CallInitScene(std::string_view method, std::span<const Variant> more = {});

    [[nodiscard]] BootEnd end() const { return endValue; }
    [[nodiscard]] const std::string& stopReason() const { return stopReasonValue; }

    /// The longest first-connect error shown as it is, in UTF-16 units.
    static constexpr std::size_t MaxShownError = 200;

private:
    void Step(std::string_view name);
    void Stop(BootEnd why, std::string reason);
    /// The failure prompt: confirm connects again (and runs all that follows), cancel quits.
    void OfferRetry(int32_t kind, std::string text);

    bool binitover = false;
    BootEnd endValue = BootEnd::Running;
    std::string stopReasonValue;
};
} // namespace zev
