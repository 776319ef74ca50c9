/*
 * Decodes the same wire bytes twice, once with DecodeDirectly and once with the library's parse
 * pushed through reflection, and requires the same error text or the same Lua values. The schemas
 * are built in code as a serialized descriptor set, which SetUp loads into the Schemas that both
 * paths share. A seeded generator fills messages by reflection and then damages their bytes; Agree
 * runs both decoders on the result and Same walks the two values side by side. Two further tests
 * cover the nesting limit and the types that the plans must refuse.
 */
#include "scripting/lua_state.h"
#include "scripting/pb_codec.h"
#include "scripting/pb_decode_plans.h"
#include "scripting/pb_decoder.h"

#include <cstring>
#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>
#include <lua.hpp>
#include <random>
#include <string>

namespace zev::pb
{
namespace
{
namespace gp = google::protobuf;
using FDP = gp::FieldDescriptorProto;

// The returned field belongs to m. Callers use it to add what the parameters leave out: packing, a
// oneof index or a default. A type name is given in full with its leading dot, as in .x2.Color.
FDP* AddField(gp::DescriptorProto* m, const char* name, int number, FDP::Type type,
              FDP::Label label = FDP::LABEL_OPTIONAL, const char* typeName = nullptr)
{
    FDP* f = m->add_field();
    f->set_name(name);
    f->set_number(number);
    f->set_type(type);
    f->set_label(label);
    if (typeName)
        f->set_type_name(typeName);
    return f;
}

// On the wire and in a descriptor a map is a repeated message field whose nested entry type has
// the key as field 1 and the value as field 2. The library checks the entry's name against the
// field's, so "ms" needs "MsEntry"; with self .x2.Node the field's type becomes .x2.Node.MsEntry.
void AddMap(gp::DescriptorProto* m, const std::string& self, const char* name, const char* entry, int number,
            FDP::Type key, FDP::Type value, const char* valueType = nullptr)
{
    gp::DescriptorProto* e = m->add_nested_type();
    e->set_name(entry);
    e->mutable_options()->set_map_entry(true);
    AddField(e, "key", 1, key);
    AddField(e, "value", 2, value, FDP::LABEL_OPTIONAL, valueType);
    AddField(m, name, number, FDP::TYPE_MESSAGE, FDP::LABEL_REPEATED, (self + "." + entry).c_str());
}

// One message of every wire rule the decoder keeps, as proto2 and as proto3: every scalar type,
// nesting, lists packed and not, maps, a oneof, enums (closed in proto2, open in proto3), defaults.
void AddEverything(gp::DescriptorProto* m, const std::string& self, const std::string& enumType)
{
    const std::pair<const char*, FDP::Type> scalars[] = {
        {"i32", FDP::TYPE_INT32},     {"i64", FDP::TYPE_INT64},   {"u32", FDP::TYPE_UINT32},
        {"u64", FDP::TYPE_UINT64},    {"s32", FDP::TYPE_SINT32},  {"s64", FDP::TYPE_SINT64},
        {"f32", FDP::TYPE_FIXED32},   {"f64", FDP::TYPE_FIXED64}, {"sf32", FDP::TYPE_SFIXED32},
        {"sf64", FDP::TYPE_SFIXED64}, {"fl", FDP::TYPE_FLOAT},    {"db", FDP::TYPE_DOUBLE},
        {"b", FDP::TYPE_BOOL},        {"s", FDP::TYPE_STRING},    {"by", FDP::TYPE_BYTES},
    };
    // The order of the list gives the numbers 1 to 15: i32 is 1, fl 11, db 12, s 14.
    // Bytes::Mutated writes keys made from these numbers, so moving an entry makes its bytes hit
    // another field.
    int number = 1;
    for (const auto& [name, type] : scalars)
        AddField(m, name, number++, type);
    AddField(m, "c", 16, FDP::TYPE_ENUM, FDP::LABEL_OPTIONAL, enumType.c_str());
    AddField(m, "child", 17, FDP::TYPE_MESSAGE, FDP::LABEL_OPTIONAL, self.c_str());
    AddField(m, "kids", 18, FDP::TYPE_MESSAGE, FDP::LABEL_REPEATED, self.c_str());
    // Unpacked is the default in proto2 and packed in proto3. ri and rs state their form so that
    // it is the same in both syntaxes, while rc and rf follow the default of their syntax.
    AddField(m, "ri", 19, FDP::TYPE_INT32, FDP::LABEL_REPEATED)->mutable_options()->set_packed(false);
    AddField(m, "rs", 20, FDP::TYPE_SINT64, FDP::LABEL_REPEATED)->mutable_options()->set_packed(true);
    AddField(m, "rc", 21, FDP::TYPE_ENUM, FDP::LABEL_REPEATED, enumType.c_str());
    AddField(m, "rstr", 22, FDP::TYPE_STRING, FDP::LABEL_REPEATED);
    AddField(m, "rd", 23, FDP::TYPE_DOUBLE, FDP::LABEL_REPEATED)->mutable_options()->set_packed(true);
    AddField(m, "rf", 24, FDP::TYPE_FIXED32, FDP::LABEL_REPEATED);
    AddMap(m, self, "ms", "MsEntry", 25, FDP::TYPE_STRING, FDP::TYPE_INT32);
    AddMap(m, self, "mn", "MnEntry", 26, FDP::TYPE_INT64, FDP::TYPE_MESSAGE, self.c_str());
    AddMap(m, self, "me", "MeEntry", 27, FDP::TYPE_INT32, FDP::TYPE_ENUM, enumType.c_str());
    // This has to stay the first oneof: the three fields below name it by index 0, and in proto3
    // the synthetic oneof of an optional field must come after the real ones.
    m->add_oneof_decl()->set_name("pick");
    AddField(m, "oi", 28, FDP::TYPE_INT32)->set_oneof_index(0);
    AddField(m, "on", 29, FDP::TYPE_MESSAGE, FDP::LABEL_OPTIONAL, self.c_str())->set_oneof_index(0);
    AddField(m, "os", 30, FDP::TYPE_STRING)->set_oneof_index(0);
    AddField(m, "far", 5000, FDP::TYPE_INT32); // past the numbers looked up by index
}

// Returns the serialized descriptor set that Schemas::Load takes, with one file for each syntax.
// The types refer to themselves and to their enum by full name, so those names must match the
// package and message set here.
std::string Sets()
{
    gp::FileDescriptorSet set;
    gp::FileDescriptorProto* two = set.add_file();
    two->set_name("x2.proto");
    two->set_package("x2");
    two->set_syntax("proto2");
    gp::EnumDescriptorProto* color = two->add_enum_type();
    color->set_name("Color");
    // FAR lies far from the other numbers, so an enum table indexed by number alone would be
    // mostly empty.
    for (auto [name, n] : {std::pair{"NONE", 0}, std::pair{"RED", 1}, std::pair{"BLUE", 2}, std::pair{"FAR", 900000}})
    {
        auto* v = color->add_value();
        v->set_name(name);
        v->set_number(n);
    }
    gp::DescriptorProto* node = two->add_message_type();
    node->set_name("Node");
    AddEverything(node, ".x2.Node", ".x2.Color");
    // Defaults are given as text whatever the field's type, and an enum default by the name of its
    // value. Proto3 has no such defaults, so these two fields exist in Node alone.
    AddField(node, "d7", 31, FDP::TYPE_INT32)->set_default_value("7");
    AddField(node, "dc", 32, FDP::TYPE_ENUM, FDP::LABEL_OPTIONAL, ".x2.Color")->set_default_value("BLUE");

    gp::FileDescriptorProto* three = set.add_file();
    three->set_name("x3.proto");
    three->set_package("x3");
    three->set_syntax("proto3");
    gp::EnumDescriptorProto* mood = three->add_enum_type();
    mood->set_name("Mood");
    // Proto3 wants zero as the first enum value. SAD is negative, and a negative enum is
    // sign-extended to 64 bits on the wire, which makes it a ten-byte varint.
    for (auto [name, n] : {std::pair{"CALM", 0}, std::pair{"GLAD", 1}, std::pair{"SAD", -3}})
    {
        auto* v = mood->add_value();
        v->set_name(name);
        v->set_number(n);
    }
    gp::DescriptorProto* leaf = three->add_message_type();
    leaf->set_name("Leaf");
    AddEverything(leaf, ".x3.Leaf", ".x3.Mood");
    // An optional proto3 scalar tracks presence through a synthetic oneof of its own. Index 1
    // refers to the declaration added just below, after "pick" at index 0.
    FDP* opt = AddField(leaf, "opt", 31, FDP::TYPE_INT32);
    opt->set_proto3_optional(true);
    opt->set_oneof_index(1);
    leaf->add_oneof_decl()->set_name("_opt");
    return set.SerializeAsString();
}

// Valid messages from a seeded generator, then bytes broken and spliced in the ways a wire can be.
class Bytes final
{
public:
    // A fixed seed makes a failing message come up again when the test is rerun.
    explicit Bytes(uint32_t seed) : rng(seed) {}

