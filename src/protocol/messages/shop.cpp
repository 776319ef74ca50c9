#include "protocol/messages/shop.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/copy_rules.h"

namespace zev
{
const MessageInfo& StoreReq::Info()
{
    using M = StoreReq;
    static const MessageInfo info = Describe<M>("StoreReq", {
        {1, &M::typeId},
    });
    return info;
}

const MessageInfo& StoreItem::Info()
{
    using M = StoreItem;
    static const MessageInfo info = Describe<M>("StoreItem", {
        {1, &M::id},
        {2, &M::typeId},
        {3, &M::itemId},
        {4, &M::price},
        {5, &M::count},
        {6, &M::disCount},
        {7, &M::isBought},
        {8, &M::levelId},
    });
    return info;
}

void StoreItem::CopyFrom(const Ref<StoreItem>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& StoreResp::Info()
{
    using M = StoreResp;
    static const MessageInfo info = Describe<M>("StoreResp", {
        {1, &M::typeId},
        {2, &M::refreshTypeId},
        {3, &M::refreshCount},
        {4, &M::refreshMoney},
        {5, &M::items},
    });
    return info;
}

void StoreResp::CopyFrom(const Ref<StoreResp>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& StoreRefreshItem::Info()
{
    using M = StoreRefreshItem;
    static const MessageInfo info = Describe<M>("StoreRefreshItem", {
        {1, &M::typeId},
        {2, &M::time},
        {3, &M::timeStr},
    });
    return info;
}

const MessageInfo& StoreRefreshResp::Info()
{
    using M = StoreRefreshResp;
    static const MessageInfo info = Describe<M>("StoreRefreshResp", {
        {1, &M::success},
        {2, &M::playerInfo},
        {3, &M::storeResp},
    });
    return info;
}

const MessageInfo& StoreBuyItemReq::Info()
{
    using M = StoreBuyItemReq;
    static const MessageInfo info = Describe<M>("StoreBuyItemReq", {
        {1, &M::id},
    });
    return info;
}

const MessageInfo& StoreBuyItemResp::Info()
{
    using M = StoreBuyItemResp;
    static const MessageInfo info = Describe<M>("StoreBuyItemResp", {
        {1, &M::status},
        {2, &M::playerInfo},
        {3, &M::item},
        {4, &M::info},
        {5, &M::storeItem},
        {6, &M::fightSoulItem},
        {7, &M::secretItem},
        {8, &M::storeResp},
    });
    return info;
}

const MessageInfo& ZevHorseSoulCountReq::Info()
{
    using M = ZevHorseSoulCountReq;
    static const MessageInfo info = Describe<M>("ZevHorseSoulCountReq", {
        {1, &M::horseName},
    });
    return info;
}

const MessageInfo& ZevHorseSoulCountResp::Info()
{
    using M = ZevHorseSoulCountResp;
    static const MessageInfo info = Describe<M>("ZevHorseSoulCountResp", {
        {1, &M::count},
    });
    return info;
}

const MessageInfo& BuyReq::Info()
{
    using M = BuyReq;
    static const MessageInfo info = Describe<M>("BuyReq", {
        {1, &M::count},
    });
    return info;
}

const MessageInfo& BuyResp::Info()
{
    using M = BuyResp;
    static const MessageInfo info = Describe<M>("BuyResp", {
        {1, &M::price},
        {2, &M::num},
        {3, &M::buyCount},
        {4, &M::totalCount},
        {5, &M::success},
    });
    return info;
}

void BuyResp::CopyFrom(const Ref<BuyResp>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& BuyPowerResp::Info()
{
    using M = BuyPowerResp;
    static const MessageInfo info = Describe<M>("BuyPowerResp", {
        {1, &M::resp},
        {2, &M::playerInfo},
    });
    return info;
}

const MessageInfo& ZevBuySilver::Info()
{
    using M = ZevBuySilver;
    static const MessageInfo info = Describe<M>("ZevBuySilver", {
        {1, &M::price},
        {2, &M::num},
        {3, &M::buyCount},
        {4, &M::totalCount},
        {5, &M::success},
        {6, &M::tenOldPrice},
        {7, &M::tenPrice},
        {8, &M::tenNum},
    });
    return info;
}

void ZevBuySilver::CopyFrom(const Ref<ZevBuySilver>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevBuySilverResult::Info()
{
    using M = ZevBuySilverResult;
    static const MessageInfo info = Describe<M>("ZevBuySilverResult", {
        {1, &M::multiple},
        {2, &M::addSilver},
        {3, &M::gold},
    });
    return info;
}

const MessageInfo& ZevBuySilverResp::Info()
{
    using M = ZevBuySilverResp;
    static const MessageInfo info = Describe<M>("ZevBuySilverResp", {
        {1, &M::resp},
        {2, &M::multiple},
        {3, &M::addSilver},
        {4, &M::playerInfo},
        {5, &M::results},
    });
    return info;
}

const MessageInfo& BuyConsumeGoodReq::Info()
{
    using M = BuyConsumeGoodReq;
    static const MessageInfo info = Describe<M>("BuyConsumeGoodReq", {
        {1, &M::count},
        {2, &M::itemName},
    });
    return info;
}

const MessageInfo& BuyConsumeGoodResp::Info()
{
    using M = BuyConsumeGoodResp;
    static const MessageInfo info = Describe<M>("BuyConsumeGoodResp", {
        {1, &M::success},
        {2, &M::playerInfo},
        {3, &M::item},
    });
    return info;
}

const MessageInfo& ZevCreateOrderReq::Info()
{
    using M = ZevCreateOrderReq;
    static const MessageInfo info = Describe<M>("ZevCreateOrderReq", {
        {1, &M::productId},
    });
    return info;
}

const MessageInfo& ZevCreateOrderResp::Info()
{
    using M = ZevCreateOrderResp;
    static const MessageInfo info = Describe<M>("ZevCreateOrderResp", {
        {1, &M::created},
        {2, &M::serialNum},
    });
    return info;
}

const MessageInfo& SignOrderReq::Info()
{
    using M = SignOrderReq;
    static const MessageInfo info = Describe<M>("ZevHttpWrapper.SignOrderReq", {
        {1, &M::pid},
        {2, &M::orderId},
        {3, &M::pData},
    });
    return info;
}

const MessageInfo& SignOrderResp::Info()
{
    using M = SignOrderResp;
    static const MessageInfo info = Describe<M>("ZevHttpWrapper.SignOrderResp", {
        {1, &M::notifyId},
        {2, &M::gameSign},
    });
    return info;
}

const MessageInfo& WCOrderReq::Info()
{
    using M = WCOrderReq;
    static const MessageInfo info = Describe<M>("WCOrderReq", {
        {1, &M::pid},
        {2, &M::sid},
        {3, &M::cid},
        {4, &M::uid},
        {5, &M::pn},
        {6, &M::pr},
    });
    return info;
}

const MessageInfo& WCOrderResp::Info()
{
    using M = WCOrderResp;
    static const MessageInfo info = Describe<M>("WCOrderResp", {
        {1, &M::retcode},
        {2, &M::timestamp},
        {3, &M::partnerid},
        {4, &M::prepayid},
        {5, &M::noncestr},
        {6, &M::wpackage},
        {7, &M::sign},
    });
    return info;
}

const MessageInfo& ABOrderReq::Info()
{
    using M = ABOrderReq;
    static const MessageInfo info = Describe<M>("ABOrderReq", {
        {1, &M::pid},
        {2, &M::order},
    });
    return info;
}

const MessageInfo& ABOrderResp::Info()
{
    using M = ABOrderResp;
    static const MessageInfo info = Describe<M>("ABOrderResp", {
        {1, &M::url},
        {2, &M::success},
    });
    return info;
}

const MessageInfo& APOrderReq::Info()
{
    using M = APOrderReq;
    static const MessageInfo info = Describe<M>("APOrderReq", {
        {1, &M::pid},
        {2, &M::order},
        {3, &M::pName},
        {4, &M::desp},
    });
    return info;
}

const MessageInfo& APOrderResp::Info()
{
    using M = APOrderResp;
    static const MessageInfo info = Describe<M>("APOrderResp", {
        {1, &M::isSuccess},
        {2, &M::order},
    });
    return info;
}

const MessageInfo& BFBOrderReq::Info()
{
    using M = BFBOrderReq;
    static const MessageInfo info = Describe<M>("BFBOrderReq", {
        {1, &M::order},
        {2, &M::pid},
        {3, &M::payType},
        {4, &M::deviceID},
        {5, &M::desp},
    });
    return info;
}

const MessageInfo& BFBOrderResp::Info()
{
    using M = BFBOrderResp;
    static const MessageInfo info = Describe<M>("BFBOrderResp", {
        {1, &M::success},
        {2, &M::url},
        {3, &M::pid},
    });
    return info;
}

const MessageInfo& checkUnionPayTNReq::Info()
{
    using M = checkUnionPayTNReq;
    static const MessageInfo info = Describe<M>("checkUnionPayTNReq", {
        {1, &M::productId},
        {2, &M::orderId},
        {3, &M::orderDesc},
    });
    return info;
}

const MessageInfo& checkUnionPayTNResp::Info()
{
    using M = checkUnionPayTNResp;
    static const MessageInfo info = Describe<M>("checkUnionPayTNResp", {
        {1, &M::success},
        {2, &M::tn},
    });
    return info;
}

const MessageInfo& ZevCheckOrderReq::Info()
{
    using M = ZevCheckOrderReq;
    static const MessageInfo info = Describe<M>("ZevCheckOrderReq", {
        {1, &M::dummy},
    });
    return info;
}

const MessageInfo& ZevGiftItem::Info()
{
    using M = ZevGiftItem;
    static const MessageInfo info = Describe<M>("ZevGiftItem", {
        {1, &M::id},
        {2, &M::itemId},
        {3, &M::price},
        {4, &M::isRecommend},
        {5, &M::isFirstPay},
        {6, &M::giftType},
        {7, &M::isCanBuy},
        {8, &M::count},
        {9, &M::addCount},
        {10, &M::firstAddCount},
    });
    return info;
}

void ZevGiftItem::CopyFrom(const Ref<ZevGiftItem>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevCheckOrderResp::Info()
{
    using M = ZevCheckOrderResp;
    static const MessageInfo info = Describe<M>("ZevCheckOrderResp", {
        {1, &M::success},
        {2, &M::giftItems},
        {3, &M::playerInfo},
        {4, &M::payGiftResp},
        {5, &M::firstPay},
        {6, &M::monthCard},
        {7, &M::vipGiftResp},
        {8, &M::vipLevelGiftResp},
        {9, &M::oldLevel},
        {10, &M::growthFundResp},
        {11, &M::payDayGiftResp},
        {12, &M::dailyPayGiftResp},
        {13, &M::lifeTimeCardResp},
        {14, &M::dayPayLittleResp},
        {15, &M::isOpenPayment},
    });
    return info;
}

const MessageInfo& ZevCheckOrderIosReq::Info()
{
    using M = ZevCheckOrderIosReq;
    static const MessageInfo info = Describe<M>("ZevCheckOrderIosReq", {
        {1, &M::receipts},
    });
    return info;
}

const MessageInfo& ZevCheckOrderIosResp::Info()
{
    using M = ZevCheckOrderIosResp;
    static const MessageInfo info = Describe<M>("ZevCheckOrderIosResp", {
        {1, &M::resp},
        {2, &M::receipts},
    });
    return info;
}

const MessageInfo& ZevBuyGiftItemReq::Info()
{
    using M = ZevBuyGiftItemReq;
    static const MessageInfo info = Describe<M>("ZevBuyGiftItemReq", {
        {1, &M::id},
    });
    return info;
}

const MessageInfo& ZevBuyGiftItemResp::Info()
{
    using M = ZevBuyGiftItemResp;
    static const MessageInfo info = Describe<M>("ZevBuyGiftItemResp", {
        {1, &M::success},
        {2, &M::giftItem},
        {3, &M::playerInfo},
        {4, &M::payGiftResp},
        {5, &M::firstPay},
        {6, &M::monthCard},
        {7, &M::vipGiftResp},
        {8, &M::vipLevelGiftResp},
        {9, &M::oldLevel},
        {10, &M::growthFundResp},
        {11, &M::payDayGiftResp},
        {12, &M::dailyPayGiftResp},
        {13, &M::lifeTimeCardResp},
        {14, &M::dayPayLittleResp},
    });
    return info;
}

const MessageInfo& ZevBuyGiftInfo::Info()
{
    using M = ZevBuyGiftInfo;
    static const MessageInfo info = Describe<M>("ZevBuyGiftInfo", {
        {1, &M::orderId},
        {2, &M::productId},
        {3, &M::amount},
        {4, &M::currencyType},
        {5, &M::payType},
        {6, &M::success},
    });
    return info;
}

const MessageInfo& ZevTakeOrderReq::Info()
{
    using M = ZevTakeOrderReq;
    static const MessageInfo info = Describe<M>("ZevTakeOrderReq", {
        {1, &M::zoneName},
        {2, &M::userId},
        {3, &M::serialNum},
    });
    return info;
}

const MessageInfo& ZevTakeOrderResp::Info()
{
    using M = ZevTakeOrderResp;
    static const MessageInfo info = Describe<M>("ZevTakeOrderResp", {
        {1, &M::status},
        {2, &M::buyGiftItemResp},
    });
    return info;
}

const MessageInfo& ZevIosBuyItemReq::Info()
{
    using M = ZevIosBuyItemReq;
    static const MessageInfo info = Describe<M>("ZevIosBuyItemReq", {
        {1, &M::receipt},
    });
    return info;
}

const MessageInfo& ZevIosBuyItemResp::Info()
{
    using M = ZevIosBuyItemResp;
    static const MessageInfo info = Describe<M>("ZevIosBuyItemResp", {
        {1, &M::receipt},
        {2, &M::status},
        {3, &M::buyGiftItemResp},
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
