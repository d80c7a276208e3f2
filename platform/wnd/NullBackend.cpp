/*
 * Stands in for the desktop with queues and logs. What the user would do is queued beforehand, as
 * actions, popup choices and dialog answers, and is taken from the front when the program waits or
 * shows something; what the program asked for is logged for later inspection. Peers enter
 * themselves in the backend's map and leave it when destroyed, while printer devices write their
 * pages into the backend's job list. Both hold references into the backend, so it must outlive
 * them.
 */
#include "platform/wnd/NullBackend.h"

#include "platform/wnd/Menu.h"
#include "platform/wnd/NullControls.h"
#include "platform/wnd/WindowSystem.h"

#include <algorithm>

// A peer that tells its backend when it goes.
class CNullWindowBackend::CPeer : public CNullWindowPeer {
public:
    // The map holds plain pointers; the peer itself belongs to whoever received it from
    // CreatePeer. Erasing the entry in the destructor is what makes Peer() answer NULL afterwards.
    CPeer(std::map<HWND, CNullWindowPeer*>& peers, HWND window) : m_peers(peers), m_window(window) { peers[window] = this; }
    ~CPeer() override { m_peers.erase(m_window); }
    void DefaultInput(UINT message, WPARAM wParam, LPARAM lParam) override { NullControlInput(m_window, message, wParam, lParam); }
    HTREEITEM TreeItemAt(CPoint point, UINT* flags) const override { return NullTreeItemAt(m_window, point, flags); }

private:
    std::map<HWND, CNullWindowPeer*>& m_peers;
    HWND m_window;
};

CDC* CNullWindowPeer::BeginPaint(const CRect& paintRect)
{
    m_paintRects.push_back(paintRect);
    return &m_paintDC;
}

// Clears only the paint and invalidation logs; the text, visibility, place count, scroll ranges,
// region and opacities stay.
void CNullWindowPeer::ClearLog()
{
    m_paintDC.Clear();
    m_paintRects.clear();
    m_invalidations.clear();
}

std::unique_ptr<CWindowPeer> CNullWindowBackend::CreatePeer(HWND window)
{
    return std::make_unique<CPeer>(m_peers, window);
}

bool CNullWindowBackend::HandleArrivedInput()
{
    if (m_userActions.empty())
        return false;
    // The action leaves the queue before it runs, since it may itself start a nested loop that
    // comes back here; otherwise that loop would run the same action again.
    const std::function<void()> action = std::move(m_userActions.front());
    m_userActions.pop_front();
    action();
    return true;
}

bool CNullWindowBackend::WaitForWork()
{
    // One queued action per call, so the caller's loop can handle its effects before the next. The
    // wait handler is reached only with the queue empty, and without a handler false tells the
    // loop that nothing more will come.
    if (HandleArrivedInput())
        return true;
    if (!m_waitHandler)
        return false;
    m_waitHandler();
    return true;
}

UINT CNullWindowBackend::TrackPopupMenu(HMENU menu, UINT, CPoint point, HWND owner)
{
    m_shownPopups.push_back({menu, point, owner});
    if (m_popupChoices.empty())
        return 0;
    // A queued choice is used up even when the menu refuses it, so it cannot slip into the next
    // popup.
    const UINT command = m_popupChoices.front();
    m_popupChoices.pop_front();
    const UINT state = GetMenuState(menu, command, MF_BYCOMMAND);
    // GetMenuState answers -1 for a command the menu does not have; that is tested first, as -1
    // has every bit set, the grayed and disabled ones included.
    return state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED)) ? command : 0;
}

namespace {

// Offers the queued answers until the dialog takes one (true) or one cancels it.
template <class TAnswer, class TTake>
bool AnswerNullDialog(std::deque<std::optional<TAnswer>>& answers, TTake take)
{
    while (!answers.empty()) {
        const std::optional<TAnswer> answer = std::move(answers.front());
        // Taken off before it is offered, so a refused answer is not tried twice and a dialog
        // opened from within take gets the next one.
        answers.pop_front();
        if (!answer)
            return false;
        if (take(*answer))
            return true;
    }
    return false;
}

} // namespace

bool CNullWindowBackend::RunFileDialog(const TFileDialogRequest& request)
{
    m_shownFileDialogs.push_back(request);
    return AnswerNullDialog(m_fileAnswers, request.accept);
}

bool CNullWindowBackend::RunFolderDialog(const TFolderDialogRequest& request)
{
    m_shownFolderDialogs.push_back(request);
    return AnswerNullDialog(m_folderAnswers, request.accept);
}

