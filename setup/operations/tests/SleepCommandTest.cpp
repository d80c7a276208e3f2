/*
 * Covers the parsing of the sleep time and the Sleep statement within whole setup runs. A bad time
 * raises a ConversionError that quotes the input; in a script this stops the run with a runtime
 * error.
 */
#include "setup/base/SetupErrors.h"
#include "setup/engine/tests/ScriptText.h"
#include "setup/engine/tests/SetupRunFixture.h"
#include "setup/operations/OperationCommands.h"
#include "setup/operations/SleepCommand.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

TEST(SleepMilliseconds, OnlyDecimalsFromZeroToTheLongestWait)
{
    EXPECT_EQ(SleepMilliseconds("0"), 0);
    // The upper limit is the largest signed 32-bit number.
    EXPECT_EQ(SleepMilliseconds("2147483647"), 2147483647);
    for (const char* bad : {"", "abc", "-1", "99999999999", "1.5", " 10"}) {
        try {
            SleepMilliseconds(bad);
            // Records the failure without leaving the loop, so the remaining inputs are still
            // tried.
            ADD_FAILURE() << bad;
        } catch (const ConversionError& error) {
            EXPECT_THAT(error.what(), HasSubstr("'" + std::string(bad) + "'"));
        }
    }
}

class SleepCommandTest : public SetupRunFixture {
protected:
    void SetUp() override
    {
        SetupRunFixture::SetUp();
        // The commands must be registered before a run reads its script.
        RegisterOperationCommands(commands);
    }
};

TEST_F(SleepCommandTest, ASleepRunsInAWorkerAndABadCountStopsTheScript)
{
    const std::vector<TestStatement> sleeping = {{"Set Variable", {"PHASE", "before"}}, {"Sleep", {"$WAIT$"}}, {"Set Variable", {"PHASE", "after"}}};
    EXPECT_EQ(run(makeSetup(ScriptText(sleeping)), {"s", "WAIT=20"}), SetupExit::Completed) << errors;
    EXPECT_EQ(GetVariable("PHASE"), "after");
    EXPECT_EQ(run(makeSetup(ScriptText(sleeping)), {"WAIT=20"}), SetupExit::Completed) << errors;
    EXPECT_EQ(run(makeSetup(ScriptText(sleeping)), {"s", "WAIT=-1"}), SetupExit::Stopped);
    EXPECT_THAT(errors, HasSubstr("Runtime error in setup script:\n'-1' is not a number of milliseconds"));
    // PHASE was set before the sleep and not after it, which proves that the script ended at the
    // bad count.
    EXPECT_EQ(GetVariable("PHASE"), "before");
}

}
