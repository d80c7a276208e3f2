#include "setup/wizard/PoolTemplate.h"

#include "platform/gdi/SysColors.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/ListItems.h"
#include "platform/wnd/Messages.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/SystemMetrics.h"
#include "setup/base/CompilerVariables.h"
#include "setup/base/Newlines.h"
#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/base/Utf8.h"
#include "setup/engine/Components.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/MessageBoxes.h"
#include "setup/engine/ProgressVariables.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/UiTextTable.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/WizardTitle.h"
#include "setup/machine/FileApi.h"
#include "setup/wizard/BrowseForFolder.h"
#include "setup/wizard/ComponentTree.h"
#include "setup/wizard/DialogAction.h"
#include "setup/wizard/DialogFilling.h"
#include "setup/wizard/FolderComponents.h"
#include "setup/wizard/FormColours.h"
#include "setup/wizard/FormContainerWnd.h"
#include "setup/wizard/FormStreamReader.h"
#include "setup/wizard/HiddenMainForm.h"
#include "setup/wizard/PropertyText.h"
#include "setup/wizard/WindowText.h"

#include <charconv>
#include <utility>

namespace {

// The keyboard's context-menu key.
constexpr WORD kContextMenuKey = 93;

constexpr UINT_PTR kTimer1 = 1;
constexpr unsigned kFirstControlId = 1000;

std::unique_ptr<FormComponent> BuildComponent(const FormObject& object, FormComponent* parent)
{
    const std::optional<FormControlKind> kind = FormClassKind(object.className);
    if (!kind && parent != nullptr)
        throw DialogLoadError("Class " + object.className + " not found");
    auto component = std::make_unique<FormComponent>(object, kind.value_or(FormControlKind::Panel), parent);
    for (const FormObject& child : object.children)
        component->addChild(BuildComponent(child, component.get()));
    return component;
}

std::string ReadDialogBytes(const std::string& path)
{
    std::optional<std::string> bytes = ReadFileContents(path);
    if (!bytes)
        throw DialogLoadError("Cannot open file \"" + path + "\"");
    return std::move(*bytes);
}

int IntegerProperty(const FormComponent& component, std::string_view name, int fallback)
{
    const std::optional<std::string> text = component.property(name);
    int value = fallback;
    if (text)
        std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

// The classes whose double buffering follows a glass sheet's GlassEnabled.
bool IsDoubleBufferedWithGlass(const std::string& className)
{
    static constexpr std::string_view classes[] = {"TEdit", "TMemo", "TButton", "TListBox", "TComboBox", "TGroupBox", "TPanel", "TBitBtn",
        "TRzBmpButton", "TMaskEdit", "TStaticText", "TPageControl", "TUpDown", "TAnimate", "TCheckListBox", "TTreeView", "THtmlViewer",
        "TFlashFrame", "TFileListBox", "TDirectoryListBox", "TDriveComboBox", "TFilterComboBox", "TPTShellTree", "TPTShellList",
        "TPTShellCombo"};
    for (std::string_view candidate : classes)
        if (SameText(className, candidate))
            return true;
    return false;
}

std::string VariableNameOf(const FormComponent& component)
{
    return UpperCase(WithoutEnclosingDollars(component.hint()));
}

} // namespace

TPoolTemplate::TPoolTemplate(const std::string& path)
{
    form_ = BuildComponent(FormStreamReader::readDialogFile(ReadDialogBytes(path)), nullptr);
    form_->setProperty("Hint", ExtractFileName(path));
    // The template's own design: no size change.
    if (form_->eventHandler("OnCanResize").empty())
        form_->setEventHandler("OnCanResize", "FormCanResize");
    glassFrame = ReadGlassFrame(*form_);
    const std::string actionFile = path + ".zubf";
    const std::optional<std::string> actions = ReadFileContents(actionFile);
    if (!actions)
        throw InputOutputError(2, "Cannot open file \"" + actionFile + "\". The system cannot find the file specified");
    int lineNumber = 0;
    for (std::string& line : SplitLines(*actions)) {
        ++lineNumber;
        if (line.empty())
            continue;
        // Such a line changes nothing: the log says where it is.
        if (!ParseDialogAction(line))
            WriteSetupLogItem(8, actionFile + ", line " + std::to_string(lineNumber) + ": \"" + line + "\" is no dialog action");
        actionLines.push_back(std::move(line));
    }
    registerHandlers();

    const int clientWidth = IntegerProperty(*form_, "ClientWidth", IntegerProperty(*form_, "Width", 0));
    const int clientHeight = IntegerProperty(*form_, "ClientHeight", IntegerProperty(*form_, "Height", 0));
    constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    const CRect insets = GetNonClientInsets(style, 0);
    const int left = IntegerProperty(*form_, "Left", 0);
    const int top = IntegerProperty(*form_, "Top", 0);
    const CRect rect(left, top, left + insets.left + clientWidth + insets.right, top + insets.top + clientHeight + insets.bottom);
    if (!CreateEx(0, nullptr, ToWindowText(form_->property("Caption").value_or("")), style, rect, nullptr, 0))
        throw DialogLoadError("The dialog's window could not be made");
    createWindows(*form_, *this);
    cornerPreference = CornerPreferenceOf(GetCompilerVariable(TheEngineState().script.compilerVariables, "ROUNDING"));
    recreateWindow();
    SetTimer(kTimer1, 1000);
    StartThumbnailTimer();
}

TPoolTemplate::~TPoolTemplate()
{
    form_.reset();
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

void TPoolTemplate::createWindows(FormComponent& parent, CWnd& parentWindow)
{
    for (const auto& child : parent.children()) {
        const unsigned id = kFirstControlId + static_cast<unsigned>(byId_.size());
        child->createWindow(parentWindow, id);
        byId_[id] = child.get();
        if (child->window() != nullptr)
            createWindows(*child, *child->window());
    }
}

void TPoolTemplate::registerHandlers()
{
    for (const char* name : {"Button1Click", "AeroButton1Click", "AeroBackButton1Click", "AeroPngButton1Click", "RzBmpButton1Click"})
        handlers_[UpperCase(name)] = [this](FormComponent& sender) { click(sender, false); };
    for (const char* name : {"BitBtn1Click", "SpeedButton1Click", "Label1Click", "GlowLabel1Click", "Image1Click", "Shape1MouseUp"})
        handlers_[UpperCase(name)] = [this](FormComponent& sender) { click(sender, true); };
    handlers_["EDIT1CHANGE"] = [this](FormComponent& sender) {
        if (DialogFillingFlag())
            return;
        writeValue(sender, sender.property("Text").value_or(""), "Edit1Change");
        refreshInfoTexts();
        refreshBoundControls();
        applyDialogActions();
        const int maxLength = IntegerProperty(sender, "MaxLength", 0);
        if (maxLength != 0 && static_cast<int>(Utf16Length(sender.property("Text").value_or(""))) == maxLength)
            focusNextAfter(sender);
    };
    handlers_["MASKEDIT1CHANGE"] = [this](FormComponent& sender) {
        if (DialogFillingFlag())
            return;
        writeValue(sender, sender.property("Text").value_or(""), "MaskEdit1Change");
        refreshInfoTexts();
        refreshBoundControls();
        applyDialogActions();
    };
    handlers_["MEMO1CHANGE"] = [this](FormComponent& sender) {
        if (DialogFillingFlag())
            return;
        writeValue(sender, EncodeNewlines(sender.property("Text").value_or("")), "Memo1Change");
        refreshInfoTexts();
        applyDialogActions();
    };
    registerPageHandlers();
    handlers_["RICHEDIT1CHANGE"] = [this](FormComponent& sender) {
        if (DialogFillingFlag())
            return;
        std::string value;
        for (const std::string& line : sender.lines("Text"))
            value += line + "\r\n";
        writeValue(sender, EncodeNewlines(value), "RichEdit1Change");
        refreshInfoTexts();
        applyDialogActions();
    };
    handlers_["CHECKBOX1CLICK"] = [this](FormComponent& sender) {
        if (DialogFillingFlag())
            return;
        writeValue(sender, SameText(sender.property("Checked").value_or(""), "True") ? "TRUE" : "FALSE", "CheckBox1Click");
        applyDialogActions();
    };
    handlers_["RADIOBUTTON1CLICK"] = [this](FormComponent&) {
        if (DialogFillingFlag())
            return;
        for (FormComponent* radio : AllComponents(*form_))
            if (radio->kind() == FormControlKind::RadioButton && !radio->hint().empty())
                writeValue(*radio, SameText(radio->property("Checked").value_or(""), "True") ? "TRUE" : "FALSE", "RadioButton1Click");
        applyDialogActions();
    };
    const auto listValue = [](FormComponent& sender, bool checked) {
        std::string value;
        const HWND list = sender.window() != nullptr ? sender.window()->GetSafeHwnd() : nullptr;
        for (int index = 0; index < ListItems::Count(list); ++index) {
            const TListItem* item = ListItems::Item(list, index);
            const bool taken = checked ? item != nullptr && item->checked : ListItems::IsSelected(list, index);
            if (!taken)
                continue;
            CString text;
            ListItems::Text(list, index, text);
            value += FromWindowText(text) + "\r\n";
        }
        return EncodeNewlines(value);
    };
    handlers_["LISTBOX1CLICK"] = [this, listValue](FormComponent& sender) {
        if (DialogFillingFlag())
            return;
        writeValue(sender, listValue(sender, false), "ListBox1Click");
        applyDialogActions();
    };
    for (const char* name : {"ComboBox1Click", "ComboBox1Change"})
        handlers_[UpperCase(name)] = [this, source = std::string(name)](FormComponent& sender) {
            if (DialogFillingFlag())
                return;
            writeValue(sender, sender.property("Text").value_or(""), source);
            applyDialogActions();
        };
    handlers_["CHECKLISTBOX1CLICK"] = [this](FormComponent& sender) {
        auto* list = dynamic_cast<CCheckListBox*>(sender.window());
        if (DialogFillingFlag() || list == nullptr || list->GetCurSel() < 0)
            return;
        if (sender.tag() == 1) {
            CString text;
            ListItems::Text(list->GetSafeHwnd(), list->GetCurSel(), text);
            currentComponent = FromWindowText(text);
            refreshInfoTexts();
        }
        applyDialogActions();
    };
    handlers_["CHECKLISTBOX1CLICKCHECK"] = [this, listValue](FormComponent& sender) {
        if (sender.tag() != 1) {
            writeValue(sender, listValue(sender, true), "CheckListBox1ClickCheck");
        } else if (auto* list = dynamic_cast<CCheckListBox*>(sender.window())) {
            ReadComponentCheckListBox(*list);
            refreshInfoTexts();
        }
        applyDialogActions();
    };
    handlers_["TREEVIEW1CHANGE"] = [this](FormComponent& sender) {
        auto* tree = dynamic_cast<CTreeCtrl*>(sender.window());
        const HTREEITEM node = tree != nullptr ? tree->GetSelectedItem() : nullptr;
        if (DialogFillingFlag() || node == nullptr)
            return;
        writeValue(sender, FromWindowText(tree->GetItemText(node)), "TreeView1Change");
        if (sender.tag() == 1) {
            currentComponent = ComponentNodePath(*tree, node);
            refreshInfoTexts();
        }
        applyDialogActions();
    };
    handlers_["TRACKBAR1CHANGE"] = [this](FormComponent& sender) {
        if (DialogFillingFlag())
            return;
        writeValue(sender, sender.property("Position").value_or("0"), "TrackBar1Change");
        applyDialogActions();
    };
    registerFolderHandlers();
    handlers_["TREEVIEW1MOUSEUP"] = [this](FormComponent& sender) { openComponentPopup(sender, clickedTreeNode_); };
    handlers_["TREEVIEW1KEYUP"] = [this](FormComponent& sender) {
        auto* tree = dynamic_cast<CTreeCtrl*>(sender.window());
        openComponentPopup(sender, tree != nullptr ? tree->GetSelectedItem() : nullptr);
    };
}

void TPoolTemplate::openComponentPopup(FormComponent& sender, HTREEITEM node)
{
    auto* tree = dynamic_cast<CTreeCtrl*>(sender.window());
    if (tree == nullptr || node == nullptr)
        return;
    CPoint at;
    ::GetCursorPos(&at);
    if (PopupComponentMenu(*tree, node, at, *this)) {
        refreshInfoTexts();
        applyDialogActions();
    }
}

BOOL TPoolTemplate::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    const auto found = header != nullptr ? byId_.find(static_cast<unsigned>(header->idFrom)) : byId_.end();
    if (found != byId_.end() && found->second->kind() == FormControlKind::HtmlViewer)
        return pageNotify(*found->second, *header, result);
    if (found != byId_.end() && found->second->kind() == FormControlKind::PageControl && header->code == TCN_SELCHANGE) {
        showChosenSheet(*found->second);
        return TRUE;
    }
    if (found != byId_.end() && found->second->kind() == FormControlKind::FolderView) {
        if (const std::optional<std::string_view> slot = FolderComponentSlot(*found->second, header->code))
            raise(*found->second, *slot);
        return TRUE;
    }
    if (found == byId_.end() || found->second->kind() != FormControlKind::TreeView)
        return CWnd::OnNotify(wParam, lParam, result);
    FormComponent& component = *found->second;
    auto& tree = static_cast<CTreeCtrl&>(*component.window());
    if (header->code == TVN_SELCHANGED) {
        raise(component, "OnChange");
    } else if (header->code == NM_CLICK) {
        // The click comes before the tree selects: the node under the cursor, when on its icon.
        CPoint point;
        ::GetCursorPos(&point);
        tree.ScreenToClient(&point);
        UINT flags = 0;
        const HTREEITEM node = tree.HitTest(point, &flags);
        clickedTreeNode_ = (flags & TVHT_ONITEMICON) ? node : nullptr;
        raise(component, "OnMouseUp");
        clickedTreeNode_ = nullptr;
    } else if (header->code == TVN_KEYDOWN && reinterpret_cast<const NMTVKEYDOWN*>(header)->wVKey == kContextMenuKey) {
        raise(component, "OnKeyUp");
    }
    return TRUE;
}

void TPoolTemplate::showChosenSheet(FormComponent& pages)
{
    const int chosen = static_cast<CTabCtrl&>(*pages.window()).GetCurSel();
    int index = 0;
    for (const auto& sheet : pages.children())
        if (sheet->kind() == FormControlKind::TabSheet && sheet->window() != nullptr)
            sheet->window()->ShowWindow(index++ == chosen ? SW_SHOWNA : SW_HIDE);
}

LRESULT TPoolTemplate::scrolled(HWND control)
{
    CWnd* window = CWnd::FromHandle(control);
    const auto found = window != nullptr ? byId_.find(static_cast<unsigned>(window->GetDlgCtrlID())) : byId_.end();
    if (found != byId_.end() && found->second->kind() == FormControlKind::TrackBar)
        raise(*found->second, "OnChange");
    return 0;
}

bool TPoolTemplate::runHandler(const std::string& handler, FormComponent& sender)
{
    const auto found = handlers_.find(UpperCase(handler));
    if (found == handlers_.end())
        return false;
    found->second(sender);
    return true;
}

void TPoolTemplate::raise(FormComponent& component, std::string_view slot)
{
    const std::string handler = component.eventHandler(slot);
    if (!handler.empty())
        runHandler(handler, component);
}

BOOL TPoolTemplate::OnCommand(WPARAM wParam, LPARAM)
{
    if (HIWORD(wParam) == kThumbnailClicked) {
        ShowThumbnailAbout();
        return TRUE;
    }
    const auto found = byId_.find(LOWORD(wParam));
    if (found == byId_.end())
        return FALSE;
    FormComponent& component = *found->second;
    const UINT code = HIWORD(wParam);
    switch (component.kind()) {
    case FormControlKind::Button:
    case FormControlKind::CheckBox:
    case FormControlKind::RadioButton:
        if (code == BN_CLICKED)
            raise(component, "OnClick");
        break;
    case FormControlKind::Label:
        if (code == STN_CLICKED)
            raise(component, "OnClick");
        break;
    case FormControlKind::Edit:
    case FormControlKind::Memo:
        if (code == EN_CHANGE)
            raise(component, "OnChange");
        if (code == EN_VSCROLL)
            watchReadToEnd(component);
        break;
    case FormControlKind::ListBox:
        if (code == LBN_SELCHANGE)
            raise(component, "OnClick");
        break;
    case FormControlKind::CheckListBox:
        if (code == LBN_SELCHANGE)
            raise(component, "OnClick");
        if (code == CLBN_CHKCHANGE)
            raise(component, "OnClickCheck");
        break;
    case FormControlKind::ComboBox:
        if (code == CBN_SELCHANGE) {
            raise(component, "OnClick");
            raise(component, "OnChange");
        }
        if (code == CBN_EDITCHANGE)
            raise(component, "OnChange");
        break;
    case FormControlKind::FolderView:
        if (const std::optional<std::string_view> slot = FolderComponentSlot(component, code))
            raise(component, *slot);
        break;
    default:
        break;
    }
    return TRUE;
}

void TPoolTemplate::OnLButtonUp(UINT flags, CPoint point)
{
    for (const auto& child : form_->children())
        if (child->kind() == FormControlKind::Drawn && child->bounds().PtInRect(point))
            raise(*child, "OnMouseUp");
    CWnd::OnLButtonUp(flags, point);
}

void TPoolTemplate::trackDrawnClick(const MSG& msg)
{
    const CPoint point = PointFromLParam(msg.lParam);
    if (msg.message == WM_LBUTTONDOWN) {
        const FormComponent* surface = surfaceOf(msg.hwnd);
        pressedDrawn_ = surface != nullptr ? DrawnComponentAt(*surface, point) : nullptr;
        if (pressedDrawn_ != nullptr)
            ::SetCapture(msg.hwnd);
        return;
    }
    FormComponent* pressed = std::exchange(pressedDrawn_, nullptr);
    if (pressed == nullptr || ::GetCapture() != msg.hwnd)
        return;
    ::ReleaseCapture();
    const FormComponent* surface = surfaceOf(msg.hwnd);
    if (surface != nullptr && DrawnComponentAt(*surface, point) == pressed)
        raise(*pressed, "OnClick");
}

FormComponent* TPoolTemplate::surfaceOf(HWND window)
{
    if (window == GetSafeHwnd())
        return form_.get();
    for (FormComponent* component : AllComponents(*form_))
        if (component->window() != nullptr && component->window()->GetSafeHwnd() == window)
            return component;
    return nullptr;
}

void TPoolTemplate::OnPaint()
{
    CPaintDC dc(this);
    paintClient(*dc.GetDC());
}

void TPoolTemplate::paintClient(CDC& dc)
{
    if (paintOverride) {
        paintOverride(dc);
        return;
    }
    CRect client;
    GetClientRect(&client);
    PaintFormSurface(dc, *form_, client);
    paintGlass(dc);
}

HBRUSH TPoolTemplate::OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor)
{
    const auto found = window != nullptr ? byId_.find(static_cast<unsigned>(window->GetDlgCtrlID())) : byId_.end();
    // A transparent label shows what the dialog paints behind it (its glass too).
    if (ctlColor == CTLCOLOR_STATIC && found != byId_.end() && found->second->kind() == FormControlKind::Label &&
        SameText(found->second->property("Transparent").value_or("False"), "True")) {
        dc->SetBkMode(TRANSPARENT);
        return GetStockBrush(NULL_BRUSH);
    }
    // A list box takes its own colours on glass and the platform's elsewhere.
    if (ctlColor == CTLCOLOR_LISTBOX && found != byId_.end() && SameText(found->second->className(), "TListBox")) {
        if (!glassFrame.enabled)
            return nullptr;
        const FormComponent& list = *found->second;
        const COLORREF colour = FormColour(list.property("Color").value_or("clWindow")).value_or(GetSysColor(COLOR_WINDOW));
        dc->SetTextColor(FormColour(list.property("Font.Color").value_or("clWindowText")).value_or(GetSysColor(COLOR_WINDOWTEXT)));
        dc->SetBkColor(colour);
        listBrush_ = CBrush(colour);
        return &listBrush_;
    }
    return FormSurfaceControlBrush(*form_, controlBrush_, dc, window, ctlColor, CWnd::OnCtlColor(dc, window, ctlColor));
}

