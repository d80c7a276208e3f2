#include "setup/engine/NativeRunOutcome.h"

#include "setup/base/Newlines.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/SetupRun.h"

namespace {

std::string joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

}

void NoteChangeWithoutUndo(const std::string& what)
{
    TheEngineState().nativeOutcome.notUndone.push_back(what);
}

RunClosing CloseRun(const NativeRunOutcome& outcome, bool changesNotApplied, const std::string& lastError, int saveFailures,
    const std::string& lastSaveFailure)
{
    const std::string error = OneLine(lastError);
    const bool changesStay = outcome.records > 0 || !outcome.notUndone.empty();
    const std::string stay = "the changes made before it stay; a removal takes them away";
    if (!outcome.stoppedAction.empty() && changesStay) {
        const std::string where = "\"" + outcome.stoppedAction + "\"" + (outcome.stoppedPlace.empty() ? "" : " (" + outcome.stoppedPlace + ")");
        const std::string reason = OneLine(outcome.stoppedReason);
        if (outcome.stoppedByCancel)
            return {SetupExit::ChangesIncomplete, "Setup was cancelled at " + where + ": " + stay + "."};
        return {SetupExit::ChangesIncomplete, "Setup stopped at " + where + (reason.empty() ? "" : ": " + reason) + "; " + stay + "."};
    }
    if (outcome.removalUnfinished)
        return {SetupExit::ChangesIncomplete,
            "The removal did not end" + (error.empty() ? "" : ": " + error) + "; what it did not remove stays, and a removal run takes it away."};
    if (changesNotApplied && changesStay && outcome.rolledBack)
        return {SetupExit::ChangesIncomplete, "The changes were rolled back but for what no rollback undoes: " + joined(outcome.notUndone) + "."};
    if (changesNotApplied && changesStay)
        return {SetupExit::ChangesIncomplete, "The changes were not all applied: " + error + "; the changes made stay; a removal takes them away."};
    if (changesNotApplied) {
        // The failure that led to the cancel, when it is not the text itself.
        const std::string cause = outcome.failures.empty() ? std::string() : OneLine(outcome.failures.front());
        return {SetupExit::ChangesNotApplied, "The changes were not applied: " + error + (cause.empty() || cause == error ? "" : " (" + cause + ")")};
    }
    const std::size_t failed = outcome.failures.empty() ? static_cast<std::size_t>(saveFailures) : outcome.failures.size();
    if (failed == 0)
        return {SetupExit::Completed, {}};
    const std::string first = OneLine(outcome.failures.empty() ? lastSaveFailure : outcome.failures.front());
    return {SetupExit::ChangesIncomplete, "Not every change was made: " + std::to_string(failed) + (failed == 1 ? " failed: " : " failed, the first: ") + first + "."};
}
