/*
 * Carries values between C++ and Lua by way of type descriptions instead of code written per
 * class. Record fields are found by name in a `MessageInfo` and accessed at their byte offset;
 * properties and handlers of components are found in their `TypeInfo` and exchanged as `Variant`.
 * Reading a handler's name gives the script a closure that ends in `CallHandler`, which converts
 * the arguments, calls the handler and sends the result back through `PushVariant`. The write
 * functions return false when the name or the value does not fit, leaving the report to the
 * caller. Script values that C++ has to hold on to travel as boxed references, made by
 * `ScriptValue` and opened again by `PushVariant`.
 */
#include "scripting/lua_objects.h"

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/message_info.h"
#include "scripting/lua_guard.h"
#include "scripting/lua_state.h"

#include <functional>
#include <lua.hpp>
#include <map>
#include <memory>

namespace zev::lua
{
namespace
{
// Exact, case-sensitive search in declaration order. The pointer refers into `info.fields` and is
// valid only as long as that list is; null means there is no such field.
const FieldInfo* FieldNamed(const MessageInfo& info, std::string_view name)
{
    for (const FieldInfo& f : info.fields)
        if (f.name == name)
            return &f;
    return nullptr;
}

template <class E> void PushList(lua_State* L, const void* slot)
{
    Value<List<E>>::Push(L, *static_cast<const List<E>*>(slot));
}

// Works in two passes: the first only checks types, the second converts. A table like {1, 2, 'x'}
// for an integer list is thus refused with the old list intact.
template <class E> bool WriteList(lua_State* L, void* slot, int value)
{
    if (!Value<List<E>>::Is(L, value))
        return false;
    // Every element must have the element type; nothing is written otherwise.
    for (lua_Integer i = 1; lua_rawgeti(L, value, i) != LUA_TNIL; ++i)
    {
        const bool ok = Value<E>::Is(L, -1);
        // Popped before the result is looked at, so that the early return leaves the stack as it
        // was.
        lua_pop(L, 1);
        if (!ok)
            return false;
    }
    // Removes the nil that ended the loop; the loop condition had already pushed it.
    lua_pop(L, 1);
    *static_cast<List<E>*>(slot) = Value<List<E>>::Get(L, value);
    return true;
}

template <class E> void PushScalar(lua_State* L, const void* slot)
{
    Value<E>::Push(L, *static_cast<const E*>(slot));
}

template <class E> bool WriteScalar(lua_State* L, void* slot, int value)
{
    if (!Value<E>::Is(L, value))
        return false;
    *static_cast<E*>(slot) = Value<E>::Get(L, value);
    return true;
}

// Turns the runtime kind into a compile-time type: the visitor gets a default value of which it
// uses only the type, through `decltype`. The visitor must return the same type for each kind,
// because the return type is deduced. Both record functions deal with messages before they come
// here, since a message has no scalar type.
template <class Visitor> auto ByKind(WireKind kind, Visitor&& visit)
{
    switch (kind)
    {
    case WireKind::Int32:
        return visit(int32_t{});
    case WireKind::Int64:
        return visit(int64_t{});
    case WireKind::Bool:
        return visit(bool{});
    case WireKind::Float:
        return visit(float{});
    case WireKind::Double:
        return visit(double{});
    case WireKind::Text:
        return visit(Text{});
    case WireKind::Bytes:
    case WireKind::Message:
        break;
    }
    return visit(ByteArray{});
}

int CallHandler(lua_State* L)
{
    // upvalue 1: the handler's name; argument 1: the object (called with ':')
    return Guard(L,
                 [L](std::string& error)
                 {
                     // The object and the handler are looked up anew on each call, because a
                     // script may store the function and call it after the object is gone.
                     // `dynamic_cast` of a null pointer gives null, so that case runs into the
                     // error below.
                     Object* object = ToObject(L, 1);
                     auto* component = dynamic_cast<Component*>(object);
                     const char* name = lua_tostring(L, lua_upvalueindex(1));
                     const HandlerInfo* handler = component && component->typeInfo()
                                                      ? component->typeInfo()->FindHandler(name, Case::Insensitive)
                                                      : nullptr;
                     if (!handler)
                     {
                         error = std::string(name) + ": the object is destroyed or has no such handler";
                         return -1;
                     }
                     // Arguments start at 2, after the object itself. A call with a function and
                     // the number 5 gives two entries: the boxed function and the integer.
                     std::vector<Variant> args;
                     // A function crosses boxed, so that the handler can call it back later.
                     for (int i = 2; i <= lua_gettop(L); ++i)
                         args.push_back(lua_isfunction(L, i) ? ScriptValue(L, i) : ToVariant(L, i));
                     PushVariant(L, handler->call(*component, args));
                     return 1;
                 });
}
} // namespace

// `record` must be an instance of the very type that `info` describes, since the field's address
// is computed from the raw pointer plus the offset.
int ReadRecordField(lua_State* L, const MessageInfo& info, void* record, std::string_view name)
{
    const FieldInfo* f = FieldNamed(info, name);
    if (!f)
        return PushNilResult(L);
    const void* slot = static_cast<const char*>(record) + f->offset;
    if (f->kind == WireKind::Message)
    {
        const MessageInfo& nested = f->nested();
        if (!f->isList)
        {
            PushRecord(L, nested, nested.ops.lock(slot));
            return 1;
        }
        const std::size_t n = f->listOps->count(slot);
        // The script gets a new table on each read. Adding to or removing from it does not change
        // the field's list; the table has to be assigned back to the field for that.
        lua_createtable(L, static_cast<int>(n), 0);
        for (std::size_t i = 0; i < n; ++i)
        {
            PushRecord(L, nested, f->listOps->lockAt(slot, i));
            lua_rawseti(L, -2, static_cast<lua_Integer>(i) + 1);
        }
        return 1;
    }
    if (f->isList)
    {
        if (f->kind == WireKind::Bytes)
            PushList<ByteArray>(L, slot);
        else
            ByKind(f->kind, [&](auto e) { PushList<decltype(e)>(L, slot); });
        return 1;
    }
    if (f->kind == WireKind::Bytes)
        PushScalar<ByteArray>(L, slot);
    else
        ByKind(f->kind, [&](auto e) { PushScalar<decltype(e)>(L, slot); });
    return 1;
}

bool WriteRecordField(lua_State* L, const MessageInfo& info, void* record, std::string_view name, int value)
{
    const FieldInfo* f = FieldNamed(info, name);
    if (!f)
        return false;
    void* slot = static_cast<char*>(record) + f->offset;
    if (f->kind == WireKind::Message)
    {
        const MessageInfo& nested = f->nested();
        if (!f->isList)
        {
            // Nil clears a single nested message. It does not clear a list, which needs a table;
            // an empty one leaves the list with zero records.
            if (lua_isnil(L, value))
            {
                nested.ops.assign(slot, nullptr);
                return true;
            }
            auto other = ToRecord(L, value, nested);
            if (!other)
                return false;
            nested.ops.assign(slot, std::move(other));
            return true;
        }
        if (lua_type(L, value) != LUA_TTABLE)
            return false;
        // The records are gathered first and stored in one go, so an element of the wrong type at
        // any position leaves the field unchanged.
        std::vector<std::shared_ptr<void>> records;
        for (lua_Integer i = 1; lua_rawgeti(L, value, i) != LUA_TNIL; ++i)
        {
            records.push_back(ToRecord(L, -1, nested));
            lua_pop(L, 1);
            if (!records.back())
                return false;
        }
        lua_pop(L, 1);
        f->listOps->fill(slot, records.data(), records.size());
        return true;
    }
    const auto value_ = value;
    if (f->isList)
        return f->kind == WireKind::Bytes
                   ? WriteList<ByteArray>(L, slot, value_)
                   : ByKind(f->kind, [&](auto e) { return WriteList<decltype(e)>(L, slot, value_); });
    return f->kind == WireKind::Bytes
               ? WriteScalar<ByteArray>(L, slot, value_)
               : ByKind(f->kind, [&](auto e) { return WriteScalar<decltype(e)>(L, slot, value_); });
}

int IndexObject(lua_State* L, Object& object, std::string_view name)
{
    auto* component = dynamic_cast<Component*>(&object);
    const TypeInfo* type = component ? component->typeInfo() : nullptr;
    if (!type)
        return PushNilResult(L);
    // Properties are searched first, so a property hides a handler of the same name.
    if (const PropertyInfo* p = type->FindProperty(name))
    {
        PushVariant(L, p->get(*component));
        return 1;
    }
    if (type->FindHandler(name, Case::Insensitive))
    {
        // The name is kept as the script spelled it, which works because `CallHandler` also
        // searches without regard to case. Each read makes a new closure, so two reads of the same
        // handler do not compare equal in Lua.
        lua_pushlstring(L, name.data(), name.size());
        lua_pushcclosure(L, CallHandler, 1);
        return 1;
    }
    return PushNilResult(L);
}

// Only properties can be written; assigning to a handler's name returns false like an unknown
// name.
bool WriteObject(lua_State* L, Object& object, std::string_view name, int value)
{
    auto* component = dynamic_cast<Component*>(&object);
    const TypeInfo* type = component ? component->typeInfo() : nullptr;
    const PropertyInfo* p = type ? type->FindProperty(name) : nullptr;
    if (!p)
        return false;
    p->set(*component, ToVariant(L, value));
    return true;
}

const ClassBinding& ObjectBinding(Object& object)
{
    // One binding per registered type name; unregistered objects share one.
    static std::map<std::string, ClassBinding, std::less<>> bindings;
    auto* component = dynamic_cast<Component*>(&object);
    const std::string name = component && component->typeInfo()   ? component->typeInfo()->name
                             : dynamic_cast<GameObject*>(&object) ? "GameObject"
                                                                  : "Object";
    // Finds the entry or creates it, and only a new entry is filled in. References into a
    // `std::map` stay valid when others are added, so callers may keep the returned binding.
    auto [it, added] = bindings.try_emplace(name);
    if (added)
    {
        it->second.name = name;
        it->second.isComponent = component != nullptr;
    }
    return it->second;
}

// Without a conversion function the object pointer itself is passed on. The result carries no
// type, so it may only be read back as the type that `cls` stands for.
void* CastFromObject(const ClassBinding& cls, Object* object)
{
    return cls.fromObject ? cls.fromObject(object) : object;
}

namespace
{
using SharedAction = std::shared_ptr<std::function<void()>>;

int RunNativeAction(lua_State* L)
{
    return Guard(L,
                 [L](std::string&)
                 {
                     auto* action = static_cast<SharedAction*>(lua_touserdata(L, lua_upvalueindex(1)));
                     // Checks the slot, the shared pointer and the function in turn, because
                     // calling an empty `std::function` throws. Arguments from the script are
                     // ignored and nothing is returned.
                     if (action && *action && **action)
                         (**action)();
                     return 0;
                 });
}

// Lua frees the memory block itself but knows nothing of C++ destructors; without this call the
// action's reference count would never drop.
int CollectNativeAction(lua_State* L)
{
    static_cast<SharedAction*>(lua_touserdata(L, 1))->~SharedAction();
    return 0;
}

// A script function that runs the action; the function shares the action with C++.
void PushNativeAction(lua_State* L, SharedAction action)
{
    void* memory = lua_newuserdatauv(L, sizeof(SharedAction), 0);
    // The pointer is constructed before the metatable is attached, so the collector's `__gc` never
    // meets raw memory.
    new (memory) SharedAction(std::move(action));
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, CollectNativeAction);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    // The userdata becomes the closure's upvalue, which keeps the action alive as long as the
    // script holds the function.
    lua_pushcclosure(L, RunNativeAction, 1);
}
} // namespace

