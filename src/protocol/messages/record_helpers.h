#pragma once

// Small helpers that the topic sources share for their look-ups and copies.
#include "core/list.h"
#include "core/ref.h"
#include "protocol/copy.h"

namespace zev
{
/// The first present element that satisfies pred, or null.
template <class T, class Pred>
Ref<T> FirstOf(const List<Ref<T>>& list, Pred pred)
{
    for (const auto& e : list)
        if (e && pred(*e))
            return e;
    return nullptr;
}

/// Cloned from a present source: the receiver's own record, created first when missing, is filled.
/// A reply that lacks the record leaves the receiver's as it was.
template <class U>
void CopyClonedIfPresent(Ref<U>& receiver, const Ref<U>& source)
{
    if (source)
        CopyCloned(receiver, source);
}
} // namespace zev
