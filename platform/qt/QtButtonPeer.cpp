#include "platform/qt/QtControlPeer.h"

#include "platform/qt/FontMapping.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/ControlColors.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/WindowSystem.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The text as a Qt button shows it: its "&" marks the mnemonic, which the layer's dialog keys
// handle, so the button grabs no shortcut of its own.
void SetButtonText(QAbstractButton& button, const CString& text)
{
    button.setText(ToQString(text));
    button.setShortcut(QKeySequence());
}

std::unique_ptr<QWidget> MakeButtonWidget(HWND window)
{
    switch (ButtonKind(window)) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX: return std::make_unique<QCheckBox>();
    case BS_AUTORADIOBUTTON: {
        auto radio = std::make_unique<QRadioButton>();
        radio->setAutoExclusive(false); // the layer unchecks the group's others
        return radio;
    }
    case BS_GROUPBOX: {
        // A group box frames the controls made after it, which lie under it: clicks go through.
        auto group = std::make_unique<QGroupBox>();
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        return group;
    }
    default: return std::make_unique<QPushButton>();
    }
}

class CQtButtonPeer : public CQtControlPeer {
public:
    explicit CQtButtonPeer(HWND window) : CQtControlPeer(window, MakeButtonWidget(window))
    {
        if (auto* button = qobject_cast<QAbstractButton*>(m_widget.get()))
            QObject::connect(button, &QAbstractButton::clicked, button, [this] { UserClickedButton(m_window); });
        Attach({m_widget.get()});
        if (const TWindowRecord* record = WindowSystem().Find(window))
            SetText(record->text);
    }

    void SetText(const CString& text) override
    {
        if (auto* group = qobject_cast<QGroupBox*>(m_widget.get()))
            group->setTitle(ToQString(text));
        else
            SetButtonText(*static_cast<QAbstractButton*>(m_widget.get()), text);
    }
    void ShowControlChange(UINT changes) override
    {
        auto* box = qobject_cast<QAbstractButton*>(m_widget.get());
        const TButtonState* state = ControlStateOf<TButtonState>(m_window);
        if (box == nullptr || !box->isCheckable() || state == nullptr || !(changes & CONTROL_VALUES))
            return;
        const QSignalBlocker blocker(box);
        box->setChecked(state->check == BST_CHECKED);
    }

protected:
    void ApplyStyle(DWORD style) override
    {
        if (auto* push = qobject_cast<QPushButton*>(m_widget.get()))
            push->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    }
    // Check boxes and group boxes paint as statics: the brush fills a check box, a hollow one
    // shows the parent; a group box leaves what lies inside its frame alone. A push button
    // paints itself.
    void ApplyColors() override
    {
        if (qobject_cast<QPushButton*>(m_widget.get()) != nullptr)
            return;
        const TControlColors colors = QueryControlColors(m_window);
        QPalette palette = m_widget->palette();
        palette.setColor(QPalette::WindowText, QColorOf(colors.text));
        // A button fills its background with the button role, a group box with the window's.
        if (colors.brush) {
            palette.setColor(QPalette::Window, QColorOf(*colors.brush));
            palette.setColor(m_widget->backgroundRole(), QColorOf(*colors.brush));
        }
        m_widget->setPalette(palette);
        m_widget->setAutoFillBackground(colors.brush.has_value() && qobject_cast<QGroupBox*>(m_widget.get()) == nullptr);
    }
};

} // namespace

std::unique_ptr<CQtPeer> MakeQtButtonPeer(HWND window)
{
    return std::make_unique<CQtButtonPeer>(window);
}
