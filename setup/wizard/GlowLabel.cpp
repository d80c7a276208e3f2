/*
 * Paints a label window from a form component's properties, which are read anew at each paint, so
 * the component must outlive the window. OnPaint takes colours and font from the parent, settles
 * the text and its DrawText format, shortens wrapped text that asks for an end ellipsis, places it
 * vertically and hands it to drawGlowText, twice for a disabled label. drawGlowText shifts the
 * text for its glow and picks glowing or plain drawing.
 */
#include "setup/wizard/GlowLabel.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/TextGlow.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/Messages.h"
#include "platform/wnd/ControlColors.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/WindowClass.h"
#include "setup/base/TextCase.h"
#include "setup/wizard/FormComponent.h"
#include "setup/wizard/FormContainerWnd.h"
#include "setup/wizard/GlassButtons.h"
#include "setup/wizard/PropertyText.h"

#include <algorithm>

namespace {

constexpr const char* kGlowLabelClass = "TGlowLabel";

bool Flag(const FormComponent& label, std::string_view name, bool fallback)
{
    const std::optional<std::string> text = label.property(name);
    return text ? SameText(*text, "True") : fallback;
}

bool Is(const FormComponent& label, std::string_view name, std::string_view fallback, std::string_view word)
{
    return SameText(label.property(name).value_or(std::string(fallback)), word);
}

// The text without its last character (a whole UTF-8 sequence).
CString WithoutLastCharacter(const CString& text)
{
    const std::string& bytes = text.str();
    std::size_t length = bytes.size();
    // Continuation bytes have the form 10xxxxxx; the loop passes over them and the substr then
    // drops the lead byte too. For the two bytes C3 A9 the loop leaves length 1 and the result is
    // empty.
    while (length > 0 && (static_cast<unsigned char>(bytes[length - 1]) & 0xC0) == 0x80)
        --length;
    return CString(bytes.substr(0, length > 0 ? length - 1 : 0));
}

// A word-wrapped text shortened at its last blank or tab (else by one character) until, followed
// by three dots, it fits the height of the rectangle or takes one line.
CString ShortenedToFit(CDC& dc, const CString& text, const CRect& rect, UINT format)
{
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(metrics);
    const auto fits = [&](const CString& candidate) {
        // DT_CALCRECT only measures and overwrites the rectangle, so each try gets a fresh copy.
        // The one-line case accepts text even in a rectangle lower than a line.
        CRect measured = rect;
        dc.DrawText(candidate, measured, (format & ~(DT_END_ELLIPSIS | DT_PATH_ELLIPSIS)) | DT_CALCRECT);
        return measured.Height() <= rect.Height() || measured.Height() <= metrics.tmHeight;
    };
    if (fits(text))
        return text;
    CString shortened = text;
    while (!shortened.IsEmpty() && !fits(shortened + "...")) {
        // Each pass makes the text shorter, so the loop ends: "one two three" goes on to "one
        // two...", "one...", "on..." and so on. When nothing fits, the three dots remain alone.
        const int blank = std::max(shortened.ReverseFind(' '), shortened.ReverseFind('\t'));
        shortened = blank >= 0 ? shortened.Left(blank) : WithoutLastCharacter(shortened);
    }
    return shortened + "...";
}

} // namespace

BOOL TGlowLabelWnd::Create(const CString& caption, DWORD style, const CRect& rect, CWnd& parent, UINT id)
{
    static const bool registered = [] {
        TWindowClass labelClass;
        labelClass.name = kGlowLabelClass;
        labelClass.controlColorKind = CTLCOLOR_STATIC;
        RegisterWindowClass(labelClass);
        return true;
    }();
    return registered && CWnd::Create(kGlowLabelClass, caption, style, rect, &parent, id);
}

