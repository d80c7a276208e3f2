/*
 * Sends print commands to a report view and checks the dialog, the printed pages and the state
 * left behind, then the view's drawing on screen. A command lays the report out first, offers the
 * resulting page range in the dialog, prints the chosen pages and finally discards them. The null
 * backend answers the dialog from a queue and keeps the print jobs, so an answer must be queued
 * before the command is sent. The drawing manager's print-preparation flag is shared between view
 * and report: it is set during the layout and must be back at 0 afterwards.
 */
#include "framework/report/ReportView.h"

#include "framework/drawing/ZvtDrawingManager.h"
#include "framework/tests/report/ReportTestItems.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/MessageMap.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/PrintInfo.h"
#include "platform/wnd/WinApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Draws nothing; the tests need it for its m_preparingPrint flag, which the view changes and the
// report reads.
class CIdleDrawingManager : public CZvtDrawingManager {
public:
    void Draw(CDC*, CRect, int, INT_PTR) override {}
};

// Three items of 6 in on 10 in pages without header and footer: a page each. Each rebuild
// records the drawing manager's print-preparation flag.
class CThreePageReport : public CTestReport {
public:
    // Two items would need 12 in, so no page can hold more than one. The names are written when
    // the items are drawn, which lets a printed page be recognised by its text.
    explicit CThreePageReport(const CZvtDrawingManager& manager) : CTestReport(false), m_manager(manager)
    {
        for (const char* name : {"First", "Second", "Third"}) {
            m_items.push_back(std::make_unique<CFixedItem>(1.0, 6.0, name));
            PlaceItem(m_items.back().get());
        }
    }
    // Adds one entry per rebuild, so the length of the list gives the number of rebuilds and the
    // values give the flag at those moments.
    void Rebuild() override { m_flagsAtRebuild.push_back(m_manager.m_preparingPrint); }

    // Only a reference, so the manager has to outlive the report; the fixture declares it first
    // for that reason.
    const CZvtDrawingManager& m_manager;
    std::vector<std::unique_ptr<CFixedItem>> m_items;
    std::vector<int> m_flagsAtRebuild;
};

// The report view as a print command reaches it: inside the command.
class CCommandedReportView : public CReportView {
    DECLARE_MESSAGE_MAP()
};

// Both commands lead to the same handler, so the direct one also shows the dialog.
BEGIN_MESSAGE_MAP(CCommandedReportView, CReportView)
    CommandEntry(ID_FILE_PRINT, &CView::OnFilePrint),
    CommandEntry(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint),
END_MESSAGE_MAP()

class ReportViewTest : public testing::Test {
protected:
    // The frame must exist before the view, which is created as its child. The view starts with an
    // empty rectangle, so tests that draw on screen move it to a real size first.
    ReportViewTest()
    {
        frame.Create(nullptr, "Wall", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);
        app.m_pMainWnd = &frame;
        view = new CCommandedReportView;
        view->Create(nullptr, nullptr, WS_CHILD, CRect(), &frame, 76767);
        view->SetReport(&report);
        view->SetDrawingManager(&manager);
    }
    // The frame is destroyed before the application, being declared after it, so the application's
    // pointer to it is cleared first.
    ~ReportViewTest() override { app.m_pMainWnd = nullptr; }

    void Print(UINT command) { view->SendMessage(WM_COMMAND, command, 0); }
    // Queues one answer for a later dialog. The defaults, 1 to 0xFFFF, stand for all pages;
    // anything else is a chosen range. The numbers are captured by value because the answer runs
    // after this function has returned.
    void AnswerDialog(UINT from = 1, UINT to = 0xFFFF)
    {
        backend.QueuePrintDialogAnswer([from, to](TPrintDialogRequest& request) {
            request.printer.pdfPath = "/tmp/report-view.pdf";
            request.allPages = from == 1 && to == 0xFFFF;
            request.fromPage = from;
            request.toPage = to;
        });
    }
    // The names the pages of the job wrote.
    static std::vector<std::string> PageTexts(const TNullPrintJob& job)
    {
        std::vector<std::string> texts;
        for (const std::vector<TDrawCall>& page : job.pages) {
            std::string text;
            // Joins the texts of a page, so two items on one page would read as "FirstSecond" and
            // fail the comparison.
            for (const TDrawCall& call : page)
                text += call.text.str();
            texts.push_back(text);
        }
        return texts;
    }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CWinApp app{"Report view"};
    CWnd frame;
    CIdleDrawingManager manager;
    CThreePageReport report{manager};
    CReportView* view = nullptr;
};

using TStrings = std::vector<std::string>;

