/*
 * Turns arguments, fed one by one in order, into a shell command and a file name; the first file
 * name wins.
 */
#include "platform/wnd/CommandLineInfo.h"

#include <cstdio>

void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last)
{
    if (flag)
        ParseParamFlag(param);
    else
        ParseParamNotFlag(param);
    ParseLast(last);
}

void CCommandLineInfo::ParseParamFlag(const char* param)
{
    const CString name(param);
    if (name.CompareNoCase("register") == 0 || name.CompareNoCase("regserver") == 0) {
        m_nShellCommand = AppRegister;
        return;
    }
    std::fprintf(stderr, "Unknown command-line option: %s\n", param);
    m_bSwitchIgnored = TRUE;
}

void CCommandLineInfo::ParseParamNotFlag(const char* param)
{
    if (m_strFileName.IsEmpty())
        m_strFileName = param;
}

void CCommandLineInfo::ParseLast(BOOL last)
{
    // Decided only at the last argument, because a later switch can still change the outcome:
    // after "a.txt /p" the ignored switch keeps FileNew.
    if (last && m_nShellCommand == FileNew && !m_strFileName.IsEmpty() && !m_bSwitchIgnored)
        m_nShellCommand = FileOpen;
}
