#pragma once
// The install script appended to the program, as read and checked before anything runs.

#include "setup/base/CompilerVariables.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ScriptStatement {
    std::string command;
    std::string identifier;
    std::string flags;
    std::string origin; // "<source file>*<line>"
    std::string counter;
    bool disabled = false;
    int scriptLine = 0; // the line of its command name in the script
    // For If/Else/While/End: the index of its partner statement (If/While: its End;
    // Else: its End; End: its If or While), 0 when none.
    int partner = 0;
    // For an If: its Else, 0 when it has none.
    int elseStatement = 0;
};

struct InstallScript {
    std::vector<ScriptStatement> statements; // statement index n is statements[n - 1]
    // One list per statement: its identifier line, then its parameter lines.
    std::vector<std::vector<std::string>> pool;
    std::string productCode;
    std::string revisionCode;
    std::string setupIdentifier;
    std::string language;
    std::string package; // the installer package's file name in the data folder
    std::vector<std::string> pluginCommands; // command name, library file, ...
    std::vector<std::string> componentSizes; // component name, size, ...
    std::vector<std::string> offlineMedia;   // archive base name, file in it, subfolder, ...
    std::vector<std::string> webMedia;       // name, value, ...
    CompilerVariableList compilerVariables;
    std::vector<std::string> archiveSection;  // the total byte count, then the archive file list
    std::int64_t nativeProgressMax = 0;
    std::vector<std::string> headerIndex;     // header identifier, statement index, ...
    std::string buildDate;

    const ScriptStatement& statement(int index) const { return statements.at(static_cast<std::size_t>(index - 1)); }
    int statementCount() const { return static_cast<int>(statements.size()); }
    std::vector<std::string> archiveFileList() const;
    std::string webMediaValue(std::string_view name) const;
    // The header identifier of a statement index (found among the index lines only); "".
    std::string headerIdentifierOf(int statementIndex) const;
    // "<source>, line <n>" of a statement for messages; "" for an index out of range.
    std::string statementPlace(int statementIndex) const;
};

// Line `n` after the identifier line in the first pool list that holds it (0: the line
// itself); "" when missing.
std::string GetStatementParam(const std::vector<std::vector<std::string>>& pool, std::string_view identifier, int n);
// Web-media values are kept as plain text: a setup file is no place for secrets.
std::string DescrambleWebMediaText(std::string_view stored);
