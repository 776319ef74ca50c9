/*
 * Runs pack opening and asset loading as operations that finish in a single Poll. The factory
 * functions build an operation and pass it to Track, which hands it to the current Engine or,
 * without one, polls it on the spot. Poll does the whole work in one go, stores a result or a
 * failure text and then completes; polling a finished operation does nothing.
 */
#include "engine/assets/pack_operations.h"

#include "engine/assets/pack_error.h"
#include "engine/assets/resource_pack.h"
#include "engine/engine.h"

namespace zev
{
namespace
{
// Probe order for a load that gives no kind: the first kind with the name wins. A kind missing
// from this list would not be tried by such a load.
constexpr AssetKind AllKinds[] = {
    AssetKind::Template, AssetKind::Text,      AssetKind::Texture,       AssetKind::Atlas,    AssetKind::Font,
    AssetKind::Material, AssetKind::AudioClip, AssetKind::AnimationClip, AssetKind::Manifest, AssetKind::SkeletonData};

template <class Op> std::shared_ptr<Op> Track(std::shared_ptr<Op> op)
{
    if (Engine* engine = Engine::Current())
        engine->TrackAsync(op);
    else
        op->Poll();
    return op;
}
} // namespace

void PackOpenOperation::Poll()
{
    if (isDone())
        return;
    outcome = ResourcePack::Open(file);
    Complete();
}

void AssetLoadOperation::Poll()
{
    if (isDone())
        return;
    // The order of these tests matters: an empty assetName means every asset, which is how
    // LoadAllAssetsAsync asks for them, and it is tested before kind.
    if (!pack)
        failure = "no pack";
    else if (listed)
    {
        auto some = pack->LoadListedAssets(places);
        if (some)
            loaded = std::move(some).value();
        else
            failure = some.error().message;
    }
    else if (assetName.empty())
    {
        auto all = pack->LoadAllAssets();
        if (all)
            loaded = std::move(all).value();
        else
            failure = all.error().message;
    }
    else if (kind)
    {
        auto one = pack->LoadAsset(assetName, *kind);
        if (one)
            loaded.push_back(std::move(one).value());
        else
            failure = one.error().message;
    }
    else
    {
        // Stands only if each kind answers NotFound; a hit clears it and another error replaces
        // it.
        failure = "no asset named \"" + assetName + "\" in " + pack->name();
        for (AssetKind k : AllKinds)
        {
            auto one = pack->LoadAsset(assetName, k);
            if (one)
            {
                loaded.push_back(std::move(one).value());
                failure.clear();
                break;
            }
            // NotFound moves on to the next kind. Other errors end the search, so that a corrupt
            // payload, say, is not reported as a missing asset.
            if (one.error().code != static_cast<int32_t>(PackErrorCode::NotFound))
            {
                failure = one.error().message;
                break;
            }
        }
    }
    // Gives up this operation's hold on the pack, so keeping a finished operation around does not
    // keep the pack alive.
    pack.reset();
    Complete();
}

std::shared_ptr<PackOpenOperation> OpenPackAsync(std::filesystem::path file)
{
    return Track(std::make_shared<PackOpenOperation>(std::move(file)));
}

std::shared_ptr<AssetLoadOperation> LoadAssetAsync(std::shared_ptr<ResourcePack> pack, std::string assetName,
                                                   std::optional<AssetKind> kind)
{
    return Track(std::make_shared<AssetLoadOperation>(std::move(pack), std::move(assetName), kind));
}

std::shared_ptr<AssetLoadOperation> LoadAllAssetsAsync(std::shared_ptr<ResourcePack> pack)
{
    return Track(std::make_shared<AssetLoadOperation>(std::move(pack), std::string(), std::nullopt));
}

std::shared_ptr<AssetLoadOperation> LoadListedAssetsAsync(std::shared_ptr<ResourcePack> pack,
                                                          std::vector<size_t> places)
{
    return Track(std::make_shared<AssetLoadOperation>(std::move(pack), std::move(places)));
}
} // namespace zev
