#pragma once
// What the wizard lends the start-up: loading the dialogs of the script's "Display Dialog"
// statements from the support folder once the setup's archive is extracted, and freeing
// them at the end of the run. Until they are installed no dialog is loaded.

#include <functional>
#include <string>

struct WizardHooks {
    std::function<void(const std::string& supportFolder)> loadDialogs;
    std::function<void()> freeDialogs;
};

WizardHooks& TheWizardHooks();
