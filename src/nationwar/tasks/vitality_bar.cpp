/*
 * Computes where chests stand along a bar and the fractions that BarFill interpolates between.
 */
#include "nationwar/tasks/vitality_bar.h"

namespace zev::tasks
{
float GetBoxPos(float width, int32_t count, int32_t index)
{
    if (count <= 0)
        return 0.0f;
    // With width 600, count 3 and index 0: (1/3 - 0.5) * 600 = -100.
    return (static_cast<float>(index + 1) * (1.0f / static_cast<float>(count)) - 0.5f) * width;
}

std::vector<float> GetProgressVals(int32_t count)
{
    std::vector<float> vals;
    if (count <= 0)
    {
        // Without chests there is one fraction, not count + 1 steps; a caller must not index past
        // it.
        vals.push_back(0.0f);
        return vals;
    }
    for (int32_t k = 0; k <= count; ++k)
        vals.push_back(static_cast<float>(k) / static_cast<float>(count));
    return vals;
}
} // namespace zev::tasks
