#pragma once

#include "protocol/message_fwd.h"

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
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

struct ListOps;

/// One member of a message: where it lives in the object and how it travels. What the reader takes for each field
/// it reads (the key, the offset, the write code, the records' tables) comes first, so that an entry's reading
/// touches one line.
struct FieldInfo
{
    uint32_t key = 0;    // tag and wire type as written; set by MessageInfo
    uint32_t offset = 0; // byte offset of the member in its class

    /// How the writer writes the member: the kind, the list flag and, for a number, the optional flag
    /// in one code, so that the writer takes one branch a field.
    enum class Write : uint8_t
    {
        Int32,
        OptionalInt32,
        Int64,
        Bool,
        Float,
        Double,
        Text,
        Bytes,
        Message,
        Int32List,
        Int64List,
        BoolList,
        FloatList,
        DoubleList,
        TextList,
        BytesList,
        MessageList,
        // The other numbers' optional forms, so that the writer needs nothing but the step for any number.
        OptionalInt64,
        OptionalBool,
        OptionalFloat,
        OptionalDouble
    };
    // Set by MessageInfo with the key.
    Write write = Write::Int32;
    WireKind kind = WireKind::Int32;
    bool isList = false;
    uint8_t flags = field::Required;
    uint32_t tag = 0;
    // nested(), kept by the codec at its first use (the table's function checks its guard at every call).
    mutable const MessageInfo* nestedInfo = nullptr;
    const ListOps* listOps = nullptr;         // for a list of records
    const MessageInfo& (*nested)() = nullptr; // element type of a Message field
    uint64_t keyWord = 0;                     // the key's bytes in the top of a little-endian word, for one store
    uint8_t keyLength = 0;                    // bytes of the key as written
    std::string_view name;                    // the member's name, as the server names the field

    [[nodiscard]] bool IsOptional() const { return (flags & field::Optional) != 0; }
    [[nodiscard]] bool IsAbsentList() const { return (flags & field::Absent) != 0; }
};
static_assert(sizeof(FieldInfo) == 72);

/// One field as the writer takes it, in the order it writes them (the last tag first): only what it reads,
/// packed in 24 bytes, so that a record's steps are a few lines rather than one a field.
struct WriteStep
{
    uint64_t keyWord = 0; // as FieldInfo::keyWord
    uint32_t offset = 0;
    uint16_t field = 0; // the field's index in MessageInfo::fields
    uint8_t keyLength = 0;
    FieldInfo::Write write = FieldInfo::Write::Int32;
    // The table of a single record member, kept by the writer at its first use, so that a record's step is all
    // the writer reads to write it.
    mutable const MessageInfo* nested = nullptr;
};
static_assert(sizeof(WriteStep) == 24);

/// Type-erased operations on a message type T, used by the generic codec on members that hold a Ref<T>.
struct MessageOps
{
    std::shared_ptr<void> (*create)() = nullptr;
    const void* (*get)(const void* refSlot) = nullptr; // Ref<T>* -> T* (may be null)
    void* (*getOrNew)(void* refSlot) = nullptr;        // creates the record when the Ref is null
    // Ref<T> assignment: the receiver's slot then holds the same record.
    void (*share)(void* toRefSlot, const void* fromRefSlot) = nullptr;
    // The slot's record as shared ownership (null for a null Ref), and the slot set to a record of T.
    std::shared_ptr<void> (*lock)(const void* refSlot) = nullptr;
    void (*assign)(void* refSlot, std::shared_ptr<void> record) = nullptr;
};

/// The elements of a list of records where they lie: count Refs one after another, each holding its record's
/// pointer first (a shared_ptr of any type does, in libstdc++ and libc++ alike; the codec's tests check it).
struct RecordSpan
{
    const void* first = nullptr;
    std::size_t count = 0;

    /// Element k's record (null for a null element), read without a call through the record type's code.
    [[nodiscard]] const void* At(std::size_t k) const
    {
        const void* record = nullptr;
        std::memcpy(&record, static_cast<const char*>(first) + k * sizeof(std::shared_ptr<void>), sizeof record);
        return record;
    }
};

