#pragma once

// The horse page's requests through the facade. Each is the generic request with its descriptor's flags; the
// reply goes to the caller unchanged, a null one too, while the facade lives: the page folds what it carries
// itself. Main thread only.

#include "core/ref.h"

#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct SaveConciseReq;
struct SaveConciseResp;
struct ServerAccept;
struct ZevAutoEatFodderReq;
struct ZevAutoEatFodderResp;
struct ZevChangeHorseResp;
struct ZevEatFodderReq;
struct ZevEatFodderResp;
struct ZevEquipHorseReq;
struct ZevEquipHorseResp;
struct ZevHorseBreakupReq;
struct ZevHorseBreakupResp;
struct ZevHorseConciseReq;
struct ZevHorseConciseResp;
struct ZevHorseDetailPB;
struct ZevHorseDetailReq;
struct ZevHorseTalentRefreshReq;
struct ZevHorseTalentRefreshResp;
struct ZevHorseTalentRefreshSureReq;
struct ZevHorseTalentRefreshSureResp;
struct ZevInitHorseResp;
struct ZevUnloadHorseReq;
struct ZevUnloadHorseResp;

template <class T> using HorsePageReply = std::function<void(const Ref<T>&)>;
using HorsePageError = std::function<void()>;

/// "initHorse": the page's horses, the player's id in `accStr`
void ZevInitHorse(ZevHttpWrapper& facade, Ref<ServerAccept> req, HorsePageReply<ZevInitHorseResp> onFinished,
                  HorsePageError onError = nullptr);
/// "horseDetail": one horse's detail
void ZevHorseDetail(ZevHttpWrapper& facade, Ref<ZevHorseDetailReq> req, HorsePageReply<ZevHorseDetailPB> onFinished,
                    HorsePageError onError = nullptr);
/// "equipHorse": a horse given to a general
void ZevEquipHorse(ZevHttpWrapper& facade, Ref<ZevEquipHorseReq> req, HorsePageReply<ZevEquipHorseResp> onFinished,
                   HorsePageError onError = nullptr);
/// "unloadHorse": a general's horse taken off
void ZevUnloadHorse(ZevHttpWrapper& facade, Ref<ZevUnloadHorseReq> req, HorsePageReply<ZevUnloadHorseResp> onFinished,
                    HorsePageError onError = nullptr);
/// "changeHorse": a general's horse swapped
void ZevChangeHorse(ZevHttpWrapper& facade, Ref<ZevEquipHorseReq> req, HorsePageReply<ZevChangeHorseResp> onFinished,
                    HorsePageError onError = nullptr);
/// "eatFodder": fodder fed to a horse
void ZevEatFodder(ZevHttpWrapper& facade, Ref<ZevEatFodderReq> req, HorsePageReply<ZevEatFodderResp> onFinished,
                  HorsePageError onError = nullptr);
/// "autoEatFodder": fodder fed until the next level
void ZevAutoEatFodder(ZevHttpWrapper& facade, Ref<ZevAutoEatFodderReq> req,
                      HorsePageReply<ZevAutoEatFodderResp> onFinished, HorsePageError onError = nullptr);
/// "horseBreakup": a horse's grade raised
void ZevHorseBreakup(ZevHttpWrapper& facade, Ref<ZevHorseBreakupReq> req,
                     HorsePageReply<ZevHorseBreakupResp> onFinished, HorsePageError onError = nullptr);
/// "horseConcise": a horse's aptitudes rerolled
void ZevHorseConcise(ZevHttpWrapper& facade, Ref<ZevHorseConciseReq> req,
                     HorsePageReply<ZevHorseConciseResp> onFinished, HorsePageError onError = nullptr);
/// "saveConcise": the rerolled aptitudes kept
void ZevSaveConcise(ZevHttpWrapper& facade, Ref<SaveConciseReq> req, HorsePageReply<SaveConciseResp> onFinished,
                    HorsePageError onError = nullptr);
/// "refreshHorseTalent": the talent page's refresh; the page folds the reply itself
void ZevHorsePageRefreshTalent(ZevHttpWrapper& facade, Ref<ZevHorseTalentRefreshReq> req,
                               HorsePageReply<ZevHorseTalentRefreshResp> onFinished, HorsePageError onError = nullptr);
/// "sureTalent": the talent page's choice kept; the page folds the reply itself
void ZevHorsePageSureTalent(ZevHttpWrapper& facade, Ref<ZevHorseTalentRefreshSureReq> req,
                            HorsePageReply<ZevHorseTalentRefreshSureResp> onFinished, HorsePageError onError = nullptr);
} // namespace zev
