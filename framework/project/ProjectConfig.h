#pragma once
// CProjectConfig: the table of the application's project types, in registration order. It
// makes a new project of a type with the defaults stored in the registry applied, copies a
// project under a new name, names the types and hands out each type's defaults selection.
// It also carries the registry location of the defaults shared by all projects.

#include "framework/project/ProjectTypeConfig.h"

#include <memory>
#include <vector>

class CIntArray;

class CProjectConfig {
public:
    CProjectConfig() = default;
    virtual ~CProjectConfig() = default;
    CProjectConfig(const CProjectConfig&) = delete;
    CProjectConfig& operator=(const CProjectConfig&) = delete;

    void AddProjectTypeConfig(std::unique_ptr<CProjectTypeConfig> type);
    void SetRegistryLocation(HKEY root, const CString& key);
    HKEY GetRegistryRoot() const { return m_registryRoot; }
    const CString& GetRegistryKey() const { return m_registryKey; }

    // NULL without a registry location or for an unknown type. The new project is marked
    // untouched, adjusted by ApplyProjectType, then loads its inputs' defaults.
    std::unique_ptr<CProject> CreateProject(int typeId);
    std::unique_ptr<CProject> CopyProject(const CProject& project, const CString& name) const;
    void GetProjectTypeIds(CIntArray& typeIds) const;
    // "Error" for an unknown type.
    CString GetProjectTypeName(int typeId) const;
    // NULL for an unknown type.
    CObject* GetDefaultsToSet(int typeId) const;
    CProjectTypeConfig* FindProjectType(int typeId) const;
    // The ids of the application's two image strips of project types (large, small); none here.
    virtual void GetBitmapIds(UINT& large, UINT& small) const {}

protected:
    // Lets the product set up a project of the type it has just made.
    virtual void ApplyProjectType(int typeId, CProject& project) {}

private:
    HKEY m_registryRoot = nullptr;
    CString m_registryKey;
    std::vector<std::unique_ptr<CProjectTypeConfig>> m_types;
};
