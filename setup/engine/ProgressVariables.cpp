#include "setup/engine/ProgressVariables.h"

#include "setup/base/BooleanText.h"
#include "setup/base/DecimalText.h"
#include "setup/base/SetupErrors.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/WizardHooks.h"

#include <string>

namespace {

constexpr std::string_view FromVariables = "$VESK$";
constexpr std::string_view KeepTexts = "$IGNORE$";

std::int64_t readNumber(std::string_view name)
{
    return ReadDecimalInt64(Variables().GetItem(name));
}

// Position x 100 / (maximum - minimum), truncated toward zero, without overflow; "0" when
// the range is empty (the division has no result there).
std::string percentage(std::int64_t minimum, std::int64_t maximum, std::int64_t position)
{
    if (maximum == 100)
        return Int64ToText(position);
    const __int128 range = static_cast<__int128>(maximum) - minimum;
    if (range == 0)
        return "0";
    return Int64ToText(static_cast<std::int64_t>(static_cast<__int128>(position) * 100 / range));
}

}

void UpdateProgressVariables(std::string_view text, std::int64_t minimum, std::int64_t maximum, std::int64_t position)
{
    TVariableManager& variables = Variables();
    variables.SetItem("VESK_LastDelegateTick", std::to_string(TheMainQueue().tickCount()));
    std::string stepText(text);
    if (text == FromVariables) {
        stepText = variables.GetItem("VESK_thProgressText");
        position = readNumber("VESK_thProgress");
        maximum = readNumber("VESK_thMax");
        minimum = readNumber("VESK_thMin");
    }
    if (position != -1) {
        variables.SetItem("VESK_thMax", Int64ToText(maximum));
        variables.SetItem("VESK_thMin", Int64ToText(minimum));
        variables.SetItem("VESK_thProgress", Int64ToText(position));
        variables.SetItem("PROGRESS", percentage(minimum, maximum, position));
    }
    if (text != KeepTexts) {
        variables.SetItem("VESK_thProgressText", stepText);
        variables.SetItem("PROGRESSTEXT", stepText);
    }
}

void ReReportProgress()
{
    const std::string progress = GetVariable("PROGRESS");
    UpdateProgressVariables(GetVariable("PROGRESSTEXT"), 0, 100, IsDecimalInt64(progress) ? ReadDecimalInt64(progress) : 0);
}

bool UpdateProgressDialog(std::string_view text, bool reportCancel, std::int64_t minimum, std::int64_t maximum, std::int64_t position)
{
    TVariableManager& variables = Variables();
    const bool cancelled = TextIsTrue(variables.GetItem("VESK_IsCancelled"));
    if (reportCancel)
        variables.SetItem("VESK_thCancelled", BoolToText(cancelled));
    if (TheEngineState().silentRun)
        return cancelled;
    std::string stepText(text);
    if (text == FromVariables) {
        // A value that is no number leaves those read before it and the arguments for the rest.
        stepText = variables.GetItem("VESK_thProgressText");
        try {
            position = readNumber("VESK_thProgress");
            maximum = readNumber("VESK_thMax");
            minimum = readNumber("VESK_thMin");
        } catch (const ConversionError&) {
        }
    }
    if (TheWizardHooks().showProgress)
        TheWizardHooks().showProgress(stepText, minimum, maximum, position);
    return cancelled;
}
