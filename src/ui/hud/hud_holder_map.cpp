/*
 * Makes and recycles the pooled objects behind HudHolderMap, kept out of the template because they
 * need no holder type.
 */
#include "ui/hud/hud_holder_map.h"

#include "engine/transform.h"
#include "resources/object_cache.h"

namespace zev::detail
{
GameObject* MakeHudHolderObject(Component& layer, const std::string& templateName)
{
    ObjectCache* cache = ObjectCache::instance();
    GameObject* instance = cache ? cache->CreateObject(templateName, true, &layer.transform()) : nullptr;
    if (!instance)
        return nullptr;
    instance->transform().SetParent(&layer.transform(), false);
    // A pooled instance may still carry the placement of its last use, so position, rotation,
    // scale and layer are all set anew.
    instance->transform().SetLocalPosition({});
    instance->transform().SetLocalRotation(Quaternion::identity());
    instance->transform().SetLocalScale(Vector3::one());
    instance->SetLayer(layer.gameObject().layer());
    return instance;
}

void RecycleHudHolderObject(GameObject& holderObject)
{
    if (ObjectCache* cache = ObjectCache::instance())
        cache->Recycle(&holderObject);
}
} // namespace zev::detail
