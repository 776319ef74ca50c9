/*
 * Checks the shop and payment messages on two levels. ShopCatalogue is a hand-written expectation
 * of the members of each message, and the first three tests hand that one table to shared helpers
 * for the field tables, the codec round trip and the comparison with protobuf. The remaining tests
 * pin single cases to literal bytes or values, so they still say something when the code and the
 * catalogue are changed together. The tests share only the constant catalogue and can run in any
 * order.
 */
#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/shop.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace zev
{
namespace
{
using testing::ExpectedMessage;

// The members of every class as the catalogue lists them: tag, name, kind, list, optional,
// list left absent by the constructor, record made by the constructor.
// clang-format off
const ExpectedMessage ShopCatalogue[] = {
    {"StoreReq", {
        {1, "typeId", WireKind::Text, false, false, false, false}}},
    {"StoreResp", {
        {1, "typeId", WireKind::Text, false, false, false, false},
        {2, "refreshTypeId", WireKind::Text, false, false, false, false},
        {3, "refreshCount", WireKind::Int32, false, false, false, false},
        {4, "refreshMoney", WireKind::Int32, false, false, false, false},
        {5, "items", WireKind::Message, true, false, false, false}}},
    {"StoreItem", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "typeId", WireKind::Text, false, false, false, false},
        {3, "itemId", WireKind::Text, false, false, false, false},
        {4, "price", WireKind::Int32, false, false, false, false},
        {5, "count", WireKind::Int32, false, false, false, false},
        {6, "disCount", WireKind::Int32, false, false, false, false},
        {7, "isBought", WireKind::Bool, false, false, false, false},
        {8, "levelId", WireKind::Int32, false, false, false, false}}},
    {"StoreRefreshItem", {
        {1, "typeId", WireKind::Text, false, false, false, false},
        {2, "time", WireKind::Int64, false, false, false, false},
        {3, "timeStr", WireKind::Text, false, false, false, false}}},
    {"StoreRefreshResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "playerInfo", WireKind::Message, false, false, false, false},
        {3, "storeResp", WireKind::Message, false, false, false, false}}},
    {"StoreBuyItemReq", {
        {1, "id", WireKind::Int32, false, false, false, false}}},
    {"StoreBuyItemResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "playerInfo", WireKind::Message, false, false, false, false},
        {3, "item", WireKind::Message, false, false, false, false},
        {4, "info", WireKind::Message, false, false, false, false},
        {5, "storeItem", WireKind::Message, false, false, false, false},
        {6, "fightSoulItem", WireKind::Message, false, false, false, false},
        {7, "secretItem", WireKind::Message, false, false, false, false},
        {8, "storeResp", WireKind::Message, false, false, false, false}}},
    {"ZevHorseSoulCountReq", {
        {1, "horseName", WireKind::Text, false, false, false, false}}},
    {"ZevHorseSoulCountResp", {
        {1, "count", WireKind::Int32, false, false, false, false}}},
    {"BuyReq", {
        {1, "count", WireKind::Int32, false, false, false, false}}},
    {"BuyResp", {
        {1, "price", WireKind::Int32, false, false, false, false},
        {2, "num", WireKind::Int32, false, false, false, false},
        {3, "buyCount", WireKind::Int32, false, false, false, false},
        {4, "totalCount", WireKind::Int32, false, false, false, false},
        {5, "success", WireKind::Bool, false, false, false, false}}},
    {"BuyPowerResp", {
        {1, "resp", WireKind::Message, false, false, false, false},
        {2, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevBuySilver", {
        {1, "price", WireKind::Int32, false, false, false, false},
        {2, "num", WireKind::Int32, false, false, false, false},
        {3, "buyCount", WireKind::Int32, false, false, false, false},
        {4, "totalCount", WireKind::Int32, false, false, false, false},
        {5, "success", WireKind::Bool, false, false, false, false},
        {6, "tenOldPrice", WireKind::Int32, false, false, false, false},
        {7, "tenPrice", WireKind::Int32, false, false, false, false},
        {8, "tenNum", WireKind::Int32, false, false, false, false}}},
    {"ZevBuySilverResp", {
        {1, "resp", WireKind::Message, false, false, false, false},
        {2, "multiple", WireKind::Int32, false, false, false, false},
        {3, "addSilver", WireKind::Int32, false, false, false, false},
        {4, "playerInfo", WireKind::Message, false, false, false, false},
        {5, "results", WireKind::Message, true, false, false, false}}},
    {"ZevBuySilverResult", {
        {1, "multiple", WireKind::Int32, false, false, false, false},
        {2, "addSilver", WireKind::Int32, false, false, false, false},
        {3, "gold", WireKind::Int32, false, false, false, false}}},
    {"BuyConsumeGoodReq", {
        {1, "count", WireKind::Int32, false, false, false, false},
        {2, "itemName", WireKind::Text, false, false, false, false}}},
    {"BuyConsumeGoodResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "playerInfo", WireKind::Message, false, false, false, false},
        {3, "item", WireKind::Message, false, false, false, false}}},
    {"ZevCreateOrderReq", {
        {1, "productId", WireKind::Int32, false, false, false, false}}},
    {"ZevCreateOrderResp", {
        {1, "created", WireKind::Bool, false, false, false, false},
        {2, "serialNum", WireKind::Text, false, false, false, false}}},
    {"ZevHttpWrapper.SignOrderReq", {
        {1, "pid", WireKind::Text, false, false, false, false},
        {2, "orderId", WireKind::Text, false, false, false, false},
        {3, "pData", WireKind::Text, false, false, false, false}}},
    {"ZevHttpWrapper.SignOrderResp", {
        {1, "notifyId", WireKind::Text, false, false, false, false},
        {2, "gameSign", WireKind::Text, false, false, false, false}}},
    {"WCOrderReq", {
        {1, "pid", WireKind::Text, false, false, false, false},
        {2, "sid", WireKind::Text, false, false, false, false},
        {3, "cid", WireKind::Text, false, false, false, false},
        {4, "uid", WireKind::Text, false, false, false, false},
        {5, "pn", WireKind::Text, false, false, false, false},
        {6, "pr", WireKind::Float, false, false, false, false}}},
    {"WCOrderResp", {
        {1, "retcode", WireKind::Int32, false, false, false, false},
        {2, "timestamp", WireKind::Text, false, false, false, false},
        {3, "partnerid", WireKind::Text, false, false, false, false},
        {4, "prepayid", WireKind::Text, false, false, false, false},
        {5, "noncestr", WireKind::Text, false, false, false, false},
        {6, "wpackage", WireKind::Text, false, false, false, false},
        {7, "sign", WireKind::Text, false, false, false, false}}},
    {"ABOrderReq", {
        {1, "pid", WireKind::Text, false, false, false, false},
        {2, "order", WireKind::Text, false, false, false, false}}},
    {"ABOrderResp", {
        {1, "url", WireKind::Text, false, false, false, false},
        {2, "success", WireKind::Bool, false, false, false, false}}},
    {"APOrderReq", {
        {1, "pid", WireKind::Text, false, false, false, false},
        {2, "order", WireKind::Text, false, false, false, false},
        {3, "pName", WireKind::Text, false, false, false, false},
        {4, "desp", WireKind::Text, false, false, false, false}}},
    {"APOrderResp", {
        {1, "isSuccess", WireKind::Bool, false, false, false, false},
        {2, "order", WireKind::Text, false, false, false, false}}},
    {"BFBOrderReq", {
        {1, "order", WireKind::Text, false, false, false, false},
        {2, "pid", WireKind::Text, false, false, false, false},
        {3, "payType", WireKind::Text, false, false, false, false},
        {4, "deviceID", WireKind::Text, false, false, false, false},
        {5, "desp", WireKind::Text, false, false, false, false}}},
    {"BFBOrderResp", {
        {1, "success", WireKind::Text, false, false, false, false},
        {2, "url", WireKind::Text, false, false, false, false},
        {3, "pid", WireKind::Text, false, false, false, false}}},
    {"checkUnionPayTNReq", {
        {1, "productId", WireKind::Text, false, false, false, false},
        {2, "orderId", WireKind::Text, false, false, false, false},
        {3, "orderDesc", WireKind::Text, false, false, false, false}}},
    {"checkUnionPayTNResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "tn", WireKind::Text, false, false, false, false}}},
    {"ZevCheckOrderReq", {
        {1, "dummy", WireKind::Int32, false, false, false, false}}},
    {"ZevCheckOrderResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "giftItems", WireKind::Message, true, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "payGiftResp", WireKind::Message, false, false, false, false},
        {5, "firstPay", WireKind::Message, false, false, false, false},
        {6, "monthCard", WireKind::Message, false, false, false, false},
        {7, "vipGiftResp", WireKind::Message, false, false, false, false},
        {8, "vipLevelGiftResp", WireKind::Message, false, false, false, false},
        {9, "oldLevel", WireKind::Int32, false, false, false, false},
        {10, "growthFundResp", WireKind::Message, false, false, false, false},
        {11, "payDayGiftResp", WireKind::Message, false, false, false, false},
        {12, "dailyPayGiftResp", WireKind::Message, false, false, false, false},
        {13, "lifeTimeCardResp", WireKind::Message, false, false, false, false},
        {14, "dayPayLittleResp", WireKind::Message, false, false, false, false},
        {15, "isOpenPayment", WireKind::Bool, false, false, false, false}}},
    {"ZevCheckOrderIosReq", {
        {1, "receipts", WireKind::Text, true, false, false, false}}},
    {"ZevCheckOrderIosResp", {
        {1, "resp", WireKind::Message, false, false, false, false},
        {2, "receipts", WireKind::Text, true, false, false, false}}},
    {"ZevGiftItem", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "itemId", WireKind::Text, false, false, false, false},
        {3, "price", WireKind::Float, false, false, false, false},
        {4, "isRecommend", WireKind::Bool, false, false, false, false},
        {5, "isFirstPay", WireKind::Bool, false, false, false, false},
        {6, "giftType", WireKind::Int32, false, false, false, false},
        {7, "isCanBuy", WireKind::Bool, false, false, false, false},
        {8, "count", WireKind::Int32, false, false, false, false},
        {9, "addCount", WireKind::Int32, false, false, false, false},
        {10, "firstAddCount", WireKind::Int32, false, false, false, false}}},
    {"ZevBuyGiftItemReq", {
        {1, "id", WireKind::Int32, false, false, false, false}}},
    {"ZevBuyGiftItemResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "giftItem", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "payGiftResp", WireKind::Message, false, false, false, false},
        {5, "firstPay", WireKind::Message, false, false, false, false},
        {6, "monthCard", WireKind::Message, false, false, false, false},
        {7, "vipGiftResp", WireKind::Message, false, false, false, false},
        {8, "vipLevelGiftResp", WireKind::Message, false, false, false, false},
        {9, "oldLevel", WireKind::Int32, false, false, false, false},
        {10, "growthFundResp", WireKind::Message, false, false, false, false},
        {11, "payDayGiftResp", WireKind::Message, false, false, false, false},
        {12, "dailyPayGiftResp", WireKind::Message, false, false, false, false},
        {13, "lifeTimeCardResp", WireKind::Message, false, false, false, false},
        {14, "dayPayLittleResp", WireKind::Message, false, false, false, false}}},
    {"ZevBuyGiftInfo", {
        {1, "orderId", WireKind::Text, false, false, false, false},
        {2, "productId", WireKind::Text, false, false, false, false},
        {3, "amount", WireKind::Int32, false, false, false, false},
        {4, "currencyType", WireKind::Text, false, false, false, false},
        {5, "payType", WireKind::Text, false, false, false, false},
        {6, "success", WireKind::Bool, false, false, false, false}}},
    {"ZevTakeOrderReq", {
        {1, "zoneName", WireKind::Text, false, false, false, false},
        {2, "userId", WireKind::Text, false, false, false, false},
        {3, "serialNum", WireKind::Text, false, false, false, false}}},
    {"ZevTakeOrderResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "buyGiftItemResp", WireKind::Message, false, false, false, false}}},
    {"ZevIosBuyItemReq", {
        {1, "receipt", WireKind::Text, false, false, false, false}}},
    {"ZevIosBuyItemResp", {
        {1, "receipt", WireKind::Text, false, false, false, false},
        {2, "status", WireKind::Int32, false, false, false, false},
        {3, "buyGiftItemResp", WireKind::Message, false, false, false, false}}},
};
// clang-format on

