/*
 * Tests the worker threads, the main queue that serves them and the watchdogs that give up on a
 * cancelled worker, along with progress variables, file redirection and registry views. RunWorker
 * starts a body on its own thread and handles main-queue events until the body ends or a watchdog
 * abandons it. Cancelling is a variable set on the main side; it arms the watchdog of the running
 * kind, which fires 5,000 ms later. The clock is manual and moves with waits and timers, so the
 * tests can demand exact times. Queue, variables and engine state are shared and need a fresh
 * start each time.
 */
#include "setup/base/SetupErrors.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/ProgressVariables.h"
#include "setup/engine/RegistryView.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/Workers.h"
#include "setup/engine/Wow64Redirection.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FsRedirection.h"
#include "setup/machine/tests/MachineFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class WorkersTest : public MachineFixture {
protected:
    void SetUp() override
    {
        MachineFixture::SetUp();
        startAfresh();
    }
    void TearDown() override
    {
        resetAll();
        MachineFixture::TearDown();
    }
    // A fresh engine on the manual clock with its watchdogs.
    static void startAfresh()
    {
        resetAll();
        TheMainQueue().useManualClock();
        InstallWatchdogTimers();
    }

    static void resetAll()
    {
        // Workers are dealt with first because their threads use the queue and the variables that
        // are reset after them.
        ResetWorkers();
        TheMainQueue().reset();
        ResetEngineState();
        Variables().reset();
        ResetWow64RedirectionMemory();
    }

    // The user cancels at `at` ms.
    static void cancelAt(std::int64_t at)
    {
        TheMainQueue().addTimer("test cancel", at, [] {
            // A timer repeats until it is disabled, so it switches itself off to fire just once.
            TheMainQueue().disableTimer("test cancel");
            Variables().SetItem("VESK_IsCancelled", "TRUE");
        });
        TheMainQueue().enableTimer("test cancel");
    }

    static std::int64_t now() { return TheMainQueue().nowMs(); }
};

TEST_F(WorkersTest, EveryKindHasItsWatchdog)
{
    struct Row {
        WorkerKind kind;
        const char* timer;
        WatchdogStyle style;
    };
    // StampCheck kinds get more time when they have reported since the watchdog was armed;
    // Immediate kinds are abandoned at its first firing. Kinds with style None have an empty timer
    // name, and the lookups below skip them.
    const Row rows[] = {
        {WorkerKind::NativeThread, "spoolTimer", WatchdogStyle::StampCheck},
        {WorkerKind::MsiThread, "", WatchdogStyle::None},
        {WorkerKind::ScriptThread, "plugTimer", WatchdogStyle::StampCheck},
        {WorkerKind::FindAllFilesThread, "tfafTimer", WatchdogStyle::StampCheck},
        {WorkerKind::RestartThread, "thrmTimer", WatchdogStyle::StampCheck},
        {WorkerKind::RdpThread, "", WatchdogStyle::None},
        {WorkerKind::FindAllHotfixesThread, "tfahTimer", WatchdogStyle::StampCheck},
        {WorkerKind::CopyMedia, "thzTimer", WatchdogStyle::StampCheck},
        {WorkerKind::GrabMedia, "thyTimer", WatchdogStyle::StampCheck},
        {WorkerKind::ExtractMedia, "thxTimer", WatchdogStyle::StampCheck},
        {WorkerKind::DirectExtractMedia, "tdemTimer", WatchdogStyle::StampCheck},
        {WorkerKind::DirectCompressMedia, "tcemTimer", WatchdogStyle::StampCheck},
        {WorkerKind::DirectDeleteMedia, "teemTimer", WatchdogStyle::StampCheck},
        {WorkerKind::RunApp, "traTimer", WatchdogStyle::Immediate},
        {WorkerKind::RunAs, "traxTimer", WatchdogStyle::Immediate},
        {WorkerKind::Sleep, "sTimer", WatchdogStyle::Immediate},
        {WorkerKind::CompressFile, "tcfTimer", WatchdogStyle::Immediate},
        {WorkerKind::GameUX, "", WatchdogStyle::None},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(WorkerKindOf(row.kind).timer, row.timer);
        EXPECT_EQ(WorkerKindOf(row.kind).style, row.style);
        if (*row.timer) {
            // Installing the watchdogs registers their timers without starting them.
            EXPECT_FALSE(TheMainQueue().timerEnabled(row.timer));
            EXPECT_EQ(WorkerKindOfTimer(row.timer)->kind, row.kind);
        }
    }
}

