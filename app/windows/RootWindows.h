#pragma once
// CRootWindows: the root window set of the wall program. When the home-screen window is about
// to make its project tree (hint 5) it gets the program's project configuration, made once;
// the document data gives the tree its project manager, under the program's icon and title.

#include "app/windows/RootWindows_.h"

class CRootWindows : public CRootWindows_ {
public:
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;
    // The project tree lets go of the document's project manager, which goes with the data.
    void ReleaseData() override;

protected:
    void OnDataSet(CZvtDocumentData* data) override;
};
