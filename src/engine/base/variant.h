#pragma once

#include "engine/base/handle.h"
#include "engine/base/vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

namespace zev
{
class Variant;
using VariantList = std::vector<Variant>;
using Bytes = std::vector<uint8_t>;

/// The payload of the message bus, of by-name calls and of template properties.
/// Lists and shared objects are shared by reference when a Variant is copied, as the game's are.
class Variant final
{
public:
    enum class Kind
    {
        Null,
        Bool,
        Int,
        Int64,
        Float,
        Double,
        String,
        Bytes,
        Vector2,
        Vector3,
        Handle,
        Shared,
        List,
    };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool v) : value(v) {}
    Variant(int32_t v) : value(v) {}
    Variant(int64_t v) : value(v) {}
    Variant(float v) : value(v) {}
    Variant(double v) : value(v) {}
    Variant(const char* v) : value(std::string(v)) {}
    Variant(std::string v) : value(std::move(v)) {}
    Variant(std::string_view v) : value(std::string(v)) {}
    Variant(Bytes v) : value(std::make_shared<const Bytes>(std::move(v))) {}
    Variant(Vector2 v) : value(v) {}
    Variant(Vector3 v) : value(v) {}
    Variant(ObjectHandle v) : value(std::move(v)) {}
    template <class T>
    requires std::is_base_of_v<Object, T> Variant(const Handle<T>& v) : value(ObjectHandle(v)) {}
    Variant(VariantList v) : value(std::make_shared<VariantList>(std::move(v))) {}

    /// A shared object of any type; AsShared<T> gives it back only as the exact type stored.
    template <class T> static Variant Shared(std::shared_ptr<T> object)
    {
        Variant v;
        if (object)
            v.value = SharedBox{std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<T>>(object)),
                                std::type_index(typeid(std::remove_const_t<T>))};
        return v;
    }

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(value.index()); }
    [[nodiscard]] bool IsNull() const { return kind() == Kind::Null; }
    [[nodiscard]] bool IsNumber() const;
    bool operator==(const Variant& other) const;

    // Numbers convert among themselves; anything else gives the fallback.
    [[nodiscard]] bool AsBool(bool fallback = false) const;
    [[nodiscard]] int32_t AsInt(int32_t fallback = 0) const;
    [[nodiscard]] int64_t AsInt64(int64_t fallback = 0) const;
    [[nodiscard]] float AsFloat(float fallback = 0) const;
    [[nodiscard]] double AsDouble(double fallback = 0) const;
    /// The text, or empty when this is not a string.
    [[nodiscard]] const std::string& AsString() const;
    [[nodiscard]] const Bytes& AsBytes() const;
    /// A Vector2/Vector3, or a list of two or three numbers.
    [[nodiscard]] Vector2 AsVector2(Vector2 fallback = {}) const;
    [[nodiscard]] Vector3 AsVector3(Vector3 fallback = {}) const;
    [[nodiscard]] ObjectHandle AsHandle() const;
    template <class T> [[nodiscard]] Handle<T> AsHandle() const { return HandleCast<T>(AsHandle()); }
    /// The list, or an empty one when this is not a list.
    [[nodiscard]] const VariantList& AsList() const;
    /// The list itself (shared), or null when this is not a list.
    [[nodiscard]] std::shared_ptr<VariantList> SharedList() const;
    template <class T> [[nodiscard]] std::shared_ptr<T> AsShared() const
    {
        const auto* box = std::get_if<SharedBox>(&value);
        if (!box || box->type != std::type_index(typeid(T)))
            return nullptr;
        return std::static_pointer_cast<T>(box->object);
    }

    /// A short text form for logs and inspection.
    [[nodiscard]] std::string ToString() const;

private:
    struct SharedBox
    {
        std::shared_ptr<void> object;
        std::type_index type;
        bool operator==(const SharedBox& o) const { return object == o.object; }
    };

    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, std::shared_ptr<const Bytes>,
                 Vector2, Vector3, ObjectHandle, SharedBox, std::shared_ptr<VariantList>>
        value;
};
} // namespace zev
