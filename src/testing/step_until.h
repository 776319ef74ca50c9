#pragma once

#include <cstdint>

namespace zev::testing
{
/// Frames a test runs before it gives up waiting (`Engine::RunUntil`): twenty seconds of the virtual clock.
constexpr int32_t DefaultFrameBound = 600;
} // namespace zev::testing
