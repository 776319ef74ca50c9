#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/strategist.h"


namespace zev
{

/// Values of ZevGiftItem.giftType; there is no 4.
struct ZevEGiftType final
{
    static constexpr int32_t PUTONG = 0;     // an ordinary recharge offer
    static constexpr int32_t YUEKA = 1;      // the month card
    static constexpr int32_t GROWTHFUND = 2; // the growth fund
    static constexpr int32_t ONCEPERDAY = 3; // once a day
    static constexpr int32_t LIFETIME = 5;   // the lifetime card
};

/// Values of the receipt checks' status.
struct ZevIosBuyReceiptStatus final
{
    static constexpr int32_t status_fail = 0;
    static constexpr int32_t status_success = 1;
    static constexpr int32_t status_finished = 2;   // already finished
    static constexpr int32_t status_NoResponse = 3; // the store gave no answer
    static constexpr int32_t status_Shipping = 4;   // the goods are being delivered
};

/// Request of "InitStore", "RefreshStore".
struct StoreReq final : MessageBase
{
    Text typeId;

    static const MessageInfo& Info();
};

/// Carried in StoreResp.items, StoreBuyItemResp.storeItem.
struct StoreItem final : MessageBase
{
    int32_t id = 0;
    Text typeId;
    Text itemId;
    int32_t price = 0;
    int32_t count = 0;
    int32_t disCount = 0;
    bool isBought = false;
    int32_t levelId = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<StoreItem>& sou);
};

/// Reply of "InitStore"; carried in StoreBuyItemResp.storeResp, StoreRefreshResp.storeResp.
struct StoreResp final : MessageBase
{
    Text typeId;
    Text refreshTypeId;
    int32_t refreshCount = 0;
    int32_t refreshMoney = 0;
    List<Ref<StoreItem>> items = List<Ref<StoreItem>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<StoreResp>& sou);
};

/// Carried in ZevMainPBRespExt.storeRefreshItems.
struct StoreRefreshItem final : MessageBase
{
    Text typeId;
    int64_t time = 0;
    Text timeStr;

    static const MessageInfo& Info();
};

/// Reply of "RefreshStore".
struct StoreRefreshResp final : MessageBase
{
    bool success = false;
    Ref<ZevPlayerInfo> playerInfo;
    Ref<StoreResp> storeResp;

    static const MessageInfo& Info();
};

/// Request of "buyStoreItem".
struct StoreBuyItemReq final : MessageBase
{
    int32_t id = 0;

    static const MessageInfo& Info();
};

/// Reply of "buyStoreItem".
struct StoreBuyItemResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevPackageItemInfo> item;
    Ref<WuJiangBase> info;
    Ref<StoreItem> storeItem;
    Ref<FightSoulItem> fightSoulItem;
    Ref<ZevPackageItemInfo> secretItem;
    Ref<StoreResp> storeResp;

    static const MessageInfo& Info();
};

/// Request of "checkHorseSoulCount".
struct ZevHorseSoulCountReq final : MessageBase
{
    Text horseName;

    static const MessageInfo& Info();
};

/// Reply of "checkHorseSoulCount".
struct ZevHorseSoulCountResp final : MessageBase
{
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Request of "BuySilver", "BuyPower".
struct BuyReq final : MessageBase
{
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Carried in BuyPowerResp.resp, ZevMainPBRespExt.buyPower.
struct BuyResp final : MessageBase
{
    int32_t price = 0;
    int32_t num = 0;
    int32_t buyCount = 0;
    int32_t totalCount = 0;
    bool success = false;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<BuyResp>& sou);
};

/// Reply of "BuyPower".
struct BuyPowerResp final : MessageBase
{
    Ref<BuyResp> resp;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Carried in ZevBuySilverResp.resp, ZevMainPBRespExt.buySilver.
struct ZevBuySilver final : MessageBase
{
    int32_t price = 0;
    int32_t num = 0;
    int32_t buyCount = 0;
    int32_t totalCount = 0;
    bool success = false;
    int32_t tenOldPrice = 0;
    int32_t tenPrice = 0;
    int32_t tenNum = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevBuySilver>& sou);
};

/// Carried in ZevBuySilverResp.results.
struct ZevBuySilverResult final : MessageBase
{
    int32_t multiple = 0;
    int32_t addSilver = 0;
    int32_t gold = 0;

