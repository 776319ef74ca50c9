#pragma once

#include "engine/component.h"

#include <array>
#include <cstdint>
#include <typeinfo>

namespace zev::detail
{
/// Whether c is a T, as dynamic_cast answers, worked out once per dynamic type and kept in a small table per T and
/// thread: a look-up on a hot path then costs a load and a compare instead of a walk of the type graph.
template <class T> bool IsKind(const Component* c)
{
    struct Slot
    {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    thread_local std::array<Slot, 64> slots;
    const std::type_info* type = &typeid(*c);
    Slot& slot = slots[(reinterpret_cast<uintptr_t>(type) >> 4) & (slots.size() - 1)];
    if (slot.type != type)
        slot = {type, dynamic_cast<const T*>(c) != nullptr};
    return slot.is;
}
} // namespace zev::detail
