/*
 * Builds the live components of a dialog from its parsed objects and keeps their properties,
 * events, windows and pictures together. The constructor turns the design into texts, createWindow
 * makes the window that suits the kind, and from then on property and setProperty go to the window
 * first and to the stored texts otherwise. Drawn kinds get no window: their container has draw
 * called for them, and invalidate asks the host window for a repaint. Position and size are read
 * from the stored texts, so code that moves a window must store the new rectangle too.
 */
#include "setup/wizard/FormComponent.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/ComboBox.h"
#include "platform/wnd/Edit.h"
#include "platform/wnd/HtmlViewer.h"
#include "platform/wnd/ListBox.h"
#include "platform/wnd/ListCtrl.h"
#include "platform/wnd/ProgressCtrl.h"
#include "platform/wnd/SliderCtrl.h"
#include "platform/wnd/SpinButtonCtrl.h"
#include "platform/wnd/TabCtrl.h"
#include "platform/wnd/TreeCtrl.h"
#include "platform/ui/WindowStyles.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/wizard/FormColours.h"
#include "platform/wnd/PaintDC.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/wizard/AnimationPlayer.h"
#include "setup/wizard/FolderComponents.h"
#include "setup/wizard/FormContainerWnd.h"
#include "setup/wizard/GlassButtons.h"
#include "setup/wizard/GlowLabel.h"
#include "setup/wizard/ListItemData.h"
#include "setup/wizard/PropertyText.h"
#include "setup/wizard/TreeNodeData.h"
#include "setup/wizard/WindowText.h"

#include <algorithm>
#include <cstring>

namespace {

// Both tests are needed: ScrollBars = ssBoth is an identifier too, but only a name such as
// OnClick, longer than the two letters "On", makes it an event.
bool IsEventSlot(const FormProperty& property)
{
    return property.value.kind == FormValueKind::Identifier && property.name.size() > 2 && SameText(property.name.substr(0, 2), "On");
}

bool IsTrueText(const std::optional<std::string>& text, bool fallback)
{
    // The fallback counts only for a missing property. A text other than True, even an empty one,
    // is false.
    return text ? SameText(*text, "True") : fallback;
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i > 0 ? "\r\n" : "") + lines[i];
    return text;
}

// The property that holds the component's text.
bool IsTextProperty(FormControlKind kind, std::string_view name)
{
    // Decides which property name stands for the window text: Text for edits, memos and combo
    // boxes, Caption for the other kinds.
    switch (kind) {
    case FormControlKind::Edit:
    case FormControlKind::Memo:
    case FormControlKind::ComboBox:
        return SameText(name, "Text");
    default:
        return SameText(name, "Caption");
    }
}


// The PNG of a picture's data (the graphic's class name as a short string, then its bytes); an
// empty bitmap for other graphics.
CBitmap PictureOfData(const std::string& data)
{
    // The first byte is the length of the class name. With a length of 9 the PNG starts at byte
    // 10, and data shorter than that gives an empty bitmap. The cast keeps lengths above 127 from
    // turning negative.
    if (data.empty() || data.size() < 1U + static_cast<unsigned char>(data[0]))
        return {};
    return PictureOfPng(data.substr(1 + static_cast<unsigned char>(data[0])));
}

void InsertDesignedNodes(CTreeCtrl& tree, const std::vector<DesignedTreeNode>& nodes, HTREEITEM parent)
{
    // The node is inserted first, as the argument of the call, and its handle becomes the parent
    // of its children.
    for (const DesignedTreeNode& node : nodes)
        InsertDesignedNodes(tree, node.children, tree.InsertItem(ToWindowText(node.text), parent));
}

} // namespace

CBitmap PictureOfPng(std::string_view png)
{
    CBitmap bitmap;
    bitmap.LoadPng(std::vector<BYTE>(png.begin(), png.end()));
    return bitmap;
}

int GlowMargin(int size)
{
    // A size of 10 gives 11 / 2 + 1 = 6 pixels on each side, a size of 5 gives 4. The same formula
    // serves to add and to remove the margin, so the two cancel out.
    return (size + 1) / 2 + 1;
}

FormComponent::FormComponent(const FormObject& object, FormControlKind kind, FormComponent* parent)
    : className_(object.className), name_(object.name), kind_(kind), parent_(parent)
{
    // Splits the object's properties into event handlers and plain texts. File order is kept, and
    // since lookups return the first match, the earlier of two equal names wins.
    for (const FormProperty& property : object.properties) {
        if (IsEventSlot(property))
            events_.emplace_back(property.name, property.value.text);
        else
            properties_.emplace_back(property.name, PropertyText(property.name, property.value));
        // A collection's items as "Name[index].Property" (a list view's "Columns[0].Caption").
        for (std::size_t index = 0; index < property.value.collection.size(); ++index)
            for (const FormProperty& item : property.value.collection[index].properties)
                properties_.emplace_back(property.name + "[" + std::to_string(index) + "]." + item.name, PropertyText(item.name, item.value));
    }
    // Picture.Data is tried first, and PngImage.Data only when that gave no bitmap.
    if (kind_ == FormControlKind::Drawn) {
        picture_ = PictureOfData(storedProperty("Picture.Data").value_or(""));
        if (picture_.IsEmpty())
            picture_ = PictureOfPng(storedProperty("PngImage.Data").value_or(""));
    }
    // A glowing label read from a stream holds its glow margin in its stored bounds already.
    if (SameText(className_, "TGlowLabel") && IsTrueText(storedProperty("Glow"), false) && IntegerOf(storedProperty("GlowSize"), 10) > 0)
        glowIncluded_ = static_cast<int>(IntegerOf(storedProperty("GlowSize"), 10));
}

