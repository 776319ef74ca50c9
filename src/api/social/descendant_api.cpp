/*
 * Sends the descendant requests and folds what the replies carry into the shared state before the
 * caller's callback runs. Descendants and training live in the facade's initDescendant record,
 * generals in the general cache, and the player in the facade state. Folds that carry a descendant
 * go through ZevUpdateDescendant, so that the list and the master's apprentices change together.
 * Known descendants and the training record are rewritten in place, since others may hold them. A
 * reply arrives after the sending function has returned, so the folds capture what they need by
 * value.
 */
#include "api/social/descendant_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/generals/generals_api.h"
#include "api/mode_request.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/bonds.h"

#include <utility>

namespace zev
{
using mode_request::Answer;

namespace
{
// Creates the record on first use, so a fold works before ZevInitDescendant has loaded one. The
// reference is to the record held now; ZevInitDescendant may replace that object, so don't keep it
// beyond the current fold.
InitDescendant& Record(ZevHttpWrapper& f)
{
    if (!FacadeFields(f).initDescendant)
        FacadeFields(f).initDescendant = MakeRef<InitDescendant>();
    return *FacadeFields(f).initDescendant;
}

// The descendant operations have no error callback.
template <class ReqT, class RespT>
void SendDescendant(ZevHttpWrapper& facade, const RequestDescriptor<ReqT, RespT>& request,
                    std::type_identity_t<Ref<ReqT>> req,
                    std::type_identity_t<std::function<void(ZevHttpWrapper&, const Ref<RespT>&)>> fold)
{
    // Only the descriptor takes part in deducing ReqT and RespT; the type_identity_t parameters
    // are left out of it, which lets a lambda convert to std::function.
    mode_request::Send<ReqT, RespT>(facade, request, std::move(req), std::move(fold), nullptr);
}

template <class ReqT, class RespT>
void PassThrough(ZevHttpWrapper& facade, const RequestDescriptor<ReqT, RespT>& request,
                 std::type_identity_t<Ref<ReqT>> req, std::type_identity_t<DescendantReply<RespT>> onFinished)
{
    mode_request::PassThrough<ReqT, RespT>(facade, request, std::move(req), std::move(onFinished), nullptr);
}

// Replies that carry one descendant and fold only it.
template <class ReqT, class RespT>
void DescendantOnly(ZevHttpWrapper& facade, const RequestDescriptor<ReqT, RespT>& request,
                    std::type_identity_t<Ref<ReqT>> req, std::type_identity_t<DescendantReply<RespT>> onFinished)
{
    // No status is looked at: a reply that exists folds its descendant. A null reply skips the
    // fold but still reaches Answer.
    SendDescendant<ReqT, RespT>(facade, request, std::move(req),
                                [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<RespT>& reply)
                                {
                                    if (reply)
                                        ZevUpdateDescendant(f, reply->descendant);
                                    Answer(onFinished, reply);
                                });
}
} // namespace

void ZevUpdateDescendant(ZevHttpWrapper& facade, const Ref<Descendant>& descendant)
{
    if (!descendant)
        return;
    InitDescendant& record = Record(facade);
    // A null list is not the same as an empty one; it is created before the loop and the Add below
    // use it.
    if (record.descendants.IsNull())
        record.descendants = List<Ref<Descendant>>::New();
    bool known = false;
    // The first entry with the same id is rewritten in place, so a Ref taken earlier sees the new
    // values. With c1 and c2 held, an incoming c2 leaves two entries and an incoming c3 makes
    // three.
    for (const Ref<Descendant>& held : record.descendants)
        if (held && held->id == descendant->id)
        {
            // The held object itself may be passed in; copying it onto itself is skipped.
            if (held != descendant)
                held->CopyFrom(descendant);
            known = true;
            break;
        }
    // The incoming object itself joins the list, not a copy, so the caller shares it with the
    // cache from here on.
    if (!known)
        record.descendants.Add(descendant);
    if (descendant->master.IsNullOrEmpty())
        return;
    if (const Ref<WuJiangBase> master = ZevGetWuJiang(facade, descendant->master))
    {
        // A general can be cached without a mentor record; the first apprentice then creates it.
        if (!master->mentor)
            master->mentor = MakeRef<Mentor>();
        master->mentor->UpdateDescendant(descendant);
    }
}

void ZevUpdateTrainBook(ZevHttpWrapper& facade, const Ref<TrainBookInfo>& trainInfo)
{
    if (!trainInfo)
        return;
    InitDescendant& record = Record(facade);
    // Copying keeps the object that others may already hold; only an empty place takes over the
    // incoming one.
    if (record.trainInfo)
        record.trainInfo->CopyFrom(trainInfo);
    else
        record.trainInfo = trainInfo;
}

void ZevInitDescendant(ZevHttpWrapper& facade, DescendantReply<InitDescendant> onFinished)
{
    auto req = MakeRef<ServerAccept>();
    // playerInfo is read without a check, so the player must be loaded before this is called.
    req->accStr = FacadeState(facade).playerInfo->playerId;
    SendDescendant<ServerAccept, InitDescendant>(
        facade, Requests::InitChildInfo, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<InitDescendant>& reply)
        {
            // A null reply ends here, with neither a cache change nor a call.
            if (!onFinished || !reply)
                return;
            // A held record without descendants, such as a new one from Record, gives way to the
            // reply. One that lists even a single descendant stays the same object and takes the
            // reply's values.
            if (!FacadeFields(f).initDescendant || FacadeFields(f).initDescendant->descendants.IsNullOrEmpty())
                FacadeFields(f).initDescendant = reply;
            else
                FacadeFields(f).initDescendant->CopyFrom(reply);
            // Passes the cached record, which after a copy is not the reply.
            onFinished(FacadeFields(f).initDescendant);
        });
}

