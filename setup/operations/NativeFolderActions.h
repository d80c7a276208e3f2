#pragma once
// The native actions on folders: "Create Folder" (also the nested action of the file
// commands) and "Delete Files". Each answers FALSE when it was cancelled or aborted.

class TNativeThread;
struct NativeActionRecord;

bool RunCreateFolder(TNativeThread& thread, const NativeActionRecord& record);
// Deletes the files of folder + mask, read-only ones too; a drive or share root, or an
// empty folder, deletes nothing.
bool RunDeleteFiles(TNativeThread& thread, const NativeActionRecord& record);
