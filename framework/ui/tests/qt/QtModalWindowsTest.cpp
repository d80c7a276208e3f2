// Drawn buttons, the modal window and the string dialog offscreen on Qt, through real input.

#include "testsupport/LogWnd.h"

#include "framework/ui/DrawnButtons.h"
#include "framework/ui/ModalWnd.h"
#include "framework/ui/SimpleStringDlg.h"
#include "platform/gdi/BitmapResources.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/LogFont.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/Monitors.h"
#include "platform/wnd/PaintDC.h"
#include "testsupport/WindowPlace.h"
#include "testsupport/qt/QtUser.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Paints drawn buttons, a modal window and a string dialog offscreen, then checks exact pixels and
// rectangles while a simulated user presses, drags and types. Each fixture declares the headless
// interface, the Qt backend and the user ahead of its window, so the window is built last and
// destroyed first. DoModal does not return until its loop ends, so the modal tests hand their
// checks to OnShown beforehand. That callback must also end the loop, by a click, a key or
// WM_CLOSE. The answer and the dialog's fields are checked once DoModal is back.
constexpr UINT kTestStripBitmap = 60901;
// The message number comes from a call, so it is kept here for the message map entry of
// CTwoButtonWnd further down.
const UINT kButtonPressed = ButtonPressedMessage();

// Two 20 x 20 images on white: a red square, then a blue one.
const QByteArray& TestStripPng()
{
    // Built on the first call and kept until the process ends, so the pointer given to
    // RegisterBitmapResource stays valid after the registering test is over.
    static const QByteArray bytes = [] {
        QImage strip(40, 20, QImage::Format_RGB32);
        strip.fill(Qt::white);
        QPainter painter(&strip);
        painter.fillRect(4, 4, 12, 12, QColor(255, 0, 0));
        painter.fillRect(24, 4, 12, 12, QColor(0, 0, 255));
        // Painting has to finish before the save; otherwise the painter would stay active on the
        // strip until the lambda returns.
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // PNG is lossless, so the pure red and blue come back unchanged and can be compared
        // exactly.
        strip.save(&buffer, "PNG");
        return png;
    }();
    return bytes;
}

// A 400 x 300 top-level window that paints an OK and a Next button on the button face.
class CButtonPaintWnd : public CWnd {
public:
    CButtonPaintWnd()
    {
        CreateMenuFont(font);
        buttons.SetFont(&font);
        // The order of adding picks the image in the strip: OK is first and gets the red square,
        // Next is second and gets the blue one. The ids 1 and 4 play no part in that.
        buttons.AddButton(CRect(230, 265, 305, 290), "OK", 1, CDrawnButton::noArrow);
        buttons.AddButton(CRect(200, 225, 275, 250), "Next", 4, CDrawnButton::arrowRight);
    }

    // Declared before the buttons, which receive its address, so it is built before them and
    // outlives them.
    CFont font;
    CButtonManager buttons{nullptr, this};

protected:
    // Reports the background as done, because OnPaint fills the whole 400 x 300 area itself.
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnPaint() override
    {
        CPaintDC dc(this);
        dc->FillSolidRect(CRect(0, 0, 400, 300), RGB(240, 240, 240));
        buttons.DrawButtons(dc.GetDC());
    }
    // Press, release and move all have to reach the manager: the pressed look follows the pointer
    // off the button and back, and ends with the release.
    void OnLButtonDown(UINT flags, CPoint point) override { buttons.OnButtonPressed(flags, point.x, point.y); }
    void OnLButtonUp(UINT flags, CPoint point) override { buttons.OnButtonReleased(flags, point.x, point.y); }
    void OnMouseMove(UINT flags, CPoint point) override { buttons.OnButtonMouseMove(flags, point.x, point.y); }
};

class QtDrawnButtonsTest : public testing::Test {
protected:
    QtDrawnButtonsTest()
    {
        // A plain popup of 400 x 300, so the button rectangles and the pixels in the grabbed image
        // share the same coordinates.
        window.CreateEx(0, nullptr, "buttons", WS_POPUP | WS_VISIBLE, CRect(50, 50, 450, 350), nullptr, 0);
        user.WaitActive(&window);
    }
    QColor At(const QImage& image, int x, int y) const { return image.pixelColor(x, y); }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    CButtonPaintWnd window;
};

