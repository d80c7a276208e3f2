#include "PageWindowManager.h"
#include "ProgramFixture.h"

#include "analysis/results/AnalysisStartup.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/results/StrengthResults.h"
#include "app/base/ZvtShellDocument.h"
#include "app/commands/TzqCommandHandler.h"
#include "app/commands/TzqCommandIds.h"
#include "app/commands/TzqReportPrintingManager.h"
#include "app/core/ZvtMFCMainFrame.h"
#include "framework/project/ProjectManager.h"
#include "framework/report/Report.h"
#include "framework/report/ReportCommonFormat.h"
#include "framework/report/ReportItem.h"
#include "framework/report/ReportView.h"
#include "framework/ui/PropertyDialogRunner.h"
#include "graphics/wall/GraphicsPreferences.h"
#include "graphics/wall/WallDrawer.h"
#include "model/loads/LoadSet.h"
#include "model/project/ProjectResults.h"
#include "model/project/TzqProjectCIP.h"
#include "model/project/TzqProjectManager.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/wnd/CmdUI.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/MessageLoop.h"
#include "platform/wnd/PreviewView.h"
#include "reports/items/DetailedReport.h"
#include "reports/items/DetailedReportContent.h"
#include "reports/items/FullPageDrawingReport.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

// A report whose 10.5 in header leaves no room on a Letter page.
class CNoRoomReport : public CReport {
public:
    class CTallHeader : public CReportItemImpl {
    public:
        TSizeInches MeasureContent(DWORD) override { return {7.5, 10.5}; }
    };

    CNoRoomReport() { SetHeader(&m_header); }

    CTallHeader m_header;
};

class CNoRoomPrintingManager : public CZvtReportPrintingManager {
public:
    CReport* GetReport() override { return &m_report; }
    CPropertyProvider2* GetReportContentProvider() override { return nullptr; }

    CNoRoomReport m_report;
};

// All the text a printed page wrote, in order.
std::string PageText(const std::vector<TDrawCall>& page)
{
    std::string text;
    for (const TDrawCall& call : page)
        text += call.text.str() + "\n";
    return text;
}

// The checks view's pages drawn from the drawer's selection: Stability, Toe, Heel and the stem's
// Forces, Moment, Shear and Other.
constexpr int kStabilityPage[] = {18};
constexpr int kStrengthPages[] = {19, 20, 21, 22, 23, 25};

std::string PagesText(std::span<const int> items)
{
    std::string text;
    for (int item : items) {
        CRecordingDC dc;
        GetWallDrawer().Draw(&dc, CRect(0, 0, 720, 960), item, 0);
        for (const TDrawCall& call : dc.DrawnTexts())
            text += call.text.str() + "\n";
        for (const TDrawCall& call : dc.CallsOf(EDrawOp::TextOut))
            text += call.text.str() + "\n";
    }
    return text;
}

class ReportPrintingTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        InstallAnalysis();
        ASSERT_TRUE(program->app.InitInstance());
        frame = dynamic_cast<CZvtMFCMainFrame*>(program->app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        handler = dynamic_cast<CTzqCommandHandler*>(frame->GetCommandHandler());
        ASSERT_NE(handler, nullptr);
        windows.homePage = false;
        handler->SetWindowManager(&windows);
        manager = dynamic_cast<CTzqReportPrintingManager*>(handler->GetPrintingManager());
        ASSERT_NE(manager, nullptr);
        manager->SetWindowManager(&windows);
        previousRunner = SetPropertyDialogRunner([this](const TPropertyDialogRequest& request) {
            contentDialogs.push_back(request);
            return contentAnswer;
        });
        CProjectManager* projects = GetCurrentProjectManager();
        project = dynamic_cast<CTzqProjectCIP*>(projects->AddNewProject(CTzqProjectConfig::CANTILEVER_WALL, "Wall"));
        projects->SetCurrentProject(CTzqProjectConfig::CANTILEVER_WALL, project);
        project->Recalculate();
    }
    void TearDown() override
    {
        GetWallDrawer().SetDrawingContext(nullptr, nullptr, -1, -1, -1);
        GetWallDrawer().SetPreferencesProviders(nullptr, nullptr);
        for (int option = 0; option < CDetailedReportContent::OPTION_COUNT; ++option)
            GetDetailedReportContent().Set(option, true);
        SetPropertyDialogRunner(previousRunner);
        SetProjectResultsFactory(nullptr);
        ProgramTest::TearDown();
    }

    bool Enabled(UINT id)
    {
        CCmdUI query(id);
        query.DoUpdate(frame, TRUE);
        return query.m_bEnabled != FALSE;
    }
    void Command(UINT id)
    {
        frame->SendMessage(WM_COMMAND, id, 0);
        RunUntilIdle();
    }
    void AnswerPrintDialog(const char* path = "/tmp/report-printing.pdf")
    {
        backend.QueuePrintDialogAnswer([path](TPrintDialogRequest& request) { request.printer.pdfPath = path; });
    }
    CResultsCIP& Results() { return *dynamic_cast<CResultsCIP*>(project->GetResults()); }
    std::vector<CString> MessageTexts() const
    {
        std::vector<CString> texts;
        for (const auto& message : ui.Messages())
            texts.push_back(message.text);
        return texts;
    }

    CZvtMFCMainFrame* frame = nullptr;
    CTzqCommandHandler* handler = nullptr;
    CTzqReportPrintingManager* manager = nullptr;
    CPageWindowManager windows;
    CTzqProjectCIP* project = nullptr;
    TPropertyDialogRunner previousRunner;
    std::vector<TPropertyDialogRequest> contentDialogs;
    int contentAnswer = 1;
};

