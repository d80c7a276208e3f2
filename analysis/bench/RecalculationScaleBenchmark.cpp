// How a recalculation of the default project scales with its work: 1 to 16 load cases (each
// with its own axial load, so that no two are alike), 1 to 8 times the strength combinations
// (each copy with its own dead-load factor) and 1 to 8 stem sections. Each case runs in a
// process of its own, so that the peak memory printed is the case's own; the ratios are to the
// first case of the same axis. For a profiler, one case runs in the program's own process
// (with the number of recalculations made, to divide a counter's total by; with a count, it
// makes exactly that many after its warm-up, however long they take, so that two builds'
// totals under a simulator compare):
//     zv_analysis_RecalculationScaleBenchmark load-cases|combinations|sections FACTOR [COUNT]
// To show that a change to the calculation's speed keeps its results, `dump` prints every
// equation of every strength result and the safety factors and wall-top displacement of every
// stability result of every case (each after a few recalculations, so that it is built in
// memory an earlier one freed); two builds' dumps must be alike byte for byte.
// After the table, the 16 load cases against one on a single core, the CPU time the 16 take on
// the cores the process may run on against that on one, and whether the workers use any CPU
// while the process idles after its recalculations (their ticks in /proc/self/task/*/stat).

#include "analysis/bench/ScratchRegistry.h"
#include "analysis/results/AnalysisStartup.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/results/StrengthResults.h"
#include "framework/core/Hints.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/Equation.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "framework/model/ModelInputObject.h"
#include "framework/util/ParallelTasks.h"
#include "loadcombos/LoadSource.h"
#include "loadcombos/TzqLoadCombinationManager.h"
#include "model/project/TzqProjectCIP.h"
#include "model/project/UserInputsCIP.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWarmUp = 5;
constexpr int kMostRecalculations = 300;
constexpr double kTimeBudgetSeconds = 3.0;
constexpr int kMostLoadSets = 16;
// On one core the most load sets take at most this many times one load set's time, and on
// several cores at most this many times the CPU they take on one.
constexpr double kMostLoadSetsTimeRatio = 17.0;
constexpr double kCoresCpuRatio = 1.3;
constexpr std::chrono::milliseconds kIdling{100};

enum class EAxis { LOAD_SETS, STRENGTH_COMBINATIONS, STEM_SECTIONS };

struct TScaleCase {
    EAxis axis;
    int factor;
};

const TScaleCase kCases[] = {
    {EAxis::LOAD_SETS, 1},           {EAxis::LOAD_SETS, 2},           {EAxis::LOAD_SETS, 4},
    {EAxis::LOAD_SETS, 8},           {EAxis::LOAD_SETS, kMostLoadSets},          {EAxis::STRENGTH_COMBINATIONS, 1},
    {EAxis::STRENGTH_COMBINATIONS, 2}, {EAxis::STRENGTH_COMBINATIONS, 4}, {EAxis::STRENGTH_COMBINATIONS, 8},
    {EAxis::STEM_SECTIONS, 1},       {EAxis::STEM_SECTIONS, 2},       {EAxis::STEM_SECTIONS, 4},
    {EAxis::STEM_SECTIONS, 8},
};

// The axis a command line names.
const char* const kAxisArguments[] = {"load-cases", "combinations", "sections"};

const char* AxisName(EAxis axis)
{
    switch (axis) {
    case EAxis::LOAD_SETS:
        return "load cases";
    case EAxis::STRENGTH_COMBINATIONS:
        return "strength combinations (x)";
    case EAxis::STEM_SECTIONS:
        return "stem sections";
    }
    return "";
}

// Sets a field as the property grid does, so that its object hears the edit.
template <class T>
void EditInput(CModelInputObject& object, T& field, T value)
{
    const std::vector<CModelField>& fields = object.GetDescription().Fields();
    int fieldIndex = -1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].address(static_cast<void*>(&object)) == &field)
            fieldIndex = static_cast<int>(i);
    }
    field = value;
    const int item = object.GetDescription().ItemIndexOf(fieldIndex);
    object.GetPropertyPage()->Notify(HINT_PROPERTY_CHANGED, static_cast<DWORD_PTR>(item), 0);
}

void AddLoadSets(CUserInputsCIP& inputs, int count)
{
    for (int k = 1; k < count; ++k) {
        CLoadSet& loadSet = *inputs.AddLoadSet(("Load Case " + std::to_string(k + 1)).c_str());
        EditInput(loadSet, loadSet.m_HasAxialLoad, BYTE{TRUE});
        EditInput(loadSet, loadSet.m_AxialDeadLoad, 50.0 * k);
    }
}

