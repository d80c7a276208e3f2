#pragma once
// Uninstall and rollback of the native engine: the records of the native log set undone from
// the last to the first, each with the bitness, redirection and registry view it was made
// with. Before anything is undone the set must be the engine's own: its seal matches (bytes
// after the sealed lengths are cut back first) and every record is well formed; otherwise
// nothing is undone, the pass answers -1 and its error text names the file and line.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class TNativeThread;

struct NativeLogSet;

// The file and line of the first record of `set` (read from `base`) that the engine cannot
// have written; nothing when every record is well formed.
std::optional<std::string> FindMalformedNativeLogRecord(const NativeLogSet& set, std::string_view base);

// 1 when every record was visited, 0 when an abort (or, with `cancellable`, a cancel) stopped
// it, -1 when the set was refused. A log that cannot be read raises InputOutputError.
int UninstallNativeActions(TNativeThread& thread, bool cancellable, const std::string& base);

// Tests: called before each record is undone, with its undo kind.
std::function<void(std::string_view kind)>& NativeUndoStepHook();
