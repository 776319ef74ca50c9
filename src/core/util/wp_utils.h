#pragma once

#include "core/list.h"

#include <vector>

namespace zev
{
/// List conversions that every build uses.
class WPUtils final
{
public:
    /// Null for a null list; otherwise a new list of converter applied to each element in order.
    template <class TOutput, class TInput, class F>
    [[nodiscard]] static List<TOutput> ConvertAll1(const List<TInput>& list, F&& converter)
    {
        if (list.IsNull())
            return {};
        auto out = List<TOutput>::New();
        for (const auto& item : list)
            out.Add(converter(item));
        return out;
    }

    /// A new array of the same length with converter applied to each element.
    template <class TOutput, class TInput, class F>
    [[nodiscard]] static std::vector<TOutput> ConvertAll(const std::vector<TInput>& array, F&& converter)
    {
        std::vector<TOutput> out;
        out.reserve(array.size());
        for (const auto& item : array)
            out.push_back(converter(item));
        return out;
    }
};
} // namespace zev
