#pragma once
// The wizard's web pages: what a click on a link may do, where a meta refresh may lead, and
// which files a page viewer may read. A page never starts a program or plays a sound; web
// and mail addresses go to the desktop's link handler; pages come only from the dialog
// folder.

#include <optional>
#include <string>

class CHtmlViewer;

// "%XX" escapes decoded, each time at the text's first "%": none when that "%" starts the text
// or has fewer than two characters after it, and the decoding stops at a pair that is not
// hexadecimal.
std::string DecodePercentEscapes(std::string text);
// A refresh URL as a path inside the dialog folder: escapes decoded; when it holds a "/", the
// first "file:///" (or else "file://") taken out, "|" as ":" and "/" as "\". Nothing for a
// path that is absolute, names a drive or climbs with "..".
std::optional<std::string> MetaRefreshPath(const std::string& url);
// A clicked link; true when it was handled here (the viewer follows any other itself). A
// local ".EXE" is handled and starts nothing (a setup-log line says so), a local ".WAV" is
// handled and plays nothing; "http:", "https:" and "mailto:" addresses go to the link handler.
bool HandlePageLink(const CHtmlViewer& viewer, const std::string& url);
// The viewer reads the files of the folder (ending in "\") and of its subfolders only.
void ReadPagesFrom(CHtmlViewer& viewer, const std::string& folder);
