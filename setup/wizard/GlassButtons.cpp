/*
 * Draws and runs a picture push button that can sit on a dialog's glass frame, and holds the pixel
 * effects and glass tests it needs. Mouse and keyboard handlers change three flags, `hot_`,
 * `pressed_` and `tracking_`, and invalidate the window; `OnPaint` then draws the background and
 * the picture that `CurrentPicture` picks from the flags and the enabled state. Where a state has
 * no picture of its own, one is derived from the normal picture through `MapPixels`. A completed
 * press ends in `Click`, which notifies the parent with WM_COMMAND.
 */
#include "setup/wizard/GlassButtons.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/wnd/Messages.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/VirtualKeys.h"
#include "setup/wizard/FormContainerWnd.h"
#include "setup/wizard/GlassFrame.h"
#include "setup/wizard/PoolTemplate.h"

#include <algorithm>

namespace {

constexpr int kHlsScale = 240;

// A picture's pixels through `change`, which takes and gives straight (not premultiplied)
// red, green and blue; alpha stays.
template <class Change>
CBitmap MapPixels(const CBitmap& picture, Change change)
{
    // Works on a copy, so the source picture keeps its pixels. A picture without pixels comes back
    // as it is.
    const auto& pixels = picture.Pixels();
    if (pixels == nullptr || pixels->argb.empty())
        return picture;
    std::vector<std::uint32_t> argb = pixels->argb;
    for (std::uint32_t& pixel : argb) {
        const std::uint32_t alpha = pixel >> 24;
        // Fully transparent pixels carry no colour to recover, and dividing by their alpha would
        // be a division by zero.
        if (alpha == 0)
            continue;
        // Stored channels are premultiplied by alpha, so they are divided out first and multiplied
        // in again below. With alpha 128 a stored 64 becomes (64 * 255 + 64) / 128 = 128, and goes
        // back to 64. `change` must leave values of 0-255, or they would spill into the
        // neighbouring channel when packed.
        const auto straight = [alpha](std::uint32_t channel) { return static_cast<int>(std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha)); };
        int red = straight((pixel >> 16) & 0xFF);
        int green = straight((pixel >> 8) & 0xFF);
        int blue = straight(pixel & 0xFF);
        change(red, green, blue);
        const auto premultiplied = [alpha](int channel) { return (static_cast<std::uint32_t>(channel) * alpha + 127) / 255; };
        pixel = (alpha << 24) | (premultiplied(red) << 16) | (premultiplied(green) << 8) | premultiplied(blue);
    }
    CBitmap changed;
    changed.CreateFromPixels(pixels->size, std::move(argb));
    return changed;
}

// Red, green and blue to hue, luminance and saturation on the 0-240 scale, and back.
void RgbToHls(int red, int green, int blue, int& hue, int& luminance, int& saturation)
{
    const int high = std::max({red, green, blue});
    const int low = std::min({red, green, blue});
    // Integer arithmetic with rounding. Pure red (255, 0, 0) gives luminance 61455 / 510 = 120,
    // saturation 240 and hue 0; green lies at hue 80 and blue at 160.
    luminance = ((high + low) * kHlsScale + 255) / (2 * 255);
    if (high == low) {
        hue = 160; // undefined hue, as the platform answers
        saturation = 0;
        return;
    }
    const int span = high - low;
    saturation = high + low <= 255 ? (span * kHlsScale + (high + low) / 2) / (high + low)
                                   : (span * kHlsScale + (2 * 255 - high - low) / 2) / (2 * 255 - high - low);
    const int r = ((high - red) * (kHlsScale / 6) + span / 2) / span;
    const int g = ((high - green) * (kHlsScale / 6) + span / 2) / span;
    const int b = ((high - blue) * (kHlsScale / 6) + span / 2) / span;
    if (red == high)
        hue = b - g;
    else if (green == high)
        hue = kHlsScale / 3 + r - b;
    else
        hue = 2 * kHlsScale / 3 + g - r;
    // A hue between red and blue can come out negative: (255, 0, 128) gives 20 - 40 = -20, which
    // wraps to 220.
    hue = (hue + kHlsScale) % kHlsScale;
}

