#include "protocol/messages/shop.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_rules.h"

namespace zev
{
const MessageInfo& StoreReq::Info()
{
    using M = StoreReq;
    static const MessageInfo info = Describe<M>("StoreReq", {
        Field(1, &M::typeId),
    });
    return info;
}

const MessageInfo& StoreItem::Info()
{
    using M = StoreItem;
    static const MessageInfo info = Describe<M>("StoreItem", {
        Field(1, &M::id),
        Field(2, &M::typeId),
        Field(3, &M::itemId),
        Field(4, &M::price),
        Field(5, &M::count),
        Field(6, &M::disCount),
        Field(7, &M::isBought),
        Field(8, &M::levelId),
    });
    return info;
}

void StoreItem::CopyFrom(const Ref<StoreItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "StoreItem"))
        return;
    id = sou->id;
    typeId = sou->typeId;
    itemId = sou->itemId;
    price = sou->price;
    count = sou->count;
    disCount = sou->disCount;
    isBought = sou->isBought;
    levelId = sou->levelId;
}

const MessageInfo& StoreResp::Info()
{
    using M = StoreResp;
    static const MessageInfo info = Describe<M>("StoreResp", {
        Field(1, &M::typeId),
        Field(2, &M::refreshTypeId),
        Field(3, &M::refreshCount),
        Field(4, &M::refreshMoney),
        Field(5, &M::items),
    });
    return info;
}

void StoreResp::CopyFrom(const Ref<StoreResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "StoreResp"))
        return;
    typeId = sou->typeId;
    refreshTypeId = sou->refreshTypeId;
    refreshCount = sou->refreshCount;
    refreshMoney = sou->refreshMoney;
    items = sou->items;
}

const MessageInfo& StoreRefreshItem::Info()
{
    using M = StoreRefreshItem;
    static const MessageInfo info = Describe<M>("StoreRefreshItem", {
        Field(1, &M::typeId),
        Field(2, &M::time),
        Field(3, &M::timeStr),
    });
    return info;
}

const MessageInfo& StoreRefreshResp::Info()
{
    using M = StoreRefreshResp;
    static const MessageInfo info = Describe<M>("StoreRefreshResp", {
        Field(1, &M::success),
        Field(2, &M::playerInfo),
        Field(3, &M::storeResp),
    });
    return info;
}

const MessageInfo& StoreBuyItemReq::Info()
{
    using M = StoreBuyItemReq;
    static const MessageInfo info = Describe<M>("StoreBuyItemReq", {
        Field(1, &M::id),
    });
    return info;
}

const MessageInfo& StoreBuyItemResp::Info()
{
    using M = StoreBuyItemResp;
    static const MessageInfo info = Describe<M>("StoreBuyItemResp", {
        Field(1, &M::status),
        Field(2, &M::playerInfo),
        Field(3, &M::item),
        Field(4, &M::info),
        Field(5, &M::storeItem),
        Field(6, &M::fightSoulItem),
        Field(7, &M::secretItem),
        Field(8, &M::storeResp),
    });
    return info;
}

const MessageInfo& ZevHorseSoulCountReq::Info()
{
    using M = ZevHorseSoulCountReq;
    static const MessageInfo info = Describe<M>("ZevHorseSoulCountReq", {
        Field(1, &M::horseName),
    });
    return info;
}

const MessageInfo& ZevHorseSoulCountResp::Info()
{
    using M = ZevHorseSoulCountResp;
    static const MessageInfo info = Describe<M>("ZevHorseSoulCountResp", {
        Field(1, &M::count),
    });
    return info;
}

const MessageInfo& BuyReq::Info()
{
    using M = BuyReq;
    static const MessageInfo info = Describe<M>("BuyReq", {
        Field(1, &M::count),
    });
    return info;
}

const MessageInfo& BuyResp::Info()
{
    using M = BuyResp;
    static const MessageInfo info = Describe<M>("BuyResp", {
        Field(1, &M::price),
        Field(2, &M::num),
        Field(3, &M::buyCount),
        Field(4, &M::totalCount),
        Field(5, &M::success),
    });
    return info;
}

void BuyResp::CopyFrom(const Ref<BuyResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "BuyResp"))
        return;
    price = sou->price;
    num = sou->num;
    buyCount = sou->buyCount;
    totalCount = sou->totalCount;
    success = sou->success;
}

const MessageInfo& BuyPowerResp::Info()
{
    using M = BuyPowerResp;
    static const MessageInfo info = Describe<M>("BuyPowerResp", {
        Field(1, &M::resp),
        Field(2, &M::playerInfo),
    });
    return info;
}

