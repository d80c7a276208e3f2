#pragma once
// The user of the load-combinations dialog through real input: its buttons, a grid's cells and
// a set added as a copy of another.

#include "framework/ui/NewProjectDlg.h"
#include "loadcombos/ui/LoadCombinationsDialog.h"
#include "loadcombos/ui/LoadCombinationsGrid.h"
#include "platform/qt/QtWindowBackend.h"
#include "testsupport/qt/QtUser.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

// Clicks the middle of the dialog's control.
inline void PressDialogItem(CQtUser& user, CWnd& dialog, int id)
{
    CRect client;
    dialog.GetDlgItem(id)->GetClientRect(&client);
    user.Click(dialog.GetDlgItem(id), client.CenterPoint());
}

// In the grid's client, scrolled to show the cell's row at the top when it lies below.
inline CPoint GridCellCentre(CQtUser& user, CLoadCombinationsGrid& grid, int row, int column)
{
    CRect client;
    grid.GetClientRect(&client);
    CRect cell = grid.GetCellRects().at(CSimpleGridBase::MakeCellId(row, column));
    if (cell.bottom - grid.GetDeviceScrollPosition().y > client.bottom) {
        grid.ScrollToPosition(CPoint(0, cell.top - grid.GetHeaderRowHeight()));
        user.Settle();
        cell = grid.GetCellRects().at(CSimpleGridBase::MakeCellId(row, column));
    }
    const CPoint scroll = grid.GetDeviceScrollPosition();
    return CPoint(cell.CenterPoint().x - scroll.x, cell.CenterPoint().y - scroll.y);
}

// "Add "Concrete" Combination Set" with a copy of the set at the position in the list: the
// copy box ticked, the entry clicked in the dropped list (even the one shown proposes its
// copy's name), Enter.
inline void AddCopiedSet(CQtUser& user, CLoadCombinationsDialog& dialog, int position)
{
    user.OnNextLayerDialog([&user, position](CDialog& made) {
        CWnd* copy = made.GetDlgItem(IDC_NEW_PROJECT_COPY);
        CRect box;
        copy->GetClientRect(&box);
        user.Click(copy, CPoint(6, box.CenterPoint().y));
        auto* list = qobject_cast<QComboBox*>(static_cast<QWidget*>(GetClientWidget(made.GetDlgItem(IDC_NEW_PROJECT_SOURCE)->GetSafeHwnd())));
        list->showPopup();
        user.Settle();
        QAbstractItemView* view = list->view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(position, 0)).center());
        user.Settle();
        user.KeyClick(Qt::Key_Return);
    });
    PressDialogItem(user, dialog, IDC_LC_ADD_SET);
    user.WaitActive(&dialog);
}
