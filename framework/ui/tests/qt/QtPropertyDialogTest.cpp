// The property dialog offscreen on Qt through real input: pages walked with Back and Next,
// tabs, the title band, validation on OK, Cancel putting kept pages back, the runner.

#include "framework/ui/tests/qt/PropertyDialogUser.h"
#include "testsupport/LogWnd.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/qt/QtUser.h"

#include "framework/core/ValidatableObject.h"
#include "framework/properties/PropertyStateKeeper.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/CustomTabSwitchedWnd.h"
#include "framework/ui/PropertyCtrlDlg2.h"
#include "framework/ui/PropertyDialogRunner.h"
#include "framework/ui/tests/SmallPropertyPage.h"
#include "framework/units/QuantityManager.h"
#include "framework/units/UnitTable.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "testsupport/WindowPlace.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs the property dialog offscreen through real input, with pages shown one by one or as tabs,
// and checks its layout, validation, cancelling and the runner. Edits typed into a grid reach the
// page object at once, so closing the dialog decides only whether they are put back. Pages and
// keepers are handed over by address and must be declared before the dialog that uses them. The
// steps inside a dialog are set up before the blocking DoModal or RunPropertyDialog call, and each
// has to close the dialog at its end.
const UINT kPressedMessage = ButtonPressedMessage();

// A page whose width must be above 2.
struct TCheckedPage : TSmallPage, CValidatableObject {
    void CheckRules(CValidationResult& result, CValidatableObject*) override
    {
        // Exactly 2 is refused as well: the tests get a broken rule for 1 and none for 5.
        if (width.GetValue() <= 2.0)
            result.AddBrokenRule("Width must be above 2.");
    }
};

// Keeps a small page's width; counts the restores.
class CWidthKeeper : public CPropertyStateKeeper {
public:
    // The page stores a plain pointer to this keeper, so the keeper has to live as long as a
    // dialog may use the page.
    explicit CWidthKeeper(TSmallPage& page) : m_page(page) { page.m_stateKeeper = this; }

    struct TWidth : CPropertySnapshot {
        explicit TWidth(double kept) : width(kept) {}
        double width;
    };
    // The snapshot holds a copy of the width, so later edits to the page do not reach it. The
    // caller owns it.
    std::unique_ptr<CPropertySnapshot> MakeSnapshot() override { return std::make_unique<TWidth>(m_page.width.GetValue()); }
    void Restore(const CPropertySnapshot& snapshot) override
    {
        // The cast holds only for snapshots made by MakeSnapshot above.
        m_page.width.SetValue(static_cast<const TWidth&>(snapshot).width);
        ++restores;
    }

    int restores = 0;

private:
    TSmallPage& m_page;
};

class CTwoQuantities : public CQuantityManager {
public:
    CTwoQuantities()
    {
        // Both quantities start at unit 0, which is what the cancel test expects to find again.
        // The units page is built last, once both exist.
        AddQuantity(1, "Length", QK_LENGTH, 0);
        AddQuantity(2, "Force", QK_FORCE, 0);
        BuildUnitsPage();
    }
    void SetMetricDefaults() override
    {
        // Both indexes differ from the starting 0, so a unit that was not put back would show.
        GetQuantity(1)->SetUnit(3);
        GetQuantity(2)->SetUnit(2);
    }
};

class QtPropertyDialogTest : public testing::Test {
protected:
    QtPropertyDialogTest()
    {
        owner.CreateTopLevel(CRect(100, 100, 900, 700));
        user.WaitActive(&owner);
    }

