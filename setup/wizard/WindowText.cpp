/*
 * Converts between std::string and CString; ToWindowText stops at the first null character.
 */
#include "setup/wizard/WindowText.h"

CString ToWindowText(const std::string& text)
{
    return CString(text.c_str());
}

std::string FromWindowText(const CString& text)
{
    return text.str();
}
