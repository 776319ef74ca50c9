/*
 * Keeps the groups and time stamp of one cached asset, and picks the record of a requested type
 * out of those stored under one name. Look-up and type naming both go through one table of known
 * asset types: a type missing there is refused before a record is examined, and its printed name
 * falls back to what typeid gives. Adding a group renews the time stamp; removing one leaves it as
 * it was.
 */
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
struct KnownType
{
    std::type_index type;
    const char* name;
};

/// The asset types a look-up may name; Asset itself is one, though nothing is exactly of it.
const KnownType KnownTypes[] = {
    {typeid(Asset), "Asset"},
    {typeid(TemplateObject), "TemplateObject"},
    {typeid(TemplateAsset), "TemplateAsset"},
    {typeid(TextAsset), "TextAsset"},
    {typeid(Texture), "Texture"},
    {typeid(Atlas), "Atlas"},
    {typeid(Font), "Font"},
    {typeid(Material), "Material"},
    {typeid(AudioClip), "AudioClip"},
    {typeid(AnimationClip), "AnimationClip"},
    {typeid(SkeletonData), "SkeletonData"},
    {typeid(Manifest), "Manifest"},
};

const KnownType* FindKnown(std::type_index type)
{
    for (const KnownType& known : KnownTypes)
        if (known.type == type)
            return &known;
    return nullptr;
}

bool IsAssetType(std::type_index type)
{
    return FindKnown(type) != nullptr;
}
} // namespace

std::string ObjectCacheRec::AssetTypeName(std::type_index assetType)
{
    const KnownType* known = FindKnown(assetType);
    return known ? known->name : assetType.name();
}

void ObjectCacheRec::addModuleName(std::string_view moduleName)
{
    // Renewed even when the group already holds the record, so a repeated request counts as fresh
    // use.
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
        // The null test has to come before typeid(*object), which throws std::bad_typeid for a
        // null pointer. An unloaded object is passed over, so a later record of the same type can
        // still match.
        const Asset* object = rec->CachedObject().get();
        if (object && !object->IsUnloaded() && std::type_index(typeid(*object)) == assetType)
            return rec;
    }
    return nullptr;
}
} // namespace zev
