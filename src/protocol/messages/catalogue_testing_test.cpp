/*
 * Compares listed message classes with their registered descriptions and with live instances,
 * reaching members through field offsets and type-erased operations. A name is looked up, an
 * instance is made through its MessageInfo, and then the field table, the constructor's result or
 * the serialized bytes are checked. Random content comes from Fill, which recurses through nested
 * records and draws from a fixed-seed generator, so a failure can be repeated. The round trip uses
 * our own writer and reader, while the Protocol Buffers check gives the bytes to an independent
 * implementation that would notice a mistake both of ours share.
 */
#include "protocol/messages/catalogue_testing.h"

#include "protocol/codec.h"
#include "protocol/protobuf_schema_testing.h"

#include <google/protobuf/dynamic_message.h>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <vector>
#include <sstream>
#include <map>

namespace zev::testing
{
namespace
{
// The outer message counts as depth 0, so records down to depth 3 get scalar values, and those at
// depth 3 get no nested records from Fill.
constexpr int32_t SampleDepth = 3; // nested records are filled this deep

// The failure is non-fatal because ASSERT cannot be used in a function that returns a value;
// callers have to test for null and skip the class.
const MessageInfo* Lookup(std::string_view name)
{
    const MessageInfo* info = FindMessage(name);
    EXPECT_NE(info, nullptr) << name << " is not registered";
    return info;
}

// T must be the exact member type, List<E> for a list. Nothing checks this at run time, so callers
// choose T from f.kind and f.isList.
template <class T> T& At(void* msg, const FieldInfo& f)
{
    return *reinterpret_cast<T*>(static_cast<char*>(msg) + f.offset);
}

// Every List<E> holds one shared pointer to its vector, so its null state reads the same for any E.
bool ListIsNull(const void* msg, const FieldInfo& f)
{
    return reinterpret_cast<const List<int32_t>*>(static_cast<const char*>(msg) + f.offset)->IsNull();
}

// Lengths run from 0 to 5, so empty texts are covered as well.
Text SampleText(std::mt19937& rng)
{
    static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz_0123456789";
    std::string s(rng() % 6, 'a');
    for (auto& c : s)
        c = letters[rng() % letters.size()];
    return Text(s);
}

// Floating values are eighths from -125 to 125, which float and double hold exactly: a draw of
// 1001 gives 1 / 8 = 0.125. For int64_t the draw is widened before the shift so that no upper bits
// are lost; a draw of 0 gives -5,000,000,000 and large draws go far beyond 32 bits.
template <class E> E SampleScalar(std::mt19937& rng)
{
    if constexpr (std::is_same_v<E, bool>)
        return rng() % 2 == 0;
    else if constexpr (std::is_same_v<E, float> || std::is_same_v<E, double>)
        return static_cast<E>(static_cast<int32_t>(rng() % 2001) - 1000) / 8;
    else if constexpr (std::is_same_v<E, int64_t>)
        return static_cast<int64_t>(static_cast<uint64_t>(rng()) << 20) - 5'000'000'000;
    else
        return static_cast<int32_t>(rng() % 400) - 100; // negatives travel as ten-byte varints
}

// A list gets 0 to 2 elements. When 0 is drawn it keeps the state the constructor gave it, so
// untouched lists are tested too.
template <class E> void FillScalar(void* msg, const FieldInfo& f, std::mt19937& rng)
{
    if (!f.isList)
    {
        At<E>(msg, f) = SampleScalar<E>(rng);
        return;
    }
    auto& list = At<List<E>>(msg, f);
    for (uint32_t n = rng() % 3; n > 0; --n)
        list.Add(SampleScalar<E>(rng));
}

// Draws from the caller's generator in field order, so adding a class or a field shifts the random
// content of whatever is filled after it.
void Fill(void* msg, const MessageInfo& info, std::mt19937& rng, int32_t depth)
{
    for (const auto& f : info.fields)
    {
        switch (f.kind)
        {
        case WireKind::Int32:
            FillScalar<int32_t>(msg, f, rng);
            break;
        case WireKind::Int64:
            FillScalar<int64_t>(msg, f, rng);
            break;
        case WireKind::Bool:
            FillScalar<bool>(msg, f, rng);
            break;
        case WireKind::Float:
            FillScalar<float>(msg, f, rng);
            break;
        case WireKind::Double:
            FillScalar<double>(msg, f, rng);
            break;
        case WireKind::Text:
            if (f.isList)
                for (uint32_t n = rng() % 3; n > 0; --n)
                    At<List<Text>>(msg, f).Add(SampleText(rng));
            else
                At<Text>(msg, f) = SampleText(rng);
            break;
        case WireKind::Bytes:
        {
            // Makes 0 to 3 copies of one random byte. A list of byte arrays gets exactly one such
            // element.
            auto sample = [&] { return ByteArray(std::vector<uint8_t>(rng() % 4, static_cast<uint8_t>(rng()))); };
            if (f.isList)
                At<List<ByteArray>>(msg, f).Add(sample());
            else
                At<ByteArray>(msg, f) = sample();
            break;
        }
        case WireKind::Message:
        {
            // Ends the recursion; a record type that contains itself would otherwise be filled
            // without end. The slot stays as the constructor left it.
            if (depth >= SampleDepth)
                break;
            const MessageInfo& child = f.nested();
            void* slot = static_cast<char*>(msg) + f.offset;
            if (f.isList)
                for (uint32_t n = rng() % 3; n > 0; --n)
                    Fill(f.listOps->append(slot), child, rng, depth + 1);
            else
                Fill(child.ops.getOrNew(slot), child, rng, depth + 1);
            break;
        }
        }
    }
}

// Comparing the bytes of two writes needs no equality operator on the message classes.
void ExpectRoundTrip(const void* msg, const MessageInfo& info, std::string_view what)
{
    const auto bytes = SerializeMessage(msg, info);
    auto again = info.ops.create();
    auto read = ParseMessage(again.get(), info, bytes);
    // ASSERT leaves just this helper, so the caller carries on with its next round or class.
    ASSERT_TRUE(read) << info.name << " (" << what << "): " << read.error().message;
    EXPECT_EQ(SerializeMessage(again.get(), info), bytes) << info.name << " (" << what << ")";
}

} // namespace

void CheckFieldTables(std::span<const ExpectedMessage> messages)
{
    for (const auto& m : messages)
    {
        SCOPED_TRACE(m.name);
        const MessageInfo* info = Lookup(m.name);
        if (!info)
            continue;
        // The loop below indexes both sides with the same i, so unequal sizes must stop here. Rows
        // are matched by position, which means the listing has to follow the table's order.
        ASSERT_EQ(info->fields.size(), m.fields.size());
        // Left unfilled on purpose: the checks on null lists and created records read the
        // constructor's own result.
        auto fresh = info->ops.create();
        for (std::size_t i = 0; i < m.fields.size(); ++i)
        {
            const ExpectedField& want = m.fields.begin()[i];
            const FieldInfo& got = info->fields[i];
            SCOPED_TRACE(want.name);
            EXPECT_EQ(got.tag, want.tag);
            EXPECT_EQ(got.name, want.name);
            EXPECT_EQ(got.kind, want.kind);
            EXPECT_EQ(got.isList, want.isList);
            EXPECT_EQ(got.IsOptional(), want.optional);
            EXPECT_EQ(got.IsAbsentList(), want.absent);
            if (got.isList)
            {
                // IsAbsentList above is what the description declares; this is what the
                // constructor really did. Both have to equal the listing.
                EXPECT_EQ(ListIsNull(fresh.get(), got), want.absent) << "list made by the constructor";
            }
            else if (got.kind == WireKind::Message)
            {
                EXPECT_EQ(got.nested().ops.get(static_cast<char*>(fresh.get()) + got.offset) != nullptr, want.created)
                    << "record made by the constructor";
            }
        }
    }
}

void CheckRoundTrips(std::span<const ExpectedMessage> messages)
{
    std::mt19937 rng(20261227);
    for (const auto& m : messages)
    {
        const MessageInfo* info = Lookup(m.name);
        if (!info)
            continue;
        // An unfilled instance covers null lists and missing records as the constructor leaves
        // them.
        auto fresh = info->ops.create();
        ExpectRoundTrip(fresh.get(), *info, "new");
        for (int round = 0; round < 3; ++round)
        {
            auto filled = info->ops.create();
            Fill(filled.get(), *info, rng, 0);
            ExpectRoundTrip(filled.get(), *info, "filled");
        }
    }
}

void CheckAgainstProtobuf(std::span<const ExpectedMessage> messages)
{
    SchemaFromTables schema(false);
    std::vector<const MessageInfo*> infos;
    for (const auto& m : messages)
        if (const MessageInfo* info = Lookup(m.name))
        {
            infos.push_back(info);
            schema.Add(*info);
        }
    // The classes are added first and the schema is finished once, before Find is used in the loop
    // below.
    ASSERT_TRUE(schema.Finish());
    // Messages made from the factory's prototypes must not outlive it, and the descriptors must
    // outlive the factory; the order of these locals ensures both.
    google::protobuf::DynamicMessageFactory factory;
    std::mt19937 rng(7);
    for (const MessageInfo* info : infos)
    {
        SCOPED_TRACE(info->name);
        const auto* descriptor = schema.Find(*info);
        ASSERT_NE(descriptor, nullptr);
        for (int round = 0; round < 3; ++round)
        {
            auto filled = info->ops.create();
            // Round 0 sends the instance as constructed; rounds 1 and 2 send random content.
            if (round > 0)
                Fill(filled.get(), *info, rng, 0);
            const auto bytes = SerializeMessage(filled.get(), *info);
            std::unique_ptr<google::protobuf::Message> message(factory.GetPrototype(descriptor)->New());
            ASSERT_TRUE(message->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
            const std::string back = message->SerializeAsString();
            // An exact match requires the library's field order, treatment of default values and
            // packing of lists, not just readable bytes.
            EXPECT_EQ(std::vector<uint8_t>(back.begin(), back.end()), bytes);
        }
    }
}

// The compact form.
namespace
{
struct ParsedField
{
    uint32_t tag = 0;
    std::string type;
    bool list = false;
    bool optional = false;
    bool absent = false;
    bool created = false;
};

// For example, "2 text* null, 3 i32" gives tag 2 as an absent list of text and tag 3 as a single
// i32. Spaces and line breaks around the words do not matter.
std::vector<ParsedField> ParseFields(std::string_view text)
{
    std::vector<ParsedField> fields;
    std::string all(text);
    std::stringstream entries(all);
    std::string entry;
    while (std::getline(entries, entry, ','))
    {
        std::stringstream words(entry);
        ParsedField f;
        // Drops an entry without both a number and a type, such as the blank one after a trailing
        // comma.
        if (!(words >> f.tag >> f.type))
            continue;
        // The star has to touch the type. After a space it would be read as a flag word and set
        // nothing.
        if (!f.type.empty() && f.type.back() == '*')
        {
            f.list = true;
            f.type.pop_back();
        }
        std::string flag;
        while (words >> flag)
        {
            f.optional |= flag == "opt";
            f.absent |= flag == "null";
            f.created |= flag == "new";
        }
        fields.push_back(f);
    }
    return fields;
}

// Gives an empty name for a kind outside the map, such as Message; records are compared by their
// registered name instead.
std::string_view KindName(WireKind kind)
{
    static const std::map<WireKind, std::string_view> names = {
        {WireKind::Int32, "i32"},  {WireKind::Int64, "i64"}, {WireKind::Bool, "bool"},  {WireKind::Float, "f32"},
        {WireKind::Double, "f64"}, {WireKind::Text, "text"}, {WireKind::Bytes, "bytes"}};
    const auto it = names.find(kind);
    return it == names.end() ? std::string_view() : it->second;
}
} // namespace

void ExpectFieldTables(std::span<const ExpectedTable> tables)
{
    for (const ExpectedTable& table : tables)
    {
        SCOPED_TRACE(std::string(table.name));
        const MessageInfo* info = FindMessage(table.name);
        ASSERT_NE(info, nullptr) << "not registered";
        const auto expected = ParseFields(table.fields);
        ASSERT_EQ(info->fields.size(), expected.size());
        const auto instance = info->ops.create();
        for (std::size_t i = 0; i < expected.size(); ++i)
        {
            const FieldInfo& actual = info->fields[i];
            const ParsedField& want = expected[i];
            SCOPED_TRACE("tag " + std::to_string(want.tag));
            EXPECT_EQ(actual.tag, want.tag);
            EXPECT_EQ(actual.isList, want.list);
            EXPECT_EQ(actual.IsOptional(), want.optional);
            EXPECT_EQ(actual.IsAbsentList(), want.absent);
            if (actual.kind == WireKind::Message)
            {
                // nested is a function pointer that the next line calls, so a null one has to stop
                // the check here.
                ASSERT_NE(actual.nested, nullptr);
                EXPECT_EQ(actual.nested().name, want.type);
                const void* slot = static_cast<const char*>(instance.get()) + actual.offset;
                if (actual.isList)
                    EXPECT_EQ(actual.listOps->isNull(slot), want.absent);
                else
                    EXPECT_EQ(actual.nested().ops.get(slot) != nullptr, want.created);
            }
            else
            {
                EXPECT_EQ(KindName(actual.kind), want.type);
            }
        }
    }
}
} // namespace zev::testing