void TPoolTemplate::OnTimer(UINT_PTR id)
{
    if (id == kTimer1) {
        timer1Timer();
    } else if (id == kMetaTimer) {
        metaTimerTimer();
    } else if (id == kTimerWin11) {
        KillTimer(kTimerWin11);
        resetGlassFrame();
    } else {
        CWnd::OnTimer(id);
    }
}

void TPoolTemplate::timer1Timer()
{
    KillTimer(kTimer1);
    if (TheEngineState().workerActive && (GetStyle() & WS_MINIMIZE) == 0)
        UpdateProgressDialog("$VESK$", true, 0, 0, 0);
    SetTimer(kTimer1, 1000);
}

void TPoolTemplate::watchReadToEnd(FormComponent& memo)
{
    if (!IsWindowVisible() || !SameText(memo.property("ReadOnly").value_or("False"), "True")
        || IntegerProperty(memo, "MaxLength", 0) == kMaxLengthReadToEnd || !EditShowsLastLine(memo.window()->GetSafeHwnd()))
        return;
    memo.setProperty("MaxLength", std::to_string(kMaxLengthReadToEnd));
    applyDialogActions();
}

void TPoolTemplate::click(FormComponent& sender, bool passEmptyFolder)
{
    resultCode = -1;
    if (DialogFillingFlag())
        return;
    switch (sender.tag()) {
    case 1:
        resultCode = 6;
        break;
    case 2:
        resultCode = 7;
        break;
    case 3:
        confirmCancel(sender);
        break;
    case 4:
        if (const std::optional<std::string> folder = browseFrom(sender, TargetFolder().targetFolder))
            if (passEmptyFolder || !folder->empty())
                setTargetFolder(*folder);
        break;
    case 5:
        resultCode = 12;
        resultText = sender.name();
        break;
    case 6: {
        const std::string current = GetExpandedVariableOrEmpty(UpperCase(sender.name()));
        if (const std::optional<std::string> folder = browseFrom(sender, current.empty() ? TargetFolder().targetFolder : current))
            if (!folder->empty())
                setFolderVariable(*folder, sender.name());
        break;
    }
    default:
        break;
    }
    applyDialogActions();
}

