#pragma once
// The journal of a native pass in progress: a file of its own in the installer's cache root,
// `<cache root><REVISIONCODE>.native.pass`, that holds every undo record before the change
// it undoes is made, synced to the disk. Its first line says what the run found (the log
// base, whether the set and its folder existed, the four files' byte lengths at the last
// flush); then one line per record made since that flush. The records reach the four log
// files at the next flush (NativeLogs.h), which starts the journal again with its first line
// alone. The journal goes when the run's changes are whole: at the end of "Apply Changes",
// of a rollback, of a removal or of the script.
//
// A journal that a run finds at its start was left by a killed run of the same setup: an
// install is rolled back from its records; a removal's undo is finished, the product staying
// registered for the removal that follows.
//
// Lines (UTF-8, CR LF, comma text):
//   zubstub-native-pass,1,INSTALL|REMOVE,<ALLUSERS TRUE|FALSE>,<base>,<set existed>,<folder existed>,<4 lengths>
//   record,<undo kind>,<data>,<weight>,<bitness>
//   withdraw

#include "setup/engine/EngineState.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Before a change: the record on disk, the journal started when none is open. Raises
// InputOutputError when it cannot be written (the change must not be made then).
void JournalNativeRecord(const std::string& kind, const std::string& data, const std::string& weight, const std::string& bitness);
// The last record was taken back.
void JournalNativeWithdraw();
// The records so far are in the log files at `base`: the journal starts again empty.
void JournalNativeFlush(const std::string& base);
// A removal begins: an interrupted one is finished by the next run.
void BeginNativeRemovalJournal();
// The run's changes are whole: the journal goes.
void EndNativePassJournal();

// After a rollback: the set, its folder and the product's registration go when the run made
// them, so that a product that was not installed before is not left registered.
void RemoveNativeSetMadeByRun();

// At start-up: recovers the pass a killed run of this setup left (both cache roots are
// looked at). Raises SetupError naming the journal's file and line when it is damaged.
void RecoverInterruptedNativePass();

struct NativePassJournalText {
    NativePassJournal journal;
    // The four log files' byte lengths at the flush before the journal's records.
    std::array<std::uint64_t, 4> lengths{};
    // The records, withdrawals applied.
    NativeLogSet records;
};
// A journal's bytes as the file at `path` holds them. A last line without its end was never
// synced, so its change was not made: it is left out. Raises SetupError naming the path and
// the line of anything else the engine cannot have written.
NativePassJournalText ReadNativePassJournal(std::string_view bytes, const std::string& path);
