#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zev
{
/// The platform calls that every host answers the same way, registered with the bridge under each Engine before
/// anything else, so such a call never goes unanswered; a host or a test registering the same pair replaces one.
/// Main thread only.
///
/// - the language helper's "CurrentDeviceLanguageCode": the device's language code (`DeviceLanguageCode`);
/// - the asset helper's "FileExist" (1 or 0) and "ReadFile" (the bytes; empty when missing): a file inside the
///   installed package, which here is the packaged folder. A path that would leave it (absolute, "..", a
///   backslash, a NUL) counts as missing;
/// - the activity's "CopyTextToClipboard": the text goes to the Clipboard;
/// - the activity's "channel": null, as a build without a publisher's channel answers: the game's configured
///   channel stands.
class PlatformDefaults final
{
public:
    static constexpr std::string_view LanguageHelperClass = "com.Pellmoor.Language.LanguageHelper";
    static constexpr std::string_view AssetHelperClass = "com.Pellmoor.Utils.AssetHelper";
    static constexpr std::string_view DeviceLanguageCode = "zh-Hans";

    /// Registers the handlers above with the current Engine's bridge.
    static void Register();

    /// What the asset helper answers, also usable where no Engine runs.
    [[nodiscard]] static bool PackagedFileExists(std::string_view path);
    [[nodiscard]] static std::vector<uint8_t> ReadPackagedFile(std::string_view path);
};
} // namespace zev
