#pragma once
// The user interface on Qt: message boxes over the active window with the platform's button
// sets, icons, default button and Esc rules, the focus given back to the window that had it;
// the wait cursor as a stack of override cursors;
// the monitors and their work areas from Qt's screens (geometry and available geometry); URLs
// through the desktop's URL handler.

#include "platform/ui/UserInterface.h"

class CQtUserInterface : public CUserInterface {
public:
    int MessageBox(const CString& text, const CString& caption, UINT type) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    std::vector<CRect> GetMonitorRects() override;
    std::vector<CRect> GetMonitorWorkAreas() override;
    void OpenUrl(const CString& url) override;
};

// Installs the Qt interface for a test's lifetime (or the program's).
using CScopedQtUserInterface = CScopedUserInterface<CQtUserInterface>;
