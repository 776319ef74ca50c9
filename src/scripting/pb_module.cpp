/*
 * Makes the pb modules available to require and carries out their functions. One Schemas object
 * per Lua state, kept as a userdata in the registry, holds the loaded types and the decode
 * options, so what pb.load and pb.option set applies to later calls. The pb functions run as
 * bodies under Guarded, which hands them that object and an error string; a body returns its
 * result count, or -1 once the error is set. Decoding goes straight to Lua tables where the plans
 * support the type and through a dynamic message otherwise. Loading and clearing first fill the
 * decoded tables that still wait for their bytes.
 */
#include "scripting/pb_module.h"

#include "scripting/lua_guard.h"
#include "scripting/pb_codec.h"
#include "scripting/pb_decode_plans.h"
#include "scripting/pb_decoder.h"
#include "scripting/pb_schemas.h"

#include <cstdint>
#include <cstring>
#include <exception>
#include <lua.hpp>
#include <new>
#include <string>

namespace zev
{
namespace
{
namespace gp = google::protobuf;
using pb::DecodeOptions;
using pb::Schemas;

// PreloadPbModules stores the object under this registry key and SchemasOf reads it back.
constexpr const char* SchemasKey = "zev.pb.schemas";

// The work of a module function: returns its result count, or -1 with the error in `error`.
using Body = int (*)(lua_State* L, Schemas& schemas, std::string& error);

// PreloadPbModules must have run on this state, since the pointer is used unchecked. The reference
// outlives the pop because the registry still holds the userdata.
Schemas& SchemasOf(lua_State* L)
{
    lua_getfield(L, LUA_REGISTRYINDEX, SchemasKey);
    auto* schemas = static_cast<Schemas*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return *schemas;
}

// A module function under the one guard of bound C++.
template <Body body> int Guarded(lua_State* L)
{
    // The body is a template argument, so every instance is a plain C function that fits a
    // luaL_Reg entry without an upvalue.
    return lua::Guard(L, [L](std::string& error) { return body(L, SchemasOf(L), error); });
}

// Numbers are refused, though lua_tolstring would convert them. The view points into Lua's own
// string and keeps its zero bytes; it is valid while the argument stays on the stack.
bool StringArg(lua_State* L, int index, const char* function, std::string_view& out, std::string& error)
{
    if (lua_type(L, index) != LUA_TSTRING)
    {
        error = std::string(function) + ": argument " + std::to_string(index) + " must be a string, got " +
                luaL_typename(L, index);
        return false;
    }
    size_t size = 0;
    const char* data = lua_tolstring(L, index, &size);
    out = std::string_view(data, size);
    return true;
}

// Reads argument 1. Null means that error is already set, so callers just return -1.
const gp::Descriptor* MessageArg(lua_State* L, Schemas& schemas, const char* function, std::string& error)
{
    std::string_view name;
    if (!StringArg(L, 1, function, name, error))
        return nullptr;
    const gp::Descriptor* type = schemas.FindMessage(name);
    if (!type)
        error = std::string(function) + ": type '" + std::string(name) + "' does not exist";
    return type;
}

// For lookups that find nothing: a nil result is a normal answer and not an error.
int PushNil(lua_State* L)
{
    lua_pushnil(L);
    return 1;
}

int Load(lua_State* L, Schemas& schemas, std::string&)
{
    // Never raises: bad input is answered with false.
    if (lua_type(L, 1) != LUA_TSTRING)
    {
        lua_pushboolean(L, 0);
        lua_pushinteger(L, 1);
        return 2;
    }
    size_t size = 0;
    const char* data = lua_tolstring(L, 1, &size);
    pb::FillEveryLazyTable(L); // the decoded tables still waiting read with the schemas of now
    // The second result is one past the bytes read, or 1 on failure: a good set of 120 bytes
    // answers true, 121.
    const bool ok = schemas.Load(std::string_view(data, size));
    lua_pushboolean(L, ok);
    lua_pushinteger(L, ok ? static_cast<lua_Integer>(size) + 1 : 1);
    return 2;
}

int Decode(lua_State* L, Schemas& schemas, std::string& error)
{
    const gp::Descriptor* type = MessageArg(L, schemas, "pb.decode", error);
    if (!type)
        return -1;
    std::string_view bytes;
    // Missing or nil bytes leave the view empty, which is a valid message with no field set.
    if (!lua_isnoneornil(L, 2) && !StringArg(L, 2, "pb.decode", bytes, error))
        return -1;
    // Anything but a table as third argument is ignored, and a new table is made.
    const bool into = lua_type(L, 3) == LUA_TTABLE;
    // The collector is held off while the tables are built: they are all reachable until returned,
    // so its steps in between would only walk them again and again.
    const bool collecting = lua_gc(L, LUA_GCISRUNNING) != 0;
    if (schemas.plans().Supports(type))
    {
        // Stopped only if it was running, so a script that has switched the collector off doesn't
        // find it switched on again.
        if (collecting)
            lua_gc(L, LUA_GCSTOP);
        error = pb::DecodeDirectly(L, schemas.plans(), type, bytes, schemas.options, into ? 3 : 0);
        if (collecting)
            lua_gc(L, LUA_GCRESTART);
        return error.empty() ? 1 : -1;
    }
    // The path for types the plans refuse, such as those with groups or extensions. Parsing
    // creates no Lua objects, so the collector is stopped only afterwards, for the push.
    std::unique_ptr<gp::Message> msg(schemas.Prototype(type)->New());
    // Partial: a missing required field passes, as it does in lua-protobuf.
    if (!msg->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())))
    {
        // The direct decoder reports bad bytes with the same words, and its test compares the two
        // texts. Change them together.
        error = "pb.decode: the bytes do not hold a " + type->full_name() + " (malformed or truncated)";
        return -1;
    }
    if (collecting)
        lua_gc(L, LUA_GCSTOP);
    error = pb::PushMessage(L, *msg, schemas.options, into ? 3 : 0);
    if (collecting)
        lua_gc(L, LUA_GCRESTART);
    return error.empty() ? 1 : -1;
}

