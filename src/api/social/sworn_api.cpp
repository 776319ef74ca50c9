/*
 * Carries out the operations on a sworn general: each function builds a request, sends it and
 * installs a handler that updates the facade's caches first and calls the caller last. That order
 * lets the caller's callback read the new state, and where a detail came, the reply already points
 * to the cached object. Handlers differ in how they take a null or refused reply: some drop it
 * silently, others skip the folds and still pass it on. The handlers receive the facade as an
 * argument and do not capture it.
 */
#include "api/social/sworn_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/mode_request.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/wujiang.h"
#include "protocol/requests/bonds.h"
#include "protocol/requests/generals_detail.h"

#include <utility>

namespace zev
{
namespace
{
// The sworn detail: merged and replaced by the cached record.
template <class RespT> void FoldSwornDetail(ZevHttpWrapper& w, RespT& reply, std::string_view request)
{
    // The assignment matters as much as the merge: without it the caller would go on with the
    // reply's own record and not the one in the cache. The request name serves only the branch
    // without a detail, where it is passed along for the log.
    if (reply.detail)
        reply.detail = FacadeState(w).wuJCache->ZevUpdateWuJiangDetail(reply.detail);
    else
        FoldDetail(FacadeState(w), reply.detail, request); // logs the missing general
}

Ref<ZevWuJiangReq> GeneralReq(const Text& name)
{
    auto req = MakeRef<ZevWuJiangReq>();
    req->wuJiangName = name;
    return req;
}

// Called after the folds, so that a listener that reads the player finds the new values. When
// there is no MsgCenter the notice is skipped and the caller is still answered.
void PlayerInfoChanged()
{
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_PlayerInfoChanged);
}
} // namespace

void GoToSworn(ZevHttpWrapper& facade, const Text& wuJiangName, std::function<void(const Ref<SwornResp>&)> onFinished,
               std::function<void()> onError)
{
    // There is no test of a success flag here: whatever detail the reply has is folded, and the
    // reply then goes to the caller.
    auto handler =
        FoldWhileAlive<SwornResp>(facade,
                                  [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<SwornResp>& reply)
                                  {
                                      FoldSwornDetail(w, *reply, Requests::JieYi.name);
                                      api::Answer(onFinished, reply);
                                  });
    facade.ZevHttpRequest<ZevWuJiangReq, SwornResp>(Requests::JieYi, GeneralReq(wuJiangName), std::move(handler),
                                                    std::move(onError));
}

void ZevInitSworn(ZevHttpWrapper& facade, const Text& wuJiangName, SwornReply<InitSwornResp> onFinished,
                  std::function<void()> onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<InitSwornResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<InitSwornResp>& reply)
    {
        // A null reply ends here just as a refusal does. This handler calls neither callback in
        // that case, so a window must not count on onFinished to undo a waiting state.
        if (!reply || !reply->success)
            return;
        FoldSwornDetail(w, *reply, Requests::EnterHongYanJieYi.name);
        api::Answer(onFinished, reply);
    };
    mode_request::Send<ZevWuJiangReq, InitSwornResp>(facade, Requests::EnterHongYanJieYi, GeneralReq(wuJiangName),
                                                     std::move(fold), std::move(onError));
}

void InitGift(ZevHttpWrapper& facade, const Text& wujName, SwornReply<InitGiftResp> onFinished,
              std::function<void()> onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<InitGiftResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<InitGiftResp>& reply)
    {
        // The reply brings nothing that is folded here, so the facade argument stays unnamed and
        // the success test only decides whether the caller hears it.
        if (reply && reply->success)
            api::Answer(onFinished, reply);
    };
    mode_request::Send<ZevWuJiangReq, InitGiftResp>(facade, Requests::InitPackageInfo, GeneralReq(wujName),
                                                    std::move(fold), std::move(onError));
}

void UseSwornGift(ZevHttpWrapper& facade, Ref<UseGiftReq> req, SwornReply<UseGiftResp> onFinished,
                  std::function<void()> onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<UseGiftResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<UseGiftResp>& reply)
    {
        // The test comes before the fold, so a refused gift leaves the cached general as it was,
        // even if the reply carries a detail.
        if (!reply || !reply->success)
            return;
        FoldSwornDetail(w, *reply, Requests::UseJieYiGift.name);
        api::Answer(onFinished, reply);
    };
    mode_request::Send<UseGiftReq, UseGiftResp>(facade, Requests::UseJieYiGift, std::move(req), std::move(fold),
                                                std::move(onError));
}

