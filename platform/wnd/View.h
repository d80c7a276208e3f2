#pragma once
// CView: a window that draws its contents in OnDraw, for the screen and for printing alike.
// Painting prepares the device (OnPrepareDC) and calls OnDraw. A view deletes itself when its
// window is destroyed, so it is always made with new. A click makes it its frame's active
// view, which gets the frame's commands first and the focus; OnInitialUpdate runs when the
// frame first shows it. A view made with a document in its creation context shows that
// document until its window goes, and hears of its changes in OnUpdate.
//
// Printing: OnFilePrint runs OnPreparePrinting (by default DoPreparePrinting: the print
// dialog, unless the job is direct) and then, on the chosen printer's device, OnBeginPrinting,
// a document titled after the view's document, each page of the chosen range through
// OnPrepareDC and OnPrint (by default OnDraw), and OnEndPrinting. A range is kept within the
// document's pages; a view that sets no last page prints while OnPrepareDC leaves
// m_bContinuePrinting set. A modeless box shows the page being printed and its Cancel ends the
// job after that page, leaving no output. A job that could not be written is reported after
// OnEndPrinting.

#include "platform/wnd/Wnd.h"

class CDocument;
class CPreviewView;
class CPrintInfo;
struct CPrintPreviewState;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)

public:
    virtual void OnDraw(CDC* dc) = 0;
    // With a print job's information while printing; clears m_bContinuePrinting after the
    // first page of a job without a last page.
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
    // Both views hear it when the frame's active view changes; the activated one takes the
    // focus.
    virtual void OnActivateView(BOOL activate, CView* activatedView, CView* deactivatedView);
    // Repaints the view.
    virtual void OnInitialUpdate();
    CDocument* GetDocument() const { return m_pDocument; }
    // The document changed (UpdateAllViews); repaints the view.
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);

    // Printing (see above). 57608, the direct print command, sets m_bDirect.
    void OnFilePrint();
    // FALSE stops the job before it starts.
    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info) {}
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info) {}
    // Takes the application's printer (one gone from the system gives way to the default);
    // shows the print dialog unless the job is direct or a preview, and asks for the PDF
    // printer's file when a direct job has none. FALSE when the user cancelled.
    BOOL DoPreparePrinting(CPrintInfo* info);
    // Print preview (PreviewView.h) of the print view's job in the frame, with the bar of the
    // dialog template and a preview view of the class; the state keeps what the preview hid and
    // belongs to the preview once it has started. FALSE, with the frame as it was and the
    // state the caller's, when it could not start.
    BOOL DoPrintPreview(UINT toolBarId, CView* printView, const CRuntimeClass* previewViewClass, CPrintPreviewState* state);
    // The preview of this view's job, or "The command could not be carried out.".
    void OnFilePrintPreview();
    // The preview ends: OnEndPrinting, then the frame gets its bars and pane back and the preview
    // view goes.
    virtual void OnEndPrintPreview(CDC* dc, CPrintInfo* info, POINT point, CPreviewView* view);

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
    // The document's title, else the frame's.
    CString PrintTitle() const;
    // The pages of the range on the device; false when the device failed.
    bool PrintDocument(CDC& dc, CPrintInfo& info);

    DECLARE_MESSAGE_MAP()
};
