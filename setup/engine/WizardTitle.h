#pragma once

#include <string>

// The wizard's window title and the engine's message-box caption: with the logo flag the
// title alone; else the title, " - " and "Varnoset Wizard", or "Varnoset Wizard" alone.
std::string GetWizardTitle();
std::string GetWizardCaptionSuffix();
