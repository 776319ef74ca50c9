#pragma once

// What the zone list's cells and lists share: widgets taken by position and cells added on demand.

#include "engine/base/handle.h"
#include "engine/game_object.h"

#include <cstddef>
#include <vector>

namespace zev::zone_cells
{

template <class Cell> Component& Ensure(GameObject& row)
{
    if (auto* cell = row.GetComponent<Cell>())
        return *cell;
    return row.AddComponent<Cell>();
}
} // namespace zev::zone_cells
