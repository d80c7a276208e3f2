#pragma once
// The script's plug-in commands (its plug-in section names each command's library), run in a
// `TScriptThread` worker: the library gets the visible variables as comma text and the
// statement's parameters as one comma text, and answers name/value pairs that are written
// back. A library that cannot be called answers the variables unchanged.

class CommandRegistry;

void RegisterPluginCommands(CommandRegistry& commands);
