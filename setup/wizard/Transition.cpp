/*
 * Animates the change from one dialog to another on the old dialog itself. RunFormTransition takes
 * pictures of both dialogs first, because Execute then hides the old one's controls, and a hidden
 * control is left out of a picture. Each step composes a frame from the two pictures, forces a
 * repaint that draws it, and sleeps on the main queue's clock until the duration is over. The
 * paint override points into the work object, so it must not outlive that object. The other
 * functions are small helpers for window, theme and display settings.
 */
#include "setup/wizard/Transition.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/wnd/Messages.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/WindowEffects.h"
#include "setup/base/TextCase.h"
#include "setup/engine/MainQueue.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/wizard/FormColours.h"
#include "setup/wizard/GlassFrame.h"
#include "setup/wizard/PoolTemplate.h"

#include <cmath>

namespace {

// Rounding to the nearest integer, halves to even.
int RoundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, by default to nearest with ties to even: 127.5
    // gives 128 and 126.5 gives 126.
    return static_cast<int>(std::nearbyint(value));
}

bool IsShown(const FormComponent& control)
{
    return SameText(control.property("Visible").value_or("True"), "True");
}

// Labels and what the dialog draws itself are graphic controls; the rest have windows.
bool IsGraphicControl(const FormComponent& control)
{
    return control.kind() == FormControlKind::Label || control.kind() == FormControlKind::Drawn;
}

bool TakesPartInPicture(const FormComponent& control)
{
    return control.kind() != FormControlKind::Windowless && control.kind() != FormControlKind::Placeholder;
}

// Falls back twice: to clBtnFace when the form has no Color, and to the system's button face when
// FormColour yields nothing for the name.
COLORREF FormColourOf(const FormComponent& form)
{
    return FormColour(form.property("Color").value_or("clBtnFace")).value_or(GetSysColor(COLOR_BTNFACE));
}

// A transparent bitmap of the control's size into which the control draws itself.
void RenderDrawnControl(TPoolTemplate& form, FormComponent& control, TTransparentCanvas& canvas)
{
    const CRect bounds = control.bounds();
    CBitmap bitmap;
    bitmap.CreateFromPixels(bounds.Size(), std::vector<std::uint32_t>(static_cast<std::size_t>(bounds.Width()) * bounds.Height(), 0));
    const CClientDC formDC(&form);
    const std::unique_ptr<CDC> memory = formDC.GetDC() != nullptr ? formDC->CreateCompatibleDC() : nullptr;
    if (memory == nullptr)
        return;
    memory->SelectObject(&bitmap);
    // The control draws in the dialog's coordinates, and the shifted origin brings its corner to
    // the bitmap's 0, 0: for a control at 40, 30 the point 45, 32 lands on 5, 2.
    memory->SetViewportOrg(-bounds.left, -bounds.top);
    control.draw(*memory);
    memory->SelectObject(static_cast<CBitmap*>(nullptr));
    canvas.Blend(bitmap, bounds.left, bounds.top);
}

void RenderGraphicControl(TPoolTemplate& form, FormComponent& control, TTransparentCanvas& canvas)
{
    if (control.window() == nullptr) {
        RenderDrawnControl(form, control, canvas);
        return;
    }
    const CRect bounds = control.bounds();
    canvas.Blend(RenderWindowPixels(control.window()->GetSafeHwnd()), bounds.left, bounds.top);
}

// The toolkit's rendering of the window; where it draws nothing, the window colour.
void RenderWindowedControl(TPoolTemplate& form, FormComponent& control, TTransparentCanvas& canvas)
{
    const CRect bounds = control.bounds();
    const CBitmap pixels = RenderWindowPixels(control.window()->GetSafeHwnd());
    if (pixels.IsEmpty()) {
        canvas.FillRect(bounds, GetSysColor(COLOR_WINDOW), 255);
        return;
    }
    // The class test has to come before the kind test, or an Aero button of kind Button would take
    // the keyed copy instead of being blended.
    if (SameText(control.className(), "TAeroPngButton") || SameText(control.className(), "TAeroBackButton"))
        canvas.Blend(pixels, bounds.left, bounds.top);
    else if (control.kind() == FormControlKind::Button)
        canvas.CopyKeyed(pixels, bounds.left, bounds.top, {RGB(0, 0, 0), FormColourOf(form.form())}, 2);
    else
        canvas.CopyOpaque(pixels, bounds.left, bounds.top);
}

