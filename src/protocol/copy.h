#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "protocol/message_fwd.h"

#include <string_view>

namespace zev
{
// The variants by which a message's CopyFrom takes a list or nested record from its source.
// "Shared" needs no helper: plain assignment (`list = sou->list;`) shares the object itself.

/// Logs the misuse and answers false when a CopyFrom that needs its source gets none.
bool CopySourcePresent(const void* sou, std::string_view className);

/// The fields a message read but does not describe go with its copy, as the Protocol Buffers
/// library's CopyFrom takes them: the receiver's own are replaced by the source's. A plain copy of
/// the struct does the same; a CopyFrom written member by member calls this.
inline void CopyUnknownFields(MessageBase& receiver, const MessageBase& source)
{
    receiver.unknownFields = source.unknownFields;
}

/// The same over a field table (for a CopyFrom written over the tables); nothing for a class
/// without the storage.
void CopyUnknownFields(void* receiver, const void* source, const MessageInfo& info);

/// Refilled: the receiver's own list is cleared and takes the source's elements themselves.
template <class E> void CopyRefilled(List<E>& receiver, const List<E>& source)
{
    if (receiver.IsNull())
        receiver = List<E>::New();
    if (receiver.SameAs(source))
        return;
    receiver->clear();
    for (const auto& e : source)
        receiver.Add(e);
}

/// Cloned: the receiver's own list is cleared and takes a new copy of each source element.
template <class U> void CopyCloned(List<Ref<U>>& receiver, const List<Ref<U>>& source)
{
    if (receiver.IsNull())
        receiver = List<Ref<U>>::New();
    if (receiver.SameAs(source))
        return;
    receiver->clear();
    for (const auto& e : source)
    {
        auto copy = MakeRef<U>();
        copy->CopyFrom(e);
        receiver.Add(std::move(copy));
    }
}

/// Cloned, for a nested record: the receiver's own record (made by its constructor) is filled.
template <class U> void CopyCloned(Ref<U>& receiver, const Ref<U>& source)
{
    if (!receiver)
        receiver = MakeRef<U>();
    if (receiver != source)
        receiver->CopyFrom(source);
}

/// Matched: with equal counts each receiver element is filled from the source element at its
/// position; otherwise as cloned.
template <class U> void CopyMatched(List<Ref<U>>& receiver, const List<Ref<U>>& source)
{
    if (!receiver.IsNull() && !source.IsNull() && receiver.Count() == source.Count())
    {
        for (std::size_t i = 0; i < source.Count(); ++i)
        {
            if (!receiver[i])
                receiver[i] = MakeRef<U>();
            if (receiver[i] != source[i])
                receiver[i]->CopyFrom(source[i]);
        }
        return;
    }
    CopyCloned(receiver, source);
}
} // namespace zev
