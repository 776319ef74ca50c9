/*
 * Turns the JSON text of "trackConfig" into two tables, one of booleans and one of 32-bit
 * integers, and answers lookups from them. Keys are folded to lower case both when stored and when
 * looked up, so the two sides must keep using the same folding.
 */
#include "boot/zev_track_helper.h"

#include "engine/base/ascii.h"
#include "engine/base/log.h"
#include "resources/resource_manager.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace zev
{
void ZevTrackHelper::AfterCreate()
{
    ResourceManager* resources = ResourceManager::instance();
    if (!resources)
    {
        LogWarning("ZevTrackHelper: no resource manager; every switch is off");
        return;
    }
    Load(resources->LoadConfig("trackConfig"));
}

void ZevTrackHelper::Load(std::string_view jsonText)
{
    // Emptied before anything can fail, so a second load never mixes with the first and a bad text
    // leaves no old values.
    config.clear();
    intConfig.clear();
    if (jsonText.empty())
        return;
    // Member order decides which of two keys alike but for case counts: keep the file's order.
    const auto json = nlohmann::ordered_json::parse(jsonText, nullptr, false);
    // With exceptions turned off, a broken text parses to a discarded value, which is not an
    // object either and so ends here too.
    if (!json.is_object())
    {
        LogError("ZevTrackHelper: \"trackConfig\" is not a JSON object");
        return;
    }
    for (const auto& [key, value] : json.items())
    {
        const std::string folded = AsciiLower(key);
        const std::string& named = key; // clang captures no structured binding
        // A key is unique within its own table: a switch and a number may share one.
        const auto keep = [&](auto& table, auto v)
        {
            // emplace leaves an existing entry alone: after "Open": true, a later "open": false is
            // refused and only logged.
            if (!table.emplace(folded, v).second)
                LogWarning("ZevTrackHelper: the key \"" + named + "\" is given twice; the later one is ignored");
        };
        if (value.is_boolean())
            keep(config, value.get<bool>());
        else if (value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                 value.get<int64_t>() <= std::numeric_limits<int32_t>::max())
            keep(intConfig, static_cast<int32_t>(value.get<int64_t>()));
        else
            LogWarning("ZevTrackHelper: \"" + key + "\" is neither a boolean nor a 32-bit integer; ignored");
    }
}

bool ZevTrackHelper::isZevValidUrl(std::string_view key) const
{
    const auto it = config.find(AsciiLower(key));
    // A switch stored as false and a missing one give the same answer.
    return it != config.end() && it->second;
}

int32_t ZevTrackHelper::ZevIntValue(std::string_view key) const
{
    const auto it = intConfig.find(AsciiLower(key));
    return it == intConfig.end() ? 0 : it->second;
}
} // namespace zev
