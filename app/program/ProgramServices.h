#pragma once
// What the program installs before its application starts: the screen device, the analysis,
// the property grid's dialogs and the runners of the property and load-combination dialogs.
// Made by main and by the tests that start the program in their process; going, it takes
// away what it installed.

#include "framework/ui/StandardPropertyDialogs.h"

class CProgramServices {
public:
    CProgramServices();
    ~CProgramServices();
    CProgramServices(const CProgramServices&) = delete;
    CProgramServices& operator=(const CProgramServices&) = delete;

private:
    CStandardPropertyDialogs m_dialogs;
};
