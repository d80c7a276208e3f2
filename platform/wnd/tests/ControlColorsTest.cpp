/*
 * Checks how a control gets its painting colours by asking its parent with a WM_CTLCOLOR message.
 * QueryControlColors sends the question, and the brush, text colour, background mode and font are
 * then read from its result. One test uses a parent that gives no answer of its own, to pin the
 * defaults; the other uses a parent that overrides OnCtlColor. A window with a class registered by
 * the program takes part only if that class names a colour kind.
 */
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/ControlColors.h"
#include "platform/wnd/Edit.h"
#include "platform/wnd/ListBox.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/WindowClass.h"
#include "testsupport/LogWnd.h"

#include <gtest/gtest.h>

namespace {

// Paints its statics' text white over its own painting, in a font of its own for one of them.
class CDarkParent : public CWnd {
public:
    // Holds each question in the order asked, including those passed on to the base class.
    std::vector<std::pair<UINT, CWnd*>> m_asked;
    CFont m_title{[] {
        LOGFONT font;
        font.lfHeight = -19;
        font.SetFaceName("Tahoma");
        return font;
    }()};

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor) override
    {
        m_asked.emplace_back(ctlColor, window);
        if (ctlColor != CTLCOLOR_STATIC)
            return CWnd::OnCtlColor(dc, window, ctlColor);
        // The text colour, mode and font are answered through the device context; only the brush
        // is the return value.
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(RGB(255, 255, 255));
        // Only the control with identifier 2 gets the title font, so the other statics show that
        // the font is chosen per control.
        if (window->GetDlgCtrlID() == 2)
            dc->SelectObject(m_title);
        return GetStockBrush(HOLLOW_BRUSH);
    }
};

class ControlColorsTest : public testing::Test {
protected:
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    TMessageLog log;
    CLogWnd plain{log, "plain"};
};

TEST_F(ControlColorsTest, EachKindAsksItsMessageAndGetsThePlatformsDefault)
{
    plain.CreateTopLevel(CRect(0, 0, 400, 300));
    CStatic label;
    label.Create("Label", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &plain, 1);
    CButton push;
    push.Create("Push", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 20, 50, 40), &plain, 2);
    // A check box asks as a static, unlike the push button, although both are buttons.
    CButton check;
    check.Create("Check", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 40, 50, 60), &plain, 3);
    CEdit edit;
    edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 60, 50, 80), &plain, 4);
    CEdit readOnly;
    // ES_READONLY moves an edit from the edit message to the static one, and its brush from white
    // to the face colour.
    readOnly.Create(WS_CHILD | WS_VISIBLE | ES_READONLY, CRect(0, 80, 50, 100), &plain, 5);
    CListBox list;
    list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 100, 50, 150), &plain, 6);
    struct TCase {
        const char* what;
        CWnd* control;
        UINT message;
        COLORREF brush;
    };
    const COLORREF face = RGB(240, 240, 240);
    const COLORREF white = RGB(255, 255, 255);
    const TCase cases[] = {
        {"static", &label, WM_CTLCOLORSTATIC, face},
        {"push button", &push, WM_CTLCOLORBTN, face},
        {"check box", &check, WM_CTLCOLORSTATIC, face},
        {"edit", &edit, WM_CTLCOLOREDIT, white},
        {"read-only edit", &readOnly, WM_CTLCOLORSTATIC, face},
        {"list box", &list, WM_CTLCOLORLISTBOX, white},
    };
    for (const TCase& c : cases) {
        // Cleared each time so that the count below covers a single query.
        log.clear();
        const TControlColors colors = QueryControlColors(c.control->m_hWnd);
        const std::vector<TLoggedMessage> asked = SentOf(log, c.message);
        ASSERT_EQ(asked.size(), 1U) << c.what;
        // The control names itself in lParam, which is how the parent can tell its children apart.
        EXPECT_EQ(reinterpret_cast<HWND>(asked[0].lParam), c.control->m_hWnd) << c.what;
        EXPECT_EQ(colors.brush, std::optional<COLORREF>(c.brush)) << c.what;
        EXPECT_EQ(colors.text, RGB(0, 0, 0)) << c.what;
        EXPECT_EQ(colors.bkMode, OPAQUE) << c.what;
        // The default text background equals the brush, so opaque text blends into the control.
        EXPECT_EQ(colors.background, c.brush) << c.what;
        EXPECT_EQ(colors.font.GetLogFontRecord().lfHeight, -11) << c.what;  // the dialog font
    }
}

TEST_F(ControlColorsTest, TheParentsAnswerIsWhatTheControlPaintsWith)
{
    CDarkParent parent;
    parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
    CStatic body;
    body.Create("Body", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &parent, 1);
    CStatic title;
    title.Create("Title", WS_CHILD | WS_VISIBLE, CRect(0, 20, 100, 40), &parent, 2);
    CEdit edit;
    edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 40, 100, 60), &parent, 3);

    const TControlColors bodyColors = QueryControlColors(body.m_hWnd);
    // The hollow brush comes back as no colour at all, so the parent's own painting shows behind
    // the text.
    EXPECT_EQ(bodyColors.brush, std::nullopt);
    EXPECT_EQ(bodyColors.bkMode, TRANSPARENT);
    EXPECT_EQ(bodyColors.text, RGB(255, 255, 255));
    EXPECT_EQ(QueryControlColors(title.m_hWnd).font.GetLogFontRecord().lfHeight, -19);
    // The edit got the default answer through OnCtlColor's base.
    EXPECT_EQ(QueryControlColors(edit.m_hWnd).brush, std::optional<COLORREF>(RGB(255, 255, 255)));
    // The queries for body, title and edit made one question each, so the edit's is at index 2.
    ASSERT_EQ(parent.m_asked.size(), 3U);
    EXPECT_EQ(parent.m_asked[0], std::make_pair(CTLCOLOR_STATIC, static_cast<CWnd*>(&body)));
    EXPECT_EQ(parent.m_asked[2], std::make_pair(CTLCOLOR_EDIT, static_cast<CWnd*>(&edit)));

    // A window the program paints asks as a static when its class says so, else not at all.
    TWindowClass labelClass;
    labelClass.name = "PaintedLabel";
    // This field makes windows of the class ask their parent as statics do.
    labelClass.controlColorKind = CTLCOLOR_STATIC;
    RegisterWindowClass(labelClass);
    CWnd painted;
    painted.Create("PaintedLabel", "Painted", WS_CHILD | WS_VISIBLE, CRect(0, 60, 100, 80), &parent, 4);
    CWnd other;
    other.Create(nullptr, "Other", WS_CHILD | WS_VISIBLE, CRect(0, 80, 100, 100), &parent, 5);
    // White is the answer of the dark parent, so the painted window did ask.
    EXPECT_EQ(QueryControlColors(painted.m_hWnd).text, RGB(255, 255, 255));
    EXPECT_EQ(QueryControlColors(other.m_hWnd).text, RGB(0, 0, 0));
    // The count rises by one for two queries: the window without a colour kind got black text and
    // the parent was never asked.
    ASSERT_EQ(parent.m_asked.size(), 4U);
    EXPECT_EQ(parent.m_asked[3], std::make_pair(CTLCOLOR_STATIC, &painted));
}

} // namespace
