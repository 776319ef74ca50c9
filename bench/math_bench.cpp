/*
 * Times the sector's point and circle tests and the two kinds of random draw. Both sector cases
 * use the same 4,096 points and an identically placed sector, so their rates differ by the test
 * alone. The random cases sum 1,024 draws per iteration. Each case feeds its results into a total
 * that is handed to DoNotOptimize, without which the compiler could drop the work, and counts
 * items, so that rates read per test or per draw.
 */
#include "bench_goal.h"
#include "core/math/range_box_2d.h"
#include "core/math/xs_random.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace
{
using zev::Vector2;
using zev::LocalUtils::AdditionalMath::RangeBox2D;
using zev::LocalUtils::AdditionalMath::Sector2D;
using zev::LocalUtils::AdditionalMath::XSRandom;

// The fixed seed gives every run and both sector cases the same points. A draw of 0.25 becomes
// 0.25 * 20 - 10 = -5.
std::vector<Vector2> Points(std::size_t n)
{
    XSRandom r(7);
    std::vector<Vector2> points(n);
    for (auto& p : points)
        p = {r.Randf() * 20.0f - 10.0f, r.Randf() * 20.0f - 10.0f};
    return points;
}

// Called through the base class, as the battle's range checks call it.
void BM_SectorPointTest(benchmark::State& state)
{
    const auto points = Points(4096);
    std::unique_ptr<RangeBox2D> shape = std::make_unique<Sector2D>(120.0f, 1.0f, 8.0f);
    // The second vector has length one (0.36 + 0.64 = 1); keep that when changing it.
    shape->SetPivot({0.5f, -0.5f}, Vector2(0.6f, 0.8f));
    int64_t hits = 0;
    for (auto _ : state)
    {
        for (const auto& p : points)
            hits += shape->IsPointInBox(p) ? 1 : 0;
    }
    // Handing over the total once, after the loop, keeps the calls alive without adding a memory
    // write to each test.
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_SectorPointTest", zev::bench::Reported()},
                              {"BM_SectorCircleTest", zev::bench::Reported()},
                              {"BM_XSRandomRandf", zev::bench::Reported()},
                              {"BM_XSRandomRandl", zev::bench::Reported()}};
BENCHMARK(BM_SectorPointTest);

void BM_SectorCircleTest(benchmark::State& state)
{
    const auto points = Points(4096);
    std::unique_ptr<RangeBox2D> shape = std::make_unique<Sector2D>(120.0f, 1.0f, 8.0f);
    shape->SetPivot({0.5f, -0.5f}, Vector2(0.6f, 0.8f));
    int64_t hits = 0;
    for (auto _ : state)
    {
        for (const auto& p : points)
            hits += shape->IsCircleInterBox(p, 0.5f) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(BM_SectorCircleTest);

void BM_XSRandomRandf(benchmark::State& state)
{
    // Made once, outside the loop, so seeding is not timed and each iteration continues the
    // sequence.
    XSRandom r(1);
    for (auto _ : state)
    {
        // Summed, as a battle consumes its draws, rather than forced through memory one by one.
        float sum = 0;
        for (int i = 0; i < 1024; ++i)
            sum += r.Randf();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_XSRandomRandf);

void BM_XSRandomRandl(benchmark::State& state)
{
    XSRandom r(1);
    for (auto _ : state)
    {
        // Unsigned, because a sum of large draws may wrap: that is defined here, while signed
        // overflow would not be.
        uint64_t sum = 0;
        for (int i = 0; i < 1024; ++i)
            sum += static_cast<uint64_t>(r.Randl());
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_XSRandomRandl);
} // namespace
