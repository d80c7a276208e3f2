/*
 * Works out where a product's cached files live, from the OVERRIDECACHE variable, the registry,
 * the environment and what exists on disk. RegisteredCacheFolder is the shared registry read under
 * GetEngineCacheRoot and GetIdentCacheFolder; CacheIsMachineWide then looks for files below the
 * per-user root. Product code, revision code and registry view come from the engine state, so
 * these must be set before the answers mean anything. Nothing here creates a folder or writes a
 * value.
 */
#include "setup/engine/EngineCache.h"

#include "setup/base/PathText.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/RegistryData.h"

#include <algorithm>

std::optional<std::string> RegisteredCacheFolder(HKEY root, const std::string& productCode)
{
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    const REGSAM access = TheEngineState().registryViewFlag | KEY_READ;
    // An empty product code is turned away before the read, since the path would then name the
    // Ident.Cache key itself and not a product's key below it.
    if (productCode.empty() || TheMachine().registry().getValue(root, std::string(IdentCacheKey) + productCode, "", access, type, data) != ERROR_SUCCESS
        || (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    return TextOfStringData(data);
}

std::string GetEngineCacheRoot(bool machineWide)
{
    const std::string overridden = GetExpandedVariableOrEmpty("OVERRIDECACHE");
    if (!overridden.empty())
        return IncludeTrailingBackslash(overridden);
    const std::optional<std::string> registered = RegisteredCacheFolder(machineWide ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, TheEngineState().productCode);
    if (registered && IsExistingDirectory(*registered)) {
        // The trailing backslash goes first so that a whole component is cut: "C:\Cache\R1\"
        // becomes "C:\Cache\R1", then "C:\Cache\".
        const std::string root = ExtractFilePath(ExcludeTrailingBackslash(*registered));
        if (!root.empty())
            return root;
    }
    return IncludeTrailingBackslash(TheMachine().environmentValue(machineWide ? "ProgramData" : "LOCALAPPDATA"));
}

std::string GetIdentCacheFolder(const std::string& productCode)
{
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        // The first root with a readable value decides. When HKEY_CURRENT_USER names a folder that
        // is gone, the result is "" and HKEY_LOCAL_MACHINE is not asked.
        if (const std::optional<std::string> folder = RegisteredCacheFolder(root, productCode))
            return IsExistingDirectory(*folder) ? *folder + productCode : std::string();
    }
    return {};
}

bool CacheIsMachineWide(const std::string& setupName)
{
    const EngineState& state = TheEngineState();
    if (!IsExistingFile(GetEngineCacheRoot(false) + state.revisionCode + "\\" + setupName))
        return true;
    const std::string ownFolder = std::string(1, TheMachine().profile().setupDrive) + ":\\";
    const bool completeCacheFolder = IsExistingFile(ownFolder + "zub.lib")
        && std::all_of(NativeLogEndings.begin(), NativeLogEndings.end(),
            [&](std::string_view ending) { return IsExistingFile(ownFolder + state.productCode + std::string(ending)); });
    return completeCacheFolder;
}

std::string EngineStateFilePath(const std::string& cacheRoot)
{
    const EngineState& state = TheEngineState();
    if (state.productCode.empty() || state.revisionCode.empty())
        return {};
    return cacheRoot + state.revisionCode + "\\" + state.productCode + ".engine.state";
}
