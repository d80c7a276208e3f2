/*
 * Sends print commands to a view on a null backend and checks which pages are printed, on which
 * printer and after which dialogs. The view logs its printing calls in order and notes the
 * device's measures, while the backend records the dialogs shown and the finished or aborted jobs.
 * Answers to dialogs have to be queued before the command is sent, because the command runs to its
 * end before SendMessage returns. The printer is kept in the application, so one job's choice
 * carries over to the next.
 */
#include "PagesView.h"

#include "platform/ui/HeadlessUserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/WinApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ViewPrintingTest : public testing::Test {
protected:
    ViewPrintingTest()
    {
        frame.Create(nullptr, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);
        app.m_pMainWnd = &frame;
        // Not deleted by the fixture: a view deletes itself once its window is gone, and its
        // window goes with the frame's.
        view = new CPagesView;
        view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &frame, 1);
    }
    // Runs before the members are destroyed, so the application no longer points to the frame
    // while the frame goes away.
    ~ViewPrintingTest() override { app.m_pMainWnd = nullptr; }

    // The default command goes through the print dialog; ID_FILE_PRINT_DIRECT goes without it.
    void Print(UINT command = ID_FILE_PRINT) { view->SendMessage(WM_COMMAND, command, 0); }
    // The text each page of the job wrote.
    static std::vector<std::string> PageTexts(const TNullPrintJob& job)
    {
        std::vector<std::string> texts;
        // A page is expected to hold exactly one draw call. An empty page or one with more calls
        // turns into "?" and fails the comparison.
        for (const std::vector<TDrawCall>& page : job.pages)
            texts.push_back(page.size() == 1 ? page[0].text.str() : "?");
        return texts;
    }
    static TPrinterSettings Printer(const char* name)
    {
        TPrinterSettings printer;
        printer.name = name;
        printer.resolution = 300;
        // Margins are in points: 18 / 72 = 0.25 inch.
        printer.margins[0] = printer.margins[1] = 18;  // a quarter inch
        return printer;
    }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CWinApp app{"Printing"};
    CWnd frame;
    CPagesView* view = nullptr;
};

using TStrings = std::vector<std::string>;

TEST_F(ViewPrintingTest, ThePrintDialogsRangeIsPrintedPageByPageOnThePrintersDevice)
{
    backend.QueuePrintDialogAnswer([](TPrintDialogRequest& request) {
        request.printer.pdfPath = "/tmp/pages.pdf";
        request.allPages = false;
        request.fromPage = 2;
        request.toPage = 3;
    });
    Print();
    ASSERT_EQ(backend.ShownPrintDialogs().size(), 1u);
    EXPECT_FALSE(backend.ShownPrintDialogs()[0].setup);
    // The dialog is told the document's last page, so it can limit the range.
    EXPECT_EQ(backend.ShownPrintDialogs()[0].maxPage, 3u);
    // The device is prepared anew for each page before that page is printed, and page 1 is left
    // out altogether.
    EXPECT_EQ(view->m_log, (TStrings{"prepare", "begin", "dc 2", "print 2", "dc 3", "print 3", "end"}));
    ASSERT_EQ(backend.PrintJobs().size(), 1u);
    const TNullPrintJob& job = backend.PrintJobs()[0];
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.title, "Frame");
    EXPECT_EQ(job.printer.pdfPath, "/tmp/pages.pdf");
    EXPECT_EQ(PageTexts(job), (TStrings{"Page 2", "Page 3"}));
    // Letter at 600 dpi without margins.
    EXPECT_EQ(view->m_caps, (std::vector<int>{600, 5100, 6600, 0, 5100}));
    EXPECT_EQ(view->m_rectDraw, CRect(0, 0, 5100, 6600));
    // The printer chosen is the application's from now on.
    EXPECT_EQ(app.GetPrinter().pdfPath, "/tmp/pages.pdf");
}

