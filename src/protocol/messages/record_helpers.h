#pragma once

// Small helpers that the topic sources share for their look-ups and copies.
#include "core/list.h"
#include "core/ref.h"
#include "protocol/messages/copy_rules.h"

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
} // namespace zev