    // The dialog's buttons as "text" in their order.
    static std::vector<CString> Buttons(CModalWnd& dialog)
    {
        // Texts come in the manager's order, which is the order of adding and not left to right.
        std::vector<CString> texts;
        for (int i = 0; i < dialog.GetButtonManager().GetButtonCount(); ++i)
            texts.push_back(dialog.GetButtonManager().GetButton(i)->m_text);
        return texts;
    }
    void ClickButton(CModalWnd& dialog, const char* text) { ClickModalButton(user, dialog, text); }
    static CString Title(const CWnd& window)
    {
        CString text;
        window.GetWindowText(text);
        return text;
    }
    // Types the text into the item's value cell in the grid and commits it with Enter.
    void Edit(CAutoPropertyCtrl2& grid, CPropertyItem2& item, const char* text)
    {
        // Lets pending work finish first, because the click point is taken from the item's current
        // rectangle.
        user.Settle();
        user.Click(&grid, item.GetValueRect().CenterPoint());
        // Selects the old value so that the typed text replaces it.
        user.KeyClick(Qt::Key_A, Qt::ControlModifier);
        user.Type(text);
        user.KeyClick(Qt::Key_Return);
    }
    // For dialogs that are created out of the test's reach, as the runner does; OnShown needs the
    // window object beforehand.
    void WhenDialogActive(std::function<void(CPropertyCtrlDlg2&)> action) { WhenPropertyDialogActive(std::move(action)); }
    std::string Golden(const char* name) const { return std::string(ZV_TEST_DATA_DIR) + "/" + name; }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd owner{log, "owner"};
    // Members of the fixture, so they outlive the dialogs, which are local to the tests.
    TSmallPage pages[3];
};

TEST_F(QtPropertyDialogTest, APagedDialogWalksItsPagesWithNextAndBackAndFinishes)
{
    CPropertyCtrlDlg2 dialog(nullptr);
    const char* const captions[] = {"Wall Geometry", "Wall Materials", "Wall Loads"};
    for (int i = 0; i < 3; ++i)
        dialog.AddPage(&pages[i], captions[i], "Describe the wall's part on this page, then go on to the next page.");
    // A null page is ignored, and the count stays at 3.
    dialog.AddPage(nullptr, "Nothing", "");
    ASSERT_EQ(dialog.GetPageCount(), 3);
    user.OnShown(&dialog, [&] {
        EXPECT_EQ(Buttons(dialog), (std::vector<CString>{"Cancel", "Next", "Finish"}));
        EXPECT_EQ(Title(dialog), "Wall Geometry");
        EXPECT_TRUE(dialog.GetPage(0).grid->IsWindowVisible());
        EXPECT_FALSE(dialog.GetPage(1).grid->IsWindowVisible());
        // Back does nothing on the first page.
        dialog.SendMessage(kPressedMessage, 0, CModalWnd::buttonBack);
        EXPECT_EQ(dialog.GetCurrentPage(), 0);

        ClickButton(dialog, "Next");
        EXPECT_EQ(dialog.GetCurrentPage(), 1);
        EXPECT_EQ(Buttons(dialog), (std::vector<CString>{"Cancel", "Next", "Back", "Finish"}));
        EXPECT_EQ(Title(dialog), "Wall Materials");
        // The grid lies below the description.
        const CRect page = PlaceInParent(*dialog.GetPage(1).grid);
        EXPECT_EQ(page, dialog.GetPageRect());
        EXPECT_GT(page.top, dialog.GetAreaRect().top + 10);
        // The client height 371 less two margins of 10, the button height 25 and 2 more: the page
        // ends at 324.
        EXPECT_EQ(page.bottom, 371 - 2 * 10 - 25 - 2);
        const QImage image = user.Grab(&dialog);
        EXPECT_TRUE(MatchesGolden(image, Golden("property-dialog-pages.png"), ZV_TEST_OUTPUT_DIR));

        ClickButton(dialog, "Next");
        EXPECT_EQ(Buttons(dialog), (std::vector<CString>{"Cancel", "Back", "Finish"}));
        EXPECT_EQ(Title(dialog), "Wall Loads");
        // The last page has no Next button either, so this too goes as a message and must leave
        // the page at 2.
        dialog.SendMessage(kPressedMessage, 0, CModalWnd::buttonNext);
        EXPECT_EQ(dialog.GetCurrentPage(), 2);
        ClickButton(dialog, "Back");
        EXPECT_EQ(dialog.GetCurrentPage(), 1);
        // Finish works from the middle page; the last one need not be showing.
        ClickButton(dialog, "Finish");
    });
    EXPECT_EQ(dialog.DoModal(), CModalWnd::resultOK);
}

