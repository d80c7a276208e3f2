#include "setup/engine/ScriptReader.h"

#include "setup/base/DecimalText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/base/Utf8.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/Condition.h"
#include "setup/engine/Expansion.h"

#include <array>
#include <set>

namespace {

constexpr int SectionCount = 15;
constexpr std::array<const char*, SectionCount> SectionNames = {"command names", "statement identifiers", "parameter pool",
    "flags", "product data", "plug-in commands", "components", "offline media", "web media", "compiler variables",
    "statement origins", "archive", "header index", "counters", "build date"};

enum Section {
    CommandNames = 1,
    Identifiers,
    Pool,
    Flags,
    ProductData,
    PluginCommands,
    Components,
    OfflineMedia,
    WebMedia,
    CompilerVariables,
    Origins,
    Archive,
    HeaderIndex,
    Counters,
    BuildDate
};

struct SectionLines {
    std::vector<std::string> lines;
    int firstLine = 0; // the script line of lines[0] (or of the closing "$" when empty)
};

class Reader {
public:
    Reader(std::string_view bytes, const CommandRegistry& commands, std::string programFile)
        : commands_(commands), programFile_(std::move(programFile))
    {
        split(SanitizeUtf8(bytes));
    }

    InstallScript read()
    {
        readStatements();
        readProductData();
        readLists();
        readArchive();
        readHeaderIndex();
        const SectionLines& date = section(BuildDate);
        if (date.lines.size() > 1)
            fail(BuildDate, 1, "more than one build-date line");
        if (!date.lines.empty())
            script_.buildDate = date.lines.front();
        checkCommands();
        checkCompilerExpansions();
        matchControlStatements();
        return std::move(script_);
    }

private:
    [[noreturn]] void fail(int number, std::size_t lineInSection, const std::string& what) const
    {
        const SectionLines& lines = sections_[static_cast<std::size_t>(number - 1)];
        failAt(number, lines.firstLine + static_cast<int>(lineInSection), what);
    }

    [[noreturn]] void failAt(int number, int scriptLine, const std::string& what) const
    {
        throw ScriptReadError(programFile_ + ": script section " + std::to_string(number) + " ("
            + SectionNames[static_cast<std::size_t>(number - 1)] + "), line " + std::to_string(scriptLine) + ": " + what);
    }

    const SectionLines& section(int number) const { return sections_[static_cast<std::size_t>(number - 1)]; }

    void split(const std::string& text)
    {
        std::string_view rest = text;
        if (rest.starts_with("\xEF\xBB\xBF"))
            rest.remove_prefix(3);
        const std::vector<std::string> lines = SplitLines(rest);
        SectionLines current;
        current.firstLine = 1;
        int lineNumber = 0;
        for (const std::string& line : lines) {
            ++lineNumber;
            if (sections_.size() == SectionCount) {
                if (!line.empty())
                    throw ScriptReadError(programFile_ + ": script line " + std::to_string(lineNumber) + ": text after the fifteenth section");
                continue;
            }
            if (line == "$") {
                sections_.push_back(std::move(current));
                current = SectionLines{{}, lineNumber + 1};
                continue;
            }
            current.lines.push_back(line);
        }
        if (sections_.size() < SectionCount)
            throw ScriptReadError(programFile_ + ": script line " + std::to_string(lineNumber) + ": fewer than fifteen sections ("
                + std::to_string(sections_.size()) + ")");
    }

    void requireStatementCount(int number)
    {
        const SectionLines& lines = section(number);
        if (lines.lines.size() != script_.statements.size())
            fail(number, lines.lines.size(), "the section has " + std::to_string(lines.lines.size()) + " lines, not one per statement ("
                + std::to_string(script_.statements.size()) + ")");
    }

    void requirePairs(int number, std::size_t group = 2)
    {
        const SectionLines& lines = section(number);
        if (lines.lines.size() % group != 0)
            fail(number, lines.lines.size(), "the section's lines are not in groups of " + std::to_string(group));
    }

