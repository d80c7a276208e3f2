// Drawn buttons and the modal window's button row on the null backend: hit tests, the press
// followed by the pointer, what reaches the target, and where each flag set puts its buttons.

#include "framework/ui/tests/ContainerTestSupport.h"
#include "framework/ui/tests/SmallPropertyPage.h"

#include "framework/ui/DrawnButtons.h"
#include "framework/ui/ModalWnd.h"
#include "platform/gdi/LogFont.h"
#include "platform/gdi/RecordingDC.h"

namespace {

// The message a click sends to the target, with the host window's pointer in wParam and the
// button's id in lParam.
const UINT kPressed = ButtonPressedMessage();

// A window whose buttons report to the target log.
class CButtonHostWnd : public CWnd {
public:
    explicit CButtonHostWnd(CWnd* target) : buttons(target, this) {}

    CButtonManager buttons;

protected:
    // The manager gets client coordinates. The host sits at the parent's origin and the parent at
    // the screen's, so the points given to the user driver are button coordinates too.
    void OnLButtonDown(UINT flags, CPoint point) override { buttons.OnButtonPressed(flags, point.x, point.y); }
    void OnMouseMove(UINT flags, CPoint point) override { buttons.OnButtonMouseMove(flags, point.x, point.y); }
    void OnLButtonUp(UINT flags, CPoint point) override { buttons.OnButtonReleased(flags, point.x, point.y); }
};

class DrawnButtonsTest : public ContainerTest {
protected:
    DrawnButtonsTest()
    {
        // Far outside the host's 400 x 300, so that no click in these tests lands on the target
        // itself.
        target.CreateChild(parent, CRect(900, 600, 910, 610), 9);
        host.Create(nullptr, "host", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &parent, 1);
        host.buttons.AddButton(CRect(10, 10, 85, 35), "One", 41, CDrawnButton::noArrow);
        host.buttons.AddButton(CRect(85, 10, 160, 35), "Two", 42, CDrawnButton::arrowRight);
        CreateMenuFont(font);
        host.buttons.SetFont(&font);
        log.clear();
    }

    // The ids the target was told of.
    std::vector<LPARAM> Reported() const
    {
        std::vector<LPARAM> ids;
        for (const TLoggedMessage& entry : log) {
            if (entry.window == "target" && entry.message == kPressed) {
                EXPECT_EQ(entry.wParam, reinterpret_cast<WPARAM>(&host));
                ids.push_back(entry.lParam);
            }
        }
        return ids;
    }
    void Do(void (CNullUserDriver::*action)(CPoint, EMouseButton), CPoint point)
    {
        (user.*action)(point, EMouseButton::Left);
        user.RunUntilIdle();
    }

