#pragma once
// The sixteen commands of the native install engine. While NATIVE_ENGINE is "TRUE", nine of
// them have a record head that the interpreter builds before the command runs: the four
// installing ones start with their header identifier from the script's header index.

#include <array>
#include <string_view>

class CommandRegistry;
class StatementCall;

inline constexpr std::array<std::string_view, 16> NativeCommandNames = {"Write Registry", "Install Files", "Create Folder",
    "Install Assembly", "Install Service", "Control Service", "Configure Service", "Configure Service Failure", "Delete Files",
    "Set Environment", "Edit INI File", "Create ODBC DSN", "Copy/Move Local Files", "Create Shortcut", "Create File Type",
    "Install ODBC Driver"};

inline constexpr std::string_view HeadersMissingMessage = "Unable to obtain command headers. Please rebuild your project.";

// "Install Files", "Install Assembly", "Install Service" and "Install ODBC Driver", which take
// their files from the source folder.
bool IsInstallingNativeCommand(std::string_view command);
// Declares the sixteen commands; their work arrives with the native engine.
void DeclareNativeCommands(CommandRegistry& commands);
// The header step: fills the record head of the nine head commands (their parameters
// expanded, localisation off), or raises HeadersMissing.
void RunNativeHeaderStep(const StatementCall& call);

// Stops the script with its message shown as it stands.
class HeadersMissing : public std::exception {
public:
    const char* what() const noexcept override { return HeadersMissingMessage.data(); }
};
