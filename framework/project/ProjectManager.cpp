/*
 * Holds a document's projects in one owning array per type, with plain pointers into those arrays
 * marking the current projects. Whatever deletes projects must therefore also drop the pointers to
 * them. New projects and copies both pass through AddProject, which runs the hook, files the
 * project and attaches the observers. A load empties the manager, reads the projects, attaches the
 * observers, runs the loaded hook and only then chooses the current projects again.
 */
#include "framework/project/ProjectManager.h"

#include "framework/core/Observer.h"
#include "framework/core/UnsavedSettings.h"
#include "framework/project/LoadingProjects.h"
#include "framework/util/IntArray.h"
#include "platform/mfc/Archive.h"
#include "platform/win32/WinError.h"

namespace {

constexpr DWORD kManagerVersion = 2;
constexpr int kLastNameNumber = 999;

// Names are compared exactly, so two that differ only in case do not clash.
BOOL IsNameTaken(const CProjectArray& array, const CString& name)
{
    for (INT_PTR i = 0; i < array.GetSize(); ++i) {
        if (array[i]->GetName() == name)
            return TRUE;
    }
    return FALSE;
}

// Clears the process-wide loading switch however the load ends.
struct CLoadingProjectsScope {
    CLoadingProjectsScope() { g_bLoadingProjects = 1; }
    // The switch is a plain flag, not a count: the end of an inner scope would end an outer one
    // too.
    ~CLoadingProjectsScope() { g_bLoadingProjects = 0; }
    CLoadingProjectsScope(const CLoadingProjectsScope&) = delete;
    CLoadingProjectsScope& operator=(const CLoadingProjectsScope&) = delete;
};

} // namespace

CProjectManager::CProjectManager() = default;

CProjectManager::~CProjectManager() = default;

// Has to be called from a derived constructor: in the base constructor the virtual
// GetProjectTypeIds would still be the empty base version. A second call would append a second set
// of arrays.
void CProjectManager::CreateProjectArrays()
{
    CIntArray typeIds;
    GetProjectTypeIds(typeIds);
    for (int typeId : typeIds) {
        m_projectArrays.Add(std::make_unique<CProjectArray>(typeId));
        m_currentProjects[typeId] = nullptr;
    }
}

void CProjectManager::AddObserver(CObserver* observer)
{
    m_observers.Add(observer);
    AttachToAllProjects(observer);
}

void CProjectManager::RemoveObserver(CObserver* observer)
{
    // Runs backwards so that RemoveAt does not shift an unvisited entry past the index. An
    // observer added twice loses both entries.
    for (INT_PTR i = m_observers.GetSize() - 1; i >= 0; --i) {
        if (m_observers[i] == observer)
            m_observers.RemoveAt(i);
    }
    for (INT_PTR i = 0; i < m_projectArrays.GetSize(); ++i) {
        const CProjectArray& array = *m_projectArrays[i];
        for (INT_PTR j = 0; j < array.GetSize(); ++j)
            array[j]->Detach(observer);
    }
}

void CProjectManager::AttachToAllProjects(CObserver* observer)
{
    for (INT_PTR i = 0; i < m_projectArrays.GetSize(); ++i) {
        const CProjectArray& array = *m_projectArrays[i];
        for (INT_PTR j = 0; j < array.GetSize(); ++j)
            array[j]->Attach(observer);
    }
}

void CProjectManager::AttachObservers(CProject& project)
{
    for (CObserver* observer : m_observers)
        project.Attach(observer);
}

// The hook runs before the project is in the array and before the observers are attached, so a
// count taken there does not include it yet. A null project passes straight through, which lets
// callers hand over a creation result unchecked. The pointer returned is not the caller's to
// delete.
CProject* CProjectManager::AddProject(CProjectArray& array, std::unique_ptr<CProject> project)
{
    if (project == nullptr)
        return nullptr;
    OnProjectAdded(project.get());
    array.Add(project.get());
    AttachObservers(*project);
    return project.release();
}

CProject* CProjectManager::AddNewProject(int typeId, const CString& name)
{
    CProjectArray* array = FindProjectArray(typeId);
    if (array == nullptr)
        return nullptr;
    std::unique_ptr<CProject> made = CreateProject(typeId);
    // Read while the local pointer still holds the project; the move below empties it, and the
    // filing and naming may change the mark.
    const BOOL untouched = made != nullptr && made->IsUntouched();
    CProject* project = AddProject(*array, std::move(made));
    if (project != nullptr) {
        project->SetName(name);
        // Being filed and named is part of making the project, not a change of it.
        project->SetUntouched(untouched);
    }
    return project;
}

// The type id alone picks the array and is not compared with the source, so the caller has to pass
// the type the source belongs to. Unlike a new project, a copy does not get its untouched mark
// restored.
CProject* CProjectManager::AddProjectCopy(int typeId, const CProject& source, const CString& name)
{
    CProjectArray* array = FindProjectArray(typeId);
    if (array == nullptr)
        return nullptr;
    return AddProject(*array, CopyProject(source, name));
}

BOOL CProjectManager::RemoveProject(int typeId, int index)
{
    CProjectArray* array = FindProjectArray(typeId);
    if (array == nullptr)
        return FALSE;
    CProject* project = array->GetAt(index);
    CProject* current = nullptr;
    // Done before the deletion, or the map would keep the address of a freed project. The current
    // type stays as it is, so GetCurrentProject answers null if this was its project.
    if (m_currentProjects.Lookup(typeId, current) && current == project)
        m_currentProjects[typeId] = nullptr;
    array->DeleteAt(index);
    return TRUE;
}

