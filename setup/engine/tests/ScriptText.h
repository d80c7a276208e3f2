/*
 * Turns a list of statements into script text by spreading each one over six of the sections:
 * names, identifiers, pool, flags, origins and counters. Overrides are applied after that, and
 * only then are the sections joined, each closed by a "$" line. Tests can thus start from a
 * well-formed script and spoil a chosen section.
 */
#pragma once
// Writes install scripts for tests in the fifteen-section layout: identifiers "S1", "S2",
// ..., origins "<fixture>*<index>", counters 0; other sections as given.

#include <map>
#include <string>
#include <vector>

struct TestStatement {
    TestStatement(std::string command, std::vector<std::string> params = {}, std::string flags = {})
        : command(std::move(command)), params(std::move(params)), flags(std::move(flags))
    {
    }

    std::string command;
    std::vector<std::string> params;
    std::string flags;
};

inline std::string ScriptText(const std::vector<TestStatement>& statements, const std::map<int, std::vector<std::string>>& sections = {},
    const std::string& fixture = "test.txt", const std::string& lineEnd = "\r\n")
{
    std::vector<std::vector<std::string>> lines(15);
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const std::string identifier = "S" + std::to_string(i + 1);
        lines[0].push_back(statements[i].command);
        lines[1].push_back(identifier);
        lines[2].push_back(identifier);
        // The pool has no parameter counts: a list runs from its identifier to the next one, so
        // the first statement with A and 1 gives S1, A, 1.
        lines[2].insert(lines[2].end(), statements[i].params.begin(), statements[i].params.end());
        lines[3].push_back(statements[i].flags);
        lines[10].push_back(fixture + "*" + std::to_string(i + 1));
        lines[13].push_back("0");
    }
    // A given list replaces the whole section, and an empty one leaves it without lines. Keys
    // count from 1 and must lie within 1 to 15, because the index is not checked.
    for (const auto& [number, given] : sections)
        lines[static_cast<std::size_t>(number - 1)] = given;
    std::string text;
    for (const std::vector<std::string>& section : lines) {
        for (const std::string& line : section)
            text += line + lineEnd;
        text += "$" + lineEnd;
    }
    return text;
}
