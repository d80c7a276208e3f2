/*
 * Readies a wizard dialog for display and takes the previous one out of service.
 * PrepareDialogForFill empties the event slots listed in kWiredSlots; FillDialogFromVariables
 * wires them again and walks the components of the form, passing each through the character set,
 * double buffering and class-specific filling steps. A FillContext carries the dialog's key,
 * folder and glass state through that walk and collects the trees and check lists whose handlers
 * have to run afterwards. Texts go through the recorded text table, so that references are
 * expanded from the design text and not from what an earlier fill left in the control. Both entry
 * points work inside a DialogFillingScope, and RunPostFill follows only once that scope has
 * closed.
 */
#include "setup/wizard/DialogFill.h"

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/HtmlViewer.h"
#include "platform/gdi/DC.h"
#include "platform/wnd/PaintDC.h"
#include "setup/wizard/AnimationPlayer.h"
#include "platform/wnd/ListBox.h"
#include "platform/wnd/ListCtrl.h"
#include "platform/wnd/ProgressCtrl.h"
#include "platform/wnd/TreeCtrl.h"
#include "setup/base/BooleanText.h"
#include "setup/base/CompilerVariables.h"
#include "setup/base/DecimalText.h"
#include "setup/base/Newlines.h"
#include "setup/base/PathText.h"
#include "setup/base/RichText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/base/Utf8.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/WizardTitle.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/wizard/ComponentTree.h"
#include "setup/wizard/DialogEngine.h"
#include "setup/wizard/DialogFilling.h"
#include "setup/wizard/FlashFrame.h"
#include "setup/wizard/FolderComponents.h"
#include "setup/wizard/FormColours.h"
#include "setup/wizard/GlassFrame.h"
#include "setup/wizard/HtmlPages.h"
#include "setup/wizard/ProgressDisplay.h"
#include "setup/wizard/PropertyText.h"
#include "setup/wizard/RecordedTextTable.h"
#include "setup/wizard/TreeNodeData.h"
#include "setup/wizard/WindowText.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

