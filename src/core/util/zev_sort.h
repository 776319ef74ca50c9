#pragma once

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace zev
{
/// A comparer chained from comparison functions (negative, zero, positive): the first non-zero
/// result decides. Stateless beyond its functions, so one may serve several sorts in turn.
template <class T> class ZevSort
{
public:
    using Comparison = std::function<int(const T&, const T&)>;

    ZevSort() = default;
    explicit ZevSort(std::vector<Comparison> comparers) : Comparers(std::move(comparers)) {}
    virtual ~ZevSort() = default;

    template <class... F> [[nodiscard]] static ZevSort By(F&&... comparers)
    {
        return ZevSort(std::vector<Comparison>{Comparison(std::forward<F>(comparers))...});
    }

    [[nodiscard]] virtual int Compare(const T& x, const T& y) const
    {
        for (const auto& comparer : Comparers)
            if (const int result = comparer(x, y); result != 0)
                return result;
        return 0;
    }

    /// For std::sort and friends: x before y.
    [[nodiscard]] bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }

    std::vector<Comparison> Comparers;
};
} // namespace zev
