#include "loadcombos/TzqLoadCombinationManager.h"

#include "framework/core/UnsavedSettings.h"
#include "loadcombos/BuiltInLoadCombinations.h"
#include "platform/mfc/ObArray.h"
#include "platform/win32/RegistryWriteBatch.h"

#include <memory>

IMPLEMENT_SERIAL(CTzqLoadCombinationManager, CObject, 0)

namespace {

std::unique_ptr<CTzqLoadCombinationManager>& Instance()
{
    static std::unique_ptr<CTzqLoadCombinationManager> instance;
    return instance;
}

} // namespace

const CModelDescription& CTzqLoadCombinationManager_::GetDescription() const
{
    using C = CTzqLoadCombinationManager_;
    static const CModelDescription description = CDescriptionBuilder<C>()
                                                     .Object<&C::m_Concrete>()
                                                     .Object<&C::m_Masonry>()
                                                     .Object<&C::m_Stability>()
                                                     .Build();
    return description;
}

CTzqLoadCombinationManager::CTzqLoadCombinationManager()
{
    m_Concrete.SetName("Concrete");
    m_Masonry.SetName("Masonry");
    m_Stability.SetName("Stability");
}

std::array<CPersistedLoadCombinationManager*, 3> CTzqLoadCombinationManager::Managers()
{
    return {&m_Concrete, &m_Masonry, &m_Stability};
}

void CTzqLoadCombinationManager::GetManagers(CObArray& managers)
{
    for (CPersistedLoadCombinationManager* manager : Managers())
        managers.Add(manager);
}

LONG CTzqLoadCombinationManager::SaveManagers()
{
    RegistryWriteBatch batch;
    for (CPersistedLoadCombinationManager* manager : Managers())
        manager->SaveToRegistry();
    return ReportUnsavedSettings(batch.commit(), "The load combinations");
}

void CTzqLoadCombinationManager::LoadManagers()
{
    for (CPersistedLoadCombinationManager* manager : Managers())
        manager->LoadFromRegistry();
}

void CTzqLoadCombinationManager::StartUp(const CString& applicationKey)
{
    const CString base = applicationKey + "\\Load Combinations";
    m_Concrete.SetRegistryKey(HKEY_CURRENT_USER, base + "\\Concrete");
    m_Masonry.SetRegistryKey(HKEY_CURRENT_USER, base + "\\Masonry");
    m_Stability.SetRegistryKey(HKEY_CURRENT_USER, base + "\\Stability");
    LoadManagers();
    m_Concrete.CreateBuiltInSets(kConcreteBuiltInSets);
    m_Masonry.CreateBuiltInSets(kMasonryBuiltInSets);
    m_Stability.CreateBuiltInSets(kStabilityBuiltInSets);
    for (CPersistedLoadCombinationManager* manager : Managers())
        manager->AddSetsForNewerCodes();
}

CTzqLoadCombinationManager* GetTzqLoadCombinationManager()
{
    std::unique_ptr<CTzqLoadCombinationManager>& instance = Instance();
    if (!instance) {
        instance = std::make_unique<CTzqLoadCombinationManager>();
        PublishAppLoadCombinationManager(instance.get());
    }
    return instance.get();
}

void ResetTzqLoadCombinationManager()
{
    PublishAppLoadCombinationManager(nullptr);
    Instance().reset();
}
