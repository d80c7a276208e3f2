#include "setup/wizard/DialogFill.h"

#include "setup/base/BooleanText.h"
#include "setup/base/TextCase.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/WizardTitle.h"
#include "setup/wizard/DialogEngine.h"
#include "setup/wizard/DialogFilling.h"

#include <array>
#include <map>

namespace {

struct WiredSlot {
    std::string_view className;
    std::string_view slot;
    std::string_view handler;
    bool boundOnly;
};

// The slots each class's events arrive through and the handlers they are wired to.
constexpr std::array<WiredSlot, 22> kWiredSlots{{
    {"TLabel", "OnClick", "Label1Click", false},
    {"TAeroButton", "OnClick", "AeroButton1Click", false},
    {"TButton", "OnClick", "Button1Click", false},
    {"TAeroBackButton", "OnClick", "AeroBackButton1Click", false},
    {"TAeroPngButton", "OnClick", "AeroPngButton1Click", false},
    {"TRzBmpButton", "OnClick", "Button1Click", false},
    {"TSpeedButton", "OnClick", "SpeedButton1Click", false},
    {"TBitBtn", "OnClick", "BitBtn1Click", false},
    {"TImage", "OnClick", "Image1Click", false},
    {"TShape", "OnMouseUp", "Shape1MouseUp", false},
    {"TRzCheckBox", "OnClick", "CheckBox1Click", false},
    {"TRzRadioButton", "OnClick", "RadioButton1Click", false},
    {"TListBox", "OnClick", "ListBox1Click", false},
    {"TMemo", "OnChange", "Memo1Change", true},
    {"TCheckListBox", "OnClick", "CheckListBox1Click", false},
    {"TCheckListBox", "OnClickCheck", "CheckListBox1ClickCheck", true},
    {"TComboBox", "OnChange", "ComboBox1Change", false},
    {"TComboBox", "OnClick", "ComboBox1Click", true},
    {"TEdit", "OnChange", "Edit1Change", false},
    {"TMaskEdit", "OnChange", "MaskEdit1Change", false},
    {"TMaskEdit", "OnKeyUp", "MaskEdit1KeyUp", false},
    {"TTrackBar", "OnChange", "TrackBar1Change", false},
}};

constexpr std::string_view kMissingVariable = "$VESKNX$";

std::map<std::string, std::string>& RecordedTexts()
{
    static std::map<std::string, std::string> texts;
    return texts;
}

std::string RecordKey(const std::string& dialogKey, const std::string& controlName)
{
    return UpperCase(dialogKey) + "." + UpperCase(controlName);
}

bool TranslationActive()
{
    return !TheEngineState().languageName.empty();
}

bool HasCaption(const FormComponent& component)
{
    switch (component.kind()) {
    case FormControlKind::Label:
    case FormControlKind::Button:
    case FormControlKind::CheckBox:
    case FormControlKind::RadioButton:
    case FormControlKind::GroupBox:
    case FormControlKind::Panel:
        return component.property("Caption").has_value();
    default:
        return false;
    }
}

// The caption rule: the recorded design text, translated when a translation is active,
// with its references expanded.
std::string FilledCaption(const std::string& dialogKey, const std::string& controlName, const std::string& current)
{
    RecordDefaultText(dialogKey, controlName, current);
    return ExpandVariables(TranslationActive() ? GetLocalizedText(dialogKey, controlName) : GetRecordedText(dialogKey, controlName));
}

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

} // namespace

void RecordDefaultText(const std::string& dialogKey, const std::string& controlName, const std::string& designText)
{
    const std::string key = RecordKey(dialogKey, controlName);
    if (RecordedTexts().contains(key))
        return;
    std::string text = designText;
    if (TranslationActive()) {
        const LanguageTables& tables = TheEngineState().languageTables;
        for (std::size_t row = 0; row < tables.texts.size(); ++row)
            if (SameText(tables.dialogKeys[row], dialogKey) && SameText(tables.controlNames[row], controlName) && !tables.texts[row].empty()) {
                text = tables.texts[row];
                break;
            }
    }
    RecordedTexts().emplace(key, std::move(text));
}

std::string GetRecordedText(const std::string& dialogKey, const std::string& controlName)
{
    const auto found = RecordedTexts().find(RecordKey(dialogKey, controlName));
    return found != RecordedTexts().end() ? found->second : "";
}

std::string GetLocalizedText(const std::string& dialogKey, const std::string& controlName)
{
    const LanguageTables& tables = TheEngineState().languageTables;
    for (std::size_t row = 0; row < tables.texts.size(); ++row)
        if (SameText(tables.dialogKeys[row], dialogKey) && SameText(tables.controlNames[row], controlName))
            return tables.texts[row];
    return GetRecordedText(dialogKey, controlName);
}

void ClearRecordedTexts()
{
    RecordedTexts().clear();
}

void PrepareDialogForFill(const std::string& key)
{
    if (TheEngineState().silentRun)
        return;
    TPoolTemplate* dialog = TheDialogEngine().getDialog(key, true);
    if (dialog == nullptr)
        return;
    const DialogFillingScope filling;
    for (FormComponent* component : AllComponents(dialog->form()))
        for (const WiredSlot& wired : kWiredSlots)
            if (SameText(component->className(), wired.className))
                component->setEventHandler(wired.slot, "");
    dialog->refreshInfoTexts();
    dialog->applyDialogActions();
}

void FillDialogFromVariables(const std::string& key)
{
    if (TheEngineState().silentRun)
        return;
    ComputeTargetFolder();
    TPoolTemplate* dialog = TheDialogEngine().getDialog(key, true);
    if (dialog == nullptr)
        return;
    const DialogFillingScope filling;
    FormComponent& form = dialog->form();
    const std::string dialogKey = form.hint();
    form.setProperty("Caption", WithTitleSuffix(FilledCaption(dialogKey, dialogKey, form.property("Caption").value_or(""))));
    dialog->SetWindowText(form.property("Caption").value_or("").c_str());
    for (FormComponent* component : AllComponents(form)) {
        if (component->name() == "cmpFormDesigner")
            continue;
        const std::string bound = component->hint().empty() ? std::string(kMissingVariable) : GetExpandedVariableOrMarker(component->hint());
        const bool isBound = bound != kMissingVariable;
        for (const WiredSlot& wired : kWiredSlots)
            if (SameText(component->className(), wired.className) && (!wired.boundOnly || isBound))
                component->setEventHandler(wired.slot, std::string(wired.handler));
        if (HasCaption(*component))
            component->setProperty("Caption", FilledCaption(dialogKey, component->name(), component->property("Caption").value_or("")));
        if (component->kind() == FormControlKind::Edit && isBound)
            component->setProperty("Text", bound);
        if (component->kind() == FormControlKind::CheckBox && isBound)
            component->setProperty("Checked", TextIsTrue(bound) ? "True" : "False");
    }
    dialog->refreshInfoTexts();
    dialog->applyDialogActions();
}
