/*
 * Gives the bridge its built-in answers to a few Java calls. A static initialiser hands the
 * registering function to the bridge, so linking this code in is enough to install it. The asset
 * handlers turn their first argument into a path, join it to the packaged folder and answer from
 * disk, reporting any refusal or failure as a missing file.
 */
#include "engine/platform/platform_defaults.h"

#include "engine/base/log.h"
#include "engine/base/variant.h"
#include "engine/bridge/bridge_defaults.h"
#include "engine/bridge/java_bridge.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"

#include <string>
#include <system_error>

namespace zev
{
namespace
{
// The path argument of an asset-helper call; empty (missing) when it is not a text.
std::string PathArgument(std::span<const Variant> args, const char* method)
{
    // A wrong argument yields a warning and an empty path, which the asset calls then answer like
    // a missing file.
    if (args.empty() || args[0].kind() != Variant::Kind::String)
    {
        LogWarning(std::string("PlatformDefaults: ") + method + " takes a path text");
        return {};
    }
    return args[0].AsString();
}

// Every Engine's bridge starts with these answers.
[[maybe_unused]] const bool installed = (SetBridgeDefaults(&PlatformDefaults::Register), true);
} // namespace

bool PlatformDefaults::PackagedFileExists(std::string_view path)
{
    const auto file = Fs::SafeJoin(Paths::Packaged(), path);
    std::error_code ec;
    // A directory is not a regular file and so does not exist for the caller; the error code keeps
    // a failing lookup from throwing.
    return file && std::filesystem::is_regular_file(*file, ec);
}

std::vector<uint8_t> PlatformDefaults::ReadPackagedFile(std::string_view path)
{
    const auto file = Fs::SafeJoin(Paths::Packaged(), path);
    if (!file)
        return {};
    // A failed read gives no bytes, so callers cannot tell it from an empty file.
    auto bytes = Fs::ReadAllBytes(*file);
    return bytes ? std::move(*bytes) : std::vector<uint8_t>{};
}

void PlatformDefaults::Register()
{
    JavaBridge::Answer(std::string(LanguageHelperClass), "CurrentDeviceLanguageCode",
                       Variant(std::string(DeviceLanguageCode)));
    // The answer is the integer 1 or 0, not a boolean, since callers read it with AsInt.
    JavaBridge::Register(std::string(AssetHelperClass), "FileExist",
                         [](std::span<const Variant> args)
                         { return Variant(int32_t{PackagedFileExists(PathArgument(args, "FileExist")) ? 1 : 0}); });
    JavaBridge::Register(std::string(AssetHelperClass), "ReadFile",
                         [](std::span<const Variant> args)
                         { return Variant(ReadPackagedFile(PathArgument(args, "ReadFile"))); });
    JavaBridge::RegisterActivity("CopyTextToClipboard",
                                 [](std::span<const Variant> args)
                                 {
                                     // Anything but a text leaves the clipboard as it was; the
                                     // call still returns null.
                                     if (!args.empty() && args[0].kind() == Variant::Kind::String)
                                         Clipboard::SetText(args[0].AsString());
                                     return Variant();
                                 });
    JavaBridge::Answer(std::string(JavaBridge::ActivityClass), "channel", Variant());
}
} // namespace zev