TEST_F(ReportViewTest, BothPrintCommandsOfferThePaginatedPagesInTheDialogAndPrintTheRangeChosen)
{
    struct TCase {
        UINT command;
        UINT from;
        UINT to;
        TStrings pages;
    };
    const TCase cases[] = {
        {ID_FILE_PRINT, 1, 0xFFFF, {"First", "Second", "Third"}},
        {ID_FILE_PRINT_DIRECT, 1, 0xFFFF, {"First", "Second", "Third"}},
        {ID_FILE_PRINT, 2, 2, {"Second"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " " << c.from << "-" << c.to);
        // The backend collects dialogs and jobs over all the cases, so growth by one is checked
        // instead of a total.
        const size_t dialogs = backend.ShownPrintDialogs().size();
        const size_t jobs = backend.PrintJobs().size();
        report.m_flagsAtRebuild.clear();
        AnswerDialog(c.from, c.to);
        Print(c.command);
        ASSERT_EQ(backend.ShownPrintDialogs().size(), dialogs + 1);
        EXPECT_EQ(backend.ShownPrintDialogs().back().minPage, 1u);
        // The upper limit of 3 is known only if the report was paginated before the dialog opened.
        EXPECT_EQ(backend.ShownPrintDialogs().back().maxPage, 3u);
        ASSERT_EQ(backend.PrintJobs().size(), jobs + 1);
        EXPECT_EQ(PageTexts(backend.PrintJobs().back()), c.pages);
        // The drawings measured as printed while the report was laid out, and only then.
        EXPECT_EQ(report.m_flagsAtRebuild, (std::vector<int>{1}));
        EXPECT_EQ(manager.m_preparingPrint, 0);
        // The pages went with the job.
        CRecordingDC paper(8, 600, true);
        EXPECT_FALSE(report.PrintPage(&paper, 1));
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ReportViewTest, ACancelledDialogLeavesNoPagesAndPrintsNothing)
{
    // An empty answer is a cancelled dialog. The pages were already laid out to give the dialog
    // its range, so cancelling has to discard them too.
    backend.QueuePrintDialogAnswer(std::nullopt);
    Print(ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(backend.ShownPrintDialogs().size(), 1u);
    EXPECT_TRUE(backend.PrintJobs().empty());
    CRecordingDC paper(8, 600, true);
    EXPECT_FALSE(report.PrintPage(&paper, 1));
    EXPECT_EQ(manager.m_preparingPrint, 0);
}

TEST_F(ReportViewTest, MarginsWithoutRoomForItemsStopThePrintWithTheirMessage)
{
    // Taller than the 10.0 in between the margins, so pagination fails even without a footer. No
    // answer is queued, since the dialog must not open.
    CFixedItem tallHeader(7.5, 10.5);
    report.UseHeader(&tallHeader);
    Print(ID_FILE_PRINT);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "Margins are too large for items to fit.  Please decrease margins.");
    EXPECT_TRUE(backend.ShownPrintDialogs().empty());
    EXPECT_TRUE(backend.PrintJobs().empty());
    EXPECT_EQ(manager.m_preparingPrint, 0);
}

TEST_F(ReportViewTest, WithoutAReportNothingPrintsAndTheScreenSaysSo)
{
    view->SetReport(nullptr);
    Print(ID_FILE_PRINT);
    EXPECT_TRUE(backend.ShownPrintDialogs().empty());
    EXPECT_TRUE(backend.PrintJobs().empty());

    // The text is centred in the whole client area, so the view needs a size for the expected
    // rectangle to mean anything.
    view->MoveWindow(0, 0, 300, 200);
    CRecordingDC screen;
    view->OnDraw(&screen);
    ASSERT_EQ(screen.Calls().size(), 1u);
    EXPECT_EQ(screen.Calls()[0].text, "No report!");
    EXPECT_EQ(screen.Calls()[0].rect, CRect(0, 0, 300, 200));
    EXPECT_EQ(screen.Calls()[0].format, static_cast<UINT>(DT_CENTER | DT_VCENTER | DT_SINGLELINE));
}

TEST_F(ReportViewTest, OnTheScreenTheItemsStandOneBelowTheOtherInAViewOfTheirTotalSize)
{
    view->MoveWindow(0, 0, 300, 200);
    CRecordingDC screen;
    // Drawing also sets the view's total size, so it has to come before GetTotalSize is compared.
    // No pagination is needed on screen.
    view->OnDraw(&screen);
    // 96 dpi: three items of 6 in.
    EXPECT_EQ(view->GetTotalSize(), report.GetTotalSize(&screen));
    EXPECT_GE(view->GetTotalSize().cy, 3 * 6 * 96);
    ASSERT_EQ(report.m_items[2]->m_drawn.size(), 1u);
    // The two items above take 2 x 576 = 1152 units, so the third cannot start higher.
    EXPECT_GE(report.m_items[2]->m_drawn[0].rect.top, 2 * 6 * 96);
}

TEST_F(ReportViewTest, APageOutsideThePaginationDrawsNothing)
{
    AnswerDialog();
    CPrintInfo info;
    // Called by hand in the order a print command uses: preparing answers the dialog and builds
    // pages 1 to 3, which remain until OnEndPrinting.
    ASSERT_TRUE(view->OnPreparePrinting(&info));
    for (UINT page : {0u, 4u, 0xFFFFu}) {
        // A new recording for each number, so a stray drawing is reported with the page that
        // caused it.
        CRecordingDC paper(8, 600, true);
        info.m_nCurPage = page;
        view->OnPrint(&paper, &info);
        EXPECT_TRUE(paper.Calls().empty()) << page;
    }
    view->OnEndPrinting(nullptr, &info);
}

} // namespace
