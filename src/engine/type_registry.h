#pragma once

#include "engine/base/quaternion.h"
#include "engine/base/variant.h"
#include "engine/component.h"

#include <cstdint>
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

/// Component types by name. Look-up folds ASCII case. Registration is one line beside the class:
///   ZEV_REGISTER_TYPE(Label).Property("text", &Label::text);
/// The table is a function-local static, so registration order never matters.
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
        return TypeBuilder<T>(Add(name, std::type_index(typeid(T)), factory, detail::StepMaskOf<T>()));
    }

    [[nodiscard]] static const TypeInfo* FindType(std::string_view name);
    [[nodiscard]] static const TypeInfo* FindType(std::type_index type);
    template <class T> [[nodiscard]] static const TypeInfo* Find() { return FindType(std::type_index(typeid(T))); }
    [[nodiscard]] static std::vector<const TypeInfo*> AllTypes();

private:
    static TypeInfo* Add(std::string_view name, std::type_index type, std::unique_ptr<Component> (*factory)(),
                         uint8_t steps);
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

/// Fluent registration of one type; returned by TypeRegistry::Register.
template <class T> class TypeBuilder final
{
public:
    [[gnu::cold]] explicit TypeBuilder(TypeInfo* info_) : info(info_) {}

    template <class B> [[gnu::cold]] TypeBuilder& Base()
    {
        static_assert(std::is_base_of_v<B, T>);
        if (info)
            info->baseType = std::type_index(typeid(B));
        return *this;
    }
    /// Steps run by this integer first (lower first), then by first enabling.
    [[gnu::cold]] TypeBuilder& ExecutionOrder(int32_t order)
    {
        if (info)
            info->executionOrder = order;
        return *this;
    }
    template <class F> [[gnu::cold]] TypeBuilder& Property(std::string name, F T::*field)
    {
        if (!info)
            return *this;
        PropertyInfo p;
        p.name = std::move(name);
        p.isReference = detail::PropertyCodec<F>::isReference;
        p.set = [field, n = p.name](Component& c, const Variant& v)
        {
            if (!detail::PropertyCodec<F>::Read(v, static_cast<T&>(c).*field))
                detail::WarnPropertyValue(n, v);
        };
        p.get = [field](const Component& c)
        { return detail::PropertyCodec<F>::Write(static_cast<const T&>(c).*field); };
        info->properties.push_back(std::move(p));
        return *this;
    }
    [[gnu::cold]] TypeBuilder& Property(std::string name, std::function<Variant(const T&)> get,
                                        std::function<void(T&, const Variant&)> set, bool isReference = false)
    {
        if (!info)
            return *this;
        PropertyInfo p;
        p.name = std::move(name);
        p.isReference = isReference;
        p.set = [set = std::move(set)](Component& c, const Variant& v) { set(static_cast<T&>(c), v); };
        p.get = [get = std::move(get)](const Component& c) { return get(static_cast<const T&>(c)); };
        info->properties.push_back(std::move(p));
        return *this;
    }
    [[gnu::cold]] TypeBuilder& Handler(std::string name, void (T::*method)())
    {
        return Handler(std::move(name),
                       [method](T& self, std::span<const Variant>) -> Variant
                       {
                           (self.*method)();
                           return {};
                       });
    }
    [[gnu::cold]] TypeBuilder& Handler(std::string name, void (T::*method)(const Variant&))
    {
        return Handler(std::move(name),
                       [method](T& self, std::span<const Variant> args) -> Variant
                       {
                           (self.*method)(args.empty() ? Variant() : args[0]);
                           return {};
                       });
    }
    [[gnu::cold]] TypeBuilder& Handler(std::string name, std::function<Variant(T&, std::span<const Variant>)> call)
    {
        if (info)
            detail::AddHandler(*info, HandlerInfo{std::move(name),
                                                  [call = std::move(call)](Component& c, std::span<const Variant> args)
                                                  { return call(static_cast<T&>(c), args); }});
        return *this;
    }

private:
    TypeInfo* info;
};
} // namespace zev

#define ZEV_DETAIL_CONCAT2(a, b) a##b
#define ZEV_DETAIL_CONCAT(a, b) ZEV_DETAIL_CONCAT2(a, b)
/// One line beside the class, at the bottom of its .cpp: ZEV_REGISTER_TYPE(Foo).Property(...);
#define ZEV_REGISTER_TYPE_AS(T, typeName)                                                                              \
    [[maybe_unused]] static const ::zev::TypeBuilder<T> ZEV_DETAIL_CONCAT(zevRegisteredType, __COUNTER__) =            \
        ::zev::TypeRegistry::Register<T>(typeName)
#define ZEV_REGISTER_TYPE(T) ZEV_REGISTER_TYPE_AS(T, #T)
