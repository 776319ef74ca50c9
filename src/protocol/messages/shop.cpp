/*
 * Describes the shop, order and payment messages to the protocol layer: a static Info per message
 * ties tag numbers to struct members under a message name. Each description is a function-local
 * static, built on the first call and then returned by reference. The two payment replies that
 * derive from PaymentOutcome take their common rows from one template. The CopyFrom methods all
 * delegate to one shared helper. The registrar at the end lists the Info functions, so a new
 * message needs a struct, an Info and an entry there.
 */
#include "protocol/messages/shop.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/copy_rules.h"

#include <vector>

namespace zev
{
// ZEV_MEMBER is given just a member name, so the class has to come from the local name M. That is
// why each Info declares this alias, and why PaymentOutcomeFields calls its template parameter M.
const MessageInfo& StoreReq::Info()
{
    using M = StoreReq;
    // C++ initialises a local static once, even if several threads make the first call together,
    // so callers share one description and may keep the reference.
    static const MessageInfo info = Describe<M>("StoreReq", {
        {1, ZEV_MEMBER(typeId)},
    });
    return info;
}

const MessageInfo& StoreItem::Info()
{
    using M = StoreItem;
    // Members are named one by one, so a member added to the struct also needs a row here, with a
    // tag that no other row of this message uses.
    static const MessageInfo info = Describe<M>("StoreItem", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(typeId)},
        {3, ZEV_MEMBER(itemId)},
        {4, ZEV_MEMBER(price)},
        {5, ZEV_MEMBER(count)},
        {6, ZEV_MEMBER(disCount)},
        {7, ZEV_MEMBER(isBought)},
        {8, ZEV_MEMBER(levelId)},
    });
    return info;
}

void StoreItem::CopyFrom(const Ref<StoreItem>& sou)
{
    // sou is passed on without a test, so the helper alone decides what a null source does and how
    // each member is taken over. The same holds for the other CopyFrom methods below.
    CopyEveryMember(*this, sou);
}

const MessageInfo& StoreResp::Info()
{
    using M = StoreResp;
    static const MessageInfo info = Describe<M>("StoreResp", {
        {1, ZEV_MEMBER(typeId)},
        {2, ZEV_MEMBER(refreshTypeId)},
        {3, ZEV_MEMBER(refreshCount)},
        {4, ZEV_MEMBER(refreshMoney)},
        {5, ZEV_MEMBER(items)},
    });
    return info;
}

void StoreResp::CopyFrom(const Ref<StoreResp>& sou)
{
    // StoreItem::CopyFrom is not called here for the entries of items; how the list and its
    // records are taken over is settled inside the helper.
    CopyEveryMember(*this, sou);
}

const MessageInfo& StoreRefreshItem::Info()
{
    using M = StoreRefreshItem;
    static const MessageInfo info = Describe<M>("StoreRefreshItem", {
        {1, ZEV_MEMBER(typeId)},
        {2, ZEV_MEMBER(time)},
        {3, ZEV_MEMBER(timeStr)},
    });
    return info;
}

const MessageInfo& StoreRefreshResp::Info()
{
    using M = StoreRefreshResp;
    // storeResp nests the same StoreResp type that answers "InitStore", so a change to that table
    // affects the refresh and purchase replies as well.
    static const MessageInfo info = Describe<M>("StoreRefreshResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(storeResp)},
    });
    return info;
}

const MessageInfo& StoreBuyItemReq::Info()
{
    using M = StoreBuyItemReq;
    static const MessageInfo info = Describe<M>("StoreBuyItemReq", {
        {1, ZEV_MEMBER(id)},
    });
    return info;
}

const MessageInfo& StoreBuyItemResp::Info()
{
    using M = StoreBuyItemResp;
    // Row 4 means the message's member info, not the local static of the same name that is being
    // initialised here. item and secretItem have the same type, so only their tags, 3 and 7, tell
    // them apart.
    static const MessageInfo info = Describe<M>("StoreBuyItemResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(item)},
        {4, ZEV_MEMBER(info)},
        {5, ZEV_MEMBER(storeItem)},
        {6, ZEV_MEMBER(fightSoulItem)},
        {7, ZEV_MEMBER(secretItem)},
        {8, ZEV_MEMBER(storeResp)},
    });
    return info;
}