// Needs a table as argument 2; EncodeTable copies it into a dynamic message, which is then
// serialized.
int Encode(lua_State* L, Schemas& schemas, std::string& error)
{
    const gp::Descriptor* type = MessageArg(L, schemas, "pb.encode", error);
    if (!type)
        return -1;
    if (lua_type(L, 2) != LUA_TTABLE)
    {
        error = std::string("pb.encode: argument 2 must be a table, got ") + luaL_typename(L, 2);
        return -1;
    }
    std::unique_ptr<gp::Message> msg(schemas.Prototype(type)->New());
    error = pb::EncodeTable(L, 2, *msg);
    if (!error.empty())
        return -1;
    std::string bytes;
    // Partial, as in decoding: a missing required field isn't an error.
    msg->SerializePartialToString(&bytes);
    lua_pushlstring(L, bytes.data(), bytes.size());
    return 1;
}

int Clear(lua_State* L, Schemas& schemas, std::string& error)
{
    // Without a name everything goes, with one just that type. The waiting tables are filled first
    // in both cases, because they still read with the schemas about to be dropped.
    if (lua_isnoneornil(L, 1))
    {
        pb::FillEveryLazyTable(L);
        schemas.Clear();
        return 0;
    }
    std::string_view name;
    // Checked before the fill, so a wrong argument changes nothing.
    if (!StringArg(L, 1, "pb.clear", name, error))
        return -1;
    pb::FillEveryLazyTable(L);
    schemas.ClearType(name);
    return 0;
}

