/*
 * Shows static controls and animation frames on QLabels. CStaticLabel replaces QLabel's painting
 * and draws from the window record at each paint, so the text and alignment that CQtStaticPeer
 * sets on the label do not decide what is drawn. CQtAnimatePeer uses a plain QLabel and hands it
 * the current frame as a pixmap.
 */
#include "platform/qt/QtControlPeer.h"

#include "platform/gdi/SysColors.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/BitmapImages.h"
#include "platform/qt/ImageDC.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/AnimateCtrl.h"
#include "platform/wnd/ControlColors.h"
#include "platform/wnd/WindowSystem.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <cstdlib>

namespace {

// A static paints through the layer's device with the colours its parent answers: its text
// laid out as DrawText does (a single "&" underlines the next letter unless SS_NOPREFIX), its
// registered picture ("#1029") at the top-left, or an etched line.
class CStaticLabel : public QLabel {
public:
    explicit CStaticLabel(HWND window) : m_window(window) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The record is looked up at each paint, and a window that is no longer registered draws
        // nothing.
        const TWindowRecord* record = WindowSystem().Find(m_window);
        if (record == nullptr)
            return;
        const DWORD style = record->style;
        // Style and text are copied before the parent is asked for its colours; the record is not
        // used after that call.
        const CString text = record->text;
        const TControlColors colors = QueryControlColors(m_window);
        QImage image(size(), QImage::Format_ARGB32_Premultiplied);
        // Where no brush fills the background, the transparent pixels let the widget behind show
        // through.
        image.fill(Qt::transparent);
        // 96 dots per inch: 96 / 0.0254 is about 3779.5, rounded to 3780.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        {
            // The inner block ends the device's life before QPainter reads the image.
            CImageDC dc(&image);
            CRect rect(0, 0, width(), height());
            if (colors.brush)
                dc.FillSolidRect(rect, *colors.brush);
            // The type is a number in the masked bits, not a set of flags, so it is compared as a
            // whole.
            switch (style & SS_TYPEMASK) {
            case SS_ETCHEDHORZ:
                // The etched line is two rows: shadow at y = 0 and highlight at y = 1.
                dc.FillSolidRect(CRect(0, 0, rect.right, 1), GetSysColor(COLOR_3DSHADOW));
                dc.FillSolidRect(CRect(0, 1, rect.right, 2), GetSysColor(COLOR_3DHILIGHT));
                break;
            case SS_BITMAP:
            case SS_ICON: {
                CBitmap picture;
                // "#1029" loses its first character and loads bitmap 1029. Text without "#", or a
                // number that does not load, leaves just the background.
                if (text.Left(1) == "#" && picture.LoadBitmap(static_cast<UINT>(std::atoi(text.Mid(1)))))
                    dc.DrawBitmap(picture, CRect(CPoint(0, 0), picture.GetSize()));
                break;
            }
            default: {
                dc.SelectObject(colors.font);
                dc.SetTextColor(colors.text);
                dc.SetBkMode(colors.bkMode);
                dc.SetBkColor(colors.background);
                const DWORD align = style & SS_TYPEMASK;
                // Types other than SS_CENTER and SS_RIGHT are drawn left-aligned. SS_RIGHT with
                // SS_NOPREFIX, for instance, gives DT_WORDBREAK, DT_RIGHT and DT_NOPREFIX.
                const UINT format = DT_WORDBREAK | (align == SS_CENTER ? DT_CENTER : align == SS_RIGHT ? DT_RIGHT : DT_LEFT) |
                                    ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
                dc.DrawText(text, rect, format);
                break;
            }
            }
        }
        QPainter painter(this);
        painter.drawImage(0, 0, image);
    }

private:
    HWND m_window;
};

class CQtStaticPeer : public CQtControlPeer {
public:
    explicit CQtStaticPeer(HWND window) : CQtControlPeer(window, std::make_unique<CStaticLabel>(window)), m_label(static_cast<QLabel*>(m_widget.get()))
    {
        m_label->setTextFormat(Qt::PlainText);
        m_label->setWordWrap(true);
        Attach({m_label});
        // The window may already have text when its peer is made, so the label starts with it.
        if (const TWindowRecord* record = WindowSystem().Find(window))
            SetText(record->text);
    }

    void SetText(const CString& text) override
    {
        m_label->setText(ToQString(text));
        // Painting reads the record and not the label's text, so a repaint is requested
        // explicitly.
        m_label->update();
    }

protected:
    void ApplyStyle(DWORD style) override
    {
        const DWORD align = style & SS_TYPEMASK;
        m_label->setAlignment(Qt::AlignTop | (align == SS_CENTER ? Qt::AlignHCenter : align == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft));
        m_label->setFocusPolicy(Qt::NoFocus);
    }

private:
    QLabel* m_label;
};

// The animation's frame, centred under ACS_CENTER, else at the top-left; empty without one.
class CQtAnimatePeer : public CQtControlPeer {
public:
    explicit CQtAnimatePeer(HWND window) : CQtControlPeer(window, std::make_unique<QLabel>())
    {
        Attach({m_widget.get()});
        m_widget->setFocusPolicy(Qt::NoFocus);
        // Shows a frame that is already in the state when the peer is created.
        ShowControlChange(CONTROL_VALUES);
    }

    void ShowControlChange(UINT) override
    {
        auto* label = static_cast<QLabel*>(m_widget.get());
        const TAnimateState* state = ControlStateOf<TAnimateState>(m_window);
        const TWindowRecord* record = WindowSystem().Find(m_window);
        // Clearing also removes the previous frame, which would otherwise stay visible.
        if (state == nullptr || record == nullptr || state->frame.IsEmpty()) {
            label->clear();
            return;
        }
        label->setAlignment((record->style & ACS_CENTER) != 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
        // copy() gives the label pixels of its own, so it does not depend on the frame's buffer
        // after this call.
        label->setPixmap(QPixmap::fromImage(BitmapImage(*state->frame.Pixels()).copy()));
    }
};

} // namespace

std::unique_ptr<CQtPeer> MakeQtStaticPeer(HWND window)
{
    return std::make_unique<CQtStaticPeer>(window);
}

std::unique_ptr<CQtPeer> MakeQtAnimatePeer(HWND window)
{
    return std::make_unique<CQtAnimatePeer>(window);
}