void PushVariant(lua_State* L, const Variant& value)
{
    switch (value.kind())
    {
    case Variant::Kind::Null:
        lua_pushnil(L);
        return;
    case Variant::Kind::Shared: // a boxed script value; nil for a type the binding cannot name
        // The order matters: a boxed script value goes back as the very value that was boxed, then
        // a plain action becomes a function, and only then are the registered shared types tried.
        if (const auto boxed = value.AsShared<LuaRef>())
            boxed->Push(L);
        else if (auto action = value.AsShared<std::function<void()>>())
            PushNativeAction(L, std::move(action));
        else if (!PushRegisteredShared(L, value))
            lua_pushnil(L);
        return;
    case Variant::Kind::Bool:
        lua_pushboolean(L, value.AsBool());
        return;
    case Variant::Kind::Int:
    case Variant::Kind::Int64:
        lua_pushinteger(L, value.AsInt64());
        return;
    case Variant::Kind::Float:
    case Variant::Kind::Double:
        lua_pushnumber(L, value.AsDouble());
        return;
    case Variant::Kind::String:
        // The length is passed along so that zero bytes inside the text survive; the bytes case
        // does the same.
        lua_pushlstring(L, value.AsString().data(), value.AsString().size());
        return;
    case Variant::Kind::Bytes:
        lua_pushlstring(L, reinterpret_cast<const char*>(value.AsBytes().data()), value.AsBytes().size());
        return;
    case Variant::Kind::Vector2:
    case Variant::Kind::Vector3:
    {
        PushPoint(L, value.AsVector3());
        return;
    }
    case Variant::Kind::Handle:
        PushObject(L, value.AsHandle().Get());
        return;
    case Variant::Kind::List:
    {
        const auto& list = value.AsList();
        lua_createtable(L, static_cast<int>(list.size()), 0);
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            // Element 0 lands at index 1. A null element becomes nil and leaves a hole: {1, null,
            // 3} has nothing at index 2, and `ToVariant` would read only the 1 back.
            PushVariant(L, list[i]);
            lua_rawseti(L, -2, static_cast<lua_Integer>(i) + 1);
        }
        return;
    }
    }
    lua_pushnil(L);
}

