/*
 * Copies assemblies into the global assembly cache folder and deletes them from it, with the
 * install references kept as rows of a text file under the machine's root. An object looks for a
 * framework folder once, when it is built, and both install and uninstall answer false if there
 * was none. Install puts the file in place before it records the reference. Uninstall goes the
 * other way: it drops rows first and deletes the file only when no row for that name is left.
 */
#include "setup/operations/AssemblyCache.h"

#include "platform/win32/Registry.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/EngineState.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/MetaFile.h"
#include "setup/operations/FileVersion.h"
#include "setup/operations/PeImage.h"
#include "setup/operations/RegistryFunctions.h"

#include <array>
#include <optional>

namespace {

constexpr std::string_view FrameworkKey = "SOFTWARE\\Microsoft\\.NETFramework";
constexpr std::string_view AssemblyFolder = "C:\\Windows\\Microsoft.NET\\assembly\\GAC_MSIL\\";
constexpr std::string_view ReferenceData = "Varnoset";

struct FrameworkVersion {
    int selector;
    std::string_view policy;
    std::string_view folder;
};

// Newest first, as the newest selector looks for them.
constexpr std::array<FrameworkVersion, 3> FrameworkVersions = {{
    {2, "v4.0", "v4.0.30319"},
    {1, "v2.0", "v2.0.50727"},
    {0, "v1.1", "v1.1.4322"},
}};

bool validReferenceRow(const MetaFile::Row& row)
{
    // Name and file must be filled because rows are matched by the one and the cache path is built
    // from the other; the identifier may be empty. The fixed count of five lets the readers index
    // row[0] to row[4] without a check.
    return row.size() == 5 && !row[0].empty() && !row[1].empty();
}

MetaFile referencesFile()
{
    return MetaFile(TheMachine().root() / "meta" / "gac.txt", validReferenceRow);
}

std::string assemblyName(std::string_view displayName)
{
    return TrimBlanks(displayName.substr(0, displayName.find(',')));
}

std::uint64_t versionOf(std::string_view path)
{
    FileVersionNumbers numbers;
    GetFileVersionNumbers(path, numbers);
    // The high half outweighs the low one, so a plain < orders versions: versionMS 1 with
    // versionLS 5 becomes 0x100000005, below versionMS 2 with versionLS 0.
    return (static_cast<std::uint64_t>(numbers.versionMS) << 32) | numbers.versionLS;
}

bool sameReference(const MetaFile::Row& row, std::string_view name, std::string_view identifier)
{
    // The identifier must match exactly, while name and scheme are compared by SameText.
    return SameText(row[0], name) && SameText(row[2], FusionRefcountOpaqueStringGuid) && row[3] == identifier;
}

// The file and its folder, when no reference holds it any more.
void removeAssemblyFile(const std::string& file)
{
    const std::string path = AssemblyCachePath(file);
    // DeleteFile refuses a read-only file, so the attributes are reset first. The folder comes
    // last since RemoveDirectory takes only an empty one; a folder that still holds other files
    // stays.
    SetFileAttributes(path, FILE_ATTRIBUTE_NORMAL);
    DeleteFile(path);
    RemoveDirectory(ExcludeTrailingBackslash(ExtractFilePath(path)));
}

}

std::string GetNetFrameworkRoot()
{
    DWORD error = 0;
    std::string root;
    if (!RegReadString(HKEY_LOCAL_MACHINE, FrameworkKey, "InstallRoot", error, root) || root.empty())
        return {};
    return IncludeTrailingBackslash(root);
}

std::string GetNetFrameworkDir(int selector)
{
    const std::string root = GetNetFrameworkRoot();
    for (const FrameworkVersion& version : FrameworkVersions) {
        // Selector 3 matches every row, so the first version in table order with a Policy key
        // wins: with only the v2.0 and v1.1 keys it gives v2.0.50727. A selector outside 0 to 3
        // matches no row and ends in "".
        if ((selector == version.selector || selector == 3)
            && RegKeyExistsEx(HKEY_LOCAL_MACHINE, std::string(FrameworkKey) + "\\Policy\\" + std::string(version.policy), ""))
            return root + std::string(version.folder) + "\\";
    }
    return {};
}

std::vector<AssemblyReference> AssemblyCacheReferences()
{
    std::vector<AssemblyReference> references;
    for (const MetaFile::Row& row : referencesFile().read())
        references.push_back({row[0], row[1], row[2], row[3], row[4]});
    return references;
}

std::string AssemblyCachePath(std::string_view fileName)
{
    // "Foo.dll" becomes C:\Windows\Microsoft.NET\assembly\GAC_MSIL\Foo\Foo.dll.
    return std::string(AssemblyFolder) + FileNameWithoutExt(fileName) + "\\" + std::string(fileName);
}

TAssemblyCacheInfo::TAssemblyCacheInfo() : available_(!GetNetFrameworkDir(3).empty()) { }

bool TAssemblyCacheInfo::InstallAssembly(std::string_view assemblyPath, std::string_view identifier, bool force)
{
    if (!available_)
        return false;
    const std::optional<std::string> bytes = ReadFileContents(assemblyPath);
    // The source is checked before anything in the cache is touched, so an unreadable or non-PE
    // file leaves both the cache and the references as they were.
    if (!bytes || !PeImage(*bytes).valid())
        return false;
    const std::string file = ExtractFileName(assemblyPath);
    const std::string name = FileNameWithoutExt(file);
    const std::string target = AssemblyCachePath(file);
    const bool present = IsExistingFile(target);
    // An equal or newer file in the cache is kept unless force is set, but the reference is still
    // recorded below.
    if (!present || force || versionOf(target) < versionOf(assemblyPath)) {
        if (!IsExistingDirectory(ExtractFilePath(target)) && !CreateDirectoryTree(ExtractFilePath(target)))
            return false;
        // A read-only target would make the overwriting copy fail.
        if (present)
            SetFileAttributes(target, FILE_ATTRIBUTE_NORMAL);
        if (!CopyFile(assemblyPath, target, false))
            return false;
    }
    referencesFile().update([&](MetaFile::Rows& rows) {
        for (const MetaFile::Row& row : rows) {
            // A repeated install with the same identifier finds its row here and adds no second
            // one.
            if (sameReference(row, name, identifier))
                return false;
        }
        rows.push_back({name, file, std::string(FusionRefcountOpaqueStringGuid), std::string(identifier), std::string(ReferenceData)});
        return true;
    });
    return true;
}

bool TAssemblyCacheInfo::UninstallAssembly(std::string_view displayName, std::string_view identifier, bool withoutReference)
{
    if (!available_)
        return false;
    const std::string name = assemblyName(displayName);
    std::string file;
    bool lastReference = false;
    referencesFile().update([&](MetaFile::Rows& rows) {
        const std::size_t before = rows.size();
        // The file name has to be picked up before the rows are erased, as it may stand only in a
        // row that is about to go. With several rows for the name, the last one decides.
        for (const MetaFile::Row& row : rows) {
            if (SameText(row[0], name))
                file = row[1];
        }
        std::erase_if(rows, [&](const MetaFile::Row& row) { return SameText(row[0], name) && (withoutReference || sameReference(row, name, identifier)); });
        // This is also true when the name had no row to begin with; the file is then looked for as
        // the name plus ".dll".
        lastReference = std::none_of(rows.begin(), rows.end(), [&](const MetaFile::Row& row) { return SameText(row[0], name); });
        return rows.size() != before;
    });
    if (file.empty())
        file = name + ".dll";
    if (lastReference)
        removeAssemblyFile(file);
    return true;
}
