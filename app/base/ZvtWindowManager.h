#pragma once
// The window manager: it builds the main frame's client windows and keeps them in step with the
// document's data. This base builds nothing; the product's window manager does. As an observer
// it hears nothing here.

#include "framework/core/Observer.h"
#include "platform/wnd/FrameWnd.h"

class CZvtDocumentData;

class CZvtWindowManager : public CObserver {
public:
    ~CZvtWindowManager() override = default;

    // The frame's client windows, the first with the pane id.
    virtual BOOL CreateWindows(CWnd* parent, UINT firstPaneId, LPCREATESTRUCT createStruct, CCreateContext* context)
    {
        return TRUE;
    }
    // The application has started, before its main window is placed.
    virtual void OnStartupComplete() {}
    // The document's data, held (not owned) until ReleaseDocumentData.
    virtual void SetDocumentData(CZvtDocumentData* data) {}
    virtual void ReleaseDocumentData() {}
};
