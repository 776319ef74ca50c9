#pragma once

#include "engine/base/quaternion.h"
#include "engine/base/variant.h"
#include "engine/component.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace zev
{
enum class Case : uint8_t
{
    Exact,
    Insensitive,
};

/// A template property of a component type: how a template value is set and read back.
struct PropertyInfo
{
    std::string name;
    bool isReference = false; // "@path" values resolve to objects of the instance
    std::function<void(Component&, const Variant&)> set;
    std::function<Variant(const Component&)> get;
};

/// A method callable by name with Variant arguments (window handlers, the root set-up's steps).
struct HandlerInfo
{
    std::string name;
    std::function<Variant(Component&, std::span<const Variant>)> call;
};

/// What the registry knows of one component type: the engine's only reflection.
class TypeInfo final
{
public:
    std::string name;
    std::type_index type;
    std::optional<std::type_index> baseType;
    std::unique_ptr<Component> (*factory)() = nullptr;
    uint8_t steps = 0;
    int32_t executionOrder = 0;
    std::vector<PropertyInfo> properties;
    std::vector<HandlerInfo> handlers;

    explicit TypeInfo(std::type_index t) : type(t) {}
    /// The registered base, if any.
    [[nodiscard]] const TypeInfo* base() const;
    /// Exact name, own properties before the base's.
    [[nodiscard]] const PropertyInfo* FindProperty(std::string_view propertyName) const;
    /// Derived classes first.
    [[nodiscard]] const HandlerInfo* FindHandler(std::string_view handlerName, Case match) const;
    /// Creates the component on the object (woken when the object is active).
    Component* AddTo(GameObject& object) const;
};

template <class T> class TypeBuilder;

namespace detail
{
/// One step of a registration (a property, a handler, the base), kept until its type is first asked for.
struct RegistrationStep
{
    void (*apply)(TypeInfo& info, RegistrationStep& step) = nullptr;
    std::string name;
    alignas(8) unsigned char bytes[16]{};                    // a member pointer, a type or a number, as apply reads it
    std::function<void(TypeInfo&, RegistrationStep&)> build; // the steps given as functions
};

/// Lists a type for the registry; its entry is built when it is first asked for. Returns the listing's number.
uint32_t ListType(std::string_view name, std::type_index type, std::unique_ptr<Component> (*factory)(), uint8_t steps);
/// Applies the step now when the listing's entry is built, else keeps it for then, after the listing's others.
void AddStep(uint32_t listing, RegistrationStep step);

template <class P> RegistrationStep StepOf(void (*apply)(TypeInfo&, RegistrationStep&), std::string name, P value)
{
    static_assert(sizeof(P) <= sizeof(RegistrationStep::bytes) && std::is_trivially_copyable_v<P>);
    RegistrationStep step;
    step.apply = apply;
    step.name = std::move(name);
    std::memcpy(step.bytes, &value, sizeof(P));
    return step;
}

template <class P> P StepValue(const RegistrationStep& step)
{
    P value;
    std::memcpy(&value, step.bytes, sizeof(P));
    return value;
}
} // namespace detail

/// Component types by name. Look-up folds ASCII case. Registration is one line beside the class:
///   ZEV_REGISTER_TYPE(Label).Property("text", &Label::text);
/// It only lists the type and keeps its steps: the entry is built when the type is first asked for (by name, by
/// type, or all of them), with the same name checks in the same order as when every entry was built at start, so a
/// run pays only for the types it uses. Main thread only, like every look-up of the engine.
class TypeRegistry final
{
public:
    // Start-up only: cold keeps registration code together, away from the pages the frame touches.
    template <class T> [[gnu::cold]] static TypeBuilder<T> Register(std::string_view name)
    {
        static_assert(std::is_base_of_v<Component, T>, "only components are registered");
        std::unique_ptr<Component> (*factory)() = nullptr;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            factory = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        return TypeBuilder<T>(detail::ListType(name, std::type_index(typeid(T)), factory, detail::StepMaskOf<T>()));
    }

    [[nodiscard]] static const TypeInfo* FindType(std::string_view name);
    [[nodiscard]] static const TypeInfo* FindType(std::type_index type);
    template <class T> [[nodiscard]] static const TypeInfo* Find() { return FindType(std::type_index(typeid(T))); }
    /// By folded name.
    [[nodiscard]] static std::vector<const TypeInfo*> AllTypes();
};

namespace detail
{
using ObjectMatch = bool (*)(const Object*);
/// The object itself when it matches, else a matching component of it (or of its GameObject).
Object* ConvertReference(Object* object, ObjectMatch match);
bool AddHandler(TypeInfo& info, HandlerInfo handler);
void WarnPropertyValue(std::string_view property, const Variant& value);

template <class F> struct PropertyCodec;

template <> struct PropertyCodec<bool>
{
    static constexpr bool isReference = false;
    static bool Read(const Variant& v, bool& out)
    {
        if (v.kind() != Variant::Kind::Bool && !v.IsNumber())
            return false;
        out = v.AsBool();
        return true;
    }
    static Variant Write(bool v) { return v; }
};

template <class N>
requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) struct PropertyCodec<N>
{
    static constexpr bool isReference = false;
    static bool Read(const Variant& v, N& out)
    {
        if (!v.IsNumber() && v.kind() != Variant::Kind::Bool)
            return false;
        if constexpr (std::is_floating_point_v<N>)
            out = static_cast<N>(v.AsDouble());
        else if constexpr (sizeof(N) > 4)
            out = static_cast<N>(v.AsInt64());
        else
            out = static_cast<N>(v.AsInt());
        return true;
    }
    static Variant Write(N v)
    {
        if constexpr (std::is_same_v<N, float>)
            return Variant(v);
        else if constexpr (std::is_floating_point_v<N>)
            return Variant(static_cast<double>(v));
        else if constexpr (sizeof(N) > 4)
            return Variant(static_cast<int64_t>(v));
        else
            return Variant(static_cast<int32_t>(v));
    }
};

template <class E>
requires std::is_enum_v<E>
struct PropertyCodec<E>
{
    static constexpr bool isReference = false;
    static bool Read(const Variant& v, E& out)
    {
        if (!v.IsNumber())
            return false;
        out = static_cast<E>(v.AsInt64());
        return true;
    }
    static Variant Write(E v) { return Variant(static_cast<int64_t>(v)); }
};

template <> struct PropertyCodec<std::string>
{
    static constexpr bool isReference = false;
    static bool Read(const Variant& v, std::string& out)
    {
        if (v.kind() != Variant::Kind::String)
            return false;
        out = v.AsString();
        return true;
    }
    static Variant Write(const std::string& v) { return v; }
};

template <> struct PropertyCodec<Vector2>
{
    static constexpr bool isReference = false;
    static bool Read(const Variant& v, Vector2& out)
    {
        const Vector2 nan{__builtin_nanf(""), 0};
        const Vector2 r = v.AsVector2(nan);
        if (r.x != r.x)
            return false;
        out = r;
        return true;
    }
    static Variant Write(Vector2 v) { return v; }
};

template <> struct PropertyCodec<Vector3>
{
    static constexpr bool isReference = false;
    static bool Read(const Variant& v, Vector3& out)
    {
        const Vector3 nan{__builtin_nanf(""), 0, 0};
        const Vector3 r = v.AsVector3(nan);
        if (r.x != r.x)
            return false;
        out = r;
        return true;
    }
    static Variant Write(Vector3 v) { return v; }
};

template <> struct PropertyCodec<Quaternion>
{
    static constexpr bool isReference = false;
    static bool Read(const Variant& v, Quaternion& out)
    {
        const auto& list = v.AsList();
        if (list.size() == 4 && list[0].IsNumber() && list[1].IsNumber() && list[2].IsNumber() && list[3].IsNumber())
        {
            out = {list[0].AsFloat(), list[1].AsFloat(), list[2].AsFloat(), list[3].AsFloat()};
            return true;
        }
        Vector3 euler;
        if (!PropertyCodec<Vector3>::Read(v, euler))
            return false;
        out = Quaternion::Euler(euler);
        return true;
    }
    static Variant Write(Quaternion q) { return VariantList{q.x, q.y, q.z, q.w}; }
};

template <class T> struct PropertyCodec<Handle<T>>
{
    static constexpr bool isReference = true;
    static bool Read(const Variant& v, Handle<T>& out)
    {
        if (v.IsNull())
        {
            out = nullptr;
            return true;
        }
        if (v.kind() != Variant::Kind::Handle)
            return false;
        Object* found =
            ConvertReference(v.AsHandle().Get(), [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; });
        out = Handle<T>(dynamic_cast<T*>(found));
        return true;
    }
    static Variant Write(const Handle<T>& v) { return Variant(ObjectHandle(v)); }
};

template <class E> struct PropertyCodec<std::vector<E>>
{
    static constexpr bool isReference = PropertyCodec<E>::isReference;
    static bool Read(const Variant& v, std::vector<E>& out)
    {
        if (v.kind() != Variant::Kind::List)
            return false;
        std::vector<E> items;
        items.reserve(v.AsList().size());
        for (const auto& item : v.AsList())
        {
            E e{};
            if (!PropertyCodec<E>::Read(item, e))
                return false;
            items.push_back(std::move(e));
        }
        out = std::move(items);
        return true;
    }
    static Variant Write(const std::vector<E>& v)
    {
        VariantList list;
        list.reserve(v.size());
        for (const auto& e : v)
            list.push_back(PropertyCodec<E>::Write(e));
        return list;
    }
};
} // namespace detail