void MultiplyStrengthCombinations(CUserInputsCIP& inputs, int factor)
{
    CPersistedLoadCombinationSet& set = inputs.m_Criteria.m_ConcreteLoadCombinations;
    const int count = set.GetCombinationCount();
    for (int copy = 1; copy < factor; ++copy) {
        for (int i = 0; i < count; ++i) {
            auto combination = std::make_unique<CPersistedLoadCombination>(*set.GetCombination(i));
            combination->SetName(combination->GetName() + (" #" + std::to_string(copy + 1)).c_str());
            combination->SetFactor(LS_DEAD, combination->GetFactor(LS_DEAD) * (1.0 + 0.01 * copy));
            set.GetCombinations().Add(std::move(combination));
        }
    }
}

// The stem's height shared among the sections.
void SplitStem(CUserInputsCIP& inputs, int sections)
{
    CRetWall& wall = inputs.m_Wall;
    const double height = wall.GetStemHeight();
    EditInput(wall, wall.m_NumberOfStemSections, sections - 1);
    EditInput(wall, wall.m_StemType, static_cast<int>(STEM_MULTI_SECTION));
    for (int i = 0; i < sections; ++i) {
        CStemPiece& section = *wall.GetStemPiece(i);
        EditInput(section, section.m_Height, height / sections);
    }
}

// Builds the case's project in the default one.
void PrepareCase(CUserInputsCIP& inputs, const TScaleCase& scaleCase)
{
    switch (scaleCase.axis) {
    case EAxis::LOAD_SETS:
        AddLoadSets(inputs, scaleCase.factor);
        break;
    case EAxis::STRENGTH_COMBINATIONS:
        MultiplyStrengthCombinations(inputs, scaleCase.factor);
        break;
    case EAxis::STEM_SECTIONS:
        SplitStem(inputs, scaleCase.factor);
        break;
    }
}

// Lends the case's project, in a scratch registry, to the use.
void WithCaseProject(const TScaleCase& scaleCase, const std::function<void(CTzqProjectCIP&)>& use)
{
    const CScratchRegistry registry;
    InstallAnalysis();
    GetTzqLoadCombinationManager()->StartUp("Software\\Vantorell\\Zentrova\\Benchmark");
    {
        CTzqProjectCIP project;
        PrepareCase(*static_cast<CUserInputsCIP*>(project.GetUserInputs()), scaleCase);
        use(project);
    }
    ResetTzqLoadCombinationManager();
}

void DumpEquation(const CEquation& equation, int depth)
{
    std::printf("%*s%d %s | %s | %s | %.17g | %d%d%d\n", 2 * depth, "", equation.GetId(),
                static_cast<const char*>(equation.GetTitle()), static_cast<const char*>(equation.GetFormulaText()),
                static_cast<const char*>(equation.GetQualifier()), equation.GetValue(), equation.IsCalculable(),
                equation.IsSatisfied(), equation.IsViolated());
    const CEquationList& items = equation.GetDisplayedItems();
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        DumpEquation(*items[i], depth + 1);
}

void DumpCollection(const char* part, const CDisplayGroupedEquationCollection& collection)
{
    std::printf(" %s\n", part);
    for (int g = 0; g < collection.GetGroupCount(); ++g) {
        const CEquationDisplayGroup& group = *collection.GetGroup(g);
        std::printf("  [%s]\n", static_cast<const char*>(group.GetTitle()));
        for (int e = 0; e < group.GetEquationCount(); ++e)
            DumpEquation(*group.GetEquation(e), 2);
    }
    for (int e = 0; e < collection.GetEquationCount(); ++e)
        DumpEquation(*collection.GetEquation(e), 2);
}