FormComponent::~FormComponent()
{
    // Children's windows go before their parent's.
    children_.clear();
    // The handle is checked as well, because the window may already have been destroyed while the
    // object remained.
    if (window_ != nullptr && window_->GetSafeHwnd() != nullptr)
        window_->DestroyWindow();
}

int FormComponent::tag() const
{
    return IntegerOf(property("Tag"), 0);
}

std::string FormComponent::hint() const
{
    return property("Hint").value_or("");
}

std::optional<std::string> FormComponent::storedProperty(std::string_view name) const
{
    for (const auto& [propertyName, text] : properties_)
        if (SameText(propertyName, name))
            return text;
    return std::nullopt;
}

std::optional<std::string> FormComponent::property(std::string_view name) const
{
    // A live window is the authority for the values it can report, since the user may have changed
    // them. Names it does not know come from the stored texts.
    if (window_ != nullptr && window_->GetSafeHwnd() != nullptr)
        if (std::optional<std::string> text = windowProperty(name))
            return text;
    return storedProperty(name);
}

std::optional<std::string> FormComponent::windowProperty(std::string_view name) const
{
    CWnd& window = *window_;
    // The captions of panels and group boxes are left to the stored texts, here and in
    // setWindowProperty.
    if (IsTextProperty(kind_, name) && kind_ != FormControlKind::Panel && kind_ != FormControlKind::GroupBox) {
        CString text;
        window.GetWindowText(text);
        return FromWindowText(text);
    }
    if (SameText(name, "Enabled"))
        return BooleanText(window.IsWindowEnabled() != FALSE);
    // Reads the control's own style bit, so a control on a hidden tab sheet or panel still counts
    // as visible.
    if (SameText(name, "Visible"))
        return BooleanText((window.GetStyle() & WS_VISIBLE) != 0);
    if (SameText(name, "Checked") && (kind_ == FormControlKind::CheckBox || kind_ == FormControlKind::RadioButton))
        return BooleanText(ButtonCheck(window.GetSafeHwnd()) == BST_CHECKED);
    if (SameText(name, "ItemIndex") && (kind_ == FormControlKind::ListBox || kind_ == FormControlKind::ComboBox || kind_ == FormControlKind::CheckListBox))
        return std::to_string(ListItems::Selection(window.GetSafeHwnd()));
    // The cast holds because createWindow makes a CSliderCtrl for this kind; the same goes for the
    // spin button below.
    if (SameText(name, "Position") && kind_ == FormControlKind::TrackBar)
        return std::to_string(static_cast<CSliderCtrl&>(window).GetPos());
    if (SameText(name, "Position") && kind_ == FormControlKind::UpDown)
        return std::to_string(static_cast<CSpinButtonCtrl&>(window).GetPos32());
    return std::nullopt;
}

void FormComponent::setProperty(std::string_view name, const std::string& text)
{
    // A value the window takes is not written to the stored texts. storedProperty then still gives
    // the earlier value, so current values of such properties must be read through property.
    if (window_ != nullptr && window_->GetSafeHwnd() != nullptr && setWindowProperty(name, text))
        return;
    // Copied before the change, so that setting Glow or GlowSize to the text it already has does
    // not measure and move the label again.
    const std::optional<std::string> before = storedProperty(name);
    bool stored = false;
    for (auto& [propertyName, value] : properties_)
        if (SameText(propertyName, name)) {
            value = text;
            stored = true;
            break;
        }
    if (!stored)
        properties_.emplace_back(std::string(name), text);
    if (SameText(className_, "TGlowLabel") && (SameText(name, "Glow") || SameText(name, "GlowSize")) && before != text)
        adjustGlowBounds();
}

bool FormComponent::setWindowProperty(std::string_view name, const std::string& text)
{
    CWnd& window = *window_;
    if (IsTextProperty(kind_, name) && kind_ != FormControlKind::Panel && kind_ != FormControlKind::GroupBox) {
        window.SetWindowText(ToWindowText(text));
        // A tab sheet's caption is its tab's text too.
        if (auto* tabs = kind_ == FormControlKind::TabSheet ? dynamic_cast<CTabCtrl*>(parent_->window()) : nullptr)
            tabs->SetItemText(sheetIndex(), ToWindowText(text));
        return true;
    }
    if (SameText(name, "Enabled")) {
        window.EnableWindow(IsTrueText(text, true) ? TRUE : FALSE);
        return true;
    }
    if (SameText(name, "Visible")) {
        // SW_SHOWNA shows the control without activating it.
        window.ShowWindow(IsTrueText(text, true) ? SW_SHOWNA : SW_HIDE);
        return true;
    }
    if (SameText(name, "Checked") && (kind_ == FormControlKind::CheckBox || kind_ == FormControlKind::RadioButton)) {
        SetButtonCheck(window.GetSafeHwnd(), IsTrueText(text, false) ? BST_CHECKED : BST_UNCHECKED);
        return true;
    }
    if (SameText(name, "ItemIndex") && (kind_ == FormControlKind::ListBox || kind_ == FormControlKind::ComboBox || kind_ == FormControlKind::CheckListBox)) {
        ListItems::SetSelection(window.GetSafeHwnd(), IntegerOf(text, -1));
        return true;
    }
    // Does not return: the window has no branch for reading ReadOnly back, so the text must be
    // stored by the caller as well.
    if (SameText(name, "ReadOnly") && (kind_ == FormControlKind::Edit || kind_ == FormControlKind::Memo))
        static_cast<CEdit&>(window).SetReadOnly(IsTrueText(text, false) ? TRUE : FALSE);
    if (SameText(name, "Position") && kind_ == FormControlKind::TrackBar) {
        static_cast<CSliderCtrl&>(window).SetPos(IntegerOf(text, 0));
        return true;
    }
    if (SameText(name, "Position") && kind_ == FormControlKind::UpDown) {
        static_cast<CSpinButtonCtrl&>(window).SetPos32(IntegerOf(text, 0));
        return true;
    }
    return false;
}

