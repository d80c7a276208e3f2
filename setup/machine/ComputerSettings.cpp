#include "setup/machine/ComputerSettings.h"

#include "setup/base/BooleanText.h"
#include "setup/base/TextCase.h"
#include "setup/machine/SettingLines.h"

ComputerSettings ParseComputerSettings(const std::string& text, const std::string& fileName)
{
    ComputerSettings settings;
    ForEachSettingLine(text, fileName, [&](const std::string& name, const std::string& value, int line) {
        if (!SameText(name, "RegistryDeleteKeyEx"))
            FailSettingLine(fileName, line, "unknown setting \"" + name + "\"");
        if (!TextIsWord(value, "TRUE") && !TextIsWord(value, "FALSE"))
            FailSettingLine(fileName, line, "\"" + value + "\" is not a valid value of RegistryDeleteKeyEx");
        settings.registryDeleteKeyEx = TextIsWord(value, "TRUE");
    });
    return settings;
}
