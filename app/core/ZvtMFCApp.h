#pragma once
// The program's application object. Its start-up reads the first argument ("/register" or
// "/import", any case), starts the session (unless registering), sets up the profile with four
// recent files and the document template, carries out the command line, hands the document's
// data to the main frame's window manager, places the main window by the "Startup Screen
// Size" preference and shows it. "/register" registers the file type with the desktop and
// ends (exit status 0); a start-up that failed ends with exit status 1.
//
// With ZV_QUIT_AFTER_FIRST_PAINT=1 in the environment the program writes "first paint" to
// standard output once the main window was first painted whole, then closes as Exit does.

#include "app/core/ZvtCommandLineInfo.h"
#include "platform/wnd/WinApp.h"

#include <optional>

class CZvtMFCApp : public CWinApp {
public:
    CZvtMFCApp();
    ~CZvtMFCApp() override;

    BOOL InitInstance() override;
    // The documents and frames go, then the exit code: 1 after a failed start-up.
    int ExitInstance() override;
    // The main frame's position first, then the question to save.
    BOOL SaveAllModified() override;
    BOOL OnIdle(LONG count) override;

    // Sizes and places the main window by the "Startup Screen Size" preference.
    void PlaceMainWindow();

protected:
    void OnAppAbout();

    CZvtCommandLineInfo m_cmdInfo;

private:
    int m_exitCode = 0;
    bool m_firstPaintReported = false;

    DECLARE_MESSAGE_MAP()
};

// Where a main window goes for the "Startup Screen Size" choice in the screen's free area (the
// screen less the desktop's panels): NULL for the choices that keep the platform's place (6) or
// restore the stored one (0); any value outside 0 to 6 counts as 1.
std::optional<CRect> MainWindowPlacement(int choice, const CRect& area, int pixelsPerInch);
