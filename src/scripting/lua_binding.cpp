/*
 * Keeps the registry of bound classes and carries C++ objects into and out of Lua as userdata.
 * Registration blocks fill the registry through AddBinding, deferred ones at the first lookup;
 * OpenBindings then gives a state its global class tables and the object cache that pushes rely
 * on. A push wraps the pointer in a Holder and reuses the cached userdata if it still stands for
 * the same object, otherwise it makes one with a metatable shared per class or record type. Script
 * access returns through that metatable, whose functions unwrap the Holder and report failures
 * through Guard's error string.
 */
#include "scripting/lua_binding.h"

#include "engine/base/log.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "protocol/message_info.h"
#include "scripting/lua_guard.h"
#include "scripting/lua_objects.h"
#include "scripting/lua_state.h"

#include <exception>
#include <lua.hpp>
#include <new>

namespace zev::lua
{
namespace
{
constexpr const char* CacheKey = "zev.objects"; // weak values: pointer -> its one userdata

// A function-local static is built on first use, so registration blocks running during static
// initialisation find it ready whatever the order of the source files. The pointers belong to
// ByName.
std::map<std::type_index, ClassBinding*>& ByType()
{
    static std::map<std::type_index, ClassBinding*> bindings;
    return bindings;
}

// Owns the bindings. Their addresses are kept in ByType, in each Holder and MethodRef and as
// metatable keys, so a binding must stay where it is once in use.
std::map<std::string, std::unique_ptr<ClassBinding>, std::less<>>& ByName()
{
    static std::map<std::string, std::unique_ptr<ClassBinding>, std::less<>> bindings;
    return bindings;
}

/// What one userdata holds: a shared object, an engine object by handle, or a catalogue record.
struct Holder
{
    // Exactly one of cls and record is set: cls for shared and engine objects, record for
    // catalogue records.
    const ClassBinding* cls = nullptr;
    const MessageInfo* record = nullptr;
    std::shared_ptr<void> shared;
    // Its identity is 0 unless an engine object is held, and stays nonzero after that object is
    // destroyed.
    ObjectHandle handle;
    void* raw = nullptr; // as cls's (or the record's) type; for an engine object only while alive