    static const MessageInfo& Info();
};

/// Reply of "BuySilver".
struct ZevBuySilverResp final : MessageBase
{
    Ref<ZevBuySilver> resp;
    int32_t multiple = 0;
    int32_t addSilver = 0;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevBuySilverResult>> results = List<Ref<ZevBuySilverResult>>::New();

    static const MessageInfo& Info();
};

/// Request of "BuyConsumeGood".
struct BuyConsumeGoodReq final : MessageBase
{
    int32_t count = 0;
    Text itemName;

    static const MessageInfo& Info();
};

/// Reply of "BuyConsumeGood".
struct BuyConsumeGoodResp final : MessageBase
{
    bool success = false;
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevPackageItemInfo> item;

    static const MessageInfo& Info();
};

/// Request of "createOrder", "CreateOnlyOrder".
struct ZevCreateOrderReq final : MessageBase
{
    int32_t productId = 0;

    static const MessageInfo& Info();
};

/// Reply of "createOrder", "CreateOnlyOrder".
struct ZevCreateOrderResp final : MessageBase
{
    bool created = false;
    Text serialNum;

    static const MessageInfo& Info();
};

/// Request of "getKeshNeedfulInfo".
struct SignOrderReq final : MessageBase
{
    Text pid;
    Text orderId;
    Text pData;

    static const MessageInfo& Info();
};

/// Reply of "getKeshNeedfulInfo".
struct SignOrderResp final : MessageBase
{
    Text notifyId;
    Text gameSign;

    static const MessageInfo& Info();
};

/// Request of the WeChat pay order, sent under the request name that the payment bridge supplies.
struct WCOrderReq final : MessageBase
{
    Text pid;
    Text sid;
    Text cid;
    Text uid;
    Text pn;
    float pr = 0; // the price, as a 32-bit float

    static const MessageInfo& Info();
};

/// Reply of the WeChat pay order.
struct WCOrderResp final : MessageBase
{
    int32_t retcode = 0;
    Text timestamp;
    Text partnerid;
    Text prepayid;
    Text noncestr;
    Text wpackage;
    Text sign;

    static const MessageInfo& Info();
};

/// Request of the web pay order of pay type 1, sent under the request name that the payment bridge supplies.
struct ABOrderReq final : MessageBase
{
    Text pid;
    Text order;

    static const MessageInfo& Info();
};

/// Reply of the web pay order of pay type 1.
struct ABOrderResp final : MessageBase
{
    Text url;
    bool success = false;

    static const MessageInfo& Info();
};

/// Request of the Alipay order, sent under the request name that the payment bridge supplies.
struct APOrderReq final : MessageBase
{
    Text pid;
    Text order;
    Text pName;
    Text desp;

    static const MessageInfo& Info();
};

/// Reply of the Alipay order.
struct APOrderResp final : MessageBase
{
    bool isSuccess = false;
    Text order;

    static const MessageInfo& Info();
};

/// Request of "upOrderTopayfu".
struct BFBOrderReq final : MessageBase
{
    Text order;
    Text pid;
    Text payType;
    Text deviceID;
    Text desp;

    static const MessageInfo& Info();
};

/// Reply of "upOrderTopayfu".
struct BFBOrderResp final : MessageBase
{
    Text success; // a text, not a boolean
    Text url;
    Text pid;

    static const MessageInfo& Info();
};

/// Request of "doUnionOrder".
struct checkUnionPayTNReq final : MessageBase
{
    Text productId;
    Text orderId;
    Text orderDesc;

    static const MessageInfo& Info();
};

/// Reply of "doUnionOrder".
struct checkUnionPayTNResp final : MessageBase
{
    bool success = false;
    Text tn;

    static const MessageInfo& Info();
};

/// Request of the order check, sent under the check-order request name that the payment bridge supplies.
struct ZevCheckOrderReq final : MessageBase
{
    int32_t dummy = 0;

