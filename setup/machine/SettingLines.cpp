/*
 * Splits a settings text into NAME=VALUE lines and hands each to a callback with its line number;
 * the first other line that is neither blank nor a # comment ends the pass with a MachineError
 * naming file and line.
 */
#include "setup/machine/SettingLines.h"

#include "setup/base/Utf8.h"
#include "setup/machine/MachineError.h"

#include <sstream>

void FailSettingLine(const std::string& fileName, int line, const std::string& what)
{
    throw MachineError(fileName + ", line " + std::to_string(line) + ": " + what);
}

void ForEachSettingLine(const std::string& text, const std::string& fileName,
    const std::function<void(const std::string& name, const std::string& value, int line)>& take)
{
    std::istringstream lines(SanitizeUtf8(text));
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF"))
            line.erase(0, 3);
        if (line.find_first_not_of(" \t") == std::string::npos || line.front() == '#')
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            FailSettingLine(fileName, lineNumber, "\"" + line + "\" is not a NAME=VALUE line");
        // A=B=C gives A and B=C: the first equals sign splits, and blanks around it are kept.
        take(line.substr(0, equals), line.substr(equals + 1), lineNumber);
    }
}