TEST_F(ReportPrintingTest, ThereIsAReportOnlyOnAPageOfAWallProject)
{
    struct TCase {
        const char* what;
        bool homePage;
        int currentId;
        bool windowManager;
        bool report;
    };
    const TCase cases[] = {
        {"a project page", false, CTzqProjectConfig::CANTILEVER_WALL, true, true},
        {"the home page", true, CTzqProjectConfig::CANTILEVER_WALL, true, false},
        {"no current project type", false, 99999, true, false},
        {"no window manager", false, CTzqProjectConfig::CANTILEVER_WALL, false, false},
    };
    CProjectManager* projects = GetCurrentProjectManager();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        windows.homePage = c.homePage;
        manager->SetWindowManager(c.windowManager ? &windows : nullptr);
        projects->SetCurrentProject(c.currentId, c.currentId == 99999 ? nullptr : project);
        for (int choice : {0, 1}) {
            manager->SetReportChoice(choice);
            EXPECT_EQ(manager->GetReport() != nullptr, c.report) << choice;
            EXPECT_EQ(manager->GetReportContentProvider() != nullptr, c.report && choice == 0) << choice;
        }
        for (UINT id : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_FULL_PAGE_DRAWING,
                        ID_FILE_PREVIEW_FULL_PAGE_DRAWING})
            EXPECT_EQ(Enabled(id), c.report) << id;
        if (!c.report) {
            ui.Clear();
            Command(ID_FILE_PRINT_DIRECT);
            Command(ID_FILE_PREVIEW_FULL_PAGE_DRAWING);
            EXPECT_EQ(MessageTexts(), (std::vector<CString>{"No report available.", "No report available."}));
            EXPECT_TRUE(contentDialogs.empty());
            EXPECT_TRUE(backend.ShownPrintDialogs().empty());
        }
    }
    manager->SetReportChoice(2);
    windows.homePage = false;
    manager->SetWindowManager(&windows);
    projects->SetCurrentProject(CTzqProjectConfig::CANTILEVER_WALL, project);
    EXPECT_EQ(manager->GetReport(), nullptr);
}

