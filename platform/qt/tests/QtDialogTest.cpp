/*
 * Runs modal dialogs on the Qt backend with simulated user input and checks their layout,
 * placement, keyboard handling and painting. A test hands the user object a callback through
 * OnShown and then calls DoModal, which blocks; the callback runs while the dialog is up, inspects
 * it and ends it with a key. What a test needs afterwards is stored in locals captured by
 * reference, because the window is gone once DoModal returns. The fixture supplies the owner
 * window, the message log and a fixed work area.
 */
#include "testsupport/LogWnd.h"

#include "platform/gdi/DC.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/qt/tests/QtTestImages.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/ComboBox.h"
#include "platform/wnd/Edit.h"
#include "testsupport/NameDialog.h"
#include "testsupport/qt/QtUser.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

class QtDialogTest : public testing::Test {
protected:
    QtDialogTest()
    {
        // The centring test relies on this size: its edges at 1920 and 1040 are where a dialog is
        // stopped on the right and at the bottom.
        ui.SetMonitorWorkAreas({CRect(0, 0, 1920, 1040)});
        owner.CreateTopLevel(CRect(100, 100, 900, 700));
        user.WaitActive(&owner);
    }

    // Gives 0 when no window has the focus, so a lost focus shows up in the recorded lists instead
    // of ending in a null dereference.
    static int FocusId()
    {
        CWnd* focus = CWnd::GetFocus();
        return focus != nullptr ? focus->GetDlgCtrlID() : 0;
    }
    // The control's rectangle in the dialog's client coordinates, as the toolkit shows it.
    static CRect ShownRect(CWnd& dialog, int id)
    {
        const auto* widget = static_cast<QWidget*>(GetClientWidget(dialog.GetDlgItem(id)->m_hWnd));
        const QRect geometry = widget->geometry();
        // QRect::right() is left + width - 1, while the right edge of a CRect lies just outside
        // it, so the edges are computed from width and height.
        return CRect(geometry.left(), geometry.top(), geometry.left() + geometry.width(), geometry.top() + geometry.height());
    }

    // Members are destroyed in reverse order: the owner goes while the log it writes to and the
    // backend that shows it still exist.
    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd owner{log, "owner"};
};