    // The prototype serves to create an empty message of its type; the new message is owned here
    // and freed on return.
    std::string Valid(const gp::Message& prototype)
    {
        std::unique_ptr<gp::Message> msg(prototype.New());
        Fill(*msg, 0);
        return msg->SerializePartialAsString();
    }

    // Works on its own copy and applies one kind of damage per call. The result may still be well
    // formed, as when two messages are joined, so callers can't expect a failure; they can only
    // compare the decoders.
    std::string Mutated(std::string bytes, const std::string& other)
    {
        // Zeros written out, which a field without presence reads as absent: i32, fl, db, s, c, oi.
        static const std::string_view zeros[] = {{"\x08\x00", 2}, {"\x5d\0\0\0\0", 5}, {"\x61\0\0\0\0\0\0\0\x80", 9},
                                                 {"\x72\x00", 2}, {"\x80\x01\x00", 3}, {"\xe0\x01\x00", 3}};
        switch (rng() % 8)
        {
        case 7:
            // A key is the field number times 8 plus the wire type: 0x72 is 14 * 8 + 2, the string
            // s. The double ends in 0x80, its sign byte, so that entry is -0.0. Lengths are
            // spelled out because the texts hold zero bytes.
            bytes += zeros[rng() % std::size(zeros)];
            break;
        case 0: // a byte changed
            // Without this check an empty message would lead to a remainder by zero.
            if (!bytes.empty())
                bytes[rng() % bytes.size()] = static_cast<char>(rng());
            break;
        case 1: // cut short
            // The new size is below the old one, so at least one byte goes: five bytes become zero
            // to four.
            bytes.resize(bytes.empty() ? 0 : rng() % bytes.size());
            break;
        case 2: // two messages end to end merge
            // In joined messages a later scalar replaces the earlier one, list elements are
            // appended and sub-messages merge field by field.
            bytes += other;
            break;
        case 3: // a field of any number and wire type, followed by anything
            // The low three bits are the wire type, which includes the two undefined ones, 6 and
            // 7. From 0x80 up the key runs on into the bytes that follow.
            bytes += static_cast<char>(rng() % 256);
            bytes += other.substr(0, rng() % 12);
            break;
        case 4: // a piece of another message inside this one
            // The + 1 lets the piece start at the very end of the other message, which gives an
            // empty piece, and keeps the remainder defined when that message is empty.
            if (!bytes.empty())
                bytes.insert(rng() % bytes.size(), other.substr(rng() % (other.size() + 1), rng() % 20));
            break;
        case 5: // a proto3 string or a length that is not UTF-8 or not true
            // Key of s, length 3, then an encoded surrogate, which UTF-8 forbids. Two to five
            // bytes are kept: with five the length is true and the text bad, with fewer the length
            // promises more than follows.
            bytes += std::string("\x72\x03\xed\xa0\x80", 5).substr(0, 2 + rng() % 4);
            break;
        default: // a group, known or not
            // 0x1b opens a group with number 3 and 0x1c closes it, with field 1 set to 1 inside.
            // Number 3 is u32 in these types, so the wire type doesn't fit the field. Fewer than
            // four bytes leave the group open.
            bytes += std::string("\x1b\x08\x01\x1c", 4).substr(0, 1 + rng() % 4);
            break;
        }
        return bytes;
    }

private:
    // Walks the fields in declaration order and calls itself for sub-messages. Members of "pick"
    // replace one another, so the last one drawn is the one that stays.
    void Fill(gp::Message& msg, int depth)
    {
        const gp::Descriptor* type = msg.GetDescriptor();
        const gp::Reflection& r = *msg.GetReflection();
        for (int i = 0; i < type->field_count(); ++i)
        {
            const gp::FieldDescriptor* f = type->field(i);
            // About a third of the fields stay unset, so absent fields and defaults get compared
            // too.
            if (rng() % 3 == 0)
                continue;
            const int n = f->is_repeated() ? static_cast<int>(rng() % 4) : 1;
            for (int k = 0; k < n; ++k)
            {
                // Map fields come this way as well, since reflection shows them as repeated entry
                // messages. Two entries can draw the same key, and an entry can lack its key or
                // value.
                if (f->cpp_type() == gp::FieldDescriptor::CPPTYPE_MESSAGE)
                {
                    // The types contain themselves through several fields, so this limit is what
                    // ends the recursion. The break leaves the loop over k alone; the next field
                    // is still filled.
                    if (depth >= 3)
                        break;
                    Fill(f->is_repeated() ? *r.AddMessage(&msg, f) : *r.MutableMessage(&msg, f), depth + 1);
                    continue;
                }
                Set(msg, r, f);
            }
        }
    }

