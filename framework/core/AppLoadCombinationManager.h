#pragma once
// The application's load-combination manager as the framework and the dialogs reach it: its
// managers of load-combination sets and their registry storage. The application publishes
// its one instance; GetAppLoadCombinationManager answers NULL before that.

#include "platform/win32/WinTypes.h"

class CObArray;

class CAppLoadCombinationManager {
public:
    virtual ~CAppLoadCombinationManager() = default;

    // Appends the managers, in the application's order.
    virtual void GetManagers(CObArray& managers) = 0;
    // Answers ERROR_SUCCESS or the registry's failure, which it has shown to the user.
    virtual LONG SaveManagers() = 0;
    virtual void LoadManagers() = 0;
    // The bitmap of the load-combinations dialog's tab strip.
    virtual UINT GetTabImageResourceId() const = 0;
    virtual BOOL OffersAashtoFactors() const { return FALSE; }
};

CAppLoadCombinationManager* GetAppLoadCombinationManager();
// The application's one place that publishes (or, with NULL, withdraws) its manager.
void PublishAppLoadCombinationManager(CAppLoadCombinationManager* manager);
