#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "protocol/copy.h"

namespace zev
{
// Copy rules that several reward and gift records share, beside the four variants of protocol/copy.h.

/// Equal counts: each receiver element is filled from the source element at its position by its
/// CopyFrom; otherwise the receiver's list is refilled with the source's elements themselves.
template <class U> void CopyMatchedOrRefilled(List<Ref<U>>& receiver, const List<Ref<U>>& source)
{
    if (receiver.Count() != source.Count())
    {
        CopyRefilled(receiver, source);
        return;
    }
    for (std::size_t i = 0; i < source.Count(); ++i)
    {
        if (!receiver[i])
            receiver[i] = MakeRef<U>();
        if (receiver[i] != source[i])
            receiver[i]->CopyFrom(source[i]);
    }
}

/// Cloned, for a nested record the source may lack: without one the receiver keeps its own.
template <class U> void CopyClonedIfPresent(Ref<U>& receiver, const Ref<U>& source)
{
    if (source)
        CopyCloned(receiver, source);
}
} // namespace zev
