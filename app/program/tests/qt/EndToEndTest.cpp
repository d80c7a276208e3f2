// The program as an engineer uses it, offscreen, through real input on its windows: started,
// a cantilever wall made and edited, the project saved and opened again, its drawing and
// report printed and the wall exported, then closed.

#include "app/program/tests/qt/RunningProgram.h"

#include "app/base/ZvtShellDocument.h"
#include "app/core/ZvtMFCMainFrame.h"
#include "app/windows/CheckSummaryWnd2.h"
#include "app/windows/MultiProjectSwitchedWnd.h"
#include "app/windows/ProjectManagerWnd.h"
#include "app/windows/ProjectWindowsCIP.h"
#include "app/windows/RootWindows_.h"
#include "app/windows/TextLink2Manager.h"
#include "app/windows/TreeViewEx.h"
#include "app/windows/TzqWindowManager.h"
#include "framework/core/Hints.h"
#include "framework/core/RegistryKey.h"
#include "framework/project/ProjectManager.h"
#include "framework/project/SaveInfo.h"
#include "framework/properties/PropertyItem2.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/CustomTabSwitchedWnd.h"
#include "framework/ui/NewProjectDlg.h"
#include "framework/ui/PropertyCtrlEx2.h"
#include "framework/ui/RemoteDrawingWnd.h"
#include "framework/ui/tests/qt/PropertyDialogUser.h"
#include "graphics/dxf/tests/IndependentDxfReader.h"
#include "loadcombos/TzqLoadCombinationManager.h"
#include "loadcombos/ui/tests/qt/LoadCombinationsDialogUser.h"
#include "model/project/TzqProjectCIP.h"
#include "model/wall/RetWall.h"
#include "platform/qt/QtUserInterface.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/wnd/CmdUI.h"
#include "app/commands/TzqCommandIds.h"
#include "testsupport/CommandOutput.h"
#include "testsupport/HintLog.h"
#include "testsupport/TemporaryFolder.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/qt/QtUser.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

using W = CProjectWindowsCIP_;
namespace fs = std::filesystem;

// The index EditToeLength passes to GetFieldItem on the wall's property page. It depends on the
// order of the page's fields, so EditToeLength checks the label before it touches the item.
constexpr int kToeLengthItem = 7;

// The first group of the checks summary, as its links read.
std::vector<std::string> FirstGroup(CCheckSummaryWnd2& summary)
{
    std::vector<std::string> texts;
    CTextLink2Manager& links = summary.GetLinks();
    for (int i = 0; i < links.GetLinkCount(); ++i) {
        // Title entries are left out, so what remains are the "ratio - check" lines, in the order
        // in which the summary holds them. The tests compare the whole list, so an added, missing
        // or moved check fails as well.
        if (links.GetLink(i).group == 0 && !links.GetLink(i).titleEntry)
            texts.push_back(links.GetLink(i).text.str());
    }
    return texts;
}

std::string Title(CWnd* window)
{
    CString title;
    window->GetWindowText(title);
    return title.str();
}

