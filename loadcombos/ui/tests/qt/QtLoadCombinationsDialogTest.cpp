// The load-combinations dialog offscreen on Qt over the first run's managers, through real input.

#include "loadcombos/ui/LoadCombinationsDialog.h"

#include "loadcombos/ui/tests/qt/LoadCombinationsDialogUser.h"

#include "testsupport/IsolatedRegistryTest.h"
#include "testsupport/LogWnd.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/qt/QtUser.h"

#include "framework/core/RegistryKey.h"
#include "framework/ui/ComboSwitchedWnd.h"
#include "framework/ui/CustomTabSwitchedWnd.h"
#include "framework/ui/LoadCombinationsDialogRunner.h"
#include "framework/ui/NewProjectDlg.h"
#include "framework/ui/TextEntryWnd.h"
#include "loadcombos/TzqLoadCombinationManager.h"
#include "platform/mfc/ObArray.h"
#include "loadcombos/ui/LoadCombinationsGrid.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/win32/MessageBoxCodes.h"
#include "platform/wnd/Edit.h"
#include "platform/wnd/FrameWnd.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fixture starts its manager from this key, and the tests that save start a second manager
// from it. It has to be the same string in both places for a saved set to be found again.
const char kApplicationKey[] = "SOFTWARE\\Vantorell\\Zentrova\\5.0";

// Snapshot of the three managers as text, in the order concrete, masonry, stability, so index 1 is
// masonry. Comparing two snapshots is how the tests prove that a dialog left the application's
// sets alone.
std::vector<std::string> ManagerTexts(CTzqLoadCombinationManager& manager)
{
    return {manager.m_Concrete.GetText().str(), manager.m_Masonry.GetText().str(), manager.m_Stability.GetText().str()};
}

// One manager of the application's, without AASHTO factors.
class CConcreteOnlyApp : public CAppLoadCombinationManager {
public:
    explicit CConcreteOnlyApp(CPersistedLoadCombinationManager& concrete) : m_concrete(concrete) {}
    // Hands out the address of the fixture's manager, not a copy. One entry in the array gives the
    // dialog one tab.
    void GetManagers(CObArray& managers) override { managers.Add(&m_concrete); }
    // Reports success without writing, so nothing reaches the registry through this application.
    LONG SaveManagers() override { return ERROR_SUCCESS; }
    void LoadManagers() override {}
    UINT GetTabImageResourceId() const override { return CTzqLoadCombinationManager::kTabImageResourceId; }

private:
    CPersistedLoadCombinationManager& m_concrete;
};

// Holds the backend, the simulated user, an owner window and a started manager. Members are
// destroyed in reverse order: the dialog goes before the fixture's manager and owner, and the
// owner before the backend it is shown on.
class QtLoadCombinationsDialogTest : public IsolatedRegistryTest {
protected:
    // The base class sets up the registry before the manager starts from its key. The snapshot is
    // taken before a dialog exists, and the owner must be active before input is sent.
    void SetUp() override
    {
        IsolatedRegistryTest::SetUp();
        manager.StartUp(kApplicationKey);
        before = ManagerTexts(manager);
        owner.CreateTopLevel(CRect(0, 0, 1100, 800));
        user.WaitActive(&owner);
    }

    CString Text(int id) const
    {
        CString text;
        dialog->GetDlgItemText(id, text);
        return text;
    }
    CRect Place(int id) const { return PlaceOf(dialog->GetDlgItem(id)); }
    // The window's rectangle comes in screen coordinates and is turned into the dialog's client
    // coordinates, so expected places do not depend on where the dialog opens.
    CRect PlaceOf(CWnd* window) const
    {
        CRect place;
        window->GetWindowRect(&place);
        dialog->ScreenToClient(&place);
        return place;
    }
    bool Shown(int id) const { return dialog->GetDlgItem(id)->IsWindowVisible() != FALSE; }
    bool Enabled(int id) const { return dialog->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    void Press(int id) { PressDialogItem(user, *dialog, id); }
    // Looked up anew at each call, because the current set changes with the tab and the combo, and
    // processing changed text makes the grids again.
    CLoadCombinationsGrid& CurrentGrid() const { return *dialog->GridOf(dialog->CurrentSet()); }
    CPoint CellCentre(CLoadCombinationsGrid& grid, int row, int column) { return GridCellCentre(user, grid, row, column); }
    // Starts at column 1 because column 0 holds the combination's name: 13 columns give 12 texts,
    // 15 give 14. Text n is therefore column n + 1.
    std::vector<std::string> Row(CLoadCombinationsGrid& grid, int row) const
    {
        std::vector<std::string> texts;
        for (int column = 1; column < grid.GetColumnCount(); ++column) {
            CString text;
            grid.GetCellText(row, column, text);
            texts.push_back(text.str());
        }
        return texts;
    }
    void AddCopy(int position) { AddCopiedSet(user, *dialog, position); }
    void AddEmptySet(const char* name)
    {
        // Registered before the button is pressed, since the press opens a modal dialog and the
        // input has to come from inside it. The name is typed without a click first, so it relies
        // on the name field having the focus.
        user.OnNextLayerDialog([&](CDialog&) {
            user.Type(name);
            user.KeyClick(Qt::Key_Return);
        });
        Press(IDC_LC_ADD_SET);
        user.WaitActive(dialog.get());
    }
    // Builds a dialog on the fixture's manager, runs the action once it is shown, and returns the
    // code DoModal ends with. DoModal blocks, so the action has to be handed over beforehand.
    int Run(std::function<void()> action)
    {
        dialog = std::make_unique<CLoadCombinationsDialog>(manager, &owner);
        // A failed assertion leaves the action early: the dialog ends all the same.
        user.OnShown(dialog.get(), [&] {
            action();
            // Also runs after an action that has already closed the dialog. Tests ending with OK
            // or Escape expect IDOK or IDCANCEL, so this later -1 must not replace a result
            // already given.
            dialog->EndDialog(-1);
        });
        return static_cast<int>(dialog->DoModal());
    }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd owner{log, "owner"};
    CTzqLoadCombinationManager manager;
    std::vector<std::string> before;
    std::unique_ptr<CLoadCombinationsDialog> dialog;
};

} // namespace

