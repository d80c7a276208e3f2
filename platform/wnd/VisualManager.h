#pragma once
// The visual manager and the docking manager of the frame's bars. The layer draws its bars in
// one look and never floats them, so these calls exist and change nothing.

#include "platform/mfc/Object.h"

enum AFX_DOCK_TYPE { DT_UNDEFINED = 0, DT_IMMEDIATE = 1, DT_STANDARD = 2, DT_SMART = 0x80 };
enum AFX_SMARTDOCK_THEME { AFX_SDT_DEFAULT = 0, AFX_SDT_VS2005 = 1, AFX_SDT_VS2008 = 2 };

class CMFCVisualManager : public CObject {
    DECLARE_DYNAMIC(CMFCVisualManager)

public:
    static void SetDefaultManager(const CRuntimeClass*) {}
};

class CMFCVisualManagerOffice2007 : public CMFCVisualManager {
    DECLARE_DYNAMIC(CMFCVisualManagerOffice2007)

public:
    enum Style { Office2007_LunaBlue, Office2007_ObsidianBlack, Office2007_Aqua, Office2007_Silver };
    static void SetStyle(Style) {}
};

class CDockingManager {
public:
    static void SetDockingMode(AFX_DOCK_TYPE, AFX_SMARTDOCK_THEME = AFX_SDT_DEFAULT) {}
};
