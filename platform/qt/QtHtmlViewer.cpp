/*
 * Shows an HTML viewer's page in a QTextBrowser that neither loads nor navigates. The layer's HTML
 * is set whole whenever the items change, and a left click on a link travels from the mouse
 * release through the linkClicked callback to the layer, which decides what to do.
 */
#include "platform/qt/QtHtmlViewer.h"

#include "platform/qt/FontMapping.h"
#include "platform/qt/QtWidgetPeer.h"
#include "platform/wnd/HtmlViewer.h"

#include <QMouseEvent>
#include <QTextBrowser>

#include <functional>

namespace {

// A browser that reads no resource and hands each clicked link on as written.
class CLinkBrowser : public QTextBrowser {
public:
    std::function<void(const QString&)> linkClicked;

    // An empty answer for every resource leaves the text browser with nothing to fetch or read.
    QVariant loadResource(int, const QUrl&) override { return {}; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const QString href = anchorAt(event->position().toPoint());
        // The base class finishes with the event before the callback runs, since the layer may
        // replace the page in answer to the click.
        QTextBrowser::mouseReleaseEvent(event);
        if (!href.isEmpty() && event->button() == Qt::LeftButton && linkClicked)
            linkClicked(href);
    }
};

class CQtHtmlViewerPeer : public CQtWidgetPeer {
public:
    explicit CQtHtmlViewerPeer(HWND window) : CQtWidgetPeer(window, std::make_unique<CLinkBrowser>()), m_browser(static_cast<CLinkBrowser*>(m_widget.get()))
    {
        // Without this QTextBrowser would follow the link itself, besides the report to the layer.
        m_browser->setOpenLinks(false);
        m_browser->setOpenExternalLinks(false);
        m_browser->linkClicked = [this](const QString& href) { UserClickedHtmlLink(m_window, FromQString(href)); };
        AttachToParent();
        Place();
        ShowControlChange(CONTROL_ITEMS);
    }

    void Place() override
    {
        CQtWidgetPeer::Place();
        if (const TWindowRecord* record = WindowSystem().Find(m_window))
            m_browser->setFont(ResolveFont(ControlFontOf(*record).GetLogFontRecord(), 96).font);
    }
    void Invalidate(const CRect&, bool) override { m_browser->update(); }
    void ShowControlChange(UINT changes) override
    {
        if (!(changes & CONTROL_ITEMS))
            return;
        if (const THtmlViewerState* state = ControlStateOf<THtmlViewerState>(m_window))
            m_browser->setHtml(ToQString(state->html));
    }

private:
    CLinkBrowser* m_browser;
};

} // namespace

std::unique_ptr<CQtPeer> MakeQtHtmlViewerPeer(HWND window)
{
    return std::make_unique<CQtHtmlViewerPeer>(window);
}