TEST_F(QtPropertyDialogTest, OnePageShowsNextWhichDoesNothing)
{
    CPropertyCtrlDlg2 dialog(nullptr);
    dialog.AddPage(&pages[0], "Only", "");
    user.OnShown(&dialog, [&] {
        // A single page still gets Next but no Back, and clicking Next changes neither the page
        // nor the buttons.
        EXPECT_EQ(Buttons(dialog), (std::vector<CString>{"Cancel", "Next", "Finish"}));
        ClickButton(dialog, "Next");
        EXPECT_EQ(dialog.GetCurrentPage(), 0);
        EXPECT_EQ(Buttons(dialog), (std::vector<CString>{"Cancel", "Next", "Finish"}));
        ClickButton(dialog, "Cancel");
    });
    EXPECT_EQ(dialog.DoModal(), CModalWnd::resultCancel);
}

TEST_F(QtPropertyDialogTest, ATabbedDialogWithItsTitleBandShowsEveryPageAsATabAndOkAlone)
{
    CPropertyCtrlDlg2 dialog(nullptr);
    dialog.AddPage(&pages[0], "Screen", "");
    dialog.AddPage(&pages[1], "Printer", "");
    dialog.AddPage(&pages[2], "Design", "");
    // Tabs and title band are chosen before DoModal, which creates the window.
    dialog.m_tabbed = true;
    dialog.m_titleBand = true;
    dialog.m_bandTitle = "Preferences";
    dialog.m_bandSubtitle = "Settings for every project";
    dialog.SetTitle("Preferences");
    user.OnShown(&dialog, [&] {
        CRect client;
        dialog.GetClientRect(&client);
        ASSERT_EQ(client, CRect(0, 0, 344, 371));
        ASSERT_NE(dialog.GetTabWindow(), nullptr);
        EXPECT_EQ(dialog.GetTabWindow()->GetTabs().size(), 3U);
        EXPECT_EQ(dialog.GetTabWindow()->GetDlgCtrlID(), 59648);
        // The tabs keep 12 pixels from both sides (344 - 12 = 332) and end at 324, the same bottom
        // as a page in the paged dialog.
        EXPECT_EQ(PlaceInParent(*dialog.GetTabWindow()), CRect(12, 60, 332, 324));
        ASSERT_EQ(dialog.GetButtonManager().GetButtonCount(), 1);
        EXPECT_EQ(dialog.GetButtonManager().GetButton(0)->m_text, "OK");
        EXPECT_EQ(dialog.GetButtonManager().GetButton(0)->m_rect, CRect(259, 336, 334, 361));

        // Column 5 lies left of the tabs, which start at 12, so the probes see the dialog's own
        // background. The grey climbs from 80 to 119 over the top 48 rows, is 120 at rows 48 and
        // 75, and reaches 179 at 370, the last row.
        const QImage image = user.Grab(&dialog);
        const struct {
            int y;
            QColor color;
        } probes[] = {{0, {80, 80, 80}}, {47, {119, 119, 119}}, {48, {120, 120, 120}}, {75, {120, 120, 120}}, {370, {179, 179, 179}}};
        for (const auto& probe : probes)
            EXPECT_EQ(image.pixelColor(5, probe.y), probe.color) << probe.y;
        EXPECT_TRUE(MatchesGolden(image, Golden("property-dialog-tabs.png"), ZV_TEST_OUTPUT_DIR));
        ClickButton(dialog, "OK");
    });
    EXPECT_EQ(dialog.DoModal(), CModalWnd::resultOK);
}

TEST_F(QtPropertyDialogTest, AnInvalidPageKeepsTheDialogOpenWithItsGridAttached)
{
    TCheckedPage page;
    // Counted before a dialog exists, so the checks below measure only what the grid adds.
    const int unattached = page.width.GetObserverCount();
    CPropertyCtrlDlg2 dialog(&page);
    user.OnShown(&dialog, [&] {
        CAutoPropertyCtrl2& grid = *dialog.GetPropertyCtrl();
        Edit(grid, page.width, "1");
        // The invalid value is already in the page before OK is clicked; validation guards the
        // closing, not the edit.
        ASSERT_EQ(page.width.GetValue(), 1.0);
        ClickButton(dialog, "OK");
        ASSERT_EQ(ui.Messages().size(), 1U);
        EXPECT_EQ(ui.Messages()[0].text, "There is a problem with the information entered.  Please correct the following "
                                         "issue(s):\n\n* Width must be above 2.");
        // The loop must still be running and the grid still observing the width, or the second
        // edit would have no effect on the page.
        EXPECT_TRUE(dialog.ContinueModal());
        EXPECT_EQ(page.width.GetObserverCount(), unattached + 1);
        Edit(grid, page.width, "5");
        ClickButton(dialog, "OK");
    });
    EXPECT_EQ(dialog.DoModal(), CModalWnd::resultOK);
    EXPECT_EQ(page.width.GetValue(), 5.0);
    // Once closed, the grid has let go of the page.
    EXPECT_EQ(page.width.GetObserverCount(), unattached);
    // Still the one message from the first OK: the width of 5 raised none.
    EXPECT_EQ(ui.Messages().size(), 1U);
}