/// Type-erased operations on a List<Ref<T>> member. Kept apart from MessageOps so that only
/// record types that some table lists as a list element get the list code.
struct ListOps
{
    void* (*append)(void* listSlot) = nullptr;            // appends a new T, creating the list when absent
    std::size_t (*count)(const void* listSlot) = nullptr; // 0 for a null list
    bool (*isNull)(const void* listSlot) = nullptr;
    void (*share)(void* toListSlot, const void* fromListSlot) = nullptr;            // List assignment: the same list
    std::shared_ptr<void> (*lockAt)(const void* listSlot, std::size_t i) = nullptr; // element i, shared
    // A new list of these records (each a T) in the slot.
    void (*fill)(void* listSlot, const std::shared_ptr<void>* records, std::size_t n) = nullptr;
    // The elements in place (empty for a null list): one call for a whole list, returned in two registers.
    RecordSpan (*records)(const void* listSlot) = nullptr;
};

/// The field table of one message class, built once on first use by Describe<T>.
class MessageInfo final
{
public:
    /// No unknown-field storage: the class does not derive from MessageBase.
    static constexpr uint32_t NoUnknownFields = UINT32_MAX;

    MessageInfo(std::string_view name, std::vector<FieldInfo> fields, MessageOps ops,
                uint32_t unknownOffset = NoUnknownFields);

    [[nodiscard]] const FieldInfo* Find(uint32_t tag) const
    {
        if (tag < byTag.size())
        {
            const uint16_t i = byTag[tag];
            return i ? &fields[i - 1] : nullptr;
        }
        return FindSlow(tag);
    }

    /// Where a message of this class keeps the fields it read but does not describe; null
    /// for a class without that storage (its reads skip them).
    [[nodiscard]] UnknownFields* UnknownOf(void* msg) const
    {
        return unknownOffset == NoUnknownFields
                   ? nullptr
                   : reinterpret_cast<UnknownFields*>(static_cast<char*>(msg) + unknownOffset);
    }
    [[nodiscard]] const UnknownFields* UnknownOf(const void* msg) const { return UnknownOf(const_cast<void*>(msg)); }

    std::string_view name;
    std::vector<FieldInfo> fields; // in tag order, whatever the order of declaration
    std::vector<WriteStep> writeSteps; // the fields in reverse tag order, as the writer goes
    bool flat = true; // no field holds a record or a list of texts or bytes: the writer writes it in its parent's frame
    uint32_t extent = 0; // the largest field offset, so that a writer can fetch a record's lines ahead
    // Whether its records are all flat ones, members or lists (the writer then writes it in its parent's list
    // frame too): worked out by the writer at its first write, as the records' tables may not exist yet when this
    // one is made. 0 not yet known, 1 yes, 2 no.
    mutable std::atomic<uint8_t> shallow{0};
    MessageOps ops;
    uint32_t unknownOffset = NoUnknownFields;
    mutable std::atomic<bool> wireTypeMismatchLogged{false}; // logged once per class

private:
    [[nodiscard]] const FieldInfo* FindSlow(uint32_t tag) const;
    std::vector<uint16_t> byTag; // tag -> index + 1, for tags up to a small bound
};

