// An INI file of the machine, in the ANSI code page or UTF-16LE: its lines read, a key set in
// them reads back as set and can be deleted, and UTF-16LE text writes and reads back to the
// same lines.

#include "fuzz/FuzzSupport.h"
#include "setup/machine/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IniText ini = ReadIniText(bytes, 1252);
    FindIniValue(ini.lines, "Main", "Key", 266240);
    SetIniValue(ini.lines, "Main", "Key", std::string("value"));
    FUZZ_CHECK(FindIniValue(ini.lines, "main", "KEY", 266240) == std::string("value"));
    const std::size_t lines = ini.lines.size();
    SetIniValue(ini.lines, "Main", "Key", std::nullopt);
    FUZZ_CHECK(ini.lines.size() == lines - 1);
    ini.utf16 = true;
    const IniText again = ReadIniText(WriteIniText(ini, 1252), 1252);
    FUZZ_CHECK(again.lines == ini.lines);
    return 0;
}
