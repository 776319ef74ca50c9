#include "engine/base/log.h"
#include "protocol/codec.h"
#include "protocol/message_info.h"
#include "protocol/messages/account.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/login.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/zone.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace zev
{
namespace
{
using ByteVec = std::vector<uint8_t>;

// A message with one member of each kind, nesting itself, for the rules that no real message
// shows on its own.
struct Probe final : MessageBase
{
    int32_t required = 0;
    int32_t optional = 0;
    List<int32_t> numbers = List<int32_t>::New();
    Text text;
    Ref<Probe> child;
    List<Ref<Probe>> children; // left absent
    List<Text> texts;
    List<ByteArray> blobs;
    int64_t big = 0;
    float single = 0;
    double wide = 0;
    ByteArray bytes;
    bool flag = false;

    static const MessageInfo& Info()
    {
        using M = Probe;
        static const FieldOf<M> fields[] = {
            {1, ZEV_MEMBER(required)},
            {2, ZEV_MEMBER(optional), field::Optional},
            {3, ZEV_MEMBER(numbers)},
            {4, ZEV_MEMBER(text)},
            {5, ZEV_MEMBER(child)},
            {6, ZEV_MEMBER(children), field::Absent},
            {7, ZEV_MEMBER(big)},
            {8, ZEV_MEMBER(single)},
            {9, ZEV_MEMBER(wide)},
            {10, ZEV_MEMBER(bytes)},
            {11, ZEV_MEMBER(flag)},
            {12, ZEV_MEMBER(texts), field::Absent},
            {13, ZEV_MEMBER(blobs), field::Absent},
        };
        static const MessageInfo info = Describe<M>("Probe", fields);
        return info;
    }
};

// Only field 1 is described: bytes of a Probe without it make "optional" members drop out.
struct OnlyRequired final
{
    int32_t required = 0;
    static const MessageInfo& Info()
    {
        using M = OnlyRequired;
        static const MessageInfo info = Describe<M>("OnlyRequired", {{1, ZEV_MEMBER(required)}});
        return info;
    }
};

// A record whose constructor makes its child, as many replies' records do.
struct Holder final
{
    Ref<Probe> made = MakeRef<Probe>();
    static const MessageInfo& Info()
    {
        using M = Holder;
        static const MessageInfo info = Describe<M>("Holder", {{1, ZEV_MEMBER(made)}});
        return info;
    }
};

std::string Hex(const ByteVec& bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (uint8_t b : bytes)
    {
        if (!s.empty())
            s += ' ';
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

TEST(CodecTest, WritesTheProtocolsByteVectors)
{
    ServerAccept none;
    ServerAccept empty;
    empty.accStr = "";
    ZevBindUserResp zero;
    ZevBindUserResp minusOne;
    minusOne.status = -1;
    Probe optionalZero;
    optionalZero.numbers = List<int32_t>{1, 2};
    ZevBlockPlayerReq block;

    EXPECT_EQ(Hex(Serialize(none)), "");
    EXPECT_EQ(Hex(Serialize(empty)), "0A 00");
    EXPECT_EQ(Hex(Serialize(zero)), "08 00");
    EXPECT_EQ(Hex(Serialize(minusOne)), "08 FF FF FF FF FF FF FF FF FF 01");
    // required 0 written, optional 0 left out, the list unpacked, the rest at their zero values
    EXPECT_EQ(Hex(Serialize(optionalZero)), "08 00 18 01 18 02 38 00 45 00 00 00 00 49 00 00 00 00 00 00 00 00 58 00");
    EXPECT_EQ(Hex(Serialize(block)), "0A 00 12 00");
}

// A record that holds no record, written in its holder's frame, as a list's element and as a member.
struct Leaf final
{
    int32_t number = 0;
    int32_t optional = 0;
    Text text;
    static const MessageInfo& Info()
    {
        using M = Leaf;
        static const MessageInfo info = Describe<M>(
            "Leaf", {{1, ZEV_MEMBER(number)}, {2, ZEV_MEMBER(optional), field::Optional}, {3, ZEV_MEMBER(text)}});
        return info;
    }
};

struct LeafHolder final
{
    List<Ref<Leaf>> leaves;
    Ref<Leaf> one;
    static const MessageInfo& Info()
    {
        using M = LeafHolder;
        static const MessageInfo info = Describe<M>("LeafHolder", {{1, ZEV_MEMBER(leaves)}, {2, ZEV_MEMBER(one)}});
        return info;
    }
};

TEST(CodecTest, WritesNumbersOfEveryLengthAndTextsOfEveryShortLengthInAndOutOfARecordsFrame)
{
    struct Case
    {
        int32_t value;
        const char* varint;
    };
    const Case cases[] = {
        {0, "00"},
        {127, "7F"},
        {128, "80 01"},
        {16383, "FF 7F"},
        {16384, "80 80 01"},
        {2097151, "FF FF 7F"},
        {2097152, "80 80 80 01"},
        {268435455, "FF FF FF 7F"},
        {268435456, "80 80 80 80 01"},
        {INT32_MAX, "FF FF FF FF 07"},
        {-1, "FF FF FF FF FF FF FF FF FF 01"},
        {INT32_MIN, "80 80 80 80 F8 FF FF FF FF 01"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        const std::string leaf =
            "08 " + std::string(c.varint) + (c.value != 0 ? " 10 " + std::string(c.varint) : "") + " 1A 00";
        const std::size_t leafBytes = (leaf.size() + 1) / 3;
        auto record = MakeRef<Leaf>();
        record->number = c.value;
        record->optional = c.value;
        record->text = "";
        LeafHolder holder;
        holder.leaves = List<Ref<Leaf>>{record, record};
        holder.one = record;
        const std::string length = Hex(ByteVec{static_cast<uint8_t>(leafBytes)});
        EXPECT_EQ(Hex(Serialize(*record)), leaf);
        EXPECT_EQ(Hex(Serialize(holder)),
                  "0A " + length + " " + leaf + " 0A " + length + " " + leaf + " 12 " + length + " " + leaf);
    }
    for (std::size_t n : {0, 1, 3, 4, 7, 8, 9, 15, 16, 17, 40})
    {
        SCOPED_TRACE(n);
        std::string chars;
        for (std::size_t i = 0; i < n; ++i)
            chars += static_cast<char>('a' + i % 26);
        auto record = MakeRef<Leaf>();
        record->text = chars;
        LeafHolder holder;
        holder.leaves = List<Ref<Leaf>>{record};
        holder.one = record;
        const auto bytes = Serialize(holder);
        const std::string leaf = "08 00 1A " + Hex(ByteVec{static_cast<uint8_t>(n)}) +
                                 (n ? " " + Hex(ByteVec(chars.begin(), chars.end())) : std::string());
        const std::string length = Hex(ByteVec{static_cast<uint8_t>(4 + n)});
        EXPECT_EQ(Hex(bytes), "0A " + length + " " + leaf + " 12 " + length + " " + leaf);
        auto read = Parse<LeafHolder>(bytes);
        ASSERT_TRUE(read);
        ASSERT_EQ(read.value()->leaves.Count(), 1u);
        EXPECT_EQ(read.value()->leaves[0]->text.str(), chars);
        EXPECT_EQ(read.value()->one->text.str(), chars);
    }
}

TEST(CodecTest, WritesFieldsInTagOrderWhateverTheDeclarationOrder)
{
    RegisterRequest req;
    req.channel = "c";
    req.udid = "u";
    req.imei = "i";
    req.androidid = "a";
    req.account = "n";
    req.pwd = ByteVec{0x50};
    EXPECT_EQ(Hex(Serialize(req)), "0A 01 6E 12 01 50 1A 01 63 22 01 75 2A 01 69 32 01 61");
}

TEST(CodecTest, KeepsTheTagGapOfLoginRequest)
{
    LoginRequest req;
    req.realName = true;
    const ByteVec bytes = Serialize(req);
    // Nothing but the required bool: null texts and bytes are not written, tag 12 follows 10.
    EXPECT_EQ(Hex(bytes), "60 01");

    // Field 11 from some other writer is skipped; field 12 lands in realName.
    LoginRequest read;
    ASSERT_TRUE(ParseInto(read, ByteVec{0x58, 0x07, 0x60, 0x01}));
    EXPECT_TRUE(read.realName);
}

TEST(CodecTest, RoundTripsEveryKindExactly)
{
    Probe p;
    p.required = -7;
    p.optional = 3;
    p.numbers = List<int32_t>{-1, 0, 2147483647};
    p.text = "\xe4\xb8\x89\xe5\x9b\xbd";
    p.child = MakeRef<Probe>();
    p.child->text = "";
    p.children = List<Ref<Probe>>{MakeRef<Probe>(), MakeRef<Probe>()};
    p.children[1]->big = -5;
    p.big = (int64_t{1} << 40) + 3;
    p.single = -0.25f;
    p.wide = 1e300;
    p.bytes = ByteVec{0, 255};
    p.flag = true;

    const ByteVec bytes = Serialize(p);
    auto read = Parse<Probe>(bytes);
    ASSERT_TRUE(read) << read.error().message;
    const Probe& q = **read;
    EXPECT_EQ(q.required, -7);
    EXPECT_EQ(q.optional, 3);
    EXPECT_EQ(*q.numbers, (std::vector<int32_t>{-1, 0, 2147483647}));
    EXPECT_EQ(q.text, p.text);
    ASSERT_TRUE(q.child);
    EXPECT_EQ(q.child->text, "");
    ASSERT_EQ(q.children.Count(), 2u);
    EXPECT_EQ(q.children[1]->big, -5);
    EXPECT_EQ(q.big, p.big);
    EXPECT_EQ(q.single, -0.25f);
    EXPECT_EQ(q.wide, 1e300);
    EXPECT_EQ(q.bytes, p.bytes);
    EXPECT_TRUE(q.flag);
    EXPECT_EQ(Serialize(q), bytes);
}

// Fields 20 to 24 are not in Probe's table: one of every wire type, a group holding a varint.
const ByteVec UnknownOfEveryWireType = {
    0xA0, 0x01, 0x05,                               // 20 varint
    0xA9, 0x01, 1,    2,    3,    4,    5, 6, 7, 8, // 21 fixed64
    0xB2, 0x01, 0x02, 0xAA, 0xBB,                   // 22 length-delimited
    0xBD, 0x01, 1,    2,    3,    4,                // 23 fixed32
    0xC3, 0x01, 0x08, 0x01, 0xC4, 0x01,             // 24 group holding a varint
};

ByteVec Concat(std::initializer_list<ByteVec> parts)
{
    ByteVec all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(CodecTest, ReadsFieldsInAnyOrderAndSkipsUnknownFieldsOfEveryWireType)
{
    const ByteVec bytes = Concat({{0x22, 0x01, 'x'}, UnknownOfEveryWireType, {0x08, 0x09}});
    auto read = Parse<Probe>(bytes);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ((*read)->text, "x");
    EXPECT_EQ((*read)->required, 9);
}

TEST(CodecTest, KeepsUnknownFieldsOfEveryWireTypeAndWritesThemBackAfterItsOwn)
{
    // Unknown fields between and inside known ones: the record and the nested record each keep
    // theirs in the order read, and write them after their described fields.
    const ByteVec child = Concat({{0xA0, 0x01, 0x07}, {0x08, 0x02}});
    const ByteVec bytes = Concat({{0x22, 0x01, 'x'},
                                  UnknownOfEveryWireType,
                                  {0x2A, static_cast<uint8_t>(child.size())},
                                  child,
                                  {0x08, 0x09},
                                  {0xF8, 0x07, 0x01}});
    auto read = Parse<Probe>(bytes);
    ASSERT_TRUE(read) << read.error().message;
    ASSERT_TRUE((*read)->child);
    EXPECT_EQ(ByteVec((*read)->child->unknownFields.view().begin(), (*read)->child->unknownFields.view().end()),
              (ByteVec{0xA0, 0x01, 0x07}));

    Probe expected; // the same known members, written by the rules
    expected.required = 9;
    expected.text = "x";
    expected.child = MakeRef<Probe>();
    expected.child->required = 2;
    ByteVec known = Serialize(expected);
    const ByteVec childKnown = Serialize(*expected.child);
    // The nested record grows by its own unknown field; its length byte follows.
    const ByteVec childOut = Concat({childKnown, {0xA0, 0x01, 0x07}});
    const ByteVec childIn = Concat({{0x2A, static_cast<uint8_t>(childKnown.size())}, childKnown});
    const auto found = std::search(known.begin(), known.end(), childIn.begin(), childIn.end());
    ASSERT_NE(found, known.end());
    const auto at = found - known.begin();
    known.erase(found, found + static_cast<std::ptrdiff_t>(childIn.size()));
    const ByteVec childField = Concat({{0x2A, static_cast<uint8_t>(childOut.size())}, childOut});
    known.insert(known.begin() + at, childField.begin(), childField.end());
    EXPECT_EQ(Hex(Serialize(**read)), Hex(Concat({known, UnknownOfEveryWireType, {0xF8, 0x07, 0x01}})));

    // Read, change, write: what the client does not describe survives.
    (*read)->required = 10;
    auto again = Parse<Probe>(Serialize(**read));
    ASSERT_TRUE(again);
    EXPECT_EQ((*again)->required, 10);
    EXPECT_EQ((*again)->unknownFields, (*read)->unknownFields);
    EXPECT_EQ(Serialize(**again), Serialize(**read));
}

TEST(CodecTest, KeepsAKnownFieldOfAnotherWireTypeAsUnknownAndLogsItOncePerMessageType)
{
    struct Case
    {
        const char* what;
        ByteVec field;
    };
    const Case cases[] = {
        {"a number as fixed32", {0x0D, 1, 2, 3, 4}},
        {"a text as a varint", {0x20, 0x01}},
        {"a record as fixed64", {0x29, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"a list of numbers as fixed32", {0x1D, 1, 2, 3, 4}},
        {"a single number as a length-delimited run", {0x3A, 0x01, 0x05}},
        {"a double as a varint", {0x48, 0x03}},
    };
    // The flag lives as long as the process: another test's bytes may already have tripped it.
    Probe::Info().wireTypeMismatchLogged = false;
    LogCapture capture;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const ByteVec bytes = Concat({{0x08, 0x03}, c.field});
        auto read = Parse<Probe>(bytes);
        ASSERT_TRUE(read) << read.error().message;
        EXPECT_EQ((*read)->required, 3);
        EXPECT_EQ(ByteVec((*read)->unknownFields.view().begin(), (*read)->unknownFields.view().end()), c.field);
        const ByteVec written = Serialize(**read);
        EXPECT_TRUE(std::equal(c.field.rbegin(), c.field.rend(), written.rbegin())) << Hex(written);
    }
    int warnings = 0;
    for (const auto& [type, text] : capture.entries)
        warnings += type == LogType::Warning && text.find("Probe: field") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(capture.Contains(LogType::Warning, "kept as an unknown field"));
}

TEST(CodecTest, ReadsTextsOfEveryShortLengthExactlyWithBytesAfterThemAndTheLastOccurrenceWins)
{
    // Texts followed by other fields within their record, and one that the record's end follows: each its own
    // characters, no more (the bytes after it are not zero), and an empty one is empty, not null.
    for (std::size_t n = 0; n <= 17; ++n)
    {
        SCOPED_TRACE(n);
        std::string chars;
        for (std::size_t i = 0; i < n; ++i)
            chars += i == 2 ? '\0' : static_cast<char>('A' + i);
        Probe probe;
        probe.text = chars;
        probe.big = -1;
        probe.wide = 0.5;
        auto read = Parse<Probe>(Serialize(probe));
        ASSERT_TRUE(read) << read.error().message;
        EXPECT_FALSE((*read)->text.IsNull());
        EXPECT_EQ((*read)->text.str(), chars);
        EXPECT_EQ((*read)->big, -1);

        ByteVec last{0x22, static_cast<uint8_t>(n)};
        last.insert(last.end(), chars.begin(), chars.end());
        auto atEnd = Parse<Probe>(last);
        ASSERT_TRUE(atEnd) << atEnd.error().message;
        EXPECT_EQ((*atEnd)->text.str(), chars);
    }
    // A second occurrence replaces the first, longer or shorter.
    auto twice = Parse<Probe>(ByteVec{0x22, 0x03, 'a', 'b', 'c', 0x22, 0x01, 'x', 0x38, 0x05, 0x22, 0x02, 'y', 'z',
                                      0x38, 0x06, 0x38, 0x07, 0x38, 0x08, 0x38, 0x09, 0x38, 0x0A, 0x38, 0x0B});
    ASSERT_TRUE(twice) << twice.error().message;
    EXPECT_EQ((*twice)->text.str(), "yz");
    EXPECT_EQ((*twice)->big, 11);
}

TEST(CodecTest, AcceptsPackedNumbersForAList)
{
    auto read = Parse<Probe>(ByteVec{0x1A, 0x03, 0x01, 0x96, 0x01, 0x18, 0x04});
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(*(*read)->numbers, (std::vector<int32_t>{1, 150, 4}));
}

TEST(CodecTest, KeepsConstructorValuesForMembersTheDataLacks)
{
    auto player = Parse<ZevPlayerInfo>(ByteVec{0x18, 0x05});
    ASSERT_TRUE(player);
    EXPECT_TRUE((*player)->headTexture.IsNull());
    EXPECT_FALSE((*player)->guoGuanRewarded);

    auto formation = Parse<ZevFormation>(ByteVec{0x0A, 0x01, 'f'});
    ASSERT_TRUE(formation);
    EXPECT_FALSE((*formation)->wuJiangs.IsNull());
    EXPECT_EQ((*formation)->wuJiangs.Count(), 0u);

    auto envelope = Parse<ZevObjPackage<ServerAccept>>(ByteVec{0x18, 0x01});
    ASSERT_TRUE(envelope);
    EXPECT_TRUE((*envelope)->finishTask);
    EXPECT_TRUE((*envelope)->taskContents.IsNull());

    auto withTasks = Parse<ZevObjPackage<ServerAccept>>(ByteVec{0x12, 0x00});
    ASSERT_TRUE(withTasks);
    EXPECT_EQ((*withTasks)->taskContents.Count(), 1u);
}

TEST(CodecTest, MergesASecondOccurrenceOfARecordIntoTheFirst)
{
    // child{required=1}, then child{text="t"}: one child with both.
    auto read = Parse<Probe>(ByteVec{0x2A, 0x02, 0x08, 0x01, 0x2A, 0x03, 0x22, 0x01, 't'});
    ASSERT_TRUE(read);
    ASSERT_TRUE((*read)->child);
    EXPECT_EQ((*read)->child->required, 1);
    EXPECT_EQ((*read)->child->text, "t");
}

TEST(CodecTest, RecordsOfAParseOutliveTheirMessageAndAreReleasedOnAnyThread)
{
    // Three children {text = "c0".."c2"}, read into records of one parse.
    ByteVec bytes;
    for (char c : {'0', '1', '2'})
        bytes.insert(bytes.end(), {0x32, 0x04, 0x22, 0x02, 'c', static_cast<uint8_t>(c)});
    Ref<Probe> kept;
    Ref<Probe> elsewhere;
    {
        auto read = Parse<Probe>(bytes);
        ASSERT_TRUE(read);
        ASSERT_EQ((*read)->children.Count(), 3u);
        kept = (*read)->children[0];
        elsewhere = (*read)->children[2];
    } // the message and its second child go here
    // Another parse on this thread between the releases of the first.
    auto other = Parse<Probe>(ByteVec{0x2A, 0x02, 0x08, 0x07});
    ASSERT_TRUE(other);
    std::string readThere;
    std::thread releaser(
        [&elsewhere, &readThere]
        {
            readThere = elsewhere->text.str();
            elsewhere.reset();
        });
    releaser.join();
    EXPECT_EQ(readThere, "c2");
    EXPECT_EQ(kept->text, "c0");
    EXPECT_EQ((*other)->child->required, 7);
    kept.reset(); // the last record of the first parse; its memory goes with it (the leak check says so)
    other->reset();
}

TEST(CodecTest, ListsOfAParseOutliveTheirRecordsAndLaterListsComeFromTheHeap)
{
    // A child {numbers = [5, 6], texts = ["a"]} and numbers = [9] of the message itself.
    const ByteVec bytes{0x32, 0x07, 0x18, 0x05, 0x18, 0x06, 0x62, 0x01, 'a', 0x18, 0x09};
    List<int32_t> numbers;
    List<Text> texts;
    {
        auto read = Parse<Probe>(bytes);
        ASSERT_TRUE(read) << read.error().message;
        ASSERT_EQ((*read)->children.Count(), 1u);
        numbers = (*read)->children[0]->numbers;
        texts = (*read)->children[0]->texts;
        EXPECT_EQ(*(*read)->numbers, (std::vector<int32_t>{9}));
    } // every record goes here; the two lists stay
    EXPECT_EQ(detail::CurrentListMemory(), nullptr);
    // A failed parse leaves the thread's lists to the heap as well.
    EXPECT_FALSE(Parse<Probe>(ByteVec{0x32, 0x07, 0x18}));
    EXPECT_EQ(detail::CurrentListMemory(), nullptr);
    std::vector<int32_t> readThere;
    std::thread releaser(
        [&numbers, &readThere]
        {
            readThere = numbers.ToVector();
            numbers = nullptr;
        });
    releaser.join();
    EXPECT_EQ(readThere, (std::vector<int32_t>{5, 6}));
    ASSERT_EQ(texts.Count(), 1u);
    EXPECT_EQ(texts[0], "a");
    texts = nullptr; // the parse's last hold: its memory goes with it (the leak check says so)
}

TEST(CodecTest, ListsOfAParseGrowAfterItOnAnyThreadAndOnTheThreadOfALaterParse)
{
    // A child {numbers = [5, 6]}, read into buffers of the parse's memory.
    const ByteVec bytes{0x32, 0x04, 0x18, 0x05, 0x18, 0x06};
    List<int32_t> numbers;
    List<int32_t> copied;
    {
        auto read = Parse<Probe>(bytes);
        ASSERT_TRUE(read) << read.error().message;
        numbers = (*read)->children[0]->numbers;
    }
    // Grown during a later parse on this thread, the list does not take the later parse's memory: it outlives it.
    {
        auto other = Parse<Probe>(ByteVec{0x18, 0x01});
        ASSERT_TRUE(other);
        for (int32_t i = 0; i < 20; ++i)
            numbers.Add(100 + i);
        copied = numbers.Clone();
    }
    // Grown again on another thread, and released there; its first buffers went back to the first parse's memory.
    std::thread grower(
        [&numbers]
        {
            for (int32_t i = 0; i < 100; ++i)
                numbers.Add(i);
            numbers = nullptr;
        });
    grower.join();
    ASSERT_EQ(copied.Count(), 22u);
    EXPECT_EQ(copied[0], 5);
    EXPECT_EQ(copied[1], 6);
    EXPECT_EQ(copied[21], 119);
    // Moved and swapped between lists made in and outside a parse, each buffer still goes where it came from.
    auto read = Parse<Probe>(bytes);
    ASSERT_TRUE(read);
    List<int32_t> heap = {1, 2, 3};
    std::swap(*heap, *(*read)->children[0]->numbers);
    EXPECT_EQ(*heap, (std::vector<int32_t>{5, 6}));
    *copied = std::move(*heap);
    read->reset();
    EXPECT_EQ(*copied, (std::vector<int32_t>{5, 6})); // the last holds of the parses' memory (the leak check says so)
}

TEST(CodecTest, RecordsThatAParsesConstructorsMakeOutliveTheirMessageAndAreReleasedOnAnyThread)
{
    // made {required = 4, text = "m"}
    const ByteVec bytes{0x0A, 0x05, 0x08, 0x04, 0x22, 0x01, 'm'};
    Ref<Probe> kept;
    {
        auto read = Parse<Holder>(bytes);
        ASSERT_TRUE(read) << read.error().message;
        kept = (*read)->made;
    } // the holder goes here; its child stays
    int32_t readThere = 0;
    std::thread releaser(
        [&kept, &readThere]
        {
            readThere = kept->required;
            EXPECT_EQ(kept->text, "m");
            kept.reset(); // the parse's last hold: its memory goes with it (the leak check says so)
        });
    releaser.join();
    EXPECT_EQ(readThere, 4);
}

// The writer reads a Ref's record from its first word, as here, without a call through the record's table.
const void* FirstWord(const void* object)
{
    const void* word = nullptr;
    std::memcpy(&word, object, sizeof word);
    return word;
}

TEST(CodecTest, ARefHoldsItsRecordFirst)
{
    Probe p;
    p.child = MakeRef<Probe>();
    EXPECT_EQ(FirstWord(&p.child), p.child.get());
    p.child = nullptr;
    EXPECT_EQ(FirstWord(&p.child), nullptr);
}

// The writer reads a list's records in place, one call for the whole list.
TEST(CodecTest, AListOfRecordsGivesItsRecordsInPlace)
{
    LeafHolder h;
    const ListOps& ops = *LeafHolder::Info().Find(1)->listOps;
    EXPECT_EQ(ops.records(&h.leaves).count, 0u); // a null list
    h.leaves = List<Ref<Leaf>>{MakeRef<Leaf>(), nullptr, MakeRef<Leaf>()};
    const RecordSpan span = ops.records(&h.leaves);
    ASSERT_EQ(span.count, 3u);
    EXPECT_EQ(span.At(0), h.leaves[0].get());
    EXPECT_EQ(span.At(1), nullptr);
    EXPECT_EQ(span.At(2), h.leaves[2].get());
}

TEST(CodecTest, LeavesOutOnlyTheMembersTheRulesLeaveOut)
{
    Probe p;
    p.numbers = nullptr;
    p.child = nullptr;
    auto onlyRequired = Parse<OnlyRequired>(Serialize(p));
    ASSERT_TRUE(onlyRequired);
    EXPECT_EQ((*onlyRequired)->required, 0);

    ZevFormation f;
    f.wuJiangs = List<Text>{Text("a"), Text(""), Text("b")};
    auto back = Parse<ZevFormation>(Serialize(f));
    ASSERT_TRUE(back);
    EXPECT_EQ(*(*back)->wuJiangs, (std::vector<Text>{Text("a"), Text(""), Text("b")}));
}

// One optional member of each number kind, beside a required one that is always written.
struct OptionalNumbers final
{
    int32_t small = 0;
    int64_t big = 0;
    bool flag = false;
    float single = 0;
    double wide = 0;
    int64_t always = 0;
    static const MessageInfo& Info()
    {
        using M = OptionalNumbers;
        static const MessageInfo info = Describe<M>("OptionalNumbers", {
                                                                           {1, ZEV_MEMBER(small), field::Optional},
                                                                           {2, ZEV_MEMBER(big), field::Optional},
                                                                           {3, ZEV_MEMBER(flag), field::Optional},
                                                                           {4, ZEV_MEMBER(single), field::Optional},
                                                                           {5, ZEV_MEMBER(wide), field::Optional},
                                                                           {6, ZEV_MEMBER(always)},
                                                                       });
        return info;
    }
};

TEST(CodecTest, WritesAnOptionalNumberOfEveryKindOnlyWhenNonZero)
{
    struct Case
    {
        const char* what;
        std::function<void(OptionalNumbers&)> set;
        const char* hex;
    };
    const Case cases[] = {
        {"all zero", [](OptionalNumbers&) {}, "30 00"},
        {"int32", [](OptionalNumbers& m) { m.small = 5; }, "08 05 30 00"},
        {"int64", [](OptionalNumbers& m) { m.big = int64_t{1} << 33; }, "10 80 80 80 80 20 30 00"},
        {"bool", [](OptionalNumbers& m) { m.flag = true; }, "18 01 30 00"},
        {"float", [](OptionalNumbers& m) { m.single = 1.0f; }, "25 00 00 80 3F 30 00"},
        {"double", [](OptionalNumbers& m) { m.wide = -2.0; }, "29 00 00 00 00 00 00 00 C0 30 00"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        OptionalNumbers m;
        c.set(m);
        const ByteVec bytes = Serialize(m);
        EXPECT_EQ(Hex(bytes), c.hex);
        auto back = Parse<OptionalNumbers>(bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(Serialize(**back), bytes);
    }
}

TEST(CodecTest, RefusesHostileBytesWithALocatedError)
{
    struct Case
    {
        const char* what;
        ByteVec bytes;
        const char* fragment;
    };
    ByteVec deep;
    for (int i = 0; i <= MaxNesting + 1; ++i)
    {
        ByteVec outer = {0x2A};
        for (std::size_t n = deep.size();; n >>= 7)
        {
            outer.push_back(static_cast<uint8_t>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
            if (n <= 0x7F)
                break;
        }
        outer.insert(outer.end(), deep.begin(), deep.end());
        deep.swap(outer);
    }
    ByteVec deepGroups;
    for (int i = 0; i <= MaxNesting + 1; ++i)
        deepGroups.insert(deepGroups.begin(), {0xA3, 0x01});
    const Case cases[] = {
        {"truncated varint", {0x08, 0x80}, "truncated varint at offset 1 (field 1)"},
        {"truncated key", {0x80}, "truncated field key"},
        {"over-long varint", {0x08, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, "ten bytes"},
        {"length past the buffer", {0x22, 0x05, 'a'}, "length past the end"},
        {"huge length", {0x22, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, "length past the end"},
        {"length past a nested record",
         {0x2A, 0x02, 0x22, 0x05, 'a', 'b'},
         "Probe: length past the end at offset 3 (field 4)"},
        {"a number as a truncated fixed32", {0x0D, 1, 2}, "truncated fixed32 at offset 1 (field 1)"},
        {"a text as a truncated varint", {0x20, 0x80}, "truncated varint"},
        {"truncated fixed32", {0x45, 1, 2}, "truncated fixed32"},
        {"truncated fixed64", {0x49, 1, 2, 3}, "truncated fixed64"},
        {"truncated packed list", {0x1A, 0x02, 0x01, 0x80}, "truncated varint"},
        {"field number 0", {0x00, 0x01}, "invalid field number"},
        {"invalid wire type", {0xA6, 0x01}, "invalid wire type"},
        {"stray end of group", {0xA4, 0x01}, "unexpected end of group"},
        {"unterminated group", {0xA3, 0x01, 0x08, 0x01}, "unterminated group"},
        {"mismatched group", {0xA3, 0x01, 0xAC, 0x01}, "mismatched end of group"},
        {"records nested too deeply", deep, "nested too deeply"},
        {"groups nested too deeply", deepGroups, "nested too deeply"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto read = Parse<Probe>(c.bytes);
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().message.find(c.fragment), std::string::npos) << read.error().message;
    }
}

TEST(CodecTest, NeverReadsPastAnyTruncationOfAValidMessage)
{
    Probe p;
    p.required = -1;
    p.text = "text";
    p.child = MakeRef<Probe>();
    p.child->numbers = List<int32_t>{300, 5};
    p.children = List<Ref<Probe>>{MakeRef<Probe>()};
    p.bytes = ByteVec{1, 2, 3};
    const ByteVec bytes = Serialize(p);
    for (std::size_t n = 0; n < bytes.size(); ++n)
    {
        // An exact copy of the prefix, so AddressSanitizer sees any read past it.
        const ByteVec prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        auto read = Parse<Probe>(prefix);
        (void)read; // a clean cut between fields parses; any other cut fails, never crashes
    }
    EXPECT_TRUE(Parse<Probe>(bytes));
}

TEST(CodecTest, RefusesToWriteAMessageItCannotWriteSoundlyAndNamesTheField)
{
    struct Case
    {
        const char* what;
        std::function<Ref<Probe>()> make;
        const char* fragment;
    };
    std::vector<Ref<Probe>> loops; // cycles broken at the end so the test frees them
    const auto chain = [](int depth)
    {
        Ref<Probe> inner = MakeRef<Probe>();
        for (int i = 0; i < depth; ++i)
        {
            auto outer = MakeRef<Probe>();
            outer->child = inner;
            inner = outer;
        }
        return inner;
    };
    const Case cases[] = {
        {"a record holding itself",
         [&]
         {
             auto loop = MakeRef<Probe>();
             loop->child = loop;
             loops.push_back(loop);
             return loop;
         },
         "Probe field 5: a record that contains itself"},
        {"a list holding its owner",
         [&]
         {
             auto owner = MakeRef<Probe>();
             owner->child = MakeRef<Probe>();
             owner->child->children = List<Ref<Probe>>{MakeRef<Probe>(), owner};
             loops.push_back(owner);
             return owner;
         },
         "Probe field 6: a record that contains itself"},
        {"nesting past the bound", [&] { return chain(MaxNesting + 1); }, "Probe field 5: records nested deeper"},
        {"a null record in a list",
         [&]
         {
             auto p = MakeRef<Probe>();
             p->children = List<Ref<Probe>>{MakeRef<Probe>(), nullptr};
             return p;
         },
         "Probe field 6: a null element in a list (element 1)"},
        {"a null text in a list",
         [&]
         {
             auto p = MakeRef<Probe>();
             p->texts = List<Text>{Text("a"), Text()};
             return p;
         },
         "Probe field 12: a null element in a list (element 1)"},
        {"a null byte array in a list",
         [&]
         {
             auto p = MakeRef<Probe>();
             p->blobs = List<ByteArray>{ByteArray(), ByteVec{1}};
             return p;
         },
         "Probe field 13: a null element in a list (element 0)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto msg = c.make();
        auto written = TrySerialize(*msg);
        ASSERT_FALSE(written);
        EXPECT_NE(written.error().message.find(c.fragment), std::string::npos) << written.error().message;
        LogCapture capture;
        EXPECT_TRUE(Serialize(*msg).empty());
        EXPECT_TRUE(capture.Contains(LogType::Error, c.fragment));
    }
    for (auto& loop : loops)
    {
        loop->child = nullptr;
        loop->children = nullptr;
    }

    // The bound itself is sound and reads back; the same record twice side by side is no cycle.
    EXPECT_TRUE(Parse<Probe>(Serialize(*chain(MaxNesting))));
    auto shared = MakeRef<Probe>();
    auto twice = MakeRef<Probe>();
    twice->children = List<Ref<Probe>>{shared, shared};
    auto back = Parse<Probe>(Serialize(*twice));
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)->children.Count(), 2u);
}

// An inventory entry holds only flat records (its rewards): the writer writes it in its list's frame, and must give the
// bytes and the refusals that a record written on its own gives.
TEST(CodecTest, WritesRecordsOfFlatRecordsInTheirListsFrameAsOnTheirOwn)
{
    const auto entry = [](int32_t i, std::vector<Ref<ZevRewardItem>> rewards)
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = "gift_" + std::to_string(i);
        item->count = i * 300; // two bytes
        item->rewardItems = List<Ref<ZevRewardItem>>(std::move(rewards));
        return item;
    };
    const auto reward = [](const char* name, int32_t count)
    {
        auto r = MakeRef<ZevRewardItem>();
        r->itemName = name;
        r->count = count;
        return r;
    };
    ZevGuideStepFinishResp reply;
    for (int32_t i = 0; i < 70; ++i) // more entries and rewards than the writer takes at one call
        reply.packageItems.Add(entry(i, std::vector<Ref<ZevRewardItem>>(i % 20, reward("money_gold", i))));
    ByteVec alone;
    for (const auto& item : reply.packageItems)
    {
        const ByteVec one = Serialize(*item);
        alone.push_back(0x0A); // field 1, delimited
        std::size_t n = one.size();
        for (; n >= 0x80; n >>= 7)
            alone.push_back(static_cast<uint8_t>(n | 0x80));
        alone.push_back(static_cast<uint8_t>(n));
        alone.insert(alone.end(), one.begin(), one.end());
    }
    EXPECT_EQ(Serialize(reply), alone);

    reply.packageItems[7]->rewardItems = List<Ref<ZevRewardItem>>{reward("a", 1), nullptr};
    auto refused = TrySerialize(reply);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("ZevPackageItemInfo field 5: a null element in a list (element 1)"),
              std::string::npos)
        << refused.error().message;
}

TEST(CodecTest, NeverWritesClientOnlyMembers)
{
    // A member without a table entry (a refresh flag, say) stays on the client.
    struct WithFlag final
    {
        int32_t value = 0;
        bool inRefresh = false;
        static const MessageInfo& Info()
        {
            using M = WithFlag;
            static const MessageInfo info = Describe<M>("WithFlag", {{1, ZEV_MEMBER(value)}});
            return info;
        }
    };
    WithFlag w;
    w.value = 1;
    w.inRefresh = true;
    EXPECT_EQ(Hex(Serialize(w)), "08 01");
}

TEST(CodecTest, LogsARepeatedTagInATable)
{
    LogCapture capture;
    using M = Probe;
    const MessageInfo info = Describe<M>("Twice", {{1, ZEV_MEMBER(required)}, {1, ZEV_MEMBER(optional)}});
    EXPECT_TRUE(capture.Contains(LogType::Error, "Twice: field tag 1"));
}

TEST(CodecTest, FindsRegisteredMessagesByName)
{
    const MessageInfo* info = FindMessage("ZevPlayerInfo");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info, &ZevPlayerInfo::Info());
    EXPECT_EQ(FindMessage("NoSuchMessage"), nullptr);
}
} // namespace
} // namespace zev