std::string FormComponent::eventHandler(std::string_view slot) const
{
    for (const auto& [slotName, handler] : events_)
        if (SameText(slotName, slot))
            return handler;
    return "";
}

void FormComponent::setEventHandler(std::string_view slot, const std::string& handler)
{
    // Replaces the handler of a slot that exists, and otherwise adds the slot below, so each slot
    // set here has one handler.
    for (auto& [slotName, stored] : events_)
        if (SameText(slotName, slot)) {
            stored = handler;
            return;
        }
    events_.emplace_back(std::string(slot), handler);
}

CRect FormComponent::bounds() const
{
    // Uses the stored texts and not the window, so this works before the window exists and for
    // drawn components. The rectangle is relative to the parent, and missing values count as 0.
    const int left = IntegerOf(storedProperty("Left"), 0);
    const int top = IntegerOf(storedProperty("Top"), 0);
    return CRect(left, top, left + IntegerOf(storedProperty("Width"), 0), top + IntegerOf(storedProperty("Height"), 0));
}

std::vector<std::string> FormComponent::lines(std::string_view name) const
{
    const std::optional<std::string> text = property(name);
    return text ? SplitLines(*text) : std::vector<std::string>();
}

const FormComponent& FormComponent::fontSource() const
{
    // Climbs to the parent while ParentFont is not False and the component stores no font name of
    // its own. A stored Font.Name therefore ends the climb even if ParentFont is absent.
    if (parent_ != nullptr && !SameText(property("ParentFont").value_or("True"), "False") && !storedProperty("Font.Name"))
        return parent_->fontSource();
    return *this;
}

CFont FormComponent::font() const
{
    LOGFONT logFont;
    std::strncpy(logFont.lfFaceName, "MS Shell Dlg", LF_FACESIZE - 1);
    // A negative height is the height of the characters without the internal leading; -11 is 8
    // points at 96 dpi (8 * 96 / 72 = 10.67, rounded).
    logFont.lfHeight = -11;
    logFont.lfWeight = 400;
    const FormComponent& source = fontSource();
    if (const std::optional<std::string> face = source.storedProperty("Font.Name"))
        std::strncpy(logFont.lfFaceName, face->c_str(), LF_FACESIZE - 1);
    logFont.lfHeight = IntegerOf(source.storedProperty("Font.Height"), logFont.lfHeight);
    // The style is a set written as text, such as [fsBold, fsItalic], so each member is searched
    // for separately.
    const std::string style = source.storedProperty("Font.Style").value_or("[]");
    if (style.find("fsBold") != std::string::npos)
        logFont.lfWeight = 700;
    logFont.lfItalic = style.find("fsItalic") != std::string::npos;
    logFont.lfUnderline = style.find("fsUnderline") != std::string::npos;
    return CFont(logFont);
}

void FormComponent::setFontProperty(std::string_view name, const std::string& text)
{
    const FormComponent& source = fontSource();
    // A component that inherits its font first takes over the parent's font properties that it
    // does not store itself, then leaves the parent. Without this, setting only Font.Height on a
    // label that inherits bold Tahoma would lose both the face and the weight.
    if (&source != this) {
        for (const char* fontProperty : {"Font.Name", "Font.Height", "Font.Style", "Font.Color", "Font.Charset"})
            if (const std::optional<std::string> value = source.storedProperty(fontProperty); value && !storedProperty(fontProperty))
                setProperty(fontProperty, *value);
        setProperty("ParentFont", "False");
    }
    setProperty(name, text);
    if (window_ != nullptr && window_->GetSafeHwnd() != nullptr) {
        // The message carries the address of the local CFont, so it has to be sent and not posted:
        // the object must live until the window has handled it.
        CFont shown = font();
        window_->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(&shown), TRUE);
    }
}

namespace {

// A memo's ScrollBars: ssVertical, ssHorizontal, ssBoth or ssNone.
DWORD MemoScrollBarStyle(const std::string& scrollBars)
{
    const bool both = SameText(scrollBars, "ssBoth");
    // Each bar is on for its own name or for ssBoth; any other text, an empty one included, gives
    // no bars.
    return (both || SameText(scrollBars, "ssVertical") ? WS_VSCROLL : 0) | (both || SameText(scrollBars, "ssHorizontal") ? WS_HSCROLL : 0);
}

} // namespace

