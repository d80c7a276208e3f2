/*
 * Prints and previews a three-page view and checks the results from outside: the PDFs are read
 * back with the command line tools pdfinfo, pdftotext and pdftoppm, the preview from grabbed
 * pixels. A print command sent to the view runs OnPreparePrinting, OnBeginPrinting, OnPrint per
 * page and OnEndPrinting, and the view logs these calls so that tests can compare their order.
 * Printer settings are kept in the application object, through which a file or paper chosen in a
 * dialog reaches the next print. Where a dialog opens, its answer must be registered with user
 * before the command is sent.
 */
#include "platform/qt/tests/TestFrameApp.h"

#include "platform/qt/PrinterDC.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/MessageMap.h"
#include "platform/wnd/PreviewView.h"
#include "platform/wnd/PrintInfo.h"
#include "platform/wnd/View.h"
#include "platform/wnd/WinApp.h"
#include "testsupport/CommandOutput.h"
#include "testsupport/TemporaryFolder.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/qt/QtUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

// Three pages: on page N a black one-inch square at (N in, 1 in) and "Page N of 3" in Arial
// 0.17 in high below it.
class CThreePagesView : public CView {
public:
    // Stays empty because OnPrint draws the pages itself and does not go through OnDraw.
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        m_log.push_back("prepare");
        // Set before DoPreparePrinting, which may show the print dialog: the dialog takes its
        // highest page number from here. The result of that call decides whether printing goes on,
        // so a cancelled dialog leaves "prepare" as the last entry in the log.
        info->SetMaxPage(3);
        return DoPreparePrinting(info);
    }
    void OnBeginPrinting(CDC* dc, CPrintInfo*) override
    {
        m_log.push_back("begin");
        // Copied here because the printer's device context is at hand during printing but not in
        // the test's checks afterwards.
        m_caps = {dc->GetDeviceCaps(LOGPIXELSX), dc->GetDeviceCaps(PHYSICALWIDTH), dc->GetDeviceCaps(PHYSICALHEIGHT),
                  dc->GetDeviceCaps(PHYSICALOFFSETX), dc->GetDeviceCaps(PHYSICALOFFSETY)};
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        // The layout is measured in the device's own dots per inch, so it keeps its size at any
        // resolution. At 600 dpi the square of page 2 spans x 1200 to 1800 and y 600 to 1200.
        const int inch = dc->GetDeviceCaps(LOGPIXELSX);
        const int n = static_cast<int>(info->m_nCurPage);
        m_log.push_back("print " + std::to_string(n));
        dc->FillSolidRect(CRect(n * inch, inch, (n + 1) * inch, 2 * inch), RGB(0, 0, 0));
        LOGFONT arial;
        // A negative height asks for the character height without the internal leading: 0.17 in at
        // 600 dpi gives -102.
        arial.lfHeight = -static_cast<LONG>(0.17 * dc->GetDeviceCaps(LOGPIXELSY));
        arial.SetFaceName("Arial");
        dc->SelectObject(CFont(arial));
        dc->TextOut(inch, 3 * inch, ("Page " + std::to_string(n) + " of 3").c_str());
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { m_log.push_back("end"); }

    std::vector<std::string> m_log;
    std::vector<int> m_caps;

private:
    DECLARE_MESSAGE_MAP()
};

// Both commands reach the same handler. The tests send ID_FILE_PRINT to get the print dialog and
// ID_FILE_PRINT_DIRECT to print without it.
BEGIN_MESSAGE_MAP(CThreePagesView, CView)
    CommandEntry(ID_FILE_PRINT, &CView::OnFilePrint),
    CommandEntry(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint),
END_MESSAGE_MAP()

class QtPrintingTest : public testing::Test {
protected:
    QtPrintingTest()
    {
        // The frame's caption is also what the printed document is called; a test looks for
        // "Walls" as the title in the PDF.
        frame.Create(nullptr, "Walls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 700, 500), nullptr, 0);
        app.m_pMainWnd = &frame;
        view = new CThreePagesView;
        view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &frame, 1);
        user.WaitActive(&frame);
    }
    // Members are destroyed in reverse order, the frame before app, so the pointer is cleared
    // first and app is not left with one to a destroyed window.
    ~QtPrintingTest() override { app.m_pMainWnd = nullptr; }

