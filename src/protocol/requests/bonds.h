/*
 * Declares the requests around children, marriage, apprentices, sworn bonds and gifts. None of
 * them sets a flag, so they all go out with the defaults of `RequestFlags`. The record names often
 * follow other words than the request names, so take the pairing from the declaration and not from
 * the spelling.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct ApprenticWujiangReq;
struct ApprenticWujiangResp;
struct BiographyReq;
struct BiographyResp;
struct BuyApprenticePosCountReq;
struct BuyChildPosCountReq;
struct BuyChildPosCountResp;
struct GraduateReq;
struct GraduateResp;
struct InitDescendant;
struct InitGiftResp;
struct InitSwornResp;
struct MarriageReq;
struct MarriageResp;
struct PostChildInfoReq;
struct PostChildInfoResp;
struct PrestigeLevelUpResp;
struct RevokeChildInfoReq;
struct RevokeChildInfoResp;
struct SearchPartnerReq;
struct SearchPartnerResp;
struct ServerAccept;
struct SetNickNameReq;
struct SetNickNameResp;
struct SwornDrinkOrSleepReq;
struct SwornDrinkOrSleepResp;
struct SwornTalkResp;
struct TrainBookReq;
struct TrainBookResp;
struct TrainBuyBookReq;
struct TrainBuyBookResp;
struct UseGiftReq;
struct UseGiftResp;
struct ZevWuJiangReq;

namespace Requests
{
ZEV_REQUEST(ApprenticWujiang, "ApprenticWujiang", ApprenticWujiangReq, ApprenticWujiangResp);
ZEV_REQUEST(BiographyRewards, "biographyRewards", BiographyReq, BiographyResp);
ZEV_REQUEST(BuyChildPosCount, "BuyChildPosCount", BuyChildPosCountReq, BuyChildPosCountResp);
// Has its own request record but answers with `BuyChildPosCountResp`, so a change made to that
// reply for children also reaches mentors.
ZEV_REQUEST(BuyMentorPos, "BuyMentorPos", BuyApprenticePosCountReq, BuyChildPosCountResp);
ZEV_REQUEST(BuyTrainTimes, "BuyTrainTimes", TrainBuyBookReq, TrainBuyBookResp);
// `ZevWuJiangReq` also serves `InitPackageInfo` and `JieYiTalk`; the three replies differ, so the
// descriptor picks the type to decode.
ZEV_REQUEST(EnterHongYanJieYi, "enterHongYanJieYi", ZevWuJiangReq, InitSwornResp);
ZEV_REQUEST(GetMarriage, "GetMarriage", MarriageReq, MarriageResp);
ZEV_REQUEST(InitChildInfo, "initChildInfo", ServerAccept, InitDescendant);
ZEV_REQUEST(InitPackageInfo, "initPackageInfo", ZevWuJiangReq, InitGiftResp);
ZEV_REQUEST(JieYiDrinkOrSleep, "jieYiDrinkOrSleep", SwornDrinkOrSleepReq, SwornDrinkOrSleepResp);
ZEV_REQUEST(JieYiTalk, "jieYiTalk", ZevWuJiangReq, SwornTalkResp);
ZEV_REQUEST(MentoringDisciple, "MentoringDisciple", GraduateReq, GraduateResp);
// The `PostChildInfo` records belong to this request; its reverse is `RevokeChildInfo`.
ZEV_REQUEST(PublishMarriageInfo, "PublishMarriageInfo", PostChildInfoReq, PostChildInfoResp);
ZEV_REQUEST(RevokeChildInfo, "revokeChildInfo", RevokeChildInfoReq, RevokeChildInfoResp);
// Same record types as `SearchSpecificObject`, so a mix-up of the two compiles.
ZEV_REQUEST(SearchMarriageObject, "SearchMarriageObject", SearchPartnerReq, SearchPartnerResp);
ZEV_REQUEST(SearchSpecificObject, "SearchSpecificObject", SearchPartnerReq, SearchPartnerResp);
ZEV_REQUEST(SetChildName, "setChildName", SetNickNameReq, SetNickNameResp);
ZEV_REQUEST(SureWeiWang, "SureWeiWang", ServerAccept, PrestigeLevelUpResp);
ZEV_REQUEST(TrainChild, "TrainChild", TrainBookReq, TrainBookResp);
ZEV_REQUEST(UseJieYiGift, "useJieYiGift", UseGiftReq, UseGiftResp);
} // namespace Requests
} // namespace zev
