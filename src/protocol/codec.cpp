#include "protocol/codec.h"

#include "engine/base/log.h"
#include "protocol/message_info.h"

#include <cstring>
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

template <class M>
const M& At(const void* msg, const FieldInfo& f)
{
    return *reinterpret_cast<const M*>(static_cast<const char*>(msg) + f.offset);
}

template <class M>
M& At(void* msg, const FieldInfo& f)
{
    return *reinterpret_cast<M*>(static_cast<char*>(msg) + f.offset);
}

// Fills a buffer from its end towards its start: a nested message is written before its length,
// so every length is known when it is written and no byte moves afterwards.
class ReverseWriter final
{
public:
    ReverseWriter() : buffer(256), pos(buffer.size()) {}

    [[nodiscard]] std::size_t Written() const { return buffer.size() - pos; }

    void Varint(uint64_t v)
    {
        uint8_t tmp[10];
        std::size_t n = 0;
        do
        {
            tmp[n++] = static_cast<uint8_t>((v & 0x7F) | 0x80);
            v >>= 7;
        } while (v != 0);
        tmp[n - 1] &= 0x7F;
        Raw(tmp, n);
    }

    void Key(uint32_t tag, WireType type) { Varint((static_cast<uint64_t>(tag) << 3) | type); }

    void Fixed32Value(uint32_t v)
    {
        uint8_t b[4];
        for (int i = 0; i < 4; ++i)
            b[i] = static_cast<uint8_t>(v >> (8 * i));
        Raw(b, 4);
    }

    void Fixed64Value(uint64_t v)
    {
        uint8_t b[8];
        for (int i = 0; i < 8; ++i)
            b[i] = static_cast<uint8_t>(v >> (8 * i));
        Raw(b, 8);
    }

    void Raw(const void* data, std::size_t n)
    {
        if (pos < n)
            Grow(n);
        pos -= n;
        if (n)
            std::memcpy(buffer.data() + pos, data, n);
    }

    const void* path[MaxNesting + 1] = {}; // the records being written, outermost first

    std::vector<uint8_t> Take()
    {
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(pos));
        pos = 0;
        return std::move(buffer);
    }

private:
    void Grow(std::size_t need)
    {
        const std::size_t used = Written();
        std::size_t size = buffer.size() * 2;
        while (size - used < need)
            size *= 2;
        std::vector<uint8_t> bigger(size);
        std::memcpy(bigger.data() + size - used, buffer.data() + pos, used);
        buffer.swap(bigger);
        pos = size - used;
    }

    std::vector<uint8_t> buffer;
    std::size_t pos;
};

void WriteMessage(ReverseWriter& w, const void* msg, const MessageInfo& info, int32_t depth);

void WriteText(ReverseWriter& w, uint32_t tag, const std::string& s)
{
    w.Raw(s.data(), s.size());
    w.Varint(s.size());
    w.Key(tag, Delimited);
}

void WriteNested(ReverseWriter& w, uint32_t tag, const void* child, const MessageInfo& info, int32_t depth)
{
    // The same bound as reading, so that what we write can always be read back; a record that
    // contains itself is cut where it recurs (else a list holding it twice would never end).
    bool recurs = false;
    for (int32_t i = 0; i <= depth && child; ++i)
        recurs = recurs || w.path[i] == child;
    if (depth >= MaxNesting || recurs)
    {
        LogError(std::string(info.name) + (recurs ? ": a record contains itself" : ": nested too deeply") +
                 " while writing; the rest is left out");
        return;
    }
    w.path[depth + 1] = child;
    const std::size_t end = w.Written();
    if (child)
        WriteMessage(w, child, info, depth + 1);
    w.Varint(w.Written() - end);
    w.Key(tag, Delimited);
}

// One value of a scalar kind (a list element or a single member); `skipZero` for optional members.
template <class M>
void WriteScalar(ReverseWriter& w, uint32_t tag, WireKind kind, const M& v, bool skipZero)
{
    if constexpr (std::is_same_v<M, Text>)
    {
        if (!skipZero || !v.IsNull())
            WriteText(w, tag, v.str());
    }
    else if constexpr (std::is_same_v<M, Bytes>)
    {
        if (v)
        {
            w.Raw(v->data(), v->size());
            w.Varint(v->size());
            w.Key(tag, Delimited);
        }
        else if (!skipZero)
        {
            w.Varint(0);
            w.Key(tag, Delimited);
        }
    }
    else
    {
        if (skipZero && v == M{})
            return;
        if constexpr (std::is_same_v<M, float>)
            w.Fixed32Value(std::bit_cast<uint32_t>(v));
        else if constexpr (std::is_same_v<M, double>)
            w.Fixed64Value(std::bit_cast<uint64_t>(v));
        else if constexpr (std::is_same_v<M, bool>)
            w.Varint(v ? 1 : 0);
        else
            w.Varint(static_cast<uint64_t>(static_cast<int64_t>(v))); // sign-extended, no zig-zag
        w.Key(tag, WireTypeOf(kind));
    }
}

