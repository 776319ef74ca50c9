#include "ui/hud/hud_title_manager.h"

#include "core/debuger.h"
#include "core/util/utils.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "resources/object_cache.h"
#include "ui/hud/hud_title.h"

namespace zev
{
void HudTitleManager::AfterAwake()
{
    Camera* camera = LocalUtils::Utils::FindCameraForLayer(gameObject().layer());
    hudCamera = camera ? Handle<Camera>(*camera) : Handle<Camera>();
    HudTextDict.clear();
}

void HudTitleManager::Start()
{
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    cache->CacheAssets(true, GroupName, {},
                       [self = Handle<HudTitleManager>(*this)]
                       {
                           if (self && ObjectCache::instance())
                               ObjectCache::instance()->WarmupObject(self->templateName, WarmupCount);
                       },
                       {templateName});
}

HudTitle* HudTitleManager::HolderOf(const GameObject* targetGameObj) const
{
    if (!targetGameObj)
        return nullptr;
    const auto at = HudTextDict.find(targetGameObj->InstanceId());
    return at == HudTextDict.end() ? nullptr : at->second.title.Get();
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
        holder = instance->GetComponent<HudTitle>();
        if (!holder)
            holder = &instance->AddComponent<HudTitle>();
        holder->target = Handle<Transform>(targetGameObj->transform());
        HudTextDict[targetGameObj->InstanceId()] = {Handle<GameObject>(*targetGameObj), Handle<HudTitle>(*holder)};
    }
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
    if (!targetGameObj)
        return;
    const auto at = HudTextDict.find(targetGameObj->InstanceId());
    if (at == HudTextDict.end())
        return;
    const Handle<HudTitle> holder = at->second.title;
    HudTextDict.erase(at);
    if (!holder)
        return;
    holder->ClearTitle();
    if (ObjectCache* cache = ObjectCache::instance())
        cache->Recycle(&holder->gameObject());
}

void HudTitleManager::Clear()
{
    ObjectCache* cache = ObjectCache::instance();
    for (auto& [id, holder] : HudTextDict)
    {
        if (!holder.title)
            continue;
        holder.title->ClearTitle();
        if (cache)
            cache->Recycle(&holder.title->gameObject());
    }
    HudTextDict.clear();
}

ZEV_REGISTER_TYPE(HudTitleManager).Property("templateName", &HudTitleManager::templateName);
} // namespace zev
