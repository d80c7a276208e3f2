#pragma once
// What the model asks of a user interface outside drawing: message boxes, the wait
// cursor, the monitor layout with each monitor's work area, and URLs opened by the desktop. The program installs its real interface at start-up; until then, and in tests,
// a headless one answers.

#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"
#include "platform/win32/MessageBoxCodes.h"

#include <vector>

class CUserInterface {
public:
    virtual ~CUserInterface() = default;
    // Shows a message box and answers the button the user pressed (IDOK, IDYES, ...).
    virtual int MessageBox(const CString& text, const CString& caption, UINT type) = 0;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    // The rectangles of the display monitors, in the platform's enumeration order (the
    // primary monitor first).
    virtual std::vector<CRect> GetMonitorRects() = 0;
    // Each monitor's work area, in the same order: its rectangle less what the desktop keeps
    // for itself (task bars, panels).
    virtual std::vector<CRect> GetMonitorWorkAreas() = 0;
    // Hands the URL (file, web or mail) to the desktop, which opens it in its own program.
    virtual void OpenUrl(const CString& url) = 0;
};

// The interface in use: the one installed last, or the process's headless one.
CUserInterface& GetUserInterface();
// Installs an interface (not owned); NULL goes back to the headless one. Answers the one
// installed before (NULL for the headless one).
CUserInterface* SetUserInterface(CUserInterface* userInterface);

// The application's name, which message boxes without a caption show as theirs; empty until
// the application object sets it.
void SetApplicationName(const CString& name);
const CString& GetApplicationName();

// Installs an interface of that kind for the lifetime of the object, then puts back the one
// installed before.
template <class TInterface>
class CScopedUserInterface : public TInterface {
public:
    CScopedUserInterface() : m_previous(SetUserInterface(this)) {}
    ~CScopedUserInterface() override { SetUserInterface(m_previous); }
    CScopedUserInterface(const CScopedUserInterface&) = delete;
    CScopedUserInterface& operator=(const CScopedUserInterface&) = delete;

private:
    CUserInterface* m_previous;
};

// A message box captioned with the application's name.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);

// Shows the wait cursor while it lives.
class CWaitCursor {
public:
    CWaitCursor() { GetUserInterface().BeginWaitCursor(); }
    ~CWaitCursor() { GetUserInterface().EndWaitCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
