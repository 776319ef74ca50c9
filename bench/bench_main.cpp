// The main of every benchmark: the library's own, with a reporter that writes each run's goal and its ratio
// beside its figure, on the aggregates of repetitions too (bench_goal.h says how a benchmark names its goal). A run
// that fails to set up its case makes the binary fail, so that a benchmark that measures nothing is seen.
#include "bench_goal.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using zev::bench::Bound;
using zev::bench::Goal;
using Run = benchmark::BenchmarkReporter::Run;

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
    const double size = s < 0 ? -s : s;
    if (size >= 1 || size == 0)
        std::snprintf(text, sizeof text, "%.4g s", s);
    else if (size >= 1e-3)
        std::snprintf(text, sizeof text, "%.4g ms", s * 1e3);
    else if (size >= 1e-6)
        std::snprintf(text, sizeof text, "%.4g us", s * 1e6);
    else
        std::snprintf(text, sizeof text, "%.4g ns", s * 1e9);
    return text;
}

std::string Number(const char* format, double value)
{
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

/// What a row of the report is: a figure (a run, the mean or median of repetitions), the spread of repetitions
/// (their standard deviation, in the figure's unit) or the spread as a share of the mean (the coefficient of
/// variation).
enum class Row
{
    Figure,
    Spread,
    Share
};

Row KindOf(const Run& run)
{
    if (run.run_type != Run::RT_Aggregate)
        return Row::Figure;
    if (run.aggregate_unit == benchmark::kPercentage)
        return Row::Share;
    return run.aggregate_name == "stddev" ? Row::Spread : Row::Figure;
}

// A benchmark that asks for real or manual time is measured by it; the rest by their CPU time.
double FigureOf(const Run& run)
{
    const bool realTime = !run.run_name.time_type.empty();
    if (KindOf(run) == Row::Share) // a fraction, not a time
        return realTime ? run.real_accumulated_time : run.cpu_accumulated_time;
    return (realTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime()) * SecondsPerUnit(run.time_unit);
}

// The run's name without the options that do not change what it measures ("/iterations:11", "/real_time").
std::string BaseName(const Run& run)
{
    const auto& name = run.run_name;
    return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
}

// A goal set as a counter by the benchmark itself.
bool GoalFromCounters(const benchmark::UserCounters& counters, Goal& goal)
{
    constexpr std::pair<const char*, double> units[] = {
        {"goal_s", 1.0}, {"goal_ms", 1e-3}, {"goal_us", 1e-6}, {"goal_ns", 1e-9}};
    for (const auto& [name, scale] : units)
        if (auto it = counters.find(name); it != counters.end() && it->second.value > 0)
        {
            goal = zev::bench::Ns(it->second.value * scale * 1e9);
            return true;
        }
    return false;
}

bool IsReported(const Goal& goal)
{
    return goal.seconds <= 0 && goal.reference.empty() && goal.bounds.empty();
}

std::string Describe(const Bound& bound)
{
    return "goal " + bound.what + (bound.atMost ? " <= " : " >= ") + Number("%g", bound.goal);
}

std::string Describe(const Goal& goal, const std::string& reference)
{
    if (!goal.bounds.empty())
    {
        std::string text;
        for (const Bound& bound : goal.bounds)
            text += (text.empty() ? "" : "; ") + Describe(bound);
        return text;
    }
    if (!goal.reference.empty())
        return goal.over > 0 ? "goal " + Seconds(goal.over) + " over " + reference
                             : "goal " + Number("%.1fx", goal.ratio) + " of " + reference;
    return "goal " + Seconds(goal.seconds);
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
        {
            if (run.error_occurred)
            {
                std::fprintf(stderr, "%s failed: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
                failed = true;
                continue;
            }
            Label(run);
        }
        inner->ReportRuns(labelled);
    }

    void Finalize() override { inner->Finalize(); }

    [[nodiscard]] bool AnyFailed() const { return failed; }

private:
    bool Resolve(const Run& run, Goal& goal)
    {
        const std::string base = BaseName(run);
        if (GoalFromCounters(run.counters, goal))
        {
            resolved[base] = goal;
            return true;
        }
        const auto& table = zev::bench::GoalTable();
        for (const std::string& key : {run.run_name.str(), base, run.run_name.function_name})
            if (auto it = table.find(key); it != table.end())
            {
                goal = it->second;
                return true;
            }
        // A spread row, whose goal counters are spread out to zero: the goal its figures had.
        if (auto it = resolved.find(base); it != resolved.end())
        {
            goal = it->second;
            return true;
        }
        return false;
    }

    void Label(Run& run)
    {
        const Row kind = KindOf(run);
        const std::string base = BaseName(run);
        const std::string suffix = run.run_type == Run::RT_Aggregate ? "_" + run.aggregate_name : "";
        const double figure = FigureOf(run);
        figures[base + suffix] = figure;
        if (run.report_label.find("of goal") != std::string::npos)
            return;
        Goal goal;
        if (!Resolve(run, goal))
            return;

        std::string text;
        double ofGoal = 0;
        if (IsReported(goal))
            text = goal.ratio == 0 ? "reference" : "no goal, reported";
        else
        {
            std::string reference = goal.reference;
            if (!reference.empty() && reference.find('/') == std::string::npos && !run.run_name.args.empty())
                reference += "/" + run.run_name.args;
            text = Describe(goal, reference);
            // What a ratio is taken from: the benchmark's own ratio (it timed its share of the run), the counters
            // of the bounds, or the figure against the goal's time or its reference.
            std::vector<std::pair<double, double>> shares; // a value and the goal it is read against
            if (auto own = run.counters.find("of_goal"); own != run.counters.end())
                shares.emplace_back(own->second.value, 1.0);
            else if (!goal.bounds.empty())
            {
                text.clear();
                for (const Bound& bound : goal.bounds)
                {
                    text += (text.empty() ? "" : "; ") + Describe(bound);
                    auto it = run.counters.find(bound.counter);
                    if (it == run.counters.end())
                    {
                        text += " (no counter " + bound.counter + ")";
                        continue;
                    }
                    const double value = it->second.value;
                    if (kind == Row::Figure)
                        text += ": " + Number("%.4g", value);
                    // A bound from below reads as a ratio above 1 for a miss, as one from above does.
                    if (kind == Row::Figure && !bound.atMost)
                        shares.emplace_back(bound.goal, value);
                    else
                        shares.emplace_back(value, kind == Row::Share ? 1.0 : bound.goal);
                }
            }
            else if (!goal.reference.empty())
            {
                // A spread is read against the reference's mean times the goal's ratio.
                const std::string key = reference + (kind == Row::Figure ? suffix : suffix.empty() ? "" : "_mean");
                auto it = figures.find(key);
                if (it == figures.end() || it->second <= 0)
                    text += " (not run)";
                else if (kind == Row::Figure && goal.over > 0)
                {
                    text += ": " + Seconds(figure - it->second);
                    shares.emplace_back(figure - it->second, goal.over);
                }
                else if (kind == Row::Figure)
                {
                    const double ratio = figure / it->second;
                    text += ": " + Number("%.3gx", ratio);
                    run.counters["ratio"] = ratio;
                    shares.emplace_back(ratio, goal.ratio);
                }
                else if (kind == Row::Spread)
                    shares.emplace_back(figure, goal.over > 0 ? goal.over : it->second * goal.ratio);
                else
                    shares.emplace_back(figure, 1.0);
            }
            else
                shares.emplace_back(figure, kind == Row::Share ? 1.0 : goal.seconds);

            if (!shares.empty())
            {
                double worst = 0;
                for (const auto& [value, against] : shares)
                    worst = std::max(worst, against != 0 ? value / against : value > 0 ? 1e9 : 0.0);
                if (kind == Row::Figure)
                {
                    text += ", " + Number("%.3gx", worst) + " of goal";
                    ofGoal = worst;
                }
                else if (kind == Row::Spread)
                    text += ", spread " + Number("%.3gx", worst) + " of goal";
                else
                    text += ", spread " + Number("%.3g%%", worst * 100) + " of the figure";
            }
        }
        if (ofGoal > 0 && run.counters.find("of_goal") == run.counters.end())
            run.counters["of_goal"] = ofGoal;
        run.report_label = run.report_label.empty() ? text : run.report_label + "; " + text;
    }

    std::unique_ptr<benchmark::BenchmarkReporter> inner;
    std::map<std::string, double> figures; // each run's figure, by base name (and aggregate)
    std::map<std::string, Goal> resolved;  // goals the benchmarks set as counters, by base name
    bool failed = false;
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
    return reporter.AnyFailed() ? 1 : 0;
}
