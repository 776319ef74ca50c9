/*
 * Turns cached templates and table rows into the pieces of a rule popup. BuildUnder finishes in a
 * callback of the cache, which places the instance under its parent before it calls built, so a
 * caller must do its set-up there and not after BuildUnder returns. ReadRule and DepthBase answer
 * at once and keep no state.
 */
#include "ui/popups/zev_rule_view_parts.h"

#include "core/format.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "resources/object_cache.h"
#include "ui/ui_controller.h"

namespace zev::rule_views
{
using LocalUtils::Utils;

int32_t DepthBase()
{
    UIController* controller = UIController::instance();
    return controller ? controller->CalcDepthOffset() : 3;
}

RuleTexts ReadRule(const char* table, int32_t kind)
{
    const Text key(std::to_string(kind));
    const Text title = ResTableFullNameWrapper::GetItem(Text(table), key, Text("title"));
    const Text content = ResTableFullNameWrapper::GetItem(Text(table), key, Text("content"));
    // A row with just one of the two texts is not reported; the other text comes out empty.
    if (title.IsNull() && content.IsNull())
        LogError(std::string(table) + ": no row " + key.str());
    return {title.IsNull() ? std::string() : title.str(),
            Format("[e2c9b7]{0}[-]", {content.IsNull() ? Text("") : content})};
}

void BuildUnder(GameObject* parent, const char* group, const char* name, std::function<void(GameObject&)> built)
{
    ObjectCache* cache = ObjectCache::instance();
    if (!cache || !parent)
        return;
    Handle<GameObject> target(*parent);
    // The name is captured as a bare pointer, so it must outlive the load, as a string literal
    // does.
    auto loaded = [target, name, built = std::move(built)]
    {
        // The load may end later, so cache and parent are looked up again.
        ObjectCache* owner = ObjectCache::instance();
        if (!owner || !target)
            return;
        GameObject* object = owner->CreateObject(name);
        if (!object)
            return;
        // Read before SetParent, so that what is written back below is the template's own
        // placement.
        const Vector3 pos = object->transform().localPosition();
        const Quaternion rot = object->transform().localRotation();
        const Vector3 scale = object->transform().localScale();
        object->transform().SetParent(&target->transform(), false);
        object->transform().SetLocalPosition(pos);
        object->transform().SetLocalRotation(rot);
        object->transform().SetLocalScale(scale);
        Utils::SetLayer(Handle<GameObject>(*object), target->layer());
        object->SetActive(true);
        built(*object);
    };
    cache->CacheAssets(false, group, nullptr, std::move(loaded), {name});
}
} // namespace zev::rule_views