void DumpCase(const TScaleCase& scaleCase)
{
    WithCaseProject(scaleCase, [&scaleCase](CTzqProjectCIP& project) {
        for (int i = 0; i < 3; ++i)
            project.Calculate();
        const CResultsCIP& results = dynamic_cast<const CResultsCIP&>(*project.GetResults());
        for (int i = 0; i < results.GetStabilityResultsCount(); ++i) {
            const CStabilityResults& stability = *results.GetStabilityResults(i);
            const TWallTopDisplacement none;
            const TWallTopDisplacement& top = stability.wallTopDisplacement ? *stability.wallTopDisplacement : none;
            std::printf("%s %d: %s | OFS %.17g | AFS %.17g | bearing %.17g | top %.17g %.17g\n", AxisName(scaleCase.axis),
                        scaleCase.factor, static_cast<const char*>(stability.name), stability.OFS, stability.AFS,
                        stability.maxBearingPressure, top.flexural, top.rotation);
        }
        for (int i = 0; i < results.GetStrengthResultsCount(); ++i) {
            const CStrengthResults& strength = *results.GetStrengthResults(i);
            std::printf("%s %d: %s (load set %d)\n", AxisName(scaleCase.axis), scaleCase.factor,
                        static_cast<const char*>(strength.name), strength.loadSetIndex);
            DumpCollection("stem", strength.stem.GetDisplayCollection());
            DumpCollection("heel", strength.heel.GetDisplayCollection());
            DumpCollection("toe", strength.toe.GetDisplayCollection());
        }
    });
}

struct TTimes {
    double medianMicroseconds;
    double minMicroseconds;
    // The process's, every thread's together, per recalculation.
    double cpuMicroseconds;
    int strengthResults;
    int recalculations;
    // What the threads besides the caller's used while the process idled after the runs.
    long idleTicks;
};

// The CPU time of every thread of the process but the calling one, in clock ticks.
long OtherThreadsTicks()
{
    long ticks = 0;
    const std::string self = std::to_string(getpid());
    for (const std::filesystem::directory_entry& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == self)
            continue;
        std::ifstream stat(task.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // The fields after the name, which is in parentheses and may hold spaces: utime and stime
        // are the 12th and 13th.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string skipped;
        for (int i = 0; i < 11; ++i)
            fields >> skipped;
        long utime = 0;
        long stime = 0;
        fields >> utime >> stime;
        ticks += utime + stime;
    }
    return ticks;
}

double CpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

// Without a count, as many as the time budget allows, at most kMostRecalculations.
TTimes TimeCase(const TScaleCase& scaleCase, int count = 0)
{
    TTimes times{};
    WithCaseProject(scaleCase, [&times, count](CTzqProjectCIP& project) {
        for (int i = 0; i < kWarmUp; ++i)
            project.Calculate();
        std::vector<double> durations;
        const auto budgetStart = std::chrono::steady_clock::now();
        const auto more = [&] {
            if (count > 0)
                return static_cast<int>(durations.size()) < count;
            return static_cast<int>(durations.size()) < kMostRecalculations &&
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - budgetStart).count() <
                       kTimeBudgetSeconds;
        };
        const double cpuStart = CpuMicroseconds();
        while (more()) {
            const auto start = std::chrono::steady_clock::now();
            project.Calculate();
            durations.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        times.cpuMicroseconds = (CpuMicroseconds() - cpuStart) / static_cast<double>(durations.size());
        const long ticksBefore = OtherThreadsTicks();
        std::this_thread::sleep_for(kIdling);
        times.idleTicks = OtherThreadsTicks() - ticksBefore;
        std::sort(durations.begin(), durations.end());
        times.medianMicroseconds = durations[durations.size() / 2];
        times.minMicroseconds = durations.front();
        times.recalculations = kWarmUp + static_cast<int>(durations.size());
        times.strengthResults = dynamic_cast<const CResultsCIP&>(*project.GetResults()).GetStrengthResultsCount();
    });
    return times;
}

struct TCaseResult {
    TTimes times;
    long peakKilobytes;
};

// Keeps the process on the first core it may run on; false when it cannot.
bool PinToOneCore()
{
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) != 0)
        return false;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (!CPU_ISSET(core, &cores))
            continue;
        CPU_ZERO(&cores);
        CPU_SET(core, &cores);
        return sched_setaffinity(0, sizeof cores, &cores) == 0;
    }
    return false;
}

