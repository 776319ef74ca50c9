#pragma once

// Swearing brotherhood (or marriage) with a general, its daily talk, drinks, gifts, prestige and biography
// rewards through the facade. A reply's general detail is folded into the general cache and replaced in the
// reply by the cached object, so the caller holds what the cache holds. Main thread only.

#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct BiographyResp;
struct InitGiftResp;
struct InitSwornResp;
struct PrestigeLevelUpResp;
struct SwornDrinkOrSleepResp;
struct SwornResp;
struct SwornTalkResp;
struct UseGiftReq;
struct UseGiftResp;

template <class T> using SwornReply = std::function<void(const Ref<T>&)>;

/// "jieYi" for the general: the reply's detail is folded into the general cache and replaced in the reply by
/// the cached object before the reply is passed on. A reply without the general is logged and passed on as it
/// came.
void GoToSworn(ZevHttpWrapper& facade, const Text& wuJiangName, std::function<void(const Ref<SwornResp>&)> onFinished,
               std::function<void()> onError);

// A refusal (`success` false) of these three changes nothing and calls nothing back.
void ZevInitSworn(ZevHttpWrapper& facade, const Text& wuJiangName, SwornReply<InitSwornResp> onFinished,
                  std::function<void()> onError);
void InitGift(ZevHttpWrapper& facade, const Text& wujName, SwornReply<InitGiftResp> onFinished,
              std::function<void()> onError);
void UseSwornGift(ZevHttpWrapper& facade, Ref<UseGiftReq> req, SwornReply<UseGiftResp> onFinished,
                  std::function<void()> onError);

void SwornDailyTalk(ZevHttpWrapper& facade, const Text& wujName, SwornReply<SwornTalkResp> onFinished,
                    std::function<void()> onError);
/// Detail, player, the descendants feature opened by a brought descendant, then message 134.
void SwornDrinkOrSleep(ZevHttpWrapper& facade, const Text& wujName, int32_t cout,
                       SwornReply<SwornDrinkOrSleepResp> onFinished, std::function<void()> onError);
void PrestigeLevelUp(ZevHttpWrapper& facade, SwornReply<PrestigeLevelUpResp> onFinished,
                     std::function<void()> onError);
/// Detail, player, generals and items, then message 134.
void GetBiographyReward(ZevHttpWrapper& facade, const Text& wujName, int32_t id, SwornReply<BiographyResp> onFinished,
                        std::function<void()> onError);
} // namespace zev