// Answers the full name with a leading dot, the short name and the kind, such as ".x2.Node",
// "Node", "message". Messages are tried before enums; an unknown name gives a single nil.
int Type(lua_State* L, Schemas& schemas, std::string& error)
{
    std::string_view name;
    if (!StringArg(L, 1, "pb.type", name, error))
        return -1;
    if (const gp::Descriptor* type = schemas.FindMessage(name))
    {
        lua_pushstring(L, ("." + type->full_name()).c_str());
        lua_pushstring(L, type->name().c_str());
        // The entry type behind a map field is a message in the descriptors too; its option tells
        // it apart.
        lua_pushstring(L, type->options().map_entry() ? "map" : "message");
        return 3;
    }
    if (const gp::EnumDescriptor* type = schemas.FindEnum(name))
    {
        lua_pushstring(L, ("." + type->full_name()).c_str());
        lua_pushstring(L, type->name().c_str());
        lua_pushstring(L, "enum");
        return 3;
    }
    return PushNil(L);
}

// Works both ways: a name gives its number and a number its name. An unknown type or value gives
// nil.
int Enum(lua_State* L, Schemas& schemas, std::string& error)
{
    std::string_view name;
    if (!StringArg(L, 1, "pb.enum", name, error))
        return -1;
    const gp::EnumDescriptor* type = schemas.FindEnum(name);
    if (!type)
        return PushNil(L);
    // The type is tested first because lua_tointegerx converts numeric strings: "1" is looked up
    // as a name here, not as the number 1.
    if (lua_type(L, 2) == LUA_TSTRING)
    {
        const gp::EnumValueDescriptor* value = type->FindValueByName(lua_tostring(L, 2));
        if (!value)
            return PushNil(L);
        lua_pushinteger(L, value->number());
        return 1;
    }
    int isInteger = 0;
    // A float with a whole value, such as 2.0, counts as an integer; 2.5 or a missing argument
    // leaves isInteger at 0 and ends in nil.
    const lua_Integer number = lua_tointegerx(L, 2, &isInteger);
    const gp::EnumValueDescriptor* value = isInteger ? type->FindValueByNumber(static_cast<int>(number)) : nullptr;
    if (!value)
        return PushNil(L);
    lua_pushstring(L, value->name().c_str());
    return 1;
}

int Defaults(lua_State* L, Schemas& schemas, std::string& error)
{
    const gp::Descriptor* type = MessageArg(L, schemas, "pb.defaults", error);
    if (!type)
        return -1;
    // Uses the options in force now, so an earlier pb.option call changes the result.
    pb::PushDefaults(L, type, schemas.options);
    return 1;
}

int ToHex(lua_State* L, Schemas&, std::string& error)
{
    std::string_view bytes;
    if (!StringArg(L, 1, "pb.tohex", bytes, error))
        return -1;
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex;
    // Two digits and a space per byte is just enough, as the first byte has no space before it:
    // 0x0a 0xff gives "0A FF", five of the six reserved characters.
    hex.reserve(bytes.size() * 3);
    for (unsigned char c : bytes)
    {
        if (!hex.empty())
            hex += ' ';
        hex += Digits[c >> 4];
        hex += Digits[c & 15];
    }
    lua_pushlstring(L, hex.data(), hex.size());
    return 1;
}

int Option(lua_State* L, Schemas& schemas, std::string& error)
{
    std::string_view name;
    if (!StringArg(L, 1, "pb.option", name, error))
        return -1;
    // A reference, so a change lasts for later calls. Each name sets one of four settings and
    // leaves the others alone; names of the same setting replace one another, as enum_as_value
    // does enum_as_name. An unknown name changes nothing.
    DecodeOptions& o = schemas.options;
    if (name == "enum_as_name")
        o.enums = DecodeOptions::Enum::Name;
    else if (name == "enum_as_value")
        o.enums = DecodeOptions::Enum::Value;
    else if (name == "int64_as_number")
        o.int64s = DecodeOptions::Int64::Number;
    else if (name == "int64_as_string")
        o.int64s = DecodeOptions::Int64::String;
    else if (name == "int64_as_hexstring")
        o.int64s = DecodeOptions::Int64::HexString;
    else if (name == "auto_default_values")
        o.defaults = DecodeOptions::Defaults::Auto;
    else if (name == "no_default_values")
        o.defaults = DecodeOptions::Defaults::None;
    else if (name == "use_default_values")
        o.defaults = DecodeOptions::Defaults::Use;
    else if (name == "use_default_metatable")
        o.defaults = DecodeOptions::Defaults::Metatable;
    else if (name == "decode_default_array")
        o.defaultArrays = true;
    else if (name == "no_decode_default_array")
        o.defaultArrays = false;
    else
    {
        error = "pb.option: unknown option '" + std::string(name) + "'";
        return -1;
    }
    return 0;
}

