#pragma once

#include <string>
#include <string_view>

class CommandRegistry;

// "Get System Settings", "Get OS or SP Level", "Convert Path", "Generate GUID", "Get File Version",
// "Get Folder Location", "Check Process", "Terminate Process".
void RegisterSystemCommands(CommandRegistry& commands);
// The long form of a path: quotes and one trailing "\" dropped, each part as spelt on disk,
// the drive as given; a part that cannot be found leaves the path as it is.
std::string GetLongPathText(std::string_view path);
