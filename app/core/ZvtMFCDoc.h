#pragma once
// The program's one document.

#include "platform/wnd/Document.h"

class CZvtMFCDoc : public CDocument {
    DECLARE_DYNCREATE(CZvtMFCDoc)
};
