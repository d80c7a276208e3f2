#pragma once
// A project manager whose project types, and how projects are made, copied and named, come
// from the application's project configuration (not owned).

#include "framework/project/ProjectManager.h"

class CProjectConfig;

class CProjectManagerMultiType : public CProjectManager {
public:
    // One empty project array per type of the configuration.
    explicit CProjectManagerMultiType(CProjectConfig& config);

    std::unique_ptr<CProject> CopyProject(const CProject& project, const CString& name) override;
    std::unique_ptr<CProject> CreateProject(int typeId) override;
    CString GetProjectTypeName(int typeId) const override;
    void GetProjectTypeIds(CIntArray& typeIds) const override;
    CProjectConfig& GetProjectConfig() const { return m_config; }

private:
    CProjectConfig& m_config;
};
