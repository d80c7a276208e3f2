#pragma once
// What the wizard lends the start-up: its windows in an interactive run, the dialogs of the
// script's "Display Dialog" statements loaded from the support folder once the setup's
// archive is extracted, and freed at the end of the run. Until they are installed no dialog
// is loaded.

#include <cstdint>
#include <functional>
#include <string>

struct WizardHooks {
    // An interactive run's windows; false when there is no display (the run stays headless).
    std::function<bool()> startInterface;
    std::function<void(const std::string& supportFolder)> loadDialogs;
    std::function<void()> freeDialogs;
    // A progress report shown on the current dialog and the taskbar: step text, minimum,
    // maximum and position.
    std::function<void(const std::string&, std::int64_t, std::int64_t, std::int64_t)> showProgress;
};

WizardHooks& TheWizardHooks();
