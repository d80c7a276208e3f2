// The program's menu bar on Qt offscreen through real input: its popups with their items and
// states on the home page, the prompt of a highlighted item, the save-history key; and the client
// sizes of the dialogs the commands open.

#include "ProgramFixture.h"

#include "analysis/results/AnalysisStartup.h"
#include "app/commands/TzqCommandHandler.h"
#include "app/commands/TzqCommandIds.h"
#include "app/core/ZvtMFCMainFrame.h"
#include "app/windows/TzqWindowManager.h"
#include "framework/core/Hints.h"
#include "framework/project/ProjectManager.h"
#include "framework/ui/DrawnButtons.h"
#include "framework/ui/HomeScreenSwitchedWnd.h"
#include "framework/ui/PropertyDialogRunner.h"
#include "framework/ui/PropertyListDlg.h"
#include "framework/ui/tests/qt/PropertyDialogUser.h"
#include "model/project/TzqProjectCIP.h"
#include "platform/qt/QtWindowBackend.h"
#include "testsupport/qt/QtUser.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An item as the user sees it: its text ("-" for a separator) and whether it is grey.
struct TShownItem {
    std::string text;
    bool enabled;
    bool operator==(const TShownItem&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TShownItem& item)
{
    return out << '"' << item.text << '"' << (item.enabled ? "" : " (grey)");
}

class QtMenuBarTest : public IsolatedRegistryTest {
protected:
    void SetUp() override
    {
        IsolatedRegistryTest::SetUp();
        InstallAnalysis();
        InstallPropertyDialogRunner();
        ASSERT_TRUE(program->app.InitInstance());
        frame = dynamic_cast<CZvtMFCMainFrame*>(program->app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        frame->MoveWindow(0, 0, 1024, 768);
        ASSERT_TRUE(user.WaitActive(frame));
        user.Settle();
    }
    void TearDown() override
    {
        SetPropertyDialogRunner(nullptr);
        SetProjectResultsFactory(nullptr);
        program.reset();
        ResetProgramSingletons();
        IsolatedRegistryTest::TearDown();
    }

    // The popup that Alt and the letter open, as it shows.
    QMenu* OpenPopup(Qt::Key letter)
    {
        user.KeyClick(letter, Qt::AltModifier);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    std::vector<TShownItem> ShownItems(Qt::Key letter)
    {
        std::vector<TShownItem> items;
        QMenu* popup = OpenPopup(letter);
        if (popup == nullptr) {
            ADD_FAILURE() << "no popup";
            return items;
        }
        for (QAction* action : popup->actions())
            items.push_back({action->isSeparator() ? "-" : action->text().toStdString(), action->isEnabled()});
        QTest::keyClick(popup, Qt::Key_Escape);
        user.Settle();
        return items;
    }
    CTzqProjectCIP& OpenWall()
    {
        CProjectManager* projects = GetCurrentProjectManager();
        auto* wall = dynamic_cast<CTzqProjectCIP*>(projects->AddNewProject(CTzqProjectConfig::CANTILEVER_WALL, "Wall"));
        projects->SetCurrentProject(CTzqProjectConfig::CANTILEVER_WALL, wall);
        auto* screens = dynamic_cast<CTzqWindowManager*>(frame->GetWindowManager());
        screens->GetHomeScreenWnd()->ShowWindowSet(CTzqProjectConfig::CANTILEVER_WALL);
        user.Settle();
        return *wall;
    }
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, id, 0); }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    std::unique_ptr<TProgramObjects> program = std::make_unique<TProgramObjects>();
    CZvtMFCMainFrame* frame = nullptr;
};

TEST_F(QtMenuBarTest, ThePopupsShowTheirItemsInOrderAndGreyWhatNeedsAProjectOnTheHomePage)
{
    const bool on = true, grey = false;
    EXPECT_EQ(ShownItems(Qt::Key_F),
              (std::vector<TShownItem>{{"&New\tCtrl+N", on},
                                       {"&Open...\tCtrl+O", on},
                                       {"&Save\tCtrl+S", on},
                                       {"Save &As...", on},
                                       {"-", on},
                                       {"&Print Report...\tCtrl+P", grey},
                                       {"Print &Full Page Drawing...", grey},
                                       {"Pre&view Report...", grey},
                                       {"Preview Full Page &Drawing...", grey},
                                       {"P&rint Setup...", on},
                                       {"-", on},
                                       {"Create D&XF File...", grey},
                                       {"-", on},
                                       {"Recent File", grey},
                                       {"-", on},
                                       {"E&xit", on}}));
    EXPECT_EQ(ShownItems(Qt::Key_P), (std::vector<TShownItem>{{"&Add Load Case...", grey},
                                                              {"&Remove Load Case", grey},
                                                              {"&Set Defaults...", on},
                                                              {"&Delete Selected Project \tDel", grey},
                                                              {"Stored &Walls...", grey}}));
    EXPECT_EQ(ShownItems(Qt::Key_D), (std::vector<TShownItem>{{"Choose &Footing Reinforcement", grey},
                                                              {"Choose S&tem Reinforcement", grey},
                                                              {"Position &Key to Embed Stem Bars", grey},
                                                              {"&Set All Embedment Lengths", grey},
                                                              {"Set All &Lap Splice Lengths", grey},
                                                              {"Set Bar &Cutoff Lengths", grey},
                                                              {"Design &Preferences...", on}}));
    EXPECT_EQ(ShownItems(Qt::Key_O),
              (std::vector<TShownItem>{{"&Units...", on}, {"&Load Combinations...", on}, {"&Preferences...", on}}));
    EXPECT_EQ(ShownItems(Qt::Key_H), (std::vector<TShownItem>{{"Help &Contents\tF1", on},
                                                              {"-", on},
                                                              {"&FAQ Answers...", on},
                                                              {"Technical Su&pport Information...", on},
                                                              {"&Email 'support@vantorell.example'...", on},
                                                              {"-", on},
                                                              {"&About Zentrova...", on}}));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(QtMenuBarTest, AProjectPageEnablesTheProjectAndDesignCommandsButNotStoredWalls)
{
    OpenWall();
    const std::vector<TShownItem> design = ShownItems(Qt::Key_D);
    ASSERT_EQ(design.size(), 7U);
    for (const TShownItem& item : design)
        EXPECT_TRUE(item.enabled) << item;
    const std::vector<TShownItem> project = ShownItems(Qt::Key_P);
    ASSERT_EQ(project.size(), 5U);
    EXPECT_TRUE(project[0].enabled);
    EXPECT_TRUE(project[1].enabled);
    EXPECT_EQ(project[4], (TShownItem{"Stored &Walls...", false}));
    const std::vector<TShownItem> file = ShownItems(Qt::Key_F);
    ASSERT_EQ(file.size(), 16U);
    for (const int printOrDxf : {5, 6, 7, 8, 11})
        EXPECT_TRUE(file[printOrDxf].enabled) << file[printOrDxf];
}

TEST_F(QtMenuBarTest, AHighlightedItemShowsItsPromptInTheFirstPane)
{
    // Qt highlights enabled items only.
    OpenWall();
    // Qt's menu ignores a pointer that has not moved far since the menu opened.
    CPoint away(500, 400);
    frame->ClientToScreen(&away);
    QCursor::setPos(away.x, away.y);
    user.Settle();
    QMenu* popup = OpenPopup(Qt::Key_F);
    ASSERT_NE(popup, nullptr);
    QAction* drawing = nullptr;
    for (QAction* action : popup->actions()) {
        if (action->text() == "Print &Full Page Drawing...")
            drawing = action;
    }
    ASSERT_NE(drawing, nullptr);
    QTest::mouseMove(popup, popup->actionGeometry(drawing).center());
    user.Settle();
    EXPECT_EQ(frame->GetStatusBar().GetPaneText(0), "Print a full page drawing of the wall");
    QTest::keyClick(popup, Qt::Key_Escape);
    user.Settle();
    EXPECT_EQ(frame->GetStatusBar().GetPaneText(0), "Ready");
}

TEST_F(QtMenuBarTest, AltAndTheGraveAccentShowTheSaveHistory)
{
    user.KeyClick(Qt::Key_QuoteLeft, Qt::AltModifier);
    ASSERT_EQ(ui.Messages().size(), 1U);
    EXPECT_EQ(ui.Messages()[0].text, "(none)");
    EXPECT_EQ(ui.Messages()[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
}

// The requested outer sizes less the frame's borders (3 px a side) and caption (23 px).
TEST_F(QtMenuBarTest, TheCommandsDialogsHaveTheirClientSizes)
{
    CTzqProjectCIP& wall = OpenWall();
    CSize cancelledSize;
    // Notes the next property dialog's client size and cancels it.
    const auto cancelNextPropertyDialog = [&] {
        WhenPropertyDialogActive([&](CPropertyCtrlDlg2& dialog) {
            CRect client;
            dialog.GetClientRect(&client);
            cancelledSize = client.Size();
            ClickModalButton(user, dialog, "Cancel");
        });
    };

    cancelNextPropertyDialog();
    Command(ID_DESIGN_PREFERENCES);
    EXPECT_EQ(cancelledSize, CSize(344, 271));

    wall.GetInputs().AddLoadSet("Second");
    wall.Recalculate();
    CSize list;
    WhenDialogActive<CPropertyListDlg>([&list](CPropertyListDlg& dialog) {
        CRect client;
        dialog.GetClientRect(&client);
        list = client.Size();
        dialog.SendMessage(ButtonPressedMessage(), 0, CModalWnd::resultCancel);
    });
    Command(ID_PROJECT_REMOVE_LOAD_CASE);
    EXPECT_EQ(list, CSize(294, 171));
    EXPECT_EQ(wall.GetInputs().m_LoadSets.GetCount(), 2);

    // A stem of sections, as the grid makes it, and a double click on its first.
    CRetWall& stem = wall.GetInputs().m_Wall;
    stem.m_StemType = STEM_MULTI_SECTION;
    stem.GetPropertyPage()->Notify(HINT_PROPERTY_CHANGED, static_cast<DWORD_PTR>(CRetWall::ITEM_STEM_TYPE), 0);
    cancelNextPropertyDialog();
    auto* handler = dynamic_cast<CTzqCommandHandler*>(frame->GetCommandHandler());
    ASSERT_NE(handler, nullptr);
    handler->OnRemoteWindowMouseEvent(1, 0, -1);
    EXPECT_EQ(cancelledSize, CSize(378, 355));
}

} // namespace
