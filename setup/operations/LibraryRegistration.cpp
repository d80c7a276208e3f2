/*
 * Checks the bytes of libraries, programs and type libraries and keeps the outcome as rows in a
 * registrations file below the machine's root. Each registering function reads the file, tests its
 * format and calls record last, so a failed check leaves the rows unchanged. RegisterLibrary
 * chooses among them by extension, whereas RunRegsvr32 makes its own checks and answers with exit
 * codes.
 */
#include "setup/operations/LibraryRegistration.h"

#include "platform/win32/LastError.h"
#include "platform/win32/WinError.h"
#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/SystemErrorText.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/MetaFile.h"
#include "setup/operations/PeImage.h"
#include "setup/operations/ProgramStart.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int Regsvr32BadArguments = 1;
constexpr int Regsvr32LoadFailed = 3;
constexpr int Regsvr32NoEntryPoint = 4;

// Has to accept whatever record writes: a new bitness or kind must be added here too.
bool validRegistrationRow(const MetaFile::Row& row)
{
    return row.size() == 3 && !row[0].empty() && (row[1] == "Win32" || row[1] == "x64")
        && (row[2] == "dll" || row[2] == "server" || row[2] == "typelib");
}

MetaFile registrationsFile()
{
    return MetaFile(TheMachine().root() / "meta" / "registrations.txt", validRegistrationRow);
}

void record(std::string_view path, std::string_view bitness, std::string_view kind, bool registering)
{
    registrationsFile().update([&](MetaFile::Rows& rows) {
        // Path and kind form the key, bitness does not. Removing the old row first means that
        // registering twice leaves one row, and unregistering something unknown still succeeds.
        std::erase_if(rows, [&](const MetaFile::Row& row) { return SameText(row[0], path) && row[2] == kind; });
        if (registering)
            rows.push_back({std::string(path), std::string(bitness), std::string(kind)});
        return true;
    });
}

// Brings different spellings of a path to one form for the row; text that cannot be parsed is used
// as given.
std::string fullPath(std::string_view path)
{
    const std::optional<WindowsPath> parsed = TheMachine().parse(path);
    return parsed ? parsed->text() : std::string(path);
}

std::string bitnessOf(const PeImage& image)
{
    // Any machine other than i386 counts as "x64".
    return image.machine() == ImageMachineI386 ? "Win32" : "x64";
}

std::optional<std::string> contentsOf(std::string_view path)
{
    return ReadFileContents(path);
}

const char* entryPoint(bool registering)
{
    return registering ? "DllRegisterServer" : "DllUnregisterServer";
}

[[noreturn]] void raiseStartFailure(DWORD code)
{
    // The code is left as the last error too, for callers that look there after catching the
    // exception.
    SetLastError(code);
    throw OperatingSystemError(static_cast<int>(code), SysErrorMessage(static_cast<long>(code)));
}

}

std::vector<LibraryRegistration> RegisteredLibraries()
{
    std::vector<LibraryRegistration> registrations;
    for (const MetaFile::Row& row : registrationsFile().read())
        registrations.push_back({row[0], row[1], row[2]});
    return registrations;
}

bool IsImage64Bit(std::string_view path)
{
    const std::optional<std::string> bytes = contentsOf(path);
    // The signature and the file header must lie within 248 bytes of the header offset.
    if (!bytes)
        return false;
    const PeImage image(*bytes);
    const auto peOffset = image.read(0x3C, 4);
    // Reading one byte at offset + 247 proves that all 248 bytes are present: with offset 128 the
    // file must reach byte 375. The ULL suffix makes the sum 64 bits wide, so a huge offset cannot
    // wrap round to a small one.
    return image.valid() && peOffset && image.read(*peOffset + 247ULL, 1) && image.machine() != ImageMachineI386;
}

