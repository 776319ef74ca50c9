/*
 * Checks the Lua "pb" modules by running small chunks and comparing the text of their one result.
 * The schemas are built in C++ as serialized FileDescriptorSets and reach Lua as the globals
 * testSet and outerSet; a test has to pb.load them before it names their types. The Lua state
 * belongs to the fixture, so loaded schemas and options last from one Eval to the next within a
 * test and are gone in the next test. Chunks that switch an option therefore switch it back before
 * they return.
 */
#include "scripting/lua_eval_testing.h"
#include "scripting/lua_state.h"

#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>
#include <lua.hpp>
#include <string>

namespace zev
{
namespace
{
namespace gp = google::protobuf;

// A hand-made schema with what our tables never have: an enum, a map, a required field.
std::string TestSet()
{
    gp::FileDescriptorSet set;
    gp::FileDescriptorProto* file = set.add_file();
    file->set_name("test.proto");
    file->set_package("test");
    // proto2 is needed for the required label and the explicit default below; proto3 allows
    // neither.
    file->set_syntax("proto2");
    gp::EnumDescriptorProto* color = file->add_enum_type();
    color->set_name("Color");
    // In proto2 the first value listed is the enum's default, whatever its number, so an absent
    // color defaults to RED.
    for (auto [name, n] : {std::pair{"RED", 1}, std::pair{"BLUE", 2}})
    {
        auto* v = color->add_value();
        v->set_name(name);
        v->set_number(n);
    }
    gp::DescriptorProto* item = file->add_message_type();
    item->set_name("Item");
    // Returns the new field so that a caller can add what only some fields need, such as a type
    // name or a default.
    auto add = [](gp::DescriptorProto* m, const char* name, int n, gp::FieldDescriptorProto::Type type,
                  gp::FieldDescriptorProto::Label label = gp::FieldDescriptorProto::LABEL_OPTIONAL)
    {
        auto* f = m->add_field();
        f->set_name(name);
        f->set_number(n);
        f->set_type(type);
        f->set_label(label);
        return f;
    };
    add(item, "id", 1, gp::FieldDescriptorProto::TYPE_INT32, gp::FieldDescriptorProto::LABEL_REQUIRED);
    add(item, "name", 2, gp::FieldDescriptorProto::TYPE_STRING);
    gp::DescriptorProto* bag = file->add_message_type();
    bag->set_name("Bag");
    add(bag, "big", 1, gp::FieldDescriptorProto::TYPE_INT64);
    add(bag, "small", 2, gp::FieldDescriptorProto::TYPE_INT32);
    // The leading dot makes the type name absolute, so it is not searched for relative to Bag's
    // scope.
    add(bag, "items", 3, gp::FieldDescriptorProto::TYPE_MESSAGE, gp::FieldDescriptorProto::LABEL_REPEATED)
        ->set_type_name(".test.Item");
    add(bag, "color", 4, gp::FieldDescriptorProto::TYPE_ENUM)->set_type_name(".test.Color");
    add(bag, "blob", 5, gp::FieldDescriptorProto::TYPE_BYTES);
    // A descriptor holds defaults as text for every field type, hence "7" for an int32.
    add(bag, "count", 6, gp::FieldDescriptorProto::TYPE_INT32)->set_default_value("7");
    return set.SerializeAsString();
}

// A file that imports test.proto.
std::string DependentSet()
{
    gp::FileDescriptorSet set;
    gp::FileDescriptorProto* file = set.add_file();
    file->set_name("outer.proto");
    file->set_package("outer");
    // Imports go by file name, not by package. The string has to equal the name given in TestSet,
    // or outer.proto would wait for ever.
    file->add_dependency("test.proto");
    gp::DescriptorProto* box = file->add_message_type();
    box->set_name("Box");
    auto* f = box->add_field();
    f->set_name("bag");
    f->set_number(1);
    f->set_type(gp::FieldDescriptorProto::TYPE_MESSAGE);
    f->set_label(gp::FieldDescriptorProto::LABEL_OPTIONAL);
    f->set_type_name(".test.Bag");
    return set.SerializeAsString();
}

class PbModuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lua_State* L = state.get();
        const std::string set = TestSet();
        // The length is passed because a serialized set may hold zero bytes, where a C string
        // would end.
        lua_pushlstring(L, set.data(), set.size());
        lua_setglobal(L, "testSet");
        const std::string outer = DependentSet();
        lua_pushlstring(L, outer.data(), outer.size());
        lua_setglobal(L, "outerSet");
    }

