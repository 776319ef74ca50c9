/*
 * Turns JSON text into the local configuration dictionary and serves named text and byte files out
 * of the object cache. Configuration arrives by two routes, the boot-time bundle in LoadLocalConf
 * and the cached "localconfig" text in LoadConfig, and both go through Adopt, which fills the
 * dictionary and then passes the same text to Settings. installVersion takes its parts from
 * Settings, so it runs LoadConfig first. The named readers share CachedText and depend on the
 * object cache holding the asset by then.
 */
#include "resources/resource_manager.h"

#include "core/settings.h"
#include "engine/assets/asset.h"
#include "engine/assets/pack_operations.h"
#include "engine/assets/resource_pack.h"
#include "engine/base/log.h"
#include "resources/lightmap_info.h"
#include "resources/lightmap_wrapper.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "resources/resource_settings.h"

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

namespace zev
{
namespace
{
using nlohmann::json;

constexpr std::string_view ConfigName = "localconfig";

// Recursive for arrays: items carry the top-level key along, so a warning about a number deep in a
// list still names the entry it belongs to. JSON null falls to the default branch.
Variant ToVariant(const json& value, std::string_view key)
{
    switch (value.type())
    {
    case json::value_t::boolean:
        return value.get<bool>();
    case json::value_t::string:
        return value.get<std::string>();
    case json::value_t::number_float:
        return value.get<double>();
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    {
        // The parser stores non-negative whole numbers as unsigned, so values above the int64
        // maximum are caught here before get<int64_t> could turn them negative.
        // 9223372036854775808 becomes a double; 4294967296 passes on, fails the 32-bit test below
        // and is returned as int64 with a warning.
        if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t{std::numeric_limits<int64_t>::max()})
            return value.get<double>();
        const auto wide = value.get<int64_t>();
        if (wide >= std::numeric_limits<int32_t>::min() && wide <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(wide);
        LogWarning("local configuration key \"" + std::string(key) + "\" is beyond 32 bits");
        return wide;
    }
    case json::value_t::array:
    {
        VariantList list;
        for (const auto& item : value)
            list.push_back(ToVariant(item, key));
        return list;
    }
    case json::value_t::object:
        // Nothing reads nested objects from the dictionary; kept as their text rather than lost.
        return value.dump();
    default:
        return nullptr;
    }
}

std::shared_ptr<const TextAsset> CachedText(std::string_view name)
{
    ObjectCache* cache = ObjectCache::instance();
    return cache ? cache->SharedTextAsset(name) : nullptr;
}

int32_t VersionPart(std::string_view key)
{
    auto part = Settings::RequireInt(key);
    if (part)
        return *part;
    LogError(part.error().message + "; the install version takes 0 there");
    return 0;
}
} // namespace

void ResourceManager::AfterAwake()
{
    // Looked up per call: the cache may come later and goes with its Engine.
    MyPBFileHelper::SetAssetSource(
        [](std::string_view name) -> std::optional<std::vector<uint8_t>>
        {
            const auto text = CachedText(name);
            return text ? std::optional<std::vector<uint8_t>>(text->bytes) : std::nullopt;
        });
    LightmapWrapper::BindSceneSetupHook();
}

Ref<LightmapInfos> ResourceManager::LoadLightmapInfos()
{
    return MyPBFileHelper::ReadPb<LightmapInfos>(LightmapInfoFile, false);
}

Result<ConfigDict> ResourceManager::ParseConfig(std::string_view jsonText)
{
    // The third argument turns exceptions off: malformed text comes back as a discarded value and
    // shares the error return with valid JSON of another kind, such as [1].
    const json parsed = json::parse(jsonText, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return MakeError("not a JSON object");
    ConfigDict dict;
    for (const auto& [key, value] : parsed.items())
        dict[key] = ToVariant(value, key);
    return dict;
}

bool ResourceManager::Adopt(std::string_view jsonText, std::string_view origin)
{
    // Parsing comes before any change, so unreadable text leaves the present dictionary and
    // Settings as they were.
    auto parsed = ParseConfig(jsonText);
    if (!parsed)
    {
        LogError("local configuration " + std::string(origin) + " is " + parsed.error().message);
        return false;
    }
    // Assigning into the existing object keeps Refs handed out earlier on the current contents; a
    // new object would strand them on the old ones.
    if (_configDict)
        *_configDict = std::move(*parsed);
    else
        _configDict = MakeRef<ConfigDict>(std::move(*parsed));
    // A refusal by Settings is only logged: the dictionary is already replaced, so the result
    // stays true.
    if (auto handed = Settings::UseLoadedText(jsonText, origin); !handed)
        LogError(handed.error().message);
    return true;
}

Ref<ConfigDict> ResourceManager::LoadConfig()
{
    if (_configDict && !_configDict->empty())
        return _configDict;
    const auto text = CachedText(ConfigName);
    // When nothing is cached or the text does not parse, an existing dictionary stays, empty at
    // this point, and a first call creates one, so callers get a dictionary either way.
    if (!text || !Adopt(text->text(), "cached text \"localconfig\""))
    {
        if (!_configDict)
            _configDict = MakeRef<ConfigDict>();
    }
    return _configDict;
}

void ResourceManager::ClearLocalconfig()
{
    if (_configDict)
        _configDict->clear();
}

Version ResourceManager::installVersion()
{
    // Called for its effect on Settings, where VersionPart looks: an empty dictionary is read
    // again and its text handed over. A filled one makes this a plain return.
    if (ResourceManager* manager = instance())
        (void)manager->LoadConfig();
    return Version(VersionPart("MainVersion"), VersionPart("SubVersion"), VersionPart("MacroVersion"));
}

Routine ResourceManager::LoadLocalConf(std::function<void()> onFinished)
{
    auto path = ResourceSettings::GetBundlePath(LocalConfigBundle);
    // The error_code overload reports a failed lookup as false instead of throwing, so that case
    // takes the same quiet branch as an absent bundle.
    std::error_code ec;
    if (path && !std::filesystem::exists(*path, ec))
        LogInfo("no configuration bundle at " + path->string() + "; the settings come from the resources");
    else if (path)
    {
        auto open = OpenPackAsync(*path);
        co_await open;
        const auto& opened = open->result();
        if (opened)
        {
            std::shared_ptr<ResourcePack> bundle = *opened;
            std::optional<std::vector<uint8_t>> bytes;
            if (auto asset = bundle->Load<TextAsset>(ConfigName))
                bytes = (*asset)->bytes;
            // The bytes were copied out above, so the bundle can be unloaded before Adopt parses
            // them. A bundle without the asset leaves bytes unset and the dictionary untouched.
            bundle->Unload(true);
            if (bytes)
                Adopt(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                      "bundle " + std::string(LocalConfigBundle));
        }
        else
            LogWarning("no configuration bundle: " + opened.error().message);
    }
    else
        LogError(path.error().message);
    if (onFinished)
        onFinished();
}

Routine ResourceManager::LoadLocalResource()
{
    ObjectCache* cache = ObjectCache::instance();
    ResManager* manager = ResManager::instance();
    if (!cache || !manager)
        co_return;
    // Shared with the completion callback, so the flag stays alive even if this routine is
    // destroyed before caching ends. If the callback runs inside CacheAssets, the loop below does
    // not wait at all.
    auto finished = std::make_shared<bool>(false);
    std::vector<std::string> names;
    if (const auto list = manager->GetLocalResourcesList())
        names.assign(list->begin(), list->end());
    cache->CacheAssets(
        false, std::string(LocalConfGroup), nullptr, [finished] { *finished = true; }, std::move(names));
    while (!*finished)
        co_await NextFrame();
}

std::string ResourceManager::LoadConfig(std::string_view fileName)
{
    const auto text = CachedText(fileName);
    return text ? std::string(text->text()) : std::string();
}

Ref<ConfigDict> ResourceManager::LoadConfigJson(std::string_view fileName)
{
    // A missing asset reads as an empty string, which is not valid JSON, so absence and bad
    // content take the same logged path to an empty dictionary. Neither _configDict nor Settings
    // is touched.
    auto parsed = ParseConfig(LoadConfig(fileName));
    if (!parsed)
    {
        LogError("\"" + std::string(fileName) + "\" is " + parsed.error().message);
        return MakeRef<ConfigDict>();
    }
    return MakeRef<ConfigDict>(std::move(*parsed));
}

std::string ResourceManager::LoadNotice()
{
    return LoadConfig("notice");
}

std::optional<std::vector<uint8_t>> ResourceManager::LoadLanguage(std::string_view language)
{
    const auto text = CachedText(language);
    return text ? std::optional<std::vector<uint8_t>>(text->bytes) : std::nullopt;
}

std::optional<std::vector<uint8_t>> ResourceManager::LoadCode()
{
    return LoadLanguage(PathManager::instance()->codeFile);
}
} // namespace zev
