#pragma once
// The Qt peer of the HTML viewer: a read-only QTextBrowser showing the page's HTML (the
// subset Qt's rich text knows). It fetches nothing: pictures and style sheets a page names
// are not read, and a click on a link is the viewer's (UserClickedHtmlLink). Internal to the
// Qt backend.

#include "platform/qt/QtPeer.h"

#include <memory>

std::unique_ptr<CQtPeer> MakeQtHtmlViewerPeer(HWND window);
