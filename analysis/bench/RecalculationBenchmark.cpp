// How long the default project takes to recalculate: every load combination, every check,
// the governing checks and the results tables, as an edit of the project triggers it. Each
// recalculation is timed on its own; the figure is their median.

#include "analysis/bench/ScratchRegistry.h"
#include "analysis/results/AnalysisStartup.h"
#include "analysis/results/ResultsCIP.h"
#include "loadcombos/TzqLoadCombinationManager.h"
#include "model/project/TzqProjectCIP.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWarmUp = 20;
constexpr int kRecalculations = 500;
constexpr double kTargetMicroseconds = 400.0;

} // namespace

int main()
{
    const CScratchRegistry registry;
    InstallAnalysis();
    GetTzqLoadCombinationManager()->StartUp("Software\\Vantorell\\Zentrova\\Benchmark");
    CTzqProjectCIP project;
    for (int i = 0; i < kWarmUp; ++i)
        project.Calculate();

    std::vector<double> durations;
    durations.reserve(kRecalculations);
    for (int i = 0; i < kRecalculations; ++i) {
        const auto start = std::chrono::steady_clock::now();
        project.Calculate();
        durations.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(durations.begin(), durations.end());
    const double median = durations[durations.size() / 2];

    const auto& results = dynamic_cast<const CResultsCIP&>(*project.GetResults());
    std::printf("default project: %d stability and %d strength results, %d governing checks\n",
                results.GetStabilityResultsCount(), results.GetStrengthResultsCount(),
                results.GetGoverningChecks().GetGoverningCheckCount());
    std::printf("recalculation: median %.1f us, fastest %.1f us of %d (target: median at most %.0f us)%s\n", median,
                durations.front(), kRecalculations, kTargetMicroseconds, median <= kTargetMicroseconds ? "" : "  MISSED");
    ResetTzqLoadCombinationManager();
    return 0;
}
