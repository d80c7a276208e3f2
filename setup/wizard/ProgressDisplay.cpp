/*
 * Carries one progress report to the current dialog and to the taskbar button of the wizard's
 * window. ShowProgressOnDialog first shrinks the numbers until they fit a bar, sends them to the
 * taskbar and then walks the dialog's components, where the class and the Tag decide what each one
 * shows. The dialog's actions run last, so they see the new values. Without a current dialog
 * nothing is updated, the taskbar included.
 */
#include "setup/wizard/ProgressDisplay.h"

#include "platform/wnd/ProgressCtrl.h"
#include "setup/base/DecimalText.h"
#include "setup/base/TextCase.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"
#include "setup/wizard/DialogEngine.h"
#include "setup/wizard/DialogFill.h"
#include "setup/wizard/Taskbar.h"

#include <algorithm>
#include <array>

namespace {

// This is 2^31, one more than the largest int; a maximum below it can be cast without loss.
constexpr std::int64_t kLargestBarValue = std::int64_t{1} << 31;
constexpr int kMarqueeIntervalMs = 40;

// The classes whose click handler a refresh wires again, with that handler.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kRewiredClicks{{
    {"TLabel", "Label1Click"},
    {"TButton", "Button1Click"},
    {"TAeroButton", "AeroButton1Click"},
    {"TAeroPngButton", "AeroPngButton1Click"},
    {"TAeroBackButton", "AeroBackButton1Click"},
    {"TRzBmpButton", "Button1Click"},
}};

void ShowOnTaskbar(const std::string& mode, std::int64_t position, std::int64_t maximum)
{
    TaskbarList* list = CreateTaskbarList();
    const HWND window = TheEngineState().wizardWindow;
    if (list == nullptr || window == nullptr)
        return;
    const TaskbarProgress state = TaskbarProgressOfMode(mode);
    // An indeterminate bar has no value, so the state alone is sent.
    if (state == TaskbarProgress::Indeterminate) {
        list->setProgressState(window, state);
        return;
    }
    // The value is given in the Normal state, and the mode's own state, if it is another, is put
    // on it at the end.
    list->setProgressState(window, TaskbarProgress::Normal);
    std::int64_t completed = position;
    std::int64_t total = maximum;
    bool valued = true;
    if (SameText(GetVariable("CUSTOM_TASKBAR_PROGRESS_ENABLED"), "TRUE")) {
        // Both custom numbers must be readable. If one is not, no value is sent at all; the
        // report's own position does not step in.
        valued = IsDecimalInt64(GetVariable("CUSTOM_TASKBAR_PROGRESS_PERCENT")) && IsDecimalInt64(GetVariable("CUSTOM_TASKBAR_PROGRESS_MAX"));
        if (valued) {
            completed = ReadDecimalInt64(GetVariable("CUSTOM_TASKBAR_PROGRESS_PERCENT"));
            total = ReadDecimalInt64(GetVariable("CUSTOM_TASKBAR_PROGRESS_MAX"));
        }
    }
    // Negative numbers become 0 first, because the cast would turn -1 into 18446744073709551615.
    if (valued)
        list->setProgressValue(window, static_cast<std::uint64_t>(std::max<std::int64_t>(completed, 0)), static_cast<std::uint64_t>(std::max<std::int64_t>(total, 0)));
    if (state != TaskbarProgress::Normal)
        list->setProgressState(window, state);
}

// The value of the variable a Tag-100 control's Hint names; raises the conversion error.
int BoundProgressValue(const FormComponent& component)
{
    // Dollar signs around the Hint are optional: they are taken off and put back, so PERCENT and
    // $PERCENT$ name the same variable.
    return static_cast<int>(ReadDecimalInt64(ExpandVariables("$" + std::string(WithoutEnclosingDollars(component.hint())) + "$")));
}

struct ProgressReport {
    std::string text;
    std::string mode;
    int minimum = 0;
    int maximum = 0;
    int position = 0;
};

void ShowOnBar(FormComponent& component, CProgressCtrl& bar, const ProgressReport& report)
{
    int lower = 0;
    int upper = 0;
    // The present values are read so that range, style, state and position are written only when
    // they differ.
    bar.GetRange(lower, upper);
    const auto setRange = [&](int minimum, int maximum) {
        if (lower != minimum || upper != maximum)
            bar.SetRange32(minimum, maximum);
    };
    try {
        // A Tag-100 bar ignores the report and shows its own variable on a scale of 0 to 100.
        if (component.tag() == 100) {
            setRange(0, 100);
            const int value = BoundProgressValue(component);
            if (bar.GetPos() != value)
                bar.SetPos(value);
            return;
        }
        const bool marquee = SameText(report.mode, "MARQUEE");
        if (((bar.GetStyle() & PBS_MARQUEE) != 0) != marquee)
            bar.ModifyStyle(marquee ? 0 : PBS_MARQUEE, marquee ? PBS_MARQUEE : 0);
        int state = PBST_NORMAL;
        if (!marquee && SameText(report.mode, "ERROR"))
            state = PBST_ERROR;
        else if (!marquee && SameText(report.mode, "PAUSE"))
            state = PBST_PAUSED;
        if (bar.GetState() != state)
            bar.SetState(state);
        // A marquee bar moves by itself, so range and position are left alone.
        if (marquee) {
            bar.SetMarquee(TRUE, kMarqueeIntervalMs);
            return;
        }
        setRange(report.minimum, report.maximum);
        if (bar.GetPos() != report.position)
            bar.SetPos(report.position);
    } catch (const std::exception&) {
        // A value that cannot be read shows as a full bar. The range is read again because
        // setRange may have changed it: a bar that went from 0..5000 to 0..100 must be set to 100.
        bar.GetRange(lower, upper);
        bar.SetPos(upper);
    }
}

