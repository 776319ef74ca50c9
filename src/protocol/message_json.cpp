/*
 * Converts messages to JSON and back by walking their MessageInfo tables, so no message class
 * needs code of its own. Writing recurses from ToJson through ScalarToJson or ListToJson into
 * nested records. Reading goes from FromJson, which matches keys to field names, to SetField,
 * which checks and stores each value. Both reach members through the table's offsets in an untyped
 * message pointer. Reading stores as it goes and stops at the first error, so fields set before a
 * failure keep their new values.
 */
#include "protocol/message_json.h"

#include "core/list.h"
#include "core/text.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace zev
{
namespace
{
using Json = nlohmann::json;

// Nesting of records is bounded, like the codec's.
constexpr int32_t MaxDepth = 64;

// M has to be the member's exact type, List included, and msg has to point to the class whose
// table holds f; the cast checks neither.
template <class M> M& JsonFieldAt(void* msg, const FieldInfo& f)
{
    return *reinterpret_cast<M*>(static_cast<char*>(msg) + f.offset);
}
template <class M> const M& JsonFieldAt(const void* msg, const FieldInfo& f)
{
    return *reinterpret_cast<const M*>(static_cast<const char*>(msg) + f.offset);
}

// depth is that of msg itself, 0 for the outermost message. A record at depth 64 is still written,
// but the records inside it become null, which also ends the recursion for a record that reaches
// itself.
Json ToJson(const void* msg, const MessageInfo& info, int32_t depth);

Json ScalarToJson(const void* msg, const FieldInfo& f, int32_t depth)
{
    switch (f.kind)
    {
    case WireKind::Int32:
        return JsonFieldAt<int32_t>(msg, f);
    case WireKind::Int64:
        return JsonFieldAt<int64_t>(msg, f);
    case WireKind::Bool:
        return JsonFieldAt<bool>(msg, f);
    case WireKind::Float:
        return JsonFieldAt<float>(msg, f);
    case WireKind::Double:
        return JsonFieldAt<double>(msg, f);
    case WireKind::Text:
    {
        const Text& t = JsonFieldAt<Text>(msg, f);
        // A null text becomes null and an empty one "", so the two stay distinct.
        return t.IsNull() ? Json() : Json(t.str());
    }
    case WireKind::Bytes:
        return Json();
    case WireKind::Message:
    {
        const MessageInfo& child = f.nested();
        // The member is a Ref, not the record itself; get() follows it and gives null for a null
        // Ref.
        const void* record = child.ops.get(static_cast<const char*>(msg) + f.offset);
        return record && depth < MaxDepth ? ToJson(record, child, depth + 1) : Json();
    }
    }
    return Json();
}

template <class M> Json NumberList(const void* msg, const FieldInfo& f)
{
    Json out = Json::array();
    for (const M& v : JsonFieldAt<List<M>>(msg, f))
        out.push_back(v);
    return out;
}

// f.kind is the kind of the elements here.
Json ListToJson(const void* msg, const FieldInfo& f, int32_t depth)
{
    switch (f.kind)
    {
    case WireKind::Int32:
        return NumberList<int32_t>(msg, f);
    case WireKind::Int64:
        return NumberList<int64_t>(msg, f);
    case WireKind::Bool:
        return NumberList<bool>(msg, f);
    case WireKind::Float:
        return NumberList<float>(msg, f);
    case WireKind::Double:
        return NumberList<double>(msg, f);
    case WireKind::Text:
    {
        Json out = Json::array();
        for (const Text& t : JsonFieldAt<List<Text>>(msg, f))
            out.push_back(t.IsNull() ? Json() : Json(t.str()));
        return out;
    }
    case WireKind::Bytes:
        return Json::array();
    case WireKind::Message:
    {
        Json out = Json::array();
        const MessageInfo& child = f.nested();
        const void* slot = static_cast<const char*>(msg) + f.offset;
        // A null list gives an empty span, hence an empty array. The span points into the list
        // itself, so the list must not change during the loop.
        const RecordSpan list = f.listOps->records(slot);
        for (std::size_t i = 0; i < list.count; ++i)
        {
            const void* element = list.At(i);
            out.push_back(element && depth < MaxDepth ? ToJson(element, child, depth + 1) : Json());
        }
        return out;
    }
    }
    return Json::array();
}

// Every field in the table gets a key, whatever its flags: an Optional number that is zero appears
// as 0. The library's default object sorts its keys, so they come out by name rather than by tag.
Json ToJson(const void* msg, const MessageInfo& info, int32_t depth)
{
    Json out = Json::object();
    for (const FieldInfo& f : info.fields)
    {
        out[std::string(f.name)] = f.isList ? ListToJson(msg, f, depth) : ScalarToJson(msg, f, depth);
    }
    return out;
}

// The path leads to the offending value: with "msg" as the start, a bad count in the third of its
// rewards reads "msg.rewards[2].count: not an integer".
Error Fail(const std::string& path, const std::string& message)
{
    return MakeError(path + ": " + message);
}

template <class M> Result<M> IntegerOf(const Json& v, const std::string& path)
{
    // A number written with a fraction is refused even when whole, such as 3.0.
    if (!v.is_number_integer())
        return Fail(path, "not an integer");
    // The parser holds non-negative integers as unsigned. They are compared as such, because
    // 9223372036854775808 read as int64_t would turn negative and could pass for a valid value.
    if (v.is_number_unsigned())
    {
        const auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<M>::max()))
            return Fail(path, "out of range");
        return static_cast<M>(u);
    }
    // Negative numbers arrive here, and so can positive ones in a Json built by code from signed
    // values, so both ends are checked.
    const auto s = v.get<int64_t>();
    if (s < static_cast<int64_t>(std::numeric_limits<M>::min()) ||
        s > static_cast<int64_t>(std::numeric_limits<M>::max()))
        return Fail(path, "out of range");
    return static_cast<M>(s);
}