    void PrintTo(const std::filesystem::path& pdf, UINT command)
    {
        // Changes the path in a copy of the current settings and leaves the rest, so a paper
        // chosen earlier in print setup still applies. SendMessage returns after the command is
        // handled, so the file can be examined right after this helper.
        TPrinterSettings printer = app.GetPrinter();
        printer.pdfPath = pdf.string();
        app.SetPrinter(printer);
        view->SendMessage(WM_COMMAND, command, 0);
    }
    static std::string Info(const std::filesystem::path& pdf) { return CommandOutput("pdfinfo '" + pdf.string() + "'"); }
    static std::string PageText(const std::filesystem::path& pdf, int page)
    {
        const std::string n = std::to_string(page);
        // The same number as first and last page limits the text to that page, and "-" sends it to
        // standard output, where CommandOutput picks it up.
        return CommandOutput("pdftotext -f " + n + " -l " + n + " '" + pdf.string() + "' -");
    }
    // The PDF printer chosen in Qt's print dialog, with this file and these pages.
    static void AnswerPrintDialog(QDialog& shown, const std::filesystem::path& pdf, int from, int to)
    {
        ASSERT_NE(qobject_cast<QPrintDialog*>(&shown), nullptr);
        // These are the object names that Qt's own print dialog gives its widgets. findChild gives
        // null for an unknown name, so all four are checked before use.
        auto* file = shown.findChild<QLineEdit*>("filename");
        auto* range = shown.findChild<QRadioButton*>("printRange");
        auto* first = shown.findChild<QSpinBox*>("from");
        auto* last = shown.findChild<QSpinBox*>("to");
        ASSERT_TRUE(file != nullptr && range != nullptr && first != nullptr && last != nullptr);
        EXPECT_EQ(last->maximum(), 3);
        file->setText(QString::fromStdString(pdf.string()));
        // The two page numbers count once this choice is made; otherwise the dialog prints all
        // pages.
        range->setChecked(true);
        first->setValue(from);
        last->setValue(to);
        shown.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    CWinApp app{"Printing"};
    CWnd frame;
    CThreePagesView* view = nullptr;
    TemporaryFolder folder;
};

TEST_F(QtPrintingTest, ThreePagesPrintToAPdfOfLetterPagesAt600Dpi)
{
    const std::filesystem::path pdf = folder.path() / "three.pdf";
    PrintTo(pdf, ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(view->m_log, (std::vector<std::string>{"prepare", "begin", "print 1", "print 2", "print 3", "end"}));
    // Letter paper at 600 dpi: 8.5 in x 600 = 5100 and 11 in x 600 = 6600. The zero offsets put
    // the drawing origin at the corner of the paper, with no unprintable margin.
    EXPECT_EQ(view->m_caps, (std::vector<int>{600, 5100, 6600, 0, 0}));
    const std::string info = Info(pdf);
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Pages:\s+3\n)"))) << info;
    // A point is 1/72 in, so Letter is 8.5 x 72 = 612 by 11 x 72 = 792.
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Page size:\s+612 x 792 pts)"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Title:\s+Walls\n)"))) << info;
    EXPECT_NE(PageText(pdf, 2).find("Page 2 of 3"), std::string::npos);

    const std::string raster = (folder.path() / "page2").string();
    // With -singlefile the tool adds just ".png" to the given name and no page number, so the
    // picture's path is known beforehand.
    CommandOutput("pdftoppm -r 96 -f 2 -l 2 -png -singlefile '" + pdf.string() + "' '" + raster + "'");
    const QImage page(QString::fromStdString(raster + ".png"));
    ASSERT_FALSE(page.isNull());
    // A threshold instead of pure black leaves room for smoothing by the rasteriser.
    const auto black = [&](int x, int y) { return qGray(page.pixel(x, y)) < 64; };
    // The square covers x 192-287 and y 96-191 at 96 dpi.
    EXPECT_TRUE(black(193, 97));
    EXPECT_TRUE(black(286, 190));
    // These four points lie two pixels outside the square's left, right, top and bottom edges, so
    // a small error in offset or scale shows.
    EXPECT_FALSE(black(190, 150));
    EXPECT_FALSE(black(289, 150));
    EXPECT_FALSE(black(240, 94));
    EXPECT_FALSE(black(240, 193));
}

