/*
 * Reads a form's glass margins from its properties and answers geometry and platform questions
 * about them. ReadGlassFrame fills a TGlassFrame; the rectangle and point functions then work from
 * that value and a client rectangle alone, and a sheet of glass overrides the margins. The
 * functions at the end take no geometry: they read the machine's profile, and IsGlassActive joins
 * that answer with the frame's enabled setting.
 */
#include "setup/wizard/GlassFrame.h"

#include "setup/base/TextCase.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/wizard/FormComponent.h"

#include <charconv>

namespace {

int GlassNumber(const FormComponent& form, std::string_view name)
{
    const std::optional<std::string> text = form.property(name);
    // from_chars leaves the value alone when no number can be read or it overflows an int, so this
    // zero is the answer for bad text; "12px" gives 12.
    int value = 0;
    if (text)
        std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

bool GlassFlag(const FormComponent& form, std::string_view name)
{
    return SameText(form.property(name).value_or(""), "True");
}

} // namespace

TGlassFrame ReadGlassFrame(const FormComponent& form)
{
    TGlassFrame frame;
    frame.enabled = GlassFlag(form, "GlassFrame.Enabled");
    frame.left = GlassNumber(form, "GlassFrame.Left");
    frame.top = GlassNumber(form, "GlassFrame.Top");
    frame.right = GlassNumber(form, "GlassFrame.Right");
    frame.bottom = GlassNumber(form, "GlassFrame.Bottom");
    frame.sheetOfGlass = GlassFlag(form, "GlassFrame.SheetOfGlass");
    return frame;
}

CRect GlassInnerRect(const TGlassFrame& frame, const CRect& client)
{
    if (frame.sheetOfGlass)
        return CRect(client.right + 1, client.bottom + 1, client.right + 1, client.bottom + 1);
    // With a 400 x 300 client at the origin and margins of 10, 20, 10 and 40 the inner rectangle
    // is (10, 20, 390, 260).
    CRect inner(client.left + frame.left, client.top + frame.top, client.right - frame.right, client.bottom - frame.bottom);
    if (inner.right < inner.left || inner.bottom < inner.top)
        return CRect();
    return inner;
}

bool IsOnGlass(const TGlassFrame& frame, const CRect& client, CPoint point)
{
    if (!frame.enabled)
        return false;
    if (frame.sheetOfGlass)
        return true;
    const int left = client.left + frame.left;
    const int top = client.top + frame.top;
    const int right = client.right - frame.right;
    const int bottom = client.bottom - frame.bottom;
    // Margins that cross leave no free middle, so the whole client counts as glass.
    if (right < left || bottom < top)
        return true;
    return point.x < left || point.x > right || point.y < top || point.y > bottom;
}

bool GlassReachesControl(const TGlassFrame& frame, const CRect& client, const CRect& control)
{
    if (frame.sheetOfGlass)
        return true;
    // The control's rectangle is relative to the client's corner, hence width and height here. The
    // edges are inclusive: with a client 400 wide and a right margin of 10, a control ending at
    // 390 is free and one ending at 391 is reached.
    const CRect free(frame.left, frame.top, client.Width() - frame.right, client.Height() - frame.bottom);
    const auto inside = [&free](CPoint point) { return point.x >= free.left && point.x <= free.right && point.y >= free.top && point.y <= free.bottom; };
    return !(inside(control.TopLeft()) && inside(control.BottomRight()));
}

CRect GetGlassArea(const TGlassFrame& frame, const CRect& client, int part)
{
    if (!frame.enabled)
        return CRect();
    const int width = client.Width();
    const int height = client.Height();
    const bool margins = !frame.sheetOfGlass;
    switch (part) {
    // The side strips run the full height and the top and bottom strips the full width, so
    // neighbouring margins share their corners.
    case 0:
        return margins && frame.left != 0 ? CRect(0, 0, frame.left, height) : CRect();
    case 1:
        return margins && frame.top != 0 ? CRect(0, 0, width, frame.top) : CRect();
    case 2:
        return margins && frame.right != 0 ? CRect(width - frame.right, 0, width, height) : CRect();
    case 3:
        return margins && frame.bottom != 0 ? CRect(0, height - frame.bottom + 1, width, height) : CRect();
    case 4:
        return frame.sheetOfGlass ? CRect(0, 0, width, height) : CRect();
    default:
        return CRect();
    }
}

bool IsVistaOrLater()
{
    const SystemProfile& profile = TheMachine().profile();
    return profile.isNt() && profile.major > 5;
}

bool IsWindows10OrLater()
{
    return TheMachine().profile().major >= 10;
}

bool IsCompositionEnabled()
{
    return IsVistaOrLater() && TheMachine().profile().displayComposition;
}

bool VisualStylesEnabled()
{
    return TheMachine().profile().displayVisualStyles;
}

bool NeedsGlassFallback()
{
    // The Vista test is not redundant: composition also counts as off on older systems, where this
    // has to stay false.
    return !IsCompositionEnabled() && VisualStylesEnabled() && IsVistaOrLater();
}

bool IsGlassActive(const TGlassFrame& frame, bool styleCheck)
{
    if (!IsVistaOrLater() || !frame.enabled)
        return false;
    return styleCheck ? VisualStylesEnabled() : IsCompositionEnabled();
}