    [[nodiscard]] void* Self() const
    {
        // raw keeps its old address after an engine object dies, so the handle decides whether it
        // may be used.
        if (handle.Identity() != 0)
            return handle ? raw : nullptr;
        return raw;
    }
};

// The `__zev` mark in the metatable tells this binding's userdata from another library's, whose
// memory must not be read as a Holder. The stack is level again before the last use of index, so a
// negative index works too.
Holder* HolderAt(lua_State* L, int index)
{
    if (lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index))
        return nullptr;
    lua_getfield(L, -1, "__zev");
    const bool ours = lua_toboolean(L, -1);
    lua_pop(L, 2);
    return ours ? static_cast<Holder*>(lua_touserdata(L, index)) : nullptr;
}

// Lua frees the memory block but knows nothing of the C++ members in it; without the destructor
// the shared ownership would never be released.
int Collect(lua_State* L)
{
    static_cast<Holder*>(lua_touserdata(L, 1))->~Holder();
    return 0;
}

// Returns the result count of the first registered form that fits, or -1 with error filled in.
int CallOverloads(lua_State* L, const std::vector<Overload>& overloads, void* self, int first, const std::string& name,
                  std::string& error)
{
    // For obj:Name(a, b) the top is 3 and first is 2, which gives 2 arguments. An explicit nil
    // counts as an argument too.
    const int arity = lua_gettop(L) - first + 1;
    for (const Overload& o : overloads)
        if (o.arity == arity && o.matches(L, first))
            return o.invoke(L, self, first);
    error = name + ": no form takes these " + std::to_string(arity) + " arguments (";
    for (int i = first; i <= lua_gettop(L); ++i)
        error += std::string(i > first ? ", " : "") + luaL_typename(L, i);
    error += ")";
    return -1;
}

// What a bound function carries as its upvalue. It holds plain pointers only, so its userdata
// needs no __gc.
struct MethodRef
{
    const ClassBinding* cls;
    const std::vector<Overload>* overloads;
    const std::string* name;
};

// A method called as obj:Name(...): self is argument 1.
int CallMethod(lua_State* L)
{
    const auto* m = static_cast<const MethodRef*>(lua_touserdata(L, lua_upvalueindex(1)));
    return Guard(L,
                 [&](std::string& error)
                 {
                     void* self = ToClass(L, 1, *m->cls);
                     if (!self)
                     {
                         // ToClass gives null both for a dead object and for a wrong self, as when
                         // '.' is used in place of ':'; IsDestroyed separates the two for the
                         // message.
                         error = m->cls->name + "." + *m->name +
                                 (IsDestroyed(L, 1) ? ": the object has been destroyed"
                                                    : ": call it with ':' on a " + m->cls->name);
                         return -1;
                     }
                     return CallOverloads(L, *m->overloads, self, 2, m->cls->name + ":" + *m->name, error);
                 });
}

// There is no self, so arguments start at 1. Calling with ':' would pass the class table as an
// extra first argument.
int CallStatic(lua_State* L)
{
    const auto* m = static_cast<const MethodRef*>(lua_touserdata(L, lua_upvalueindex(1)));
    return Guard(L, [&](std::string& error)
                 { return CallOverloads(L, *m->overloads, nullptr, 1, m->cls->name + "." + *m->name, error); });
}

void PushFunction(lua_State* L, const ClassBinding& cls, const std::string& name,
                  const std::vector<Overload>& overloads, lua_CFunction call)
{
    // Only addresses are stored, so name and overloads must be the entries in the binding's own
    // maps; a temporary string would dangle.
    auto* ref = static_cast<MethodRef*>(lua_newuserdatauv(L, sizeof(MethodRef), 0));
    *ref = MethodRef{&cls, &overloads, &name}; // the bindings outlive every state
    lua_pushcclosure(L, call, 1);
}

// Walks the class and its bases for a property; self converted along.
const Property* FindProperty(const ClassBinding* cls, void*& self, std::string_view name)
{
    // self must be upcast while cls is still the class it belongs to, then cls moves to the base.
    // On a hit, self fits the class that owns the property; on a miss it may have moved to a base.
    for (; cls; self = cls->upcast ? cls->upcast(self) : self, cls = cls->base)
        if (auto it = cls->properties.find(name); it != cls->properties.end())
            return &it->second;
    return nullptr;
}

int Index(lua_State* L)
{
    // upvalue 1: the class's methods table
    lua_pushvalue(L, 2);
    // Methods are looked up first and so win over a property of the same name. A destroyed object
    // still yields its methods, and CallMethod then reports the destruction.
    if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL)
        return 1;
    lua_pop(L, 1);
    return Guard(L,
                 [&](std::string& error)
                 {
                     Holder* h = HolderAt(L, 1);
                     // A key that is not a string, as in obj[1], reads as nil and raises nothing.
                     if (!h || lua_type(L, 2) != LUA_TSTRING)
                         return PushNilResult(L);
                     const std::string_view key = lua_tostring(L, 2);
                     void* self = h->Self();
                     if (!self)
                     {
                         error = "attempt to read '" + std::string(key) + "' of a destroyed object";
                         return -1;
                     }
                     if (h->record)
                         return ReadRecordField(L, *h->record, self, key);
                     if (const Property* p = FindProperty(h->cls, self, key))
                     {
                         p->get(L, self);
                         return 1;
                     }
                     // The failed property search may have moved self, so the object is taken from
                     // the handle again.
                     if (h->cls->isComponent || h->handle.Identity() != 0)
                         return IndexObject(L, *h->handle.Get(), key);
                     // An unknown name on a shared object reads as nil, while writing one raises
                     // in NewIndex.
                     return PushNilResult(L);
                 });
}

