#pragma once
// The HTML viewer: a read-only window that shows a page of HTML (the toolkit's subset of it)
// and keeps the page's text, the file it came from, its title and its links. Its parent is
// told of a link the user clicks (HVN_HOTSPOTCLICK; an answer other than 0 says the parent
// handled it, else the viewer follows a link to a local page itself) and of a page's meta
// refresh when a page is shown (HVN_METAREFRESH). Pages are read only through the reader the
// owner gives; without one the viewer reads nothing.

#include "platform/wnd/Controls.h"
#include "platform/wnd/HtmlDocument.h"
#include "platform/wnd/Wnd.h"

#include <functional>
#include <optional>
#include <string>

inline constexpr char WC_HTMLVIEWER[] = "HtmlViewer";

inline constexpr UINT HVN_HOTSPOTCLICK = 0U - 2900U - 1U;
inline constexpr UINT HVN_METAREFRESH = 0U - 2900U - 2U;

struct NMHTMLLINK {
    NMHDR hdr;
    CString url;
};

struct NMHTMLREFRESH {
    NMHDR hdr;
    int delay = 0; // seconds
    CString url;
};

using THtmlFileReader = std::function<std::optional<std::string>(const CString& fileName)>;

struct THtmlViewerState : CControlState {
    CString html;
    CString fileName; // empty for a page given as text
    THtmlDocument document;
    THtmlFileReader reader;
};

class CHtmlViewer : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetFileReader(THtmlFileReader reader);
    // Shows the page; its relative links lead from the folder of `fileName`.
    void LoadFromString(const CString& html, const CString& fileName = "");
    // Shows the file the reader gives; FALSE, and the page kept, when it gives none.
    BOOL LoadFromFile(const CString& fileName);
    CString GetFileName() const;
    CString GetHtml() const;
    CString GetTitle() const;
    std::vector<CString> GetLinks() const;
    // A link as the file name it leads to: "file:" and escapes taken off, slashes as
    // backslashes, a relative one joined to the current file's folder, "#..." dropped.
    CString ExpandFileName(const CString& url) const;
};

// A link to a file rather than to a site: no ":" beyond the second character, or "file:" in it.
bool IsLocalHtmlLink(const CString& url);
// The user clicked the link: the parent is told, and a local page it did not handle is shown.
void UserClickedHtmlLink(HWND viewer, const CString& url);
