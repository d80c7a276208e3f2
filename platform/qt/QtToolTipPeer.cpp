/*
 * Shows a tooltip as a small window of its own. ShowControlChange does the work: it asks the state
 * which tool is shown, then hides the label or styles, fills, sizes and moves it.
 */
#include "platform/qt/QtControlPeer.h"

#include "platform/qt/FontMapping.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/ToolTipCtrl.h"
#include "platform/wnd/WindowSystem.h"

#include <QLabel>

namespace {

// A tip is a frameless top-level label of its own, shown where it is tracked.
class CQtToolTipPeer : public CQtControlPeer {
public:
    explicit CQtToolTipPeer(HWND window) : CQtControlPeer(window, std::make_unique<QLabel>()), m_label(static_cast<QLabel*>(m_widget.get()))
    {
        m_label->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        // Keeps the user's active window active when the tip appears.
        m_label->setAttribute(Qt::WA_ShowWithoutActivating);
        m_label->setTextFormat(Qt::PlainText);
        m_label->setFocusPolicy(Qt::NoFocus);
        ShowControlChange(CONTROL_VALUES);
    }

    // Only the font is set here; the position comes from the state in ShowControlChange.
    void Place() override
    {
        if (const TWindowRecord* record = WindowSystem().Find(m_window))
            m_label->setFont(ResolveFont(ControlFontOf(*record).GetLogFontRecord(), 96).font);
    }
    // Empty because visibility follows state->Shown(), not the window's show state.
    void Show(bool) override {}
    void ShowControlChange(UINT) override
    {
        const TToolTipState* state = ControlStateOf<TToolTipState>(m_window);
        const TToolTipTool* tool = state != nullptr ? state->Shown() : nullptr;
        if (tool == nullptr) {
            m_label->hide();
            return;
        }
        const QColor text(GetRValue(state->textColor), GetGValue(state->textColor), GetBValue(state->textColor));
        // name() gives the colour as "#rrggbb", so RGB(255, 0, 0) becomes "#ff0000" in the style
        // sheet.
        m_label->setStyleSheet(QString("QLabel { background-color: rgb(255, 255, 225); color: %1; border: 1px solid black; padding: 1px 2px; }")
                                   .arg(text.name()));
        m_label->setText(ToQString(tool->text));
        // The size hint depends on the style's border and padding and on the text, so both are set
        // first. Showing comes last, so the tip does not appear at its old place.
        m_label->resize(m_label->sizeHint());
        m_label->move(state->position.x, state->position.y);
        m_label->show();
    }

private:
    QLabel* m_label;
};

} // namespace

std::unique_ptr<CQtPeer> MakeQtToolTipPeer(HWND window)
{
    return std::make_unique<CQtToolTipPeer>(window);
}
