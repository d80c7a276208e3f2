#pragma once
// The engine-wide values the start-up sets and the rest of the setup reads, in one place.
// Main thread unless said otherwise; `ResetEngineState` for tests.

#include "platform/win32/WinTypes.h"
#include "setup/engine/InstallScript.h"
#include "setup/engine/NativeLogSet.h"
#include "setup/engine/NativeRunOutcome.h"
#include "setup/engine/NativeSpool.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ComponentTable {
    std::vector<std::string> names;
    std::vector<std::string> states;       // "TRUE" or "FALSE"; may be empty after a reload
    std::vector<std::string> descriptions; // padded with empty entries
    std::vector<std::string> sizes;        // component name, size in bytes, ... (from the script)
    std::vector<std::string> deleted;
    std::vector<std::string> hidden;
    std::vector<std::string> locked;
};

// The translation tables a language switch loads: the language last loaded and three
// parallel lists of one row each.
struct LanguageTables {
    std::string loadedLanguage;
    std::vector<std::string> dialogKeys;
    std::vector<std::string> controlNames;
    std::vector<std::string> texts;
};

struct CommandLineFlags {
    bool update = false;
    bool updateSetup = false;
    std::string g;
    std::string p;
};

// A native log set loaded whole before an uninstall deletes the product's cache folder, and
// the base it came from.
struct KeptNativeLogs {
    std::string base;
    NativeLogSet set;
};

// The shortcut settings the shortcut commands ask for, applied with the pins.
struct ShortcutSettingLists {
    std::vector<std::pair<std::string, std::string>> appUserModelIds; // link, ID
    std::vector<std::string> noPinOnInstall;
    std::vector<std::string> preventPinning;
    std::vector<std::string> runAsAdministrator;
    std::vector<std::string> excludeFromNewInstall;
};

// The journal of the native pass in progress (setup/operations/NativePassJournal.h): its
// file, the log base its records are for, and what the run found before its first change.
struct NativePassJournal {
    std::string path;
    std::string base;
    bool removal = false;
    bool allUsers = false;
    bool setExisted = false;
    bool folderExisted = false;
};

struct EngineState {
    bool silentRun = false;
    std::string scriptBitness = "Win32";
    // The view bit every registry open, create and delete of the operations ORs in
    // (RegistryView.h).
    REGSAM registryViewFlag = 0;
    std::atomic<bool> workerActive = false;
    HWND ownerWindow = nullptr;
    HWND wizardWindow = nullptr;
    bool rebootPending = false;
    std::string productCode;
    std::string revisionCode;
    std::string setupIdentifier;
    std::string setupLogPath;
    std::string title;
    bool logo = false;
    std::string languagePrecedence;
    std::string languageName;
    LanguageTables languageTables;
    std::string deferredMediaPath;
    // Where the media's files are found ("DATADIR", with a trailing "\"), and the engine's
    // second copy of it from which file actions take their sources.
    std::string dataFolder;
    std::string sourceFolder;
    // The setup's own program on the setup drive ("S:\<file>"): the extraction worker.
    std::string programPath;
    // What the last "Compress 7Zip Archive" chose; a command may leave either as it was.
    int archiveFormat = 0;
    int archiveUpdateMode = 0;
    // What the last "Set File Compression" chose.
    int compressionMode = 0;
    // The plug-ins' data cell: what one plug-in call leaves there the next one finds.
    std::int32_t pluginData = 0;
    CommandLineFlags commandLine;
    std::int64_t nativeProgressMax = 0;
    std::vector<std::string> previousPinList;
    std::vector<std::string> pinRequestList;
    ShortcutSettingLists shortcutSettings;
    // A new instance with fresh codes: its package's components get new IDs once.
    bool newInstance = false;
    bool componentsRekeyed = false;
    std::string rekeyedPackage;
    // Lower-case paths pinned to the classic Start menu in this run.
    std::vector<std::string> sessionPinnedShortcuts;
    std::vector<std::string> nativeRecordHead;
    NativeSpool nativeSpool;
    std::int64_t nativeSpoolWeight = 0;
    // The native log records made since the last flush: the engine thread appends while the
    // main thread waits for it, so only one thread touches them at a time.
    NativeLogSet nativeLogPending;
    std::optional<KeptNativeLogs> nativeLogKept;
    std::optional<NativePassJournal> nativeJournal;
    NativeRunOutcome nativeOutcome;
    // The native engine's last job: 1 done, 0 an action failed or stopped, -1 an exception
    // ended it (its text in nativePassErrorText).
    int nativePassResult = 1;
    std::string nativePassErrorText;
    bool nativeActionsRan = false;
    bool rebootRequired = false;
    bool associationsChanged = false;
    // The last "Apply Changes" or "Apply Patch" ended with an error or a cancel.
    bool changesNotApplied = false;
    // The notices the shell and the top-level windows were sent, in order.
    std::vector<std::string> shellNotifications;
    ComponentTable components;
    InstallScript script;
};

EngineState& TheEngineState();
void ResetEngineState();