// Makes the window for the component's kind from the stored design and keeps it in window_. Each
// branch sets its own contents, and the font and the disabled state follow at the end for kinds
// that have a window. The parent's window must exist already, and a tab sheet expects its page
// control's window here.
void FormComponent::createWindow(CWnd& parentWindow, unsigned id)
{
    // Set before the switch so that drawn components, which return without a window, still know
    // which window to repaint.
    host_ = &parentWindow;
    DWORD style = WS_CHILD;
    if (IsTrueText(storedProperty("Visible"), true))
        style |= WS_VISIBLE;
    // The default depends on the kind: labels, containers, progress bars and animations are
    // skipped by the Tab key unless the design says otherwise.
    if (IsTrueText(storedProperty("TabStop"), kind_ != FormControlKind::Label && kind_ != FormControlKind::Panel
            && kind_ != FormControlKind::GroupBox && kind_ != FormControlKind::ProgressBar && kind_ != FormControlKind::TabSheet
            && kind_ != FormControlKind::Animation))
        style |= WS_TABSTOP;
    const CRect rect = bounds();
    // Asks whether this kind's text property is Text, and reads Caption if not.
    const std::string caption = storedProperty(IsTextProperty(kind_, "Text") ? "Text" : "Caption").value_or("");
    switch (kind_) {
    case FormControlKind::Label: {
        // A label's click reaches its OnClick.
        style |= SS_NOTIFY;
        if (SameText(className_, "TGlowLabel")) {
            auto label = std::make_unique<TGlowLabelWnd>(*this);
            label->Create(ToWindowText(caption), style, rect, parentWindow, id);
            window_ = std::move(label);
            break;
        }
        auto label = std::make_unique<CStatic>();
        label->Create(ToWindowText(caption), style, rect, &parentWindow, id);
        window_ = std::move(label);
        break;
    }
    case FormControlKind::Edit:
    case FormControlKind::Memo: {
        auto edit = std::make_unique<CEdit>();
        DWORD editStyle = style | WS_BORDER | ES_AUTOHSCROLL;
        // A memo swaps horizontal scrolling for several lines, vertical scrolling and an Enter key
        // that starts a new line.
        if (kind_ == FormControlKind::Memo)
            editStyle = (editStyle & ~ES_AUTOHSCROLL) | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | MemoScrollBarStyle(storedProperty("ScrollBars").value_or(""));
        if (IsTrueText(storedProperty("ReadOnly"), false))
            editStyle |= ES_READONLY;
        // A PasswordChar other than #0 masks what is typed.
        if (const std::optional<std::string> mask = storedProperty("PasswordChar"); kind_ == FormControlKind::Edit && mask && !mask->empty() && (*mask)[0] != '\0')
            editStyle |= ES_PASSWORD;
        edit->Create(editStyle, rect, &parentWindow, id);
        // Splitting and joining again makes each line break CR LF, the form a multi-line edit
        // control needs.
        const std::string text = kind_ == FormControlKind::Memo ? JoinLines(SplitLines(storedProperty("Lines.Strings").value_or(""))) : caption;
        edit->SetWindowText(ToWindowText(text));
        window_ = std::move(edit);
        break;
    }
    case FormControlKind::Button:
    case FormControlKind::CheckBox:
    case FormControlKind::RadioButton: {
        // These two classes are drawn from images and have their own creation path. The other
        // button classes, TAeroButton included, become ordinary buttons.
        if (SameText(className_, "TAeroPngButton") || SameText(className_, "TAeroBackButton")) {
            createGlassButton(parentWindow, style, id);
            break;
        }
        auto button = std::make_unique<CButton>();
        // Default matters only for push buttons, since the two checks below replace the style for
        // check boxes and radio buttons.
        DWORD kind = IsTrueText(storedProperty("Default"), false) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        if (kind_ == FormControlKind::CheckBox)
            kind = BS_AUTOCHECKBOX;
        if (kind_ == FormControlKind::RadioButton)
            kind = BS_AUTORADIOBUTTON;
        button->Create(ToWindowText(caption), style | kind, rect, &parentWindow, id);
        if (IsTrueText(storedProperty("Checked"), false))
            button->SetCheck(BST_CHECKED);
        window_ = std::move(button);
        break;
    }
    case FormControlKind::ListBox:
    case FormControlKind::CheckListBox:
    case FormControlKind::ComboBox: {
        // The common base type lets the three list kinds share the filling and selecting code
        // below.
        std::unique_ptr<CListItemsWnd> list;
        if (kind_ == FormControlKind::ComboBox) {
            auto combo = std::make_unique<CComboBox>();
            combo->Create(style | (IsEditableCombo(*this) ? CBS_DROPDOWN : CBS_DROPDOWNLIST), rect, &parentWindow, id);
            list = std::move(combo);
        } else if (kind_ == FormControlKind::CheckListBox) {
            auto checkList = std::make_unique<CCheckListBox>();
            checkList->Create(style | WS_BORDER | LBS_NOTIFY, rect, &parentWindow, id);
            list = std::move(checkList);
        } else {
            auto listBox = std::make_unique<CListBox>();
            // ExtendedSelect counts only together with MultiSelect, and it is on unless the design
            // turns it off.
            if (IsTrueText(storedProperty("MultiSelect"), false))
                style |= IsTrueText(storedProperty("ExtendedSelect"), true) ? LBS_EXTENDEDSEL : LBS_MULTIPLESEL;
            listBox->Create(style | WS_BORDER | LBS_NOTIFY, rect, &parentWindow, id);
            list = std::move(listBox);
        }
        for (const std::string& item : SplitLines(storedProperty("Items.Strings").value_or("")))
            list->AddString(ToWindowText(item));
        // The selection comes after the items, because an index can only be selected once its item
        // exists. The default of -1 selects none.
        list->SetCurSel(IntegerOf(storedProperty("ItemIndex"), -1));
        window_ = std::move(list);
        break;
    }
    case FormControlKind::GroupBox:
    case FormControlKind::Panel: {
        auto container = std::make_unique<FormContainerWnd>(*this);
        container->Create(nullptr, ToWindowText(caption), style, rect, &parentWindow, id);
        window_ = std::move(container);
        break;
    }
    case FormControlKind::ProgressBar: {
        auto progress = std::make_unique<CProgressCtrl>();
        progress->Create(style, rect, &parentWindow, id);
        // The range goes before the position: with a Max of 200, a position of 150 set first would
        // be cut to the control's initial limit of 100.
        progress->SetRange32(IntegerOf(storedProperty("Min"), 0), IntegerOf(storedProperty("Max"), 100));
        progress->SetPos(IntegerOf(storedProperty("Position"), 0));
        window_ = std::move(progress);
        break;
    }
    case FormControlKind::TreeView: {
        auto tree = std::make_unique<CTreeCtrl>();
        tree->Create(style | WS_BORDER, rect, &parentWindow, id);
        InsertDesignedNodes(*tree, DesignedTreeNodes(*this), TVI_ROOT);
        window_ = std::move(tree);
        break;
    }
    case FormControlKind::HtmlViewer: {
        auto viewer = std::make_unique<CHtmlViewer>();
        viewer->Create(style | WS_BORDER | WS_VSCROLL, rect, &parentWindow, id);
        window_ = std::move(viewer);
        break;
    }
    case FormControlKind::TrackBar: {
        auto slider = std::make_unique<CSliderCtrl>();
        slider->Create(style | (SameText(storedProperty("Orientation").value_or(""), "trVertical") ? TBS_VERT : 0), rect, &parentWindow, id);
        slider->SetRange(IntegerOf(storedProperty("Min"), 0), IntegerOf(storedProperty("Max"), 10));
        slider->SetPos(IntegerOf(storedProperty("Position"), 0));
        window_ = std::move(slider);
        break;
    }
    case FormControlKind::UpDown: {
        auto spin = std::make_unique<CSpinButtonCtrl>();
        spin->Create(style | (SameText(storedProperty("Orientation").value_or(""), "udHorizontal") ? UDS_HORZ : 0), rect, &parentWindow, id);
        spin->SetRange32(IntegerOf(storedProperty("Min"), 0), IntegerOf(storedProperty("Max"), 100));
        spin->SetPos32(IntegerOf(storedProperty("Position"), 0));
        window_ = std::move(spin);
        break;
    }
    case FormControlKind::PageControl: {
        // Starts without tabs; each tab sheet adds its own when its createWindow runs.
        auto tabs = std::make_unique<CTabCtrl>();
        tabs->Create(style, rect, &parentWindow, id);
        window_ = std::move(tabs);
        break;
    }
    case FormControlKind::TabSheet:
        createTabSheet(parentWindow, style, id);
        break;
    case FormControlKind::Animation: {
        auto animation = std::make_unique<TAnimateWnd>();
        animation->Create(style | (IsTrueText(storedProperty("Center"), true) ? ACS_CENTER : 0), rect, &parentWindow, id);
        window_ = std::move(animation);
        break;
    }
    case FormControlKind::ListView: {
        auto view = std::make_unique<CListCtrl>();
        view->Create(style | LVS_REPORT | WS_BORDER, rect, &parentWindow, id);
        // Columns are numbered from 0 without gaps. The loop ends at the first index that has
        // neither a caption nor a width, so later columns would not be found.
        for (int column = 0; storedProperty("Columns[" + std::to_string(column) + "].Caption")
                              || storedProperty("Columns[" + std::to_string(column) + "].Width"); ++column) {
            const std::string prefix = "Columns[" + std::to_string(column) + "].";
            view->InsertColumn(column, ToWindowText(storedProperty(prefix + "Caption").value_or("")), IntegerOf(storedProperty(prefix + "Width"), 50));
        }
        for (const DesignedListItem& item : DesignedListItems(*this)) {
            // The caption fills column 0, so the first sub-item goes to column 1. The columns have
            // to exist before these texts are set.
            const int row = view->InsertItem(view->GetItemCount(), ToWindowText(item.caption));
            for (std::size_t column = 0; column < item.subItems.size(); ++column)
                view->SetItemText(row, static_cast<int>(column) + 1, ToWindowText(item.subItems[column]));
        }
        window_ = std::move(view);
        break;
    }
    case FormControlKind::FolderView:
        window_ = CreateFolderWindow(*this, style, rect, parentWindow, id);
        break;
    case FormControlKind::Drawn:
    case FormControlKind::Windowless:
    case FormControlKind::Placeholder:
        // Leaves before the shared steps below, which need a window.
        return;
    }
    CFont controlFont = font();
    window_->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(&controlFont), FALSE);
    if (IsTrueText(storedProperty("Enabled"), true) == false)
        window_->EnableWindow(FALSE);
}

