#pragma once
// What the command line asks the application to do at start-up. CWinApp::ParseCommandLine
// hands every argument to ParseParam; ProcessShellCommand carries out the result. A file name
// opens that file, no argument starts a new document, "/register" (or "/regserver") registers
// the file types. The platform's other switches ("/p", "/pt", "/dde", "/Embedding",
// "/Automation", "/Unregister", ...) serve nothing here: each is named on standard error as an
// unknown option, and the program starts with a new document.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CCommandLineInfo : public CObject {
public:
    enum EShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing = -1 };

    // param is the argument without its switch character when flag is set; last is set for
    // the last argument.
    virtual void ParseParam(const char* param, BOOL flag, BOOL last);

    EShellCommand m_nShellCommand = FileNew;
    CString m_strFileName;
    // The file name has characters the program's text cannot hold: it cannot be opened.
    BOOL m_bFileNameUnusable = FALSE;

protected:
    void ParseParamFlag(const char* param);
    void ParseParamNotFlag(const char* param);
    void ParseLast(BOOL last);

private:
    BOOL m_bSwitchIgnored = FALSE;
};
