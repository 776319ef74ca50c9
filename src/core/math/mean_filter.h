#pragma once

#include "engine/base/vector.h"

#include <array>
#include <cstdint>
#include <deque>

namespace zev::LocalUtils::AdditionalMath
{
// Moving averages over the last maxCnt samples, one sample per frame. The running sum is updated by each
// sample's addition and removal, never recomputed, so it carries the rounding of its whole history.
// A window below 1 is refused: it is logged and a window of 1 is used.

class FloatMeanFilter final
{
public:
    explicit FloatMeanFilter(int32_t cnt);
    void Clear();
    /// Fills the window with target, so the filter answers target until other samples arrive.
    void Prewarm(float target);
    /// The mean of the samples in the window, this one included.
    float Filter(float sample);

    std::deque<float> his;
    int32_t maxCnt = 1;
    float accFloat = 0;
};

class Vec2MeanFilter final
{
public:
    explicit Vec2MeanFilter(int32_t cnt);
    void Clear();
    void Prewarm(Vector2 target);
    Vector2 Filter(Vector2 sample);

    std::deque<Vector2> his;
    int32_t maxCnt = 1;
    Vector2 accVec;
};

class Vec3MeanFilter final
{
public:
    explicit Vec3MeanFilter(int32_t cnt);
    void Clear();
    void Prewarm(Vector3 target);
    /// As Prewarm, first resizing the window when newSize is above 0 (the only way to resize it).
    void Prewarm(Vector3 vec, int32_t newSize);
    Vector3 Filter(Vector3 sample);

    std::deque<Vector3> his;
    int32_t maxCnt = 1;
    Vector3 accVec;
};
/// Vec2MeanFilter's means over a window fixed at N, its samples kept in place: a filter stepped every frame of
/// every unit touches no queue's blocks and frees none. The sums and their order are Vec2MeanFilter's.
template <class T, int32_t N> class FixedMeanFilter final
{
    static_assert(N >= 1);

public:
    void Clear()
    {
        cnt = 0;
        oldest = 0;
        acc = T{};
    }
    T Filter(T sample)
    {
        if (cnt == N)
        {
            acc -= his[static_cast<std::size_t>(oldest)];
            his[static_cast<std::size_t>(oldest)] = sample;
            oldest = oldest + 1 == N ? 0 : oldest + 1;
        }
        else
            his[static_cast<std::size_t>((oldest + cnt++) % N)] = sample;
        acc += sample;
        return acc / static_cast<float>(cnt);
    }
    [[nodiscard]] int32_t Count() const { return cnt; }

private:
    std::array<T, static_cast<std::size_t>(N)> his{};
    int32_t cnt = 0;
    int32_t oldest = 0;
    T acc{};
};
} // namespace zev::LocalUtils::AdditionalMath
