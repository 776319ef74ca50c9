#pragma once

namespace zev
{
/// Guards class-wide state of a game class (a singleton's handle, a class static) so that it never outlives the
/// Engine it was set under: Arm() registers the reset with the current Engine once, and when that Engine ends the
/// reset runs and the guard disarms. Lives in static storage. Main thread only.
class StaticReset final
{
public:
    explicit constexpr StaticReset(void (*reset)()) : resetState(reset) {}
    StaticReset(const StaticReset&) = delete;
    StaticReset& operator=(const StaticReset&) = delete;

    /// Call whenever the state leaves its initial value; without a current Engine it does nothing.
    void Arm();

private:
    void (*resetState)();
    const void* armedWith = nullptr; // the Engine the reset is registered with
};
} // namespace zev