TEST_F(WorkersTest, EachWatchdogActsOnItsOwnKindOnly)
{
    // The deletion watchdog fires at 5,500 while a compression worker (armed at 1,000, its own
    // watchdog due at 6,000) still waits: it is left alone and ends at 5,800.
    TheMainQueue().addTimer("test arm", 500, [] {
        TheMainQueue().disableTimer("test arm");
        TheMainQueue().enableTimer("teemTimer");
    });
    TheMainQueue().enableTimer("test arm");
    cancelAt(1000);
    const WorkerOutcome compress = RunWorker(WorkerKind::DirectCompressMedia, [](WorkerContext& worker) { worker.waitFor(5800); });
    EXPECT_FALSE(compress.abandoned);
    EXPECT_TRUE(compress.cancelled);
    EXPECT_EQ(now(), 5800);

    startAfresh();
    TheMainQueue().addTimer("test arm", 500, [] {
        TheMainQueue().disableTimer("test arm");
        TheMainQueue().enableTimer("teemTimer");
    });
    TheMainQueue().enableTimer("test arm");
    cancelAt(1000);
    // The same timer now meets its own kind. It was armed at 500, so it fires at 5,500, ahead of
    // the 6,000 that the cancel at 1,000 alone would give.
    const WorkerOutcome remove = RunWorker(WorkerKind::DirectDeleteMedia, [](WorkerContext& worker) { worker.waitFor(5800); });
    EXPECT_TRUE(remove.abandoned);
    EXPECT_EQ(now(), 5500);

    // The hotfix watchdog re-arms itself, not the file-search one.
    startAfresh();
    cancelAt(1000);
    std::vector<bool> seenAt6500;
    // The look at 6,500 falls between two checks. The one at 6,000 finds the report made at 3,000
    // and arms the timer again; the one at 11,000 finds nothing newer and abandons the worker.
    TheMainQueue().addTimer("test look", 6500, [&] {
        TheMainQueue().disableTimer("test look");
        seenAt6500 = {TheMainQueue().timerEnabled("tfahTimer"), TheMainQueue().timerEnabled("tfafTimer")};
    });
    TheMainQueue().enableTimer("test look");
    const WorkerOutcome hotfixes = RunWorker(WorkerKind::FindAllHotfixesThread, [](WorkerContext& worker) {
        worker.waitFor(3000);
        worker.report("searching", 0, 100, 1);
        worker.waitFor(100000);
    });
    EXPECT_THAT(seenAt6500, ElementsAre(true, false));
    EXPECT_TRUE(hotfixes.abandoned);
    EXPECT_EQ(now(), 11000);
}

TEST_F(WorkersTest, CancelledWorkersAreAbandonedOnlyWhenTheyGoQuiet)
{
    // A worker reporting every 1,000 ms while a one-second timer also wakes the loop.
    cancelAt(1000);
    TheMainQueue().addTimer("test tick", 1000, [] {});
    TheMainQueue().enableTimer("test tick");
    const WorkerOutcome reporting = RunWorker(WorkerKind::NativeThread, [](WorkerContext& worker) {
        // The half-second offset puts the reports at 500, 1,500 and so on, between the ticks of
        // the other timer. With 19 full waits and a closing half second the body ends at 500 +
        // 19,000 + 500 = 20,000.
        worker.waitFor(500);
        for (int report = 0; report < 20; ++report) {
            worker.report("working", 0, 20, report);
            worker.waitFor(report < 19 ? 1000 : 500);
        }
    });
    EXPECT_FALSE(reporting.abandoned);
    EXPECT_TRUE(reporting.cancelled);
    EXPECT_EQ(now(), 20000);
    // The watchdog armed by the cancel is switched off once the worker has ended, so it cannot
    // fire during a later one.
    EXPECT_FALSE(TheMainQueue().timerEnabled("spoolTimer"));

    struct Row {
        std::int64_t reportAt; // 0: never
        std::int64_t abandonedAt;
    };
    // Without a report the first check, 1,000 + 5,000, is final. A report at 3,000 satisfies that
    // check and buys one further period, up to 11,000.
    for (const Row row : {Row{0, 6000}, Row{3000, 11000}}) {
        startAfresh();
        cancelAt(1000);
        const WorkerOutcome quiet = RunWorker(WorkerKind::NativeThread, [row](WorkerContext& worker) {
            if (row.reportAt) {
                worker.waitFor(row.reportAt);
                worker.report("once", 0, 100, 5);
            }
            worker.waitFor(1000000);
        });
        EXPECT_TRUE(quiet.abandoned);
        EXPECT_EQ(now(), row.abandonedAt);
    }
}