void SwornDailyTalk(ZevHttpWrapper& facade, const Text& wujName, SwornReply<SwornTalkResp> onFinished,
                    std::function<void()> onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<SwornTalkResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<SwornTalkResp>& reply)
    {
        // Only the fold depends on the reply being there. Unlike the gift requests, a null reply
        // still reaches the caller, who has to check for it.
        if (reply)
            FoldSwornDetail(w, *reply, Requests::JieYiTalk.name);
        api::Answer(onFinished, reply);
    };
    mode_request::Send<ZevWuJiangReq, SwornTalkResp>(facade, Requests::JieYiTalk, GeneralReq(wujName), std::move(fold),
                                                     std::move(onError));
}

void SwornDrinkOrSleep(ZevHttpWrapper& facade, const Text& wujName, int32_t cout,
                       SwornReply<SwornDrinkOrSleepResp> onFinished, std::function<void()> onError)
{
    auto req = MakeRef<SwornDrinkOrSleepReq>();
    req->wujName = wujName;
    req->count = cout;
    std::function<void(ZevHttpWrapper&, const Ref<SwornDrinkOrSleepResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<SwornDrinkOrSleepResp>& reply)
    {
        if (reply)
        {
            // The general, the player and the descendant flag are all updated before the message
            // goes out, so its listeners do not see a half-applied reply.
            FoldSwornDetail(w, *reply, Requests::JieYiDrinkOrSleep.name);
            FoldPlayer(FacadeState(w), reply->playerInfo);
            // The flag is only ever raised here. A later reply without a descendant leaves it
            // true.
            if (reply->descendant && !FacadeFields(w).ZevIsOpenDescendent)
                FacadeFields(w).ZevIsOpenDescendent = true;
            PlayerInfoChanged();
        }
        // Runs for a null reply too, in which case nothing was folded and no message was sent.
        api::Answer(onFinished, reply);
    };
    mode_request::Send<SwornDrinkOrSleepReq, SwornDrinkOrSleepResp>(facade, Requests::JieYiDrinkOrSleep, std::move(req),
                                                                    std::move(fold), std::move(onError));
}

void PrestigeLevelUp(ZevHttpWrapper& facade, SwornReply<PrestigeLevelUpResp> onFinished, std::function<void()> onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<PrestigeLevelUpResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<PrestigeLevelUpResp>& reply)
    {
        // A reply without a prestige record leaves the cached one alone and is still passed on.
        if (reply && reply->prestigeInfo)
        {
            // This must be a reference to the cache's own slot: the else branch assigns through
            // it, and with a local Ref the first record would never reach the cache.
            Ref<PrestigeInfo>& held = FacadeState(w).wuJCache->prestigeInfo;
            // The first reply finds the slot empty, so cache and reply share one record. The
            // second reply's values are copied into that first record, and the caller's reply then
            // holds a separate object from the cache.
            if (held)
                CopyEveryMember(*held, reply->prestigeInfo); // windows keep the record they hold
            else
                held = reply->prestigeInfo;
        }
        api::Answer(onFinished, reply);
    };
    mode_request::Send<ServerAccept, PrestigeLevelUpResp>(facade, Requests::SureWeiWang, MakeRef<ServerAccept>(),
                                                          std::move(fold), std::move(onError));
}

void GetBiographyReward(ZevHttpWrapper& facade, const Text& wujName, int32_t id, SwornReply<BiographyResp> onFinished,
                        std::function<void()> onError)
{
    auto req = MakeRef<BiographyReq>();
    req->wuJiangName = wujName;
    req->id = id;
    std::function<void(ZevHttpWrapper&, const Ref<BiographyResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<BiographyResp>& reply)
    {
        if (reply)
        {
            // All four folds come before the single message below, so that a window refreshed by
            // it can show the reward's generals and items together with the new player values.
            FoldSwornDetail(w, *reply, Requests::BiographyRewards.name);
            FoldPlayer(FacadeState(w), reply->playerInfo);
            FoldGenerals(FacadeState(w), reply->infos);
            FoldItems(FacadeState(w), reply->items);
            PlayerInfoChanged();
        }
        api::Answer(onFinished, reply);
    };
    mode_request::Send<BiographyReq, BiographyResp>(facade, Requests::BiographyRewards, std::move(req), std::move(fold),
                                                    std::move(onError));
}
} // namespace zev
