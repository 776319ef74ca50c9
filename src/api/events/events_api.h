#pragma once

// The timed events through the facade: the look-for, hunt-soul and call-out gifts, the online and role-creation
// gifts, cai-shen and ju-bao-pen, the roulette and the dice board, free power and gift codes. Replies are folded
// into the caches before the callback; the event states stay the caches' own objects, so a window holding one
// sees every refresh. Each activity claim sends the cached state's activityID. Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct CreateRoleRewardResp;
struct GetCreateRoleRewardResp;
struct ZevCaiShenResp;
struct ZevCallOutGiftResp;
struct ZevChatInfo;
struct ZevDiceResp;
struct ZevFreePowerResp;
struct ZevGetFreePowerResp;
struct ZevGiftCodeResp;
struct ZevHuntSoulGiftResp;
struct ZevHuoDongGift;
struct ZevJuBaoPenResp;
struct ZevLookForGiftResp;
struct ZevOnlineGiftResp;
struct ZevRewardCaiShenResp;
struct ZevRewardCallOutGiftResp;
struct ZevRewardDiceResp;
struct ZevRewardJuBaoPenResp;
struct ZevRewardRouletteResp;
struct ZevRouletteRefreshResp;
struct ZevRouletteResp;
struct ZevStartDiceResp;
struct ZevStartRouletteResp;

template <class T> using EventReply = std::function<void(const Ref<T>&)>;
using EventDone = std::function<void(bool)>;
using EventError = std::function<void()>;

// Requests (1111 unless told).

/// "LoadLookForGift": the state is stored and the cached one passed on.
void ZevRefreshLookForGift(ZevHttpWrapper& facade, EventReply<ZevLookForGiftResp> onFinished, EventError onError);
/// "GetLookForGift": the gift merged by id, player, generals, items; passes success.
void ZevGetLookForGift(ZevHttpWrapper& facade, int32_t giftId, EventDone onFinished, EventError onError);
void ZevRefreshHuntSoulGift(ZevHttpWrapper& facade, EventReply<ZevHuntSoulGiftResp> onFinished, EventError onError);
void ZevGetHuntSoulGift(ZevHttpWrapper& facade, int32_t giftId, EventDone onFinished, EventError onError);
/// "hanHuaInit" for gift 0.
void ZevRefreshCallOutGift(ZevHttpWrapper& facade, EventReply<ZevCallOutGiftResp> onFinished, EventError onError);
/// "hanHuarewards": the cached call-out state takes the reply's status.
void ZevGetCallOutGift(ZevHttpWrapper& facade, int32_t giftId, EventReply<ZevRewardCallOutGiftResp> onFinished,
                       EventError onError);
/// A chat message earned the call-out gift: the refresh is queued without callbacks, and the chat reply's
/// player, generals and items are folded at once, before onFinished.
void ZevGetCallOutGift(ZevHttpWrapper& facade, const Ref<ZevChatInfo>& chatInfo, std::function<void()> onFinished);
/// "GetOnlineGift": passes the cached online-gift state.
void ZevGetOnlineGift(ZevHttpWrapper& facade, EventReply<ZevOnlineGiftResp> onFinished, EventError onError);
/// The same claim, answering whether it was granted as well as the cached state.
void ZevGetOnlineGiftWithSuccess(ZevHttpWrapper& facade,
                                 std::function<void(bool success, const Ref<ZevOnlineGiftResp>&)> onFinished,
                                 EventError onError);
/// "GetCreateRoleGift" with the own player id: passes the reply.
void GetCreateRoleGift(ZevHttpWrapper& facade, EventReply<GetCreateRoleRewardResp> onFinished, EventError onError);
void ZevRefreshCaiShen(ZevHttpWrapper& facade, EventReply<ZevCaiShenResp> onFinished, EventError onError);
void ZevRewardCaiShen(ZevHttpWrapper& facade, EventReply<ZevRewardCaiShenResp> onFinished, EventError onError);
void ZevRefreshJuBaoPen(ZevHttpWrapper& facade, EventReply<ZevJuBaoPenResp> onFinished, EventError onError);
void ZevRewardJuBaoPen(ZevHttpWrapper& facade, EventReply<ZevRewardJuBaoPenResp> onFinished, EventError onError);
/// "InitRoulette" (1110): passes the cached roulette state.
void ZevInitRoulette(ZevHttpWrapper& facade, EventReply<ZevRouletteResp> onFinished, EventError onError);
/// "RefreshRoulette" (1110): the reply's resp is the cached state when passed on.
void ZevRefreshRoulette(ZevHttpWrapper& facade, EventReply<ZevRouletteRefreshResp> onFinished, EventError onError);
/// "StartRoulette" (1110): one spin, or the ten-spin draw; the reply's resp is the cached state when passed on.
void ZevStartRoulette(ZevHttpWrapper& facade, bool isOne, EventReply<ZevStartRouletteResp> onFinished,
                      EventError onError);