TEST_F(WorkersTest, AnAbandonedWorkerChangesNothingAndIsJoined)
{
    cancelAt(1000);
    // The worker thread writes these while the test thread goes on, hence the atomics. The answer
    // starts as true so that a false afterwards proves synchronise returned and refused the call.
    std::atomic<bool> lateCallRan = false;
    std::atomic<bool> lateCallAnswered = true;
    const WorkerOutcome outcome = RunWorker(WorkerKind::Sleep, [&](WorkerContext& worker) {
        // Being abandoned cuts this wait short at 6,000, and the body then carries on, so the
        // calls below run on a worker nobody waits for any more.
        worker.waitFor(60000);
        EXPECT_TRUE(worker.abandoned());
        EXPECT_TRUE(worker.terminateRequested());
        EXPECT_TRUE(worker.stopToken().stop_requested());
        lateCallAnswered = worker.synchronise([&] { lateCallRan = true; });
        worker.report("late", 0, 100, 99);
    });
    EXPECT_TRUE(outcome.abandoned);
    EXPECT_EQ(now(), 6000);
    // RunWorker may return while the abandoned body is still running. The body refers to locals of
    // this test, so it must be joined before they are checked or go out of scope.
    JoinAllWorkers();
    EXPECT_FALSE(lateCallRan);
    EXPECT_FALSE(lateCallAnswered);
    EXPECT_EQ(GetVariable("PROGRESS"), "");
    EXPECT_FALSE(TheEngineState().workerActive);
}

TEST_F(WorkersTest, AnExceptionInAWorkerBecomesTheStartersError)
{
    // The exception is caught on the worker thread and thrown again in the caller with its type
    // kept. The kind must still count as done and the active flag must be cleared, or the engine
    // would look busy after an error.
    EXPECT_THROW(RunWorker(WorkerKind::CompressFile, [](WorkerContext&) { throw ConversionError("bad value"); }), ConversionError);
    EXPECT_TRUE(WorkerKindDone(WorkerKind::CompressFile));
    EXPECT_FALSE(TheEngineState().workerActive);
}

TEST_F(WorkersTest, SilentWaitsRunOnlyTheWorkersCallsInteractiveWaitsOneEventPerStep)
{
    TheEngineState().silentRun = true;
    bool timerFired = false;
    // The timer is due at 100 and the worker waits until 1,000, so an interactive wait would have
    // fired it. A silent wait handles just the calls the worker hands over.
    TheMainQueue().addTimer("test timer", 100, [&] { timerFired = true; });
    TheMainQueue().enableTimer("test timer");
    RunWorker(WorkerKind::ScriptThread, [](WorkerContext& worker) {
        worker.waitFor(1000);
        worker.synchronise([] { Variables().SetItem("RESULT", "handed over"); });
    });
    EXPECT_EQ(GetVariable("RESULT"), "handed over");
    EXPECT_FALSE(timerFired);

    // The silent run left its worker's closing wake-up in the queue: start afresh.
    startAfresh();
    int steps = 0;
    int posted = 0;
    TheMainQueue().post([&] { ++posted; });
    TheMainQueue().post([&] { ++posted; });
    // The step callback runs once per handled event: the two posted calls and the worker's closing
    // wake-up make three.
    RunWorker(WorkerKind::ScriptThread, [](WorkerContext&) {}, [&] { ++steps; });
    EXPECT_EQ(posted, 2);
    EXPECT_EQ(steps, 3);
}

TEST_F(WorkersTest, ProgressVariablesByHand)
{
    struct Row {
        std::int64_t minimum, maximum, position;
        const char* progress;
    };
    // The percentage is position * 100 / (maximum - minimum), cut towards zero: -200 / 3 gives
    // -66. An empty range gives 0 instead of dividing by zero. In the row with
    // 4,000,000,000,000,000,000 the product exceeds 64 bits, so the calculation needs a wider type
    // or another order.
    const Row rows[] = {
        {0, 100, 37, "37"},
        {0, 200, 50, "25"},
        {100, 300, 150, "75"}, // the minimum comes off the maximum only
        {0, 0, 5, "0"},
        {7, 7, 5, "0"},
        {0, 5000000000000000000, 4000000000000000000, "80"},
        {0, 3, -2, "-66"},
    };
    for (const Row& row : rows) {
        UpdateProgressVariables("step", row.minimum, row.maximum, row.position);
        EXPECT_EQ(GetVariable("PROGRESS"), row.progress) << row.maximum;
        EXPECT_EQ(GetVariable("VESK_thMax"), std::to_string(row.maximum));
    }
    TheMainQueue().addTimer("test later", 250, [] { TheMainQueue().disableTimer("test later"); });
    TheMainQueue().enableTimer("test later");
    // Handling the one pending timer moves the manual clock to 250, the tick expected in
    // VESK_LastDelegateTick below.
    TheMainQueue().handleOne();
    // Position -1 means the text alone changes, so PROGRESS keeps the -66 of the last row.
    UpdateProgressVariables("text only", 0, 100, -1);
    EXPECT_EQ(GetVariable("PROGRESS"), "-66");
    EXPECT_EQ(GetVariable("PROGRESSTEXT"), "text only");
    EXPECT_EQ(GetVariable("VESK_LastDelegateTick"), "250");
    // This marker does the reverse: the position is taken and the earlier text stays. An empty
    // text is no such marker and clears PROGRESSTEXT.
    UpdateProgressVariables("$IGNORE$", 0, 100, 42);
    EXPECT_EQ(GetVariable("PROGRESS"), "42");
    EXPECT_EQ(GetVariable("VESK_thProgressText"), "text only");
    UpdateProgressVariables("", 0, 100, -1);
    EXPECT_EQ(GetVariable("PROGRESSTEXT"), "");
    Variables().SetItem("VESK_thProgressText", "from variables");
    // With this marker the arguments are ignored and the VESK_ variables are read instead, so the
    // zeros do not disturb the 42. Those variables are text, and a value that is no number ends in
    // a ConversionError.
    UpdateProgressVariables("$VESK$", 0, 0, 0);
    EXPECT_EQ(GetVariable("PROGRESS"), "42");
    EXPECT_EQ(GetVariable("PROGRESSTEXT"), "from variables");
    Variables().SetItem("VESK_thMax", "lots");
    EXPECT_THROW(UpdateProgressVariables("$VESK$", 0, 0, 0), ConversionError);

    Variables().SetItem("VESK_IsCancelled", "true");
    // The result reports the cancel flag, read without regard to case, and VESK_thCancelled is set
    // to match, as TRUE or FALSE.
    EXPECT_TRUE(UpdateProgressDialog("$VESK$", true, 0, 0, 0));
    EXPECT_EQ(GetVariable("VESK_thCancelled"), "TRUE");
    Variables().SetItem("VESK_IsCancelled", "no");
    EXPECT_FALSE(UpdateProgressDialog("$VESK$", true, 0, 0, 0));
    EXPECT_EQ(GetVariable("VESK_thCancelled"), "FALSE");
}

