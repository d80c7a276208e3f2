// How long the default project's report output takes: (a) the full-page drawing drawn into a
// 96-dpi image of 7.5 x 8.0 in, and (b) the detailed report rebuilt, paginated and printed
// whole into a 600-dpi PDF through the report view and the print loop.

#include "analysis/results/AnalysisStartup.h"
#include "analysis/results/ResultsCIP.h"
#include "framework/preferences/UserPreferences.h"
#include "framework/report/ReportView.h"
#include "graphics/wall/GraphicsPreferences.h"
#include "graphics/wall/WallDrawer.h"
#include "loadcombos/TzqLoadCombinationManager.h"
#include "model/project/TzqProjectCIP.h"
#include "platform/qt/ImageDC.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/PrintDialog.h"
#include "platform/wnd/WinApp.h"
#include "reports/items/DetailedReport.h"
#include "reports/items/DetailedReportData.h"
#include "testsupport/TemporaryRegistry.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Builds the default project, calculates it once, then times two outputs with the same wall
// drawer: a drawing into a fresh image, and a print of the report view into a PDF. TimePerRun does
// the timing for both. The order of the setup matters: the registry and Qt come up before the
// project, and the graphics preferences are published before the drawer and the report take them.
// A missed target is only printed; the exit code stays 0.
constexpr int kWarmUp = 3;
constexpr int kDrawings = 50;
constexpr int kReports = 15;
constexpr double kReportTargetMilliseconds = 300.0;

// The print dialog answered at once with the PDF file.
class CAnsweredPrintDialogBackend : public CScopedQtBackend {
public:
    explicit CAnsweredPrintDialogBackend(std::string pdf) : m_pdf(std::move(pdf)) {}
    bool RunPrintDialog(TPrintDialogRequest& request) override
    {
        // Answers without opening a window, so a timed print doesn't wait for a user.
        request.printer.pdfPath = m_pdf;
        return true;
    }

private:
    std::string m_pdf;
};

struct TTimes {
    double mean = 0.0;
    double median = 0.0;
};

// Milliseconds a run over the runs after the warm-up: their mean and, steadier on a busy
// machine, their median.
TTimes TimePerRun(int runs, const std::function<void()>& run)
{
    // The warm-up runs aren't timed, so one-time costs such as filling caches stay out of the
    // figures.
    for (int i = 0; i < kWarmUp; ++i)
        run();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        // steady_clock doesn't jump when the system time is set.
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    TTimes result;
    result.mean = std::accumulate(times.begin(), times.end(), 0.0) / runs;
    std::sort(times.begin(), times.end());
    // Needs the sorted times. For 15 runs the median is times[7]; for 50 it is the mean of
    // times[24] and times[25]. With 0 runs there is no element to read, so runs must be at least
    // 1.
    result.median = runs % 2 == 1 ? times[runs / 2] : (times[runs / 2 - 1] + times[runs / 2]) / 2.0;
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    const CTemporaryRegistry registry;
    // Stops before StartUp is given its registry path if the temporary registry isn't ready.
    if (!registry.IsReady())
        return 2;
    // Qt reads this variable when QApplication is built, so it is set before. A platform chosen by
    // the caller is kept; otherwise offscreen needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InstallScreenDC();
    InstallAnalysis();
    GetTzqLoadCombinationManager()->StartUp("Software\\Vantorell\\Zentrova\\Benchmark");
    CTzqProjectCIP project;
    project.Calculate();
    project.GetInputs().m_ProjectInfo.m_Title = "Benchmark Wall";

    // As the program does when it starts: the report tables read them.
    PublishGraphicsPreferences();
    CWallDrawer drawer;
    drawer.SetPreferencesProviders(GetScreenGraphicsPreferences(), GetPrinterGraphicsPreferences());
    drawer.SetDrawingContext(&project.GetInputs(), dynamic_cast<CResultsCIP*>(project.GetResults()), 0, 0, 0);
    const TTimes drawing = TimePerRun(kDrawings, [&] {
        // 7.5 in at 96 dpi makes 720 pixels, and 8.0 in makes 768. The image is made inside the
        // run, so its allocation is timed too.
        CImageDC dc(CSize(720, 768), 96);
        drawer.Draw(&dc, CRect(0, 0, 720, 768), 26, 0);
    });

    const std::string pdf = (std::filesystem::temp_directory_path() / "zv-report-benchmark.pdf").string();
    const CScopedHeadlessUserInterface ui;
    CAnsweredPrintDialogBackend backend(pdf);
    CWinApp app("Benchmark");
    CWnd frame;
    frame.Create(nullptr, "Benchmark", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400), nullptr, 0);
    app.m_pMainWnd = &frame;
    CUserPreferences preferences;
    CDetailedReport report;
    CDetailedReport::TData data;
    if (!GetDetailedReportData(project, data))
        return 4;
    report.SetData(data);
    report.SetPrintSettings(&preferences, &project.GetInputs().m_ProjectInfo, 1, &drawer, &drawer);
    report.GetCommonFormat()->SetFontsFrom(*GetPrinterGraphicsPreferences());
    auto* view = new CReportView;
    view->Create(nullptr, nullptr, WS_CHILD, CRect(), &frame, 76767);
    view->SetReport(&report);
    view->SetDrawingManager(&drawer);
    const TTimes printing = TimePerRun(kReports, [&] { view->OnFilePrint(); });
    const int pages = report.GetPageCount();
    // Cleared before the frame goes, so the application keeps no pointer to a destroyed window.
    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();

    std::printf("full-page drawing (item 26, 720 x 768 at 96 dpi): median %.2f ms, mean %.2f ms\n", drawing.median,
                drawing.mean);
    std::printf("detailed report, %d pages to a 600-dpi PDF: median %.1f ms, mean %.1f ms (target under %.0f ms)%s\n",
                pages, printing.median, printing.mean, kReportTargetMilliseconds,
                printing.median < kReportTargetMilliseconds ? "" : "  MISSED");
    std::filesystem::remove(pdf);
    ResetTzqLoadCombinationManager();
    return 0;
}