    // Half the draws are edge values, such as 0x7f and 0x80 where a varint grows from one byte to
    // two. The others are 64 random bits shifted right by 0 to 63, which spreads them over the
    // varint lengths; unshifted, nearly all would be nine or ten bytes long.
    uint64_t Number()
    {
        static const uint64_t edges[] = {0, 1, 0x7f, 0x80, 0xffffffffu, 0x80000000u, ~0ull, 1ull << 63, 300};
        return rng() % 2 ? edges[rng() % std::size(edges)] : (uint64_t{rng()} << 32 | rng()) >> (rng() % 64);
    }

    void Set(gp::Message& msg, const gp::Reflection& r, const gp::FieldDescriptor* f)
    {
        using FD = gp::FieldDescriptor;
        const bool add = f->is_repeated();
        // One number serves every case, cut to the width of the field: all 64 bits set becomes -1
        // in an int32 and 4294967295 in a uint32.
        const uint64_t n = Number();
        static const double reals[] = {0.0, -0.0, 1.5, -2.25e300, 1e-40, 3.0};
        const double real = reals[rng() % std::size(reals)];
        // The fifth text is kept for bytes fields by the remainder taken below, so its place at
        // the end matters. Its length is given because a plain literal would stop at the zero
        // byte.
        static const std::string_view texts[] = {"", "a", "item_1204", "\xe4\xb8\xad\xe6\x96\x87",
                                                 std::string_view("x\0y", 3)};
        switch (f->cpp_type())
        {
        case FD::CPPTYPE_INT32:
            return add ? r.AddInt32(&msg, f, static_cast<int32_t>(n)) : r.SetInt32(&msg, f, static_cast<int32_t>(n));
        case FD::CPPTYPE_INT64:
            return add ? r.AddInt64(&msg, f, static_cast<int64_t>(n)) : r.SetInt64(&msg, f, static_cast<int64_t>(n));
        case FD::CPPTYPE_UINT32:
            return add ? r.AddUInt32(&msg, f, static_cast<uint32_t>(n))
                       : r.SetUInt32(&msg, f, static_cast<uint32_t>(n));
        case FD::CPPTYPE_UINT64:
            return add ? r.AddUInt64(&msg, f, n) : r.SetUInt64(&msg, f, n);
        case FD::CPPTYPE_FLOAT:
            return add ? r.AddFloat(&msg, f, static_cast<float>(real)) : r.SetFloat(&msg, f, static_cast<float>(real));
        case FD::CPPTYPE_DOUBLE:
            return add ? r.AddDouble(&msg, f, real) : r.SetDouble(&msg, f, real);
        case FD::CPPTYPE_BOOL:
            return add ? r.AddBool(&msg, f, n % 2) : r.SetBool(&msg, f, n % 2);
        case FD::CPPTYPE_ENUM:
        {
            // Picks among the declared values, so an undeclared enum number can come only from the
            // mutations.
            const int value = f->enum_type()->value(static_cast<int>(n % f->enum_type()->value_count()))->number();
            return add ? r.AddEnumValue(&msg, f, value) : r.SetEnumValue(&msg, f, value);
        }
        case FD::CPPTYPE_STRING:
        {
            // Strings stay UTF-8 here; the broken ones come from the mutations.
            const std::string value(texts[n % (f->type() == FD::TYPE_STRING ? 4 : 5)]);
            return add ? r.AddString(&msg, f, value) : r.SetString(&msg, f, value);
        }
        // Fill handles messages itself and doesn't call Set for them.
        case FD::CPPTYPE_MESSAGE:
            return;
        }
    }