/// "RewardRoulette" (1110): the box of equal needCount takes the reply's; no such box changes nothing.
void ZevRewardRoulette(ZevHttpWrapper& facade, int32_t rouletteCount, EventReply<ZevRewardRouletteResp> onFinished,
                       EventError onError);
/// "InitDice": the dice cache takes the reply. The dice requests have no error callback.
void ZevInitBigMillionaire(ZevHttpWrapper& facade, EventReply<ZevDiceResp> onFinished);
/// "RewardDiceLap" (the lap count is not sent): the cached lap reward takes the reply's.
void ZevBoxRewardBigMillionaire(ZevHttpWrapper& facade, int32_t laps, EventReply<ZevRewardDiceResp> onFinished);
/// "StartDice" and "StartTenDices": the dice cache is left alone.
void ZevstartThrowBigMillionaire(ZevHttpWrapper& facade, EventReply<ZevStartDiceResp> onFinished);
void ZevStartThrowTenBigMillionaire(ZevHttpWrapper& facade, EventReply<ZevStartDiceResp> onFinished);
/// "GetFreePower": the free-power state takes the reply's.
void ZevGetFreePower(ZevHttpWrapper& facade, int32_t id, const Text& wuJiangName, int32_t clickCount,
                     EventReply<ZevGetFreePowerResp> onFinished, EventError onError);
/// "RewardGiftCode": a refused code (status not 0) still folds what the reply carries.
void ZevRewardGiftCode(ZevHttpWrapper& facade, const Text& code, EventReply<ZevGiftCodeResp> onFinished,
                       EventError onError);

// Answered from the caches.

/// The cached look-for gifts, sorted in place in reward order (key id).
[[nodiscard]] List<Ref<ZevHuoDongGift>> ZevGetLookForGiftItems(ZevHttpWrapper& facade);
[[nodiscard]] Ref<ZevHuoDongGift> ZevGetLookForGiftItem(const ZevHttpWrapper& facade, int32_t id);
[[nodiscard]] List<Ref<ZevHuoDongGift>> ZevGetHuntSoulGiftItems(ZevHttpWrapper& facade);
void ZevInitCallOutGift(ZevHttpWrapper& facade, EventReply<ZevCallOutGiftResp> onFinished, EventError onError);
void ZevInitHuntSoulGift(ZevHttpWrapper& facade, EventReply<ZevHuntSoulGiftResp> onFinished, EventError onError);
void ZevInitCaiShen(ZevHttpWrapper& facade, EventReply<ZevCaiShenResp> onFinished, EventError onError);
void ZevInitOnlineGift(ZevHttpWrapper& facade, EventReply<ZevOnlineGiftResp> onFinished, EventError onError);
void GetCreateRoleInfo(ZevHttpWrapper& facade, EventReply<CreateRoleRewardResp> onFinished, EventError onError);
void ZevInitFreePower(ZevHttpWrapper& facade, EventReply<ZevFreePowerResp> onFinished, EventError onError);
[[nodiscard]] Ref<ZevOnlineGiftResp> ZevGetOnlineGift(const ZevHttpWrapper& facade);
[[nodiscard]] Ref<CreateRoleRewardResp> GetCreateRoleGift(const ZevHttpWrapper& facade);
[[nodiscard]] Ref<ZevJuBaoPenResp> ZevGetJuBaoPenResp(const ZevHttpWrapper& facade);
[[nodiscard]] Ref<ZevFreePowerResp> ZevFreePowerInit(const ZevHttpWrapper& facade);
/// Whether every role-creation gift is taken; false before any state came.
[[nodiscard]] bool ZevCreateRoleGift(const ZevHttpWrapper& facade);
} // namespace zev