std::optional<std::string> TPoolTemplate::browseFrom(const FormComponent& control, const std::string& startFolder)
{
    return BrowseForFolder(form_->property("Caption").value_or(""), ExpandVariables(control.hint()), startFolder, this);
}

void TPoolTemplate::confirmCancel(FormComponent& sender)
{
    const Answer answer = TheMessageBoxes().ask(UiText(UiTextLine::CancelQuestion), GetWizardTitle(), QuestionIcon::Confirmation,
        {Answer::Yes, Answer::No}, Answer::No);
    if (answer != Answer::Yes)
        return;
    SetVariableGuarded("VESK_IsCancelled", "TRUE", "ShowDesign");
    if (sender.window() != nullptr)
        sender.window()->EnableWindow(FALSE);
    resultCode = 2;
}

void TPoolTemplate::writeValue(FormComponent& sender, const std::string& value, const std::string& source)
{
    const std::string name = VariableNameOf(sender);
    if (!name.empty())
        SetVariable(name, value, source);
}

void TPoolTemplate::focusNextAfter(FormComponent& sender)
{
    const int next = IntegerProperty(sender, "TabOrder", -1) + 1;
    for (const auto& child : form_->children())
        if (child->window() != nullptr && IntegerProperty(*child, "TabOrder", -1) == next) {
            child->window()->SetFocus();
            return;
        }
}

