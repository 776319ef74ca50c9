/*
 * Checks the table-driven copy against every registered message class, without naming the classes.
 * FillEveryMember gives a source distinct values, CopyTableMembers copies them into a new
 * receiver, and CopiedAlike compares the two by the same field table. A second test takes one
 * class through its own CopyFrom, with and without a source.
 */
#include "engine/base/log.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/strategist.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// M has to agree with both f.kind and f.isList (List<M> for a list), as the cast itself checks
// nothing.
template <class M> M& At(void* msg, const FieldInfo& f)
{
    return *reinterpret_cast<M*>(static_cast<char*>(msg) + f.offset);
}

template <class M> void FillValue(void* msg, const FieldInfo& f, const M& value)
{
    if (f.isList)
    {
        // Each call makes a new list, so the receiver can hold the same list only if the copy
        // shared it.
        auto list = List<M>::New();
        list.Add(value);
        At<List<M>>(msg, f) = list;
    }
    else
        At<M>(msg, f) = value;
}

// Every member gets a value that no constructor gives: numbers from the tag, texts, one element per list, a
// record of its own for every nested record.
void FillEveryMember(const MessageInfo& info, void* msg)
{
    for (const FieldInfo& f : info.fields)
    {
        // Tag 3 gives n = 1003: the Int32 is 1003, the Float 1003.5, the Double 1003.25 and the
        // Text "text1003". The Int64 is 1003 shifted left by 33, whose low 32 bits are all zero,
        // so a copy of only the lower half would show up as 0. Deriving values from the tag also
        // makes a mix-up between two numeric members visible.
        const auto n = static_cast<int32_t>(f.tag) + 1000;
        switch (f.kind)
        {
        case WireKind::Int32:
            FillValue<int32_t>(msg, f, n);
            break;
        case WireKind::Int64:
            FillValue<int64_t>(msg, f, int64_t{n} << 33);
            break;
        case WireKind::Bool:
            FillValue<bool>(msg, f, true);
            break;
        case WireKind::Float:
            FillValue<float>(msg, f, static_cast<float>(n) + 0.5f);
            break;
        case WireKind::Double:
            FillValue<double>(msg, f, n + 0.25);
            break;
        case WireKind::Text:
            FillValue<Text>(msg, f, Text("text" + std::to_string(n)));
            break;
        case WireKind::Bytes:
            FillValue<ByteArray>(msg, f, ByteArray(std::vector<uint8_t>{1, 2, 3}));
            break;
        case WireKind::Message:
            if (f.isList)
                f.listOps->append(static_cast<char*>(msg) + f.offset);
            else
                f.nested().ops.getOrNew(static_cast<char*>(msg) + f.offset); // each instance makes its own
            break;
        }
    }
}

template <class M> bool SameValue(void* a, void* b, const FieldInfo& f)
{
    // Lists are compared with SameAs and not by their elements, since this form of copy shares the
    // source's list.
    if (f.isList)
        return At<List<M>>(a, f).SameAs(At<List<M>>(b, f));
    return At<M>(a, f) == At<M>(b, f);
}

::testing::AssertionResult CopiedAlike(const MessageInfo& info, void* receiver, void* source)
{
    for (const FieldInfo& f : info.fields)
    {
        // Starting from false makes a field fail if its kind has no case below.
        bool same = false;
        switch (f.kind)
        {
        case WireKind::Int32:
            same = SameValue<int32_t>(receiver, source, f);
            break;
        case WireKind::Int64:
            same = SameValue<int64_t>(receiver, source, f);
            break;
        case WireKind::Bool:
            same = SameValue<bool>(receiver, source, f);
            break;
        case WireKind::Float:
            same = SameValue<float>(receiver, source, f);
            break;
        case WireKind::Double:
            same = SameValue<double>(receiver, source, f);
            break;
        case WireKind::Text:
            same = SameValue<Text>(receiver, source, f);
            break;
        case WireKind::Bytes:
            same = SameValue<ByteArray>(receiver, source, f);
            break;
        case WireKind::Message:
        {
            const void* to = static_cast<char*>(receiver) + f.offset;
            const void* from = static_cast<char*>(source) + f.offset;
            if (f.isList)
            {
                const std::size_t count = f.listOps->count(from);
                // Both lists must agree on being null as well as on their count, because a null
                // list and an empty one are different states.
                same = f.listOps->isNull(to) == f.listOps->isNull(from) && f.listOps->count(to) == count;
                // The count is tested before At(0) so that an empty list is never indexed. Looking
                // at the first record is enough, as FillEveryMember appends one.
                if (same && count > 0)
                {
                    same = f.listOps->records(to).At(0) == f.listOps->records(from).At(0);
                }
            }
            else
                same = f.nested().ops.get(to) == f.nested().ops.get(from);
            break;
        }
        }
        if (!same)
            return ::testing::AssertionFailure() << info.name << " field " << f.tag << " was not copied";
    }
    return ::testing::AssertionSuccess();
}

// The receiver comes fresh from create() and is never filled, so a member that the copy misses
// keeps its constructed value and fails the comparison. The source must be filled before the copy
// for that to work.
TEST(CopyEveryMemberTest, EveryRegisteredClassCopiesEveryMemberAndSharesItsRecordsAndLists)
{
    for (const auto infoOf : RegisteredMessages())
    {
        const MessageInfo& info = infoOf();
        const std::shared_ptr<void> source = info.ops.create();
        const std::shared_ptr<void> receiver = info.ops.create();
        FillEveryMember(info, source.get());
        CopyTableMembers(info, receiver.get(), source.get());
        EXPECT_TRUE(CopiedAlike(info, receiver.get(), source.get()));
    }
}

TEST(CopyEveryMemberTest, ACopyFromInThatFormLeavesTheReceiverAsItWasWithoutASource)
{
    FightSoulItem item;
    item.id = 5;
    item.addVal_1 = 0.5f;
    LogCapture log;
    item.CopyFrom(nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "FightSoulItem::CopyFrom"));
    EXPECT_EQ(item.id, 5);
    EXPECT_EQ(item.addVal_1, 0.5f);

    auto source = MakeRef<FightSoulItem>();
    source->id = 9;
    source->subType = 2;
    item.CopyFrom(source);
    EXPECT_EQ(item.id, 9);
    EXPECT_EQ(item.subType, 2);
    // The source never set addVal_1, yet the receiver's 0.5 becomes 0: default values are copied
    // like others, not skipped as unset.
    EXPECT_EQ(item.addVal_1, 0.0f);
}
} // namespace
} // namespace zev
