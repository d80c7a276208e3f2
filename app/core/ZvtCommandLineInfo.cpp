/*
 * Hands the "import" flag, in any case, to ParseLast alone, and other parameters to the base
 * class.
 */
#include "app/core/ZvtCommandLineInfo.h"

void CZvtCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last)
{
    if (flag && CString(param).CompareNoCase("import") == 0) {
        ParseLast(last);
        return;
    }
    CCommandLineInfo::ParseParam(param, flag, last);
}
