#pragma once
// "Run Script": a VBScript or JScript text for the Windows Script Control. The machine has no
// script control, so preparing one raises the automation error and the statement fails;
// nothing of the script's text ever runs.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "setup/base/SetupErrors.h"

// An error of a late-bound automation call.
class AutomationError : public SetupError {
public:
    using SetupError::SetupError;
};

enum class ScriptLanguage { Custom, VBScript, JavaScript };

// The script control's settings and the text it runs.
class ScriptExecutor {
public:
    ScriptLanguage language() const { return language_; }
    void setLanguage(ScriptLanguage language);
    const std::string& languageText() const { return languageText_; }
    // "VBSCRIPT" and "JAVASCRIPT" (any case) choose their language, other texts Custom.
    void setLanguageText(std::string_view text);

    bool allowUi = true;
    bool useSafeSubset = true;
    std::int32_t timeOut = 0; // milliseconds, -1 none

    void setScriptBody(std::vector<std::string> lines);

    // Creates the control when there is none and hands it the settings.
    void prepare(std::intptr_t siteWindow);
    void executeStatement(std::string_view text);

private:
    ScriptLanguage language_ = ScriptLanguage::VBScript;
    std::string languageText_ = "VBSCRIPT";
    std::vector<std::string> scriptBody_;
};

class CommandRegistry;
class StatementCall;
// The executor "Run Script" sets up from its parameters.
ScriptExecutor ScriptExecutorOf(const StatementCall& call);
// p1 not 0: VBScript, 0: JScript; p2 time-out (0: none); p3 safe subset; p4 allow the user
// interface, else p5 allows it in interactive runs; p7 the script text.
void RegisterScriptControlCommand(CommandRegistry& commands);
