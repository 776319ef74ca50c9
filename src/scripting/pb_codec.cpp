/*
 * Converts Lua tables to protobuf messages and back through descriptors and reflection. Encoding
 * walks the message type's fields, looks each up by name in the table and recurses through Encode,
 * EncodeField and EncodeValue; a value is type-checked into a Scalar before reflection stores it.
 * Decoding runs the other way through Push and PushValue, which build tables on the Lua stack.
 * Each step returns an error text, empty on success, and the first non-empty one ends the walk.
 * The helpers for 64-bit integers and defaults stand apart, so that another decoder can give the
 * same results.
 */
#include "scripting/pb_codec.h"

#include "scripting/pb_decoder.h"

#include <cinttypes>
#include <cstdio>
#include <lua.hpp>
#include <vector>

namespace zev::pb
{
namespace gp = google::protobuf;
using FD = gp::FieldDescriptor;

namespace
{
// The outermost table or message has depth 0, so 100 levels may nest below it and the 101st is
// refused.
constexpr int MaxDepth = 100;

// Names the field by its containing type. For a map's key or value that is the entry type, as in
// "field 'key' of pkg.Bag.CountsEntry" for a map field counts of pkg.Bag.
std::string Where(const FD* field)
{
    return "field '" + field->name() + "' of " + field->containing_type()->full_name();
}

std::string Expected(lua_State* L, int index, const FD* field, const char* what)
{
    return "pb.encode: " + Where(field) + " expects " + what + ", got " + luaL_typename(L, index);
}

bool ToInteger(lua_State* L, int index, lua_Integer& out)
{
    // lua_tointegerx also converts strings such as "3"; testing the type first keeps them out.
    if (lua_type(L, index) != LUA_TNUMBER)
        return false;
    int isInteger = 0;
    out = lua_tointegerx(L, index, &isInteger); // 3.0 is an integer; 3.5 is not
    return isInteger != 0;
}

// Carries one checked value from ReadScalar to SetScalar or AddScalar. Which member counts depends
// on the field's C++ type; the others keep their initial values.
struct Scalar
{
    lua_Integer integer = 0;
    double number = 0;
    bool boolean = false;
    std::string text;
    int enumValue = 0;
};

// Reads the value at index as the field's type; the text is the error.
std::string ReadScalar(lua_State* L, int index, const FD* field, Scalar& out)
{
    switch (field->cpp_type())
    {
    case FD::CPPTYPE_INT32:
    case FD::CPPTYPE_INT64:
    case FD::CPPTYPE_UINT32:
    case FD::CPPTYPE_UINT64:
        return ToInteger(L, index, out.integer) ? std::string() : Expected(L, index, field, "an integer");
    case FD::CPPTYPE_FLOAT:
    case FD::CPPTYPE_DOUBLE:
        // Both Lua integers and floats pass, but a numeric string does not.
        if (lua_type(L, index) != LUA_TNUMBER)
            return Expected(L, index, field, "a number");
        out.number = lua_tonumber(L, index);
        return {};
    case FD::CPPTYPE_BOOL:
        if (lua_type(L, index) != LUA_TBOOLEAN)
            return Expected(L, index, field, "a boolean");
        out.boolean = lua_toboolean(L, index) != 0;
        return {};
    case FD::CPPTYPE_STRING:
    {
        // A number is refused rather than converted: lua_tolstring would otherwise turn the stack
        // value itself into a string.
        if (lua_type(L, index) != LUA_TSTRING)
            return Expected(L, index, field, "a string");
        size_t size = 0;
        const char* data = lua_tolstring(L, index, &size);
        // The explicit size keeps zero bytes inside the string, which bytes fields may hold.
        out.text.assign(data, size);
        return {};
    }
    case FD::CPPTYPE_ENUM:
    {
        if (lua_type(L, index) == LUA_TSTRING)
        {
            // A string is taken only as a value name, so "2" is looked up as a name and not read
            // as the number 2.
            const gp::EnumValueDescriptor* value = field->enum_type()->FindValueByName(lua_tostring(L, index));
            if (!value)
                return "pb.encode: " + Where(field) + ": no value '" + lua_tostring(L, index) + "' in " +
                       field->enum_type()->full_name();
            out.enumValue = value->number();
            return {};
        }
        if (!ToInteger(L, index, out.integer))
            return Expected(L, index, field, "an enum name or number");
        out.enumValue = static_cast<int>(out.integer);
        return {};
    }
    // EncodeValue handles messages before it comes here, so this case only ends in the error
    // below.
    case FD::CPPTYPE_MESSAGE:
        break;
    }
    return "pb.encode: " + Where(field) + " has an unsupported type";
}

// Stores v in a singular field. v must come from ReadScalar for the same field, since the switch
// picks the member by the field's type alone. Setting a member of a oneof clears the member that
// was set before.
void SetScalar(gp::Message& msg, const gp::Reflection& r, const FD* field, const Scalar& v)
{
    switch (field->cpp_type())
    {
    case FD::CPPTYPE_INT32:
        return r.SetInt32(&msg, field, static_cast<int32_t>(v.integer));
    case FD::CPPTYPE_INT64:
        return r.SetInt64(&msg, field, static_cast<int64_t>(v.integer));
    case FD::CPPTYPE_UINT32:
        return r.SetUInt32(&msg, field, static_cast<uint32_t>(v.integer));
    case FD::CPPTYPE_UINT64:
        // The bits are kept as they are: a Lua integer of -1 becomes 18446744073709551615, which
        // PushInt64 gives back as -1 in its Number form.
        return r.SetUInt64(&msg, field, static_cast<uint64_t>(v.integer));
    case FD::CPPTYPE_FLOAT:
        return r.SetFloat(&msg, field, static_cast<float>(v.number));
    case FD::CPPTYPE_DOUBLE:
        return r.SetDouble(&msg, field, v.number);
    case FD::CPPTYPE_BOOL:
        return r.SetBool(&msg, field, v.boolean);
    case FD::CPPTYPE_STRING:
        return r.SetString(&msg, field, v.text);
    case FD::CPPTYPE_ENUM:
        return r.SetEnumValue(&msg, field, v.enumValue);
    case FD::CPPTYPE_MESSAGE:
        return;
    }
}

// The counterpart of SetScalar for repeated fields: it appends an element instead of replacing the
// value.
void AddScalar(gp::Message& msg, const gp::Reflection& r, const FD* field, const Scalar& v)
{
    switch (field->cpp_type())
    {
    case FD::CPPTYPE_INT32:
        return r.AddInt32(&msg, field, static_cast<int32_t>(v.integer));
    case FD::CPPTYPE_INT64:
        return r.AddInt64(&msg, field, static_cast<int64_t>(v.integer));
    case FD::CPPTYPE_UINT32:
        return r.AddUInt32(&msg, field, static_cast<uint32_t>(v.integer));
    case FD::CPPTYPE_UINT64:
        return r.AddUInt64(&msg, field, static_cast<uint64_t>(v.integer));
    case FD::CPPTYPE_FLOAT:
        return r.AddFloat(&msg, field, static_cast<float>(v.number));
    case FD::CPPTYPE_DOUBLE:
        return r.AddDouble(&msg, field, v.number);
    case FD::CPPTYPE_BOOL:
        return r.AddBool(&msg, field, v.boolean);
    case FD::CPPTYPE_STRING:
        return r.AddString(&msg, field, v.text);
    case FD::CPPTYPE_ENUM:
        return r.AddEnumValue(&msg, field, v.enumValue);
    case FD::CPPTYPE_MESSAGE:
        return;
    }
}

// Declared ahead because Encode and EncodeValue call each other for nested messages.
std::string Encode(lua_State* L, int index, gp::Message& msg, int depth);

// One value of a field (an element when repeated) at the top of the stack.
std::string EncodeValue(lua_State* L, gp::Message& msg, const FD* field, bool add, int depth)
{
    const gp::Reflection& r = *msg.GetReflection();
    const int top = lua_gettop(L);
    if (field->cpp_type() == FD::CPPTYPE_MESSAGE)
    {
        // Checked before the nested message is made, so a wrong type leaves no empty element
        // behind.
        if (lua_type(L, top) != LUA_TTABLE)
            return Expected(L, top, field, "a table");
        // The nested message is created even when the table is empty, so {} encodes as a message
        // that is present but has no fields.
        gp::Message* nested = add ? r.AddMessage(&msg, field) : r.MutableMessage(&msg, field);
        return Encode(L, top, *nested, depth + 1);
    }
    Scalar value;
    if (std::string error = ReadScalar(L, top, field, value); !error.empty())
        return error;
    if (add)
        AddScalar(msg, r, field, value);
    else
        SetScalar(msg, r, field, value);
    return {};
}

// Reflection shows a map as a repeated field of entry messages, so each pair of the table becomes
// one entry with its key and value set as ordinary singular fields. The table's index must be
// absolute, because the walk pushes above it.
std::string EncodeMap(lua_State* L, int table, gp::Message& msg, const FD* field, int depth)
{
    const gp::Reflection& r = *msg.GetReflection();
    const FD* keyField = field->message_type()->map_key();
    const FD* valueField = field->message_type()->map_value();
    lua_pushnil(L);
    while (lua_next(L, table) != 0) // raw: no metamethods run
    {
        gp::Message* entry = r.AddMessage(&msg, field);
        // EncodeValue reads the top of the stack, where the value lies now. A copy of the key goes
        // on top for it, and the original stays below for lua_next.
        lua_pushvalue(L, -2);
        std::string error = EncodeValue(L, *entry, keyField, false, depth);
        lua_pop(L, 1);
        if (error.empty())
            error = EncodeValue(L, *entry, valueField, false, depth);
        // Drops the value but leaves the key, from which lua_next finds the next pair.
        lua_pop(L, 1);
        if (!error.empty())
        {
            // No further lua_next will consume the key, so it is popped here to leave the stack as
            // the caller had it.
            lua_pop(L, 1);
            return error;
        }
    }
    return {};
}

// Expects the field's value on top of the stack and leaves it there for Encode to pop. Maps are
// tested after the repeated check because a map field counts as repeated too.
std::string EncodeField(lua_State* L, int table, gp::Message& msg, const FD* field, int depth)
{
    if (!field->is_repeated())
        return EncodeValue(L, msg, field, false, depth);
    if (lua_type(L, -1) != LUA_TTABLE)
        return Expected(L, -1, field, "a table (a list)");
    const int list = lua_gettop(L);
    if (field->is_map())
        return EncodeMap(L, list, msg, field, depth);
    // The list ends at its first nil: {1, 2, nil, 4} encodes two elements, and keys that are not
    // in the sequence are not looked at.
    for (lua_Integer i = 1;; ++i)
    {
        if (lua_rawgeti(L, list, i) == LUA_TNIL)
        {
            lua_pop(L, 1);
            return {};
        }
        std::string error = EncodeValue(L, msg, field, true, depth);
        lua_pop(L, 1);
        if (!error.empty())
            return error;
    }
    (void)table;
}

// Sets the message's fields from the table at index, which must be absolute. Fields go in
// declaration order, so when a table holds two members of one oneof, the one declared later wins.
// On an error msg keeps what was set before it.
std::string Encode(lua_State* L, int index, gp::Message& msg, int depth)
{
    // Also ends the recursion for a table that contains itself.
    if (depth > MaxDepth)
        return "pb.encode: tables nested deeper than " + std::to_string(MaxDepth);
    // Taken at each level, since each nested table leaves its parents' values on the stack while
    // it is read.
    if (!lua_checkstack(L, 8))
        return "pb.encode: out of Lua stack";
    // A lazily decoded table stays empty until its metamethods run, and lua_rawget bypasses them.
    // Without this step its fields would all look absent and drop out of the message.
    if (!FillIfLazy(L, index)) // its fields are read raw below
        return "pb.encode: a decoded sub-message could not be read";
    const gp::Descriptor* type = msg.GetDescriptor();
    for (int i = 0; i < type->field_count(); ++i)
    {
        const FD* field = type->field(i);
        lua_pushlstring(L, field->name().data(), field->name().size());
        // Only nil counts as absent; false goes on to the type check and is set for a bool field.
        if (lua_rawget(L, index) == LUA_TNIL)
        {
            lua_pop(L, 1);
            continue;
        }
        std::string error = EncodeField(L, index, msg, field, depth);
        lua_pop(L, 1);
        if (!error.empty())
            return error;
    }
    return {};
}

} // namespace

// An unsigned value arrives as the same 64 bits cast to int64_t, and isUnsigned matters only to
// the decimal text. For all bits set, String gives "#-1" or, when unsigned,
// "#18446744073709551615"; HexString gives "#0xffffffffffffffff" for both, and Number gives -1.
void PushInt64(lua_State* L, int64_t value, bool isUnsigned, const DecodeOptions& options)
{
    // The longest text is "#" with 20 characters and the ending zero, 22 bytes in all.
    char text[32];
    switch (options.int64s)
    {
    case DecodeOptions::Int64::Number:
        lua_pushinteger(L, static_cast<lua_Integer>(value));
        return;
    case DecodeOptions::Int64::String:
        if (isUnsigned)
            std::snprintf(text, sizeof text, "#%" PRIu64, static_cast<uint64_t>(value));
        else
            std::snprintf(text, sizeof text, "#%" PRId64, value);
        break;
    case DecodeOptions::Int64::HexString:
        // Padded to 16 digits, so 255 gives "#0x00000000000000ff".
        std::snprintf(text, sizeof text, "#0x%016" PRIx64, static_cast<uint64_t>(value));
        break;
    }
    lua_pushstring(L, text);
}

namespace
{
// A number without a name in the enum is pushed as the number even when names are asked for, so
// the value is not lost.
void PushEnum(lua_State* L, const gp::EnumDescriptor* type, int number, const DecodeOptions& options)
{
    const gp::EnumValueDescriptor* value = type->FindValueByNumber(number);
    if (options.enums == DecodeOptions::Enum::Name && value)
        lua_pushlstring(L, value->name().data(), value->name().size());
    else
        lua_pushinteger(L, number);
}

std::string PushValue(lua_State* L, const gp::Message& msg, const FD* field, int i, const DecodeOptions& o, int depth);

std::string Push(lua_State* L, const gp::Message& msg, const DecodeOptions& o, int into, int depth);

// Pushes exactly one value on success. An i of 0 or more picks that element of a repeated field;
// -1 reads a singular field, which includes the key and value of a map entry.
std::string PushValue(lua_State* L, const gp::Message& msg, const FD* field, int i, const DecodeOptions& o, int depth)
{
    const gp::Reflection& r = *msg.GetReflection();
    const bool rep = i >= 0;
    // The string getters may return a reference to this buffer instead of one into the message, so
    // it has to live until the string is pushed.
    std::string scratch;
    switch (field->cpp_type())
    {
    case FD::CPPTYPE_INT32:
        lua_pushinteger(L, rep ? r.GetRepeatedInt32(msg, field, i) : r.GetInt32(msg, field));
        break;
    case FD::CPPTYPE_UINT32:
        lua_pushinteger(L, rep ? r.GetRepeatedUInt32(msg, field, i) : r.GetUInt32(msg, field));
        break;
    case FD::CPPTYPE_INT64:
        PushInt64(L, rep ? r.GetRepeatedInt64(msg, field, i) : r.GetInt64(msg, field), false, o);
        break;
    case FD::CPPTYPE_UINT64:
        PushInt64(L, static_cast<int64_t>(rep ? r.GetRepeatedUInt64(msg, field, i) : r.GetUInt64(msg, field)), true, o);
        break;
    case FD::CPPTYPE_FLOAT:
        // A float widens to Lua's double, so a field holding 0.1 reads as about 0.10000000149.
        lua_pushnumber(L, rep ? r.GetRepeatedFloat(msg, field, i) : r.GetFloat(msg, field));
        break;
    case FD::CPPTYPE_DOUBLE:
        lua_pushnumber(L, rep ? r.GetRepeatedDouble(msg, field, i) : r.GetDouble(msg, field));
        break;
    case FD::CPPTYPE_BOOL:
        lua_pushboolean(L, rep ? r.GetRepeatedBool(msg, field, i) : r.GetBool(msg, field));
        break;
    case FD::CPPTYPE_STRING:
    {
        const std::string& s =
            rep ? r.GetRepeatedStringReference(msg, field, i, &scratch) : r.GetStringReference(msg, field, &scratch);
        lua_pushlstring(L, s.data(), s.size());
        break;
    }
    case FD::CPPTYPE_ENUM:
        PushEnum(L, field->enum_type(), rep ? r.GetRepeatedEnumValue(msg, field, i) : r.GetEnumValue(msg, field), o);
        break;
    case FD::CPPTYPE_MESSAGE:
        // Passing 0 for into gives each nested message a table of its own.
        return Push(L, rep ? r.GetRepeatedMessage(msg, field, i) : r.GetMessage(msg, field), o, 0, depth + 1);
    }
    return {};
}

} // namespace

// Follows PushValue's conversions type by type, so a default looks in Lua just like a value that
// was read.
bool PushDefault(lua_State* L, const FD* field, const DecodeOptions& o)
{
    switch (field->cpp_type())
    {
    case FD::CPPTYPE_INT32:
        lua_pushinteger(L, field->default_value_int32());
        return true;
    case FD::CPPTYPE_UINT32:
        lua_pushinteger(L, field->default_value_uint32());
        return true;
    case FD::CPPTYPE_INT64:
        PushInt64(L, field->default_value_int64(), false, o);
        return true;
    case FD::CPPTYPE_UINT64:
        PushInt64(L, static_cast<int64_t>(field->default_value_uint64()), true, o);
        return true;
    case FD::CPPTYPE_FLOAT:
        lua_pushnumber(L, field->default_value_float());
        return true;
    case FD::CPPTYPE_DOUBLE:
        lua_pushnumber(L, field->default_value_double());
        return true;
    case FD::CPPTYPE_BOOL:
        lua_pushboolean(L, field->default_value_bool());
        return true;
    case FD::CPPTYPE_STRING:
        lua_pushlstring(L, field->default_value_string().data(), field->default_value_string().size());
        return true;
    case FD::CPPTYPE_ENUM:
        // Without an explicit default this is the first value that the enum declares.
        PushEnum(L, field->enum_type(), field->default_value_enum()->number(), o);
        return true;
    case FD::CPPTYPE_MESSAGE:
        return false;
    }
    return false;
}

bool DefaultsInTable(const gp::Descriptor* type, const DecodeOptions& o)
{
    // In Metatable mode this is false: the defaults are then reached through __index and are not
    // stored in the table.
    return o.defaults == DecodeOptions::Defaults::Use ||
           (o.defaults == DecodeOptions::Defaults::Auto && type->file()->syntax() == gp::FileDescriptor::SYNTAX_PROTO3);
}

namespace
{
// Leaves the filled table on top of the stack. When it fails, half-built tables and keys may
// remain there; PushMessage clears them for the whole recursion.
std::string Push(lua_State* L, const gp::Message& msg, const DecodeOptions& o, int into, int depth)
{
    if (depth > MaxDepth)
        return "pb.decode: messages nested deeper than " + std::to_string(MaxDepth);
    if (!lua_checkstack(L, 8))
        return "pb.decode: out of Lua stack";
    const gp::Descriptor* type = msg.GetDescriptor();
    const gp::Reflection& r = *msg.GetReflection();
    // A copy of the given table goes on top, so the code below and the caller find the result in
    // the same place either way.
    if (into)
        lua_pushvalue(L, into);
    else
        lua_createtable(L, 0, type->field_count());
    const int table = lua_gettop(L);
    const bool defaults = DefaultsInTable(type, o);
    // Only the fields present, unless absent ones are asked for too.
    std::vector<const FD*> present;
    // ListFields reports only fields that are present, so any option that adds absent ones needs
    // the full list of the type.
    if (defaults || o.defaultArrays)
        for (int f = 0; f < type->field_count(); ++f)
            present.push_back(type->field(f));
    else
        r.ListFields(msg, &present);
    for (const FD* field : present)
    {
        if (field->is_repeated())
        {
            const int n = r.FieldSize(msg, field);
            // An empty list or map is left out, even with defaults on, unless defaultArrays asks
            // for it.
            if (n == 0 && !o.defaultArrays)
                continue;
            // The count reserves hash slots for a map and array slots for a list.
            lua_createtable(L, field->is_map() ? 0 : n, field->is_map() ? n : 0);
            for (int i = 0; i < n; ++i)
            {
                if (field->is_map())
                {
                    const gp::Message& entry = r.GetRepeatedMessage(msg, field, i);
                    // The key is pushed first and the value above it, the order lua_rawset takes.
                    // Keys follow the options too: an int64 key 5 becomes "#5" in String form.
                    std::string error = PushValue(L, entry, field->message_type()->map_key(), -1, o, depth);
                    if (error.empty())
                        error = PushValue(L, entry, field->message_type()->map_value(), -1, o, depth);
                    if (!error.empty())
                        return error;
                    lua_rawset(L, -3);
                    continue;
                }
                if (std::string error = PushValue(L, msg, field, i, o, depth); !error.empty())
                    return error;
                // Lua lists begin at 1, so element 0 goes to index 1.
                lua_rawseti(L, -2, i + 1);
            }
        }
        else if (r.HasField(msg, field))
        {
            if (std::string error = PushValue(L, msg, field, -1, o, depth); !error.empty())
                return error;
        }
        else if (!defaults || !PushDefault(L, field, o))
            continue;
        lua_pushlstring(L, field->name().data(), field->name().size());
        // The value was pushed first, so the name is moved below it to serve as the key.
        lua_insert(L, -2);
        lua_rawset(L, table);
    }
    if (o.defaults == DecodeOptions::Defaults::Metatable)
    {
        // Gives the table a metatable whose __index is the table of defaults. Reading an absent
        // field then finds its default, while pairs still shows only what is stored.
        PushDefaults(L, type, o);
        lua_createtable(L, 0, 1);
        lua_insert(L, -2);
        lua_setfield(L, -2, "__index");
        lua_setmetatable(L, table);
    }
    return {};
}
} // namespace

std::string EncodeTable(lua_State* L, int index, gp::Message& msg)
{
    // Encode pushes names before it reads the table, so a relative index such as -1 would soon
    // point at something else.
    return Encode(L, lua_absindex(L, index), msg, 0);
}

std::string PushMessage(lua_State* L, const gp::Message& msg, const DecodeOptions& options, int into)
{
    const int top = lua_gettop(L);
    std::string error = Push(L, msg, options, into ? lua_absindex(L, into) : 0, 0);
    // Only the stack is restored; fields already written to a table given as into stay in it.
    if (!error.empty())
        lua_settop(L, top);
    return error;
}

void PushDefaults(lua_State* L, const gp::Descriptor* type, const DecodeOptions& options)
{
    lua_createtable(L, 0, type->field_count());
    for (int f = 0; f < type->field_count(); ++f)
    {
        const FD* field = type->field(f);
        // Repeated and message fields get no entry, so reading an absent one through these
        // defaults gives nil.
        if (field->is_repeated() || !PushDefault(L, field, options))
            continue;
        lua_setfield(L, -2, field->name().c_str());
    }
}
} // namespace zev::pb