    std::mt19937 rng;
};

class PbDecoderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gp::SetLogHandler(nullptr); // the library logs each string that is not UTF-8
        // A fatal failure here keeps the test body from running against missing types.
        ASSERT_TRUE(schemas.Load(Sets()));
    }

    // The library's parse pushed through the reflection path: what pb.decode answered before.
    std::string Reference(const gp::Descriptor* type, const std::string& bytes, int into)
    {
        // Answers as DecodeDirectly does: an empty string with the table pushed or filled, or else
        // the error text. Agree compares the texts too, so this wording must match the decoder's
        // to the letter.
        std::unique_ptr<gp::Message> msg(schemas.Prototype(type)->New());
        if (!msg->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())))
            return "pb.decode: the bytes do not hold a " + type->full_name() + " (malformed or truncated)";
        return PushMessage(L, *msg, schemas.options, into);
    }

    // Whether the values at a and b are the same: types, integer or float, contents, metatables.
    bool Same(int a, int b, std::string& where)
    {
        // Relative indices would shift with the pushes below. On a mismatch the comma expressions
        // set the reason in where and then yield false.
        a = lua_absindex(L, a);
        b = lua_absindex(L, b);
        // The function calls itself for nested tables with its values still on the stack, so room
        // is asked for at every level.
        if (!lua_checkstack(L, 8))
            return where = "out of Lua stack", false;
        if (lua_type(L, a) != lua_type(L, b))
            return where = std::string(luaL_typename(L, a)) + " vs " + luaL_typename(L, b), false;
        switch (lua_type(L, a))
        {
        case LUA_TNUMBER:
        {
            // Lua keeps 1 and 1.0 apart as subtypes though they compare equal, so the subtype is
            // checked before the value.
            if (lua_isinteger(L, a) != lua_isinteger(L, b))
                return where = "integer vs float", false;
            if (lua_isinteger(L, a))
                return lua_tointeger(L, a) == lua_tointeger(L, b) || (where = "integers differ", false);
            const double x = lua_tonumber(L, a);
            const double y = lua_tonumber(L, b);
            // Comparing the bits tells 0.0 from -0.0, which == would take as equal, and lets a NaN
            // match the same NaN, which == would refuse.
            return std::memcmp(&x, &y, sizeof x) == 0 || (where = "floats differ", false);
        }
        case LUA_TSTRING:
            return lua_rawequal(L, a, b) ||
                   (where = std::string(lua_tostring(L, a)) + " vs " + lua_tostring(L, b), false);
        case LUA_TBOOLEAN:
            return lua_toboolean(L, a) == lua_toboolean(L, b) || (where = "booleans differ", false);
        case LUA_TTABLE:
            break;
        default:
            // Functions and the other kinds count as the same only if they are the same object;
            // two nils match as well.
            return lua_rawequal(L, a, b);
        }
        // A sub-message is compared as the script sees it: filled at its first use.
        if (!FillIfLazy(L, a) || !FillIfLazy(L, b))
            return where = "a sub-message could not be filled", false;
        int countA = 0;
        lua_pushnil(L);
        while (lua_next(L, a) != 0)
        {
            ++countA;
            // luaL_tolstring makes a new string. lua_tolstring would turn a number key into a
            // string in place, and lua_next would then lose its position.
            const std::string key = luaL_tolstring(L, -2, nullptr);
            lua_pop(L, 1);
            // The stack holds key and value; the key is copied and lua_rawget replaces the copy
            // with b's value. A key missing from b gives nil, which fails the type check of the
            // nested call.
            lua_pushvalue(L, -2);
            lua_rawget(L, b);
            const bool same = Same(-2, -1, where);
            // Drops both values and keeps the key, which the next lua_next needs.
            lua_pop(L, 2);
            if (!same)
            {
                lua_pop(L, 1);
                where = key + ": " + where;
                return false;
            }
        }
        // Every key of a was found in b with the same value, so equal counts prove that b has no
        // further keys. With {i32} against {i32, leftover} the loop above passes and the counts 1
        // and 2 show the difference.
        int countB = 0;
        lua_pushnil(L);
        while (lua_next(L, b) != 0)
        {
            ++countB;
            lua_pop(L, 1);
        }
        if (countA != countB)
            return where = "keys " + std::to_string(countA) + " vs " + std::to_string(countB), false;
        // The call pushes nothing when it returns 0, so the sum of both results is the number of
        // values to pop.
        const int metaA = lua_getmetatable(L, a);
        const int metaB = lua_getmetatable(L, b);
        if (metaA != metaB)
            return lua_pop(L, metaA + metaB), where = "metatable on one side", false;
        if (!metaA)
            return true;
        // Metatables are compared by content, so the two decoders may use separate but equal ones.
        const bool same = Same(-2, -1, where);
        lua_pop(L, 2);
        return same || (where = "metatable: " + where, false);
    }

    // Decodes the bytes both ways, into a new table or into one holding other values, and compares.
    void Agree(const gp::Descriptor* type, const std::string& bytes, bool into)
    {
        const int top = lua_gettop(L);
        ASSERT_TRUE(lua_checkstack(L, 8));
        // Builds a table with one key that the message may set and one that no field has. What a
        // decode does with either must be the same on both paths.
        auto prefilled = [&]
        {
            lua_createtable(L, 0, 2);
            lua_pushinteger(L, 5);
            lua_setfield(L, -2, "i32");
            lua_pushstring(L, "old");
            lua_setfield(L, -2, "leftover");
            return lua_gettop(L);
        };
        // The two decodes get separate tables; with a shared one the second would start from the
        // results of the first.
        const int intoA = into ? prefilled() : 0;
        const std::string errorA = DecodeDirectly(L, schemas.plans(), type, bytes, schemas.options, intoA);
        // After an error nothing was pushed, so there is no result index. Otherwise it is the
        // given table or the new one on top.
        const int resultA = errorA.empty() ? (into ? intoA : lua_gettop(L)) : 0;
        const int intoB = into ? prefilled() : 0;
        const std::string errorB = Reference(type, bytes, intoB);
        const int resultB = errorB.empty() ? (into ? intoB : lua_gettop(L)) : 0;
        ASSERT_EQ(errorA, errorB) << Hex(bytes);
        std::string where;
        if (errorA.empty())
        {
            EXPECT_TRUE(Same(resultA, resultB, where)) << where << " in " << Hex(bytes);
        }
        else if (into)
        {
            // Reference returns before it touches its table when the parse fails, so intoB still
            // holds the prefilled values and shows what intoA must look like.
            EXPECT_TRUE(Same(intoA, intoB, where)) << "a failed decode changed the table: " << where;
        }
        // Drops the tables of this round, so that thousands of rounds don't fill the Lua stack.
        lua_settop(L, top);
    }

    static std::string Hex(const std::string& bytes)
    {
        std::string hex;
        // The bytes are read as unsigned: a signed 0x8a would be negative and index before the
        // start of the digits.
        for (unsigned char c : bytes)
            hex += "0123456789abcdef"[c >> 4], hex += "0123456789abcdef"[c & 15], hex += ' ';
        return hex;
    }

    // The callback returns an empty vector whatever it is asked for. L is read from state, so it
    // must be declared after it; schemas, declared last, is destroyed before the Lua state.
    LuaState state{[](std::string_view) { return std::vector<uint8_t>{}; }};
    lua_State* L = state.get();
    Schemas schemas;
};