// The dialog's own visible controls: the drawn ones and labels, then those with windows.
void RenderControls(TPoolTemplate& form, TTransparentCanvas& canvas, const TTransitionHooks& hooks)
{
    // Graphic controls go first so that windowed ones cover them, as child windows do on the
    // screen.
    for (const bool graphicPass : {true, false}) {
        for (const auto& child : form.form().children()) {
            FormComponent& control = *child;
            const CRect bounds = control.bounds();
            if (!TakesPartInPicture(control) || IsGraphicControl(control) != graphicPass || !IsShown(control) || bounds.Width() < 1 ||
                bounds.Height() < 1)
                continue;
            const TransitionControlHook& hook = graphicPass ? hooks.graphicControl : hooks.winControl;
            if (hook && hook(control, canvas))
                continue;
            if (graphicPass)
                RenderGraphicControl(form, control, canvas);
            else if (control.window() != nullptr)
                RenderWindowedControl(form, control, canvas);
        }
    }
}

} // namespace

// At x 0.25 the cosine gives about 0.146. The Hermite curve dips slightly below 0 near the start
// and rises slightly above 1 near the end: at 0.02 it gives about -0.0016, which the clamp turns
// into 0.
float Ease(float x, BYTE easing)
{
    float result = x;
    switch (easing) {
    case kEaseCosine:
        result = (1.0F - std::cos(static_cast<float>(M_PI) * x)) / 2.0F;
        break;
    case kEaseHermite:
        // Hermite through 0, 0, 1, 1 with tension 1.3 and bias 0.
        result = -2.3F * x * x * x + 3.45F * x * x - 0.15F * x;
        break;
    default: // linear; the cubic through 0, 0, 1, 1 is the line itself
        break;
    }
    return std::clamp(result, 0.0F, 1.0F);
}

TTransitionWork::TTransitionWork(TPoolTemplate& target, const TTransparentCanvas& oldPicture, const TTransparentCanvas& newPicture,
    DWORD duration, BYTE kind, BYTE easing, const CRect& area, bool restore)
    : target_(target), oldPicture_(oldPicture), newPicture_(newPicture), frame_(oldPicture.Width(), oldPicture.Height()),
      duration_(duration), kind_(kind), easing_(easing), restore_(restore)
{
    CRect client;
    target.GetClientRect(&client);
    area_ = area.IsRectEmpty() ? client : area;
    wholeArea_ = area_ == client;
}

// With restore false this is the only part of the target put back: the override captures this
// object and would dangle, while the controls stay hidden and double buffering stays on.
TTransitionWork::~TTransitionWork()
{
    target_.paintOverride = nullptr;
}

// Notes only the controls that were shown, so RestoreTarget does not reveal one that was hidden
// before.
void TTransitionWork::PrepareTarget()
{
    savedDoubleBuffered_ = target_.doubleBuffered;
    target_.doubleBuffered = true;
    target_.paintOverride = [this](CDC& dc) { PaintFrame(dc); };
    for (FormComponent* control : AllComponents(target_.form())) {
        if (!TakesPartInPicture(*control) || !IsShown(*control))
            continue;
        hiddenControls_.push_back(control);
        control->setProperty("Visible", "False");
        control->invalidate();
    }
    prepared_ = true;
}

void TTransitionWork::RestoreTarget()
{
    target_.doubleBuffered = savedDoubleBuffered_;
    target_.paintOverride = nullptr;
    for (FormComponent* control : hiddenControls_) {
        control->setProperty("Visible", "True");
        control->invalidate();
    }
    hiddenControls_.clear();
    target_.Invalidate();
}

// FALSE skips erasing the background, which could flicker between frames. UpdateWindow paints at
// once instead of leaving the frame to a later paint message.
void TTransitionWork::Repaint()
{
    target_.Invalidate(FALSE);
    target_.UpdateWindow();
}

