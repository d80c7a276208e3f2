/*
 * Checks the wait time first and starts a sleep worker only then, so a number out of range raises
 * its error before the worker is started.
 */
#include "setup/operations/SleepCommand.h"

#include "setup/base/DecimalText.h"
#include "setup/base/SetupErrors.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/ProgressVariables.h"
#include "setup/engine/Workers.h"

namespace {

// The largest signed 32-bit value, so 2147483648 is already refused.
constexpr std::int64_t LongestSleep = 2147483647;

}

std::int64_t SleepMilliseconds(std::string_view text)
{
    const std::int64_t milliseconds = ReadDecimalInt64(text);
    // A negative count would be the platform's endless wait.
    if (milliseconds < 0 || milliseconds > LongestSleep)
        throw ConversionError("'" + std::string(text) + "' is not a number of milliseconds from 0 to 2147483647");
    return milliseconds;
}

void RunSleepCommand(const StatementCall& call)
{
    const std::int64_t milliseconds = SleepMilliseconds(ExpandVariables(call.param(1)));
    // The count is captured by value, so the worker does not depend on this function's local
    // variable.
    RunWorker(WorkerKind::Sleep, [milliseconds](WorkerContext& worker) { worker.waitFor(milliseconds); }, ReReportProgress);
}