int NewIndex(lua_State* L)
{
    return Guard(L,
                 [&](std::string& error)
                 {
                     Holder* h = HolderAt(L, 1);
                     const std::string key = lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : "?";
                     void* self = h ? h->Self() : nullptr;
                     if (!self)
                     {
                         error = "attempt to write '" + key + "' of a destroyed object";
                         return -1;
                     }
                     // Stays false for a name that nothing accepts, and for a property whose
                     // setter refuses the value, as those made by Getter do for every value.
                     bool written = false;
                     if (h->record)
                         written = WriteRecordField(L, *h->record, self, key, 3);
                     else if (const Property* p = FindProperty(h->cls, self, key))
                         written = p->set(L, self, 3);
                     else if (h->handle.Identity() != 0)
                         written = WriteObject(L, *h->handle.Get(), key, 3);
                     if (!written)
                     {
                         error = "cannot write '" + key + "' of " +
                                 (h->record ? std::string(h->record->name) : h->cls->name) + " with a " +
                                 luaL_typename(L, 3);
                         return -1;
                     }
                     return 0;
                 });
}

// Works on a destroyed object too, marking it instead of raising, so scripts can still print it.
int ToText(lua_State* L)
{
    return Guard(L,
                 [L](std::string&)
                 {
                     Holder* h = HolderAt(L, 1);
                     const std::string name = !h ? "?" : h->record ? std::string(h->record->name) : h->cls->name;
                     lua_pushfstring(L, "%s: %p%s", name.c_str(), lua_topointer(L, 1),
                                     h && !h->Self() ? " (destroyed)" : "");
                     return 1;
                 });
}

// The metatable of a class (or of a record type), made once per state.
void PushMetatable(lua_State* L, const void* key, const std::string& name, const ClassBinding* cls)
{
    // The address of the binding or the MessageInfo is the registry key, so two types with equal
    // names would not share a metatable.
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, key) != LUA_TNIL)
        return;
    lua_pop(L, 1);
    lua_createtable(L, 0, 6);
    lua_pushboolean(L, 1);
    lua_setfield(L, -2, "__zev");
    lua_pushstring(L, name.c_str());
    lua_setfield(L, -2, "__name");
    // Stays empty for a record, whose cls is null.
    lua_newtable(L); // methods, the base's after the class's own
    for (const ClassBinding* c = cls; c; c = c->base)
        for (const auto& [method, overloads] : c->methods)
        {
            lua_pushstring(L, method.c_str());
            // The walk starts at the class itself, so a name already present came from a more
            // derived class. It hides all of the base's overloads of that name; the two sets are
            // not merged.
            if (lua_rawget(L, -2) != LUA_TNIL)
            {
                lua_pop(L, 1);
                continue;
            }
            lua_pop(L, 1);
            PushFunction(L, *cls, method, overloads, CallMethod);
            lua_setfield(L, -2, method.c_str());
        }
    // Takes the methods table off the stack as upvalue 1 of Index.
    lua_pushcclosure(L, Index, 1);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, NewIndex);
    lua_setfield(L, -2, "__newindex");
    lua_pushcfunction(L, Collect);
    lua_setfield(L, -2, "__gc");
    lua_pushcfunction(L, ToText);
    lua_setfield(L, -2, "__tostring");
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, key);
}

// Pushes the cached userdata of the pointer when it still holds the same object; else makes one.
void PushHolder(lua_State* L, const void* identity, Holder holder, const void* metaKey, const std::string& name)
{
    lua_getfield(L, LUA_REGISTRYINDEX, CacheKey);
    const int cache = lua_gettop(L);
    if (lua_rawgetp(L, cache, identity) == LUA_TUSERDATA)
    {
        auto* cached = static_cast<Holder*>(lua_touserdata(L, -1));
        // An equal address is not enough: a new engine object may reuse the address of a destroyed
        // one, and a class object and a record may share one. The handle or the shared pointer,
        // with the type, settles it.
        const bool same =
            cached->cls == holder.cls && cached->record == holder.record &&
            (holder.handle.Identity() == 0 ? cached->shared == holder.shared : cached->handle == holder.handle);
        if (same)
        {
            lua_remove(L, cache);
            return;
        }
    }
    // Drops what the lookup gave, either nil or a userdata of an earlier object.
    lua_pop(L, 1);
    void* memory = lua_newuserdatauv(L, sizeof(Holder), 0);
    // Lua hands out raw memory, so the Holder is constructed in place; Collect is the matching
    // destructor call.
    new (memory) Holder(std::move(holder));
    PushMetatable(L, metaKey, name, static_cast<Holder*>(memory)->cls);
    // Lua notes an object for finalisation only if __gc is already in the metatable at this point,
    // so PushMetatable has to finish it first.
    lua_setmetatable(L, -2);
    lua_pushvalue(L, -1);
    // Replaces a stale entry as well; scripts still holding the old userdata keep it unchanged.
    lua_rawsetp(L, cache, identity);
    lua_remove(L, cache);
}
} // namespace

