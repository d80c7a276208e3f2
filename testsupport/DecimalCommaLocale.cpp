/*
 * Asks setlocale for the installed locale first; if that is refused, compiles one with localedef,
 * points LOCPATH at it and asks again.
 */
#include "testsupport/DecimalCommaLocale.h"

#include "testsupport/TemporaryFolder.h"

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kLocale = "de_DE.UTF-8";

// Compiled once per test program into a folder that goes when the program ends.
bool GenerateLocale()
{
    static const TemporaryFolder locales("zv-test-locales");
    const auto& folder = locales.path();
    const std::string command = "localedef -i de_DE -f UTF-8 '" + (folder / kLocale).string() + "' >/dev/null 2>&1";
    // localedef can exit nonzero for mere warnings, so a failure counts only when no output exists
    // either.
    if (std::system(command.c_str()) != 0 && !std::filesystem::exists(folder / kLocale))
        return false;
    // glibc looks below LOCPATH for an entry named like the locale, hence kLocale as output name.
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
