/*
 * Builds the file system paths and preference keys that the resource code shares. Bundles,
 * manifests and download folders hang off ResRoot, the persistent directory, while the local
 * counterparts hang off LocalResRoot, the streaming directory. Most functions compute their result
 * afresh from Paths; PathManager instead stores its strings once in AfterCreate. The key builders
 * only join a fixed prefix and a version, and SetLoadFromBundle is the one function here that
 * writes preferences.
 */
#include "resources/resource_settings.h"

#include "engine/assets/pack_path.h"
#include "engine/platform/paths.h"
#include "engine/prefs/prefs_store.h"

namespace zev
{
namespace
{
std::string Concat(std::string_view prefix, std::string_view suffix)
{
    std::string out(prefix);
    out += suffix;
    return out;
}
} // namespace

std::filesystem::path ResourceSettings::ResRoot()
{
    return Paths::Persistent();
}

std::filesystem::path ResourceSettings::LocalResRoot()
{
    return Paths::Streaming();
}

// Ends in a slash so that a relative name can be appended as plain text.
std::string ResourceSettings::LocalResPath()
{
    return LocalResRoot().string() + "/";
}

// Several players share one name, for example both Windows values and all three WSAPlayer ones. A
// platform not listed gives an empty Text.
Text ResourceSettings::GetPlatform(RuntimePlatform platform)
{
    switch (platform)
    {
    case RuntimePlatform::OSXPlayer:
        return Text("OSX");
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::WindowsEditor:
        return Text("Windows");
    case RuntimePlatform::OSXWebPlayer:
    case RuntimePlatform::WindowsWebPlayer:
        return Text("WebPlayer");
    case RuntimePlatform::IPhonePlayer:
        return Text("iOS");
    case RuntimePlatform::Android:
        return Text("Android");
    case RuntimePlatform::WebGLPlayer:
        return Text("WebGL");
    case RuntimePlatform::WSAPlayerX86:
    case RuntimePlatform::WSAPlayerX64:
    case RuntimePlatform::WSAPlayerARM:
        return Text("WSAPlayer");
    case RuntimePlatform::LinuxPlayer:
        return Text("Linux");
    default:
        return Text();
    }
}

// Fixed to the Linux player whatever the host, so both manifest paths end in "Linux".
Text ResourceSettings::Platform()
{
    return GetPlatform(RuntimePlatform::LinuxPlayer);
}

std::filesystem::path ResourceSettings::ManifestFilePath()
{
    return ResRoot() / std::string(Platform().view());
}

std::filesystem::path ResourceSettings::LocalManifestFilePath()
{
    return LocalResRoot() / std::string(Platform().view());
}

Result<std::filesystem::path> ResourceSettings::GetBundlePath(std::string_view bundleName)
{
    return BundleFilePath(ResRoot(), bundleName);
}

// Resolves exactly as GetBundlePath does: both look under ResRoot.
Result<std::filesystem::path> ResourceSettings::GetUpBundlePath(std::string_view bundleName)
{
    return BundleFilePath(ResRoot(), bundleName);
}

std::filesystem::path ResourceSettings::DownloadPath()
{
    return ResRoot() / "download";
}

std::filesystem::path ResourceSettings::BackUpdatePath()
{
    return ResRoot() / "backdownload";
}

std::string ResourceSettings::fileName(std::string_view fullPath)
{
    // "a/b/c.txt" gives "c.txt", a name without a slash comes back whole, and "a/b/" gives an
    // empty string. Only '/' separates; a backslash counts as part of the name.
    const size_t slash = fullPath.rfind('/');
    return std::string(slash == std::string_view::npos ? fullPath : fullPath.substr(slash + 1));
}

void ResourceSettings::SetLoadFromBundle(bool value)
{
    // The two states differ by the key's presence, not its number: on writes the key with 0, off
    // deletes it.
    if (value)
        Prefs::SetInt(LoadAssetFromBundleKey, 0);
    else
        Prefs::DeleteKey(LoadAssetFromBundleKey);
}

// This key and the ones below differ only in prefix, and the version is appended unchanged:
// "1.2.3" gives "LocalBundleRes_1.2.3". Changing a prefix makes values stored under the old key
// unreachable.
std::string ResourceSettings::LocalResKey(std::string_view installVersion)
{
    return Concat("LocalBundleRes_", installVersion);
}

std::string ResourceSettings::backUpdateKey(std::string_view installVersion)
{
    return Concat("backUpdated_", installVersion);
}

std::string ResourceSettings::hasBackUpdated(std::string_view installVersion)
{
    return Concat("hasBackUpdated_", installVersion);
}

std::string ResourceSettings::updatedKey(std::string_view version)
{
    return Concat("updated_", version);
}

std::string ResourceSettings::unzipUpdateKey(std::string_view version)
{
    return Concat("unzipupdate_", version);
}

std::string ResourceSettings::unzipBackUpdateKey(std::string_view installVersion)
{
    return Concat("unzipbackupdate_", installVersion);
}

// The results begin and end with a slash and are meant for joining as strings. Joined with the
// path operator /, the leading slash would make them absolute and discard the left side.
std::string_view PathManager::SubDir(ResourceType type)
{
    switch (type)
    {
    case ResourceType::Resource_Bundle:
        return "/Bundles/";
    case ResourceType::Resource_Language:
        return "/Languages/";
    case ResourceType::Resource_ResTable:
        return "/ResTable/";
    case ResourceType::Resource_Code:
        return "/code/";
    case ResourceType::Resource_Config:
    case ResourceType::Resource_Lightmap:
        return "/config/";
    default:
        return "/";
    }
}

void PathManager::AfterCreate()
{
    // Set first, because both download folders are built from it. LocalResourcePath is a relative
    // resource name and does not include the root.
    root = ResourceSettings::ResRoot().string();
    DownloadPath = root + "/art";
    DownloadBackPath = root + "/back";
    LocalResourcePath = "Sources/Product/LocalResource";
}
} // namespace zev
