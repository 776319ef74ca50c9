/*
 * Smooths float, 2D and 3D samples with moving averages that share two templates. Filter goes
 * through Push, which drops the oldest sample once the window is full; Prewarm goes through
 * FillWindow. The queue and its running sum must change together, since the mean is read from the
 * sum alone.
 */
#include "core/math/mean_filter.h"

#include "engine/base/log.h"

#include <string>

namespace zev::LocalUtils::AdditionalMath
{
namespace
{
int32_t CheckedWindow(const char* type, int32_t cnt)
{
    // An empty window would divide by zero and take samples from an empty queue.
    if (cnt < 1)
    {
        LogError(std::string(type) + ": window size " + std::to_string(cnt) + " refused, using 1");
        return 1;
    }
    return cnt;
}

template <class T> void FillWindow(std::deque<T>& his, int32_t maxCnt, T& acc, T target)
{
    his.clear();
    acc = T{};
    for (int32_t i = 0; i < maxCnt; ++i)
    {
        his.push_back(target);
        acc += target;
    }
}

// Until the window is full the divisor is the number of samples held: with maxCnt 3, samples 3, 6,
// 9, 12 give 3, 4.5, 6, 9.
template <class T> T Push(std::deque<T>& his, int32_t maxCnt, T& acc, T sample)
{
    // An equality test is enough only while the queue never outgrows maxCnt.
    if (static_cast<int32_t>(his.size()) == maxCnt)
    {
        acc -= his.front();
        his.pop_front();
    }
    his.push_back(sample);
    acc += sample;
    return acc / static_cast<float>(his.size());
}
} // namespace

FloatMeanFilter::FloatMeanFilter(int32_t cnt) : maxCnt(CheckedWindow("FloatMeanFilter", cnt)) {}

void FloatMeanFilter::Clear()
{
    his.clear();
    accFloat = 0;
}

void FloatMeanFilter::Prewarm(float target)
{
    FillWindow(his, maxCnt, accFloat, target);
}

float FloatMeanFilter::Filter(float sample)
{
    return Push(his, maxCnt, accFloat, sample);
}

Vec2MeanFilter::Vec2MeanFilter(int32_t cnt) : maxCnt(CheckedWindow("Vec2MeanFilter", cnt)) {}

void Vec2MeanFilter::Clear()
{
    his.clear();
    accVec = Vector2::zero();
}

void Vec2MeanFilter::Prewarm(Vector2 target)
{
    FillWindow(his, maxCnt, accVec, target);
}

Vector2 Vec2MeanFilter::Filter(Vector2 sample)
{
    return Push(his, maxCnt, accVec, sample);
}

Vec3MeanFilter::Vec3MeanFilter(int32_t cnt) : maxCnt(CheckedWindow("Vec3MeanFilter", cnt)) {}

void Vec3MeanFilter::Clear()
{
    his.clear();
    accVec = Vector3::zero();
}

void Vec3MeanFilter::Prewarm(Vector3 target)
{
    FillWindow(his, maxCnt, accVec, target);
}

void Vec3MeanFilter::Prewarm(Vector3 vec, int32_t newSize)
{
    // Resizing comes before the refill, which rebuilds the queue to exactly maxCnt entries.
    if (newSize > 0)
        maxCnt = newSize;
    Prewarm(vec);
}

Vector3 Vec3MeanFilter::Filter(Vector3 sample)
{
    return Push(his, maxCnt, accVec, sample);
}
} // namespace zev::LocalUtils::AdditionalMath
