#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/shared_records.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
Ref<ZevRewardItem> Item(const char* name, int32_t count)
{
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = name;
    item->count = count;
    return item;
}

TEST(CopyVariantsTest, ClonedListGetsNewElementsInTheReceiversOwnList)
{
    List<Ref<ZevRewardItem>> receiver{Item("old", 1)};
    const auto own = receiver;
    const List<Ref<ZevRewardItem>> source{Item("a", 2), Item("b", 3)};
    CopyCloned(receiver, source);
    EXPECT_TRUE(receiver.SameAs(own));
    ASSERT_EQ(receiver.Count(), 2u);
    EXPECT_NE(receiver[0], source[0]);
    EXPECT_EQ(receiver[1]->itemName, "b");
    EXPECT_EQ(receiver[1]->count, 3);
}

TEST(CopyVariantsTest, ClonedRecordFillsTheReceiversOwnRecord)
{
    auto receiver = Item("old", 1);
    const auto own = receiver;
    CopyCloned(receiver, Item("new", 5));
    EXPECT_EQ(receiver, own);
    EXPECT_EQ(receiver->itemName, "new");
}

TEST(CopyVariantsTest, RefilledKeepsTheReceiversListAndSharesTheElements)
{
    List<Ref<ZevRewardItem>> receiver{Item("old", 1)};
    const auto own = receiver;
    const List<Ref<ZevRewardItem>> source{Item("a", 2)};
    CopyRefilled(receiver, source);
    EXPECT_TRUE(receiver.SameAs(own));
    ASSERT_EQ(receiver.Count(), 1u);
    EXPECT_EQ(receiver[0], source[0]);

    // From an absent source the receiver is emptied, not dropped; into an absent one it is created.
    CopyRefilled(receiver, List<Ref<ZevRewardItem>>());
    EXPECT_TRUE(receiver.SameAs(own));
    EXPECT_EQ(receiver.Count(), 0u);
    List<Ref<ZevRewardItem>> absent;
    CopyRefilled(absent, source);
    EXPECT_EQ(absent.Count(), 1u);
}

TEST(CopyVariantsTest, CopyingAListIntoItselfKeepsItsElements)
{
    List<Ref<ZevRewardItem>> list{Item("a", 1), Item("b", 2)};
    CopyRefilled(list, list);
    CopyCloned(list, list);
    CopyMatched(list, list);
    ASSERT_EQ(list.Count(), 2u);
    EXPECT_EQ(list[1]->itemName, "b");
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
TEST(CopyUnknownFieldsTest, ACopyCarriesTheFieldsTheSourceReadButDoesNotDescribe)
{
    const std::vector<uint8_t> unknown = {0xF8, 0x07, 0x2A}; // field 127, varint 42
    auto source = MakeRef<ZevRewardItem>();
    source->unknownFields.Append(unknown);

    ZevRewardItem plain = *source; // a plain copy owns its own bytes
    source->unknownFields.Clear();
    EXPECT_EQ(std::vector<uint8_t>(plain.unknownFields.view().begin(), plain.unknownFields.view().end()), unknown);

    auto receiver = MakeRef<ZevRewardItem>();
    receiver->unknownFields.Append(std::vector<uint8_t>{0x08, 0x01});
    CopyUnknownFields(*receiver, plain);
    EXPECT_EQ(receiver->unknownFields, plain.unknownFields);

    auto overTable = MakeRef<ZevRewardItem>();
    CopyUnknownFields(overTable.get(), &plain, ZevRewardItem::Info());
    EXPECT_EQ(overTable->unknownFields, plain.unknownFields);
    CopyUnknownFields(overTable.get(), source.get(), ZevRewardItem::Info());
    EXPECT_TRUE(overTable->unknownFields.empty());
}
} // namespace
} // namespace zev