    // Runs the chunk and returns its one result as text ("error: ..." when it raised).
    std::string Eval(const std::string& code)
    {
        lua_State* L = state.get();
        // Each chunk gets its own local pb, while require returns the same module table every
        // time. Locals end with the chunk; what pb has loaded does not.
        const std::string chunk = "local pb = require 'pb'\n" + code;
        return testing::EvalText(L, chunk);
    }

    LuaState state{[](std::string_view) { return std::vector<uint8_t>{}; }};
};

TEST_F(PbModuleTest, RoundTripsWideIntegersNegativesNestedListsEnumsAndBytes)
{
    // 9007199254740993 is 2^53 + 1, the first positive integer that a double cannot hold, so a
    // detour through a Lua float would show as ...992. The zero byte inside blob checks that its
    // length of 3 survives.
    EXPECT_EQ(Eval(R"(
        assert(pb.load(testSet))
        local bytes = pb.encode("test.Bag", {big = 9007199254740993, small = -1, color = "BLUE", blob = "a\0b",
            items = {{id = 1, name = "x"}, {id = 2}}})
        local t = pb.decode(".test.Bag", bytes)
        return table.concat({math.type(t.big), tostring(t.big), t.small, t.color, #t.blob, #t.items,
            t.items[1].name, t.items[2].id}, " "))"),
              "integer 9007199254740993 -1 BLUE 3 2 x 2");
    // No load here: the schema is still there from the Eval above. The color goes in as a number
    // this time, and comes out as one only while enum_as_value is on.
    EXPECT_EQ(Eval("pb.option 'enum_as_value'; local t = pb.decode('test.Bag', pb.encode('test.Bag', {color = 2}))"
                   " pb.option 'enum_as_name'; return t.color"),
              "2");
}

// The first byte, 10 in hex, is the tag: field 2 shifted left by 3, plus wire type 0. The value is
// sign-extended to 64 bits and cut into groups of 7: nine bytes FF carry 63 bits and the last byte
// 01 carries the one left over.
TEST_F(PbModuleTest, EncodesThroughOurWireRulesForNegativeInt32)
{
    // -1 as int32 is ten bytes on the wire, as our codec writes it.
    EXPECT_EQ(Eval("pb.load(testSet) return pb.tohex(pb.encode('test.Bag', {small = -1}))"),
              "10 FF FF FF FF FF FF FF FF FF 01");
}

TEST_F(PbModuleTest, LoadAnswersFalseForGarbageAndAcceptsTheSameSetTwice)
{
    // Three bytes 255 each say that another byte follows, so the first tag never ends and the
    // parse fails.
    EXPECT_EQ(Eval("local ok, pos = pb.load('\\255\\255\\255') return tostring(ok)"), "false");
    // The second load finds test.proto already known, keeps it and has nothing left to build,
    // which counts as success.
    EXPECT_EQ(Eval("return tostring(pb.load(testSet)) .. tostring(pb.load(testSet))"), "truetrue");
    EXPECT_EQ(Eval("return tostring(pb.load(42))"), "false");
}

