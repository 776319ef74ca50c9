#include "protocol/codec.h"

#include "engine/base/log.h"
#include "protocol/message_info.h"

#include <atomic>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace zev
{
namespace
{
enum WireType : uint32_t
{
    Varint = 0,
    Fixed64 = 1,
    Delimited = 2,
    StartGroup = 3,
    EndGroup = 4,
    Fixed32 = 5,
};

WireType WireTypeOf(WireKind kind)
{
    switch (kind)
    {
    case WireKind::Int32:
    case WireKind::Int64:
    case WireKind::Bool:
        return Varint;
    case WireKind::Float:
        return Fixed32;
    case WireKind::Double:
        return Fixed64;
    default:
        return Delimited;
    }
}

static_assert(std::endian::native == std::endian::little, "keys are stored as little-endian words");

template <class M, class F> const M& At(const void* msg, const F& f)
{
    return *reinterpret_cast<const M*>(static_cast<const char*>(msg) + f.offset);
}

template <class M, class F> M& At(void* msg, const F& f)
{
    return *reinterpret_cast<M*>(static_cast<char*>(msg) + f.offset);
}

// The table of a field's records, kept in the field at its first use. Any thread may keep it first; all keep the
// same table, and the release makes its contents seen with it.
[[gnu::always_inline]] inline const MessageInfo& NestedOf(const FieldInfo& f)
{
    std::atomic_ref<const MessageInfo*> kept(f.nestedInfo);
    if (const MessageInfo* info = kept.load(std::memory_order_acquire)) [[likely]]
        return *info;
    const MessageInfo& info = f.nested();
    kept.store(&info, std::memory_order_release);
    return info;
}

// A Ref's record without a call through its class's table: a shared_ptr of any type holds its pointer first, in
// libstdc++ and libc++ alike (the codec's tests check it).
[[gnu::always_inline]] inline const void* RecordIn(const void* refSlot)
{
    const void* record = nullptr;
    std::memcpy(&record, refSlot, sizeof record);
    return record;
}

// A text's characters without a call into the core, once for each text of a reply: Text is a standard-layout class
// whose one member is its optional string, so a pointer to a text is one to that string.
static_assert(std::is_standard_layout_v<Text> && sizeof(Text) == sizeof(std::optional<std::string>));

[[gnu::always_inline]] inline const std::optional<std::string>& CharsOf(const Text& t)
{
    return *reinterpret_cast<const std::optional<std::string>*>(&t);
}

// A text read into a record: most are short and their record's text still null, so the characters go straight into
// the string's own storage by a copy of fixed length (no call, no copy of a variable length), the length then cut to
// theirs. The fixed copy reads past the characters only within the record's own bytes.
constexpr std::size_t ShortText = 15; // what a string holds in its own storage in libstdc++ and libc++ alike

[[gnu::always_inline]] inline void ReadText(Text& t, const uint8_t* data, std::size_t n, const uint8_t* limit)
{
    auto& chars = *reinterpret_cast<std::optional<std::string>*>(&t);
    const char* from = reinterpret_cast<const char*>(data);
    if (n <= ShortText && !chars && static_cast<std::size_t>(limit - data) >= ShortText) [[likely]]
    {
        std::string& s = chars.emplace(from, from + ShortText); // the range form compiles here, the copy inline
        s.erase(s.begin() + static_cast<std::ptrdiff_t>(n), s.end());
        return;
    }
    t.Assign(std::string_view(from, n));
}

// Fills a buffer from its end towards its start: a nested message is written before its length,
// so every length is known when it is written, no byte moves afterwards and nothing is walked twice.
// The buffer is kept per thread between calls, so a steady stream of replies allocates only its
// results. Each field makes room once for its key, its length and its value; the writes after that
// are unchecked.
//
// A record's fields are written through a Cursor, a copy of the write position that lives in
// registers: kept in the writer it would be stored and loaded again around every byte written (a
// byte store may alias any member). The writer holds the position only across calls.
struct Cursor
{
    uint8_t* p;   // the first byte written
    uint8_t* lo;  // the buffer's start
    uint8_t* top; // the buffer's end

    [[nodiscard]] std::size_t Written() const { return static_cast<std::size_t>(top - p); }
};

class ReverseWriter final
{
public:
    // A key, a length and a value of a number at most.
    static constexpr std::size_t FieldRoom = 32;

    ReverseWriter() : buffer(std::move(Scratch())), capacity(ScratchSize())
    {
        if (!buffer)
            Grow(0);
        cur = buffer.get() + capacity;
    }

    ~ReverseWriter()
    {
        if (capacity <= MaxKeptScratch)
        {
            Scratch() = std::move(buffer);
            ScratchSize() = capacity;
        }
        else
            ScratchSize() = 0;
    }

    ReverseWriter(const ReverseWriter&) = delete;
    ReverseWriter& operator=(const ReverseWriter&) = delete;

    /// The write position, to be handed back with Keep before any call that writes through the writer.
    [[nodiscard]] Cursor Take() const { return Cursor{cur, buffer.get(), buffer.get() + capacity}; }
    void Keep(const Cursor& c) { cur = c.p; }

    /// Makes room for n more bytes before those written.
    [[gnu::always_inline]] void Room(Cursor& c, std::size_t n)
    {
        if (static_cast<std::size_t>(c.p - c.lo) < n) [[unlikely]]
        {
            cur = c.p;
            Grow(n);
            c = Take();
        }
    }

    const void* path[MaxNesting + 1] = {}; // the records being written, outermost first
    const MessageInfo* root = nullptr;
    std::string error; // the first fault; nothing written after it counts

    [[nodiscard]] bool Failed() const { return !error.empty(); }

    void Fail(const MessageInfo& info, uint32_t tag, const std::string& what)
    {
        if (!Failed())
            error = std::string(info.name) + " field " + std::to_string(tag) + ": " + what + " (writing " +
                    std::string(root->name) + ")";
    }

    [[nodiscard]] std::vector<uint8_t> Result() const { return std::vector<uint8_t>(cur, buffer.get() + capacity); }

private:
    static constexpr std::size_t FirstSize = 4096;
    // Large enough for the largest replies (the main data runs to megabytes), which would
    // otherwise regrow it from the first size on every write.
    static constexpr std::size_t MaxKeptScratch = std::size_t{16} << 20;

    static std::unique_ptr<uint8_t[]>& Scratch()
    {
        thread_local std::unique_ptr<uint8_t[]> scratch;
        return scratch;
    }
    static std::size_t& ScratchSize()
    {
        thread_local std::size_t size = 0;
        return size;
    }

    [[gnu::noinline]] void Grow(std::size_t need)
    {
        const std::size_t used = buffer ? static_cast<std::size_t>(buffer.get() + capacity - cur) : 0;
        std::size_t size = capacity ? capacity * 2 : FirstSize;
        while (size - used < need)
            size *= 2;
        std::unique_ptr<uint8_t[]> bigger(new uint8_t[size]); // no need to clear: only written bytes are read
        if (used)
            std::memcpy(bigger.get() + size - used, cur, used);
        buffer = std::move(bigger);
        capacity = size;
        cur = buffer.get() + size - used;
    }

    std::unique_ptr<uint8_t[]> buffer;
    std::size_t capacity;
    uint8_t* cur = nullptr; // the first byte written
};

// The Put* writes need room made first.
[[gnu::always_inline]] inline void PutByte(Cursor& c, uint8_t b)
{
    *--c.p = b;
}

// Values of three bytes and more; returns the new first byte written.
[[gnu::noinline]] uint8_t* PutLongVarint(uint8_t* at, uint64_t v)
{
    const std::size_t n = (static_cast<std::size_t>(std::bit_width(v)) + 6) / 7;
    at -= n;
    uint8_t* p = at;
    for (; v >= 0x80; v >>= 7)
        *p++ = static_cast<uint8_t>(v | 0x80);
    *p = static_cast<uint8_t>(v);
    return at;
}

// A value below 2^32 through one store and no branch on its length, in place of a loop or a call. Writes the
// 8 bytes before the value.
[[gnu::always_inline]] inline void PutVarint32(Cursor& c, uint32_t v)
{
    const auto n = static_cast<uint32_t>((std::bit_width(v | 1u) * 9 + 64) / 64); // 1 to 5 bytes
    const uint64_t x = v;
    uint64_t word = (x & 0x7F) | (x & 0x3F80) << 1 | (x & 0x1FC000) << 2 | (x & 0xFE00000) << 3 |
                    (x & 0xF0000000) << 4;
    word |= 0x8080808080u & ((uint64_t{1} << (8 * (n - 1))) - 1); // the high bit on all bytes but the last
    word <<= 8 * (8 - n);                                          // the value at the top of the word
    std::memcpy(c.p - 8, &word, 8);
    c.p -= n;
}

// Inlined whole, so that the cursor stays in registers: its address passed to a call would put it in memory.
[[gnu::always_inline]] inline void PutVarint(Cursor& c, uint64_t v)
{
    if (v < 0x80)
        return PutByte(c, static_cast<uint8_t>(v));
    if (v < 0x4000) // counts, prices and lengths of most records
    {
        c.p -= 2;
        c.p[0] = static_cast<uint8_t>(v | 0x80);
        c.p[1] = static_cast<uint8_t>(v >> 7);
        return;
    }
    if (v <= UINT32_MAX)
        return PutVarint32(c, static_cast<uint32_t>(v));
    c.p = PutLongVarint(c.p, v);
}

// The key as written, through one store: the field's bytes sit at the top of the word.
template <class F> [[gnu::always_inline]] inline void PutKey(Cursor& c, const F& f)
{
    std::memcpy(c.p - 8, &f.keyWord, 8);
    c.p -= f.keyLength;
}

// A 32-bit number and its key; an optional zero is written and taken back, rather than branched over, as
// whether a member is zero follows no pattern. Room made.
[[gnu::always_inline]] inline void PutInt32Field(Cursor& c, const WriteStep& s, int32_t v)
{
    uint8_t* const start = c.p;
    if (v >= 0) [[likely]]
        PutVarint(c, static_cast<uint32_t>(v));
    else
        c.p = PutLongVarint(c.p, static_cast<uint64_t>(static_cast<int64_t>(v))); // sign-extended, no zig-zag
    PutKey(c, s);
    const bool skipped = v == 0 && s.write == FieldInfo::Write::OptionalInt32;
    c.p = skipped ? start : c.p;
}

[[gnu::always_inline]] inline void PutFixed32(Cursor& c, uint32_t v)
{
    c.p -= 4;
    std::memcpy(c.p, &v, 4); // little-endian, as asserted above
}

[[gnu::always_inline]] inline void PutFixed64(Cursor& c, uint64_t v)
{
    c.p -= 8;
    std::memcpy(c.p, &v, 8);
}

[[gnu::always_inline]] inline void PutRaw(Cursor& c, const void* data, std::size_t n)
{
    c.p -= n;
    if (n)
        std::memcpy(c.p, data, n);
}

// Most texts of a reply (keys, names) are short: copied inline through two stores that may overlap, rather
// than through the library's call.
[[gnu::always_inline]] inline void PutText(Cursor& c, const char* data, std::size_t n)
{
    if (n > 16 || n < 4)
        return PutRaw(c, data, n);
    c.p -= n;
    uint64_t head = 0;
    uint64_t tail = 0;
    if (n >= 8)
    {
        std::memcpy(&head, data, 8);
        std::memcpy(&tail, data + n - 8, 8);
        std::memcpy(c.p, &head, 8);
        std::memcpy(c.p + n - 8, &tail, 8);
        return;
    }
    uint32_t head4 = 0;
    uint32_t tail4 = 0;
    std::memcpy(&head4, data, 4);
    std::memcpy(&tail4, data + n - 4, 4);
    std::memcpy(c.p, &head4, 4);
    std::memcpy(c.p + n - 4, &tail4, 4);
}

void WriteMessage(ReverseWriter& w, const void* msg, const MessageInfo& info, int32_t depth);

template <class F>
[[gnu::always_inline]] inline void WriteDelimited(ReverseWriter& w, Cursor& c, const F& f, const void* data,
                                                  std::size_t n)
{
    w.Room(c, n + ReverseWriter::FieldRoom);
    PutRaw(c, data, n);
    PutVarint(c, n);
    PutKey(c, f);
}

template <class F>
[[gnu::always_inline]] inline void WriteText(ReverseWriter& w, Cursor& c, const F& f, const std::string& text)
{
    w.Room(c, text.size() + ReverseWriter::FieldRoom);
    PutText(c, text.data(), text.size());
    PutVarint(c, text.size());
    PutKey(c, f);
}

// Out of line, and so through the writer's own position: a cursor passed by reference would live in memory.
// The writer's and the reader's loops start on a cache line (aligned), so that their speed does not move with
// the size of the code before them (it moved by up to a tenth with unrelated edits).
[[gnu::aligned(64)]] void WriteNested(ReverseWriter& w, const MessageInfo& parent, const FieldInfo& f,
                                      const void* child, const MessageInfo& info, int32_t depth)
{
    // The same bound as reading, so that what we write can always be read back. A record that
    // contains itself would never end; cutting it would send a different record as if sound.
    if (!child)
        return w.Fail(parent, f.tag, "a null element in a list");
    for (int32_t i = 0; i <= depth; ++i)
        if (w.path[i] == child)
            return w.Fail(parent, f.tag, "a record that contains itself (" + std::string(info.name) + ")");
    if (depth >= MaxNesting)
        return w.Fail(parent, f.tag, "records nested deeper than " + std::to_string(MaxNesting));
    w.path[depth + 1] = child;
    const std::size_t end = w.Take().Written();
    WriteMessage(w, child, info, depth + 1);
    Cursor c = w.Take();
    w.Room(c, ReverseWriter::FieldRoom);
    PutVarint(c, c.Written() - end);
    PutKey(c, f);
    w.Keep(c);
}

// One value of a scalar kind, without its key; room made.
[[gnu::always_inline]] inline void PutValue(Cursor& c, int32_t v)
{
    PutVarint(c, static_cast<uint64_t>(static_cast<int64_t>(v))); // sign-extended, no zig-zag
}
[[gnu::always_inline]] inline void PutValue(Cursor& c, int64_t v)
{
    PutVarint(c, static_cast<uint64_t>(v));
}
[[gnu::always_inline]] inline void PutValue(Cursor& c, bool v)
{
    PutByte(c, v ? 1 : 0);
}
[[gnu::always_inline]] inline void PutValue(Cursor& c, float v)
{
    PutFixed32(c, std::bit_cast<uint32_t>(v));
}
[[gnu::always_inline]] inline void PutValue(Cursor& c, double v)
{
    PutFixed64(c, std::bit_cast<uint64_t>(v));
}

template <class M, bool Optional>
[[gnu::always_inline]] inline void WriteNumber(ReverseWriter& w, Cursor& c, const char* base, const WriteStep& f)
{
    M v{};
    std::memcpy(&v, base + f.offset, sizeof v);
    if (Optional && v == M{})
        return;
    w.Room(c, ReverseWriter::FieldRoom);
    PutValue(c, v);
    PutKey(c, f);
}

template <class M>
[[gnu::always_inline]] inline void WriteNumberList(ReverseWriter& w, Cursor& c, const void* msg, const WriteStep& f)
{
    const auto& list = At<List<M>>(msg, f);
    if (list.IsNull())
        return;
    const ListItems<M>& items = *list;
    for (std::size_t i = items.size(); i-- > 0;)
    {
        w.Room(c, ReverseWriter::FieldRoom);
        PutValue(c, static_cast<M>(items[i]));
        PutKey(c, f);
    }
}

[[gnu::always_inline]] inline void WriteTextList(ReverseWriter& w, Cursor& c, const MessageInfo& info, const void* msg,
                                                 const FieldInfo& f)
{
    const auto& list = At<List<Text>>(msg, f);
    for (std::size_t i = list.Count(); i-- > 0;)
    {
        const auto& chars = CharsOf(list[i]);
        if (!chars)
            return w.Fail(info, f.tag, "a null element in a list (element " + std::to_string(i) + ")");
        WriteText(w, c, f, *chars);
    }
}

[[gnu::always_inline]] inline void WriteBytesList(ReverseWriter& w, Cursor& c, const MessageInfo& info, const void* msg,
                                                  const FieldInfo& f)
{
    const auto& list = At<List<ByteArray>>(msg, f);
    for (std::size_t i = list.Count(); i-- > 0;)
    {
        const ByteArray& b = list[i];
        if (!b)
            return w.Fail(info, f.tag, "a null element in a list (element " + std::to_string(i) + ")");
        WriteDelimited(w, c, f, b->data(), b->size());
    }
}

[[gnu::always_inline]] inline void WriteTextField(ReverseWriter& w, Cursor& c, const char* base, const WriteStep& s)
{
    if (const auto& chars = CharsOf(At<Text>(base, s))) // null never written, empty always
        WriteText(w, c, s, *chars);
}

// The fields kept unread go out last, after the described ones, as the library writes them: written
// first, from the end.
[[gnu::always_inline]] inline void PutUnknown(ReverseWriter& w, Cursor& c, const void* msg, const MessageInfo& info)
{
    if (const UnknownFields* unknown = info.UnknownOf(msg); unknown && !unknown->empty())
    {
        const auto kept = unknown->view();
        w.Room(c, kept.size());
        PutRaw(c, kept.data(), kept.size());
    }
}

// A field that holds no record and cannot fail (a number, a text, bytes, a list of numbers): its step is all that is
// read to write it.
[[gnu::always_inline]] inline void WriteFlatField(ReverseWriter& w, Cursor& c, const char* base, const WriteStep& s)
{
    switch (s.write)
    {
    case FieldInfo::Write::Int32:
    case FieldInfo::Write::OptionalInt32:
    {
        int32_t v = 0;
        std::memcpy(&v, base + s.offset, sizeof v);
        w.Room(c, ReverseWriter::FieldRoom);
        PutInt32Field(c, s, v);
        break;
    }
    case FieldInfo::Write::Int64:
        WriteNumber<int64_t, false>(w, c, base, s);
        break;
    case FieldInfo::Write::OptionalInt64:
        WriteNumber<int64_t, true>(w, c, base, s);
        break;
    case FieldInfo::Write::Bool:
        WriteNumber<bool, false>(w, c, base, s);
        break;
    case FieldInfo::Write::OptionalBool:
        WriteNumber<bool, true>(w, c, base, s);
        break;
    case FieldInfo::Write::Float:
        WriteNumber<float, false>(w, c, base, s);
        break;
    case FieldInfo::Write::OptionalFloat:
        WriteNumber<float, true>(w, c, base, s);
        break;
    case FieldInfo::Write::Double:
        WriteNumber<double, false>(w, c, base, s);
        break;
    case FieldInfo::Write::OptionalDouble:
        WriteNumber<double, true>(w, c, base, s);
        break;
    case FieldInfo::Write::Text:
        WriteTextField(w, c, base, s);
        break;
    case FieldInfo::Write::Bytes:
    {
        const ByteArray& b = At<ByteArray>(base, s);
        if (b)
            WriteDelimited(w, c, s, b->data(), b->size());
        break;
    }
    case FieldInfo::Write::Int32List:
        WriteNumberList<int32_t>(w, c, base, s);
        break;
    case FieldInfo::Write::Int64List:
        WriteNumberList<int64_t>(w, c, base, s);
        break;
    case FieldInfo::Write::BoolList:
        WriteNumberList<bool>(w, c, base, s);
        break;
    case FieldInfo::Write::FloatList:
        WriteNumberList<float>(w, c, base, s);
        break;
    case FieldInfo::Write::DoubleList:
        WriteNumberList<double>(w, c, base, s);
        break;
    default:
        break;
    }
}

// A record of flat fields only, with its length and key, in the caller's frame: no call, and the cursor stays in
// registers. Such a record holds no record, so it cannot contain itself nor nest deeper; the caller checks its
// own depth.
template <class F>
[[gnu::always_inline]] inline void WriteFlatRecord(ReverseWriter& w, Cursor& c, const F& f, const void* msg,
                                                   const MessageInfo& info)
{
    const std::size_t end = c.Written();
    const char* const base = static_cast<const char*>(msg);
    PutUnknown(w, c, msg, info);
    for (const WriteStep& s : info.writeSteps)
    {
        if (s.write <= FieldInfo::Write::OptionalInt32) // most fields: no look at the field's entry
        {
            int32_t v = 0;
            std::memcpy(&v, base + s.offset, sizeof v);
            w.Room(c, ReverseWriter::FieldRoom);
            PutInt32Field(c, s, v);
            continue;
        }
        if (s.write == FieldInfo::Write::Text)
        {
            WriteTextField(w, c, base, s);
            continue;
        }
        WriteFlatField(w, c, base, s);
    }
    w.Room(c, ReverseWriter::FieldRoom);
    PutVarint(c, c.Written() - end);
    PutKey(c, f);
}

// The table of a single record member, kept in its write step.
[[gnu::always_inline]] inline const MessageInfo& SingleOf(const MessageInfo& info, const WriteStep& s)
{
    std::atomic_ref<const MessageInfo*> kept(s.nested);
    const MessageInfo* child = kept.load(std::memory_order_acquire);
    if (!child) [[unlikely]]
    {
        child = &NestedOf(info.fields[s.field]);
        kept.store(child, std::memory_order_release);
    }
    return *child;
}

[[gnu::noinline]] bool WorkOutShallow(const MessageInfo& info)
{
    bool shallow = !info.flat;
    for (const FieldInfo& f : info.fields)
    {
        if (f.isList && (f.kind == WireKind::Text || f.kind == WireKind::Bytes))
            shallow = false;
        else if (f.kind == WireKind::Message && !NestedOf(f).flat)
            shallow = false;
    }
    info.shallow.store(shallow ? 1 : 2, std::memory_order_relaxed);
    return shallow;
}

[[gnu::always_inline]] inline bool IsShallow(const MessageInfo& info)
{
    const uint8_t known = info.shallow.load(std::memory_order_relaxed);
    if (known) [[likely]]
        return known == 1;
    return WorkOutShallow(info);
}

// A list of flat records, each with its length and key; fails on a null element.
[[gnu::always_inline]] inline bool WriteFlatList(ReverseWriter& w, Cursor& c, const MessageInfo& info, const char* base,
                                                 const FieldInfo& f)
{
    const MessageInfo& child = NestedOf(f);
    const RecordSpan list = f.listOps->records(base + f.offset);
    for (std::size_t i = list.count; i-- > 0;)
    {
        const void* element = list.At(i);
        if (!element) [[unlikely]]
        {
            w.Fail(info, f.tag, "a null element in a list (element " + std::to_string(i) + ")");
            return false;
        }
        WriteFlatRecord(w, c, f, element, child);
    }
    return true;
}

// A record whose records are all flat, with its length and key, in the caller's frame. It cannot contain itself (its
// records hold none) and nests two deeper than its parent, which the caller checks.
template <class F>
[[gnu::always_inline]] inline bool WriteShallowRecord(ReverseWriter& w, Cursor& c, const F& f, const void* msg,
                                                      const MessageInfo& info)
{
    const std::size_t end = c.Written();
    const char* const base = static_cast<const char*>(msg);
    PutUnknown(w, c, msg, info);
    for (const WriteStep& s : info.writeSteps)
    {
        if (s.write <= FieldInfo::Write::OptionalInt32)
        {
            int32_t v = 0;
            std::memcpy(&v, base + s.offset, sizeof v);
            w.Room(c, ReverseWriter::FieldRoom);
            PutInt32Field(c, s, v);
            continue;
        }
        if (s.write == FieldInfo::Write::Text)
        {
            WriteTextField(w, c, base, s);
            continue;
        }
        if (s.write == FieldInfo::Write::Message)
        {
            if (const void* value = RecordIn(base + s.offset))
                WriteFlatRecord(w, c, s, value, SingleOf(info, s));
            continue;
        }
        if (s.write == FieldInfo::Write::MessageList)
        {
            if (!WriteFlatList(w, c, info, base, info.fields[s.field]))
                return false;
            continue;
        }
        WriteFlatField(w, c, base, s);
    }
    w.Room(c, ReverseWriter::FieldRoom);
    PutVarint(c, c.Written() - end);
    PutKey(c, f);
    return true;
}

// Every line from a record's start to its last member's end (a member is as large as a Text at most).
[[gnu::always_inline]] inline void FetchLines(const void* record, uint32_t extent)
{
    const auto from = reinterpret_cast<std::uintptr_t>(record) & ~std::uintptr_t{63};
    const auto to = reinterpret_cast<std::uintptr_t>(record) + extent + sizeof(std::optional<std::string>);
    for (std::uintptr_t line = from; line < to; line += 64)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

[[gnu::noinline, gnu::aligned(64)]] void WriteMessageList(ReverseWriter& w, const MessageInfo& info, const void* msg,
                                                          const FieldInfo& f, int32_t depth)
{
    const MessageInfo& child = NestedOf(f);
    const RecordSpan list = f.listOps->records(static_cast<const char*>(msg) + f.offset);
    constexpr std::size_t RecordAhead = 4;
    const bool flat = child.flat && depth < MaxNesting;
    const bool shallow = !flat && depth + 1 < MaxNesting && IsShallow(child);
    Cursor c = w.Take();
    for (std::size_t i = list.count; i-- > 0;)
    {
        // The records lie apart on the heap and are read in descending order: ask for one a few ahead.
        // The fields are read from the last, so every line of the record is asked for.
        if (i >= RecordAhead)
            if (const void* ahead = list.At(i - RecordAhead))
                FetchLines(ahead, child.extent);
        const void* element = list.At(i);
        if (!element)
        {
            w.Keep(c);
            return w.Fail(info, f.tag, "a null element in a list (element " + std::to_string(i) + ")");
        }
        if (flat)
        {
            WriteFlatRecord(w, c, f, element, child);
            continue;
        }
        if (shallow)
        {
            if (!WriteShallowRecord(w, c, f, element, child))
            {
                w.Keep(c);
                return;
            }
            continue;
        }
        w.Keep(c);
        WriteNested(w, info, f, element, child, depth);
        if (w.Failed())
            return;
        c = w.Take();
    }
    w.Keep(c);
}

[[gnu::aligned(64)]] void WriteMessage(ReverseWriter& w, const void* msg, const MessageInfo& info, int32_t depth)
{
    Cursor c = w.Take();
    const char* const base = static_cast<const char*>(msg);
    PutUnknown(w, c, msg, info);
    for (const WriteStep& s : info.writeSteps)
    {
        // Most fields are 32-bit numbers: a branch that the history predicts, before the jump through the table.
        if (s.write <= FieldInfo::Write::OptionalInt32)
        {
            int32_t v = 0;
            std::memcpy(&v, base + s.offset, sizeof v);
            w.Room(c, ReverseWriter::FieldRoom);
            PutInt32Field(c, s, v);
            continue;
        }
        // Texts come next in number (names, keys): no look at the field's entry either.
        if (s.write == FieldInfo::Write::Text)
        {
            WriteTextField(w, c, base, s);
            continue;
        }
        // A single record: its step is all that is read to write it.
        if (s.write == FieldInfo::Write::Message)
        {
            const MessageInfo* child = &SingleOf(info, s);
            if (const void* value = RecordIn(base + s.offset))
            {
                if (child->flat && depth < MaxNesting)
                {
                    WriteFlatRecord(w, c, s, value, *child);
                    continue;
                }
                w.Keep(c);
                WriteNested(w, info, info.fields[s.field], value, *child, depth);
                if (w.Failed())
                    return;
                c = w.Take();
            }
            continue;
        }
        const FieldInfo& f = info.fields[s.field];
        switch (s.write)
        {
        case FieldInfo::Write::TextList:
            WriteTextList(w, c, info, msg, f);
            if (w.Failed())
                return;
            break;
        case FieldInfo::Write::BytesList:
            WriteBytesList(w, c, info, msg, f);
            if (w.Failed())
                return;
            break;
        case FieldInfo::Write::MessageList:
            w.Keep(c);
            WriteMessageList(w, info, msg, f, depth);
            if (w.Failed())
                return;
            c = w.Take();
            break;
        default:
            WriteFlatField(w, c, base, s);
            break;
        }
    }
    w.Keep(c);
}

// Reading. Every step checks the remaining length first; the first fault stops the parse.

// What the log makes is not the reply's: it takes no memory from the parse.
[[gnu::noinline]] void LogOutsideTheParse(const std::string& message)
{
    detail::ParseArena*& records = detail::ParseArena::Current();
    detail::ListMemory*& lists = detail::CurrentListMemory();
    detail::ParseArena* parseRecords = records;
    detail::ListMemory* parseLists = lists;
    records = nullptr;
    lists = nullptr;
    LogWarning(message);
    records = parseRecords;
    lists = parseLists;
}

class Reader final
{
public:
    explicit Reader(const uint8_t* begin) : begin(begin) {}

    bool Fail(const MessageInfo& info, const uint8_t* at, uint32_t tag, const char* what)
    {
        if (error.empty())
        {
            error = std::string(info.name) + ": " + what + " at offset " + std::to_string(at - begin);
            if (tag)
                error += " (field " + std::to_string(tag) + ")";
        }
        return false;
    }

    // The one- and two-byte values (keys, counts, lengths of most records) inline, so that the read position
    // stays in a register: passed by reference to a call it would live in memory.
    [[gnu::always_inline]] static bool ReadVarint(const uint8_t*& p, const uint8_t* limit, uint64_t& out)
    {
        if (limit - p >= 2) [[likely]]
        {
            if (p[0] < 0x80)
            {
                out = *p++;
                return true;
            }
            if (p[1] < 0x80)
            {
                out = (p[0] & 0x7Fu) | static_cast<uint64_t>(p[1]) << 7;
                p += 2;
                return true;
            }
        }
        const VarintRead read = ReadLongVarint(p, limit);
        if (!read.end)
        {
            p = limit > p ? PastVarint(p, limit) : p;
            return false;
        }
        out = read.value;
        p = read.end;
        return true;
    }

    // Returned in two registers: a value handed back through a reference would put the caller's value in memory,
    // and every field's read would wait on its store and load.
    struct VarintRead
    {
        const uint8_t* end; // null when the bytes end first or the value runs past ten bytes
        uint64_t value;
    };

    // The rest.
    [[gnu::noinline]] static VarintRead ReadLongVarint(const uint8_t* p, const uint8_t* limit)
    {
        uint64_t v = 0;
        for (int shift = 0; shift < 70; shift += 7)
        {
            if (p >= limit)
                return {nullptr, 0};
            const uint8_t b = *p++;
            if (shift < 64)
                v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0)
                return {p, v};
        }
        return {nullptr, 0}; // more than ten bytes
    }

    // Where a failed read stopped (the callers tell a truncation from an overlong value by it).
    [[gnu::noinline]] static const uint8_t* PastVarint(const uint8_t* p, const uint8_t* limit)
    {
        for (int i = 0; i < 10; ++i)
            if (p >= limit || (*p++ & 0x80) == 0)
                break;
        return p;
    }

    bool ParseMessage(void* msg, const MessageInfo& info, const uint8_t* p, const uint8_t* limit, int32_t depth);

    std::string error;

private:
    // These return where the field ends, or null on a fault: a position passed by reference would live in memory,
    // and every field's read would wait on its store and load.
    const uint8_t* ParseExpected(void* msg, const MessageInfo& info, const FieldInfo& f, const uint8_t* p,
                                 const uint8_t* limit, int32_t depth);
    const uint8_t* ParseField(void* msg, const MessageInfo& info, const FieldInfo& f, WireType type, const uint8_t* p,
                              const uint8_t* limit, int32_t depth);
    const uint8_t* SkipField(const MessageInfo& info, uint32_t tag, WireType type, const uint8_t* p,
                             const uint8_t* limit, int32_t depth)
    {
        return Skip(info, tag, type, p, limit, depth) ? p : nullptr;
    }
    const uint8_t* FailAt(const MessageInfo& info, const uint8_t* at, uint32_t tag, const char* what)
    {
        Fail(info, at, tag, what);
        return nullptr;
    }
    bool ReadScalar(const MessageInfo& info, const FieldInfo& f, const uint8_t*& p, const uint8_t* limit, void* slot);
    bool Skip(const MessageInfo& info, uint32_t tag, WireType type, const uint8_t*& p, const uint8_t* limit,
              int32_t depth);

    const uint8_t* begin;
};

// Reads one value of a numeric kind and stores it at `slot` (a member, or appends to a list).
bool Reader::ReadScalar(const MessageInfo& info, const FieldInfo& f, const uint8_t*& p, const uint8_t* limit,
                        void* slot)
{
    const uint8_t* at = p;
    uint64_t v = 0;
    switch (f.kind)
    {
    case WireKind::Float:
        if (limit - p < 4)
            return Fail(info, at, f.tag, "truncated fixed32");
        v = static_cast<uint64_t>(p[0]) | static_cast<uint64_t>(p[1]) << 8 | static_cast<uint64_t>(p[2]) << 16 |
            static_cast<uint64_t>(p[3]) << 24;
        p += 4;
        break;
    case WireKind::Double:
        if (limit - p < 8)
            return Fail(info, at, f.tag, "truncated fixed64");
        for (int i = 7; i >= 0; --i)
            v = (v << 8) | p[i];
        p += 8;
        break;
    default:
        if (!ReadVarint(p, limit, v))
            return Fail(info, at, f.tag, p >= limit ? "truncated varint" : "varint longer than ten bytes");
        break;
    }
    switch (f.kind)
    {
    case WireKind::Int32:
        if (f.isList)
            static_cast<List<int32_t>*>(slot)->Add(static_cast<int32_t>(v));
        else
            *static_cast<int32_t*>(slot) = static_cast<int32_t>(v);
        break;
    case WireKind::Int64:
        if (f.isList)
            static_cast<List<int64_t>*>(slot)->Add(static_cast<int64_t>(v));
        else
            *static_cast<int64_t*>(slot) = static_cast<int64_t>(v);
        break;
    case WireKind::Bool:
        if (f.isList)
            static_cast<List<bool>*>(slot)->Add(v != 0);
        else
            *static_cast<bool*>(slot) = v != 0;
        break;
    case WireKind::Float:
    {
        const float x = std::bit_cast<float>(static_cast<uint32_t>(v));
        if (f.isList)
            static_cast<List<float>*>(slot)->Add(x);
        else
            *static_cast<float*>(slot) = x;
        break;
    }
    case WireKind::Double:
    {
        const double x = std::bit_cast<double>(v);
        if (f.isList)
            static_cast<List<double>*>(slot)->Add(x);
        else
            *static_cast<double*>(slot) = x;
        break;
    }
    default:
        break;
    }
    return true;
}

bool Reader::Skip(const MessageInfo& info, uint32_t tag, WireType type, const uint8_t*& p, const uint8_t* limit,
                  int32_t depth)
{
    const uint8_t* at = p;
    uint64_t v = 0;
    switch (type)
    {
    case Varint:
        if (!ReadVarint(p, limit, v))
            return Fail(info, at, tag, p >= limit ? "truncated varint" : "varint longer than ten bytes");
        return true;
    case Fixed64:
        if (limit - p < 8)
            return Fail(info, at, tag, "truncated fixed64");
        p += 8;
        return true;
    case Fixed32:
        if (limit - p < 4)
            return Fail(info, at, tag, "truncated fixed32");
        p += 4;
        return true;
    case Delimited:
        if (!ReadVarint(p, limit, v))
            return Fail(info, at, tag, "truncated length");
        if (v > static_cast<uint64_t>(limit - p))
            return Fail(info, at, tag, "length past the end");
        p += v;
        return true;
    case StartGroup:
    {
        if (depth >= MaxNesting)
            return Fail(info, at, tag, "groups nested too deeply");
        while (true)
        {
            const uint8_t* keyAt = p;
            uint64_t key = 0;
            if (!ReadVarint(p, limit, key))
                return Fail(info, keyAt, tag, "unterminated group");
            const auto innerTag = static_cast<uint32_t>(key >> 3);
            const auto innerType = static_cast<WireType>(key & 7);
            if (innerType == EndGroup)
            {
                if (innerTag != tag)
                    return Fail(info, keyAt, tag, "mismatched end of group");
                return true;
            }
            if (innerTag == 0 || key > 0xFFFFFFFFu)
                return Fail(info, keyAt, innerTag, "invalid field number");
            if (!Skip(info, innerTag, innerType, p, limit, depth + 1))
                return false;
        }
    }
    default:
        return Fail(info, at, tag, type == EndGroup ? "unexpected end of group" : "invalid wire type");
    }
}

[[gnu::noinline, gnu::aligned(64)]] const uint8_t* Reader::ParseField(void* msg, const MessageInfo& info,
                                                                      const FieldInfo& f, WireType type,
                                                                      const uint8_t* p, const uint8_t* limit,
                                                                      int32_t depth)
{
    void* slot = static_cast<char*>(msg) + f.offset;
    const WireType expected = WireTypeOf(f.kind);
    const uint8_t* at = p;
    if (type != expected)
    {
        // A list of numbers may arrive packed: one length-delimited run of values. Any other
        // mismatch is kept as an unknown field by the caller.
        uint64_t len = 0;
        if (!ReadVarint(p, limit, len))
            return FailAt(info, at, f.tag, "truncated length");
        if (len > static_cast<uint64_t>(limit - p))
            return FailAt(info, at, f.tag, "length past the end");
        const uint8_t* packedEnd = p + len;
        while (p < packedEnd)
            if (!ReadScalar(info, f, p, packedEnd, slot))
                return nullptr;
        return p;
    }
    if (expected != Delimited)
        return ReadScalar(info, f, p, limit, slot) ? p : nullptr;

    uint64_t len = 0;
    if (!ReadVarint(p, limit, len))
        return FailAt(info, at, f.tag, "truncated length");
    if (len > static_cast<uint64_t>(limit - p))
        return FailAt(info, at, f.tag, "length past the end");
    const uint8_t* data = p;
    p += len;
    switch (f.kind)
    {
    case WireKind::Text:
    {
        const std::string_view chars(reinterpret_cast<const char*>(data), len);
        if (f.isList)
        {
            auto& list = *static_cast<List<Text>*>(slot);
            if (list.IsNull())
                list = List<Text>::New();
            list->emplace_back(chars);
        }
        else
            ReadText(*static_cast<Text*>(slot), data, len, limit);
        return p;
    }
    case WireKind::Bytes:
    {
        ByteArray bytes(std::vector<uint8_t>(data, data + len));
        if (f.isList)
            static_cast<List<ByteArray>*>(slot)->Add(std::move(bytes));
        else
            *static_cast<ByteArray*>(slot) = std::move(bytes);
        return p;
    }
    case WireKind::Message:
    {
        const MessageInfo& child = NestedOf(f);
        if (depth >= MaxNesting)
            return FailAt(info, at, f.tag, "records nested too deeply");
        // A second occurrence of a single record merges into the first, as the constructor's
        // record does: members the data lacks keep their values.
        void* target = f.isList ? f.listOps->append(slot) : child.ops.getOrNew(slot);
        return ParseMessage(target, child, data, p, depth + 1) ? p : nullptr;
    }
    default:
        return p;
    }
}

[[gnu::always_inline]] inline const uint8_t* Reader::ParseExpected(void* msg, const MessageInfo& info,
                                                                   const FieldInfo& f, const uint8_t* p,
                                                                   const uint8_t* limit, int32_t depth)
{
    const uint8_t* at = p;
    uint64_t v = 0;
    // Most fields are 32-bit numbers: a branch that the history predicts, before the jump through the table.
    if (f.write <= FieldInfo::Write::OptionalInt32)
    {
        if (!ReadVarint(p, limit, v))
            return FailAt(info, at, f.tag, p >= limit ? "truncated varint" : "varint longer than ten bytes");
        At<int32_t>(msg, f) = static_cast<int32_t>(v);
        return p;
    }
    switch (f.write)
    {
    case FieldInfo::Write::Int32:
    case FieldInfo::Write::OptionalInt32:
        if (!ReadVarint(p, limit, v))
            return FailAt(info, at, f.tag, p >= limit ? "truncated varint" : "varint longer than ten bytes");
        At<int32_t>(msg, f) = static_cast<int32_t>(v);
        return p;
    case FieldInfo::Write::Int64:
    case FieldInfo::Write::OptionalInt64:
        if (!ReadVarint(p, limit, v))
            return FailAt(info, at, f.tag, p >= limit ? "truncated varint" : "varint longer than ten bytes");
        At<int64_t>(msg, f) = static_cast<int64_t>(v);
        return p;
    case FieldInfo::Write::Bool:
    case FieldInfo::Write::OptionalBool:
        if (!ReadVarint(p, limit, v))
            return FailAt(info, at, f.tag, p >= limit ? "truncated varint" : "varint longer than ten bytes");
        At<bool>(msg, f) = v != 0;
        return p;
    case FieldInfo::Write::Text:
    case FieldInfo::Write::Message:
    case FieldInfo::Write::MessageList:
    {
        if (!ReadVarint(p, limit, v))
            return FailAt(info, at, f.tag, "truncated length");
        if (v > static_cast<uint64_t>(limit - p))
            return FailAt(info, at, f.tag, "length past the end");
        const uint8_t* data = p;
        p += v;
        if (f.write == FieldInfo::Write::Text)
        {
            ReadText(At<Text>(msg, f), data, v, limit);
            return p;
        }
        if (depth >= MaxNesting)
            return FailAt(info, at, f.tag, "records nested too deeply");
        void* slot = static_cast<char*>(msg) + f.offset;
        // A second occurrence of a single record merges into the first, as the constructor's
        // record does: members the data lacks keep their values.
        const MessageInfo& child = NestedOf(f);
        void* target = f.write == FieldInfo::Write::MessageList ? f.listOps->append(slot) : child.ops.getOrNew(slot);
        return ParseMessage(target, child, data, p, depth + 1) ? p : nullptr;
    }
    default:
        return ParseField(msg, info, f, static_cast<WireType>(f.key & 7), p, limit, depth);
    }
}

[[gnu::aligned(64)]] bool Reader::ParseMessage(void* msg, const MessageInfo& info, const uint8_t* p,
                                               const uint8_t* limit, int32_t depth)
{
    // Fields mostly come in tag order, a list's entries one after another: the field read last, or the
    // one after it, is tried before the look-up.
    const FieldInfo* const last = info.fields.data() + info.fields.size();
    const FieldInfo* hint = info.fields.data();
    while (p < limit)
    {
        const uint8_t* keyAt = p;
        uint64_t key = 0;
        if (!ReadVarint(p, limit, key))
            return Fail(info, keyAt, 0, p >= limit ? "truncated field key" : "field key longer than ten bytes");
        // A key the table expects is a valid one: the check of the number waits for the other keys.
        const FieldInfo* f = nullptr;
        if (hint != last && key == hint->key)
            f = hint;
        else if (hint + 1 < last && key == hint[1].key)
            f = hint + 1;
        else
        {
            if (key > 0xFFFFFFFFu || (key >> 3) == 0)
                return Fail(info, keyAt, 0, "invalid field number");
            f = info.Find(static_cast<uint32_t>(key >> 3));
        }
        const auto tag = static_cast<uint32_t>(key >> 3);
        const auto type = static_cast<WireType>(key & 7);
        if (f && key == f->key)
        {
            // The field as the writer writes it: read straight into its member, one branch a field.
            hint = f;
            p = ParseExpected(msg, info, *f, p, limit, depth);
            if (!p)
                return false;
            continue;
        }
        if (f && (type == WireTypeOf(f->kind) || (f->isList && type == Delimited && f->kind < WireKind::Text)))
        {
            p = ParseField(msg, info, *f, type, p, limit, depth);
            if (!p)
                return false;
            continue;
        }
        if (f && !info.wireTypeMismatchLogged.exchange(true))
            LogOutsideTheParse(std::string(info.name) + ": field " + std::to_string(tag) + " arrived with wire type " +
                               std::to_string(type) + "; kept as an unknown field (logged once per message type)");
        p = SkipField(info, tag, type, p, limit, depth);
        if (!p)
            return false;
        if (UnknownFields* unknown = info.UnknownOf(msg))
            unknown->Append(std::span<const uint8_t>(keyAt, p));
    }
    return true;
}
} // namespace

Result<std::vector<uint8_t>> TrySerializeMessage(const void* msg, const MessageInfo& info)
{
    ReverseWriter w;
    w.path[0] = msg;
    w.root = &info;
    WriteMessage(w, msg, info, 0);
    if (w.Failed())
        return MakeError(std::move(w.error));
    return w.Result();
}

std::vector<uint8_t> SerializeMessage(const void* msg, const MessageInfo& info)
{
    auto bytes = TrySerializeMessage(msg, info);
    if (!bytes)
    {
        LogError("not written: " + bytes.error().message);
        return {};
    }
    return std::move(bytes.value());
}

Result<void> ParseMessage(void* msg, const MessageInfo& info, std::span<const uint8_t> bytes)
{
    // The records of this parse share one arena; it goes with the last of them. Releases batched by this
    // thread go first, so that a thread that parses keeps no arena of an earlier reply waiting.
    detail::ParseArena::FlushReleases();
    auto* arena = new detail::ParseArena;
    detail::ParseArena*& current = detail::ParseArena::Current();
    detail::ParseArena* outer = current;
    detail::ListMemory*& lists = detail::CurrentListMemory();
    detail::ListMemory* outerLists = lists;
    current = arena;
    lists = arena;
    Reader reader(bytes.data());
    const bool read = reader.ParseMessage(msg, info, bytes.data(), bytes.data() + bytes.size(), 0);
    current = outer;
    lists = outerLists;
    arena->EndParse();
    if (!read)
        return MakeError(std::move(reader.error));
    return {};
}
} // namespace zev