const MessageInfo& ZevBuySilver::Info()
{
    using M = ZevBuySilver;
    static const MessageInfo info = Describe<M>("ZevBuySilver", {
        Field(1, &M::price),
        Field(2, &M::num),
        Field(3, &M::buyCount),
        Field(4, &M::totalCount),
        Field(5, &M::success),
        Field(6, &M::tenOldPrice),
        Field(7, &M::tenPrice),
        Field(8, &M::tenNum),
    });
    return info;
}

void ZevBuySilver::CopyFrom(const Ref<ZevBuySilver>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevBuySilver"))
        return;
    price = sou->price;
    num = sou->num;
    buyCount = sou->buyCount;
    totalCount = sou->totalCount;
    success = sou->success;
    tenOldPrice = sou->tenOldPrice;
    tenPrice = sou->tenPrice;
    tenNum = sou->tenNum;
}

const MessageInfo& ZevBuySilverResult::Info()
{
    using M = ZevBuySilverResult;
    static const MessageInfo info = Describe<M>("ZevBuySilverResult", {
        Field(1, &M::multiple),
        Field(2, &M::addSilver),
        Field(3, &M::gold),
    });
    return info;
}

const MessageInfo& ZevBuySilverResp::Info()
{
    using M = ZevBuySilverResp;
    static const MessageInfo info = Describe<M>("ZevBuySilverResp", {
        Field(1, &M::resp),
        Field(2, &M::multiple),
        Field(3, &M::addSilver),
        Field(4, &M::playerInfo),
        Field(5, &M::results),
    });
    return info;
}

const MessageInfo& BuyConsumeGoodReq::Info()
{
    using M = BuyConsumeGoodReq;
    static const MessageInfo info = Describe<M>("BuyConsumeGoodReq", {
        Field(1, &M::count),
        Field(2, &M::itemName),
    });
    return info;
}

const MessageInfo& BuyConsumeGoodResp::Info()
{
    using M = BuyConsumeGoodResp;
    static const MessageInfo info = Describe<M>("BuyConsumeGoodResp", {
        Field(1, &M::success),
        Field(2, &M::playerInfo),
        Field(3, &M::item),
    });
    return info;
}

const MessageInfo& ZevCreateOrderReq::Info()
{
    using M = ZevCreateOrderReq;
    static const MessageInfo info = Describe<M>("ZevCreateOrderReq", {
        Field(1, &M::productId),
    });
    return info;
}

const MessageInfo& ZevCreateOrderResp::Info()
{
    using M = ZevCreateOrderResp;
    static const MessageInfo info = Describe<M>("ZevCreateOrderResp", {
        Field(1, &M::created),
        Field(2, &M::serialNum),
    });
    return info;
}

const MessageInfo& SignOrderReq::Info()
{
    using M = SignOrderReq;
    static const MessageInfo info = Describe<M>("ZevHttpWrapper.SignOrderReq", {
        Field(1, &M::pid),
        Field(2, &M::orderId),
        Field(3, &M::pData),
    });
    return info;
}

const MessageInfo& SignOrderResp::Info()
{
    using M = SignOrderResp;
    static const MessageInfo info = Describe<M>("ZevHttpWrapper.SignOrderResp", {
        Field(1, &M::notifyId),
        Field(2, &M::gameSign),
    });
    return info;
}

const MessageInfo& WCOrderReq::Info()
{
    using M = WCOrderReq;
    static const MessageInfo info = Describe<M>("WCOrderReq", {
        Field(1, &M::pid),
        Field(2, &M::sid),
        Field(3, &M::cid),
        Field(4, &M::uid),
        Field(5, &M::pn),
        Field(6, &M::pr),
    });
    return info;
}

const MessageInfo& WCOrderResp::Info()
{
    using M = WCOrderResp;
    static const MessageInfo info = Describe<M>("WCOrderResp", {
        Field(1, &M::retcode),
        Field(2, &M::timestamp),
        Field(3, &M::partnerid),
        Field(4, &M::prepayid),
        Field(5, &M::noncestr),
        Field(6, &M::wpackage),
        Field(7, &M::sign),
    });
    return info;
}

const MessageInfo& ABOrderReq::Info()
{
    using M = ABOrderReq;
    static const MessageInfo info = Describe<M>("ABOrderReq", {
        Field(1, &M::pid),
        Field(2, &M::order),
    });
    return info;
}

