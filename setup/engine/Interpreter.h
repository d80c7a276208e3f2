#pragma once
// Runs the statements of the script in order on the main thread: If/Else/End and While/End
// itself, every other command through the registry. An error a statement raises ends the
// script: LASTERROR holds its message and the run stops with the message shown.

#include <functional>
#include <optional>
#include <string>

class CommandRegistry;
struct InstallScript;

inline constexpr std::string_view ScriptRuntimeErrorSource = "Script Runtime Error";

struct ScriptStop {
    std::string message;
};

class Interpreter {
public:
    Interpreter(const CommandRegistry& commands, const InstallScript& script) : commands_(commands), script_(script) { }

    // Run before and after every statement.
    std::function<void()> beforeStatement;
    std::function<void()> afterStatement;

    // Nothing when the script ran to its end.
    std::optional<ScriptStop> run();

private:
    int step(int index);
    void runCommand(int index);
    bool condition(int index) const;

    const CommandRegistry& commands_;
    const InstallScript& script_;
};