TEST_F(ReportPrintingTest, TheDetailedReportPointsAtTheCurrentResultsAndLetsGoOfThemWhenTheyGo)
{
    ASSERT_EQ(manager->GetReportChoice(), 0);
    EXPECT_EQ(manager->GetReport(), &manager->GetDetailedReport());
    EXPECT_EQ(manager->GetReportContentProvider(), &GetDetailedReportContent().GetProperties());
    CResultsCIP& results = Results();
    const CStemResults& stem = results.GetStrengthResults(0)->stem;
    const CDetailedReport::TData& data = manager->GetDetailedReport().GetData();
    EXPECT_EQ(data.criteria, project->GetInputs().m_Criteria.GetPropertyPage());
    EXPECT_EQ(data.notes, &project->GetInputs().m_ProjectInfo);
    EXPECT_EQ(data.results, &results);
    EXPECT_EQ(data.governingChecks, &results.GetGoverningChecks());
    EXPECT_EQ(data.stemDevelopment, &results.GetStemDevLengthCalcs().GetDisplayCollection());
    EXPECT_EQ(data.stemFlexuralCapacity, &stem.GetMomentResults().GetCapacity().GetDisplayCollection());
    EXPECT_EQ(data.stemShearCapacity, &stem.GetShearResults().GetCapacity().GetDisplayCollection());
    EXPECT_EQ(data.stemMomentChecks, nullptr);
    EXPECT_EQ(data.stemShearChecks, nullptr);
    EXPECT_EQ(data.stemMiscellaneousChecks, nullptr);
    EXPECT_EQ(data.summaryTable, results.GetSummaryTable());
    EXPECT_EQ(data.strengthTable, results.GetStrengthTable());
    EXPECT_EQ(data.stabilityTable, results.GetStabilityTable());
    EXPECT_EQ(data.conditions, project->GetConditions());
    EXPECT_TRUE(manager->GetDetailedReport().IsReady());

    // Results without any: no report, no pointers kept, the commands disabled.
    SetProjectResultsFactory(nullptr);
    project->Calculate();
    ASSERT_EQ(project->GetResults(), nullptr);
    EXPECT_EQ(manager->GetReport(), nullptr);
    EXPECT_FALSE(manager->GetDetailedReport().IsReady());
    EXPECT_EQ(manager->GetDetailedReport().GetData().results, nullptr);
    EXPECT_EQ(manager->GetDetailedReport().GetData().stemFlexuralCapacity, nullptr);
    EXPECT_FALSE(Enabled(ID_FILE_PRINT_DIRECT));
    // The full-page drawing needs no results.
    manager->SetReportChoice(1);
    EXPECT_EQ(manager->GetReport(), &manager->GetFullPageDrawingReport());
}

TEST_F(ReportPrintingTest, TheReportsCommonFontsComeFromThePrinterPreferences)
{
    CGraphicsPreferences& printer = *GetPrinterGraphicsPreferences();
    const CLogFont keptFonts[] = {printer.m_DimensionFont, printer.m_TableColumnHeaderFont, printer.m_CalcOutlineFont,
                                  printer.m_EquationFont, printer.m_EquationGroupHeaderFont};
    const COLORREF keptColors[] = {printer.m_EquationsColor, printer.m_EquationHeadersColor};
    const CLogFont dimension("Dimension", 9, FALSE, FALSE, FALSE);
    const CLogFont columnHeader("Column Header", 10, TRUE, FALSE, FALSE);
    const CLogFont outline("Outline", 11, FALSE, FALSE, TRUE);
    const CLogFont equation("Equation", 12, FALSE, FALSE, FALSE);
    const CLogFont groupHeader("Group Header", 13, FALSE, TRUE, FALSE);
    printer.m_DimensionFont = dimension;
    printer.m_TableColumnHeaderFont = columnHeader;
    printer.m_CalcOutlineFont = outline;
    printer.m_EquationFont = equation;
    printer.m_EquationGroupHeaderFont = groupHeader;
    printer.m_EquationsColor = RGB(1, 2, 3);
    printer.m_EquationHeadersColor = RGB(4, 5, 6);

    for (int choice : {0, 1}) {
        SCOPED_TRACE(choice);
        manager->SetReportChoice(choice);
        CReport* report = manager->GetReport();
        ASSERT_NE(report, nullptr);
        CReportCommonFormat& format = *report->GetCommonFormat();
        const CLogFont untouched = CReportCommonFormat().GetFont(2);
        const CLogFont expected[] = {outline,   untouched, dimension, columnHeader, dimension, columnHeader,
                                     dimension, dimension, columnHeader, equation,  groupHeader};
        for (int slot = 1; slot <= CReportCommonFormat::kFontCount; ++slot)
            EXPECT_TRUE(format.GetFont(slot) == expected[slot - 1]) << "slot " << slot;
        EXPECT_EQ(format.GetValue1(), static_cast<int>(RGB(1, 2, 3)));
        EXPECT_EQ(format.GetValue2(), static_cast<int>(RGB(4, 5, 6)));
    }
    printer.m_DimensionFont = keptFonts[0];
    printer.m_TableColumnHeaderFont = keptFonts[1];
    printer.m_CalcOutlineFont = keptFonts[2];
    printer.m_EquationFont = keptFonts[3];
    printer.m_EquationGroupHeaderFont = keptFonts[4];
    printer.m_EquationsColor = keptColors[0];
    printer.m_EquationHeadersColor = keptColors[1];
}

