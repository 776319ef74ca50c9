#include "scripting/pb_decoder.h"

#include "scripting/pb_codec.h"
#include "scripting/pb_decode_plans.h"

#include <climits>
#include <cstring>
#include <lua.hpp>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace zev::pb
{
namespace gp = google::protobuf;

namespace
{
// The library's bound: a message or group nested deeper than this does not parse.
constexpr int DecodeMaxDepth = 100;

// The readers follow the library's: a varint has at most ten bytes (bits past 64 are dropped), a
// tag at most five (bits past 32 dropped), a length at most five and under 2 GiB; nothing may run
// past the end of its message.
template <typename T, int MaxBytes> inline const uint8_t* ReadVarintOf(const uint8_t* p, const uint8_t* end, T& out)
{
    if (p != end && *p < 0x80)
    {
        out = *p;
        return p + 1;
    }
    T value = 0;
    for (int i = 0; i < MaxBytes; ++i)
    {
        if (p == end)
            return nullptr;
        const T byte = *p++;
        value |= (byte & 0x7f) << (7 * i);
        if (byte < 0x80)
        {
            out = value;
            return p;
        }
    }
    return nullptr;
}

inline const uint8_t* ReadVarint(const uint8_t* p, const uint8_t* end, uint64_t& out)
{
    return ReadVarintOf<uint64_t, 10>(p, end, out);
}

inline const uint8_t* ReadTag(const uint8_t* p, const uint8_t* end, uint32_t& out)
{
    return ReadVarintOf<uint32_t, 5>(p, end, out);
}

// A length, checked against what is left.
inline const uint8_t* ReadSize(const uint8_t* p, const uint8_t* end, uint32_t& out)
{
    uint32_t value = 0;
    for (int i = 0; i < 5; ++i)
    {
        if (p == end)
            return nullptr;
        const uint32_t byte = *p++;
        if (i == 4 && byte >= 8)
            return nullptr;
        value |= (byte & 0x7f) << (7 * i);
        if (byte < 0x80)
        {
            if (value > static_cast<uint32_t>(end - p))
                return nullptr;
            out = value;
            return p;
        }
    }
    return nullptr;
}

const uint8_t* SkipValue(const uint8_t* p, const uint8_t* end, uint32_t tag, int depth);

// An unknown group, to its end tag.
const uint8_t* SkipGroup(const uint8_t* p, const uint8_t* end, uint32_t number, int depth)
{
    if (depth > DecodeMaxDepth)
        return nullptr;
    while (p < end)
    {
        uint32_t tag = 0;
        p = ReadTag(p, end, tag);
        if (!p || tag == 0)
            return nullptr;
        if ((tag & 7) == EndGroup)
            return (tag >> 3) == number ? p : nullptr;
        p = SkipValue(p, end, tag, depth);
        if (!p)
            return nullptr;
    }
    return nullptr;
}

const uint8_t* SkipValue(const uint8_t* p, const uint8_t* end, uint32_t tag, int depth)
{
    if ((tag >> 3) == 0)
        return nullptr;
    switch (tag & 7)
    {
    case Varint:
    {
        uint64_t value = 0;
        return ReadVarint(p, end, value);
    }
    case Fixed64Wire:
        return end - p >= 8 ? p + 8 : nullptr;
    case Length:
    {
        uint32_t size = 0;
        p = ReadSize(p, end, size);
        return p ? p + size : nullptr;
    }
    case StartGroup:
        return SkipGroup(p, end, tag >> 3, depth + 1);
    case Fixed32Wire:
        return end - p >= 4 ? p + 4 : nullptr;
    default:
        return nullptr;
    }
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(const uint8_t* s, size_t n)
{
    size_t i = 0;
    while (i < n)
    {
        if (n - i >= 8)
        {
            uint64_t word = 0;
            std::memcpy(&word, s + i, 8);
            if ((word & 0x8080808080808080ull) == 0)
            {
                i += 8;
                continue;
            }
        }
        const uint8_t c = s[i];
        if (c < 0x80)
        {
            ++i;
            continue;
        }
        size_t length = 0;
        uint8_t low = 0x80;
        uint8_t high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF)
            length = 2;
        else if (c >= 0xE0 && c <= 0xEF)
        {
            length = 3;
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        }
        else if (c >= 0xF0 && c <= 0xF4)
        {
            length = 4;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        }
        else
            return false;
        if (n - i < length || s[i + 1] < low || s[i + 1] > high)
            return false;
        for (size_t k = 2; k < length; ++k)
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// One value as read from the wire: the bits of a number, or the bytes of a string.
struct Raw
{
    uint64_t bits = 0;
    const uint8_t* data = nullptr;
    uint32_t size = 0;
};

inline const uint8_t* ReadRaw(uint8_t wire, const uint8_t* p, const uint8_t* end, Raw& raw)
{
    switch (wire)
    {
    case Varint:
        return ReadVarint(p, end, raw.bits);
    case Fixed64Wire:
        if (end - p < 8)
            return nullptr;
        std::memcpy(&raw.bits, p, 8);
        return p + 8;
    case Fixed32Wire:
    {
        if (end - p < 4)
            return nullptr;
        uint32_t bits = 0;
        std::memcpy(&bits, p, 4);
        raw.bits = bits;
        return p + 4;
    }
    case Length:
        p = ReadSize(p, end, raw.size);
        raw.data = p;
        return p ? p + raw.size : nullptr;
    default:
        return nullptr;
    }
}

// Whether the value reads as its type's zero, the library's test for a field without presence.
bool IsZero(const FieldPlan& f, const Raw& raw)
{
    switch (f.kind)
    {
    case Kind::Int32:
    case Kind::SInt32:
    case Kind::UInt32:
    case Kind::SFixed32:
    case Kind::Float:
    case Kind::Enum:
        return static_cast<uint32_t>(raw.bits) == 0;
    case Kind::String:
        return raw.size == 0;
    default:
        return raw.bits == 0;
    }
}

bool KnownEnumValue(const FieldPlan& f, uint64_t bits)
{
    return f.enumPlan->NameOf(static_cast<int32_t>(static_cast<uint32_t>(bits))) != 0;
}

struct Span
{
    const uint8_t* begin;
    const uint8_t* end;
};

// The per-field record of one message while it is decoded.
struct FieldState
{
    uint32_t count;    // counted occurrences (singular) or elements (repeated)
    uint32_t emitted;  // elements put in its list so far
    uint32_t last;     // offset of the last counted occurrence's tag (singular)
    uint32_t runStart; // oneof members: offset of the tag that began the member's last run
    int32_t slot;      // stack index of its list or map, 0 until made
    bool set;          // whether the table got it from these bytes
    bool merged;       // a message of several occurrences, all read at the first
};
} // namespace

namespace
{
enum class Failure : uint8_t
{
    None,
    Malformed,
    Stack,
};

// A sub-message's table is made empty, with its decode's lazy metatable, and filled from its bytes when the
// script first reads, writes, counts or walks it; it then loses that metatable. The bytes were checked whole
// at the decode, so a fault still fails pb.decode itself.
struct LazyRecord
{
    const MessagePlan* plan;
    uint32_t begin; // offsets in the source's bytes
    uint32_t end;
    int32_t depth;
};

/// What one decode's lazy tables are filled from: a full userdata that their metatable keeps.
struct LazySource
{
    std::string bytes;
    DecodeOptions options;
    DecodePlans* plans = nullptr;
    std::vector<LazyRecord> records;
};

// Registry and metatable keys (their addresses).
char sourceKey;     // lazy metatable -> its LazySource userdata
char idsKey;        // lazy metatable -> weak-keyed table: lazy table -> its record
char namesKey;      // lazy metatable -> the names table its plans numbered
char sourceMetaKey; // registry -> the LazySource userdata's metatable
char liveKey;       // registry -> weak-keyed set of the lazy metatables

class Decoder final
{
public:
    Decoder(lua_State* L, const DecodeOptions& options, const uint8_t* base, int names)
        : L(L), o(options), base(base), names(names)
    {
    }

    // Pushes the message read from its chunks (several: occurrences of one field, merged), or only
    // checks them when !emit; into, when not 0, is the table to fill.
    bool Message(const MessagePlan& plan, const Span* chunks, size_t chunkCount, int depth, bool emit, int into = 0);

    Failure failure = Failure::None;
    // Sub-messages as tables filled at their first read (see LazySource), or all at once when false.
    bool lazy = false;
    int lazyMeta = 0; // stack index of this decode's lazy metatable

private:
    bool Fail(Failure why = Failure::Malformed)
    {
        if (failure == Failure::None)
            failure = why;
        return false;
    }

    // Where one message's field and oneof states start on the stacks, and what its scan counted.
    struct Frame
    {
        size_t at = 0;
        size_t oneofAt = 0;
        int lists = 0;
        int distinct = 0;
    };
    // Pushes the message's states (unless it nests too deep) and scans its chunks into them; the caller pops them.
    bool Open(const MessagePlan& plan, const Span* chunks, size_t chunkCount, int depth, Frame& frame);
    bool Scan(const MessagePlan& plan, Span chunk, size_t at, size_t oneofAt, int depth, int& lists, int& distinct);
    bool Emit(const MessagePlan& plan, const Span* chunks, size_t chunkCount, size_t chunk, size_t at, size_t oneofAt,
              int depth, bool emit, int table);
    bool Entry(const MessagePlan& plan, Span span, int depth, bool emit);
    bool SubMessage(const MessagePlan& plan, Span span, int depth);
    void PushScalar(const FieldPlan& f, const Raw& raw);
    void PushName(int32_t name) { lua_rawgeti(L, names, name); }
    [[nodiscard]] uint32_t Offset(const uint8_t* p) const { return static_cast<uint32_t>(p - base); }

public:
    LazySource* source = nullptr;
    int lazyIds = 0; // stack index of the lazy metatable's record table

private:
    lua_State* L;
    const DecodeOptions& o;
    const uint8_t* base;
    int names;
    std::vector<FieldState> states; // a stack: each message being read holds one per field
    std::vector<int32_t> winners;   // the same for oneofs: the index of the member read last, or -1
};

void Decoder::PushScalar(const FieldPlan& f, const Raw& raw)
{
    const auto low = static_cast<uint32_t>(raw.bits);
    switch (f.kind)
    {
    case Kind::Int32:
    case Kind::SFixed32:
        lua_pushinteger(L, static_cast<int32_t>(low));
        return;
    case Kind::SInt32:
        lua_pushinteger(L, static_cast<int32_t>((low >> 1) ^ (~(low & 1) + 1)));
        return;
    case Kind::UInt32:
        lua_pushinteger(L, low);
        return;
    case Kind::Int64:
    case Kind::SFixed64:
        PushInt64(L, static_cast<int64_t>(raw.bits), false, o);
        return;
    case Kind::SInt64:
        PushInt64(L, static_cast<int64_t>((raw.bits >> 1) ^ (~(raw.bits & 1) + 1)), false, o);
        return;
    case Kind::UInt64:
        PushInt64(L, static_cast<int64_t>(raw.bits), true, o);
        return;
    case Kind::Float:
    {
        float value = 0;
        std::memcpy(&value, &low, sizeof value);
        lua_pushnumber(L, value);
        return;
    }
    case Kind::Double:
    {
        double value = 0;
        std::memcpy(&value, &raw.bits, sizeof value);
        lua_pushnumber(L, value);
        return;
    }
    case Kind::Bool:
        lua_pushboolean(L, raw.bits != 0);
        return;
    case Kind::Enum:
    {
        const auto number = static_cast<int32_t>(low);
        const int32_t name = o.enums == DecodeOptions::Enum::Name ? f.enumPlan->NameOf(number) : 0;
        if (name != 0)
            PushName(name);
        else
            lua_pushinteger(L, number);
        return;
    }
    case Kind::String:
        lua_pushlstring(L, reinterpret_cast<const char*>(raw.data), raw.size);
        return;
    case Kind::Message:
    case Kind::Map:
        return;
    }
}

// The first pass over a chunk: checks its wire form and counts what each field will get.
bool Decoder::Scan(const MessagePlan& plan, Span chunk, size_t at, size_t oneofAt, int depth, int& lists, int& distinct)
{
    const uint8_t* p = chunk.begin;
    const uint8_t* end = chunk.end;
    while (p < end)
    {
        const uint8_t* tagAt = p;
        uint32_t tag = 0;
        p = ReadTag(p, end, tag);
        if (!p || tag == 0 || (tag & 7) == EndGroup)
            return Fail();
        const int32_t index = plan.Find(tag >> 3);
        const FieldPlan* f = index >= 0 ? &plan.fields[static_cast<size_t>(index)] : nullptr;
        const uint32_t wire = tag & 7;
        uint32_t n = 1;
        if (f && wire == f->wire)
        {
            Raw raw;
            p = ReadRaw(f->wire, p, end, raw);
            if (!p)
                return Fail();
            if (f->closedEnum && !KnownEnumValue(*f, raw.bits))
                continue;
        }
        else if (f && f->packable && wire == Length)
        {
            uint32_t size = 0;
            p = ReadSize(p, end, size);
            if (!p)
                return Fail();
            const uint8_t* runEnd = p + size;
            if (f->wire == Varint)
            {
                n = 0;
                while (p < runEnd)
                {
                    uint64_t value = 0;
                    p = ReadVarint(p, runEnd, value);
                    if (!p)
                        return Fail();
                    if (!f->closedEnum || KnownEnumValue(*f, value))
                        ++n;
                }
            }
            else
            {
                const uint32_t width = f->wire == Fixed64Wire ? 8 : 4;
                if (size % width != 0)
                    return Fail();
                n = size / width;
                p = runEnd;
            }
            if (n == 0)
                continue;
        }
        else
        {
            p = SkipValue(p, end, tag, depth);
            if (!p)
                return Fail();
            continue;
        }
        FieldState& s = states[at + static_cast<size_t>(index)];
        if (s.count == 0)
        {
            ++distinct;
            lists += f->repeated ? 1 : 0;
        }
        s.count += n;
        if (!f->repeated)
            s.last = Offset(tagAt);
        if (f->oneof >= 0)
        {
            int32_t& winner = winners[oneofAt + static_cast<size_t>(f->oneof)];
            if (winner != index)
            {
                winner = index;
                s.runStart = Offset(tagAt);
            }
        }
    }
    return true;
}

// The occurrences of a message field from the one at from on, through the rest of the chunks.
void CollectOccurrences(const MessagePlan& plan, int32_t index, const Span* chunks, size_t chunkCount, size_t chunk,
                        const uint8_t* from, std::vector<Span>& out)
{
    for (size_t c = chunk; c < chunkCount; ++c)
    {
        const uint8_t* p = c == chunk ? from : chunks[c].begin;
        const uint8_t* end = chunks[c].end;
        while (p < end)
        {
            uint32_t tag = 0;
            p = ReadTag(p, end, tag);
            if (plan.Find(tag >> 3) == index && (tag & 7) == Length)
            {
                Raw raw;
                p = ReadRaw(Length, p, end, raw);
                out.push_back({raw.data, raw.data + raw.size});
            }
            else
                p = SkipValue(p, end, tag, 0);
        }
    }
}

// The second pass: puts the values in the table (when emit) and checks what the first could not.
bool Decoder::Emit(const MessagePlan& plan, const Span* chunks, size_t chunkCount, size_t chunk, size_t at,
                   size_t oneofAt, int depth, bool emit, int table)
{
    const uint8_t* p = chunks[chunk].begin;
    const uint8_t* end = chunks[chunk].end;
    while (p < end)
    {
        const uint8_t* tagAt = p;
        uint32_t tag = 0;
        p = ReadTag(p, end, tag);
        const int32_t index = plan.Find(tag >> 3);
        const FieldPlan* f = index >= 0 ? &plan.fields[static_cast<size_t>(index)] : nullptr;
        const uint32_t wire = tag & 7;
        const bool packed = f && wire != f->wire && f->packable && wire == Length;
        if (!f || (wire != f->wire && !packed))
        {
            p = SkipValue(p, end, tag, depth);
            continue;
        }
        const size_t stateAt = at + static_cast<size_t>(index);
        if (f->kind == Kind::Message && !f->repeated)
        {
            Raw raw;
            p = ReadRaw(Length, p, end, raw);
            const Span span{raw.data, raw.data + raw.size};
            FieldState& s = states[stateAt];
            const bool current = f->oneof < 0 || (winners[oneofAt + static_cast<size_t>(f->oneof)] == index &&
                                                  Offset(tagAt) >= s.runStart);
            if (!emit || !current)
            {
                if (!Message(*f->message, &span, 1, depth + 1, false))
                    return false;
                continue;
            }
            if (s.merged)
                continue;
            s.merged = true;
            s.set = true;
            std::vector<Span> occurrences;
            const bool several = s.count > 1; // read now: the nested read grows the states under s
            if (several)
                CollectOccurrences(plan, index, chunks, chunkCount, chunk, tagAt, occurrences);
            else if (!SubMessage(*f->message, span, depth + 1))
                return false;
            if (several && !Message(*f->message, occurrences.data(), occurrences.size(), depth + 1, true))
                return false;
            PushName(f->name);
            lua_insert(L, -2);
            lua_rawset(L, table);
            continue;
        }
        if (!f->repeated)
        {
            Raw raw;
            p = ReadRaw(f->wire, p, end, raw);
            if (f->strictUtf8 && !IsUtf8(raw.data, raw.size))
                return Fail();
            FieldState& s = states[stateAt];
            if (!emit || Offset(tagAt) != s.last ||
                (f->oneof >= 0 && winners[oneofAt + static_cast<size_t>(f->oneof)] != index))
                continue;
            if (!f->presence && IsZero(*f, raw)) // a zero without presence reads as absent
                continue;
            s.set = true;
            PushName(f->name);
            PushScalar(*f, raw);
            lua_rawset(L, table);
            continue;
        }
        // A list or a map: made at its first element, kept on the stack until the message ends.
        if (states[stateAt].count == 0)
        {
            p = SkipValue(p, end, tag, depth);
            continue;
        }
        if (emit && states[stateAt].slot == 0)
        {
            const auto n = static_cast<int>(states[stateAt].count);
            lua_createtable(L, f->kind == Kind::Map ? 0 : n, f->kind == Kind::Map ? n : 0);
            PushName(f->name);
            lua_pushvalue(L, -2);
            lua_rawset(L, table);
            states[stateAt].slot = lua_gettop(L);
            states[stateAt].set = true;
        }
        const int list = emit ? states[stateAt].slot : 0;
        if (f->kind == Kind::Map || f->kind == Kind::Message)
        {
            Raw raw;
            p = ReadRaw(Length, p, end, raw);
            const Span span{raw.data, raw.data + raw.size};
            if (f->kind == Kind::Map)
            {
                if (!Entry(*f->message, span, depth + 1, emit))
                    return false;
                if (emit)
                    lua_rawset(L, list);
                continue;
            }
            if (!(emit ? SubMessage(*f->message, span, depth + 1) : Message(*f->message, &span, 1, depth + 1, false)))
                return false;
            if (emit)
                lua_rawseti(L, list, ++states[stateAt].emitted);
            continue;
        }
        if (!packed)
        {
            Raw raw;
            p = ReadRaw(f->wire, p, end, raw);
            if (f->strictUtf8 && !IsUtf8(raw.data, raw.size))
                return Fail();
            if (!emit || (f->closedEnum && !KnownEnumValue(*f, raw.bits)))
                continue;
            PushScalar(*f, raw);
            lua_rawseti(L, list, ++states[stateAt].emitted);
            continue;
        }
        uint32_t size = 0;
        p = ReadSize(p, end, size);
        const uint8_t* runEnd = p + size;
        if (!emit)
        {
            p = runEnd;
            continue;
        }
        FieldState& s = states[stateAt];
        while (p < runEnd)
        {
            Raw raw;
            p = ReadRaw(f->wire, p, runEnd, raw);
            if (f->closedEnum && !KnownEnumValue(*f, raw.bits))
                continue;
            PushScalar(*f, raw);
            lua_rawseti(L, list, ++s.emitted);
        }
    }
    return true;
}

// A message field's value: its table, filled now, or checked now and filled at its first use.
bool Decoder::SubMessage(const MessagePlan& plan, Span span, int depth)
{
    if (!lazy)
        return Message(plan, &span, 1, depth, true);
    if (!Message(plan, &span, 1, depth, false))
        return false;
    if (!lua_checkstack(L, 4))
        return Fail(Failure::Stack);
    lua_createtable(L, 0, 0);
    lua_pushvalue(L, lazyMeta);
    lua_setmetatable(L, -2);
    lua_pushvalue(L, -1);
    lua_pushinteger(L, static_cast<lua_Integer>(source->records.size()));
    lua_rawset(L, lazyIds);
    source->records.push_back({&plan, Offset(span.begin), Offset(span.end), depth});
    return true;
}

bool Decoder::Open(const MessagePlan& plan, const Span* chunks, size_t chunkCount, int depth, Frame& frame)
{
    if (depth > DecodeMaxDepth)
        return Fail();
    frame.at = states.size();
    frame.oneofAt = winners.size();
    states.resize(frame.at + plan.fields.size(), FieldState{});
    winners.resize(frame.oneofAt + static_cast<size_t>(plan.oneofs), -1);
    for (size_t c = 0; c < chunkCount; ++c)
        if (!Scan(plan, chunks[c], frame.at, frame.oneofAt, depth, frame.lists, frame.distinct))
            return false;
    return true;
}

// A map entry: pushes its key and value (when emit), each the last one read or its default.
bool Decoder::Entry(const MessagePlan& plan, Span span, int depth, bool emit)
{
    Frame frame;
    if (!Open(plan, &span, 1, depth, frame))
        return false;
    const size_t at = frame.at;
    const size_t oneofAt = frame.oneofAt;
    const FieldPlan& key = plan.fields[static_cast<size_t>(plan.key)];
    const FieldPlan& value = plan.fields[static_cast<size_t>(plan.value)];
    // The strings read before the last, and the value's messages, which are all merged.
    std::vector<Span> values;
    for (const uint8_t* p = span.begin; p < span.end;)
    {
        uint32_t tag = 0;
        p = ReadTag(p, span.end, tag);
        const int32_t index = plan.Find(tag >> 3);
        const FieldPlan* f = index >= 0 ? &plan.fields[static_cast<size_t>(index)] : nullptr;
        if (!f || (tag & 7) != f->wire || (f->kind != Kind::String && f->kind != Kind::Message))
        {
            p = SkipValue(p, span.end, tag, depth);
            continue;
        }
        Raw raw;
        p = ReadRaw(Length, p, span.end, raw);
        if (f->strictUtf8 && !IsUtf8(raw.data, raw.size))
            return Fail();
        if (f->kind == Kind::Message)
            values.push_back({raw.data, raw.data + raw.size});
    }
    const FieldState keyState = states[at + static_cast<size_t>(plan.key)];
    const FieldState valueState = states[at + static_cast<size_t>(plan.value)];
    states.resize(at);
    winners.resize(oneofAt);
    if (!emit)
    {
        for (const Span& v : values)
            if (!Message(*value.message, &v, 1, depth + 1, false))
                return false;
        return true;
    }
    for (const auto* f : {&key, &value})
    {
        const FieldState& s = f == &key ? keyState : valueState;
        if (f->kind == Kind::Message)
        {
            if (!Message(*f->message, values.data(), values.size(), depth + 1, true))
                return false;
        }
        else if (s.count > 0)
        {
            const uint8_t* p = base + s.last;
            uint32_t tag = 0;
            p = ReadTag(p, span.end, tag);
            Raw raw;
            ReadRaw(f->wire, p, span.end, raw);
            PushScalar(*f, raw);
        }
        else
            PushDefault(L, f->field, o);
    }
    return true;
}

bool Decoder::Message(const MessagePlan& plan, const Span* chunks, size_t chunkCount, int depth, bool emit, int into)
{
    Frame frame;
    if (!Open(plan, chunks, chunkCount, depth, frame))
        return false;
    const size_t at = frame.at;
    const size_t oneofAt = frame.oneofAt;
    const int lists = frame.lists;
    const int distinct = frame.distinct;
    int table = 0;
    const bool defaults = emit && DefaultsInTable(plan.type, o);
    if (emit)
    {
        if (!lua_checkstack(L, lists + 8))
            return Fail(Failure::Stack);
        if (into)
            lua_pushvalue(L, into);
        else
            lua_createtable(L, 0, defaults || o.defaultArrays ? plan.type->field_count() : distinct);
        table = lua_gettop(L);
    }
    for (size_t c = 0; c < chunkCount; ++c)
        if (!Emit(plan, chunks, chunkCount, c, at, oneofAt, depth, emit, table))
            return false;
    if (emit)
    {
        lua_settop(L, table); // the lists
        if (defaults || o.defaultArrays)
            for (size_t i = 0; i < plan.fields.size(); ++i)
            {
                const FieldPlan& f = plan.fields[i];
                if (states[at + i].set)
                    continue;
                if (f.repeated)
                {
                    if (!o.defaultArrays)
                        continue;
                    lua_createtable(L, 0, 0);
                }
                else if (!defaults || !PushDefault(L, f.field, o))
                    continue;
                PushName(f.name);
                lua_insert(L, -2);
                lua_rawset(L, table);
            }
        if (o.defaults == DecodeOptions::Defaults::Metatable)
        {
            PushDefaults(L, plan.type, o);
            lua_createtable(L, 0, 1);
            lua_insert(L, -2);
            lua_setfield(L, -2, "__index");
            lua_setmetatable(L, table);
        }
    }
    states.resize(at);
    winners.resize(oneofAt);
    return true;
}
bool HasMessageFields(const MessagePlan& plan)
{
    for (const FieldPlan& f : plan.fields)
        if (f.kind == Kind::Message)
            return true;
    return false;
}

int DestroySource(lua_State* L)
{
    static_cast<LazySource*>(lua_touserdata(L, 1))->~LazySource();
    return 0;
}

enum class Fill : uint8_t
{
    NotLazy,
    Filled,
    Failed,
    SchemasChanged,
};

// Fills the lazy table at t (absolute) from its bytes; its sub-messages are lazy in turn when nestedLazy.
Fill FillTable(lua_State* L, int t, bool nestedLazy)
{
    const int top = lua_gettop(L);
    if (!lua_checkstack(L, 24))
        return Fill::Failed;
    if (!lua_getmetatable(L, t))
        return Fill::NotLazy;
    const int meta = lua_gettop(L);
    if (lua_rawgetp(L, meta, &sourceKey) != LUA_TUSERDATA)
    {
        lua_settop(L, top);
        return Fill::NotLazy;
    }
    auto* source = static_cast<LazySource*>(lua_touserdata(L, -1));
    lua_rawgetp(L, meta, &idsKey);
    const int ids = lua_gettop(L);
    lua_pushvalue(L, t);
    if (lua_rawget(L, ids) != LUA_TNUMBER)
    {
        lua_settop(L, top);
        return Fill::NotLazy;
    }
    const auto id = static_cast<size_t>(lua_tointeger(L, -1));
    lua_pop(L, 1);
    lua_pushvalue(L, t);
    lua_pushnil(L);
    lua_rawset(L, ids);
    lua_pushnil(L);
    lua_setmetatable(L, t);
    // The plans point into the pool they were made for: a table of another pool's plans is not filled.
    lua_rawgetp(L, LUA_REGISTRYINDEX, source->plans);
    const int names = lua_gettop(L);
    lua_rawgetp(L, meta, &namesKey);
    const bool samePlans = !source->plans->tableStale && lua_rawequal(L, names, -1) != 0;
    lua_pop(L, 1);
    if (!samePlans || id >= source->records.size())
    {
        lua_settop(L, top);
        return Fill::SchemasChanged;
    }
    const LazyRecord record = source->records[id];
    bool filled = false;
    {
        const auto* base = reinterpret_cast<const uint8_t*>(source->bytes.data());
        Decoder decoder(L, source->options, base, names);
        decoder.lazy = nestedLazy;
        decoder.lazyMeta = meta;
        decoder.lazyIds = ids;
        decoder.source = source;
        const Span span{base + record.begin, base + record.end};
        filled = decoder.Message(*record.plan, &span, 1, record.depth, true, t);
    }
    lua_settop(L, top);
    return filled ? Fill::Filled : Fill::Failed;
}

// The metamethods: each fills the table first, then does what the plain table would (no C++ object is
// alive when one raises an error).
void FillOrRaise(lua_State* L)
{
    const Fill fill = FillTable(L, 1, true);
    if (fill == Fill::Failed)
        luaL_error(L, "pb.decode: a sub-message could not be read");
    if (fill == Fill::SchemasChanged)
        luaL_error(L, "pb.decode: the schemas changed before this sub-message was read");
}

int LazyIndex(lua_State* L)
{
    FillOrRaise(L);
    lua_settop(L, 2);
    lua_gettable(L, 1);
    return 1;
}

int LazyNewIndex(lua_State* L)
{
    FillOrRaise(L);
    lua_settop(L, 3);
    lua_settable(L, 1);
    return 0;
}

int LazyLength(lua_State* L)
{
    FillOrRaise(L);
    lua_len(L, 1);
    return 1;
}

int NextOf(lua_State* L)
{
    luaL_checktype(L, 1, LUA_TTABLE);
    lua_settop(L, 2);
    if (lua_next(L, 1) != 0)
        return 2;
    lua_pushnil(L);
    return 1;
}

int LazyPairs(lua_State* L)
{
    FillOrRaise(L);
    lua_pushcfunction(L, NextOf);
    lua_pushvalue(L, 1);
    lua_pushnil(L);
    return 3;
}

// Pushes a new source of the bytes, this decode's lazy metatable and its record table; false when out of stack.
LazySource* PushLazySource(lua_State* L, DecodePlans& plans, std::string_view bytes, const DecodeOptions& options,
                           int names)
{
    if (!lua_checkstack(L, 8))
        return nullptr;
    auto* source = static_cast<LazySource*>(lua_newuserdatauv(L, sizeof(LazySource), 0));
    new (source) LazySource{std::string(bytes), options, &plans, {}};
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &sourceMetaKey) != LUA_TTABLE)
    {
        lua_pop(L, 1);
        lua_createtable(L, 0, 1);
        lua_pushcfunction(L, DestroySource);
        lua_setfield(L, -2, "__gc");
        lua_pushvalue(L, -1);
        lua_rawsetp(L, LUA_REGISTRYINDEX, &sourceMetaKey);
    }
    lua_setmetatable(L, -2);
    const int sourceAt = lua_gettop(L);

    lua_createtable(L, 0, 8);
    const int meta = lua_gettop(L);
    constexpr std::pair<const char*, lua_CFunction> methods[] = {
        {"__index", LazyIndex}, {"__newindex", LazyNewIndex}, {"__len", LazyLength}, {"__pairs", LazyPairs}};
    for (const auto& [name, function] : methods)
    {
        lua_pushcfunction(L, function);
        lua_setfield(L, meta, name);
    }
    // A script's setmetatable would leave the table empty for good: it fails instead.
    lua_pushboolean(L, 0);
    lua_setfield(L, meta, "__metatable");
    lua_pushvalue(L, sourceAt);
    lua_rawsetp(L, meta, &sourceKey);
    lua_pushvalue(L, names);
    lua_rawsetp(L, meta, &namesKey);
    lua_createtable(L, 0, 0); // the record table, weak in its keys
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "k");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_pushvalue(L, -1);
    lua_rawsetp(L, meta, &idsKey);
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &liveKey) != LUA_TTABLE)
    {
        lua_pop(L, 1);
        lua_createtable(L, 0, 0);
        lua_createtable(L, 0, 1);
        lua_pushliteral(L, "k");
        lua_setfield(L, -2, "__mode");
        lua_setmetatable(L, -2);
        lua_pushvalue(L, -1);
        lua_rawsetp(L, LUA_REGISTRYINDEX, &liveKey);
    }
    lua_pushvalue(L, meta);
    lua_pushboolean(L, 1);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    return source; // the stack holds the source, the metatable and the record table
}
} // namespace

