#pragma once

// The horse bag's requests through the facade: the bag's horses, its horse pieces, combining a complete stack
// into a horse, and the preview and the decomposition of a horse. Each is the generic request with encipher,
// decipher, busy indicator and retry on; nothing is folded into the caches (the bag keeps its own lists). A
// transport or server error is shown by the facade, then `onError` runs. Main thread only.

#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct ZevCheckHorseResp;
struct ZevCheckHorseSoulResp;
struct ZevHorseCompoundResp;
struct ZevHorseDecomposeResp;

template <class T> using HorseBagReply = std::function<void(const Ref<T>&)>;
/// Runs after the facade has shown a transport or server error.
using HorseBagError = std::function<void()>;

/// "checkHorse" with an empty accept.
void ZevCheckHorse(ZevHttpWrapper& facade, HorseBagReply<ZevCheckHorseResp> onFinished,
                   HorseBagError onError = nullptr);
/// "checkHorseSoul" with an empty accept.
void ZevCheckHorseSoul(ZevHttpWrapper& facade, HorseBagReply<ZevCheckHorseSoulResp> onFinished,
                       HorseBagError onError = nullptr);
/// "horseCompound" for the stack of that horse id.
void ZevHorseCompound(ZevHttpWrapper& facade, const Text& horseName, HorseBagReply<ZevHorseCompoundResp> onFinished,
                      HorseBagError onError = nullptr);
/// "horseDecomposeReward": what decomposing the horse would give, nothing changed.
void ZevHorseDecomposeReward(ZevHttpWrapper& facade, int32_t horseId, HorseBagReply<ZevHorseDecomposeResp> onFinished,
                             HorseBagError onError = nullptr);
/// "horseDecompose": the horse is gone, its yield given.
void ZevHorseDecompose(ZevHttpWrapper& facade, int32_t horseId, HorseBagReply<ZevHorseDecomposeResp> onFinished,
                       HorseBagError onError = nullptr);
} // namespace zev