// Like `ToVariant` for simple values, but tables, functions, threads and foreign userdata are kept
// by reference instead of being copied or lost. As long as some holder keeps the box alive, the
// same script value gives the same box, so C++ can recognise it by pointer.
Variant ScriptValue(lua_State* L, int index)
{
    switch (lua_type(L, index))
    {
    case LUA_TTABLE:
    case LUA_TFUNCTION:
    case LUA_TUSERDATA:
    case LUA_TTHREAD:
        break;
    default:
        return ToVariant(L, index);
    }
    if (Object* object = ToObject(L, index))
        return Variant(ObjectHandle(object));
    // Keyed by the state and the value's address: the address stays the value's while a box holds it.
    static std::map<std::pair<const void*, const void*>, std::weak_ptr<LuaRef>> boxes;
    const LuaState* owner = LuaState::Of(L);
    // The state is part of the key because two states can use the same address for different
    // values.
    const auto key = std::make_pair(static_cast<const void*>(owner), lua_topointer(L, index));
    if (auto it = boxes.find(key); it != boxes.end())
    {
        // Once the last holder lets go, Lua may reuse the address for another value, so an expired
        // entry must not be matched and is replaced.
        if (auto box = it->second.lock(); box && box->IsValid())
            return Variant::Shared(box);
        boxes.erase(it);
    }
    // Only expired entries are swept, and only once the map has grown past 1024; boxes in use
    // stay, so this is not an upper limit.
    if (boxes.size() > 1024)
        std::erase_if(boxes, [](const auto& entry) { return entry.second.expired(); });
    // `LuaRef::Pop` consumes the top of the stack, so it is given a copy and the caller's value
    // stays in place.
    lua_pushvalue(L, index);
    auto box = std::make_shared<LuaRef>(LuaRef::Pop(L));
    boxes[key] = box;
    return Variant::Shared(box);
}

