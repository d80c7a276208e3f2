#pragma once
// What the HTML viewer reads from a page's text: its title, the targets of its links in
// order, and its meta refresh. Any bytes give a document; unclosed tags and quotes end with
// the text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct THtmlMetaRefresh {
    int delay = 0; // seconds, 0 to 86400
    std::string url;
};

struct THtmlDocument {
    std::string title;
    std::vector<std::string> links;
    std::optional<THtmlMetaRefresh> refresh;
};

THtmlDocument ScanHtmlDocument(std::string_view html);
// The text with the character references "&amp;", "&lt;", "&gt;", "&quot;", "&apos;",
// "&nbsp;", "&#N;" and "&#xH;" replaced (others stay as written).
std::string DecodeHtmlEntities(std::string_view text);
