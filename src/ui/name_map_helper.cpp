/*
 * Translates names in both directions through two hash maps that are filled together from one JSON
 * object, so a name that was mapped can be mapped back. AfterCreate passes the cached text to
 * Load, and the two lookups then read the maps without changing them. Both maps are keyed in ASCII
 * lower case, while their values keep the letter case written in the JSON.
 */
#include "ui/name_map_helper.h"

#include "engine/assets/asset.h"
#include "engine/base/ascii.h"
#include "engine/base/log.h"
#include "resources/object_cache.h"

#include <nlohmann/json.hpp>

namespace zev
{
void NameMapHelper::AfterCreate()
{
    ObjectCache* cache = ObjectCache::instance();
    std::shared_ptr<const TextAsset> text =
        cache && cache->IsCached(std::string(AssetName)) ? cache->SharedTextAsset(AssetName) : nullptr;
    if (!text)
    {
        LogInfo("nameMap is not cached: names pass unchanged");
        return;
    }
    Load(text->text());
}

void NameMapHelper::Load(std::string_view jsonText)
{
    // Cleared before the parse, so text that turns out unusable leaves both maps empty instead of
    // keeping earlier names.
    config.clear();
    revertConfig.clear();
    // In file order: of two keys that differ only in letter case, the first one written wins.
    const nlohmann::ordered_json root = nlohmann::ordered_json::parse(jsonText, nullptr, false);
    // With exceptions off, bad syntax gives a discarded value, which is not an object either, so
    // one test covers both failures.
    if (!root.is_object())
    {
        LogError("nameMap is not a JSON object: names pass unchanged");
        return;
    }
    for (const auto& [key, value] : root.items())
    {
        // A value that is not a string is kept as its JSON text: 12 becomes "12" and null becomes
        // "null".
        const std::string mapped = value.is_string() ? value.get<std::string>() : value.dump();
        const std::string lowerKey = AsciiLower(key);
        if (config.contains(lowerKey))
        {
            LogWarning("nameMap repeats the key " + key + ": skipped");
            continue;
        }
        const std::string lowerMapped = AsciiLower(mapped);
        if (revertConfig.contains(lowerMapped))
        {
            // A second plain name for one mapped name could not be mapped back.
            LogWarning("nameMap repeats the mapped name " + mapped + " (key " + key + "): skipped");
            continue;
        }
        // Both inserts wait for both checks, so the maps hold the same pairs. From
        // {"A":"x","a":"y","B":"X"} only A stays: "a" repeats its key and "X" repeats the mapped
        // name "x".
        config.emplace(lowerKey, mapped);
        revertConfig.emplace(lowerMapped, key);
    }
}

Text NameMapHelper::loadValue(const Text& oriName) const
{
    if (oriName.IsNull())
        return oriName;
    const auto found = config.find(AsciiLower(oriName.str()));
    return found == config.end() ? oriName : Text(found->second);
}

Text NameMapHelper::checkOriName(const Text& newName) const
{
    if (newName.IsNull())
        return newName;
    const auto found = revertConfig.find(AsciiLower(newName.str()));
    return found == revertConfig.end() ? newName : Text(found->second);
}
} // namespace zev
