#include "ui/hud/hud_text_manager.h"

#include "core/debuger.h"
#include "core/sys_delegate.h"
#include "core/type_binders.h"
#include "core/util/utils.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "resources/object_cache.h"
#include "ui/hud/zev_hud_text.h"

namespace zev
{
namespace
{
void BindHUDTextManager(Component& component)
{
    auto* manager = dynamic_cast<HUDTextManager*>(&component);
    if (!manager)
        return;
    SysDelegate::clearHudText = [self = Handle<HUDTextManager>(*manager)]
    {
        if (self)
            self->ZevClearText();
    };
}
} // namespace

void HUDTextManager::AfterAwake()
{
    Camera* camera = LocalUtils::Utils::FindCameraForLayer(gameObject().layer());
    hudCamera = camera ? Handle<Camera>(*camera) : Handle<Camera>();
    HudTextDict.clear();
}

void HUDTextManager::Start()
{
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    cache->CacheAssets(true, GroupName, {},
                       [self = Handle<HUDTextManager>(*this)]
                       {
                           if (self && ObjectCache::instance())
                               ObjectCache::instance()->WarmupObject(self->templateName, WarmupCount);
                       },
                       {templateName});
}

ZevHUDText* HUDTextManager::HolderOf(const GameObject* targetGameObj) const
{
    if (!targetGameObj)
        return nullptr;
    const auto at = HudTextDict.find(targetGameObj->InstanceId());
    return at == HudTextDict.end() ? nullptr : at->second.text.Get();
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
        ObjectCache* cache = ObjectCache::instance();
        GameObject* instance = cache ? cache->CreateObject(templateName, true, &transform()) : nullptr;
        if (!instance)
            return nullptr;
        instance->transform().SetParent(&transform(), false);
        instance->transform().SetLocalPosition({});
        instance->transform().SetLocalRotation(Quaternion::identity());
        instance->transform().SetLocalScale(Vector3::one());
        instance->SetLayer(gameObject().layer());
        holder = instance->GetComponent<ZevHUDText>();
        if (!holder)
            holder = &instance->AddComponent<ZevHUDText>();
        holder->SetEnabled(true);
        holder->target = Handle<Transform>(targetGameObj->transform());
        HudTextDict[targetGameObj->InstanceId()] = {Handle<GameObject>(*targetGameObj), Handle<ZevHUDText>(*holder)};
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
    for (auto& [id, holder] : HudTextDict)
        if (holder.text)
            holder.text->ZevClearText();
}

void HUDTextManager::ZevDestroyHudText(GameObject* targetGameObj)
{
    if (!targetGameObj)
        return;
    const auto at = HudTextDict.find(targetGameObj->InstanceId());
    if (at == HudTextDict.end())
        return;
    const Handle<ZevHUDText> holder = at->second.text;
    HudTextDict.erase(at);
    if (!holder)
        return;
    holder->ZevClearText();
    if (ObjectCache* cache = ObjectCache::instance())
        cache->Recycle(&holder->gameObject());
}

void HUDTextManager::ZevClear()
{
    ObjectCache* cache = ObjectCache::instance();
    for (auto& [id, holder] : HudTextDict)
    {
        if (!holder.text)
            continue;
        holder.text->ZevClearText();
        if (cache)
            cache->Recycle(&holder.text->gameObject());
    }
    HudTextDict.clear();
}

ZEV_REGISTER_TYPE(HUDTextManager).Property("templateName", &HUDTextManager::templateName);
inline const bool hudTextManagerBound = TypeBinders::Register("HUDTextManager", &BindHUDTextManager);
} // namespace zev