// Counts only tab sheets among the siblings, so a third child that follows one sheet and one other
// component gets index 1.
int FormComponent::sheetIndex() const
{
    int index = 0;
    for (const auto& sibling : parent_->children()) {
        if (sibling.get() == this)
            return index;
        if (sibling->kind() == FormControlKind::TabSheet)
            ++index;
    }
    return -1;
}

// A sheet lies over its page control's display area, as a sibling of the page control (so its
// controls' notifications reach the dialog through the containers), shown while its tab is
// chosen: the page control's ActivePage, else its first sheet.
void FormComponent::createTabSheet(CWnd& tabsWindow, DWORD style, unsigned id)
{
    auto* tabs = dynamic_cast<CTabCtrl*>(&tabsWindow);
    CWnd* surface = tabsWindow.GetParent();
    if (tabs == nullptr || surface == nullptr)
        return;
    host_ = surface;
    const int index = tabs->InsertItem(sheetIndex(), ToWindowText(storedProperty("Caption").value_or("")));
    const std::string active = parent_->storedProperty("ActivePage").value_or("");
    // Without an ActivePage the sheet whose tab landed at index 0 is shown. Otherwise the names
    // are compared, ignoring case.
    const bool shown = active.empty() ? index == 0 : SameText(active, name_);
    if (shown)
        tabs->SetCurSel(index);
    CRect area = parent_->bounds();
    // With FALSE, AdjustRect turns the control's outer rectangle into the area below its tabs
    // where the pages go.
    tabs->AdjustRect(FALSE, &area);
    auto sheet = std::make_unique<FormContainerWnd>(*this);
    // The tab choice overrides the sheet's own Visible property in both directions.
    sheet->Create(nullptr, ToWindowText(storedProperty("Caption").value_or("")), shown ? style | WS_VISIBLE : style & ~WS_VISIBLE, area, surface, id);
    // The sheet is a sibling of the tab control and covers part of it, so it must be above it in
    // the window order to be seen.
    sheet->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    window_ = std::move(sheet);
}

