/*
 * Keeps a text label that its parent paints. Changes of caption, font, auto-size or wrapping go
 * through adjustBounds, which refits the rectangle when auto-size is on; paint then draws into
 * that rectangle with the same flags, so measured and drawn text agree.
 */
#include "setup/wizard/SxLabel.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/wnd/PaintDC.h"
#include "setup/wizard/WindowText.h"

void TSxLabel::setWideCaption(const std::string& text)
{
    if (text == caption_)
        return;
    caption_ = text;
    adjustBounds();
}

void TSxLabel::setFont(const CFont& font)
{
    font_ = font;
    adjustBounds();
}

void TSxLabel::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    adjustBounds();
}

void TSxLabel::setWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    adjustBounds();
}

CString TSxLabel::shownText() const
{
    // An empty caption, or a lone "&" that would vanish as a prefix, is measured as a space, so
    // the label keeps one line's height.
    return ToWindowText(caption_.empty() || (showAccelChar && caption_ == "&") ? " " : caption_);
}

UINT TSxLabel::drawFlags() const
{
    return (wordWrap_ ? DT_WORDBREAK : 0) | (showAccelChar ? 0 : DT_NOPREFIX);
}

void TSxLabel::adjustBounds()
{
    if (!autoSize_)
        return;
    CClientDC client(&parent_);
    CDC& dc = *client.GetDC();
    const CFont old = dc.SelectObject(font_);
    // Unwrapped text starts from width 0, as DT_CALCRECT widens the rectangle itself.
    CRect rect(0, 0, wordWrap_ ? bounds_.Width() : 0, 0);
    dc.DrawText(shownText(), rect, DT_CALCRECT | drawFlags());
    dc.SelectObject(old);
    // A wrapped label keeps its width: the lines fill it.
    bounds_.right = bounds_.left + (wordWrap_ ? bounds_.Width() : rect.Width());
    bounds_.bottom = bounds_.top + rect.Height();
}

void TSxLabel::paint(CDC& dc) const
{
    if (!visible)
        return;
    const CFont old = dc.SelectObject(font_);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(enabled ? colour : GetSysColor(COLOR_BTNSHADOW));
    CRect rect = bounds_;
    dc.DrawText(ToWindowText(caption_), rect, drawFlags());
    dc.SelectObject(old);
}
