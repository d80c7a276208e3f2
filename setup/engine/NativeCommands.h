#pragma once
// The sixteen commands of the native install engine. While NATIVE_ENGINE is "TRUE", the
// four installing ones first find their header identifier in the script's header index.

#include <string_view>

class CommandRegistry;
class StatementCall;

inline constexpr std::string_view HeadersMissingMessage = "Unable to obtain command headers. Please rebuild your project.";

// Declares the sixteen commands; their work arrives with the native engine.
void DeclareNativeCommands(CommandRegistry& commands);
// The header step: fills the record head, or raises HeadersMissing.
void RunNativeHeaderStep(const StatementCall& call);

// Stops the script with its message shown as it stands.
class HeadersMissing : public std::exception {
public:
    const char* what() const noexcept override { return HeadersMissingMessage.data(); }
};
