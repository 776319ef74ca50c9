#include "protocol/message_info.h"

#include "engine/base/log.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace zev
{
namespace
{
constexpr uint32_t MaxDirectTag = 512; // tables above this bound fall back to a binary search

uint32_t WireTypeNumber(WireKind kind)
{
    switch (kind)
    {
    case WireKind::Int32:
    case WireKind::Int64:
    case WireKind::Bool:
        return 0; // varint
    case WireKind::Double:
        return 1; // fixed64
    case WireKind::Float:
        return 5; // fixed32
    default:
        return 2; // length-delimited
    }
}

FieldInfo::Write WriteOf(const FieldInfo& f)
{
    using W = FieldInfo::Write;
    if (f.isList)
    {
        constexpr W lists[] = {W::Int32List,  W::Int64List, W::BoolList,  W::FloatList,
                               W::DoubleList, W::TextList,  W::BytesList, W::MessageList};
        return lists[static_cast<int>(f.kind)];
    }
    constexpr W single[] = {W::Int32, W::Int64, W::Bool, W::Float, W::Double, W::Text, W::Bytes, W::Message};
    constexpr W optional[] = {W::OptionalInt32, W::OptionalInt64, W::OptionalBool, W::OptionalFloat, W::OptionalDouble};
    if (f.kind <= WireKind::Double && f.IsOptional())
        return optional[static_cast<int>(f.kind)];
    return single[static_cast<int>(f.kind)];
}

void SetWriting(FieldInfo& f)
{
    f.write = WriteOf(f);
    uint8_t bytes[8] = {};
    uint8_t n = 0;
    uint64_t v = f.key;
    for (; v >= 0x80; v >>= 7)
        bytes[n++] = static_cast<uint8_t>(v | 0x80);
    bytes[n++] = static_cast<uint8_t>(v);
    f.keyLength = n;
    // Stored at the word's top, so that a store ending where the key ends writes it.
    f.keyWord = 0;
    for (uint8_t i = 0; i < n; ++i)
        f.keyWord |= static_cast<uint64_t>(bytes[i]) << (8 * (8 - n + i));
}

std::vector<const MessageInfo& (*)()>& Registry()
{
    static std::vector<const MessageInfo& (*)()> registry;
    return registry;
}

std::vector<const char*>& RegistryFiles() // beside Registry(), one file per entry
{
    static std::vector<const char*> files;
    return files;
}
} // namespace

std::shared_ptr<void> NewMessageRecord(const MessageInfo& info)
{
    return info.ops.create();
}

FieldInfo detail::MakeField(uint32_t tag, WireKind kind, bool isList, uint8_t flags, uint32_t offset,
                            const MessageInfo& (*nested)(), const ListOps* listOps, std::string_view name)
{
    FieldInfo f;
    f.tag = tag;
    f.kind = kind;
    f.isList = isList;
    f.flags = flags;
    f.offset = offset;
    f.nested = nested;
    f.listOps = listOps;
    f.name = name;
    return f;
}

MessageInfo::MessageInfo(std::string_view name, std::vector<FieldInfo> fields, MessageOps ops, uint32_t unknownOffset)
    : name(name), fields(std::move(fields)), ops(ops), unknownOffset(unknownOffset)
{
    // Written in tag order whatever the order of the table; a tag twice is a transcription fault.
    std::stable_sort(this->fields.begin(), this->fields.end(),
                     [](const FieldInfo& a, const FieldInfo& b) { return a.tag < b.tag; });
    uint32_t maxTag = 0;
    for (std::size_t i = 0; i < this->fields.size(); ++i)
    {
        FieldInfo& f = this->fields[i];
        f.key = (f.tag << 3) | WireTypeNumber(f.kind);
        SetWriting(f);
        if (this->fields[i].tag == 0 || (i > 0 && this->fields[i].tag == this->fields[i - 1].tag))
            LogError(std::string(name) + ": field tag " + std::to_string(this->fields[i].tag) +
                     " is invalid or repeated");
        maxTag = std::max(maxTag, this->fields[i].tag);
    }
    writeSteps.reserve(this->fields.size());
    for (std::size_t i = this->fields.size(); i-- > 0;)
    {
        const FieldInfo& f = this->fields[i];
        writeSteps.push_back(WriteStep{f.keyWord, f.offset, static_cast<uint16_t>(i), f.keyLength, f.write});
        if (f.kind == WireKind::Message || (f.isList && (f.kind == WireKind::Text || f.kind == WireKind::Bytes)))
            flat = false;
        extent = std::max(extent, f.offset);
    }
    if (maxTag <= MaxDirectTag)
    {
        byTag.assign(maxTag + 1, 0);
        for (std::size_t i = 0; i < this->fields.size(); ++i)
            if (byTag[this->fields[i].tag] == 0)
                byTag[this->fields[i].tag] = static_cast<uint16_t>(i + 1);
    }
}

detail::ParseArena*& detail::ParseArena::Current()
{
    thread_local ParseArena* current = nullptr;
    return current;
}

constinit thread_local detail::ReleaseBatch detail::releaseBatch;

namespace
{
// Gives the batch back when the thread ends.
struct ReleaseBatchCloser
{
    ReleaseBatchCloser() = default;
    ReleaseBatchCloser(const ReleaseBatchCloser&) = delete;
    ReleaseBatchCloser& operator=(const ReleaseBatchCloser&) = delete;
    ~ReleaseBatchCloser()
    {
        detail::ParseArena::FlushReleases();
        detail::releaseBatch.closed = true;
    }
};
} // namespace

void detail::ParseArena::EndParse() noexcept
{
    parsing = false;
    records = parsed;
    if (parsed == 0)
    {
        delete this;
        return;
    }
    // Before this store no other thread can hold a record; the release orders the parse's writes before
    // any later release of the count elsewhere.
    refs.store(parsed, std::memory_order_release);
}

void detail::ParseArena::ReleaseAfterParse() noexcept
{
    ReleaseBatch& batch = releaseBatch;
    if (batch.closed)
        return Drop(1);
    if (batch.arena != this)
    {
        FlushReleases();
        thread_local ReleaseBatchCloser closer;
        (void)closer;
        batch.arena = this;
    }
    if (++batch.count == records) // this thread released every record: the arena is free now
    {
        batch.arena = nullptr;
        batch.count = 0;
        Drop(records);
    }
}

void detail::ParseArena::FlushReleases() noexcept
{
    ReleaseBatch& batch = releaseBatch;
    if (!batch.arena)
        return;
    ParseArena* arena = batch.arena;
    const std::size_t count = batch.count;
    batch.arena = nullptr;
    batch.count = 0;
    arena->Drop(count);
}

detail::ParseArena::~ParseArena()
{
    for (void* block : blocks)
        ::operator delete(block);
}

void* detail::ParseArena::AllocateSlow(std::size_t size, std::size_t align)
{
    // Blocks grow with the reply, so a large one takes few; a record larger than a block gets its own.
    constexpr std::size_t FirstBlock = 8 * 1024;
    constexpr std::size_t LargestBlock = 512 * 1024;
    blockSize = blockSize ? std::min(blockSize * 2, LargestBlock) : FirstBlock;
    const std::size_t need = size + align;
    const std::size_t bytes = std::max(blockSize, need);
    char* block = static_cast<char*>(::operator new(bytes));
    blocks.push_back(block);
    if (need > blockSize) // kept apart: the current block keeps its room
    {
        const auto at = (reinterpret_cast<std::uintptr_t>(block) + align - 1) & ~(std::uintptr_t{align} - 1);
        return reinterpret_cast<void*>(at);
    }
    next = block;
    end = block + bytes;
    return Allocate(size, align);
}

const FieldInfo* MessageInfo::FindSlow(uint32_t tag) const
{
    if (!byTag.empty())
        return nullptr; // the direct table covers every tag of this message
    auto it =
        std::lower_bound(fields.begin(), fields.end(), tag, [](const FieldInfo& f, uint32_t t) { return f.tag < t; });
    return it != fields.end() && it->tag == tag ? &*it : nullptr;
}

const std::vector<const MessageInfo& (*)()>& RegisteredMessages()
{
    return Registry();
}

const MessageInfo* FindMessage(std::string_view name)
{
    for (auto info : Registry())
        if (info().name == name)
            return &info();
    return nullptr;
}

std::string_view RegisteredFile(const MessageInfo& info)
{
    // Indexed once: a caller asking for every class (the scripts' descriptor sets) would otherwise scan the registry
    // once per class. Registrations after the first call are indexed at the next one; the first registration wins.
    static std::unordered_map<const MessageInfo*, std::size_t> indexOf;
    static std::size_t indexed = 0;
    const auto& registry = Registry();
    for (; indexed < registry.size(); ++indexed)
        indexOf.emplace(&registry[indexed](), indexed);
    const auto found = indexOf.find(&info);
    return found == indexOf.end() ? std::string_view() : std::string_view(RegistryFiles()[found->second]);
}

MessageRegistrar::MessageRegistrar(std::initializer_list<const MessageInfo& (*)()> infos, const char* file)
{
    auto& registry = Registry();
    registry.insert(registry.end(), infos.begin(), infos.end());
    RegistryFiles().insert(RegistryFiles().end(), infos.size(), file);
}
} // namespace zev