int* TPoolTemplate::glassSetting(std::string_view propertyName)
{
    const std::pair<const char*, int*> margins[] = {
        {"GlassLeft", &glassFrame.left}, {"GlassTop", &glassFrame.top}, {"GlassRight", &glassFrame.right}, {"GlassBottom", &glassFrame.bottom}};
    for (const auto& [name, field] : margins)
        if (SameText(propertyName, name))
            return field;
    return nullptr;
}

std::string TPoolTemplate::getComponentPropertyText(std::string_view componentName, std::string_view propertyName)
{
    FormComponent* found = component(componentName);
    if (found != nullptr && SameText(found->className(), "TVistaGlass")) {
        if (const int* margin = glassSetting(propertyName))
            return std::to_string(*margin);
        if (SameText(propertyName, "SheetofGlass"))
            return BooleanText(glassFrame.sheetOfGlass);
    }
    return found != nullptr ? found->property(propertyName).value_or("") : "";
}

void TPoolTemplate::setComponentPropertyText(std::string_view componentName, std::string_view propertyName, const std::string& value)
{
    FormComponent* found = component(componentName);
    if (found == nullptr || !found->property(propertyName))
        return;
    found->setProperty(propertyName, value);
    if (SameText(found->className(), "TVistaGlass"))
        setGlass(propertyName, value);
}

