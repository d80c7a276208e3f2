// Printing the current wall offscreen through real input: "Choose Report Content", Qt's print
// dialog and the PDF it writes.

#include "PageWindowManager.h"
#include "ProgramFixture.h"

#include "analysis/results/AnalysisStartup.h"
#include "analysis/results/ResultsCIP.h"
#include "app/base/ZvtShellDocument.h"
#include "app/commands/TzqCommandHandler.h"
#include "app/commands/TzqCommandIds.h"
#include "app/commands/TzqReportPrintingManager.h"
#include "app/core/ZvtMFCMainFrame.h"
#include "framework/project/ProjectManager.h"
#include "framework/report/ReportView.h"
#include "framework/ui/PropertyDialogRunner.h"
#include "framework/ui/tests/qt/PropertyDialogUser.h"
#include "graphics/wall/GraphicsPreferences.h"
#include "graphics/wall/WallDrawer.h"
#include "model/project/TzqProjectCIP.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/wnd/CommandIds.h"
#include "testsupport/CommandOutput.h"
#include "testsupport/TemporaryFolder.h"
#include "testsupport/qt/QtUser.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

namespace {

class QtReportPrintingTest : public IsolatedRegistryTest {
protected:
    void SetUp() override
    {
        IsolatedRegistryTest::SetUp();
        InstallAnalysis();
        InstallPropertyDialogRunner();
        ASSERT_TRUE(program->app.InitInstance());
        frame = dynamic_cast<CZvtMFCMainFrame*>(program->app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        auto* handler = dynamic_cast<CTzqCommandHandler*>(frame->GetCommandHandler());
        ASSERT_NE(handler, nullptr);
        windows.homePage = false;
        handler->SetWindowManager(&windows);
        manager = dynamic_cast<CTzqReportPrintingManager*>(handler->GetPrintingManager());
        ASSERT_NE(manager, nullptr);
        manager->SetWindowManager(&windows);
        CProjectManager* projects = GetCurrentProjectManager();
        auto* project = dynamic_cast<CTzqProjectCIP*>(projects->AddNewProject(CTzqProjectConfig::CANTILEVER_WALL, "Wall"));
        projects->SetCurrentProject(CTzqProjectConfig::CANTILEVER_WALL, project);
        project->Recalculate();
        // What the window manager keeps the drawer's context at.
        GetWallDrawer().SetPreferencesProviders(GetScreenGraphicsPreferences(), GetPrinterGraphicsPreferences());
        GetWallDrawer().SetDrawingContext(&project->GetInputs(), dynamic_cast<CResultsCIP*>(project->GetResults()), 0, 0, 0);
        user.WaitActive(frame);
    }
    void TearDown() override
    {
        SetPropertyDialogRunner(nullptr);
        GetWallDrawer().SetDrawingContext(nullptr, nullptr, 0, 0, 0);
        GetWallDrawer().SetPreferencesProviders(nullptr, nullptr);
        SetProjectResultsFactory(nullptr);
        program.reset();
        ResetProgramSingletons();
        IsolatedRegistryTest::TearDown();
    }

    // Qt's print dialog answered with the file, all pages.
    void AnswerPrintDialog(const std::filesystem::path& pdf)
    {
        user.OnNextDialog([pdf](QDialog& shown) {
            shown.findChild<QLineEdit*>("filename")->setText(QString::fromStdString(pdf.string()));
            shown.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    }
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, id, 0); }
    static int PageCount(const std::filesystem::path& pdf)
    {
        std::smatch match;
        const std::string info = CommandOutput("pdfinfo '" + pdf.string() + "'");
        return std::regex_search(info, match, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(match[1]) : 0;
    }
    static std::string Text(const std::filesystem::path& pdf) { return CommandOutput("pdftotext -layout '" + pdf.string() + "' -"); }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    std::unique_ptr<TProgramObjects> program = std::make_unique<TProgramObjects>();
    CZvtMFCMainFrame* frame = nullptr;
    CTzqReportPrintingManager* manager = nullptr;
    CPageWindowManager windows;
    TemporaryFolder folder;
};

TEST_F(QtReportPrintingTest, PrintReportChoosesTheContentThenPrintsThePdfAndThePageDrawingPrintsOnePage)
{
    // Cancel: nothing printed.
    WhenPropertyDialogActive([&](CPropertyCtrlDlg2& dialog) {
        CRect client;
        dialog.GetClientRect(&client);
        EXPECT_EQ(client.Size(), CSize(394, 271));
        CString title;
        dialog.GetWindowText(title);
        EXPECT_EQ(title, "Choose Report Content");
        ClickModalButton(user, dialog, "Cancel");
    });
    Command(ID_FILE_PRINT_DIRECT);
    ASSERT_NE(manager->GetReportView(), nullptr);
    EXPECT_EQ(manager->GetReportView()->GetReport(), nullptr);

    // OK, then the print dialog.
    const std::filesystem::path detailed = folder.path() / "detailed.pdf";
    WhenPropertyDialogActive([&](CPropertyCtrlDlg2& dialog) { ClickModalButton(user, dialog, "OK"); });
    AnswerPrintDialog(detailed);
    Command(ID_FILE_PRINT_DIRECT);
    const int pages = PageCount(detailed);
    EXPECT_GT(pages, 1);
    const std::string text = Text(detailed);
    EXPECT_NE(text.find("Page 1 of " + std::to_string(pages)), std::string::npos);
    EXPECT_NE(text.find("9.545 > 1.50"), std::string::npos);

    // Print without options: the dialog only, the same content.
    const std::filesystem::path again = folder.path() / "again.pdf";
    AnswerPrintDialog(again);
    Command(ID_FILE_PRINT);
    EXPECT_EQ(PageCount(again), pages);

    // The full-page drawing: no content dialog, one page.
    const std::filesystem::path drawing = folder.path() / "drawing.pdf";
    AnswerPrintDialog(drawing);
    Command(ID_FILE_PRINT_FULL_PAGE_DRAWING);
    EXPECT_EQ(PageCount(drawing), 1);
    const std::string drawingText = Text(drawing);
    EXPECT_NE(drawingText.find("Design Detail"), std::string::npos);
    EXPECT_NE(drawingText.find("Page 1 of 1"), std::string::npos);
    EXPECT_TRUE(ui.Messages().empty());
}

} // namespace