namespace detail
{
template <class T, class M> uint32_t OffsetOf(M T::*member)
{
    // Under the Itanium C++ ABI a data member pointer is the member's byte offset.
    static_assert(sizeof(member) == sizeof(std::ptrdiff_t));
    return static_cast<uint32_t>(std::bit_cast<std::ptrdiff_t>(member));
}

template <class M> struct KindOf; // only member types that can travel have a kind

// clang-format off
template <> struct KindOf<int32_t> { static constexpr WireKind kind = WireKind::Int32; };
template <> struct KindOf<int64_t> { static constexpr WireKind kind = WireKind::Int64; };
template <> struct KindOf<bool> { static constexpr WireKind kind = WireKind::Bool; };
template <> struct KindOf<float> { static constexpr WireKind kind = WireKind::Float; };
template <> struct KindOf<double> { static constexpr WireKind kind = WireKind::Double; };
template <> struct KindOf<Text> { static constexpr WireKind kind = WireKind::Text; };
template <> struct KindOf<ByteArray> { static constexpr WireKind kind = WireKind::Bytes; };
// clang-format on
template <class U> struct KindOf<Ref<U>>
{
    static constexpr WireKind kind = WireKind::Message;
    static constexpr const MessageInfo& (*nested)() = &U::Info;
};

template <class M> constexpr const MessageInfo& (*NestedOf())()
{
    if constexpr (KindOf<M>::kind == WireKind::Message)
        return KindOf<M>::nested;
    else
        return nullptr;
}

class ParseArena;

/// This thread's released records of one arena, not yet given to its count. Trivially destructible, so that records
/// released after the thread's own objects are gone (statics at exit) still find it.
struct ReleaseBatch
{
    ParseArena* arena = nullptr;
    std::size_t count = 0;
    bool closed = false; // the thread is ending: each release goes straight to its arena
};

extern constinit thread_local ReleaseBatch releaseBatch;

/// The memory that the records of one parse come from: records are carved from a few large
/// blocks instead of one allocation each, and the blocks live until the last of those records ends.
///
/// The records are counted without an atomic update each: the parse thread counts them as it makes
/// them; after the parse each thread counts what it releases in a batch of its own and gives the
/// batch to the shared count at once: when it has released them all (the common case, a reply
/// dropped whole), when it releases a record of another arena, at its next parse, and at its exit.
/// Until then a partly released arena keeps its blocks.
class ParseArena final : public ListMemory
{
public:
    ParseArena() = default;
    ParseArena(const ParseArena&) = delete;
    ParseArena& operator=(const ParseArena&) = delete;

    /// The arena of the parse running on this thread, or null.
    [[nodiscard]] static ParseArena*& Current();

    [[nodiscard]] void* Allocate(std::size_t size, std::size_t align)
    {
        auto at = (reinterpret_cast<std::uintptr_t>(next) + align - 1) & ~(std::uintptr_t{align} - 1);
        if (!next || at + size > reinterpret_cast<std::uintptr_t>(end))
            return AllocateSlow(size, align);
        next = reinterpret_cast<char*>(at + size);
        return reinterpret_cast<void*>(at);
    }

    /// A record made from this arena; only during its parse, on the parse's thread.
    void CountRecord() noexcept { ++parsed; }
    /// A record of this arena ended, on any thread.
    void ReleaseRecord() noexcept
    {
        if (parsing) // only the parse's thread can hold a record yet
        {
            --parsed;
            return;
        }
        // A reply dropped whole releases its records one after another into this thread's batch: counted here, the
        // batch's first and last release out of line.
        ReleaseBatch& batch = releaseBatch;
        if (batch.arena == this && batch.count + 1 < records) [[likely]]
        {
            ++batch.count;
            return;
        }
        ReleaseAfterParse();
    }

    // The lists of the parse's records come from here as the records do.
    void* AllocateBlock(std::size_t size, std::size_t align) override
    {
        CountRecord();
        return Allocate(size, align);
    }
    void ReleaseBlock() noexcept override { ReleaseRecord(); }

    /// Ends the parse and its own hold: the arena then goes with the last of its records.
    void EndParse() noexcept;

    /// Gives this thread's batch of released records to their arena's count.
    static void FlushReleases() noexcept;

private:
    ~ParseArena();
    void* AllocateSlow(std::size_t size, std::size_t align);
    void ReleaseAfterParse() noexcept;
    void Drop(std::size_t n) noexcept
    {
        if (refs.fetch_sub(n, std::memory_order_acq_rel) == n)
            delete this;
    }

