/*
 * Reads a dynamically typed value as whatever type the caller wants, converting between compatible
 * kinds and otherwise giving a fallback or an empty object. Numeric readers switch on kind() and
 * meet in AsDouble for floating values, while the vector readers also accept lists of numbers
 * through AsList. Equality compares contents only within one kind, and ToString renders nested
 * lists by calling itself.
 */
#include "engine/base/variant.h"

#include <charconv>
#include <cstdio>

namespace zev
{
namespace
{
// Accessors that return references hand these out when the value holds another kind, so the
// reference does not point at a temporary.
const std::string EmptyString;
const Bytes EmptyBytes;
const VariantList EmptyList;

/// A number or bool as an integer of type I; a float out of fits's range or not a number (no undefined
/// conversion), or any other kind, gives fallback.
template <class I, class Storage, class Fits>
I IntegerOf(const Storage& value, Variant::Kind kind, const Variant& self, I fallback, Fits fits)
{
    // std::get throws if the variant holds another alternative, so each case must name the type
    // stored for its kind.
    switch (kind)
    {
    case Variant::Kind::Bool:
        return std::get<bool>(value) ? 1 : 0;
    case Variant::Kind::Int:
        return std::get<int32_t>(value);
    case Variant::Kind::Int64:
        return static_cast<I>(std::get<int64_t>(value));
    case Variant::Kind::Float:
    case Variant::Kind::Double:
    {
        const double d = self.AsDouble();
        // The range test must come before the cast, because casting an out-of-range double to an
        // integer is undefined.
        return fits(d) ? static_cast<I>(d) : fallback;
    }
    default:
        return fallback;
    }
}
} // namespace

bool Variant::IsNumber() const
{
    switch (kind())
    {
    case Kind::Int:
    case Kind::Int64:
    case Kind::Float:
    case Kind::Double:
        return true;
    default:
        return false;
    }
}

bool Variant::operator==(const Variant& other) const
{
    // Kinds must match first, so an Int 1 and a Double 1.0 are unequal.
    if (kind() != other.kind())
        return false;
    switch (kind())
    {
    // Bytes and lists are held through shared pointers. The default comparison would compare
    // addresses, so two separate lists with equal items would differ.
    case Kind::Bytes:
        return AsBytes() == other.AsBytes();
    case Kind::List:
        return AsList() == other.AsList();
    default:
        return value == other.value;
    }
}

bool Variant::AsBool(bool fallback) const
{
    if (const auto* b = std::get_if<bool>(&value))
        return *b;
    // Any nonzero number is true, 0.5 and NaN included.
    return IsNumber() ? AsDouble() != 0 : fallback;
}

int32_t Variant::AsInt(int32_t fallback) const
{
    // The cast truncates towards zero, so the bounds are open at one beyond each end:
    // -2147483648.9 still becomes -2147483648. NaN fails both comparisons and gives the fallback.
    return IntegerOf(value, kind(), *this, fallback, [](double d) { return d > -2147483649.0 && d < 2147483648.0; });
}

int64_t Variant::AsInt64(int64_t fallback) const
{
    // Both bounds are powers of two and exact in double. The upper one is excluded because 2^63
    // does not fit in int64.
    return IntegerOf(value, kind(), *this, fallback,
                     [](double d) { return d >= -9223372036854775808.0 && d < 9223372036854775808.0; });
}

float Variant::AsFloat(float fallback) const
{
    if (const auto* f = std::get_if<float>(&value))
        return *f;
    // Bool is named separately because IsNumber leaves it out.
    return IsNumber() || kind() == Kind::Bool ? static_cast<float>(AsDouble()) : fallback;
}

double Variant::AsDouble(double fallback) const
{
    switch (kind())
    {
    case Kind::Bool:
        return std::get<bool>(value) ? 1 : 0;
    case Kind::Int:
        return std::get<int32_t>(value);
    case Kind::Int64:
        return static_cast<double>(std::get<int64_t>(value));
    case Kind::Float:
        return std::get<float>(value);
    case Kind::Double:
        return std::get<double>(value);
    default:
        return fallback;
    }
}

const std::string& Variant::AsString() const
{
    const auto* s = std::get_if<std::string>(&value);
    return s ? *s : EmptyString;
}

const Bytes& Variant::AsBytes() const
{
    const auto* b = std::get_if<std::shared_ptr<const Bytes>>(&value);
    // Guards against both another kind and a null pointer stored in the variant.
    return b && *b ? **b : EmptyBytes;
}

Vector2 Variant::AsVector2(Vector2 fallback) const
{
    if (const auto* v = std::get_if<Vector2>(&value))
        return *v;
    if (const auto* v = std::get_if<Vector3>(&value))
        return {v->x, v->y};
    // For kinds other than List this is the empty list, so the size test fails and the fallback is
    // returned.
    const auto& list = AsList();
    if (list.size() == 2 && list[0].IsNumber() && list[1].IsNumber())
        return {list[0].AsFloat(), list[1].AsFloat()};
    return fallback;
}

Vector3 Variant::AsVector3(Vector3 fallback) const
{
    if (const auto* v = std::get_if<Vector3>(&value))
        return *v;
    if (const auto* v = std::get_if<Vector2>(&value))
        return Vector3(*v);
    const auto& list = AsList();
    if (list.size() == 3 && list[0].IsNumber() && list[1].IsNumber() && list[2].IsNumber())
        return {list[0].AsFloat(), list[1].AsFloat(), list[2].AsFloat()};
    // Two numbers are taken as x and y with z set to 0; [1, 2] becomes (1, 2, 0).
    if (list.size() == 2 && list[0].IsNumber() && list[1].IsNumber())
        return {list[0].AsFloat(), list[1].AsFloat(), 0};
    return fallback;
}

ObjectHandle Variant::AsHandle() const
{
    const auto* h = std::get_if<ObjectHandle>(&value);
    return h ? *h : ObjectHandle();
}

const VariantList& Variant::AsList() const
{
    const auto* l = std::get_if<std::shared_ptr<VariantList>>(&value);
    return l && *l ? **l : EmptyList;
}

// Shares ownership of the stored list instead of copying it, so a change made through the result
// is seen by this value too. Other kinds give null, unlike AsList.
std::shared_ptr<VariantList> Variant::SharedList() const
{
    const auto* l = std::get_if<std::shared_ptr<VariantList>>(&value);
    return l ? *l : nullptr;
}

std::string Variant::ToString() const
{
    char buffer[64];
    switch (kind())
    {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return std::get<bool>(value) ? "true" : "false";
    case Kind::Int:
        return std::to_string(std::get<int32_t>(value));
    case Kind::Int64:
        return std::to_string(std::get<int64_t>(value));
    case Kind::Float:
    {
        // Without a precision, to_chars writes the shortest text that reads back to the same
        // float. It adds no terminator, so the string is built from the end pointer.
        auto r = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
        return std::string(buffer, r.ptr);
    }
    case Kind::Double:
    {
        auto r = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value));
        return std::string(buffer, r.ptr);
    }
    case Kind::String:
        return AsString();
    case Kind::Bytes:
        return "bytes[" + std::to_string(AsBytes().size()) + "]";
    case Kind::Vector2:
    {
        const auto v = std::get<Vector2>(value);
        // %g keeps six significant digits, so this text may not read back exactly.
        std::snprintf(buffer, sizeof buffer, "(%g, %g)", v.x, v.y);
        return buffer;
    }
    case Kind::Vector3:
    {
        const auto v = std::get<Vector3>(value);
        std::snprintf(buffer, sizeof buffer, "(%g, %g, %g)", v.x, v.y, v.z);
        return buffer;
    }
    case Kind::Handle:
    {
        const auto* object = AsHandle().Get();
        return object ? object->DisplayName() : "null";
    }
    case Kind::Shared:
        return "object";
    case Kind::List:
    {
        std::string out = "[";
        bool first = true;
        for (const auto& item : AsList())
        {
            // The separator goes before every item but the first, so nested lists print like [1,
            // [2, 3]].
            if (!first)
                out += ", ";
            first = false;
            out += item.ToString();
        }
        return out + "]";
    }
    }
    return {};
}
} // namespace zev
