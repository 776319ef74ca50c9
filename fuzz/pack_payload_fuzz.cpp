// Feeds bytes to the readers of what a resource pack holds: its index (manifest.json) and the
// payload of each asset kind (templates, atlases, fonts, clips, the bundle manifest …), the first
// byte choosing which. What is accepted must write back and read again. The zip container itself
// is resource_pack_fuzz's.
#include "engine/assets/asset.h"
#include "engine/assets/asset_codec.h"
#include "engine/assets/pack_index.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace zev;
    fuzz::SilenceLog();
    if (size == 0)
        return 0;
    const std::span<const uint8_t> bytes(data + 1, size - 1);
    constexpr int KindCount = static_cast<int>(AssetKind::Manifest) + 1;
    const int choice = data[0] % (KindCount + 1);
    if (choice == KindCount)
    {
        auto index = DecodePackIndex(bytes);
        if (index)
            (void)EncodePackIndex(index.value());
        return 0;
    }
    const auto kind = static_cast<AssetKind>(choice);
    auto asset = DecodeAsset(kind, bytes);
    if (!asset)
        return 0;
    // What is accepted must write back into a payload that reads again.
    if (!DecodeAsset(kind, EncodeAsset(*asset.value())))
        std::abort();
    return 0;
}
