#pragma once

#include "core/text.h"

#include <functional>
#include <string_view>

namespace zev
{
class Engine;

/// What the program gives the boot object before it wakes.
struct BootSettings
{
    Text serverAddress; ///< empty: the configuration value "LoginURL"
    std::function<void(std::string_view step)> onStep;
    Text initSceneClass = Text("InitScene"); ///< the game scene set-up's class
};

/// Registers the first scene "Logo" (the object "LogoUI" with the logo screen) and the scene "Game", whose
/// loading makes the scene object "UpObj" with the update view (the packaged template UpdateViewTemplate, asleep
/// until the boot object wakes it) and then the boot object "InitManager" with the settings, which starts the
/// chain. LoadScene("Logo") starts the program.
void RegisterBootScenes(Engine& engine, BootSettings settings);

inline constexpr std::string_view LogoScene = "Logo";
/// The update view's template in the packaged folder (beside its texts "Resources/UnzipHint.json").
inline constexpr std::string_view UpdateViewTemplate = "Resources/UpdateUI";
} // namespace zev
