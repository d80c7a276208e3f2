// The window side of a wizard dialog: how its window is made (taskbar button, composition,
// glass effects, corners), what a show prepares, glass that drags the window and is painted
// without composition, the keys that act as Next and Back, closing as Cancel, minimising to the
// notification area.

#include "setup/wizard/PoolTemplate.h"

#include "platform/gdi/SysColors.h"
#include "platform/gdi/DC.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Menu.h"
#include "platform/wnd/Messages.h"
#include "platform/wnd/SystemMetrics.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/WindowEffects.h"
#include "setup/base/CompilerVariables.h"
#include "setup/base/TextCase.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/MessageBoxes.h"
#include "setup/engine/UiTextTable.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/WizardTitle.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/wizard/DialogEngine.h"
#include "setup/wizard/DialogFilling.h"
#include "setup/wizard/FormColours.h"
#include "setup/wizard/HiddenMainForm.h"
#include "setup/wizard/Taskbar.h"
#include "setup/wizard/Transition.h"

#include <cmath>

namespace {

// OnSysCommand compares this id whole, before it masks off the low four bits: 1025 is 0x401 and
// would become 0x400.
constexpr UINT kAboutCommand = 1025;
// SC_MOVE by dragging.
constexpr WPARAM kMoveByDragging = 0xF012;

// Focus in one of these keeps the arrow keys for itself.
constexpr std::string_view kArrowKeyClasses[] = {"TMaskEdit", "TEdit", "TMemo", "TListBox", "TComboBox", "TPageControl", "TRichEdit",
    "TTrackBar", "TUpDown", "TCheckListBox", "TTreeView", "THtmlViewer", "TFlashFrame", "TFileListBox", "TDirectoryListBox",
    "TDriveComboBox", "TFilterComboBox", "TPTShellTree", "TPTShellList", "TPTShellCombo"};
// In formKeyDown a component of one of these classes can stand for Next or Back, chosen by its
// Tag.
constexpr std::string_view kButtonLikeClasses[] = {"TLabel", "TButton", "TAeroBackButton", "TAeroButton", "TAeroPngButton", "TBitBtn",
    "TSpeedButton", "TImage", "TShape", "TRzBmpButton"};
// A dialog holding one of these is never composited.
constexpr std::string_view kUncomposedClasses[] = {"TRichEdit", "THtmlViewer", "TCheckListBox", "TFileListBox", "TDirectoryListBox"};

// Taking the array by reference lets the compiler deduce its length N, so a list can grow without
// a count to keep in step.
template <std::size_t N>
bool IsOneOf(const std::string& className, const std::string_view (&classes)[N])
{
    for (std::string_view candidate : classes)
        if (SameText(className, candidate))
            return true;
    return false;
}

// The word each caller passes decides the default: ENABLE_COMPOSER allows composition unless it is
// "False", while NO_ERASE and FORCE_DOUBLEBUFFER act only when they are switched on.
bool CompilerSwitch(std::string_view name, std::string_view word)
{
    return SameText(GetCompilerVariable(TheEngineState().script.compilerVariables, name), word);
}

// The result is dropped: an attribute this Windows does not know fails without effect, and the
// dialog goes on without it.
void SetAttribute(HWND window, DWORD attribute, DWORD value)
{
    DwmSetWindowAttribute(window, attribute, &value, sizeof value);
}

// nearbyint follows the current rounding mode, by default to nearest with ties to even: 12.5 gives
// 12 and 37.5 gives 38.
int RoundHalfToEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// Both ends belong to the range.
bool InBuilds(int low, int high)
{
    const int build = TheMachine().profile().build;
    return build >= low && build <= high;
}

} // namespace

// The numbers are those the DWM corner attribute takes, so recreateWindow can pass
// cornerPreference on unchanged; 0 leaves the choice to Windows.
BYTE CornerPreferenceOf(const std::string& rounding)
{
    if (SameText(rounding, "TRUE"))
        return 2;
    if (SameText(rounding, "FALSE"))
        return 1;
    if (SameText(rounding, "SMALL"))
        return 3;
    return 0;
}

