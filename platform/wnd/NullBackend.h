#pragma once
// The backend without a toolkit, for tests: each window's peer is a record of what the layer
// told it, paints go into a recording device per window, and the clock moves only when a
// test advances it.

#include "platform/gdi/RecordingDC.h"
#include "platform/gdi/Rgn.h"
#include "platform/wnd/PrintDialog.h"
#include "platform/wnd/StandardDialogs.h"
#include "platform/wnd/WindowBackend.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct TInvalidation {
    CRect rect;
    bool erase = false;
};

class CNullWindowPeer : public CWindowPeer {
public:
    void Place() override { ++m_placeCount; }
    void Show(bool visible) override { m_visible = visible; }
    void Enable(bool enabled) override { m_enabled = enabled; }
    void SetText(const CString& text) override { m_text = text; }
    void Invalidate(const CRect& rect, bool erase) override { m_invalidations.push_back({rect, erase}); }
    CDC* BeginPaint(const CRect& paintRect) override;
    void EndPaint() override {}
    std::unique_ptr<CDC> GetDC() override { return std::make_unique<CRecordingDC>(); }
    void SetScrollInfo(int bar, int total, int page, int position) override { m_scroll[bar & 1] = {total, page, position}; }
    void SetRegion(const CRgn* region) override { m_region = region != nullptr ? std::optional<CRgn>(*region) : std::nullopt; }
    void SetOpacity(BYTE opacity) override { m_opacities.push_back(opacity); }

    // What the window painted, every paint after the other; tests may clear it.
    CRecordingDC& PaintDC() { return m_paintDC; }
    const std::vector<CRect>& PaintRects() const { return m_paintRects; }
    const std::vector<TInvalidation>& Invalidations() const { return m_invalidations; }
    void ClearLog();
    bool IsVisible() const { return m_visible; }
    bool IsEnabled() const { return m_enabled; }
    const CString& GetText() const { return m_text; }
    int PlaceCount() const { return m_placeCount; }
    // The window region last set (none: the whole rectangle) and every opacity set, in order.
    const std::optional<CRgn>& Region() const { return m_region; }
    const std::vector<BYTE>& Opacities() const { return m_opacities; }
    struct TScrollInfo {
        int total = 0;
        int page = 0;
        int position = 0;
    };
    // The horizontal (0) or vertical (1) bar's last range and position.
    const TScrollInfo& ScrollInfo(int bar) const { return m_scroll[bar & 1]; }

private:
    CRecordingDC m_paintDC;
    std::vector<CRect> m_paintRects;
    std::vector<TInvalidation> m_invalidations;
    bool m_visible = false;
    bool m_enabled = true;
    CString m_text;
    int m_placeCount = 0;
    TScrollInfo m_scroll[2];
    std::optional<CRgn> m_region;
    std::vector<BYTE> m_opacities;
};

// A document printed on the null backend: what each page drew, and how the document ended.
struct TNullPrintJob {
    TPrinterSettings printer;
    CString title;
    std::vector<std::vector<TDrawCall>> pages;
    bool ended = false;
    bool aborted = false;
};

class CNullWindowBackend : public CWindowBackend {
public:
    std::unique_ptr<CWindowPeer> CreatePeer(HWND window) override;
    ULONGLONG GetTickCount() override { return m_clock ? m_clock() : m_now; }
    void Wake() override {}
    bool WaitForWork() override;
    // Runs the next queued user action.
    bool HandleArrivedInput() override;
    void UseClock(std::function<ULONGLONG()> clock) override { m_clock = std::move(clock); }
    void SetFocus(HWND window) override { m_focus = window; }
    void SetCapture(HWND window) override { m_capture = window; }
    void SetCursor(HCURSOR cursor) override { m_cursor = cursor; }
    void SetClipboardText(const CString& text) override { m_clipboardText = text; }
    void Beep(DWORD, DWORD) override { ++m_beeps; }
    void OpenLink(const CString& url) override { m_openedLinks.push_back(url); }
    UINT TrackPopupMenu(HMENU menu, UINT flags, CPoint point, HWND owner) override;
    bool RunFileDialog(const TFileDialogRequest& request) override;
    bool RunFolderDialog(const TFolderDialogRequest& request) override;
    bool RunColorDialog(TColorDialogRequest& request) override;
    std::optional<TPrinterSettings> GetDefaultPrinter() override;
    bool HasPrinter(const CString& name) override;
    bool RunPrintDialog(TPrintDialogRequest& request) override;
    std::unique_ptr<CDC> CreatePrinterDC(const TPrinterSettings& printer) override;
    std::unique_ptr<CDC> CreatePreviewDC(CDC& screen, const TPrinterSettings& printer, const CRect& page) override;