TEST_F(QtDrawnButtonsTest, FramesFaceAndArrowAreDrawnInTheSystemColours)
{
    QImage image = user.Grab(&window);
    // OK spans x 230 to 304, as the right edge 305 is exclusive. Columns 230 and 304 are the outer
    // frame, 231 and 303 the inner one.
    EXPECT_EQ(At(image, 230, 277), QColor(227, 227, 227));
    EXPECT_EQ(At(image, 304, 277), QColor(105, 105, 105));
    EXPECT_EQ(At(image, 231, 266), QColor(255, 255, 255));
    EXPECT_EQ(At(image, 303, 277), QColor(160, 160, 160));
    EXPECT_EQ(At(image, 240, 270), QColor(240, 240, 240));
    // Next at (200, 225, 275, 250): its arrow box (261, 232, 269, 243), filled in black lightened by 0.3.
    EXPECT_EQ(At(image, 264, 237), QColor(76, 76, 76));
    EXPECT_EQ(At(image, 259, 237), QColor(240, 240, 240));

    // The face covers rows 267 to 287, two pixels inside the button. The shading has faded to the
    // plain face by row 273 and is back at the bottom, where the last row 287 has the colour of
    // row 268, not of 267.
    window.buttons.m_shadedFace = true;
    window.Invalidate(TRUE);
    image = user.Grab(&window);
    const struct {
        int y;
        QColor color;
    } rows[] = {{267, {172, 172, 216}}, {268, {183, 183, 220}}, {273, {240, 240, 240}}, {282, {240, 240, 240}}, {287, {183, 183, 220}}};
    for (const auto& row : rows)
        EXPECT_EQ(At(image, 240, row.y), row.color) << row.y;
}

TEST_F(QtDrawnButtonsTest, APressedButtonSwapsItsFramesAndShiftsItsArrowUntilTheRelease)
{
    // The point lies on Next, left of its arrow box.
    user.Press(&window, CPoint(220, 237));
    QImage image = user.Grab(&window);
    // The outer left column now has the 160 grey that the inner right one shows when the button is
    // up, and the outer right column is white.
    EXPECT_EQ(At(image, 200, 237), QColor(160, 160, 160));
    EXPECT_EQ(At(image, 274, 237), QColor(255, 255, 255));
    // Two pixels right of and below the point probed on the raised button. The pixel near the
    // box's unshifted corner (261, 232) must no longer be arrow coloured.
    EXPECT_EQ(At(image, 266, 239), QColor(76, 76, 76));
    EXPECT_NE(At(image, 262, 233), QColor(76, 76, 76));

    // Dragged off, it looks released again; back on, pressed.
    user.Move(&window, CPoint(20, 20));
    image = user.Grab(&window);
    EXPECT_EQ(At(image, 200, 237), QColor(227, 227, 227));
    user.Move(&window, CPoint(210, 240));
    image = user.Grab(&window);
    EXPECT_EQ(At(image, 200, 237), QColor(160, 160, 160));
    user.Release(&window, CPoint(210, 240));
    image = user.Grab(&window);
    EXPECT_EQ(At(image, 200, 237), QColor(227, 227, 227));
}

TEST_F(QtDrawnButtonsTest, EachButtonShowsTheImageOfItsPlaceInTheStrip)
{
    const QByteArray& png = TestStripPng();
    RegisterBitmapResource(kTestStripBitmap,
                           std::span<const BYTE>(reinterpret_cast<const BYTE*>(png.constData()), static_cast<std::size_t>(png.size())));
    window.buttons.m_imageBitmap = kTestStripBitmap;
    window.Invalidate(TRUE);
    const QImage image = user.Grab(&window);
    // OK has no arrow: its image sits at its face's top-left (232, 267); Next's at its arrow box (261, 232).
    EXPECT_EQ(At(image, 240, 275), QColor(255, 0, 0));
    // Each square starts 4 pixels into its image, so Next's blue covers x 265 to 276 and y 236 to
    // 247. The probe is 8 pixels in from the image's corner both ways.
    EXPECT_EQ(At(image, 269, 240), QColor(0, 0, 255));
    // White is transparent.
    EXPECT_EQ(At(image, 233, 268), QColor(240, 240, 240));

    // A strip that does not exist gives buttons without images.
    CButtonPaintWnd other;
    // An id that no test here registers, unlike 60901.
    other.buttons.m_imageBitmap = 60999;
    other.CreateEx(0, nullptr, "other", WS_POPUP | WS_VISIBLE, CRect(500, 50, 900, 350), nullptr, 0);
    const QImage plain = user.Grab(&other);
    EXPECT_EQ(At(plain, 240, 275), QColor(240, 240, 240));
    other.DestroyWindow();
}