TEST_F(QtPrintingTest, QtsPrintDialogChoosesTheFileAndThePages)
{
    const std::filesystem::path pdf = folder.path() / "range.pdf";
    user.OnNextDialog([&](QDialog& shown) { AnswerPrintDialog(shown, pdf, 2, 3); });
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    // Pages keep their numbers from the document when a range is printed: the view is asked for 2
    // and 3, and the first page of the PDF reads "Page 2 of 3".
    EXPECT_EQ(view->m_log, (std::vector<std::string>{"prepare", "begin", "print 2", "print 3", "end"}));
    EXPECT_TRUE(std::regex_search(Info(pdf), std::regex(R"(Pages:\s+2\n)")));
    EXPECT_NE(PageText(pdf, 1).find("Page 2 of 3"), std::string::npos);
    EXPECT_EQ(app.GetPrinter().pdfPath, pdf.string());

    const std::filesystem::path cancelled = folder.path() / "cancelled.pdf";
    view->m_log.clear();
    user.OnNextDialog([&](QDialog& shown) {
        // The name is filled in before the dialog is rejected, so the check below shows that a
        // cancelled print does not create even a file already named.
        shown.findChild<QLineEdit*>("filename")->setText(QString::fromStdString(cancelled.string()));
        shown.reject();
    });
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    EXPECT_EQ(view->m_log, (std::vector<std::string>{"prepare"}));
    EXPECT_FALSE(std::filesystem::exists(cancelled));
}

TEST_F(QtPrintingTest, APaperChosenInPrintSetupIsTheNextPdfsPaper)
{
    user.OnNextDialog([](QDialog& shown) {
        ASSERT_NE(qobject_cast<QPageSetupDialog*>(&shown), nullptr);
        auto* sizes = shown.findChild<QComboBox*>("pageSizeCombo");
        ASSERT_NE(sizes, nullptr);
        // The entry may carry more than the paper's name, so it is matched by its start. findText
        // gives -1 when there is none.
        const int a4 = sizes->findText("A4", Qt::MatchStartsWith);
        ASSERT_GE(a4, 0);
        sizes->setCurrentIndex(a4);
        shown.accept();
    });
    app.OnFilePrintSetup();
    EXPECT_EQ(app.GetPrinter().paper.name, "A4");
    const std::filesystem::path pdf = folder.path() / "a4.pdf";
    PrintTo(pdf, ID_FILE_PRINT_DIRECT);
    EXPECT_TRUE(std::regex_search(Info(pdf), std::regex(R"(Page size:.*\(A4\))"))) << Info(pdf);
}

TEST_F(QtPrintingTest, AFileThatCannotBeWrittenIsReportedAndLeavesNothing)
{
    // The folder "missing" is not created, so the PDF cannot be opened for writing there.
    const std::filesystem::path pdf = folder.path() / "missing" / "walls.pdf";
    PrintTo(pdf, ID_FILE_PRINT_DIRECT);
    // OnEndPrinting must run after a failure too, so that whatever a view sets up in
    // OnBeginPrinting can be released.
    EXPECT_EQ(view->m_log.back(), "end");
    // The headless interface records the message instead of showing a box, so nothing has to
    // answer it.
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, ("Printing failed: \"" + pdf.string() + "\" could not be written.").c_str());
    EXPECT_FALSE(std::filesystem::exists(pdf.parent_path()));
}