void FormComponent::createGlassButton(CWnd& parentWindow, DWORD style, unsigned id)
{
    auto button = std::make_unique<TAeroPngButtonWnd>();
    button->Create(nullptr, "", style, bounds(), &parentWindow, id);
    if (SameText(className_, "TAeroBackButton")) {
        const SystemProfile& profile = TheMachine().profile();
        // The image set depends on the display, from 120 dpi up, and on a Windows version above
        // 6.1: 6.1 gives false, 6.2 and 10.0 give true.
        const BackButtonImages names = BackButtonImageNames(profile.displayDpi >= 120, profile.major > 6 || (profile.major == 6 && profile.minor > 1));
        button->SetImage(TAeroPngButtonWnd::NormalImage, BackButtonImage(names.normal));
        button->SetImage(TAeroPngButtonWnd::DisabledImage, BackButtonImage(names.disabled));
        button->SetImage(TAeroPngButtonWnd::DownImage, BackButtonImage(names.down));
        button->SetImage(TAeroPngButtonWnd::HotImage, BackButtonImage(names.hot));
    } else {
        const std::pair<TAeroPngButtonWnd::Image, const char*> images[] = {{TAeroPngButtonWnd::NormalImage, "PngImage.Data"},
            {TAeroPngButtonWnd::DisabledImage, "PngImageDisabled.Data"}, {TAeroPngButtonWnd::DownImage, "PngImageDown.Data"},
            {TAeroPngButtonWnd::HotImage, "PngImageHot.Data"}};
        // An image missing from the design is passed on as an empty picture.
        for (const auto& [kind, property] : images)
            button->SetImage(kind, PictureOfPng(storedProperty(property).value_or("")));
    }
    // This and the glass test use the button itself, so they must come before the move into
    // window_ empties the pointer.
    const CRect placed = button->GetSafeHwnd() != nullptr ? bounds() : CRect();
    // Double buffered only off the glass.
    const bool onGlass = button->GetSafeHwnd() != nullptr && IsControlOnGlass(*button);
    window_ = std::move(button);
    setProperty("DoubleBuffered", BooleanText(!onGlass));
    if (!placed.IsRectEmpty()) {
        CRect rect;
        // Reads back the rectangle the button really has after its images were set, converted from
        // the screen to the parent, so that bounds agrees with the window.
        window_->GetWindowRect(&rect);
        parentWindow.ScreenToClient(&rect);
        setStoredBounds(rect);
    }
}

void FormComponent::setStoredBounds(const CRect& rect)
{
    // Writes straight into the stored texts and not through setProperty, so no window is moved.
    // Left and Top come from the corner, Width and Height are computed, and missing entries are
    // added.
    for (const auto& [name, value] : {std::pair<const char*, int>{"Left", rect.left}, {"Top", rect.top}, {"Width", rect.Width()}, {"Height", rect.Height()}}) {
        bool found = false;
        for (auto& [propertyName, stored] : properties_)
            if (SameText(propertyName, name)) {
                stored = std::to_string(value);
                found = true;
            }
        if (!found)
            properties_.emplace_back(name, std::to_string(value));
    }
}

