#pragma once
// CProjectManager: the open projects of one document, one array per project type. It makes
// new projects and copies, removes them, proposes unique names, attaches its observers to
// every project it holds, remembers the current project of each type and which type is
// current, stores defaults, and reads and writes the whole project list.
//
// A project is addressed by its type id and its 0-based index in that type's array.

#include "framework/model/TypedObPtrArrayEx.h"
#include "framework/project/ProjectArray.h"
#include "platform/mfc/Array.h"
#include "platform/mfc/Map.h"
#include "platform/mfc/OwningPtrArray.h"

#include <memory>

class CArchive;
class CIntArray;
class CObserver;
class CPropertyProvider2;

class CProjectManager {
public:
    // The current type id while no project is current.
    static constexpr int kNoCurrentType = 99999;

    CProjectManager();
    virtual ~CProjectManager();
    CProjectManager(const CProjectManager&) = delete;
    CProjectManager& operator=(const CProjectManager&) = delete;

    virtual std::unique_ptr<CProject> CopyProject(const CProject& project, const CString& name) = 0;
    // NULL when no project of the type can be made.
    virtual std::unique_ptr<CProject> CreateProject(int typeId) = 0;
    virtual CString GetProjectTypeName(int typeId) const = 0;
    // Appends the type ids, one array per id.
    virtual void GetProjectTypeIds(CIntArray& typeIds) const {}
    // Version 2, the project arrays, then the manager's common data. Loading empties the
    // manager first and reads versions 1 (without common data) and 2.
    virtual void Serialize(CArchive& ar);
    // Reads the projects of a file of the older header: one array of projects per type, in the
    // order given, as the typed array holds them (no record of its own). Empties the manager
    // first, runs under the loading switch and ends as a load of a version-1 list does
    // (OnProjectsLoaded(1), each type's first project current).
    void LoadOlderProjectArrays(CArchive& ar, const CIntArray& typeIds);
    // The current project's inputs become the defaults of its type; without a current
    // project the common data does.
    // The current project's input defaults (or the common ones without a project); a failure
    // to write them is shown to the user and answered.
    virtual LONG SaveDefaults();
    // The page of the inputs shared by all projects of the document, NULL when there are none.
    virtual CPropertyProvider2* GetCommonCriteria() const { return nullptr; }
    // TRUE when the hook read the data of that file version and the arrays are not read.
    virtual BOOL SerializeOldFormat(CArchive& ar, int version) { return FALSE; }
    // Runs when a project becomes current.
    virtual void UpdateProject(CProject* project) {}
    // The manager's own data after the project arrays.
    virtual void SerializeCommonData(CArchive& ar) {}
    // Runs for every project made or copied into the manager.
    virtual void OnProjectAdded(CProject* project) {}
    // Runs after a load, with the version read.
    virtual void OnProjectsLoaded(int version) {}
    virtual LONG SaveCommonDefaults() { return 0; }

    // Appends the observer and attaches it to every project held now and added later.
    void AddObserver(CObserver* observer);
    // The observer leaves the list and every project held now.
    void RemoveObserver(CObserver* observer);
    // The new project is not made current. NULL when the type has no array or no project
    // was made.
    CProject* AddNewProject(int typeId, const CString& name);
    CProject* AddProjectCopy(int typeId, const CProject& source, const CString& name);
    // Deletes the project; later ones move down. A removed current project of its type is
    // no longer current (and no other becomes so). FALSE when the type has no array or the
    // slot is empty; an index outside the array raises CInvalidArgException.
    BOOL RemoveProject(int typeId, int index);
    // NULL when the type has no array; an index outside it raises CInvalidArgException.
    CProject* GetProject(int typeId, int index) const;
    int GetProjectCount(int typeId) const;
    CProjectArray* FindProjectArray(int typeId) const;
    // The type's name with the first free number from 1 ("Cantilever Wall 2"); "Error" when
    // 1 to 999 are taken; empty when the type has no array.
    CString GetUniqueProjectName(int typeId) const;

    CProject* GetCurrentProject() const;
    CProject* GetCurrentProjectOfType(int typeId) const;
    int GetCurrentProjectId() const { return m_currentTypeId; }
    // Makes the project the current one of its type and the type current, then updates it.
    void SetCurrentProject(int typeId, CProject* project);

protected:
    // One empty array per type id, in the order GetProjectTypeIds gives them.
    void CreateProjectArrays();

private:
    CProject* AddProject(CProjectArray& array, std::unique_ptr<CProject> project);
    void AttachObservers(CProject& project);
    void AttachToAllProjects(CObserver* observer);
    void LoadProjectList(CArchive& ar);
    void AttachObserversToLoadedProjects();
    // After a load each array's first project is current for its type, and the first
    // array's type is the current type.
    void RebuildCurrentProjects();

    COwningPtrArray<CProjectArray, CTypedObPtrArrayEx<CProjectArray>> m_projectArrays;
    CMap<int, int, CProject*, CProject*> m_currentProjects;
    CArray<CObserver*, CObserver*> m_observers;
    int m_currentTypeId = kNoCurrentType;
};