TEST(PrinterDC, AnAbortedPdfLeavesNoFileNorATemporaryOne)
{
    const TemporaryFolder folder;
    TPrinterSettings printer;
    printer.pdfPath = (folder.path() / "aborted.pdf").string();
    {
        // The inner scope destroys the device context before the folder is examined, so files it
        // would leave behind or create at its end are seen as well. A page is finished before the
        // abort so that there is output to discard.
        CPrinterDC dc(printer);
        EXPECT_GT(dc.StartDoc("Walls"), 0);
        EXPECT_TRUE(dc.StartPage());
        dc.FillSolidRect(CRect(0, 0, 600, 600), RGB(0, 0, 0));
        EXPECT_TRUE(dc.EndPage());
        EXPECT_TRUE(dc.AbortDoc());
        EXPECT_FALSE(dc.EndDoc());
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

} // namespace

namespace TestFrameApp {
namespace {

// The three pages previewed in the test application's frame.
class QtPrintPreviewTest : public testing::Test {
protected:
    QtPrintPreviewTest()
    {
        started = app.InitInstance();
        // ASSERT macros cannot be used in a constructor, so the outcome is kept in started for the
        // test to assert, and nothing further is built after a failed start.
        if (started) {
            user.WaitActive(&frame);
            user.Settle();
            printView = new CThreePagesView;
            // Created without WS_VISIBLE and with an empty rectangle: this view supplies the pages
            // and is not itself seen.
            printView->Create(nullptr, nullptr, WS_CHILD, CRect(), &frame, 76767);
        }
    }
    // Gives null when the active view is not a preview.
    CPreviewView* Preview() const { return dynamic_cast<CPreviewView*>(frame.GetActiveView()); }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    CFrameApp app;
    // Bound to a member of app, so app has to be declared before it.
    CFrameAppFrame& frame = app.m_frame;
    bool started = false;
    CThreePagesView* printView = nullptr;
};

TEST_F(QtPrintPreviewTest, TheZoomedOutPageShowsThePrintersDrawingScaledIntoTheClient)
{
    ASSERT_TRUE(started);
    auto* state = new CPrintPreviewState;
    ASSERT_TRUE(printView->DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, printView, RUNTIME_CLASS(CPreviewView), state));
    user.Settle();
    EXPECT_TRUE(MatchesGolden(user.Grab(&frame), std::string(ZV_TEST_DATA_DIR) + "/print-preview.png", ZV_TEST_OUTPUT_DIR));
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "Page 1");

    // In a client of 1000 x 600 the Letter page lies at (268, 0, 732, 600).
    CPreviewView* preview = Preview();
    ASSERT_NE(preview, nullptr);
    // A fixed client size makes the numbers below independent of the frame's layout. The page
    // fills the height of 600, its width is 600 x 8.5 / 11 = 464 rounded, and (1000 - 464) / 2 =
    // 268 is left on either side.
    preview->MoveWindow(0, 30, 1000, 600);
    preview->Invalidate();
    const QImage client = user.Grab(preview);
    EXPECT_EQ(preview->GetPageInfo(0).rectScreen, CRect(268, 0, 732, 600));
    const auto at = [&client](int x, int y) { return client.pixelColor(x, y); };
    // Page 1's square, from 1 in to 2 in on a page of 8.5 in over 464 pixels.
    EXPECT_EQ(at(325, 57), QColor(0, 0, 0));
    // One inch is about 54.5 pixels here, so the square spans x 323 to 377 and y 55 to 109. The
    // points at 325 and 374 are just inside it, those at 320 and 380 just outside on white paper,
    // and x 100 is on the grey ground beside the page.
    EXPECT_EQ(at(374, 106), QColor(0, 0, 0));
    EXPECT_EQ(at(320, 80), QColor(255, 255, 255));
    EXPECT_EQ(at(380, 80), QColor(255, 255, 255));
    EXPECT_EQ(at(100, 300), QColor(171, 171, 171));

    frame.SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
    user.Settle();
    EXPECT_NE(dynamic_cast<CFrameAppView*>(frame.GetActiveView()), nullptr);
    EXPECT_TRUE(frame.m_wndToolBar.IsWindowVisible());
    // The print job stays open as long as the preview does; closing it is what brings
    // OnEndPrinting.
    EXPECT_EQ(printView->m_log.back(), "end");
}

} // namespace
} // namespace TestFrameApp