    static const MessageInfo& Info();
};

/// Carried in ZevMainPBRespExt.gifts, ZevCheckOrderResp.giftItems, ZevBuyGiftItemResp.giftItem.
struct ZevGiftItem final : MessageBase
{
    int32_t id = 0;
    Text itemId;
    float price = 0;
    bool isRecommend = false;
    bool isFirstPay = false;
    int32_t giftType = 0;
    bool isCanBuy = false;
    int32_t count = 0;
    int32_t addCount = 0;
    int32_t firstAddCount = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevGiftItem>& sou);
};

/// What a payment answers with (a checked order, a bought gift): the player and every paid offer's state after it.
struct PaymentOutcome : MessageBase
{
    bool success = false;
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevPayGiftResp> payGiftResp;
    Ref<ZevFirstPayGiftResp> firstPay;
    Ref<ZevMonthCardResp> monthCard;
    Ref<ZevVIPGiftResp> vipGiftResp;
    Ref<ZevVIPLevelGiftResp> vipLevelGiftResp;
    int32_t oldLevel = 0; // the VIP level before the payment
    Ref<ZevGrowthFundResp> growthFundResp;
    Ref<ZevPayDayGiftResp> payDayGiftResp;
    Ref<ZevDailyPayGiftResp> dailyPayGiftResp;
    Ref<LifeTimeCardResp> lifeTimeCardResp;
    Ref<ZevDayPayLittleResp> dayPayLittleResp;
};

/// Reply of the order check; carried in ZevCheckOrderIosResp.resp.
struct ZevCheckOrderResp final : PaymentOutcome
{
    List<Ref<ZevGiftItem>> giftItems = List<Ref<ZevGiftItem>>::New();
    bool isOpenPayment = false;

    static const MessageInfo& Info();
};

/// Request of the receipt check, sent under the check-order request name that the payment bridge supplies.
struct ZevCheckOrderIosReq final : MessageBase
{
    List<Text> receipts = List<Text>::New();

    static const MessageInfo& Info();
};

/// Reply of the receipt check.
struct ZevCheckOrderIosResp final : MessageBase
{
    Ref<ZevCheckOrderResp> resp;
    List<Text> receipts = List<Text>::New();

    static const MessageInfo& Info();
};

/// No request of the client sends or receives it.
struct ZevBuyGiftItemReq final : MessageBase
{
    int32_t id = 0;

    static const MessageInfo& Info();
};

/// Carried in ZevTakeOrderResp.buyGiftItemResp, ZevIosBuyItemResp.buyGiftItemResp.
struct ZevBuyGiftItemResp final : PaymentOutcome
{
    Ref<ZevGiftItem> giftItem;

    static const MessageInfo& Info();
};

/// No request of the client sends or receives it.
struct ZevBuyGiftInfo final : MessageBase
{
    Text orderId;
    Text productId;
    int32_t amount = 0;
    Text currencyType;
    Text payType;
    bool success = false;

    static const MessageInfo& Info();
};

/// No request of the client sends or receives it.
struct ZevTakeOrderReq final : MessageBase
{
    Text zoneName;
    Text userId;
    Text serialNum;

    static const MessageInfo& Info();
};

/// No request of the client sends or receives it.
struct ZevTakeOrderResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevBuyGiftItemResp> buyGiftItemResp;

    static const MessageInfo& Info();
    // Values of status.
    static constexpr int32_t FINISH = 0;
    static constexpr int32_t FINISHED = 1;
    static constexpr int32_t NOT_CREATED = 2;
    static constexpr int32_t NEED_TO_PAY = 3;
    static constexpr int32_t UNKNOWN = 4;
};

/// No request of the client sends or receives it.
struct ZevIosBuyItemReq final : MessageBase
{
    Text receipt;

    static const MessageInfo& Info();
};

/// No request of the client sends or receives it.
struct ZevIosBuyItemResp final : MessageBase
{
    Text receipt;
    int32_t status = 0;
    Ref<ZevBuyGiftItemResp> buyGiftItemResp;

    static const MessageInfo& Info();
};

} // namespace zev
