/*
 * Builds and runs small windows from layouts written as form text. A layout string is parsed into
 * a component tree, the tree gets a hidden window with its controls, and a component's index in
 * byId_ ties its control id back to it when commands and colour requests arrive. A modal form gets
 * its texts in formShow, then loops until a button, the close box or, on some forms, a timer ends
 * it; it is then only hidden, so its controls can still be read. StartupWindows places and shows
 * the two modeless windows and steps the progress bar.
 */
#include "setup/wizard/SmallForms.h"

#include "platform/gdi/BmpPicture.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Messages.h"
#include "platform/wnd/ComboBox.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/ProgressCtrl.h"
#include "platform/wnd/SystemMetrics.h"
#include "platform/wnd/WindowEffects.h"
#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/engine/UiTextTable.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/wizard/FormColours.h"
#include "setup/wizard/FormContainerWnd.h"
#include "setup/wizard/FormTextReader.h"
#include "setup/wizard/PoolTemplate.h"
#include "setup/wizard/PropertyText.h"
#include "setup/wizard/ScreenPlacement.h"
#include "setup/wizard/Taskbar.h"
#include "setup/wizard/WindowText.h"

#include "embedded/FormInformation.h"
#include "embedded/FormLanguage.h"
#include "embedded/FormQuestion.h"
#include "embedded/varnoset.h"

#include <cassert>
#include <charconv>
#include <functional>

