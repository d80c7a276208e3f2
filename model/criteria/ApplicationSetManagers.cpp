/*
 * Finds one of the application's three set managers by kind and gives a page's drop lists their
 * source of sets. The lookup goes through the application's current manager on each call.
 */
#include "model/criteria/ApplicationSetManagers.h"

#include "framework/model/ModelPropertyPage.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "loadcombos/TzqLoadCombinationManager.h"

CPersistedLoadCombinationManager* GetApplicationSetManager(ETSetManagerKind kind)
{
    auto* application = dynamic_cast<CTzqLoadCombinationManager*>(GetAppLoadCombinationManager());
    if (application == nullptr)
        return nullptr;
    switch (kind) {
    case SET_MANAGER_CONCRETE: return &application->m_Concrete;
    case SET_MANAGER_MASONRY: return &application->m_Masonry;
    case SET_MANAGER_STABILITY: return &application->m_Stability;
    case SET_MANAGER_COUNT: break;
    }
    return nullptr;
}

void ShowApplicationSetLists(CModelPropertyPage& page, int firstItem)
{
    for (int kind = 0; kind < SET_MANAGER_COUNT; ++kind) {
        // The cast is unchecked, so the three items must be drop lists in the order of the kinds:
        // with firstItem 5, concrete is 5, masonry 6 and stability 7.
        auto* item = static_cast<CDropListPropertyItem2*>(page.GetFieldItem(firstItem + kind));
        item->m_provider = GetApplicationSetManager(static_cast<ETSetManagerKind>(kind));
    }
}
