#pragma once

class CommandRegistry;

// The install operations' commands; the hooks they lend the engine are installed with them.
void RegisterOperationCommands(CommandRegistry& commands);
