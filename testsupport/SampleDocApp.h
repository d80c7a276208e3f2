#pragma once
// A small single-document application for the tests of the document framework: its document
// holds one text and one 32-bit number (written as the archive's string and a LONG), its view
// shows them, its frame has a menu bar with the File commands and the recent files. The
// document and the frame both handle ID_SAMPLE_SHARED, each writing its name into the log.

#include "platform/wnd/Document.h"
#include "platform/wnd/FrameWnd.h"
#include "platform/wnd/MenuBar.h"
#include "platform/wnd/View.h"
#include "platform/wnd/WinApp.h"

#include <optional>
#include <string>
#include <vector>

namespace SampleDocApp {

inline constexpr UINT IDR_SAMPLE = 800;
inline constexpr UINT ID_SAMPLE_SHARED = 801;
inline constexpr char kRegistryKey[] = "Zentrova Tests";

// Who handled ID_SAMPLE_SHARED, in order.
std::vector<std::string>& Handled();
// "File<n>" of the recent-file list as the registry holds it, read without the application.
std::optional<std::string> RecentFileEntry(int number);

class CSampleDoc : public CDocument {
    DECLARE_DYNCREATE(CSampleDoc)

public:
    // The user's edit: the document changes and is modified.
    void Edit(const CString& text, LONG number);
    void Serialize(CArchive& ar) override;
    void DeleteContents() override;

    CString m_text;
    LONG m_number = 0;
    // The next save throws after the text was written, as a failing save does halfway.
    static inline bool s_throwWhileSaving = false;
    // The process is killed in the next save, after the text reached the file.
    static inline bool s_killWhileSaving = false;

private:
    void OnShared() { Handled().push_back("document"); }

    DECLARE_MESSAGE_MAP()
};

class CSampleView : public CView {
    DECLARE_DYNCREATE(CSampleView)

public:
    void OnDraw(CDC* dc) override;
};

class CSampleFrame : public CFrameWndEx {
    DECLARE_DYNCREATE(CSampleFrame)

public:
    CMFCMenuBar m_menuBar;

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;

private:
    void OnShared() { Handled().push_back("frame"); }

    DECLARE_MESSAGE_MAP()
};

class CSampleApp : public CWinApp {
public:
    CSampleApp() : CWinApp("Sample") {}

    // Profile under kRegistryKey, four recent files, the template, then the command line.
    BOOL InitInstance() override;

    // The one document and its frame; NULL before the first.
    CSampleDoc* Document() const;
    CSampleFrame* Frame() const;

    DECLARE_MESSAGE_MAP()
};

} // namespace SampleDocApp