// Runs the case in a child process, on one core or on those this process may run on; false
// when the child failed.
bool RunInChild(const TScaleCase& scaleCase, TCaseResult& result, bool oneCore = false)
{
    int channel[2];
    if (pipe(channel) != 0)
        return false;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        close(channel[0]);
        if (oneCore && !PinToOneCore())
            _exit(1);
        const TTimes times = TimeCase(scaleCase);
        const bool written = write(channel[1], &times, sizeof times) == static_cast<ssize_t>(sizeof times);
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    const bool read = ::read(channel[0], &result.times, sizeof result.times) == static_cast<ssize_t>(sizeof result.times);
    close(channel[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return false;
    result.peakKilobytes = usage.ru_maxrss;
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const char* Verdict(bool met)
{
    return met ? "" : "  MISSED";
}

// The most load sets against one, on one core and on the cores the process may run on: how the
// time grows with the work, and what the workers cost besides it.
bool PrintCoreFigures(const TCaseResult& mostLoadSetsOnAllCores)
{
    TCaseResult one{};
    TCaseResult most{};
    const TScaleCase oneLoadSet{EAxis::LOAD_SETS, 1};
    const TScaleCase mostLoadSets{EAxis::LOAD_SETS, kMostLoadSets};
    if (!RunInChild(oneLoadSet, one, true) || !RunInChild(mostLoadSets, most, true)) {
        std::printf("on one core: FAILED\n");
        return false;
    }
    const double timeRatio = most.times.medianMicroseconds / one.times.medianMicroseconds;
    std::printf("on one core: %d load cases %.3f ms, 1 load case %.3f ms: %.2fx (target at most %.0fx)%s\n", kMostLoadSets,
                most.times.medianMicroseconds / 1000.0, one.times.medianMicroseconds / 1000.0, timeRatio,
                kMostLoadSetsTimeRatio, Verdict(timeRatio <= kMostLoadSetsTimeRatio));
    const double cpuRatio = mostLoadSetsOnAllCores.times.cpuMicroseconds / most.times.cpuMicroseconds;
    std::printf("CPU per recalculation of %d load cases: %.3f ms on %d cores, %.3f ms on one: %.2fx (target at most %.1fx)%s\n",
                kMostLoadSets, mostLoadSetsOnAllCores.times.cpuMicroseconds / 1000.0,
                ParallelTasks::WorkerCount(kMostLoadSets), most.times.cpuMicroseconds / 1000.0, cpuRatio, kCoresCpuRatio,
                Verdict(cpuRatio <= kCoresCpuRatio));
    const long idleTicks = mostLoadSetsOnAllCores.times.idleTicks;
    std::printf("workers' CPU over %lld ms of idling after the recalculations: %ld ticks of %ld per second (target 0)%s\n",
                static_cast<long long>(kIdling.count()), idleTicks, sysconf(_SC_CLK_TCK), Verdict(idleTicks == 0));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "dump") {
        for (const TScaleCase& scaleCase : kCases)
            DumpCase(scaleCase);
        return 0;
    }
    if (argc == 3 || argc == 4) {
        for (int axis = 0; axis < 3; ++axis) {
            if (std::string(argv[1]) != kAxisArguments[axis])
                continue;
            const TTimes times =
                TimeCase({static_cast<EAxis>(axis), std::atoi(argv[2])}, argc == 4 ? std::atoi(argv[3]) : 0);
            std::printf("%s %s: %d strength results, median %.3f ms, min %.3f ms, %d recalculations\n", argv[1], argv[2],
                        times.strengthResults, times.medianMicroseconds / 1000.0, times.minMicroseconds / 1000.0,
                        times.recalculations);
            return 0;
        }
        std::fprintf(stderr, "usage: %s [dump | load-cases|combinations|sections FACTOR [COUNT]]\n", argv[0]);
        return 2;
    }
    std::printf("%-27s %6s %9s %12s %9s %8s %9s %8s\n", "case", "factor", "strength", "median (ms)", "min (ms)",
                "x first", "peak (MB)", "x first");
    TCaseResult first{};
    TCaseResult mostLoadSets{};
    for (const TScaleCase& scaleCase : kCases) {
        TCaseResult result{};
        if (!RunInChild(scaleCase, result)) {
            std::printf("%-27s %6d  FAILED\n", AxisName(scaleCase.axis), scaleCase.factor);
            return 1;
        }
        if (scaleCase.factor == 1)
            first = result;
        if (scaleCase.axis == EAxis::LOAD_SETS && scaleCase.factor == kMostLoadSets)
            mostLoadSets = result;
        std::printf("%-27s %6d %9d %12.3f %9.3f %8.2f %9.1f %8.2f\n", AxisName(scaleCase.axis), scaleCase.factor,
                    result.times.strengthResults, result.times.medianMicroseconds / 1000.0, result.times.minMicroseconds / 1000.0,
                    result.times.medianMicroseconds / first.times.medianMicroseconds, result.peakKilobytes / 1024.0,
                    static_cast<double>(result.peakKilobytes) / first.peakKilobytes);
    }
    return PrintCoreFigures(mostLoadSets) ? 0 : 1;
}