const MessageInfo& ABOrderResp::Info()
{
    using M = ABOrderResp;
    static const MessageInfo info = Describe<M>("ABOrderResp", {
        Field(1, &M::url),
        Field(2, &M::success),
    });
    return info;
}

const MessageInfo& APOrderReq::Info()
{
    using M = APOrderReq;
    static const MessageInfo info = Describe<M>("APOrderReq", {
        Field(1, &M::pid),
        Field(2, &M::order),
        Field(3, &M::pName),
        Field(4, &M::desp),
    });
    return info;
}

const MessageInfo& APOrderResp::Info()
{
    using M = APOrderResp;
    static const MessageInfo info = Describe<M>("APOrderResp", {
        Field(1, &M::isSuccess),
        Field(2, &M::order),
    });
    return info;
}

const MessageInfo& BFBOrderReq::Info()
{
    using M = BFBOrderReq;
    static const MessageInfo info = Describe<M>("BFBOrderReq", {
        Field(1, &M::order),
        Field(2, &M::pid),
        Field(3, &M::payType),
        Field(4, &M::deviceID),
        Field(5, &M::desp),
    });
    return info;
}

const MessageInfo& BFBOrderResp::Info()
{
    using M = BFBOrderResp;
    static const MessageInfo info = Describe<M>("BFBOrderResp", {
        Field(1, &M::success),
        Field(2, &M::url),
        Field(3, &M::pid),
    });
    return info;
}

const MessageInfo& checkUnionPayTNReq::Info()
{
    using M = checkUnionPayTNReq;
    static const MessageInfo info = Describe<M>("checkUnionPayTNReq", {
        Field(1, &M::productId),
        Field(2, &M::orderId),
        Field(3, &M::orderDesc),
    });
    return info;
}

const MessageInfo& checkUnionPayTNResp::Info()
{
    using M = checkUnionPayTNResp;
    static const MessageInfo info = Describe<M>("checkUnionPayTNResp", {
        Field(1, &M::success),
        Field(2, &M::tn),
    });
    return info;
}

const MessageInfo& ZevCheckOrderReq::Info()
{
    using M = ZevCheckOrderReq;
    static const MessageInfo info = Describe<M>("ZevCheckOrderReq", {
        Field(1, &M::dummy),
    });
    return info;
}

const MessageInfo& ZevGiftItem::Info()
{
    using M = ZevGiftItem;
    static const MessageInfo info = Describe<M>("ZevGiftItem", {
        Field(1, &M::id),
        Field(2, &M::itemId),
        Field(3, &M::price),
        Field(4, &M::isRecommend),
        Field(5, &M::isFirstPay),
        Field(6, &M::giftType),
        Field(7, &M::isCanBuy),
        Field(8, &M::count),
        Field(9, &M::addCount),
        Field(10, &M::firstAddCount),
    });
    return info;
}

void ZevGiftItem::CopyFrom(const Ref<ZevGiftItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevGiftItem"))
        return;
    id = sou->id;
    itemId = sou->itemId;
    price = sou->price;
    isRecommend = sou->isRecommend;
    isFirstPay = sou->isFirstPay;
    giftType = sou->giftType;
    isCanBuy = sou->isCanBuy;
    count = sou->count;
    addCount = sou->addCount;
    firstAddCount = sou->firstAddCount;
}

const MessageInfo& ZevCheckOrderResp::Info()
{
    using M = ZevCheckOrderResp;
    static const MessageInfo info = Describe<M>("ZevCheckOrderResp", {
        Field(1, &M::success),
        Field(2, &M::giftItems),
        Field(3, &M::playerInfo),
        Field(4, &M::payGiftResp),
        Field(5, &M::firstPay),
        Field(6, &M::monthCard),
        Field(7, &M::vipGiftResp),
        Field(8, &M::vipLevelGiftResp),
        Field(9, &M::oldLevel),
        Field(10, &M::growthFundResp),
        Field(11, &M::payDayGiftResp),
        Field(12, &M::dailyPayGiftResp),
        Field(13, &M::lifeTimeCardResp),
        Field(14, &M::dayPayLittleResp),
        Field(15, &M::isOpenPayment),
    });
    return info;
}

const MessageInfo& ZevCheckOrderIosReq::Info()
{
    using M = ZevCheckOrderIosReq;
    static const MessageInfo info = Describe<M>("ZevCheckOrderIosReq", {
        Field(1, &M::receipts),
    });
    return info;
}

const MessageInfo& ZevCheckOrderIosResp::Info()
{
    using M = ZevCheckOrderIosResp;
    static const MessageInfo info = Describe<M>("ZevCheckOrderIosResp", {
        Field(1, &M::resp),
        Field(2, &M::receipts),
    });
    return info;
}