    // The peer of a live window; NULL for any other handle.
    CNullWindowPeer* Peer(HWND window) const;
    void Advance(ULONGLONG milliseconds) { m_now += milliseconds; }
    // Called when a nested loop runs out of work; without one the loop gives up.
    void SetWaitHandler(std::function<void()> handler) { m_waitHandler = std::move(handler); }
    // What the user does the next time a nested loop (a modal dialog's) waits for input, before
    // the wait handler is asked; each action runs once, in order.
    void QueueUserAction(std::function<void()> action) { m_userActions.push_back(std::move(action)); }
    bool HasUserActions() const { return !m_userActions.empty(); }
    HCURSOR ShownCursor() const { return m_cursor; }
    const CString& ClipboardText() const { return m_clipboardText; }
    int Beeps() const { return m_beeps; }
    // Every address handed to the desktop, in order.
    const std::vector<CString>& OpenedLinks() const { return m_openedLinks; }
    // The user's choice in the next popup menu (0 dismisses it; a dismissal without a choice
    // queued); a grayed or missing command is not chosen.
    void QueuePopupChoice(UINT command) { m_popupChoices.push_back(command); }
    struct TShownPopup {
        HMENU menu = nullptr;
        CPoint point;
        HWND owner = nullptr;
    };
    const std::vector<TShownPopup>& ShownPopups() const { return m_shownPopups; }
    // The user's answers in the next file, folder and colour dialogs, in order: a path (UTF-8)
    // or a colour, none for Cancel. An answer the dialog refuses leaves it open for the next
    // one; a dialog with no answer left is cancelled.
    void QueueFileDialogAnswer(std::optional<std::string> path) { m_fileAnswers.push_back(std::move(path)); }
    void QueueFolderDialogAnswer(std::optional<std::string> folder) { m_folderAnswers.push_back(std::move(folder)); }
    void QueueColorDialogAnswer(std::optional<COLORREF> color) { m_colorAnswers.push_back(color); }
    // What each dialog shown was asked to show.
    const std::vector<TFileDialogRequest>& ShownFileDialogs() const { return m_shownFileDialogs; }
    const std::vector<TFolderDialogRequest>& ShownFolderDialogs() const { return m_shownFolderDialogs; }
    const std::vector<TColorDialogRequest>& ShownColorDialogs() const { return m_shownColorDialogs; }
    // The system's printers, its default first; none at first.
    void SetSystemPrinters(std::vector<TPrinterSettings> printers) { m_printers = std::move(printers); }
    // The user's answers in the next print dialogs: what the user changes in what the dialog
    // offers before OK, none for Cancel; a dialog with no answer left is cancelled.
    using TPrintDialogChoice = std::function<void(TPrintDialogRequest&)>;
    void QueuePrintDialogAnswer(std::optional<TPrintDialogChoice> answer) { m_printAnswers.push_back(std::move(answer)); }
    const std::vector<TPrintDialogRequest>& ShownPrintDialogs() const { return m_shownPrintDialogs; }
    const std::vector<TNullPrintJob>& PrintJobs() const { return m_printJobs; }

private:
    class CPeer;

    ULONGLONG m_now = 0;
    std::function<ULONGLONG()> m_clock;
    std::function<void()> m_waitHandler;
    std::deque<std::function<void()>> m_userActions;
    HWND m_focus = nullptr;
    HWND m_capture = nullptr;
    HCURSOR m_cursor = nullptr;
    CString m_clipboardText;
    int m_beeps = 0;
    std::vector<CString> m_openedLinks;
    std::deque<UINT> m_popupChoices;
    std::vector<TShownPopup> m_shownPopups;
    std::deque<std::optional<std::string>> m_fileAnswers;
    std::deque<std::optional<std::string>> m_folderAnswers;
    std::deque<std::optional<COLORREF>> m_colorAnswers;
    std::vector<TFileDialogRequest> m_shownFileDialogs;
    std::vector<TFolderDialogRequest> m_shownFolderDialogs;
    std::vector<TColorDialogRequest> m_shownColorDialogs;
    std::vector<TPrinterSettings> m_printers;
    std::deque<std::optional<TPrintDialogChoice>> m_printAnswers;
    std::vector<TPrintDialogRequest> m_shownPrintDialogs;
    std::vector<TNullPrintJob> m_printJobs;
    std::map<HWND, CNullWindowPeer*> m_peers;
};

// Installs a fresh window system on a null backend for a test's lifetime; every window left
// at the end is destroyed and the previous backend comes back.
class CScopedNullBackend : public CNullWindowBackend {
public:
    CScopedNullBackend();
    ~CScopedNullBackend() override;
    CScopedNullBackend(const CScopedNullBackend&) = delete;
    CScopedNullBackend& operator=(const CScopedNullBackend&) = delete;

private:
    CWindowBackend* m_previous;
};