// The glass lies under both pictures and shows where they are transparent. At progress 0.25 a fade
// draws the old picture with alpha 191 and the new one with 64. With both 400 pixels wide, a slide
// to the left puts the old at -100 and the new at 300, a slide to the right the old at 100 and the
// new at -300, so they meet edge to edge.
void TTransitionWork::ComposeFrame(float progress)
{
    ++composedFrames_;
    frame_.Clear();
    // No compositor shows glass here: it is painted whatever the profile says.
    PaintGlassFallback(target_, frame_);
    CRect client;
    target_.GetClientRect(&client);
    const int width = client.Width();
    const int oldWidth = oldPicture_.Width();
    switch (kind_) {
    case kTransitionFade:
        frame_.Draw(oldPicture_, 0, 0, static_cast<BYTE>(RoundHalfEven((1.0 - progress) * 255.0)));
        frame_.Draw(newPicture_, 0, 0, static_cast<BYTE>(RoundHalfEven(progress * 255.0)));
        break;
    case kTransitionSlideLeft: {
        const int moved = RoundHalfEven(width * static_cast<double>(progress));
        frame_.Draw(oldPicture_, -moved, 0, 255);
        frame_.Draw(newPicture_, oldWidth - moved, 0, 255);
        break;
    }
    case kTransitionSlideRight: {
        const int moved = RoundHalfEven(width * static_cast<double>(progress));
        frame_.Draw(oldPicture_, moved, 0, 255);
        frame_.Draw(newPicture_, moved - oldWidth, 0, 255);
        break;
    }
    default:
        break;
    }
}

void TTransitionWork::PaintFrame(CDC& dc)
{
    if (wholeArea_) {
        frame_.DrawOn(dc, 0, 0, 255);
        return;
    }
    CRect client;
    target_.GetClientRect(&client);
    // The client outside the area, as the strips around it.
    CRgn outside;
    // For a client of 400 by 300 and an area from 100, 50 to 300, 250 the strips are 400 by 50
    // above and below and 100 by 200 at the sides, without overlap. They show the old picture
    // unmoved; only the area shows the moving frame.
    const CRect strips[] = {CRect(client.left, client.top, client.right, area_.top), CRect(client.left, area_.bottom, client.right, client.bottom),
        CRect(client.left, area_.top, area_.left, area_.bottom), CRect(area_.right, area_.top, client.right, area_.bottom)};
    for (const CRect& strip : strips) {
        if (strip.IsRectEmpty())
            continue;
        CRgn part;
        part.CreateRectRgnIndirect(&strip);
        outside.CombineRgn(&outside, &part, RGN_OR);
    }
    CRgn area;
    area.CreateRectRgnIndirect(&area_);
    dc.SelectClipRgn(&outside);
    oldPicture_.DrawOn(dc, 0, 0, 255);
    dc.SelectClipRgn(&area);
    frame_.DrawOn(dc, 0, 0, 255);
    dc.SelectClipRgn(nullptr);
}

void TTransitionWork::Execute()
{
    PrepareTarget();
    ComposeFrame(0.0F);
    Repaint();
    MainQueue& clock = TheMainQueue();
    const int refreshRate = DisplayRefreshRate();
    const std::int64_t start = clock.tickCount();
    // Starting at start + 1 keeps x above 0, as frame 0 is already painted. A duration of 0 skips
    // the loop, so it is never divided by.
    for (std::int64_t now = start + 1; now <= start + static_cast<std::int64_t>(duration_); now = clock.tickCount()) {
        const float x = std::min(1.0F, static_cast<float>(now - start) / static_cast<float>(duration_));
        ComposeFrame(Ease(x, easing_));
        // Spaces the frames to the display: 60 Hz waits 16 ms, while rates outside 31 to 200 add
        // no wait here.
        if (refreshRate > 30 && refreshRate <= 200)
            clock.sleepMainThread(1000 / refreshRate);
        Repaint();
        clock.sleepMainThread(1);
    }
    if (restore_)
        RestoreTarget();
}

