#include "app/zone_entry.h"

#include "api/api_hooks.h"
#include "boot/start/start_zev_ui_manager.h"
#include "boot/start/zone_hooks.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/prefs/prefs_store.h"
#include "engine/world.h"
#include "protocol/transport/http_behaviour.h"

#include <string>
#include <thread>

namespace zev
{
bool EnterZoneThroughStartWindow(Engine& engine, int maxFrames, std::FILE* out, std::FILE* err)
{
    GameObject* shown = engine.world().Find("ui_win_start");
    startZevUIManager* window = shown ? shown->GetComponent<startZevUIManager>() : nullptr;
    if (!window || window->curZoneIndex < 0)
    {
        std::fprintf(err, "zev: no zone to enter\n");
        return false;
    }
    std::string next;
    std::string warning;
    ZoneHooks::openWindow = [&](const Text& name, const std::vector<Text>&) { next = name.str(); };
    ZoneHooks::resetMain = [&](const Text& name, bool) { next = name.str(); };
    ApiHooks::ShowWarning = [&](const Text&, const Text& content, const Text&, std::function<void()>)
    { warning = content.str(); };
    struct Unbind
    {
        ~Unbind()
        {
            ZoneHooks::openWindow = {};
            ZoneHooks::resetMain = {};
            ApiHooks::ShowWarning = {};
        }
    } unbind;

    const Handle<startZevUIManager> handle(*window);
    if (Prefs::GetInt(window->privacyKey.view(), 0) == 0)
        window->Invoke(Variant(Handle<GameObject>()), Text("OnselectBtnZevClick"));
    const std::string zone = window->currentZone.str();
    const std::string name = window->curZoneName.str();
    window->Invoke(Variant(Handle<GameObject>()), Text("OngotoGameZevClick"));
    for (int frame = 0; frame < maxFrames && next.empty() && warning.empty(); ++frame)
    {
        engine.Step(Engine::DefaultStep);
        std::this_thread::yield();
    }
    if (next.empty())
    {
        std::fprintf(err, "zev: entering zone %s failed: %s\n", zone.c_str(),
                     warning.empty() ? "no answer" : warning.c_str());
        return false;
    }
    const HttpBehaviour* http = HttpBehaviour::instance();
    std::fprintf(out, "zev: entered zone %s (%s) on the zone server %s; next window \"%s\"\n", zone.c_str(),
                 name.c_str(), http ? http->serverURL.str().c_str() : "?", next.c_str());
    return true;
}
} // namespace zev
