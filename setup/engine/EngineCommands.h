#pragma once

class CommandRegistry;

// The engine's own commands (variables, bitness, components) and the declared native ones.
void RegisterEngineCommands(CommandRegistry& commands);
