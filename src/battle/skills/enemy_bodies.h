#pragma once

#include <algorithm>
#include <array>
#include <cfloat>
#include <vector>

namespace zev
{
/// The bodies a reach test looks at, as bounding squares (left, right, bottom, top), with the square that bounds
/// them all: a box that misses it misses every body.
struct EnemyBodies
{
    std::vector<std::array<float, 4>> squares;
    std::array<float, 4> bounds{FLT_MAX, -FLT_MAX, FLT_MAX, -FLT_MAX};

    void clear()
    {
        squares.clear();
        bounds = {FLT_MAX, -FLT_MAX, FLT_MAX, -FLT_MAX};
    }
    void push_back(const std::array<float, 4>& b)
    {
        squares.push_back(b);
        bounds = {std::min(bounds[0], b[0]), std::max(bounds[1], b[1]), std::min(bounds[2], b[2]),
                  std::max(bounds[3], b[3])};
    }
};
} // namespace zev