namespace {

// When a slot is wired: always, for bound controls only, or for bound and Tag-1 ones.
enum class Wired { Always, Bound, BoundOrTagOne };

// One row ties one event slot of a class to a template handler, so a class with two events has two
// rows: a TComboBox gets OnChange in each fill but OnClick only when bound. The condition counts
// for wiring only; PrepareDialogForFill empties the slot whatever it says.
struct WiredSlot {
    std::string_view className;
    std::string_view slot;
    std::string_view handler;
    Wired when;
};

// The slots each class's events arrive through and the handlers they are wired to.
constexpr std::array<WiredSlot, 33> kWiredSlots{{
    {"TFileListBox", "OnChange", "FileListBox1Change", Wired::Always},
    {"TPTShellList", "OnChange", "PTShellList1Change", Wired::Always},
    {"TPTShellList", "OnFolderChanged", "PTShellList1FolderChanged", Wired::Always},
    {"TDirectoryListBox", "OnChange", "DirectoryListBox1Change", Wired::Always},
    {"TPTShellTree", "OnChange", "PTShellTree1Change", Wired::Always},
    {"TDriveComboBox", "OnChange", "DriveComboBox1Change", Wired::Always},
    {"TPTShellCombo", "OnChange", "PTShellCombo1Change", Wired::Always},
    {"TLabel", "OnClick", "Label1Click", Wired::Always},
    {"TAeroButton", "OnClick", "AeroButton1Click", Wired::Always},
    {"TButton", "OnClick", "Button1Click", Wired::Always},
    {"TAeroBackButton", "OnClick", "AeroBackButton1Click", Wired::Always},
    {"TAeroPngButton", "OnClick", "AeroPngButton1Click", Wired::Always},
    {"TRzBmpButton", "OnClick", "Button1Click", Wired::Always},
    {"TSpeedButton", "OnClick", "SpeedButton1Click", Wired::Always},
    {"TBitBtn", "OnClick", "BitBtn1Click", Wired::Always},
    {"TImage", "OnClick", "Image1Click", Wired::Always},
    {"TShape", "OnMouseUp", "Shape1MouseUp", Wired::Always},
    {"TRzCheckBox", "OnClick", "CheckBox1Click", Wired::Always},
    {"TRzRadioButton", "OnClick", "RadioButton1Click", Wired::Always},
    {"TListBox", "OnClick", "ListBox1Click", Wired::Always},
    {"TMemo", "OnChange", "Memo1Change", Wired::Bound},
    {"TRichEdit", "OnChange", "RichEdit1Change", Wired::Bound},
    {"THtmlViewer", "OnMetaRefresh", "htmlLite1MetaRefresh", Wired::Always},
    {"THtmlViewer", "OnHotSpotClick", "htmlLite1HotSpotClick", Wired::Always},
    {"TCheckListBox", "OnClick", "CheckListBox1Click", Wired::Always},
    {"TCheckListBox", "OnClickCheck", "CheckListBox1ClickCheck", Wired::BoundOrTagOne},
    {"TComboBox", "OnChange", "ComboBox1Change", Wired::Always},
    {"TComboBox", "OnClick", "ComboBox1Click", Wired::Bound},
    {"TEdit", "OnChange", "Edit1Change", Wired::Always},
    {"TMaskEdit", "OnChange", "MaskEdit1Change", Wired::Always},
    {"TMaskEdit", "OnKeyUp", "MaskEdit1KeyUp", Wired::Always},
    {"TTrackBar", "OnChange", "TrackBar1Change", Wired::Always},
    {"TTreeView", "OnChange", "TreeView1Change", Wired::Always},
}};

// Stands for "no variable behind this control". A control without a hint gets it as its bound
// text, and the fill treats anything that differs from it as bound. An empty value therefore still
// counts as bound, and can clear an edit's design text or uncheck a box.
constexpr std::string_view kMissingVariable = "$VESKNX$";

// Character set names with their Windows numbers. ANSI_CHARSET is 0, which is also what
// GetCharsetOverride returns for a name not found here, so the number alone cannot tell whether an
// override exists.
constexpr std::array<std::pair<std::string_view, int>, 19> kCharsets{{
    {"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2}, {"MAC_CHARSET", 77}, {"SHIFTJIS_CHARSET", 128},
    {"HANGEUL_CHARSET", 129}, {"JOHAB_CHARSET", 130}, {"GB2312_CHARSET", 134}, {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161}, {"TURKISH_CHARSET", 162}, {"VIETNAMESE_CHARSET", 163}, {"HEBREW_CHARSET", 177},
    {"ARABIC_CHARSET", 178}, {"BALTIC_CHARSET", 186}, {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222},
    {"EASTEUROPE_CHARSET", 238}, {"OEM_CHARSET", 255},
}};

// The filled classes whose font takes the character set override.
constexpr std::array<std::string_view, 29> kCharsetClasses{
    "TFileListBox", "TPTShellList", "TDirectoryListBox", "TPTShellTree", "TFilterComboBox", "TPageControl", "TDriveComboBox",
    "TPTShellCombo", "TLabel", "TGlowLabel", "TFlashFrame", "TPanel", "TGroupBox", "TStaticText", "TGauge", "TAeroButton",
    "TSpeedButton", "TRzBmpButton", "TBitBtn", "TMemo", "TRichEdit", "TRzCheckBox", "TRzRadioButton", "TListBox",
    "TTreeView", "TCheckListBox", "TComboBox", "TEdit", "TMaskEdit"};

// The override's name in "$CHARSET_OVERRIDE$" (doubled backslashes collapsed).
std::string CharsetOverrideName()
{
    return CollapseBackslashes(GetExpandedVariableOrEmpty("CHARSET_OVERRIDE"));
}

// The form itself takes the font override whatever its class; other components take it only when
// their class is in kCharsetClasses.
void ApplyCharsetOverride(FormComponent& component, bool isDialog)
{
    // This test must come before the number is used: without it an unset or unknown name would put
    // character set 0 on the fonts.
    if (!HasCharsetOverride())
        return;
    const bool filled = std::any_of(kCharsetClasses.begin(), kCharsetClasses.end(), [&](std::string_view name) { return SameText(name, component.className()); });
    if (isDialog || filled)
        component.setProperty("Font.Charset", std::to_string(GetCharsetOverride()));
    // A web page viewer has a character set of its own.
    if (SameText(component.className(), "THtmlViewer"))
        component.setProperty("CharSet", std::to_string(GetCharsetOverride()));
}

bool TranslationActive()
{
    return !TheEngineState().languageName.empty();
}

// The kind alone is not enough: the control must also have a Caption property, otherwise the
// caption rule would give it one it was not designed with.
bool HasCaption(const FormComponent& component)
{
    switch (component.kind()) {
    case FormControlKind::Label:
    case FormControlKind::Button:
    case FormControlKind::CheckBox:
    case FormControlKind::RadioButton:
    case FormControlKind::GroupBox:
    case FormControlKind::Panel:
    case FormControlKind::TabSheet:
        return component.property("Caption").has_value();
    default:
        return false;
    }
}

// The caption rule: the recorded design text, translated when a translation is active,
// with its references expanded.
std::string FilledCaption(const std::string& dialogKey, const std::string& controlName, const std::string& current)
{
    // The current text is handed to the table first and the result then comes from the table.
    // After an earlier fill, current may already hold expanded text, in which the references are
    // gone and could not follow a changed variable.
    TheRecordedTextTable().RecordDefaultText(dialogKey, controlName, current);
    return ExpandVariables(TranslationActive() ? TheRecordedTextTable().GetLocalizedText(dialogKey, controlName) : TheRecordedTextTable().GetRecordedText(dialogKey, controlName));
}

// Brings the title to the form the logo flag asks for: without a suffix when the flag is set, with
// exactly one added when it is missing and the flag is clear. Testing the ending first makes
// repeated fills harmless: with a suffix " - Demo", "Setup" becomes "Setup - Demo" and stays that
// way on the next pass.
std::string WithTitleSuffix(std::string caption)
{
    const std::string suffix = GetWizardCaptionSuffix();
    const bool hasSuffix = caption.ends_with(suffix);
    if (TheEngineState().logo && hasSuffix)
        caption.resize(caption.size() - suffix.size());
    else if (!TheEngineState().logo && !hasSuffix)
        caption += suffix;
    return caption;
}


// State of a single fill, built in FillDialogFromVariables and passed by reference to the steps.
// The component pointers are borrowed from the form, so the context must not outlive it.
struct FillContext {
    std::string dialogKey;
    std::string dialogFolder;
    // Check lists and trees in the order they were filled; RunPostFill runs their handlers at the
    // end.
    std::vector<FormComponent*> postFill;
    // The page a Tag-1 viewer tries first; empty when there is none to return to.
    std::string lastRefreshedPage;
    bool glassActive = false;  // glass of the dialog, composition asked
    bool forcedDoubleBuffer = false;
};

// GlassOrForced turns buffering on for either reason, Forced ignores glass, Combo counts glass
// only before Windows 11, and Always depends on the Windows version alone.
enum class BufferingRule { GlassOrForced, Forced, Combo, Always };

// How each class's double buffering follows glass and "#FORCE_DOUBLEBUFFER#".
constexpr std::array<std::pair<std::string_view, BufferingRule>, 26> kBufferingRules{{
    {"TListView", BufferingRule::Always}, {"TFileListBox", BufferingRule::GlassOrForced}, {"TPTShellList", BufferingRule::GlassOrForced},
    {"TDirectoryListBox", BufferingRule::GlassOrForced}, {"TPTShellTree", BufferingRule::GlassOrForced},
    {"TDriveComboBox", BufferingRule::GlassOrForced}, {"TPTShellCombo", BufferingRule::GlassOrForced}, {"TFlashFrame", BufferingRule::Forced},
    {"TPanel", BufferingRule::GlassOrForced}, {"TGroupBox", BufferingRule::GlassOrForced}, {"TStaticText", BufferingRule::GlassOrForced},
    {"TProgressBar", BufferingRule::Forced}, {"TRzBmpButton", BufferingRule::GlassOrForced}, {"TBitBtn", BufferingRule::GlassOrForced},
    {"TTabSheet", BufferingRule::GlassOrForced}, {"TMemo", BufferingRule::GlassOrForced}, {"TRichEdit", BufferingRule::Forced},
    {"TRzCheckBox", BufferingRule::Forced}, {"TRzRadioButton", BufferingRule::Forced}, {"TListBox", BufferingRule::GlassOrForced},
    {"THtmlViewer", BufferingRule::GlassOrForced}, {"TAnimate", BufferingRule::GlassOrForced}, {"TTreeView", BufferingRule::GlassOrForced},
    {"TCheckListBox", BufferingRule::GlassOrForced}, {"TComboBox", BufferingRule::Combo}, {"TEdit", BufferingRule::GlassOrForced},
}};

bool IsWindows11OrLater()
{
    // Windows 11 still reports major version 10, so the build number has to decide: 10 with build
    // 19045 is not enough, 10 with build 22000 is.
    return TheMachine().profile().major >= 10 && TheMachine().profile().build >= 22000;
}

// DoubleBuffered by the class's rule; a list view also gets the extended style of it, from
// Windows 5.2 on.
void ApplyDoubleBuffering(const FillContext& context, FormComponent& component)
{
    // A masked edit has no row in kBufferingRules. It follows glass alone and does not react to
    // the forced setting.
    const bool masked = SameText(component.className(), "TMaskEdit");
    const auto rule = std::find_if(kBufferingRules.begin(), kBufferingRules.end(), [&](const auto& row) { return SameText(row.first, component.className()); });
    if (rule == kBufferingRules.end() && !masked)
        return;
    // This is the final value for a masked edit. For that class the rule iterator is the end of
    // the table, so the switch that reads it must stay behind the test below.
    bool on = context.glassActive;
    if (!masked) {
        switch (rule->second) {
        case BufferingRule::GlassOrForced: on = context.glassActive || context.forcedDoubleBuffer; break;
        case BufferingRule::Forced: on = context.forcedDoubleBuffer; break;
        case BufferingRule::Combo: on = (context.glassActive && !IsWindows11OrLater()) || context.forcedDoubleBuffer; break;
        case BufferingRule::Always: {
            const SystemProfile& profile = TheMachine().profile();
            // Versions below 5.2 leave the control untouched, without even a DoubleBuffered value:
            // 5.1 returns here, while 5.2 and 6.0 go on.
            if (profile.major < 5 || (profile.major == 5 && profile.minor < 2))
                return;
            on = true;
            // The style is added to those already set, so the list view's other extended styles
            // survive.
            if (auto* view = dynamic_cast<CListCtrl*>(component.window()))
                view->SetExtendedStyle(view->GetExtendedStyle() | LVS_EX_DOUBLEBUFFER);
            break;
        }
        }
    }
    component.setProperty("DoubleBuffered", BooleanText(on));
}

// Steps 1 and 2 of the caption rule: the recorded design text.
std::string RecordedDesignText(const std::string& dialogKey, const FormComponent& component, const std::string& current)
{
    TheRecordedTextTable().RecordDefaultText(dialogKey, component.name(), current);
    return TheRecordedTextTable().GetRecordedText(dialogKey, component.name());
}

// The first of the files of the dialog folder that exists, as its text; nothing when none does.
std::optional<std::string> FirstExistingFile(const std::string& folder, std::initializer_list<std::string> names)
{
    // The order of the names is the order of preference; the search ends at the first file that
    // can be read.
    for (const std::string& name : names)
        if (std::optional<std::string> text = ReadFileContents(folder + name))
            return text;
    return std::nullopt;
}

// The items of a list through the caption rule as one text, each expanded; empty ones dropped.
std::vector<std::string> FilledItems(const FillContext& context, const FormComponent& component)
{
    const std::string design = component.property("Items.Strings").value_or("");
    std::vector<std::string> items;
    // The whole list is one entry in the text table and is expanded before it is split. A
    // reference whose value has several lines therefore yields several items, and a line that
    // expands to nothing disappears.
    for (const std::string& item : SplitLines(FilledCaption(context.dialogKey, component.name(), design)))
        if (!item.empty())
            items.push_back(item);
    return items;
}

// Serves list boxes, combo boxes and check lists. The items are rebuilt from the design first,
// then the bound value picks among them. Positions in the items vector are used as positions in
// the control, so both must keep the same order.
void FillList(const FillContext& context, FormComponent& component, const std::string& bound, bool isBound)
{
    auto* list = dynamic_cast<CListItemsWnd*>(component.window());
    if (list == nullptr)
        return;
    const std::vector<std::string> items = FilledItems(context, component);
    // The selection has to be read before ResetContent clears it. It is remembered by position,
    // not by text, so it may land on a different item when the list has changed.
    const int kept = list->GetCurSel();
    list->ResetContent();
    for (const std::string& item : items)
        list->AddString(ToWindowText(item));
    const HWND handle = list->GetSafeHwnd();
    // A remembered position past the end becomes no selection: position 4 is dropped when only
    // three items came back, while position 2 is set again.
    list->SetCurSel(kept < list->GetCount() ? kept : -1);
    if (component.kind() == FormControlKind::ComboBox) {
        if (!isBound)
            return;
        // An editable combo can hold text that is not among its items, so the value goes straight
        // into the edit part. Other combos need a matching item, compared without regard to case,
        // and keep the restored selection when there is none.
        if (IsEditableCombo(component)) {
            component.setProperty("Text", bound);
            return;
        }
        const auto match = std::find_if(items.begin(), items.end(), [&](const std::string& item) { return SameText(item, bound); });
        if (match != items.end())
            list->SetCurSel(static_cast<int>(match - items.begin()));
        return;
    }
    if (!isBound)
        return;
    // The value of a list holds one item text per line. Lines are compared exactly, case included,
    // unlike the combo above, and lines that match no item are skipped.
    for (const std::string& line : SplitLines(DecodeNewlines(bound))) {
        const auto match = std::find(items.begin(), items.end(), line);
        if (match == items.end())
            continue;
        const int index = static_cast<int>(match - items.begin());
        // Check lists and multiple-selection lists add up the matches; in a single-selection list
        // each match replaces the one before, so the last matching line wins. Nothing has to be
        // unchecked first, because ResetContent already removed the old items.
        if (component.kind() == FormControlKind::CheckListBox)
            static_cast<CCheckListBox*>(list)->SetCheck(index, 1);
        else if (ListItems::SelectsSeveral(handle))
            ListItems::SetItemSelected(handle, index, true);
        else
            list->SetCurSel(index);
    }
}

// The text is chosen in rising priority: recorded design text, its translation, then the bound
// value. Only if the result is empty does the tag supply a default.
void FillEdit(const FillContext& context, FormComponent& component, const std::string& bound, bool isBound)
{
    // What a password edit writes stays inside the engine.
    if (component.window() != nullptr && (component.window()->GetStyle() & ES_PASSWORD) && !component.hint().empty())
        Variables().hide(WithoutEnclosingDollars(component.hint()));
    const bool masked = SameText(component.className(), "TMaskEdit");
    std::string text = RecordedDesignText(context.dialogKey, component, component.property("Text").value_or(""));
    if (TranslationActive())
        text = TheRecordedTextTable().GetLocalizedText(context.dialogKey, component.name());
    // A masked edit keeps doubled backslashes, here and in the final write below; other edits have
    // them collapsed.
    if (isBound)
        text = masked ? bound : CollapseBackslashes(bound);
    // A variable that is bound but empty also ends up here, so the tag's default applies to it as
    // well.
    if (text.empty()) {
        static constexpr std::array<std::string_view, 4> kDefaults{"$STARTMENU$", "$TARGETDIR$", "$USERNAME$", "$USERCOMPANY$"};
        // The range test protects the array index: tag 1 reads entry 0 and tag 4 entry 3, so tag 3
        // gives "$USERNAME$". Tags outside 1 to 4 leave the edit empty.
        if (component.tag() >= 1 && component.tag() <= 4)
            text = kDefaults[static_cast<std::size_t>(component.tag() - 1)];
    }
    // Expansion follows the choice of the default, since the defaults are references themselves.
    // Backslashes are collapsed once more afterwards because the expanded values can bring in
    // doubled ones.
    text = ExpandVariables(text);
    component.setProperty("Text", masked ? text : CollapseBackslashes(text));
}

// The text of a readme or licence file of the dialog folder, by language; a rich edit takes
// rich text files before plain ones and shows either through the rich text reader.
std::optional<std::string> DocumentText(const FillContext& context, const std::string& base, bool rich)
{
    const std::string& language = TheEngineState().languageName;
    if (!rich)
        return FirstExistingFile(context.dialogFolder, {base + "." + language + ".txt", base + ".txt"});
    // Format comes before language here: a general .rtf is preferred to a .txt in the current
    // language.
    const std::optional<std::string> file = FirstExistingFile(
        context.dialogFolder, {base + "." + language + ".rtf", base + ".rtf", base + "." + language + ".txt", base + ".txt"});
    return file ? std::optional<std::string>(PlainTextOfRtf(*file)) : std::nullopt;
}

// Memos and rich edits.
void FillMemo(const FillContext& context, FormComponent& component, const std::string& bound, bool isBound)
{
    const bool rich = SameText(component.className(), "TRichEdit");
    std::string text = RecordedDesignText(context.dialogKey, component, component.property("Text").value_or(""));
    component.setProperty("ReadOnly", isBound ? "False" : "True");
    // Rich edits get their vertical bar here because the measuring at the end of this method is
    // for plain memos only.
    if (rich && component.window() != nullptr)
        component.window()->ModifyStyle(0, WS_VSCROLL);
    const int tag = component.tag();
    // Makes room for long documents before the text is set. A missing limit reads as 0 and is
    // raised to 0x100000, that is 1048576; a larger one is kept.
    if ((tag == 1 || tag == 2) && IntegerOf(component.property("MaxLength"), 0) < 0x100000)
        component.setProperty("MaxLength", std::to_string(0x100000));
    // The bound value arrives already expanded, so only the design text is expanded here.
    text = DecodeNewlines(isBound ? CollapseBackslashes(bound) : ExpandVariables(text));
    if (tag == 1 || tag == 2) {
        const std::string base = tag == 1 ? "readme" : "license";
        const std::string& language = TheEngineState().languageName;
        // The file's text is shown without expanding references in it.
        const std::optional<std::string> file = DocumentText(context, base, rich);
        const std::string files = rich ? base + "." + language + ".rtf or " + base + ".rtf, or " + base + "." + language + ".txt or " + base + ".txt"
                                       : base + "." + language + ".txt or " + base + ".txt";
        // With no file found the memo names the files it looked for: a plain memo with tag 1 and
        // the language "German" asks for "readme.German.txt or readme.txt".
        text = file ? *file : "Add a " + files + " file to your project as a support file/creative to display it here.";
    }
    component.setProperty("Text", text);
    // Must follow the setting of Text, which is what the scroll bar calculation measures.
    if (!rich)
        AdjustMemoScrollBars(component);
}

// Only Tag-1 controls show the installation's progress; others keep their designed position.
void FillProgress(FormComponent& component)
{
    if (component.tag() != 1)
        return;
    if (auto* bar = dynamic_cast<CProgressCtrl*>(component.window())) {
        // An empty value leaves the bar where it stands instead of moving it.
        const std::string progress = GetExpandedVariableOrEmpty("PROGRESS");
        if (!progress.empty())
            bar->SetPos(ProgressPercentOf(progress));
    } else if (SameText(component.className(), "TGauge") && VariableExists("PROGRESS")) {
        // A gauge has no progress control window behind it, so the percentage goes into its
        // property and the control is then invalidated to be painted again.
        component.setProperty("Progress", std::to_string(ProgressPercentOf(GetExpandedVariableOrEmpty("PROGRESS"))));
        component.invalidate();
    }
}

// The nodes' texts from their design, expanded.
void ExpandNodeTexts(CTreeCtrl& tree, HTREEITEM node, const std::vector<DesignedTreeNode>& designed)
{
    for (const DesignedTreeNode& design : designed) {
        // The tree has fewer siblings than the design; the remaining designed nodes have nothing
        // to write to.
        if (node == nullptr)
            return;
        tree.SetItemText(node, ToWindowText(ExpandVariables(design.text)));
        ExpandNodeTexts(tree, tree.GetChildItem(node), design.children);
        node = tree.GetNextSiblingItem(node);
    }
}

// A tree shows its designed nodes expanded; a Tag-1 tree holds the components instead and
// opens their popup.
void FillTree(FormComponent& component)
{
    auto* tree = dynamic_cast<CTreeCtrl*>(component.window());
    if (tree == nullptr)
        return;
    // Keeps the selected node marked while the focus is on another control.
    tree->ModifyStyle(0, TVS_SHOWSELALWAYS);
    if (component.tag() != 1) {
        ExpandNodeTexts(*tree, tree->GetRootItem(), DesignedTreeNodes(component));
        return;
    }
    // These two slots are not in kWiredSlots: only a Tag-1 tree gets them, and
    // PrepareDialogForFill does not empty them.
    component.setEventHandler("OnMouseUp", "TreeView1MouseUp");
    component.setEventHandler("OnKeyUp", "TreeView1KeyUp");
    FillComponentTreeView(*tree);
}

// The first matching row of the class table.
// The shipped player lies in the dialog folder; a Tag-1 frame plays the language's movie or
// "movie.swf", or asks for one.
void FillFlashFrame(const FillContext& context, FormComponent& component)
{
    // The player's path is set for a frame of any tag, before a movie is loaded.
    SetShippedFlashPath(context.dialogFolder + "flash.ocx");
    if (component.tag() != 1)
        return;
    const std::string& language = TheEngineState().languageName;
    // The language's movie is tried before the general one, and the first file that exists settles
    // the matter.
    for (const std::string& name : {"movie." + language + ".swf", std::string("movie.swf")}) {
        const std::string path = context.dialogFolder + name;
        if (GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES)
            continue;
        // A movie that cannot be loaded or played must not stop the fill of the dialog. The frame
        // goes blank, and the next name is not tried, since the return below follows in either
        // case.
        try {
            TFlashFrame frame(component);
            frame.loadMovie(path);
            frame.play();
        } catch (const std::exception&) {
            component.setProperty("Caption", "");
        }
        return;
    }
    component.setProperty("Caption", "Add a movie.swf file to your project to display it here.");
}

// A viewer reads pages of the dialog folder only; a Tag-1 one shows the page a refresh last
// reached, the language's index, the index, or the hint.
void FillHtmlViewer(const FillContext& context, FormComponent& component)
{
    auto* viewer = dynamic_cast<CHtmlViewer*>(component.window());
    if (viewer == nullptr)
        return;
    // Set before any page is loaded, and also for viewers without the tag.
    ReadPagesFrom(*viewer, context.dialogFolder);
    if (component.tag() != 1)
        return;
    const std::string& language = TheEngineState().languageName;
    // The candidates run from the most to the least specific. An empty name is passed over, and a
    // page that fails to load gives way to the next one.
    for (const std::string& page : {context.lastRefreshedPage, context.dialogFolder + "index." + language + ".htm", context.dialogFolder + "index.htm"})
        if (!page.empty() && viewer->LoadFromFile(ToWindowText(page)))
            return;
    viewer->LoadFromString("Add an index.htm file to your project to display it here, along with any other additional support/linked files.");
}

// A glowing label is bold in the classic look while it glows; on Windows 10 and later one in
// the window-text colour on glass turns white with "DARK".
void AdaptGlowLabel(const FillContext& context, FormComponent& label)
{
    const std::string style = label.fontProperty("Font.Style").value_or("[]");
    // Font.Style is a set written in brackets. "[fsItalic]" loses its closing bracket and becomes
    // "[fsItalic,fsBold]", while the empty set "[]", two characters long, becomes "[fsBold]". The
    // search for fsBold keeps a second fill from adding it again.
    if ((!IsVistaOrLater() || !VisualStylesEnabled()) && SameText(label.property("Glow").value_or("False"), "True")
        && style.find("fsBold") == std::string::npos)
        label.setFontProperty("Font.Style", style.size() > 2 ? style.substr(0, style.size() - 1) + ",fsBold]" : "[fsBold]");
    // A label without a colour of its own counts as having the window-text colour; a label with
    // another designed colour is left alone.
    if (!IsWindows10OrLater() || !context.glassActive || !SameText(label.fontProperty("Font.Color").value_or("clWindowText"), "clWindowText"))
        return;
    // A sheet of glass alone keeps the text dark: white suits the desktop's dark blur behind it
    // on Windows 10, but here the glass is painted light.
    if (SameText(GetVariable("DARK"), "TRUE"))
        label.setFontProperty("Font.Color", "clWhite");
}

// In the classic look a black check box or radio button that is not transparent becomes so.
void AdaptCheckToClassicLook(FormComponent& check)
{
    const std::string colour = check.property("Color").value_or("clBtnFace");
    // Black may be given by name or as a number. Other names beginning with "cl" do not count,
    // even if the system currently shows that colour as black.
    const bool black = SameText(colour, "clBlack") || (!colour.starts_with("cl") && FormColour(colour) == 0U);
    if (!IsCompositionEnabled() && black && !SameText(check.property("Transparent").value_or("False"), "True"))
        check.setProperty("Transparent", "True");
}

// Dispatches on the kind of control. Cases that return have dealt with their text themselves or
// have none; those that break go on to the caption rule at the end, so changing one into the other
// changes whether a caption is written.
void FillComponent(FillContext& context, FormComponent& component, const std::string& bound, bool isBound)
{
    const std::string& className = component.className();
    switch (component.kind()) {
    case FormControlKind::Edit:
        FillEdit(context, component, bound, isBound);
        return;
    case FormControlKind::Memo:
        FillMemo(context, component, bound, isBound);
        return;
    case FormControlKind::ListBox:
    case FormControlKind::ComboBox:
        FillList(context, component, bound, isBound);
        return;
    case FormControlKind::CheckListBox:
        FillList(context, component, bound, isBound);
        // The component entries go in after FillList, because that call empties the list.
        if (auto* list = dynamic_cast<CCheckListBox*>(component.window()); list != nullptr && component.tag() == 1)
            FillComponentCheckListBox(*list);
        context.postFill.push_back(&component);
        return;
    case FormControlKind::ProgressBar:
        FillProgress(component);
        return;
    case FormControlKind::HtmlViewer:
        FillHtmlViewer(context, component);
        return;
    case FormControlKind::TreeView:
        FillTree(component);
        context.postFill.push_back(&component);
        return;
    case FormControlKind::TrackBar:
        // A value that is no integer stops the fill.
        if (isBound) {
            // Reading 64 bits lets the range test see values an int could not hold: 2147483648 is
            // one too many and throws. The exception leaves FillDialogFromVariables, so later
            // components stay unfilled and RunPostFill does not run.
            const std::int64_t position = ReadDecimalInt64(bound);
            if (position < INT32_MIN || position > INT32_MAX)
                throw ConversionError("'" + bound + "' is not a valid integer value");
            component.setProperty("Position", std::to_string(position));
        }
        return;
    case FormControlKind::Animation:
        // The system's own clips (CommonAVI) live in a library this machine lacks: only a
        // clip file plays.
        if (auto* animation = dynamic_cast<TAnimateWnd*>(component.window()); animation != nullptr && animation->openClip(component.property("FileName").value_or("")))
            animation->play(0, 0xFFFF, -1);
        return;
    case FormControlKind::FolderView:
        FillFolderComponent(component, bound, isBound, TargetFolder().nearestFolder);
        return;
    case FormControlKind::CheckBox:
    case FormControlKind::RadioButton:
        AdaptCheckToClassicLook(component);
        // Without a variable the designed state stays.
        if (isBound)
            component.setProperty("Checked", TextIsTrue(bound) ? "True" : "False");
        break;
    case FormControlKind::Panel:
        // A Flash frame is of the panel kind but has to leave here: the caption rule would
        // otherwise overwrite the caption that FillFlashFrame has set.
        if (SameText(className, "TFlashFrame")) {
            FillFlashFrame(context, component);
            return;
        }
        break;
    case FormControlKind::Drawn:
        if (SameText(className, "TGauge"))
            FillProgress(component);
        if (SameText(className, "TImage")) {
            // An image named like a variable that names an existing file shows that file.
            const std::string reference = "$" + component.name() + "$";
            const std::string path = ExpandVariables(reference);
            // For an image called "Logo" the reference is "$Logo$". If it comes back unchanged
            // there is no value to use as a path, and the designed picture stays, as it also does
            // when the file cannot be read.
            if (path != reference)
                if (std::optional<std::string> png = ReadFileContents(path))
                    component.setPicture(*png);
        }
        return;
    default:
        break;
    }
    if (HasCaption(component)) {
        component.setProperty("Caption", FilledCaption(context.dialogKey, component.name(), component.property("Caption").value_or("")));
        // The progress text replaces the caption only after the ordinary rule has run, so the
        // design text is recorded for these labels too. With no progress text the label becomes
        // empty.
        if (component.tag() == 1 && (SameText(className, "TGlowLabel") || SameText(className, "TStaticText")))
            component.setProperty("Caption", GetExpandedVariableOrEmpty("PROGRESSTEXT"));
    }
    if (SameText(className, "TGlowLabel"))
        AdaptGlowLabel(context, component);
}

// Publishes the initial choice of trees and check lists through the template's handlers.
void RunPostFill(TPoolTemplate& dialog, const std::vector<FormComponent*>& postFill)
{
    for (FormComponent* component : postFill) {
        if (component->kind() == FormControlKind::TreeView) {
            dialog.runHandler("TreeView1Change", *component);
            continue;
        }
        dialog.runHandler("CheckListBox1Click", *component);
        // OnClickCheck is wired only for bound or Tag-1 check lists, so a filled slot marks a
        // bound one here. Other lists run just the click handler.
        if (component->tag() == 1 || !component->eventHandler("OnClickCheck").empty())
            dialog.runHandler("CheckListBox1ClickCheck", *component);
    }
}

} // namespace

bool HasCharsetOverride()
{
    const std::string name = CharsetOverrideName();
    return std::any_of(kCharsets.begin(), kCharsets.end(), [&](const auto& charset) { return SameText(charset.first, name); });
}

int GetCharsetOverride()
{
    const std::string name = CharsetOverrideName();
    // Names are compared without regard to case, so "russian_charset" also gives 204.
    for (const auto& [charsetName, number] : kCharsets)
        if (SameText(charsetName, name))
            return number;
    return 0;
}

// Reads the table without recording anything, so the control's design text must have been recorded
// before, as FilledCaption does.
void RefreshControlCaption(FormComponent& component, const std::string& dialogKey)
{
    const std::string caption = ExpandVariables(TheRecordedTextTable().GetRecordedText(dialogKey, component.name()));
    // A caption that is already right is not written again, which spares the control a needless
    // update.
    if (component.property("Caption").value_or("") != caption)
        component.setProperty("Caption", caption);
}

AverageCharSize GetAverageCharSize(const CFont& font, CDC& dc)
{
    static const CString kSample = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The caller's font is put back after measuring, so the device context is returned with the
    // font it came with.
    const CFont old = dc.SelectObject(font);
    const CSize extent = dc.GetTextExtent(kSample);
    dc.SelectObject(old);
    // 62 is the length of the sample: 10 digits and 26 letters in each case. A sample 434 wide and
    // 16 high gives a mean width of 7.0 and a height of 16.
    return {extent.cx / 62.0, static_cast<double>(extent.cy)};
}

// Estimates the size of the text from the mean character size and compares it with the client area
// left when both bars are visible. Bars are only ever added, to the window and to the ScrollBars
// property.
void AdjustMemoScrollBars(FormComponent& memo)
{
    CWnd* window = memo.window();
    if (window == nullptr || window->GetSafeHwnd() == nullptr)
        return;
    // Measuring needs a real window for its device context, which is why memos without a handle
    // have already returned.
    const AverageCharSize size = GetAverageCharSize(memo.font(), *CClientDC(window).GetDC());
    const std::vector<std::string> lines = memo.lines("Text");
    std::size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, Utf16Length(line));
    // The width is an estimate, not a measurement: 80 characters at a mean of 7.0 need 561. Wide
    // letters can take more and narrow ones less.
    const int neededWidth = static_cast<int>(static_cast<double>(longest) * size.width) + 1;
    const int neededHeight = static_cast<int>(static_cast<double>(lines.size()) * size.height);
    // The client with both bars shown.
    constexpr DWORD kBoth = WS_HSCROLL | WS_VSCROLL;
    const DWORD had = window->GetStyle() & kBoth;
    // Both bars are shown for a moment because each takes space from the client area. Measuring
    // the smallest area avoids the case where adding one bar makes the other necessary.
    window->ModifyStyle(0, kBoth, SWP_FRAMECHANGED);
    CRect client;
    window->GetClientRect(&client);
    // Takes away only what was added for the measurement. If the memo had a vertical bar, just the
    // horizontal one goes.
    window->ModifyStyle(kBoth & ~had, 0, SWP_FRAMECHANGED);
    DWORD bars = had;
    // A missing WordWrap counts as on, and wrapped lines never ask for a horizontal bar.
    if (!SameText(memo.property("WordWrap").value_or("True"), "True") && neededWidth >= client.Width())
        bars |= WS_HSCROLL;
    // The extra 1 makes the test stricter: 20 lines of height 16 need 320, so a client height of
    // 321 gets the bar and 322 does not.
    if (neededHeight + 1 >= client.Height())
        bars |= WS_VSCROLL;
    // Past this point at least one bar has been added, so bars cannot be zero and the last case
    // below really means horizontal only.
    if (bars == had)
        return;
    window->ModifyStyle(0, bars, SWP_FRAMECHANGED);
    memo.setProperty("ScrollBars", bars == kBoth ? "ssBoth" : bars == WS_VSCROLL ? "ssVertical" : "ssHorizontal");
}

