/*
 * Passes an editor's focus loss to its grid; without a grid the answer is TRUE.
 */
#include "framework/ui/GridEditorWnd.h"

#include "framework/ui/PropertyCtrl2.h"

BOOL AskGridAfterFocusLoss(CPropertyCtrl2* grid, CWnd* newFocus)
{
    return grid == nullptr || grid->OnEditorFocusLost(newFocus);
}