    void readStatements()
    {
        const SectionLines& names = section(CommandNames);
        for (std::size_t i = 0; i < names.lines.size(); ++i) {
            ScriptStatement statement;
            statement.command = names.lines[i];
            statement.scriptLine = names.firstLine + static_cast<int>(i);
            script_.statements.push_back(statement);
        }
        requireStatementCount(Identifiers);
        std::set<std::string> seen;
        const SectionLines& identifiers = section(Identifiers);
        for (std::size_t i = 0; i < identifiers.lines.size(); ++i) {
            const std::string& identifier = identifiers.lines[i];
            if (identifier.empty())
                fail(Identifiers, i, "an empty statement identifier");
            if (!seen.insert(identifier).second)
                fail(Identifiers, i, "the statement identifier \"" + identifier + "\" is repeated");
            script_.statements[i].identifier = identifier;
        }
        readPool(seen);
        requireStatementCount(Flags);
        requireStatementCount(Origins);
        requireStatementCount(Counters);
        for (std::size_t i = 0; i < script_.statements.size(); ++i) {
            ScriptStatement& statement = script_.statements[i];
            statement.flags = section(Flags).lines[i];
            statement.disabled = SameText(statement.flags, "C");
            statement.origin = section(Origins).lines[i];
            statement.counter = section(Counters).lines[i];
            if (!IsDecimalInt64(statement.counter))
                fail(Counters, i, "\"" + statement.counter + "\" is not a number");
        }
    }

    void readPool(const std::set<std::string>& identifiers)
    {
        const SectionLines& pool = section(Pool);
        std::size_t next = 0;
        for (std::size_t i = 0; i < pool.lines.size(); ++i) {
            const std::string& line = pool.lines[i];
            if (next < script_.statements.size() && line == script_.statements[next].identifier) {
                script_.pool.push_back({line});
                ++next;
            } else if (script_.pool.empty() || identifiers.contains(line)) {
                fail(Pool, i, "\"" + line + "\" is not where a list may start or stand: lists go in statement order and no parameter may equal an identifier");
            } else {
                script_.pool.back().push_back(line);
            }
        }
        if (next < script_.statements.size())
            fail(Pool, pool.lines.size(), "the list of statement \"" + script_.statements[next].identifier + "\" is missing");
    }

    void readProductData()
    {
        requirePairs(ProductData);
        const SectionLines& data = section(ProductData);
        std::set<std::string> given;
        for (std::size_t i = 0; i < data.lines.size(); i += 2) {
            const std::string& name = data.lines[i];
            const std::string& value = data.lines[i + 1];
            std::string* field = nullptr;
            if (SameText(name, "ProductCode"))
                field = &script_.productCode;
            else if (SameText(name, "RevisionCode"))
                field = &script_.revisionCode;
            else if (SameText(name, "SetupIdentifier"))
                field = &script_.setupIdentifier;
            else if (SameText(name, "Language"))
                field = &script_.language;
            else if (SameText(name, "Package"))
                field = &script_.package;
            if (!field)
                fail(ProductData, i, "unknown product data \"" + name + "\"");
            if (!given.insert(UpperCase(name)).second)
                fail(ProductData, i, "product data \"" + name + "\" is repeated");
            *field = value;
        }
    }

    void readLists()
    {
        requirePairs(PluginCommands);
        script_.pluginCommands = section(PluginCommands).lines;
        requirePairs(Components);
        script_.componentSizes = section(Components).lines;
        for (std::size_t i = 1; i < script_.componentSizes.size(); i += 2) {
            if (!IsDecimalInt64(script_.componentSizes[i]))
                fail(Components, i, "the size \"" + script_.componentSizes[i] + "\" is not a number");
        }
        requirePairs(OfflineMedia, 3);
        script_.offlineMedia = section(OfflineMedia).lines;
        requirePairs(WebMedia);
        script_.webMedia = section(WebMedia).lines;
        requirePairs(CompilerVariables);
        script_.compilerVariables = section(CompilerVariables).lines;
    }

    void readArchive()
    {
        const std::vector<std::string>& lines = section(Archive).lines;
        script_.archiveSection = lines;
        if (lines.empty())
            return;
        if (!IsDecimalInt64(lines.front()))
            fail(Archive, 0, "the total byte count \"" + lines.front() + "\" is not a number");
        script_.nativeProgressMax = ReadDecimalInt64(lines.front());
        const std::size_t listLines = lines.size() - 1;
        if (listLines % 2 != 0)
            fail(Archive, lines.size() - 1, "the archive file list has an odd number of lines");
        if (listLines > 0 && (lines.size() < 3 || lines[2] != "NEWHEADER"))
            fail(Archive, 1, "the archive file list does not begin with a header identifier and \"NEWHEADER\"");
    }

