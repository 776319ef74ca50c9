/*
 * Copies a message member by member through its field table, so one routine serves every message
 * class. CopyPresentSource is the guarded entry: it checks the source first, then runs
 * CopyTableMembers and carries over the unknown fields.
 */
#include "protocol/messages/copy_every.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"

namespace zev
{
namespace
{
// M must be the exact type of the member at that offset, since the casts check nothing. Assigning
// through M lets types such as Text and List manage what they hold, which a raw byte copy would
// bypass.
template <class M> void Assign(void* receiver, const void* source, uint32_t offset)
{
    *reinterpret_cast<M*>(static_cast<char*>(receiver) + offset) =
        *reinterpret_cast<const M*>(static_cast<const char*>(source) + offset);
}

template <class M> void AssignValueOrList(bool isList, void* receiver, const void* source, uint32_t offset)
{
    if (isList)
        Assign<List<M>>(receiver, source, offset);
    else
        Assign<M>(receiver, source, offset);
}
} // namespace

void CopyTableMembers(const MessageInfo& info, void* receiver, const void* source)
{
    for (const FieldInfo& f : info.fields)
    {
        char* to = static_cast<char*>(receiver) + f.offset;
        const char* from = static_cast<const char*>(source) + f.offset;
        switch (f.kind)
        {
        case WireKind::Int32:
            AssignValueOrList<int32_t>(f.isList, receiver, source, f.offset);
            break;
        case WireKind::Int64:
            AssignValueOrList<int64_t>(f.isList, receiver, source, f.offset);
            break;
        case WireKind::Bool:
            AssignValueOrList<bool>(f.isList, receiver, source, f.offset);
            break;
        case WireKind::Float:
            AssignValueOrList<float>(f.isList, receiver, source, f.offset);
            break;
        case WireKind::Double:
            AssignValueOrList<double>(f.isList, receiver, source, f.offset);
            break;
        case WireKind::Text:
            AssignValueOrList<Text>(f.isList, receiver, source, f.offset);
            break;
        case WireKind::Bytes:
            AssignValueOrList<ByteArray>(f.isList, receiver, source, f.offset);
            break;
        // The record's class is not known here, so the table's own operations do the sharing; a
        // list goes through listOps and a single record through the nested table.
        case WireKind::Message:
            if (f.isList)
                f.listOps->share(to, from);
            else
                f.nested().ops.share(to, from);
            break;
        }
    }
}

bool CopyPresentSource(const MessageInfo& info, void* receiver, const void* source, std::string_view className)
{
    if (!CopySourcePresent(source, className))
        return false;
    // Copying an object onto itself is skipped but still returns true, because the source was
    // present.
    if (receiver != source)
    {
        CopyTableMembers(info, receiver, source);
        CopyUnknownFields(receiver, source, info);
    }
    return true;
}
} // namespace zev