void ApplyAccentBlur(HWND window)
{
    if (!IsWindows10OrLater())
        return;
    SetWindowAccentPolicy(window, TheMachine().profile().build >= 17134 ? 4 : 3, 0, 0);
}

// A form without a BorderStyle counts as bsDialog and so has a border.
bool TPoolTemplate::hasBorder() const
{
    return !SameText(form_->property("BorderStyle").value_or("bsDialog"), "bsNone");
}

// No handle is destroyed here: the steps change the styles and effects of the existing window, so
// its child windows stay and the method can run again before each show.
void TPoolTemplate::recreateWindow()
{
    const HWND window = GetSafeHwnd();
    // The creation parameters.
    if (IsWindows10OrLater() && IsGlassActive(glassFrame, false) && glassFrame.sheetOfGlass && !hasBorder())
        ModifyStyle(0, WS_SYSMENU);
    // A single component of an uncomposed class is enough to turn composition off for the whole
    // dialog.
    bool composable = !CompilerSwitch("ENABLE_COMPOSER", "False");
    for (FormComponent* component : AllComponents(*form_))
        composable = composable && !IsOneOf(component->className(), kUncomposedClasses);
    // The two composition styles are added or removed together. Removing them matters on a
    // repeated run, when an earlier one may have set them. WS_EX_APPWINDOW is added either way and
    // gives the dialog its taskbar button.
    ModifyStyleEx(composable ? 0 : WS_EX_COMPOSITED | WS_EX_LAYERED, WS_EX_APPWINDOW | (composable ? WS_EX_COMPOSITED | WS_EX_LAYERED : 0));
    // The window's effects.
    const SystemProfile& profile = TheMachine().profile();
    if (IsWindows10OrLater()) {
        const bool mica = SameText(GetVariable("MICA"), "TRUE");
        // The blur gives way only where mica is both wanted and possible: with MICA "TRUE", build
        // 19045 still gets the blur, while build 22000 does not.
        if (IsGlassActive(glassFrame, false) && glassFrame.sheetOfGlass && (!mica || profile.build < 22000)) {
            ApplyAccentBlur(window);
            if (InBuilds(18362, 21999) && hasBorder())
                SetTimer(kTimerWin11, 100);
        }
        // The dark mode attribute has a different number before build 19041, so the build picks
        // the one to set.
        if (SameText(GetVariable("DARK"), "TRUE"))
            SetAttribute(window, profile.build >= 19041 ? DWMWA_USE_IMMERSIVE_DARK_MODE : DWMWA_USE_IMMERSIVE_DARK_MODE_BEFORE_20H1, 1);
        if (profile.build >= 22000 && mica)
            SetAttribute(window, profile.build >= 22494 ? DWMWA_NCRENDERING_POLICY : DWMWA_MICA_EFFECT, 1);
        SetAttribute(window, DWMWA_WINDOW_CORNER_PREFERENCE, cornerPreference);
    } else if (glassFrame.sheetOfGlass && !hasBorder()) {
        // The property changes along with the style, so hasBorder() is true from now on: a later
        // run skips this branch, and a right click on the top strip no longer opens the glass
        // system menu.
        form_->setProperty("BorderStyle", "bsSingle");
        ModifyStyle(0, WS_BORDER);
    }
    // This applies only while a dialog is already on the screen, so that one dialog follows
    // another without the window animation.
    if (TheDialogEngine().dialogOnScreen() != nullptr)
        DisableWindowTransitions(window);
}