const MessageInfo& ZevHorseSoulCountReq::Info()
{
    using M = ZevHorseSoulCountReq;
    static const MessageInfo info = Describe<M>("ZevHorseSoulCountReq", {
        {1, ZEV_MEMBER(horseName)},
    });
    return info;
}

const MessageInfo& ZevHorseSoulCountResp::Info()
{
    using M = ZevHorseSoulCountResp;
    static const MessageInfo info = Describe<M>("ZevHorseSoulCountResp", {
        {1, ZEV_MEMBER(count)},
    });
    return info;
}

const MessageInfo& BuyReq::Info()
{
    using M = BuyReq;
    static const MessageInfo info = Describe<M>("BuyReq", {
        {1, ZEV_MEMBER(count)},
    });
    return info;
}

const MessageInfo& BuyResp::Info()
{
    using M = BuyResp;
    // The first five rows of ZevBuySilver repeat these names and tags, but the two structs are
    // unrelated types: a change here does not carry over to that one.
    static const MessageInfo info = Describe<M>("BuyResp", {
        {1, ZEV_MEMBER(price)},
        {2, ZEV_MEMBER(num)},
        {3, ZEV_MEMBER(buyCount)},
        {4, ZEV_MEMBER(totalCount)},
        {5, ZEV_MEMBER(success)},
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
        {1, ZEV_MEMBER(resp)},
        {2, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

const MessageInfo& ZevBuySilver::Info()
{
    using M = ZevBuySilver;
    // Tags 1 to 5 match BuyResp; the three members whose names start with ten follow as 6 to 8.
    static const MessageInfo info = Describe<M>("ZevBuySilver", {
        {1, ZEV_MEMBER(price)},
        {2, ZEV_MEMBER(num)},
        {3, ZEV_MEMBER(buyCount)},
        {4, ZEV_MEMBER(totalCount)},
        {5, ZEV_MEMBER(success)},
        {6, ZEV_MEMBER(tenOldPrice)},
        {7, ZEV_MEMBER(tenPrice)},
        {8, ZEV_MEMBER(tenNum)},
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
        {1, ZEV_MEMBER(multiple)},
        {2, ZEV_MEMBER(addSilver)},
        {3, ZEV_MEMBER(gold)},
    });
    return info;
}

const MessageInfo& ZevBuySilverResp::Info()
{
    using M = ZevBuySilverResp;
    // multiple and addSilver occur twice: here at tags 2 and 3 for the reply itself, and at tags 1
    // and 2 inside each ZevBuySilverResult in results. Rows cannot be copied between the two
    // tables unchanged.
    static const MessageInfo info = Describe<M>("ZevBuySilverResp", {
        {1, ZEV_MEMBER(resp)},
        {2, ZEV_MEMBER(multiple)},
        {3, ZEV_MEMBER(addSilver)},
        {4, ZEV_MEMBER(playerInfo)},
        {5, ZEV_MEMBER(results)},
    });
    return info;
}

const MessageInfo& BuyConsumeGoodReq::Info()
{
    using M = BuyConsumeGoodReq;
    static const MessageInfo info = Describe<M>("BuyConsumeGoodReq", {
        {1, ZEV_MEMBER(count)},
        {2, ZEV_MEMBER(itemName)},
    });
    return info;
}

const MessageInfo& BuyConsumeGoodResp::Info()
{
    using M = BuyConsumeGoodResp;
    static const MessageInfo info = Describe<M>("BuyConsumeGoodResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(item)},
    });
    return info;
}

const MessageInfo& ZevCreateOrderReq::Info()
{
    using M = ZevCreateOrderReq;
    // productId is an int32_t here, while checkUnionPayTNReq has a Text of the same name at the
    // same tag. The rows look alike but describe different types.
    static const MessageInfo info = Describe<M>("ZevCreateOrderReq", {
        {1, ZEV_MEMBER(productId)},
    });
    return info;
}

const MessageInfo& ZevCreateOrderResp::Info()
{
    using M = ZevCreateOrderResp;
    static const MessageInfo info = Describe<M>("ZevCreateOrderResp", {
        {1, ZEV_MEMBER(created)},
        {2, ZEV_MEMBER(serialNum)},
    });
    return info;
}

const MessageInfo& SignOrderReq::Info()
{
    using M = SignOrderReq;
    // The registered name has a prefix that the struct's name lacks, and SignOrderResp has it too.
    // Everywhere else here the two names are equal, so this text must not be "corrected" to match
    // the struct.
    static const MessageInfo info = Describe<M>("ZevHttpWrapper.SignOrderReq", {
        {1, ZEV_MEMBER(pid)},
        {2, ZEV_MEMBER(orderId)},
        {3, ZEV_MEMBER(pData)},
    });
    return info;
}

const MessageInfo& SignOrderResp::Info()
{
    using M = SignOrderResp;
    static const MessageInfo info = Describe<M>("ZevHttpWrapper.SignOrderResp", {
        {1, ZEV_MEMBER(notifyId)},
        {2, ZEV_MEMBER(gameSign)},
    });
    return info;
}

const MessageInfo& WCOrderReq::Info()
{
    using M = WCOrderReq;
    // pr is the one member that is not a text. A 32-bit float keeps about seven significant
    // digits, so 16777217 would become 16777216.
    static const MessageInfo info = Describe<M>("WCOrderReq", {
        {1, ZEV_MEMBER(pid)},
        {2, ZEV_MEMBER(sid)},
        {3, ZEV_MEMBER(cid)},
        {4, ZEV_MEMBER(uid)},
        {5, ZEV_MEMBER(pn)},
        {6, ZEV_MEMBER(pr)},
    });
    return info;
}

const MessageInfo& WCOrderResp::Info()
{
    using M = WCOrderResp;
    // Only retcode is a number. timestamp is a Text, so its digits stay exactly as they were
    // received and any arithmetic needs a conversion first.
    static const MessageInfo info = Describe<M>("WCOrderResp", {
        {1, ZEV_MEMBER(retcode)},
        {2, ZEV_MEMBER(timestamp)},
        {3, ZEV_MEMBER(partnerid)},
        {4, ZEV_MEMBER(prepayid)},
        {5, ZEV_MEMBER(noncestr)},
        {6, ZEV_MEMBER(wpackage)},
        {7, ZEV_MEMBER(sign)},
    });
    return info;
}

const MessageInfo& ABOrderReq::Info()
{
    using M = ABOrderReq;
    static const MessageInfo info = Describe<M>("ABOrderReq", {
        {1, ZEV_MEMBER(pid)},
        {2, ZEV_MEMBER(order)},
    });
    return info;
}

const MessageInfo& ABOrderResp::Info()
{
    using M = ABOrderResp;
    // url comes before success here, while BFBOrderResp has success at 1 and url at 2, so the
    // tables of the pay replies are not interchangeable.
    static const MessageInfo info = Describe<M>("ABOrderResp", {
        {1, ZEV_MEMBER(url)},
        {2, ZEV_MEMBER(success)},
    });
    return info;
}

const MessageInfo& APOrderReq::Info()
{
    using M = APOrderReq;
    // Tags 1 and 2 agree with ABOrderReq; pName and desp are additions after them.
    static const MessageInfo info = Describe<M>("APOrderReq", {
        {1, ZEV_MEMBER(pid)},
        {2, ZEV_MEMBER(order)},
        {3, ZEV_MEMBER(pName)},
        {4, ZEV_MEMBER(desp)},
    });
    return info;
}

const MessageInfo& APOrderResp::Info()
{
    using M = APOrderResp;
    static const MessageInfo info = Describe<M>("APOrderResp", {
        {1, ZEV_MEMBER(isSuccess)},
        {2, ZEV_MEMBER(order)},
    });
    return info;
}

const MessageInfo& BFBOrderReq::Info()
{
    using M = BFBOrderReq;
    // order is tag 1 and pid tag 2, the reverse of ABOrderReq and APOrderReq. Sorting these rows
    // to look like those would swap the two texts without a type error, since both are Text.
    static const MessageInfo info = Describe<M>("BFBOrderReq", {
        {1, ZEV_MEMBER(order)},
        {2, ZEV_MEMBER(pid)},
        {3, ZEV_MEMBER(payType)},
        {4, ZEV_MEMBER(deviceID)},
        {5, ZEV_MEMBER(desp)},
    });
    return info;
}

const MessageInfo& BFBOrderResp::Info()
{
    using M = BFBOrderResp;
    static const MessageInfo info = Describe<M>("BFBOrderResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(url)},
        {3, ZEV_MEMBER(pid)},
    });
    return info;
}

const MessageInfo& checkUnionPayTNReq::Info()
{
    using M = checkUnionPayTNReq;
    static const MessageInfo info = Describe<M>("checkUnionPayTNReq", {
        {1, ZEV_MEMBER(productId)},
        {2, ZEV_MEMBER(orderId)},
        {3, ZEV_MEMBER(orderDesc)},
    });
    return info;
}

const MessageInfo& checkUnionPayTNResp::Info()
{
    using M = checkUnionPayTNResp;
    static const MessageInfo info = Describe<M>("checkUnionPayTNResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(tn)},
    });
    return info;
}

const MessageInfo& ZevCheckOrderReq::Info()
{
    using M = ZevCheckOrderReq;
    // The request has no member for an order number or a receipt; ZevCheckOrderIosReq is the
    // variant that lists receipts.
    static const MessageInfo info = Describe<M>("ZevCheckOrderReq", {
        {1, ZEV_MEMBER(dummy)},
    });
    return info;
}

const MessageInfo& ZevGiftItem::Info()
{
    using M = ZevGiftItem;
    // giftType holds one of the ZevEGiftType values, which skip 4, so code must not treat them as
    // a dense range or as an index into a table of five.
    static const MessageInfo info = Describe<M>("ZevGiftItem", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(itemId)},
        {3, ZEV_MEMBER(price)},
        {4, ZEV_MEMBER(isRecommend)},
        {5, ZEV_MEMBER(isFirstPay)},
        {6, ZEV_MEMBER(giftType)},
        {7, ZEV_MEMBER(isCanBuy)},
        {8, ZEV_MEMBER(count)},
        {9, ZEV_MEMBER(addCount)},
        {10, ZEV_MEMBER(firstAddCount)},
    });
    return info;
}

