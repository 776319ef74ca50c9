/*
 * Keeps one floating-text holder per target and forwards each request to the holder found for that
 * target. Only ZevCreateHudText makes holders; adding or clearing for a target without one does
 * nothing. The HUD camera found on waking is handed to a holder at each bind, and Start fills the
 * pool the holders come from.
 */
#include "ui/hud/hud_text_manager.h"

#include "core/debuger.h"
#include "core/type_binders.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "resources/object_cache.h"
#include "ui/hud/hud_pool.h"
#include "ui/hud/zev_hud_text.h"
#include "ui/window_hooks.h"

namespace zev
{
namespace
{
// Points the clearHudText hook at the overload that clears every holder. WhileAlive ties the call
// to the manager's life, as the lambda holds only a raw pointer.
void BindHUDTextManager(Component& component)
{
    auto* manager = dynamic_cast<HUDTextManager*>(&component);
    if (!manager)
        return;
    WindowHooks::clearHudText = WhileAlive(*manager, [manager] { manager->ZevClearText(); });
}
} // namespace

void HUDTextManager::AfterAwake()
{
    // The object's own layer selects the camera, so it must be set before this runs. With no match
    // the handle stays empty and holders are bound with a null HUD camera.
    Camera* camera = LocalUtils::Utils::FindCameraForLayer(gameObject().layer());
    hudCamera = camera ? Handle<Camera>(*camera) : Handle<Camera>();
    HudTextDict.clear();
}

void HUDTextManager::Start()
{
    hud::CacheAndWarmPool(*this);
}

ZevHUDText* HUDTextManager::HolderOf(const GameObject* targetGameObj) const
{
    return HudTextDict.Find(targetGameObj);
}

ZevHUDText* HUDTextManager::ZevCreateHudText(Camera* targetCamera, GameObject* targetGameObj, std::string textName,
                                             float height, float textOffset)
{
    if (!targetGameObj)
    {
        Debuger::Log(Text("null has no child named headnub"), LogLevel::Error);
        return nullptr;
    }
    ZevHUDText* holder = HolderOf(targetGameObj);
    if (!holder)
    {
        holder = HudTextDict.Make(*this, templateName, *targetGameObj);
        if (!holder)
            return nullptr;
        holder->SetEnabled(true); // an emptied holder disables itself
    }
    holder->ZevBindObject(targetCamera, hudCamera.Get(), std::move(textName), height, textOffset);
    return holder;
}

void HUDTextManager::ZevAddText(GameObject* targetGameObj, const Pars& pars, std::string_view itemType)
{
    if (ZevHUDText* holder = HolderOf(targetGameObj))
        holder->ZevAddText(pars, itemType);
}

void HUDTextManager::ZevClearText(GameObject* targetGameObj)
{
    if (ZevHUDText* holder = HolderOf(targetGameObj))
        holder->ZevClearText();
}

void HUDTextManager::ZevClearTextQueue(GameObject* targetGameObj)
{
    if (ZevHUDText* holder = HolderOf(targetGameObj))
        holder->ZevClearQueue();
}

void HUDTextManager::ZevClearText()
{
    HudTextDict.ForEach([](ZevHUDText& holder) { holder.ZevClearText(); });
}

void HUDTextManager::ZevDestroyHudText(GameObject* targetGameObj)
{
    // Unlike ZevClearText this gives up the holder too, so the target needs ZevCreateHudText again
    // before ZevAddText has an effect.
    HudTextDict.Destroy(targetGameObj, [](ZevHUDText& holder) { holder.ZevClearText(); });
}

void HUDTextManager::ZevClear()
{
    HudTextDict.DestroyAll([](ZevHUDText& holder) { holder.ZevClearText(); });
}

// A changed name applies to holders made afterwards; the cache group stays GroupName.
ZEV_REGISTER_TYPE(HUDTextManager).Property("templateName", &HUDTextManager::templateName);
inline const bool hudTextManagerBound = TypeBinders::Register("HUDTextManager", &BindHUDTextManager);
} // namespace zev