Variant ToVariant(lua_State* L, int index)
{
    switch (lua_type(L, index))
    {
    case LUA_TBOOLEAN:
        return Variant(lua_toboolean(L, index) != 0);
    case LUA_TNUMBER:
        if (lua_isinteger(L, index))
        {
            const lua_Integer n = lua_tointeger(L, index);
            // The smallest fitting kind is chosen: 2147483647 becomes a 32-bit integer, 2147483648
            // a 64-bit one. A Lua float such as 3.0 is no integer here and takes the
            // floating-point path below.
            if (n >= INT32_MIN && n <= INT32_MAX)
                return Variant(static_cast<int32_t>(n));
            return Variant(static_cast<int64_t>(n));
        }
        return Variant(lua_tonumber(L, index));
    case LUA_TSTRING:
    {
        size_t size = 0;
        const char* data = lua_tolstring(L, index, &size);
        return Variant(std::string(data, size));
    }
    case LUA_TUSERDATA:
        if (Object* object = ToObject(L, index))
            return Variant(ObjectHandle(object));
        return {};
    case LUA_TTABLE:
    {
        // Only the sequence from 1 up to the first nil is copied, nested tables included: {10, 20,
        // x = 1} becomes a list of two, and the named key is dropped.
        VariantList list;
        const int table = lua_absindex(L, index);
        for (lua_Integer i = 1; lua_rawgeti(L, table, i) != LUA_TNIL; ++i)
        {
            list.push_back(ToVariant(L, -1));
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        return Variant(std::move(list));
    }
    // Nil, functions and threads end here as an empty `Variant`; where a function has to survive,
    // `ScriptValue` is the one to call.
    default:
        return {};
    }
}
} // namespace zev::lua
