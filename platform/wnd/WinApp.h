#pragma once
// CWinApp: the program's one application object, made before everything else. The program
// starts in InitInstance; Run runs the layer's loop until the main window is gone or
// PostQuitMessage was called, then ends in ExitInstance, whose answer is the program's exit
// code. When the loop runs out of work, OnIdle updates the main frame's bars and runs the
// layer's idle handlers. Its message map is the last stage of a frame's command routing.

#include "platform/wnd/CmdTarget.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;

    // The main window; cleared when its window is destroyed.
    CWnd* m_pMainWnd = nullptr;
    // Not owned. Given to SetApplicationName when the program starts, so message boxes carry it.
    LPCTSTR m_pszAppName = nullptr;
    // How the main window first shows (SW_ values).
    int m_nCmdShow;

    // Answers whether the program goes on to Run.
    virtual BOOL InitInstance();
    // The loop, then ExitInstance; answers its code.
    virtual int Run();
    // Answers the program's exit code: PostQuitMessage's, 0 by default.
    virtual int ExitInstance();
    // Idle work; answers whether more is wanted.
    virtual BOOL OnIdle(LONG count);
    // Answers whether the program may close (the documents saved or given up).
    virtual BOOL SaveAllModified();
    CWnd* GetMainWnd() const { return m_pMainWnd; }

private:
    int m_quitCode = 0;

    DECLARE_MESSAGE_MAP()
};

// The application object; NULL before one is made.
CWinApp* AfxGetApp();
// Its main window; NULL without one.
CWnd* AfxGetMainWnd();
// Ends the application's loop with the exit code.
void PostQuitMessage(int exitCode);
