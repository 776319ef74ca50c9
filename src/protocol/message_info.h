#pragma once

#include "protocol/message_fwd.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zev
{
/// How a member travels; lists are flagged separately (FieldInfo::isList).
enum class WireKind : uint8_t
{
    Int32,  // varint, negative as ten bytes
    Int64,  // varint
    Bool,   // varint 0 or 1
    Float,  // fixed 32-bit
    Double, // fixed 64-bit
    Text,   // length-delimited UTF-8
    Bytes,  // length-delimited
    Message // length-delimited embedded message
};

namespace field
{
/// Flags of one field-table entry; combine with |.
enum Flags : uint8_t
{
    Required = 0, // written on every serialisation, also as zero, false or empty text
    Optional = 1, // a number or boolean is written only when non-zero
    Absent = 2,   // a list that the constructor leaves null until a read or the code fills it
};
} // namespace field

/// One member of a message: where it lives in the object and how it travels.
struct FieldInfo
{
    uint32_t tag = 0;
    WireKind kind = WireKind::Int32;
    bool isList = false;
    uint8_t flags = field::Required;
    uint32_t offset = 0;                       // byte offset of the member in its class
    const MessageInfo& (*nested)() = nullptr; // element type of a Message field

    [[nodiscard]] bool IsOptional() const { return (flags & field::Optional) != 0; }
    [[nodiscard]] bool IsAbsentList() const { return (flags & field::Absent) != 0; }
};

/// Type-erased operations on a message type T, used by the generic codec on members
/// that hold a Ref<T> or a List<Ref<T>>.
struct MessageOps
{
    std::shared_ptr<void> (*create)() = nullptr;
    const void* (*get)(const void* refSlot) = nullptr;     // Ref<T>* -> T* (may be null)
    void* (*getOrNew)(void* refSlot) = nullptr;            // creates the record when the Ref is null
    void* (*append)(void* listSlot) = nullptr;             // List<Ref<T>>*: appends a new T
    std::size_t (*count)(const void* listSlot) = nullptr;  // 0 for a null list
    bool (*isNull)(const void* listSlot) = nullptr;
    const void* (*at)(const void* listSlot, std::size_t i) = nullptr;
};

/// The field table of one message class, built once on first use by Describe<T>.
class MessageInfo final
{
public:
    MessageInfo(std::string_view name, std::vector<FieldInfo> fields, MessageOps ops);

    [[nodiscard]] const FieldInfo* Find(uint32_t tag) const
    {
        if (tag < byTag.size())
        {
            const uint16_t i = byTag[tag];
            return i ? &fields[i - 1] : nullptr;
        }
        return FindSlow(tag);
    }

    std::string_view name;
    std::vector<FieldInfo> fields; // in tag order, whatever the order of declaration
    MessageOps ops;

private:
    [[nodiscard]] const FieldInfo* FindSlow(uint32_t tag) const;
    std::vector<uint16_t> byTag; // tag -> index + 1, for tags up to a small bound
};

namespace detail
{
template <class T, class M>
uint32_t OffsetOf(M T::*member)
{
    // Under the Itanium C++ ABI a data member pointer is the member's byte offset.
    static_assert(sizeof(member) == sizeof(std::ptrdiff_t));
    return static_cast<uint32_t>(std::bit_cast<std::ptrdiff_t>(member));
}

template <class M>
struct KindOf; // only member types that can travel have a kind

// clang-format off
template <> struct KindOf<int32_t> { static constexpr WireKind kind = WireKind::Int32; };
template <> struct KindOf<int64_t> { static constexpr WireKind kind = WireKind::Int64; };
template <> struct KindOf<bool> { static constexpr WireKind kind = WireKind::Bool; };
template <> struct KindOf<float> { static constexpr WireKind kind = WireKind::Float; };
template <> struct KindOf<double> { static constexpr WireKind kind = WireKind::Double; };
template <> struct KindOf<Text> { static constexpr WireKind kind = WireKind::Text; };
template <> struct KindOf<Bytes> { static constexpr WireKind kind = WireKind::Bytes; };
// clang-format on
template <class U>
struct KindOf<Ref<U>>
{
    static constexpr WireKind kind = WireKind::Message;
    static constexpr const MessageInfo& (*nested)() = &U::Info;
};

template <class M>
constexpr const MessageInfo& (*NestedOf())()
{
    if constexpr (KindOf<M>::kind == WireKind::Message)
        return KindOf<M>::nested;
    else
        return nullptr;
}

template <class T>
MessageOps OpsFor()
{
    MessageOps ops;
    ops.create = [] { return std::shared_ptr<void>(MakeRef<T>()); };
    ops.get = [](const void* slot) -> const void* { return static_cast<const Ref<T>*>(slot)->get(); };
    ops.getOrNew = [](void* slot) -> void* {
        auto& ref = *static_cast<Ref<T>*>(slot);
        if (!ref)
            ref = MakeRef<T>();
        return ref.get();
    };
    ops.append = [](void* slot) -> void* {
        auto item = MakeRef<T>();
        T* raw = item.get();
        static_cast<List<Ref<T>>*>(slot)->Add(std::move(item));
        return raw;
    };
    ops.count = [](const void* slot) { return static_cast<const List<Ref<T>>*>(slot)->Count(); };
    ops.isNull = [](const void* slot) { return static_cast<const List<Ref<T>>*>(slot)->IsNull(); };
    ops.at = [](const void* slot, std::size_t i) -> const void* {
        return (*static_cast<const List<Ref<T>>*>(slot))[i].get();
    };
    return ops;
}
} // namespace detail

/// One entry of a field table: `Field(3, &ZevFormation::wiseSkillIds)`. The wire kind follows from
/// the member's type: int32_t, int64_t, bool, float, double, Text, Bytes, Ref<Record>, or a List of one.
template <class T, class M>
FieldInfo Field(uint32_t tag, M T::*member, uint8_t flags = field::Required)
{
    return FieldInfo{tag, detail::KindOf<M>::kind, false, flags, detail::OffsetOf(member), detail::NestedOf<M>()};
}

template <class T, class E>
FieldInfo Field(uint32_t tag, List<E> T::*member, uint8_t flags = field::Required)
{
    return FieldInfo{tag, detail::KindOf<E>::kind, true, flags, detail::OffsetOf(member), detail::NestedOf<E>()};
}

/// The field table of T, to be kept in a function-local static of T::Info().
template <class T>
MessageInfo Describe(std::string_view name, std::initializer_list<FieldInfo> fields)
{
    return MessageInfo(name, std::vector<FieldInfo>(fields), detail::OpsFor<T>());
}

/// Every message class known to the program, registered by one line at the bottom of its topic's
/// source file (used by the cross-checks and by look-ups by name).
[[nodiscard]] const std::vector<const MessageInfo& (*)()>& RegisteredMessages();
[[nodiscard]] const MessageInfo* FindMessage(std::string_view name);

struct MessageRegistrar final
{
    MessageRegistrar(std::initializer_list<const MessageInfo& (*)()> infos);
};
} // namespace zev