// Each round compares one valid message and three damaged ones: 150 rounds, four option sets and
// two types make 4800 comparisons.
TEST_F(PbDecoderTest, AgreesWithTheLibrarysParseOverValidBrokenAndSplicedBytes)
{
    struct Options
    {
        const char* name;
        DecodeOptions options;
    };
    using O = DecodeOptions;
    const Options sets[] = {
        {"defaults", O{}},
        {"values, int64 strings", O{O::Enum::Value, O::Int64::String, O::Defaults::None, false}},
        {"hex int64, default values and arrays", O{O::Enum::Name, O::Int64::HexString, O::Defaults::Use, true}},
        {"default metatables", O{O::Enum::Name, O::Int64::Number, O::Defaults::Metatable, false}},
    };
    for (const char* typeName : {"x2.Node", "x3.Leaf"})
    {
        const gp::Descriptor* type = schemas.FindMessage(typeName);
        ASSERT_TRUE(type && schemas.plans().Supports(type));
        // Created once per type, so the generator runs on and the four option sets see different
        // messages.
        Bytes bytes(20261231);
        for (const Options& set : sets)
        {
            SCOPED_TRACE(std::string(typeName) + ", " + set.name);
            // Both paths take their options from schemas, so this one assignment switches them
            // together.
            schemas.options = set.options;
            // A fatal assertion inside Agree leaves only that function, so the loop has to check
            // for it.
            for (int i = 0; i < 150 && !HasFatalFailure(); ++i)
            {
                const std::string valid = bytes.Valid(*schemas.Prototype(type));
                const std::string other = bytes.Valid(*schemas.Prototype(type));
                // A fifth of the valid messages, and the first mutation of another fifth, go into
                // a prefilled table.
                Agree(type, valid, i % 5 == 0);
                for (int k = 0; k < 3; ++k)
                    Agree(type, bytes.Mutated(valid, other), k == 0 && i % 5 == 1);
            }
        }
    }
}