namespace {

constexpr UINT_PTR kAnswerTimer = 1;
constexpr UINT kAnswerTimeoutMs = 60000;
// Control ids are this number plus the component's index in byId_, so id 103 is byId_[3].
// OnCommand and OnCtlColor subtract it again to find the component.
constexpr unsigned kFirstFixedControlId = 100;

std::string EmbeddedPng(std::span<const BYTE> bytes)
{
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A control of a fixed form in the text form: its class, place and further property lines.
std::string FixedControl(const std::string& name, const std::string& className, int left, int top, int width, int height,
    const std::string& properties = "")
{
    // The closing "end" is appended straight after the properties, so each extra property must be
    // a whole line with its own line break.
    return "  object " + name + ": " + className + "\n    Left = " + std::to_string(left) + "\n    Top = " + std::to_string(top) +
        "\n    Width = " + std::to_string(width) + "\n    Height = " + std::to_string(height) + "\n" + properties + "  end\n";
}

// A fixed form in the text form: Tahoma 8 pt, its client size and colour, further property
// lines of the form and its controls.
std::string FixedFormText(const std::string& className, int clientWidth, int clientHeight, const std::string& colour,
    const std::string& controls, const std::string& formProperties = "")
{
    // The object's name is the class name without its first letter: "TSetupInit" gives "object
    // SetupInit: TSetupInit".
    return "object " + className.substr(1) + ": " + className + "\n  ClientWidth = " + std::to_string(clientWidth) +
        "\n  ClientHeight = " + std::to_string(clientHeight) + "\n  Color = " + colour +
        "\n  Font.Name = 'Tahoma'\n  Font.Height = -11\n" + formProperties + controls + "end\n";
}

int FormNumber(const FormComponent& form, std::string_view name)
{
    // A property that is absent or does not start with a number counts as 0, because from_chars
    // then leaves the value untouched.
    const std::string text = form.property(name).value_or("0");
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Copies the parsed tree into components, parents before children. Each child is owned by its
// parent and keeps a plain pointer back to it; a class name with no known kind becomes a Panel.
std::unique_ptr<FormComponent> BuildFixedComponent(const FormObject& object, FormComponent* parent)
{
    auto component = std::make_unique<FormComponent>(object, FormClassKind(object.className).value_or(FormControlKind::Panel), parent);
    for (const FormObject& child : object.children)
        component->addChild(BuildFixedComponent(child, component.get()));
    return component;
}

} // namespace

TFixedForm::TFixedForm(const std::string& formText, CWnd* owner) : owner_(owner)
{
    form_ = BuildFixedComponent(ReadFormText(formText), nullptr);
    // A layout without a BorderStyle line counts as bsDialog and gets a caption and system menu;
    // only bsNone gives a bare popup.
    const bool bordered = !SameText(form_->property("BorderStyle").value_or("bsDialog"), "bsNone");
    const DWORD style = bordered ? WS_POPUP | WS_CAPTION | WS_SYSMENU : WS_POPUP;
    const CRect insets = GetNonClientInsets(style, 0);
    // The layout states the client size, so the frame's insets are added on each side: a client
    // width of 354 with insets of 3 left and right makes a window 360 wide. The position stays 0,
    // 0 until the form is shown.
    const CRect rect(0, 0, insets.left + FormNumber(*form_, "ClientWidth") + insets.right, insets.top + FormNumber(*form_, "ClientHeight") + insets.bottom);
    CreateEx(0, nullptr, "", style, rect, owner, 0);
    // Numbers the components depth first. The id is taken from the size of byId_ just before the
    // push, so id and index agree, and a component without a window is pushed too, which keeps
    // later ids in step. The first component gets 100; if it has a window, its own first child
    // gets 101. The pointers in byId_ are borrowed from form_.
    const std::function<void(FormComponent&, CWnd&)> create = [this, &create](FormComponent& parent, CWnd& window) {
        for (const auto& child : parent.children()) {
            child->createWindow(window, kFirstFixedControlId + static_cast<unsigned>(byId_.size()));
            byId_.push_back(child.get());
            if (child->window() != nullptr)
                create(*child, *child->window());
        }
    };
    create(*form_, *this);
}

TFixedForm::~TFixedForm()
{
    // The components go while the form's window still exists; destroying that window first would
    // take their child windows away underneath them.
    form_.reset();
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

FormComponent& TFixedForm::control(std::string_view name)
{
    // The name must be one from the form's layout. The assert tests this in debug builds only, and
    // the pointer is dereferenced either way.
    FormComponent* found = FindComponent(*form_, name);
    assert(found != nullptr && "a control of the form's fixed layout");
    return *found;
}

bool TFixedForm::checked(std::string_view name)
{
    return SameText(control(name).property("Checked").value_or(""), "True");
}

std::string TFixedForm::text(std::string_view name)
{
    return control(name).property("Text").value_or("");
}

void TFixedForm::setTexts(const std::vector<std::pair<std::string, int>>& lines)
{
    for (const auto& [name, line] : lines) {
        if (name.empty())
            SetWindowText(ToWindowText(UiText(line)));
        else
            control(name).setProperty("Caption", UiText(line));
    }
}

int TFixedForm::ShowModal()
{
    CRect rect;
    GetWindowRect(&rect);
    CPoint corner = CentredInWorkArea(rect, nullptr);
    // With a live owner window the form is centred over it, otherwise in the work area. An owner
    // from 100 to 900 and a form 300 wide give a left edge of 100 + (800 - 300) / 2 = 350.
    if (owner_ != nullptr && owner_->GetSafeHwnd() != nullptr) {
        CRect around;
        owner_->GetWindowRect(&around);
        corner = CPoint(around.left + (around.Width() - rect.Width()) / 2, around.top + (around.Height() - rect.Height()) / 2);
    }
    SetWindowPos(nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Texts and timers are set before the window becomes visible, so it never appears with an
    // empty caption or labels.
    formShow();
    ShowWindow(SW_SHOW);
    const int result = RunModalLoop();
    // The window may be gone when the loop returns, so its handle is tested first; formHide runs
    // in both cases to undo what formShow began.
    if (GetSafeHwnd() != nullptr)
        ShowWindow(SW_HIDE);
    formHide();
    // A loop that ends with -1 is reported as Cancel, so callers only have to deal with the button
    // codes.
    return result == -1 ? kModalCancel : result;
}

void TFixedForm::ShowModeless()
{
    formShow();
    // SW_SHOWNA shows the window without activating it. There is no matching formHide call on this
    // path.
    ShowWindow(SW_SHOWNA);
}

void TFixedForm::endModal(int result)
{
    EndModalLoop(result);
}

BOOL TFixedForm::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const unsigned id = LOWORD(wParam);
    // The lower bound is tested before the subtraction, since the ids are unsigned and a smaller
    // one would wrap to a huge index.
    if (HIWORD(wParam) == BN_CLICKED && id >= kFirstFixedControlId && id - kFirstFixedControlId < byId_.size()) {
        const FormComponent& sender = *byId_[id - kFirstFixedControlId];
        const std::string result = sender.property("ModalResult").value_or("");
        const std::pair<const char*, int> results[] = {{"mrOk", kModalOk}, {"mrCancel", kModalCancel}, {"mrYes", kModalYes}, {"mrNo", kModalNo}};
        // Only a control with one of these four ModalResult words ends the loop. A click on a
        // radio button, which has none, falls through to the base class.
        for (const auto& [word, code] : results)
            if (SameText(result, word)) {
                endModal(code);
                return TRUE;
            }
    }
    return CWnd::OnCommand(wParam, lParam);
}

void TFixedForm::OnPaint()
{
    CPaintDC dc(this);
    paintClient(*dc.GetDC());
}

void TFixedForm::paintClient(CDC& dc)
{
    CRect client;
    GetClientRect(&client);
    PaintFormSurface(dc, *form_, client);
}

LRESULT TFixedForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PRINTCLIENT) {
        // Here wParam is taken as a pointer to the window layer's CDC, not as the raw HDC of plain
        // Win32, so whoever sends the message must pass the same.
        paintClient(*reinterpret_cast<CDC*>(wParam));
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void TFixedForm::OnClose()
{
    // Ends the loop without destroying the window; the form's owner destroys it later through the
    // destructor.
    endModal(kModalCancel);
}

HBRUSH TFixedForm::OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor)
{
    return FormSurfaceControlBrush(*form_, brush_, dc, window, ctlColor, CWnd::OnCtlColor(dc, window, ctlColor));
}

TRetryQuestion::TRetryQuestion(const std::string& formText, CWnd* owner, std::vector<std::pair<std::string, int>> texts, bool answersItself)
    : TFixedForm(formText, owner), texts_(std::move(texts)), answersItself_(answersItself)
{
    // Every layout given to this class therefore needs an Image2. The derived constructors run
    // afterwards and set the question picture under the name their own layout uses.
    control("Image2").setPicture(EmbeddedPng(kFormInformationPng));
}

void TRetryQuestion::formShow()
{
    setTexts(texts_);
    // The timer starts with each showing, so the time runs from when the user sees the question,
    // not from when the form was built.
    if (answersItself_)
        SetTimer(kAnswerTimer, kAnswerTimeoutMs);
    SetTaskbarProgressState(true, false, false);
}

void TRetryQuestion::formHide()
{
    SetTaskbarProgressState(false, false, false);
    // A user's answer usually comes before the time is up; without this the timer would still fire
    // on the hidden form.
    KillTimer(kAnswerTimer);
}

void TRetryQuestion::OnTimer(UINT_PTR id)
{
    if (id != kAnswerTimer) {
        CWnd::OnTimer(id);
        return;
    }
    // Windows timers repeat, so this one is stopped before answering to make it fire once.
    KillTimer(kAnswerTimer);
    answerAlone();
}

// The pairs join a control name of the layout to its line in the text table, so a control renamed
// in one place must be renamed in the other. The last argument turns on the timed answer.
TzubExtract::TzubExtract(CWnd* owner)
    : TRetryQuestion(FixedFormText("TzubExtract", 354, 200, "clWhite",
                     FixedControl("Image1", "TImage", 16, 16, 24, 24) + FixedControl("Label1", "TLabel", 48, 16, 289, 33, "    WordWrap = True\n") +
                         FixedControl("Download", "TRzRadioButton", 16, 64, 321, 17, "    Checked = True\n") +
                         FixedControl("Extract", "TRzRadioButton", 16, 80, 321, 17) + FixedControl("Image2", "TImage", 16, 112, 17, 17) +
                         FixedControl("Label4", "TLabel", 40, 112, 297, 33, "    WordWrap = True\n") +
                         FixedControl("BitBtn1", "TBitBtn", 184, 160, 75, 25, "    Default = True\n    ModalResult = mrOk\n") +
                         FixedControl("BitBtn2", "TBitBtn", 264, 160, 75, 25, "    Cancel = True\n    ModalResult = mrCancel\n")),
          owner, {{"", 33}, {"Label1", 34}, {"Download", 35}, {"Extract", 36}, {"Label4", 37}, {"BitBtn1", 38}, {"BitBtn2", 39}}, true)
{
    control("Image1").setPicture(EmbeddedPng(kFormQuestionPng));
}

void TzubExtract::answerAlone()
{
    // Both buttons are set explicitly, because the user may have picked Extract and then left the
    // question alone.
    control("Download").setProperty("Checked", "True");
    control("Extract").setProperty("Checked", "False");
    endModal(kModalOk);
}

// GroupBox1 is written out by hand because FixedControl closes its object at once. Label2 to
// Password stand before the group's own "end" and so become its children, placed relative to the
// group. They are indented like the outer controls: the object and end pairs carry the nesting.
TzubProxy::TzubProxy(CWnd* owner)
    : TRetryQuestion(FixedFormText("TzubProxy", 310, 290, "clWhite",
                     FixedControl("Image1", "TImage", 16, 16, 24, 24) + FixedControl("Label1", "TLabel", 48, 16, 241, 33, "    WordWrap = True\n") +
                         "  object GroupBox1: TGroupBox\n    Left = 16\n    Top = 64\n    Width = 273\n    Height = 129\n    Color = clWhite\n" +
                         FixedControl("Label2", "TLabel", 16, 24, 100, 13) + FixedControl("Server", "TEdit", 16, 40, 113, 21) +
                         FixedControl("Label3", "TLabel", 16, 72, 100, 13) + FixedControl("Port", "TEdit", 16, 88, 113, 21) +
                         FixedControl("Label5", "TLabel", 144, 24, 100, 13) + FixedControl("User", "TEdit", 144, 40, 113, 21) +
                         FixedControl("Label6", "TLabel", 144, 72, 100, 13) +
                         FixedControl("Password", "TEdit", 144, 88, 113, 21, "    PasswordChar = '*'\n") + "  end\n" +
                         FixedControl("Image2", "TImage", 16, 200, 17, 17) + FixedControl("Label4", "TLabel", 40, 200, 241, 41, "    WordWrap = True\n") +
                         FixedControl("BitBtn1", "TBitBtn", 136, 248, 75, 25, "    Default = True\n    ModalResult = mrYes\n") +
                         FixedControl("BitBtn2", "TBitBtn", 216, 248, 75, 25, "    Cancel = True\n    ModalResult = mrNo\n")),
          owner,
          {{"", 25}, {"Label1", 26}, {"GroupBox1", 27}, {"Label2", 28}, {"Label3", 29}, {"Label5", 41}, {"Label6", 42}, {"Label4", 30},
              {"BitBtn1", 31}, {"BitBtn2", 32}},
          false)
{
    control("Image1").setPicture(EmbeddedPng(kFormQuestionPng));
}

// The question picture is Image3 here, as Image2 is already filled by the base constructor. Resume
// starts checked, so an untouched form that closes by itself means Resume.
TzubProxyEx::TzubProxyEx(CWnd* owner)
    : TRetryQuestion(FixedFormText("TzubProxyEx", 435, 207, "clWhite",
                     FixedControl("Image3", "TImage", 16, 16, 24, 24) + FixedControl("Label1", "TLabel", 48, 16, 369, 33, "    WordWrap = True\n") +
                         FixedControl("Label2", "TLabel", 16, 56, 300, 13) +
                         FixedControl("Resume", "TRzRadioButton", 16, 80, 401, 17, "    Checked = True\n") +
                         FixedControl("NewCopy", "TRzRadioButton", 16, 96, 401, 17) + FixedControl("Image2", "TImage", 16, 128, 17, 17) +
                         FixedControl("Label4", "TLabel", 40, 128, 377, 41, "    WordWrap = True\n") +
                         FixedControl("BitBtn1", "TBitBtn", 264, 168, 75, 25, "    Default = True\n    ModalResult = mrOk\n") +
                         FixedControl("BitBtn2", "TBitBtn", 344, 168, 75, 25, "    Cancel = True\n    ModalResult = mrCancel\n")),
          owner, {{"", 25}, {"Label1", 49}, {"Label2", 50}, {"Resume", 51}, {"NewCopy", 52}, {"Label4", 53}, {"BitBtn1", 38}, {"BitBtn2", 39}}, true)
{
    control("Image3").setPicture(EmbeddedPng(kFormQuestionPng));
}

void TzubProxyEx::answerAlone()
{
    endModal(kModalOk);
}

bool ShowPictureOfTheWindowsVersion(TFixedForm& form)
{
    const SystemProfile& profile = TheMachine().profile();
    // Version 5.0 and the 4.x versions give false; 5.1, 5.2 and everything from 6.0 on give true.
    const bool xpOrLater = profile.major > 5 || (profile.major == 5 && profile.minor != 0);
    form.control("Image1").setProperty("Visible", BooleanText(xpOrLater));
    form.control("Image2").setProperty("Visible", BooleanText(!xpOrLater));
    form.control("Image1").invalidate();
    form.control("Image2").invalidate();
    return xpOrLater;
}

TSetLanguage::TSetLanguage()
    : TFixedForm(FixedFormText("TSetLanguage", 350, 127, "clBtnFace",
                     FixedControl("Image1", "TImage", 16, 16, 32, 32) + FixedControl("Image2", "TImage", 16, 16, 32, 32) +
                         FixedControl("Label1", "TLabel", 56, 16, 273, 33, "    WordWrap = True\n") +
                         FixedControl("LangCombo", "TComboBox", 56, 56, 273, 21) +
                         FixedControl("BitBtn1", "TBitBtn", 176, 88, 75, 25, "    Default = True\n    ModalResult = mrOk\n") +
                         FixedControl("BitBtn2", "TBitBtn", 256, 88, 75, 25, "    Cancel = True\n    ModalResult = mrCancel\n")),
          nullptr)
{
    control("Image1").setPicture(EmbeddedPng(kFormLanguagePng));
    control("Image2").setPicture(EmbeddedPng(kFormLanguagePng));
    ShowPictureOfTheWindowsVersion(*this);
}

void TSetLanguage::formShow()
{
    setTexts({{"", 89}, {"Label1", 90}, {"BitBtn1", 38}, {"BitBtn2", 39}});
}

std::optional<std::string> ChooseSetupLanguage(const std::vector<std::string>& names, const std::string& preselected)
{
    TSetLanguage form;
    // The cast is unchecked: it relies on LangCombo being a TComboBox in the layout and on its
    // window having been made by the form's constructor.
    auto& combo = static_cast<CComboBox&>(*form.control("LangCombo").window());
    for (const std::string& name : names) {
        const int index = combo.AddString(ToWindowText(name));
        // If several names match the preselected one, the last of them stays selected.
        if (SameText(name, preselected))
            combo.SetCurSel(index);
    }
    // A preselected name that is not in the list falls back to the first entry. An empty list
    // leaves nothing selected, and then even OK returns nothing.
    if (combo.GetCurSel() < 0 && !names.empty())
        combo.SetCurSel(0);
    if (form.ShowModal() != kModalOk || combo.GetCurSel() < 0)
        return std::nullopt;
    // The combo's index is used directly on names, so the combo has to keep the entries in the
    // order they were added.
    return names[static_cast<std::size_t>(combo.GetCurSel())];
}

TSetupSplash::TSetupSplash()
    : TFixedForm(FixedFormText("TSetupSplash", 105, 105, "clBtnFace", FixedControl("Image", "TImage", 0, 0, 105, 105), "  BorderStyle = bsNone\n"),
          nullptr)
{
}

bool TSetupSplash::loadPicture(const std::string& bytes)
{
    const CBitmap picture = DecodeBmpPicture(std::span<const BYTE>(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()));
    // Returns before anything is changed, so a picture that fails to decode leaves the form as it
    // was.
    if (picture.IsEmpty())
        return false;
    FormComponent& image = control("Image");
    image.setBitmap(picture);
    const CSize size = picture.GetSize();
    image.setProperty("Width", std::to_string(size.cx));
    image.setProperty("Height", std::to_string(size.cy));
    // The form is borderless, so window and client size are the same and the picture's size can be
    // used without insets.
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

// The pictures and both texts start invisible; the constructor then turns on the set that suits
// the Windows version. On Windows 10 or later the window has no border, before that it has a
// caption.
TSetupInit::TSetupInit()
    : TFixedForm(FixedFormText("TSetupInit", 369, 89, "clBtnFace",
                     FixedControl("Image1", "TImage", 16, 16, 32, 32, "    Visible = False\n") +
                         FixedControl("Image2", "TImage", 16, 16, 32, 32, "    Visible = False\n") +
                         FixedControl("GlowLabel1", "TGlowLabel", 50, 10, 309, 45, "    Visible = False\n    Glow = True\n    GlowSize = 10\n    WordWrap = True\n    AutoSize = False\n    Transparent = True\n") +
                         FixedControl("Label1", "TLabel", 56, 16, 297, 33,
                             "    Visible = False\n    WordWrap = True\n    Caption = 'Varnoset is preparing the Varnoset Wizard which will install this application. Please wait.'\n") +
                         FixedControl("ProgressBar", "TProgressBar", 16, 56, 337, 17) +
                         FixedControl("AeroPngImage1", "TAeroPngImage", 16, 16, 32, 32, "    Visible = False\n"),
                     IsWindows10OrLater() ? "  BorderStyle = bsNone\n" : "  BorderStyle = bsSingle\n"),
          nullptr)
{
    glassFrame.enabled = true;
    glassFrame.sheetOfGlass = true;
    const SystemProfile& profile = TheMachine().profile();
    // The texts stay in the window-text colour: white suits the desktop's dark blur behind the
    // window on Windows 10, but here the glass is painted light.
    control("Image1").setPicture(EmbeddedPng(kVarnosetPng));
    control("Image2").setPicture(EmbeddedPng(kVarnosetPng));
    // The call makes Image1 visible on XP and later, so it has to be hidden again afterwards;
    // AeroPngImage1 stands in the same place.
    if (ShowPictureOfTheWindowsVersion(*this)) {
        // The logo takes the place of the picture.
        control("GlowLabel1").setProperty("Visible", "True");
        control("Image1").setProperty("Visible", "False");
        form_->setProperty("DoubleBuffered", BooleanText(!NeedsGlassFallback()));
        control("ProgressBar").setProperty("DoubleBuffered", "False");
        control("AeroPngImage1").setPicture(EmbeddedPng(kVarnosetPng));
        control("AeroPngImage1").setProperty("Visible", "True");
    } else {
        // formShow gives a table text to GlowLabel1 only, so Label1 keeps the fixed English
        // caption of the layout.
        control("Label1").setProperty("Visible", "True");
    }
    // Holds for versions 6.2 and 6.3, Windows 8 and 8.1, and makes the window slightly
    // see-through: 224 of 255 is about 88 percent opaque.
    if (profile.major == 6 && profile.minor >= 2)
        SetWindowLayeredAlpha(GetSafeHwnd(), 224);
    DWORD round = 2;
    // The result is ignored, so a system that does not know this attribute simply keeps its own
    // corners.
    DwmSetWindowAttribute(GetSafeHwnd(), DWMWA_WINDOW_CORNER_PREFERENCE, &round, sizeof round);
    if (IsWindows10OrLater())
        ApplyAccentBlur(GetSafeHwnd());
}

void TSetupInit::loadLogo(const std::string& supportFolder)
{
    // Older systems show the plain text and no logo.
    if (!SameText(control("AeroPngImage1").property("Visible").value_or(""), "True"))
        return;
    // The file must be written before reloadLogo reads it back. A failed write raises
    // InputOutputError, which leaves this method and also the StartupWindows constructor that
    // calls it.
    WriteLogoFile(IncludeTrailingBackslash(supportFolder) + "varnoset.png");
    reloadLogo(supportFolder);
}

void TSetupInit::reloadLogo(const std::string& supportFolder)
{
    if (!SameText(control("AeroPngImage1").property("Visible").value_or(""), "True"))
        return;
    // A file that cannot be read is passed on as empty bytes, the same path as a file that does
    // not decode.
    control("AeroPngImage1").setPicture(ReadFileContents(IncludeTrailingBackslash(supportFolder) + "varnoset.png").value_or(""));
    Invalidate();
}

void TSetupInit::formShow()
{
    SetWindowText(IsWindows10OrLater() ? "" : ToWindowText(UiText(23)));
    control("GlowLabel1").setProperty("Caption", UiText(24));
}

void TSetupInit::paintClient(CDC& dc)
{
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_GRADIENTACTIVECAPTION));
    // Only the form's direct children of kind Drawn are painted here, in list order and over the
    // fill; controls with a window of their own paint themselves.
    for (const auto& child : form_->children())
        if (child->kind() == FormControlKind::Drawn)
            child->draw(dc);
}

// Texts stand on the glass, in their own colour.
HBRUSH TSetupInit::OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor)
{
    if (ctlColor != CTLCOLOR_STATIC)
        return TFixedForm::OnCtlColor(dc, window, ctlColor);
    // The brush is kept in a member because the caller uses the returned pointer after this method
    // has ended. The text background gets the same colour, so no boxes show around the letters.
    brush_ = CBrush(GetSysColor(COLOR_GRADIENTACTIVECAPTION));
    dc->SetBkColor(GetSysColor(COLOR_GRADIENTACTIVECAPTION));
    // Without a window the id is 0, which is below the first control id, so the colour lookup is
    // skipped.
    const unsigned id = window != nullptr ? static_cast<unsigned>(window->GetDlgCtrlID()) : 0;
    if (id >= kFirstFixedControlId && id - kFirstFixedControlId < byId_.size())
        if (const std::optional<std::string> colour = byId_[id - kFirstFixedControlId]->property("Font.Color"))
            dc->SetTextColor(FormColour(*colour).value_or(GetSysColor(COLOR_WINDOWTEXT)));
    return &brush_;
}