// One colour channel as a function of hue: it rises from `low` to `high` over 0-40, stays high to
// 120, falls back until 160 and is low for the rest. The callers pass the hue shifted by 80 either
// way, hence the wrap first.
int HueChannel(int low, int high, int hue)
{
    hue = (hue + kHlsScale) % kHlsScale;
    if (hue < kHlsScale / 6)
        return low + ((high - low) * hue + kHlsScale / 12) / (kHlsScale / 6);
    if (hue < kHlsScale / 2)
        return high;
    if (hue < kHlsScale * 2 / 3)
        return low + ((high - low) * (kHlsScale * 2 / 3 - hue) + kHlsScale / 12) / (kHlsScale / 6);
    return low;
}

void HlsToRgb(int hue, int luminance, int saturation, int& red, int& green, int& blue)
{
    // Without saturation the hue has no effect, and the three channels are equal: luminance 120
    // gives 127.
    if (saturation == 0) {
        red = green = blue = luminance * 255 / kHlsScale;
        return;
    }
    // `high` and `low` are the largest and smallest channel on the 240 scale, with the luminance
    // halfway between them. Luminance 120 at saturation 240 gives 240 and 0, so hue 0 comes back
    // as pure red.
    const int high = luminance <= kHlsScale / 2 ? (luminance * (kHlsScale + saturation) + kHlsScale / 2) / kHlsScale
                                                : luminance + saturation - (luminance * saturation + kHlsScale / 2) / kHlsScale;
    const int low = 2 * luminance - high;
    const auto channel = [](int value) { return std::clamp((value * 255 + kHlsScale / 2) / kHlsScale, 0, 255); };
    red = channel(HueChannel(low, high, hue + kHlsScale / 3));
    green = channel(HueChannel(low, high, hue));
    blue = channel(HueChannel(low, high, hue - kHlsScale / 3));
}

} // namespace

std::string StripAccelChars(const std::string& text)
{
    std::string stripped;
    // Written as i + 1 < size() because size() - 1 would wrap around for an empty text. In "a&&b"
    // the first '&' is kept, since another follows it, and the second is dropped, giving "a&b".
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] != '&' || text[i + 1] == '&')
            stripped += text[i];
    if (!text.empty())
        stripped += text.back();
    return stripped;
}

// Tests geometry alone; whether glass is in use at the moment is for the caller to ask.
bool IsOnGlassMargin(const TPoolTemplate& form, const CRect& control)
{
    CRect client;
    form.GetClientRect(&client);
    return GlassReachesControl(form.glassFrame, client, control);
}

bool IsControlOnGlass(const CWnd& control)
{
    const CWnd* form = control.GetTopLevelParent();
    // dynamic_cast gives null for a null pointer as well, so a control without a top-level parent
    // is answered with false here.
    const auto* holder = dynamic_cast<const TGlassFrameHolder*>(form);
    if (holder == nullptr || !VisualStylesEnabled() || !IsCompositionEnabled())
        return false;
    const TGlassFrame& glass = holder->glassFrame;
    // An enabled frame with four zero margins covers nothing unless it is a sheet of glass.
    const bool extended = glass.sheetOfGlass || glass.left != 0 || glass.top != 0 || glass.right != 0 || glass.bottom != 0;
    if (!glass.enabled || !extended)
        return false;
    CRect client;
    form->GetClientRect(&client);
    CRect place;
    control.GetClientRect(&place);
    // Goes through screen coordinates because the control may sit inside a nested container, not
    // directly in the form.
    control.ClientToScreen(&place);
    form->ScreenToClient(&place);
    return GlassReachesControl(glass, client, place);
}

CBitmap GreyscalePicture(const CBitmap& picture)
{
    // The weights add up to 100 and the 50 rounds, so white stays 255 and pure red becomes 7700 /
    // 100 = 77.
    return MapPixels(picture, [](int& red, int& green, int& blue) { red = green = blue = (red * 30 + green * 59 + blue * 11 + 50) / 100; });
}

CBitmap LuminanceShifted(const CBitmap& picture, int delta)
{
    return MapPixels(picture, [delta](int& red, int& green, int& blue) {
        int hue = 0;
        int luminance = 0;
        int saturation = 0;
        RgbToHls(red, green, blue, hue, luminance, saturation);
        // Hue and saturation stay, and the luminance stops at the ends of the scale. A black pixel
        // moved by 20 becomes a grey of 20 * 255 / 240 = 21.
        HlsToRgb(hue, std::clamp(luminance + delta, 0, kHlsScale), saturation, red, green, blue);
    });
}

