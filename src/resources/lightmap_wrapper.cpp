/*
 * Sets the global lightmap list for a scene and gives its renderers their places in those
 * lightmaps. Bind fills the list, while SetupLightmap restores each renderer's index and
 * scale-offset from the stored information that SaveLightmapInfo wrote. Saving and restoring pair
 * records with renderers by position, so both must gather them with the same call and the
 * hierarchy must keep its order in between.
 */
#include "resources/lightmap_wrapper.h"

#include "core/format.h"
#include "core/util/utils.h"
#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/render/lightmap_settings.h"
#include "engine/render/renderer.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "protocol/codec.h"
#include "resources/lightmap_info.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "resources/resource_manager.h"

#include <regex>
#include <string>
#include <utility>

namespace zev
{
namespace
{
// An empty name, an absent cache or a texture that isn't found gives an empty entry rather than
// none, so later lightmaps keep the positions that renderers refer to by index.
LightmapData Entry(const Text& textureName)
{
    LightmapData data;
    if (textureName.IsNullOrEmpty())
        return data;
    ObjectCache* cache = ObjectCache::instance();
    const auto texture = cache ? cache->SharedTexture2D(textureName.view()) : nullptr;
    if (texture)
        data.lightmapColor = texture->name;
    return data;
}

// Reads the count from the first "lm" followed by a digit: "citylm3" gives 3 and "citylm12" gives
// 1, as one digit is read. A name like "palm" contains "lm" without a digit and gives 1.
int32_t LightmapCount(const std::string& sceneName)
{
    if (sceneName.find("lm") == std::string::npos)
        return 1;
    static const std::regex pattern("lm[0-9]");
    std::smatch match;
    if (!std::regex_search(sceneName, match, pattern))
        return 1;
    // The match is exactly three characters, the digit being the last.
    return match.str()[2] - '0';
}

std::string WithoutClone(std::string name)
{
    static constexpr std::string_view Clone = "(Clone)";
    // Searches again until none is left, so "hall(Clone)(Clone)" becomes "hall".
    for (auto at = name.find(Clone); at != std::string::npos; at = name.find(Clone))
        name.erase(at, Clone.size());
    return name;
}
} // namespace

void LightmapWrapper::Bind(const GameObject& scene, LightmapTime time)
{
    // An empty list also removes lightmaps left by an earlier scene.
    if (QualityManager::NoLightmap())
    {
        LightmapSettings::SetLightmaps({});
        return;
    }
    const int32_t n = LightmapCount(scene.name);
    std::vector<LightmapData> lightmaps;
    for (int32_t i = 0; i < n; ++i)
        lightmaps.push_back(Entry(ResTableFullNameWrapper::GetLightmapFullName(Text(scene.name), time, i, n > 1)));
    LightmapSettings::SetLightmaps(std::move(lightmaps));
}

// The position of a name in the list becomes the lightmap's index.
void LightmapWrapper::Bind(const List<Text>& lightmapFullNames)
{
    if (QualityManager::NoLightmap())
    {
        LightmapSettings::SetLightmaps({});
        return;
    }
    std::vector<LightmapData> lightmaps;
    for (const Text& name : lightmapFullNames)
        lightmaps.push_back(Entry(name));
    LightmapSettings::SetLightmaps(std::move(lightmaps));
}

void LightmapWrapper::Clear()
{
    LightmapSettings::SetLightmaps({});
}

void LightmapWrapper::SetupLightmap(GameObject& scene)
{
    // Instances carry the suffix in their names; without stripping it, they would not find the
    // list stored under the plain name.
    const std::string key = WithoutClone(scene.name);
    const Ref<LightmapInfos> infos = ResourceManager::LoadLightmapInfos();
    if (!infos)
        return;
    const List<Ref<LightmapInfo>> list = infos->Find(key);
    if (list.IsNull())
        return;
    const std::vector<Renderer*> renderers = scene.GetComponentsInChildren<Renderer>(false);
    // Nothing is applied on a mismatch, because pairing by position would give renderers the data
    // of others.
    if (list.Count() != renderers.size())
    {
        LogError("light map length unmatched. list = " + std::to_string(list.Count()) +
                 ", tmp = " + std::to_string(renderers.size()));
        return;
    }
    for (std::size_t i = 0; i < renderers.size(); ++i)
    {
        const Ref<LightmapInfo>& info = list[i];
        // A negative index marks a renderer saved without a lightmap; it keeps its present values.
        if (!info || info->index < 0)
            continue;
        renderers[i]->lightmapIndex = info->index;
        renderers[i]->lightmapScaleOffset = {info->scaleOffsetX, info->scaleOffsetY, info->scaleOffsetZ,
                                             info->scaleOffsetW};
    }
}

// Replaces this scene's list in the file at path and keeps those of other scenes.
Result<void> LightmapWrapper::SaveLightmapInfo(GameObject& scene, const std::filesystem::path& path)
{
    LogInfo("try save lightmap info of " + scene.name);
    const std::vector<Renderer*> renderers = scene.GetComponentsInChildren<Renderer>(false);
    LogInfo("rList.count = " + std::to_string(renderers.size()));
    auto list = List<Ref<LightmapInfo>>::New();
    std::string report;
    for (const Renderer* renderer : renderers)
    {
        auto info = MakeRef<LightmapInfo>(scene.name, *renderer);
        const Vector4& so = renderer->lightmapScaleOffset;
        // The rounding to one decimal affects this log text only; the record keeps the full
        // values.
        report += info->nameFromRoot.str() + "," + std::to_string(info->index) + "," +
                  Format("({0:F1}, {1:F1}, {2:F1}, {3:F1})", {so.x, so.y, so.z, so.w}) + "\n";
        list.Add(std::move(info));
    }
    LogInfo("lminfo = " + report);

    // The file in place is read from disk, not from the cache: the tool runs without one.
    Ref<LightmapInfos> infos;
    // A file that can't be read counts as absent, and a new one is started.
    if (const auto bytes = Fs::ReadAllBytes(path))
    {
        auto parsed = MyPBFileHelper::DoRead<LightmapInfos>(*bytes);
        // Returning here leaves the file untouched; going on would overwrite the lists of the
        // other scenes with this one alone.
        if (!parsed)
            return Error{parsed.error().code, path.string() + ": " + parsed.error().message};
        infos = std::move(parsed.value());
    }
    if (!infos)
        infos = MakeRef<LightmapInfos>();
    infos->Set(scene.name, std::move(list));
    LogInfo("save lightmap info of " + scene.name);
    return MyPBFileHelper::WritePbFile(*infos, path, false);
}

// Scene setup in the core utilities reaches SetupLightmap through this hook, so it has to be bound
// before scenes that need their lightmaps are set up.
void LightmapWrapper::BindSceneSetupHook()
{
    LocalUtils::Utils::sceneSetupHooks().setupLightmap = [](GameObject& scene) { SetupLightmap(scene); };
}
} // namespace zev