TEST_F(PbDecoderTest, AgreesWithTheLibraryOnHowDeepMessagesAndGroupsMayNest)
{
    const gp::Descriptor* type = schemas.FindMessage("x2.Node");
    // The library's default recursion limit is 100, so these depths lie on both sides of it and
    // catch a decoder that counts one level differently.
    for (int depth : {98, 99, 100, 101, 102})
    {
        SCOPED_TRACE(depth);
        std::string nested; // child { child { ... } }, depth messages below the top, from the inside out
        for (int i = 0; i < depth; ++i)
        {
            std::string length;
            // Writes the size as a varint, low seven bits first: 130 becomes 0x82 0x01. It is
            // needed because every level adds at least three bytes, so after 43 levels the size is
            // 129 and one byte no longer holds it.
            for (auto n = static_cast<uint32_t>(nested.size());; n >>= 7)
            {
                length += static_cast<char>((n & 0x7f) | (n > 0x7f ? 0x80 : 0));
                if (n <= 0x7f)
                    break;
            }
            // 0x8a 0x01 is the key of child, 17 * 8 + 2 = 138. The first round wraps nothing and
            // gives 8a 01 00.
            nested = std::string("\x8a\x01", 2) + length + nested;
        }
        Agree(type, nested, false);
        std::string groups; // an unknown field 40 of groups inside groups
        // The start key is 40 * 8 + 3 = 323, written c3 02, and the end key 324, written c4 02. A
        // decoder must follow such groups to find where the unknown field ends.
        for (int i = 0; i < depth; ++i)
            groups = std::string("\xc3\x02", 2) + groups + std::string("\xc4\x02", 2);
        Agree(type, groups, false);
    }
}

