#pragma once
// Registering libraries, type libraries and server programs without running any of their
// code: the file is checked (a PE library exporting the entry point, a PE program, a type
// library beginning "MSFT") and the registration recorded in <root>/meta/registrations.txt,
// one row per file and kind: path, bitness ("Win32" or "x64"), kind ("dll", "server",
// "typelib"). The setup is a 32-bit program: it loads no 64-bit library itself.

#include <string>
#include <string_view>
#include <vector>

struct LibraryRegistration {
    std::string path;
    std::string bitness;
    std::string kind;
};
std::vector<LibraryRegistration> RegisteredLibraries();

// TRUE when the file is a PE image for another machine than i386; FALSE for anything that
// cannot be read as one.
bool IsImage64Bit(std::string_view path);
// "DllRegisterServer" or "DllUnregisterServer" of a library the setup could load; FALSE for
// a missing file, one that is no 32-bit PE library, or one without the entry point.
bool CallDllRegistration(std::string_view path, bool registering);
// "<program> /regserver" or "/unregserver"; a file that is missing or no PE program raises
// OperatingSystemError, as a failed start does.
bool RunServerRegistration(std::string_view program, bool registering);
// FALSE for a missing file; a file that is no type library raises OperatingSystemError.
bool RegisterTypeLibrary(std::string_view path, bool registering);
// "Register Library": by extension ".TLB" a type library, ".EXE" a server, else a DLL, in the
// file's folder; FALSE on any error.
bool RegisterLibrary(std::string_view path, bool registering);

// The work of the machine's regsvr32 ("[/u] [/s] file", relative to `folder`), 64-bit or
// 32-bit: its exit code, 0 done, 1 bad arguments, 3 a file that is missing or no PE library
// the program can load, 4 no entry point.
int RunRegsvr32(std::string_view arguments, std::string_view folder, bool program64);
