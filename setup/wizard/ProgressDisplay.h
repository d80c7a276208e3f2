#pragma once
// The progress page: the current dialog's bars, gauges and step texts and the wizard window's
// taskbar button follow a progress report, whose numbers are scaled below 2^31 first.
// Nothing without a current dialog.

#include <cstdint>
#include <string>

void ShowProgressOnDialog(const std::string& text, std::int64_t minimum, std::int64_t maximum, std::int64_t position);
// The percentage a bar shows for "PROGRESS": 0 to 100, 100 for a text that is no integer.
int ProgressPercentOf(const std::string& text);
