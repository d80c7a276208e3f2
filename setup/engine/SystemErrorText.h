#pragma once
// The system's message texts for the error codes the machine answers, as Windows words
// them in English, without trailing blanks, line breaks and periods.

#include <string>

// "Unknown error <code>" for a code outside the table.
std::string SysErrorMessage(long code);
