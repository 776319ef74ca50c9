/*
 * Small timing helpers that keep their own counters and marks and read the currently installed
 * clock and random generator at each use. The rate limiters and the window test change their state
 * when asked, so the number and order of calls matter. SlowTime goes through ApplyTimeScale, which
 * moves the time scale and the physics step together.
 */
#include "core/anim/frame_timing.h"

#include "core/anim/time_source.h"
#include "engine/base/log.h"

#include <limits>
#include <string>

namespace zev::LocalUtils
{
namespace
{
constexpr float Largest = std::numeric_limits<float>::max();

int32_t AtLeastOne(int32_t period)
{
    return period < 1 ? 1 : period;
}
} // namespace

bool EveryDeltaTime::IsReady()
{
    const double now = CurrentRealTimeAsDouble();
    if (!DueAt(now))
        return false;
    // The mark is the time of this call, not the time it was due, so a late call delays the
    // following ones and isn't made up for.
    MarkRun(now);
    return true;
}

EveryNTime::EveryNTime(int32_t period) : maxN(AtLeastOne(period))
{
    trigerN = CurrentGeneralRandom().Range(0, maxN);
}

EveryNTime::EveryNTime(int32_t period, int32_t triger) : maxN(AtLeastOne(period))
{
    // The phase must lie in 0..maxN-1, the values cnt runs through; any other would never be met.
    trigerN = triger >= 0 && triger < maxN ? triger : CurrentGeneralRandom().Range(0, maxN);
}

bool EveryNTime::IsReady()
{
    const bool ready = cnt == trigerN;
    cnt = cnt + 1 == maxN ? 0 : cnt + 1;
    return ready;
}

FrameTest::FrameTest(float startFrame, float endFrame, float frameRate)
{
    if (startFrame >= endFrame)
    {
        LogError("StartFrame >= EndFrame");
        return;
    }
    points = {-Largest, startFrame / frameRate, endFrame / frameRate, Largest};
    pointCnt = static_cast<int32_t>(points.size());
}

FrameTest::FrameTest(std::span<const float> startFrame, std::span<const float> endFrame, float frameRate)
{
    if (startFrame.empty())
    {
        LogError("StartFrame Cnt == 0");
        return;
    }
    if (startFrame.size() != endFrame.size())
    {
        LogError("StartFrame Cnt != EndFrame Cnt");
        return;
    }
    points.reserve(startFrame.size() * 2 + 2);
    points.push_back(-Largest);
    for (std::size_t i = 0; i < startFrame.size(); ++i)
    {
        points.push_back(startFrame[i] / frameRate);
        points.push_back(endFrame[i] / frameRate);
    }
    points.push_back(Largest);
    pointCnt = static_cast<int32_t>(points.size());
}

FrameTest::Type FrameTest::Test(float nowT, bool useAniStateTime)
{
    // The last interval lies past the final window. The call that enters it answers FirstDisable,
    // and later ones end here whatever time they bring.
    if (lastId == pointCnt - 2)
        return Type::Ended;
    if (!useAniStateTime)
        nowT *= 0.5f;
    // Starting at lastId means a time before the current interval matches nothing and answers
    // Ended, with lastId unchanged. Without borders pointCnt is 0 and the loop doesn't run.
    for (int32_t i = lastId; i <= pointCnt - 2; ++i)
    {
        const auto index = static_cast<std::size_t>(i);
        // A border belongs to both intervals; the lower one wins.
        if (points[index] <= nowT && nowT <= points[index + 1])
        {
            const int32_t prev = lastId;
            lastId = i;
            // Odd intervals are the windows and even ones the gaps. Frames 10 to 20 at 30 a second
            // give borders 0.333 and 0.667, so 0.4 s lies in interval 1, a window.
            if (i % 2 == 1)
                return i == prev ? Type::Enable : Type::FirstEnable;
            return i == prev ? Type::Disable : Type::FirstDisable;
        }
    }
    return Type::Ended;
}

void PausableFPSDetector::Update()
{
    const TimeSource& clock = CurrentTimeSource();
    if (clock.timeScale() > 0.95f)
    {
        ++frame;
        accSec += clock.deltaTime();
    }
}

void PausableFPSDetector::Clear()
{
    frame = 0;
    accSec = 0;
}

float PausableFPSDetector::FPS() const
{
    return accSec == 0.0f ? -1.0f : static_cast<float>(frame) / accSec;
}

void ApplyTimeScale(float scale)
{
    TimeSource& clock = CurrentTimeSource();
    clock.SetTimeScale(scale);
    // A paused clock runs no fixed steps, and a step of 0 is refused: the step stays for the resume.
    if (scale > 0)
        clock.SetFixedDeltaTime(clock.initFixedDeltaTime() * scale);
}

void SlowTime::SlowOne()
{
    ++scaleCnt;
    ApplyTimeScale(scale);
}

void SlowTime::StopOne()
{
    // A stop with no open request leaves the clock alone, so it can't undo a scale set elsewhere.
    if (scaleCnt < 1)
        return;
    --scaleCnt;
    if (scaleCnt == 0)
        ApplyTimeScale(1.0f);
}

void SlowTime::Clear()
{
    scaleCnt = 0;
    ApplyTimeScale(1.0f);
}

Pond::Pond(std::span<const float> weights)
{
    items.reserve(weights.size() + 1);
    // The leading 0 is the lower border of index 0 and keeps items.back() valid even without
    // weights.
    items.push_back(0.0f);
    for (std::size_t i = 0; i < weights.size(); ++i)
    {
        if (weights[i] < 0.0f)
            LogError("weight " + std::to_string(i) + " < 0");
        items.push_back(items.back() + weights[i]);
    }
}

int32_t Pond::Draw() const
{
    const float r = CurrentGeneralRandom().Range(0.0f, items.back());
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
    {
        // Closed below and open above: weights 1, 0, 3 give 0, 1, 1, 4, so a draw of exactly 1
        // skips the empty interval of index 1 and yields 2.
        if (items[i] <= r && r < items[i + 1])
            return static_cast<int32_t>(i);
    }
    return -1;
}
} // namespace zev::LocalUtils
