#include "model/project/TzqProjectConfig.h"

#include "model/project/DefaultsToSetCIP.h"
#include "model/project/TzqProjectCIP.h"

namespace {

struct TProjectType {
    int id;
    const char* name;
    const char* defaultsKey;
};

constexpr TProjectType kProjectTypes[] = {
    {CTzqProjectConfig::CANTILEVER_WALL, "Cantilever Wall", "\\Defaults\\Cantilever"},
    {CTzqProjectConfig::RESTRAINED_WALL, "Restrained Wall", "\\Defaults\\Restrained"},
    {CTzqProjectConfig::GRAVITY_WALL, "Gravity Wall", "\\Defaults\\Gravity"},
};

} // namespace

CTzqProjectConfig::CTzqProjectConfig(HKEY root, const CString& productKey)
{
    SetRegistryLocation(root, productKey);
    for (const TProjectType& type : kProjectTypes) {
        const CString defaultsKey(type.defaultsKey);
        auto factory = [defaultsKey](HKEY typeRoot, const CString& key, CDefaultsToSetCIP& defaultsToSet) {
            auto project = std::make_unique<CTzqProjectCIP>();
            project->GetInputs().SetDefaultsLocation(typeRoot, key + defaultsKey);
            project->GetInputs().m_DefaultsToSet = &defaultsToSet;
            return std::unique_ptr<CProject>(std::move(project));
        };
        AddProjectTypeConfig(
            std::make_unique<CSpecificProjectTypeConfig<CDefaultsToSetCIP>>(type.id, type.name, std::move(factory)));
    }
}