// A modal window with OK and Cancel that ends its loop with the pressed button's id.
class CTwoButtonWnd : public CModalWnd {
protected:
    int OnCreate(LPCREATESTRUCT createStruct) override
    {
        // The base class must succeed before buttons are added; -1 is passed on so that creation
        // fails.
        if (CModalWnd::OnCreate(createStruct) == -1)
            return -1;
        CreateButtons(buttonOK | buttonCancel);
        return 0;
    }
    void OnPaint() override
    {
        CPaintDC dc(this);
        GetButtonManager().DrawButtons(dc.GetDC());
    }
    LRESULT OnPressed(WPARAM, LPARAM id)
    {
        // The id arrives in the second message parameter and becomes the return value of DoModal.
        EndModalLoop(static_cast<int>(id));
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTwoButtonWnd, CModalWnd)
    RegisteredMessageEntry(kButtonPressed, &CTwoButtonWnd::OnPressed),
END_MESSAGE_MAP()

class QtModalWndTest : public testing::Test {
protected:
    // The owner is active before any dialog runs. CTwoButtonWnd is not told of it, yet the test
    // expects it disabled during the loop and enabled afterwards.
    QtModalWndTest() { owner.CreateTopLevel(CRect(100, 100, 700, 600)); user.WaitActive(&owner); }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd owner{log, "owner"};
};

TEST_F(QtModalWndTest, TheDefaultWindowPlacesOkAndCancelAboveItsBottomAndAnswersTheButtonClicked)
{
    for (const int answer : {1, 2}) {
        CTwoButtonWnd window;
        window.SetTitle("Two Buttons");
        user.OnShown(&window, [&] {
            CRect client;
            window.GetClientRect(&client);
            EXPECT_EQ(client, CRect(0, 0, 344, 371));
            EXPECT_FALSE(owner.IsWindowEnabled());
            CButtonManager& buttons = window.GetButtonManager();
            // Buttons are 75 x 25 and 10 pixels apart, placed from the right: 344 - 10 = 334 and
            // 371 - 10 = 361 for the first, then 259 - 10 = 249 for the right edge of the second.
            EXPECT_EQ(buttons.GetButton(0)->m_rect, CRect(259, 336, 334, 361));
            EXPECT_EQ(buttons.GetButton(1)->m_rect, CRect(174, 336, 249, 361));
            // Button face with the caption's text.
            const QImage image = user.Grab(&window);
            EXPECT_EQ(image.pixelColor(5, 5), QColor(240, 240, 240));
            EXPECT_EQ(image.pixelColor(174, 348), QColor(227, 227, 227));
            // The left button answers 1 and the right one 2, so x 200 is clicked for 1 and x 300
            // for 2.
            user.Click(&window, CPoint(answer == 1 ? 200 : 300, 348));
        });
        EXPECT_EQ(window.DoModal(), answer);
        EXPECT_TRUE(owner.IsWindowEnabled());
    }
}

TEST_F(QtModalWndTest, WithoutAMainWindowTheWindowIsCentredOnThePrimaryMonitor)
{
    CTwoButtonWnd window;
    user.OnShown(&window, [&] {
        CRect rect;
        window.GetWindowRect(&rect);
        MONITORINFO primary;
        ASSERT_TRUE(GetMonitorInfo(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &primary));
        // The outer size; the frame takes 6 and 29 pixels, which leaves the 344 x 371 client area
        // of the test above.
        EXPECT_EQ(rect.Size(), CSize(350, 400));
        EXPECT_EQ(rect.CenterPoint(), CRect(primary.rcMonitor).CenterPoint());
        // Closing is neither button, and DoModal answers it with a result of its own.
        window.SendMessage(WM_CLOSE);
    });
    EXPECT_EQ(window.DoModal(), CModalWnd::resultClosed);
}

class QtSimpleStringDlgTest : public QtModalWndTest {};

TEST_F(QtSimpleStringDlgTest, TheTypedLineComesBackOnEnterAndNothingOnEsc)
{
    CSimpleStringDlg dialog(&owner);
    dialog.m_caption = "Add Load Case";
    dialog.m_prompt = "Name of the new load case:";
    dialog.m_text = "Case 1";
    user.OnShown(&dialog, [&] {
        CRect client;
        dialog.GetClientRect(&client);
        EXPECT_EQ(client, CRect(0, 0, 279, 90));
        EXPECT_EQ(PlaceInParent(*dialog.GetDlgItem(IDOK)), CRect(104, 57, 179, 78));
        CString text;
        dialog.GetWindowText(text);
        EXPECT_EQ(text, "Add Load Case");
        dialog.GetDlgItem(IDC_SIMPLE_STRING_PROMPT)->GetWindowText(text);
        EXPECT_EQ(text, "Name of the new load case:");
        // The text field has the focus from the start, so the typing below needs no click first.
        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_SIMPLE_STRING_TEXT));
        // All of the starting text is selected: typing replaces it.
        user.Type("Case 2");
        user.KeyClick(Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_text, "Case 2");

    CSimpleStringDlg cancelled(&owner);
    cancelled.m_text = "Kept";
    user.OnShown(&cancelled, [&] {
        // Typing before Esc shows that an edit is dropped: m_text changes only when the dialog is
        // accepted.
        user.Type("Lost");
        user.KeyClick(Qt::Key_Escape);
    });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.m_text, "Kept");
}

} // namespace
