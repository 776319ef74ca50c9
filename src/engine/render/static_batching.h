#pragma once

#include <cstdint>

namespace zev
{
class GameObject;

/// Static batching, headless: nothing is merged; each renderer that would be is marked, so that
/// what a scene set-up batched can be read back.
class StaticBatching final
{
public:
    /// Marks every renderer in root's subtree, inactive objects included; returns how many.
    static int32_t Combine(GameObject& root);
};
} // namespace zev
