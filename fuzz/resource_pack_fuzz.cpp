// Feeds bytes to the resource pack reader as a whole pack (a zip archive) and loads every asset it
// lists. Opening must refuse what is not a sound pack with an error, never crash or read out of bounds.
#include "engine/assets/resource_pack.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace zev;
    fuzz::SilenceLog();
    PackLimits limits;
    // Small bounds: a claimed huge entry would otherwise be refused only after the fuzzer ran out of memory.
    limits.maxEntryBytes = uint64_t{1} << 20;
    limits.maxTotalBytes = uint64_t{8} << 20;
    auto pack = ResourcePack::FromBytes(std::vector<uint8_t>(data, data + size), limits, "fuzz");
    if (!pack)
        return 0;
    for (const auto& name : pack.value()->AssetNames())
        (void)pack.value()->Contains(name);
    (void)pack.value()->LoadAllAssets();
    return 0;
}