TEST(ShopMessagesTest, FieldTablesMatchTheCatalogue)
{
    // The rows are tied to the classes by text, not by type, so renaming a class or member in the
    // code compiles without touching its row here. Nested classes are written with a dot, as in
    // ZevHttpWrapper.SignOrderReq. A new message needs its own row, since the catalogue is the
    // only thing passed to the helper. Every member listed has the optional flag false, and so are
    // the two constructor flags, so a member that differs in one of these needs that column set.
    testing::CheckFieldTables(ShopCatalogue);
}

// A round trip shows that writer and reader agree with each other. It can't show that both are
// right: if the two shared the same wrong tag or wire type, the value would still come back. The
// protobuf comparison and the byte literals further down cover that gap.
TEST(ShopMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    // The rows bring in Text, Int32, Int64, Bool, Float and Message members as well as lists of
    // records and of text. Int64 occurs just once, in StoreRefreshItem.time, and Float in
    // WCOrderReq.pr and ZevGiftItem.price, so dropping one of those rows would thin out the kinds
    // tested here.
    testing::CheckRoundTrips(ShopCatalogue);
}

// Protobuf serves as the independent reader and writer here. Agreement on the bytes matters as
// well as agreement on the values, because two encodings can differ and still decode to the same
// message.
TEST(ShopMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    // Uses the same rows as the two tests above, so a mistake in a row can show up in more than
    // one of them. When several fail together, look at the row before the codec.
    testing::CheckAgainstProtobuf(ShopCatalogue);
}