void ZevGiftItem::CopyFrom(const Ref<ZevGiftItem>& sou)
{
    CopyEveryMember(*this, sou);
}

namespace
{
// A payment's outcome; tag 2 is each reply's own gift.
template <class M> std::vector<FieldOf<M>> PaymentOutcomeFields()
{
    // A template because the rows are typed by the concrete message, although the members are
    // inherited from PaymentOutcome. The 13 rows leave tag 2 free for each reply. Tag 15 is
    // already used by ZevCheckOrderResp, so the next shared member would need 16 to be unused in
    // both.
    return {
        {1, ZEV_MEMBER(success)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(payGiftResp)},
        {5, ZEV_MEMBER(firstPay)},
        {6, ZEV_MEMBER(monthCard)},
        {7, ZEV_MEMBER(vipGiftResp)},
        {8, ZEV_MEMBER(vipLevelGiftResp)},
        {9, ZEV_MEMBER(oldLevel)},
        {10, ZEV_MEMBER(growthFundResp)},
        {11, ZEV_MEMBER(payDayGiftResp)},
        {12, ZEV_MEMBER(dailyPayGiftResp)},
        {13, ZEV_MEMBER(lifeTimeCardResp)},
        {14, ZEV_MEMBER(dayPayLittleResp)},
    };
}
} // namespace