bool FillIfLazy(lua_State* L, int index)
{
    const Fill fill = FillTable(L, lua_absindex(L, index), true);
    return fill != Fill::Failed && fill != Fill::SchemasChanged;
}

void FillEveryLazyTable(lua_State* L)
{
    if (!lua_checkstack(L, 8))
        return;
    const int top = lua_gettop(L);
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &liveKey) != LUA_TTABLE)
    {
        lua_settop(L, top);
        return;
    }
    const int live = lua_gettop(L);
    // The tables first, then their fills: a fill changes the tables being walked.
    lua_createtable(L, 0, 0);
    const int pending = lua_gettop(L);
    lua_Integer n = 0;
    lua_pushnil(L);
    while (lua_next(L, live) != 0)
    {
        lua_pop(L, 1);
        if (lua_rawgetp(L, -1, &idsKey) == LUA_TTABLE)
        {
            lua_pushnil(L);
            while (lua_next(L, -2) != 0)
            {
                lua_pop(L, 1);
                lua_pushvalue(L, -1);
                lua_rawseti(L, pending, ++n);
            }
        }
        lua_pop(L, 1);
    }
    for (lua_Integer i = 1; i <= n; ++i)
    {
        lua_rawgeti(L, pending, i);
        (void)FillTable(L, lua_gettop(L), false); // checked at the decode; a table the schemas left stays empty
        lua_pop(L, 1);
    }
    lua_settop(L, top);
}