void TPoolTemplate::setGlass(std::string_view propertyName, const std::string& value)
{
    if (int* margin = glassSetting(propertyName)) {
        std::from_chars(value.data(), value.data() + value.size(), *margin);
    } else if (SameText(propertyName, "SheetofGlass")) {
        glassFrame.sheetOfGlass = SameText(value, "True");
    } else if (SameText(propertyName, "GlassEnabled") && form_->tag() != 1) {
        glassFrame.enabled = SameText(value, "True");
        for (FormComponent* control : AllComponents(*form_))
            if (IsDoubleBufferedWithGlass(control->className()))
                control->setProperty("DoubleBuffered", BooleanText(glassFrame.enabled));
    }
    Invalidate();
}

std::string TPoolTemplate::resolveActionValue(const std::string& value)
{
    const std::size_t dot = value.find('.');
    if (dot == std::string::npos)
        return value;
    FormComponent* found = component(value.substr(0, dot));
    if (found == nullptr)
        return value;
    return found->property(value.substr(dot + 1)).value_or(value);
}

void TPoolTemplate::applyDialogActions()
{
    for (const std::string& line : actionLines) {
        const std::optional<DialogAction> action = ParseDialogAction(line);
        if (!action)
            continue;
        const std::string expected = resolveActionValue(action->conditionValue);
        const bool match = getComponentPropertyText(action->conditionControl, action->conditionProperty) == expected;
        if (match != action->negated)
            setComponentPropertyText(action->actionControl, action->actionProperty, resolveActionValue(action->actionValue));
    }
}

