#pragma once

#include "core/ref.h"
#include "core/singleton.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "resources/bundle_cache.h"
#include "resources/version.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
struct LightmapInfos;

/// The local configuration dictionary: whole JSON numbers within 32 bits are Int, other numbers
/// Double, true and false Bool, texts String, arrays List.
using ConfigDict = std::map<std::string, Variant, std::less<>>;

/// Holds the local configuration dictionary and reads named text and byte files through the object
/// cache. The dictionary is read at boot from the configuration bundle (LoadLocalConf), emptied
/// before the game initialisation, then read again from the cached "localconfig" text on the next
/// LoadConfig. Every dictionary it reads is also handed to Settings, which the code reads keys
/// through. A singleton on the scene object "ResourceManager"; main thread only.
class ResourceManager final : public SingletonBehaviour<ResourceManager>
{
public:
    /// Bundle of the boot-time configuration, spelled so.
    static constexpr std::string_view LocalConfigBundle = "Sources/Product/LocalResource/config";
    /// Group of the cached local resources.
    static constexpr std::string_view LocalConfGroup = "LocalConf";

    /// The cached text asset holding the scenes' renderer lightmap slots.
    static constexpr std::string_view LightmapInfoFile = "lmInfo";

    /// Binds the data files of the tables (LoadResTable) to the object cache's text assets, and the
    /// scene set-up's lightmap hook to the lightmap wrapper.
    void AfterAwake() override;

    /// The dictionary; an empty one is read again from the cached "localconfig" text on every call.
    Ref<ConfigDict> LoadConfig();
    /// Empties the dictionary in place: references taken before see it empty.
    void ClearLocalconfig();
    /// "MainVersion", "SubVersion", "MacroVersion" of the local configuration (the dictionary
    /// loaded first when the manager exists); a missing or mistyped part is logged and reads 0.
    [[nodiscard]] static Version installVersion();

    /// The boot-time read from the configuration bundle; onFinished runs whether or not it was read.
    Routine LoadLocalConf(std::function<void()> onFinished);
    /// Caches the local resource names under "LocalConf" and ends when that finished.
    Routine LoadLocalResource();

    /// The text of the cached text asset, empty when missing.
    [[nodiscard]] std::string LoadConfig(std::string_view fileName);
    /// That text as a new dictionary; empty when missing or not a JSON object.
    [[nodiscard]] Ref<ConfigDict> LoadConfigJson(std::string_view fileName);
    [[nodiscard]] std::string LoadNotice();
    /// None when missing.
    [[nodiscard]] std::optional<std::vector<uint8_t>> LoadLanguage(std::string_view language);
    [[nodiscard]] std::optional<std::vector<uint8_t>> LoadCode();
    /// A table or level file held by the object cache, deciphered when decode is set.
    template <PbRecord T> [[nodiscard]] static Ref<T> LoadResTable(std::string_view tblName, bool decode)
    {
        return MyPBFileHelper::ReadPb<T>(tblName, decode);
    }
    /// The lightmap information file, read and parsed on every call (not enciphered); none, with
    /// the read error logged, when it is missing or corrupt.
    [[nodiscard]] static Ref<LightmapInfos> LoadLightmapInfos();
    void Refresh() { files.clear(); }

    /// Parses a JSON object into a dictionary; an error says why it is not one.
    [[nodiscard]] static Result<ConfigDict> ParseConfig(std::string_view jsonText);

    [[nodiscard]] const Ref<ConfigDict>& configDict() const { return _configDict; }

    BundleCache cache;
    std::map<std::string, bool, std::less<>> files;

private:
    /// Stores the parsed text as the dictionary (in place when one exists) and hands it to Settings.
    bool Adopt(std::string_view jsonText, std::string_view origin);

    Ref<ConfigDict> _configDict;
};
} // namespace zev
