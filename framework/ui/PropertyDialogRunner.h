#pragma once
// Modal property dialogs as the shell's commands ask for them: one page or a dialog of tabbed
// pages, with a title, a size, background colours and the grid's options. The program installs
// the runner that shows the real dialog; until then (and in tests without one) every request
// answers Cancel and shows nothing.

#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"
#include "platform/win32/WinTypes.h"

#include <functional>
#include <vector>

class CPropertyProvider2;

struct TPropertyDialogPage {
    CPropertyProvider2* provider = nullptr;
    CString caption;
    CString description;
};

struct TPropertyDialogRequest {
    // One page, or, without it, the tabbed pages in their order.
    CPropertyProvider2* source = nullptr;
    std::vector<TPropertyDialogPage> pages;
    CString title;
    // The dialog's outer size in pixels.
    CSize size;
    // Top and bottom of the background gradient: the dialog's own, or with customBackground the
    // grid's (its custom-background flag set).
    COLORREF backgroundTop = RGB(255, 255, 255);
    COLORREF backgroundBottom = RGB(255, 255, 255);
    bool customBackground = false;
    // The extended grid's width in inches; -1 for the default.
    double gridWidthInches = -1.0;
    // The drawing pane's owner (0 for none) and its drawing item.
    int drawingOwner = 0;
    int drawingItemId = -1;
    // The grid with help and drawing panes instead of the plain one.
    bool extended = false;
    // The tab strip's images: a bitmap resource and the width of one image; 0 for none.
    UINT tabBitmapId = 0;
    int tabImageSize = 0;
    // The grid's group images: a bitmap resource, the width of one image and the colour that
    // shows the background; 0 for none.
    UINT groupBitmapId = 0;
    int groupImageSize = 0;
    COLORREF groupImageMask = RGB(255, 0, 255);
    // The grid's group headers: their two colours and whether lines are drawn under them; both
    // colours 0 keep the grid's own.
    COLORREF headerColor1 = 0;
    COLORREF headerColor2 = 0;
    bool drawHeaderLines = false;
};

// Answers how the dialog ended: 1 OK, 2 Cancel, 8 closed from its caption.
using TPropertyDialogRunner = std::function<int(const TPropertyDialogRequest&)>;

// Answers the runner installed before (empty for none).
TPropertyDialogRunner SetPropertyDialogRunner(TPropertyDialogRunner runner);
int RunPropertyDialog(const TPropertyDialogRequest& request);
// Installs the runner that shows a CPropertyCtrlDlg2.
void InstallPropertyDialogRunner();
