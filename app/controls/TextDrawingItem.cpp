/*
 * Draws a text in its own font and, for a link, changes its look while the pointer is on it. The
 * constructor makes the font and measures the text on the screen once, so the size in inches is
 * fixed from then on. Mouse events change a link's state and answer flags that ask for a repaint;
 * the next Draw then shows the new colour and underline through the shared DrawInFont.
 */
#include "app/controls/TextDrawingItem.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/LogFont.h"
#include "platform/gdi/ScreenDC.h"
#include "platform/wnd/Cursor.h"

namespace {

// Without a screen the text measures nothing and the font is made for 96 pixels per inch.
constexpr int kNoScreenPixelsPerInch = 96;

} // namespace

CTextDrawingItem::CTextDrawingItem(const CString& text, double height, const char* faceName, COLORREF color)
    : m_text(text), m_color(color)
{
    const std::unique_ptr<CDC> screen = OpenScreenDC();
    LOGFONT logFont;
    InitLogFontDefaults(logFont);
    const int dpiY = screen != nullptr ? screen->GetDeviceCaps(LOGPIXELSY) : kNoScreenPixelsPerInch;
    // A positive height is that of the character cell: 0.2 inch at 96 per inch gives 19 pixels.
    logFont.lfHeight = static_cast<int>(dpiY * height);
    logFont.SetFaceName(faceName);
    m_font = CFont(logFont);

    double width = 0.0;
    if (screen != nullptr && screen->GetDeviceCaps(LOGPIXELSX) > 0) {
        CSavedDC saved(screen.get());
        screen->SelectObject(m_font);
        width = static_cast<double>(screen->GetTextExtent(text).cx) / screen->GetDeviceCaps(LOGPIXELSX);
    }
    m_sizeSpec = {kSizeStretching, width, kSizeFixed, height};
}

void CTextDrawingItem::Draw(CDC* dc, CRect rect)
{
    DrawInFont(dc, rect, m_font);
}

void CTextDrawingItem::DrawInFont(CDC* dc, CRect rect, const CFont& font) const
{
    CSavedDC saved(dc);
    dc->SelectObject(font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(m_color);
    dc->DrawText(m_text, rect, m_drawFormat);
}

CLinkDrawingItem::CLinkDrawingItem(int id, const CString& text, double height, const char* faceName, COLORREF color)
    : CTextDrawingItem(text, height, faceName, color), m_id(id)
{
    // As wide as its text, so that in a row the empty space behind it does not count as the link.
    m_sizeSpec.widthMode = kSizeFixed;
}

void CLinkDrawingItem::Draw(CDC* dc, CRect rect)
{
    if (!m_hot) {
        DrawInFont(dc, rect, m_font);
        return;
    }
    // The underlined font is made from a copy for this one draw; m_font stays plain.
    LOGFONT underlined = m_font.GetLogFontRecord();
    underlined.lfUnderline = TRUE;
    DrawInFont(dc, rect, CFont(underlined));
}

DWORD CLinkDrawingItem::OnMouseEvent(int event)
{
    // The check for hot matters: entering twice would save the hover colour as the normal one, and
    // leaving could not bring the old colour back.
    if (event == kItemEntered && !m_hot) {
        m_normalColor = m_color;
        m_color = m_hoverColor;
        m_hot = true;
        return kAnswerRepaint | kAnswerCapture;
    }
    if (event == kItemLeft && m_hot) {
        m_color = m_normalColor;
        m_hot = false;
        return kAnswerRepaint;
    }
    // A press is told whether or not the link is hot.
    if (event == kItemPressed)
        return NotifyAnswer(m_id);
    return 0;
}

int CLinkDrawingItem::GetCursorId() const
{
    return static_cast<int>(IDC_HAND);
}