bool CNullWindowBackend::RunColorDialog(TColorDialogRequest& request)
{
    // Logged before an answer is applied, so the log shows the colour the dialog was offered, not
    // the one chosen.
    m_shownColorDialogs.push_back(request);
    return AnswerNullDialog(m_colorAnswers, [&request](COLORREF color) {
        request.color = color;
        return true;
    });
}

namespace {

// Records each page's drawing into the backend's job of the document.
class CNullPrinterDC : public CRecordingDC {
public:
    CNullPrinterDC(const TPrinterSettings& printer, std::vector<TNullPrintJob>& jobs)
        : CRecordingDC(8, printer.resolution, true), m_printer(printer), m_jobs(jobs)
    {
    }

    int GetDeviceCaps(int index) const override { return PrinterDeviceCaps(m_printer, index); }
    int StartDoc(LPCTSTR name) override
    {
        // The job is remembered by index, not by pointer, because another document started on the
        // same backend can make the vector move its elements. The result is the index plus one, so
        // the first job answers 1 and success is never 0.
        m_job = m_jobs.size();
        TNullPrintJob job;
        job.printer = m_printer;
        job.title = name != nullptr ? CString(name) : CString();
        m_jobs.push_back(std::move(job));
        return static_cast<int>(m_job) + 1;
    }
    BOOL StartPage() override
    {
        // Drops what was drawn before, so that EndPage stores this page's calls alone.
        Clear();
        return Job() != nullptr;
    }
    BOOL EndPage() override
    {
        if (Job() == nullptr)
            return FALSE;
        Job()->pages.push_back(Calls());
        return TRUE;
    }
    BOOL EndDoc() override { return End(&TNullPrintJob::ended); }
    BOOL AbortDoc() override { return End(&TNullPrintJob::aborted); }

private:
    // The job still open for pages, or NULL before StartDoc and after EndDoc or AbortDoc. The
    // initial index of -1 is the largest std::size_t, which fails the bounds check. Pages and
    // endings go through here, so a finished job takes no more pages and ends only once.
    TNullPrintJob* Job()
    {
        TNullPrintJob* job = m_job < m_jobs.size() ? &m_jobs[m_job] : nullptr;
        return job != nullptr && !job->ended && !job->aborted ? job : nullptr;
    }
    BOOL End(bool TNullPrintJob::*how)
    {
        TNullPrintJob* job = Job();
        if (job == nullptr)
            return FALSE;
        job->*how = true;
        return TRUE;
    }

    TPrinterSettings m_printer;
    std::vector<TNullPrintJob>& m_jobs;
    std::size_t m_job = static_cast<std::size_t>(-1);
};

// A preview's device: the printer's attributes, drawing recorded for no one.
class CNullPreviewDC : public CRecordingDC {
public:
    explicit CNullPreviewDC(const TPrinterSettings& printer) : CRecordingDC(8, printer.resolution, true), m_printer(printer) {}

    int GetDeviceCaps(int index) const override { return PrinterDeviceCaps(m_printer, index); }

private:
    TPrinterSettings m_printer;
};

} // namespace

std::optional<TPrinterSettings> CNullWindowBackend::GetDefaultPrinter()
{
    return m_printers.empty() ? std::nullopt : std::optional<TPrinterSettings>(m_printers.front());
}

bool CNullWindowBackend::HasPrinter(const CString& name)
{
    return std::any_of(m_printers.begin(), m_printers.end(), [&name](const TPrinterSettings& printer) { return printer.name == name; });
}

bool CNullWindowBackend::RunPrintDialog(TPrintDialogRequest& request)
{
    m_shownPrintDialogs.push_back(request);
    return AnswerNullDialog(m_printAnswers, [&request](const TPrintDialogChoice& choose) {
        choose(request);
        return true;
    });
}

std::unique_ptr<CDC> CNullWindowBackend::CreatePrinterDC(const TPrinterSettings& printer)
{
    return std::make_unique<CNullPrinterDC>(printer, m_printJobs);
}

std::unique_ptr<CDC> CNullWindowBackend::CreatePreviewDC(CDC&, const TPrinterSettings& printer, const CRect&)
{
    // The screen device and the page rectangle are not used: only the printer's settings shape the
    // preview device.
    return std::make_unique<CNullPreviewDC>(printer);
}

CNullWindowPeer* CNullWindowBackend::Peer(HWND window) const
{
    const auto found = m_peers.find(window);
    return found != m_peers.end() ? found->second : nullptr;
}

CScopedNullBackend::CScopedNullBackend()
{
    ResetWindowSystem();
    m_previous = WindowSystem().SetBackend(this);
}

CScopedNullBackend::~CScopedNullBackend()
{
    // The reset comes while this backend is still installed and its peer map still exists, because
    // peers that go erase themselves from that map. Only then is the previous backend put back.
    ResetWindowSystem();
    WindowSystem().SetBackend(m_previous);
}
