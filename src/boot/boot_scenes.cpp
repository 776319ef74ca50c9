#include "boot/boot_scenes.h"

#include "boot/init_manager.h"
#include "boot/logo_script.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/world.h"

#include <string>
#include <utility>

namespace zev
{
void RegisterBootScenes(Engine& engine, BootSettings settings)
{
    engine.scenes().Register(std::string(LogoScene), nullptr,
                             [&engine] { engine.CreateObject("LogoUI").AddComponent<LogoScript>(); });
    engine.scenes().Register(LogoScript::GameScene, nullptr,
                             [&engine, settings = std::move(settings)]
                             {
                                 // Inactive until set: the chain starts when the object wakes.
                                 GameObject& object = engine.CreateObject("InitManager");
                                 object.SetActive(false);
                                 InitManager& boot = object.AddComponent<InitManager>();
                                 boot.serverAddress = settings.serverAddress;
                                 boot.onStep = settings.onStep;
                                 boot.initSceneClass = settings.initSceneClass;
                                 object.SetActive(true);
                             });
}
} // namespace zev
