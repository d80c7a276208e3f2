/*
 * Picks the HTML help page to show from three places on disk, and writes a path as a URL the
 * desktop can open.
 */
#include "app/commands/HelpFile.h"

#include "app/base/ModulePaths.h"
#include "platform/mfc/Windows1252.h"

#include <cstdio>

CString FindHelpFile(const CString& folder, const CString& name)
{
    CString html = name;
    // Case does not matter: "Guide.CHM" becomes "Guide.html". A name with another ending is kept
    // whole.
    if (html.GetLength() >= 4 && html.Right(4).CompareNoCase(".chm") == 0)
        html = html.Left(html.GetLength() - 4) + ".html";
    const CString first = folder + html;
    for (const CString& candidate : {first, folder + "Help/" + html, folder + "Document/" + html}) {
        if (FileExists(candidate))
            return candidate;
    }
    return first;
}

CString FileUrl(const CString& path)
{
    std::string url = "file://";
    // Taken as unsigned, so a byte above 127 still prints as two hex digits: a space gives %20, an
    // e-acute %C3%A9.
    for (const unsigned char byte : Windows1252ToUtf8(path.str())) {
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                           byte == '-' || byte == '.' || byte == '_' || byte == '~' || byte == '/';
        if (plain) {
            url += static_cast<char>(byte);
            continue;
        }
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
        url += escaped;
    }
    return CString(url);
}
