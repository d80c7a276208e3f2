/*
 * Keeps one set of common criteria for the document and connects every wall project's criteria to
 * it. The set starts from registry defaults and may be replaced by SerializeCommonData, which
 * records that in a flag. OnProjectsLoaded reads the flag, so the common data has to be read
 * before that call. Without common data, a lone project supplies its own criteria instead.
 */
#include "model/project/TzqProjectManager.h"

#include "framework/core/UnsavedSettings.h"
#include "framework/project/ProjectConfig.h"
#include "model/criteria/BasicCriteriaDescription.h"
#include "model/criteria/CommonCriteria.h"
#include "model/project/TzqProjectCIP.h"
#include "model/project/TzqProjectConfig.h"

#include <vector>

namespace {

constexpr DWORD kCommonDataVersion = 1;

} // namespace

CTzqProjectManager::CTzqProjectManager(CProjectConfig& config)
    : CEngineeringProjectManager(config), m_CommonCriteria(std::make_unique<CCommonCriteria>())
{
    // The location comes first because LoadDefaults reads from it.
    m_CommonCriteria->SetDefaultsLocation(config.GetRegistryRoot(), config.GetRegistryKey());
    m_CommonCriteria->LoadDefaults();
}

// Defined here, where CCommonCriteria is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
CTzqProjectManager::~CTzqProjectManager() = default;

CPropertyProvider2* CTzqProjectManager::GetCommonCriteria() const
{
    return m_CommonCriteria->GetPropertyPage();
}

void CTzqProjectManager::SerializeCommonData(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kCommonDataVersion;
        m_CommonCriteria->Serialize(ar);
        return;
    }
    DWORD version = 0;
    ar >> version;
    if (version != kCommonDataVersion)
        throw CArchiveException(CArchiveException::badSchema, "CTzqProjectManager");
    m_CommonCriteria->Serialize(ar);
    // Reached only when the read did not throw, so a failed read does not pass for loaded
    // criteria.
    m_CommonCriteriaLoaded = 1;
}

void CTzqProjectManager::OnProjectAdded(CProject* project)
{
    auto* wallProject = dynamic_cast<CTzqProjectCIP*>(project);
    if (wallProject == nullptr)
        return;
    BindProjectToCommonCriteria(*wallProject);
    wallProject->GetInputs().m_Wall.UpdateStemLayoutForRestraint();
}

void CTzqProjectManager::OnProjectsLoaded(int)
{
    std::vector<CTzqProjectCIP*> projects;
    for (int type : {CTzqProjectConfig::CANTILEVER_WALL, CTzqProjectConfig::RESTRAINED_WALL,
                     CTzqProjectConfig::GRAVITY_WALL}) {
        for (int i = 0; i < GetProjectCount(type); ++i) {
            if (auto* project = dynamic_cast<CTzqProjectCIP*>(GetProject(type, i)))
                projects.push_back(project);
        }
    }
    for (CTzqProjectCIP* project : projects)
        BindProjectToCommonCriteria(*project);
    if (m_CommonCriteriaLoaded)
        return;
    // Only a single project gives an unambiguous source. With several, none is copied: the common
    // criteria keep their present values and each project just refreshes its read-only state.
    if (projects.size() == 1) {
        AdoptCriteriaOf(*projects.front());
        return;
    }
    for (CTzqProjectCIP* project : projects) {
        BindProjectToCommonCriteria(*project);
        project->GetInputs().m_Criteria.UpdateReadOnlyState();
    }
}

LONG CTzqProjectManager::SaveCommonDefaults()
{
    return ReportUnsavedSettings(m_CommonCriteria->SaveDefaults(), "The common criteria defaults");
}

void CTzqProjectManager::BindProjectToCommonCriteria(CTzqProjectCIP& project)
{
    project.GetInputs().m_Criteria.SetCommonCriteria(m_CommonCriteria.get());
}

void CTzqProjectManager::AdoptCriteriaOf(CTzqProjectCIP& project)
{
    CCriteria& criteria = project.GetInputs().m_Criteria;
    // All seven first: criteria that already follow copy every common value back on each change.
    CopyBasicCriteria(*m_CommonCriteria, criteria);
    // Relies on the item numbers from ITEM_BUILDING_CODE to ITEM_SDS being consecutive; an item
    // added outside that range would not be notified.
    for (int item = CCommonCriteria::ITEM_BUILDING_CODE; item <= CCommonCriteria::ITEM_SDS; ++item)
        m_CommonCriteria->HandlePropertyChange(item);
    // Switched on only after the copy, when the common criteria already hold this project's
    // values, so following them does not replace its values with the registry defaults.
    criteria.m_UseCommonCriteria = TRUE;
    criteria.HandlePropertyChange(CCriteria::ITEM_USE_COMMON_CRITERIA);
    criteria.UpdateReadOnlyState();
}