void TPoolTemplate::setTargetFolder(const std::string& folder)
{
    const TargetFolderState& target = TargetFolder();
    const std::string start = target.targetFolder.empty() ? folder : target.targetFolder;
    std::string text;
    if (!folder.empty())
        text = UpperCase(start).starts_with(UpperCase(folder)) ? start : IncludeTrailingBackslash(folder) + target.newFolderTail;
    for (FormComponent* edit : AllComponents(*form_))
        if (SameText(edit->className(), "TEdit") && edit->tag() == 2) {
            edit->setProperty("Text", text);
            runHandler("Edit1Change", *edit);
        }
    refreshInfoTexts();
    applyDialogActions();
}

void TPoolTemplate::setFolderVariable(const std::string& folder, const std::string& controlName)
{
    SetVariable(UpperCase(controlName), IncludeTrailingBackslash(folder), "SetCustomDirectoryEditText");
    refreshInfoTexts();
    refreshBoundControls();
    applyDialogActions();
}

void TPoolTemplate::refreshBoundControls()
{
    const DialogFillingScope filling;
    for (FormComponent* bound : AllComponents(*form_)) {
        if (bound->tag() != 100)
            continue;
        const std::string value = ExpandPathVariables(GetVariable(WithoutEnclosingDollars(bound->hint())));
        if (bound->kind() == FormControlKind::Edit)
            bound->setProperty("Text", value);
        else if (bound->kind() == FormControlKind::FolderView)
            ShowFolderValue(*bound, value);
    }
}

void TPoolTemplate::refreshInfoTexts()
{
    for (FormComponent* info : AllComponents(*form_)) {
        if (!SameText(info->className(), "TStaticText") && !SameText(info->className(), "TGlowLabel"))
            continue;
        std::string text;
        switch (info->tag()) {
        case 2:
            text = DecodeNewlines(GetComponentDescription(currentComponent));
            break;
        case 3:
            text = ComponentSizeText(currentComponent);
            break;
        case 4:
            text = RequiredSpaceText();
            break;
        case 5:
            text = TargetFreeSpaceText();
            break;
        case 6:
            text = RemainingSpaceText();
            break;
        default:
            continue;
        }
        info->setProperty("Caption", text);
    }
}
