#pragma once
// The NAME=VALUE files of the machine (the system profile, a remote computer's settings):
// UTF-8 with an optional byte-order mark, "#" comments and blank lines ignored. A line of
// another form raises MachineError naming the file and line, as `fail` does for a value.

#include <functional>
#include <string>

[[noreturn]] void FailSettingLine(const std::string& fileName, int line, const std::string& what);
void ForEachSettingLine(const std::string& text, const std::string& fileName,
    const std::function<void(const std::string& name, const std::string& value, int line)>& take);