// pb.conv: the integer and float reinterpretations scripts use around raw varints.
int ConvEncodeInt32(lua_State* L)
{
    // Keeps the low 32 bits and extends their sign: 4294967295 becomes -1, the 64-bit form in
    // which the wire carries a negative int32.
    lua_pushinteger(L, static_cast<int64_t>(static_cast<int32_t>(luaL_checkinteger(L, 1))));
    return 1;
}
int ConvDecodeInt32(lua_State* L)
{
    lua_pushinteger(L, static_cast<int32_t>(static_cast<uint32_t>(luaL_checkinteger(L, 1))));
    return 1;
}
int ConvUInt32(lua_State* L)
{
    // Serves both directions, since cutting to 32 bits is the whole conversion: -1 becomes
    // 4294967295.
    lua_pushinteger(L, static_cast<uint32_t>(luaL_checkinteger(L, 1)));
    return 1;
}
int ConvEncodeSInt32(lua_State* L)
{
    const auto v = static_cast<int32_t>(luaL_checkinteger(L, 1));
    // Zigzag puts the sign in the lowest bit, so small negative numbers stay short: 0, -1, 1, -2
    // become 0, 1, 2, 3. For -2, v >> 31 is all ones and flips 0xfffffffc to 3. The left shift is
    // done unsigned to keep it defined for every value.
    lua_pushinteger(L, (static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31));
    return 1;
}
int ConvDecodeSInt32(lua_State* L)
{
    const auto v = static_cast<uint32_t>(luaL_checkinteger(L, 1));
    // ~(v & 1) + 1 is zero for even v and all ones for odd v. 3 gives 1 ^ 0xffffffff = 0xfffffffe,
    // which is -2.
    lua_pushinteger(L, static_cast<int32_t>((v >> 1) ^ (~(v & 1) + 1)));
    return 1;
}
int ConvEncodeSInt64(lua_State* L)
{
    const auto v = static_cast<int64_t>(luaL_checkinteger(L, 1));
    // The same with 64 bits. Lua integers are signed, so results from 2^63 up show as negative:
    // the smallest integer becomes -1.
    lua_pushinteger(L, static_cast<lua_Integer>((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)));
    return 1;
}
int ConvDecodeSInt64(lua_State* L)
{
    const auto v = static_cast<uint64_t>(luaL_checkinteger(L, 1));
    // The right shift must be unsigned, or the top bit would be copied down. -1, all ones, gives
    // back the smallest integer.
    lua_pushinteger(L, static_cast<lua_Integer>((v >> 1) ^ (~(v & 1) + 1)));
    return 1;
}
int ConvEncodeFloat(lua_State* L)
{
    const auto f = static_cast<float>(luaL_checknumber(L, 1));
    uint32_t bits = 0;
    // Copies the bits instead of converting the value: 1.0 gives 0x3f800000, or 1065353216. The
    // argument was rounded to float before, so digits beyond its precision are gone.
    std::memcpy(&bits, &f, sizeof bits);
    lua_pushinteger(L, bits);
    return 1;
}
int ConvDecodeFloat(lua_State* L)
{
    const auto bits = static_cast<uint32_t>(luaL_checkinteger(L, 1));
    float f = 0;
    // Reads the low 32 bits back as a float: 1065353216 gives 1.0.
    std::memcpy(&f, &bits, sizeof f);
    lua_pushnumber(L, f);
    return 1;
}
int ConvEncodeDouble(lua_State* L)
{
    const double d = luaL_checknumber(L, 1);
    int64_t bits = 0;
    // All 64 bits go into the signed integer, so a double with its sign bit set comes out
    // negative.
    std::memcpy(&bits, &d, sizeof bits);
    lua_pushinteger(L, bits);
    return 1;
}
int ConvDecodeDouble(lua_State* L)
{
    const auto bits = static_cast<int64_t>(luaL_checkinteger(L, 1));
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    lua_pushnumber(L, d);
    return 1;
}

