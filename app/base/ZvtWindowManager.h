#pragma once
// The window manager: it builds the main frame's client windows and keeps them in step with the
// document's data. This base builds nothing; the product's window manager does.

#include "platform/wnd/FrameWnd.h"

class CZvtDocumentData;

class CZvtWindowManager {
public:
    virtual ~CZvtWindowManager() = default;

    // The document's data, held (not owned) until ReleaseDocumentData.
    virtual void SetDocumentData(CZvtDocumentData* data) {}
    virtual void ReleaseDocumentData() {}
    // The application has started and placed its main window.
    virtual void OnStartupComplete() {}
    // The frame's client windows, the first with the pane id.
    virtual void CreateWindows(CWnd* parent, UINT firstPaneId, LPCREATESTRUCT createStruct, CCreateContext* context) {}
};