bool CallDllRegistration(std::string_view path, bool registering)
{
    const std::optional<std::string> bytes = contentsOf(path);
    if (!bytes)
        return false;
    const PeImage image(*bytes);
    if (!image.valid() || !image.isLibrary() || image.machine() != ImageMachineI386) {
        SetLastError(ERROR_BAD_EXE_FORMAT);
        return false;
    }
    if (!image.exportsFunction(entryPoint(registering))) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return false;
    }
    record(fullPath(path), "Win32", "dll", registering);
    return true;
}

bool RunServerRegistration(std::string_view program, bool registering)
{
    const std::optional<std::string> bytes = contentsOf(program);
    // The error code must be fetched before anything else runs, as it still describes the failed
    // read.
    if (!bytes)
        raiseStartFailure(GetLastError());
    const PeImage image(*bytes);
    if (!image.valid() || image.isLibrary())
        raiseStartFailure(ERROR_BAD_EXE_FORMAT);
    record(fullPath(program), bitnessOf(image), "server", registering);
    return true;
}

bool RegisterTypeLibrary(std::string_view path, bool registering)
{
    const std::optional<std::string> bytes = contentsOf(path);
    if (!bytes)
        return false;
    if (!bytes->starts_with("MSFT"))
        raiseStartFailure(ERROR_BAD_FORMAT);
    // The bitness comes from the script's setting, because just the "MSFT" signature of the file
    // is examined.
    record(fullPath(path), TheEngineState().scriptBitness == "x64" ? "x64" : "Win32", "typelib", registering);
    return true;
}

bool RegisterLibrary(std::string_view path, bool registering)
{
    Machine& machine = TheMachine();
    // Remembered because the current folder belongs to the shared machine and is put back after
    // the attempt.
    const WindowsPath remembered = machine.currentFolder();
    bool done = false;
    try {
        if (const std::optional<WindowsPath> file = machine.parse(path); file && file->parent())
            machine.setCurrentFolder(*file->parent());
        const std::string extension = UpperCase(ExtractFileExt(path));
        if (extension == ".TLB")
            done = RegisterTypeLibrary(path, registering);
        else if (extension == ".EXE")
            done = RunServerRegistration(path, registering);
        else
            done = CallDllRegistration(path, registering);
    } catch (const SetupError&) {
        // A raised SetupError becomes a plain failure here, so that control still reaches the line
        // restoring the folder.
        done = false;
    }
    machine.setCurrentFolder(remembered);
    return done;
}

int RunRegsvr32(std::string_view arguments, std::string_view folder, bool program64)
{
    bool registering = true;
    std::vector<std::string> files;
    // Options may stand before or after the file and start with "/" or "-", in either case. "S" is
    // accepted without effect; any other option ends the run with code 1.
    for (const std::string& argument : SplitWindowsArguments(arguments)) {
        if (argument.starts_with("/") || argument.starts_with("-")) {
            const std::string option = UpperCase(argument.substr(1));
            if (option == "U")
                registering = false;
            else if (option != "S")
                return Regsvr32BadArguments;
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() != 1)
        return Regsvr32BadArguments;
    // A drive letter or a leading "\\" marks a full path. Otherwise "a.dll" with folder "C:\app"
    // becomes "C:\app\a.dll"; with no folder given the name stays as it is.
    const bool relative = !(files[0].size() >= 2 && (files[0][1] == ':' || files[0].starts_with("\\\\")));
    const std::string file = relative && !folder.empty() ? IncludeTrailingBackslash(folder) + files[0] : files[0];
    const std::optional<std::string> bytes = contentsOf(file);
    if (!bytes)
        return Regsvr32LoadFailed;
    const PeImage image(*bytes);
    // A 64-bit regsvr32 hands a 32-bit library to the 32-bit one; the 32-bit one cannot load
    // a 64-bit library.
    if (!image.valid() || !image.isLibrary() || (!program64 && image.machine() != ImageMachineI386))
        return Regsvr32LoadFailed;
    if (!image.exportsFunction(entryPoint(registering)))
        return Regsvr32NoEntryPoint;
    // The bitness is taken from the image, since a 64-bit run accepts libraries of both kinds.
    record(fullPath(file), bitnessOf(image), "dll", registering);
    return 0;
}
