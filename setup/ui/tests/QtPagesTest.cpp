/*
 * Builds wizard pages from form text, lets the dialog engine load, fill and show them on the Qt
 * backend, and compares the grabbed pictures with stored ones and with single pixels. A test first
 * sets the variables, components or files its page draws on, because page() fills the dialog once,
 * between loading and showing it. The engines, components and code page are shared by the whole
 * program, so the fixture resets them on both sides of a test. A parameterised suite at the end
 * checks where the wizard opens on screens of different scale.
 */
#include "setup/machine/tests/MachineFixture.h"
#include "setup/wizard/tests/AviClipBytes.h"
#include "setup/wizard/tests/DialogText.h"

#include "platform/mfc/WindowTextCodePage.h"
#include "platform/qt/QtUserInterface.h"
#include "platform/qt/QtWindowBackend.h"
#include "setup/engine/Components.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/SetupRun.h"
#include "setup/engine/VariableManager.h"
#include "setup/wizard/DialogEngine.h"
#include "setup/wizard/DialogFill.h"
#include "setup/wizard/FormStreamWriter.h"
#include "setup/wizard/FormTextReader.h"
#include "setup/wizard/PoolTemplate.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/qt/QtUser.h"
#include "testsupport/qt/TestScreen.h"

#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The wizard's filled pages as the Qt backend shows them.
class QtPagesTest : public MachineFixture {
protected:
    void SetUp() override
    {
        MachineFixture::SetUp();
        SetWindowTextCodePage(EWindowTextCodePage::Utf8);
        // State left by an earlier test goes first; the dialog host is then made on the folder
        // that page() writes its files to.
        ResetSetupEngine();
        ResetDialogEngine();
        TheDialogEngine().createDialogHost("C:\\Temp\\Setup");
    }
    void TearDown() override
    {
        // The dialogs go first and Settle() follows while the backend members still exist, as they
        // are destroyed only after TearDown.
        ResetDialogEngine();
        user.Settle();
        ClearComponents();
        ResetSetupEngine();
        SetWindowTextCodePage(EWindowTextCodePage::Windows1252);
        MachineFixture::TearDown();
    }