// The key byte is the tag shifted left by three, plus the wire type: pr has tag 6 and a 32-bit
// value has wire type 5, so 6 * 8 + 5 = 53 = 0x35. The float 6.0 has the bits 0x40C00000, sent
// lowest byte first as 00 00 C0 40.
TEST(ShopMessagesTest, WeChatOrderPriceIsWrittenAsFixed32)
{
    // The five text members before pr are left unset. The expected output holds nothing but the
    // key and value of pr, so the test also fixes that unset text adds no bytes, even though the
    // catalogue lists those members as not optional.
    WCOrderReq req;
    // Six is exactly representable as a float, which keeps the expected bytes free of rounding.
    req.pr = 6;
    EXPECT_EQ(Serialize(req), (std::vector<uint8_t>{0x35, 0x00, 0x00, 0xC0, 0x40}));
}

// Covers two edge cases of writing: a number that still has its initial value, and a list with
// more than one element.
TEST(ShopMessagesTest, OrderChecksWriteTheirRequiredAndListMembers)
{
    // A non-optional Int32 is written even when it is zero. Tag 1 with the varint wire type 0
    // gives the key 1 * 8 + 0 = 0x08, followed by the value 0x00. Leaving out zeros, as some
    // encoders do, would make this message empty and fail the test.
    EXPECT_EQ(Serialize(ZevCheckOrderReq{}), (std::vector<uint8_t>{0x08, 0x00}));
    ZevCheckOrderIosReq ios;
    // Add is called on a freshly constructed record, which relies on the constructor leaving the
    // list ready for use. The catalogue records the same for receipts with its fifth column, the
    // absent flag, set to false.
    ios.receipts.Add(Text("a"));
    ios.receipts.Add(Text("b"));
    // Each element carries its own key and length: tag 1 with wire type 2 gives 1 * 8 + 2 = 0x0A,
    // then the length 0x01, then the letter. The elements follow in the order they were added,
    // with no count in front of the list.
    EXPECT_EQ(Serialize(ios), (std::vector<uint8_t>{0x0A, 0x01, 'a', 0x0A, 0x01, 'b'}));
}