const MessageInfo& ZevCheckOrderResp::Info()
{
    using M = ZevCheckOrderResp;
    // The shared rows and the message's own are passed separately. Together they fill tags 1 to 15
    // without a gap: 13 shared ones, giftItems at 2 and isOpenPayment at 15.
    static const MessageInfo info = Describe<M>("ZevCheckOrderResp", PaymentOutcomeFields<M>(),
                                                {{2, ZEV_MEMBER(giftItems)}, {15, ZEV_MEMBER(isOpenPayment)}});
    return info;
}

const MessageInfo& ZevCheckOrderIosReq::Info()
{
    using M = ZevCheckOrderIosReq;
    static const MessageInfo info = Describe<M>("ZevCheckOrderIosReq", {
        {1, ZEV_MEMBER(receipts)},
    });
    return info;
}

const MessageInfo& ZevCheckOrderIosResp::Info()
{
    using M = ZevCheckOrderIosResp;
    // The whole outcome is nested as a ZevCheckOrderResp at tag 1, which moves receipts to 2,
    // although the request has it at 1.
    static const MessageInfo info = Describe<M>("ZevCheckOrderIosResp", {
        {1, ZEV_MEMBER(resp)},
        {2, ZEV_MEMBER(receipts)},
    });
    return info;
}