    bool parsing = true;
    std::size_t parsed = 0;           // records alive, counted by the parse's thread during the parse
    std::size_t records = 0;          // parsed, as the parse ended
    std::atomic<std::size_t> refs{0}; // records not yet given back, from the parse's end
    char* next = nullptr;
    char* end = nullptr;
    std::size_t blockSize = 0;
    std::vector<void*> blocks;
};

/// Allocates a record (its control block with it): from the arena of its parse, or from the heap for
/// a record made outside one. One allocator for both, so that each record class compiles one control
/// block rather than two.
template <class T> struct RecordAllocator
{
    using value_type = T;

    explicit RecordAllocator(ParseArena* arena) noexcept : arena(arena) {}
    template <class U> RecordAllocator(const RecordAllocator<U>& other) noexcept : arena(other.arena) {}

    T* allocate(std::size_t n)
    {
        if (!arena)
            return std::allocator<T>().allocate(n);
        arena->CountRecord();
        return static_cast<T*>(arena->Allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        if (!arena)
            std::allocator<T>().deallocate(p, n);
        else
            arena->ReleaseRecord(); // the memory goes with the arena
    }

    template <class U> bool operator==(const RecordAllocator<U>& other) const noexcept { return arena == other.arena; }

    ParseArena* arena;
};

/// A new record: from the running parse's arena, else from the heap.
template <class T> Ref<T> NewRecord()
{
    return std::allocate_shared<T>(RecordAllocator<T>(ParseArena::Current()));
}

template <class T> MessageOps OpsFor()
{
    MessageOps ops;
    // MakeRef's: during a parse only the constructors of the parse's records make records, and theirs are the
    // reply's too, so they come from its arena.
    ops.create = [] { return std::shared_ptr<void>(NewRecord<T>()); };
    ops.get = [](const void* slot) -> const void* { return static_cast<const Ref<T>*>(slot)->get(); };
    ops.getOrNew = [](void* slot) -> void*
    {
        auto& ref = *static_cast<Ref<T>*>(slot);
        if (!ref)
            ref = NewRecord<T>();
        return ref.get();
    };
    ops.share = [](void* to, const void* from) { *static_cast<Ref<T>*>(to) = *static_cast<const Ref<T>*>(from); };
    ops.lock = [](const void* slot) -> std::shared_ptr<void> { return *static_cast<const Ref<T>*>(slot); };
    ops.assign = [](void* slot, std::shared_ptr<void> record)
    { *static_cast<Ref<T>*>(slot) = std::static_pointer_cast<T>(std::move(record)); };
    return ops;
}

template <class T> struct ListOpsFor
{
    static constexpr ListOps ops{
        [](void* slot) -> void*
        {
            auto& list = *static_cast<List<Ref<T>>*>(slot);
            if (list.IsNull())
                list = List<Ref<T>>::New();
            auto& items = *list;
            if (items.capacity() == 0)
                items.reserve(4); // lists of records are rarely of one; saves the first regrowths
            items.push_back(NewRecord<T>());
            return items.back().get();
        },
        [](const void* slot) { return static_cast<const List<Ref<T>>*>(slot)->Count(); },
        [](const void* slot) { return static_cast<const List<Ref<T>>*>(slot)->IsNull(); },
        [](void* to, const void* from) { *static_cast<List<Ref<T>>*>(to) = *static_cast<const List<Ref<T>>*>(from); },
        [](const void* slot, std::size_t i) -> std::shared_ptr<void>
        { return (**static_cast<const List<Ref<T>>*>(slot))[i]; },
        [](void* slot, const std::shared_ptr<void>* records, std::size_t n)
        {
            auto list = List<Ref<T>>::New();
            list->reserve(n);
            for (std::size_t i = 0; i < n; ++i)
                list->push_back(std::static_pointer_cast<T>(records[i]));
            *static_cast<List<Ref<T>>*>(slot) = list;
        },
        [](const void* slot) -> RecordSpan
        {
            const auto& list = *static_cast<const List<Ref<T>>*>(slot);
            if (list.IsNull())
                return {};
            static_assert(sizeof(Ref<T>) == sizeof(std::shared_ptr<void>));
            return {list->data(), list->size()};
        },
    };
};

template <class E> constexpr const ListOps* ListOpsOf()
{
    if constexpr (KindOf<E>::kind == WireKind::Message)
        return &ListOpsFor<typename E::element_type>::ops;
    else
        return nullptr;
}
} // namespace detail

namespace detail
{
// Out of line, so that each table entry compiles to one call rather than to its stores.
FieldInfo MakeField(uint32_t tag, WireKind kind, bool isList, uint8_t flags, uint32_t offset,
                    const MessageInfo& (*nested)(), const ListOps* listOps, std::string_view name);

template <class T, class M> FieldInfo MakeField(uint32_t tag, M T::*member, std::string_view name, uint8_t flags)
{
    return MakeField(tag, KindOf<M>::kind, false, flags, OffsetOf(member), NestedOf<M>(), nullptr, name);
}

template <class T, class E> FieldInfo MakeField(uint32_t tag, List<E> T::*member, std::string_view name, uint8_t flags)
{
    return MakeField(tag, KindOf<E>::kind, true, flags, OffsetOf(member), NestedOf<E>(), ListOpsOf<E>(), name);
}
} // namespace detail

/// One entry of T's field table, written `{3, ZEV_MEMBER(wiseSkillIds)}` or
/// `{6, ZEV_MEMBER(rewards), field::Optional}` so that its name is always the member's own.
/// The wire kind follows from the member's type (int32_t, int64_t, bool, float, double, Text,
/// ByteArray, Ref<Record>, or a List of one); a member of a class that T does not derive from does
/// not compile. A member T inherits (from a record shape several messages share) is T's own.
template <class T> struct FieldOf final
{
    template <class M>
    FieldOf(uint32_t tag, M T::*member, std::string_view name, uint8_t flags = field::Required)
        : info(detail::MakeField(tag, member, name, flags))
    {
    }

    // As T's member, so that the offset is the member's place within T.
    template <class M, class B>
    requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>)
        FieldOf(uint32_t tag, M B::*member, std::string_view name, uint8_t flags = field::Required)
        : FieldOf(tag, static_cast<M T::*>(member), name, flags)
    {
    }

