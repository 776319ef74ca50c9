/*
 * Fills the name map from cached JSON text and answers lookups from it. Keys are lowered both when
 * stored and when looked up, which makes matching ignore ASCII case.
 */
#include "boot/audit_map_helper.h"

#include "boot/audit_hooks.h"
#include "engine/assets/asset.h"
#include "engine/base/ascii.h"
#include "engine/base/log.h"
#include "resources/object_cache.h"

#include <nlohmann/json.hpp>

namespace zev
{
void AuditMapHelper::AfterCreate()
{
    ObjectCache* cache = ObjectCache::instance();
    const std::shared_ptr<const TextAsset> text =
        cache && cache->IsCached(std::string(AssetName)) ? cache->SharedTextAsset(AssetName) : nullptr;
    if (!text)
    {
        LogInfo("auditMap is not cached: names pass unchanged");
        return;
    }
    Load(text->text());
}

void AuditMapHelper::Load(std::string_view jsonText)
{
    // Cleared before parsing, so unreadable text leaves an empty map, not the previous one.
    config.clear();
    // In file order, so that of two names differing only in letter case the first one written is kept.
    const nlohmann::ordered_json root = nlohmann::ordered_json::parse(jsonText, nullptr, false);
    // Parsing runs with exceptions off; malformed text yields a discarded value, which also fails
    // this test.
    if (!root.is_object())
    {
        LogError("auditMap is not a JSON object: names pass unchanged");
        return;
    }
    for (const auto& [key, value] : root.items())
    {
        // A value that is no string is kept as its JSON text: 5 becomes "5".
        const std::string mapped = value.is_string() ? value.get<std::string>() : value.dump();
        // emplace never overwrites, so the earlier value survives a repeat.
        if (!config.emplace(AsciiLower(key), mapped).second)
            LogError("auditMap holds the name " + key + " twice: the first value stays");
    }
}

Text AuditMapHelper::LoadValue(const Text& oriName) const
{
    if (oriName.IsNull() || !AuditHooks::showAuditWindow())
        return oriName;
    const auto found = config.find(AsciiLower(oriName.str()));
    return found == config.end() ? oriName : Text(found->second);
}

Text AuditMapHelper::MapName(const Text& oriName)
{
    return instance()->LoadValue(oriName);
}
} // namespace zev
