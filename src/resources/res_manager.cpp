/*
 * Loads the bundle manifest, the mapping files and the permanent script and protocol bundles, and
 * then answers look-ups by asset name. Init runs the loading steps in order, since later steps
 * rely on what earlier ones filled in. A look-up goes from asset name to asset path through the
 * mapping, from there to the bundle path, and finally to the asset inside a loaded pack. Failures
 * along the way give an empty string, a null pointer or empty bytes, so callers check the result.
 */
#include "resources/res_manager.h"

#include "core/debuger.h"
#include "engine/assets/manifest.h"
#include "engine/assets/pack_operations.h"
#include "engine/assets/pack_path.h"
#include "engine/assets/resource_pack.h"
#include "engine/base/log.h"
#include "engine/platform/fs.h"
#include "resources/asset_names.h"
#include "resources/resource_settings.h"

#include <algorithm>

namespace zev
{
namespace
{
std::string_view TrimSpace(std::string_view s)
{
    const auto isSpace = [](char c)
    { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

/// Lines at LF; a CR before the LF belongs to the line break, so CR LF and LF files read alike.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    // The pieces are views into text and are valid as long as it is. "a\r\nb\n" gives "a", "b" and
    // a last empty line, and an empty text gives one empty line, so callers skip empty lines
    // themselves.
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Takes off one CR at most; any further CR remains part of the line.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

/// Lines at exactly CR LF: a lone LF or CR stays inside its line.
std::vector<std::string_view> SplitCrLf(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size())
    {
        size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        // Steps over both characters of the break. For "a\r\nb" the first piece ends at 1, the
        // next starts at 3, and the start then moves past the size of 4, which ends the loop.
        start = end + 2;
    }
    return lines;
}
} // namespace

// Start-up.

Routine ResManager::Init()
{
    if (Initialized)
        co_return;
    // The order matters: bundles find their dependencies through the manifest, and the permanent
    // bundles find their paths through the mapping that LoadConfigs reads.
    co_await LoadManifest();
    co_await LoadConfigs();
    co_await LoadPermanentBundle("script", &_luaBundle);
    co_await LoadPermanentBundle("pb", &_pbBundle);
    Initialized = true;
}

Routine ResManager::LoadManifest()
{
    const std::filesystem::path file = ResourceSettings::ManifestFilePath();
    LogInfo("manifestUrl: " + file.string());
    auto open = OpenPackAsync(file);
    co_await open;
    if (!open->result())
    {
        // Without a manifest every bundle loads without its dependencies.
        LogError("The bundle manifest can't be opened: " + open->result().error().message);
        co_return;
    }
    // Held in a member, so the pack outlives this routine.
    _manifestBundle = open->result().value();
    auto load = LoadAssetAsync(_manifestBundle, std::string(ManifestAssetName), AssetKind::Manifest);
    co_await load;
    if (load->assets().empty())
    {
        LogError("The bundle manifest has no manifest asset: " + load->error());
        co_return;
    }
    // The cast is unchecked and relies on the load above having asked for AssetKind::Manifest.
    _manifest = std::static_pointer_cast<const Manifest>(load->assets().front());
}

Routine ResManager::LoadConfigs()
{
    // The callback writes to this local by reference. Both live in the coroutine frame, so they
    // last across the co_await below.
    std::shared_ptr<ResourcePack> config;
    BundleCallback done = [&config](std::shared_ptr<ResourcePack> bundle) { config = std::move(bundle); };
    std::string bundleName(ResourceSettings::SourcesGlobalConf);
    std::string moduleName(GlobalResModule);
    co_await LoadBundle(bundleName, moduleName, false, done);
    // Without the configuration bundle the mapping and the lists keep what they held before.
    if (!config)
        co_return;
    auto textOf = [&](std::string_view path) -> std::string
    {
        // A file that can't be loaded reads as empty text, which makes its loader below clear its
        // list and add nothing.
        auto asset = LoadTextAsset(path, config.get());
        return asset ? std::string(asset->text()) : std::string();
    };
    loadSingleBuildBundleDirs(textOf(ResourceSettings::SourcesSingleBuildDirConf));
    LoadAssetMapping(textOf(ResourceSettings::SourcesAssetMappingConf));
    LoadLocalResources(textOf(ResourceSettings::SourcesLocalResourcesConf));
}

Routine ResManager::LoadPermanentBundle(std::string assetName, std::shared_ptr<ResourcePack>* into)
{
    // Depends on the mapping. An unknown name gives an empty path, and then *into isn't touched.
    const std::string bundleName = BundlePathByAssetName(assetName);
    if (bundleName.empty())
        co_return;
    // The pointer is written when the bundle arrives, so its target has to outlive this routine;
    // Init passes the addresses of members.
    BundleCallback done = [into](std::shared_ptr<ResourcePack> bundle) { *into = std::move(bundle); };
    std::string moduleName(ScriptsModule);
    co_await LoadBundle(bundleName, moduleName, true, done);
}

// Mapping files.

void ResManager::LoadAssetMapping(std::string_view text)
{
    // Both containers are rebuilt from the same text: the map for look-ups regardless of ASCII
    // case, the array for the entries in file order with their original spelling.
    _assetMappingArray.clear();
    _bundleMappingDict.clear();
    for (std::string_view line : SplitCrLf(text))
    {
        if (line.empty())
            continue;
        const size_t comma = line.find(',');
        if (comma == std::string_view::npos)
        {
            LogWarning("asset_mapping.txt: a line without \",\" is skipped: " + std::string(line));
            continue;
        }
        // The path ends at the second comma if there is one, and later fields are ignored:
        // "Foo.png,ui/Foo.png,7" gives the name "Foo.png" and the path "ui/Foo.png".
        const size_t next = line.find(',', comma + 1);
        std::string name(line.substr(0, comma));
        std::string path(
            line.substr(comma + 1, next == std::string_view::npos ? std::string_view::npos : next - comma - 1));
        _bundleMappingDict.emplace(AsciiLower(name), path); // the first line of a name wins
        // Comes after the map entry because it moves name and path away. A repeated name is added
        // here again, although the map keeps its first path.
        _assetMappingArray.emplace_back(std::move(name), std::move(path));
    }
}

void ResManager::loadSingleBuildBundleDirs(std::string_view text)
{
    _singleBuildBundleDirs.clear();
    for (std::string_view line : SplitLines(text))
    {
        line = TrimSpace(line);
        // Blank lines have to stay out: the entries serve as prefixes in BundlePathByAssetName,
        // and an empty prefix would match every path.
        if (!line.empty())
            _singleBuildBundleDirs.emplace_back(line);
    }
}

void ResManager::LoadLocalResources(std::string_view text)
{
    _localResourcsNames->clear();
    for (std::string_view line : SplitLines(text))
    {
        // Takes lines with exactly one dot, so "hero.png" is stored as "hero", while "hero.v2.png"
        // and "hero" are skipped.
        if (line.empty() || std::count(line.begin(), line.end(), '.') != 1)
            continue;
        _localResourcsNames->emplace_back(line.substr(0, line.find('.')));
    }
}

void ResManager::InitUpFileInfo()
{
    // A file that can't be read counts as nothing to add and isn't logged.
    auto text = Fs::ReadAllText(ResourceSettings::ResRoot() / std::string(ResourceSettings::HaveUpFile_CONF));
    if (!text)
        return;
    for (std::string_view line : SplitLines(*text))
    {
        if (line.empty())
            continue;
        // Paths with a "/sources/" folder are kept from "sources/" on, so "/data/sources/ui/a.png"
        // becomes "sources/ui/a.png". Other lines are reduced to their file name.
        if (line.find("/sources/") != std::string_view::npos)
            HaveUpFiles.emplace_back(line.substr(line.find("sources/")));
        else
            HaveUpFiles.push_back(ResourceSettings::fileName(line));
    }
}

// Look-ups.

std::string ResManager::AssetPathByAssetName(std::string_view assetName) const
{
    const std::string name = asset_names::WithoutAt(assetName);
    if (auto found = _bundleMappingDict.find(AsciiLower(name)); found != _bundleMappingDict.end())
        return found->second;
    // A miss is logged as an error, so a caller that merely wants to know whether a name exists
    // uses HasAsset, which stays silent.
    Debuger::LogFormat("没有找到对应的Asset {0}!", {name, LogLevel::Error});
    return {};
}

bool ResManager::HasAsset(std::string_view assetName) const
{
    return _bundleMappingDict.contains(AsciiLower(asset_names::WithoutAt(assetName)));
}

std::string ResManager::BundlePathByAssetName(std::string_view assetName) const
{
    const std::string path = AssetPathByAssetName(asset_names::WithoutAt(assetName));
    if (path.find('.') == std::string::npos)
        return path; // a folder is a bundle of its own; "" stays ""
    // Assets under a listed prefix are bundles of their own and keep the full path. Otherwise the
    // folder is the bundle: "ui/icons/a.png" gives "ui/icons", or the whole path if "ui/icons" is
    // listed.
    for (const std::string& prefix : _singleBuildBundleDirs)
        if (path.starts_with(prefix))
            return path;
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

std::shared_ptr<const Asset> ResManager::LoadAssetOfKind(std::string_view assetPath, ResourcePack* bundle,
                                                         AssetKind kind) const
{
    const std::string segment = ResourceSettings::fileName(assetPath);
    // Just the last extension is dropped, so "lua/main.lua.bytes" is looked up in the pack as
    // "main.lua".
    const size_t dot = segment.rfind('.');
    if (dot == std::string::npos)
    {
        LogError("Asset path \"" + std::string(assetPath) +
                 "\" is wrong: it must be the full path under Sources/Product with its extension");
        return nullptr;
    }
    // Reached when a bundle wasn't loaded, for example a permanent one. It returns null without a
    // log entry, after the path itself has been checked.
    if (!bundle)
        return nullptr;
    auto asset = bundle->LoadAsset(segment.substr(0, dot), kind);
    return asset ? std::move(asset).value() : nullptr;
}

std::shared_ptr<const TextAsset> ResManager::LoadTextAsset(std::string_view assetPath, ResourcePack* bundle) const
{
    return LoadAsset<TextAsset>(assetPath, bundle);
}

std::vector<uint8_t> ResManager::loadLua(std::string_view luaName) const
{
    // The mapping lists scripts with their extension, so "main" is looked up as "main.lua". An
    // empty result can mean an unknown name, a failed load or a script without content.
    const std::string path = AssetPathByAssetName(std::string(luaName) + ".lua");
    if (path.empty())
        return {};
    auto asset = LoadTextAsset(path, _luaBundle.get());
    return asset ? asset->bytes : std::vector<uint8_t>{};
}

std::vector<uint8_t> ResManager::loadPb(std::string_view pbName) const
{
    // Unlike loadLua this adds no extension; the caller passes the name as the mapping has it.
    const std::string path = AssetPathByAssetName(pbName);
    if (path.empty())
        return {};
    auto asset = LoadTextAsset(path, _pbBundle.get());
    return asset ? asset->bytes : std::vector<uint8_t>{};
}

std::vector<std::string> ResManager::pbNames() const
{
    std::vector<std::string> names;
    if (!_pbBundle)
        return names;
    // Each name is a copy because the separators are rewritten in place below.
    for (std::string name : _pbBundle->AssetNames())
    {
        if (!name.ends_with(".pb.bytes"))
            continue;
        // Done before splitName, so that the file name is cut from a path with one kind of
        // separator.
        std::replace(name.begin(), name.end(), '\\', '/');
        names.push_back(splitName(name));
    }
    return names;
}

std::string ResManager::splitName(std::string_view fullPath)
{
    std::string name = ResourceSettings::fileName(fullPath);
    // Cuts six characters, the length of ".bytes", without comparing them: "pb/hero.pb.bytes"
    // gives "hero.pb". A name shorter than six characters becomes empty instead of wrapping the
    // unsigned size.
    name.resize(name.size() >= 6 ? name.size() - 6 : 0);
    return name;
}

void ResManager::SetDownBundlePath(std::string_view value)
{
    // The separator is added here, so the value is passed without one: "down" is stored as
    // "down/".
    _downBundlePath = std::string(value) + "/";
}
} // namespace zev