const MessageInfo& ZevBuyGiftItemReq::Info()
{
    using M = ZevBuyGiftItemReq;
    static const MessageInfo info = Describe<M>("ZevBuyGiftItemReq", {
        {1, ZEV_MEMBER(id)},
    });
    return info;
}

const MessageInfo& ZevBuyGiftItemResp::Info()
{
    using M = ZevBuyGiftItemResp;
    // Tag 2 is a single ZevGiftItem here but a list of them in ZevCheckOrderResp, so the replies
    // differ at that tag despite their common rows.
    static const MessageInfo info =
        Describe<M>("ZevBuyGiftItemResp", PaymentOutcomeFields<M>(), {{2, ZEV_MEMBER(giftItem)}});
    return info;
}

const MessageInfo& ZevBuyGiftInfo::Info()
{
    using M = ZevBuyGiftInfo;
    // amount is a whole number, unlike the float price of ZevGiftItem, so the two cannot be
    // compared without regard to type and unit.
    static const MessageInfo info = Describe<M>("ZevBuyGiftInfo", {
        {1, ZEV_MEMBER(orderId)},
        {2, ZEV_MEMBER(productId)},
        {3, ZEV_MEMBER(amount)},
        {4, ZEV_MEMBER(currencyType)},
        {5, ZEV_MEMBER(payType)},
        {6, ZEV_MEMBER(success)},
    });
    return info;
}

const MessageInfo& ZevTakeOrderReq::Info()
{
    using M = ZevTakeOrderReq;
    static const MessageInfo info = Describe<M>("ZevTakeOrderReq", {
        {1, ZEV_MEMBER(zoneName)},
        {2, ZEV_MEMBER(userId)},
        {3, ZEV_MEMBER(serialNum)},
    });
    return info;
}

const MessageInfo& ZevTakeOrderResp::Info()
{
    using M = ZevTakeOrderResp;
    // status takes the constants declared in the struct, where 0 is FINISH. ZevIosBuyReceiptStatus
    // gives 0 the opposite sense, status_fail, so the two sets must not be mixed.
    static const MessageInfo info = Describe<M>("ZevTakeOrderResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(buyGiftItemResp)},
    });
    return info;
}

const MessageInfo& ZevIosBuyItemReq::Info()
{
    using M = ZevIosBuyItemReq;
    static const MessageInfo info = Describe<M>("ZevIosBuyItemReq", {
        {1, ZEV_MEMBER(receipt)},
    });
    return info;
}

const MessageInfo& ZevIosBuyItemResp::Info()
{
    using M = ZevIosBuyItemResp;
    // receipt takes tag 1, so status and buyGiftItemResp each sit one tag higher than in
    // ZevTakeOrderResp.
    static const MessageInfo info = Describe<M>("ZevIosBuyItemResp", {
        {1, ZEV_MEMBER(receipt)},
        {2, ZEV_MEMBER(status)},
        {3, ZEV_MEMBER(buyGiftItemResp)},
    });
    return info;
}

namespace shop_records
{
// A namespace-scope object, so its constructor runs during static initialisation with no explicit
// call. It receives the functions rather than finished descriptions; since each description is a
// local static, it is built whenever it is first asked for, whatever the initialisation order
// between source files. All 43 Info functions defined above are listed, and the list is kept by
// hand: a new message has to be added here as well.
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
} // namespace shop_records
} // namespace zev