const MessageInfo& ZevBuyGiftItemReq::Info()
{
    using M = ZevBuyGiftItemReq;
    static const MessageInfo info = Describe<M>("ZevBuyGiftItemReq", {
        Field(1, &M::id),
    });
    return info;
}

const MessageInfo& ZevBuyGiftItemResp::Info()
{
    using M = ZevBuyGiftItemResp;
    static const MessageInfo info = Describe<M>("ZevBuyGiftItemResp", {
        Field(1, &M::success),
        Field(2, &M::giftItem),
        Field(3, &M::playerInfo),
        Field(4, &M::payGiftResp),
        Field(5, &M::firstPay),
        Field(6, &M::monthCard),
        Field(7, &M::vipGiftResp),
        Field(8, &M::vipLevelGiftResp),
        Field(9, &M::oldLevel),
        Field(10, &M::growthFundResp),
        Field(11, &M::payDayGiftResp),
        Field(12, &M::dailyPayGiftResp),
        Field(13, &M::lifeTimeCardResp),
        Field(14, &M::dayPayLittleResp),
    });
    return info;
}

const MessageInfo& ZevBuyGiftInfo::Info()
{
    using M = ZevBuyGiftInfo;
    static const MessageInfo info = Describe<M>("ZevBuyGiftInfo", {
        Field(1, &M::orderId),
        Field(2, &M::productId),
        Field(3, &M::amount),
        Field(4, &M::currencyType),
        Field(5, &M::payType),
        Field(6, &M::success),
    });
    return info;
}

const MessageInfo& ZevTakeOrderReq::Info()
{
    using M = ZevTakeOrderReq;
    static const MessageInfo info = Describe<M>("ZevTakeOrderReq", {
        Field(1, &M::zoneName),
        Field(2, &M::userId),
        Field(3, &M::serialNum),
    });
    return info;
}

const MessageInfo& ZevTakeOrderResp::Info()
{
    using M = ZevTakeOrderResp;
    static const MessageInfo info = Describe<M>("ZevTakeOrderResp", {
        Field(1, &M::status),
        Field(2, &M::buyGiftItemResp),
    });
    return info;
}

const MessageInfo& ZevIosBuyItemReq::Info()
{
    using M = ZevIosBuyItemReq;
    static const MessageInfo info = Describe<M>("ZevIosBuyItemReq", {
        Field(1, &M::receipt),
    });
    return info;
}

const MessageInfo& ZevIosBuyItemResp::Info()
{
    using M = ZevIosBuyItemResp;
    static const MessageInfo info = Describe<M>("ZevIosBuyItemResp", {
        Field(1, &M::receipt),
        Field(2, &M::status),
        Field(3, &M::buyGiftItemResp),
    });
    return info;
}

namespace
{
const MessageRegistrar registrar{
    &StoreReq::Info, &StoreItem::Info, &StoreResp::Info, &StoreRefreshItem::Info, &StoreRefreshResp::Info,
    &StoreBuyItemReq::Info, &StoreBuyItemResp::Info, &ZevHorseSoulCountReq::Info, &ZevHorseSoulCountResp::Info,
    &BuyReq::Info, &BuyResp::Info, &BuyPowerResp::Info, &ZevBuySilver::Info, &ZevBuySilverResult::Info,
    &ZevBuySilverResp::Info, &BuyConsumeGoodReq::Info, &BuyConsumeGoodResp::Info, &ZevCreateOrderReq::Info,
    &ZevCreateOrderResp::Info, &SignOrderReq::Info, &SignOrderResp::Info, &WCOrderReq::Info, &WCOrderResp::Info,
    &ABOrderReq::Info, &ABOrderResp::Info, &APOrderReq::Info, &APOrderResp::Info, &BFBOrderReq::Info,
    &BFBOrderResp::Info, &checkUnionPayTNReq::Info, &checkUnionPayTNResp::Info, &ZevCheckOrderReq::Info,
    &ZevGiftItem::Info, &ZevCheckOrderResp::Info, &ZevCheckOrderIosReq::Info, &ZevCheckOrderIosResp::Info,
    &ZevBuyGiftItemReq::Info, &ZevBuyGiftItemResp::Info, &ZevBuyGiftInfo::Info, &ZevTakeOrderReq::Info,
    &ZevTakeOrderResp::Info, &ZevIosBuyItemReq::Info, &ZevIosBuyItemResp::Info};
} // namespace
} // namespace zev