TEST_F(ReportPrintingTest, PrintReportAsksForTheContentFirstAndCtrlPPrintsTheReportLastChosen)
{
    // Cancelled or closed: nothing is printed and the view is given no report.
    for (int answer : {2, 8}) {
        contentAnswer = answer;
        Command(ID_FILE_PRINT_DIRECT);
    }
    ASSERT_EQ(contentDialogs.size(), 2u);
    const TPropertyDialogRequest& request = contentDialogs[0];
    EXPECT_EQ(request.title, "Choose Report Content");
    EXPECT_EQ(request.source, &GetDetailedReportContent().GetProperties());
    EXPECT_EQ(request.size, CSize(400, 300));
    EXPECT_EQ(request.backgroundTop, RGB(235, 235, 255));
    EXPECT_EQ(request.backgroundBottom, RGB(255, 255, 255));
    EXPECT_TRUE(request.customBackground);
    EXPECT_TRUE(backend.ShownPrintDialogs().empty());
    ASSERT_NE(manager->GetReportView(), nullptr);
    EXPECT_EQ(manager->GetReportView()->GetReport(), nullptr);

    // OK: the print dialog, then the detailed report's pages.
    contentAnswer = 1;
    AnswerPrintDialog();
    Command(ID_FILE_PRINT_DIRECT);
    ASSERT_EQ(backend.PrintJobs().size(), 1u);
    const size_t pageCount = backend.PrintJobs()[0].pages.size();
    ASSERT_GT(pageCount, 1u);
    EXPECT_EQ(backend.ShownPrintDialogs().back().maxPage, pageCount);
    const std::string count = std::to_string(pageCount);
    EXPECT_NE(PageText(backend.PrintJobs()[0].pages.front()).find("Page 1 of " + count), std::string::npos);
    EXPECT_NE(PageText(backend.PrintJobs()[0].pages.back()).find("Page " + count + " of " + count), std::string::npos);

    // Print without options: no content dialog, the same report.
    AnswerPrintDialog();
    Command(ID_FILE_PRINT);
    EXPECT_EQ(contentDialogs.size(), 3u);
    ASSERT_EQ(backend.PrintJobs().size(), 2u);
    EXPECT_EQ(backend.PrintJobs()[1].pages.size(), pageCount);

    // The full-page drawing: no content dialog, one page; Ctrl+P prints it again from then on.
    for (UINT command : {ID_FILE_PRINT_FULL_PAGE_DRAWING, ID_FILE_PRINT}) {
        SCOPED_TRACE(command);
        AnswerPrintDialog();
        Command(command);
        EXPECT_EQ(contentDialogs.size(), 3u);
        const TNullPrintJob& drawing = backend.PrintJobs().back();
        ASSERT_EQ(drawing.pages.size(), 1u);
        const std::string text = PageText(drawing.pages[0]);
        EXPECT_NE(text.find("Design Detail"), std::string::npos);
        EXPECT_NE(text.find("Page 1 of 1"), std::string::npos);
    }
    EXPECT_EQ(backend.PrintJobs().size(), 4u);
    EXPECT_EQ(manager->GetReportChoice(), 1);
    EXPECT_TRUE(ui.Messages().empty());
}

