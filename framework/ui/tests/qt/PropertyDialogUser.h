#pragma once
// The user of a property dialog through real input: the next dialog's loop once it is active,
// and the dialog's drawn buttons.

#include "framework/ui/DrawnButtons.h"
#include "framework/ui/PropertyCtrlDlg2.h"
#include "testsupport/qt/QtUser.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Runs the action inside the loop of the next dialog of that class once it is the active window.
template <class TDialog>
void WhenDialogActive(std::function<void(TDialog&)> action)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action = std::move(action)] {
        auto* dialog = dynamic_cast<TDialog*>(CWnd::GetActiveWindow());
        if (dialog == nullptr || !dialog->IsWindowVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action(*dialog);
    });
    poll->start(10);
}

inline void WhenPropertyDialogActive(std::function<void(CPropertyCtrlDlg2&)> action)
{
    WhenDialogActive<CPropertyCtrlDlg2>(std::move(action));
}

// Clicks the dialog's drawn button of that text.
inline void ClickModalButton(CQtUser& user, CModalWnd& dialog, const char* text)
{
    CButtonManager& buttons = dialog.GetButtonManager();
    for (int i = 0; i < buttons.GetButtonCount(); ++i) {
        if (buttons.GetButton(i)->m_text == text) {
            user.Click(&dialog, buttons.GetButton(i)->m_rect.CenterPoint());
            return;
        }
    }
    ADD_FAILURE() << "no button " << text;
}