TEST_F(PbModuleTest, ADependencyMayComeBeforeOrAfterItsUser)
{
    // Loaded first, outer.proto is kept but not built, so its type is still unknown. Loading
    // test.proto then builds both in one call, without a second load of outerSet.
    EXPECT_EQ(Eval("pb.load(outerSet) local before = pb.type('outer.Box') pb.load(testSet)"
                   " return tostring(before) .. ' ' .. pb.type('outer.Box')"),
              "nil .outer.Box");
    EXPECT_EQ(Eval("local t = pb.decode('outer.Box', pb.encode('outer.Box', {bag = {small = 5}})) return t.bag.small"),
              "5");
}

TEST_F(PbModuleTest, MissingRequiredFieldsPassAndUnknownKeysAreIgnored)
{
    // The required id is left out on purpose: neither encode nor decode may refuse the message,
    // and id must read as nil rather than 0.
    EXPECT_EQ(Eval("pb.load(testSet) local t = pb.decode('test.Item', pb.encode('test.Item', {name = 'n', extra = 1}))"
                   " return tostring(t.id) .. ' ' .. t.name"),
              "nil n");
}

TEST_F(PbModuleTest, RaisesOnWrongValueTypesMalformedBytesUnknownTypesAndOptions)
{
    struct Case
    {
        const char* code;
        const char* error;
    };
    // The text '3' must be refused although Lua itself would convert it to a number. In the
    // malformed bytes, 10 is the tag of field 1 with wire type 2, and 5 promises five bytes where
    // only "ab" follows.
    const Case cases[] = {
        {"pb.encode('test.Bag', {small = '3'})", "field 'small' of test.Bag expects an integer, got string"},
        {"pb.encode('test.Bag', {small = 1.5})", "expects an integer"},
        {"pb.encode('test.Bag', {items = 3})", "expects a table"},
        {"pb.encode('test.Bag', {color = 'GREEN'})", "no value 'GREEN'"},
        {"pb.decode('test.Bag', '\\10\\5ab')", "malformed or truncated"},
        {"pb.decode('test.Nope', '')", "type 'test.Nope' does not exist"},
        {"pb.option('fast')", "unknown option 'fast'"},
    };
    Eval("pb.load(testSet) return 0");
    for (const Case& c : cases)
    {
        // The added return makes a case that does not raise come back as 'no error', so the search
        // below fails and prints it.
        const std::string got = Eval(std::string(c.code) + " return 'no error'");
        EXPECT_NE(got.find(c.error), std::string::npos) << c.code << " -> " << got;
    }
}

TEST_F(PbModuleTest, DefaultsFollowTheOptions)
{
    EXPECT_EQ(Eval("pb.load(testSet) return tostring(pb.decode('test.Bag', '').count)"), "nil");
    // Every absent field is filled here, so count shows its declared 7 and color the enum's first
    // value.
    EXPECT_EQ(Eval("pb.option 'use_default_values' local t = pb.decode('test.Bag', '') pb.option 'no_default_values'"
                   " return t.count .. t.color"),
              "7RED");
    // rawget skips the metatable and finds nothing, while the plain read falls through to the
    // default 7.
    EXPECT_EQ(Eval("pb.option 'use_default_metatable' local t = pb.decode('test.Bag', '')"
                   " pb.option 'auto_default_values' return tostring(rawget(t, 'count')) .. t.count"),
              "nil7");
    EXPECT_EQ(Eval("pb.option 'decode_default_array' local t = pb.decode('test.Bag', '')"
                   " pb.option 'no_decode_default_array' return type(t.items)"),
              "table");
    EXPECT_EQ(Eval("return pb.defaults('test.Bag').count"), "7");
    EXPECT_EQ(Eval("pb.option 'int64_as_string' local t = pb.decode('test.Bag', pb.encode('test.Bag', {big = -2}))"
                   " pb.option 'int64_as_number' return t.big"),
              "#-2");
}

