#pragma once
// Whether the product is installed, as the native logs and the installer tell it: the
// states are the installer's (5 installed, 2 absent).

#include <string>

class CommandRegistry;

inline constexpr int InstallStateDefault = 5;
inline constexpr int InstallStateAbsent = 2;

// The set at GetNativeLogBase is whole, and the product's Ident.Cache registration names a
// folder of this revision: the first one tried (HKEY_LOCAL_MACHINE for all users, else
// HKEY_CURRENT_USER) counts only with its four files and "zub.lib"; else the other root's.
bool NativeLogsExistForProduct();
// The four files at the product's registered cache folder.
bool NativeLogsExistAt(const std::string& productCode);
// 5 when the native logs say the product is installed: for the scope ALLUSERS names, else for
// the other one, whose ALLUSERS the run then takes (unless the command line pins it).
int GetBootstrapProductState(const std::string& productCode);
// The installer's own answer; absent until installer packages can be queried.
int QueryMsiProductState(const std::string& productCode);
int IsNativeSetupInstalled(const std::string& productCode);

// Makes `folder` (cache root + revision code) the product's cache folder: its Ident.Cache
// registration (HKEY_LOCAL_MACHINE for all users, else HKEY_CURRENT_USER) and a copy of the
// program folder's "zub.lib". Nothing of it is recorded for undo. A registration that cannot
// be written raises InputOutputError with the reason (the hive that could not be saved).
void RegisterNativeProductCache(const std::string& folder);

// After "Apply Changes" removed the product: its cache folder (cache root + REVISIONCODE; only
// when REVISIONCODE is one path component, else the setup log says why not) goes, its logs kept
// when NATIVE_ENGINE is not "TRUE" or NATIVE_LOGGING is set, and its Ident.Cache key goes with
// the parents Ident.Cache, Varnoset and Tolvaren that are left empty.
void RemoveNativeProductCache();
// A log set's folder that a rolled-back run made: it goes with what it holds, and the
// product's Ident.Cache registration when that names it.
void RemoveNativeSetFolder(const std::string& folder);

// "Is Native Setup Installed" and "Is MSI Setup Installed": p1 product code (expanded; empty
// is PRODUCTCODE), p2 result variable ("TRUE" when installed).
void RegisterNativeStateCommands(CommandRegistry& commands);
// Lends the engine the product state of BootStrap and the change of NATIVE_LOGGING.
void InstallNativeEngineHooks();