CBitmap FadedPicture(const CBitmap& picture, BYTE alpha)
{
    const auto& pixels = picture.Pixels();
    if (pixels == nullptr || pixels->argb.empty())
        return picture;
    std::vector<std::uint32_t> argb = pixels->argb;
    for (std::uint32_t& pixel : argb) {
        std::uint32_t faded = 0;
        // The colour bytes are scaled along with alpha because they are premultiplied; scaling
        // alpha alone would leave colours larger than it. Opaque red FFFF0000 at alpha 128 becomes
        // 80800000.
        for (int shift = 0; shift < 32; shift += 8)
            faded |= ((((pixel >> shift) & 0xFF) * alpha + 127) / 255) << shift;
        pixel = faded;
    }
    CBitmap changed;
    changed.CreateFromPixels(pixels->size, std::move(argb));
    return changed;
}

BackButtonImages BackButtonImageNames(bool highDensity, bool windows8Look)
{
    const std::string base = highDensity ? "AEROBUTTONS_BACK_125" : "AEROBUTTONS_BACK_100";
    const std::string look = windows8Look ? "_8" : "";
    // The order must follow the members of BackButtonImages: normal, disabled, down, hot. The look
    // comes last, as in AEROBUTTONS_BACK_125_DISABLED_8.
    return {base + look, base + "_DISABLED" + look, base + "_DOWN" + look, base + "_HOT" + look};
}

BOOL TAeroPngButtonWnd::CreateButton(CWnd& parent, const CRect& rect, UINT id)
{
    return Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, &parent, id);
}

void TAeroPngButtonWnd::SetImage(Image kind, const CBitmap& picture)
{
    images_[kind] = picture;
    // Sizing needs an existing window, so a normal picture set before CreateButton is kept but
    // does not resize the button.
    if (kind == NormalImage && !picture.IsEmpty() && picture.GetSize().cx > 0 && picture.GetSize().cy > 0 && GetSafeHwnd() != nullptr) {
        CRect rect;
        GetWindowRect(&rect);
        if (CWnd* parent = GetParent())
            parent->ScreenToClient(&rect);
        // MoveWindow takes the parent's client coordinates, hence the conversion above. The extra
        // 4 is the 2-pixel border that OnPaint leaves on each side: a 48 by 32 picture needs a
        // window of 52 by 36.
        MoveWindow(rect.left, rect.top, picture.GetSize().cx + 4, picture.GetSize().cy + 4);
    }
    Invalidate();
}

CBitmap TAeroPngButtonWnd::CurrentPicture() const
{
    const CBitmap& normal = images_[NormalImage];
    // Disabled outranks pressed, and pressed outranks hot. A derived picture is computed anew on
    // each call, and with no normal picture either the result is empty.
    if (!IsWindowEnabled())
        return !images_[DisabledImage].IsEmpty() ? images_[DisabledImage] : (normal.IsEmpty() ? CBitmap() : GreyscalePicture(normal));
    if (pressed_)
        return !images_[DownImage].IsEmpty() ? images_[DownImage] : (normal.IsEmpty() ? CBitmap() : LuminanceShifted(normal, -20));
    if (hot_)
        return !images_[HotImage].IsEmpty() ? images_[HotImage] : (normal.IsEmpty() ? CBitmap() : LuminanceShifted(normal, 20));
    return normal;
}

// Behind the picture: the glass colour where the dialog paints its glass and the button reaches
// it, else what the parent paints there.
void TAeroPngButtonWnd::paintBackground(CDC& dc)
{
    CRect client;
    GetClientRect(&client);
    const auto* form = dynamic_cast<const TPoolTemplate*>(GetParent());
    CRect place = client;
    if (form != nullptr) {
        // The glass test expects the button's rectangle in the form's client coordinates.
        ClientToScreen(&place);
        form->ScreenToClient(&place);
    }
    if (form != nullptr && NeedsGlassFallback() && IsOnGlassMargin(*form, place)) {
        dc.FillSolidRect(client, GetSysColor(form->windowIsActive ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION));
        return;
    }
    PaintParentBackground(*this, dc);
}

