#include "engine/base/log.h"
#include "protocol/codec.h"
#include "protocol/message_info.h"
#include "protocol/messages/account.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/login.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/zone.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using ByteVec = std::vector<uint8_t>;

// A message with one member of each kind, nesting itself, for the rules that no real message
// shows on its own.
struct Probe final
{
    int32_t required = 0;
    int32_t optional = 0;
    List<int32_t> numbers = List<int32_t>::New();
    Text text;
    Ref<Probe> child;
    List<Ref<Probe>> children; // left absent
    int64_t big = 0;
    float single = 0;
    double wide = 0;
    ByteArray bytes;
    bool flag = false;

    static const MessageInfo& Info()
    {
        static const FieldOf<Probe> fields[] = {
            {1, &Probe::required}, {2, &Probe::optional, field::Optional},
            {3, &Probe::numbers},  {4, &Probe::text},
            {5, &Probe::child},    {6, &Probe::children, field::Absent},
            {7, &Probe::big},      {8, &Probe::single},
            {9, &Probe::wide},     {10, &Probe::bytes},
            {11, &Probe::flag},
        };
        static const MessageInfo info = Describe<Probe>("Probe", fields);
        return info;
    }
};

// Only field 1 is described: bytes of a Probe without it make "optional" members drop out.
struct OnlyRequired final
{
    int32_t required = 0;
    static const MessageInfo& Info()
    {
        static const MessageInfo info = Describe<OnlyRequired>("OnlyRequired", {{1, &OnlyRequired::required}});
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

TEST(CodecTest, ReadsFieldsInAnyOrderAndSkipsUnknownFieldsOfEveryWireType)
{
    const ByteVec bytes = {
        0x22, 0x01, 'x',                                // 4 text, before 1
        0xA0, 0x01, 0x05,                               // 20 varint, unknown
        0xA9, 0x01, 1,    2,    3,    4,    5, 6, 7, 8, // 21 fixed64, unknown
        0xB2, 0x01, 0x02, 0xAA, 0xBB,                   // 22 length-delimited, unknown
        0xBD, 0x01, 1,    2,    3,    4,                // 23 fixed32, unknown
        0xC3, 0x01, 0x08, 0x01, 0xC4, 0x01,             // 24 group holding a varint, unknown
        0x08, 0x09,                                     // 1 varint
    };
    auto read = Parse<Probe>(bytes);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ((*read)->text, "x");
    EXPECT_EQ((*read)->required, 9);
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

TEST(CodecTest, LeavesOutOnlyTheMembersTheRulesLeaveOut)
{
    Probe p;
    p.numbers = nullptr;
    p.child = nullptr;
    auto onlyRequired = Parse<OnlyRequired>(Serialize(p));
    ASSERT_TRUE(onlyRequired);
    EXPECT_EQ((*onlyRequired)->required, 0);

    // Null list elements keep their places as empty texts.
    ZevFormation f;
    f.wuJiangs = List<Text>{Text("a"), Text(), Text("b")};
    auto back = Parse<ZevFormation>(Serialize(f));
    ASSERT_TRUE(back);
    EXPECT_EQ(*(*back)->wuJiangs, (std::vector<Text>{Text("a"), Text(""), Text("b")}));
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
        {"wrong wire type", {0x0D, 1, 2, 3, 4}, "wrong wire type"},
        {"text sent as varint", {0x20, 0x01}, "wrong wire type"},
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

TEST(CodecTest, CutsARecordThatContainsItselfWhenWriting)
{
    auto loop = MakeRef<Probe>();
    loop->child = loop;
    loop->children = List<Ref<Probe>>{loop, loop};
    LogCapture capture;
    const ByteVec bytes = Serialize(*loop);
    loop->child = nullptr; // break the cycle so the test frees it
    loop->children = nullptr;
    EXPECT_TRUE(capture.Contains(LogType::Error, "contains itself"));
    EXPECT_TRUE(Parse<Probe>(bytes));

    Ref<Probe> chain = MakeRef<Probe>();
    for (int i = 0; i < MaxNesting + 5; ++i)
    {
        auto outer = MakeRef<Probe>();
        outer->child = chain;
        chain = outer;
    }
    EXPECT_TRUE(Parse<Probe>(Serialize(*chain)));
    EXPECT_TRUE(capture.Contains(LogType::Error, "nested too deeply"));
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
            static const MessageInfo info = Describe<WithFlag>("WithFlag", {{1, &WithFlag::value}});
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
    const MessageInfo info = Describe<Probe>("Twice", {{1, &Probe::required}, {1, &Probe::optional}});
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
