#include "setup/engine/WizardTitle.h"

#include "setup/engine/EngineState.h"

namespace {

constexpr const char* ProductName = "Varnoset";
constexpr const char* WizardWord = " Wizard";

}

std::string GetWizardTitle()
{
    const EngineState& state = TheEngineState();
    if (state.logo)
        return state.title;
    if (!state.title.empty())
        return state.title + " - " + ProductName + WizardWord;
    return std::string(ProductName) + WizardWord;
}

std::string GetWizardCaptionSuffix()
{
    return std::string(" - ") + ProductName + WizardWord;
}