void TGlowLabelWnd::OnPaint()
{
    CPaintDC paint(this);
    CDC& dc = *paint.GetDC();
    CRect client;
    GetClientRect(&client);
    // The colours and font a static would get from the parent; a hollow brush shows the parent.
    const TControlColors colours = QueryControlColors(GetSafeHwnd());
    if (colours.brush)
        dc.FillSolidRect(client, *colours.brush);
    else
        PaintParentBackground(*this, dc);

    const bool accelerators = Flag(component_, "ShowAccelChar", true);
    CString text;
    GetWindowText(text);
    // A single "&" taken as a prefix would draw nothing, so like an empty caption it becomes a
    // blank, which still measures one line high.
    if (text.IsEmpty() || (accelerators && text == "&"))
        text = " ";
    UINT format = (Flag(component_, "WordWrap", false) ? DT_WORDBREAK : 0) | (accelerators ? 0 : DT_NOPREFIX);
    if (Is(component_, "Alignment", "taLeftJustify", "taCenter"))
        format |= DT_CENTER;
    else if (Is(component_, "Alignment", "taLeftJustify", "taRightJustify"))
        format |= DT_RIGHT;
    // The font goes in before any measuring, since the shortening and the vertical placement below
    // depend on it.
    const CFont oldFont = dc.SelectObject(colours.font);
    const std::string ellipsis = component_.property("EllipsisPosition").value_or("epNone");
    // An ellipsis takes effect only with AutoSize set to False; a missing AutoSize counts as True.
    if (!SameText(ellipsis, "epNone") && !Flag(component_, "AutoSize", true)) {
        format |= SameText(ellipsis, "epPathEllipsis") ? DT_PATH_ELLIPSIS : DT_END_ELLIPSIS;
        if ((format & DT_WORDBREAK) && !SameText(ellipsis, "epPathEllipsis"))
            text = ShortenedToFit(dc, text, client, format);
    }

    CRect rect = client;
    if (!Is(component_, "Layout", "tlTop", "tlTop")) {
        CRect measured = client;
        dc.DrawText(text, measured, format | DT_CALCRECT);
        // With a client 40 high and text 16 high the room is 24: bottom layout moves the text down
        // by 24, centred layout by 12. Text taller than the client gives a negative room and moves
        // up.
        const int room = client.Height() - measured.Height();
        rect.OffsetRect(0, Is(component_, "Layout", "tlTop", "tlBottom") ? room : room / 2);
    }
    if (IsWindowEnabled()) {
        dc.SetTextColor(colours.text);
        drawGlowText(dc, text, rect, format);
    } else {
        CRect embossed = rect;
        // The highlight copy lies one pixel down and right and is drawn first, so the shadow copy
        // covers it and leaves only a light edge.
        embossed.OffsetRect(1, 1);
        dc.SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
        drawGlowText(dc, text, embossed, format);
        dc.SetTextColor(GetSysColor(COLOR_BTNSHADOW));
        drawGlowText(dc, text, rect, format);
    }
    dc.SelectObject(oldFont);
}

void TGlowLabelWnd::drawGlowText(CDC& dc, const CString& text, CRect rect, UINT format)
{
    const int glowSize = Flag(component_, "Glow", false) ? std::max(0, IntegerOf(component_.property("GlowSize"), 10)) : 0;
    if (glowSize > 0) {
        // The rectangle is a copy, so the shift does not reach the caller and both embossed passes
        // get the same one. It applies off glass as well, which keeps the text in the same place
        // either way.
        const int margin = GlowMargin(glowSize);
        const int across = (format & DT_CENTER) ? 0 : (format & DT_RIGHT) ? -margin : margin;
        const int down = Is(component_, "Layout", "tlTop", "tlCenter") ? 0 : Is(component_, "Layout", "tlTop", "tlBottom") ? -margin : margin;
        rect.OffsetRect(across, down);
    }
    if (IsControlOnGlass(*this)) {
        DrawGlowingText(dc, text, rect, format, glowSize);
        return;
    }
    const int mode = dc.SetBkMode(TRANSPARENT);
    dc.DrawText(text, rect, format);
    dc.SetBkMode(mode);
}

LRESULT TGlowLabelWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The base class goes first, so that a new text or enabled state is in place before the
    // repaint reads it.
    const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    StaticClickInput(GetSafeHwnd(), message, lParam);
    if (message == WM_SETTEXT || message == WM_ENABLE)
        Invalidate();
    return result;
}