bool WriteLogoFile(const std::string& path)
{
    if (!WriteFileContents(path, EmbeddedPng(kVarnosetPng)))
        throw InputOutputError(5, "Cannot create file \"" + path + "\"");
    return true;
}

CPoint PreparingWindowPlace(const CRect& splash, CSize window, CSize screen)
{
    if (splash.IsRectEmpty())
        return CPoint((screen.cx - window.cx) / 2, (screen.cy - window.cy) / 2);
    // A 400 x 300 splash centred on an 800 x 600 screen has its left at 200 and its bottom at 450,
    // so a 369 x 89 window would start at 450, 475.
    CPoint place(splash.left + splash.Width() / 2 + 50, splash.bottom + 25);
    // In that example 450 + 369 passes 775, so the left becomes 406; 475 + 89 passes 555, so the
    // top becomes 466.
    if (place.x + window.cx > screen.cx - 25)
        place.x = screen.cx - 25 - window.cx;
    if (place.y + window.cy > screen.cy - 45)
        place.y = screen.cy - 45 - window.cy;
    return place;
}

StartupWindows::StartupWindows(int dialogCount, const std::string& splashPicturePath, const std::string& supportFolder)
    : preparing_(std::make_unique<TSetupInit>())
{
    const SystemProfile& profile = TheMachine().profile();
    const CSize screen(profile.displayWidth, profile.displayHeight);
    CRect splashRect;
    // If the file is missing or does not decode, splashRect stays empty, splash_ stays null and
    // the preparing window is centred instead.
    if (const std::optional<std::string> bytes = ReadFileContents(splashPicturePath)) {
        auto splash = std::make_unique<TSetupSplash>();
        if (splash->loadPicture(*bytes)) {
            splash->GetWindowRect(&splashRect);
            const CSize size = splashRect.Size();
            splashRect = CRect(CPoint((screen.cx - size.cx) / 2, (screen.cy - size.cy) / 2), size);
            splash->SetWindowPos(nullptr, splashRect.left, splashRect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            splash->ShowModeless();
            splash_ = std::move(splash);
        }
    }
    preparing_->loadLogo(supportFolder);
    CRect rect;
    preparing_->GetWindowRect(&rect);
    const CPoint place = PreparingWindowPlace(splashRect, rect.Size(), screen);
    preparing_->SetWindowPos(nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    auto& bar = static_cast<CProgressCtrl&>(*preparing_->control("ProgressBar").window());
    bar.SetRange32(0, dialogCount);
    // The bar starts one step in, so with 10 dialogs it reaches the end at the ninth dialogLoaded
    // call.
    bar.SetPos(1);
    preparing_->ShowModeless();
}

StartupWindows::~StartupWindows()
{
    // Both windows are hidden before the members are destroyed, which happens in reverse order of
    // declaration: preparing_ first, then splash_.
    preparing_->ShowWindow(SW_HIDE);
    if (splash_ != nullptr)
        splash_->ShowWindow(SW_HIDE);
}

void StartupWindows::dialogLoaded()
{
    auto& bar = static_cast<CProgressCtrl&>(*preparing_->control("ProgressBar").window());
    bar.SetPos(bar.GetPos() + 1);
}