TEST_F(QtLoadCombinationsDialogTest, StartShowsEveryManagerAsATabWithAGridPerSet)
{
    const int result = Run([&] {
        CRect client;
        dialog->GetClientRect(&client);
        EXPECT_EQ(client, CRect(0, 0, 900, 578));
        EXPECT_EQ(dialog->GetWorkingArea(), CRect(11, 11, 890, 459));
        EXPECT_FALSE(Shown(IDC_LC_PLACEHOLDER));

        CCustomTabSwitchedWnd* tabs = dialog->GetTabStrip();
        EXPECT_EQ(dialog->GetDlgItem(CLoadCombinationsDialog::kTabStripId), tabs);
        EXPECT_EQ(PlaceOf(tabs), CRect(11, 11, 890, 459));
        ASSERT_EQ(tabs->GetTabs().size(), 3u);
        const char* const titles[] = {"Concrete", "Masonry", "Stability"};
        // First and last grid id of each manager. The numbering runs on from one manager to the
        // next: 13 concrete sets take 8789 to 8801, 5 masonry sets 8802 to 8806 and 5 stability
        // sets 8807 to 8811. That makes 23 grids, and the next one made gets 8812.
        const std::vector<std::vector<int>> gridIds = {{8789, 8801}, {8802, 8806}, {8807, 8811}};
        for (int m = 0; m < 3; ++m) {
            EXPECT_EQ(tabs->GetTabs()[static_cast<std::size_t>(m)].title, titles[m]);
            const CPersistedLoadCombinationManager* working = dialog->GetWorkingManager(m);
            CComboSwitchedWnd* combo = dialog->ComboOf(working);
            // The combos take 8788 to 8790 by tab. The text editor is 8788 too, and the first two
            // grids are 8789 and 8790, so an id alone does not identify one of these windows;
            // ComboOf, GridOf and GetTextEditor do.
            EXPECT_EQ(combo->GetDlgCtrlID(), 8788 + m);
            EXPECT_EQ(combo->m_label, "Combination Set: ");
            EXPECT_EQ(combo->GetComboBox().GetCount(), working->GetSetCount());
            for (int s = 0; s < working->GetSetCount(); ++s) {
                CLoadCombinationsGrid* grid = dialog->GridOf(working->GetSet(s));
                EXPECT_EQ(grid->GetDlgCtrlID(), gridIds[static_cast<std::size_t>(m)][0] + s);
                EXPECT_TRUE(grid->m_readOnly);
            }
            EXPECT_EQ(dialog->GridOf(working->GetSet(working->GetSetCount() - 1))->GetDlgCtrlID(),
                      gridIds[static_cast<std::size_t>(m)][1]);
        }
        EXPECT_EQ(dialog->CurrentSet()->GetName(), "IBC 2021 (Strength)");
        EXPECT_FALSE(dialog->GetTextEditor()->IsWindowVisible());
        EXPECT_EQ(dialog->GetTextEditor()->GetDlgCtrlID(), 8788);

        // The captions carry the name of the current set or manager, so they have to be rewritten
        // whenever the set or the tab changes.
        EXPECT_EQ(Text(IDC_LC_SET_GROUP), "Properties for \"IBC 2021 (Strength)\" Combination Set");
        EXPECT_EQ(Text(IDC_LC_ADD_COMBINATION), "Add Combination to \"IBC 2021 (Strength)\"");
        EXPECT_EQ(Text(IDC_LC_REMOVE_COMBINATION), "Remove Combination from \"IBC 2021 (Strength)\"");
        EXPECT_EQ(Text(IDC_LC_MANAGER_GROUP), "Add/Remove \"Concrete\" Combination Sets");
        EXPECT_EQ(Text(IDC_LC_ADD_SET), "Add \"Concrete\" Combination Set");
        EXPECT_EQ(Text(IDC_LC_DELETE_SET), "Remove \"Concrete\" Combination Set");

        EXPECT_EQ(Place(IDC_LC_CODE_DEFINED_MESSAGE), CRect(29, 486, 374, 544));
        // A code-defined set cannot be changed: the message is shown instead of the add and remove
        // buttons, while deletion and the AASHTO box are disabled.
        EXPECT_TRUE(Shown(IDC_LC_CODE_DEFINED_MESSAGE));
        EXPECT_FALSE(Shown(IDC_LC_ADD_COMBINATION));
        EXPECT_FALSE(Shown(IDC_LC_REMOVE_COMBINATION));
        EXPECT_FALSE(Enabled(IDC_LC_DELETE_SET));
        EXPECT_FALSE(Enabled(IDC_LC_AASHTO));
        EXPECT_FALSE(Shown(IDC_LC_CANCEL_TEXT_MODE));

        // The message's text in its own blue on the button face.
        const QImage image = user.Grab(dialog.get());
        const CRect message = Place(IDC_LC_CODE_DEFINED_MESSAGE);
        int blue = 0;
        for (int y = message.top; y < message.bottom; ++y) {
            for (int x = message.left; x < message.right; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Counts nearly pure blue: (0, 0, 255) counts, while a smoothed glyph edge such as
                // (128, 128, 255) does not. The check below therefore asks for a minimum, not an
                // exact number.
                blue += pixel.red() < 40 && pixel.green() < 40 && pixel.blue() >= 190 ? 1 : 0;
            }
        }
        EXPECT_GT(blue, 100);
        image.save("/tmp/lc-start.png");

        // A code-defined grid opens no editor.
        CLoadCombinationsGrid& grid = CurrentGrid();
        user.Click(&grid, CellCentre(grid, 1, 1));
        EXPECT_FALSE(grid.IsEditing());

        // The masonry tab shows its first set and names its manager.
        tabs->ActivateTab(1);
        EXPECT_EQ(dialog->CurrentSet()->GetName(), "MSJC 02/05 (ASD)");
        EXPECT_EQ(Text(IDC_LC_ADD_SET), "Add \"Masonry\" Combination Set");
        EXPECT_EQ(Text(IDC_LC_SET_GROUP), "Properties for \"MSJC 02/05 (ASD)\" Combination Set");
        user.KeyClick(Qt::Key_Escape);
    });
    // Escape gives IDCANCEL. A -1 here would mean the action came to its end, or left early,
    // without closing the dialog.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(QtLoadCombinationsDialogTest, TheGridOfTheNewestStrengthSetShowsItsFactorsInA768PixelClient)
{
    CPersistedLoadCombinationSet* set = manager.m_Concrete.GetSet(0);
    ASSERT_EQ(set->GetName(), "IBC 2021 (Strength)");
    auto* grid = new CLoadCombinationsGrid(set, nullptr);
    grid->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 768, 400), &owner, 1);
    // A frame normally sends this message to its views. This grid is created directly on the
    // owner, so the test has to send it.
    grid->SendMessage(WM_INITIALUPDATE);
    user.Settle();
    grid->Invalidate();
    user.Settle();
    // With 49 combinations, rows 0 to 48, a row added to a copy of this set gets index 49; the
    // next test depends on that.
    EXPECT_EQ(grid->GetRowCount(), 49);
    CString name;
    grid->GetCellText(0, 0, name);
    EXPECT_EQ(name, "1.4D + 1.4F");
    // 1.4(D + F); 1.2(D + F) + 1.6(L + H) + 0.5(Lr or S or R), the public-assembly live load as L.
    EXPECT_EQ(Row(*grid, 0), (std::vector<std::string>{"1.4", "0", "0", "0", "0", "0", "0", "1.4", "0", "0", "0", "0"}));
    // The first text is D and the eighth is F, the two factors that are 1.4 in row 0. Here both
    // are 1.2, with L in the second place at 1.6.
    EXPECT_EQ(Row(*grid, 1), (std::vector<std::string>{"1.2", "1.6", "1.6", "0.5", "0", "0", "1.6", "1.2", "0", "0", "0", "0"}));
    EXPECT_EQ(grid->GetHeaderRowHeight(), 17);
    // 3.0 in at 96 pixels an inch.
    EXPECT_EQ(grid->GetCellRects().at(CSimpleGridBase::MakeCellId(0, 0)).right, 288);
    const QImage image = user.Grab(grid);
    const CRect zero = grid->GetCellRects().at(CSimpleGridBase::MakeCellId(0, 2));
    // Cell (0, 2) holds a live factor of 0. The scan looks for the digit's darkest pixel in a
    // strip ten pixels wide, two pixels in from the left and top to keep off the cell's lines. An
    // empty strip would leave 255 and black text would come near 0, so a value around 180 shows
    // that zeros are drawn in grey.
    int darkest = 255;
    for (int y = zero.top + 2; y < zero.bottom - 1; ++y) {
        for (int x = zero.left + 2; x < zero.left + 12; ++x)
            darkest = std::min(darkest, image.pixelColor(x, y).red());
    }
    EXPECT_NEAR(darkest, 180, 4);
    grid->DestroyWindow();
}