TEST_F(PbModuleTest, EnumsTypesAndClear)
{
    EXPECT_EQ(Eval("pb.load(testSet) return pb.enum('test.Color', 'BLUE') .. pb.enum('test.Color', 1)"), "2RED");
    EXPECT_EQ(Eval("local a, b, c = pb.type('.test.Color') return a .. b .. c"), ".test.ColorColorenum");
    // Clearing one type drops the whole file that defines it, Item included, which is why the next
    // chunk loads the set again.
    EXPECT_EQ(Eval("pb.clear('test.Bag') return tostring(pb.type('test.Bag'))"), "nil");
    EXPECT_EQ(Eval("pb.load(testSet) pb.clear() return tostring(pb.type('test.Item'))"), "nil");
}

TEST_F(PbModuleTest, DecodedSubMessagesAreFilledAtTheirFirstUseWithTheSameValues)
{
    // rawget reaches the sub-message without triggering its fill, and next ignores metatables, so
    // together they show whether the table is still empty. The pcall must give false: replacing
    // the metatable of a waiting table would lose its fill.
    EXPECT_EQ(Eval(R"(
        assert(pb.load(testSet) and pb.load(outerSet))
        local bytes = pb.encode("outer.Box", {bag = {small = 3, items = {{id = 1, name = "x"}, {id = 2}}}})
        local out = {}
        local box = pb.decode("outer.Box", bytes)
        local bag = rawget(box, "bag")
        out[#out + 1] = tostring(next(bag))        -- nothing in it before a read
        out[#out + 1] = tostring(bag.small)
        out[#out + 1] = tostring(next(bag) ~= nil) -- filled by the read
        local keys = {}
        for k, v in pairs(rawget(bag.items, 1)) do keys[#keys + 1] = k .. "=" .. tostring(v) end
        table.sort(keys)
        out[#out + 1] = table.concat(keys, ",")
        out[#out + 1] = tostring(#pb.decode("outer.Box", bytes).bag.items)
        out[#out + 1] = tostring(pb.encode("outer.Box", pb.decode("outer.Box", bytes)) == bytes) -- never read
        local written = pb.decode("outer.Box", bytes)
        rawget(written, "bag").small = 9            -- a write first keeps the rest
        out[#out + 1] = written.bag.small .. "/" .. #written.bag.items .. "/" .. written.bag.items[2].id
        out[#out + 1] = tostring(pcall(setmetatable, rawget(pb.decode("outer.Box", bytes), "bag"), {}))
        local waiting = pb.decode("outer.Box", bytes)
        pb.clear()                                  -- filled before the schemas go
        out[#out + 1] = tostring(rawget(rawget(waiting, "bag"), "small"))
        return table.concat(out, " "))"),
              "nil 3 true id=1,name=x 2 true 9/2/2 false 3");
}

TEST_F(PbModuleTest, ConvertsTheConvPairs)
{
    // sint32 is zigzag coded, so -1 becomes 1 and 1 turns back into -1. Reading -1 as uint32 keeps
    // its low 32 bits, 4294967295. The float pair uses 1.5, which 32 bits hold exactly; 0.1
    // survives only as a double.
    EXPECT_EQ(Eval("local c = require 'pb.conv' return table.concat({c.encode_sint32(-1), c.decode_sint32(1),"
                   " c.decode_int32(c.encode_int32(-5)), c.decode_uint32(-1), c.decode_sint64(c.encode_sint64(-7)),"
                   " c.decode_float(c.encode_float(1.5)), c.decode_double(c.encode_double(0.1))}, ' ')"),
              "1 -1 -5 4294967295 -7 1.5 0.1");
}

TEST_F(PbModuleTest, TheOtherModulesAreThereButDoNothing)
{
    EXPECT_EQ(Eval("local a, b = require('pb.io').read('x') return tostring(a) .. ' ' .. b"), "nil disabled");
    EXPECT_EQ(Eval("return type(require 'pb.buffer') .. type(require 'pb.slice')"), "tabletable");
}
} // namespace
} // namespace zev
