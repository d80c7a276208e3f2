/*
 * Routes both print commands of the test view to CView's print handler.
 */
#include "PagesView.h"

#include "platform/wnd/CommandIds.h"
#include "platform/wnd/MessageMap.h"

BEGIN_MESSAGE_MAP(CPagesView, CView)
    CommandEntry(ID_FILE_PRINT, &CView::OnFilePrint),
    CommandEntry(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint),
END_MESSAGE_MAP()
