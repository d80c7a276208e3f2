#pragma once
// CView: a window that draws its contents in OnDraw, for the screen and for printing alike.
// Painting prepares the device (OnPrepareDC) and calls OnDraw. A view deletes itself when its
// window is destroyed, so it is always made with new. A click makes it its frame's active
// view, which gets the frame's commands first and the focus; OnInitialUpdate runs when the
// frame first shows it. A view made with a document in its creation context shows that
// document until its window goes, and hears of its changes in OnUpdate.

#include "platform/wnd/Wnd.h"

class CDocument;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)

public:
    virtual void OnDraw(CDC* dc) = 0;
    virtual void OnPrepareDC(CDC* dc) {}
    // Both views hear it when the frame's active view changes; the activated one takes the
    // focus.
    virtual void OnActivateView(BOOL activate, CView* activatedView, CView* deactivatedView);
    // Repaints the view.
    virtual void OnInitialUpdate();
    CDocument* GetDocument() const { return m_pDocument; }
    // The document changed (UpdateAllViews); repaints the view.
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);

protected:
    CDocument* m_pDocument = nullptr;

    int OnCreate(LPCREATESTRUCT createStruct) override;
    void OnPaint() override;
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) override;
    void OnDestroy() override;
    void PostNcDestroy() override { delete this; }

private:
    friend class CDocument;
    LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()
};
