/*
 * Reads a remote computer's settings into a struct that starts out with the defaults, so lines in
 * the file only override them; the whole file is read first, then parsed line by line.
 */
#include "setup/machine/ComputerSettings.h"

#include "setup/base/BooleanText.h"
#include "setup/base/TextCase.h"
#include "setup/machine/SettingLines.h"

#include <fstream>
#include <sstream>

ComputerSettings ParseComputerSettings(const std::string& text, const std::string& fileName)
{
    ComputerSettings settings;
    ForEachSettingLine(text, fileName, [&](const std::string& name, const std::string& value, int line) {
        const bool registryDelete = SameText(name, "RegistryDeleteKeyEx");
        // FailSettingLine must not return: past this check, a name other than RegistryDeleteKeyEx
        // is taken to be Wmi.
        if (!registryDelete && !SameText(name, "Wmi"))
            FailSettingLine(fileName, line, "unknown setting \"" + name + "\"");
        if (!TextIsWord(value, "TRUE") && !TextIsWord(value, "FALSE"))
            FailSettingLine(fileName, line, "\"" + value + "\" is not a valid value of " + name);
        (registryDelete ? settings.registryDeleteKeyEx : settings.wmi) = TextIsWord(value, "TRUE");
    });
    return settings;
}

ComputerSettings ReadComputerSettings(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / "computer.txt";
    // Binary mode hands line ends to the parser unchanged.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseComputerSettings(text.str(), file.string());
}
