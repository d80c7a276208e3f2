#include "app/core/ZvtMFCDoc.h"

IMPLEMENT_DYNCREATE(CZvtMFCDoc, CDocument)
