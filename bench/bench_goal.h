#pragma once

// The goal of each benchmark, shown beside its figure on every row, the aggregates of repetitions included. A
// benchmark file declares its goals once, beside its registrations:
//
//     const bench::Goals goals{{"BM_UpdateList", bench::Ms(2)}, {"ZevEncode", bench::Against("GeneratedEncode")}};
//
// and the reporter of bench_main.cpp labels each run "goal 2 ms, 0.71x of goal" (or, against a reference run
// with the same arguments in the same binary, "goal 1.0x of GeneratedEncode/1: 1.62x, 1.62x of goal"), with the
// counter `of_goal` for the tables. A figure that is not a time is a counter the benchmark sets, with its goal
// declared here (`AtMost`, `AtLeast`). A benchmark that times its own share of a run may instead set
// `state.counters["goal_ms"]` (or `goal_us`, `goal_ns`, `goal_s`) and `of_goal` itself: the reporter reads them on
// every row, and a label that already says "of goal" is left as it is. Figures are CPU time, or the run's real or
// manual time when the benchmark asks for it (`UseRealTime`, `UseManualTime`). A run that fails to set up fails
// the binary.
#include <benchmark/benchmark.h>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zev::bench
{
/// A figure that is not a time: the run's counter of that name, at most (or at least) `goal`.
struct Bound
{
    std::string counter;
    std::string what; // its name in the label
    double goal = 0;
    bool atMost = true;
};

/// A goal: at most `seconds` of CPU a run; or at most `ratio` times the reference run's figure (or, with `over`,
/// at most `over` seconds more than it); or bounds on counters. None of these for a figure that is only reported.
struct Goal
{
    double seconds = 0;
    std::string reference; // a benchmark family of the same binary run before, with the same arguments; a
                           // name with its arguments ("BM_X/1") is that run whatever this one's arguments
    double ratio = 1.0;
    double over = 0;
    std::vector<Bound> bounds; // all of them hold; the ratio shown is the farthest from its goal
};

[[nodiscard]] inline Goal Ns(double v)
{
    return {v * 1e-9, {}, 1.0, 0, {}};
}
[[nodiscard]] inline Goal Us(double v)
{
    return {v * 1e-6, {}, 1.0, 0, {}};
}
[[nodiscard]] inline Goal Ms(double v)
{
    return {v * 1e-3, {}, 1.0, 0, {}};
}
/// A figure that is reported for the reader, with no goal of its own.
[[nodiscard]] inline Goal Reported()
{
    return {};
}
/// The library's own code that another figure is read against.
[[nodiscard]] inline Goal Reference()
{
    return {0, {}, 0, 0, {}};
}
[[nodiscard]] inline Goal Against(std::string reference, double ratio = 1.0)
{
    return {0, std::move(reference), ratio, 0, {}};
}
/// The share of a run beyond a reference run (the same frame without what is measured): at most `seconds`.
[[nodiscard]] inline Goal Over(std::string reference, double seconds)
{
    return {0, std::move(reference), 1.0, seconds, {}};
}
[[nodiscard]] inline Goal AtMost(std::string counter, std::string what, double goal)
{
    return {0, {}, 1.0, 0, {Bound{std::move(counter), std::move(what), goal, true}}};
}
[[nodiscard]] inline Goal AtLeast(std::string counter, std::string what, double goal)
{
    return {0, {}, 1.0, 0, {Bound{std::move(counter), std::move(what), goal, false}}};
}
/// Several bounds that must all hold.
[[nodiscard]] inline Goal All(std::initializer_list<Goal> goals)
{
    Goal all;
    for (const Goal& g : goals)
        all.bounds.insert(all.bounds.end(), g.bounds.begin(), g.bounds.end());
    return all;
}

/// The goals known to this binary, by benchmark family ("BM_X") or by run name with its arguments ("BM_X/10").
[[nodiscard]] inline std::map<std::string, Goal>& GoalTable()
{
    static std::map<std::string, Goal> table;
    return table;
}

/// One file's goals, registered at start-up.
struct Goals final
{
    Goals(std::initializer_list<std::pair<const char*, Goal>> goals)
    {
        for (const auto& [name, goal] : goals)
            GoalTable()[name] = goal;
    }
};
} // namespace zev::bench