template <class M> Result<M> FloatOf(const Json& v, const std::string& path)
{
    if (!v.is_number())
        return Fail(path, "not a number");
    const double d = v.get<double>();
    // The range is tested before the cast, since converting a double beyond float's range is
    // undefined: 1e39 is refused for a float but accepted for a double. Integers such as 3 are
    // welcome too.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<M>::max()))
        return Fail(path, "out of range");
    return static_cast<M>(d);
}

template <class M> Result<M> ValueOf(const Json& v, const std::string& path)
{
    // bool counts as an integral type, so it has to be picked out first; 0 and 1 are not accepted
    // for it.
    if constexpr (std::is_same_v<M, bool>)
    {
        if (!v.is_boolean())
            return Fail(path, "not true or false");
        return v.get<bool>();
    }
    else if constexpr (std::is_integral_v<M>)
        return IntegerOf<M>(v, path);
    else
        return FloatOf<M>(v, path);
}

Result<void> FromJson(const Json& json, void* msg, const MessageInfo& info, const std::string& where, int32_t depth);

template <class M> Result<void> SetNumber(const Json& v, void* msg, const FieldInfo& f, const std::string& path)
{
    if (!f.isList)
    {
        auto value = ValueOf<M>(v, path);
        if (!value)
            return value.error();
        // Reached only with a checked value, so a bad one leaves the member as it was.
        JsonFieldAt<M>(msg, f) = *value;
        return {};
    }
    if (!v.is_array())
        return Fail(path, "not an array");
    // Built aside and moved in once complete: for [1, 2, "x"] the error names element [2] and the
    // member keeps its old list.
    auto list = List<M>::New();
    for (std::size_t i = 0; i < v.size(); ++i)
    {
        auto value = ValueOf<M>(v[i], path + "[" + std::to_string(i) + "]");
        if (!value)
            return value.error();
        list.Add(*value);
    }
    JsonFieldAt<List<M>>(msg, f) = std::move(list);
    return {};
}

