/*
 * Checks how ProcessNativeOverwrite decides whether a file may replace an existing target. It
 * reports permission through its allow argument and returns whether the user cancelled. The
 * decision rests on NATIVE_OVERWRITE, NATIVE_OVERWRITE_OLDER, the comparer's verdict and, if these
 * leave it open, a question to the user. Each call runs on a native worker, with scripted message
 * boxes or a silent run in place of a user.
 */
#include "setup/engine/EngineState.h"
#include "setup/engine/InstallScript.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/MessageBoxes.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/Workers.h"
#include "setup/machine/FileApi.h"
#include "setup/operations/NativeThread.h"
#include "setup/operations/tests/OperationsFixture.h"

#include <gmock/gmock.h>

namespace {

class NativeOverwriteTest : public NativeWorkerFixture {
};

TEST_F(NativeOverwriteTest, TheDecisionsWhenTheTargetExists)
{
    ASSERT_TRUE(WriteFileContents("C:\\target.dll", "old"));
    struct Case {
        std::string overwrite;
        std::string older;
        bool newer;
        Answer answer;
        bool allow;
        bool cancel;
        bool asked;
        std::string overwriteAfter;
    };
    // The rules apply in turn. NEVER refuses outright; an older source is refused without a
    // question unless NATIVE_OVERWRITE_OLDER is TRUE; ALWAYS then allows; anything else asks.
    // Letter case does not matter, as "always" with "true" shows. An answer for all is stored as
    // ALWAYS or NEVER and so settles later files.
    const std::vector<Case> cases = {
        {"NEVER", "TRUE", true, Answer::Yes, false, false, false, "NEVER"},
        {"always", "true", false, Answer::Yes, true, false, false, "always"},
        {"ALWAYS", "", true, Answer::Yes, true, false, false, "ALWAYS"},
        {"ALWAYS", "", false, Answer::Yes, false, false, false, "ALWAYS"},
        {"", "TRUE", false, Answer::No, false, false, true, ""},
        {"ASK", "", true, Answer::Yes, true, false, true, "ASK"},
        {"", "", true, Answer::YesToAll, true, false, true, "ALWAYS"},
        {"", "", true, Answer::NoToAll, false, false, true, "NEVER"},
        {"", "", true, Answer::Cancel, false, true, true, ""},
        {"", "", false, Answer::Yes, false, false, false, ""},
    };
    InstallScript script;
    for (const Case& c : cases) {
        auto boxes = std::make_unique<HeadlessMessageBoxes>();
        boxes->questionAnswers = {c.answer};
        // Taken before the move, which leaves the pointer empty; the checks below still need the
        // box to see what was asked.
        HeadlessMessageBoxes& shown = *boxes;
        SetMessageBoxes(std::move(boxes));
        SetVariable("NATIVE_OVERWRITE", c.overwrite, "test");
        SetVariable("NATIVE_OVERWRITE_OLDER", c.older, "test");
        // A cancelled case leaves TRUE here, which would fail the check of the case after it.
        SetVariable("VESK_IsCancelled", "", "test");
        bool allow = false;
        bool cancel = false;
        const FileComparer stub = [&](const std::string&, const std::string&) {
            // Versions and dates are the same in every case, so the outcome follows from the flag
            // alone. The new file's details come before the old one's, the reverse of the
            // question's text.
            return FileComparison{c.newer, "2.0.0.0", "1.0.0.0", "2024-01-02 00:00:00", "2023-01-02 00:00:00"};
        };
        RunWorker(WorkerKind::NativeThread, [&](WorkerContext& worker) {
            TNativeThread thread(worker, "INSTALL", script, 0, "");
            cancel = thread.ProcessNativeOverwrite("C:\\source.dll", "C:\\target.dll", allow, stub);
        });
        const std::string name = c.overwrite + "/" + c.older + "/" + (c.newer ? "newer" : "older");
        EXPECT_EQ(allow, c.allow) << name;
        EXPECT_EQ(cancel, c.cancel) << name;
        EXPECT_EQ(shown.asked.size(), c.asked ? 1u : 0u) << name;
        EXPECT_EQ(GetVariable("NATIVE_OVERWRITE"), c.overwriteAfter) << name;
        EXPECT_EQ(GetVariable("VESK_IsCancelled"), c.cancel ? "TRUE" : "") << name;
        // A failed EXPECT does not end the test, so an empty list must be kept from being indexed.
        if (c.asked && !shown.asked.empty()) {
            EXPECT_EQ(shown.asked[0].text, "C:\\target.dll\r\rOld file version: 1.0.0.0\rOld file date: 2023-01-02 00:00:00\r\r"
                                           "New file version: 2.0.0.0\rNew file date: 2024-01-02 00:00:00\r\rWould you like to overwrite this file?");
        }
    }
}

TEST_F(NativeOverwriteTest, AMissingTargetIsWrittenAndASilentRunAsksNobody)
{
    InstallScript script;
    bool allowMissing = false;
    // Each flag starts as the opposite of the expected result, so a call that left it alone would
    // fail.
    bool allowSilent = true;
    ASSERT_TRUE(WriteFileContents("C:\\target.dll", "old"));
    TheEngineState().silentRun = true;
    RunWorker(WorkerKind::NativeThread, [&](WorkerContext& worker) {
        TNativeThread thread(worker, "INSTALL", script, 0, "");
        thread.ProcessNativeOverwrite("C:\\source.dll", "C:\\missing.dll", allowMissing);
        // The source counts as newer and no overwrite variable is set, which would normally lead
        // to the question; in a silent run the answer is no.
        thread.ProcessNativeOverwrite("C:\\source.dll", "C:\\target.dll", allowSilent,
            [](const std::string&, const std::string&) { return FileComparison{true, "", "", "", ""}; });
    });
    EXPECT_TRUE(allowMissing);
    EXPECT_FALSE(allowSilent);
}

}