void PrepareDialogForFill(const std::string& key)
{
    if (TheEngineState().silentRun)
        return;
    TPoolTemplate* dialog = TheDialogEngine().getDialog(key, true);
    if (dialog == nullptr)
        return;
    const DialogFillingScope filling;
    // Slots are emptied by class and slot name alone, including rows that a fill would wire only
    // for bound controls.
    for (FormComponent* component : AllComponents(dialog->form()))
        for (const WiredSlot& wired : kWiredSlots)
            if (SameText(component->className(), wired.className))
                component->setEventHandler(wired.slot, "");
    // Runs after the loop, when the slots of the table are already empty, so changes made here do
    // not reach those handlers.
    dialog->refreshInfoTexts();
    dialog->applyDialogActions();
}

void FillDialogFromVariables(const std::string& key)
{
    if (TheEngineState().silentRun)
        return;
    // Comes before the components are filled, because folder controls read the nearest folder from
    // TargetFolder().
    ComputeTargetFolder();
    TPoolTemplate* dialog = TheDialogEngine().getDialog(key, true);
    if (dialog == nullptr)
        return;
    FormComponent& form = dialog->form();
    // The form's hint holds the key under which its texts are recorded; the key passed in serves
    // to find the dialog.
    FillContext context{form.hint(), TheDialogEngine().dialogFolder(), {}, dialog->lastRefreshedPage};
    context.glassActive = IsGlassActive(dialog->glassFrame, false);
    context.forcedDoubleBuffer = SameText(GetCompilerVariable(TheEngineState().script.compilerVariables, "FORCE_DOUBLEBUFFER"), "True");
    {
        // The braces matter: the scope must end before RunPostFill, whose handlers are meant to
        // run when filling is over.
        const DialogFillingScope filling;
        ApplyCharsetOverride(form, true);
        // The title has no control of its own, so the dialog key doubles as the control name in
        // the text table. The suffix is applied after expansion, to the final title.
        form.setProperty("Caption", WithTitleSuffix(FilledCaption(context.dialogKey, context.dialogKey, form.property("Caption").value_or(""))));
        dialog->SetWindowText(form.property("Caption").value_or("").c_str());
        dialog->adaptToGlass();
        for (FormComponent* component : AllComponents(form)) {
            // This component is passed over entirely: it gets neither handlers nor buffering nor a
            // text.
            if (component->name() == "cmpFormDesigner")
                continue;
            const std::string bound = component->hint().empty() ? std::string(kMissingVariable) : GetExpandedVariableOrMarker(component->hint());
            const bool isBound = bound != kMissingVariable;
            // Wiring precedes FillComponent and uses the same isBound the filling gets. A row
            // whose condition fails leaves the slot as it is, normally emptied before by
            // PrepareDialogForFill.
            for (const WiredSlot& wired : kWiredSlots)
                if (SameText(component->className(), wired.className)
                    && (wired.when == Wired::Always || isBound || (wired.when == Wired::BoundOrTagOne && component->tag() == 1)))
                    component->setEventHandler(wired.slot, std::string(wired.handler));
            ApplyCharsetOverride(*component, false);
            ApplyDoubleBuffering(context, *component);
            FillComponent(context, *component, bound, isBound);
        }
        // Waits until all components have been filled, so that the filling cannot overwrite what
        // these two calls set.
        dialog->refreshInfoTexts();
        dialog->applyDialogActions();
    }
    RunPostFill(*dialog, context.postFill);
}
