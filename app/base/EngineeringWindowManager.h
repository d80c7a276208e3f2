#pragma once
// The window manager of an engineering application, as its commands drive it: the home page
// with the project tree, and the views of the current project.

#include "app/base/ZvtWindowManager.h"

class CEngineeringWindowManager : public CZvtWindowManager {
public:
    // True while the home page shows.
    virtual bool IsModeFlagSet() const = 0;
    // The current project's windows let go of its data and the home page shows.
    virtual void ShowHomeScreen() = 0;
    // The project tree deletes its selected project, when its data provider agrees.
    virtual void DeleteSelectedTreeItem() = 0;
    virtual bool HasSelectedTreeItem() const = 0;
    // Refreshes the current project's views, unless the home page shows.
    virtual void RefreshUnlessFlagged() = 0;
};