template <class M>
void WriteList(ReverseWriter& w, const FieldInfo& f, const List<M>& list)
{
    // A null text element keeps its place as an empty text: positions matter (formation slots).
    if (list.IsNull())
        return;
    const std::vector<M>& items = *list;
    for (std::size_t i = items.size(); i-- > 0;)
    {
        if constexpr (std::is_same_v<M, bool>)
            WriteScalar(w, f.tag, f.kind, static_cast<bool>(items[i]), false);
        else
            WriteScalar(w, f.tag, f.kind, items[i], false);
    }
}

void WriteField(ReverseWriter& w, const void* msg, const FieldInfo& f, int32_t depth)
{
    const bool optional = f.IsOptional();
    if (f.isList)
    {
        switch (f.kind)
        {
        case WireKind::Int32:
            return WriteList(w, f, At<List<int32_t>>(msg, f));
        case WireKind::Int64:
            return WriteList(w, f, At<List<int64_t>>(msg, f));
        case WireKind::Bool:
            return WriteList(w, f, At<List<bool>>(msg, f));
        case WireKind::Float:
            return WriteList(w, f, At<List<float>>(msg, f));
        case WireKind::Double:
            return WriteList(w, f, At<List<double>>(msg, f));
        case WireKind::Text:
            return WriteList(w, f, At<List<Text>>(msg, f));
        case WireKind::Bytes:
            return WriteList(w, f, At<List<Bytes>>(msg, f));
        case WireKind::Message:
        {
            const MessageInfo& child = f.nested();
            const void* slot = static_cast<const char*>(msg) + f.offset;
            for (std::size_t i = child.ops.count(slot); i-- > 0;)
                WriteNested(w, f.tag, child.ops.at(slot, i), child, depth); // a null element as an empty one
            return;
        }
        }
        return;
    }
    switch (f.kind)
    {
    case WireKind::Int32:
        return WriteScalar(w, f.tag, f.kind, At<int32_t>(msg, f), optional);
    case WireKind::Int64:
        return WriteScalar(w, f.tag, f.kind, At<int64_t>(msg, f), optional);
    case WireKind::Bool:
        return WriteScalar(w, f.tag, f.kind, At<bool>(msg, f), optional);
    case WireKind::Float:
        return WriteScalar(w, f.tag, f.kind, At<float>(msg, f), optional);
    case WireKind::Double:
        return WriteScalar(w, f.tag, f.kind, At<double>(msg, f), optional);
    case WireKind::Text:
        return WriteScalar(w, f.tag, f.kind, At<Text>(msg, f), true); // null never written
    case WireKind::Bytes:
    {
        const Bytes& b = At<Bytes>(msg, f);
        if (b)
            WriteScalar(w, f.tag, f.kind, b, false);
        return;
    }
    case WireKind::Message:
    {
        const MessageInfo& child = f.nested();
        if (const void* value = child.ops.get(static_cast<const char*>(msg) + f.offset))
            WriteNested(w, f.tag, value, child, depth);
        return;
    }
    }
}

void WriteMessage(ReverseWriter& w, const void* msg, const MessageInfo& info, int32_t depth)
{
    for (std::size_t i = info.fields.size(); i-- > 0;)
        WriteField(w, msg, info.fields[i], depth);
}

// ---------------------------------------------------------------------------------------------
// Reading. Every step checks the remaining length first; the first fault stops the parse.

class Reader final
{
public:
    Reader(const uint8_t* begin, const uint8_t* end) : begin(begin), end(end) {}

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

    static bool ReadVarint(const uint8_t*& p, const uint8_t* limit, uint64_t& out)
    {
        uint64_t v = 0;
        for (int shift = 0; shift < 70; shift += 7)
        {
            if (p >= limit)
                return false;
            const uint8_t b = *p++;
            if (shift < 64)
                v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0)
            {
                out = v;
                return true;
            }
        }
        return false; // more than ten bytes
    }

    bool ParseMessage(void* msg, const MessageInfo& info, const uint8_t* p, const uint8_t* limit, int32_t depth);

    std::string error;