int PushNilResult(lua_State* L)
{
    lua_pushnil(L);
    return 1;
}

namespace
{
std::vector<SharedPusher>& SharedPushers()
{
    static std::vector<SharedPusher> pushers;
    return pushers;
}
} // namespace

void AddSharedPusher(SharedPusher pusher)
{
    if (pusher)
        SharedPushers().push_back(pusher);
}

namespace
{
std::vector<BindingBlock>& DeferredBlocks()
{
    static std::vector<BindingBlock> blocks;
    return blocks;
}

// By index: a block may defer another, which then runs in its turn.
void RunDeferredBlocks()
{
    // Kept between calls so that each block runs once: after three blocks it stays 3, and a block
    // deferred later starts at index 3.
    static std::size_t next = 0;
    auto& blocks = DeferredBlocks();
    // The index advances before the block is called, so a block that looks up a binding, and so
    // comes back here, is not run a second time.
    while (next < blocks.size())
        blocks[next++]();
}
} // namespace

bool DeferBinding(BindingBlock block)
{
    if (block)
        DeferredBlocks().push_back(block);
    return true;
}

bool PushRegisteredShared(lua_State* L, const Variant& value)
{
    RunDeferredBlocks();
    // The first pusher to accept the value wins, in order of registration; the others have pushed
    // nothing.
    for (SharedPusher pusher : SharedPushers())
        if (pusher(L, value))
            return true;
    return false;
}

const ClassBinding* FindBindingAsRegistered(std::type_index type)
{
    const auto it = ByType().find(type);
    return it == ByType().end() ? nullptr : it->second;
}

const ClassBinding* FindBinding(std::type_index type)
{
    RunDeferredBlocks();
    return FindBindingAsRegistered(type);
}

const ClassBinding* FindBinding(std::string_view name)
{
    RunDeferredBlocks();
    const auto it = ByName().find(name);
    return it == ByName().end() ? nullptr : it->second.get();
}

ClassBinding& AddBinding(std::string name, std::type_index type)
{
    auto& slot = ByName()[name];
    if (slot)
        LogError("Lua binding: the class " + name + " is registered twice");
    slot = std::make_unique<ClassBinding>();
    // Moved only here, as the map key and the log message above still needed it.
    slot->name = std::move(name);
    slot->type = type;
    ByType()[type] = slot.get();
    return *slot;
}

