#pragma once
// A window manager that only knows whether the home page shows, and counts its refreshes.

#include "app/base/EngineeringWindowManager.h"

class CPageWindowManager : public CEngineeringWindowManager {
public:
    bool IsModeFlagSet() const override { return homePage; }
    void ShowHomeScreen() override {}
    void DeleteSelectedTreeItem() override {}
    bool HasSelectedTreeItem() const override { return false; }
    void RefreshUnlessFlagged() override { ++refreshes; }

    bool homePage = true;
    int refreshes = 0;
};