    FieldInfo info;
};

/// A member of `M` (the alias each table declares) and its name, for one field-table entry.
#define ZEV_MEMBER(member) &M::member, #member

/// The field table of T, to be kept in a function-local static of T::Info().
template <class T> MessageInfo Describe(std::string_view name, std::span<const FieldOf<T>> fields)
{
    std::vector<FieldInfo> infos;
    infos.reserve(fields.size());
    for (const auto& f : fields)
        infos.push_back(f.info);
    uint32_t unknownOffset = MessageInfo::NoUnknownFields;
    if constexpr (std::is_base_of_v<MessageBase, T>)
    {
        UnknownFields T::*member = &T::unknownFields; // converted: the offset within T
        unknownOffset = detail::OffsetOf(member);
    }
    return MessageInfo(name, std::move(infos), detail::OpsFor<T>(), unknownOffset);
}

template <class T, std::size_t N> MessageInfo Describe(std::string_view name, const FieldOf<T> (&fields)[N])
{
    return Describe<T>(name, std::span<const FieldOf<T>>(fields, N));
}

template <class T> MessageInfo Describe(std::string_view name, std::initializer_list<FieldOf<T>> fields = {})
{
    return Describe<T>(name, std::span<const FieldOf<T>>(fields.begin(), fields.size()));
}

/// The table of a message over a shared record shape: the shape's entries, then the message's own.
template <class T>
MessageInfo Describe(std::string_view name, std::vector<FieldOf<T>> shared, std::initializer_list<FieldOf<T>> own)
{
    shared.insert(shared.end(), own.begin(), own.end());
    return Describe<T>(name, std::span<const FieldOf<T>>(shared));
}

/// Every message class known to the program, registered by one line at the bottom of its topic's
/// source file (used by the cross-checks and by look-ups by name).
[[nodiscard]] const std::vector<const MessageInfo& (*)()>& RegisteredMessages();
[[nodiscard]] const MessageInfo* FindMessage(std::string_view name);
/// The source file whose registrar registered the class (its topic), or "" for one not registered.
[[nodiscard]] std::string_view RegisteredFile(const MessageInfo& info);

struct MessageRegistrar final
{
    // The caller's file through the builtin: clang 14 with libstdc++ 12 has no std::source_location.
    MessageRegistrar(std::initializer_list<const MessageInfo& (*)()> infos, const char* file = __builtin_FILE());
};
} // namespace zev
