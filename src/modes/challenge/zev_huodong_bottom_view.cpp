/*
 * Loads the tab bar's template and builds a bar under the host's object, then lets the host go on.
 * ZevShow runs the callback at once when the parent, the cache or the template's mapping is
 * lacking; otherwise the cache calls back after loading, and the new bar only records its type.
 */
#include "modes/challenge/zev_huodong_bottom_view.h"

#include "core/util/utils.h"
#include "engine/base/ascii.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"

#include <algorithm>
#include <memory>

namespace zev
{
void ZevHuoDongBottomView::ZevShow(GameObject* parent, ZevEHuoDongType type, std::function<void()> onFinished)
{
    const ResManager* resources = ResManager::instance();
    ObjectCache* cache = ObjectCache::instance();
    const bool ships = resources && std::ranges::any_of(resources->AssetMappingArray(), [](const auto& entry)
                                                        { return AsciiLower(entry.first) == Template; });
    if (!parent || !cache || !ships)
    {
        if (onFinished)
            onFinished();
        return;
    }
    // A parent destroyed during loading empties this handle; no bar is made then, but the callback
    // still runs.
    const Handle<GameObject> target(*parent);
    auto finished = std::make_shared<std::function<void()>>(std::move(onFinished));
    auto loaded = [target, type, finished]
    {
        ObjectCache* owner = ObjectCache::instance();
        GameObject* bar = owner && target ? owner->CreateObject(Template) : nullptr;
        if (bar)
        {
            Transform& t = bar->transform();
            // Read before SetParent and written back after it, so the template's own local
            // placement holds under the new parent.
            const Vector3 pos = t.localPosition();
            const Vector3 scale = t.localScale();
            t.SetParent(&target->transform(), false);
            t.SetLocalPosition(pos);
            t.SetLocalScale(scale);
            LocalUtils::Utils::SetLayer(Handle<GameObject>(*bar), target->layer());
            bar->SetActive(true);
            ZevHuoDongBottomView* view = bar->GetComponent<ZevHuoDongBottomView>();
            if (!view)
                view = &bar->AddComponent<ZevHuoDongBottomView>();
            view->type = type;
        }
        // Kept outside the branch above, so a failed creation does not stop the host's opening.
        if (*finished)
            (*finished)();
    };
    cache->CacheAssets(false, Group, nullptr, std::move(loaded), {Template});
}

ZEV_REGISTER_TYPE(ZevHuoDongBottomView);
} // namespace zev