// Supports must answer false for a group field, for a type that merely reaches one, and for a type
// with an extension range.
TEST_F(PbDecoderTest, TypesWithGroupsOrExtensionsAreLeftToTheLibrary)
{
    gp::FileDescriptorSet set;
    gp::FileDescriptorProto* file = set.add_file();
    file->set_name("old.proto");
    file->set_package("old");
    gp::DescriptorProto* grouped = file->add_message_type();
    grouped->set_name("Grouped");
    gp::DescriptorProto* group = grouped->add_nested_type();
    group->set_name("G");
    AddField(group, "x", 1, FDP::TYPE_INT32);
    AddField(grouped, "g", 2, FDP::TYPE_GROUP, FDP::LABEL_OPTIONAL, ".old.Grouped.G");
    gp::DescriptorProto* holder = file->add_message_type();
    holder->set_name("Holder"); // reaches the group through a field
    AddField(holder, "inner", 1, FDP::TYPE_MESSAGE, FDP::LABEL_OPTIONAL, ".old.Grouped");
    gp::DescriptorProto* open = file->add_message_type();
    open->set_name("Open");
    // The end of an extension range is exclusive, so this covers 100 to 199.
    open->add_extension_range()->set_start(100);
    open->mutable_extension_range(0)->set_end(200);
    ASSERT_TRUE(schemas.Load(set.SerializeAsString()));
    for (const char* name : {"old.Grouped", "old.Holder", "old.Open"})
        EXPECT_FALSE(schemas.plans().Supports(schemas.FindMessage(name))) << name;
    // Also shows that the second Load kept the types of SetUp, since x2.Node is still found.
    EXPECT_TRUE(schemas.plans().Supports(schemas.FindMessage("x2.Node")));
}
} // namespace
} // namespace zev::pb