    // The page of the children, filled from the variables and shown at (100, 100).
    QImage page(const std::string& children)
    {
        // The same folder under two names: files are written through the host path and loaded as
        // C:\Temp\Setup.
        const std::filesystem::path folder = drive() / "Temp" / "Setup";
        // The engine loads dialog files, not form text, so the text is parsed and written out in
        // the file format. The client area is 497 x 313.
        writeHostFile(folder / "page.dfm", WriteDialogFile(ReadFormText(DialogText(Header() + children, 497, 313))));
        // The companion file holds a page's actions; these pages have none.
        writeHostFile(folder / "page.dfm.zubf", "");
        // An EXPECT, because ASSERT can only be used in functions that return void. A failed load
        // is recorded and the code runs on.
        EXPECT_NE(TheDialogEngine().loadDialog("1", "C:\\Temp\\Setup\\page.dfm"), -1);
        // Has to come after loading, when the controls exist, and before the grab, so that texts
        // such as $PAGETITLE$ show their values.
        FillDialogFromVariables("1");
        std::string resultText;
        // With false the call returns while the page is still open, so it can be moved and
        // grabbed.
        TheDialogEngine().showDialog("1", resultText, false);
        TPoolTemplate* dialog = TheDialogEngine().getDialog("1", true);
        // The two flags make the call ignore the null window and the zero size; only the position
        // changes.
        dialog->SetWindowPos(nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return grabPage();
    }

    // The page on screen as it shows now.
    QImage grabPage()
    {
        user.Settle();
        return user.Grab(TheDialogEngine().getDialog("1", true));
    }

    // A white banner with the page's title, and Back, Next and Cancel.
    static std::string Header()
    {
        // Heading is nested inside Banner, so its Left and Top count from the banner's corner. The
        // buttons are children of the form itself.
        return Child("Banner", "TPanel", "    Left = 0\n    Top = 0\n    Width = 497\n    Height = 56\n    Color = clWhite\n"
                + Child("Heading", "TLabel", "    Left = 16\n    Top = 12\n    Width = 400\n    Height = 16\n    Caption = '$PAGETITLE$'\n"
                                             "    Font.Height = -13\n    Font.Name = 'Tahoma'\n    Font.Style = [fsBold]\n"))
            + Child("Back", "TButton", "    Left = 248\n    Top = 276\n    Width = 75\n    Height = 25\n    Caption = '< &Back'\n    Tag = 7\n")
            + Child("Next", "TButton", "    Left = 328\n    Top = 276\n    Width = 75\n    Height = 25\n    Caption = '&Next >'\n    Tag = 6\n")
            + Child("Cancel", "TButton", "    Left = 412\n    Top = 276\n    Width = 75\n    Height = 25\n    Caption = 'Cancel'\n    Tag = 2\n");
    }

    static std::string golden(const char* name) { return std::string(ZV_TEST_DATA_DIR) + "/" + name; }

    // Built before SetUp and destroyed after TearDown, in reverse order, so the dialogs are gone
    // before the backend is.
    CScopedQtBackend backend;
    CScopedQtUserInterface ui;
    CQtUser user;
};

TEST_F(QtPagesTest, TheLicencePageShowsTheLicenceFileInItsReadOnlyMemo)
{
    Variables().SetItem("PAGETITLE", "License Agreement");
    // The memo below is defined without any text. What it shows comes from this file, which
    // therefore has to exist before page() fills the dialog.
    writeHostFile(drive() / "Temp" / "Setup" / "license.txt",
        "ACME NOTES LICENSE\r\n\r\nYou may install and use one copy of Acme Notes on each computer you own.\r\n"
        "The software is provided as is, without warranty of any kind.\r\n");
    const QImage image = page(
        Child("Licence", "TMemo", "    Tag = 2\n    Left = 16\n    Top = 68\n    Width = 465\n    Height = 150\n    ScrollBars = ssVertical\n")
        + Child("Accept", "TRzRadioButton", "    Left = 16\n    Top = 228\n    Width = 300\n    Height = 17\n    Caption = 'I &accept the agreement'\n")
        + Child("Decline", "TRzRadioButton", "    Left = 16\n    Top = 248\n    Width = 300\n    Height = 17\n    Caption = 'I &do not accept the agreement'\n    Checked = True\n"));
    EXPECT_TRUE(MatchesGolden(image, golden("licence.png"), ZV_TEST_OUTPUT_DIR));
}

TEST_F(QtPagesTest, TheComponentsPageShowsTheComponentTreeExpandedWithTheFirstNodeChosen)
{
    Variables().SetItem("PAGETITLE", "Select Components");
    // A backslash in the name puts a component below another: Help and Samples hang under Acme
    // Notes, Spelling is a second root.
    DefineComponent("Acme Notes", "The program", true);
    DefineComponent("Acme Notes\\Help", "The manual", true);
    DefineComponent("Acme Notes\\Samples", "Sample notebooks", false);
    DefineComponent("Spelling", "Dictionaries", true);
    // The test neither expands a node nor chooses one, so the picture holds what filling and
    // showing the tree do by themselves.
    const QImage image = page(Child("Tree", "TTreeView", "    Tag = 1\n    Left = 16\n    Top = 68\n    Width = 300\n    Height = 196\n")
        + Child("About", "TLabel", "    Left = 328\n    Top = 68\n    Width = 150\n    Height = 40\n    Caption = 'Choose the parts of Acme Notes to install.'\n    WordWrap = True\n"));
    EXPECT_TRUE(MatchesGolden(image, golden("components.png"), ZV_TEST_OUTPUT_DIR));
}

TEST_F(QtPagesTest, TheProgressPageShowsTheStepTextTheProgressBarAndTheGauge)
{
    Variables().SetItem("PAGETITLE", "Installing");
    Variables().SetItem("PROGRESSTEXT", "Copying notes.exe");
    // The value is passed as text and read as a percentage by the bar and the gauge, whose
    // definitions hold no position of their own.
    Variables().SetItem("PROGRESS", "25");
    const QImage image = page(Child("Step", "TStaticText", "    Tag = 1\n    Left = 16\n    Top = 80\n    Width = 465\n    Height = 17\n    AutoSize = False\n")
        + Child("Bar", "TProgressBar", "    Tag = 1\n    Left = 16\n    Top = 104\n    Width = 465\n    Height = 17\n")
        + Child("Gauge", "TGauge", "    Tag = 1\n    Left = 16\n    Top = 136\n    Width = 200\n    Height = 20\n"
                                   "    ForeColor = clNavy\n    BackColor = clWhite\n"));
    EXPECT_TRUE(MatchesGolden(image, golden("progress.png"), ZV_TEST_OUTPUT_DIR));
    // Inside the gauge's one-pixel frame, 25 % of the 198 inner pixels (49) are done.
    const int innerLeft = 16 + 1;
    const int innerMiddle = 136 + 10;
    EXPECT_EQ(QColor(image.pixel(innerLeft + 10, innerMiddle)), QColor(0, 0, 128));
    // 198 * 25 / 100 is 49.5 and the half pixel is dropped, so the done part covers offsets 0 to
    // 48: 48 is its last navy pixel and 49 the first white one.
    EXPECT_EQ(QColor(image.pixel(innerLeft + 48, innerMiddle)), QColor(0, 0, 128));
    EXPECT_EQ(QColor(image.pixel(innerLeft + 49, innerMiddle)), QColor(255, 255, 255));
    EXPECT_EQ(QColor(image.pixel(innerLeft + 100, innerMiddle)), QColor(255, 255, 255));
    // A point below and to the right of the gauge, which ends at x = 215 and y = 155: the page's
    // plain face.
    EXPECT_EQ(QColor(image.pixel(300, 200)), QColor(240, 240, 240));
}

// The hexadecimal digits of a list view's UTF-16 item data with 32-bit data: the size and the
// count, then per item its indexes, subitem count, group and data, and its texts.
std::string WideListItemHex(const std::vector<std::vector<std::string>>& rows)
{
    // Writes the lowest byte first, so 0x12345678 becomes 78563412. The buffer takes eight digits
    // and the terminator.
    const auto hex32 = [](std::uint32_t value) {
        char digits[9];
        std::snprintf(digits, sizeof digits, "%02X%02X%02X%02X", value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, value >> 24);
        return std::string(digits);
    };
    // A text is one byte with its length in characters, then two bytes per character, low byte
    // first: "1.0" becomes 03 3100 2E00 3000. This holds for ASCII texts of at most 255
    // characters, since the length has room for two digits and the high byte is fixed at 00.
    const auto text = [](const std::string& ascii) {
        char length[3];
        std::snprintf(length, sizeof length, "%02X", static_cast<unsigned>(ascii.size()));
        std::string hex = length;
        for (const char c : ascii) {
            char unit[5];
            // The cast keeps a char with its top bit set from being widened to a negative number,
            // which would print as more than two digits.
            std::snprintf(unit, sizeof unit, "%02X00", static_cast<unsigned char>(c));
            hex += unit;
        }
        return hex;
    };
    std::string items;
    for (const std::vector<std::string>& row : rows) {
        // Six 32-bit fields make 24 bytes before the texts. The first cell is the item's caption
        // and is not counted as a subitem, so a row of three cells writes 2. A row needs at least
        // one cell, because for an empty one the subtraction wraps around.
        items += hex32(0) + hex32(0xFFFFFFFF) + hex32(0xFFFFFFFF) + hex32(static_cast<std::uint32_t>(row.size() - 1)) + hex32(0xFFFFFFFF) + hex32(0);
        for (const std::string& cell : row)
            items += text(cell);
    }
    // The size is in bytes and includes itself and the count, hence the 8; two digits make a byte.
    // The single row "Acme Notes", "1.0", "2.1 MB" takes 24 + 21 + 7 + 13 = 65 bytes, so the size
    // would be 73, written 49000000.
    return hex32(static_cast<std::uint32_t>(8 + items.size() / 2)) + hex32(static_cast<std::uint32_t>(rows.size())) + items;
}

TEST_F(QtPagesTest, AListViewShowsItsDesignedColumnsAndRows)
{
    Variables().SetItem("PAGETITLE", "Installed Parts");
    // The columns take 180 + 80 + 100 = 360 of the control's 465 pixels, so the picture also shows
    // the empty part to their right.
    const std::string columns = "    Columns = <\n"
                                "      item\n        Caption = 'Part'\n        Width = 180\n      end\n"
                                "      item\n        Caption = 'Version'\n        Width = 80\n      end\n"
                                "      item\n        Caption = 'Size'\n        Width = 100\n      end>\n";
    const std::string items = "    Items.ItemData = {\n      "
        + WideListItemHex({{"Acme Notes", "1.0", "2.1 MB"}, {"Spelling", "1.2", "640 KB"}, {"Templates", "1.0", "96 KB"}}) + "}\n";
    const QImage image = page(Child("Parts", "TListView", "    Left = 16\n    Top = 68\n    Width = 465\n    Height = 150\n" + columns + items
        + "    ViewStyle = vsReport\n"));
    EXPECT_TRUE(MatchesGolden(image, golden("list-view.png"), ZV_TEST_OUTPUT_DIR));
}

// The clip's frame is 16 x 8 pixels, centred in the 64 x 32 control at (16, 68): its rows are
// the page's rows 80 to 87 from x = 40 on. Frame k (1-7) paints its row k from the bottom.
TEST_F(QtPagesTest, AnAnimationShowsEachFrameOfItsClipAtItsTimeOnTheEngineClock)
{
    // Switched before the page is shown, so the clip starts on the manual clock and its frames do
    // not depend on how long a grab takes.
    TheMainQueue().useManualClock();
    Variables().SetItem("PAGETITLE", "Copying Files");
    writeHostFile(drive() / "Temp" / "Setup" / "clip.avi", TestRle8Clip());
    // Samples the middle of the frame's 16 columns; frameRow counts from 0 at the top.
    const auto rowColour = [](const QImage& image, int frameRow) { return QColor(image.pixel(40 + 8, 80 + frameRow)); };
    const QColor red(255, 0, 0);
    const QImage first = page(Child("Anim", "TAnimate", "    Left = 16\n    Top = 68\n    Width = 64\n    Height = 32\n"
                                                        "    FileName = 'C:\\Temp\\Setup\\clip.avi'\n"));
    // The clip's first frame is red in all eight rows, which makes each row painted later stand
    // out.
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(rowColour(first, row), red) << row;
    EXPECT_EQ(QColor(first.pixel(40 - 1, 84)), QColor(240, 240, 240)); // beside the frame

    // The elapsed times below count from here, the clock's reading once the page is up.
    const std::int64_t start = TheMainQueue().nowMs();
    // Handles queued events one by one until the clock has reached the given time. The ASSERT ends
    // the loop when the queue has nothing left to handle, where it would otherwise turn forever;
    // it leaves only the lambda, not the test.
    const auto runUntil = [&](std::int64_t elapsed) {
        while (TheMainQueue().nowMs() < start + elapsed)
            ASSERT_TRUE(TheMainQueue().handleNext());
    };
    runUntil(250);
    // 250 + 124 = 374 ms, one millisecond before the next frame. The frames are 125 ms apart, so
    // frame 2 is still the one on screen.
    TheMainQueue().sleepMainThread(124);
    const QImage second = grabPage();
    // Frame k paints row 7 - k and leaves the other rows as they were: green in row 6 is from
    // frame 1, blue in row 5 from frame 2.
    EXPECT_EQ(rowColour(second, 6), QColor(0, 255, 0));
    EXPECT_EQ(rowColour(second, 5), QColor(0, 0, 255));
    EXPECT_EQ(rowColour(second, 4), red) << "frame 3 shows at 375 ms, not before";
    runUntil(375);
    // The fourth picture of the clip is frame 3, which adds yellow in row 4. Row 3 stays red until
    // frame 4.
    const QImage fourth = grabPage();
    EXPECT_EQ(rowColour(fourth, 7), red);
    EXPECT_EQ(rowColour(fourth, 6), QColor(0, 255, 0));
    EXPECT_EQ(rowColour(fourth, 5), QColor(0, 0, 255));
    EXPECT_EQ(rowColour(fourth, 4), QColor(255, 255, 0));
    EXPECT_EQ(rowColour(fourth, 3), red);
}

} // namespace

