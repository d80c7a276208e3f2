#pragma once
// A native action's record: the fields its command reads by position, with every script
// variable already expanded. It travels as comma text (CommaText.h).

#include <string>
#include <string_view>
#include <vector>

struct InstallScript;

struct NativeActionRecord {
    std::vector<std::string> fields;

    static NativeActionRecord fromText(std::string_view text);
    std::string text() const;
    // "" beyond the last field.
    const std::string& field(std::size_t index) const;
};

// The record of statement `statementIndex` (its command named `name`) as comma text: `head`
// first for the nine commands that have one (NativeCommands.h), then the statement's own
// fields. Empty for the pass names and for a name that is no native command.
std::string BuildNativeActionList(std::string_view name, const InstallScript& script, int statementIndex, const std::vector<std::string>& head);

// The record with its secret blanked (the password of "Install Service"); others as they are.
std::string RecordWithoutSecrets(std::string_view name, const std::string& record);
