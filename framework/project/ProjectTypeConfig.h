#pragma once
// One project type of the application: its id and display name, how a project of the type
// is made, and the object that says which inputs become the type's defaults.

#include "framework/project/Project.h"
#include "platform/mfc/String.h"
#include "platform/win32/WinTypes.h"

#include <functional>
#include <memory>
#include <utility>

class CProjectTypeConfig {
public:
    CProjectTypeConfig(int typeId, CString typeName) : m_typeId(typeId), m_typeName(std::move(typeName)) {}
    virtual ~CProjectTypeConfig() = default;
    CProjectTypeConfig(const CProjectTypeConfig&) = delete;
    CProjectTypeConfig& operator=(const CProjectTypeConfig&) = delete;

    // A new project of the type whose defaults live under the registry key.
    virtual std::unique_ptr<CProject> CreateProject(HKEY root, const CString& key) = 0;
    virtual CObject* GetDefaultsToSet() = 0;

    int GetTypeId() const { return m_typeId; }
    const CString& GetTypeName() const { return m_typeName; }

private:
    int m_typeId;
    CString m_typeName;
};

// A project type that keeps its defaults selection and makes its projects with a factory,
// which is handed the selection for the new project to point to.
template <class TDefaultsToSet>
class CSpecificProjectTypeConfig : public CProjectTypeConfig {
public:
    using TFactory = std::function<std::unique_ptr<CProject>(HKEY root, const CString& key, TDefaultsToSet& defaultsToSet)>;

    CSpecificProjectTypeConfig(int typeId, CString typeName, TFactory factory)
        : CProjectTypeConfig(typeId, std::move(typeName)), m_factory(std::move(factory))
    {
    }

    std::unique_ptr<CProject> CreateProject(HKEY root, const CString& key) override
    {
        return m_factory(root, key, m_defaultsToSet);
    }
    TDefaultsToSet* GetDefaultsToSet() override { return &m_defaultsToSet; }

private:
    TDefaultsToSet m_defaultsToSet;
    TFactory m_factory;
};