    CLogWnd target{log, "target"};
    CButtonHostWnd host{&target};
    CFont font;
};

TEST_F(DrawnButtonsTest, TheFirstButtonHoldingThePointWinsWithRightAndBottomEdgesOutside)
{
    struct TCase {
        CPoint point;
        int id;
    };
    // The first button covers x 10 to 84 and y 10 to 34. So (84, 34) is its last pixel, (85, 20)
    // already belongs to the second, and y = 35 is below both; id 0 stands for no button.
    for (const TCase& c : {TCase{{10, 10}, 41}, TCase{{84, 34}, 41}, TCase{{85, 20}, 42}, TCase{{159, 10}, 42},
                           TCase{{160, 20}, 0}, TCase{{50, 35}, 0}, TCase{{9, 20}, 0}}) {
        const CDrawnButton* button = host.buttons.FindButtonAt(c.point.x, c.point.y);
        EXPECT_EQ(button != nullptr ? button->m_id : 0, c.id) << c.point.x << ", " << c.point.y;
    }
}

TEST_F(DrawnButtonsTest, OnlyAReleaseOverThePressedButtonIsReported)
{
    Do(&CNullUserDriver::Press, {20, 20});
    EXPECT_TRUE(host.buttons.GetButton(0)->m_pressed);
    EXPECT_EQ(CWnd::GetCapture(), &host);
    user.Move({200, 200});
    user.RunUntilIdle();
    // Leaving the button ends its pressed state but not the hold on it; moving back, as the second
    // press below does, sets the state again.
    EXPECT_FALSE(host.buttons.GetButton(0)->m_pressed);
    Do(&CNullUserDriver::Release, {200, 200});
    EXPECT_TRUE(Reported().empty());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(host.buttons.GetPressedButton(), nullptr);

    // Off and back on before the release: one report, with the id.
    Do(&CNullUserDriver::Press, {100, 20});
    user.Move({300, 20});
    user.Move({110, 30});
    user.RunUntilIdle();
    EXPECT_TRUE(host.buttons.GetButton(1)->m_pressed);
    Do(&CNullUserDriver::Release, {110, 30});
    EXPECT_EQ(Reported(), std::vector<LPARAM>{42});
    EXPECT_FALSE(host.buttons.GetButton(1)->m_pressed);

    // A press beside the buttons holds nothing, and its release reports nothing.
    Do(&CNullUserDriver::Press, {300, 200});
    EXPECT_EQ(host.buttons.GetPressedButton(), nullptr);
    Do(&CNullUserDriver::Release, {20, 20});
    // Still the one report from above: the log is not cleared, and a release over a button counts
    // for nothing when the press was elsewhere.
    EXPECT_EQ(Reported().size(), 1U);
}

TEST_F(DrawnButtonsTest, AHiddenManagerNeitherTakesClicksNorDraws)
{
    host.buttons.m_hidden = true;
    EXPECT_FALSE(host.buttons.OnButtonPressed(0, 20, 20));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    CRecordingDC dc;
    host.buttons.DrawButtons(&dc);
    EXPECT_TRUE(dc.Calls().empty());

    host.buttons.m_hidden = false;
    EXPECT_TRUE(host.buttons.OnButtonPressed(0, 20, 20));
    host.buttons.DrawButtons(&dc);
    EXPECT_FALSE(dc.Calls().empty());
}

TEST_F(DrawnButtonsTest, WithoutAFontNothingIsDrawnButThePressIsStillReported)
{
    CButtonManager bare(&target, &host);
    bare.AddButton(CRect(0, 0, 50, 20), "Bare", 7, CDrawnButton::noArrow);
    bare.SetFont(nullptr);
    CRecordingDC dc;
    bare.DrawButtons(&dc);
    EXPECT_TRUE(dc.Calls().empty());
    // Called directly, because the host's handlers pass the mouse to its own manager and not to
    // this one.
    ASSERT_TRUE(bare.OnButtonPressed(0, 5, 5));
    bare.OnButtonReleased(0, 5, 5);
    // No queue is run in between, so the report has to reach the target within OnButtonReleased.
    EXPECT_EQ(Reported(), std::vector<LPARAM>{7});
}

TEST_F(DrawnButtonsTest, RemovingTheButtonsWhileOneIsHeldLetsTheCaptureGo)
{
    Do(&CNullUserDriver::Press, {20, 20});
    ASSERT_EQ(CWnd::GetCapture(), &host);
    // The button held by the press goes here, so the capture must go with it; the release that
    // follows finds nothing to report.
    host.buttons.RemoveAllButtons();
    EXPECT_EQ(host.buttons.GetButtonCount(), 0);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    Do(&CNullUserDriver::Release, {20, 20});
    EXPECT_TRUE(Reported().empty());
}

// A modal window made without its loop, for its button row: a 400 x 300 client.
class CRowWnd : public CModalWnd {};

TEST_F(DrawnButtonsTest, EachFlagSetPutsItsButtonsInTheirPlaces)
{
    CRowWnd window;
    // Frame 3 and caption 23 around a 400 x 300 client.
    ASSERT_TRUE(window.CreateEx(WS_EX_DLGMODALFRAME, nullptr, "", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                CRect(0, 0, 406, 329), nullptr, 0));
    struct TPlaced {
        const char* text;
        int id;
        int left;
        int right;
    };
    struct TCase {
        int flags;
        std::vector<TPlaced> buttons;
    };
    // Read together, the cases give each bit its button: 1 OK, 2 Cancel, 4 Next, 8 Back, 16
    // Finish, so 22 is 2 + 4 + 16. Buttons are 75 wide and keep 10 from the client's edges. Cancel
    // ends 10 left of OK (315 - 10 = 305), but stands at the far left in the rows with Finish,
    // where Back and Next meet at the middle, 200, and keep their places when the other is absent.
    const TCase cases[] = {
        {1, {{"OK", 1, 315, 390}}},
        {3, {{"Cancel", 2, 315, 390}, {"OK", 1, 230, 305}}},
        {30, {{"Cancel", 2, 10, 85}, {"Next", 4, 200, 275}, {"Back", 8, 125, 200}, {"Finish", 1, 315, 390}}},
        {22, {{"Cancel", 2, 10, 85}, {"Next", 4, 200, 275}, {"Finish", 1, 315, 390}}},
        {26, {{"Cancel", 2, 10, 85}, {"Back", 8, 125, 200}, {"Finish", 1, 315, 390}}},
    };
    for (const TCase& c : cases) {
        // The same window takes each set in turn, so the new row must replace the last one; the
        // count would show leftovers.
        window.CreateButtons(c.flags);
        CButtonManager& buttons = window.GetButtonManager();
        ASSERT_EQ(buttons.GetButtonCount(), static_cast<int>(c.buttons.size())) << c.flags;
        for (std::size_t i = 0; i < c.buttons.size(); ++i) {
            const CDrawnButton& button = *buttons.GetButton(static_cast<int>(i));
            EXPECT_EQ(button.m_text, c.buttons[i].text) << c.flags;
            EXPECT_EQ(button.m_id, c.buttons[i].id) << c.flags;
            EXPECT_EQ(button.m_rect, CRect(c.buttons[i].left, 265, c.buttons[i].right, 290)) << c.flags << " " << button.m_text;
            const int arrow = button.m_text == "Next" ? CDrawnButton::arrowRight
                              : button.m_text == "Back" ? CDrawnButton::arrowLeft
                                                        : CDrawnButton::noArrow;
            EXPECT_EQ(button.m_arrow, arrow);
        }
    }
    // The band spans the full width between the margins, 10 to 390, though the buttons of the last
    // set leave gaps in it.
    EXPECT_EQ(window.GetButtonBand(), CRect(10, 265, 390, 290));
    window.DestroyWindow();
}

// A modal window that refuses to close while told to, and one that cannot be made.
class CGuardedWnd : public CModalWnd {
public:
    bool CanClose() override { return closable; }
    bool closable = false;
};

class CUnmadeWnd : public CModalWnd {
protected:
    // Answering -1 to the creation message makes the creation fail.
    int OnCreate(LPCREATESTRUCT) override { return -1; }
};

TEST_F(DrawnButtonsTest, TheCloseBoxEndsTheLoopWithEightOnlyWhenTheWindowMayClose)
{
    CGuardedWnd window;
    window.SetTitle("Guarded");
    // Runs inside DoModal's loop, which holds this test until the window closes. The first
    // WM_CLOSE is refused, so the loop must go on; the second ends it.
    backend.QueueUserAction([&] {
        EXPECT_FALSE(parent.IsWindowEnabled());
        EXPECT_EQ(window.GetStyle() & WS_VISIBLE, WS_VISIBLE);
        CString text;
        window.GetWindowText(text);
        EXPECT_EQ(text, "Guarded");
        window.SendMessage(WM_CLOSE);
        EXPECT_TRUE(window.ContinueModal());
        window.closable = true;
        window.SendMessage(WM_CLOSE);
    });
    EXPECT_EQ(window.DoModal(), CModalWnd::resultClosed);
    EXPECT_EQ(window.m_hWnd, nullptr);
    EXPECT_TRUE(parent.IsWindowEnabled());
}

TEST_F(DrawnButtonsTest, AWindowThatCannotBeMadeAnswersMinusOneWithNothingLeftDisabled)
{
    CUnmadeWnd window;
    EXPECT_EQ(window.DoModal(), -1);
    // The parent must be usable again however far DoModal got before the failure.
    EXPECT_TRUE(parent.IsWindowEnabled());
}

} // namespace