// The report's drawings select their own combinations in the drawer as they draw; once the
// report is printed, or its preview closed, the checks view's pages draw the user's again.
TEST_F(ReportPrintingTest, PrintingOrPreviewingTheDetailedReportLeavesTheDrawersSelectionAsItWas)
{
    // The stability checks of every combination, the governing strength checks, nothing else.
    using C = CDetailedReportContent;
    for (int option : {C::SUMMARY_PAGE, C::CONCISE_RESULTS, C::FORCE_CALCULATIONS, C::GOVERNING_STABILITY_ONLY,
                       C::INDEPENDENT_STRENGTH_CHECKS})
        GetDetailedReportContent().Set(option, false);
    // A second load case, surcharged, reports stability combinations that differ from the first's.
    CLoadSet& surcharged = *project->GetInputs().AddLoadSet("Surcharged");
    surcharged.m_SurchargeType = SURCHARGE_PRESSURE;
    surcharged.m_SurchargePressure = 250.0 / 144.0;
    project->Recalculate();
    CWallDrawer& drawer = GetWallDrawer();
    drawer.SetPreferencesProviders(GetScreenGraphicsPreferences(), GetPrinterGraphicsPreferences());
    const auto pages = [] {
        return std::make_pair(PagesText(kStabilityPage), PagesText(kStrengthPages));
    };
    drawer.SetDrawingContext(&project->GetInputs(), &Results(), 0, Results().GetStrengthResultsCount() - 1,
                             Results().GetStabilityResultsCount() - 1);
    const auto lastPages = pages();
    const auto selectFirst = [&] { drawer.SetDrawingContext(&project->GetInputs(), &Results(), 0, 0, 0); };
    selectFirst();
    ASSERT_NE(pages().first, lastPages.first) << "the Stability page shows which combination it draws";
    ASSERT_NE(pages().second, lastPages.second) << "so do the strength pages";
    // The first combinations are selected, and the pages draw as they do once selected anew.
    const auto expectUserSelection = [&] {
        EXPECT_EQ(drawer.GetSelectedStrengthResults(), Results().GetStrengthResults(0));
        EXPECT_EQ(drawer.GetSelectedStabilityResults(), Results().GetStabilityResults(0));
        EXPECT_EQ(drawer.GetCurrentStabilityResults(), nullptr);
        const auto drawn = pages();
        selectFirst();
        EXPECT_TRUE(drawn == pages()) << "the pages draw the first combinations";
    };

    AnswerPrintDialog();
    Command(ID_FILE_PRINT_DIRECT);
    ASSERT_EQ(backend.PrintJobs().size(), 1u);
    const size_t pageCount = backend.PrintJobs()[0].pages.size();
    {
        SCOPED_TRACE("printed");
        expectUserSelection();
    }

    // The preview draws its pages while it is open, every one of them here.
    Command(ID_FILE_PRINT_PREVIEW);
    auto* preview = dynamic_cast<CPreviewView*>(frame->GetActiveView());
    ASSERT_NE(preview, nullptr);
    preview->MoveWindow(0, 30, 1000, 600);
    RunUntilIdle();
    for (size_t page = 1; page < pageCount; ++page)
        Command(AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(preview->GetCurrentPage(), pageCount);
    EXPECT_NE(drawer.GetSelectedStrengthResults(), Results().GetStrengthResults(0)) << "the preview drew its drawings";
    Command(AFX_ID_PREVIEW_CLOSE);
    ASSERT_NE(dynamic_cast<CPreviewView*>(frame->GetActiveView()), preview);
    {
        SCOPED_TRACE("previewed");
        expectUserSelection();
    }
    EXPECT_TRUE(ui.Messages().empty());
}

// A print fits the toe's and the heel's views on the printer; a later drawing where they have no
// room draws them, and the loads and bar callouts on them, as it did before the print.
TEST_F(ReportPrintingTest, TheToeAndHeelPagesDrawTheSameBeforeAndAfterAPrint)
{
    constexpr int kFootingPages[] = {19, 20};
    CWallDrawer& drawer = GetWallDrawer();
    drawer.SetPreferencesProviders(GetScreenGraphicsPreferences(), GetPrinterGraphicsPreferences());
    drawer.SetDrawingContext(&project->GetInputs(), &Results(), 0, 0, 0);
    const std::string before = PagesText(kFootingPages);
    ASSERT_NE(before.find("Unfactored Loads"), std::string::npos);

    AnswerPrintDialog();
    Command(ID_FILE_PRINT_DIRECT);
    ASSERT_EQ(backend.PrintJobs().size(), 1u);
    std::string printed;
    for (const std::vector<TDrawCall>& page : backend.PrintJobs()[0].pages)
        printed += PageText(page);
    EXPECT_NE(printed.find("psf (Self-wt)"), std::string::npos) << "the printed footing drawings carry their loads";
    drawer.SetDrawingContext(&project->GetInputs(), &Results(), 0, 0, 0);
    EXPECT_EQ(PagesText(kFootingPages), before);
}

TEST_F(ReportPrintingTest, AReportViewWhoseWindowWentIsMadeAgain)
{
    manager->SetReportChoice(1);
    AnswerPrintDialog();
    Command(ID_FILE_PRINT);
    CReportView* first = manager->GetReportView();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetDlgCtrlID(), 76767);
    EXPECT_EQ(first->GetParent(), frame);
    EXPECT_FALSE(first->IsWindowVisible());
    first->DestroyWindow();
    EXPECT_EQ(manager->GetReportView(), nullptr);

    AnswerPrintDialog();
    Command(ID_FILE_PRINT);
    CReportView* second = manager->GetReportView();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetDlgCtrlID(), 76767);
    EXPECT_EQ(backend.PrintJobs().size(), 2u);
    EXPECT_EQ(backend.PrintJobs()[1].pages.size(), 1u);
}

