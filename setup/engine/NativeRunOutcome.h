#pragma once
// What the run's changes came to, for its closing line and exit code: the failures, a pass
// cancelled or stopped with its changes staying, the changes no undo record covers, and
// whether a rollback undid everything.

#include <string>
#include <vector>

struct NativeRunOutcome {
    // The messages of the operations that failed, in order.
    std::vector<std::string> failures;
    // The action at which a pass was cancelled or stopped, its changes staying, and its
    // statement's place (StatementPlace); empty when none, or when a rollback undid the pass.
    std::string stoppedAction;
    std::string stoppedPlace;
    std::string stoppedReason;
    bool stoppedByCancel = false;
    // The changes no undo record covers (a program run, a deletion, a service control), as
    // "<action> (<statement place>)".
    std::vector<std::string> notUndone;
    // Undo records made since the run began or last rolled back.
    int records = 0;
    bool rolledBack = false;
    // A removal that was cancelled or refused before its end.
    bool removalUnfinished = false;
};

// A change no rollback or removal takes back (a program run, a deletion, a service control).
void NoteChangeWithoutUndo(const std::string& what);

struct RunClosing {
    int exitCode = 0;
    // The last line on standard error; "" when the changes are whole.
    std::string line;
};
// The end of a run whose script ran to its end. `changesNotApplied`: the last "Apply
// Changes" answered ERROR or CANCEL, with `lastError` its text; `saveFailures` and
// `lastSaveFailure`: the hives that could not be saved. Exit codes as SetupRun.h gives them.
RunClosing CloseRun(const NativeRunOutcome& outcome, bool changesNotApplied, const std::string& lastError, int saveFailures,
    const std::string& lastSaveFailure);