void ZevForChildName(ZevHttpWrapper& facade, Ref<SetNickNameReq> req, DescendantReply<SetNickNameResp> onFinished)
{
    DescendantOnly<SetNickNameReq, SetNickNameResp>(facade, Requests::SetChildName, std::move(req),
                                                    std::move(onFinished));
}

void ZevSearchPartnerInfo(ZevHttpWrapper& facade, Ref<SearchPartnerReq> req,
                          DescendantReply<SearchPartnerResp> onFinished)
{
    PassThrough<SearchPartnerReq, SearchPartnerResp>(facade, Requests::SearchMarriageObject, std::move(req),
                                                     std::move(onFinished));
}

void ZevFindPartneridInfo(ZevHttpWrapper& facade, Ref<SearchPartnerReq> req,
                          DescendantReply<SearchPartnerResp> onFinished)
{
    PassThrough<SearchPartnerReq, SearchPartnerResp>(facade, Requests::SearchSpecificObject, std::move(req),
                                                     std::move(onFinished));
}

void ZevPostChildInfo(ZevHttpWrapper& facade, Ref<PostChildInfoReq> req, DescendantReply<PostChildInfoResp> onFinished)
{
    SendDescendant<PostChildInfoReq, PostChildInfoResp>(
        facade, Requests::PublishMarriageInfo, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<PostChildInfoResp>& reply)
        {
            if (reply)
            {
                ZevUpdateDescendant(f, reply->descendant);
                FoldPlayer(FacadeState(f), reply->playerInfo);
            }
            Answer(onFinished, reply);
        });
}

void ZevDescendantMarriage(ZevHttpWrapper& facade, Ref<MarriageReq> req, DescendantReply<MarriageResp> onFinished)
{
    SendDescendant<MarriageReq, MarriageResp>(
        facade, Requests::GetMarriage, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<MarriageResp>& reply)
        {
            // Any status but 0 is a refusal: status 2, for example, changes no cache and goes
            // straight to Answer.
            if (reply && reply->status == 0)
            {
                ZevUpdateDescendant(f, reply->descendant);
                if (reply->zevWuJiang)
                    FacadeState(f).wuJCache->ZevUpdateWuJiangDetail(reply->zevWuJiang);
                FoldPlayer(FacadeState(f), reply->playerInfo);
            }
            Answer(onFinished, reply);
        });
}

void ZevRevokePostInfoInfo(ZevHttpWrapper& facade, Ref<RevokeChildInfoReq> req,
                           DescendantReply<RevokeChildInfoResp> onFinished)
{
    DescendantOnly<RevokeChildInfoReq, RevokeChildInfoResp>(facade, Requests::RevokeChildInfo, std::move(req),
                                                            std::move(onFinished));
}

void ZevBuyChildPosCount(ZevHttpWrapper& facade, Ref<BuyChildPosCountReq> req,
                         DescendantReply<BuyChildPosCountResp> onFinished)
{
    SendDescendant<BuyChildPosCountReq, BuyChildPosCountResp>(
        facade, Requests::BuyChildPosCount, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<BuyChildPosCountResp>& reply)
        {
            if (reply)
            {
                InitDescendant& record = Record(f);
                record.maxChildPosCount = reply->maxChildPosCount;
                record.buyChildPosCount = reply->buyChildPosCount;
                FoldPlayer(FacadeState(f), reply->playerInfo);
            }
            Answer(onFinished, reply);
        });
}