std::string DecodeDirectly(lua_State* L, DecodePlans& plans, const gp::Descriptor* type, std::string_view bytes,
                           const DecodeOptions& options, int into)
{
    DecodePlans& impl = plans;
    const MessagePlan* plan = plans.Message(type);
    const int top = lua_gettop(L);
    auto failed = [&](Failure why)
    {
        lua_settop(L, top);
        return why == Failure::Stack
                   ? std::string("pb.decode: out of Lua stack")
                   : "pb.decode: the bytes do not hold a " + type->full_name() + " (malformed or truncated)";
    };
    if (bytes.size() > static_cast<size_t>(INT_MAX))
        return failed(Failure::Malformed);
    if (!lua_checkstack(L, 16))
        return failed(Failure::Stack);
    // Field and enum names are pushed from one table, not interned again for every value.
    if (impl.tableStale)
    {
        lua_createtable(L, static_cast<int>(impl.names.size()), 0);
        lua_pushvalue(L, -1);
        lua_rawsetp(L, LUA_REGISTRYINDEX, &plans); // one table per set of plans
        impl.namesInTable = 0;
        impl.tableStale = false;
    }
    else
        lua_rawgetp(L, LUA_REGISTRYINDEX, &plans);
    for (; impl.namesInTable < impl.names.size(); ++impl.namesInTable)
    {
        const std::string& name = *impl.names[impl.namesInTable];
        lua_pushlstring(L, name.data(), name.size());
        lua_rawseti(L, -2, static_cast<lua_Integer>(impl.namesInTable) + 1);
    }
    const int names = lua_gettop(L);
    // Sub-messages are filled at their first use, but not where their tables' metatable is the defaults'.
    LazySource* source = nullptr;
    if (options.defaults != DecodeOptions::Defaults::Metatable && HasMessageFields(*plan))
    {
        source = PushLazySource(L, plans, bytes, options, names);
        if (!source)
            return failed(Failure::Stack);
        bytes = source->bytes; // read from the copy, whose offsets the lazy tables keep
    }
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const Span whole{data, data + bytes.size()};
    Decoder decoder(L, options, data, names);
    if (source)
    {
        decoder.lazy = true;
        decoder.source = source;
        decoder.lazyMeta = names + 2;
        decoder.lazyIds = names + 3;
    }
    // A table to fill is touched only once the whole message is known to parse.
    if (into && !decoder.Message(*plan, &whole, 1, 0, false))
        return failed(decoder.failure);
    if (!decoder.Message(*plan, &whole, 1, 0, true, into))
        return failed(decoder.failure);
    lua_insert(L, names); // the message, over the names table and the lazy tables' source
    lua_settop(L, names);
    return {};
}
} // namespace zev::pb
