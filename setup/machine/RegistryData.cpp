/*
 * Converts between UTF-8 text and the UTF-16LE bytes of registry strings. StringData and
 * TextOfStringData are the lenient pair for everyday reads and writes; wideToText and textToWide
 * refuse whatever would not survive the trip and are passed on through MachineRegistryConventions.
 */
#include "setup/machine/RegistryData.h"

#include "setup/base/TextCase.h"
#include "setup/base/Utf8.h"

namespace {

// Joins two bytes to a unit, low byte first: 41 00 is 'A'. The data must hold at least 2 x count
// bytes.
std::u16string unitsOf(std::span<const BYTE> data, std::size_t count)
{
    std::u16string units(count, u'\0');
    for (std::size_t i = 0; i < count; ++i)
        units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    return units;
}

// The text of data that are exactly one string and its terminator, with no unpaired
// surrogate; nothing otherwise.
std::optional<std::string> wideToText(std::span<const BYTE> data)
{
    if (data.size() < 2 || data.size() % 2 != 0)
        return std::nullopt;
    const std::u16string units = unitsOf(data, data.size() / 2);
    // The first NUL must be the last unit, which rules out both a missing terminator and a NUL
    // inside the text.
    if (units.find(u'\0') != units.size() - 1)
        return std::nullopt;
    const std::u16string_view string(units.data(), units.size() - 1);
    std::string text = Utf16ToUtf8(string);
    // An unpaired surrogate does not come back from UTF-8 as it was, so the comparison exposes it.
    if (Utf8ToUtf16(text) != string)
        return std::nullopt;
    return text;
}

std::optional<std::vector<BYTE>> textToWide(std::string_view text)
{
    // Text that sanitizing would alter is not valid UTF-8 and could not be restored from the data.
    if (SanitizeUtf8(text) != text)
        return std::nullopt;
    return StringData(text);
}

int compareNames(std::string_view a, std::string_view b)
{
    return CompareText(a, b);
}

}

std::vector<BYTE> StringData(std::string_view text)
{
    const std::u16string units = Utf8ToUtf16(text);
    std::vector<BYTE> data;
    data.reserve(2 * units.size() + 2);
    for (char16_t unit : units) {
        data.push_back(static_cast<BYTE>(unit & 0xFF));
        data.push_back(static_cast<BYTE>(unit >> 8));
    }
    data.insert(data.end(), {0, 0});
    return data;
}

std::string TextOfStringData(std::span<const BYTE> data)
{
    // Six bytes holding "AB" and its terminator give (6 - 1) / 2 = 2 units. Empty data are handled
    // apart because size() - 1 would wrap around.
    return Utf16ToUtf8(unitsOf(data, data.empty() ? 0 : (data.size() - 1) / 2));
}

const RegistryConventions& MachineRegistryConventions()
{
    static const RegistryConventions conventions{compareNames, Utf16Length, wideToText, textToWide};
    return conventions;
}