void TAeroPngButtonWnd::OnPaint()
{
    CPaintDC paint(this);
    CDC& dc = *paint.GetDC();
    CRect client;
    GetClientRect(&client);
    // OnEraseBkgnd paints nothing, so the background has to be filled here before the picture,
    // whose transparent parts show it. The focus rectangle goes on top.
    paintBackground(dc);
    const CBitmap picture = CurrentPicture();
    if (!picture.IsEmpty()) {
        CRect image = client;
        image.DeflateRect(2, 2);
        dc.DrawBitmap(picture, image);
    }
    if (GetFocus() == this)
        dc.DrawFocusRect(client);
}

void TAeroPngButtonWnd::Click()
{
    // SendMessage returns after the parent has handled the click, so the parent's code runs inside
    // the key or mouse handler that called this.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void TAeroPngButtonWnd::SetPressed(bool pressed)
{
    // Mouse moves call this repeatedly during a press; returning when nothing changed avoids
    // needless repaints.
    if (pressed_ == pressed)
        return;
    pressed_ = pressed;
    Invalidate();
}

void TAeroPngButtonWnd::OnKeyDown(UINT key, UINT repeatCount, UINT flags)
{
    // Enter clicks as the key goes down. Space just shows the button pressed and sets `tracking_`;
    // its click follows in OnKeyUp.
    if (key == VK_RETURN) {
        Click();
        return;
    }
    if (key == VK_SPACE && IsWindowEnabled()) {
        SetPressed(true);
        tracking_ = true;
        return;
    }
    CWnd::OnKeyDown(key, repeatCount, flags);
}

void TAeroPngButtonWnd::OnKeyUp(UINT key, UINT repeatCount, UINT flags)
{
    // Without a press begun on this button, as when focus arrived while a key was already down,
    // the release goes to the base class and does not click.
    if (!tracking_) {
        CWnd::OnKeyUp(key, repeatCount, flags);
        return;
    }
    tracking_ = false;
    pressed_ = false;
    Click();
    Invalidate();
}

void TAeroPngButtonWnd::OnLButtonDown(UINT flags, CPoint point)
{
    if (!IsWindowEnabled())
        return;
    SetFocus();
    // Moving the focus runs other windows' handlers, which may send it elsewhere; the press is
    // then dropped.
    if (GetFocus() != this)
        return;
    // With the capture, the button still gets the release when the pointer has left it.
    SetCapture();
    SetPressed(true);
    tracking_ = true;
}

void TAeroPngButtonWnd::OnMouseMove(UINT flags, CPoint point)
{
    if (!hot_) {
        hot_ = true;
        TRACKMOUSEEVENT track{};
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = GetSafeHwnd();
        ::TrackMouseEvent(&track);
        Invalidate();
    }
    // During a press the button looks pressed while the pointer is over it and released while it
    // is outside; `tracking_` stays set, so coming back presses it again.
    if (!tracking_)
        return;
    CRect client;
    GetClientRect(&client);
    // The bottom row counts as inside, as the toolkit this follows has it.
    SetPressed(point.x >= 0 && point.x < client.Width() && point.y >= 0 && point.y <= client.Height());
}

void TAeroPngButtonWnd::OnLButtonUp(UINT flags, CPoint point)
{
    if (GetCapture() == this)
        ::ReleaseCapture();
    if (!tracking_)
        return;
    // The flags are cleared before Click, so the parent's handler already finds the button
    // released. Letting go outside the button cancels the click.
    tracking_ = false;
    pressed_ = false;
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point))
        Click();
    Invalidate();
}

void TAeroPngButtonWnd::OnSetFocus(CWnd* oldWindow)
{
    Invalidate();
    CWnd::OnSetFocus(oldWindow);
}

void TAeroPngButtonWnd::OnKillFocus(CWnd* newWindow)
{
    Invalidate();
    CWnd::OnKillFocus(newWindow);
}

UINT TAeroPngButtonWnd::OnGetDlgCode()
{
    // Asks for keys the dialog would otherwise handle itself, so that Enter reaches OnKeyDown.
    return DLGC_WANTALLKEYS;
}

LRESULT TAeroPngButtonWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSELEAVE) {
        // Clearing `hot_` also lets the next OnMouseMove request leave tracking again.
        hot_ = false;
        Invalidate();
        return 0;
    }
    // The picture depends on the enabled state, so a change needs a repaint; the message still
    // goes on to the base class.
    if (message == WM_ENABLE)
        Invalidate();
    return CWnd::WindowProc(message, wParam, lParam);
}
