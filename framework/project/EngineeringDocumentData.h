#pragma once
// The document data of an engineering application: it owns a project manager and turns any
// change of a project's inputs into one "input modified" notification for the document.

#include "framework/project/ZvtDocumentData.h"

class CProjectManager;

class CEngineeringDocumentData : public CZvtDocumentData {
public:
    virtual CProjectManager* GetProjectManager() = 0;

    // Hints 36 and 37 go on as hint 36 with the same arguments; other hints are ignored.
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;
};