TEST_F(QtPropertyDialogTest, CancelPutsAKeptPageBackAndLeavesAnUnkeptValidEdit)
{
    TCheckedPage kept;
    // Attaches itself to the page, and has to do so before the dialog opens so that the starting
    // width can be kept.
    CWidthKeeper keeper(kept);
    CPropertyCtrlDlg2 dialog(&kept);
    user.OnShown(&dialog, [&] {
        // Invalid, and still cancelled.
        Edit(*dialog.GetPropertyCtrl(), kept.width, "1");
        ClickButton(dialog, "Cancel");
    });
    EXPECT_EQ(dialog.DoModal(), CModalWnd::resultCancel);
    // The width from before the edit, put back by exactly one restore.
    EXPECT_EQ(kept.width.GetValue(), 12.0);
    EXPECT_EQ(keeper.restores, 1);

    TCheckedPage unkept;
    CPropertyCtrlDlg2 other(&unkept);
    user.OnShown(&other, [&] {
        Edit(*other.GetPropertyCtrl(), unkept.width, "7");
        // Without a keeper there is nothing to restore from, so the 7 stays in the page after
        // closing.
        other.SendMessage(WM_CLOSE);
    });
    EXPECT_EQ(other.DoModal(), CModalWnd::resultClosed);
    EXPECT_EQ(unkept.width.GetValue(), 7.0);
}

TEST_F(QtPropertyDialogTest, CancelPutsTheUnitsSystemAndEveryUnitBack)
{
    CTwoQuantities units;
    CPropertyCtrlDlg2 dialog(&units.GetUnitsPage());
    user.OnShown(&dialog, [&] {
        // These changes go straight to the manager and not through the grid, and Cancel must undo
        // them too. The second one moves Force away from its metric default, so the system and a
        // single unit both have to be put back.
        units.SwitchSystem(UNITS_METRIC);
        units.GetQuantity(2)->SetUnit(1);
        ClickButton(dialog, "Cancel");
    });
    EXPECT_EQ(dialog.DoModal(), CModalWnd::resultCancel);
    EXPECT_EQ(units.GetSystem(), UNITS_ENGLISH);
    EXPECT_EQ(units.GetQuantity(1)->GetUnit(), 0);
    EXPECT_EQ(units.GetQuantity(2)->GetUnit(), 0);
}

TEST_F(QtPropertyDialogTest, TheRunnerShowsTheRequestedDialogAndAnswersItsResult)
{
    // With no runner installed, the call answers as cancelled without showing a dialog.
    EXPECT_EQ(RunPropertyDialog({}), CModalWnd::resultCancel);
    InstallPropertyDialogRunner();
    TPropertyDialogRequest request;
    request.source = &pages[0];
    request.title = "Units";
    request.size = CSize(384, 528);
    request.customBackground = true;
    request.backgroundTop = RGB(255, 255, 235);
    request.backgroundBottom = RGB(255, 235, 235);
    // Set up before the call below, which does not return until the dialog is closed.
    WhenDialogActive([&](CPropertyCtrlDlg2& dialog) {
        const CWnd& window = dialog;
        CRect client;
        window.GetClientRect(&client);
        // The requested 384 x 528 is the outer size: the frame takes 6 and 29 pixels.
        EXPECT_EQ(client, CRect(0, 0, 378, 499));
        EXPECT_EQ(Title(window), "Units");
        EXPECT_EQ(dialog.GetPropertyCtrl()->m_backgroundTop, RGB(255, 255, 235));
        ClickButton(dialog, "OK");
    });
    EXPECT_EQ(RunPropertyDialog(request), CModalWnd::resultOK);
    // The runner is set through a free function and would outlast this test, so it is removed
    // again.
    SetPropertyDialogRunner(nullptr);
}

} // namespace