TEST_F(QtLoadCombinationsDialogTest, ACopiedSetTakesCombinationsAndFactorsTypedIntoItsGridAndOkKeepsIt)
{
    const int result = Run([&] {
        // Position 0 is the code-defined IBC 2021 strength set. Its copy becomes the current set
        // and is editable, which the control states below confirm.
        AddCopy(0);
        CPersistedLoadCombinationSet* copy = dialog->CurrentSet();
        ASSERT_EQ(copy->GetName(), "Copy of IBC 2021 (Strength)");
        EXPECT_FALSE(copy->IsCodeDefined());
        CLoadCombinationsGrid& grid = CurrentGrid();
        // The 23 grids made at start end at 8811, so the copy's grid takes the next id.
        EXPECT_EQ(grid.GetDlgCtrlID(), 8812);
        EXPECT_FALSE(grid.m_readOnly);
        EXPECT_FALSE(Shown(IDC_LC_CODE_DEFINED_MESSAGE));
        EXPECT_TRUE(Shown(IDC_LC_ADD_COMBINATION));
        EXPECT_TRUE(Shown(IDC_LC_REMOVE_COMBINATION));
        EXPECT_TRUE(Enabled(IDC_LC_DELETE_SET));
        EXPECT_TRUE(Enabled(IDC_LC_AASHTO));
        EXPECT_EQ(Text(IDC_LC_ADD_COMBINATION), "Add Combination to \"Copy of IBC 2021 (Strength)\"");

        Press(IDC_LC_ADD_COMBINATION);
        user.Settle();
        ASSERT_EQ(grid.GetRowCount(), 50);
        CString name;
        grid.GetCellText(49, 0, name);
        EXPECT_EQ(name, "(new combination)");
        EXPECT_EQ(Row(grid, 49), std::vector<std::string>(12, "0"));
        // A set added in this dialog has no stored state to compare with, so even its new row gets
        // no change colour. A row added to a set that was there at start comes out blue, as a
        // later test shows.
        for (int column = 0; column < 13; ++column) {
            COLORREF color = CSimpleGridBase::kNoColor;
            grid.GetCellTextColor(49, column, color);
            EXPECT_EQ(color, CSimpleGridBase::kNoColor) << column;
        }

        user.Click(&grid, CellCentre(grid, 49, 1));
        ASSERT_TRUE(grid.IsEditing());
        user.Type("1.2");
        // Tab stores 1.2 in column 1 and moves the editor on to column 2, so 1.6 can be typed
        // without another click. Return stores it and leaves column 2 as the current cell.
        user.KeyClick(Qt::Key_Tab);
        user.Type("1.6");
        user.KeyClick(Qt::Key_Return);
        EXPECT_EQ(copy->GetCombination(49)->GetFactor(LS_DEAD), 1.2);
        EXPECT_EQ(copy->GetCombination(49)->GetFactor(LS_LIVE), 1.6);
        EXPECT_EQ(grid.GetCurrentCell(), CSimpleGridBase::MakeCellId(49, 2));

        user.Click(&grid, CellCentre(grid, 49, 3));
        // Text that is not a number is refused on Return: a message appears and the editor stays
        // open with the factor unchanged.
        user.Type("abc");
        user.KeyClick(Qt::Key_Return);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, "Please type a number for this load factor.");
        EXPECT_TRUE(grid.IsEditing());
        // With the editor open, Escape drops the typed text and leaves the dialog running, so OK
        // can still be pressed below. The factor keeps its 0.
        user.KeyClick(Qt::Key_Escape);
        EXPECT_EQ(copy->GetCombination(49)->GetFactor(LS_LIVE_PUBLIC_ASSEMBLY), 0.0);
        Press(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // The dialog works on copies of the managers, and OK carries them over to the application's:
    // 13 sets and the new one at index 13.
    ASSERT_EQ(manager.m_Concrete.GetSetCount(), 14);
    const CPersistedLoadCombinationSet* kept = manager.m_Concrete.GetSet(13);
    EXPECT_EQ(kept->GetName(), "Copy of IBC 2021 (Strength)");
    EXPECT_FALSE(kept->IsCodeDefined());
    EXPECT_EQ(kept->GetCombinationCount(), 50);
    EXPECT_EQ(kept->GetCombination(49)->GetFactor(LS_LIVE), 1.6);
    EXPECT_EQ(ManagerTexts(manager)[1], before[1]);

    // Saving and then starting a second manager from the same key shows that the set was really
    // written, with its added row, and not just kept in memory.
    manager.SaveManagers();
    CRegistryKey key;
    EXPECT_EQ(key.Open(CString(kApplicationKey) + "\\Load Combinations\\Concrete", HKEY_CURRENT_USER), ERROR_SUCCESS);
    CTzqLoadCombinationManager reloaded;
    reloaded.StartUp(kApplicationKey);
    const CPersistedLoadCombinationSet* stored = reloaded.m_Concrete.FindSetByName("Copy of IBC 2021 (Strength)");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetCombinationCount(), 50);
}

TEST_F(QtLoadCombinationsDialogTest, CancelAndTheCloseBoxAfterEditsLeaveTheManagersAsTheyWere)
{
    // Both ways out must discard the same edits. The second pass makes a new dialog on the same
    // manager, so it also starts from unchanged sets.
    for (const bool closeBox : {false, true}) {
        const int result = Run([&] {
            AddCopy(2);
            Press(IDC_LC_ADD_COMBINATION);
            CLoadCombinationsGrid& grid = CurrentGrid();
            user.Settle();
            user.Click(&grid, CellCentre(grid, 0, 1));
            user.Type("9");
            user.KeyClick(Qt::Key_Return);
            Press(IDC_LC_AASHTO);
            // A new set goes to the manager of the active tab. The copy was added to the concrete
            // manager and this one goes to stability, so the discarded edits lie in two managers.
            dialog->GetTabStrip()->ActivateTab(2);
            AddEmptySet("Mine");
            if (closeBox)
                dialog->SendMessage(WM_CLOSE);
            else
                Press(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL) << closeBox;
        // Compares names, factors and sets as text, so the factor 9, the changed form and both
        // added sets would each show up here.
        EXPECT_EQ(ManagerTexts(manager), before) << closeBox;
        EXPECT_EQ(manager.m_Concrete.GetSetCount(), 13);
    }
}

TEST_F(QtLoadCombinationsDialogTest, TheAashtoBoxSwitchesTheGridsColumnsAtOnce)
{
    Run([&] {
        AddCopy(0);
        CLoadCombinationsGrid& grid = CurrentGrid();
        EXPECT_EQ(grid.GetColumnCount(), 13);
        Press(IDC_LC_AASHTO);
        EXPECT_EQ(dialog->CurrentSet()->GetForm(), LCF_AASHTO);
        // The form is switched on the set and on its combinations alike; the same grid object then
        // shows two more columns.
        EXPECT_EQ(dialog->CurrentSet()->GetCombination(1)->GetForm(), LCF_AASHTO);
        EXPECT_EQ(grid.GetColumnCount(), 15);
        user.Settle();
        // Column 14 is the last of the 15. Its cell has a rectangle once the grid has settled in
        // the new layout.
        EXPECT_EQ(grid.GetCellRects().count(CSimpleGridBase::MakeCellId(0, 14)), 1u);
        // The seventh factor, 1.6, becomes three factors of 1.6, and the 1.2 for F moves from the
        // eighth place to the tenth: 12 texts become 14.
        EXPECT_EQ(Row(grid, 1), (std::vector<std::string>{"1.2", "1.6", "1.6", "0.5", "0", "0", "1.6", "1.6", "1.6", "1.2",
                                                          "0", "0", "0", "0"}));
        Press(IDC_LC_AASHTO);
        EXPECT_EQ(grid.GetColumnCount(), 13);
        user.KeyClick(Qt::Key_Escape);
    });
}

TEST_F(QtLoadCombinationsDialogTest, RemovingACombinationAsksAndRefusesTheLastOneAndNoSelection)
{
    Run([&] {
        // A set added without a copy starts with no combinations, so the two presses below give it
        // rows 0 and 1.
        AddEmptySet("Two");
        Press(IDC_LC_ADD_COMBINATION);
        Press(IDC_LC_ADD_COMBINATION);
        CPersistedLoadCombinationSet* set = dialog->CurrentSet();
        CLoadCombinationsGrid& grid = CurrentGrid();
        user.Settle();

        // Adding rows selects none of them, so Remove has nothing to act on and informs instead of
        // asking.
        Press(IDC_LC_REMOVE_COMBINATION);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text,
                  "There is no combination selected.  Please click on one of the cells for the load combination you "
                  "want to delete, and try again.");
        EXPECT_EQ(ui.Messages()[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));

        user.Click(&grid, CellCentre(grid, 1, 0));
        // Selects the whole old name first, so that the typed one replaces "(new combination)"
        // instead of being added to it.
        user.KeyClick(Qt::Key_A, Qt::ControlModifier);
        user.Type("Second");
        user.KeyClick(Qt::Key_Return);
        ui.Clear();
        // The queued No serves one question. The refusal must leave both combinations in place.
        ui.QueueAnswer(IDNO);
        Press(IDC_LC_REMOVE_COMBINATION);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, "Are you sure you want to delete this combination?\n\nSecond");
        EXPECT_EQ(set->GetCombinationCount(), 2);

        // With no answer queued, the question counts as agreed to. Row 1, "Second", is still
        // selected and goes; the row left over keeps its default name.
        Press(IDC_LC_REMOVE_COMBINATION);
        ASSERT_EQ(set->GetCombinationCount(), 1);
        EXPECT_EQ(set->GetCombination(0)->GetName(), "(new combination)");

        ui.Clear();
        Press(IDC_LC_REMOVE_COMBINATION);
        ASSERT_EQ(ui.Messages().size(), 1u);
        // With one combination left the request is refused by a message, without the question, and
        // the count stays at 1.
        EXPECT_EQ(ui.Messages()[0].text, "You cannot delete the last load combination in the set.  All\nload combination "
                                         "sets must contain at least one combination.");
        EXPECT_EQ(set->GetCombinationCount(), 1);
        user.KeyClick(Qt::Key_Escape);
    });
}

TEST_F(QtLoadCombinationsDialogTest, DeletingASetShowsTheOneNowAtItsPlaceAndAnEmptySetBlocksOk)
{
    const int result = Run([&] {
        AddCopy(0);
        AddEmptySet("Empty");
        CPersistedLoadCombinationManager* concrete = dialog->GetWorkingManager(0);
        // The 13 sets from the start, then the copy at index 13 and the empty set at index 14.
        ASSERT_EQ(concrete->GetSetCount(), 15);

        ui.Clear();
        // OK looks through the sets before closing. The empty one stops it, and the dialog stays
        // open on that set.
        Press(IDOK);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text,
                  "The combination set \"Empty\" has no combinations.  Add a combination to it or delete it.");
        EXPECT_EQ(dialog->CurrentSet()->GetName(), "Empty");

        // Deleting the copy (No first) shows the set now at its position: the empty one.
        dialog->ComboOf(concrete)->SetCurSel(13, FALSE);
        ui.Clear();
        ui.QueueAnswer(IDNO);
        Press(IDC_LC_DELETE_SET);
        EXPECT_EQ(concrete->GetSetCount(), 15);
        Press(IDC_LC_DELETE_SET);
        // Two questions since the messages were cleared: the first was answered No, and the
        // second, with no queued answer, deleted the copy.
        ASSERT_EQ(ui.Messages().size(), 2u);
        EXPECT_EQ(ui.Messages()[1].text, "Are you sure you want to delete this combination set?\n\nCopy of IBC 2021 (Strength)");
        EXPECT_EQ(concrete->GetSetCount(), 14);
        EXPECT_EQ(dialog->CurrentSet()->GetName(), "Empty");
        // The selection stays at position 13, where the empty set has moved down from 14.
        EXPECT_EQ(dialog->ComboOf(concrete)->GetCurSel(), 13);
        EXPECT_EQ(Text(IDC_LC_SET_GROUP), "Properties for \"Empty\" Combination Set");
        EXPECT_TRUE(dialog->GridOf(dialog->CurrentSet())->IsWindowVisible());

        // The last set goes too; the first is shown, code-defined.
        Press(IDC_LC_DELETE_SET);
        EXPECT_EQ(dialog->CurrentSet()->GetName(), "IBC 2021 (Strength)");
        EXPECT_TRUE(Shown(IDC_LC_CODE_DEFINED_MESSAGE));
        // With the empty set gone, nothing holds OK back any more.
        Press(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // The added sets were both deleted before OK, so what it carries over equals the starting
    // state.
    EXPECT_EQ(ManagerTexts(manager), before);
}

TEST_F(QtLoadCombinationsDialogTest, TheLastSetOfAManagerCannotBeDeleted)
{
    // Leaves stability with a single set, copied from masonry and marked as not code-defined,
    // since the delete button is disabled for code-defined sets. This is done before Run, because
    // the dialog takes its working copies when it is made.
    manager.m_Stability.RemoveAllSets();
    manager.m_Stability.m_Sets.Add(std::make_unique<CPersistedLoadCombinationSet>(*manager.m_Masonry.GetSet(1)));
    manager.m_Stability.GetSet(0)->SetCodeDefined(false);
    Run([&] {
        dialog->GetTabStrip()->ActivateTab(2);
        EXPECT_TRUE(Enabled(IDC_LC_DELETE_SET));
        // The button is enabled, yet the press is refused: a manager has to keep at least one set.
        // The message comes in place of the usual question.
        Press(IDC_LC_DELETE_SET);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text,
                  "You cannot delete the last load combination set.  There must\nbe at least one set of load "
                  "combinations for the program to use.\n\nIf you wish to remove this set and replace it with a "
                  "different\none, please add the new one first, then delete this one.");
        EXPECT_EQ(dialog->GetWorkingManager(2)->GetSetCount(), 1);
        user.KeyClick(Qt::Key_Escape);
    });
}

TEST_F(QtLoadCombinationsDialogTest, AUserSetHeldAtStartComparesWithItsStoredSelf)
{
    {
        CTzqLoadCombinationManager first;
        first.StartUp(kApplicationKey);
        // Copies the last of the 13 sets and puts it first under a new name, so the dialog opens
        // on it. release() keeps the smart pointer from deleting a set that the list now holds.
        auto mine = std::make_unique<CPersistedLoadCombinationSet>(*first.m_Concrete.GetSet(12));
        mine->SetName("Mine");
        first.m_Concrete.m_Sets.InsertAt(0, mine.release());
        first.SaveManagers();
    }
    CTzqLoadCombinationManager stored;
    stored.StartUp(kApplicationKey);
    // Made here instead of through Run, which builds its dialog on the fixture's manager and not
    // on the one loaded with the saved set.
    dialog = std::make_unique<CLoadCombinationsDialog>(stored, &owner);
    user.OnShown(dialog.get(), [&] {
        CPersistedLoadCombinationSet* mine = dialog->CurrentSet();
        ASSERT_EQ(mine->GetName(), "Mine");
        // The count before the addition is also the index of the row about to be added.
        const int rows = mine->GetCombinationCount();
        Press(IDC_LC_ADD_COMBINATION);
        CLoadCombinationsGrid& grid = CurrentGrid();
        for (int column = 0; column < 13; ++column) {
            COLORREF old = CSimpleGridBase::kNoColor;
            COLORREF added = CSimpleGridBase::kNoColor;
            grid.GetCellTextColor(0, column, old);
            grid.GetCellTextColor(rows, column, added);
            EXPECT_EQ(old, CSimpleGridBase::kNoColor) << column;
            // The added row has no counterpart in the stored set, so its 13 cells, the name
            // included, are blue. Row 0 equals its stored self and gets no colour.
            EXPECT_EQ(added, RGB(0, 0, 255)) << column;
        }
        user.KeyClick(Qt::Key_Escape);
    });
    dialog->DoModal();
}

TEST_F(QtLoadCombinationsDialogTest, TextEditModeEditsTheWholeManagerAndKeepsTheCodeDefinedSets)
{
    Run([&] {
        // Recorded before the mode changes, because text mode moves both buttons and leaving it
        // has to put them back exactly.
        const CRect textButton = Place(IDC_LC_TEXT_MODE);
        const CRect cancelButton = Place(IDC_LC_CANCEL_TEXT_MODE);
        EXPECT_EQ(textButton, CRect(689, 491, 890, 512));
        CPersistedLoadCombinationManager* concrete = dialog->GetWorkingManager(0);
        const CString original = concrete->GetText();

        // In and out unchanged: nothing happens.
        Press(IDC_LC_TEXT_MODE);
        EXPECT_TRUE(dialog->IsTextEditMode());
        EXPECT_EQ(Text(IDC_LC_TEXT_MODE), "Process Modified Text");
        // The button keeps its width of 201 pixels and its height but moves to the left edge, with
        // Cancel 25 pixels below it, at 516.
        EXPECT_EQ(Place(IDC_LC_TEXT_MODE), CRect(11, 491, 212, 512));
        EXPECT_EQ(Place(IDC_LC_CANCEL_TEXT_MODE), CRect(11, 516, 212, 537));
        EXPECT_TRUE(Shown(IDC_LC_CANCEL_TEXT_MODE));
        EXPECT_TRUE(dialog->GetTextEditor()->IsWindowVisible());
        EXPECT_FALSE(dialog->GetTabStrip()->IsWindowVisible());
        // OK is hidden along with the set controls, so text mode has to be left, by processing or
        // cancelling, before OK can be clicked.
        for (int id : {IDC_LC_AASHTO, IDC_LC_SET_GROUP, IDC_LC_ADD_COMBINATION, IDC_LC_CODE_DEFINED_MESSAGE,
                       IDC_LC_REMOVE_COMBINATION, IDC_LC_MANAGER_GROUP, IDC_LC_ADD_SET, IDC_LC_DELETE_SET, IDOK})
            EXPECT_FALSE(Shown(id)) << id;
        EXPECT_EQ(dialog->GetTextEditor()->m_hintText,
                  "The Concrete combinations are represented as text below.  Make modifications and click the Process "
                  "Modified Text button.");
        CString shown;
        dialog->GetTextEditor()->GetText(shown);
        EXPECT_NE(shown.Find("* IBC 2021 (Strength)"), -1);
        CLoadCombinationsGrid* firstGrid = dialog->GridOf(concrete->GetSet(0));
        Press(IDC_LC_TEXT_MODE);
        EXPECT_FALSE(dialog->IsTextEditMode());
        EXPECT_EQ(Place(IDC_LC_TEXT_MODE), textButton);
        EXPECT_EQ(Place(IDC_LC_CANCEL_TEXT_MODE), cancelButton);
        EXPECT_FALSE(Shown(IDC_LC_CANCEL_TEXT_MODE));
        EXPECT_TRUE(dialog->GetTabStrip()->IsWindowVisible());
        EXPECT_TRUE(Shown(IDC_LC_CODE_DEFINED_MESSAGE));
        EXPECT_FALSE(Shown(IDC_LC_ADD_COMBINATION));
        // Unchanged text leaves the sets and grids as they are: the grid is the same object as
        // before, not a new one.
        EXPECT_EQ(dialog->GridOf(concrete->GetSet(0)), firstGrid);
        EXPECT_EQ(concrete->GetText(), original);
        EXPECT_TRUE(ui.Messages().empty());

        // A text that changes a code-defined factor and adds a set of its own.
        Press(IDC_LC_TEXT_MODE);
        CString text = original;
        const int first = text.Find("D=1.4, F=1.4, ");
        ASSERT_NE(first, -1);
        // "D=1.4" is five characters long, so the rest is taken from first + 5, starting with the
        // comma. The line then reads "D=1.5, F=1.4, ".
        text = text.Left(first) + "D=1.5" + text.Mid(first + 5);
        // The text format: a line of dashes between sets, a "* name" heading, an empty line, then
        // the combination with its factors and name.
        text += "--------------------------------------------------\r\n* Mine \r\n\r\nD=1.1, L=1.7,      Name=\"Own\"\r\n";
        dialog->GetTextEditor()->SetText(text);
        Press(IDC_LC_TEXT_MODE);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text,
                  "The modifications included an attempt to change one or more code-defined load combinations.  "
                  "Such changes are not allowed.  All code-defined combinations have been restored to their "
                  "original form.");
        // The two changes are treated separately: the code-defined factor goes back to 1.4 while
        // the new set is kept, making 14.
        ASSERT_EQ(concrete->GetSetCount(), 14);
        EXPECT_EQ(concrete->GetSet(0)->GetCombination(0)->GetFactor(LS_DEAD), 1.4);
        const CPersistedLoadCombinationSet* own = concrete->FindSetByName("Mine");
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->GetCombination(0)->GetFactor(LS_LIVE), 1.7);
        // The grids made again take the next free ids, after the 23 made at start.
        EXPECT_EQ(dialog->GridOf(concrete->GetSet(0))->GetDlgCtrlID(), 8812);
        // Ids are given out in set order, so each set's grid is 8812 plus its index; index 13
        // would be 8825.
        EXPECT_EQ(dialog->GridOf(own)->GetDlgCtrlID(), 8812 + concrete->IndexOf(own));
        EXPECT_EQ(dialog->ComboOf(concrete)->GetComboBox().GetCount(), 14);
        EXPECT_EQ(dialog->CurrentSet(), concrete->GetSet(0));
        EXPECT_EQ(Place(IDC_LC_TEXT_MODE), textButton);

        // Leaving through Cancel Text Edit Mode applies nothing.
        Press(IDC_LC_TEXT_MODE);
        // The changed editor contents are dropped on Cancel, so the manager still has the 14 sets
        // of the last processed text.
        dialog->GetTextEditor()->SetText("");
        Press(IDC_LC_CANCEL_TEXT_MODE);
        EXPECT_FALSE(dialog->IsTextEditMode());
        EXPECT_EQ(concrete->GetSetCount(), 14);
        user.KeyClick(Qt::Key_Escape);
    });
    // The processed text reached just the dialog's working copy; leaving with Escape keeps it from
    // the application's manager.
    EXPECT_EQ(ManagerTexts(manager), before);
}

