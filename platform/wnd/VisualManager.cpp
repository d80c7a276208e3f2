/*
 * Supplies the run-time class definitions that the two visual manager classes declare.
 */
#include "platform/wnd/VisualManager.h"

IMPLEMENT_DYNAMIC(CMFCVisualManager, CObject)
IMPLEMENT_DYNAMIC(CMFCVisualManagerOffice2007, CMFCVisualManager)
