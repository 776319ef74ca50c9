#include "resources/object_cache_rec.h"

#include "core/debuger.h"
#include "engine/assets/asset.h"
#include "engine/assets/manifest.h"
#include "engine/time.h"
#include "resources/template_object.h"

#include <algorithm>
#include <typeinfo>

namespace zev
{
namespace
{
/// The asset types a look-up may name; Asset itself is one, though nothing is exactly of it.
bool IsAssetType(std::type_index type)
{
    static const std::type_index known[] = {
        typeid(Asset),    typeid(TemplateObject), typeid(TemplateAsset), typeid(TextAsset),
        typeid(Texture),  typeid(Atlas),          typeid(Font),          typeid(Material),
        typeid(AudioClip), typeid(AnimationClip), typeid(Manifest)};
    return std::find(std::begin(known), std::end(known), type) != std::end(known);
}
} // namespace

void ObjectCacheRec::addModuleName(std::string_view moduleName)
{
    timeStamp = Time::realTimeAsDouble();
    moduleNames.emplace(moduleName);
}

void ObjectCacheRec::removeModule(std::string_view moduleName)
{
    if (auto found = moduleNames.find(moduleName); found != moduleNames.end())
        moduleNames.erase(found);
}

bool ObjectCacheRec::belongModule(std::string_view moduleName) const
{
    return moduleNames.find(moduleName) != moduleNames.end();
}

Ref<ObjectCacheRec> ObjectCacheRec::GetObjectCacheRec(const std::vector<Ref<ObjectCacheRec>>* assetCacheRecs,
                                                      std::type_index assetType)
{
    if (!assetCacheRecs || !IsAssetType(assetType))
    {
        Debuger::LogFormat("获取资源类型错误或者没有资源", {LogLevel::Error});
        return nullptr;
    }
    for (const Ref<ObjectCacheRec>& rec : *assetCacheRecs)
    {
        const Asset* object = rec->CachedObject().get();
        if (object && !object->IsUnloaded() && std::type_index(typeid(*object)) == assetType)
            return rec;
    }
    return nullptr;
}
} // namespace zev
