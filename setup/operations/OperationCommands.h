#pragma once

class CommandRegistry;

// The install operations' commands.
void RegisterOperationCommands(CommandRegistry& commands);
