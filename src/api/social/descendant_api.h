#pragma once

// The descendants of the player's generals through the facade: loading, naming, marriage offers, places,
// apprentices, training and graduation. Every reply keeps the facade's descendants record and the master
// generals' apprentice lists in step. These operations take no error callback: an error shows only its alert.
// Main thread only.

#include "core/ref.h"

#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct ApprenticWujiangReq;
struct ApprenticWujiangResp;
struct BuyApprenticePosCountReq;
struct BuyChildPosCountReq;
struct BuyChildPosCountResp;
struct Descendant;
struct GraduateReq;
struct GraduateResp;
struct InitDescendant;
struct MarriageReq;
struct MarriageResp;
struct PostChildInfoReq;
struct PostChildInfoResp;
struct RevokeChildInfoReq;
struct RevokeChildInfoResp;
struct SearchPartnerReq;
struct SearchPartnerResp;
struct SetNickNameReq;
struct SetNickNameResp;
struct TrainBookInfo;
struct TrainBookReq;
struct TrainBookResp;
struct TrainBuyBookReq;
struct TrainBuyBookResp;

template <class T> using DescendantReply = std::function<void(const Ref<T>&)>;

/// A record holding no descendant is replaced by the reply; otherwise the reply's fields are copied into the
/// cached record, which windows may hold. Without a callback the reply is dropped.
void ZevInitDescendant(ZevHttpWrapper& facade, DescendantReply<InitDescendant> onFinished);
void ZevForChildName(ZevHttpWrapper& facade, Ref<SetNickNameReq> req, DescendantReply<SetNickNameResp> onFinished);
void ZevSearchPartnerInfo(ZevHttpWrapper& facade, Ref<SearchPartnerReq> req,
                          DescendantReply<SearchPartnerResp> onFinished);
void ZevFindPartneridInfo(ZevHttpWrapper& facade, Ref<SearchPartnerReq> req,
                          DescendantReply<SearchPartnerResp> onFinished);
void ZevPostChildInfo(ZevHttpWrapper& facade, Ref<PostChildInfoReq> req, DescendantReply<PostChildInfoResp> onFinished);
/// Status 0 folds the descendant, the general detail and the player; a refusal folds nothing; both call back.
void ZevDescendantMarriage(ZevHttpWrapper& facade, Ref<MarriageReq> req, DescendantReply<MarriageResp> onFinished);
void ZevRevokePostInfoInfo(ZevHttpWrapper& facade, Ref<RevokeChildInfoReq> req,
                           DescendantReply<RevokeChildInfoResp> onFinished);
void ZevBuyChildPosCount(ZevHttpWrapper& facade, Ref<BuyChildPosCountReq> req,
                         DescendantReply<BuyChildPosCountResp> onFinished);
/// The reply's two counts are the master's apprentice places; a general the cache lacks changes only the player.
void ZevBuyApprenticePosCount(ZevHttpWrapper& facade, Ref<BuyApprenticePosCountReq> req,
                              DescendantReply<BuyChildPosCountResp> onFinished);
/// Status 0: the graduate as the returned master lists it, the master and the detail; otherwise nothing.
void ZevGraduateApprentice(ZevHttpWrapper& facade, Ref<GraduateReq> req, DescendantReply<GraduateResp> onFinished);
void ZevApprenticeWujiang(ZevHttpWrapper& facade, Ref<ApprenticWujiangReq> req,
                          DescendantReply<ApprenticWujiangResp> onFinished);
/// Status 0 folds; the callback always gets the reply.
void ZevTrainBook(ZevHttpWrapper& facade, Ref<TrainBookReq> req, DescendantReply<TrainBookResp> onFinished);
void ZevTrainBuyBook(ZevHttpWrapper& facade, Ref<TrainBuyBookReq> req, DescendantReply<TrainBuyBookResp> onFinished);

/// Into the descendants list by id (copied in place or appended), then into its master's apprentices when the
/// general cache holds the master. A null descendant changes nothing.
void ZevUpdateDescendant(ZevHttpWrapper& facade, const Ref<Descendant>& descendant);
/// Copied into the held training record, or becomes it; a null record is ignored.
void ZevUpdateTrainBook(ZevHttpWrapper& facade, const Ref<TrainBookInfo>& trainInfo);
} // namespace zev
