#pragma once

// The goal of each benchmark, shown beside its figure. A benchmark file declares its goals once, beside its
// registrations:
//
//     const bench::Goals goals{{"BM_UpdateList", bench::Ms(2)}, {"ZevEncode", bench::Against("GeneratedEncode")}};
//
// and the reporter of bench_main.cpp labels each run "goal 2 ms, 0.71x of goal" (or, against a reference run
// with the same arguments in the same binary, "goal 1.0x of GeneratedEncode/1: 1.62x, 1.62x of goal"), with the
// counter `of_goal` for the tables. A benchmark may instead set `state.counters["goal_ms"]` (or `goal_us`,
// `goal_ns`, `goal_s`) itself; a label that already says "of goal" is left as it is. Figures are CPU time.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

namespace zev::bench
{
/// A goal: at most `seconds` of CPU a run, or at most `ratio` times the reference run's figure; neither for a
/// figure that is only reported.
struct Goal
{
    double seconds = 0;
    std::string reference; // a benchmark family of the same binary, run first, with the same arguments
    double ratio = 1.0;
};

[[nodiscard]] inline Goal Ns(double v)
{
    return {v * 1e-9, {}, 1.0};
}
[[nodiscard]] inline Goal Us(double v)
{
    return {v * 1e-6, {}, 1.0};
}
[[nodiscard]] inline Goal Ms(double v)
{
    return {v * 1e-3, {}, 1.0};
}
/// A figure that is reported for the reader, with no goal of its own.
[[nodiscard]] inline Goal Reported()
{
    return {};
}
/// The library's own code that another figure is read against.
[[nodiscard]] inline Goal Reference()
{
    return {0, {}, 0};
}
[[nodiscard]] inline Goal Against(std::string reference, double ratio = 1.0)
{
    return {0, std::move(reference), ratio};
}

/// The goals known to this binary, by benchmark family ("BM_X") or by full run name ("BM_X/10").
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

/// A figure that is not a time (a ratio, a rate, a count) against its goal, as a label and the counter
/// `of_goal`; `atMost` says whether lower is better.
inline void ValueGoal(benchmark::State& state, const std::string& what, double value, double goal, bool atMost = true)
{
    const double ofGoal = atMost ? value / goal : goal / value;
    state.counters["of_goal"] = ofGoal;
    char text[160];
    std::snprintf(text, sizeof text, "goal %s %s %g, %.3gx of goal", what.c_str(), atMost ? "<=" : ">=", goal, ofGoal);
    state.SetLabel(text);
}
} // namespace zev::bench
