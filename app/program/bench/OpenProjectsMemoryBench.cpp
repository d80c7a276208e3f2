// The program's peak resident memory as the user opens projects: the program started in this
// process offscreen as the end-to-end test starts it, a Cantilever Wall made through the home
// page's link menu and every page of its three views shown once, then a project of each other
// type made and shown the same way. Prints the process's peak resident size (the kernel's
// VmHWM) with the one wall open and with the three projects open.
// Targets: at most 120 MB with one wall open and 160 MB with three projects open, in a Release
// build.

#include "app/program/bench/OffscreenProgram.h"

#include "app/windows/ProjectWindowsCIP.h"
#include "framework/ui/CustomTabSwitchedWnd.h"
#include "model/project/TzqProjectConfig.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using W = CProjectWindowsCIP_;

constexpr double kOneWallTargetMegabytes = 120.0;
constexpr double kThreeProjectsTargetMegabytes = 160.0;

// The peak resident size of the process so far.
double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1000.0;
    }
    return 0.0;
}

void ClickTab(CQtUser& user, CCustomTabSwitchedWnd& tabs, int tab)
{
    user.Click(&tabs, tabs.GetTabs()[static_cast<std::size_t>(tab)].rect.CenterPoint());
    user.Settle();
}

// Every page of every view of the project's windows, one after the other.
bool ShowEveryPage(COffscreenProgram& program, int type)
{
    CProjectWindowsCIP* set = program.Screens().GetProjectWindows(type);
    if (set == nullptr)
        return COffscreenProgram::Fail("the project has no windows");
    for (int view = 0; view < W::kViewCount; ++view) {
        ClickTab(program.User(), *set->GetMainTabs(), view);
        CCustomTabSwitchedWnd& pages = *set->GetViewTabs(static_cast<W::EView>(view));
        for (int page = 0; page < static_cast<int>(pages.GetTabs().size()); ++page) {
            ClickTab(program.User(), pages, page);
            if (pages.GetCurrentTab() != page)
                return COffscreenProgram::Fail("a page did not open");
        }
    }
    return true;
}

void PrintPeak(const char* what, double megabytes, double target)
{
    std::printf("peak resident memory with %s: %.1f MB (target at most %.0f MB)%s\n", what, megabytes, target,
                megabytes <= target ? "" : "  MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    COffscreenProgram program(argc, argv, "zv-memory-bench");
    if (!program.Start())
        return 1;

    for (const int type : {CTzqProjectConfig::CANTILEVER_WALL, CTzqProjectConfig::RESTRAINED_WALL,
                           CTzqProjectConfig::GRAVITY_WALL}) {
        if (program.MakeProject(type) == nullptr || !ShowEveryPage(program, type))
            return 1;
        if (type == CTzqProjectConfig::CANTILEVER_WALL)
            PrintPeak("one wall open", PeakMegabytes(), kOneWallTargetMegabytes);
    }
    PrintPeak("three projects open, one of each type", PeakMegabytes(), kThreeProjectsTargetMegabytes);
    return 0;
}
