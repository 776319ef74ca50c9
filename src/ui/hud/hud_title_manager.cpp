/*
 * Keeps one name-bar holder per target and passes binds, values and removal on to it.
 * CreateHudTitle has to come first: UpdateValue and DestroyHudTitle look the target up and have no
 * effect on a bar that was never made. The pool is cached and warmed in Start.
 */
#include "ui/hud/hud_title_manager.h"

#include "core/debuger.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "resources/object_cache.h"
#include "ui/hud/hud_pool.h"
#include "ui/hud/hud_title.h"

namespace zev
{
void HudTitleManager::AfterAwake()
{
    // Looked up by the object's layer, which therefore has to be set before the manager wakes; no
    // match leaves an empty handle.
    Camera* camera = LocalUtils::Utils::FindCameraForLayer(gameObject().layer());
    hudCamera = camera ? Handle<Camera>(*camera) : Handle<Camera>();
    HudTextDict.clear();
}

void HudTitleManager::Start()
{
    hud::CacheAndWarmPool(*this);
}

HudTitle* HudTitleManager::HolderOf(const GameObject* targetGameObj) const
{
    return HudTextDict.Find(targetGameObj);
}

HudTitle* HudTitleManager::CreateHudTitle(Camera* targetCamera, GameObject* targetGameObj, const std::string& titleName,
                                          const Pars& pars, float height, std::string_view itemType)
{
    if (!targetGameObj)
    {
        Debuger::Log(Text("null has no child named headnub"), LogLevel::Error);
        return nullptr;
    }
    HudTitle* holder = HolderOf(targetGameObj);
    // A second call for the same target reuses its holder, and BindObject then replaces only the
    // title inside it.
    if (!holder)
        holder = HudTextDict.Make(*this, templateName, *targetGameObj);
    if (!holder)
        return nullptr;
    holder->BindObject(targetCamera, hudCamera.Get(), titleName, pars, height, itemType);
    return holder;
}

void HudTitleManager::UpdateValue(GameObject* targetGameObj, const Pars& pars)
{
    if (HudTitle* holder = HolderOf(targetGameObj))
        holder->UpdateValue(pars);
}

void HudTitleManager::DestroyHudTitle(GameObject* targetGameObj)
{
    // ClearTitle sends the title instance back to the object cache, apart from the holder that
    // carried it.
    HudTextDict.Destroy(targetGameObj, [](HudTitle& holder) { holder.ClearTitle(); });
}

void HudTitleManager::Clear()
{
    HudTextDict.DestroyAll([](HudTitle& holder) { holder.ClearTitle(); });
}

ZEV_REGISTER_TYPE(HudTitleManager).Property("templateName", &HudTitleManager::templateName);
} // namespace zev