    void readHeaderIndex()
    {
        requirePairs(HeaderIndex);
        script_.headerIndex = section(HeaderIndex).lines;
        for (std::size_t i = 1; i < script_.headerIndex.size(); i += 2) {
            const std::string& index = script_.headerIndex[i];
            const bool plain = !index.empty() && index.front() != '0' && index.find_first_not_of("0123456789") == std::string::npos;
            if (!plain || !IsDecimalInt64(index) || ReadDecimalInt64(index) > script_.statementCount())
                fail(HeaderIndex, i, "\"" + index + "\" is not the index of a statement");
        }
    }

    void checkCommands() const
    {
        std::set<std::string> plugins;
        for (std::size_t i = 0; i < script_.pluginCommands.size(); i += 2)
            plugins.insert(UpperCase(script_.pluginCommands[i]));
        for (const ScriptStatement& statement : script_.statements) {
            if (!commands_.knows(statement.command) && !plugins.contains(UpperCase(statement.command)))
                failAt(CommandNames, statement.scriptLine, "unknown command \"" + statement.command + "\"");
        }
    }

    void matchControlStatements()
    {
        std::vector<int> open;
        for (int index = 1; index <= script_.statementCount(); ++index) {
            ScriptStatement& statement = script_.statements[static_cast<std::size_t>(index - 1)];
            if (statement.disabled)
                continue;
            const auto is = [&](std::string_view word) { return SameText(statement.command, word); };
            if (is(ControlCommand::If) || is(ControlCommand::While)) {
                checkCondition(index);
                open.push_back(index);
            } else if (is(ControlCommand::Else)) {
                if (open.empty() || !SameText(script_.statement(open.back()).command, ControlCommand::If))
                    failAt(CommandNames, statement.scriptLine, "Else without its If");
                ScriptStatement& owner = script_.statements[static_cast<std::size_t>(open.back() - 1)];
                if (owner.elseStatement != 0)
                    failAt(CommandNames, statement.scriptLine, "a second Else for one If");
                owner.elseStatement = index;
            } else if (is(ControlCommand::End)) {
                if (open.empty())
                    failAt(CommandNames, statement.scriptLine, "End without its If or While");
                ScriptStatement& owner = script_.statements[static_cast<std::size_t>(open.back() - 1)];
                owner.partner = index;
                statement.partner = open.back();
                if (owner.elseStatement != 0)
                    script_.statements[static_cast<std::size_t>(owner.elseStatement - 1)].partner = index;
                open.pop_back();
            }
        }
        if (!open.empty())
            failAt(CommandNames, script_.statement(open.back()).scriptLine, script_.statement(open.back()).command + " without its End");
    }

    // Every parameter expands within the limits, so no statement stops on it later.
    void checkCompilerExpansions() const
    {
        int line = section(Pool).firstLine;
        for (const std::vector<std::string>& parameters : script_.pool) {
            for (std::size_t n = 1; n < parameters.size(); ++n) {
                try {
                    ExpandCompilerVariables(parameters[n], script_.compilerVariables);
                } catch (const SetupError& error) {
                    failAt(Pool, line + static_cast<int>(n), error.what());
                }
            }
            line += static_cast<int>(parameters.size());
        }
    }

    void checkCondition(int index) const
    {
        const std::string condition = GetStatementParam(script_.pool, script_.statement(index).identifier, 1);
        if (ConditionParses(condition, script_.compilerVariables))
            return;
        failAt(Pool, poolLineOf(index, 1), "the condition \"" + condition + "\" does not parse");
    }

    // The script line of parameter `n` of a statement (its list's head when not written).
    int poolLineOf(int index, int n) const
    {
        int line = section(Pool).firstLine;
        for (int k = 0; k < index - 1; ++k)
            line += static_cast<int>(script_.pool[static_cast<std::size_t>(k)].size());
        const int written = static_cast<int>(script_.pool[static_cast<std::size_t>(index - 1)].size()) - 1;
        return line + (n <= written ? n : 0);
    }

    const CommandRegistry& commands_;
    std::string programFile_;
    std::vector<SectionLines> sections_;
    InstallScript script_;
};

}

InstallScript ReadInstallScript(std::string_view bytes, const CommandRegistry& commands, const std::string& programFile)
{
    return Reader(bytes, commands, programFile).read();
}