void TPoolTemplate::prepareShow()
{
    const HWND window = GetSafeHwnd();
    const TWindowEffects* effects = RecordedWindowEffects(window);
    // This runs before every show, so the separator and the About item are added only while no
    // item is recorded for the window; otherwise each show would append them once more.
    if (effects == nullptr || effects->systemMenu.empty()) {
        AppendSystemMenuItem(window, 0, "");
        AppendSystemMenuItem(window, kAboutCommand, "About Varnoset Wizard...");
    }
    scaleGlassOnce();
    if (glassFrame.enabled && (glassFrame.top > 0 || glassFrame.sheetOfGlass))
        HideCaptionOnGlass(*this);
    // The list is built anew on each show; without the clearing, names would pile up.
    folderCompletion.clear();
    for (FormComponent* component : AllComponents(*form_)) {
        const std::string& className = component->className();
        // An edit with Tag 2 completes folder names in any case; one with Tag 100 does so only
        // when its Hint is the name of a component of this dialog.
        if (SameText(className, "TEdit") && (component->tag() == 2 ||
                (component->tag() == 100 && !component->hint().empty() && FindComponent(*form_, component->hint()) != nullptr)))
            folderCompletion.push_back(component->name());
        // A memo without a vertical scroll bar gives the user nothing to scroll, so it counts as
        // read from the start.
        if ((SameText(className, "TRichEdit") || SameText(className, "TMemo")) && component->window() != nullptr &&
            (component->window()->GetStyle() & WS_VSCROLL) == 0) {
            component->setProperty("MaxLength", std::to_string(kMaxLengthReadToEnd));
            // The actions run right after the mark is set, so those that test MaxLength see it
            // before the dialog shows.
            applyDialogActions();
        }
    }
    doubleBuffered = IsGlassActive(glassFrame, false) || CompilerSwitch("FORCE_DOUBLEBUFFER", "True");
}

// Both prepareShow and adaptToGlass call this, in either order. The flag makes the first call
// count; a second scaling would multiply the margins again, at 120 DPI by 1.25 each time.
void TPoolTemplate::scaleGlassOnce()
{
    if (glassScaled)
        return;
    glassScaled = true;
    const double scale = TheMachine().profile().displayDpi / 96.0;
    // At 96 DPI the margins stay as they are. At 120 DPI a margin of 30 becomes 37.5 and then 38,
    // and one of 10 becomes 12.5 and then 12.
    for (int* margin : {&glassFrame.bottom, &glassFrame.top, &glassFrame.left, &glassFrame.right})
        *margin = RoundHalfToEven(*margin * scale);
}

// The two adaptations are independent and both may apply to one dialog. The separator is made
// once, so the colour of the first one that needs it stays.
void TPoolTemplate::adaptToGlass()
{
    if (!glassFrame.enabled)
        return;
    if (IsGlassActive(glassFrame, true) && !IsCompositionEnabled()) {
        // A fixed border becomes sizeable, 10 pixels wider and higher, without ever resizing.
        if (SameText(form_->property("BorderStyle").value_or("bsDialog"), "bsSingle") && glassFrame.top > 0) {
            // The slot is emptied for the time of the resize: while FormCanResize is bound,
            // WindowProc adds SWP_NOSIZE to every position change, and the 10 pixels would be
            // lost. Binding it afterwards keeps the now sizeable border from resizing the dialog.
            form_->setEventHandler("OnCanResize", "");
            form_->setProperty("BorderStyle", "bsSizeable");
            ModifyStyle(0, WS_THICKFRAME);
            CRect rect;
            GetWindowRect(&rect);
            SetWindowPos(nullptr, 0, 0, rect.Width() + 10, rect.Height() + 10, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            form_->setEventHandler("OnCanResize", "FormCanResize");
        }
        // Scaling comes before the separator, which takes its Top from glassFrame.top; the other
        // way round the line would lie at the unscaled margin.
        scaleGlassOnce();
        if (separatorShape_ == nullptr && glassFrame.top > 0)
            addSeparatorShape(RGB(0xA9, 0xBF, 0xD6));
    }
    if (!IsVistaOrLater() || !VisualStylesEnabled()) {
        // White itself, not a system colour that happens to be white.
        const std::string colour = form_->property("Color").value_or("clBtnFace");
        if (SameText(colour, "clWhite") || (!colour.starts_with("cl") && FormColour(colour) == RGB(255, 255, 255)))
            form_->setProperty("Color", "clBtnFace");
        if (separatorShape_ == nullptr && glassFrame.top > 0)
            addSeparatorShape(RGB(0xDF, 0xDF, 0xDF));
    }
}

// A one-pixel line across the dialog under its glass top margin.
void TPoolTemplate::addSeparatorShape(COLORREF colour)
{
    // The line is described as a form object with integer properties and becomes a child of the
    // form, so walks over the form's components meet it as well.
    CRect client;
    GetClientRect(&client);
    FormObject object;
    object.className = "TShape";
    object.name = "VeskSmartShape";
    for (const auto& [name, value] : {std::pair<const char*, int>{"Left", 0}, {"Top", glassFrame.top}, {"Width", client.Width()}, {"Height", 1},
             {"Pen.Color", static_cast<int>(colour)}, {"Brush.Color", static_cast<int>(colour)}}) {
        FormProperty property{name, {}};
        property.value.kind = FormValueKind::Integer;
        property.value.integer = value;
        object.properties.push_back(property);
    }
    auto shape = std::make_unique<FormComponent>(object, FormControlKind::Drawn, form_.get());
    // Taken before the move below, which leaves `shape` empty. The form owns the component, and
    // separatorShape_ only points to it.
    separatorShape_ = shape.get();
    form_->addChild(std::move(shape));
    separatorShape_->createWindow(*this, 0);
    separatorShape_->invalidate();
}

// Answering HTCAPTION makes Windows treat glass as a title bar: a left press there drags the
// window, and a right click arrives as WM_NCRBUTTONUP, which WindowProc uses to open the glass
// system menu.
LRESULT TPoolTemplate::hitTest(CPoint screen)
{
    CPoint point = screen;
    ScreenToClient(&point);
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point) && IsOnGlass(glassFrame, client, point))
        return HTCAPTION;
    return HTCLIENT;
}

