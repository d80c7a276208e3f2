#pragma once
// "Display Dialog", "Hide Dialog" and "Browse for Folder".

class CommandRegistry;

void RegisterWizardCommands(CommandRegistry& commands);
