/*
 * Finds project types by id in a list that owns them and turns a type into a ready project.
 * Creation runs in a fixed order: the type makes the project, the product's hook adjusts it, then
 * the stored input defaults are loaded. SetRegistryLocation has to come before CreateProject,
 * which makes nothing while the root or the key is unset.
 */
#include "framework/project/ProjectConfig.h"

#include "framework/util/IntArray.h"

void CProjectConfig::AddProjectTypeConfig(std::unique_ptr<CProjectTypeConfig> type)
{
    m_types.push_back(std::move(type));
}

void CProjectConfig::SetRegistryLocation(HKEY root, const CString& key)
{
    m_registryRoot = root;
    m_registryKey = key;
}

std::unique_ptr<CProject> CProjectConfig::CreateProject(int typeId)
{
    if (m_registryRoot == nullptr || m_registryKey.IsEmpty())
        return nullptr;
    CProjectTypeConfig* type = FindProjectType(typeId);
    if (type == nullptr)
        return nullptr;
    std::unique_ptr<CProject> project = type->CreateProject(m_registryRoot, m_registryKey);
    if (project == nullptr)
        return nullptr;
    // The hook below already receives an untouched project; the mark is set again at the end
    // because the steps between may clear it.
    project->SetUntouched(TRUE);
    ApplyProjectType(typeId, *project);
    project->LoadInputDefaults();
    // Its type and its defaults are how it was made, not changes.
    project->SetUntouched(TRUE);
    return project;
}

std::unique_ptr<CProject> CProjectConfig::CopyProject(const CProject& project, const CString& name) const
{
    std::unique_ptr<CProject> copy = project.Clone();
    copy->SetName(name);
    return copy;
}

void CProjectConfig::GetProjectTypeIds(CIntArray& typeIds) const
{
    for (const auto& type : m_types)
        typeIds.Add(type->GetTypeId());
}

CString CProjectConfig::GetProjectTypeName(int typeId) const
{
    const CProjectTypeConfig* type = FindProjectType(typeId);
    return type != nullptr ? type->GetTypeName() : CString("Error");
}

CObject* CProjectConfig::GetDefaultsToSet(int typeId) const
{
    CProjectTypeConfig* type = FindProjectType(typeId);
    return type != nullptr ? type->GetDefaultsToSet() : nullptr;
}

// A linear search in registration order, so the earlier type wins if two share an id. The list
// keeps ownership of the result.
CProjectTypeConfig* CProjectConfig::FindProjectType(int typeId) const
{
    for (const auto& type : m_types) {
        if (type->GetTypeId() == typeId)
            return type.get();
    }
    return nullptr;
}