private:
    bool ParseField(void* msg, const MessageInfo& info, const FieldInfo& f, WireType type, const uint8_t*& p,
                    const uint8_t* limit, int32_t depth);
    bool ReadScalar(const MessageInfo& info, const FieldInfo& f, const uint8_t*& p, const uint8_t* limit, void* slot);
    bool Skip(const MessageInfo& info, uint32_t tag, WireType type, const uint8_t*& p, const uint8_t* limit,
              int32_t depth);

    const uint8_t* begin;
    const uint8_t* end;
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

bool Reader::ParseField(void* msg, const MessageInfo& info, const FieldInfo& f, WireType type, const uint8_t*& p,
                        const uint8_t* limit, int32_t depth)
{
    void* slot = static_cast<char*>(msg) + f.offset;
    const WireType expected = WireTypeOf(f.kind);
    const uint8_t* at = p;
    if (type != expected)
    {
        // A list of numbers may arrive packed: one length-delimited run of values.
        if (!(f.isList && type == Delimited && expected != Delimited))
            return Fail(info, at, f.tag, "wrong wire type");
        uint64_t len = 0;
        if (!ReadVarint(p, limit, len))
            return Fail(info, at, f.tag, "truncated length");
        if (len > static_cast<uint64_t>(limit - p))
            return Fail(info, at, f.tag, "length past the end");
        const uint8_t* packedEnd = p + len;
        while (p < packedEnd)
            if (!ReadScalar(info, f, p, packedEnd, slot))
                return false;
        return true;
    }
    if (expected != Delimited)
        return ReadScalar(info, f, p, limit, slot);

    uint64_t len = 0;
    if (!ReadVarint(p, limit, len))
        return Fail(info, at, f.tag, "truncated length");
    if (len > static_cast<uint64_t>(limit - p))
        return Fail(info, at, f.tag, "length past the end");
    const uint8_t* data = p;
    p += len;
    switch (f.kind)
    {
    case WireKind::Text:
    {
        Text text(std::string_view(reinterpret_cast<const char*>(data), len));
        if (f.isList)
            static_cast<List<Text>*>(slot)->Add(std::move(text));
        else
            *static_cast<Text*>(slot) = std::move(text);
        return true;
    }
    case WireKind::Bytes:
    {
        Bytes bytes(std::vector<uint8_t>(data, data + len));
        if (f.isList)
            static_cast<List<Bytes>*>(slot)->Add(std::move(bytes));
        else
            *static_cast<Bytes*>(slot) = std::move(bytes);
        return true;
    }
    case WireKind::Message:
    {
        const MessageInfo& child = f.nested();
        if (depth >= MaxNesting)
            return Fail(info, at, f.tag, "records nested too deeply");
        // A second occurrence of a single record merges into the first, as the constructor's
        // record does: members the data lacks keep their values.
        void* target = f.isList ? child.ops.append(slot) : child.ops.getOrNew(slot);
        return ParseMessage(target, child, data, p, depth + 1);
    }
    default:
        return true;
    }
}

bool Reader::ParseMessage(void* msg, const MessageInfo& info, const uint8_t* p, const uint8_t* limit, int32_t depth)
{
    while (p < limit)
    {
        const uint8_t* keyAt = p;
        uint64_t key = 0;
        if (!ReadVarint(p, limit, key))
            return Fail(info, keyAt, 0, p >= limit ? "truncated field key" : "field key longer than ten bytes");
        if (key > 0xFFFFFFFFu || (key >> 3) == 0)
            return Fail(info, keyAt, 0, "invalid field number");
        const auto tag = static_cast<uint32_t>(key >> 3);
        const auto type = static_cast<WireType>(key & 7);
        if (const FieldInfo* f = info.Find(tag))
        {
            if (!ParseField(msg, info, *f, type, p, limit, depth))
                return false;
        }
        else if (!Skip(info, tag, type, p, limit, depth))
            return false;
    }
    return true;
}
} // namespace

std::vector<uint8_t> SerializeMessage(const void* msg, const MessageInfo& info)
{
    ReverseWriter w;
    w.path[0] = msg;
    WriteMessage(w, msg, info, 0);
    return w.Take();
}

Result<void> ParseMessage(void* msg, const MessageInfo& info, std::span<const uint8_t> bytes)
{
    Reader reader(bytes.data(), bytes.data() + bytes.size());
    if (!reader.ParseMessage(msg, info, bytes.data(), bytes.data() + bytes.size(), 0))
        return MakeError(std::move(reader.error));
    return {};
}
} // namespace zev
