/*
 * Provides the process-wide set of wizard hooks, created on first use.
 */
#include "setup/engine/WizardHooks.h"

WizardHooks& TheWizardHooks()
{
    static WizardHooks hooks;
    return hooks;
}
