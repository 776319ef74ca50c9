#pragma once

// The geometry of a task bar with its chests: where each chest stands and how far the bar is filled.

#include "core/list.h"
#include "core/ref.h"

#include <cstdint>
#include <vector>

namespace zev::tasks
{
/// Chest i of count stands at the fraction (i + 1) / count, relative to the bar's centre, in pixels.
[[nodiscard]] float GetBoxPos(float width, int32_t count, int32_t index);
/// The count + 1 fractions k / count, from the bar's left end to its right end.
[[nodiscard]] std::vector<float> GetProgressVals(int32_t count);

/// The fill of a bar: full past the last chest (or without chests); before the first chest in proportion to
/// the value; between the last reached chest and the next in proportion to the progress between their
/// thresholds, the difference taken in Diff. A threshold step of zero stands the fill at the next chest.
template <class Diff, class Box> [[nodiscard]] float BarFill(const List<Ref<Box>>& boxes, Diff value)
{
    const int32_t n = boxes ? static_cast<int32_t>(boxes.Count()) : 0;
    int32_t r = -1;
    for (int32_t i = 0; i < n; ++i)
        if (boxes[i] && boxes[i]->status != 2)
            r = i;
    const std::vector<float> p = GetProgressVals(n);
    if (n == 0 || r == n - 1)
        return 1.0f;
    auto threshold = [&](int32_t i) { return boxes[i] ? static_cast<Diff>(boxes[i]->vitality) : Diff(0); };
    if (r == -1)
    {
        const Diff first = threshold(0);
        if (first == 0)
            return p[1];
        return p[0] + p[1] * static_cast<float>(value) / static_cast<float>(first);
    }
    const Diff step = static_cast<Diff>(threshold(r + 1) - threshold(r));
    if (step == 0)
        return p[r + 2];
    const Diff gained = static_cast<Diff>(value - threshold(r));
    return p[r + 1] + (p[r + 2] - p[r + 1]) * static_cast<float>(gained) / static_cast<float>(step);
}
} // namespace zev::tasks
