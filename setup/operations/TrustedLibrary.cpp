/*
 * Decides whether a library may be loaded and holds its handle. The constructor first tries the
 * path as an executable ELF file on the setup drive; failing that, it looks for a support file
 * with a recorded digest and loads a staged copy of the matching bytes. The digests sit in a map
 * shared under a mutex, and RecordSupportFiles has to run before a support file can be loaded. If
 * neither way succeeds, the handle stays null and so does each entry asked for.
 */
#include "setup/operations/TrustedLibrary.h"

#include "setup/base/PathText.h"
#include "setup/base/Sha256.h"
#include "setup/base/TextCase.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FolderUtilities.h"
#include "setup/operations/ArchiveSupport.h"

#include <dlfcn.h>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::mutex supportFilesMutex;
// Upper-cased machine path → SHA-256 at extraction.
std::map<std::string, std::string> supportFiles;

bool isElf(std::string_view bytes)
{
    // The literal is in two pieces because E is a hexadecimal digit: written as one, the escape
    // would take it in as \x7FE.
    return bytes.substr(0, 4) == "\x7F" "ELF";
}

// On the setup drive, an ELF file with execute permission: loaded where it lies.
std::optional<fs::path> setupDriveLibrary(std::string_view library)
{
    const std::optional<Machine::Location> location = TheMachine().locate(library);
    if (!location || location->path.isShare() || location->path.drive != TheMachine().profile().setupDrive)
        return std::nullopt;
    const std::optional<std::string> head = ReadFileContents(location->path.text(), 4);
    if (!head || !isElf(*head) || ::access(location->host.c_str(), X_OK) != 0)
        return std::nullopt;
    return location->host;
}

// The bytes of a recorded support file that still match their record.
std::optional<std::string> recordedSupportBytes(std::string_view library)
{
    std::string recorded;
    {
        // The lock covers only the lookup; the digest is copied out so that reading and hashing
        // the file do not hold it.
        const std::lock_guard lock(supportFilesMutex);
        const auto found = supportFiles.find(UpperCase(library));
        if (found == supportFiles.end())
            return std::nullopt;
        recorded = found->second;
    }
    std::optional<std::string> bytes = ReadFileContents(library);
    if (!bytes || !isElf(*bytes) || Sha256Hex(*bytes) != recorded)
        return std::nullopt;
    return bytes;
}

void* openLibrary(const fs::path& host)
{
    // RTLD_NOW makes a library with unresolved functions fail here and not at a later call;
    // RTLD_LOCAL keeps its symbols from resolving those of libraries loaded later.
    return ::dlopen(host.c_str(), RTLD_NOW | RTLD_LOCAL);
}

}

void RecordSupportFiles(const std::string& supportFolder)
{
    // Files are hashed into a local map, so the lock is held only for the merge. An unreadable
    // file gets no record and is refused later. The insert leaves existing entries alone: a path
    // recorded twice keeps its first digest.
    std::map<std::string, std::string> recorded;
    for (const std::string& file : ListFiles(IncludeTrailingBackslash(supportFolder) + "*.*", true)) {
        if (const std::optional<std::string> bytes = ReadFileContents(file))
            recorded[UpperCase(file)] = Sha256Hex(*bytes);
    }
    const std::lock_guard lock(supportFilesMutex);
    supportFiles.insert(recorded.begin(), recorded.end());
}

void ForgetSupportFiles()
{
    const std::lock_guard lock(supportFilesMutex);
    supportFiles.clear();
}

TrustedLibrary::TrustedLibrary(std::string_view library)
{
    if (const std::optional<fs::path> host = setupDriveLibrary(library)) {
        handle_ = openLibrary(*host);
        return;
    }
    const std::optional<std::string> bytes = recordedSupportBytes(library);
    if (!bytes)
        return;
    // The checked bytes themselves are loaded, whatever happens to the file meanwhile.
    const StagingFolder staging;
    const fs::path copy = staging.path() / "library.so";
    {
        // The inner block closes the stream before the copy is loaded; a failed write leaves the
        // handle null.
        std::ofstream out(copy, std::ios::binary);
        out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
        if (!out.flush())
            return;
    }
    ::chmod(copy.c_str(), S_IRUSR | S_IXUSR);
    handle_ = openLibrary(copy);
}

TrustedLibrary::~TrustedLibrary()
{
    // Pointers got from entry() are no longer valid after this, so the object must outlive their
    // use.
    if (handle_)
        ::dlclose(handle_);
}

void* TrustedLibrary::entry(const char* name) const
{
    return handle_ ? ::dlsym(handle_, name) : nullptr;
}