// Recomputes a glowing label's rectangle after Glow or GlowSize changed: the old margin comes off,
// the text is measured if AutoSize applies, and the new margin goes on. Without AutoSize, going
// from size 10 to 4 turns (10, 10) with 100 by 20 into (16, 16) with 88 by 8, then into (13, 13)
// with 94 by 14.
void FormComponent::adjustGlowBounds()
{
    CRect rect = bounds();
    // glowIncluded_ remembers the size whose margin is already in the bounds. Clearing it with the
    // deflation keeps the margin from being taken off twice.
    if (glowIncluded_) {
        rect.DeflateRect(GlowMargin(*glowIncluded_), GlowMargin(*glowIncluded_));
        glowIncluded_.reset();
    }
    // Measuring needs the label's window for its device context; without one the present size is
    // kept.
    if (IsTrueText(storedProperty("AutoSize"), true) && window_ != nullptr) {
        CClientDC dc(window_.get());
        CFont labelFont = font();
        const CFont oldFont = dc->SelectObject(labelFont);
        const bool accelerators = IsTrueText(storedProperty("ShowAccelChar"), true);
        // An empty caption, or a lone accelerator mark, is measured as a space so that the label
        // keeps the height of one line.
        CString caption = ToWindowText(property("Caption").value_or(""));
        if (caption.IsEmpty() || (accelerators && caption == "&"))
            caption = " ";
        // A word-wrapped caption breaks within the label's width.
        CRect measured(0, 0, rect.Width(), 0);
        dc->DrawText(caption, measured, DT_CALCRECT | (IsTrueText(storedProperty("WordWrap"), false) ? DT_WORDBREAK : 0) | (accelerators ? 0 : DT_NOPREFIX));
        const CSize size = measured.Size();
        dc->SelectObject(oldFont);
        const bool rightJustified = SameText(storedProperty("Alignment").value_or(""), "taRightJustify");
        // A right-justified label grows to the left and keeps its right edge; the others keep
        // their top left corner.
        rect = rightJustified ? CRect(rect.right - size.cx, rect.top, rect.right, rect.top + size.cy) : CRect(rect.TopLeft(), size);
    }
    const int glowSize = static_cast<int>(IntegerOf(storedProperty("GlowSize"), 10));
    if (IsTrueText(storedProperty("Glow"), false) && glowSize > 0) {
        rect.InflateRect(GlowMargin(glowSize), GlowMargin(glowSize));
        glowIncluded_ = glowSize;
    }
    setStoredBounds(rect);
    if (window_ != nullptr && window_->GetSafeHwnd() != nullptr)
        window_->MoveWindow(&rect);
}