// 0.1 has no exact binary form, so the float holds the nearest value, with the bits 0x3DCCCCCD. A
// copy that passed through text or another rounding step could change the last bits, which a value
// like 6 would not reveal.
TEST(ShopMessagesTest, GiftItemCopyKeepsThePriceBitForBit)
{
    // CopyFrom takes its source as a Ref, so the source is made with MakeRef, while the receiver
    // can be a plain local.
    auto source = MakeRef<ZevGiftItem>();
    source->price = 0.1f;
    source->giftType = ZevEGiftType::LIFETIME;
    source->firstAddCount = 30;
    ZevGiftItem receiver;
    receiver.CopyFrom(source);
    // The floats are compared through their bits. An ordinary comparison would call 0.0 and -0.0
    // equal and a NaN unequal to itself. memcpy is the well-defined way to read those bits, and 4
    // is the size of both the float and the uint32_t.
    uint32_t a = 0;
    uint32_t b = 0;
    std::memcpy(&a, &receiver.price, 4);
    std::memcpy(&b, &source->price, 4);
    EXPECT_EQ(a, b);
    // The literal 5 is deliberate in effect: it pins the number behind ZevEGiftType::LIFETIME,
    // which is what travels in this Int32 member. Comparing with the enumerator again would pass
    // even after the enum was renumbered.
    EXPECT_EQ(receiver.giftType, 5);
    EXPECT_EQ(receiver.firstAddCount, 30);
}

// BFBOrderResp declares success as Text, whereas checkUnionPayTNResp and other responses in the
// catalogue use Bool for a member of that name. Callers therefore have to compare with the string.
TEST(ShopMessagesTest, UnionPaySuccessTravelsAsText)
{
    // 0x0A is tag 1 with wire type 2, and 0x04 is the length of the four letters that follow. A
    // Bool would have arrived as the key 0x08 and a single varint.
    auto resp = Parse<BFBOrderResp>(std::vector<uint8_t>{0x0A, 0x04, 't', 'r', 'u', 'e'});
    // ASSERT rather than EXPECT, because the next line dereferences the result twice: once to get
    // at the parsed record's reference and once to reach the record. A failed parse has to end the
    // test here.
    ASSERT_TRUE(resp);
    EXPECT_EQ((*resp)->success, "true");
}

} // namespace
} // namespace zev
