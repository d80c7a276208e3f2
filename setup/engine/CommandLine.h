#pragma once
// zubstub [s | qn] [/l=PATH] [/m=PATH] [/g=TEXT] [/p=TEXT] [update | updatesetup] [NAME=value ...]
// Words by the case rule, in any order. The script is always the one appended to the program.

#include "setup/engine/EngineState.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The word that starts the archive extraction worker instead of a setup.
inline constexpr std::string_view OutOfProcessExtractWord = "OutOfProcessExtract";

struct SetupCommandLine {
    bool silent = false;
    std::optional<std::string> logPath;
    std::string deferredMediaPath;
    CommandLineFlags flags;
    std::vector<std::pair<std::string, std::string>> presets; // NAME=value, in order
};

class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

SetupCommandLine ParseSetupCommandLine(const std::vector<std::string>& arguments);
std::string SetupUsage();