namespace {

// Takes the fixture over unchanged; each parameter gives the scale and the pixel size of the
// screen to run on.
class QtWizardPlacementTest : public QtPagesTest, public testing::WithParamInterface<TTestScreen> { };

// The machine's profile says 1920 x 1080; the real screen is 1024 x 768 (683 x 512 at 1.5):
// the wizard opens on it, centred within its available area, whole.
TEST_P(QtWizardPlacementTest, TheWizardOpensCentredInsideTheRealScreen)
{
    // When this gives false the test ends here and makes no checks of its own in this process.
    if (!RunsOnScreen(GetParam()))
        return;
    // Does not go through page(), which moves the window to (100, 100) and so would undo the
    // placement under test.
    const std::filesystem::path folder = drive() / "Temp" / "Setup";
    writeHostFile(folder / "page.dfm", WriteDialogFile(ReadFormText(DialogText(Header(), 497, 360))));
    writeHostFile(folder / "page.dfm.zubf", "");
    // An ASSERT, since the dialog is dereferenced below.
    ASSERT_NE(TheDialogEngine().loadDialog("1", "C:\\Temp\\Setup\\page.dfm"), -1);
    std::string resultText;
    TheDialogEngine().showDialog("1", resultText, false);
    user.Settle();
    TPoolTemplate& dialog = *TheDialogEngine().getDialog("1", true);
    // window() climbs from the client widget to the top-level one, which knows its screen and its
    // frame.
    const QWidget* window = static_cast<QWidget*>(GetClientWidget(dialog.GetSafeHwnd()))->window();
    const QRect screen = window->screen()->availableGeometry();
    // The window with its caption (the title bar a desktop draws) centred, the part Qt shows inside.
    CRect rect;
    dialog.GetWindowRect(&rect);
    const QRect whole(rect.left, rect.top, rect.Width(), rect.Height());
    EXPECT_TRUE(screen.contains(whole)) << rect.left << "," << rect.top << " " << rect.Width() << "x" << rect.Height() << " on " << screen.width() << "x"
                                        << screen.height();
    EXPECT_TRUE(screen.contains(window->frameGeometry()));
    // The left and right margins may differ by one, because an odd remainder cannot be halved: 527
    // spare pixels split into 263 and 264. QRect::right() is the last column inside for both
    // rectangles, so the two offsets cancel out.
    EXPECT_LE(std::abs((whole.left() - screen.left()) - (screen.right() - whole.right())), 1);
    EXPECT_LE(std::abs((whole.top() - screen.top()) - (screen.bottom() - whole.bottom())), 1);
}

// In the scaled case the 360-pixel page and its caption have to fit into 512 rows.
INSTANTIATE_TEST_SUITE_P(Screens, QtWizardPlacementTest, testing::Values(TTestScreen{1.0, QSize(1024, 768)}, TTestScreen{1.5, QSize(1024, 768)}));

}