TEST_F(ReportPrintingTest, ThePreviewsZoomStatesHaveTheProgramsRatiosAndCloseGivesTheFrameBack)
{
    CView* oldView = frame->GetActiveView();
    Command(ID_FILE_PREVIEW_FULL_PAGE_DRAWING);
    auto* preview = dynamic_cast<CPreviewView*>(frame->GetActiveView());
    ASSERT_NE(preview, nullptr);
    EXPECT_STREQ(preview->GetRuntimeClass()->m_lpszClassName, "CZvtPreviewView");
    preview->MoveWindow(0, 30, 1000, 600);
    preview->Invalidate();
    RunUntilIdle();
    // Letter at 96 dpi is 816 x 1056: m = (816 + 1000) / 2 = 908; zoomed out 600/1056;
    // in the middle 1000 + (600 - 1000) / 2 = 800 over 908 + (1056 - 908) / 2 = 982.
    struct TState {
        UINT zoom;
        CSize ratio;
        CSize page;
    };
    const TState states[] = {
        {0, CSize(600, 1056), CSize(464, 600)}, {1, CSize(800, 982), CSize(665, 860)}, {2, CSize(1000, 908), CSize(899, 1163)},
        {1, CSize(800, 982), CSize(665, 860)},  {0, CSize(600, 1056), CSize(464, 600)},
    };
    const UINT commands[] = {0, AFX_ID_PREVIEW_ZOOMIN, AFX_ID_PREVIEW_ZOOMIN, AFX_ID_PREVIEW_ZOOMOUT, AFX_ID_PREVIEW_ZOOMOUT};
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        if (commands[step] != 0) {
            frame->SendMessage(WM_COMMAND, commands[step], 0);
            EXPECT_EQ(preview->GetPageInfo(0).sizeScaleRatio.cx, 0) << "the scale is worked out again";
            RunUntilIdle();
        }
        EXPECT_EQ(preview->GetZoomState(), states[step].zoom);
        EXPECT_EQ(preview->GetPageInfo(0).sizeScaleRatio, states[step].ratio);
        EXPECT_EQ(preview->GetPageInfo(0).rectScreen.Size(), states[step].page);
    }
    EXPECT_EQ(preview->GetPageInfo(0).rectScreen.TopLeft(), CPoint(268, 0));
    // A click beside the page leaves the zoom but still forgets the scale.
    preview->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 300));
    EXPECT_EQ(preview->GetZoomState(), 0u);
    EXPECT_EQ(preview->GetPageInfo(0).sizeScaleRatio.cx, 0);
    RunUntilIdle();
    std::vector<UINT> zooms;
    for (int click = 0; click < 3; ++click) {
        CPoint onPage = preview->GetPageInfo(0).rectScreen.TopLeft();
        onPage.Offset(5, 5);
        preview->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onPage.x, onPage.y));
        EXPECT_EQ(preview->GetPageInfo(0).sizeScaleRatio.cx, 0);
        RunUntilIdle();
        zooms.push_back(preview->GetZoomState());
    }
    EXPECT_EQ(zooms, (std::vector<UINT>{1, 2, 0}));

    Command(AFX_ID_PREVIEW_CLOSE);
    EXPECT_EQ(frame->GetActiveView(), oldView);
    EXPECT_EQ(frame->GetDlgItem(static_cast<int>(AFX_IDW_PREVIEW_BAR)), nullptr);
}

TEST_F(ReportPrintingTest, APreviewThatCannotStartSaysSoAndLeavesTheFrameAsItWas)
{
    handler->SetPrintingManager(std::make_unique<CNoRoomPrintingManager>());
    CView* oldView = frame->GetActiveView();
    CWnd* oldPane = frame->GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST));
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(MessageTexts(), (std::vector<CString>{"Margins are too large for items to fit.  Please decrease margins.",
                                                    "The command could not be carried out."}));
    EXPECT_EQ(frame->GetActiveView(), oldView);
    EXPECT_EQ(frame->GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST)), oldPane);
    EXPECT_EQ(frame->GetDlgItem(static_cast<int>(AFX_IDW_PREVIEW_BAR)), nullptr);
    EXPECT_TRUE(backend.PrintJobs().empty());
}

} // namespace