void ShowOnGauge(FormComponent& gauge, const ProgressReport& report)
{
    try {
        if (gauge.tag() == 100) {
            gauge.setProperty("MinValue", "0");
            gauge.setProperty("MaxValue", "100");
            gauge.setProperty("Progress", std::to_string(BoundProgressValue(gauge)));
        } else if (SameText(report.mode, "MARQUEE")) {
            // A moving gauge: one step further, back to the start after the end.
            const int progress = std::stoi(gauge.property("Progress").value_or("0")) + 1;
            // With a MaxValue of 100, a Progress of 100 steps to 101 and so returns to MinValue.
            const int maximum = std::stoi(gauge.property("MaxValue").value_or("100"));
            gauge.setProperty("Progress", std::to_string(progress > maximum ? std::stoi(gauge.property("MinValue").value_or("0")) : progress));
        } else {
            gauge.setProperty("MaxValue", std::to_string(report.maximum));
            gauge.setProperty("MinValue", std::to_string(report.minimum));
            gauge.setProperty("Progress", std::to_string(report.position));
        }
    } catch (const std::exception&) {
        // As with the bars, a number that cannot be read shows as full.
        gauge.setProperty("Progress", gauge.property("MaxValue").value_or("100"));
    }
    gauge.invalidate();
}

void ShowOnComponent(FormComponent& component, const std::string& dialogKey, const ProgressReport& report)
{
    const std::string& className = component.className();
    for (const auto& [rewired, handler] : kRewiredClicks)
        if (SameText(className, rewired)) {
            component.setEventHandler("OnClick", std::string(handler));
            RefreshControlCaption(component, dialogKey);
            return;
        }
    // With Tag 1 these show the report's text; with another Tag they get their usual caption
    // again.
    if (SameText(className, "TGlowLabel") || SameText(className, "TStaticText")) {
        if (component.tag() == 1)
            component.setProperty("Caption", report.text);
        else
            RefreshControlCaption(component, dialogKey);
    } else if (SameText(className, "TPanel") || SameText(className, "TTabSheet")) {
        RefreshControlCaption(component, dialogKey);
    } else if (SameText(className, "TProgressBar") && (component.tag() == 1 || component.tag() == 100)) {
        // A component that has no progress bar window is passed over.
        if (auto* bar = dynamic_cast<CProgressCtrl*>(component.window()))
            ShowOnBar(component, *bar, report);
    } else if (SameText(className, "TGauge") && (component.tag() == 1 || component.tag() == 100)) {
        ShowOnGauge(component, report);
    }
}

} // namespace

// Text that is not a number counts as 100; numbers are held within 0 to 100, so "150" gives 100
// and "-5" gives 0.
int ProgressPercentOf(const std::string& text)
{
    if (!IsDecimalInt64(text))
        return 100;
    return static_cast<int>(std::clamp<std::int64_t>(ReadDecimalInt64(text), 0, 100));
}

void ShowProgressOnDialog(const std::string& text, std::int64_t minimum, std::int64_t maximum, std::int64_t position)
{
    DialogEngine& engine = TheDialogEngine();
    if (engine.currentDialogName().empty())
        return;
    TPoolTemplate* dialog = engine.getDialog(engine.currentDialogName(), true);
    if (dialog == nullptr)
        return;
    // All three are divided together, which keeps their proportion: a maximum of 5368709120 with a
    // position of 1073741824 becomes 5242880 with 1048576 after one round. The casts below rely on
    // minimum and position not exceeding the maximum.
    while (maximum >= kLargestBarValue) {
        maximum /= 1024;
        minimum /= 1024;
        position /= 1024;
    }
    const ProgressReport report{text, GetVariable("PROGRESSMODE"), static_cast<int>(minimum), static_cast<int>(maximum), static_cast<int>(position)};
    ShowOnTaskbar(report.mode, position, maximum);
    const std::string dialogKey = dialog->form().hint();
    for (FormComponent* component : AllComponents(dialog->form()))
        if (component->name() != "cmpFormDesigner")
            ShowOnComponent(*component, dialogKey, report);
    dialog->applyDialogActions();
}
