#pragma once
// The native actions that change configuration data: "Write Registry" (also nested),
// "Create File Type", "Set Environment" and "Edit INI File". Each answers FALSE when it was
// cancelled or aborted, TRUE when it completed (an ignored failure included).

#include <functional>

class TNativeThread;
struct NativeActionRecord;

bool RunWriteRegistry(TNativeThread& thread, const NativeActionRecord& record);
bool RunCreateFileType(TNativeThread& thread, const NativeActionRecord& record);
bool RunSetEnvironment(TNativeThread& thread, const NativeActionRecord& record);
bool RunEditIniFile(TNativeThread& thread, const NativeActionRecord& record);

// Tests: a registry write asks this first; a code other than 0 fails the write with it.
std::function<long()>& NativeRegistryWriteFault();
