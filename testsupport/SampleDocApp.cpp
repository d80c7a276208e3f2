/*
 * Wires a document, a view and a frame together through one document template, which InitInstance
 * registers before it runs the command line. An edit changes the document, marks it modified and
 * has the views redraw from its fields. Serialize can be made to break off halfway through a save
 * by two static flags. Commands that reach the document or the frame leave their trace in
 * Handled().
 */
#include "testsupport/SampleDocApp.h"

#include "platform/gdi/DC.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/StringResources.h"
#include "platform/win32/Registry.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/CommandLineInfo.h"
#include "platform/wnd/DocTemplate.h"

#include <csignal>
#include <stdexcept>

namespace SampleDocApp {

namespace {

// Both resources share IDR_SAMPLE, the id given to the document template, and must exist before
// InitInstance uses it. The string's parts are split by line ends and their order matters; the
// second one is empty.
const bool registered = RegisterMenuResource(IDR_SAMPLE, {
    MenuPopup("&File", {MenuCommand(ID_FILE_NEW, "&New"), MenuCommand(ID_FILE_OPEN, "&Open..."), MenuCommand(ID_FILE_SAVE, "&Save"),
                        MenuCommand(ID_FILE_SAVE_AS, "Save &As..."), MenuSeparator(),
                        MenuCommand(ID_FILE_MRU_FILE1, "Recent File", MF_GRAYED), MenuSeparator(),
                        MenuCommand(ID_SAMPLE_SHARED, "S&hared")}),
}) && RegisterStringResource(IDR_SAMPLE, "Sample\n\nSample\nSample Files (*.smp)\n.smp\nSample.Document\nSample Document");

} // namespace

std::vector<std::string>& Handled()
{
    // Lives for the whole process, so entries pile up from test to test until someone clears them.
    static std::vector<std::string> handled;
    return handled;
}

std::optional<std::string> RecentFileEntry(int number)
{
    HKEY key = nullptr;
    // The path repeats kRegistryKey and the application name "Sample", and must change along with
    // them.
    if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Zentrova Tests\\Sample\\Recent File List", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    char value[4096] = {};
    // One byte is held back, so the zeroed buffer stays terminated even if the stored text is not.
    // A value longer than 4095 bytes makes the query fail and gives nullopt.
    DWORD size = sizeof value - 1;
    const std::string name = "File" + std::to_string(number);
    const LONG status = RegQueryValueEx(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? std::optional<std::string>(value) : std::nullopt;
}

IMPLEMENT_DYNCREATE(CSampleDoc, CDocument)

BEGIN_MESSAGE_MAP(CSampleDoc, CDocument)
    CommandEntry(ID_SAMPLE_SHARED, &CSampleDoc::OnShared),
END_MESSAGE_MAP()

void CSampleDoc::Edit(const CString& text, LONG number)
{
    m_text = text;
    m_number = number;
    SetModifiedFlag();
    // The null sender means that no view is left out of the update.
    UpdateAllViews(nullptr);
}

void CSampleDoc::Serialize(CArchive& ar)
{
    if (ar.IsLoading()) {
        // Must read in the order in which the saving branch writes: text first, then number.
        ar >> m_text >> m_number;
        return;
    }
    ar << m_text;
    // Neither flag is cleared here, so a test that goes on to save normally has to reset it.
    if (s_throwWhileSaving)
        throw CArchiveException(CArchiveException::genericException);
    if (s_killWhileSaving) {
        // SIGKILL ends the process without destructors or buffer flushes, so the text has to be
        // pushed out of the archive first; the number is never written.
        ar.Flush();
        raise(SIGKILL);
    }
    ar << m_number;
}

// A single-document application reuses its document object, so the old values must go before a new
// or opened file takes over.
void CSampleDoc::DeleteContents()
{
    m_text.Empty();
    m_number = 0;
}

IMPLEMENT_DYNCREATE(CSampleView, CView)

void CSampleView::OnDraw(CDC* dc)
{
    const auto* document = static_cast<CSampleDoc*>(GetDocument());
    if (document == nullptr)
        return;
    CString text;
    // LONG has 32 bits while long may have 64, so the cast makes the argument fit %ld.
    text.Format("%s %ld", document->m_text.GetString(), static_cast<long>(document->m_number));
    CRect client;
    GetClientRect(&client);
    dc->DrawText(text, client, 0);
}

IMPLEMENT_DYNCREATE(CSampleFrame, CFrameWndEx)

BEGIN_MESSAGE_MAP(CSampleFrame, CFrameWndEx)
    CommandEntry(ID_SAMPLE_SHARED, &CSampleFrame::OnShared),
END_MESSAGE_MAP()

int CSampleFrame::OnCreate(LPCREATESTRUCT createStruct)
{
    // Returning -1 makes the creation of the window fail, here and when the menu bar cannot be
    // made.
    if (CFrameWndEx::OnCreate(createStruct) == -1)
        return -1;
    return m_menuBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP) ? 0 : -1;
}

BEGIN_MESSAGE_MAP(CSampleApp, CWinApp)
    CommandEntry(ID_FILE_NEW, &CSampleApp::OnFileNew),
    CommandEntry(ID_FILE_OPEN, &CSampleApp::OnFileOpen),
END_MESSAGE_MAP()

BOOL CSampleApp::InitInstance()
{
    // The key has to be set before the profile settings are loaded, as the list of four recent
    // files is read from below it. The template must be added before ProcessShellCommand, which
    // needs it to create or open a document.
    SetRegistryKey(kRegistryKey);
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(IDR_SAMPLE, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(CSampleFrame), RUNTIME_CLASS(CSampleView)));
    CCommandLineInfo info;
    ParseCommandLine(info);
    return ProcessShellCommand(info);
}

// Takes the first document of the first template. Each step passes a null on, so a call before
// anything is open gives null.
CSampleDoc* CSampleApp::Document() const
{
    POSITION templates = GetFirstDocTemplatePosition();
    CDocTemplate* docTemplate = templates != nullptr ? GetNextDocTemplate(templates) : nullptr;
    POSITION documents = docTemplate != nullptr ? docTemplate->GetFirstDocPosition() : nullptr;
    return documents != nullptr ? static_cast<CSampleDoc*>(docTemplate->GetNextDoc(documents)) : nullptr;
}

CSampleFrame* CSampleApp::Frame() const
{
    return static_cast<CSampleFrame*>(m_pMainWnd);
}

} // namespace SampleDocApp
