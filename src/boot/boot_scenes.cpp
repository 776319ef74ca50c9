#include "boot/boot_scenes.h"

#include "boot/init_manager.h"
#include "boot/logo_script.h"
#include "engine/assets/packaged_assets.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/world.h"

#include <string>
#include <utility>

namespace zev
{
namespace
{
// The scene object "UpObj" holding the update view, asleep: the boot object wakes it once the message bus it
// listens to exists. Its template is packaged with the application, as the logo's is: it shows the unpacking of
// the packs, so it cannot come from one.
void MakeUpdateView(Engine& engine)
{
    GameObject& holder = engine.CreateObject("UpObj");
    GameObject* view = PackagedAssets::InstantiateTemplate(engine.world(), UpdateViewTemplate);
    if (!view)
        return; // logged; the boot goes on without a view, as the prompts' answers do not depend on it
    view->SetActive(false);
    view->transform().SetParent(&holder.transform(), false);
}
} // namespace

void RegisterBootScenes(Engine& engine, BootSettings settings)
{
    engine.scenes().Register(std::string(LogoScene), nullptr,
                             [&engine] { engine.CreateObject("LogoUI").AddComponent<LogoScript>(); });
    engine.scenes().Register(LogoScript::GameScene, nullptr,
                             [&engine, settings = std::move(settings)]
                             {
                                 MakeUpdateView(engine);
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
