#pragma once
// What the wizard lends the start-up: its windows in an interactive run, the language choice,
// the splash and preparing window, the dialogs of the script's "Display Dialog" statements
// loaded from the support folder once the setup's archive is extracted, and freed at the end
// of the run. Until they are installed no dialog is loaded.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct WizardHooks {
    // An interactive run's windows; false when there is no display (the run stays headless).
    std::function<bool()> startInterface;
    // The setup language picked among the names (the preselected one first); nothing for Cancel.
    std::function<std::optional<std::string>(const std::vector<std::string>& names, const std::string& preselected)> chooseLanguage;
    // The splash and the preparing window until the dialogs are loaded, and the logo read
    // again from the support folder once the archive is extracted.
    std::function<void(const std::string& supportFolder)> showStartupWindows;
    std::function<void(const std::string& supportFolder)> archiveExtracted;
    std::function<void(const std::string& supportFolder)> loadDialogs;
    std::function<void()> freeDialogs;
    // A progress report shown on the current dialog and the taskbar: step text, minimum,
    // maximum and position.
    std::function<void(const std::string&, std::int64_t, std::int64_t, std::int64_t)> showProgress;
};

WizardHooks& TheWizardHooks();
