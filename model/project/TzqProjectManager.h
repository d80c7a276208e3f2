#pragma once
// The document's project manager: besides the projects it keeps the file's common criteria,
// which every project's criteria can follow. Projects are bound to them when they are added
// or loaded; files written before the common criteria existed take them from their one
// project.

#include "framework/project/EngineeringProjectManager.h"

#include <memory>

class CCommonCriteria;
class CTzqProjectCIP;

class CTzqProjectManager : public CEngineeringProjectManager {
public:
    // The common criteria start from their registry defaults under the configuration's key.
    explicit CTzqProjectManager(CProjectConfig& config);
    ~CTzqProjectManager() override;

    // The common criteria's page.
    CPropertyProvider2* GetCommonCriteria() const override;
    // A 32-bit 1, then the common criteria; another version raises badSchema.
    void SerializeCommonData(CArchive& ar) override;
    // Binds a retaining-wall project to the common criteria; other projects are left alone.
    void OnProjectAdded(CProject* project) override;
    void OnProjectsLoaded(int version) override;
    // A failure to write them is shown to the user and answered.
    LONG SaveCommonDefaults() override;

    CCommonCriteria& GetCommonCriteriaObject() const { return *m_CommonCriteria; }

private:
    void BindProjectToCommonCriteria(CTzqProjectCIP& project);
    // The criteria of the only project of an older file become the common ones, and the
    // project follows them.
    void AdoptCriteriaOf(CTzqProjectCIP& project);

    std::unique_ptr<CCommonCriteria> m_CommonCriteria;
    BYTE m_CommonCriteriaLoaded = 0;
};
