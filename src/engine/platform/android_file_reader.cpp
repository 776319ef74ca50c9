#include "engine/platform/android_file_reader.h"

#include "engine/base/variant.h"
#include "engine/bridge/java_bridge.h"
#include "engine/platform/platform_defaults.h"
#include "engine/engine.h"

#include <string>

namespace zev
{
// Through the bridge, as on a handset, so a host or a test can answer; without an Engine there is no bridge, and
// the package's own answer stands.
bool AndroidFileReader::FileExist(std::string_view path)
{
    if (!Engine::Current())
        return PlatformDefaults::PackagedFileExists(path);
    const Variant answer = JavaBridge::CallStatic(PlatformDefaults::AssetHelperClass, "FileExist", std::string(path));
    return answer.kind() == Variant::Kind::Int && answer.AsInt() > 0;
}

std::vector<uint8_t> AndroidFileReader::ReadFile(std::string_view path)
{
    if (!Engine::Current())
        return PlatformDefaults::ReadPackagedFile(path);
    const Variant answer = JavaBridge::CallStatic(PlatformDefaults::AssetHelperClass, "ReadFile", std::string(path));
    return answer.kind() == Variant::Kind::Bytes ? answer.AsBytes() : std::vector<uint8_t>{};
}
} // namespace zev
