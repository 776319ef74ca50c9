#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/mail.h"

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
const std::vector<ExpectedMessage> Catalogue = {
    {"ZevPlayerMailInfo", {}},
    {"ZevMailReq", {
        {1, "isPersonal", WireKind::Bool, false, false, false, false},
        {2, "mailId", WireKind::Int64, false, false, false, false}}},
    {"ZevAllMailReq", {
        {1, "listReq", WireKind::Message, true, false, false, false}}},
    {"ZevMailResult", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "mail", WireKind::Message, false, false, false, false}}},
    {"ZevListPlayerMail", {
        {1, "listMail", WireKind::Message, true, false, false, false}}},
    {"ZevClickMailAttachementResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "playerInfo", WireKind::Message, false, false, false, false},
        {3, "mail", WireKind::Message, false, false, false, true},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false}}},
    {"ZevGetAllMailItemResp", {
        {1, "result", WireKind::Message, true, false, false, false},
        {2, "playerInfo", WireKind::Message, false, false, false, false},
        {3, "infos", WireKind::Message, true, false, false, false},
        {4, "packageItems", WireKind::Message, true, false, false, false}}},
    {"ZevAttachement", {
        {1, "ItemId", WireKind::Text, false, false, false, false},
        {2, "ItemNum", WireKind::Int32, false, false, false, false}}},
};
// clang-format on

TEST(MailMessagesTest, FieldTablesMatchTheCatalogue)
{
    testing::CheckFieldTables(Catalogue);
}

TEST(MailMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    testing::CheckRoundTrips(Catalogue);
}

TEST(MailMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    testing::CheckAgainstProtobuf(Catalogue);
}

TEST(MailMessagesTest, AMailIdAboveThirtyTwoBitsComesBackUnchanged)
{
    ZevMailReq req;
    req.isPersonal = true;
    req.mailId = (int64_t{1} << 31) + 7;
    auto read = Parse<ZevMailReq>(Serialize(req));
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)->mailId, (int64_t{1} << 31) + 7);
    EXPECT_TRUE((*read)->isPersonal);

    req.mailId = int64_t{1} << 40;
    read = Parse<ZevMailReq>(Serialize(req));
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)->mailId, int64_t{1} << 40);
}

TEST(MailMessagesTest, AnAllMailRequestWithoutEntriesIsEmpty)
{
    EXPECT_TRUE(Serialize(ZevAllMailReq{}).empty());
}

TEST(MailMessagesTest, AnAttachmentCopiesBothMembersAndIgnoresAMissingSource)
{
    auto source = MakeRef<ZevAttachement>();
    source->ItemId = Text("item_9");
    source->ItemNum = 12;
    ZevAttachement receiver;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.ItemId, "item_9");
    EXPECT_EQ(receiver.ItemNum, 12);

    receiver.CopyFrom(nullptr);
    EXPECT_EQ(receiver.ItemId, "item_9");
    EXPECT_EQ(receiver.ItemNum, 12);
}
} // namespace
} // namespace zev