void ZevBuyApprenticePosCount(ZevHttpWrapper& facade, Ref<BuyApprenticePosCountReq> req,
                              DescendantReply<BuyChildPosCountResp> onFinished)
{
    // Read before req is moved away and captured by value, because the fold needs the name when
    // the reply comes back.
    const Text master = req ? req->wujiangName : Text();
    SendDescendant<BuyApprenticePosCountReq, BuyChildPosCountResp>(
        facade, Requests::BuyMentorPos, std::move(req),
        [onFinished = std::move(onFinished), master](ZevHttpWrapper& f, const Ref<BuyChildPosCountResp>& reply)
        {
            if (reply)
            {
                // The general is looked up when the reply comes, not when the request goes out, so
                // it is whatever the cache holds by then.
                if (const Ref<WuJiangBase> general = ZevGetWuJiang(f, master))
                {
                    if (!general->mentor)
                        general->mentor = MakeRef<Mentor>();
                    // The reply type is shared with ZevBuyChildPosCount, so its fields change
                    // meaning here: maxChildPosCount 5 and buyChildPosCount 2 become maxApprentice
                    // 5 and buyCount 2.
                    general->mentor->maxApprentice = reply->maxChildPosCount;
                    general->mentor->buyCount = reply->buyChildPosCount;
                }
                FoldPlayer(FacadeState(f), reply->playerInfo);
            }
            Answer(onFinished, reply);
        });
}

void ZevGraduateApprentice(ZevHttpWrapper& facade, Ref<GraduateReq> req, DescendantReply<GraduateResp> onFinished)
{
    const Text graduate = req ? req->id : Text();
    SendDescendant<GraduateReq, GraduateResp>(
        facade, Requests::MentoringDisciple, std::move(req),
        [onFinished = std::move(onFinished), graduate](ZevHttpWrapper& f, const Ref<GraduateResp>& reply)
        {
            if (reply && reply->status == 0)
            {
                // The graduate's new state is taken from the returned master's apprenticesOut,
                // searched by the id that was sent. If it isn't found there, the descendants list
                // stays as it is, but the master and the detail are still folded.
                if (reply->master && reply->master->mentor && !reply->master->mentor->apprenticesOut.IsNull())
                    for (const Ref<Descendant>& left : reply->master->mentor->apprenticesOut)
                        if (left && left->id == graduate)
                        {
                            ZevUpdateDescendant(f, left);
                            break;
                        }
                if (reply->master)
                    FacadeState(f).wuJCache->ZevUpdateWuJiangInfo(reply->master);
                if (reply->wuJiang)
                    FacadeState(f).wuJCache->ZevUpdateWuJiangDetail(reply->wuJiang);
            }
            Answer(onFinished, reply);
        });
}

void ZevApprenticeWujiang(ZevHttpWrapper& facade, Ref<ApprenticWujiangReq> req,
                          DescendantReply<ApprenticWujiangResp> onFinished)
{
    SendDescendant<ApprenticWujiangReq, ApprenticWujiangResp>(
        facade, Requests::ApprenticWujiang, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ApprenticWujiangResp>& reply)
        {
            if (reply)
            {
                ZevUpdateDescendant(f, reply->descendant);
                // wujiang goes to the general's base info here and zevWuJiang to the detail, while
                // in ZevTrainBook the field named wujiang goes to the detail.
                if (reply->wujiang)
                    FacadeState(f).wuJCache->ZevUpdateWuJiangInfo(reply->wujiang);
                if (reply->zevWuJiang)
                    FacadeState(f).wuJCache->ZevUpdateWuJiangDetail(reply->zevWuJiang);
            }
            Answer(onFinished, reply);
        });
}

void ZevTrainBook(ZevHttpWrapper& facade, Ref<TrainBookReq> req, DescendantReply<TrainBookResp> onFinished)
{
    SendDescendant<TrainBookReq, TrainBookResp>(
        facade, Requests::TrainChild, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<TrainBookResp>& reply)
        {
            // A refusal changes nothing cached. On success the training info goes last and may be
            // null, which ZevUpdateTrainBook ignores.
            if (reply && reply->status == 0)
            {
                ZevUpdateDescendant(f, reply->descendant);
                if (reply->wujiang)
                    FacadeState(f).wuJCache->ZevUpdateWuJiangDetail(reply->wujiang);
                FoldPlayer(FacadeState(f), reply->playerInfo);
                FoldItems(FacadeState(f), reply->packageItems);
                ZevUpdateTrainBook(f, reply->descendantTrainInfo);
            }
            Answer(onFinished, reply);
        });
}

void ZevTrainBuyBook(ZevHttpWrapper& facade, Ref<TrainBuyBookReq> req, DescendantReply<TrainBuyBookResp> onFinished)
{
    SendDescendant<TrainBuyBookReq, TrainBuyBookResp>(
        facade, Requests::BuyTrainTimes, std::move(req),
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<TrainBuyBookResp>& reply)
        {
            // No descendant is folded for bought training times, just the player and the one
            // training record.
            if (reply && reply->status == 0)
            {
                FoldPlayer(FacadeState(f), reply->playerInfo);
                ZevUpdateTrainBook(f, reply->descendantTrainInfo);
            }
            Answer(onFinished, reply);
        });
}
} // namespace zev
