#pragma once

// The binding core: which C++ classes scripts reach and how values cross. Every bound class has one
// registration block beside it that lists the exact names scripts use (an allow-list); nothing else
// is reachable, except a component's registered properties and handlers (engine/type_registry.h) and
// a catalogue record's fields by name. One C++ object gives one userdata. Records are held by shared
// ownership, engine objects by Handle (a destroyed one reads as null). Lists cross as new 1-based
// tables of the same elements; the client's own 0-based indices stay 0-based. Main thread only.
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "scripting/lua_ref.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

struct lua_State;

namespace zev
{
class MessageInfo;
class Component;

namespace lua
{
struct ClassBinding;

/// One callable form of a bound name; overloads are told apart by argument count, then by type.
struct Overload
{
    int arity = 0; // arguments after self
    bool (*matches)(lua_State* L, int first) = nullptr;
    // Returns its result count; throws for a C++ failure.
    std::function<int(lua_State* L, void* self, int first)> invoke;
};

struct Property
{
    std::function<void(lua_State* L, void* self)> get;            // pushes the value
    std::function<bool(lua_State* L, void* self, int value)> set; // false: a wrong type
};

/// What the registration block of one class says.
struct ClassBinding
{
    std::string name;
    std::type_index type = typeid(void);
    const ClassBinding* base = nullptr;
    void* (*upcast)(void* self) = nullptr; // this class's pointer to the base's
    bool isComponent = false;
    void* (*fromObject)(Object* object) = nullptr; // for an engine object's class
    std::map<std::string, std::vector<Overload>, std::less<>> methods;
    std::map<std::string, std::vector<Overload>, std::less<>> statics;
    std::map<std::string, Property, std::less<>> properties;
};

/// Pushes a shared C++ object (Variant::Shared) of the pusher's class as that class's object; false, pushing
/// nothing, for a value of another type.
using SharedPusher = bool (*)(lua_State* L, const Variant& value);
void AddSharedPusher(SharedPusher pusher);
/// The registered pushers in turn; false when none took the value.
bool PushRegisteredShared(lua_State* L, const Variant& value);

/// Both run the deferred registration blocks first.
[[nodiscard]] const ClassBinding* FindBinding(std::type_index type);
[[nodiscard]] const ClassBinding* FindBinding(std::string_view name);
ClassBinding& AddBinding(std::string name, std::type_index type);
/// FindBinding without running the deferred blocks, for a registration block itself.
[[nodiscard]] const ClassBinding* FindBindingAsRegistered(std::type_index type);
/// A registration block run when the bindings are first read (a class looked up, a state opened, a shared object
/// pushed) instead of at the program's start, for a block whose cost a run without scripts should not pay. Blocks
/// run once, in the order they were deferred. Returns true, for the static beside the class.
using BindingBlock = void (*)();
bool DeferBinding(BindingBlock block);

/// Makes every bound class's table a global of the state (its static functions), and the tables
/// that the binding keeps (the weak object cache).
void OpenBindings(lua_State* L);

// Objects.

/// Pushes the one userdata of a shared object of the class (nil for null).
void PushShared(lua_State* L, const ClassBinding& cls, std::shared_ptr<void> object);
/// Pushes the one userdata of an engine object, held by handle (nil for null or destroyed).
void PushObject(lua_State* L, Object* object);
/// Pushes a catalogue record, whose fields scripts read and write by name (nil for null).
void PushRecord(lua_State* L, const MessageInfo& info, std::shared_ptr<void> record);

/// The object of a userdata as a pointer to the class, or null (not ours, another class, destroyed).
[[nodiscard]] void* ToClass(lua_State* L, int index, const ClassBinding& cls);
[[nodiscard]] std::shared_ptr<void> ToShared(lua_State* L, int index, const ClassBinding& cls);
[[nodiscard]] Object* ToObject(lua_State* L, int index);
[[nodiscard]] std::shared_ptr<void> ToRecord(lua_State* L, int index, const MessageInfo& info);
/// True for a userdata of ours whose engine object has been destroyed.
[[nodiscard]] bool IsDestroyed(lua_State* L, int index);
/// Null for scripts: nil, or an engine object that has been destroyed; also a value without a state.
[[nodiscard]] bool IsNullForScripts(const LuaRef& value);
/// Pushes the point as the table {x, y, z} that engine values use.
void PushPoint(lua_State* L, const Vector3& v);

// Values.

namespace detail
{
bool IsInteger(lua_State* L, int index);
bool IsNumber(lua_State* L, int index);
bool IsString(lua_State* L, int index);
bool IsBoolean(lua_State* L, int index);
bool IsTable(lua_State* L, int index);
bool IsFunctionOrNil(lua_State* L, int index);
bool IsNil(lua_State* L, int index);
long long ToInteger(lua_State* L, int index);
double ToNumber(lua_State* L, int index);
std::string_view ToString(lua_State* L, int index);
bool ToBoolean(lua_State* L, int index);
void PushInteger(lua_State* L, long long v);
void PushNumber(lua_State* L, double v);
void PushString(lua_State* L, std::string_view v);
void PushBoolean(lua_State* L, bool v);
void PushNil(lua_State* L);
void NewTable(lua_State* L, int arraySize);
void SetIndex(lua_State* L, int table, long long i); // pops the value into table[i]
bool GetIndex(lua_State* L, int table, long long i); // pushes table[i]; false (and pushes nothing) at nil
void Pop(lua_State* L, int n);
int AbsIndex(lua_State* L, int index);
/// Calls the function below n arguments, protected and logged; pushes `results` values (nils on failure).
bool CallFunction(lua_State* L, int nargs, int results);
void PushAnyValue(lua_State* L, const Variant& v); // PushVariant
Variant GetAnyValue(lua_State* L, int index);      // ScriptValue
template <class T> std::type_index TypeOf()
{
    return std::type_index(typeid(T));
}
template <class T> std::vector<uint8_t> BytesOf(lua_State* L, int index)
{
    const auto s = ToString(L, index);
    return std::vector<uint8_t>(s.begin(), s.end());
}
} // namespace detail

/// How a C++ type crosses: Is (for overloads), Get and Push.
template <class T, class = void> struct Value;

template <> struct Value<bool>
{
    static bool Is(lua_State* L, int i) { return detail::IsBoolean(L, i); }
    static bool Get(lua_State* L, int i) { return detail::ToBoolean(L, i); }
    static void Push(lua_State* L, bool v) { detail::PushBoolean(L, v); }
};

template <class N> struct Value<N, std::enable_if_t<std::is_integral_v<N> && !std::is_same_v<N, bool>>>
{
    static bool Is(lua_State* L, int i) { return detail::IsInteger(L, i); }
    static N Get(lua_State* L, int i) { return static_cast<N>(detail::ToInteger(L, i)); }
    static void Push(lua_State* L, N v) { detail::PushInteger(L, static_cast<long long>(v)); }
};

template <class N> struct Value<N, std::enable_if_t<std::is_floating_point_v<N>>>
{
    static bool Is(lua_State* L, int i) { return detail::IsNumber(L, i); }
    static N Get(lua_State* L, int i) { return static_cast<N>(detail::ToNumber(L, i)); }
    static void Push(lua_State* L, N v) { detail::PushNumber(L, static_cast<double>(v)); }
};

template <class E> struct Value<E, std::enable_if_t<std::is_enum_v<E>>>
{
    static bool Is(lua_State* L, int i) { return detail::IsInteger(L, i); }
    static E Get(lua_State* L, int i) { return static_cast<E>(detail::ToInteger(L, i)); }
    static void Push(lua_State* L, E v) { detail::PushInteger(L, static_cast<long long>(v)); }
};

template <> struct Value<std::string>
{
    static bool Is(lua_State* L, int i) { return detail::IsString(L, i); }
    static std::string Get(lua_State* L, int i) { return std::string(detail::ToString(L, i)); }
    static void Push(lua_State* L, const std::string& v) { detail::PushString(L, v); }
};

template <> struct Value<std::string_view>
{
    static bool Is(lua_State* L, int i) { return detail::IsString(L, i); }
    static std::string_view Get(lua_State* L, int i) { return detail::ToString(L, i); }
    static void Push(lua_State* L, std::string_view v) { detail::PushString(L, v); }
};

template <> struct Value<Text>
{
    static bool Is(lua_State* L, int i) { return detail::IsString(L, i) || detail::IsNil(L, i); }
    static Text Get(lua_State* L, int i) { return detail::IsNil(L, i) ? Text() : Text(detail::ToString(L, i)); }
    static void Push(lua_State* L, const Text& v)
    {
        if (v.IsNull())
            detail::PushNil(L);
        else
            detail::PushString(L, v.str());
    }
};

template <> struct Value<std::vector<uint8_t>>
{
    static bool Is(lua_State* L, int i) { return detail::IsString(L, i); }
    static std::vector<uint8_t> Get(lua_State* L, int i) { return detail::BytesOf<uint8_t>(L, i); }
    static void Push(lua_State* L, const std::vector<uint8_t>& v)
    {
        detail::PushString(L, std::string_view(reinterpret_cast<const char*>(v.data()), v.size()));
    }
};

template <> struct Value<std::optional<std::vector<uint8_t>>>
{
    static bool Is(lua_State* L, int i) { return detail::IsString(L, i) || detail::IsNil(L, i); }
    static std::optional<std::vector<uint8_t>> Get(lua_State* L, int i)
    {
        if (detail::IsNil(L, i))
            return std::nullopt;
        return detail::BytesOf<uint8_t>(L, i);
    }
    static void Push(lua_State* L, const std::optional<std::vector<uint8_t>>& v)
    {
        if (v)
            Value<std::vector<uint8_t>>::Push(L, *v);
        else
            detail::PushNil(L);
    }
};

/// Any value ("object"): script tables and functions cross boxed and come back as themselves.
template <> struct Value<Variant>
{
    static bool Is(lua_State*, int) { return true; }
    static Variant Get(lua_State* L, int i) { return detail::GetAnyValue(L, i); }
    static void Push(lua_State* L, const Variant& v) { detail::PushAnyValue(L, v); }
};

template <> struct Value<LuaRef>
{
    static bool Is(lua_State*, int) { return true; }
    static LuaRef Get(lua_State* L, int i);
    static void Push(lua_State* L, const LuaRef& v) { v.Push(L); }
};

template <class T>
concept HasFieldTable = requires
{
    T::Info();
};

/// Records: a class with a registration block, else a catalogue record by its field table.
template <class T> struct Value<Ref<T>>
{
    static bool Is(lua_State* L, int i) { return detail::IsNil(L, i) || Get(L, i) != nullptr; }
    static Ref<T> Get(lua_State* L, int i)
    {
        if (const ClassBinding* cls = FindBinding(detail::TypeOf<T>()))
            return std::static_pointer_cast<T>(ToShared(L, i, *cls));
        if constexpr (HasFieldTable<T>)
            return std::static_pointer_cast<T>(ToRecord(L, i, T::Info()));
        return nullptr;
    }
    static void Push(lua_State* L, const Ref<T>& v)
    {
        if (const ClassBinding* cls = FindBinding(detail::TypeOf<T>()))
            return PushShared(L, *cls, v);
        if constexpr (HasFieldTable<T>)
            return PushRecord(L, T::Info(), v);
        detail::PushNil(L);
    }
};

/// Engine objects: by pointer or handle; a destroyed one is nil.
template <class T> struct Value<T*, std::enable_if_t<std::is_base_of_v<Object, T>>>
{
    static bool Is(lua_State* L, int i) { return detail::IsNil(L, i) || Get(L, i) != nullptr; }
    static T* Get(lua_State* L, int i) { return dynamic_cast<T*>(ToObject(L, i)); }
    static void Push(lua_State* L, T* v) { PushObject(L, v); }
};

template <class T> struct Value<Handle<T>>
{
    static bool Is(lua_State* L, int i) { return Value<T*>::Is(L, i); }
    static Handle<T> Get(lua_State* L, int i) { return Handle<T>(Value<T*>::Get(L, i)); }
    static void Push(lua_State* L, const Handle<T>& v) { PushObject(L, v.Get()); }
};

/// Lists: a new table of the same elements; from scripts a table only (a nil list is refused).
template <class E> struct Value<List<E>>
{
    static bool Is(lua_State* L, int i) { return detail::IsTable(L, i); }
    static List<E> Get(lua_State* L, int i)
    {
        auto list = List<E>::New();
        const int table = detail::AbsIndex(L, i);
        for (long long n = 1; detail::GetIndex(L, table, n); ++n)
        {
            list->push_back(Value<E>::Get(L, -1));
            detail::Pop(L, 1);
        }
        return list;
    }
    static void Push(lua_State* L, const List<E>& v)
    {
        detail::NewTable(L, static_cast<int>(v.Count()));
        long long n = 0;
        for (const auto& e : v)
        {
            Value<E>::Push(L, e);
            detail::SetIndex(L, -2, ++n);
        }
    }
};

template <class E> struct Value<std::vector<E>, std::enable_if_t<!std::is_same_v<E, uint8_t>>>
{
    static bool Is(lua_State* L, int i) { return detail::IsTable(L, i); }
    static std::vector<E> Get(lua_State* L, int i) { return Value<List<E>>::Get(L, i).ToVector(); }
    static void Push(lua_State* L, const std::vector<E>& v)
    {
        detail::NewTable(L, static_cast<int>(v.size()));
        long long n = 0;
        for (const auto& e : v)
        {
            Value<E>::Push(L, e);
            detail::SetIndex(L, -2, ++n);
        }
    }
};

/// A script function as a typed callback; its registry slot is released with the last copy. A
/// raising function is logged and gives the result type's default.
template <class R, class... A> struct Value<std::function<R(A...)>>
{
    static bool Is(lua_State* L, int i) { return detail::IsFunctionOrNil(L, i); }
    static std::function<R(A...)> Get(lua_State* L, int i)
    {
        if (detail::IsNil(L, i))
            return {};
        LuaRef function = Value<LuaRef>::Get(L, i);
        return [function](A... args) -> R
        {
            lua_State* L = function.state();
            if (!L)
            {
                if constexpr (!std::is_void_v<R>)
                    return R{};
                else
                    return;
            }
            function.Push(L);
            (Value<std::decay_t<A>>::Push(L, args), ...);
            if constexpr (std::is_void_v<R>)
                detail::CallFunction(L, static_cast<int>(sizeof...(A)), 0);
            else
            {
                detail::CallFunction(L, static_cast<int>(sizeof...(A)), 1);
                R result = Value<R>::Is(L, -1) ? Value<R>::Get(L, -1) : R{};
                detail::Pop(L, 1);
                return result;
            }
        };
    }
    static void Push(lua_State* L, const std::function<R(A...)>&) { detail::PushNil(L); }
};

namespace detail
{
template <class... A, std::size_t... I>
bool MatchesAll([[maybe_unused]] lua_State* L, [[maybe_unused]] int first, std::index_sequence<I...>)
{
    return (Value<std::decay_t<A>>::Is(L, first + static_cast<int>(I)) && ...);
}

template <class... A> bool Matches(lua_State* L, int first)
{
    return MatchesAll<A...>(L, first, std::index_sequence_for<A...>{});
}

template <class R, class F, class... A, std::size_t... I>
int InvokeWith(lua_State* L, int first, F&& call, std::index_sequence<I...>)
{
    std::tuple<std::decay_t<A>...> args{Value<std::decay_t<A>>::Get(L, first + static_cast<int>(I))...};
    if constexpr (std::is_void_v<R>)
    {
        std::apply(call, args);
        return 0;
    }
    else
    {
        Value<std::decay_t<R>>::Push(L, std::apply(call, args));
        return 1;
    }
}

template <class T, class R, class... A> Overload MakeMethod(R (T::*method)(A...))
{
    return Overload{static_cast<int>(sizeof...(A)), &Matches<A...>,
                    [method](lua_State* L, void* self, int first)
                    {
                        auto call = [&](auto&&... args) -> R { return (static_cast<T*>(self)->*method)(args...); };
                        return InvokeWith<R, decltype(call)&, A...>(L, first, call, std::index_sequence_for<A...>{});
                    }};
}

template <class T, class R, class... A> Overload MakeMethod(R (T::*method)(A...) const)
{
    return Overload{static_cast<int>(sizeof...(A)), &Matches<A...>,
                    [method](lua_State* L, void* self, int first)
                    {
                        auto call = [&](auto&&... args) -> R { return (static_cast<T*>(self)->*method)(args...); };
                        return InvokeWith<R, decltype(call)&, A...>(L, first, call, std::index_sequence_for<A...>{});
                    }};
}

template <class R, class... A> Overload MakeStatic(std::function<R(A...)> function)
{
    return Overload{static_cast<int>(sizeof...(A)), &Matches<A...>, [function](lua_State* L, void*, int first) {
                        return InvokeWith<R, const std::function<R(A...)>&, A...>(L, first, function,
                                                                                  std::index_sequence_for<A...>{});
                    }};
}
} // namespace detail

/// The registration block of one class: `lua::Class<LuaHelper>("LuaHelper").Static(...).Method(...)`,
/// kept in a static beside the class.
template <class T> class Class final
{
public:
    explicit Class(std::string name) : binding(&AddBinding(std::move(name), detail::TypeOf<T>()))
    {
        binding->isComponent = std::is_base_of_v<Component, T>;
        if constexpr (std::is_base_of_v<Object, T>)
            binding->fromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
    }

    template <class B> Class& Base()
    {
        static_assert(std::is_base_of_v<B, T>);
        binding->base = FindBindingAsRegistered(detail::TypeOf<B>()); // a block running now runs no other
        binding->upcast = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
        return *this;
    }
    /// A Variant::Shared of T that C++ hands to scripts (view calls, view entries) crosses as this class's object.
    Class& Shared()
    {
        AddSharedPusher(
            [](lua_State* L, const Variant& value)
            {
                auto object = value.AsShared<T>();
                const ClassBinding* cls = FindBinding(detail::TypeOf<T>());
                if (!object || !cls)
                    return false;
                PushShared(L, *cls, std::move(object));
                return true;
            });
        return *this;
    }
    template <class M> Class& Method(const std::string& name, M method)
    {
        binding->methods[name].push_back(detail::MakeMethod(method));
        return *this;
    }
    /// A method written as a function of the object (for classes whose members cannot be named
    /// directly: templates, engine classes).
    template <class R, class... A> Class& Function(const std::string& name, std::function<R(T&, A...)> function)
    {
        return Callable<R, A...>(name, std::move(function));
    }
    /// The same for any callable of (T&, A...) giving R, kept as it is: no std::function of its own, whose code
    /// the bindings generated by the hundred would otherwise compile each.
    template <class R, class... A, class F> Class& Callable(const std::string& name, F function)
    {
        binding->methods[name].push_back(Overload{
            static_cast<int>(sizeof...(A)), &detail::Matches<A...>,
            [function = std::move(function)](lua_State* L, void* self, int first)
            {
                auto call = [&](auto&&... args) -> R { return function(*static_cast<T*>(self), args...); };
                return detail::InvokeWith<R, decltype(call)&, A...>(L, first, call, std::index_sequence_for<A...>{});
            }});
        return *this;
    }
    /// A function of the class table (`LuaHelper.loadPbFile(...)`); overloads by adding more.
    template <class F> Class& Static(const std::string& name, F function)
    {
        binding->statics[name].push_back(detail::MakeStatic(std::function(function)));
        return *this;
    }
    template <class M> Class& Field(const std::string& name, M T::*field)
    {
        lua::Property p;
        p.get = [field](lua_State* L, void* self) { Value<M>::Push(L, static_cast<T*>(self)->*field); };
        p.set = [field](lua_State* L, void* self, int value)
        {
            if (!Value<M>::Is(L, value))
                return false;
            static_cast<T*>(self)->*field = Value<M>::Get(L, value);
            return true;
        };
        binding->properties[name] = std::move(p);
        return *this;
    }

    /// A read and write property through functions (`Checked` over IsChecked and SetChecked).
    template <class V>
    Class& Property(const std::string& name, std::function<V(T&)> get, std::function<void(T&, V)> set)
    {
        lua::Property p;
        p.get = [get](lua_State* L, void* self) { Value<V>::Push(L, get(*static_cast<T*>(self))); };
        p.set = [set](lua_State* L, void* self, int value)
        {
            if (!Value<V>::Is(L, value))
                return false;
            set(*static_cast<T*>(self), Value<V>::Get(L, value));
            return true;
        };
        binding->properties[name] = std::move(p);
        return *this;
    }

    /// A read-only property: writing it raises.
    template <class V> Class& Getter(const std::string& name, std::function<V(T&)> get)
    {
        lua::Property p;
        p.get = [get](lua_State* L, void* self) { Value<V>::Push(L, get(*static_cast<T*>(self))); };
        p.set = [](lua_State*, void*, int) { return false; };
        binding->properties[name] = std::move(p);
        return *this;
    }

private:
    ClassBinding* binding;
};
} // namespace lua
} // namespace zev
