#pragma once
// CProject: the base of every project, a named object that others observe and that watches
// its own inputs. A project whose inputs have a CUserInputs face keeps its name there.

#include "framework/core/Observer.h"
#include "framework/core/Subject.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

#include <memory>

class CUserInputs;

class CProject : public CObject, public CSubject, public CObserver {
    DECLARE_DYNAMIC(CProject)
public:
    CProject() = default;

    virtual CString GetName() const;
    virtual void SetName(const CString& name);
    // A new project with copies of this one's inputs.
    virtual std::unique_ptr<CProject> Clone() const = 0;
    virtual void LoadInputDefaults();
    // Answers ERROR_SUCCESS or the registry's failure.
    virtual LONG SaveInputDefaults();
    // NULL when the project's inputs have no such face.
    virtual CUserInputs* GetUserInputs() const { return nullptr; }

    // Hints 10, 36 and 37 (an input changed) clear the untouched mark.
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;

    // Set when the project-type configuration has just created the project.
    BOOL IsUntouched() const { return m_untouched; }
    void SetUntouched(BOOL untouched) { m_untouched = untouched; }

protected:
    CProject(const CProject&) = default;

private:
    CString m_name;
    BOOL m_untouched = FALSE;
};
