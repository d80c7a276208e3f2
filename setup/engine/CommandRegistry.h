#pragma once
// The commands a script may name: name (case rule) -> handler. A command may be declared
// without a handler; running it is the statement error "<name> is not available".

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct InstallScript;
struct ScriptStatement;

// What a handler sees of the statement it runs.
class StatementCall {
public:
    StatementCall(const InstallScript& script, int index) : script_(script), index_(index) { }

    int index() const { return index_; }
    const ScriptStatement& statement() const;
    const std::string& command() const;
    const std::string& origin() const;
    // Parameter `n` (from 1) with the compiler variables expanded; "" when not written.
    std::string param(int n) const;
    const InstallScript& script() const { return script_; }

private:
    const InstallScript& script_;
    int index_;
};

using CommandHandler = std::function<void(const StatementCall&)>;
// Runs a plug-in command of the script with the library its plug-in section names.
using PluginHandler = std::function<void(const StatementCall&, const std::string& library)>;

// The control statements the interpreter runs itself.
namespace ControlCommand {
inline constexpr std::string_view If = "If";
inline constexpr std::string_view Else = "Else";
inline constexpr std::string_view End = "End";
inline constexpr std::string_view While = "While";
}

class CommandRegistry {
public:
    CommandRegistry();

    void add(std::string_view name, CommandHandler handler);
    // Known, without a handler until a later part of the program brings one.
    void declare(std::string_view name);
    bool knows(std::string_view name) const;
    // The handler; nullopt for a declared command.
    std::optional<CommandHandler> handler(std::string_view name) const;
    void setPluginHandler(PluginHandler handler) { pluginHandler_ = std::move(handler); }
    const PluginHandler& pluginHandler() const { return pluginHandler_; }

private:
    std::map<std::string, std::optional<CommandHandler>> commands_; // by upper-cased name
    PluginHandler pluginHandler_;
};

// Raised by a declared command without a handler.
std::string CommandNotAvailableMessage(std::string_view name);
