/*
 * Lookups in the script's flat lists, which hold names and values, or identifiers and indexes,
 * side by side in one sequence. They scan from the front, the first match wins, and a miss gives
 * an empty text and not an error.
 */
#include "setup/engine/InstallScript.h"

#include "setup/base/StatementOrigin.h"

#include "setup/base/TextCase.h"

std::vector<std::string> InstallScript::archiveFileList() const
{
    // Without this test, begin() + 1 would step past the end of an empty list.
    if (archiveSection.empty())
        return {};
    return std::vector<std::string>(archiveSection.begin() + 1, archiveSection.end());
}

std::string InstallScript::webMediaValue(std::string_view name) const
{
    for (std::size_t i = 0; i + 1 < webMedia.size(); i += 2) {
        if (SameText(webMedia[i], name))
            return webMedia[i + 1];
    }
    return {};
}

std::string InstallScript::headerIdentifierOf(int statementIndex) const
{
    // Indexes are stored as text, so the number is compared as text. The scan visits odd positions
    // only, so an identifier that looks like a number cannot match.
    const std::string wanted = std::to_string(statementIndex);
    for (std::size_t i = 1; i < headerIndex.size(); i += 2) {
        if (headerIndex[i] == wanted)
            return headerIndex[i - 1];
    }
    return {};
}

std::string GetStatementParam(const std::vector<std::vector<std::string>>& pool, std::string_view identifier, int n)
{
    for (const std::vector<std::string>& list : pool) {
        for (std::size_t at = 0; at < list.size(); ++at) {
            if (list[at] != identifier)
                continue;
            // For a list "ID", "a", "b", n = 2 gives "b" and n = 3 gives "". The first list
            // holding the identifier settles the answer; later lists are not tried when n is too
            // large.
            const std::size_t wanted = at + static_cast<std::size_t>(n);
            return n >= 0 && wanted < list.size() ? list[wanted] : std::string();
        }
    }
    return {};
}

std::string DescrambleWebMediaText(std::string_view stored)
{
    return std::string(stored);
}

std::string InstallScript::statementPlace(int statementIndex) const
{
    // Statement indexes start at 1, and statement() would throw for one out of range.
    if (statementIndex < 1 || statementIndex > statementCount())
        return {};
    const std::string& origin = statement(statementIndex).origin;
    return StatementSourceName(origin, true) + ", line " + std::to_string(StatementSourceLine(origin));
}