// Paints a component without a window onto its container, in the container's coordinates. A loaded
// picture is drawn whatever the class; otherwise the class name chooses between gauge, bevel and
// shape, and anything else paints nothing.
void FormComponent::draw(CDC& dc) const
{
    if (!IsTrueText(storedProperty("Visible"), true))
        return;
    if (!picture_.IsEmpty()) {
        CRect target = bounds();
        if (!IsTrueText(storedProperty("Stretch"), false)) {
            const CSize size = picture_.GetSize();
            const bool centred = IsTrueText(storedProperty("Center"), false);
            // Without Stretch the picture keeps its own size. In a box 100 wide, a centred picture
            // 60 wide starts 20 pixels in; one larger than the box starts outside it.
            target = CRect(CPoint(centred ? target.left + (target.Width() - size.cx) / 2 : target.left,
                               centred ? target.top + (target.Height() - size.cy) / 2 : target.top),
                size);
        }
        // A disabled PNG image shows at half its alpha.
        const bool faded = SameText(className_, "TAeroPngImage") && !IsTrueText(storedProperty("Enabled"), true);
        dc.DrawBitmap(faded ? FadedPicture(picture_, 128) : picture_, target);
        return;
    }
    if (SameText(className_, "TGauge")) {
        drawGauge(dc);
        return;
    }
    if (SameText(className_, "TBevel")) {
        drawBevel(dc);
        return;
    }
    if (!SameText(className_, "TShape"))
        return;
    // White serves both for a missing colour and for a text FormColour cannot read; the pen does
    // the same with black.
    const CBrush brush(FormColour(storedProperty("Brush.Color").value_or("clWhite")).value_or(RGB(255, 255, 255)));
    const CPen pen(PS_SOLID, 1, FormColour(storedProperty("Pen.Color").value_or("clBlack")).value_or(0));
    const CBrush oldBrush = dc.SelectObject(brush);
    const CPen oldPen = dc.SelectObject(pen);
    dc.Rectangle(bounds());
    // The old brush and pen go back before the local ones are destroyed at the end of the
    // function.
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

// A raised bevel is light above and left of its shadow, a lowered one (the default) the other way
// round: two lines along one edge, a box, or a frame of two boxes one pixel apart (etched).
void FormComponent::drawBevel(CDC& dc) const
{
    const CRect rect = bounds();
    const bool raised = SameText(storedProperty("Style").value_or("bsLowered"), "bsRaised");
    const COLORREF first = GetSysColor(raised ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW);
    const COLORREF second = GetSysColor(raised ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT);
    const std::string shape = storedProperty("Shape").value_or("bsBox");
    // Draws one line in the first colour and its copy, one step further, in the second. That is
    // why the bottom and right variants start two pixels inside the edge: the copy takes the last
    // pixel.
    const auto lines = [&dc, first, second](CRect line, CSize step) {
        dc.FillSolidRect(line, first);
        line.OffsetRect(step.cx, step.cy);
        dc.FillSolidRect(line, second);
    };
    if (SameText(shape, "bsTopLine"))
        lines(CRect(rect.left, rect.top, rect.right, rect.top + 1), CSize(0, 1));
    else if (SameText(shape, "bsBottomLine"))
        lines(CRect(rect.left, rect.bottom - 2, rect.right, rect.bottom - 1), CSize(0, 1));
    else if (SameText(shape, "bsLeftLine"))
        lines(CRect(rect.left, rect.top, rect.left + 1, rect.bottom), CSize(1, 0));
    else if (SameText(shape, "bsRightLine"))
        lines(CRect(rect.right - 2, rect.top, rect.right - 1, rect.bottom), CSize(1, 0));
    else if (SameText(shape, "bsBox"))
        dc.Draw3dRect(rect, first, second);
    else if (SameText(shape, "bsFrame")) {
        // The second box is drawn first, so the first colour lies on top where the two boxes
        // cross.
        dc.Draw3dRect(CRect(rect.left + 1, rect.top + 1, rect.right, rect.bottom), second, second);
        dc.Draw3dRect(CRect(rect.left, rect.top, rect.right - 1, rect.bottom - 1), first, first);
    }
}

// A one-pixel frame (unless BorderStyle is bsNone) around the back colour, and the done part
// in the fore colour from the left, as wide as its share of the range, truncated.
void FormComponent::drawGauge(CDC& dc) const
{
    CRect inner = bounds();
    if (!SameText(storedProperty("BorderStyle").value_or("bsSingle"), "bsNone")) {
        dc.Draw3dRect(inner, RGB(0, 0, 0), RGB(0, 0, 0));
        inner.DeflateRect(1, 1);
    }
    if (inner.IsRectEmpty())
        return;
    dc.FillSolidRect(inner, FormColour(storedProperty("BackColor").value_or("clWhite")).value_or(RGB(255, 255, 255)));
    const std::int64_t minimum = IntegerOf(storedProperty("MinValue"), 0);
    const std::int64_t maximum = IntegerOf(storedProperty("MaxValue"), 100);
    const std::int64_t progress = std::clamp<std::int64_t>(IntegerOf(storedProperty("Progress"), 0), minimum, maximum);
    if (maximum <= minimum)
        return;
    // With 98 pixels inside the frame and a progress of 33 in 0 to 100, 98 * 33 / 100 gives 32
    // pixels. The 64-bit values keep the product from overflowing.
    const int done = static_cast<int>(inner.Width() * (progress - minimum) / (maximum - minimum));
    if (done > 0)
        dc.FillSolidRect(CRect(inner.left, inner.top, inner.left + done, inner.bottom),
            FormColour(storedProperty("ForeColor").value_or("clBlack")).value_or(RGB(0, 0, 0)));
}

void FormComponent::setPicture(const std::string& png)
{
    // Invalidated before and after: the picture may change the bounds, so both the old place and
    // the new one need a repaint.
    invalidate();
    picture_ = PictureOfPng(png);
    // A PNG image takes the size of its picture.
    const CSize size = picture_.IsEmpty() ? CSize() : picture_.GetSize();
    if (SameText(className_, "TAeroPngImage") && size.cx > 0 && size.cy > 0)
        setStoredBounds(CRect(bounds().TopLeft(), size));
    invalidate();
}

void FormComponent::invalidate() const
{
    // Does nothing until createWindow has set the host, so a picture may be set earlier.
    if (host_ != nullptr && host_->GetSafeHwnd() != nullptr) {
        const CRect place = bounds();
        host_->InvalidateRect(&place, FALSE);
    }
}

bool IsEditableCombo(const FormComponent& combo)
{
    const std::string style = combo.property("Style").value_or("csDropDown");
    // Only csDropDown, the default, and csSimple let the user type; other styles get a pure
    // drop-down list in createWindow.
    return SameText(style, "csDropDown") || SameText(style, "csSimple");
}

FormComponent* FindComponent(FormComponent& root, std::string_view name)
{
    // The root is tested before its children and each branch is searched to its end, so the first
    // component in that order wins if a name occurs twice.
    if (SameText(root.name(), name))
        return &root;
    for (const auto& child : root.children())
        if (FormComponent* found = FindComponent(*child, name))
            return found;
    return nullptr;
}

FormComponent* DrawnComponentAt(const FormComponent& parent, CPoint point)
{
    const auto& children = parent.children();
    // Goes backwards so that the later child wins where two overlap. Hidden and disabled ones are
    // passed over, which lets the point reach a component beneath. Only direct children are looked
    // at.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->kind() == FormControlKind::Drawn && IsTrueText((*child)->property("Visible"), true)
            && IsTrueText((*child)->property("Enabled"), true) && (*child)->bounds().PtInRect(point))
            return child->get();
    return nullptr;
}

namespace {

void CollectComponents(FormComponent& component, std::vector<FormComponent*>& all)
{
    for (const auto& child : component.children()) {
        // A component goes in before its own children, so parents come first in the list.
        all.push_back(child.get());
        CollectComponents(*child, all);
    }
}

} // namespace

// Lists the components below the root, without the root itself. The pointers belong to the
// component tree and last only as long as it does.
std::vector<FormComponent*> AllComponents(FormComponent& root)
{
    std::vector<FormComponent*> all;
    CollectComponents(root, all);
    return all;
}