std::string FileBytes(const fs::path& path)
{
    // Binary, because the saved file holds zero and control bytes that are compared one by one. A
    // file that can't be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Adds to the running program a frame of fixed size, a fixed save clock and the answers to
// dialogs. Dialogs are modal: an answer is registered first, and the action that opens the dialog
// follows.
class EndToEnd : public RunningProgramTest {
protected:
    void SetUp() override
    {
        RunningProgramTest::SetUp();
        // The save history in the file is compared with constant bytes in step 5, so its date must
        // not depend on the day the test runs.
        SetSaveHistoryClock([] { return Noon(2026, 12, 5); });
        StoreStartupPlace(0, CRect(0, 0, 1024, 768));
        Start();
        // The offscreen screen is smaller than the stored place, which is therefore not
        // restored: the frame is put there as the user would.
        frame->MoveWindow(0, 0, 1024, 768);
        // Keys go to the active window, so no test may begin before the frame is active.
        ASSERT_TRUE(user.WaitActive(frame));
        user.Settle();
    }
    void TearDown() override
    {
        // The clock is set through a free function and would outlast this fixture. It is cleared
        // only after the base class has finished, so whatever runs during that teardown still sees
        // the fixed date.
        RunningProgramTest::TearDown();
        SetSaveHistoryClock(nullptr);
    }

    // A point on the tree's row of that text, found by the tree's own hit test.
    CPoint PointOnTreeRow(const CString& text) const
    {
        CTreeViewEx& tree = *HomePage().GetTree();
        // Probes one column, x = 60, at y = 1, 3, 5 up to 599, and returns the first point whose
        // row has the text. A row lower than that or scrolled out of view is not found; of two
        // rows with the same text the upper one wins.
        for (int y = 1; y < 600; y += 2) {
            const HTREEITEM item = tree.HitTest(CPoint(60, y));
            if (item != nullptr && tree.GetItemText(item) == text)
                return CPoint(60, y);
        }
        // A method that returns a value cannot use ASSERT, so the failure is recorded and the
        // caller goes on with a point at the top of the tree.
        ADD_FAILURE() << "no row " << text.GetString();
        return CPoint(60, 1);
    }
    std::vector<std::string> TreeTexts() const
    {
        CTreeViewEx& tree = *HomePage().GetTree();
        std::vector<std::string> texts;
        // Walks two levels, the types and the projects under each. Projects are indented by two
        // spaces, so a type and a project of the same name stay distinct, and entry 1 is the first
        // child of the first type, which step 6 relies on.
        for (HTREEITEM type = tree.GetRootItem(); type != nullptr; type = tree.GetNextSiblingItem(type)) {
            texts.push_back(tree.GetItemText(type).str());
            for (HTREEITEM child = tree.GetChildItem(type); child != nullptr; child = tree.GetNextSiblingItem(child))
                texts.push_back("  " + tree.GetItemText(child).str());
        }
        return texts;
    }
    // Qt's file dialog answered with the path typed in its name field and Enter.
    void AnswerFileDialog(const fs::path& path)
    {
        // The path is captured by value because the answer runs after this method has returned. An
        // ASSERT inside it leaves only the lambda, not the test, so callers check for the written
        // file themselves.
        user.OnNextDialog([path](QDialog& shown) {
            auto* field = shown.findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(field, nullptr);
            field->setFocus();
            // The field may already hold a proposed name, and the typed path must not be appended
            // to it.
            field->clear();
            QTest::keyClicks(field, QString::fromStdString(path.string()));
            QTest::keyClick(field, Qt::Key_Return);
        });
    }
    // Qt's print dialog answered with the file, all pages.
    void AnswerPrintDialog(const fs::path& pdf)
    {
        // As with the file dialog, the path is copied into the answer, which runs later. The
        // children looked up are those of Qt's own print dialog, by object name and by type.
        user.OnNextDialog([pdf](QDialog& shown) {
            shown.findChild<QLineEdit*>("filename")->setText(QString::fromStdString(pdf.string()));
            shown.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    }
    // Needs the "Footing" page in front, since it clicks the item where the grid draws it. The
    // text carries its own unit. A value the grid refuses leaves the editor open, and the caller
    // must close it.
    void EditToeLength(const char* text)
    {
        CAutoPropertyCtrl2& grid = *WallScreens().GetFootingGrid()->GetGrid();
        CPropertyItem2* toe = CurrentWall()->GetInputs().m_Wall.GetPropertyPage()->GetFieldItem(kToeLengthItem);
        ASSERT_EQ(toe->GetLabel(), "Toe Length");
        user.Click(&grid, toe->GetValueRect().CenterPoint());
        // Selecting everything first makes the typed text replace the old value instead of being
        // inserted into it.
        user.KeyClick(Qt::Key_A, Qt::ControlModifier);
        user.Type(text);
        user.KeyClick(Qt::Key_Return);
    }
    int Recalculations() const
    {
        // Counts over everything the log has heard, and the log is not cleared. A test therefore
        // attaches it just before the edit it wants to count.
        return static_cast<int>(std::count_if(hints.m_heard.begin(), hints.m_heard.end(),
                                              [](const auto& heard) { return heard.first == HINT_RESULTS_RECALCULATED; }));
    }

    // Attached to a wall by address, so it is detached again before the test goes on to close that
    // wall.
    CHintLog hints;
};

// One long test, because the steps feed each other: the ratios of step 3 are expected again in
// steps 4, 6 and 8, step 6 and the last run open the file of step 5, and step 9 measures the toe
// typed in step 3. They can't be reordered or run alone.
TEST_F(EndToEnd, AWallMadeEditedSavedOpenedPrintedAndExported)
{
    // 1. The start: the home page with the three types and nothing in them.
    EXPECT_EQ(Title(frame), "Untitled - Zentrova");
    EXPECT_EQ(TreeTexts(), (std::vector<std::string>{"Cantilever Wall", "  (none)", "Restrained Wall", "  (none)", "Gravity Wall", "  (none)"}));
    {
        CRect client;
        frame->GetClientRect(&client);
        // The frame's borders, caption and bars outside the client area take 16 of the 1024 pixels
        // across and 39 of the 768 down. The points probed below are client coordinates, so a
        // different size would make them meaningless and ends the test here.
        ASSERT_EQ(client.Size(), CSize(1008, 729));
        // Forces a complete repaint before the grab, so that the picture does not depend on what
        // was left from the earlier resize.
        HomePage().Invalidate(TRUE);
        HomePage().GetHeading()->Invalidate(TRUE);
        user.Settle();
        const QImage image = user.Grab(frame);
        ASSERT_EQ(image.size(), QSize(1008, 729));
        const struct {
            int x, y;
            QColor colour;
        } probes[] = {{5, 46, QColor(97, 100, 105)},   {995, 70, QColor(148, 151, 156)},   {5, 693, QColor(200, 201, 204)},
                      {5, 704, QColor(105, 108, 113)}, {528, 70, QColor(171, 183, 234)}, {900, 646, QColor(232, 233, 234)}};
        // Exact colours at a few points, each failure naming its point, which tells more than a
        // mismatch of the whole picture.
        for (const auto& probe : probes)
            EXPECT_EQ(image.pixelColor(probe.x, probe.y), probe.colour) << probe.x << ", " << probe.y;
        EXPECT_EQ(frame->GetStatusBar().GetPaneText(0), "Ready");
        EXPECT_TRUE(MatchesGolden(image, std::string(ZV_TEST_DATA_DIR) + "/home-page.png", ZV_TEST_OUTPUT_DIR));
    }

    // 2. The link "Cantilever Wall", the proposed name taken with Enter: the project's screens on
    // "Criteria" with the default wall's stability ratios.
    CString proposed;
    user.OnNextLayerDialog([&](CDialog& dialog) {
        // The proposed name is read before Enter, which closes the dialog and its field with it.
        dialog.GetDlgItemText(IDC_NEW_PROJECT_NAME, proposed);
        user.KeyClick(Qt::Key_Return);
    });
    user.Click(&HomePage().GetLinkMenu(), kCantileverWallLink);
    user.Settle();
    EXPECT_EQ(proposed, "Cantilever Wall 1");
    ASSERT_NE(CurrentWall(), nullptr);
    CProjectWindowsCIP& set = WallScreens();
    CCustomTabSwitchedWnd* input = set.GetViewTabs(W::viewInput);
    EXPECT_EQ(input->GetCurrentTab(), W::inputCriteria);
    // Compared as text, so the rounding to three decimals and the wording count as well as the
    // calculation.
    EXPECT_EQ(FirstGroup(*set.GetCheckSummary()), (std::vector<std::string>{"0.157 - Overturning", "0.456 - Sliding", "0.319 - Bearing Pressure",
                                                                            "0.070 - Bearing Eccentricity"}));

    // 3. "Footing", the toe typed as 5 ft: one recalculation and the new ratios.
    user.Click(input, input->GetTabs()[W::inputFooting].rect.CenterPoint());
    ASSERT_EQ(input->GetCurrentTab(), W::inputFooting);
    // Attached only now, so the calculations made while the wall was created are not counted and
    // the edit must account for exactly one.
    CurrentWall()->Attach(&hints);
    EditToeLength("5 ft");
    // Lengths are kept in inches: 5 ft is 5 x 12 = 60.
    EXPECT_DOUBLE_EQ(CurrentWall()->GetInputs().m_Wall.m_ToeLength, 60.0);
    EXPECT_EQ(Recalculations(), 1);
    const std::vector<std::string> edited{"0.134 - Overturning", "0.443 - Sliding", "0.339 - Bearing Pressure", "0.191 - Bearing Eccentricity"};
    EXPECT_EQ(FirstGroup(*set.GetCheckSummary()), edited);
    {
        user.Settle();
        const QImage image = user.Grab(frame);
        // The summary's window is (838, 240, 1006, 703): the sets sit inside the home screen's
        // 2-pixel 3-D border.
        CRect summary;
        set.GetCheckSummary()->GetWindowRect(&summary);
        // GetWindowRect answers in screen coordinates, while the grabbed image and the expected
        // rectangle are in the frame's client coordinates.
        frame->ScreenToClient(&summary);
        EXPECT_EQ(summary, CRect(838, 240, 1006, 703));
        EXPECT_EQ(image.pixelColor(841, 241), QColor(220, 220, 220));
        EXPECT_EQ(image.pixelColor(980, 248), QColor(200, 200, 200));
        bool wallDrawn = false;
        // Searches the area directly above the summary, x 838 to 1005 and y 48 to 239, and stops
        // at the first pixel that is not white. It proves only that something was drawn there; the
        // golden image checks what.
        for (int y = 48; y < 240 && !wallDrawn; ++y) {
            for (int x = 838; x < 1006 && !wallDrawn; ++x)
                wallDrawn = image.pixelColor(x, y) != QColor(Qt::white);
        }
        EXPECT_TRUE(wallDrawn);
        EXPECT_TRUE(MatchesGolden(image, std::string(ZV_TEST_DATA_DIR) + "/footing-edited.png", ZV_TEST_OUTPUT_DIR));
    }
    CurrentWall()->Detach(&hints);

    // 4. Options, Load Combinations: a copy of "IBC 2021 (Strength)" with one combination more.
    bool shown = false;
    user.OnNextLayerDialog([&](CDialog& shownDialog) {
        auto* dialog = dynamic_cast<CLoadCombinationsDialog*>(&shownDialog);
        ASSERT_NE(dialog, nullptr);
        // Without this flag the test would pass the dialog's checks if the dialog never opened,
        // since the whole answer would simply not run.
        shown = true;
        AddCopiedSet(user, *dialog, 0);
        ASSERT_EQ(dialog->CurrentSet()->GetName(), "Copy of IBC 2021 (Strength)");
        PressDialogItem(user, *dialog, IDC_LC_ADD_COMBINATION);
        CLoadCombinationsGrid& grid = *dialog->GridOf(dialog->CurrentSet());
        // The copied set brings 49 combinations and the added one makes 50, so the new one is the
        // last row, index 49.
        ASSERT_EQ(grid.GetRowCount(), 50);
        user.Click(&grid, GridCellCentre(user, grid, 49, 1));
        user.Type("1.2");
        // Tab takes the first factor and moves on to the next column; Enter takes the second. Both
        // must be entered before OK is pressed.
        user.KeyClick(Qt::Key_Tab);
        user.Type("1.6");
        user.KeyClick(Qt::Key_Return);
        PressDialogItem(user, *dialog, IDOK);
    });
    ChooseFromMenu(Qt::Key_O, "&Load Combinations...");
    EXPECT_TRUE(shown);
    {
        CTzqLoadCombinationManager stored;
        // A second manager that loads from the registry, so the checks see what was really stored
        // and not what the running program holds in memory.
        stored.StartUp(kProductKey);
        const CPersistedLoadCombinationSet* copy = stored.m_Concrete.FindSetByName("Copy of IBC 2021 (Strength)");
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(copy->IsCodeDefined());
        ASSERT_EQ(copy->GetCombinationCount(), 50);
        // The stored combinations come back in the order of their names: the new one is the one
        // of 1.2 D and 1.6 L alone.
        int added = 0;
        for (int i = 0; i < copy->GetCombinationCount(); ++i) {
            double others = 0;
            // Absolute values, so that factors of opposite sign, such as 1.0 and -1.0, can't
            // cancel and pass as zero.
            for (int source = 0; source < LS_COUNT; ++source)
                others += source == LS_DEAD || source == LS_LIVE ? 0 : std::abs(copy->GetCombination(i)->GetFactor(source));
            if (copy->GetCombination(i)->GetFactor(LS_DEAD) == 1.2 && copy->GetCombination(i)->GetFactor(LS_LIVE) == 1.6 && others == 0)
                ++added;
        }
        // Exactly one also shows that the copied set had no such combination of its own, so the
        // match can only be the typed one.
        EXPECT_EQ(added, 1);
    }
    // Storing another set leaves the wall's own results alone: the ratio is still that of step 3.
    EXPECT_EQ(FirstGroup(*set.GetCheckSummary())[0], "0.134 - Overturning");

    // 5. Ctrl+S, the name given in the save dialog.
    const fs::path saved = folder.path() / "wall.vxl";
    // Typed without an extension, while the file is expected as "wall.vxl": the program has to add
    // it.
    AnswerFileDialog(folder.path() / "wall");
    // The load combinations dialog has just closed, and Ctrl+S reaches the frame only once it is
    // active again.
    ASSERT_TRUE(user.WaitActive(frame));
    user.KeyClick(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_EQ(Title(frame), "wall.vxl - Zentrova");
    {
        const std::string bytes = FileBytes(saved);
        const std::string head = "VANTORELL DATA FILE - ZENTROVA ";
        // The text is 31 bytes, so the file must be longer than 31 + 8 + 1024 + 3 = 1066. The
        // check comes first because the subtraction below would wrap around on a shorter file.
        ASSERT_GT(bytes.size(), head.size() + 8 + 1024 + 3);
        EXPECT_EQ(bytes.substr(0, head.size()), head);
        // The length is given because the literal contains zero bytes; without it the string would
        // end before the first of them.
        EXPECT_EQ(bytes.substr(head.size(), 8), std::string("\x02\0\0\0\x01\0\0\0", 8));
        // The file ends with three fixed bytes and then a history block of 1024, so the block is
        // found from the end, whatever the length of the project's data.
        const std::string tail = bytes.substr(bytes.size() - 1024 - 3);
        EXPECT_EQ(tail.substr(0, 3), std::string("\xff\0\x04", 3));
        const std::string history = tail.substr(3);
        EXPECT_EQ(history.substr(0, 12), std::string("\x64\x60\x64\x6c\x5a\x62\x64\x5a\x60\x6a\x10\x62"));
        EXPECT_EQ(history[48], '\x11');
        // From byte 49 on, all 1024 - 49 = 975 bytes of the block are the same filler, so no stray
        // memory gets into the file.
        EXPECT_EQ(std::count(history.begin() + 49, history.end(), '\x12'), 1024 - 49);
    }

    // 6. New (nothing to ask), then the recent file: the wall as it was saved.
    ChooseFromMenu(Qt::Key_F, "&New");
    EXPECT_EQ(Title(frame), "Untitled - Zentrova");
    ChooseFromMenu(Qt::Key_F, "&1");
    EXPECT_EQ(Title(frame), "wall.vxl - Zentrova");
    EXPECT_EQ(TreeTexts()[1], "  Cantilever Wall 1");
    user.DoubleClick(HomePage().GetTree(), PointOnTreeRow("Cantilever Wall 1"));
    ASSERT_NE(CurrentWall(), nullptr);
    // The opened wall comes back on the page it was saved on, not on "Criteria" as a new one does.
    EXPECT_EQ(WallScreens().GetViewTabs(W::viewInput)->GetCurrentTab(), W::inputFooting);
    EXPECT_DOUBLE_EQ(CurrentWall()->GetInputs().m_Wall.m_ToeLength, 60.0);
    EXPECT_EQ(FirstGroup(*WallScreens().GetCheckSummary()), edited);

    // 7. The full-page drawing printed to a PDF.
    const fs::path drawing = folder.path() / "drawing.pdf";
    AnswerPrintDialog(drawing);
    ChooseFromMenu(Qt::Key_F, "Print &Full Page Drawing...");
    ASSERT_TRUE(fs::exists(drawing));
    const std::string drawingInfo = CommandOutput("pdfinfo '" + drawing.string() + "'");
    // The line break in the pattern matters: without it 10 or 12 pages would match as well.
    EXPECT_TRUE(std::regex_search(drawingInfo, std::regex("Pages:\\s+1\n"))) << drawingInfo;
    // Letter paper upright: 8.5 x 72 = 612 and 11 x 72 = 792 points.
    EXPECT_NE(drawingInfo.find("612 x 792 pts"), std::string::npos) << drawingInfo;
    // The page's title block names the project; the drawing is the section and the elevation.
    const std::string drawingText = CommandOutput("pdftotext '" + drawing.string() + "' -");
    for (const char* text : {"Cantilever Wall 1", "Design Detail", "Heel Bars:", "Toe Bars:"})
        EXPECT_NE(drawingText.find(text), std::string::npos) << text;

    // 8. The report, its content confirmed, printed to a PDF.
    const fs::path report = folder.path() / "report.pdf";
    // Two dialogs follow one command, first the content and then the printer. Both answers are
    // registered before the menu is used, because the command opens them one after the other.
    WhenPropertyDialogActive([&](CPropertyCtrlDlg2& dialog) {
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Choose Report Content");
        ClickModalButton(user, dialog, "OK");
    });
    AnswerPrintDialog(report);
    ChooseFromMenu(Qt::Key_F, "&Print Report...");
    ASSERT_TRUE(fs::exists(report));
    // Only the first page is extracted, and the total is left out of the expected text so that the
    // report may grow.
    EXPECT_NE(CommandOutput("pdftotext -layout -f 1 -l 1 '" + report.string() + "' -").find("Page 1 of"), std::string::npos);
    const std::string reportText = CommandOutput("pdftotext -layout '" + report.string() + "' -");
    EXPECT_NE(reportText.find("Check Summary"), std::string::npos);
    // Accepts the ratio on either side of the name, but on one line, so a 0.134 elsewhere in the
    // report does not count.
    EXPECT_TRUE(std::regex_search(reportText, std::regex("0\\.134[^\\n]*Overturning|Overturning[^\\n]*0\\.134")));
    // The equation's parentheses are drawn strokes, not characters.
    EXPECT_NE(reportText.find("11.170 > 1.50 OK"), std::string::npos);

    // 9. The wall exported to DXF, and what an independent reader finds in it.
    std::string told;
    user.OnNextMessageBox([&](QMessageBox& box) {
        told = box.text().toStdString();
        CQtUser::Press(box, QMessageBox::Ok);
    });
    AnswerFileDialog(folder.path() / "wall");
    ChooseFromMenu(Qt::Key_F, "Create D&XF File...");
    EXPECT_EQ(told, "Successfully created DXF file.");
    ASSERT_TRUE(fs::exists(folder.path() / "wall.dxf"));
    // The independent reader may not be installed. Then the contents go unchecked, and only the
    // message and the file's existence have been tested.
    if (HasIndependentDxfReader()) {
        const std::vector<TListedDxf> listed = ListWithIndependentDxfReader(folder.path() / "wall.dxf");
        std::vector<std::string> layers;
        for (const TListedDxf& entry : listed) {
            if (entry.kind == "LAYER")
                layers.push_back(entry.layer);
        }
        for (const char* layer : {"Outline", "Dimensions", "Rebar"})
            EXPECT_NE(std::find(layers.begin(), layers.end(), layer), layers.end()) << layer;
        const std::vector<TListedDxf> outline = SelectDxf(listed, "LINE", "Outline");
        EXPECT_EQ(outline.size(), 8U);
        // The start values lie far outside any drawing, so the first line replaces them. Numbers 0
        // and 1 are one end's x and y, 2 and 3 the other's.
        double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
        std::vector<double> verticals;
        for (const TListedDxf& line : outline) {
            left = std::min({left, line.numbers[0], line.numbers[2]});
            right = std::max({right, line.numbers[0], line.numbers[2]});
            bottom = std::min({bottom, line.numbers[1], line.numbers[3]});
            top = std::max({top, line.numbers[1], line.numbers[3]});
            if (line.numbers[0] == line.numbers[2])
                verticals.push_back(line.numbers[0]);
        }
        EXPECT_EQ(left, 0.0);
        EXPECT_EQ(right, 130.0);
        EXPECT_EQ(bottom, 0.0);
        EXPECT_EQ(top, 168.0);
        // The stem's two faces: the toe of 60 in puts the front one at 60, the 10 in stem the back
        // one at 70, and the heel takes the remaining 60 up to the right edge at 130.
        for (const double face : {60.0, 70.0})
            EXPECT_NE(std::find(verticals.begin(), verticals.end(), face), verticals.end()) << face;
        const std::vector<TListedDxf> texts = SelectDxf(listed, "TEXT", "Dimensions");
        EXPECT_FALSE(texts.empty());
        for (const TListedDxf& text : texts)
            EXPECT_DOUBLE_EQ(text.numbers[2], 2.1) << text.text;
    }

    // 10. The close box: nothing to ask, the window's place stored, the program's end clean.
    static_cast<QWidget*>(GetClientWidget(frame->m_hWnd))->window()->close();
    user.Settle();
    EXPECT_EQ(program->app.m_pMainWnd, nullptr);
    CRegistryKey position;
    // Read after the close, when the place has been stored; the width is the one SetUp gave the
    // frame.
    ASSERT_EQ(position.Open(CString(kProductKey) + "\\Window Position", HKEY_CURRENT_USER), ERROR_SUCCESS);
    int width = 0;
    EXPECT_EQ(position.QueryInt("Width", width), ERROR_SUCCESS);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(program->app.ExitInstance(), 0);

    // The program itself opens the saved file in the same folders and paints.
    const std::string run = CommandOutput("cd '" + folder.path().string() + "' && ZV_QUIT_AFTER_FIRST_PAINT=1 QT_QPA_PLATFORM=offscreen '" +
                                          ZV_PROGRAM_PATH + "' wall.vxl 2>/dev/null; echo \"exit $?\"");
    // The command adds its exit code to the output, so one comparison covers both the paint and a
    // normal end. Error output is discarded and can't disturb it.
    EXPECT_EQ(run, "first paint\nexit 0\n");
}


// Covers the paths on which the program must refuse or ask. The valid edit to 5 ft comes first, so
// that there is a known value to keep and an unsaved change to ask about.
TEST_F(EndToEnd, ARefusedUnitChangesNothingNewAsksFirstAndTheHomePageHasNoReport)
{
    user.OnNextLayerDialog([&](CDialog&) { user.KeyClick(Qt::Key_Return); });
    user.Click(&HomePage().GetLinkMenu(), kCantileverWallLink);
    ASSERT_NE(CurrentWall(), nullptr);
    CCustomTabSwitchedWnd* input = WallScreens().GetViewTabs(W::viewInput);
    user.Click(input, input->GetTabs()[W::inputFooting].rect.CenterPoint());
    EditToeLength("5 ft");

    // "5 yd": the grid's message, nothing changed or recalculated; Esc leaves 60 in.
    CurrentWall()->Attach(&hints);
    // The log was attached after the valid edit, so the count expected below is 0. The refused
    // Enter leaves the editor and its message on screen.
    EditToeLength("5 yd");
    CAutoPropertyCtrl2& grid = *WallScreens().GetFootingGrid()->GetGrid();
    const TToolTipTool* tip = ControlStateOf<TToolTipState>(grid.GetErrorTip().GetSafeHwnd())->Shown();
    // No tip shown gives null here, and the text is read through the pointer next.
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text, "Invalid unit:  Please choose from:  in, ft, cm, m, mm");
    // Closes the editor that the refused value kept open; otherwise it would take the keys meant
    // for the menu that follows.
    user.KeyClick(Qt::Key_Escape);
    EXPECT_DOUBLE_EQ(CurrentWall()->GetInputs().m_Wall.m_ToeLength, 60.0);
    EXPECT_EQ(Recalculations(), 0);
    CurrentWall()->Detach(&hints);

    // New asks first; Cancel keeps the wall.
    std::string asked;
    user.OnNextMessageBox([&](QMessageBox& box) {
        asked = box.text().toStdString();
        CQtUser::Press(box, QMessageBox::Cancel);
    });
    ChooseFromMenu(Qt::Key_F, "&New");
    // The project has never been saved, so the question names it "Untitled".
    EXPECT_EQ(asked, "Save changes to Untitled?");
    // Had New gone ahead in spite of Cancel, there would be no current wall, and the next line
    // reads from it.
    ASSERT_NE(CurrentWall(), nullptr);
    EXPECT_DOUBLE_EQ(CurrentWall()->GetInputs().m_Wall.m_ToeLength, 60.0);

    // The HOME button: the print commands are grey, and forced they say there is no report.
    user.Click(screens->GetHomeScreenWnd(), CPoint(20, 20));
    ASSERT_TRUE(screens->GetHomeScreenWnd()->IsHomePageShown());
    CCmdUI query(ID_FILE_PRINT_FULL_PAGE_DRAWING);
    // Asks for the command's state as a menu does before it is shown, without running the command.
    query.DoUpdate(frame, TRUE);
    EXPECT_FALSE(query.m_bEnabled);
    std::string told;
    user.OnNextMessageBox([&](QMessageBox& box) {
        told = box.text().toStdString();
        CQtUser::Press(box, QMessageBox::Ok);
    });
    // Sent straight to the frame, past the grey menu entry, so the handler itself must cope with
    // having no project in front. SendMessage returns only after the message box is answered, so
    // the text is there to compare.
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_FULL_PAGE_DRAWING, 0);
    EXPECT_EQ(told, "No report available.");
}

} // namespace
