/*
 * Loads a page into the HTML viewer, clicks its link in the QTextBrowser that shows it and checks
 * which address the parent window receives. The click travels from the browser's viewport to the
 * layer, which sends the parent a notification that CLinkNotingWnd records.
 */
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/HtmlViewer.h"
#include "testsupport/LogWnd.h"
#include "testsupport/qt/QtUser.h"

#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// Notes the links its viewer reports and answers that it handled them.
class CLinkNotingWnd : public CLogWnd {
public:
    using CLogWnd::CLogWnd;
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override
    {
        // Every notification starts with an NMHDR; the longer NMHTMLLINK is assumed only once the
        // code says it is a link click. The address is copied into a string, so the list doesn't
        // depend on the sender's memory.
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == HVN_HOTSPOTCLICK)
            links.push_back(std::string(reinterpret_cast<const NMHTMLLINK*>(header)->url));
        *result = 1;
        return TRUE;
    }
    std::vector<std::string> links;
};

TEST(QtHtmlViewer, ShowsThePageAndHandsAClickedLinkToTheLayerAsWritten)
{
    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLinkNotingWnd parent{log, "parent"};
    parent.CreateTopLevel(CRect(100, 100, 500, 400));
    user.WaitActive(&parent);
    CHtmlViewer viewer;
    viewer.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 390, 280), &parent, 7);
    // The link is relative, so an address resolved against some base would differ from the text
    // expected at the end.
    viewer.LoadFromString("<html><head><title>Start</title></head><body><p>Read <a href=\"setup.exe?x\">this</a> first</p>"
                          "<img src=\"/etc/hostname\"></body></html>");
    user.Settle();

    auto* browser = dynamic_cast<QTextBrowser*>(static_cast<QWidget*>(GetClientWidget(viewer.m_hWnd)));
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isReadOnly());
    // Compares the 15 characters of "Read this first" and ignores whatever may follow them in the
    // block.
    EXPECT_EQ(browser->document()->firstBlock().text().left(15), QString("Read this first"));
    QTextCursor word = browser->document()->find("this");
    ASSERT_FALSE(word.isNull());
    QTextCursor inside(browser->document());
    // One character into the word, so that the cursor's rectangle, and with it the click, falls
    // within the link and not on its edge.
    inside.setPosition(word.selectionStart() + 1);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(inside).center());
    user.Settle();
    EXPECT_EQ(parent.links, (std::vector<std::string>{"setup.exe?x"}));
}

} // namespace