void TPoolTemplate::showGlassSystemMenu(CPoint screen)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING | MF_GRAYED, SC_RESTORE, "&Restore");
    menu.AppendMenu(MF_STRING, SC_MOVE, "&Move");
    menu.AppendMenu(MF_STRING, SC_MINIMIZE, "Mi&nimize");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    // An id of 0 marks a separator, as prepareShow appends it.
    if (const TWindowEffects* effects = RecordedWindowEffects(GetSafeHwnd()))
        for (const auto& [id, text] : effects->systemMenu)
            menu.AppendMenu(id == 0 ? MF_SEPARATOR : MF_STRING, id, text.c_str());
    // TPM_RETURNCMD hands the choice back as the return value instead of posting it. A dismissed
    // menu gives 0, which matches no branch below.
    const UINT command = static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD | TPM_BOTTOMALIGN, screen.x, screen.y, this));
    // Minimize and Close are sent as the window's own messages, so the tray handling of
    // OnSysCommand and the question of OnClose apply here too.
    if (command == kAboutCommand)
        ShowThumbnailAbout();
    else if (command == SC_MINIMIZE)
        SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    else if (command == SC_CLOSE)
        SendMessage(WM_CLOSE);
    else if (command == SC_RESTORE)
        SendMessage(WM_ACTIVATE, WA_ACTIVE);
}

BOOL TPoolTemplate::OnEraseBkgnd(CDC* dc)
{
    // "#NO_ERASE#" leaves the background as it is.
    if (CompilerSwitch("NO_ERASE", "TRUE"))
        return FALSE;
    CRect client;
    GetClientRect(&client);
    // There are two fallbacks: a form without a Color counts as clBtnFace, and a colour that
    // cannot be read gives the system's button face.
    dc->FillSolidRect(client, FormColour(form_->property("Color").value_or("clBtnFace")).value_or(GetSysColor(COLOR_BTNFACE)));
    return TRUE;
}

