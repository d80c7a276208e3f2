#pragma once
// The face by which the framework reaches a project's inputs: their title, which is the
// project's name, and their registry defaults.

#include "framework/core/Observer.h"
#include "framework/core/Subject.h"
#include "platform/mfc/String.h"
#include "platform/win32/WinTypes.h"

class CUserInputs : public CSubject, public CObserver {
public:
    virtual CString GetTitle() const { return CString(); }
    virtual void SetTitle(const CString& title) {}
    virtual void LoadDefaults() {}
    // Answers ERROR_SUCCESS or the registry's failure.
    virtual LONG SaveDefaults() { return 0; }
    virtual void SetDefaultsLocation(HKEY root, const CString& key) {}
};
