#pragma once
// Reads and checks the install script (UTF-8, an optional byte-order mark, CR LF or LF
// lines) in its fifteen sections, each closed by a line "$". A script that breaks a rule
// is refused before anything runs, with the program file, the section and the line.

#include "setup/engine/InstallScript.h"

#include <stdexcept>
#include <string>
#include <string_view>

class CommandRegistry;

class ScriptReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

InstallScript ReadInstallScript(std::string_view bytes, const CommandRegistry& commands, const std::string& programFile);
