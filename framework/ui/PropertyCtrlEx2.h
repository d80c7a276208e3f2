#pragma once
// CPropertyCtrlEx2: a property grid on the left and, on the right, a slider holding the grid's
// help view and, when enabled, a drawing that is repainted after every edit in the grid. The
// boundary between the grid and the slider can be dragged (the cursor shows it), each keeping
// an inch at least.

#include "framework/core/Observer.h"
#include "framework/ui/TwoViewSliderWnd.h"

class CAutoPropertyCtrl2;
class CPropertyHelpView2;
class CPropertyProvider2;
class CRemoteDrawingWnd;

class CPropertyCtrlEx2 : public CWnd, public CObserver {
public:
    enum { gridId = 1, sliderId = 2 };

    CPropertyCtrlEx2();
    ~CPropertyCtrlEx2() override;

    void SetProvider(CPropertyProvider2* provider);
    // Once the window exists: a drawing of the item beside the help; its draw requests go to
    // the program's main window (to its parent and its observers without one). A drawing
    // owner of 0 means none.
    void EnableDrawingPane(int drawingOwner, int itemId);
    void SetGridWidthInches(double inches);
    void ShowSidePane(bool show);

    CAutoPropertyCtrl2* GetGrid() const { return m_grid; }
    CPropertyHelpView2* GetHelpView() const { return m_helpView; }
    CTwoViewSliderWnd& GetSlider() { return m_slider; }
    CRemoteDrawingWnd* GetDrawingWindow() const { return m_drawing; }
    int GetGridWidth() const { return m_gridWidth; }

    // Hint 10 or 13 from the grid repaints the drawing.
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;
    // A press on the boundary starts its drag, whichever pane lies under it.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

private:
    void LayOut();
    int PixelsPerInch() const;
    // Near the boundary of the grid and the slider (client coordinates).
    bool IsOnBoundary(CPoint point) const;
    void EndBoundaryDrag();

    // Views: they delete themselves with their windows; until made, this window owns them.
    CAutoPropertyCtrl2* m_grid;
    CPropertyHelpView2* m_helpView;
    bool m_viewsMade = false;
    bool m_sidePane = true;
    CTwoViewSliderWnd m_slider;
    // A view: it deletes itself with its window.
    CRemoteDrawingWnd* m_drawing = nullptr;
    int m_gridWidth = 250;
    bool m_draggingBoundary = false;
};
