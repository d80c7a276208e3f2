/*
 * Decides what a web page shown by the wizard leads to: the target of a meta refresh, a clicked
 * link, and the files the viewer asks for. MetaRefreshPath and the reader installed by
 * ReadPagesFrom share one path test, StaysInsideFolder. HandlePageLink returns true when the click
 * is finished and false when the viewer is to follow the link itself.
 */
#include "setup/wizard/HtmlPages.h"

#include "platform/win32/HexDigit.h"
#include "platform/wnd/HtmlViewer.h"
#include "platform/wnd/LinkHandler.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/SetupLog.h"
#include "setup/machine/FileApi.h"
#include "setup/wizard/WindowText.h"

#include <algorithm>

namespace {

// A path below a folder: no drive, not absolute, no step up.
bool StaysInsideFolder(const std::string& path)
{
    // A colon anywhere refuses the path, which covers drives and also schemes such as "http:".
    if (path.empty() || path[0] == '\\' || path.find(':') != std::string::npos)
        return false;
    const std::vector<std::string> steps = SplitAtEvery(path, '\\');
    return std::none_of(steps.begin(), steps.end(), [](const std::string& step) { return step == ".."; });
}

// Where the ASCII word (lower case) first stands in the text, any case.
std::size_t FindIgnoringCase(const std::string& text, std::string_view word)
{
    const auto found = std::search(text.begin(), text.end(), word.begin(), word.end(),
        [](char a, char b) { return (a >= 'A' && a <= 'Z' ? static_cast<char>(a | 0x20) : a) == b; });
    return found == text.end() ? std::string::npos : static_cast<std::size_t>(found - text.begin());
}

bool BeginsWithScheme(const std::string& url, std::string_view scheme)
{
    return FindIgnoringCase(url.substr(0, scheme.size()), scheme) == 0;
}

} // namespace

std::string DecodePercentEscapes(std::string text)
{
    // Each round shortens the text by two characters and searches again from the start, so a
    // decoded "%" can begin a new escape: "a%2541" becomes "a%41" and then "aA".
    for (std::size_t at = text.find('%'); at != std::string::npos && at > 0 && at + 2 < text.size(); at = text.find('%')) {
        const int high = HexDigitValue(text[at + 1]);
        const int low = HexDigitValue(text[at + 2]);
        if (high < 0 || low < 0)
            break;
        text.replace(at, 3, 1, static_cast<char>(high * 16 + low));
    }
    return text;
}

std::optional<std::string> MetaRefreshPath(const std::string& url)
{
    // Decoding comes first so that escaped dots, colons and slashes are seen by the path test.
    std::string path = DecodePercentEscapes(url);
    if (path.find('/') != std::string::npos) {
        if (const std::size_t at = FindIgnoringCase(path, "file:///"); at != std::string::npos)
            path.erase(at, 8);
        else if (const std::size_t at7 = FindIgnoringCase(path, "file://"); at7 != std::string::npos)
            path.erase(at7, 7);
        std::replace(path.begin(), path.end(), '|', ':');
        std::replace(path.begin(), path.end(), '/', '\\');
    }
    if (!StaysInsideFolder(path))
        return std::nullopt;
    return path;
}

bool HandlePageLink(const CHtmlViewer& viewer, const std::string& url)
{
    if (IsLocalHtmlLink(ToWindowText(url))) {
        std::string link = url.substr(0, 255);
        std::string parameters;
        // A blank takes precedence over "?": "tool.exe a?b" splits into "tool.exe" and "a?b".
        std::size_t cut = link.find(' ');
        if (cut == std::string::npos)
            cut = link.find('?');
        if (cut != std::string::npos) {
            parameters = link.substr(cut + 1);
            link.resize(cut);
        }
        const std::string fileName = FromWindowText(viewer.ExpandFileName(ToWindowText(link)));
        // Only four characters are compared, dot included, so a longer extension such as ".wave"
        // is treated like ".WAV".
        const std::string extension = UpperCase(ExtractFileExt(fileName)).substr(0, 4);
        if (extension == ".WAV")
            return true;
        if (extension == ".EXE") {
            WriteSetupLog("< A page's link to a program was not run: " + fileName + (parameters.empty() ? "" : " " + parameters) + " >");
            return true;
        }
        return false;
    }
    for (std::string_view scheme : {"http:", "https:", "mailto:"})
        if (BeginsWithScheme(url, scheme)) {
            OpenLink(ToWindowText(url));
            return true;
        }
    return false;
}

void ReadPagesFrom(CHtmlViewer& viewer, const std::string& folder)
{
    viewer.SetFileReader([folder](const CString& fileName) -> std::optional<std::string> {
        const std::string path = FromWindowText(fileName);
        // The part after the folder is tested on its own, since a full path holds a drive colon.
        // The folder has to end in its backslash, or that part would begin with one and be
        // refused.
        if (path.size() <= folder.size() || !SameText(std::string_view(path).substr(0, folder.size()), folder)
            || !StaysInsideFolder(path.substr(folder.size())))
            return std::nullopt;
        return ReadFileContents(path);
    });
}
