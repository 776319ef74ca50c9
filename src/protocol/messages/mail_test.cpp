/*
 * Checks the mail messages in two ways. One table of tags, kinds and defaults feeds three shared
 * checks: field tables, round trips and agreement with protobuf. The other tests fill records with
 * concrete values, some through the helpers Attachment and Mail, and cover large ids, the empty
 * request and whether copying keeps or replaces nested records. There, references are compared for
 * identity and whole mails by their serialized bytes.
 */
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
const ExpectedMessage MailCatalogue[] = {
    {"ZevPlayerMailInfo", {
        {1, "dayTime", WireKind::Int32, false, false, false, false},
        {2, "mails", WireKind::Message, true, false, false, false}}},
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
    // The expected rows are written out by hand rather than taken from Info, so a tag changed by
    // accident in the source does not change the expectation with it.
    testing::CheckFieldTables(MailCatalogue);
}

TEST(MailMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    testing::CheckRoundTrips(MailCatalogue);
}

TEST(MailMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    // A round trip can pass when writer and reader share the same mistake; reading the bytes with
    // a second implementation of the format brings such a mistake out.
    testing::CheckAgainstProtobuf(MailCatalogue);
}

TEST(MailMessagesTest, AMailIdAboveThirtyTwoBitsComesBackUnchanged)
{
    ZevMailReq req;
    req.isPersonal = true;
    // This is 2147483655, just past the largest int32_t, 2147483647. Cut to 32 signed bits it
    // would come back as -2147483641.
    req.mailId = (int64_t{1} << 31) + 7;
    auto read = Parse<ZevMailReq>(Serialize(req));
    // The result is dereferenced twice below, once to reach the reference and once to reach the
    // record, so a failed parse must end the test here.
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)->mailId, (int64_t{1} << 31) + 7);
    EXPECT_TRUE((*read)->isPersonal);

    // The low 32 bits of this value are all zero, so a codec that kept only those would return 0.
    req.mailId = int64_t{1} << 40;
    read = Parse<ZevMailReq>(Serialize(req));
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)->mailId, int64_t{1} << 40);
}

TEST(MailMessagesTest, AnAllMailRequestWithoutEntriesIsEmpty)
{
    // The constructor makes an empty list, not an absent one, and that list must add no bytes at
    // all, not even its tag.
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

    // The same receiver is used again on purpose: a null source must leave the values of the first
    // copy in place, not reset them to defaults.
    receiver.CopyFrom(nullptr);
    EXPECT_EQ(receiver.ItemId, "item_9");
    EXPECT_EQ(receiver.ItemNum, 12);
}
Ref<ZevAttachement> Attachment(const char* id, int32_t num)
{
    auto a = MakeRef<ZevAttachement>();
    a->ItemId = Text(id);
    a->ItemNum = num;
    return a;
}

// Builds a mail for the copy tests. The fixed numbers are all nonzero, so a number that CopyFrom
// skipped would stay 0 in a fresh receiver and show up when the serialized bytes are compared. The
// id, the personal flag and the attachments are left to each test.
Ref<ZevPlayerMailDetail> Mail(int64_t id, bool personal, List<Ref<ZevAttachement>> attachements)
{
    auto m = MakeRef<ZevPlayerMailDetail>();
    m->id = id;
    m->isPersonal = personal;
    m->mailType = 2;
    m->subType = 4;
    m->status = ZevPlayerMailDetail::Status_Read;
    m->condType = ZevPlayerMailDetail::MailCond_VipLevel;
    m->condValue = 3;
    m->title = Text("Reward");
    m->abs = Text("");
    m->content = Text("For the battle");
    m->sender = Text("Cao Cao");
    m->sendTime = Text("2026-12-01 10:00");
    m->attachements = std::move(attachements);
    return m;
}

TEST(MailMessagesTest, AMailCopiesEveryMemberAndFillsItsOwnAttachmentsWhenTheCountsMatch)
{
    auto cached = MakeRef<ZevPlayerMailDetail>();
    cached->attachements = List<Ref<ZevAttachement>>{Attachment("old", 1)};
    // A second reference to the held record, taken before the copy; it is what tells refilling
    // from replacing afterwards.
    const Ref<ZevAttachement> kept = cached->attachements[0];
    // The id, 2 to the power 33, needs more than 32 bits, so narrowing during the copy would show
    // as well.
    const auto source = Mail(int64_t{1} << 33, true, List<Ref<ZevAttachement>>{Attachment("item_gold", 500)});

    cached->CopyFrom(source);
    // Comparing the bytes covers the mail and its nested attachments at once, without a line for
    // each member.
    EXPECT_EQ(Serialize(*cached), Serialize(*source));
    ASSERT_EQ(cached->attachements.Count(), 1u);
    EXPECT_EQ(cached->attachements[0], kept); // filled in place: a window holding it sees the new values
    EXPECT_EQ(kept->ItemId, "item_gold");
    // The contents are equal but the records are not the same one, so a later change to the
    // source's attachment cannot reach the cached mail.
    EXPECT_NE(cached->attachements[0], source->attachements[0]);
}

TEST(MailMessagesTest, AMailRebuildsItsAttachmentsFromCopiesWhenTheCountsDiffer)
{
    auto cached = MakeRef<ZevPlayerMailDetail>();
    cached->attachements = List<Ref<ZevAttachement>>{Attachment("old", 1)};
    // Two attachments against the one held: the counts differ, so the list has to be rebuilt.
    const auto source = Mail(7, false, List<Ref<ZevAttachement>>{Attachment("a", 1), Attachment("b", 2)});

    cached->CopyFrom(source);
    EXPECT_EQ(Serialize(*cached), Serialize(*source));
    ASSERT_EQ(cached->attachements.Count(), 2u);
    // The rebuilt entries must be copies too; taking over the source's references would still pass
    // the byte comparison above.
    EXPECT_NE(cached->attachements[0], source->attachements[0]);
    EXPECT_NE(cached->attachements[1], source->attachements[1]);

    cached->CopyFrom(nullptr); // logged, nothing changes
    EXPECT_EQ(Serialize(*cached), Serialize(*source));
}

TEST(MailMessagesTest, AMailBoxCopiesItsDayAndItsMailsInPlaceOrRebuilt)
{
    auto box = MakeRef<ZevPlayerMailInfo>();
    box->mails = List<Ref<ZevPlayerMailDetail>>{Mail(1, false, {})};
    const Ref<ZevPlayerMailDetail> first = box->mails[0];

    auto source = MakeRef<ZevPlayerMailInfo>();
    source->dayTime = 20261227;
    // One mail against one held, so the record that first refers to should be refilled.
    source->mails = List<Ref<ZevPlayerMailDetail>>{Mail(2, true, {})};
    box->CopyFrom(source);
    EXPECT_EQ(box->dayTime, 20261227);
    ASSERT_EQ(box->mails.Count(), 1u);
    EXPECT_EQ(box->mails[0], first);
    // The id went from 1 to 2 through the box alone, which shows that holders of the old reference
    // see the new mail.
    EXPECT_EQ(first->id, 2);

    // The source now has two mails while the box still has one, which takes the other path, the
    // rebuild.
    source->mails = List<Ref<ZevPlayerMailDetail>>{Mail(3, true, {}), Mail(4, false, {})};
    box->CopyFrom(source);
    ASSERT_EQ(box->mails.Count(), 2u);
    EXPECT_NE(box->mails[0], source->mails[0]);
    // The second mail had no counterpart in the box before, so its id shows that the rebuild
    // reached the end of the list.
    EXPECT_EQ(box->mails[1]->id, 4);
}
} // namespace
} // namespace zev
