#pragma once

// The conquest screens' requests through the facade: the summary, the states and their rewards, the appointments,
// the barriers, the look-for and the random events. Main thread only. Replies go to the caller unchanged unless
// said; a fold runs first, only while the facade lives.

#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct ZevBarrierInfoResp;
struct ZevConquerSummaryInfo;
struct ZevRespAppointedManager;
struct ZevRespGetStatePassAward;
struct ZevRespRandomEventItem;
struct ZevRespStateGetAward;
struct ZevRespStatePassAwardInfo;
struct ZevRespStateUpLevel;
struct ZevRespUpToSilverLookFor;
struct ZevRespWujiangUpTitle;
struct ZevRespZlzyRankInfo;
struct ZevRespZlzyStateShow;
struct ZevSilverLookFor;
struct ZevSpendMat;
struct ZevZlzyFightLimit;

using ConquerAction = std::function<void()>;
template <class T> using ConquerAnswer = std::function<void(const Ref<T>&)>;

void ZevZlzySummaryInfo(ZevHttpWrapper& facade, ConquerAnswer<ZevConquerSummaryInfo> onFinished, ConquerAction onError);
void ZevZlzyRank(ZevHttpWrapper& facade, ConquerAnswer<ZevRespZlzyRankInfo> onFinished, ConquerAction onError);
void ZevZlzyCityBarriers(ZevHttpWrapper& facade, int32_t stateId, int32_t cityId, int32_t difficulty,
                         ConquerAnswer<ZevBarrierInfoResp> onFinished, ConquerAction onError);
/// The reply carries no player record: the cached gold drops by `cost`, the price the caller showed.
void ZevBuyConquerFightTimes(ZevHttpWrapper& facade, int32_t cost, ConquerAnswer<ZevZlzyFightLimit> onFinished,
                             ConquerAction onError);

// States.

void ZevStateUpLevel(ZevHttpWrapper& facade, int32_t stateSid, ConquerAnswer<ZevRespStateUpLevel> onFinished,
                     ConquerAction onError);
/// The reply carries no player record: a success raises the cached conquest currency by what was claimed.
void ZevGetStateAward(ZevHttpWrapper& facade, int32_t stateSid, bool isAll,
                      ConquerAnswer<ZevRespStateGetAward> onFinished, ConquerAction onError);
void ZevStatePassAwardInfo(ZevHttpWrapper& facade, int32_t stateSid,
                           ConquerAnswer<ZevRespStatePassAwardInfo> onFinished, ConquerAction onError);
/// The caller folds the reply's player, items and generals (it reports the gold they bring).
void ZevGetStatePassAward(ZevHttpWrapper& facade, int32_t stateSid, int32_t difficulty, int32_t citySid,
                          ConquerAnswer<ZevRespGetStatePassAward> onFinished, ConquerAction onError);
void ZevZlzyStateShow(ZevHttpWrapper& facade, int32_t stateSid, ConquerAnswer<ZevRespZlzyStateShow> onFinished,
                      ConquerAction onError);

// Appointments and generals.

void ZevOneKeyAppointOrRemove(ZevHttpWrapper& facade, bool isAppoint, int32_t stateId,
                              ConquerAnswer<ZevRespAppointedManager> onFinished, ConquerAction onError);
/// An empty general's name removes the city's manager.
void ZevAppointedManager(ZevHttpWrapper& facade, int32_t stateSid, int32_t citySid, const Text& wujiangName,
                         ConquerAnswer<ZevRespAppointedManager> onFinished, ConquerAction onError);
/// A success with the team record folds the reply's generals and the raised general's detail.
void ZevWuJiangUpTitle(ZevHttpWrapper& facade, const Text& wujiangName, ConquerAnswer<ZevRespWujiangUpTitle> onFinished,
                       ConquerAction onError);

// Look-for and random events.

/// Folds the reply's player record.
void ZevStartSilverLookFor(ZevHttpWrapper& facade, ConquerAnswer<ZevSilverLookFor> onFinished, ConquerAction onError);
/// A speed-up that cost gold folds the player record it carries; a spent item is folded into the inventory.
void ZevZlzyLingDiSpeed(ZevHttpWrapper& facade, int32_t hour, Ref<ZevSpendMat> spendMat,
                        ConquerAnswer<ZevRespUpToSilverLookFor> onFinished, ConquerAction onError);
void ZevZlzyRandomEvent(ZevHttpWrapper& facade, ConquerAnswer<ZevRespRandomEventItem> onFinished,
                        ConquerAction onError);
} // namespace zev