CProject* CProjectManager::GetProject(int typeId, int index) const
{
    const CProjectArray* array = FindProjectArray(typeId);
    return array != nullptr ? array->GetAt(index) : nullptr;
}

int CProjectManager::GetProjectCount(int typeId) const
{
    const CProjectArray* array = FindProjectArray(typeId);
    return array != nullptr ? static_cast<int>(array->GetSize()) : 0;
}

CProjectArray* CProjectManager::FindProjectArray(int typeId) const
{
    for (INT_PTR i = 0; i < m_projectArrays.GetSize(); ++i) {
        if (m_projectArrays[i]->GetTypeId() == typeId)
            return m_projectArrays[i];
    }
    return nullptr;
}

// Gaps are filled first: with "Beam 1" and "Beam 3" taken, the answer is "Beam 2". Only this
// type's array is searched.
CString CProjectManager::GetUniqueProjectName(int typeId) const
{
    const CProjectArray* array = FindProjectArray(typeId);
    if (array == nullptr)
        return CString();
    const CString typeName = GetProjectTypeName(typeId);
    for (int number = 1; number <= kLastNameNumber; ++number) {
        CString candidate;
        candidate.Format("%s %d", typeName.GetString(), number);
        if (!IsNameTaken(*array, candidate))
            return candidate;
    }
    return "Error";
}

CProject* CProjectManager::GetCurrentProject() const
{
    if (m_currentTypeId == kNoCurrentType)
        return nullptr;
    return GetCurrentProjectOfType(m_currentTypeId);
}

CProject* CProjectManager::GetCurrentProjectOfType(int typeId) const
{
    CProject* project = nullptr;
    // Lookup leaves the variable alone when the type has no entry, so the null set above becomes
    // the answer.
    m_currentProjects.Lookup(typeId, project);
    return project;
}

// Both the map entry and the current type are set before the hook runs, so code called from it
// already sees the new project as current. The project is not checked against the type's array.
void CProjectManager::SetCurrentProject(int typeId, CProject* project)
{
    m_currentProjects[typeId] = project;
    m_currentTypeId = typeId;
    UpdateProject(project);
}

LONG CProjectManager::SaveDefaults()
{
    if (CProject* project = GetCurrentProject())
        return ReportUnsavedSettings(project->SaveInputDefaults(), "The project's defaults");
    return SaveCommonDefaults();
}

void CProjectManager::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kManagerVersion;
        m_projectArrays.Serialize(ar);
        SerializeCommonData(ar);
        return;
    }
    // This deletes the arrays along with their projects, so the pointers in the map must go too.
    // If the read throws, the former projects are not brought back.
    m_projectArrays.DeleteAll();
    m_currentProjects.RemoveAll();
    m_currentTypeId = kNoCurrentType;
    CLoadingProjectsScope loading;
    LoadProjectList(ar);
}

// Here the arrays stay and only their projects are deleted, because the older file holds nothing
// to build arrays from and the loop below looks them up by type id.
void CProjectManager::LoadOlderProjectArrays(CArchive& ar, const CIntArray& typeIds)
{
    for (INT_PTR i = 0; i < m_projectArrays.GetSize(); ++i)
        m_projectArrays[i]->DeleteAll();
    m_currentProjects.RemoveAll();
    m_currentTypeId = kNoCurrentType;
    // The scope lasts to the end of the function, so OnProjectsLoaded still runs with the switch
    // on.
    CLoadingProjectsScope loading;
    for (int typeId : typeIds) {
        CProjectArray* array = FindProjectArray(typeId);
        if (array == nullptr)
            throw CArchiveException(CArchiveException::badIndex, "CProjectManager");
        // The qualified name calls the base class's reader directly instead of an override in
        // CProjectArray.
        array->CTypedObPtrArrayEx<CProject>::Serialize(ar);
    }
    AttachObserversToLoadedProjects();
    OnProjectsLoaded(1);
    RebuildCurrentProjects();
}

void CProjectManager::LoadProjectList(CArchive& ar)
{
    DWORD version = 0;
    ar >> version;
    if (version != 1 && version != 2)
        throw CArchiveException(CArchiveException::badSchema, "CProjectManager");
    // When the hook answers TRUE, it has taken the place of the array reading only; the steps
    // after it still run on what it loaded.
    if (!SerializeOldFormat(ar, static_cast<int>(version)))
        m_projectArrays.Serialize(ar);
    AttachObserversToLoadedProjects();
    if (version >= 2)
        SerializeCommonData(ar);
    OnProjectsLoaded(static_cast<int>(version));
    RebuildCurrentProjects();
}

void CProjectManager::AttachObserversToLoadedProjects()
{
    // Observers that registered before the load hear the projects read.
    for (CObserver* observer : m_observers)
        AttachToAllProjects(observer);
}

// The first array sets the current type even when it is empty. If type 1 has no projects and type
// 2 has some, type 1 becomes current and GetCurrentProject answers null. A current type already
// set by a hook during the load is kept.
void CProjectManager::RebuildCurrentProjects()
{
    for (INT_PTR i = 0; i < m_projectArrays.GetSize(); ++i) {
        const CProjectArray& array = *m_projectArrays[i];
        if (!array.IsEmpty())
            m_currentProjects[array.GetTypeId()] = array[0];
        if (m_currentTypeId == kNoCurrentType)
            m_currentTypeId = array.GetTypeId();
    }
}