// Liberation Sans stands in for "MS Sans Serif": at an em of 11 its 52 letters measure 333.75
// pixels, (333 / 26 + 1) / 2 = 6 across, and its cell is 10 + 2 = 12 down.
TEST_F(QtDialogTest, ItsControlsLieWhereTheDialogUnitsOfItsRealFontPutThem)
{
    CNameDialog dialog(&owner);
    user.OnShown(&dialog, [&] {
        // Four horizontal units are one average character width and eight vertical ones a
        // character height, so this rectangle comes back as the base units themselves.
        CRect units(0, 0, 4, 8);
        dialog.MapDialogRect(&units);
        EXPECT_EQ(units, CRect(0, 0, 6, 12));
        CRect client;
        dialog.GetClientRect(&client);
        EXPECT_EQ(client, CRect(0, 0, 315, 171));
        CRect window;
        dialog.GetWindowRect(&window);
        // The window is 6 wider and 29 higher than its client: a frame of 3 on each side plus a
        // caption of 23.
        EXPECT_EQ(window.Size(), CSize(321, 200));
        const auto* widget = static_cast<QWidget*>(GetClientWidget(dialog.m_hWnd));
        EXPECT_EQ(widget->size(), QSize(315, 171));
        // With base units of 6 and 12 both axes scale by 1.5, so a button of 50 x 14 units is 75 x
        // 21 pixels.
        const std::pair<int, CRect> controls[] = {
            {kNameEdit, CRect(11, 30, 305, 48)},
            {kCopyCheck, CRect(11, 72, 201, 87)},
            {IDOK, CRect(144, 138, 219, 159)},
            {IDCANCEL, CRect(230, 138, 305, 159)},
            {kSourceCombo, CRect(77, 93, 305, 113)},  // closed: the cell of 12 + 8
        };
        for (const auto& [id, rect] : controls)
            EXPECT_EQ(ShownRect(dialog, id), rect) << id;
        CRect dropped;
        static_cast<CComboBox*>(dialog.GetDlgItem(kSourceCombo))->GetDroppedControlRect(&dropped);
        // The dropped rectangle comes in screen coordinates. Converted, it shares its left, top
        // and right with the closed combo box but reaches down to 209 instead of 113.
        dialog.ScreenToClient(&dropped);
        EXPECT_EQ(dropped, CRect(77, 93, 305, 209));
        user.KeyClick(Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(QtDialogTest, ItIsCentredOnItsOwnerInsideTheWorkArea)
{
    // The dialog is 321 x 200. Centred on the first owner it starts at 500 - 160 = 340 and 400 -
    // 100 = 300. The second owner would put its left at 1640, which is pulled back to 1920 - 321 =
    // 1599; the third would put its top at 870, pulled back to 1040 - 200 = 840.
    const std::pair<CRect, CPoint> cases[] = {
        {CRect(100, 100, 900, 700), CPoint(340, 300)},
        {CRect(1700, 100, 1900, 300), CPoint(1599, 100)},
        {CRect(100, 900, 500, 1040), CPoint(140, 840)},
    };
    for (const auto& [ownerRect, topLeft] : cases) {
        owner.MoveWindow(&ownerRect);
        // A new dialog for each case, made after the owner has moved, because the position is
        // worked out when the dialog opens.
        CNameDialog dialog(&owner);
        CRect placed;
        user.OnShown(&dialog, [&] {
            dialog.GetWindowRect(&placed);
            user.KeyClick(Qt::Key_Escape);
        });
        dialog.DoModal();
        EXPECT_EQ(placed, CRect(topLeft, CSize(321, 200)));
    }
}

TEST_F(QtDialogTest, TheUsersKeysFillAndEndIt)
{
    CNameDialog typed(&owner);
    typed.m_sources = {"Wall A", "Wall B"};
    bool ownerDisabled = false;
    user.OnShown(&typed, [&] {
        ownerDisabled = !owner.IsWindowEnabled();
        // Emptied first, so that a button-down found below can come only from the click on the
        // disabled owner.
        log.clear();
        user.Click(&owner, CPoint(20, 20));
        EXPECT_TRUE(SentOf(log, WM_LBUTTONDOWN).empty());
        // No control is clicked before typing: the text lands in the name edit because the dialog
        // opens with the focus there.
        user.Type("Wall A");
        user.KeyClick(Qt::Key_Return);
    });
    EXPECT_EQ(typed.DoModal(), IDOK);
    EXPECT_EQ(typed.m_name, "Wall A");
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(CWnd::GetActiveWindow(), &owner);

    CNameDialog escaped(&owner);
    escaped.m_name = "Old";
    // Cancelling must not copy the edit's text back, so the member keeps the value it had before
    // DoModal.
    user.OnShown(&escaped, [&] {
        user.Type("New");
        user.KeyClick(Qt::Key_Escape);
    });
    EXPECT_EQ(escaped.DoModal(), IDCANCEL);
    EXPECT_EQ(escaped.m_name, "Old");
}

TEST_F(QtDialogTest, TabRunsTheControlsAndAltPressesTheMarkedOne)
{
    CNameDialog dialog(&owner);
    dialog.m_name = "Wall";
    std::vector<int> forward;
    std::vector<int> backward;
    // Neither checked nor unchecked, so a callback that never ran cannot pass for an answer.
    int checked = -1;
    user.OnShown(&dialog, [&] {
        forward.push_back(FocusId());
        // There are five tab stops, so the fifth Tab wraps round to the name edit, from which the
        // backward run then starts.
        for (int i = 0; i < 5; ++i) {
            user.KeyClick(Qt::Key_Tab);
            forward.push_back(FocusId());
        }
        for (int i = 0; i < 5; ++i) {
            // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier set.
            user.KeyClick(Qt::Key_Backtab, Qt::ShiftModifier);
            backward.push_back(FocusId());
        }
        // The Qt widget that shows the focus is the layer's.
        EXPECT_TRUE(static_cast<QWidget*>(GetClientWidget(dialog.GetDlgItem(kNameEdit)->m_hWnd))->hasFocus());
        user.KeyClick(Qt::Key_C, Qt::AltModifier);
        checked = static_cast<int>(dialog.IsDlgButtonChecked(kCopyCheck));
        user.KeyClick(Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(forward, (std::vector<int>{kNameEdit, kCopyCheck, kSourceCombo, IDOK, IDCANCEL, kNameEdit}));
    EXPECT_EQ(backward, (std::vector<int>{IDCANCEL, IDOK, kSourceCombo, kCopyCheck, kNameEdit}));
    EXPECT_EQ(checked, BST_CHECKED);
    EXPECT_EQ(dialog.m_copy, 1);
}

// Paints its client dark and its statics' text white over it, with a picture of its own.
inline constexpr UINT kDarkDialog = 9050;
inline constexpr UINT kDarkPicture = 1029;
// Registered during static initialisation, before any test can create the dialog. "#1029" names
// kDarkPicture by number, while "#4242" is a picture that the test leaves unregistered.
const bool kDarkDialogRegistered = RegisterDialogResource(
    kDarkDialog, {"Dark", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8, 200, 100,
                  {
                      {WC_STATIC, "Engineering", 100, 10, 10, 120, 20, WS_VISIBLE},
                      {WC_STATIC, "#1029", IDC_STATIC, 10, 50, 40, 30, WS_VISIBLE | SS_BITMAP},
                      {WC_STATIC, "#4242", IDC_STATIC, 60, 50, 40, 30, WS_VISIBLE | SS_BITMAP},
                      {WC_BUTTON, "OK", IDOK, 140, 80, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP},
                  }});

class CDarkDialog : public CDialog {
public:
    explicit CDarkDialog(CWnd* parent) : CDialog(kDarkDialog, parent) {}

protected:
    // TRUE tells the caller that the background is done, so it isn't filled again with the default
    // colour.
    BOOL OnEraseBkgnd(CDC* dc) override
    {
        CRect client;
        GetClientRect(&client);
        dc->FillSolidRect(client, RGB(50, 50, 50));
        return TRUE;
    }
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor) override
    {
        if (ctlColor != CTLCOLOR_STATIC)
            return CDialog::OnCtlColor(dc, window, ctlColor);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(RGB(255, 255, 255));
        // The hollow brush fills nothing, and with the transparent text background this lets the
        // dark erase show through the static. As a stock object it needs no deleting.
        return GetStockBrush(HOLLOW_BRUSH);
    }
};

TEST_F(QtDialogTest, ItsStaticsPaintWithTheColoursItAnswers)
{
    // Smaller than its static of 60 x 45 pixels, so that stretching or tiling the picture would
    // show.
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    RegisterTestImage(kDarkPicture, picture);
    CDarkDialog dialog(&owner);
    user.OnShown(&dialog, [&] {
        const QImage image = user.Grab(&dialog);
        // "Engineering" at (10, 10, 120 x 20) in dialog units of (6, 12): (15, 15) to (195, 45).
        // White text, and the dark painting around it where a filled static would show the
        // button face: right of the text and below it.
        int bright = 0;
        int notDark = 0;
        for (int y = 15; y < 45; ++y) {
            for (int x = 15; x < 195; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                bright += pixel.red() > 200 && pixel.green() > 200 && pixel.blue() > 200 ? 1 : 0;
                if (x >= 120 || y >= 32)
                    notDark += pixel != QColor(50, 50, 50) ? 1 : 0;
            }
        }
        // A lower bound, because the exact number of bright pixels depends on how the font is
        // rasterised.
        EXPECT_GT(bright, 20);
        EXPECT_EQ(notDark, 0);
        EXPECT_EQ(image.pixelColor(5, 5), QColor(50, 50, 50));
        // The picture at the static's top-left (15, 75), and no further.
        EXPECT_EQ(image.pixelColor(15, 75), QColor(0, 0, 255));
        // The picture covers x 15 to 26 and y 75 to 82, so (26, 82) is its last pixel, and 27 and
        // 83 are the first positions past it.
        EXPECT_EQ(image.pixelColor(26, 82), QColor(0, 0, 255));
        EXPECT_EQ(image.pixelColor(27, 82), QColor(50, 50, 50));
        EXPECT_EQ(image.pixelColor(15, 83), QColor(50, 50, 50));
        // A picture no library registered leaves its static empty: (90, 75) to (150, 120).
        for (int y = 75; y < 120; ++y) {
            for (int x = 90; x < 150; ++x)
                ASSERT_EQ(image.pixelColor(x, y), QColor(50, 50, 50)) << x << ", " << y;
        }
        user.KeyClick(Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

} // namespace
