#pragma once
// The one command handler of the program, which the main frame asks before its own routing.
// It asks its sub-handlers in their order, then its mapped commands, then its message map
// (the product's map before this one's); the same order answers the enable queries, so a
// sub-handler that maps a command also decides whether it is enabled.
//
// Its map has the File commands (New, Open, the recent files, Save, Save As), the three print
// commands through the printing manager, About and Help. The current document is the first
// document of the application's first template; without one the File commands do nothing.

#include "app/commands/ZvtCmdTarget.h"

#include <memory>
#include <vector>

class CDC;
class CWnd;
class CZvtDocumentData;
class CZvtDrawingManager;
class CZvtPrintingManager;

class CZvtCommandHandler : public CZvtCmdTarget {
public:
    CZvtCommandHandler();
    // The printing manager goes first, then the sub-handlers from the last to the first.
    ~CZvtCommandHandler() override;

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    // With a drawing manager: the window becomes its current remote window and the item is drawn
    // into the rectangle; without one nothing happens.
    virtual void OnDrawRemoteWindow(CWnd* window, CDC* dc, const RECT* rect, int itemId);
    // kind 0 clicked, 1 double clicked, 2 moved.
    virtual void OnRemoteWindowMouseEvent(int kind, WPARAM wParam, LPARAM lParam) {}
    virtual void OnStartupComplete() {}
    virtual void OnDocumentChanged() {}
    virtual void OnBeforePrint() {}
    virtual void SetDocumentData(CZvtDocumentData* data) {}
    virtual void ReleaseDocumentData() {}

    // Takes the sub-handler; it is asked after those added before it.
    void AddSubHandler(std::unique_ptr<CCmdTarget> handler);
    INT_PTR GetSubHandlerCount() const { return static_cast<INT_PTR>(m_subHandlers.size()); }
    // An index outside the array raises CInvalidArgException.
    CCmdTarget* GetSubHandler(INT_PTR index) const;
    // Takes the printing manager (NULL for none).
    void SetPrintingManager(std::unique_ptr<CZvtPrintingManager> manager);
    CZvtPrintingManager* GetPrintingManager() const { return m_printingManager.get(); }
    // Not owned; NULL for none.
    void SetDrawingManager(CZvtDrawingManager* manager) { m_drawingManager = manager; }
    CZvtDrawingManager* GetDrawingManager() const { return m_drawingManager; }

protected:
    void OnFileNew();
    void OnFileOpen();
    BOOL OnOpenRecentFile(UINT id);
    void OnFileSave();
    void OnFileSaveAs();
    void OnFilePrintDirect();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnUpdatePrint(CCmdUI* commandUI);
    void OnAppAbout();
    void OnHelpFinder();

    // Retitles the main frame for the current document, then OnDocumentChanged.
    void AfterDocumentCommand();
    void RetitleMainFrame();
    // Hands the current document's data (NULL without a document) to the printing manager.
    void PreparePrintingManager();
    // The printing manager, or NULL after telling the user there is none.
    CZvtPrintingManager* PrintingManagerOrMessage();

private:
    std::vector<std::unique_ptr<CCmdTarget>> m_subHandlers;
    std::unique_ptr<CZvtPrintingManager> m_printingManager;
    CZvtDrawingManager* m_drawingManager = nullptr;

    DECLARE_MESSAGE_MAP()
};
