// How long the default project takes to recalculate: every load combination, every check,
// the governing checks and the results tables, as an edit of the project triggers it.

#include "analysis/bench/ScratchRegistry.h"
#include "analysis/results/AnalysisStartup.h"
#include "analysis/results/ResultsCIP.h"
#include "loadcombos/TzqLoadCombinationManager.h"
#include "model/project/TzqProjectCIP.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr int kWarmUp = 20;
constexpr int kRecalculations = 500;
constexpr double kTargetMicroseconds = 2000.0;

} // namespace

int main()
{
    const CScratchRegistry registry;
    InstallAnalysis();
    GetTzqLoadCombinationManager()->StartUp("Software\\Vantorell\\Zentrova\\Benchmark");
    CTzqProjectCIP project;
    for (int i = 0; i < kWarmUp; ++i)
        project.Calculate();

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRecalculations; ++i)
        project.Calculate();
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;

    const auto& results = dynamic_cast<const CResultsCIP&>(*project.GetResults());
    const double perRecalculation = elapsed.count() / kRecalculations;
    std::printf("default project: %d stability and %d strength results, %d governing checks\n",
                results.GetStabilityResultsCount(), results.GetStrengthResultsCount(),
                results.GetGoverningChecks().GetGoverningCheckCount());
    std::printf("recalculation: %.1f us (target under %.0f us)%s\n", perRecalculation, kTargetMicroseconds,
                perRecalculation < kTargetMicroseconds ? "" : "  MISSED");
    ResetTzqLoadCombinationManager();
    return 0;
}