void RunFormTransition(TPoolTemplate& from, TPoolTemplate& to, DWORD duration, bool restore, const TTransitionHooks& hooks,
    const CRect& area, BYTE easing, BYTE kind)
{
    CRect fromClient;
    CRect toClient;
    from.GetClientRect(&fromClient);
    to.GetClientRect(&toClient);
    if (fromClient.Width() <= 0 || fromClient.Height() <= 0 || toClient.Width() <= 0 || toClient.Height() <= 0)
        return;
    TTransparentCanvas oldPicture(fromClient.Width(), fromClient.Height());
    TTransparentCanvas newPicture(toClient.Width(), toClient.Height());
    SnapshotForm(from, oldPicture, hooks);
    SnapshotForm(to, newPicture, hooks);
    TTransitionWork work(from, oldPicture, newPicture, duration, kind, easing, area, restore);
    work.Execute();
}

void SnapshotForm(TPoolTemplate& form, TTransparentCanvas& canvas, const TTransitionHooks& hooks)
{
    const bool wasVisible = form.IsWindowVisible() != FALSE;
    if (!wasVisible) {
        // A hidden dialog has to be shown to be rendered; alpha 0 keeps the user from seeing it
        // meanwhile, and SW_SHOWNA leaves the activation where it is.
        SetWindowLayeredAlpha(form.GetSafeHwnd(), 0);
        form.ShowWindow(SW_SHOWNA);
        form.UpdateWindow();
    }
    // With the visual styles of Vista and later control by control, else the client as drawn.
    if (IsVistaOrLater() && VisualStylesEnabled())
        RenderControls(form, canvas, hooks);
    else
        canvas.CopyOpaque(RenderWindowPixels(form.GetSafeHwnd()), 0, 0);
    if (!wasVisible) {
        // Hidden before the alpha setting is taken off, otherwise the dialog could flash up.
        form.ShowWindow(SW_HIDE);
        SetWindowLayeredAlpha(form.GetSafeHwnd(), std::nullopt);
    }
}

void PaintGlassFallback(const TPoolTemplate& form, TTransparentCanvas& canvas)
{
    CRect client;
    form.GetClientRect(&client);
    for (int part = 0; part <= 4; ++part) {
        CRect area = GetGlassArea(form.glassFrame, client, part);
        // Tested before the inflation, which would turn an empty rectangle at 0, 0 into one of 2
        // by 2 pixels and paint it.
        if (area.IsRectEmpty())
            continue;
        area.InflateRect(1, 1);
        canvas.FillRect(area, GetSysColor(COLOR_GRADIENTACTIVECAPTION), 255);
    }
}

void DisableWindowTransitions(HWND window)
{
    const DWORD disabled = 1;
    if (IsCompositionEnabled())
        DwmSetWindowAttribute(window, DWMWA_TRANSITIONS_FORCEDISABLED, &disabled, sizeof disabled);
}

void EnableWindowTransitions(HWND window)
{
    // The attribute forces transitions off, so 0 allows them again and undoes
    // DisableWindowTransitions.
    const DWORD enabled = 0;
    if (IsCompositionEnabled())
        DwmSetWindowAttribute(window, DWMWA_TRANSITIONS_FORCEDISABLED, &enabled, sizeof enabled);
}

void ShowWithoutActivation(CWnd& window, bool visible)
{
    window.ShowWindow(visible ? SW_SHOWNA : SW_HIDE);
}

void ShowFormInBackground(CWnd& window)
{
    ShowWithoutActivation(window, true);
}

void HideCaptionOnGlass(TPoolTemplate& form)
{
    const TGlassFrame& glass = form.glassFrame;
    // The first pair of flags gives the new values and the second the mask of bits to change, so
    // both are switched on and the window's other theme attributes stay as they were.
    if (VisualStylesEnabled() && glass.enabled && (glass.top >= 1 || glass.sheetOfGlass))
        SetWindowThemeNonClientAttributes(form.GetSafeHwnd(), WTNCA_NODRAWCAPTION | WTNCA_NODRAWICON, WTNCA_NODRAWCAPTION | WTNCA_NODRAWICON);
}

int DisplayRefreshRate()
{
    const int rate = TheMachine().profile().displayRefreshRate;
    // Windows reports 0 or 1 for the display hardware's default rate, which is no usable frame
    // count; 60 then gives Execute its 16 ms wait.
    return rate <= 1 ? 60 : rate;
}
