#pragma once
// The window layer's backend on Qt Widgets: one host widget per window (the window rectangle,
// with the client widget inside it), input handed to the layer's router, painting into a back
// buffer per window that is copied to the widget in one draw, and the layer's posted messages,
// timers and idle handlers driven from Qt's event loop.

#include "platform/wnd/WindowBackend.h"

#include <memory>

class CQtWindowBackend : public CWindowBackend {
public:
    CQtWindowBackend();
    ~CQtWindowBackend() override;

    std::unique_ptr<CWindowPeer> CreatePeer(HWND window) override;
    ULONGLONG GetTickCount() override;
    void Wake() override;
    bool WaitForWork() override;
    void SetFocus(HWND window) override;
    void SetCapture(HWND) override {}
    void SetCursor(HCURSOR cursor) override;
    void SetClipboardText(const CString& text) override;
    void Beep(DWORD frequency, DWORD duration) override;
    void OpenLink(const CString& url) override;
    UINT TrackPopupMenu(HMENU menu, UINT flags, CPoint point, HWND owner) override;
    bool RunFileDialog(const TFileDialogRequest& request) override;
    bool RunFolderDialog(const TFolderDialogRequest& request) override;
    bool RunColorDialog(TColorDialogRequest& request) override;
    std::optional<TPrinterSettings> GetDefaultPrinter() override;
    bool HasPrinter(const CString& name) override;
    bool RunPrintDialog(TPrintDialogRequest& request) override;
    std::unique_ptr<CDC> CreatePrinterDC(const TPrinterSettings& printer) override;
    std::unique_ptr<CDC> CreatePreviewDC(CDC& screen, const TPrinterSettings& printer, const CRect& page) override;
    void ProcessPendingInput() override;

private:
    struct TLoop;
    std::unique_ptr<TLoop> m_loop;
};

// Installs a fresh window system on the Qt backend for a test's lifetime (or the program's).
class CScopedQtBackend : public CQtWindowBackend {
public:
    CScopedQtBackend();
    ~CScopedQtBackend() override;
    CScopedQtBackend(const CScopedQtBackend&) = delete;
    CScopedQtBackend& operator=(const CScopedQtBackend&) = delete;

private:
    CWindowBackend* m_previous;
};

// The window's client widget (a QWidget*) for tests and helpers; NULL for a window that is not
// on the Qt backend.
void* GetClientWidget(HWND window);