// Must run on a state before anything is pushed to it, since PushHolder expects the cache in the
// registry. A class registered later can still be looked up, but gets no global table in this
// state.
void OpenBindings(lua_State* L)
{
    RunDeferredBlocks();
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    // Weak values let an unused userdata be collected; a strong cache would keep every shared
    // object alive as long as the state.
    lua_pushstring(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_setfield(L, LUA_REGISTRYINDEX, CacheKey);
    for (const auto& [name, cls] : ByName())
    {
        // A class without static functions still gets its global, as an empty table.
        lua_createtable(L, 0, static_cast<int>(cls->statics.size()));
        for (const auto& [function, overloads] : cls->statics)
        {
            PushFunction(L, *cls, function, overloads, CallStatic);
            lua_setfield(L, -2, function.c_str());
        }
        lua_setglobal(L, name.c_str());
    }
}

void PushShared(lua_State* L, const ClassBinding& cls, std::shared_ptr<void> object)
{
    if (!object)
        return lua_pushnil(L);
    Holder h;
    h.cls = &cls;
    h.raw = object.get();
    h.shared = std::move(object);
    const void* identity = h.raw;
    PushHolder(L, identity, std::move(h), &cls, cls.name);
}

// info is kept by address, and ToRecord compares that address, so a record type needs one
// MessageInfo that outlasts its userdata.
void PushRecord(lua_State* L, const MessageInfo& info, std::shared_ptr<void> record)
{
    if (!record)
        return lua_pushnil(L);
    Holder h;
    h.record = &info;
    h.raw = record.get();
    h.shared = std::move(record);
    const void* identity = h.raw;
    PushHolder(L, identity, std::move(h), &info, std::string(info.name));
}

void PushObject(lua_State* L, Object* object)
{
    if (!object)
        return lua_pushnil(L);
    // The most derived bound class; an unbound component is reached through the type registry.
    const ClassBinding* cls = FindBinding(std::type_index(typeid(*object)));
    // The handle does not own the object, so a script holding the userdata cannot keep it alive.
    Holder h;
    h.cls = cls ? cls : &ObjectBinding(*object);
    h.handle = ObjectHandle(object);
    h.raw = cls ? CastFromObject(*cls, object) : object;
    // Read before the holder moves: the arguments' order is not fixed.
    const ClassBinding* bound = h.cls;
    // The cache key is the Object address and not raw, which after the cast may point elsewhere
    // within the same object.
    PushHolder(L, object, std::move(h), bound, bound->name);
}

// Walks from the held class up to its bases, converting the pointer at each step. An object held
// as a base is never cast down, so asking for a derived class gives null.
void* ToClass(lua_State* L, int index, const ClassBinding& cls)
{
    Holder* h = HolderAt(L, index);
    if (!h || h->record)
        return nullptr;
    void* self = h->Self();
    for (const ClassBinding* c = h->cls; c && self; self = c->upcast ? c->upcast(self) : self, c = c->base)
        if (c == &cls)
            return self;
    return nullptr;
}

std::shared_ptr<void> ToShared(lua_State* L, int index, const ClassBinding& cls)
{
    Holder* h = HolderAt(L, index);
    // Engine objects are refused because their Holder has no shared ownership to hand out.
    if (!h || h->handle.Identity() != 0 || !ToClass(L, index, cls))
        return nullptr;
    // The aliasing constructor points at the requested class's part while sharing the count of the
    // whole object.
    return std::shared_ptr<void>(h->shared, ToClass(L, index, cls));
}

// Matches the exact record type; unlike ToClass it looks at no bases.
std::shared_ptr<void> ToRecord(lua_State* L, int index, const MessageInfo& info)
{
    Holder* h = HolderAt(L, index);
    return h && h->record == &info ? h->shared : nullptr;
}

Object* ToObject(lua_State* L, int index)
{
    Holder* h = HolderAt(L, index);
    return h && h->handle.Identity() != 0 ? h->handle.Get() : nullptr;
}

bool IsDestroyed(lua_State* L, int index)
{
    Holder* h = HolderAt(L, index);
    // The identity separates a dead engine object from a shared object or record, which has no
    // handle and is never destroyed in this sense.
    return h && h->handle.Identity() != 0 && !h->handle;
}

bool IsNullForScripts(const LuaRef& value)
{
    lua_State* L = value.state();
    if (!L)
        return true;
    // A reference can be inspected only on the stack; the pop below leaves the stack as it was.
    value.Push(L);
    const bool isNull = lua_isnil(L, -1) || IsDestroyed(L, -1);
    lua_pop(L, 1);
    return isNull;
}

// The table holds copies of the numbers, so a script that changes x does not move the C++ point.
void PushPoint(lua_State* L, const Vector3& v)
{
    lua_createtable(L, 0, 3);
    lua_pushnumber(L, v.x);
    lua_setfield(L, -2, "x");
    lua_pushnumber(L, v.y);
    lua_setfield(L, -2, "y");
    lua_pushnumber(L, v.z);
    lua_setfield(L, -2, "z");
}

LuaRef Value<LuaRef>::Get(lua_State* L, int i)
{
    // Pop takes the top value, so a copy is pushed and the argument at i stays in place for
    // further reads.
    lua_pushvalue(L, i);
    return LuaRef::Pop(L);
}
} // namespace zev::lua