void TPoolTemplate::paintGlass(CDC& dc)
{
    // No compositor shows glass here: it is painted whatever the profile says.
    if (!glassFrame.enabled)
        return;
    CRect client;
    GetClientRect(&client);
    // The colour follows windowIsActive; WindowProc invalidates the window on each activation
    // change so that it is painted afresh.
    const COLORREF colour = GetSysColor(windowIsActive ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION);
    if (glassFrame.sheetOfGlass) {
        dc.FillSolidRect(client, colour);
        return;
    }
    const CRect inner = GlassInnerRect(glassFrame, client);
    // Margins that meet leave no inner area, so the whole client is glass.
    if (inner.IsRectEmpty()) {
        dc.FillSolidRect(client, colour);
        return;
    }
    // The top and bottom strips take the full width, the side strips only the height between them,
    // so no corner is filled twice. With a client of 400 by 300 and an inner rectangle from (10,
    // 40) to (390, 260), the left strip runs from y 40 to 260.
    for (const CRect& strip : {CRect(client.left, client.top, client.right, inner.top), CRect(client.left, inner.bottom, client.right, client.bottom),
             CRect(client.left, inner.top, inner.left, inner.bottom), CRect(inner.right, inner.top, client.right, inner.bottom)})
        if (!strip.IsRectEmpty())
            dc.FillSolidRect(strip, colour);
}

// Messages pass here before they reach the control they are meant for, so the arrow keys and
// clicks are noticed whichever child window they go to. They are still handed on afterwards.
BOOL TPoolTemplate::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_LBUTTONDOWN || msg->message == WM_LBUTTONUP)
        trackDrawnClick(*msg);
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RIGHT || msg->wParam == VK_LEFT))
        formKeyDown(static_cast<UINT>(msg->wParam));
    return CWnd::PreTranslateMessage(msg);
}

void TPoolTemplate::formKeyDown(UINT key)
{
    if (DialogFillingFlag())
        return;
    // The arrows move the caret or the selection in such a control, so they must not turn the page
    // as well.
    const HWND focus = ::GetFocus();
    for (FormComponent* component : AllComponents(*form_))
        if (component->window() != nullptr && component->window()->GetSafeHwnd() == focus && IsOneOf(component->className(), kArrowKeyClasses))
            return;
    for (FormComponent* component : AllComponents(*form_)) {
        if (!IsOneOf(component->className(), kButtonLikeClasses))
            continue;
        // Reset for each candidate, so a key that fits no enabled button ends with -1. The first
        // match wins: Tag 1 with the right arrow gives 6, Tag 2 with the left arrow gives 7, and a
        // disabled button is passed over.
        resultCode = -1;
        const bool enabled = SameText(component->property("Enabled").value_or("True"), "True");
        if (component->tag() == 1 && key == VK_RIGHT && enabled)
            resultCode = 6;
        else if (component->tag() == 2 && key == VK_LEFT && enabled)
            resultCode = 7;
        if (resultCode != -1)
            return;
    }
}

void TPoolTemplate::OnSysCommand(UINT id, LPARAM lParam)
{
    if (id == kAboutCommand) {
        ShowThumbnailAbout();
        return;
    }
    // Windows uses the low four bits of a system command for itself, so they are masked off before
    // comparing.
    if ((id & 0xFFF0) == SC_MINIMIZE) {
        ModifyStyle(0, WS_MINIMIZE);
        // With a tray icon visible, the wizard's window is hidden and wizardHidden remembers it;
        // OnClose reads that flag to bring the window back.
        if (TheTrayState().iconVisible) {
            if (CWnd* wizard = CWnd::FromHandle(TheEngineState().wizardWindow))
                wizard->ShowWindow(SW_HIDE);
            TheTrayState().wizardHidden = true;
        }
        return;
    }
    CWnd::OnSysCommand(id, lParam);
}

void TPoolTemplate::resetGlassFrame()
{
    if (IsWindows10OrLater() && InBuilds(18362, 21999) && IsGlassActive(glassFrame, false) && glassFrame.sheetOfGlass)
        ResetWindowFrameExtension(GetSafeHwnd());
}

// Outside builds 18362 to 21999, or without an active sheet of glass, a move needs nothing more.
void TPoolTemplate::OnMove(int, int)
{
    resetGlassFrame();
}

