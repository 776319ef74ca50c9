#pragma once

// The city's service windows through the facade: the notice board, the player's feedback, the password change
// and the main city's entries that only ask the server (the legion, the donation events, the carnival list).
// Nothing is folded into the caches: each reply goes to the caller as it came, a null one too. Main thread only.

#include "core/ref.h"

#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct CaoChuanJieJianInitResp;
struct DaYanSanJunInitResp;
struct SnowmanInitResp;
struct TotalDataResp;
struct UpdateBugReq;
struct UpdateBugRes;
struct ZevCenterNotice;
struct ZevChangePasswordReq;
struct ZevChangePasswordResp;
struct ZevInitLegionResp;

template <class T> using CityReply = std::function<void(const Ref<T>&)>;
using CityError = std::function<void()>;

/// "getCenterNotice", silent (no busy indicator, no alert, no replay): the board asks it on a timer.
void ZevGetCenterNotice(ZevHttpWrapper& facade, CityReply<ZevCenterNotice> onFinished, CityError onError = nullptr);
/// "playerFeedback", silent.
void ZevPlayerFeedback(ZevHttpWrapper& facade, Ref<UpdateBugReq> req, CityReply<UpdateBugRes> onFinished,
                       CityError onError = nullptr);
/// "repassword".
void ZevRepassword(ZevHttpWrapper& facade, Ref<ZevChangePasswordReq> req, CityReply<ZevChangePasswordResp> onFinished,
                   CityError onError = nullptr);
/// "initLegion": the player's legion, or the legions to join.
void ZevInitLegion(ZevHttpWrapper& facade, CityReply<ZevInitLegionResp> onFinished, CityError onError = nullptr);
/// The donation events' first screens.
void ZevSnowManInit(ZevHttpWrapper& facade, CityReply<SnowmanInitResp> onFinished, CityError onError = nullptr);
void ZevArrowByGrasShipInit(ZevHttpWrapper& facade, CityReply<CaoChuanJieJianInitResp> onFinished,
                            CityError onError = nullptr);
void ZevAllOfTheArmedForcesInit(ZevHttpWrapper& facade, CityReply<DaYanSanJunInitResp> onFinished,
                                CityError onError = nullptr);
/// The carnival's activity list (`timesup` false).
void ZevGetActivityList(ZevHttpWrapper& facade, CityReply<TotalDataResp> onFinished, CityError onError = nullptr);
} // namespace zev
