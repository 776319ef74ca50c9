#pragma once

#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zev
{
/// The engine's platform identifiers that the folder names are formed from.
enum class RuntimePlatform : int32_t
{
    OSXEditor,
    OSXPlayer,
    WindowsPlayer,
    WindowsEditor,
    OSXWebPlayer,
    WindowsWebPlayer,
    IPhonePlayer,
    Android,
    WebGLPlayer,
    WSAPlayerX86,
    WSAPlayerX64,
    WSAPlayerARM,
    LinuxPlayer,
};

/// The kinds of resources of the older folder layout (PathManager::SubDir).
enum class ResourceType : int32_t
{
    Resource_General = 0,
    Resource_Bundle = 1,
    Resource_Language = 2,
    Resource_ResTable = 3,
    Resource_Code = 4,
    Resource_Config = 5,
    Resource_Lightmap = 6,
};

/// Names of the resource layer's folders, files and preference keys. Nothing here reads or writes
/// files; the roots follow the engine's application folders as they are now.
class ResourceSettings final
{
public:
    ResourceSettings() = delete;

    static constexpr std::string_view SINGLE_BUILD_DIR_CONF = "single_build_directory.txt";
    static constexpr std::string_view ASSET_MAPPING_CONF = "asset_mapping.txt";
    static constexpr std::string_view LOCAL_RESOURCES_CONF = "localresources.txt";
    static constexpr std::string_view CONFIG_NAME = "localconfig";
    static constexpr std::string_view HINTINFO_NAME = "UnzipHint";
    static constexpr std::string_view LINE_SPERATOR = "\r\n";
    static constexpr std::string_view Basic_CONF = "basicInfos.txt";
    static constexpr std::string_view HaveUpFile_CONF = "haveUpFileInfo.txt";
    static constexpr std::string_view LoadAssetFromBundleKey = "loadAssetFromBundle";

    static constexpr std::string_view PRODUCT_PATH_SOURCES = "Sources/Product";
    /// The configuration bundle's name and the folder of its three files; it keeps its capitals.
    static constexpr std::string_view SourcesGlobalConf = "Sources/Product/GlobalConfig";
    static constexpr std::string_view AssetsGlobalConf = SourcesGlobalConf;
    static constexpr std::string_view SourcesSingleBuildDirConf =
        "Sources/Product/GlobalConfig/single_build_directory.txt";
    static constexpr std::string_view AssetsSingleBuildDirConf = SourcesSingleBuildDirConf;
    static constexpr std::string_view SourcesAssetMappingConf = "Sources/Product/GlobalConfig/asset_mapping.txt";
    static constexpr std::string_view SourcesLocalResourcesConf = "Sources/Product/GlobalConfig/localresources.txt";

    /// The persistent data folder (writable: unpacked and downloaded bundles, the manifest).
    [[nodiscard]] static std::filesystem::path ResRoot();
    [[nodiscard]] static std::filesystem::path ResUnzipPath() { return ResRoot(); }
    /// The streaming data folder (read-only: the shipped packs).
    [[nodiscard]] static std::filesystem::path LocalResRoot();
    /// The streaming data folder followed by "/".
    [[nodiscard]] static std::string LocalResPath();

    /// The folder name of a platform; null for one without packs ("Linux" is ours).
    [[nodiscard]] static Text GetPlatform(RuntimePlatform platform);
    /// The running platform's folder name.
    [[nodiscard]] static Text Platform();

    /// The manifest pack in the persistent folder, named after the platform folder.
    [[nodiscard]] static std::filesystem::path ManifestFilePath();
    [[nodiscard]] static std::filesystem::path LocalManifestFilePath();
    /// The bundle's file in the persistent folder. The name is checked first (no "..", absolute
    /// path, backslash or empty segment) and lower-cased, the name the packer writes.
    [[nodiscard]] static Result<std::filesystem::path> GetBundlePath(std::string_view bundleName);
    [[nodiscard]] static Result<std::filesystem::path> GetUpBundlePath(std::string_view bundleName);
    [[nodiscard]] static std::filesystem::path DownloadPath();
    [[nodiscard]] static std::filesystem::path BackUpdatePath();
    /// The part after the last "/"; the whole path when it has none.
    [[nodiscard]] static std::string fileName(std::string_view fullPath);

    /// Assets always come from bundles.
    [[nodiscard]] static bool LoadFromBundle() { return true; }
    /// Writes the preference LoadAssetFromBundleKey as 0 for true and deletes it for false.
    static void SetLoadFromBundle(bool value);

    [[nodiscard]] static std::string LocalResKey(std::string_view installVersion);
    static constexpr std::string_view versionKey = "resVersion";
    [[nodiscard]] static std::string backUpdateKey(std::string_view installVersion);
    [[nodiscard]] static std::string hasBackUpdated(std::string_view installVersion);
    [[nodiscard]] static std::string updatedKey(std::string_view version);
    [[nodiscard]] static std::string unzipUpdateKey(std::string_view version);
    [[nodiscard]] static std::string unzipBackUpdateKey(std::string_view installVersion);
};

/// The older folder layout; of it only `codeFile` is read at run time. Created by the game's root
/// set-up; lives until its Engine ends.
class PathManager final : public SingletonScriptable<PathManager>
{
public:
    std::string DependencyFile = "dependency.txt";
    std::string codeFile = "code";
    static constexpr std::string_view TemplatePath = "art/";
    std::string root;
    std::string DownloadPath;
    std::string DownloadBackPath;
    std::string LocalResourcePath;

    static constexpr std::string_view LanguageExtension = ".txt";
    static constexpr std::string_view BundleExtension = ".bundle";
    static constexpr std::string_view ResTableExtension = ".res";
    static constexpr std::string_view LightmapExtension = ".lm";

    [[nodiscard]] static std::string_view SubDir(ResourceType type);

    void AfterCreate() override;
    void OnDestroy() override {}
};
} // namespace zev
