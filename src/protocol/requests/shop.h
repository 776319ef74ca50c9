#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct ABOrderReq;
struct ABOrderResp;
struct BFBOrderReq;
struct BFBOrderResp;
struct BuyConsumeGoodReq;
struct BuyConsumeGoodResp;
struct BuyPowerResp;
struct BuyReq;
struct SignOrderReq;
struct SignOrderResp;
struct StoreBuyItemReq;
struct StoreBuyItemResp;
struct StoreRefreshResp;
struct StoreReq;
struct StoreResp;
struct ZevBuySilverResp;
struct ZevCheckOrderIosReq;
struct ZevCheckOrderIosResp;
struct ZevCreateOrderReq;
struct ZevCreateOrderResp;
struct ZevHorseSoulCountReq;
struct ZevHorseSoulCountResp;
struct checkUnionPayTNReq;
struct checkUnionPayTNResp;

namespace Requests
{
ZEV_REQUEST(BuyConsumeGood, "BuyConsumeGood", BuyConsumeGoodReq, BuyConsumeGoodResp, .retry = false);
ZEV_REQUEST(BuyPower, "BuyPower", BuyReq, BuyPowerResp, .retry = false);
ZEV_REQUEST(BuySilver, "BuySilver", BuyReq, ZevBuySilverResp, .retry = false);
ZEV_REQUEST(BuyStoreItem, "buyStoreItem", StoreBuyItemReq, StoreBuyItemResp, .retry = false);
ZEV_REQUEST(CheckHorseSoulCount, "checkHorseSoulCount", ZevHorseSoulCountReq, ZevHorseSoulCountResp);
ZEV_REQUEST(CheckReceiptOrder, "checkReceiptOrder", ZevCheckOrderIosReq, ZevCheckOrderIosResp);
ZEV_REQUEST(CreateOnlyOrder, "CreateOnlyOrder", ZevCreateOrderReq, ZevCreateOrderResp);
ZEV_REQUEST(CreateOrder, "createOrder", ZevCreateOrderReq, ZevCreateOrderResp);
ZEV_REQUEST(DoAibeiOrder, "doAibeiOrder", ABOrderReq, ABOrderResp);
ZEV_REQUEST(DoUnionOrder, "doUnionOrder", checkUnionPayTNReq, checkUnionPayTNResp);
ZEV_REQUEST(GetKeshNeedfulInfo, "getKeshNeedfulInfo", SignOrderReq, SignOrderResp);
ZEV_REQUEST(InitStore, "InitStore", StoreReq, StoreResp, .retry = false);
ZEV_REQUEST(RefreshStore, "RefreshStore", StoreReq, StoreRefreshResp, .retry = false);
ZEV_REQUEST(UpOrderTopayfu, "upOrderTopayfu", BFBOrderReq, BFBOrderResp);
} // namespace Requests
} // namespace zev
