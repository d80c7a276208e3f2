#pragma once
// CDialogBar: a bar made from a registered dialog template: the template's controls in a bar as
// high as the template, docked on the side its style names. A button's command goes to the
// frame and is routed like a menu command; at idle time each control is enabled through the
// enable query of its id (a command nobody handles is disabled) and takes the text an update
// handler sets.

#include "platform/gdi/GdiObjects.h"
#include "platform/wnd/ControlBar.h"

class CDialogBar : public CControlBar {
public:
    // FALSE for a template no library registered.
    BOOL Create(CWnd* parent, UINT templateId, DWORD style, UINT id);

    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CSize m_size;
    CFont m_font;
};
