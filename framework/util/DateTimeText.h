#pragma once
// Today's date and the time of day as texts for the user.

#include "platform/mfc/String.h"

#include <ctime>

// "Saturday, December 05, 2026", or numeric "12/5/2026".
CString GetDateText(bool numeric);
CString GetDateText(bool numeric, const std::tm& localTime);
// "9:05 PM".
CString GetTimeText();
CString GetTimeText(const std::tm& localTime);
