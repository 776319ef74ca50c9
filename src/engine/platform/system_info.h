#pragma once

#include <cstdint>
#include <string>

namespace zev
{
/// What the device reports of itself. Headless, the values are configured: the defaults describe
/// a mid-range desktop, and a test or the host sets others. Main thread only.
struct SystemInfoValues
{
    std::string deviceUniqueIdentifier; ///< may be empty
    int32_t processorCount = 8;
    int32_t systemMemorySize = 8192; ///< MB
    std::string graphicsDeviceName = "Headless";
    int32_t graphicsMemorySize = 2048;  ///< MB
    int32_t graphicsPixelFillrate = -1; ///< megapixels per second; -1 when unknown
};

/// The configured values belong to the current Engine and return to the defaults when it ends.
class SystemInfo final
{
public:
    [[nodiscard]] static const SystemInfoValues& values();
    static void Configure(SystemInfoValues value);

    [[nodiscard]] static const std::string& deviceUniqueIdentifier() { return values().deviceUniqueIdentifier; }
    [[nodiscard]] static int32_t processorCount() { return values().processorCount; }
    [[nodiscard]] static int32_t systemMemorySize() { return values().systemMemorySize; }
    [[nodiscard]] static const std::string& graphicsDeviceName() { return values().graphicsDeviceName; }
    [[nodiscard]] static int32_t graphicsMemorySize() { return values().graphicsMemorySize; }
    [[nodiscard]] static int32_t graphicsPixelFillrate() { return values().graphicsPixelFillrate; }
};
} // namespace zev
