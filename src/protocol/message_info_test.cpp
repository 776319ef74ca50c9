/*
 * Checks the field tables that Describe builds and the codec's use of them. Small local message
 * classes show that entries come out in tag order under their members' names, and that members
 * inherited from a base serialise and parse like a message's own. The last test starts from
 * RegisteredMessages() and follows nested record types, checking the names in each table it
 * reaches.
 */
#include "protocol/codec.h"
#include "protocol/message_info.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace zev
{
namespace
{
bool IsIdentifier(std::string_view name)
{
    // The empty test comes first, as name[0] on an empty view is undefined.
    if (name.empty() || (name[0] >= '0' && name[0] <= '9'))
        return false;
    for (char c : name)
        if (!(c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

// Scripts and descriptor sets address fields by these names, so a blank or doubled one would
// silently send one member's value to another.
void ExpectNamedOnce(const MessageInfo& info)
{
    // Views rather than copies: the names they point to outlive this call.
    std::set<std::string_view> seen;
    for (const FieldInfo& f : info.fields)
    {
        EXPECT_TRUE(IsIdentifier(f.name)) << info.name << " tag " << f.tag << ": \"" << f.name << "\"";
        // insert() gives false for a name already seen. EXPECT rather than ASSERT, so one run
        // reports every bad field of a table.
        EXPECT_TRUE(seen.insert(f.name).second) << info.name << ": \"" << f.name << "\" twice";
    }
}

struct Sample final
{
    int32_t count = 0;
    // Declared without New(), unlike the ids lists below, to go with field::Absent in its entry.
    List<Text> names;

    static const MessageInfo& Info()
    {
        using M = Sample;
        // Tag 2 is listed before tag 1 on purpose: the table has to sort them, so that count ends
        // up as fields[0].
        static const MessageInfo info =
            Describe<M>("Sample", {{2, ZEV_MEMBER(names), field::Absent}, {1, ZEV_MEMBER(count)}});
        return info;
    }
};
// The members two messages share, and one message over them that keeps them behind another base.
struct SharedShape
{
    int32_t count = 0;
    Text title;
    List<int32_t> ids = List<int32_t>::New();
};

// A non-empty first base pushes SharedShape away from the start of OverShape: count is at offset 0
// in SharedShape but at 8 in OverShape. An offset taken within the base would land on before.
struct Leading
{
    int64_t before = 0;
};

struct OverShape final : Leading, SharedShape
{
    bool own = false;

    static const MessageInfo& Info()
    {
        using M = OverShape;
        // &M::count has the type of a SharedShape member, so these entries take FieldOf's
        // base-class constructor, which converts the pointer to one within M; own takes the plain
        // one.
        static const MessageInfo info = Describe<M>("OverShape", {
                                                                     {1, ZEV_MEMBER(count)},
                                                                     {2, ZEV_MEMBER(title)},
                                                                     {3, ZEV_MEMBER(ids)},
                                                                     {4, ZEV_MEMBER(own)},
                                                                 });
        return info;
    }
};

// The same members, tags and flags as OverShape without any base, so its bytes serve as the
// reference.
struct Flat final
{
    int32_t count = 0;
    Text title;
    List<int32_t> ids = List<int32_t>::New();
    bool own = false;

    static const MessageInfo& Info()
    {
        using M = Flat;
        static const MessageInfo info = Describe<M>("Flat", {
                                                                {1, ZEV_MEMBER(count)},
                                                                {2, ZEV_MEMBER(title)},
                                                                {3, ZEV_MEMBER(ids)},
                                                                {4, ZEV_MEMBER(own)},
                                                            });
        return info;
    }
};
} // namespace

TEST(MessageInfoTest, InheritedMembersTravelAsTheMessagesOwnWhereverTheirBaseLies)
{
    OverShape shaped;
    // Has no entry in the table, so 99 must not travel: read.before is expected to stay 0.
    shaped.before = 99;
    shaped.count = 7;
    shaped.title = Text("seven");
    shaped.ids.Add(3);
    shaped.own = true;
    Flat flat;
    flat.count = 7;
    flat.title = Text("seven");
    flat.ids.Add(3);
    flat.own = true;
    const std::vector<uint8_t> bytes = Serialize(shaped);
    EXPECT_EQ(bytes, Serialize(flat));

    OverShape read;
    ASSERT_TRUE(ParseInto(read, bytes));
    EXPECT_EQ(read.before, 0);
    EXPECT_EQ(read.count, 7);
    EXPECT_EQ(read.title, Text("seven"));
    // ASSERT, as read.ids[0] needs an element to be there.
    ASSERT_EQ(read.ids.Count(), 1u);
    EXPECT_EQ(read.ids[0], 3);
    EXPECT_TRUE(read.own);
    EXPECT_EQ(OverShape::Info().fields[0].name, "count");
}

TEST(MessageInfoTest, AnEntryCarriesItsMemberName)
{
    const MessageInfo& info = Sample::Info();
    ASSERT_EQ(info.fields.size(), 2u);
    EXPECT_EQ(info.fields[0].name, "count");
    EXPECT_EQ(info.fields[1].name, "names");
    EXPECT_TRUE(info.fields[1].IsAbsentList());
}

TEST(MessageInfoTest, EveryRegisteredTableNamesEachFieldOnceWithinItsMessage)
{
    // An empty registry would let the walk below pass without checking anything.
    ASSERT_FALSE(RegisteredMessages().empty());
    std::set<const MessageInfo*> visited;
    std::vector<const MessageInfo*> pending;
    for (auto info : RegisteredMessages())
        pending.push_back(&info());
    while (!pending.empty()) // nested record types too, registered or not
    {
        const MessageInfo* info = pending.back();
        pending.pop_back();
        // Tables are told apart by address. Skipping those already visited ends the walk even when
        // a record type contains itself.
        if (!visited.insert(info).second)
            continue;
        ExpectNamedOnce(*info);
        // For a list, kind and nested describe the element type, so lists of records are followed
        // too.
        for (const FieldInfo& f : info->fields)
            if (f.kind == WireKind::Message)
                pending.push_back(&f.nested());
    }
}
} // namespace zev