TEST_F(WorkersTest, RedirectionSwitchesFollowTheBitnessAndTheMemory)
{
    const auto off = [] { return !ThreadFsRedirectionEnabled(); };
    TheEngineState().scriptBitness = "x64";
    // Without force, a remembered state decides: a second disable or revert finds nothing to
    // change and returns false. With force, as further down, the call acts again, and a single
    // revert is enough after two disables.
    EXPECT_TRUE(DisableWow64Redirection(false));
    EXPECT_TRUE(off());
    EXPECT_FALSE(DisableWow64Redirection(false));
    EXPECT_TRUE(RevertWow64Redirection(false));
    EXPECT_FALSE(off());
    EXPECT_FALSE(RevertWow64Redirection(false));
    EXPECT_TRUE(DisableWow64Redirection(true));
    EXPECT_TRUE(DisableWow64Redirection(true));
    EXPECT_TRUE(RevertWow64Redirection(true));
    EXPECT_FALSE(off());

    // A worker with force lands in System32 while the main thread lands in SysWOW64.
    RunWorker(WorkerKind::NativeThread, [](WorkerContext&) {
        ScopedWow64RedirectionOff native;
        WriteFileContents("C:\\Windows\\System32\\worker.dll", "64");
    });
    WriteFileContents("C:\\Windows\\System32\\main.dll", "32");
    // These checks look into the directory behind the simulated drive, where no redirection
    // applies, so they show where each file really landed.
    EXPECT_TRUE(std::filesystem::exists(drive() / "Windows" / "System32" / "worker.dll"));
    EXPECT_TRUE(std::filesystem::exists(drive() / "Windows" / "SysWOW64" / "main.dll"));

    TheEngineState().scriptBitness = "Win32";
    // For a Win32 script even force changes nothing, and on an x86 machine there is no redirection
    // to switch off.
    EXPECT_FALSE(DisableWow64Redirection(true));
    EXPECT_FALSE(off());
    TheEngineState().scriptBitness = "x64";
    openMachine("Machine.Architecture=X86\n");
    EXPECT_FALSE(DisableWow64Redirection(false));
    EXPECT_FALSE(off());
}

TEST_F(WorkersTest, RegistryViewsFollowTheBitnessOnA64BitMachineOnly)
{
    UseScriptRegistryView();
    EXPECT_EQ(TheEngineState().registryViewFlag, KEY_WOW64_32KEY);
    TheEngineState().scriptBitness = "x64";
    UseScriptRegistryView();
    EXPECT_EQ(TheEngineState().registryViewFlag, KEY_WOW64_64KEY);
    // The default view is the 32-bit one even while the script bitness is x64.
    UseDefaultRegistryView();
    EXPECT_EQ(TheEngineState().registryViewFlag, KEY_WOW64_32KEY);
    openMachine("Machine.Architecture=X86\n");
    UseScriptRegistryView();
    // A 32-bit machine has a single registry view, so no view flag is set although the bitness
    // still says x64.
    EXPECT_EQ(TheEngineState().registryViewFlag, 0u);
}

}
