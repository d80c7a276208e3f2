/*
 * Passes the manager's questions about types, and the making and copying of projects, on to one
 * configuration held by reference, which must outlive the manager.
 */
#include "framework/project/ProjectManagerMultiType.h"

#include "framework/project/ProjectConfig.h"

CProjectManagerMultiType::CProjectManagerMultiType(CProjectConfig& config) : m_config(config)
{
    // Called here because m_config is bound and virtual calls now reach this class. Types
    // registered with the configuration afterwards get no array.
    CreateProjectArrays();
}

std::unique_ptr<CProject> CProjectManagerMultiType::CopyProject(const CProject& project, const CString& name)
{
    return m_config.CopyProject(project, name);
}

std::unique_ptr<CProject> CProjectManagerMultiType::CreateProject(int typeId)
{
    return m_config.CreateProject(typeId);
}

CString CProjectManagerMultiType::GetProjectTypeName(int typeId) const
{
    return m_config.GetProjectTypeName(typeId);
}

void CProjectManagerMultiType::GetProjectTypeIds(CIntArray& typeIds) const
{
    m_config.GetProjectTypeIds(typeIds);
}
