#include "app/core/TestView.h"

IMPLEMENT_DYNCREATE(CTestView, CView)
