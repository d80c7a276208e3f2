#pragma once
// The progress protocol's variables: workers report through them, the main thread shows
// them and hands the user's cancel back through them.

#include <cstdint>
#include <string_view>

// "$VESK$" takes text and numbers from the variables (a text that is not a number raises
// the conversion error); "$IGNORE$" leaves the texts alone; position -1 leaves the range,
// position and percentage alone. Any thread.
void UpdateProgressVariables(std::string_view text, std::int64_t minimum, std::int64_t maximum, std::int64_t position);
// "PROGRESS" and "PROGRESSTEXT" as they stand, reported again: a wait step of the program,
// sleep and compression workers, so that the progress stamp moves while they wait.
void ReReportProgress();
// Main thread: TRUE when "VESK_IsCancelled" is true; with `reportCancel` the answer goes to
// "VESK_thCancelled". Outside silent runs the report ("$VESK$": from the variables) goes to
// the wizard's progress display.
bool UpdateProgressDialog(std::string_view text, bool reportCancel, std::int64_t minimum, std::int64_t maximum, std::int64_t position);
