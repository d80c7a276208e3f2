/*
 * Checks the reading of HTML text and the following of links in a viewer. The first tests pass
 * strings to the scanner and compare the title, links and meta refresh it finds, also in damaged
 * markup. The viewer tests replace file access with a reader that records each requested name, so
 * both the page shown and the files asked for can be checked.
 */
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/HtmlViewer.h"
#include "platform/wnd/NullBackend.h"
#include "testsupport/LogWnd.h"

#include <gtest/gtest.h>

namespace {

TEST(HtmlDocument, TitleLinksAndMetaRefreshOfAPage)
{
    const THtmlDocument page = ScanHtmlDocument(
        "<!DOCTYPE html><HTML><head><!-- <title>Old</title> <a href='hidden'> -->"
        "<META HTTP-EQUIV=\"Refresh\" CONTENT=\" 5 ; URL='page%202.htm' \"><title>\n  Tom &amp;\tJerry&#33; &#x263A;</title></head>"
        "<body><a name=top>x</a><A HREF=one.htm>1</A><a class=\"l\" href = 'two.htm?a=1&amp;b=2'>2</a><a href=\"\">empty</a></body>");
    // White space is trimmed at the ends and each run inside becomes one space; the numeric
    // entities become "!" and the three UTF-8 bytes of U+263A. The title inside the comment does
    // not count.
    EXPECT_EQ(page.title, "Tom & Jerry! \xE2\x98\xBA");
    // An anchor without href is no link, but an empty href is kept as an empty string.
    EXPECT_EQ(page.links, (std::vector<std::string>{"one.htm", "two.htm?a=1&b=2", ""}));
    ASSERT_TRUE(page.refresh.has_value());
    EXPECT_EQ(page.refresh->delay, 5);
    EXPECT_EQ(page.refresh->url, "page%202.htm");
}

TEST(HtmlDocument, RefreshContentForms)
{
    struct Row {
        const char* content;
        int delay;
        const char* url;
    };
    // A delay alone leaves the address empty, a huge one is capped at 86400 seconds (one day), and
    // one that is not a number counts as 0. The "url=" prefix may be absent.
    const Row rows[] = {
        {"0;url=a.htm", 0, "a.htm"},
        {"3, URL = \"b.htm\"", 3, "b.htm"},
        {"7", 7, ""},
        {"99999999999; url=c.htm", 86400, "c.htm"},
        {"x; d.htm", 0, "d.htm"},
    };
    for (const Row& row : rows) {
        // Single quotes enclose the attribute, so the row with double quotes inside stays whole.
        const THtmlDocument page = ScanHtmlDocument(std::string("<meta http-equiv=refresh content='") + row.content + "'>");
        ASSERT_TRUE(page.refresh.has_value()) << row.content;
        EXPECT_EQ(page.refresh->delay, row.delay) << row.content;
        EXPECT_EQ(page.refresh->url, row.url) << row.content;
    }
}

TEST(HtmlDocument, BrokenMarkupGivesWhatCanBeRead)
{
    EXPECT_EQ(ScanHtmlDocument("<title>Open").title, "Open");
    // The quote never closes, so the value runs to the end of the text and swallows the second
    // link.
    EXPECT_EQ(ScanHtmlDocument("<a href='never closed>x</a><a href=b>").links, (std::vector<std::string>{"never closed>x</a><a href=b>"}));
    EXPECT_EQ(ScanHtmlDocument("<a href=x.htm").links, (std::vector<std::string>{"x.htm"}));
    EXPECT_EQ(ScanHtmlDocument("1 < 2 <<a href=y>").links, (std::vector<std::string>{"y"}));
    EXPECT_FALSE(ScanHtmlDocument("<!-- <meta http-equiv=refresh content=1>").refresh.has_value());
    // Unknown, malformed and unterminated entities stay as written. 0 and 1114112 (0x110000, one
    // past the last code point) become U+FFFD.
    EXPECT_EQ(DecodeHtmlEntities("&bogus; &#xZZ; &#0; &#1114112; &amp"), "&bogus; &#xZZ; \xEF\xBF\xBD \xEF\xBF\xBD &amp");
}

class HtmlViewerTest : public testing::Test {
protected:
    HtmlViewerTest()
    {
        parent.CreateTopLevel(CRect(0, 0, 300, 300));
        viewer.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &parent, 5);
        // The reader notes every name before answering, so failed requests are recorded too;
        // nullopt means the file could not be read.
        viewer.SetFileReader([this](const CString& fileName) -> std::optional<std::string> {
            read.push_back(std::string(fileName));
            if (fileName == "C:\\Pages\\two.htm")
                return std::string("<title>Two</title>");
            return std::nullopt;
        });
    }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    TMessageLog log;
    CLogWnd parent{log, "parent"};
    CHtmlViewer viewer;
    std::vector<std::string> read;
};

TEST_F(HtmlViewerTest, LinksExpandToFileNamesBesideTheCurrentPage)
{
    viewer.LoadFromString("<p>page</p>", "C:\\Pages\\index.htm");
    struct Row {
        const char* url;
        const char* fileName;
    };
    // Relative links are resolved against the page's folder, with slashes turned, %20 decoded and
    // the fragment dropped. Names with a drive or a leading backslash ignore that folder.
    const Row rows[] = {
        {"two.htm", "C:\\Pages\\two.htm"},
        {"sub/three%20x.htm#part", "C:\\Pages\\sub\\three x.htm"},
        {"file:///D:/Other/four.htm", "D:\\Other\\four.htm"},
        {"FILE://C:\\five.htm", "C:\\five.htm"},
        {"\\root.htm", "\\root.htm"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(std::string(viewer.ExpandFileName(row.url)), row.fileName) << row.url;
    // A colon alone does not make a link remote: a drive letter, an empty scheme or a slash before
    // the colon still counts as local.
    for (const char* local : {"two.htm", "C:\\x.exe", ":odd", "x/file:y"})
        EXPECT_TRUE(IsLocalHtmlLink(local)) << local;
    for (const char* remote : {"http://example.com", "mailto:a@b", "ftp://x"})
        EXPECT_FALSE(IsLocalHtmlLink(remote)) << remote;
}

TEST_F(HtmlViewerTest, AnUnhandledLocalLinkIsFollowedThroughTheReaderOnly)
{
    viewer.LoadFromString("<a href=two.htm>", "C:\\Pages\\index.htm");
    // The reader is asked but has no such file, so the current page stays.
    UserClickedHtmlLink(viewer.m_hWnd, "missing.htm");
    EXPECT_EQ(std::string(viewer.GetFileName()), "C:\\Pages\\index.htm");
    UserClickedHtmlLink(viewer.m_hWnd, "http://example.com/two.htm");
    UserClickedHtmlLink(viewer.m_hWnd, "#top");
    // The remote link and the bare fragment never got as far as the reader.
    EXPECT_EQ(read, (std::vector<std::string>{"C:\\Pages\\missing.htm"}));
    UserClickedHtmlLink(viewer.m_hWnd, "two.htm");
    EXPECT_EQ(std::string(viewer.GetFileName()), "C:\\Pages\\two.htm");
    EXPECT_EQ(std::string(viewer.GetTitle()), "Two");
    EXPECT_EQ(std::string(viewer.GetHtml()), "<title>Two</title>");
}

} // namespace