/// Fluent registration of one type; returned by TypeRegistry::Register. Each call keeps a step for when the type is
/// first asked for (or applies it, once its entry is built).
template <class T> class TypeBuilder final
{
public:
    [[gnu::cold]] explicit TypeBuilder(uint32_t listing_) : listing(listing_) {}

    template <class B> [[gnu::cold]] TypeBuilder& Base()
    {
        static_assert(std::is_base_of_v<B, T>);
        detail::AddStep(listing, detail::StepOf<const std::type_info*>(&ApplyBase, {}, &typeid(B)));
        return *this;
    }
    /// Steps run by this integer first (lower first), then by first enabling.
    [[gnu::cold]] TypeBuilder& ExecutionOrder(int32_t order)
    {
        detail::AddStep(listing, detail::StepOf<int32_t>(&ApplyExecutionOrder, {}, order));
        return *this;
    }
    template <class F> [[gnu::cold]] TypeBuilder& Property(std::string name, F T::*field)
    {
        detail::AddStep(listing, detail::StepOf<F T::*>(&ApplyField<F>, std::move(name), field));
        return *this;
    }
    [[gnu::cold]] TypeBuilder& Property(std::string name, std::function<Variant(const T&)> get,
                                        std::function<void(T&, const Variant&)> set, bool isReference = false)
    {
        detail::RegistrationStep step;
        step.name = std::move(name);
        step.build =
            [get = std::move(get), set = std::move(set), isReference](TypeInfo& info, detail::RegistrationStep& from)
        {
            PropertyInfo p;
            p.name = std::move(from.name);
            p.isReference = isReference;
            p.set = [set](Component& c, const Variant& v) { set(static_cast<T&>(c), v); };
            p.get = [get](const Component& c) { return get(static_cast<const T&>(c)); };
            info.properties.push_back(std::move(p));
        };
        detail::AddStep(listing, std::move(step));
        return *this;
    }
    [[gnu::cold]] TypeBuilder& Handler(std::string name, void (T::*method)())
    {
        detail::AddStep(listing, detail::StepOf<void (T::*)()>(&ApplyHandler<void (T::*)()>, std::move(name), method));
        return *this;
    }
    [[gnu::cold]] TypeBuilder& Handler(std::string name, void (T::*method)(const Variant&))
    {
        detail::AddStep(listing, detail::StepOf<void (T::*)(const Variant&)>(&ApplyHandler<void (T::*)(const Variant&)>,
                                                                             std::move(name), method));
        return *this;
    }
    [[gnu::cold]] TypeBuilder& Handler(std::string name, std::function<Variant(T&, std::span<const Variant>)> call)
    {
        detail::RegistrationStep step;
        step.name = std::move(name);
        step.build = [call = std::move(call)](TypeInfo& info, detail::RegistrationStep& from)
        {
            detail::AddHandler(info,
                               HandlerInfo{std::move(from.name), [call](Component& c, std::span<const Variant> args)
                                           { return call(static_cast<T&>(c), args); }});
        };
        detail::AddStep(listing, std::move(step));
        return *this;
    }

private:
    static void ApplyBase(TypeInfo& info, detail::RegistrationStep& step)
    {
        info.baseType = std::type_index(*detail::StepValue<const std::type_info*>(step));
    }
    static void ApplyExecutionOrder(TypeInfo& info, detail::RegistrationStep& step)
    {
        info.executionOrder = detail::StepValue<int32_t>(step);
    }
    template <class F> static void ApplyField(TypeInfo& info, detail::RegistrationStep& step)
    {
        const auto field = detail::StepValue<F T::*>(step);
        PropertyInfo p;
        p.name = std::move(step.name);
        p.isReference = detail::PropertyCodec<F>::isReference;
        p.set = [field, n = p.name](Component& c, const Variant& v)
        {
            if (!detail::PropertyCodec<F>::Read(v, static_cast<T&>(c).*field))
                detail::WarnPropertyValue(n, v);
        };
        p.get = [field](const Component& c)
        { return detail::PropertyCodec<F>::Write(static_cast<const T&>(c).*field); };
        info.properties.push_back(std::move(p));
    }
    template <class M> static void ApplyHandler(TypeInfo& info, detail::RegistrationStep& step)
    {
        const auto method = detail::StepValue<M>(step);
        HandlerInfo h;
        h.name = std::move(step.name);
        if constexpr (std::is_same_v<M, void (T::*)()>)
            h.call = [method](Component& c, std::span<const Variant>) -> Variant
            {
                (static_cast<T&>(c).*method)();
                return {};
            };
        else
            h.call = [method](Component& c, std::span<const Variant> args) -> Variant
            {
                (static_cast<T&>(c).*method)(args.empty() ? Variant() : args[0]);
                return {};
            };
        detail::AddHandler(info, std::move(h));
    }

    uint32_t listing;
};
} // namespace zev

#define ZEV_DETAIL_CONCAT2(a, b) a##b
#define ZEV_DETAIL_CONCAT(a, b) ZEV_DETAIL_CONCAT2(a, b)
/// One line beside the class, at the bottom of its .cpp: ZEV_REGISTER_TYPE(Foo).Property(...);
#define ZEV_REGISTER_TYPE_AS(T, typeName)                                                                              \
    [[maybe_unused]] static const ::zev::TypeBuilder<T> ZEV_DETAIL_CONCAT(zevRegisteredType, __COUNTER__) =            \
        ::zev::TypeRegistry::Register<T>(typeName)
#define ZEV_REGISTER_TYPE(T) ZEV_REGISTER_TYPE_AS(T, #T)
