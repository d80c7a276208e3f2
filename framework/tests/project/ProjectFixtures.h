#pragma once
// Small projects for the project tests: inputs that keep a title and count their defaults
// traffic, a project that counts its calculations, a project without inputs, a project
// configuration of the three wall types whose defaults selection is a plain flag object, and
// a manager that records its hooks and keeps one number as its common data.

#include "framework/project/EngineeringProject.h"
#include "framework/project/EngineeringProjectManager.h"
#include "framework/project/ProjectConfig.h"
#include "framework/project/UserInputs.h"
#include "platform/mfc/Archive.h"
#include "platform/win32/Registry.h"

#include <functional>
#include <memory>
#include <vector>

namespace project_test {

class CTitledInputs : public CUserInputs {
public:
    CString GetTitle() const override { return m_title; }
    void SetTitle(const CString& title) override { m_title = title; }
    void LoadDefaults() override { ++m_defaultsLoads; }
    LONG SaveDefaults() override
    {
        ++m_defaultsSaves;
        return 0;
    }
    void SetDefaultsLocation(HKEY root, const CString& key) override
    {
        m_defaultsRoot = root;
        m_defaultsKey = key;
    }

    CString m_title;
    int m_defaultsLoads = 0;
    int m_defaultsSaves = 0;
    HKEY m_defaultsRoot = nullptr;
    CString m_defaultsKey;
};

// Its inputs notify the project, as a real project's inputs do; its record is the title.
class CCountingProject : public CEngineeringProject {
    DECLARE_SERIAL(CCountingProject)
public:
    CCountingProject() { m_inputs->Attach(this); }

    void Calculate() override
    {
        ++m_calculations;
        if (m_duringCalculation)
            m_duringCalculation();
    }
    std::unique_ptr<CProject> Clone() const override
    {
        auto copy = std::make_unique<CCountingProject>();
        copy->m_inputs->m_title = m_inputs->m_title;
        return copy;
    }
    CUserInputs* GetUserInputs() const override { return m_inputs.get(); }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_inputs->m_title;
        else
            ar >> m_inputs->m_title;
    }

    CTitledInputs& Inputs() { return *m_inputs; }

    int m_calculations = 0;
    std::function<void()> m_duringCalculation;
    CObject* m_defaultsToSet = nullptr;

private:
    std::unique_ptr<CTitledInputs> m_inputs = std::make_unique<CTitledInputs>();
};

class CPlainProject : public CProject {
public:
    std::unique_ptr<CProject> Clone() const override { return std::make_unique<CPlainProject>(); }
};

// Which inputs become a type's defaults.
class CChosenInputs : public CObject {
public:
    BOOL m_wall = TRUE;
};

enum ETTestProjectType : int { CANTILEVER_WALL = 0, RESTRAINED_WALL = 1, GRAVITY_WALL = 2, NO_SUCH_TYPE = 7 };

inline const char* const kProductKey = "SOFTWARE\\Test\\Walls";

// Each type makes a counting project whose inputs keep their defaults under the type's key.
// The creation hook records what the project looked like when it was called.
class CWallTypesConfig : public CProjectConfig {
public:
    struct TApplied {
        int typeId;
        BOOL untouched;
        int defaultsLoads;
    };

    CWallTypesConfig()
    {
        SetRegistryLocation(HKEY_CURRENT_USER, kProductKey);
        AddType(CANTILEVER_WALL, "Cantilever Wall", "\\Defaults\\Cantilever");
        AddType(RESTRAINED_WALL, "Restrained Wall", "\\Defaults\\Restrained");
        AddType(GRAVITY_WALL, "Gravity Wall", "\\Defaults\\Gravity");
    }

    std::vector<TApplied> m_applied;

protected:
    void ApplyProjectType(int typeId, CProject& project) override
    {
        auto& counting = dynamic_cast<CCountingProject&>(project);
        m_applied.push_back({typeId, project.IsUntouched(), counting.Inputs().m_defaultsLoads});
    }

private:
    void AddType(int typeId, const char* name, const char* defaultsKey)
    {
        const CString subkey(defaultsKey);
        auto factory = [subkey](HKEY root, const CString& key, CChosenInputs& chosen) {
            auto project = std::make_unique<CCountingProject>();
            project->Inputs().SetDefaultsLocation(root, key + subkey);
            project->m_defaultsToSet = &chosen;
            return std::unique_ptr<CProject>(std::move(project));
        };
        AddProjectTypeConfig(std::make_unique<CSpecificProjectTypeConfig<CChosenInputs>>(typeId, name, factory));
    }
};

class CRecordingManager : public CEngineeringProjectManager {
public:
    using CEngineeringProjectManager::CEngineeringProjectManager;

    void OnProjectAdded(CProject* project) override { m_added.push_back(project); }
    LONG SaveCommonDefaults() override
    {
        ++m_commonDefaultsSaves;
        return 0;
    }
    void SerializeCommonData(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_commonData;
        else
            ar >> m_commonData;
    }
    void OnProjectsLoaded(int version) override
    {
        m_loadedVersions.push_back(version);
        if (m_afterLoad)
            m_afterLoad();
    }

    std::vector<CProject*> m_added;
    int m_commonDefaultsSaves = 0;
    DWORD m_commonData = 0;
    std::vector<int> m_loadedVersions;
    std::function<void()> m_afterLoad;
};

// The names of the manager's projects of the type, in order.
inline std::vector<CString> ProjectNames(const CProjectManager& manager, int typeId)
{
    std::vector<CString> names;
    for (int i = 0; i < manager.GetProjectCount(typeId); ++i)
        names.push_back(manager.GetProject(typeId, i)->GetName());
    return names;
}

} // namespace project_test
