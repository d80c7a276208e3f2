#pragma once
// "Display Dialog", "Hide Dialog", "Browse for Folder" and the tray commands.

class CommandRegistry;

void RegisterWizardCommands(CommandRegistry& commands);
