/*
 * Checks how CloseRun turns the state left by a native run into an exit code and a closing
 * sentence. The outcomes are filled in by hand, so no setup is run and no machine is needed. A
 * table pairs each outcome with the not-applied flag, the last error and the number of failed hive
 * saves, and one loop compares the exit code and the whole sentence with what the row expects. A
 * change of wording in CloseRun therefore has to be repeated in the table.
 */
#include "setup/engine/NativeRunOutcome.h"
#include "setup/engine/SetupRun.h"

#include <gtest/gtest.h>

namespace {

// A cancelled outcome needs no reason, because its closing line speaks of the cancel itself; a
// stop passes the reason that the line quotes. The count of records decides the exit: with 0 a
// cancel expects ChangesNotApplied, with 2 it expects ChangesIncomplete.
NativeRunOutcome stoppedAt(bool cancel, int records, std::string reason = {})
{
    NativeRunOutcome outcome;
    outcome.stoppedAction = "Write Registry";
    outcome.stoppedPlace = "widget.setup, line 40";
    outcome.stoppedByCancel = cancel;
    outcome.stoppedReason = std::move(reason);
    outcome.records = records;
    return outcome;
}

}

// "The changes were not applied" only when nothing stays changed; everything else that stays
// after a failure, a cancel or a stop ends the run with 4 and says what stays.
TEST(NativeRunOutcome, TheClosingLineSaysWhatStays)
{
    NativeRunOutcome failed;
    // The two carriage returns divide the message from the path. The closing line shows them as a
    // colon and a space, and it quotes only the first of the two failures next to the count.
    failed.failures = {"There is not enough space on the disk\r\rC:\\Widget\\big.dat", "Access is denied\r\rC:\\x"};
    NativeRunOutcome rolledBack;
    rolledBack.rolledBack = true;
    NativeRunOutcome rolledBackAfterFailure = rolledBack;
    rolledBackAfterFailure.failures = failed.failures;
    NativeRunOutcome rolledBackButProgram = rolledBack;
    // One entry here is enough to turn a rolled-back run from ChangesNotApplied into
    // ChangesIncomplete, because the program's effects outlast the rollback.
    rolledBackButProgram.notUndone = {"Run Program C:\\tool.exe (widget.setup, line 12)"};
    NativeRunOutcome recordsStay;
    recordsStay.records = 3;
    NativeRunOutcome removal;
    removal.removalUnfinished = true;
    struct Case {
        const char* name;
        NativeRunOutcome outcome;
        bool notApplied;
        std::string lastError;
        int saveFailures;
        int exit;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"whole", {}, false, "", 0, SetupExit::Completed, ""},
        {"cancelled, nothing changed", stoppedAt(true, 0), true, "Setup cancelled", 0, SetupExit::ChangesNotApplied,
            "The changes were not applied: Setup cancelled"},
        {"cancelled, two changes stay", stoppedAt(true, 2), true, "Setup cancelled", 0, SetupExit::ChangesIncomplete,
            "Setup was cancelled at \"Write Registry\" (widget.setup, line 40): the changes made before it stay; a removal takes them away."},
        {"stopped", stoppedAt(false, 1, "The file was not installed: C:\\a.dat"), true, "The file was not installed: C:\\a.dat", 0,
            SetupExit::ChangesIncomplete,
            "Setup stopped at \"Write Registry\" (widget.setup, line 40): The file was not installed: C:\\a.dat; the changes made before it stay; a "
            "removal takes them away."},
        {"rolled back", rolledBack, true, "Setup cancelled", 0, SetupExit::ChangesNotApplied, "The changes were not applied: Setup cancelled"},
        {"rolled back after a failure", rolledBackAfterFailure, true, "Setup cancelled", 0, SetupExit::ChangesNotApplied,
            "The changes were not applied: Setup cancelled (There is not enough space on the disk: C:\\Widget\\big.dat)"},
        {"rolled back but a program ran", rolledBackButProgram, true, "Setup cancelled", 0, SetupExit::ChangesIncomplete,
            "The changes were rolled back but for what no rollback undoes: Run Program C:\\tool.exe (widget.setup, line 12)."},
        {"error mid-pass", recordsStay, true, "General setup failure: x", 0, SetupExit::ChangesIncomplete,
            "The changes were not all applied: General setup failure: x; the changes made stay; a removal takes them away."},
        {"removal cancelled", removal, true, "Setup cancelled", 0, SetupExit::ChangesIncomplete,
            "The removal did not end: Setup cancelled; what it did not remove stays, and a removal run takes it away."},
        {"failures ignored", failed, false, "", 0, SetupExit::ChangesIncomplete,
            "Not every change was made: 2 failed, the first: There is not enough space on the disk: C:\\Widget\\big.dat."},
        {"a hive not saved", {}, false, "", 1, SetupExit::ChangesIncomplete,
            "Not every change was made: 1 failed: The hive HKEY_LOCAL_MACHINE.reg could not be saved (cannot write x: No space left on device)."},
    };
    for (const Case& c : cases) {
        // The hive message goes in for every row, but only the row with one save failure expects
        // it in its line. The other rows thus also check that a count of 0 keeps it out.
        const RunClosing closing = CloseRun(c.outcome, c.notApplied, c.lastError, c.saveFailures,
            "The hive HKEY_LOCAL_MACHINE.reg could not be saved (cannot write x: No space left on device)");
        EXPECT_EQ(closing.exitCode, c.exit) << c.name;
        EXPECT_EQ(closing.line, c.line) << c.name;
    }
}
