// Proves the codec against the Protocol Buffers library: descriptors built from our field tables
// parse our bytes and write them back unchanged, for random messages of every registered class.
#include "protocol/codec.h"
#include "protocol/message_info.h"
#include "protocol/protobuf_schema_testing.h"

#include <algorithm>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/unknown_field_set.h>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace zev
{
namespace
{
namespace pb = google::protobuf;
using zev::testing::SchemaFromTables;

// Fills any message from its table with values that probe the rules: zeros, negatives, extremes,
// null and empty texts, absent and empty lists.
class RandomFiller final
{
public:
    // The seed fixes the generator's sequence, so a failing seed shown in the test trace can be
    // replayed by itself.
    explicit RandomFiller(uint32_t seed) : rng(seed) {}

    // Walks the table instead of the class, so one routine serves all message types. The caller
    // passes depth 0 for the root, and nested records count up from there.
    void Fill(void* msg, const MessageInfo& info, int depth)
    {
        for (const FieldInfo& f : info.fields)
        {
            // The table gives a byte offset into the object. The casts in SetValue and AddElement
            // rely on the field's kind matching the member's real type at that address.
            void* slot = static_cast<char*>(msg) + f.offset;
            if (f.isList)
            {
                // Zero to three elements. With zero the list is not touched, so it stays absent or
                // empty, just as the constructor left it.
                const int n = static_cast<int>(rng() % 4);
                for (int i = 0; i < n; ++i)
                    AddElement(slot, f, depth);
            }
            else
                SetValue(slot, f, depth);
        }
    }

private:
    int32_t Int32()
    {
        // The picks sit on encoding borders: 127 is the last value that fits in one varint byte,
        // 128 needs two, and a negative int32 is sign-extended to ten. About half the draws use
        // them, and the rest are arbitrary 32-bit patterns.
        static const int32_t picks[] = {0, 1, -1, 127, 128, INT32_MIN, INT32_MAX};
        return rng() % 2 ? picks[rng() % 7] : static_cast<int32_t>(rng());
    }
    // Two draws in three reuse the 32-bit cases; the others join two generator outputs so that the
    // high half is exercised as well.
    int64_t Int64() { return rng() % 3 ? Int32() : static_cast<int64_t>((uint64_t{rng()} << 32) | rng()); }
    // Zero comes up about two times in three, so the handling of default values is tested often.
    float Float() { return rng() % 3 ? 0.0f : std::uniform_real_distribution<float>(-1e6f, 1e6f)(rng); }
    double Double() { return rng() % 3 ? 0.0 : std::uniform_real_distribution<double>(-1e12, 1e12)(rng); }
    std::string String()
    {
        static const char* picks[] = {"", "a", "guanyu", "\xe5\x85\xb3\xe7\xbe\xbd", "money_gold"};
        std::string s = picks[rng() % 5];
        if (rng() % 4 == 0)
            s.append(130 + rng() % 50, 'x'); // a length of two varint bytes
        return s;
    }
    ByteArray RandomBytes()
    {
        std::vector<uint8_t> b(rng() % 20);
        for (auto& x : b)
            x = static_cast<uint8_t>(rng());
        return b;
    }

    void SetValue(void* slot, const FieldInfo& f, int depth)
    {
        switch (f.kind)
        {
        case WireKind::Int32:
            *static_cast<int32_t*>(slot) = Int32();
            break;
        case WireKind::Int64:
            *static_cast<int64_t*>(slot) = Int64();
            break;
        case WireKind::Bool:
            *static_cast<bool*>(slot) = rng() % 2;
            break;
        case WireKind::Float:
            *static_cast<float*>(slot) = Float();
            break;
        case WireKind::Double:
            *static_cast<double*>(slot) = Double();
            break;
        case WireKind::Text:
            // Null only where the constructor leaves null: a read keeps the constructor's value.
            if (rng() % 4 || !static_cast<Text*>(slot)->IsNull())
                *static_cast<Text*>(slot) = Text(String());
            break;
        case WireKind::Bytes:
            // The same rule as for texts: an array that already has a value must get a new one,
            // while an unset one stays unset about one time in four.
            if (rng() % 4 || static_cast<ByteArray*>(slot)->has_value())
                *static_cast<ByteArray*>(slot) = RandomBytes();
            break;
        case WireKind::Message:
            // Records inside records stop at depth 3, which keeps a message type that contains
            // itself from recursing without end. Below that limit about one record in three is
            // still left as constructed.
            if (depth < 3 && rng() % 3)
                Fill(f.nested().ops.getOrNew(slot), f.nested(), depth + 1);
            break;
        }
    }

    void AddElement(void* slot, const FieldInfo& f, int depth)
    {
        switch (f.kind)
        {
        case WireKind::Int32:
            static_cast<List<int32_t>*>(slot)->Add(Int32());
            break;
        case WireKind::Int64:
            static_cast<List<int64_t>*>(slot)->Add(Int64());
            break;
        case WireKind::Bool:
            static_cast<List<bool>*>(slot)->Add(rng() % 2);
            break;
        case WireKind::Float:
            static_cast<List<float>*>(slot)->Add(Float());
            break;
        case WireKind::Double:
            static_cast<List<double>*>(slot)->Add(Double());
            break;
        case WireKind::Text:
            static_cast<List<Text>*>(slot)->Add(Text(String()));
            break;
        case WireKind::Bytes:
            static_cast<List<ByteArray>*>(slot)->Add(RandomBytes());
            break;
        case WireKind::Message:
        {
            // The element is appended even at the depth limit, where it keeps its constructor's
            // values. Lists can thus hold unfilled records, yet the recursion still ends.
            void* element = f.listOps->append(slot);
            if (depth < 3)
                Fill(element, f.nested(), depth + 1);
            break;
        }
        }
    }

    // One generator feeds all draws, so adding, removing or reordering a draw changes the values
    // that follow it for the same seed.
    std::mt19937 rng;
};

// The slot is untyped, so the kind selects the list type to cast to. For records the element class
// is unknown here, and the table's own list operations answer instead.
bool ListIsNull(const void* slot, const FieldInfo& f)
{
    switch (f.kind)
    {
    case WireKind::Int32:
        return static_cast<const List<int32_t>*>(slot)->IsNull();
    case WireKind::Int64:
        return static_cast<const List<int64_t>*>(slot)->IsNull();
    case WireKind::Bool:
        return static_cast<const List<bool>*>(slot)->IsNull();
    case WireKind::Float:
        return static_cast<const List<float>*>(slot)->IsNull();
    case WireKind::Double:
        return static_cast<const List<double>*>(slot)->IsNull();
    case WireKind::Text:
        return static_cast<const List<Text>*>(slot)->IsNull();
    case WireKind::Bytes:
        return static_cast<const List<ByteArray>*>(slot)->IsNull();
    case WireKind::Message:
        return f.listOps->isNull(slot);
    }
    return true;
}

// Copies byte for byte, embedded zeros included, because the library's parser takes a std::string.
std::string Bytes2(const std::vector<uint8_t>& b)
{
    return std::string(b.begin(), b.end());
}

TEST(ProtobufCrossCheckTest, TheLibraryReadsAndRewritesOurBytesUnchangedForEveryMessage)
{
    // Without this check an empty registry would let the loop run zero times and the test pass.
    ASSERT_FALSE(RegisteredMessages().empty());
    for (auto infoOf : RegisteredMessages())
    {
        const MessageInfo& info = infoOf();
        SCOPED_TRACE(std::string(info.name));
        SchemaFromTables schema(false);
        const pb::Descriptor* descriptor = schema.Build(info);
        ASSERT_NE(descriptor, nullptr);
        // The factory owns the prototypes and the schema owns the descriptors. Both are declared
        // outside the seed loop so that they outlive the library messages created inside it.
        pb::DynamicMessageFactory factory;
        for (uint32_t seed = 0; seed < 25; ++seed)
        {
            SCOPED_TRACE("seed " + std::to_string(seed));
            auto ours = info.ops.create();
            RandomFiller(seed).Fill(ours.get(), info, 0);
            const std::vector<uint8_t> bytes = SerializeMessage(ours.get(), info);

            std::unique_ptr<pb::Message> theirs(factory.GetPrototype(descriptor)->New());
            ASSERT_TRUE(theirs->ParseFromString(Bytes2(bytes)));
            // A wrong tag or wire type need not fail the parse, since the library sets such fields
            // aside as unknown. This catches that case at the top level.
            EXPECT_TRUE(theirs->GetReflection()->GetUnknownFields(*theirs).empty());
            const std::string rewritten = theirs->SerializeAsString();
            ASSERT_EQ(rewritten, Bytes2(bytes));

            auto again = info.ops.create();
            ASSERT_TRUE(ParseMessage(again.get(), info, bytes));
            // Equality is judged on the serialized bytes, which avoids needing a member-by-member
            // comparison for each class.
            EXPECT_EQ(SerializeMessage(again.get(), info), bytes);
        }
    }
}

// Adds to the library's message, and to every record inside it, one unknown field of each wire
// type (a group holding a varint and a nested text among them) and, for its first described
// field, that field's tag with another wire type, which the library keeps as unknown too.
void AddUnknownFields(pb::Message& msg, uint32_t seed)
{
    const pb::Descriptor* d = msg.GetDescriptor();
    const pb::Reflection* r = msg.GetReflection();
    // The highest described tag. New numbers start above it so they cannot collide: with fields 1
    // to 3 the additions take 4 to 8.
    int top = 0;
    for (int i = 0; i < d->field_count(); ++i)
        top = std::max(top, d->field(i)->number());
    pb::UnknownFieldSet* unknown = r->MutableUnknownFields(&msg);
    unknown->AddVarint(top + 1, uint64_t{seed} * 0x9E3779B97F4A7C15u);
    unknown->AddFixed64(top + 2, 0x0102030405060708u + seed);
    unknown->AddLengthDelimited(top + 3, "not described " + std::to_string(seed));
    unknown->AddFixed32(top + 4, 0xCAFEF00Du);
    pb::UnknownFieldSet* group = unknown->AddGroup(top + 5);
    group->AddVarint(1, 150);
    group->AddLengthDelimited(2, "in a group");
    if (d->field_count() > 0)
    {
        const pb::FieldDescriptor* first = d->field(0);
        // These are the kinds sent as varints. Such a field gets a fixed32 under its own tag, and
        // the others get a varint, so the wire type always differs from the described one.
        const bool isVarint = first->type() == pb::FieldDescriptor::TYPE_INT32 ||
                              first->type() == pb::FieldDescriptor::TYPE_INT64 ||
                              first->type() == pb::FieldDescriptor::TYPE_BOOL;
        if (isVarint)
            unknown->AddFixed32(first->number(), 7);
        else
            unknown->AddVarint(first->number(), 7);
    }
    for (int i = 0; i < d->field_count(); ++i)
    {
        const pb::FieldDescriptor* f = d->field(i);
        if (f->cpp_type() != pb::FieldDescriptor::CPPTYPE_MESSAGE)
            continue;
        // Recurses only into records that are present. Calling MutableMessage on an absent one
        // would create it and change the message under test, hence the HasField check. The seed
        // grows by one per level, which varies the values.
        if (f->is_repeated())
            for (int k = 0; k < r->FieldSize(msg, f); ++k)
                AddUnknownFields(*r->MutableRepeatedMessage(&msg, f, k), seed + 1);
        else if (r->HasField(msg, f))
            AddUnknownFields(*r->MutableMessage(&msg, f), seed + 1);
    }
}

TEST(ProtobufCrossCheckTest, UnknownFieldsOfEveryWireTypeSurviveOurReadAndWriteByteForByte)
{
    for (auto infoOf : RegisteredMessages())
    {
        const MessageInfo& info = infoOf();
        SCOPED_TRACE(std::string(info.name));
        // A class without storage for unknown fields could not pass the comparison below, so it is
        // stopped here with a hint.
        ASSERT_NE(info.unknownOffset, MessageInfo::NoUnknownFields) << "derive the class from MessageBase";
        SchemaFromTables schema(false);
        const pb::Descriptor* descriptor = schema.Build(info);
        ASSERT_NE(descriptor, nullptr);
        pb::DynamicMessageFactory factory;
        for (uint32_t seed = 0; seed < 5; ++seed)
        {
            SCOPED_TRACE("seed " + std::to_string(seed));
            auto ours = info.ops.create();
            // The offsets 100 and 200 keep the three tests on separate seed ranges.
            RandomFiller(seed + 200).Fill(ours.get(), info, 0);
            std::unique_ptr<pb::Message> theirs(factory.GetPrototype(descriptor)->New());
            ASSERT_TRUE(theirs->ParseFromString(Bytes2(SerializeMessage(ours.get(), info))));
            AddUnknownFields(*theirs, seed);
            const std::string reply = theirs->SerializeAsString();

            // Read by us, changed nowhere, written again: the library's very bytes.
            auto read = info.ops.create();
            const auto* p = reinterpret_cast<const uint8_t*>(reply.data());
            // The span only views the bytes of reply, which must stay alive and unchanged during
            // the parse.
            ASSERT_TRUE(ParseMessage(read.get(), info, std::span<const uint8_t>(p, reply.size())));
            const std::vector<uint8_t> rewritten = SerializeMessage(read.get(), info);
            ASSERT_EQ(Bytes2(rewritten), reply);

            // And the library reads back the unknown fields it wrote, in every record.
            std::unique_ptr<pb::Message> back(factory.GetPrototype(descriptor)->New());
            ASSERT_TRUE(back->ParseFromString(Bytes2(rewritten)));
            EXPECT_EQ(back->SerializeAsString(), reply);
            // Guards against an empty success: had no unknown fields been added, the byte
            // comparisons above would still hold.
            EXPECT_FALSE(back->GetReflection()->GetUnknownFields(*back).empty());
        }
    }
}

TEST(ProtobufCrossCheckTest, WeReadTheLibrarysPackedListsAsTheSameValues)
{
    for (auto infoOf : RegisteredMessages())
    {
        const MessageInfo& info = infoOf();
        SCOPED_TRACE(std::string(info.name));
        // Packed output puts a number list under one tag with a length. Field 1 holding 1 and 128
        // is 08 01 08 80 01 unpacked and 0A 03 01 80 01 packed.
        SchemaFromTables schema(true);
        const pb::Descriptor* descriptor = schema.Build(info);
        ASSERT_NE(descriptor, nullptr);
        pb::DynamicMessageFactory factory;
        for (uint32_t seed = 0; seed < 10; ++seed)
        {
            auto ours = info.ops.create();
            RandomFiller(seed + 100).Fill(ours.get(), info, 0);
            const std::vector<uint8_t> bytes = SerializeMessage(ours.get(), info);
            std::unique_ptr<pb::Message> theirs(factory.GetPrototype(descriptor)->New());
            // Our bytes are unpacked, but the library accepts either form for a packed field.
            // Serializing again then yields the packed form that our reader must cope with.
            ASSERT_TRUE(theirs->ParseFromString(Bytes2(bytes)));
            const std::string packedBytes = theirs->SerializeAsString();

            auto again = info.ops.create();
            const auto* p = reinterpret_cast<const uint8_t*>(packedBytes.data());
            ASSERT_TRUE(ParseMessage(again.get(), info, std::span<const uint8_t>(p, packedBytes.size())));
            // Compared with the original unpacked bytes, not packedBytes, because our writer does
            // not pack. A match shows that no value was lost or reordered.
            EXPECT_EQ(SerializeMessage(again.get(), info), bytes);
        }
    }
}

TEST(MessageModelTest, ConstructorsLeaveAbsentExactlyTheListsTheTablesMark)
{
    for (auto infoOf : RegisteredMessages())
    {
        const MessageInfo& info = infoOf();
        auto fresh = info.ops.create();
        for (const FieldInfo& f : info.fields)
        {
            if (!f.isList)
                continue;
            SCOPED_TRACE(std::string(info.name) + " field " + std::to_string(f.tag));
            // Checks both directions on an object straight from its constructor: a list marked
            // absent must be null, and an unmarked one must exist even though it has no elements.
            EXPECT_EQ(ListIsNull(static_cast<const char*>(fresh.get()) + f.offset, f), f.IsAbsentList());
        }
    }
}
} // namespace
} // namespace zev