void TPoolTemplate::OnLButtonDown(UINT flags, CPoint point)
{
    // A dialog file may bind FormMouseDown: a press on glass drags the window.
    if (SameText(form_->eventHandler("OnMouseDown"), "FormMouseDown") && glassFrame.enabled) {
        CRect client;
        GetClientRect(&client);
        // The point is already in client coordinates here, unlike in hitTest, which has to convert
        // it from the screen.
        if (IsOnGlass(glassFrame, client, point)) {
            ::ReleaseCapture();
            // The capture is released first so that the window's move loop can take the mouse. The
            // call returns when the drag has ended.
            SendMessage(WM_SYSCOMMAND, kMoveByDragging);
            return;
        }
    }
    CWnd::OnLButtonDown(flags, point);
}

LRESULT TPoolTemplate::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // FormCanResize: while it is bound, nothing changes the dialog's size.
    if (message == WM_WINDOWPOSCHANGING && SameText(form_->eventHandler("OnCanResize"), "FormCanResize"))
        reinterpret_cast<WINDOWPOS*>(lParam)->flags |= SWP_NOSIZE;
    if (message == WM_PRINTCLIENT) {
        paintClient(*reinterpret_cast<CDC*>(wParam));
        return 0;
    }
    // The halves are read as signed, because a screen left of or above the primary one has
    // negative coordinates: 0xFFF6 must mean -10 and not 65526.
    if (message == WM_NCHITTEST)
        return hitTest(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
    if (message == WM_NCRBUTTONUP) {
        // The default handling runs first and its result is kept, since the menu below blocks
        // until it is closed.
        const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        const CPoint screen(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        CPoint point = screen;
        ScreenToClient(&point);
        // The top strip of a borderless sheet of glass stands for its caption.
        if (glassFrame.enabled && glassFrame.sheetOfGlass && !hasBorder() && point.y >= 0 && point.y < GetSystemMetrics(SM_CYCAPTION))
            showGlassSystemMenu(screen);
        return result;
    }
    if (message == WM_ACTIVATE) {
        // Activation by a click and by other means both count as active.
        windowIsActive = LOWORD(wParam) != WA_INACTIVE;
        if (windowIsActive && TaskbarOverlayShown())
            SetTaskbarOverlayIcon(true, true);
        // The painted glass has another colour in an inactive window.
        Invalidate();
    }
    // A non-zero lParam is the handle of a control such as a track bar; 0 would mean the window's
    // own scroll bar, which is left to the base class.
    if ((message == WM_HSCROLL || message == WM_VSCROLL) && lParam != 0)
        return scrolled(reinterpret_cast<HWND>(lParam));
    return CWnd::WindowProc(message, wParam, lParam);
}

// The base class is not called, so closing never destroys the window here; a confirmed close only
// leaves result code 2.
void TPoolTemplate::OnClose()
{
    // Only the engine hides a dialog: the close box, Alt+F4 and WM_CLOSE ask as Cancel does.
    if (hiddenByEngine)
        return;
    // The window comes back before the question is asked: either the wizard is fetched from the
    // tray, or the minimised style that OnSysCommand set is taken off.
    if (TheTrayState().wizardHidden) {
        TheTrayState().wizardHidden = false;
        if (CWnd* wizard = CWnd::FromHandle(TheEngineState().wizardWindow))
            wizard->ShowWindow(SW_SHOW);
    } else {
        ModifyStyle(WS_MINIMIZE, 0);
        ShowWindow(SW_SHOW);
        SetActiveWindow();
    }
    // While a reboot is pending, the close request ends here, without a question or a
    // cancellation.
    if (TheEngineState().rebootPending)
        return;
    if (TheMessageBoxes().ask(UiText(UiTextLine::CancelQuestion), GetWizardTitle(), QuestionIcon::Confirmation, {Answer::Yes, Answer::No},
            Answer::No)
        != Answer::Yes)
        return;
    // The variable is set before the result code, so code that reacts to the 2 already finds the
    // cancellation recorded. Disabling the window keeps further clicks and keys out meanwhile.
    SetVariableGuarded("VESK_IsCancelled", "TRUE", "ShowDesign");
    EnableWindow(FALSE);
    resultCode = 2;
}
