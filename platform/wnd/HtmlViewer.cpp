/*
 * Works on viewer windows by handle: the page, its scanned contents and the reader live in the
 * window's THtmlViewerState, which both the CHtmlViewer methods and the free functions reach
 * through ViewerOf. Text given directly and text from the reader both end in ShowPage, which
 * stores and scans the page, signals the change and then tells the parent of a meta refresh. A
 * clicked link goes to the parent first; if it is left to the viewer, ExpandedFileName turns it
 * into a file name and ReadPage loads it.
 */
#include "platform/wnd/HtmlViewer.h"

#include "platform/win32/HexDigit.h"
#include "platform/wnd/WindowClass.h"

#include <utility>

namespace {

THtmlViewerState* ViewerOf(HWND viewer)
{
    return IsWindowOfClass(viewer, WC_HTMLVIEWER) ? ControlStateOf<THtmlViewerState>(viewer) : nullptr;
}

std::string WithoutEscapes(const std::string& text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%20" gives 2 * 16 + 0 = 32, a blank. A "%" without two hex digits after it stays, as in
        // "100%".
        if (text[i] == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 && HexDigitValue(text[i + 2]) >= 0) {
            plain += static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

bool StartsWithNoCase(const CString& text, const char* prefix)
{
    return text.Left(static_cast<int>(std::char_traits<char>::length(prefix))).CompareNoCase(prefix) == 0;
}

// The window's page, by handle (for windows whose object is not a CHtmlViewer).
void ShowPage(HWND viewer, const CString& html, const CString& fileName)
{
    THtmlViewerState* state = ViewerOf(viewer);
    if (state == nullptr)
        return;
    state->html = html;
    state->fileName = fileName;
    state->document = ScanHtmlDocument(std::string(html));
    ShowControlChange(viewer, CONTROL_ITEMS);
    if (!state->document.refresh)
        return;
    // The notification carries its own copies, and the state is not used after it is sent, so the
    // parent's handler may replace the page.
    NMHTMLREFRESH refresh;
    refresh.hdr.code = HVN_METAREFRESH;
    refresh.delay = state->document.refresh->delay;
    refresh.url = CString(state->document.refresh->url.c_str());
    NotifyParent(viewer, refresh.hdr);
}

BOOL ReadPage(HWND viewer, const CString& fileName)
{
    const THtmlViewerState* state = ViewerOf(viewer);
    // The reader is tested first because calling an empty std::function throws.
    std::optional<std::string> page = state != nullptr && state->reader ? state->reader(fileName) : std::nullopt;
    if (!page)
        return FALSE;
    ShowPage(viewer, CString(page->c_str()), fileName);
    return TRUE;
}

CString ExpandedFileName(HWND viewer, const CString& url)
{
    CString path = url;
    // The longest prefix is tried first; "file:" alone would match all three forms and leave
    // slashes in front of "C:/a.htm".
    if (StartsWithNoCase(path, "file:///"))
        path = path.Mid(8);
    else if (StartsWithNoCase(path, "file://"))
        path = path.Mid(7);
    else if (StartsWithNoCase(path, "file:"))
        path = path.Mid(5);
    // The fragment is cut before escapes are decoded, so that a "%23" in a file name survives as
    // "#".
    const int fragment = path.Find('#');
    if (fragment >= 0)
        path = path.Left(fragment);
    std::string plain = WithoutEscapes(std::string(path));
    for (char& c : plain)
        if (c == '/')
            c = '\\';
    // A rooted path or one with a drive does not depend on the current page and is returned as it
    // is.
    if (plain.empty() || plain[0] == '\\' || (plain.size() > 1 && plain[1] == ':'))
        return CString(plain.c_str());
    const THtmlViewerState* state = ViewerOf(viewer);
    const CString current = state != nullptr ? state->fileName : CString();
    // From "C:\help\index.htm" the link "sub/a.htm" leads to "C:\help\sub\a.htm". If the current
    // name has no folder, the link stands alone.
    const int slash = current.ReverseFind('\\');
    return (slash >= 0 ? current.Left(slash + 1) : CString()) + CString(plain.c_str());
}

} // namespace

BOOL CHtmlViewer::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (FindWindowClass(WC_HTMLVIEWER) == nullptr)
        RegisterWindowClass({WC_HTMLVIEWER, CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), std::nullopt});
    return CWnd::Create(WC_HTMLVIEWER, "", style, rect, parent, id);
}

void CHtmlViewer::SetFileReader(THtmlFileReader reader)
{
    // The reader is kept with the window and not in this object, so it is set after Create.
    if (THtmlViewerState* state = ViewerOf(m_hWnd))
        state->reader = std::move(reader);
}

void CHtmlViewer::LoadFromString(const CString& html, const CString& fileName)
{
    ShowPage(m_hWnd, html, fileName);
}

BOOL CHtmlViewer::LoadFromFile(const CString& fileName)
{
    return ReadPage(m_hWnd, fileName);
}

CString CHtmlViewer::GetFileName() const
{
    const THtmlViewerState* state = ViewerOf(m_hWnd);
    return state != nullptr ? state->fileName : CString();
}

CString CHtmlViewer::GetHtml() const
{
    const THtmlViewerState* state = ViewerOf(m_hWnd);
    return state != nullptr ? state->html : CString();
}

CString CHtmlViewer::GetTitle() const
{
    const THtmlViewerState* state = ViewerOf(m_hWnd);
    return state != nullptr ? CString(state->document.title.c_str()) : CString();
}

std::vector<CString> CHtmlViewer::GetLinks() const
{
    std::vector<CString> links;
    if (const THtmlViewerState* state = ViewerOf(m_hWnd))
        for (const std::string& link : state->document.links)
            links.emplace_back(link.c_str());
    return links;
}

CString CHtmlViewer::ExpandFileName(const CString& url) const
{
    return ExpandedFileName(m_hWnd, url);
}

bool IsLocalHtmlLink(const CString& url)
{
    const int colon = url.Find(':');
    CString upper = url;
    upper.MakeUpper();
    // A colon at index 1 is taken as a drive, as in "C:\a.htm"; "about:blank" has its colon at 5
    // and is not local.
    return colon < 0 || colon == 0 || colon == 1 || upper.Find("FILE:") >= 0;
}

void UserClickedHtmlLink(HWND viewer, const CString& url)
{
    if (ViewerOf(viewer) == nullptr)
        return;
    NMHTMLLINK link;
    link.hdr.code = HVN_HOTSPOTCLICK;
    link.url = url;
    // The parent's handler may have destroyed the viewer, hence IsWindow after the notification. A
    // link of only "#part" names no file: it would expand to an empty name.
    if (NotifyParent(viewer, link.hdr) != 0 || !IsWindow(viewer) || !IsLocalHtmlLink(url) || url.Left(1) == "#")
        return;
    ReadPage(viewer, ExpandedFileName(viewer, url));
}