Result<void> SetField(const Json& v, void* msg, const FieldInfo& f, const std::string& path, int32_t depth)
{
    switch (f.kind)
    {
    case WireKind::Int32:
        return SetNumber<int32_t>(v, msg, f, path);
    case WireKind::Int64:
        return SetNumber<int64_t>(v, msg, f, path);
    case WireKind::Bool:
        return SetNumber<bool>(v, msg, f, path);
    case WireKind::Float:
        return SetNumber<float>(v, msg, f, path);
    case WireKind::Double:
        return SetNumber<double>(v, msg, f, path);
    case WireKind::Text:
        if (!f.isList)
        {
            if (!v.is_string() && !v.is_null())
                return Fail(path, "not a text");
            JsonFieldAt<Text>(msg, f) = v.is_null() ? Text() : Text(v.get<std::string>());
            return {};
        }
        else
        {
            if (!v.is_array())
                return Fail(path, "not an array");
            auto list = List<Text>::New();
            for (std::size_t i = 0; i < v.size(); ++i)
            {
                if (!v[i].is_string())
                    return Fail(path + "[" + std::to_string(i) + "]", "not a text");
                list.Add(Text(v[i].get<std::string>()));
            }
            JsonFieldAt<List<Text>>(msg, f) = std::move(list);
            return {};
        }
    case WireKind::Bytes:
        return Fail(path, "a bytes field has no JSON form");
    case WireKind::Message:
    {
        // The writer's bound, but here going past it is an error, so that no input is dropped
        // silently.
        if (depth >= MaxDepth)
            return Fail(path, "nested deeper than " + std::to_string(MaxDepth));
        const MessageInfo& child = f.nested();
        void* slot = static_cast<char*>(msg) + f.offset;
        if (!f.isList)
        {
            // Null leaves the member as it is, and no record is created for it.
            if (v.is_null())
                return {};
            // A record already there is filled in place, so its fields that the JSON does not name
            // keep their values.
            return FromJson(v, child.ops.getOrNew(slot), child, path, depth + 1);
        }
        if (!v.is_array())
            return Fail(path, "not an array");
        for (std::size_t i = 0; i < v.size(); ++i)
            if (auto filled =
                    FromJson(v[i], f.listOps->append(slot), child, path + "[" + std::to_string(i) + "]", depth + 1);
                !filled)
                return filled;
        return {};
    }
    }
    return Fail(path, "an unknown kind");
}

Result<void> FromJson(const Json& json, void* msg, const MessageInfo& info, const std::string& where, int32_t depth)
{
    if (!json.is_object())
        return Fail(where, "not an object (a " + std::string(info.name) + ")");
    // Only the keys present are applied: an empty object changes nothing.
    for (const auto& [key, value] : json.items())
    {
        const FieldInfo* field = nullptr;
        // A scan over the names, as MessageInfo::Find looks up by tag only.
        for (const FieldInfo& f : info.fields)
            if (f.name == key)
                field = &f;
        const std::string path = where + "." + key;
        // An unknown key is an error, so that a misspelt name cannot pass unnoticed.
        if (!field)
            return Fail(path, "no such field in " + std::string(info.name));
        if (auto set = SetField(value, msg, *field, path, depth); !set)
            return set;
    }
    return {};
}
} // namespace

// msg has to be an object of exactly the class that info describes; being untyped, it cannot be
// checked here.
Json MessageToJson(const void* msg, const MessageInfo& info)
{
    return ToJson(msg, info, 0);
}

Result<void> MessageFromJson(const Json& json, void* msg, const MessageInfo& info, const std::string& where)
{
    return FromJson(json, msg, info, where, 0);
}

std::string MessageToJsonText(const void* msg, const MessageInfo& info)
{
    // -1 puts everything on one line, and false keeps non-ASCII text as UTF-8 instead of escapes.
    // With replace, invalid UTF-8 in a text becomes the replacement character; the default handler
    // would throw.
    return MessageToJson(msg, info).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Result<void> MessageFromJsonText(std::string_view text, void* msg, const MessageInfo& info, const std::string& where)
{
    // The last argument turns exceptions off: malformed text yields a discarded value instead.
    // Parsing ends before msg is touched, so a syntax error leaves the message unchanged.
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded())
        return Fail(where, "not valid JSON");
    return MessageFromJson(json, msg, info, where);
}
} // namespace zev