TEST_F(QtLoadCombinationsDialogTest, WithoutAashtoFactorsTheBoxStaysHiddenAlsoAfterTextEditMode)
{
    CConcreteOnlyApp app(manager.m_Concrete);
    dialog = std::make_unique<CLoadCombinationsDialog>(app, &owner);
    user.OnShown(dialog.get(), [&] {
        EXPECT_EQ(dialog->GetTabStrip()->GetTabs().size(), 1u);
        // A copy is editable, and in the full application that enables the AASHTO box. Here it has
        // to stay hidden and disabled all the same.
        AddCopy(0);
        EXPECT_FALSE(Shown(IDC_LC_AASHTO));
        EXPECT_FALSE(Enabled(IDC_LC_AASHTO));
        Press(IDC_LC_TEXT_MODE);
        Press(IDC_LC_CANCEL_TEXT_MODE);
        EXPECT_TRUE(Shown(IDC_LC_ADD_COMBINATION));
        // Leaving text mode must not simply show again whatever it hid: the add button returns for
        // the editable set, the AASHTO box does not.
        EXPECT_FALSE(Shown(IDC_LC_AASHTO));
        dialog->EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog->DoModal(), IDCANCEL);
}

TEST_F(QtLoadCombinationsDialogTest, TheDialogOnACopyWithANewRowMatchesItsReviewedImage)
{
    Run([&] {
        AddCopy(0);
        Press(IDC_LC_ADD_COMBINATION);
        CLoadCombinationsGrid& grid = CurrentGrid();
        user.Settle();
        // The row count times the row height is the full height of the data, beyond what can be
        // scrolled to, so the view stops at the bottom with the new row showing.
        grid.ScrollToPosition(CPoint(0, grid.GetRowCount() * grid.GetDataRowHeight()));
        // Lets the scrolled grid repaint before the image is taken; otherwise the picture could
        // still show the old position.
        user.Settle();
        const QImage image = user.Grab(dialog.get());
        EXPECT_TRUE(MatchesGolden(image, std::string(ZV_TEST_DATA_DIR) + "/load-combinations-dialog.png", ZV_TEST_OUTPUT_DIR));
        user.KeyClick(Qt::Key_Escape);
    });
}

TEST_F(QtLoadCombinationsDialogTest, TheInstalledRunnerShowsTheDialog)
{
    // Empties the runner first, so that the dialog can come only from the one installed next. The
    // earlier runner is kept and put back at the end, so the change does not reach other tests.
    const TLoadCombinationsDialogRunner previous = SetLoadCombinationsDialogRunner({});
    InstallLoadCombinationsDialogRunner();
    // Registered first, because running the dialog blocks until this handler closes it. The cast
    // checks that the runner opened the right kind of dialog.
    user.OnNextLayerDialog([&](CDialog& shown) {
        EXPECT_NE(dynamic_cast<CLoadCombinationsDialog*>(&shown), nullptr);
        shown.SendMessage(WM_CLOSE);
    });
    EXPECT_EQ(RunLoadCombinationsDialog(manager), IDCANCEL);
    SetLoadCombinationsDialogRunner(previous);
}
