#include "testsupport/DecimalCommaLocale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr const char* kLocale = "de_DE.UTF-8";

bool GenerateLocale()
{
    const auto folder = std::filesystem::temp_directory_path() / "zv-test-locales";
    std::filesystem::create_directories(folder);
    const std::string command = "localedef -i de_DE -f UTF-8 '" + (folder / kLocale).string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 && !std::filesystem::exists(folder / kLocale))
        return false;
    setenv("LOCPATH", folder.c_str(), 1);
    return true;
}

} // namespace

bool SwitchToDecimalCommaLocale()
{
    if (std::setlocale(LC_ALL, kLocale) != nullptr)
        return true;
    return GenerateLocale() && std::setlocale(LC_ALL, kLocale) != nullptr;
}

void SwitchBackToCLocale()
{
    std::setlocale(LC_ALL, "C");
}
