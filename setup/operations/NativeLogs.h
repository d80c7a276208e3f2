#pragma once
// The native install engine's undo records: every change it can take back leaves one record
// in a native log set (NativeLogSet.h, NativeLogFiles.h), made in memory while an action runs
// and flushed to the files between passes. Uninstall and rollback undo them last first.
//
// NATIVE_LOGGING chooses the set: "FALSE" (any case) records and withdraws nothing; empty is
// the default base (the cache root, REVISIONCODE, "\", PRODUCTCODE); a base is used when its
// folder and all four files exist. Only one thread at a time touches the records in memory.

#include <string>
#include <string_view>

// The action as the executor names it ("Write Registry", "Create Folder", "Create File", ...)
// and its data: for "Write Registry" the comma text of root and computer, key and value name;
// for the nested kinds the comma text of their fields; else the path or name. Registry keys
// and folders that do not exist yet are recorded with it, so it is made before the change.
// TRUE when a record was made.
bool AppendNativeLogRecord(std::string_view action, std::string_view data);
// Takes back the last record made: its action failed or changed nothing.
void WithdrawNativeLogRecord();

// Appends the records made so far to the set at `base`, then repairs it and writes its seal.
// Answers the folder when it had to be created (nothing is created when nothing is pending);
// a new set at the default base makes its folder the product's cache folder (registered
// before the records are written), unless the flush is an undo pass's own, whose folder goes
// when the pass ends.
std::string FlushNativeLogRecords(std::string_view base, bool registerProduct = true);
// Cuts the four files to the shortest, naming the cut in the setup log; writes the seal.
void RepairNativeLogFiles(std::string_view base);
// TRUE when all four files exist at `base`; with `create` a base without any of them gets
// the four, empty (and its seal). A base without a folder part, or with one to three of the
// files, answers FALSE; a failure leaves nothing made.
bool PrepareNativeLogs(std::string_view base, bool create);
std::string GetNativeLogBase();
std::string DefaultNativeLogBase();
// The same for a setup of that scope (machine-wide or per user), whatever ALLUSERS says.
std::string GetNativeLogBase(bool machineWide);
std::string DefaultNativeLogBase(bool machineWide);

// Before an uninstall deletes the product's cache folder: keeps the set in memory.
void BeginNativeLogs();
// After the deletion: writes the kept set back at its base.
void SaveNativeLogs();

// "Set Variable" of NATIVE_LOGGING: the records so far go to the old base (unless the new
// value is "FALSE"); a new base is prepared, and answers "" when it cannot be.
std::string ChangeNativeLogging(const std::string& value);

// At the script's end: the records of actions that no "Apply Changes" flushed go to the log,
// unless NATIVE_LOGGING is "FALSE" (a log that cannot be written is a warning on standard
// error and in the setup log).
void KeepPendingNativeRecords();
