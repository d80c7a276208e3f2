/*
 * Draws push buttons straight onto a window and tracks the mouse over them, with no child window
 * for each. A press stores the button in m_pressedButton and captures the mouse, moves push it in
 * or let it out, and the release notifies m_target if it ends on the button. The handlers only
 * change state and invalidate; DrawButtons paints from that state and needs a font set beforehand.
 */
#include "framework/ui/DrawnButtons.h"

#include "platform/gdi/ColorMath.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gradient.h"
#include "platform/gdi/Rgn.h"
#include "platform/wnd/RegisteredMessages.h"
#include "platform/wnd/Wnd.h"

namespace {

constexpr int kImageWidth = 20;
constexpr int kFaceBand = 6;
constexpr int kPressedShift = 2;

} // namespace

UINT ButtonPressedMessage()
{
    // Windows gives the same number to each caller that registers this name, but only at run time,
    // so receivers must compare with this function's result and cannot use it as a case label.
    static const UINT message = RegisterWindowMessage("WMU_BUTTON_PRESSED");
    return message;
}

void CButtonManager::AddButton(const CRect& rect, const CString& text, int id, int arrow)
{
    // Each button has its own allocation, so m_pressedButton stays valid when the list grows.
    auto button = std::make_unique<CDrawnButton>();
    button->m_rect = rect;
    button->m_text = text;
    button->m_id = id;
    button->m_arrow = arrow;
    m_buttons.push_back(std::move(button));
}

void CButtonManager::RemoveAllButtons()
{
    // The capture and the pointer are given up before the buttons are destroyed, so a later move
    // or release finds no pressed button.
    if (m_pressedButton != nullptr && m_drawingWindow != nullptr && CWnd::GetCapture() == m_drawingWindow)
        ReleaseCapture();
    m_pressedButton = nullptr;
    while (!m_buttons.empty())
        m_buttons.pop_back();
}

void CButtonManager::SetFont(const CFont* font)
{
    if (font != nullptr)
        m_font = font;
}

CDrawnButton* CButtonManager::FindButtonAt(int x, int y) const
{
    for (const auto& button : m_buttons) {
        // Where buttons overlap, the one added first gets the click.
        if (button->m_rect.PtInRect(CPoint(x, y)))
            return button.get();
    }
    return nullptr;
}

bool CButtonManager::OnButtonPressed(UINT, int x, int y)
{
    if (!Reacts())
        return false;
    CDrawnButton* button = FindButtonAt(x, y);
    if (button == nullptr)
        return false;
    m_pressedButton = button;
    button->m_pressed = true;
    InvalidateButton(*button);
    // The capture brings the release here even if the mouse has left the window by then.
    m_drawingWindow->SetCapture();
    return true;
}

void CButtonManager::OnButtonMouseMove(UINT, int x, int y)
{
    if (!Reacts() || m_pressedButton == nullptr)
        return;
    const bool over = m_pressedButton->m_rect.PtInRect(CPoint(x, y)) != FALSE;
    // Dragging off the button lets it out and dragging back pushes it in; it is redrawn only when
    // that changes.
    if (over != m_pressedButton->m_pressed) {
        m_pressedButton->m_pressed = over;
        InvalidateButton(*m_pressedButton);
    }
}

void CButtonManager::OnButtonReleased(UINT, int, int)
{
    if (!Reacts() || m_pressedButton == nullptr)
        return;
    CDrawnButton* button = m_pressedButton;
    // Read before m_pressed is cleared: a release off the button sends nothing.
    const bool notify = m_target != nullptr && button->m_pressed;
    const int id = button->m_id;
    button->m_pressed = false;
    InvalidateButton(*button);
    m_pressedButton = nullptr;
    if (CWnd::GetCapture() == m_drawingWindow)
        ReleaseCapture();
    // Sent last, with the id copied beforehand, because SendMessage waits for the receiver, which
    // may remove the buttons meanwhile.
    if (notify)
        m_target->SendMessage(ButtonPressedMessage(), reinterpret_cast<WPARAM>(m_drawingWindow), static_cast<LPARAM>(id));
}

void CButtonManager::InvalidateButton(const CDrawnButton& button) const
{
    m_drawingWindow->InvalidateRect(&button.m_rect, TRUE);
}

