#include "model/criteria/ApplicationSetManagers.h"

#include "framework/model/ModelPropertyPage.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "loadcombos/PersistedLoadCombinationManager.h"

CPersistedLoadCombinationManager* GetApplicationSetManager(ETSetManagerKind)
{
    return nullptr;
}

void ShowApplicationSetLists(CModelPropertyPage& page, int firstItem)
{
    for (int kind = 0; kind < SET_MANAGER_COUNT; ++kind) {
        auto* item = static_cast<CDropListPropertyItem2*>(page.GetFieldItem(firstItem + kind));
        item->m_provider = GetApplicationSetManager(static_cast<ETSetManagerKind>(kind));
    }
}