int Disabled(lua_State* L)
{
    lua_pushnil(L);
    lua_pushstring(L, "disabled");
    return 2;
}

int DestroySchemas(lua_State* L)
{
    // Runs the destructor alone; the memory belongs to the userdata and Lua frees it. This is the
    // counterpart of the placement new in PreloadPbModules.
    static_cast<Schemas*>(lua_touserdata(L, 1))->~Schemas();
    return 0;
}

int OpenPb(lua_State* L)
{
    static const luaL_Reg functions[] = {
        {"load", Guarded<Load>},         {"decode", Guarded<Decode>},
        {"encode", Guarded<Encode>},     {"clear", Guarded<Clear>},
        {"type", Guarded<Type>},         {"enum", Guarded<Enum>},
        {"defaults", Guarded<Defaults>}, {"tohex", Guarded<ToHex>},
        {"option", Guarded<Option>},     {nullptr, nullptr},
    };
    luaL_newlib(L, functions);
    return 1;
}

int OpenConv(lua_State* L)
{
    // Registered without Guarded: a bad argument makes the luaL_check functions raise Lua's own
    // error, and at that point these functions hold nothing that needs a destructor.
    static const luaL_Reg functions[] = {
        {"encode_int32", ConvEncodeInt32},
        {"decode_int32", ConvDecodeInt32},
        {"encode_uint32", ConvUInt32},
        {"decode_uint32", ConvUInt32},
        {"encode_sint32", ConvEncodeSInt32},
        {"decode_sint32", ConvDecodeSInt32},
        {"encode_sint64", ConvEncodeSInt64},
        {"decode_sint64", ConvDecodeSInt64},
        {"encode_float", ConvEncodeFloat},
        {"decode_float", ConvDecodeFloat},
        {"encode_double", ConvEncodeDouble},
        {"decode_double", ConvDecodeDouble},
        {nullptr, nullptr},
    };
    luaL_newlib(L, functions);
    return 1;
}

// Scripts have no file access: every function of pb.io answers nil, "disabled".
int OpenIo(lua_State* L)
{
    static const luaL_Reg functions[] = {
        {"read", Disabled}, {"write", Disabled}, {"dump", Disabled}, {"load", Disabled}, {nullptr, nullptr},
    };
    luaL_newlib(L, functions);
    return 1;
}

// Lets require succeed for pb.buffer and pb.slice, though the tables have no functions.
int OpenEmpty(lua_State* L)
{
    lua_newtable(L);
    return 1;
}
} // namespace

void PreloadPbModules(lua_State* L)
{
    void* memory = lua_newuserdatauv(L, sizeof(Schemas), 0);
    // Built before the metatable is attached, so __gc can't run on raw memory.
    new (memory) Schemas();
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, DestroySchemas);
    // Must be in the metatable before lua_setmetatable, because Lua marks an object for
    // finalization at that call and ignores a __gc added later.
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    // This reference keeps the object alive until the state closes, which then calls its __gc.
    lua_setfield(L, LUA_REGISTRYINDEX, SchemasKey);

    // Makes the preload table if it isn't there yet. require looks in it for an opener and runs
    // that on the first request for a name, so nothing is built for modules a script doesn't use.
    luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
    const luaL_Reg modules[] = {
        {"pb", OpenPb}, {"pb.io", OpenIo}, {"pb.conv", OpenConv}, {"pb.buffer", OpenEmpty}, {"pb.slice", OpenEmpty},
    };
    for (const auto& m : modules)
    {
        lua_pushcfunction(L, m.func);
        lua_setfield(L, -2, m.name);
    }
    // Takes the preload table off again, so the stack is as the caller left it.
    lua_pop(L, 1);
}
} // namespace zev
