// The main of every benchmark: the library's own, with a reporter that writes each run's goal and its ratio
// beside its figure (bench_goal.h says how a benchmark names its goal).
#include "bench_goal.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using zev::bench::Goal;

double SecondsPerUnit(benchmark::TimeUnit unit)
{
    switch (unit)
    {
    case benchmark::kNanosecond:
        return 1e-9;
    case benchmark::kMicrosecond:
        return 1e-6;
    case benchmark::kMillisecond:
        return 1e-3;
    default:
        return 1.0;
    }
}

std::string Seconds(double s)
{
    char text[32];
    if (s >= 1)
        std::snprintf(text, sizeof text, "%g s", s);
    else if (s >= 1e-3)
        std::snprintf(text, sizeof text, "%g ms", s * 1e3);
    else if (s >= 1e-6)
        std::snprintf(text, sizeof text, "%g us", s * 1e6);
    else
        std::snprintf(text, sizeof text, "%g ns", s * 1e9);
    return text;
}

// A goal set as a counter by the benchmark itself.
bool GoalFromCounters(const benchmark::UserCounters& counters, Goal& goal)
{
    constexpr std::pair<const char*, double> units[] = {
        {"goal_s", 1.0}, {"goal_ms", 1e-3}, {"goal_us", 1e-6}, {"goal_ns", 1e-9}};
    for (const auto& [name, scale] : units)
        if (auto it = counters.find(name); it != counters.end() && it->second.value > 0)
        {
            goal = Goal{it->second.value * scale, {}, 1.0};
            return true;
        }
    return false;
}

/// Forwards every run to the reporter that the flags choose, its goal written into its label first.
class GoalReporter final : public benchmark::BenchmarkReporter
{
public:
    explicit GoalReporter(benchmark::BenchmarkReporter* inner) : inner(inner) {}

    bool ReportContext(const Context& context) override { return inner->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& reports) override
    {
        std::vector<Run> labelled = reports;
        for (Run& run : labelled)
            Label(run);
        inner->ReportRuns(labelled);
    }

    void Finalize() override { inner->Finalize(); }

private:
    // Mean and median are figures; the spread of the repetitions is not.
    static bool IsFigure(const Run& run)
    {
        return !run.error_occurred && !run.report_big_o && !run.report_rms &&
               (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean" || run.aggregate_name == "median");
    }

    void Label(Run& run)
    {
        if (!IsFigure(run))
            return;
        const double seconds = run.GetAdjustedCPUTime() * SecondsPerUnit(run.time_unit);
        const std::string name = run.run_name.str();
        const std::string suffix = run.run_type == Run::RT_Aggregate ? "_" + run.aggregate_name : "";
        figures[name + suffix] = seconds;
        if (run.report_label.find("of goal") != std::string::npos)
            return;
        Goal goal;
        if (!GoalFromCounters(run.counters, goal))
        {
            const auto& table = zev::bench::GoalTable();
            auto it = table.find(name);
            if (it == table.end())
                it = table.find(run.run_name.function_name);
            if (it == table.end())
                return;
            goal = it->second;
        }
        std::string text;
        double ofGoal = 0;
        if (goal.reference.empty() && goal.seconds <= 0)
            text = goal.ratio == 0 ? "reference" : "no goal, reported";
        else if (goal.reference.empty())
        {
            ofGoal = seconds / goal.seconds;
            char ratio[48];
            std::snprintf(ratio, sizeof ratio, ", %.3gx of goal", ofGoal);
            text = "goal " + Seconds(goal.seconds) + ratio;
        }
        else
        {
            const std::string args = run.run_name.args.empty() ? "" : "/" + run.run_name.args;
            const std::string reference = goal.reference + args;
            auto it = figures.find(reference + suffix);
            if (it == figures.end() || it->second <= 0)
            {
                char line[96];
                std::snprintf(line, sizeof line, "goal %.1fx of %s (not run)", goal.ratio, reference.c_str());
                text = line;
            }
            else
            {
                const double ratio = seconds / it->second;
                ofGoal = ratio / goal.ratio;
                char line[128];
                std::snprintf(line, sizeof line, "goal %.1fx of %s: %.3gx, %.3gx of goal", goal.ratio,
                              reference.c_str(), ratio, ofGoal);
                text = line;
                run.counters["ratio"] = ratio;
            }
        }
        if (ofGoal > 0)
            run.counters["of_goal"] = ofGoal;
        run.report_label = run.report_label.empty() ? text : run.report_label + "; " + text;
    }

    std::unique_ptr<benchmark::BenchmarkReporter> inner;
    std::map<std::string, double> figures; // seconds of CPU a run, by run name (and aggregate)
};
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    GoalReporter reporter(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
