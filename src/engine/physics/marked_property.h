#pragma once

#include "engine/physics/collider.h"
#include "engine/type_registry.h"

namespace zev::detail
{
/// A marked size reads and writes as its value: a template setting it marks the collider.
template <class T> struct PropertyCodec<Marked<T>>
{
    static constexpr bool isReference = PropertyCodec<T>::isReference;
    static bool Read(const Variant& v, Marked<T>& out)
    {
        T value = out;
        if (!PropertyCodec<T>::Read(v, value))
            return false;
        out = value;
        return true;
    }
    static Variant Write(const Marked<T>& in) { return PropertyCodec<T>::Write(in.get()); }
};
} // namespace zev::detail
