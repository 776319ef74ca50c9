#pragma once

#include "core/ref.h"
#include "core/text.h"

#include <concepts>
#include <memory>
#include <type_traits>

namespace zev::detail
{
template <class T> struct IsSharedPtr : std::false_type
{
};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type
{
};

/// The value equality of the lists: numbers and texts by value, records held by Ref by their own
/// equality when the class has one, else by identity. An empty value (a null Ref or Text) equals
/// nothing, not even another empty one, so the empty fill's values never match.
template <class T> [[nodiscard]] bool ListValueEquals(const T& a, const T& b)
{
    if constexpr (IsSharedPtr<T>::value)
    {
        if (!a || !b)
            return false;
        if constexpr (std::equality_comparable<typename T::element_type>)
            return *a == *b;
        else
            return a.get() == b.get();
    }
    else if constexpr (std::is_same_v<T, Text>)
        return !a.IsNull() && !b.IsNull() && a == b;
    else
        return a == b;
}

/// Whether the value is the empty value of its type (null); numbers are never empty.
template <class T> [[nodiscard]] bool ListValueIsEmpty(const T& v)
{
    if constexpr (IsSharedPtr<T>::value)
        return !v;
    else if constexpr (std::is_same_v<T, Text>)
        return v.IsNull();
    else
        return false;
}
} // namespace zev::detail
