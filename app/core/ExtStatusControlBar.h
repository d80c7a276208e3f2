#pragma once
// The main frame's status bar: panes can be inserted while it runs, keeping every other pane's
// id, style, width and text, and windows can be hosted in a pane, where they follow it whenever
// the bar is resized. A hosted window in a pane without borders spans the pane less one edge
// left and right and one pixel top and bottom, else less one edge on every side; in the last
// pane it reaches the bar's right end (before the size grip) when the pane stretches, else the
// pane's text width plus three edges. A pane's growth makes its windows taller by that many
// pixels above and below. When the bar goes, its hosted windows are hidden, and destroyed when
// attached so.

#include "platform/wnd/StatusBar.h"

#include <map>
#include <vector>

class CExtStatusControlBar : public CMFCStatusBar {
public:
    // FALSE, changing nothing, for an index below 0 or above the count, or an id that has a pane.
    BOOL InsertPane(UINT id, int index);
    // FALSE, changing nothing, when no pane has the id.
    BOOL AttachPaneControl(HWND window, UINT id, BOOL destroyWithBar);
    // The pane's id, style and width; its text, or NULL when empty. FALSE outside the panes.
    BOOL ReadPaneInfo(int index, CMFCStatusBarPaneInfo& info) const;
    // Sets the pane's id, style, width and text (NULL empties it), and enables its hosted windows
    // unless the style is SBPS_DISABLED. FALSE outside the panes.
    BOOL WritePaneInfo(int index, const CMFCStatusBarPaneInfo& info);
    void SetPaneControlGrowth(int index, int pixels) { m_growth[index] = pixels; }
    // Moves every hosted window that still exists over its pane.
    void LayoutPaneControls();

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

private:
    struct THostedWindow {
        HWND window;
        UINT paneId;
        BOOL destroyWithBar;
    };

    std::vector<THostedWindow> m_hosted;
    std::map<int, int> m_growth;
};