TEST_F(ViewPrintingTest, ARangeIsKeptWithinTheDocumentsPages)
{
    // The document has pages 1 to 3. From 0 is raised to 1 and to 9 is lowered to 3, while 3 to 2
    // holds no page and starts no job.
    const struct {
        UINT from;
        UINT to;
        TStrings pages;
    } cases[] = {
        {0, 2, {"Page 1", "Page 2"}},
        {2, 9, {"Page 2", "Page 3"}},
        {3, 2, {}},
    };
    for (const auto& c : cases) {
        backend.QueuePrintDialogAnswer([&c](TPrintDialogRequest& request) {
            request.printer.pdfPath = "/tmp/range.pdf";
            request.allPages = false;
            request.fromPage = c.from;
            request.toPage = c.to;
        });
        // Jobs pile up in the backend over the cases, so the count from before tells whether this
        // case started one.
        const std::size_t jobs = backend.PrintJobs().size();
        Print();
        const std::size_t started = backend.PrintJobs().size() - jobs;
        EXPECT_EQ(started, c.pages.empty() ? 0u : 1u) << c.from << "-" << c.to;
        if (started == 1) {
            EXPECT_EQ(PageTexts(backend.PrintJobs().back()), c.pages) << c.from << "-" << c.to;
        }
    }
}

TEST_F(ViewPrintingTest, ACancelledDialogPrintsNothingAndADirectJobShowsNone)
{
    backend.SetSystemPrinters({Printer("Lab")});
    // An empty answer stands for a cancelled dialog.
    backend.QueuePrintDialogAnswer(std::nullopt);
    Print();
    // The view prepares before the dialog is answered, but "begin" comes only once a job really
    // starts.
    EXPECT_EQ(view->m_log, (TStrings{"prepare"}));
    EXPECT_TRUE(backend.PrintJobs().empty());

    // Direct, on the system's default printer: no dialog, every page.
    view->m_log.clear();
    Print(ID_FILE_PRINT_DIRECT);
    // Still the one dialog from the cancelled command; the direct job added none.
    EXPECT_EQ(backend.ShownPrintDialogs().size(), 1u);
    ASSERT_EQ(backend.PrintJobs().size(), 1u);
    EXPECT_EQ(backend.PrintJobs()[0].printer.name, "Lab");
    EXPECT_EQ(PageTexts(backend.PrintJobs()[0]), (TStrings{"Page 1", "Page 2", "Page 3"}));
    // 8.5 in less a quarter at 300 dpi, offset by the margin.
    EXPECT_EQ(view->m_caps, (std::vector<int>{300, 2550, 3300, 75, 2475}));
}