void CButtonManager::DrawButtons(CDC* dc)
{
    if (m_hidden || m_font == nullptr || dc == nullptr)
        return;
    // The images are loaded at the first drawing; a negative m_imageBitmap means there are none.
    if (!m_imagesMade && m_imageBitmap >= 0) {
        m_images.Create(static_cast<UINT>(m_imageBitmap), kImageWidth, kImageWidth, RGB(255, 255, 255));
        m_imagesMade = true;
    }
    const CFont oldFont = dc->SelectObject(*m_font);
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        DrawButton(dc, static_cast<int>(i), *m_buttons[i]);
    dc->SelectObject(oldFont);
}

void CButtonManager::DrawButton(CDC* dc, int index, const CDrawnButton& button)
{
    CRect r = button.m_rect;
    // Each call shrinks r by a pixel on every side, so the second frame lies inside the first and
    // the face and text get what is left. Swapping the light and dark edges makes a pressed button
    // look sunken.
    const auto frame = [&](int topLeft, int bottomRight) {
        dc->Draw3dRect(r, GetSysColor(topLeft), GetSysColor(bottomRight));
        r.DeflateRect(1, 1);
    };
    if (button.m_pressed) {
        frame(COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
        if (!m_singleFrame)
            frame(COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    } else {
        frame(COLOR_3DLIGHT, COLOR_3DDKSHADOW);
        if (!m_singleFrame)
            frame(COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    }

    if (!m_noFace) {
        if (m_shadedFace) {
            COLORREF dark = m_faceColor;
            DarkenColor(dark, 0.1);
            // Red and green drop to 80 percent while blue stays, which tints the shade blue: 200,
            // 200, 200 becomes 160, 160, 200.
            dark = RGB(static_cast<int>(GetRValue(dark) * 0.8), static_cast<int>(GetGValue(dark) * 0.8), GetBValue(dark));
            TGradientFill(3, dark, m_faceColor, kFaceBand).Fill(dc, r);
        } else {
            const CBrush face(m_faceColor);
            dc->FillRect(r, &face);
        }
    }

    CRect text = r;
    CRect arrow = r;
    const int height = r.Height();
    if (button.m_arrow == CDrawnButton::arrowRight || button.m_arrow == CDrawnButton::arrowLeft) {
        if (button.m_arrow == CDrawnButton::arrowRight) {
            // With an inner height of 20 the arrow gets a slot 16 wide, cut by 4 at each side and
            // 5 above and below to 8 by 10; the text keeps the rest.
            arrow.left = r.right - static_cast<int>(0.8 * height);
            text.right = arrow.left;
        } else {
            arrow.right = r.left + static_cast<int>(0.8 * height);
            text.left = arrow.right;
        }
        const int across = static_cast<int>(0.25 * arrow.Width());
        const int down = static_cast<int>(0.25 * height);
        arrow.DeflateRect(across, down);
    }
    if (button.m_pressed) {
        // Only the left and top edges move, so the centred text shifts by about 1 pixel, while the
        // arrow moves the full 2.
        text.left += kPressedShift;
        text.top += kPressedShift;
        arrow.OffsetRect(kPressedShift, kPressedShift);
    }
    if (button.m_arrow == CDrawnButton::arrowRight || button.m_arrow == CDrawnButton::arrowLeft)
        DrawArrow(dc, arrow, button.m_arrow);

    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldColor = dc->SetTextColor(m_textColor);
    dc->DrawText(button.m_text, text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);

    // Images go by the order in which buttons were added; buttons beyond the last image get none.
    if (m_imagesMade && index < m_images.GetImageCount())
        m_images.Draw(dc, index, arrow.TopLeft(), ILD_TRANSPARENT);
}

void CButtonManager::DrawArrow(CDC* dc, const CRect& box, int arrow) const
{
    const int middle = (box.top + box.bottom) / 2;
    // x0 is the flat side and x1 the tip, so swapping them turns the arrow round.
    const int x0 = arrow == CDrawnButton::arrowRight ? box.left : box.right;
    const int x1 = arrow == CDrawnButton::arrowRight ? box.right : box.left;
    const POINT points[] = {{x0, box.top}, {x1, middle}, {x0, box.bottom}};
    CRgn triangle;
    triangle.CreatePolygonRgn(points, 3, WINDING);
    COLORREF fill = m_textColor;
    LightenColor(fill, 0.3);
    const CBrush brush(fill);
    dc->FillRgn(&triangle, &brush);
}
