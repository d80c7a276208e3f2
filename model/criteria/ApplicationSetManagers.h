#pragma once
// The application's three managers of load-combination sets, from which the criteria and the
// common criteria choose their sets by position.

class CModelPropertyPage;
class CPersistedLoadCombinationManager;

enum ETSetManagerKind : int {
    SET_MANAGER_CONCRETE = 0,
    SET_MANAGER_MASONRY = 1,
    SET_MANAGER_STABILITY = 2,
    SET_MANAGER_COUNT = 3,
};

// NULL while the application has no load-combination manager of its own.
CPersistedLoadCombinationManager* GetApplicationSetManager(ETSetManagerKind kind);
// The page's three items from firstItem on list the sets of the concrete, masonry and
// stability managers; without the application's manager they list nothing.
void ShowApplicationSetLists(CModelPropertyPage& page, int firstItem);
