#pragma once
// Document templates: the classes of a document, its frame and its view, made by their run-time
// classes, and the document string of the template's resource id, seven fields separated by
// "\n" (window title, document name, new-file name, filter name, filter extension, file-type
// id, file-type name). The template keeps the documents and frames it made.
//
// CSingleDocTemplate has one document in one frame: the first OpenDocumentFile makes the
// document, the frame (LoadFrame with the template's id) and its view; later calls reuse them
// after the user agreed to leave the document (SaveModified). A path opens that file, NULL
// starts a new document. When an open fails the document is started afresh, untitled, so
// neither the failed file's path nor the previous document's survives; a failed first open
// destroys what it made.

#include "platform/mfc/Map.h"
#include "platform/wnd/CmdTarget.h"

#include <memory>

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)

public:
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    ~CDocTemplate() override;

    // FALSE, and an empty text, for a field the string lacks.
    virtual BOOL GetDocString(CString& text, DocStringIndex index) const;
    UINT GetResourceId() const { return m_nIDResource; }

    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& position) const = 0;
    // The document, or NULL when it could not be made, opened or left.
    virtual CDocument* OpenDocumentFile(LPCTSTR path, BOOL makeVisible = TRUE) = 0;
    // "Untitled", or the document name of the string.
    virtual void SetDefaultTitle(CDocument* document);
    // Destroys the frames and deletes the documents.
    virtual void CloseAllDocuments() = 0;

protected:
    CDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                 const CRuntimeClass* viewClass);

    // NULL when the class makes no document.
    std::unique_ptr<CDocument> CreateNewDocument();
    // A frame of the frame class, loaded from the template's id with a view of the view class
    // on the document; NULL when it cannot be made.
    std::unique_ptr<CFrameWnd> CreateNewFrame(CDocument* document);
    void InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible);

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
};

class CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)

public:
    CSingleDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                       const CRuntimeClass* viewClass);
    ~CSingleDocTemplate() override;

    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& position) const override;
    CDocument* OpenDocumentFile(LPCTSTR path, BOOL makeVisible = TRUE) override;
    void CloseAllDocuments() override;

private:
    void DestroyFrame();

    // The frame goes first: its views and whatever it holds let go of the document.
    std::unique_ptr<CDocument> m_document;
    std::unique_ptr<CFrameWnd> m_frame;
};
