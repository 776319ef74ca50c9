#pragma once

namespace zev
{
// Two headers that one program includes in different files, each with its own layout.
struct UpgradeValue
{
    float value = 0;
};
} // namespace zev
