#pragma once

// The general windows' own requests through the facade: the inheritance preview, a destiny's level, a book
// technique's activation, the horse bag's batch decomposition and a horse's chip count. Each is the generic
// request with encipher, decipher, busy indicator and retry on. Main thread only.

#include "core/ref.h"

#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct WuJiangInheritReq;
struct WuJiangInheritResp;
struct ZevBatchHorseDecomposeReq;
struct ZevBatchHorseDecomposeResp;
struct ZevBookTechActiveReq;
struct ZevBookTechActivrResp;
struct ZevDestinyUpReq;
struct ZevDestinyUpResp;
struct ZevHorseSoulCountReq;
struct ZevHorseSoulCountResp;

template <class T> using GeneralsReply = std::function<void(const Ref<T>&)>;
using GeneralsError = std::function<void()>;

/// "WuJiangInheritInfo": what the inheritance would give, nothing changed.
void ZevWuJiangInheritInfo(ZevHttpWrapper& facade, Ref<WuJiangInheritReq> req,
                           GeneralsReply<WuJiangInheritResp> onFinished, GeneralsError onError = nullptr);
/// "addwujiangDestiny".
void ZevAddWuJiangDestiny(ZevHttpWrapper& facade, Ref<ZevDestinyUpReq> req, GeneralsReply<ZevDestinyUpResp> onFinished,
                          GeneralsError onError = nullptr);
/// "BookTechActive": on status 0 with the technique, the spent book stack and the general's detail are folded
/// into the caches (while the facade lives), then the caller hears the reply, a null one too.
void ZevBookTechActive(ZevHttpWrapper& facade, Ref<ZevBookTechActiveReq> req,
                       GeneralsReply<ZevBookTechActivrResp> onFinished, GeneralsError onError = nullptr);
/// "horseDecomposeBatch".
void ZevHorseDecomposeBatch(ZevHttpWrapper& facade, Ref<ZevBatchHorseDecomposeReq> req,
                            GeneralsReply<ZevBatchHorseDecomposeResp> onFinished, GeneralsError onError = nullptr);
/// "checkHorseSoulCount": the chips of that horse the player holds.
void ZevCheckHorseSoulCount(ZevHttpWrapper& facade, Ref<ZevHorseSoulCountReq> req,
                            GeneralsReply<ZevHorseSoulCountResp> onFinished, GeneralsError onError = nullptr);
} // namespace zev
