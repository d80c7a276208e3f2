/*
 * Reads and adjusts what Windows Installer and the setup's cache have recorded about a product.
 * The registry work first collects value names as text and then deletes or writes values, so no
 * listing is in progress while a key changes. Source lists are handled alike for the user and the
 * machine, and the remaining functions answer questions about the installed product and the
 * current user.
 */
#include "setup/operations/MsiProductQueries.h"

#include "setup/base/BooleanText.h"
#include "setup/base/DecimalText.h"
#include "setup/base/Guid.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/EngineCache.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/operations/RegistryFunctions.h"
#include "setup/operations/WindowsInstallerEngine.h"

#include <algorithm>

namespace {

constexpr std::string_view TempPackagesKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Installer\\TempPackages";

// Splits the listing into lines and removes a trailing CR from each. Empty names are dropped, and
// a failed listing gives no names.
std::vector<std::string> valueNames(HKEY root, const std::string& key)
{
    std::string list;
    if (!RegListValueNames(root, key, list, ""))
        return {};
    std::vector<std::string> names;
    for (std::string name : SplitAtEvery(list, '\n')) {
        if (!name.empty() && name.back() == '\r')
            name.pop_back();
        if (!name.empty())
            names.push_back(name);
    }
    return names;
}

// Changes only what already exists under the product's SourceList, so a product not registered
// under this root gets no new entries.
void redirect(HKEY root, const std::string& productKey, std::string_view installer, std::string_view data, std::string_view media)
{
    DWORD error = 0;
    const std::string sourceList = productKey + "\\SourceList";
    std::string lastUsed;
    // The value may be stored as an expandable or a plain string, so both are tried; it is written
    // back as expandable.
    if (RegReadExpandString(root, sourceList, "LastUsedSource", error, lastUsed) || RegReadString(root, sourceList, "LastUsedSource", error, lastUsed)) {
        const std::size_t semicolon = lastUsed.rfind(';');
        // Everything up to the last semicolon is kept: "n;1;D:\old\" becomes "n;1;" plus the
        // installer folder. Without a semicolon the folder stands alone.
        RegWriteExpandString(root, sourceList, "LastUsedSource", "", error,
            (semicolon == std::string::npos ? std::string() : lastUsed.substr(0, semicolon + 1)) + std::string(installer));
    }
    if (RegValueExistsEx(root, sourceList + "\\Media", "MediaPackage", ""))
        RegWriteExpandString(root, sourceList + "\\Media", "MediaPackage", "", error, media);
    if (!RegKeyExistsEx(root, sourceList + "\\Net", ""))
        return;
    // Names that are not decimal are skipped. With entries "1" and "2" the new ones are "3" and
    // "4"; an empty key starts at "1".
    std::int64_t highest = 0;
    for (const std::string& name : valueNames(root, sourceList + "\\Net")) {
        if (IsDecimalInt64(name))
            highest = std::max(highest, ReadDecimalInt64(name));
    }
    RegWriteExpandString(root, sourceList + "\\Net", std::to_string(highest + 1), "", error, installer);
    RegWriteExpandString(root, sourceList + "\\Net", std::to_string(highest + 2), "", error, data);
}

}

void PurgeTempPackages(std::string_view productCode)
{
    const std::string code = UpperCase(productCode);
    std::vector<std::string> names = valueNames(HKEY_LOCAL_MACHINE, std::string(TempPackagesKey));
    std::reverse(names.begin(), names.end());
    DWORD error = 0;
    for (const std::string& name : names) {
        // An empty code would be found in every name and delete all the values, hence the first
        // test. The comparison is case-sensitive, with only the code upper-cased.
        if (!code.empty() && name.find(code) != std::string::npos)
            RegDeleteValueEx(HKEY_LOCAL_MACHINE, TempPackagesKey, name, "", error);
    }
}

void RedirectSourceLists(std::string_view productCode, std::string_view installerFolder, std::string_view dataFolder, std::string_view mediaFolder)
{
    // The installer names its product keys by the compressed form of the GUID, not the braced
    // text.
    const std::string compressed = CompressGuid(productCode);
    redirect(HKEY_CURRENT_USER, "SOFTWARE\\Microsoft\\Installer\\Products\\" + compressed, installerFolder, dataFolder, mediaFolder);
    redirect(HKEY_CLASSES_ROOT, "Installer\\Products\\" + compressed, installerFolder, dataFolder, mediaFolder);
}

bool WasInstalledAdvertised(bool advertising)
{
    if (advertising)
        return false;
    // ALLUSERS selects the cache root and REVISIONCODE the folder in it, so both variables must be
    // set before this is asked.
    const std::string root = GetEngineCacheRoot(TextIsTrue(GetVariable("ALLUSERS")));
    return IsExistingDirectory(IncludeTrailingBackslash(root) + GetVariable("REVISIONCODE") + "\\__ad");
}

bool InstalledPackageCodeMatches(std::string_view productCode, std::string_view packageCode)
{
    return AsciiLowerCase(MsiGetProductInfo(productCode, "PackageCode")) == AsciiLowerCase(packageCode);
}

std::string GetCurrentUserAccount()
{
    const SystemProfile& profile = TheMachine().profile();
    return profile.isNt() ? profile.userDomain + "\\" + profile.userName : profile.userName;
}
