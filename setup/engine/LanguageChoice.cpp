/*
 * Settles the setup language before the script's texts are used: a preselection is worked out from
 * the block names, the wizard hook may replace it, and the result is written to LANGUAGE and the
 * interface texts.
 */
#include "setup/engine/LanguageChoice.h"

#include "setup/base/CompilerVariables.h"
#include "setup/base/TextCase.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Languages.h"
#include "setup/engine/Translations.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/WizardHooks.h"

#include <algorithm>

namespace {

std::string PreselectedLanguage(const std::vector<std::string>& names)
{
    const EngineState& state = TheEngineState();
    // The candidates are tried in order of preference, and a match returns the spelling used in
    // names.
    for (const std::string& wanted : {LcidToLanguageName(GetUiLanguageId(state.languagePrecedence)), state.languageName}) {
        const auto found = std::find_if(names.begin(), names.end(), [&wanted](const std::string& name) { return SameText(name, wanted); });
        if (found != names.end())
            return *found;
    }
    // Needs at least one name; the caller has already returned when there are fewer than two.
    return names.front();
}

} // namespace

bool ChooseStartLanguage(const std::string& translation)
{
    const EngineState& state = TheEngineState();
    if (!CompilerVariableIsTrue(state.script.compilerVariables, "LANGUAGE_DIALOG"))
        return true;
    const std::vector<std::string> names = TranslationBlockNames(translation);
    if (names.size() < 2)
        return true;
    std::optional<std::string> chosen = PreselectedLanguage(names);
    if (!state.silentRun && TheWizardHooks().chooseLanguage)
        chosen = TheWizardHooks().chooseLanguage(names, *chosen);
    // Only the hook can leave this empty, and nothing has been changed by then.
    if (!chosen)
        return false;
    SetVariable("LANGUAGE", *chosen, "Setup Engine");
    UiTexts().replace(ReadTranslationText(translation, UpperCase(*chosen)));
    return true;
}