TEST_F(ViewPrintingTest, ADirectJobToThePdfPrinterAsksForItsFileOnce)
{
    // No system printers are set here, so the job falls to the PDF printer, which needs a file
    // name.
    backend.QueueFileDialogAnswer(std::nullopt);
    Print(ID_FILE_PRINT_DIRECT);
    EXPECT_TRUE(backend.PrintJobs().empty());
    EXPECT_EQ(view->m_log, (TStrings{"prepare"}));

    backend.QueueFileDialogAnswer("/tmp/walls");
    Print(ID_FILE_PRINT_DIRECT);
    ASSERT_EQ(backend.ShownFileDialogs().size(), 2u);
    EXPECT_FALSE(backend.ShownFileDialogs()[1].open);
    // The suggested name is the job's title, taken from the frame, with the extension added.
    EXPECT_EQ(backend.ShownFileDialogs()[1].name, "Frame.pdf");
    ASSERT_EQ(backend.PrintJobs().size(), 1u);
    // The answer came without an extension, so ".pdf" was appended.
    EXPECT_EQ(backend.PrintJobs()[0].printer.pdfPath, "/tmp/walls.pdf");

    // The path given before is used again: a second job, but still two file dialogs.
    Print(ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(backend.ShownFileDialogs().size(), 2u);
    EXPECT_EQ(backend.PrintJobs().size(), 2u);
    EXPECT_TRUE(backend.ShownPrintDialogs().empty());
}

TEST_F(ViewPrintingTest, AViewWithoutALastPagePrintsWhileItAsks)
{
    backend.SetSystemPrinters({Printer("Lab")});
    // A last page of 0 means the page count is unknown, so the view decides after each page
    // whether to go on.
    view->m_lastPage = 0;
    Print(ID_FILE_PRINT_DIRECT);
    ASSERT_EQ(backend.PrintJobs().size(), 1u);
    EXPECT_EQ(PageTexts(backend.PrintJobs()[0]), (TStrings{"Page 1"}));

    view->m_pagesWithoutLast = 4;
    Print(ID_FILE_PRINT_DIRECT);
    ASSERT_EQ(backend.PrintJobs().size(), 2u);
    EXPECT_EQ(backend.PrintJobs()[1].pages.size(), 4u);
}

TEST_F(ViewPrintingTest, CancelInThePrintingBoxEndsTheJobAfterThatPageWithoutOutput)
{
    backend.SetSystemPrinters({Printer("Lab")});
    view->m_cancelAfter = 1;
    Print(ID_FILE_PRINT_DIRECT);
    // Page 1 is finished, page 2 is not even prepared, and "end" still comes so that whatever
    // "begin" set up can be released.
    EXPECT_EQ(view->m_log, (TStrings{"prepare", "begin", "dc 1", "print 1", "end"}));
    ASSERT_EQ(backend.PrintJobs().size(), 1u);
    EXPECT_TRUE(backend.PrintJobs()[0].aborted);
    EXPECT_FALSE(backend.PrintJobs()[0].ended);
    // Cancelling is the user's own choice, so no message is shown, and the frame is usable again
    // afterwards.
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_TRUE(frame.IsWindowEnabled());
}

TEST_F(ViewPrintingTest, APrinterGoneFromTheSystemGivesWayToTheDefault)
{
    backend.SetSystemPrinters({Printer("Lab"), Printer("Office")});
    app.SetPrinter(Printer("Office"));
    // Office drops out of the list after it was chosen; the direct job has to notice that by
    // itself.
    backend.SetSystemPrinters({Printer("Lab")});
    Print(ID_FILE_PRINT_DIRECT);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "The printer \"Office\" is no longer available. Printing goes to \"Lab\".");
    ASSERT_EQ(backend.PrintJobs().size(), 1u);
    EXPECT_EQ(backend.PrintJobs()[0].printer.name, "Lab");

    // With no printer left, the PDF printer.
    app.SetPrinter(Printer("Office"));
    backend.SetSystemPrinters({});
    backend.QueueFileDialogAnswer(std::nullopt);
    Print(ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(ui.Messages().back().text, "The printer \"Office\" is no longer available. Printing goes to \"Print to File (PDF)\".");
    // The change of printer stays even though the file dialog was cancelled and nothing was
    // printed.
    EXPECT_TRUE(app.GetPrinter().IsPdf());
}

TEST_F(ViewPrintingTest, PrintSetupKeepsThePaperForTheNextJobs)
{
    EXPECT_TRUE(app.GetPrinter().IsPdf());
    backend.QueuePrintDialogAnswer([](TPrintDialogRequest& request) {
        // Paper sizes are in points and upright: 595.276 / 72 = 8.27 in by 841.89 / 72 = 11.69 in.
        request.printer.paper = {"A4", 595.276, 841.89};
        request.printer.landscape = true;
    });
    app.OnFilePrintSetup();
    ASSERT_EQ(backend.ShownPrintDialogs().size(), 1u);
    EXPECT_TRUE(backend.ShownPrintDialogs()[0].setup);
    TPrinterSettings printer;
    EXPECT_TRUE(app.GetPrinterDeviceDefaults(&printer));
    EXPECT_EQ(printer.paper.name, "A4");
    // Landscape A4 at 600 dpi: 11.69 in by 8.27 in.
    EXPECT_EQ(PrinterDeviceCaps(printer, PHYSICALWIDTH), 7016);
    EXPECT_EQ(PrinterDeviceCaps(printer, PHYSICALHEIGHT), 4961);

    // A cancelled setup leaves the earlier choice as it was.
    backend.QueuePrintDialogAnswer(std::nullopt);
    app.OnFilePrintSetup();
    EXPECT_EQ(app.GetPrinter().paper.name, "A4");
}

} // namespace
