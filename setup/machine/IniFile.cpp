/*
 * Decodes INI bytes into UTF-8 lines, finds or edits a key among them, and encodes the lines
 * again. Both profile calls take the same path: file contents, lines, then one shared search that
 * gives the section's place and the key's line. Reading takes the value from that line; writing
 * edits the list and stores the whole text anew, in the encoding it was read in. A file that
 * yields no contents counts as empty text, so a read gives the fallback and a write starts from
 * nothing.
 */
#include "setup/machine/IniFile.h"

#include "setup/base/CodePage.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/base/Utf8.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"

#include <vector>

namespace {

constexpr std::string_view Utf16Mark = "\xFF\xFE";

std::string trimmedBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

}

IniText ReadIniText(std::string_view bytes, int codePage)
{
    IniText ini;
    std::string text;
    if (bytes.starts_with(Utf16Mark)) {
        ini.utf16 = true;
        std::u16string units;
        // Low byte first: 41 00 gives 0x0041. Without the unsigned casts a byte such as 0xE9 would
        // be sign-extended into the upper bits. An odd byte at the end is dropped.
        for (std::size_t i = Utf16Mark.size(); i + 1 < bytes.size(); i += 2)
            units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
        text = Utf16ToUtf8(units);
    } else {
        text = CodePageToText(bytes, codePage);
    }
    ini.lines = SplitLines(text);
    return ini;
}

std::string WriteIniText(const IniText& ini, int codePage)
{
    std::string text;
    for (const std::string& line : ini.lines)
        text += line + "\r\n";
    if (!ini.utf16)
        return TextToCodePage(text, codePage);
    return std::string(Utf16Mark) + Utf16LeBytes(text);
}

namespace {

// The name of a section header line.
std::optional<std::string> sectionOf(const std::string& line)
{
    const std::string trimmed = trimmedBlanks(line);
    if (!trimmed.starts_with('['))
        return std::nullopt;
    // Text behind the first "]" is ignored, and a header without one runs to the end of the line:
    // "[ Setup ] x" and "[Setup" both give "Setup".
    const std::size_t close = trimmed.find(']');
    return trimmedBlanks(std::string_view(trimmed).substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

struct KeyLine {
    std::string key;
    std::string value;
};

// Splits at the first "=", so "a = b=c" gives the key "a" and the value "b=c".
std::optional<KeyLine> keyOf(const std::string& line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
        return std::nullopt;
    return KeyLine{trimmedBlanks(std::string_view(line).substr(0, equals)), trimmedBlanks(std::string_view(line).substr(equals + 1))};
}

struct Place {
    std::optional<std::size_t> header;  // the section's first header line
    std::size_t end = 0;                // one past its last line
    std::optional<std::size_t> keyLine; // the key's first line in it
};

Place find(const std::vector<std::string>& lines, std::string_view section, std::string_view key)
{
    Place place;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<std::string> name = sectionOf(lines[i]);
        if (name) {
            // The next header ends the search even when it repeats the same name, so a second
            // section of that name is not looked at.
            if (place.header)
                return place;
            if (SameText(*name, section)) {
                place.header = i;
                place.end = i + 1;
            }
            continue;
        }
        if (!place.header)
            continue;
        // Blank lines count too: "[A]", "x=1", "", "[B]" searched for x in A gives header 0,
        // keyLine 1 and end 3.
        place.end = i + 1;
        const std::optional<KeyLine> line = keyOf(lines[i]);
        if (!place.keyLine && line && SameText(line->key, key))
            place.keyLine = i;
    }
    return place;
}

// The value less one pair of surrounding double quotes, cut to the buffer.
std::string readValue(std::string value, std::size_t bufferSize)
{
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    std::u16string units = Utf8ToUtf16(value);
    if (bufferSize == 0)
        return {};
    // A buffer of 4 leaves 3 units for text. Size 0 has returned above, so the subtraction cannot
    // wrap.
    if (units.size() > bufferSize - 1) {
        units.resize(bufferSize - 1);
        // A cut between the halves of a surrogate pair leaves a lone high half, which is dropped
        // too.
        if (!units.empty() && units.back() >= 0xD800 && units.back() < 0xDC00)
            units.pop_back();
    }
    return Utf16ToUtf8(units);
}

}

std::optional<std::string> FindIniValue(const std::vector<std::string>& lines, std::string_view section, std::string_view key, std::size_t bufferSize)
{
    const Place place = find(lines, section, key);
    if (!place.keyLine)
        return std::nullopt;
    // keyLine is set only for a line that keyOf could split, so its result can be dereferenced
    // here.
    return readValue(keyOf(lines[*place.keyLine])->value, bufferSize);
}

void SetIniValue(std::vector<std::string>& lines, std::string_view section, std::string_view key, const std::optional<std::string>& value)
{
    const Place place = find(lines, section, key);
    if (!value) {
        if (place.keyLine)
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*place.keyLine));
        return;
    }
    if (place.keyLine) {
        // Keeps the key as the file spells it; blanks around "=" and quotes around the old value
        // are not kept.
        lines[*place.keyLine] = keyOf(lines[*place.keyLine])->key + "=" + *value;
    } else if (place.header) {
        std::size_t after = place.end;
        // Steps back over blank lines at the section's end, but not over the header. With end 3 in
        // the example of find, the new key goes in at 2 and the blank line still parts it from
        // "[B]".
        while (after > *place.header + 1 && trimmedBlanks(lines[after - 1]).empty())
            --after;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(after), std::string(key) + "=" + *value);
    } else {
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(std::string(key) + "=" + *value);
    }
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view fallback, std::string_view file,
    std::size_t bufferSize)
{
    const IniText ini = ReadIniText(ReadFileContents(file).value_or(""), TheMachine().profile().ansiCodePage);
    return FindIniValue(ini.lines, section, key, bufferSize).value_or(std::string(fallback));
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, const std::optional<std::string>& value, std::string_view file)
{
    const int codePage = TheMachine().profile().ansiCodePage;
    IniText ini = ReadIniText(ReadFileContents(file).value_or(""), codePage);
    const Place place = find(ini.lines, section, key);
    // Deleting a key that is not there succeeds without writing, so no file is created for it.
    if (!value && !place.keyLine)
        return true;
    SetIniValue(ini.lines, section, key, value);
    return WriteFileContents(file, WriteIniText(ini, codePage));
}
